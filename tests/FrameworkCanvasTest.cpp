#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/Canvas.h"
#include "framework/Delegate.h"
#include "framework/Slider.h"
#include "framework/testing/SurfaceSupport.h"
#include "tests/FrameworkFixture.h"

namespace {

// Counts its canvas's Paint events and its drawings. Paint draws, as the system's
// windows do, and so does every slider change, outside Paint.
class DrawingWindow : public Window {
public:
    static inline std::int32_t canvas_width = 200;

    void Layout() override { Resize(300, 200); }
    void CreateControls() override
    {
        auto canvas = MakeControl<Canvas>(*this, "Graph", { 10, 10, canvas_width, 100, "LTRB" });
        RuntimeAddEventHandler(*canvas, Canvas::PaintEvent, RuntimeCreateDelegate(*this, &DrawingWindow::Graph_Paint));
        auto slider = MakeControl<Slider>(*this, "S", { 10, 150, 200, 23, "LB" });
        slider->SetMaximum(10);
        RuntimeAddEventHandler(*slider, Slider::ValueChangedEvent, RuntimeCreateDelegate(*this, &DrawingWindow::S_ValueChanged));
    }

    void Graph_Paint(Canvas& canvas, Graphics&)
    {
        ++paints;
        Draw(canvas, 0x0000FF);
    }
    void S_ValueChanged(Slider& slider) { Draw(Find<Canvas>("Graph"), slider.Value() % 2 ? 0xFF0000 : 0x00FF00); }

    void Draw(Canvas& canvas, std::uint32_t color)
    {
        ++draws;
        auto graphics = canvas.Graphics();
        graphics->SetForeColor(color);
        graphics->FillRect(0, 0, graphics->Width(), graphics->Height());
        graphics->SetForeColor(0x000000);
        graphics->DrawRect(0, 0, graphics->Width(), graphics->Height());
    }

    Canvas& Graph() { return Find<Canvas>("Graph"); }

    int paints { 0 };
    int draws { 0 };
};

using FrameworkCanvas = FrameworkTest;

}

TEST_F(FrameworkCanvas, PaintsOnceWhenFirstShownAndDrawingInsidePaintAsksForNoMore)
{
    auto window = Open<DrawingWindow>();
    for (int i = 0; i < 3; ++i)
        Testing::ProcessEvents();
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(window->draws, 1);
    EXPECT_EQ(Testing::ShownPixel(window->Graph(), 50, 50), 0x0000FFu);
    EXPECT_EQ(Testing::ShownPixel(window->Graph(), 0, 50), 0x000000u);
}

TEST_F(FrameworkCanvas, OneSliderStepIsOneDrawingAndReachesTheScreenWithoutPaint)
{
    auto window = Open<DrawingWindow>();
    Testing::PressKeys(*window, "Right");
    EXPECT_EQ(window->draws, 2);
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(window->Graph().Graphics()->Pixel(50, 50), 0xFF0000u);
    EXPECT_EQ(Testing::ShownPixel(window->Graph(), 50, 50), 0xFF0000u);

    // Several drawings between two frames: each is drawn, none raises Paint.
    auto& slider = window->Find<Slider>("S");
    slider.SetValue(2);
    slider.SetValue(3);
    slider.SetValue(4);
    Testing::ProcessEvents();
    EXPECT_EQ(window->draws, 5);
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(Testing::ShownPixel(window->Graph(), 50, 50), 0x00FF00u);
}

TEST_F(FrameworkCanvas, AResizeLosesTheContentAndPaintsAgainAtTheNewSize)
{
    auto window = Open<DrawingWindow>();
    Testing::ResizeAsUser(*window, 400, 260);
    auto& graph = window->Graph();
    EXPECT_EQ(graph.Width(), 300);
    EXPECT_EQ(graph.Height(), 160);
    EXPECT_EQ(graph.Graphics()->Width(), 300);
    EXPECT_EQ(graph.Graphics()->Height(), 160);
    EXPECT_EQ(window->paints, 2);
    EXPECT_EQ(Testing::ShownPixel(graph, 299, 80), 0x000000u);
    EXPECT_EQ(Testing::ShownPixel(graph, 298, 80), 0x0000FFu);
}

