#include "framework/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "framework/WideDivision.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t OpaqueBlack = 0xFF000000;

// The largest surface made: 2^27 device pixels (512 MiB), none of its sides longer
// than 2^24, the toolkit's own limit for a widget. A canvas filling a 4K screen at
// three device pixels to the pixel has 75 million, little more than half.
constexpr double LargestSurfacePixels = 134217728.0;
constexpr double LargestSurfaceSide = 16777216.0;

// Blocks narrower than this many device pixels are filled by a plain loop.
constexpr std::size_t NarrowBlock = 16;

// memset is the fastest fill the C library has (wide and non-temporal stores on
// large areas), but it repeats a single byte. Every colour drawn here is opaque, so
// white, the background that each drawing starts with, is the one whose four bytes
// are equal and the one that it fills.
void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t color)
{
    std::uint32_t const low_byte = color & 0xFF;
    if (color == low_byte * 0x01010101u)
        std::memset(first, static_cast<int>(low_byte), count * sizeof color);
    else
        std::fill_n(first, count, color);
}

// Puts the pixels of a line along its major axis a, from (a1, b1) to (a2, b2) with
// a1 <= a2 and |b2 - b1| <= a2 - a1, on the area 0 <= a < a_limit, 0 <= b < b_limit.
// The pixel at each a is the one nearest the true line, a half going to the smaller
// b as in Qt's raster engine: b = b1 + floor((2 (a - a1) (b2 - b1) + da - 1) / 2 da).
// That rule depends on the segment only, not on its direction, so both directions
// draw the same pixels, and it gives both ends. Only the visible run of a is visited:
// its ends and the state at its start are computed exactly, the rest is Bresenham's
// increment.
template<class Plot>
void RasterizeAlongMajorAxis(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2,
    std::int64_t a_limit, std::int64_t b_limit, Plot plot)
{
    std::int64_t const da = a2 - a1;
    std::int64_t const db = b2 - b1;
    if (da == 0) {
        if (a1 >= 0 && a1 < a_limit && b1 >= 0 && b1 < b_limit)
            plot(a1, b1);
        return;
    }

    // Steps n = a - a1 that lie inside the area along a.
    std::int64_t first = std::max<std::int64_t>(0, -a1);
    std::int64_t last = std::min<std::int64_t>(da, a_limit - 1 - a1);

    // And those whose b lies inside it: b(n) is monotonic, so they form one run too.
    // b(n) >= 0 <=> n * step >= -b1 * denominator - rounding, and b(n) < b_limit <=>
    // n * step <= (b_limit - b1) * denominator - rounding - 1. Those products of a
    // coordinate (up to 32 bits) and twice a length (up to 34 bits), and that of a step
    // and the step count below, can pass 64 bits: the divisions take them whole.
    std::int64_t const denominator = 2 * da;
    std::int64_t const step = 2 * db;
    // Just under half the denominator, so that exact halves round down.
    std::int64_t const rounding = da - 1;
    // A line with both ends inside the area across it, as nearly every line is, stays
    // inside it, since b(n) lies between b1 and b2; then no division is needed.
    if (std::min(b1, b2) < 0 || std::max(b1, b2) >= b_limit) {
        if (db > 0) {
            first = std::max(first, CeilDivide(-b1, denominator, -rounding, step));
            last = std::min(last, FloorDivide(b_limit - b1, denominator, -rounding - 1, step).quotient);
        } else if (db < 0) {
            first = std::max(first, CeilDivide(b_limit - b1, denominator, -rounding - 1, step));
            last = std::min(last, FloorDivide(-b1, denominator, -rounding, step).quotient);
        } else {
            return;
        }
    }
    if (first > last)
        return;

    // From here every value is bounded by the area and by 2 da, so 64 bits hold it. A
    // run from the line's first end starts with b1 and half the denominator less one.
    auto [quotient, remainder] = first == 0 ? FloorQuotient { 0, rounding } : FloorDivide(first, step, rounding, denominator);
    std::int64_t a = a1 + first;
    std::int64_t b = b1 + quotient;
    for (std::int64_t count = last - first; count >= 0; --count) {
        plot(a, b);
        ++a;
        remainder += step;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++b;
        } else if (remainder < 0) {
            remainder += denominator;
            --b;
        }
    }
}

}

