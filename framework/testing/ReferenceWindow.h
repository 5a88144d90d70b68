#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// A plain Qt Widgets window, the yardstick for a graph window's whole slider step in
// the benchmarks: a canvas widget that draws the graph view's picture with the
// toolkit's painter in its own paint event, an equation label, and a slider with a
// value label for each parameter, laid out as the graph windows are. A slider change
// rewrites the labels and asks the canvas for a repaint, as a plain program would;
// the canvas is drawn into the window's back buffer when the event loop next runs.
namespace Testing {

class ReferenceWindow {
public:
    // The curve's y at x for the parameters' values (each slider's position * 5 / 100).
    using Curve = std::function<double(std::span<double const> values, double x)>;

    ReferenceWindow(std::int32_t canvas_width, std::int32_t canvas_height, std::int32_t parameters, Curve curve);
    ~ReferenceWindow();
    ReferenceWindow(ReferenceWindow const&) = delete;
    ReferenceWindow& operator=(ReferenceWindow const&) = delete;

    // Moves the parameter's slider, as the user would.
    void SetSliderValue(std::int32_t parameter, std::int32_t position);
    // How often the canvas has been painted.
    std::int64_t Paints() const;
    std::int32_t CanvasWidth() const;
    std::int32_t CanvasHeight() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> m_widgets;
};

}