TEST_F(FrameworkCanvas, ACanvasOfZeroWidthDrawsNothingAndFailsNothing)
{
    DrawingWindow::canvas_width = 0;
    auto window = Open<DrawingWindow>();
    DrawingWindow::canvas_width = 200;
    auto& graph = window->Graph();
    EXPECT_EQ(graph.Graphics()->Width(), 0);
    EXPECT_EQ(window->paints, 0);
    window->Draw(graph, 0xFF0000);
    graph.Graphics()->DrawLine(-5, -5, 5, 5);
    Testing::ProcessEvents();
    EXPECT_EQ(graph.Graphics()->Pixel(0, 0), 0u);

    // Grown to a size, it paints.
    Testing::ResizeAsUser(*window, 350, 200);
    EXPECT_EQ(graph.Width(), 50);
    EXPECT_EQ(window->paints, 1);
}

TEST_F(FrameworkCanvas, APixelTheWindowSystemDoesNotShowIsNoColor)
{
    // Wider than its window: its right part lies outside, where nothing is shown.
    DrawingWindow::canvas_width = 400;
    auto window = Open<DrawingWindow>();
    DrawingWindow::canvas_width = 200;
    auto& graph = window->Graph();
    EXPECT_EQ(Testing::ShownPixel(graph, 100, 50), 0x0000FFu);
    EXPECT_EQ(graph.Graphics()->Pixel(350, 50), 0x0000FFu);
    EXPECT_EQ(Testing::ShownPixel(graph, 350, 50), Testing::NoShownPixel);
    EXPECT_EQ(Testing::ShownPixel(graph, -1, 50), Testing::NoShownPixel);
    EXPECT_EQ(Testing::ShownPixel(graph, 100, 100), Testing::NoShownPixel);
}

// A canvas stretched toward the window's limit of 32000 x 32000 wants a surface of
// 4 GB at ratio 1: it keeps the surface it has and shows it, the part beyond it in
// the window's background, and a later size that fits draws normally. The canvas is
// stretched on its own in a small window, as the window's resize would stretch it,
// so that the toolkit makes no back buffer of that size for the window; the surface
// is refused before anything of that size is allocated, so that the test asks the
// machine for no such memory. The change comes from the event loop, as a resize does,
// where an exception that escaped would end the program.
TEST_F(FrameworkCanvas, ACanvasTooLargeForASurfaceKeepsItsOwnAndALaterSizeDrawsNormally)
{
    auto window = Open<DrawingWindow>();
    auto& graph = window->Graph();
    auto const resize_canvas = [&](std::int32_t width, std::int32_t height) {
        Testing::PostToEventLoop([&graph, width, height] {
            graph.SetWidth(width);
            graph.SetHeight(height);
        });
        Testing::ProcessEvents();
    };

    resize_canvas(32000, 32000);
    EXPECT_FALSE(Testing::TakeEscapedException());
    EXPECT_EQ(graph.Width(), 32000);
    EXPECT_EQ(graph.Graphics()->Width(), 32000);
    EXPECT_EQ(graph.Graphics()->Height(), 100);
    EXPECT_EQ(Testing::ShownPixel(graph, 50, 50), 0x0000FFu);
    // Below the surface, inside the window: the window's background, also after the
    // desktop's colours change, rather than what the back buffer held there.
    EXPECT_EQ(Testing::ShownPixel(graph, 50, 120), Testing::NativeState(graph).back_color);
    Testing::UseDesktopColors(Testing::DesktopColors::Dark);
    EXPECT_EQ(Testing::ShownPixel(graph, 50, 120), Testing::NativeState(graph).back_color);
    EXPECT_EQ(Testing::ShownPixel(graph, 50, 50), 0x0000FFu);
    // The window still draws, into the surface it has.
    window->Draw(graph, 0xFF0000);
    Testing::ProcessEvents();
    EXPECT_EQ(Testing::ShownPixel(graph, 50, 50), 0xFF0000u);

    resize_canvas(250, 120);
    EXPECT_FALSE(Testing::TakeEscapedException());
    EXPECT_EQ(graph.Graphics()->Width(), 250);
    EXPECT_EQ(graph.Graphics()->Height(), 120);
    EXPECT_EQ(Testing::ShownPixel(graph, 100, 60), 0x0000FFu);
    EXPECT_EQ(Testing::ShownPixel(graph, 249, 60), 0x000000u);
    EXPECT_EQ(Testing::ShownPixel(graph, 100, 119), 0x000000u);
}

