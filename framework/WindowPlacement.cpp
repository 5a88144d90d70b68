#include "framework/WindowPlacement.h"

#include <algorithm>
#include <cstddef>

namespace WindowPlacement {

// Sizes, rooms and edges are summed in 64 bits, where no 32-bit screen or window
// size can overflow.

namespace {

// The size where it fits the room; otherwise the room, but not below the minimum.
std::int32_t Fitted(std::int32_t size, std::int32_t minimum, std::int64_t room)
{
    if (room >= size)
        return size;
    std::int32_t const lower = std::clamp(minimum, 0, std::max(size, 0));
    return static_cast<std::int32_t>(std::max<std::int64_t>(room, lower));
}

// The far edge goes inside first and the near one last, so that of a frame larger
// than the area the near edge is the one that stays in.
std::int32_t Within(std::int32_t origin, std::int32_t extent, std::int32_t start, std::int32_t length)
{
    std::int64_t const last = std::int64_t { start } + length - extent;
    return static_cast<std::int32_t>(std::max<std::int64_t>(start, std::min<std::int64_t>(origin, last)));
}

// A step along one axis, back to the area's start where the frame would leave it.
std::int32_t Stepped(std::int32_t origin, std::int32_t step, std::int32_t extent, std::int32_t start, std::int32_t length)
{
    std::int64_t const next = std::int64_t { origin } + step;
    if (next + extent > std::int64_t { start } + length)
        return start;
    return static_cast<std::int32_t>(next);
}

}

Size FitContent(Size size, Size minimum, Frame frame, Area area, std::function<std::int32_t(std::int32_t width)> const& menu_bar_height)
{
    std::int32_t const width = Fitted(size.width, minimum.width, std::int64_t { area.width } - frame.left - frame.right);
    std::int64_t const room = std::int64_t { area.height } - frame.top - frame.bottom - menu_bar_height(width);
    return { width, Fitted(size.height, minimum.height, room) };
}

Point KeptInside(Point origin, Size frame, Area area)
{
    return { Within(origin.x, frame.width, area.left, area.width), Within(origin.y, frame.height, area.top, area.height) };
}

Point AsideOf(Point origin, Size frame, Area area, std::span<Point const> taken, std::int32_t step)
{
    Point place = KeptInside(origin, frame, area);
    // Each frame can take one place of the cascade; where the area leaves no room to
    // step, the steps come round again and the frame opens over another after all.
    for (std::size_t tries = 0; tries < taken.size(); ++tries) {
        if (std::find(taken.begin(), taken.end(), place) == taken.end())
            break;
        place = { Stepped(place.x, step, frame.width, area.left, area.width), Stepped(place.y, step, frame.height, area.top, area.height) };
    }
    return place;
}

}
