#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Runtime.h"
#include "framework/WindowPlacement.h"
#include "framework/testing/TestSupport.h"
#include "parabola/Arcsketcher.h"
#include "polynomial/Curvesketcher.h"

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

namespace {

// A screen for the toolkit's offscreen platform, in device pixels, and the scale at
// which the desktop shows it.
struct Screen {
    char const* label;
    std::int32_t width, height;
    double scale;
};

void PrintTo(Screen const& screen, std::ostream* out)
{
    *out << screen.width << "x" << screen.height << " at " << screen.scale * 100 << " %";
}

// The toolkit reads its screens once, at start-up: the runtime starts afresh on
// this screen, in a process of its own.
void RestartOnScreen(Screen const& screen)
{
    std::string const path = ::testing::TempDir() + "graph-explorer-screen.json";
    std::ofstream(path) << "{ \"screens\": [ { \"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": " << screen.width
                        << ", \"height\": " << screen.height << ", \"logicalDpi\": " << 96 * screen.scale
                        << ", \"logicalBaseDpi\": 96 } ] }\n";
    RuntimeExit();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
    RuntimeInit();
}

// What of the window's frame and controls differs from what it should be; empty
// when nothing does.
using Faults = std::vector<std::string>;

std::string RectText(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" + std::to_string(height);
}

void ExpectPlace(Faults& faults, RectControl& control, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    auto const shown = Testing::NativeState(control);
    if (shown.left != left || shown.top != top || shown.width != width || shown.height != height)
        faults.push_back(control.Name() + "(" + std::to_string(control.Index()) + ") at " + RectText(shown.left, shown.top, shown.width, shown.height)
            + ", not " + RectText(left, top, width, height));
}

// The frame lies inside the screen's free area, and the window is smaller than its
// table only in a direction in which the table's size does not fit. At a fractional
// scale the frame's sides come rounded to logical pixels, and a window may leave one
// of them to keep its device pixels inside.
void ExpectInside(Faults& faults, Window& window, std::int32_t table_width, std::int32_t table_height, Screen const& screen)
{
    std::int32_t const rounding = screen.scale == static_cast<std::int32_t>(screen.scale) ? 0 : 1;
    auto const state = Testing::NativeState(window);
    if (state.frame_left < state.available_left || state.frame_top < state.available_top
        || state.frame_left + state.frame_width > state.available_left + state.available_width
        || state.frame_top + state.frame_height > state.available_top + state.available_height)
        faults.push_back("frame " + RectText(state.frame_left, state.frame_top, state.frame_width, state.frame_height) + " outside "
            + RectText(state.available_left, state.available_top, state.available_width, state.available_height));
    if (state.content_width != window.Width() || state.content_height != window.Height())
        faults.push_back("content " + std::to_string(state.content_width) + "x" + std::to_string(state.content_height)
            + " but Width and Height " + std::to_string(window.Width()) + "x" + std::to_string(window.Height()));
    // What the frame and the menu bar add to the content.
    std::int32_t const around_width = state.frame_width - state.content_width;
    std::int32_t const around_height = state.frame_height - state.content_height;
    bool const width_fits = table_width + around_width <= state.available_width;
    bool const height_fits = table_height + around_height <= state.available_height;
    // Reduced, it takes all the room there is, the real frame counted, not its estimate.
    bool const width_right = width_fits ? window.Width() == table_width : state.frame_width >= state.available_width - rounding;
    bool const height_right = height_fits ? window.Height() == table_height : state.frame_height >= state.available_height - rounding;
    if (!width_right || !height_right)
        faults.push_back("opened " + std::to_string(window.Width()) + "x" + std::to_string(window.Height()) + " in "
            + RectText(state.available_left, state.available_top, state.available_width, state.available_height));
}

[[noreturn]] void Report(Faults const& faults)
{
    for (auto const& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    std::fprintf(stderr, "%s\n", faults.empty() ? "fits" : "does not fit");
    std::fflush(stderr);
    std::_Exit(0);
}

// Opens a window of the class on the screen, where it must fit, its controls placed
// for the change of its size from its table's, and reports.
template<class W>
void OpenOnScreen(Screen const& screen, std::int32_t table_width, std::int32_t table_height,
    void (*expect_controls)(Faults&, W&, std::int32_t dw, std::int32_t dh))
{
    RestartOnScreen(screen);
    auto const window = RuntimeNewObject<W>();
    window->Constructor();
    Testing::ProcessEvents();
    Faults faults;
    ExpectInside(faults, *window, table_width, table_height, screen);
    expect_controls(faults, *window, window->Width() - table_width, window->Height() - table_height);
    Report(faults);
}

// Every control has followed its locks, as in a resize by the user.
void ExpectPolynomialControls(Faults& faults, Curvesketcher::Curvesketcher& window, std::int32_t dw, std::int32_t dh)
{
    ExpectPlace(faults, window.Graph(), 20, 14, 560 + dw, 460 + dh);
    ExpectPlace(faults, window.Formula(), 20, 485 + dh, 560 + dw, 22);
    ExpectPlace(faults, window.OrderMenu(), 20, 517 + dh, 301, 20);
    ExpectPlace(faults, window.ModeMenu(), 343, 517 + dh, 237 + dw, 20);
    std::int32_t const tops[] = { 549, 576, 604, 631, 659, 687 };
    for (std::int32_t i = 0; i < 6; ++i) {
        ExpectPlace(faults, window.ValueSlider(i), 122, tops[i] + dh, 458 + dw, 23);
        ExpectPlace(faults, window.ValueDisplay(i), 20, tops[i] + dh, 90, 20);
    }
}

void ExpectParabolaControls(Faults& faults, Arcsketcher::Arcsketcher& window, std::int32_t dw, std::int32_t dh)
{
    ExpectPlace(faults, window.Graph(), 20, 14, 560 + dw, 460 + dh);
    ExpectPlace(faults, window.Formula(), 20, 485 + dh, 560 + dw, 30);
    ExpectPlace(faults, window.KSlider(), 122, 597 + dh, 458 + dw, 23);
    ExpectPlace(faults, window.KValue(), 20, 591 + dh, 90, 20);
}

class WindowPlacementDeathTest : public ::testing::TestWithParam<Screen> { };

}

// The polynomial window, 720 high without its menu bar, is too high for each of these
// screens, and too wide as well for the smallest; the parabola window, 640 high, fits
// the laptop's height.
TEST_P(WindowPlacementDeathTest, ThePolynomialWindowOpensInsideTheScreen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenOnScreen(GetParam(), 600, 720, ExpectPolynomialControls), ::testing::ExitedWithCode(0), "fits");
}

TEST_P(WindowPlacementDeathTest, TheParabolaWindowOpensInsideTheScreen)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenOnScreen(GetParam(), 600, 640, ExpectParabolaControls), ::testing::ExitedWithCode(0), "fits");
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, WindowPlacementDeathTest,
    ::testing::Values(
        Screen { "Netbook", 1024, 600, 1.0 },
        // A 1920 x 1080 laptop screen at 150 %: 1280 x 720 logical pixels.
        Screen { "LaptopAt150Percent", 1920, 1080, 1.5 },
        Screen { "Tiny", 480, 360, 1.0 }),
    [](auto const& info) { return std::string(info.param.label); });
