#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Label.h"
#include "framework/Numbers.h"
#include "framework/testing/TestSupport.h"
#include "parabola/ParabolaText.h"
#include "parabola/SliderValue.h"
#include "polynomial/PolynomialEquation.h"
#include "polynomial/ValueArea.h"
#include "tests/ParabolaWindowFixture.h"
#include "tests/PolynomialWindowFixture.h"

// Every text that the windows write into a label is drawn whole inside it, in the
// labels' own font: the value labels and the equations of both windows, at every
// slider position, and in the parabola window also after a form switch from there.

namespace {

// The values of the positions -reach to reach: multiples of 0.05.
std::vector<double> ValuesUpTo(std::int32_t reach)
{
    std::vector<double> values;
    for (std::int32_t position = -reach; position <= reach; ++position)
        values.push_back(SliderValue(position));
    return values;
}

// The sliders' own range, -5 to 5.
std::vector<double> const& SliderValues()
{
    static auto const values = ValuesUpTo(100);
    return values;
}

// What one form switch writes from the sliders' range, with a at least 0.05 in
// magnitude: b = -2ha and h = -b / 2a reach 50, c = ah^2 + k and k = c - b^2 / 4a
// reach 130, each rounded to a position, so again a multiple of 0.05. The parabola's
// test checks the bound on the window itself.
constexpr std::int32_t SwitchedReach = 2600;
std::vector<double> const& SwitchedValues()
{
    static auto const values = ValuesUpTo(SwitchedReach);
    return values;
}

// The widest, in the label's font, of the texts that `text` writes from N values,
// each of which runs through its own candidates. A label's text is pieces side by
// side, each written from one value, so the widest piece of each value makes the
// widest text: each value in turn takes its widest candidate, the values before it
// held at theirs.
template<std::size_t N>
std::string WidestText(Label& label, std::array<std::vector<double> const*, N> const& candidates,
    std::function<std::string(std::array<double, N> const&)> const& text)
{
    std::array<double, N> values {};
    for (std::size_t slot = 0; slot < N; ++slot) {
        std::int32_t widest = -1;
        double chosen = 0.0;
        for (double const value : *candidates[slot]) {
            values[slot] = value;
            if (std::int32_t const width = Testing::TextWidth(label, text(values)); width > widest) {
                widest = width;
                chosen = value;
            }
        }
        values[slot] = chosen;
    }
    return text(values);
}

// Fails unless the label, given the text, draws all of it with its ink inside the
// label's edges: the right edge, and the left one too where the text is centred
// (a left-aligned glyph may touch its own edge).
void ExpectDrawnWhole(Label& label, std::string const& text)
{
    label.SetText(text);
    auto const state = Testing::NativeState(label);
    EXPECT_LE(Testing::TextWidth(label, text), state.width) << "\"" << text << "\" is wider than its label";
    EXPECT_EQ(state.drawn_text, text);
    auto const ink = Testing::InkOf(label);
    EXPECT_LT(ink.last, ink.width - 1) << "\"" << text << "\" reaches the label's right edge";
    if (label.TextAlign() == 1) {
        EXPECT_GT(ink.first, 0) << "\"" << text << "\" reaches the label's left edge";
    }
}

}

using ParabolaLabelFit = ParabolaWindowTest;

TEST_F(ParabolaLabelFit, TheWidestTextsOfBothFormsFitTheirLabels)
{
    auto window = OpenWindow();

    // The switches reach their largest values from the corners of the range, with a
    // at its largest or its smallest magnitude.
    std::int32_t reached = 0;
    for (bool const vertex_form : { true, false })
        for (std::int32_t const a : { -100, -1, 1, 100 })
            for (std::int32_t const h : { -100, 100 })
                for (std::int32_t const k : { -100, 100 })
                    for (bool const to_vertex_form : { true, false }) {
                        Prepare(*window, vertex_form, a, h, k);
                        to_vertex_form ? window->QuadraticVertexForm_Action() : window->QuadraticPolynomialForm_Action();
                        reached = std::max({ reached, std::abs(window->HSlider().Value()), std::abs(window->KSlider().Value()) });
                    }
    EXPECT_EQ(reached, SwitchedReach);

    auto const& sliders = SliderValues();
    auto const& switched = SwitchedValues();
    auto const parameter = [](char const* name) {
        return [name](std::array<double, 1> const& v) { return ParameterText(name, v[0]); };
    };
    ExpectDrawnWhole(window->AValue(), WidestText<1>(window->AValue(), { &sliders }, parameter("a")));
    for (char const* name : { "h", "b" })
        ExpectDrawnWhole(window->HValue(), WidestText<1>(window->HValue(), { &switched }, parameter(name)));
    for (char const* name : { "k", "c" })
        ExpectDrawnWhole(window->KValue(), WidestText<1>(window->KValue(), { &switched }, parameter(name)));

    auto& formula = window->Formula();
    ExpectDrawnWhole(formula, WidestText<3>(formula, { &sliders, &switched, &switched }, [](auto const& v) {
        return VertexFormEquation(v[0], v[1], v[2]);
    }));
    ExpectDrawnWhole(formula, WidestText<3>(formula, { &sliders, &switched, &switched }, [](auto const& v) {
        return PolynomialFormEquation(v[0], v[1], v[2]);
    }));
}

using PolynomialLabelFit = PolynomialWindowTest;

TEST_F(PolynomialLabelFit, TheWidestTextsOfEveryOrderAndModeFitTheirLabels)
{
    auto window = OpenWindow();
    auto const& sliders = SliderValues();

    for (std::int32_t const mode : { 0, 1 }) {
        for (std::int32_t member = 0; member < Curvesketcher::MemberCount; ++member) {
            auto const prefix = Curvesketcher::ValueLabelPrefix(member, mode);
            if (!prefix)
                continue;
            auto& label = window->ValueDisplay(member);
            ExpectDrawnWhole(label, WidestText<1>(label, { &sliders }, [&](auto const& v) { return std::string(*prefix) + Str(v[0]); }));
        }
    }

    auto& formula = window->Formula();
    auto const signed_term = [&](double value) { return window->PlusOrMinus(value); };
    std::array<std::vector<double> const*, Curvesketcher::MemberCount> candidates;
    candidates.fill(&sliders);
    for (std::int32_t order = 0; order <= Curvesketcher::HighestOrderIndex; ++order) {
        for (std::int32_t const mode : { 0, 1 }) {
            ExpectDrawnWhole(formula, WidestText<Curvesketcher::MemberCount>(formula, candidates, [&](auto const& v) {
                return Curvesketcher::EquationText(order, mode, Curvesketcher::PolynomialValues(v), signed_term);
            }));
        }
    }
}
