#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/BuildControl.h"
#include "framework/Canvas.h"
#include "framework/PropertyStream.h"
#include "framework/Slider.h"
#include "parabola/GraphWindowControlDefaults.h"
#include "polynomial/ValueSlider.h"
#include "tests/FrameworkFixture.h"
#include "tests/StreamTargetWindow.h"

// Every Int32 that a stream gives a window or a control, at the ends of the 32-bit
// range and beside the ends of the toolkit's, on a real window with the shared menu
// bar and on each control class. Nothing may overflow on the way to the toolkit (the
// sanitizer build stops at the first that does), the toolkit is handed a place it can
// hold, the controls follow their locks from there, and the table's own value brings
// everything back exactly as it was.

namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
// The largest size the framework hands the toolkit, and the toolkit's own largest
// widget size.
constexpr std::int32_t LargestShown = 32767;
constexpr std::int32_t ToolkitLargest = (1 << 24) - 1;

constexpr std::array Extremes {
    Lowest, Lowest + 1, -LargestShown - 1, -LargestShown, -1, 0, LargestShown, LargestShown + 1, ToolkitLargest + 1, Highest,
};

std::int32_t Shown(std::int32_t value, std::int32_t lowest)
{
    return std::clamp(value, lowest, LargestShown);
}

// Only a slider, which then has the keyboard.
class SliderWindow : public Window {
public:
    void Layout() override { SetProperties(*this, StreamTargetWindow::TableOf("Window")); }
    void CreateControls() override
    {
        BuildControl<Curvesketcher::ValueSlider>(*this, "ValueSlider", 0, GraphWindowControlDefaults, StreamTargetWindow::TableOf("ValueSlider"));
    }
};

// What the toolkit shows must be the framework's place, brought within the toolkit's
// range, and a canvas's surface must have the size that it shows.
void ExpectShownWithinTheToolkitsRange(Window& window)
{
    auto const shown = Testing::NativeState(window);
    EXPECT_GE(window.Width(), 0);
    EXPECT_LE(window.Width(), LargestShown);
    EXPECT_GE(window.Height(), 0);
    EXPECT_LE(window.Height(), LargestShown);
    EXPECT_EQ(shown.content_width, window.Width());
    EXPECT_EQ(shown.content_height, window.Height());
    for (auto const& control : window.Controls()) {
        auto& rect = dynamic_cast<RectControl&>(*control);
        SCOPED_TRACE(rect.Name());
        auto const native = Testing::NativeState(rect);
        EXPECT_EQ(native.left, Shown(rect.Left(), -LargestShown));
        EXPECT_EQ(native.top, Shown(rect.Top(), -LargestShown));
        EXPECT_EQ(native.width, Shown(rect.Width(), 0));
        EXPECT_EQ(native.height, Shown(rect.Height(), 0));
        if (auto* canvas = dynamic_cast<Canvas*>(&rect)) {
            EXPECT_EQ(canvas->Graphics()->Width(), native.width);
            EXPECT_EQ(canvas->Graphics()->Height(), native.height);
        }
    }
}

struct LimitRow {
    char const* target;
    char const* property;
    // Set to the same value first, where the table's own limits would hide it.
    char const* opened_by { nullptr };
};

}

class FrameworkLimits : public FrameworkTest, public ::testing::WithParamInterface<LimitRow> { };

TEST_P(FrameworkLimits, EveryValueReachesTheToolkitWithinItsRangeAndTheTableRestoresIt)
{
    auto const& row = GetParam();
    auto window = Open<StreamTargetWindow>();
    std::string const original = window->Describe();
    for (auto const value : Extremes) {
        SCOPED_TRACE(value);
        std::vector<PropertyEntry> entries;
        if (row.opened_by)
            entries.push_back(Int32Entry(row.opened_by, value));
        entries.push_back(Int32Entry(row.property, value));
        SetProperties(window->Target(row.target), WritePropertyStream(entries));
        ExpectShownWithinTheToolkitsRange(*window);

        // The locks work from there, in both directions, and the toolkit draws it all.
        Testing::ResizeAsUser(*window, 700, 770);
        ExpectShownWithinTheToolkitsRange(*window);
        window->Resize(600, 720);

        window->Restore(row.target);
        Testing::ProcessEvents();
        EXPECT_EQ(window->Describe(), original);
    }
}

