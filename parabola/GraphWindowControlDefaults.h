#pragma once

#include "framework/BuildControl.h"

// What both graph windows give their labels and pop-up menus before the tables, which
// hold neither: text of 14 pixels of the layout, in the only text unit.
inline constexpr ControlDefaults GraphWindowControlDefaults {
    .label_text_size = 14.0f,
    .text_unit = 0,
};
