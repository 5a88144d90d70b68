#include "framework/private/ContentWidget.h"

#include <QResizeEvent>

#include "framework/Window.h"
#include "framework/private/EventBoundary.h"
#include "framework/private/KeyIssuer.h"
#include "framework/private/NativeWindow.h"

using Framework::KeyIssuer;

ContentWidget::ContentWidget(std::weak_ptr<Window> window)
    : m_window(std::move(window))
{
    setFocusPolicy(Qt::NoFocus);
}

void ContentWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    auto open = m_window.lock();
    // Sizes that the framework applies itself are not the user's.
    if (!open || !open->IsOpen() || !open->Native(KeyIssuer::Key()) || open->Native(KeyIssuer::Key())->IsApplyingSize())
        return;
    QSize const size = event->size();
    Framework::RunAtBoundary([open, size] { open->NativeResized(KeyIssuer::Key(), size.width(), size.height()); });
}
