#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DeviceGrid.h"
#include "framework/DirtyRects.h"
#include "framework/RepaintArea.h"

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Where the toolkit puts a logical edge of a canvas whose edge lies at origin in its
// window: at the edge times the ratio, rounded, halves up; counted from the device
// pixel where it put the canvas's first one, which at a fractional origin may be
// either of the two around it.
std::int64_t ToolkitEdge(std::int32_t edge, std::int32_t origin, double ratio, std::int64_t placed)
{
    return static_cast<std::int64_t>(std::floor((origin + edge) * ratio + 0.5)) - placed;
}

struct Canvas {
    double ratio;
    std::int32_t left, top;
};

std::vector<Canvas> Canvases()
{
    std::vector<Canvas> canvases;
    for (double ratio : { 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 }) {
        for (std::int32_t origin : { 0, 7, 14, 20, 33 })
            canvases.push_back({ ratio, 20, origin });
    }
    return canvases;
}

// Random damage on a surface of that size: small and large rectangles, thin lines
// along both axes, at the edges too.
DirtyRects RandomDamage(std::mt19937& random, std::int32_t device_width, std::int32_t device_height, int count)
{
    auto const pick = [&](std::int32_t low, std::int32_t high) { return std::uniform_int_distribution<std::int32_t>(low, high)(random); };
    DirtyRects damage;
    for (int i = 0; i < count; ++i) {
        std::int32_t const left = pick(0, device_width - 1);
        std::int32_t const top = pick(0, device_height - 1);
        std::int32_t const right = std::min(device_width, left + (i % 3 == 0 ? 1 : pick(1, 12)));
        std::int32_t const bottom = std::min(device_height, top + (i % 3 == 1 ? 1 : pick(1, 12)));
        damage.Add({ left, top, right, bottom });
    }
    return damage;
}

}

// Every damaged device pixel lies where the toolkit repaints one of the rectangles,
// at whole and fractional ratios, wherever the canvas lies in its window and on
// either device pixel around a fractional place; and the device pixels that the
// canvas paints for a rectangle hold all of those that the toolkit takes it to.
TEST(RepaintAreaTest, TheRepaintHoldsEveryDamagedDevicePixel)
{
    constexpr std::int32_t Width = 61;
    constexpr std::int32_t Height = 43;
    std::mt19937 random(5);
    RepaintArea area;
    for (Canvas const& canvas : Canvases()) {
        SCOPED_TRACE(testing::Message() << "ratio " << canvas.ratio << ", canvas at " << canvas.left << ", " << canvas.top);
        DeviceGrid const columns(Width, canvas.ratio);
        DeviceGrid const rows(Height, canvas.ratio);
        // Random rectangles, and single device pixels on every row and column, so that
        // some lie on each side of every edge between logical pixels: a diagonal that
        // starts again at the top past the last row, until every column has had one.
        DirtyRects damage = RandomDamage(random, columns.DeviceSize(), rows.DeviceSize(), 12);
        for (std::int32_t d = 0; d < std::max(columns.DeviceSize(), rows.DeviceSize()); ++d) {
            std::int32_t const x = d % columns.DeviceSize();
            std::int32_t const y = d % rows.DeviceSize();
            damage.Add({ x, y, x + 1, y + 1 });
        }
        auto const rects = area.Cover(damage, Width, Height, canvas.ratio);
        for (bool later : { false, true }) {
            auto const placed = [&](std::int32_t origin) {
                double const at = origin * canvas.ratio;
                return static_cast<std::int64_t>(later ? std::ceil(at) : std::floor(at));
            };
            std::int64_t const placed_left = placed(canvas.left);
            std::int64_t const placed_top = placed(canvas.top);
            auto const shown = [&](PixelRect const& r, std::int64_t x, std::int64_t y) {
                return x >= ToolkitEdge(r.left, canvas.left, canvas.ratio, placed_left) && x < ToolkitEdge(r.right, canvas.left, canvas.ratio, placed_left)
                    && y >= ToolkitEdge(r.top, canvas.top, canvas.ratio, placed_top) && y < ToolkitEdge(r.bottom, canvas.top, canvas.ratio, placed_top);
            };
            // Where the surface has a device pixel more than the toolkit gives the
            // canvas, that one is never shown.
            PixelRect const canvas_rect { 0, 0, Width, Height };
            for (PixelRect const& d : damage.Rects()) {
                for (std::int64_t y = d.top; y < d.bottom; ++y) {
                    for (std::int64_t x = d.left; x < d.right; ++x) {
                        if (!shown(canvas_rect, x, y))
                            continue;
                        ASSERT_TRUE(std::any_of(rects.begin(), rects.end(), [&](PixelRect const& r) { return shown(r, x, y); }))
                            << "device pixel " << x << ", " << y;
                    }
                }
            }
            for (PixelRect const& r : rects) {
                PixelRect const cover = RepaintArea::DeviceCover(r, canvas.ratio);
                EXPECT_LE(cover.left, ToolkitEdge(r.left, canvas.left, canvas.ratio, placed_left));
                EXPECT_LE(cover.top, ToolkitEdge(r.top, canvas.top, canvas.ratio, placed_top));
                EXPECT_GE(cover.right, ToolkitEdge(r.right, canvas.left, canvas.ratio, placed_left));
                EXPECT_GE(cover.bottom, ToolkitEdge(r.bottom, canvas.top, canvas.ratio, placed_top));
            }
        }
    }
}

