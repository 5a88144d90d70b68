#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DeviceGrid.h"
#include "framework/Object.h"

namespace {

using Starts = std::vector<std::int32_t>;

// Eight logical pixels at each ratio: where each block starts (and the device size
// after the last), how thick a line is, where the line through each pixel starts and
// at which device pixel each pixel is read.
TEST(DeviceGridTest, RatioGivesBlockAndLineStarts)
{
    struct Case {
        double ratio;
        Starts blocks;
        std::int32_t line_width;
        Starts lines;
        Starts reads;
    };
    Case const cases[] = {
        { 1.0, { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, 1, { 0, 1, 2, 3, 4, 5, 6, 7 }, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        // Blocks of 1 and 2; a 1-pixel line takes the later pixel of a 2-pixel block.
        { 1.25, { 0, 1, 2, 3, 5, 6, 7, 8, 10 }, 1, { 0, 1, 2, 4, 5, 6, 7, 9 }, { 0, 1, 2, 4, 5, 6, 7, 9 } },
        // Lines of 2 reach from a 1-pixel block into the next, and each pixel is read
        // where its neighbour's line does not reach.
        { 1.5, { 0, 1, 3, 4, 6, 7, 9, 10, 12 }, 2, { 0, 1, 3, 4, 6, 7, 9, 10 }, { 0, 2, 3, 5, 6, 8, 9, 11 } },
        { 1.75, { 0, 1, 3, 5, 7, 8, 10, 12, 14 }, 2, { 0, 1, 3, 5, 7, 8, 10, 12 }, { 0, 2, 4, 6, 7, 9, 11, 13 } },
        { 2.0, { 0, 2, 4, 6, 8, 10, 12, 14, 16 }, 2, { 0, 2, 4, 6, 8, 10, 12, 14 }, { 1, 3, 5, 7, 9, 11, 13, 15 } },
        // Halves round up: lines of 3 in blocks of 2 and 3.
        { 2.5, { 0, 2, 5, 7, 10, 12, 15, 17, 20 }, 3, { 0, 2, 5, 7, 10, 12, 15, 17 }, { 1, 4, 6, 9, 11, 14, 16, 19 } },
        { 3.0, { 0, 3, 6, 9, 12, 15, 18, 21, 24 }, 3, { 0, 3, 6, 9, 12, 15, 18, 21 }, { 2, 5, 8, 11, 14, 17, 20, 23 } },
        // A 3-pixel line in a 4-pixel block lies half a pixel after its middle.
        { 3.25, { 0, 3, 6, 9, 13, 16, 19, 22, 26 }, 3, { 0, 3, 6, 10, 13, 16, 19, 23 }, { 2, 5, 8, 12, 15, 18, 21, 25 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.ratio);
        DeviceGrid const grid(8, c.ratio);
        ASSERT_EQ(grid.Size(), 8);
        EXPECT_EQ(grid.DeviceSize(), c.blocks.back());
        EXPECT_EQ(grid.LineWidth(), c.line_width);
        Starts blocks, lines, reads;
        for (std::int32_t i = 0; i <= 8; ++i)
            blocks.push_back(grid.BlockStart(i));
        for (std::int32_t i = 0; i < 8; ++i) {
            lines.push_back(grid.LineStart(i));
            reads.push_back(grid.ReadPosition(i));
        }
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(reads, c.reads);
    }
}

TEST(DeviceGridTest, EmptyAndLargestGrids)
{
    DeviceGrid const none;
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(none.DeviceSize(), 0);
    EXPECT_EQ(DeviceGrid(0, 1e300).DeviceSize(), 0);

    // One pixel as wide as the device range allows, with a line as thick.
    constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
    DeviceGrid const widest(1, Int32Max);
    EXPECT_EQ(widest.DeviceSize(), Int32Max);
    EXPECT_EQ(widest.LineWidth(), Int32Max);
    EXPECT_EQ(widest.LineStart(0), 0);
    EXPECT_EQ(widest.ReadPosition(0), Int32Max - 1);

    EXPECT_THROW(DeviceGrid(2, Int32Max), RuntimeException);
    EXPECT_THROW(DeviceGrid(1, 1e300), RuntimeException);
    for (double ratio : { 0.5, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(DeviceGrid(4, ratio), RuntimeException) << ratio;
    EXPECT_THROW(DeviceGrid(-1, 1.0), RuntimeException);
}

}
