#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <QLabel>
#include <QString>

class QPaintEvent;

// Shows a Label. A single line too wide for the label is drawn cut with an ellipsis at
// its end, so that a reader sees that something is missing where a plain label would
// end between two glyphs and show "-0.3" for "-0.35". The widget's text, which assistive
// technology reads, stays whole. Wrapped text is drawn as the toolkit's label draws it.
class LabelWidget final : public QLabel {
public:
    explicit LabelWidget(QWidget* parent);

    // The text as the label draws it: whole where it fits the label's width in the
    // label's font, else as much of it as fits before an ellipsis.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
