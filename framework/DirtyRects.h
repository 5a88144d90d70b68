#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A rectangle of pixels: columns left up to right, rows top up to bottom.
struct PixelRect {
    std::int32_t left { 0 };
    std::int32_t top { 0 };
    std::int32_t right { 0 };
    std::int32_t bottom { 0 };

    bool Empty() const { return left >= right || top >= bottom; }
    // How many pixels it holds. Each side is below 2^32, so the product fits 64
    // unsigned bits even for a rectangle across the whole 32-bit range.
    std::uint64_t Area() const
    {
        if (Empty())
            return 0;
        return static_cast<std::uint64_t>(std::int64_t { right } - left) * static_cast<std::uint64_t>(std::int64_t { bottom } - top);
    }
    bool operator==(PixelRect const&) const = default;
};

// Where a surface's pixels may have changed: a short list of rectangles that together
// hold every pixel changed, and may hold more. Each new rectangle joins the last one
// where their bounding rectangle takes few pixels beyond the two, as the segments of
// a curve mostly do. Past a cap of rectangles the list gives up and holds the whole
// surface.
class DirtyRects {
public:
    static constexpr std::size_t Cap = 8192;

    void Add(PixelRect rect);
    void AddWhole();
    void Clear();

    bool Empty() const { return !m_whole && m_rects.empty(); }
    // The whole surface; Rects() is then empty.
    bool Whole() const { return m_whole; }
    std::span<PixelRect const> Rects() const { return m_rects; }

private:
    std::vector<PixelRect> m_rects;
    bool m_whole { false };
};
