#include <ostream>
#include <string>
#include <vector>

#include "framework/Delegate.h"
#include "framework/Slider.h"
#include "tests/FrameworkFixture.h"

namespace {

// One slider of the windows' kind: -100..100, line step 1, page step 20.
class SliderWindow : public Window {
public:
    static constexpr std::string_view ClassNameText = "SliderWindow.SliderWindow";

    void Layout() override { Resize(300, 100); }
    void CreateControls() override
    {
        auto slider = MakeControl<Slider>(*this, "S", { 10, 10, 280, 23, "LTR" });
        slider->SetMinimum(-100);
        slider->SetMaximum(100);
        slider->SetLineStep(1);
        slider->SetPageStep(20);
        slider->SetValue(0);
        slider->SetTabIndex(0);
        RuntimeAddEventHandler(*slider, Slider::ValueChangedEvent, RuntimeCreateDelegate(*this, &SliderWindow::S_ValueChanged));
        // Set after the handler is attached, but still inside construction.
        slider->SetValue(3);
        slider->SetValue(0);
    }

    void S_ValueChanged(Slider& slider)
    {
        seen.push_back(slider.Value());
        if (throw_in_handler)
            throw NilObjectException("thrown by the handler");
    }

    Slider& S() { return Find<Slider>("S"); }

    std::vector<std::int32_t> seen;
    bool throw_in_handler { false };
};

class FrameworkSlider : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        window = Open<SliderWindow>();
    }
    std::shared_ptr<SliderWindow> window;
};

}

TEST_F(FrameworkSlider, RaisesNothingWhileItsWindowIsConstructed)
{
    EXPECT_TRUE(window->seen.empty());
    EXPECT_EQ(window->S().Value(), 0);
}

TEST_F(FrameworkSlider, SetValueRaisesValueChangedBeforeReturningAndOnlyOnChange)
{
    auto& slider = window->S();
    slider.SetValue(0);
    EXPECT_TRUE(window->seen.empty());
    slider.SetValue(37);
    EXPECT_EQ(window->seen, std::vector<std::int32_t>({ 37 }));
    slider.SetValue(37);
    EXPECT_EQ(window->seen.size(), 1u);
    EXPECT_EQ(Testing::NativeState(slider).position, 37);
}

TEST_F(FrameworkSlider, KeepsAValueOutsideItsRangeWithTheThumbAtTheNearerEnd)
{
    auto& slider = window->S();
    slider.SetValue(180);
    EXPECT_EQ(slider.Value(), 180);
    EXPECT_EQ(Testing::NativeState(slider).position, 100);
    EXPECT_EQ(window->seen, std::vector<std::int32_t>({ 180 }));

    slider.SetValue(-120);
    EXPECT_EQ(slider.Value(), -120);
    EXPECT_EQ(Testing::NativeState(slider).position, -100);
}

namespace {

// Where the user's mouse goes on the slider: the thumb's centre as it stood when the
// button went down, either end of the slider, or a place on the groove left of the
// middle.
enum class MouseAt { Thumb, LeftEnd, RightEnd, Groove };

struct MouseCase {
    char const* name;
    bool live;
    std::int32_t from;
    MouseAt press;
    std::vector<MouseAt> moves;
    std::int32_t to;
    std::vector<std::int32_t> raised;
};

void PrintTo(MouseCase const& mouse_case, std::ostream* out)
{
    *out << mouse_case.name;
}

}

class FrameworkSliderMouse : public FrameworkSlider, public ::testing::WithParamInterface<MouseCase> { };

// The thumb of a value outside the range stands at the nearer end: a press that does
// not move it changes nothing, while a move of the thumb, by a drag or by a click on
// the groove, starts from where it stands.
TEST_P(FrameworkSliderMouse, MovesTheValueOnlyWhenTheThumbMoves)
{
    auto const& param = GetParam();
    auto& slider = window->S();
    slider.SetLiveScroll(param.live);
    slider.SetValue(param.from);
    window->seen.clear();
    auto const x = [&, thumb = Testing::ThumbCentre(slider), width = Testing::NativeState(slider).width](MouseAt at) {
        switch (at) {
        case MouseAt::Thumb:
            return thumb;
        case MouseAt::LeftEnd:
            return 0;
        case MouseAt::RightEnd:
            return width - 1;
        case MouseAt::Groove:
            return width / 4;
        }
        return thumb;
    };
    std::vector<std::int32_t> moves;
    for (auto at : param.moves)
        moves.push_back(x(at));
    Testing::MouseOnSlider(slider, x(param.press), moves);
    EXPECT_EQ(slider.Value(), param.to);
    EXPECT_EQ(window->seen, param.raised);
    EXPECT_EQ(window->FocusControl().get(), &slider) << "a click gives the slider the keyboard";
}

