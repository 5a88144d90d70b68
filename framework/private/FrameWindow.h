#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <memory>

#include <QMainWindow>

class QCloseEvent;
class QEvent;
class Window;

// A window's top level: activation, deactivation, the close button and the first
// showing of its frame reach the window through the event-dispatch boundary.
class FrameWindow final : public QMainWindow {
public:
    explicit FrameWindow(std::weak_ptr<Window> window);

    // A key is about to be matched against the shortcuts of this window, which has the
    // keyboard. Its commands are judged with it in front: where the framework last
    // learnt of another front window (a menu opened in another window, a window shown
    // without the focus), the menus are brought up to date for this one first, so that
    // a command enabled here is not dropped as another window's disabled one.
    void KeyboardCommandComing();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::weak_ptr<Window> m_window;
    bool m_watching_frame { false };
};
