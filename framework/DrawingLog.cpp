#include "framework/DrawingLog.h"

#include <algorithm>

void DrawingLog::Restart(std::uint32_t background, std::uint64_t surface_area)
{
    m_entries.clear();
    m_background = background;
    m_complete = true;
    m_replay_room = surface_area;
}

void DrawingLog::Add(Entry const& entry)
{
    if (!m_complete)
        return;
    if (m_entries.size() == Cap) {
        m_complete = false;
        m_entries.clear();
        return;
    }
    m_entries.push_back(entry);
    m_replay_room -= std::min(m_replay_room, entry.rect.Area());
}

void DrawingLog::AddDifferences(DrawingLog const& before, DirtyRects& damage) const
{
    if (!m_complete || !before.m_complete || m_background != before.m_background) {
        damage.AddWhole();
        return;
    }
    // A pixel outside the rectangles of the calls that differ is written last by the
    // same call in both, or by none: it is the same.
    std::span<Entry const> now = m_entries;
    std::span<Entry const> then = before.m_entries;
    auto const same = [](Entry const& a, Entry const& b) { return a.SameCall(b); };
    std::size_t const head = static_cast<std::size_t>(std::mismatch(now.begin(), now.end(), then.begin(), then.end(), same).first - now.begin());
    now = now.subspan(head);
    then = then.subspan(head);
    std::size_t const tail = static_cast<std::size_t>(std::mismatch(now.rbegin(), now.rend(), then.rbegin(), then.rend(), same).first - now.rbegin());
    for (Entry const& entry : then.first(then.size() - tail))
        damage.Add(entry.rect);
    for (Entry const& entry : now.first(now.size() - tail))
        damage.Add(entry.rect);
}
