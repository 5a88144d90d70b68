#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/DirtyRects.h"

// What a surface was given to draw since its last fill of the whole surface: the
// colour of that fill, and each drawing call since with the device rectangle that it
// wrote (an outline has one for each side). Every pixel outside those rectangles has
// the fill's colour, and replaying the calls over it gives the surface's pixels; so
// two logs of one surface that begin with the same colour give the same pixels but
// where their calls differ. Past a cap of entries the log is incomplete and tells
// nothing. It also counts the device pixels of its rectangles, to tell when filling
// them again no longer costs less than filling the whole surface.
class DrawingLog {
public:
    static constexpr std::size_t Cap = 4096;

    enum class Kind : std::uint8_t {
        Line,
        Fill,
        Outline,
    };
    struct Entry {
        // The call: its kind, its colour and the four numbers that place it (a line's
        // ends, an outline's rectangle as given, a fill's rectangle as clipped to the
        // surface). The same call on the same surface writes the same pixels.
        Kind kind { Kind::Line };
        std::uint32_t color { 0 };
        std::array<std::int32_t, 4> place {};
        // The device pixels it wrote, and perhaps a few more.
        PixelRect rect;

        bool SameCall(Entry const& other) const { return kind == other.kind && color == other.color && place == other.place; }
    };

    // Incomplete, as the log of a surface whose drawing is not known.
    DrawingLog() = default;

    // Starts anew after a fill of the whole surface, which has that many device
    // pixels, in the colour.
    void Restart(std::uint32_t background, std::uint64_t surface_area);
    void Add(Entry const& entry);

    bool Complete() const { return m_complete; }
    // Whether the next fill of the whole surface in the background colour can fill
    // only the rectangles of the calls, for less than the whole: the log is complete
    // and they hold fewer device pixels than the surface, each rectangle counted as
    // often as it was drawn. Many large fills would otherwise make that fill cost as
    // much as all of them together.
    bool WorthReplaying() const { return m_complete && m_replay_room > 0; }
    std::uint32_t Background() const { return m_background; }
    std::span<Entry const> Entries() const { return m_entries; }

    // Adds to damage every device pixel that may differ between the surface as this
    // log leaves it and as before left it: the rectangles of the calls between the
    // two logs' common beginning and common end, in both; the whole surface unless
    // both are complete with the same colour.
    void AddDifferences(DrawingLog const& before, DirtyRects& damage) const;

private:
    std::vector<Entry> m_entries;
    std::uint32_t m_background { 0 };
    bool m_complete { false };
    // The surface's device pixels less those of the rectangles so far, down to none.
    std::uint64_t m_replay_room { 0 };
};
