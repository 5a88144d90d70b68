#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>

#include <benchmark/benchmark.h>

#include "framework/Graphics.h"
#include "framework/Slider.h"
#include "framework/testing/ReferenceDrawing.h"
#include "framework/testing/ReferenceWindow.h"
#include "framework/testing/SurfaceSupport.h"
#include "framework/testing/TestSupport.h"

// Times a window's update and the bare reference drawing of the same picture in
// turn, iteration by iteration, so that both see the same machine state. The
// benchmark's own time is the window's; the counters give both in microseconds and
// their ratio.
inline void CompareWithReference(benchmark::State& state, std::function<void()> const& update, std::function<void()> const& reference)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> window_total {};
    std::chrono::duration<double> reference_total {};
    for (auto _ : state) {
        auto const start = Clock::now();
        update();
        auto const middle = Clock::now();
        reference();
        auto const end = Clock::now();
        window_total += middle - start;
        reference_total += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    double const iterations = static_cast<double>(state.iterations());
    state.counters["window_us"] = window_total.count() * 1e6 / iterations;
    state.counters["reference_us"] = reference_total.count() * 1e6 / iterations;
    state.counters["ratio"] = window_total.count() / reference_total.count();
}

// How many pixels of the surface differ from the reference image: a check that the
// two draw the same picture, not a timing (see ReferenceDrawing.h for why it is not
// zero everywhere).
inline std::int64_t PixelsDiffering(Graphics const& surface, Testing::ReferenceImage const& image)
{
    std::int64_t differing = 0;
    for (std::int32_t y = 0; y < surface.Height(); ++y)
        for (std::int32_t x = 0; x < surface.Width(); ++x)
            differing += surface.Pixel(x, y) != image.Pixel(x, y);
    return differing;
}

// The canvas of a slider-step case, in logical pixels: case 0 is the window's own,
// 560 x 460; case 1 fills 3840 x 2160 device pixels at the screen's ratio.
struct StepCanvas {
    std::int32_t width { 0 };
    std::int32_t height { 0 };
    char const* label { "" };
};

inline StepCanvas StepCanvasFor(std::int64_t which)
{
    if (which == 0)
        return { 560, 460, "560 x 460, the window's own" };
    double const ratio = Testing::ScreenDevicePixelRatio();
    return { static_cast<std::int32_t>(std::lround(3840 / ratio)), static_cast<std::int32_t>(std::lround(2160 / ratio)),
        "3840 x 2160 device pixels" };
}

// One slider step as the user makes it, timed whole: the window's slider moves by one
// position, the window updates, and the event loop runs until the canvas is painted
// into the window's back buffer. The plain reference window, open beside it with the
// same canvas and slider positions, makes the same step in turn. The counters give
// both in microseconds, their ratio, the device pixel ratio the process runs at and
// how often the reference's canvas was painted per step (1 where the step is sound).
inline void CompareSliderSteps(benchmark::State& state, Slider& slider, Testing::ReferenceWindow& reference, std::int32_t parameter)
{
    std::int32_t const from = slider.Value();
    std::int32_t to = from + 1;
    Testing::ProcessEvents();
    std::int64_t const reference_paints = reference.Paints();
    CompareWithReference(
        state,
        [&] {
            slider.SetValue(to);
            Testing::ProcessEvents();
        },
        [&] {
            reference.SetSliderValue(parameter, to);
            Testing::ProcessEvents();
            to = to == from ? from + 1 : from;
        });
    double const iterations = static_cast<double>(state.iterations());
    state.counters["device_pixel_ratio"] = Testing::ScreenDevicePixelRatio();
    state.counters["reference_paints_per_step"] = static_cast<double>(reference.Paints() - reference_paints) / iterations;
}
