#pragma once

#include <cmath>
#include <cstdint>

// The graph view's picture as the benchmarks' bare references draw it with the
// toolkit's painter, into an image or in a plain widget alike: the same mapping, grid,
// curve and frame. The painter is any type with the toolkit painter's setPen of a
// colour, fillRect, drawLine and drawRect of whole numbers; `color` makes its colour
// of a 0xRRGGBB value. The pen is the painter's default for a colour, one logical
// pixel wide: on an image it draws what a cosmetic pen would, and on a dense screen
// its lines grow with the ratio as the framework's do.
namespace Testing {

// The graph view's mapping: the product first, then the division, then rounding.
inline int ReferenceColumn(int width, double x)
{
    return static_cast<int>(std::round((width * (x + 5.0)) / 10.0));
}

inline int ReferenceRow(int height, double y)
{
    return height - static_cast<int>(std::round((height * (y + 5.0)) / 10.0));
}

// Background, vertical and horizontal grid lines with the axes darker, the polyline
// through the 1001 samples from x = -5 in steps of 0.01, and the frame. The curve
// must stay within 32-bit pixels, as every benchmarked one does.
template<class Painter, class Color, class Curve>
void PaintReferencePicture(Painter& painter, Color const& color, int width, int height, Curve const& f)
{
    painter.fillRect(0, 0, width, height, color(0xFFFFFF));
    for (double x = -5.0; !(x > 5.0); x += 1.0) {
        painter.setPen(color(x == 0.0 ? 0xA0A0A0 : 0xE0E0E0));
        painter.drawLine(ReferenceColumn(width, x), height, ReferenceColumn(width, x), 0);
    }
    for (double y = -5.0; !(y > 5.0); y += 1.0) {
        painter.setPen(color(y == 0.0 ? 0xA0A0A0 : 0xE0E0E0));
        painter.drawLine(0, ReferenceRow(height, y), width, ReferenceRow(height, y));
    }

    painter.setPen(color(0x000000));
    bool first = true;
    int previous_x = 0;
    int previous_y = 0;
    for (double x = -5.0; !(x > 5.0); x += 0.01) {
        int const current_x = ReferenceColumn(width, x);
        int const current_y = ReferenceRow(height, f(x));
        if (!first)
            painter.drawLine(previous_x, previous_y, current_x, current_y);
        first = false;
        previous_x = current_x;
        previous_y = current_y;
    }
    // The pen outlines one pixel beyond the rectangle's size.
    painter.drawRect(0, 0, width - 1, height - 1);
}

}
