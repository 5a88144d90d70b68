#include "framework/Label.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include "framework/Trace.h"
#include "framework/Window.h"
#include "framework/private/LabelWidget.h"
#include "framework/private/NativeControl.h"

namespace {

// The largest text size, in pixels, that the toolkit is given. Its fonts go wrong
// long before its own limit of 65535 pixels: the metrics of DejaVu Sans turn negative
// beyond about 17000 pixels. 4096 pixels are still more than any window shows.
constexpr float LargestTextSize = 4096.0f;

void ApplyText(QLabel& label, Label const& model)
{
    label.setText(QString::fromStdString(model.Text()));
}

void ApplyAlignment(QLabel& label, Label const& model)
{
    switch (model.TextAlign()) {
    case 1:
        label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case 2:
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

void ApplyColor(QLabel& label, Label const& model)
{
    // Black, the default, is the theme's text colour: a dark theme puts light text
    // on its dark windows, and a label left unset follows it, also when the theme
    // changes while the program runs. Any other colour is the label's own.
    QPalette palette;
    if (model.TextColor() != 0x000000)
        palette.setColor(QPalette::WindowText, QColor::fromRgb(model.TextColor()));
    label.setPalette(palette);
}

// The toolkit sizes fonts in whole pixels. No size (0, or anything below half a
// pixel, or not a number) keeps the font's own.
int PixelSize(float size)
{
    if (!(size >= 0.5f))
        return 0;
    return static_cast<int>(std::lround(std::min(size, LargestTextSize)));
}

void ApplyFont(QLabel& label, Label const& model)
{
    QFont font = model.TextFont() == "System" ? QApplication::font() : QFont(QString::fromStdString(model.TextFont()));
    // The one text unit (0) is the layout's own pixels, the unit of the label's place
    // and size: the text keeps its size against the label's box whatever the screen's
    // density or scale, where points would grow with the screen's dots per inch and
    // overrun boxes laid out for text of that many pixels.
    if (int const pixels = PixelSize(model.TextSize()))
        font.setPixelSize(pixels);
    font.setBold(model.Bold());
    font.setItalic(model.Italic());
    font.setUnderline(model.Underline());
    label.setFont(font);
}

void ApplyWrap(QLabel& label, Label const& model)
{
    label.setWordWrap(model.Multiline());
}

template<void (*apply)(QLabel&, Label const&)>
void Sync(Label const& model)
{
    if (auto* label = NativeWidget<QLabel>(model))
        apply(*label, model);
}

}

Label::Label() = default;

Label::~Label() = default;

void Label::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Sync<ApplyText>(*this);
}

void Label::SetTextAlign(std::int32_t text_align)
{
    m_text_align = text_align;
    Sync<ApplyAlignment>(*this);
}

void Label::SetTextColor(std::uint32_t rgb)
{
    m_text_color = rgb & 0xFFFFFF;
    Sync<ApplyColor>(*this);
}

void Label::SetTextFont(std::string font)
{
    m_text_font = std::move(font);
    SyncFont();
}

void Label::SetTextSize(float size)
{
    m_text_size = size;
    SyncFont();
}

void Label::SetTextUnit(std::int32_t unit)
{
    // A new label's unit is already 0, the only one; the trace shows whether and
    // when a window set it.
    Trace("SetTextUnit", Name());
    m_text_unit = unit;
}

void Label::SetBold(bool bold)
{
    m_bold = bold;
    SyncFont();
}

void Label::SetItalic(bool italic)
{
    m_italic = italic;
    SyncFont();
}

void Label::SetUnderline(bool underline)
{
    m_underline = underline;
    SyncFont();
}

void Label::SetMultiline(bool multiline)
{
    m_multiline = multiline;
    Sync<ApplyWrap>(*this);
}

PropertyTable const& Label::Properties() const
{
    static constexpr std::array rows {
        PropertyRowOf<"Text", &Label::SetText>(),
        PropertyRowOf<"TextAlign", &Label::SetTextAlign>(),
        PropertyRowOf<"TextColor", [](Label& label, Color color) { label.SetTextColor(color.rgb); }>(),
        PropertyRowOf<"TextFont", &Label::SetTextFont>(),
        PropertyRowOf<"Bold", &Label::SetBold>(),
        PropertyRowOf<"Italic", &Label::SetItalic>(),
        PropertyRowOf<"Underline", &Label::SetUnderline>(),
        PropertyRowOf<"Multiline", &Label::SetMultiline>(),
    };
    static PropertyTable const table { rows, RectControl::Properties() };
    return table;
}

std::unique_ptr<NativeControl> Label::MakeNative()
{
    auto* label = new LabelWidget(ContentOf(*this));
    ApplyText(*label, *this);
    ApplyAlignment(*label, *this);
    ApplyColor(*label, *this);
    ApplyFont(*label, *this);
    ApplyWrap(*label, *this);
    return std::make_unique<NativeControl>(label);
}

void Label::SyncFont()
{
    Sync<ApplyFont>(*this);
}
