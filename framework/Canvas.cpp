#include "framework/Canvas.h"

#include <algorithm>
#include <array>
#include <new>

#include <QImage>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <QVarLengthArray>
#include <QWidget>

#include "framework/RepaintArea.h"
#include "framework/Window.h"
#include "framework/private/ControlEvents.h"
#include "framework/private/KeyIssuer.h"
#include "framework/private/NativeControl.h"
#include "framework/private/ToolkitRange.h"

using Framework::KeyIssuer;

namespace {

// The toolkit's raster engine copies an image through a clip of many rectangles span
// by span, and hands the spans of one call to its thread pool where there are more
// than about a hundred, a hand-over that costs far more than copying the few pixels
// of a repaint. So the surface goes out one rectangle of the region at a time, in
// strips of at most this many device rows.
constexpr int StripRows = 64;

// The surface takes the canvas's size as the toolkit shows it. One that cannot be
// made (too large to allocate, or beyond the surface's limit) keeps the surface as it
// was: the canvas shows what it holds, and the next size that fits draws in full.
// Returns whether the surface was made.
bool FitSurface(Canvas const& canvas, double device_pixel_ratio)
{
    try {
        canvas.Graphics()->Resize(KeyIssuer::Key(), BoundedSize(canvas.Width()), BoundedSize(canvas.Height()), device_pixel_ratio);
        return true;
    } catch (RuntimeException const&) {
        return false;
    } catch (std::bad_alloc const&) {
        return false;
    }
}

// Shows the canvas's surface. Paint is raised from here only when the surface's
// content is new or lost; drawing at other times asks for one repaint per frame.
class CanvasWidget final : public QWidget {
public:
    CanvasWidget(QWidget* parent, std::weak_ptr<Canvas> canvas)
        : QWidget(parent)
        , m_canvas(std::move(canvas))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void ContentLost()
    {
        m_needs_paint = true;
        update();
    }

