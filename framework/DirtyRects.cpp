#include "framework/DirtyRects.h"

#include <algorithm>

namespace {

std::int64_t Area(PixelRect const& rect)
{
    return std::int64_t { rect.right - rect.left } * (rect.bottom - rect.top);
}

}

void DirtyRects::Add(PixelRect rect)
{
    if (m_whole || rect.Empty())
        return;
    if (!m_rects.empty()) {
        // Joined where the bounding rectangle takes no more pixels beyond the two than
        // the smaller of them has: a run of short segments along a line becomes one
        // rectangle, a curve's stairs one for each few steps, and two far-apart lines
        // stay apart.
        PixelRect& last = m_rects.back();
        PixelRect const joined { std::min(last.left, rect.left), std::min(last.top, rect.top),
            std::max(last.right, rect.right), std::max(last.bottom, rect.bottom) };
        std::int64_t const last_area = Area(last);
        std::int64_t const area = Area(rect);
        if (Area(joined) <= last_area + area + std::min(last_area, area)) {
            last = joined;
            return;
        }
    }
    if (m_rects.size() == Cap) {
        AddWhole();
        return;
    }
    m_rects.push_back(rect);
}

void DirtyRects::AddWhole()
{
    m_whole = true;
    m_rects.clear();
}

void DirtyRects::Clear()
{
    m_whole = false;
    m_rects.clear();
}
