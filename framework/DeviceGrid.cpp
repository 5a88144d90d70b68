#include "framework/DeviceGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "framework/Object.h"

DeviceGrid::DeviceGrid()
    : m_block_starts(1, 0)
{
}

DeviceGrid::DeviceGrid(std::int32_t size, double ratio)
{
    if (size < 0 || !std::isfinite(ratio) || ratio < 1.0)
        throw RuntimeException("a device grid needs a size of 0 or more and a finite ratio of 1 or more");

    // Logical pixel i covers device pixels floor(i * ratio) up to floor((i + 1) * ratio);
    // the last one ends at the rounded device size. Every block keeps at least one
    // device pixel, also where the product's rounding would close one up.
    m_block_starts.resize(static_cast<std::size_t>(size) + 1);
    std::int64_t previous = -1;
    for (std::int32_t i = 0; i <= size; ++i) {
        double edge = i < size ? std::floor(i * ratio) : std::round(i * ratio);
        auto start = std::max(static_cast<std::int64_t>(std::min(edge, 4294967296.0)), previous + 1);
        if (start > std::numeric_limits<std::int32_t>::max())
            throw RuntimeException("the drawing surface is too large");
        m_block_starts[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(start);
        previous = start;
    }

    // A whole ratio gives lines their blocks' size; halves round up, so that a line at
    // 1.5 or 2.5 is no thinner than the wider blocks around it.
    m_line_width = static_cast<std::int32_t>(std::min(std::round(ratio), 2147483647.0));

    // A line lies in the middle of its pixel's block, half a device pixel later where
    // the block leaves an odd number beside it; in a block narrower than the line it
    // starts with the block and reaches into the next one. The last line is moved in
    // where it would end beyond the surface, so that it ends on the surface's edge.
    auto const count = static_cast<std::size_t>(size);
    std::int64_t const last_start = std::int64_t { m_block_starts.back() } - m_line_width;
    m_line_starts.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t const block = std::int64_t { m_block_starts[i + 1] } - m_block_starts[i];
        std::int64_t const start = m_block_starts[i] + std::max<std::int64_t>(0, (block - m_line_width + 1) / 2);
        m_line_starts[i] = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::min(start, last_start)));
    }
}

std::int32_t DeviceGrid::ReadPosition(std::int64_t i) const
{
    // Where lines are thicker than the narrower blocks, the lines through two
    // neighbouring pixels share a device pixel; the last device pixel that a line
    // through this pixel has in the pixel's own block is not one of those.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t { LineStart(i) } + m_line_width, BlockStart(i + 1)) - 1);
}

DeviceGrid::Span DeviceGrid::Reach(std::int64_t first, std::int64_t last) const
{
    // Line starts grow with the pixel, so the lines through first and last bound every
    // line between them; a line can begin before its block (the last one, moved in)
    // and end beyond it (in a block narrower than the line).
    return { std::min(BlockStart(first), LineStart(first)),
        static_cast<std::int32_t>(std::max<std::int64_t>(BlockStart(last + 1), std::int64_t { LineStart(last) } + m_line_width)) };
}
