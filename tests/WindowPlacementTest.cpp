#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/WindowPlacement.h"

namespace {

using namespace WindowPlacement;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// A menu bar one row high, or two where the window is too narrow for its menus.
std::int32_t WrappingBar(std::int32_t width)
{
    return width < 300 ? 40 : 20;
}

struct FitCase {
    char const* label;
    Size size, minimum;
    Frame frame;
    Area area;
    Size expected;
};

class WindowPlacementFit : public ::testing::TestWithParam<FitCase> { };

}

TEST_P(WindowPlacementFit, ContentSize)
{
    auto const& c = GetParam();
    EXPECT_EQ(FitContent(c.size, c.minimum, c.frame, c.area, WrappingBar), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacementFit,
    ::testing::Values(
        // 600 + 2 + 2 wide, 720 + 20 (bar) + 24 + 4 high: 768 exactly.
        FitCase { "FitsExactlyAndKeepsItsSize", { 600, 720 }, { 64, 64 }, { 2, 24, 2, 4 }, { 0, 0, 604, 768 }, { 600, 720 } },
        FitCase { "TooTallLosesTheOverflow", { 600, 720 }, { 64, 64 }, { 2, 24, 2, 4 }, { 0, 0, 1024, 600 }, { 600, 552 } },
        // Panels take 40 pixels above and 30 below: the size counts, not where.
        FitCase { "PanelsLeaveLessRoom", { 600, 720 }, { 64, 64 }, { 1, 20, 1, 5 }, { 0, 40, 1366, 698 }, { 600, 653 } },
        FitCase { "NarrowerTheBarWrapsAndTakesMore", { 600, 720 }, { 64, 64 }, {}, { 0, 0, 250, 300 }, { 250, 260 } },
        FitCase { "NeverBelowTheMinimum", { 600, 720 }, { 400, 500 }, { 4, 24, 4, 4 }, { 0, 0, 320, 240 }, { 400, 500 } },
        FitCase { "NoRoomAtAll", { 600, 720 }, { 64, 64 }, { 4, 24, 4, 4 }, { 0, 0, 0, 0 }, { 64, 64 } },
        FitCase { "AMinimumAboveTheSizeIsTheSize", { 100, 100 }, { 500, 500 }, {}, { 0, 0, 50, 50 }, { 100, 100 } },
        FitCase { "ANegativeMinimumIsNone", { 100, 100 }, { -5, -5 }, {}, { 0, 0, 0, 0 }, { 0, 0 } },
        FitCase { "AtThe32BitLimitsNothingOverflows", { Int32Max, Int32Max }, { 0, 0 }, { Int32Max, Int32Max, Int32Max, Int32Max },
            { 0, 0, Int32Max, Int32Max }, { 0, 0 } },
        FitCase { "AHugeScreenKeepsTheLargestSize", { Int32Max, Int32Max }, { 0, 0 }, {}, { 0, 0, Int32Max, Int32Max }, { Int32Max, Int32Max - 20 } }),
    [](auto const& info) { return std::string(info.param.label); });

TEST(WindowPlacement, KeptInsideMovesTheLeastThatPutsTheFrameInside)
{
    Area const area { 0, 40, 1366, 698 };
    struct Case {
        Point origin;
        Size frame;
        Point expected;
    };
    for (auto const& c : std::vector<Case> {
             { { 100, 100 }, { 600, 600 }, { 100, 100 } },
             { { 900, 200 }, { 602, 600 }, { 764, 138 } },
             { { -20, 0 }, { 602, 600 }, { 0, 40 } },
             // Larger than the area: the title bar stays in.
             { { 300, 300 }, { 2000, 900 }, { 0, 40 } },
             { { Int32Max, Int32Max }, { Int32Max, Int32Max }, { 0, 40 } },
         }) {
        SCOPED_TRACE(std::to_string(c.origin.x) + "," + std::to_string(c.origin.y));
        EXPECT_EQ(KeptInside(c.origin, c.frame, area), c.expected);
    }
}

TEST(WindowPlacement, AsideOfStepsPastEveryFrameThatStandsThere)
{
    Area const area { 0, 0, 1600, 1200 };
    Size const frame { 600, 740 };
    std::vector<Point> taken;
    EXPECT_EQ(AsideOf({ 0, 0 }, frame, area, taken, 24), (Point { 0, 0 }));
    taken = { { 0, 0 } };
    EXPECT_EQ(AsideOf({ 0, 0 }, frame, area, taken, 24), (Point { 24, 24 }));
    taken = { { 24, 24 }, { 0, 0 }, { 500, 0 } };
    EXPECT_EQ(AsideOf({ 0, 0 }, frame, area, taken, 24), (Point { 48, 48 }));
    // A gap that a closed window left is taken again.
    taken = { { 0, 0 }, { 48, 48 } };
    EXPECT_EQ(AsideOf({ 0, 0 }, frame, area, taken, 24), (Point { 24, 24 }));
    // Off the area, the origin comes inside first.
    EXPECT_EQ(AsideOf({ -50, 2000 }, frame, area, std::vector<Point> {}, 24), (Point { 0, 460 }));
}

TEST(WindowPlacement, AsideOfStartsAgainAtTheEdgeWhereAStepWouldLeaveTheArea)
{
    Area const area { 0, 0, 1024, 600 };
    // As high as the area: the step goes right only.
    std::vector<Point> taken = { { 0, 0 } };
    EXPECT_EQ(AsideOf({ 0, 0 }, { 600, 600 }, area, taken, 24), (Point { 24, 0 }));
    taken = { { 424, 0 } };
    EXPECT_EQ(AsideOf({ 424, 0 }, { 600, 600 }, area, taken, 24), (Point { 0, 0 }));
    // As large as the area: there is no other place, and the frame opens where it is.
    taken = { { 0, 0 } };
    EXPECT_EQ(AsideOf({ 0, 0 }, { 1024, 600 }, area, taken, 24), (Point { 0, 0 }));
}
