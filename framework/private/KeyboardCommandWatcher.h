#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <QObject>

class QEvent;

// Sees every key before the toolkit matches it against the shortcuts, in whatever
// widget of a window it arrives: the toolkit sends the override query to the focused
// widget and up its parents, and lets no disabled action take a shortcut.
class KeyboardCommandWatcher final : public QObject {
public:
    // One per application object, which owns it.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
