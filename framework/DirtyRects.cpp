#include "framework/DirtyRects.h"

#include <algorithm>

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
        // That is, beyond the larger of the two, which it holds, it takes at most twice
        // the smaller: compared halved, rounding up, where a sum of areas across the
        // 32-bit range could pass 64 bits.
        std::uint64_t const smaller = std::min(last.Area(), rect.Area());
        std::uint64_t const beyond_larger = joined.Area() - std::max(last.Area(), rect.Area());
        if (beyond_larger - beyond_larger / 2 <= smaller) {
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