    void SurfaceChanged()
    {
        // Drawing inside Paint reaches the screen with this very paint event. Other
        // drawing is gathered until control is back in the event loop, so that the
        // repaint asked for covers what the whole event drew: the toolkit's own
        // request to repaint the window comes after, at a lower priority, and paints
        // it with the rest of the window.
        if (m_painting || m_repaint_pending)
            return;
        m_repaint_pending = true;
        QMetaObject::invokeMethod(this, [this] { AskForRepaint(); }, Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        auto canvas = m_canvas.lock();
        if (!canvas)
            return;
        auto graphics = canvas->Graphics();
        double const ratio = devicePixelRatioF();
        auto const moved_screens = [&] { return graphics->DevicePixelRatio(KeyIssuer::Key()) != ::Graphics::SurfaceRatio(ratio); };
        if (m_needs_paint || moved_screens()) {
            m_painting = true;
            bool raised = false;
            // The window's Paint handler runs inside the boundary, as every handler
            // does: what it throws never reaches the toolkit's dispatch.
            Framework::RunAtBoundary([&] {
                // On a screen of another density the surface is made anew, and its
                // content is lost; one that cannot be made keeps showing the old.
                if (moved_screens() && FitSurface(*canvas, ratio))
                    m_needs_paint = true;
                if (m_needs_paint) {
                    m_needs_paint = false;
                    raised = true;
                    canvas->RaisePaint(KeyIssuer::Key());
                }
            });
            m_painting = false;
            // The surface's content is new as a whole: what this paint event does not
            // cover is repainted next.
            if (raised) {
                TakeDamage(*graphics);
                QRegion const rest = QRegion(rect()) - event->region();
                if (!rest.isEmpty())
                    update(rest);
            }
        }
        // The toolkit clips the painting to the region it asks for; elsewhere the back
        // buffer keeps what it showed, which the surface still holds there.
        QPainter painter(this);
        // Where the surface is smaller than the canvas, as one that could not be made
        // at the canvas's size is, the rest shows the window's background rather than
        // whatever the back buffer held there. Otherwise it covers the canvas, and a
        // paint builds no region for the rest.
        if (graphics->Width() < width() || graphics->Height() < height()) {
            QRegion const uncovered = QRegion(rect()) - QRect(0, 0, graphics->Width(), graphics->Height());
            for (QRect const& part : uncovered)
                painter.fillRect(part, palette().window());
        }
        std::int32_t const device_width = graphics->DeviceWidth(KeyIssuer::Key());
        std::int32_t const device_height = graphics->DeviceHeight(KeyIssuer::Key());
        if (device_width <= 0 || device_height <= 0)
            return;
        // The surface is shown one device pixel to one: the painter's scale to the
        // screen is undone rather than given to the image, so that on a screen of the
        // surface's own ratio, whole or fractional, the toolkit copies the rows straight
        // into the back buffer, where a scaled image would be resampled pixel by pixel
        // and a copy of the image given a ratio of its own would copy the whole surface
        // first.
        double const surface_ratio = graphics->DevicePixelRatio(KeyIssuer::Key());
        QImage const image(reinterpret_cast<uchar const*>(graphics->DevicePixels(KeyIssuer::Key())), device_width, device_height,
            static_cast<qsizetype>(device_width) * 4, QImage::Format_RGB32);
        painter.setWorldTransform(QTransform::fromScale(1.0 / surface_ratio, 1.0 / surface_ratio));
        // Each rectangle of the region, rounded out to whole device pixels: the
        // toolkit's clip to the region takes away what lies beyond it.
        QRect const whole = image.rect();
        for (QRect const& part : event->region()) {
            PixelRect const cover = RepaintArea::DeviceCover({ part.left(), part.top(), part.left() + part.width(), part.top() + part.height() }, surface_ratio);
            QRect const device = QRect(QPoint(cover.left, cover.top), QPoint(cover.right - 1, cover.bottom - 1)) & whole;
            for (int top = device.top(); top <= device.bottom(); top += StripRows) {
                QRect const strip(device.left(), top, device.width(), std::min(StripRows, device.bottom() + 1 - top));
                painter.drawImage(QPointF(strip.topLeft()), image, QRectF(strip));
            }
        }
    }

private:
    // Asks for a repaint of the part of the canvas that covers the surface's damage.
    void AskForRepaint()
    {
        m_repaint_pending = false;
        auto canvas = m_canvas.lock();
        if (!canvas)
            return;
        auto& graphics = *canvas->Graphics();
        auto const rects = m_repaint_area.Cover(TakeDamage(graphics), graphics.Width(), graphics.Height(),
            graphics.DevicePixelRatio(KeyIssuer::Key()));
        if (rects.empty())
            return;
        QVarLengthArray<QRect, 64> parts;
        for (PixelRect const& r : rects)
            parts.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
        // The rectangles are in the region's own banded order already.
        QRegion region;
        region.setRects(parts.constData(), static_cast<int>(parts.size()));
        update(region);
    }

    DirtyRects const& TakeDamage(::Graphics& graphics)
    {
        m_damage.Clear();
        graphics.TakeDamage(KeyIssuer::Key(), m_damage);
        return m_damage;
    }

    std::weak_ptr<Canvas> m_canvas;
    DirtyRects m_damage;
    RepaintArea m_repaint_area;
    bool m_needs_paint { true };
    bool m_painting { false };
    bool m_repaint_pending { false };
};

}

Canvas::Canvas()
    : m_graphics(std::make_shared<::Graphics>())
{
}

Canvas::~Canvas() = default;

void Canvas::AddPaintHandler(PaintHandler handler)
{
    m_paint = std::move(handler);
}

PropertyTable const& Canvas::Properties() const
{
    static constexpr std::array rows {
        PropertyRowOf<"AcceptFocus", [](Canvas& canvas, bool accept) {
            canvas.SetAcceptFocus(accept);
            if (auto* widget = NativeWidget<QWidget>(canvas))
                widget->setFocusPolicy(accept ? Qt::StrongFocus : Qt::NoFocus);
        }>(),
    };
    static PropertyTable const table { rows, RectControl::Properties() };
    return table;
}

void Canvas::RaisePaint(FrameworkKey)
{
    RaiseControlEvent(*this, m_paint, *m_graphics);
}

std::unique_ptr<NativeControl> Canvas::MakeNative()
{
    auto* widget = new CanvasWidget(ContentOf(*this), std::static_pointer_cast<Canvas>(shared_from_this()));
    m_graphics->SetChangeListener(KeyIssuer::Key(), [view = QPointer<CanvasWidget>(widget)] {
        if (view)
            view->SurfaceChanged();
    });
    return std::make_unique<NativeControl>(widget);
}

void Canvas::GeometryChanged()
{
    RectControl::GeometryChanged();
    if (m_graphics->Width() == BoundedSize(Width()) && m_graphics->Height() == BoundedSize(Height()))
        return;
    auto* widget = NativeWidget<CanvasWidget>(*this);
    if (FitSurface(*this, widget ? widget->devicePixelRatioF() : 1.0) && widget)
        widget->ContentLost();
}
