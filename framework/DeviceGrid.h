#pragma once

#include <cstdint>
#include <vector>

// Where the logical pixels of one axis of a drawing surface lie on the device, at a
// device pixel ratio of 1 or more. Logical pixel i covers the device pixels from
// BlockStart(i) up to BlockStart(i + 1); at a fractional ratio those blocks differ in
// size (1, 2, 1, 2, ... at 1.5). A line across the axis is LineWidth() device pixels
// thick, whatever the block it lies in, and a line through pixel i starts at
// LineStart(i).
class DeviceGrid {
public:
    // No pixels.
    DeviceGrid();
    // Throws RuntimeException for a negative size, a ratio below 1 or not finite, and
    // where the device size would pass the 32-bit range.
    DeviceGrid(std::int32_t size, double ratio);

    std::int32_t Size() const { return static_cast<std::int32_t>(m_line_starts.size()); }
    std::int32_t DeviceSize() const { return m_block_starts.back(); }
    std::int32_t LineWidth() const { return m_line_width; }
    // For i from 0 to Size(); the block of the last pixel ends at DeviceSize().
    std::int32_t BlockStart(std::int64_t i) const { return m_block_starts[static_cast<std::size_t>(i)]; }
    // For i from 0 to Size() - 1, as are the rest.
    std::int32_t LineStart(std::int64_t i) const { return m_line_starts[static_cast<std::size_t>(i)]; }
    // The device pixel at which pixel i reads as a line through it was drawn, and as
    // no line through a neighbour was.
    std::int32_t ReadPosition(std::int64_t i) const;
    // The device pixels that drawing anywhere in pixels first to last (first <= last)
    // can write, their blocks and the lines through them: from start up to end.
    struct Span {
        std::int32_t start;
        std::int32_t end;
    };
    Span Reach(std::int64_t first, std::int64_t last) const;

private:
    std::vector<std::int32_t> m_block_starts;
    std::vector<std::int32_t> m_line_starts;
    std::int32_t m_line_width { 1 };
};
