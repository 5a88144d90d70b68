#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <memory>

#include <QWidget>

class QResizeEvent;
class Window;

// A window's content, the parent of its controls' widgets: its size is the
// window's Width and Height, and a resize by the user reaches the window.
class ContentWidget final : public QWidget {
public:
    explicit ContentWidget(std::weak_ptr<Window> window);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::weak_ptr<Window> m_window;
};
