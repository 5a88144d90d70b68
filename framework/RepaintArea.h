#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/DirtyRects.h"

// The logical rectangles that a canvas asks the toolkit to repaint so that every
// damaged device pixel of its surface reaches the screen, and few others do.
//
// The toolkit takes a logical edge e to the device edge e * ratio rounded, and at a
// fractional ratio a canvas may lie half a device pixel off the device grid, so there
// the damage is widened by one logical pixel each way. The area is then rounded out
// to a grid of tiles and given row of tiles by row of tiles, each row as its runs of
// tiles and rows with the same runs joined: the banded form that the toolkit keeps a
// region in, and a few rectangles a row for a curve that crosses the canvas, where a
// bounding rectangle would take all of it.
class RepaintArea {
public:
    // The side of a tile, in logical pixels.
    static constexpr std::int32_t Tile = 16;

    // For damage on a surface of width x height logical pixels kept at the ratio:
    // the rectangles, top to bottom and left to right, none overlapping. Good until
    // the next call.
    std::span<PixelRect const> Cover(DirtyRects const& damage, std::int32_t width, std::int32_t height, double ratio);

    // The device pixels of the surface that the toolkit may take a logical rectangle
    // to, wherever between device pixels the canvas lies: a few more than it does.
    static PixelRect DeviceCover(PixelRect logical, double ratio);

private:
    std::vector<std::uint8_t> m_tiles;
    std::vector<PixelRect> m_rects;
};