INSTANTIATE_TEST_SUITE_P(ByMouse, FrameworkSliderMouse,
    ::testing::Values(
        MouseCase { "ThumbPressedAndLetGo", true, 37, MouseAt::Thumb, {}, 37, {} },
        MouseCase { "ThumbAboveTheRangePressedAndLetGo", true, 180, MouseAt::Thumb, {}, 180, {} },
        MouseCase { "ThumbBelowTheRangePressedAndLetGo", true, -120, MouseAt::Thumb, {}, -120, {} },
        MouseCase { "ThumbPressedAndLetGoWithoutLiveScroll", false, 180, MouseAt::Thumb, {}, 180, {} },
        // Where the thumb cannot follow the pointer it does not move.
        MouseCase { "ThumbDraggedOnPastTheUpperEnd", true, 180, MouseAt::Thumb, { MouseAt::RightEnd }, 180, {} },
        MouseCase { "ThumbDraggedOnPastTheLowerEnd", true, -120, MouseAt::Thumb, { MouseAt::LeftEnd }, -120, {} },
        MouseCase { "ThumbDraggedAcross", true, 180, MouseAt::Thumb, { MouseAt::LeftEnd }, -100, { -100 } },
        MouseCase { "ThumbDraggedAcrossFromBelow", true, -120, MouseAt::Thumb, { MouseAt::RightEnd }, 100, { 100 } },
        // The value followed the thumb while it moved, and stays with it.
        MouseCase { "ThumbDraggedAwayAndBack", true, 180, MouseAt::Thumb, { MouseAt::LeftEnd, MouseAt::Thumb }, 100, { -100, 100 } },
        // Without live scrolling only where the thumb is let go counts.
        MouseCase { "ThumbDraggedAwayAndBackWithoutLiveScroll", false, 180, MouseAt::Thumb, { MouseAt::LeftEnd, MouseAt::Thumb }, 180, {} },
        MouseCase { "ThumbDraggedAcrossWithoutLiveScroll", false, 180, MouseAt::Thumb, { MouseAt::LeftEnd }, -100, { -100 } },
        MouseCase { "GrooveClicked", true, 180, MouseAt::Groove, {}, 80, { 80 } }),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(FrameworkSlider, ADragRaisesValueChangedAtEveryPositionPassed)
{
    auto& slider = window->S();
    Testing::DragSlider(slider, { 1, 2, 3, 5, 5, 4 });
    EXPECT_EQ(window->seen, std::vector<std::int32_t>({ 1, 2, 3, 5, 4 }));
    EXPECT_EQ(slider.Value(), 4);
}

namespace {
struct KeyCase {
    char const* keys;
    std::int32_t from;
    std::int32_t to;
};
}

class FrameworkSliderKeys : public FrameworkSlider, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(FrameworkSliderKeys, MoveByTheirStep)
{
    auto const& param = GetParam();
    auto& slider = window->S();
    slider.SetValue(param.from);
    window->seen.clear();
    Testing::PressKeys(*window, param.keys);
    EXPECT_EQ(slider.Value(), param.to);
    EXPECT_EQ(window->seen, std::vector<std::int32_t>({ param.to }));
}

INSTANTIATE_TEST_SUITE_P(ByKey, FrameworkSliderKeys,
    ::testing::Values(
        KeyCase { "Right", 0, 1 },
        KeyCase { "Left", 0, -1 },
        KeyCase { "PgUp", 0, 20 },
        KeyCase { "PgDown", 0, -20 },
        KeyCase { "PgUp", 90, 100 },
        KeyCase { "Home", 0, -100 },
        KeyCase { "End", 0, 100 },
        // From a value outside the range a move starts at the thumb, at the nearer end,
        // and always lands inside, also where the thumb cannot go further.
        KeyCase { "End", 180, 100 },
        KeyCase { "Home", 180, -100 },
        KeyCase { "Right", 180, 100 },
        KeyCase { "Left", 180, 99 },
        KeyCase { "PgDown", 180, 80 },
        KeyCase { "Home", -120, -100 },
        KeyCase { "Left", -120, -100 },
        KeyCase { "PgUp", -120, -80 },
        KeyCase { "End", -120, 100 }),
    [](auto const& info) {
        auto const from = info.param.from;
        return std::string(info.param.keys) + "From" + (from < 0 ? "Minus" : "") + std::to_string(from < 0 ? -from : from);
    });

TEST_F(FrameworkSlider, AnExceptionFromTheUsersMoveStopsAtTheBoundary)
{
    window->throw_in_handler = true;
    Testing::PressKeys(*window, "Right");
    auto escaped = Testing::TakeEscapedException();
    ASSERT_TRUE(escaped);
    EXPECT_THROW(std::rethrow_exception(escaped), NilObjectException);
    EXPECT_EQ(window->S().Value(), 1);

    // Raised by code, the event's exception reaches that code.
    EXPECT_THROW(window->S().SetValue(50), NilObjectException);
    EXPECT_FALSE(Testing::TakeEscapedException());
}