Graphics::Graphics() = default;

Graphics::~Graphics() = default;

void Graphics::SetForeColor(std::uint32_t rgb)
{
    if (m_observer) [[unlikely]]
        m_observer->OnSetForeColor(rgb);
    m_fore_color = rgb & 0xFFFFFF;
}

void Graphics::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (m_observer) [[unlikely]]
        m_observer->OnDrawLine(x1, y1, x2, y2);

    std::int64_t const dx = std::int64_t { x2 } - x1;
    std::int64_t const dy = std::int64_t { y2 } - y1;
    bool const along_x = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    std::uint32_t const color = OpaqueBlack | m_fore_color;
    std::int64_t const width = m_width;
    std::int64_t const height = m_height;

    // Rasterized from the end with the smaller major coordinate, which the pixel
    // rule makes no difference to.
    auto rasterize = [&](auto plot) {
        if (along_x) {
            auto plot_xy = [&](std::int64_t a, std::int64_t b) { plot(a, b); };
            if (x1 <= x2)
                RasterizeAlongMajorAxis(x1, y1, x2, y2, width, height, plot_xy);
            else
                RasterizeAlongMajorAxis(x2, y2, x1, y1, width, height, plot_xy);
        } else {
            auto plot_yx = [&](std::int64_t a, std::int64_t b) { plot(b, a); };
            if (y1 <= y2)
                RasterizeAlongMajorAxis(y1, x1, y2, x2, height, width, plot_yx);
            else
                RasterizeAlongMajorAxis(y2, x2, y1, x1, height, width, plot_yx);
        }
    };

    // The line's pixels lie in the part of its bounding box on the surface.
    std::int64_t const first_column = std::max<std::int64_t>(std::min(x1, x2), 0);
    std::int64_t const last_column = std::min<std::int64_t>(std::max(x1, x2), width - 1);
    std::int64_t const first_row = std::max<std::int64_t>(std::min(y1, y2), 0);
    std::int64_t const last_row = std::min<std::int64_t>(std::max(y1, y2), height - 1);
    if (first_column > last_column || first_row > last_row) {
        Changed();
        return;
    }
    auto const columns = m_columns.Reach(first_column, last_column);
    auto const rows = m_rows.Reach(first_row, last_row);
    Log(DrawingLog::Kind::Line, x1, y1, x2, y2, { columns.start, rows.start, columns.end, rows.end });

    if (m_unit_ratio) {
        std::uint32_t* pixels = m_pixels.data();
        rasterize([pixels, width, color](std::int64_t x, std::int64_t y) { pixels[y * width + x] = color; });
    } else {
        // The rasteriser goes along the major axis in order, so each pixel after the
        // first knows where the one before it lay across the line.
        std::int64_t previous_minor = -1;
        if (along_x)
            rasterize([this, &previous_minor](std::int64_t x, std::int64_t y) { PlotLineStep<true>(x, y, previous_minor); });
        else
            rasterize([this, &previous_minor](std::int64_t x, std::int64_t y) { PlotLineStep<false>(x, y, previous_minor); });
    }
    Changed();
}

void Graphics::FillRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    if (m_observer) [[unlikely]]
        m_observer->OnFillRect(left, top, width, height);
    if (width > 0 && height > 0)
        FillLogical(left, top, std::int64_t { left } + width, std::int64_t { top } + height);
    Changed();
}