namespace {

// Sets an environment variable for its lifetime, and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(char const* name, char const* value)
        : m_name(name)
    {
        if (char const* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(ScopedEnvironment const&) = delete;
    ScopedEnvironment& operator=(ScopedEnvironment const&) = delete;

private:
    char const* m_name;
    std::optional<std::string> m_old;
};

void ReportOneSliderStep()
{
    auto window = RuntimeNewObject<DrawingWindow>();
    window->Constructor();
    Testing::ProcessEvents();
    Testing::PressKeys(*window, "Right");
    Testing::ProcessEvents();
    std::fprintf(stderr, "paints %d draws %d\n", window->paints, window->draws);
    std::fflush(stderr);
    std::_Exit(0);
}

// A picture of lines in many colours over the whole canvas, slanted every way and
// running off its edges, and a short zigzag that each step of the slider moves
// along, from off its left edge at the first step. The
// canvas lies at whole device pixels at every ratio tested, or with its top where the
// graph windows' canvases have theirs, half a device pixel off at 1.25 and 1.75.
class PictureWindow : public Window {
public:
    static constexpr std::int32_t Steps = 12;
    static inline std::int32_t canvas_top = 8;

    void Layout() override { Resize(300, 160); }
    void CreateControls() override
    {
        auto canvas = MakeControl<Canvas>(*this, "Graph", { 20, canvas_top, 200, 100, "LTRB" });
        RuntimeAddEventHandler(*canvas, Canvas::PaintEvent, RuntimeCreateDelegate(*this, &PictureWindow::Graph_Paint));
        auto slider = MakeControl<Slider>(*this, "S", { 20, 130, 200, 23, "LB" });
        slider->SetMaximum(Steps);
        RuntimeAddEventHandler(*slider, Slider::ValueChangedEvent, RuntimeCreateDelegate(*this, &PictureWindow::S_ValueChanged));
    }

    void Graph_Paint(Canvas& canvas, Graphics&) { Draw(canvas, 0, 0); }
    void S_ValueChanged(Slider& slider) { Draw(Find<Canvas>("Graph"), 0, slider.Value()); }

    void Draw(Canvas& canvas, std::int32_t shift, std::int32_t step)
    {
        auto g = canvas.Graphics();
        g->SetForeColor(0xFFFFFF);
        g->FillRect(0, 0, g->Width(), g->Height());
        for (std::int32_t i = 0; i < 40; ++i) {
            g->SetForeColor(0x061C2A * static_cast<std::uint32_t>(i + shift));
            g->DrawLine(i * 5 - 10, -3, 210 - i * 3 + shift, 104);
            g->DrawLine(-5, i * 3, 205, 90 - i * 2 + shift);
        }
        g->SetForeColor(0x2A061C * static_cast<std::uint32_t>(step + 1));
        for (std::int32_t j = 0; j < 12; ++j)
            g->DrawLine(step * 12 - 20 + j * 4, 40 + j % 2 * 11 + step, step * 12 - 16 + j * 4, 40 + (j + 1) % 2 * 11 + step);
        g->SetForeColor(0x000000);
        g->DrawRect(0, 0, g->Width(), g->Height());
    }
};

// Compares what the window's back buffer shows of the canvas with the surface's own
// device pixels: after the first paint, after each step of the slider, which repaints
// only the part of the canvas that its drawing changed, and after a drawing that
// changes all of it.
void ReportShownPicture(std::int32_t canvas_top)
{
    PictureWindow::canvas_top = canvas_top;
    auto window = RuntimeNewObject<PictureWindow>();
    window->Constructor();
    Testing::ProcessEvents();
    auto& canvas = window->Find<Canvas>("Graph");
    std::int64_t differing = 0;
    std::int64_t compared = 0;
    auto const compare = [&] {
        auto const surface = Testing::DeviceImageOf(*canvas.Graphics());
        auto const shown = Testing::BackBufferOf(canvas);
        auto const left = std::llround(shown.canvas_left * shown.ratio);
        auto const top = std::llround(shown.canvas_top * shown.ratio);
        for (std::int64_t y = 0; y < surface.height; ++y) {
            for (std::int64_t x = 0; x < surface.width; ++x) {
                auto const at = static_cast<std::size_t>((top + y) * shown.width + left + x);
                std::uint32_t const drawn = surface.pixels[static_cast<std::size_t>(y * surface.width + x)] & 0xFFFFFF;
                differing += at >= shown.pixels.size() || shown.pixels[at] != drawn;
                ++compared;
            }
        }
    };
    compare();
    Testing::CanvasPaints const paints(canvas);
    auto& slider = window->Find<Slider>("S");
    for (std::int32_t step = 1; step <= PictureWindow::Steps; ++step) {
        slider.SetValue(step);
        Testing::ProcessEvents();
        compare();
    }
    std::int32_t const step_paints = paints.Count();
    std::int32_t const partial = paints.Partial();
    window->Draw(canvas, 7, 0);
    Testing::ProcessEvents();
    compare();
    std::fprintf(stderr, "ratio %g: %lld of %lld device pixels differ; %d steps, %d paints, %d partial\n",
        Testing::ScreenDevicePixelRatio(), static_cast<long long>(differing), static_cast<long long>(compared),
        PictureWindow::Steps, step_paints, partial);
    std::fflush(stderr);
    std::_Exit(0);
}

// The toolkit reads its scale factor once, at start-up: these run in a process of
// their own, started afresh with the factor set.
using FrameworkCanvasDeathTest = FrameworkTest;

}

// The back buffer gets the surface's device pixels as they are, at whole and
// fractional ratios alike: no pixel resampled, moved or lost on the way, and each
// slider step repaints only the part of the canvas that changed, once.
TEST_F(FrameworkCanvasDeathTest, TheScreenShowsTheSurfaceDevicePixelForDevicePixelAtEveryRatio)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (std::int32_t top : { 8, 14 }) {
        for (char const* factor : { "1", "1.1", "1.25", "1.5", "1.75", "2", "3" }) {
            ScopedEnvironment const scale("QT_SCALE_FACTOR", factor);
            EXPECT_EXIT(ReportShownPicture(top), ::testing::ExitedWithCode(0),
                std::string("ratio ") + factor + ": 0 of [0-9]+ device pixels differ; 12 steps, 12 paints, 12 partial")
                << "at scale factor " << factor << ", the canvas's top at " << top;
        }
    }
}

// Below a device pixel ratio of 1 the surface keeps logical pixels; that must not look
// like a change of screen at every frame, which would lose the content and raise Paint.
TEST_F(FrameworkCanvasDeathTest, BelowUnitPixelRatioOneSliderStepIsOneDrawing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedEnvironment const scale("QT_SCALE_FACTOR", "0.5");
    EXPECT_EXIT(ReportOneSliderStep(), ::testing::ExitedWithCode(0), "paints 1 draws 2");
}
