#include "framework/RepaintArea.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::span<PixelRect const> RepaintArea::Cover(DirtyRects const& damage, std::int32_t width, std::int32_t height, double ratio)
{
    m_rects.clear();
    if (width <= 0 || height <= 0 || damage.Empty())
        return m_rects;
    if (damage.Whole()) {
        m_rects.push_back({ 0, 0, width, height });
        return m_rects;
    }

    std::int32_t const columns = (width - 1) / Tile + 1;
    std::int32_t const rows = (height - 1) / Tile + 1;
    m_tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    double const margin = ratio == std::floor(ratio) ? 0.0 : 1.0;
    // Device edge d lies at or after logical edge floor(d / ratio), and at or before
    // ceil(d / ratio).
    auto const first = [&](std::int32_t device, std::int32_t size) {
        return static_cast<std::int32_t>(std::clamp(std::floor(device / ratio) - margin, 0.0, static_cast<double>(size)));
    };
    auto const end = [&](std::int32_t device, std::int32_t size) {
        return static_cast<std::int32_t>(std::clamp(std::ceil(device / ratio) + margin, 0.0, static_cast<double>(size)));
    };
    std::int32_t top_row = rows;
    std::int32_t bottom_row = -1;
    for (PixelRect const& rect : damage.Rects()) {
        std::int32_t const left = first(rect.left, width);
        std::int32_t const right = end(rect.right, width);
        std::int32_t const top = first(rect.top, height);
        std::int32_t const bottom = end(rect.bottom, height);
        if (left >= right || top >= bottom)
            continue;
        std::int32_t const row_end = (bottom - 1) / Tile;
        std::int32_t const column_end = (right - 1) / Tile;
        top_row = std::min(top_row, top / Tile);
        bottom_row = std::max(bottom_row, row_end);
        for (std::int32_t row = top / Tile; row <= row_end; ++row) {
            auto const tiles = m_tiles.begin() + static_cast<std::ptrdiff_t>(row) * columns;
            std::fill(tiles + left / Tile, tiles + column_end + 1, std::uint8_t { 1 });
        }
    }

    // Each row of tiles as its runs; a row whose runs are those of the row just above
    // extends that row's rectangles downwards instead.
    std::size_t band = 0;
    std::size_t band_end = 0;
    for (std::int32_t row = top_row; row <= bottom_row; ++row) {
        auto const tiles = m_tiles.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        std::int32_t const top = row * Tile;
        std::int32_t const bottom = std::min(top + Tile, height);
        std::size_t const start = m_rects.size();
        for (std::int32_t column = 0; column < columns;) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            std::int32_t run_end = column;
            while (run_end < columns && tiles[run_end])
                ++run_end;
            m_rects.push_back({ column * Tile, top, std::min(run_end * Tile, width), bottom });
            column = run_end;
        }
        std::size_t const count = m_rects.size() - start;
        bool const same = count > 0 && band_end - band == count && m_rects[band].bottom == top
            && std::equal(m_rects.begin() + static_cast<std::ptrdiff_t>(band), m_rects.begin() + static_cast<std::ptrdiff_t>(band_end),
                m_rects.begin() + static_cast<std::ptrdiff_t>(start),
                [](PixelRect const& above, PixelRect const& here) { return above.left == here.left && above.right == here.right; });
        if (same) {
            for (std::size_t i = band; i < band_end; ++i)
                m_rects[i].bottom = bottom;
            m_rects.resize(start);
        } else if (count > 0) {
            band = start;
            band_end = m_rects.size();
        }
    }
    return m_rects;
}

PixelRect RepaintArea::DeviceCover(PixelRect logical, double ratio)
{
    double const margin = ratio == std::floor(ratio) ? 0.0 : 1.0;
    // Kept within the 32-bit range, which a large canvas on a screen of a large ratio
    // would pass; no surface is that large.
    auto const device = [](double edge) { return static_cast<std::int32_t>(std::clamp(edge, -2147483648.0, 2147483647.0)); };
    auto const first = [&](std::int32_t edge) { return device(std::floor(edge * ratio) - margin); };
    auto const end = [&](std::int32_t edge) { return device(std::ceil(edge * ratio) + margin); };
    return { first(logical.left), first(logical.top), end(logical.right), end(logical.bottom) };
}
