#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "framework/Label.h"
#include "tests/ContrastRatio.h"
#include "tests/FrameworkFixture.h"

namespace {

class CaptionWindow : public Window {
public:
    void CreateControls() override
    {
        MakeControl<Label>(*this, "Plain", { 0, 0, 100, 20, "" })->SetText("plain");
        auto red = MakeControl<Label>(*this, "Red", { 0, 30, 100, 20, "" });
        red->SetText("red");
        red->SetTextColor(0xC00000);
    }
};

// One label in the windows' own text size, wide enough for a short text to show on
// which side it stands.
class TextWindow : public Window {
public:
    void CreateControls() override
    {
        auto label = MakeControl<Label>(*this, "Text", { 10, 10, 300, 20, "" });
        label->SetTextSize(14.0f);
    }
};

}

using FrameworkLabel = FrameworkTest;

// A label in the default black takes the desktop's text colour, which a light
// desktop has black; any other colour stays the label's own in every theme.
TEST_F(FrameworkLabel, DefaultBlackFollowsTheDesktopAndAnotherColourStays)
{
    auto window = Open<CaptionWindow>();
    auto& plain = window->Find<Label>("Plain");
    auto& red = window->Find<Label>("Red");
    EXPECT_EQ(Testing::NativeState(plain).text_color, 0x000000u);
    EXPECT_EQ(Testing::NativeState(red).text_color, 0xC00000u);

    Testing::UseDesktopColors(Testing::DesktopColors::Dark);
    auto const dark = Testing::NativeState(plain);
    EXPECT_GE(ContrastRatio(dark.text_color, dark.back_color), LegibleContrast)
        << std::hex << dark.text_color << " on " << dark.back_color;
    EXPECT_EQ(Testing::NativeState(red).text_color, 0xC00000u);
    EXPECT_EQ(plain.TextColor(), 0x000000u);

    // Set back to black, the red label follows the desktop too.
    red.SetTextColor(0x000000);
    EXPECT_EQ(Testing::NativeState(red).text_color, dark.text_color);

    Testing::UseDesktopColors(Testing::DesktopColors::Platform);
    EXPECT_EQ(Testing::NativeState(plain).text_color, 0x000000u);
    EXPECT_EQ(Testing::NativeState(red).text_color, 0x000000u);
}

// Each alignment code puts the text on its own side of the label: the ink of a short
// text starts at the left edge, stands in the middle, or ends at the right edge.
TEST_F(FrameworkLabel, EachAlignmentCodeDrawsTheTextOnItsSide)
{
    enum class Side { Left, Centre, Right };
    struct AlignmentCase {
        std::int32_t code;
        Side side;
    };
    auto window = Open<TextWindow>();
    auto& label = window->Find<Label>("Text");
    label.SetText("x = 1");
    for (auto const [code, side] : { AlignmentCase { 0, Side::Left }, AlignmentCase { 1, Side::Centre }, AlignmentCase { 2, Side::Right } }) {
        label.SetTextAlign(code);
        auto const ink = Testing::InkOf(label);
        ASSERT_TRUE(ink.Any()) << "code " << code;
        std::int32_t const before = ink.first;
        std::int32_t const after = ink.width - 1 - ink.last;
        // A glyph's own bearing leaves a pixel or two beside its ink.
        switch (side) {
        case Side::Left:
            EXPECT_LE(before, 2) << "code " << code;
            EXPECT_GT(after, ink.width / 2) << "code " << code;
            break;
        case Side::Centre:
            EXPECT_LE(std::abs(before - after), 2) << "code " << code << ": " << before << " before, " << after << " after";
            EXPECT_GT(before, ink.width / 4) << "code " << code;
            break;
        case Side::Right:
            EXPECT_LE(after, 2) << "code " << code;
            EXPECT_GT(before, ink.width / 2) << "code " << code;
            break;
        }
    }
}

