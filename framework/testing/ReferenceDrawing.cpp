#include "framework/testing/ReferenceDrawing.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include "framework/testing/ReferencePicture.h"

namespace Testing {

struct ReferenceImage::Image {
    QImage image;
};

ReferenceImage::ReferenceImage(std::int32_t width, std::int32_t height)
    : m_image(std::make_unique<Image>(Image { QImage(width, height, QImage::Format_RGB32) }))
{
}

ReferenceImage::~ReferenceImage() = default;

std::int32_t ReferenceImage::Width() const
{
    return m_image->image.width();
}

std::int32_t ReferenceImage::Height() const
{
    return m_image->image.height();
}

std::uint32_t ReferenceImage::Pixel(std::int32_t x, std::int32_t y) const
{
    return m_image->image.pixel(x, y) & 0xFFFFFFu;
}

void ReferenceImage::Draw(std::function<double(double)> const& f)
{
    QPainter painter(&m_image->image);
    PaintReferencePicture(painter, [](QRgb rgb) { return QColor::fromRgb(rgb); }, m_image->image.width(), m_image->image.height(), f);
}

}
