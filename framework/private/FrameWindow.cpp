#include "framework/private/FrameWindow.h"

#include <QCloseEvent>
#include <QEvent>

#include "framework/MenuDispatch.h"
#include "framework/Window.h"
#include "framework/WindowOrder.h"
#include "framework/private/EventBoundary.h"
#include "framework/private/KeyIssuer.h"
#include "framework/private/WindowOrder.h"

FrameWindow::FrameWindow(std::weak_ptr<Window> window)
    : m_window(std::move(window))
{
}

bool FrameWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        Framework::RunAtBoundary([window = m_window] {
            auto open = window.lock();
            if (open && open->IsOpen())
                Framework::MoveToFrontAndUpdateMenus(*open);
        });
        break;
    case QEvent::WindowDeactivate:
        Framework::RunAtBoundary([window = m_window] {
            auto open = window.lock();
            if (open && open->IsOpen())
                UpdateMenuItems();
        });
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    if (auto open = m_window.lock(); open && open->IsOpen())
        Framework::RunAtBoundary([open] { open->NativeClosed(Framework::KeyIssuer::Key()); });
    event->accept();
}

void FrameWindow::KeyboardCommandComing()
{
    // Most keys arrive in the front window, and the query goes up the focused
    // widget's parents: only a window behind enters the boundary, once.
    auto open = m_window.lock();
    if (open && open->IsOpen() && FrontWindow() != open)
        Framework::RunAtBoundary([&open] { Framework::MoveToFrontAndUpdateMenus(*open); });
}