// A line too wide for its label does not end between two glyphs at the label's edge,
// where "-107374182.4" would silently read "-107374": it ends in an ellipsis, inside
// the label, at either alignment. Its text stays whole for the program and for
// assistive technology, and a wider label shows it whole again.
TEST_F(FrameworkLabel, ALineTooWideEndsInAnEllipsisAndStaysWholeToReaders)
{
    std::string const text = "k = -107374182.4";
    auto window = Open<TextWindow>();
    auto& label = window->Find<Label>("Text");
    label.SetWidth(90);
    label.SetText(text);
    for (std::int32_t const code : { 0, 1 }) {
        label.SetTextAlign(code);
        auto const state = Testing::NativeState(label);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(state.text, text);
        EXPECT_EQ(state.accessible_name, text);
        std::string const ellipsis = "\u2026";
        ASSERT_TRUE(state.drawn_text.ends_with(ellipsis)) << state.drawn_text;
        std::string const start = state.drawn_text.substr(0, state.drawn_text.size() - ellipsis.size());
        EXPECT_TRUE(start.size() > 4 && text.starts_with(start)) << state.drawn_text;

        auto const ink = Testing::InkOf(label);
        EXPECT_LT(ink.last, ink.width - 1) << "code " << code << ": the ink reaches the right edge";
        EXPECT_GT(ink.last, ink.width - 20) << "code " << code << ": the ellipsis is not at the end";
        EXPECT_GE(ink.first, 0);
    }

    label.SetWidth(300);
    EXPECT_EQ(Testing::NativeState(label).drawn_text, text);
}

// Colour bits above the 24 of RGB, as in an opaque colour with its alpha byte, are
// dropped: opaque black is the default black, which follows the desktop's theme, and
// opaque red is red.
TEST_F(FrameworkLabel, ColourBitsAboveTwentyFourAreDropped)
{
    auto window = Open<CaptionWindow>();
    auto& plain = window->Find<Label>("Plain");
    auto& red = window->Find<Label>("Red");
    plain.SetTextColor(0xFF000000u);
    red.SetTextColor(0xFFFF0000u);
    EXPECT_EQ(plain.TextColor(), 0x000000u);
    EXPECT_EQ(red.TextColor(), 0xFF0000u);
    EXPECT_EQ(Testing::NativeState(plain).text_color, 0x000000u);
    EXPECT_EQ(Testing::NativeState(red).text_color, 0xFF0000u);

    Testing::UseDesktopColors(Testing::DesktopColors::Dark);
    auto const dark = Testing::NativeState(plain);
    EXPECT_GE(ContrastRatio(dark.text_color, dark.back_color), LegibleContrast) << std::hex << dark.text_color << " on " << dark.back_color;
    EXPECT_EQ(Testing::NativeState(red).text_color, 0xFF0000u);
}

// A text size reaches the toolkit within the sizes its fonts take, and reads back as
// it was set. One that is no size, below half a pixel or not a number, keeps the
// font's own, as 0 does; one beyond any window is drawn as the largest, 4096 pixels,
// without harm.
TEST_F(FrameworkLabel, ATextSizeReachesTheToolkitWithinTheSizesItsFontsTake)
{
    enum class Shown { Own, Largest, Fourteen };
    struct Case {
        float size;
        Shown shown;
    };
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    constexpr float Largest = std::numeric_limits<float>::max();
    // Each size that keeps the font's own follows another size, so that it shows the
    // way back.
    Case const cases[] = {
        { 14.0f, Shown::Fourteen },
        { 0.0f, Shown::Own },
        { 1e6f, Shown::Largest },
        { -1.0f, Shown::Own },
        { Largest, Shown::Largest },
        { -3.0f, Shown::Own },
        { Infinity, Shown::Largest },
        { 0.2f, Shown::Own },
        { 1e9f, Shown::Largest },
        { std::numeric_limits<float>::quiet_NaN(), Shown::Own },
        { 14.0f, Shown::Fourteen },
        { -Infinity, Shown::Own },
    };
    auto window = Open<TextWindow>();
    auto& label = window->Find<Label>("Text");
    label.SetText("x = 1");
    label.SetTextSize(0.0f);
    auto const own = Testing::NativeState(label).text_pixel_size;
    auto const own_ink = Testing::InkOf(label);
    ASSERT_TRUE(own_ink.Any());
    ASSERT_NE(own, 14);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.size);
        label.SetTextSize(c.size);
        Testing::ProcessEvents();
        if (std::isnan(c.size))
            EXPECT_TRUE(std::isnan(label.TextSize()));
        else
            EXPECT_EQ(label.TextSize(), c.size);
        auto const shown = Testing::NativeState(label);
        auto const ink = Testing::InkOf(label);
        switch (c.shown) {
        case Shown::Own:
            EXPECT_EQ(shown.text_pixel_size, own);
            EXPECT_EQ(ink.first, own_ink.first);
            EXPECT_EQ(ink.last, own_ink.last);
            break;
        case Shown::Largest:
            EXPECT_EQ(shown.text_pixel_size, 4096);
            EXPECT_GT(shown.text_line_height, 4096);
            break;
        case Shown::Fourteen:
            EXPECT_EQ(shown.text_pixel_size, 14);
            break;
        }
    }
}