// The toolkit takes a region's rectangles as they are only in its banded order: top
// to bottom, left to right, rectangles of one band of rows the same height and apart,
// bands not overlapping. Runs of tiles with the same columns in neighbouring rows are
// one rectangle, and a damage of the whole surface, or none, is one, or none.
TEST(RepaintAreaTest, RectanglesAreInBandedOrderAndJoined)
{
    constexpr std::int32_t Width = 200;
    constexpr std::int32_t Height = 150;
    std::mt19937 random(9);
    RepaintArea area;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        DirtyRects const damage = RandomDamage(random, Width, Height, round * 3);
        auto const rects = area.Cover(damage, Width, Height, 1.0);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            PixelRect const& r = rects[i];
            EXPECT_TRUE(!r.Empty() && r.left >= 0 && r.top >= 0 && r.right <= Width && r.bottom <= Height);
            if (i == 0)
                continue;
            PixelRect const& before = rects[i - 1];
            if (r.top == before.top) {
                EXPECT_EQ(r.bottom, before.bottom);
                EXPECT_GT(r.left, before.right);
            } else {
                EXPECT_GE(r.top, before.bottom);
            }
        }
    }

    // Damage as a surface gives it, and damage to the ends of the 32-bit range, which
    // is covered within the surface.
    struct Case {
        char const* name;
        std::vector<PixelRect> rects;
        bool whole;
        double ratio;
        std::vector<PixelRect> covered;
    };
    std::vector<PixelRect> column;
    for (std::int32_t y = 0; y < Height; y += 5)
        column.push_back({ 40, y, 41, y + 1 });
    Case const cases[] = {
        { "a dotted column", column, false, 1.0, { { 32, 0, 48, Height } } },
        { "the whole surface", {}, true, 2.0, { { 0, 0, Width, Height } } },
        { "none", {}, false, 2.0, {} },
        { "a row across the 32-bit range", { { 0, 0, 1, 1 }, { Int32Min, 0, Int32Max, 1 } }, false, 1.0, { { 0, 0, Width, 16 } } },
        { "a row and a column across it", { { Int32Min, 0, Int32Max, 1 }, { 0, Int32Min, 1, Int32Max } }, false, 1.0,
            { { 0, 0, Width, 16 }, { 0, 16, 16, Height } } },
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        DirtyRects damage;
        for (PixelRect const& rect : c.rects)
            damage.Add(rect);
        if (c.whole)
            damage.AddWhole();
        auto const covered = area.Cover(damage, Width, Height, c.ratio);
        EXPECT_EQ(std::vector<PixelRect>(covered.begin(), covered.end()), c.covered);
    }
}
