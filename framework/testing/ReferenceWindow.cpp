#include "framework/testing/ReferenceWindow.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QWidget>

#include "framework/testing/ReferencePicture.h"

namespace Testing {

namespace {

class CanvasView final : public QWidget {
public:
    CanvasView(QWidget* parent, std::vector<double> const& values, ReferenceWindow::Curve const& curve)
        : QWidget(parent)
        , m_values(values)
        , m_curve(curve)
    {
        // The picture covers the whole widget, as any plain program that draws an
        // opaque picture tells the toolkit.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    std::int64_t paints { 0 };

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        PaintReferencePicture(painter, [](QRgb rgb) { return QColor::fromRgb(rgb); }, width(), height(), [this](double x) { return m_curve(m_values, x); });
    }

private:
    std::vector<double> const& m_values;
    ReferenceWindow::Curve const& m_curve;
};

QLabel* MakeLabel(QWidget* parent, QRect place, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    QFont font = QApplication::font();
    font.setPointSizeF(14);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

}

struct ReferenceWindow::Widgets {
    Curve curve;
    std::vector<double> values;
    QWidget window;
    CanvasView* canvas { nullptr };
    QLabel* equation { nullptr };
    std::vector<QLabel*> value_labels;
    std::vector<QSlider*> sliders;
};

ReferenceWindow::ReferenceWindow(std::int32_t canvas_width, std::int32_t canvas_height, std::int32_t parameters, Curve curve)
    : m_widgets(std::make_unique<Widgets>())
{
    auto& w = *m_widgets;
    w.curve = std::move(curve);
    w.values.assign(static_cast<std::size_t>(parameters), 0.0);
    w.canvas = new CanvasView(&w.window, w.values, w.curve);
    w.canvas->setGeometry(20, 14, canvas_width, canvas_height);
    int const below = 14 + canvas_height + 11;
    w.equation = MakeLabel(&w.window, QRect(20, below, canvas_width, 30), Qt::AlignHCenter);
    for (std::int32_t i = 0; i < parameters; ++i) {
        int const top = below + 40 + 35 * i;
        w.value_labels.push_back(MakeLabel(&w.window, QRect(20, top, 90, 20), Qt::AlignLeft));
        auto* slider = new QSlider(Qt::Horizontal, &w.window);
        slider->setRange(-100, 100);
        slider->setGeometry(122, top, canvas_width - 102, 23);
        w.sliders.push_back(slider);
        QObject::connect(slider, &QSlider::valueChanged, &w.window, [&w, i](int position) {
            double const value = position * 5 / 100.0;
            w.values[static_cast<std::size_t>(i)] = value;
            w.value_labels[static_cast<std::size_t>(i)]->setText(QStringLiteral("v%1 = %2").arg(i).arg(value));
            QString equation = QStringLiteral("y =");
            for (double v : w.values)
                equation += QStringLiteral(" + %1").arg(v);
            w.equation->setText(equation);
            w.canvas->update();
        });
    }
    w.window.resize(canvas_width + 40, below + 40 + 35 * parameters + 15);
    w.window.show();
}

ReferenceWindow::~ReferenceWindow() = default;

void ReferenceWindow::SetSliderValue(std::int32_t parameter, std::int32_t position)
{
    m_widgets->sliders.at(static_cast<std::size_t>(parameter))->setValue(position);
}

std::int64_t ReferenceWindow::Paints() const
{
    return m_widgets->canvas->paints;
}

std::int32_t ReferenceWindow::CanvasWidth() const
{
    return m_widgets->canvas->width();
}

std::int32_t ReferenceWindow::CanvasHeight() const
{
    return m_widgets->canvas->height();
}

}
