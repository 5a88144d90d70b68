#pragma once

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "framework/BuildControl.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/PopupMenu.h"
#include "framework/PropertyStream.h"
#include "framework/Slider.h"
#include "framework/Window.h"
#include "framework/testing/TestSupport.h"
#include "parabola/GraphCanvasTable.h"
#include "parabola/GraphWindowControlDefaults.h"
#include "polynomial/CurvesketcherLayout.h"
#include "polynomial/ValueSlider.h"
#include "shell/MenuBar1.h"

// The real objects that the limits tests and the property-stream fuzzer apply their
// streams to: a window of the polynomial window's own tables under the shared menu
// bar, with one control of each class built as the graph windows build theirs, with
// their control defaults, locked to the window's edges in four ways, and the canvas
// drawn as the graph is. Header only, so that the fuzzer builds it with its own
// instrumentation.

class StreamTargetWindow : public Window {
public:
    // The window and its controls by name, and the table each was made from.
    static constexpr std::array<std::string_view, 5> Targets { "Window", "Graph", "Formula", "OrderMenu", "ValueSlider" };

    static PropertyStream const& TableOf(std::string_view target)
    {
        if (target == "Graph")
            return GraphCanvasTable();
        if (target == "Formula")
            return Curvesketcher::FormulaTable();
        if (target == "OrderMenu")
            return Curvesketcher::OrderMenuTable();
        if (target == "ValueSlider")
            return Curvesketcher::ValueSliderTable(0);
        return Curvesketcher::WindowTable();
    }

    Object& Target(std::string_view target)
    {
        if (target == "Window")
            return *this;
        return *ControlByName(target);
    }

    // Gives the target its table again. The window's table gives sizes before limits,
    // so a second pass finds the limits that the first one restored.
    void Restore(std::string_view target)
    {
        SetProperties(Target(target), TableOf(target));
        if (target == "Window")
            SetProperties(*this, TableOf(target));
    }

    void Layout() override
    {
        SetMenuBar(MenuBar1::MenuBar1::Instance());
        SetProperties(*this, TableOf("Window"));
    }
    void CreateControls() override
    {
        auto const& defaults = GraphWindowControlDefaults;
        BuildControl<Canvas>(*this, "Graph", defaults, TableOf("Graph"), &StreamTargetWindow::Graph_Paint);
        BuildControl<Label>(*this, "Formula", defaults, TableOf("Formula"));
        BuildControl<PopupMenu>(*this, "OrderMenu", defaults, TableOf("OrderMenu"));
        BuildControl<Curvesketcher::ValueSlider>(*this, "ValueSlider", 0, defaults, TableOf("ValueSlider"));
    }

    void Graph_Paint(Canvas&, Graphics& graphics)
    {
        graphics.SetForeColor(0xFFFFFF);
        graphics.FillRect(0, 0, graphics.Width(), graphics.Height());
        graphics.SetForeColor(0x000000);
        graphics.DrawLine(0, graphics.Height() - 1, graphics.Width() - 1, 0);
        graphics.DrawRect(0, 0, graphics.Width(), graphics.Height());
    }

    // Everything of the window and its controls that a stream can change, as the
    // framework has it and as the toolkit shows it.
    std::string Describe()
    {
        std::ostringstream text;
        auto const shown = Testing::NativeState(*this);
        text << "Window \"" << Title() << "\" " << Width() << "x" << Height() << " within " << MinWidth() << "x"
             << MinHeight() << ".." << MaxWidth() << "x" << MaxHeight() << ", visible " << Visible() << ", shown "
             << shown.content_width << "x" << shown.content_height << " within " << shown.min_width << "x"
             << shown.min_height << ".." << shown.max_width << "x" << shown.max_height << ", visible "
             << shown.visible << ", menu bar " << shown.menu_bar_visible << "\n";
        for (auto const& control : Controls()) {
            auto& rect = dynamic_cast<RectControl&>(*control);
            auto const native = Testing::NativeState(rect);
            text << rect.Name() << "(" << rect.Index() << ") " << rect.Left() << "," << rect.Top() << " "
                 << rect.Width() << "x" << rect.Height() << " tab " << rect.TabIndex() << ", visible "
                 << rect.Visible() << ", enabled " << rect.Enabled() << ", shown " << native.left << ","
                 << native.top << " " << native.width << "x" << native.height;
            if (auto* canvas = dynamic_cast<Canvas*>(&rect))
                text << ", surface " << canvas->Graphics()->Width() << "x" << canvas->Graphics()->Height();
            if (auto* label = dynamic_cast<Label*>(&rect))
                text << ", \"" << label->Text() << "\" align " << label->TextAlign() << " colour "
                     << label->TextColor() << " font " << label->TextFont() << " " << native.text_pixel_size;
            if (auto* menu = dynamic_cast<PopupMenu*>(&rect))
                text << ", " << menu->Rows().size() << " rows, row " << menu->ListIndex() << " \"" << native.text
                     << "\"";
            if (auto* slider = dynamic_cast<Slider*>(&rect))
                text << ", value " << slider->Value() << " in " << slider->Minimum() << ".." << slider->Maximum()
                     << " by " << slider->LineStep() << "/" << slider->PageStep() << " ticks " << slider->TickStyle()
                     << ", thumb " << native.position;
            text << "\n";
        }
        return text.str();
    }
};