void Graphics::DrawRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    if (m_observer) [[unlikely]]
        m_observer->OnDrawRect(left, top, width, height);
    std::int64_t const right = std::int64_t { left } + width;
    std::int64_t const bottom = std::int64_t { top } + height;
    std::int64_t const first_column = std::max<std::int64_t>(left, 0);
    std::int64_t const last_column = std::min<std::int64_t>(right, m_width) - 1;
    std::int64_t const first_row = std::max<std::int64_t>(top, 0);
    std::int64_t const last_row = std::min<std::int64_t>(bottom, m_height) - 1;
    if (width > 0 && height > 0 && first_column <= last_column && first_row <= last_row) {
        // Each side is as thick as a line and lies where a line along it would; along
        // its length it reaches the far edge of the sides it meets, so the corners are
        // whole, or the surface's edge where those sides are clipped away.
        std::int64_t const thickness = m_columns.LineWidth();
        std::int64_t const device_left = left >= 0 ? m_columns.LineStart(first_column) : 0;
        std::int64_t const device_right
            = right <= m_width ? m_columns.LineStart(last_column) + thickness : m_columns.DeviceSize();
        std::int64_t const device_top = top >= 0 ? m_rows.LineStart(first_row) : 0;
        std::int64_t const device_bottom
            = bottom <= m_height ? m_rows.LineStart(last_row) + thickness : m_rows.DeviceSize();
        // The four sides are written; no other pixel is, and four rectangles hold less
        // than the outline's bounding box whenever the outline is large.
        auto const side = [&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
            Log(DrawingLog::Kind::Outline, left, top, width, height,
                { static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r), static_cast<std::int32_t>(b) });
            FillDeviceBlock(l, t, r, b);
        };
        if (top >= 0)
            side(device_left, device_top, device_right, device_top + thickness);
        if (bottom <= m_height)
            side(device_left, device_bottom - thickness, device_right, device_bottom);
        if (left >= 0)
            side(device_left, device_top, device_left + thickness, device_bottom);
        if (right <= m_width)
            side(device_right - thickness, device_top, device_right, device_bottom);
    }
    Changed();
}

std::uint32_t Graphics::Pixel(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return 0;
    auto const row = static_cast<std::size_t>(m_rows.ReadPosition(y));
    auto const column = static_cast<std::size_t>(m_columns.ReadPosition(x));
    return m_pixels[row * static_cast<std::size_t>(m_columns.DeviceSize()) + column] & 0xFFFFFF;
}

void Graphics::Resize(FrameworkKey, std::int32_t width, std::int32_t height, double device_pixel_ratio)
{
    device_pixel_ratio = SurfaceRatio(device_pixel_ratio);
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A surface beyond the limit is refused before anything is allocated for it, so
    // that it fails at once and alike on every machine, however much memory the
    // system would promise, and its byte count fits a size_t of 32 bits. A side of no
    // pixels still has its starts, so it counts as one.
    auto const device_size = [&](std::int32_t size) { return std::max({ std::round(size * device_pixel_ratio), static_cast<double>(size), 1.0 }); };
    double const device_width = device_size(width);
    double const device_height = device_size(height);
    if (device_width > LargestSurfaceSide || device_height > LargestSurfaceSide || device_width * device_height > LargestSurfacePixels)
        throw RuntimeException("the drawing surface is too large");

    // Everything is allocated before anything changes, so a surface too large to
    // allocate leaves the old one whole.
    DeviceGrid columns(width, device_pixel_ratio);
    DeviceGrid rows(height, device_pixel_ratio);
    // No side has more device pixels than the limit above counted for it, so the
    // product is at most 2^27 and cannot wrap round even in a size_t of 32 bits.
    std::size_t const count = static_cast<std::size_t>(columns.DeviceSize()) * static_cast<std::size_t>(rows.DeviceSize());
    std::vector<std::uint32_t> pixels(count, White);

    m_width = width;
    m_height = height;
    m_device_pixel_ratio = device_pixel_ratio;
    m_unit_ratio = device_pixel_ratio == 1.0;
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    m_pixels = std::move(pixels);
    m_log.Restart(White, count);
    m_resized = true;
}

double Graphics::SurfaceRatio(double device_pixel_ratio)
{
    // Below 1 a logical pixel would have no device pixel of its own; such screens are
    // served at logical resolution.
    return std::isfinite(device_pixel_ratio) && device_pixel_ratio >= 1.0 ? device_pixel_ratio : 1.0;
}

void Graphics::SetChangeListener(FrameworkKey, std::function<void()> listener)
{
    m_change_listener = std::move(listener);
}

void Graphics::FillLogical(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, m_width);
    bottom = std::min<std::int64_t>(bottom, m_height);
    if (left >= right || top >= bottom)
        return;
    if (left == 0 && top == 0 && right == m_width && bottom == m_height) {
        FillWhole();
        return;
    }
    PixelRect const block { m_columns.BlockStart(left), m_rows.BlockStart(top), m_columns.BlockStart(right), m_rows.BlockStart(bottom) };
    Log(DrawingLog::Kind::Fill, static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right),
        static_cast<std::int32_t>(bottom), block);
    FillDeviceBlock(block.left, block.top, block.right, block.bottom);
}

