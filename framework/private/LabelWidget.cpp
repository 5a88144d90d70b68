#include "framework/private/LabelWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

LabelWidget::LabelWidget(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString LabelWidget::ShownText() const
{
    // Lines that the label breaks, at its width or at a line feed, are not one line.
    if (wordWrap() || text().contains(QLatin1Char('\n')))
        return text();
    int const room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

void LabelWidget::paintEvent(QPaintEvent* event)
{
    QString const shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // As the toolkit's label draws a plain text: in the label's colours and alignment,
    // within its contents, the line's own direction kept.
    QPainter painter(this);
    auto const direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int const flags = static_cast<int>(QStyle::visualAlignment(direction, alignment()))
        | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QRect const area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
}
