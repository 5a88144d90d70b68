#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <algorithm>
#include <cstdint>

#include <QWidget>

// Windows and controls take any 32-bit size and position; the toolkit is handed only
// what it can show. The X window system's coordinates have 16 bits, and Qt makes no
// window larger than 32767 pixels there. Nor can a control be larger: the toolkit's
// styles draw a control through a buffer of its whole size, which for a control of
// the toolkit's nominal largest size (2^24 - 1) takes gigabytes to show nothing more.
inline constexpr int LargestWidgetSize = 32767;

inline int BoundedSize(std::int64_t size)
{
    return static_cast<int>(std::clamp<std::int64_t>(size, 0, LargestWidgetSize));
}

// Positions are brought within the largest size on either side. A control placed
// beyond it lies outside every window's content at that edge too, unless it reached
// back in with a size beyond the largest, which shows no more; and every sum of a
// position and a size, with the content's own place in the frame, stays far inside
// the toolkit's int.
inline int BoundedPosition(std::int64_t position)
{
    return static_cast<int>(std::clamp<std::int64_t>(position, -LargestWidgetSize, LargestWidgetSize));
}

// The main window's height for a content height: the content and the menu bar above
// it, without the window manager's decorations, summed where no 32-bit limit can
// overflow, within the sizes a widget can take.
inline int HeightWithMenuBar(std::int64_t content_height, int menu_bar_height)
{
    return static_cast<int>(std::clamp<std::int64_t>(BoundedSize(content_height) + std::int64_t { menu_bar_height }, 0, QWIDGETSIZE_MAX));
}
