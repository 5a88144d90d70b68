#include "framework/private/KeyboardCommandWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "framework/private/FrameWindow.h"

void KeyboardCommandWatcher::Install()
{
    static QPointer<KeyboardCommandWatcher> installed;
    auto* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new KeyboardCommandWatcher(application);
    application->installEventFilter(installed);
}

bool KeyboardCommandWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        if (auto* frame = dynamic_cast<FrameWindow*>(static_cast<QWidget*>(watched)->window()))
            frame->KeyboardCommandComing();
    }
    return false;
}
