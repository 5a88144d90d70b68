#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <algorithm>
#include <cstdint>

#include <QWidget>

// A window's sizes take any 32-bit value; the toolkit's widgets take 0 to
// QWIDGETSIZE_MAX, so every size handed to it is brought into that range.
inline int BoundedSize(std::int64_t size)
{
    return static_cast<int>(std::clamp<std::int64_t>(size, 0, QWIDGETSIZE_MAX));
}

// The frame's height for a content height: the content and the menu bar above it,
// summed where no 32-bit limit can overflow.
inline int FrameHeight(std::int64_t content_height, int menu_bar_height)
{
    return BoundedSize(BoundedSize(content_height) + std::int64_t { menu_bar_height });
}