void Graphics::FillWhole()
{
    // Each drawing of a picture starts with a fill of the whole surface in the same
    // colour, so only what was drawn since the last such fill needs it again: the rest
    // already has that colour. On a large surface that is a small part of it, unless
    // so much was drawn that a plain fill of the whole costs less.
    std::uint32_t const color = OpaqueBlack | m_fore_color;
    PixelRect const whole { 0, 0, m_columns.DeviceSize(), m_rows.DeviceSize() };
    if (m_log.WorthReplaying() && m_log.Background() == color) {
        for (DrawingLog::Entry const& entry : m_log.Entries())
            FillDeviceBlock(entry.rect.left, entry.rect.top, entry.rect.right, entry.rect.bottom);
    } else {
        FillDeviceBlock(whole.left, whole.top, whole.right, whole.bottom);
    }
    m_log.Restart(color, whole.Area());
}

void Graphics::Log(DrawingLog::Kind kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, PixelRect rect)
{
    m_log.Add({ kind, m_fore_color, { a, b, c, d }, rect });
}

void Graphics::TakeDamage(FrameworkKey, DirtyRects& damage)
{
    if (m_resized)
        damage.AddWhole();
    else
        m_log.AddDifferences(m_taken, damage);
    m_taken = m_log;
    m_resized = false;
}

void Graphics::FillDeviceBlock(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    std::uint32_t const color = OpaqueBlack | m_fore_color;
    auto const stride = static_cast<std::size_t>(m_columns.DeviceSize());
    auto const columns = static_cast<std::size_t>(right - left);
    std::uint32_t* row = m_pixels.data() + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left);
    // Whole rows lie next to one another, so the block is one run of pixels; a fill
    // of the whole surface is a single fill of the buffer.
    if (columns == stride) {
        FillPixels(row, static_cast<std::size_t>(bottom - top) * stride, color);
        return;
    }
    // A narrow block, such as a line's or an outline's side, is a few pixels a row,
    // where a plain loop beats a call to a fill.
    if (columns < NarrowBlock) {
        for (std::int64_t y = top; y < bottom; ++y, row += stride)
            std::fill_n(row, columns, color);
        return;
    }
    for (std::int64_t y = top; y < bottom; ++y, row += stride)
        FillPixels(row, columns, color);
}

template<bool along_x>
void Graphics::PlotLineStep(std::int64_t x, std::int64_t y, std::int64_t& previous_minor)
{
    // Along the line the pixel covers its whole block, so the line is continuous;
    // across it, the line's thickness. Where the line steps across and the two pixels'
    // runs do not touch (blocks wider than the line), the device pixels between them
    // are taken here too, so that a curve stays connected.
    DeviceGrid const& across = along_x ? m_rows : m_columns;
    std::int64_t const minor = along_x ? y : x;
    std::int64_t const line_width = across.LineWidth();
    std::int64_t across_first = across.LineStart(minor);
    std::int64_t across_end = across_first + line_width;
    if (previous_minor >= 0) {
        std::int64_t const previous_first = across.LineStart(previous_minor);
        across_first = std::min(across_first, previous_first + line_width);
        across_end = std::max(across_end, previous_first);
    }
    previous_minor = minor;

    // A few device pixels each way: a plain loop beats a call to a fill.
    std::int64_t const left = along_x ? m_columns.BlockStart(x) : across_first;
    std::int64_t const right = along_x ? m_columns.BlockStart(x + 1) : across_end;
    std::int64_t const top = along_x ? across_first : m_rows.BlockStart(y);
    std::int64_t const bottom = along_x ? across_end : m_rows.BlockStart(y + 1);
    auto const stride = static_cast<std::size_t>(m_columns.DeviceSize());
    auto const columns = static_cast<std::size_t>(right - left);
    std::uint32_t const color = OpaqueBlack | m_fore_color;
    std::uint32_t* pixel = m_pixels.data() + static_cast<std::size_t>(top) * stride + static_cast<std::size_t>(left);
    for (std::int64_t r = top; r < bottom; ++r, pixel += stride) {
        for (std::size_t c = 0; c < columns; ++c)
            pixel[c] = color;
    }
}

void Graphics::Changed()
{
    if (m_change_listener)
        m_change_listener();
}
