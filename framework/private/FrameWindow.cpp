#include "framework/private/FrameWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

#include "framework/MenuDispatch.h"
#include "framework/Window.h"
#include "framework/WindowOrder.h"
#include "framework/private/EventBoundary.h"
#include "framework/private/KeyIssuer.h"
#include "framework/private/NativeWindow.h"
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
    case QEvent::Show:
        // The native window exists from the first show on; what it is shown with is
        // learnt from its first exposure.
        if (!m_watching_frame && windowHandle()) {
            m_watching_frame = true;
            windowHandle()->installEventFilter(this);
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        Framework::RunAtBoundary([window = m_window] {
            auto open = window.lock();
            if (open && open->IsOpen() && open->Native(Framework::KeyIssuer::Key()))
                open->Native(Framework::KeyIssuer::Key())->FrameShown();
        });
    }
    return QMainWindow::eventFilter(watched, event);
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
