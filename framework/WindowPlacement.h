#pragma once

#include <cstdint>
#include <functional>
#include <span>

// Where a window opens on its screen and how large, worked out apart from any window
// system. Everything is in the screen's logical pixels. The frame is what the window
// system puts around a window's menu bar and content: its title bar and borders.
namespace WindowPlacement {

struct Point {
    std::int32_t x { 0 }, y { 0 };
    bool operator==(Point const&) const = default;
};

struct Size {
    std::int32_t width { 0 }, height { 0 };
    bool operator==(Size const&) const = default;
};

// A part of the screen, such as what the desktop leaves free of its panels.
struct Area {
    std::int32_t left { 0 }, top { 0 }, width { 0 }, height { 0 };
};

// How far the frame reaches beyond the menu bar and content on each side.
struct Frame {
    std::int32_t left { 0 }, top { 0 }, right { 0 }, bottom { 0 };
    bool operator==(Frame const&) const = default;
};

// The content size with which a window opens in the area: its own size where frame,
// menu bar and content fit, otherwise as much as fits, but never below its minimum.
// The menu bar's height is asked for at the width chosen, since a narrower bar may
// wrap its menus onto more rows.
Size FitContent(Size size, Size minimum, Frame frame, Area area, std::function<std::int32_t(std::int32_t width)> const& menu_bar_height);

// Where a frame of the size stands once moved the least that puts it inside the area.
// A frame larger than the area keeps its top and left edges inside, with the title
// bar that moves it.
Point KeptInside(Point origin, Size frame, Area area);

// Where a new frame opens where nothing else places windows: at the origin, kept
// inside the area, unless another frame already stands exactly there; then a step
// down and to the right of that one, as platforms cascade new windows, starting
// again at the area's edge in a direction in which the step would leave it.
Point AsideOf(Point origin, Size frame, Area area, std::span<Point const> taken, std::int32_t step);

}