INSTANTIATE_TEST_SUITE_P(ByProperty, FrameworkLimits,
    ::testing::Values(
        LimitRow { "Window", "Width" },
        LimitRow { "Window", "Height" },
        LimitRow { "Window", "Width", "MaxWidth" },
        LimitRow { "Window", "Height", "MaxHeight" },
        LimitRow { "Window", "MinWidth" },
        LimitRow { "Window", "MinHeight" },
        LimitRow { "Window", "MaxWidth" },
        LimitRow { "Window", "MaxHeight" },
        LimitRow { "Window", "Placement" },
        LimitRow { "Window", "Frame" },
        LimitRow { "Graph", "Left" },
        LimitRow { "Graph", "Top" },
        LimitRow { "Graph", "Width" },
        LimitRow { "Graph", "Height" },
        LimitRow { "Graph", "Index" },
        LimitRow { "Graph", "TabIndex" },
        LimitRow { "Formula", "Left" },
        LimitRow { "Formula", "Top" },
        LimitRow { "Formula", "Width" },
        LimitRow { "Formula", "Height" },
        LimitRow { "Formula", "TextAlign" },
        LimitRow { "OrderMenu", "Left" },
        LimitRow { "OrderMenu", "Top" },
        LimitRow { "OrderMenu", "Width" },
        LimitRow { "OrderMenu", "Height" },
        LimitRow { "OrderMenu", "ListIndex" },
        LimitRow { "ValueSlider", "Left" },
        LimitRow { "ValueSlider", "Top" },
        LimitRow { "ValueSlider", "Width" },
        LimitRow { "ValueSlider", "Height" },
        LimitRow { "ValueSlider", "Value" },
        LimitRow { "ValueSlider", "Minimum" },
        LimitRow { "ValueSlider", "Maximum" },
        LimitRow { "ValueSlider", "LineStep" },
        LimitRow { "ValueSlider", "PageStep" },
        LimitRow { "ValueSlider", "TickStyle" }),
    [](auto const& info) {
        return std::string(info.param.target) + info.param.property + (info.param.opened_by ? "Opened" : "");
    });

using FrameworkLimitsOfControls = FrameworkTest;

TEST_F(FrameworkLimitsOfControls, ACanvasTooLargeForItsSurfaceKeepsTheOneItHadUntilASizeFits)
{
    auto window = Open<StreamTargetWindow>();
    auto& graph = window->Find<Canvas>("Graph");
    // Its widest surface fits; at its highest too, 32767 x 32767 device pixels would
    // take 4 GiB.
    graph.SetWidth(Highest);
    graph.SetHeight(Highest);
    Testing::ProcessEvents();
    EXPECT_EQ(graph.Graphics()->Width(), LargestShown);
    EXPECT_EQ(graph.Graphics()->Height(), 460);
    EXPECT_EQ(Testing::NativeState(graph).height, LargestShown);
    graph.SetHeight(300);
    Testing::ProcessEvents();
    EXPECT_EQ(graph.Graphics()->Width(), LargestShown);
    EXPECT_EQ(graph.Graphics()->Height(), 300);
    EXPECT_EQ(Testing::ShownPixel(graph, 0, 0), 0x000000u);
    EXPECT_EQ(Testing::ShownPixel(graph, 5, 150), 0xFFFFFFu);
}

namespace {

struct StepCase {
    char const* label;
    char const* property;
    char const* keys;
};

}

class FrameworkLimitsOfSteps : public FrameworkTest, public ::testing::WithParamInterface<StepCase> { };

TEST_P(FrameworkLimitsOfSteps, TheLowestStepMovesAsFarAsAnyInTheKeysDirection)
{
    auto window = Open<SliderWindow>();
    auto& slider = window->Find<Slider>("ValueSlider");
    SetProperties(slider, WritePropertyStream(std::vector { Int32Entry(GetParam().property, Lowest) }));
    EXPECT_EQ(slider.Value(), 0);
    Testing::Activate(*window);
    Testing::PressKeys(*window, GetParam().keys);
    EXPECT_EQ(slider.Value(), 100);
}

INSTANTIATE_TEST_SUITE_P(ByStep, FrameworkLimitsOfSteps,
    ::testing::Values(
        StepCase { "LineStep", "LineStep", "Right" },
        StepCase { "PageStep", "PageStep", "PgUp" }),
    [](auto const& info) { return std::string(info.param.label); });
