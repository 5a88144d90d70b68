#include "framework/private/NativeWindow.h"

#include <algorithm>

#include <QMenuBar>

#include "framework/Window.h"
#include "framework/private/ContentWidget.h"
#include "framework/private/FrameWindow.h"
#include "framework/private/KeyboardCommandWatcher.h"
#include "framework/private/ToolkitRange.h"

NativeWindow::NativeWindow(Window& window)
    : m_menu_view(std::static_pointer_cast<Window>(window.shared_from_this()))
{
    KeyboardCommandWatcher::Install();
    // The native widgets hold the window weakly: it owns them, and their events may
    // come after it is gone.
    std::weak_ptr<Window> const weak = std::static_pointer_cast<Window>(window.shared_from_this());
    auto* main = new FrameWindow(weak);
    m_main = main;
    auto* content = new ContentWidget(weak);
    main->setCentralWidget(content);
    m_content = content;
}

NativeWindow::~NativeWindow()
{
    if (!m_main)
        return;
    m_main->close();
    m_main->deleteLater();
}

void NativeWindow::ShowMenuBar(MenuBar const* bar)
{
    if (!m_main)
        return;
    m_menu_view.Clear();
    // The main window deletes the view it replaces.
    if (!bar) {
        m_main->setMenuWidget(nullptr);
        return;
    }
    auto* view = new QMenuBar;
    m_main->setMenuBar(view);
    m_menu_view.Build(*view, *bar);
}

void NativeWindow::SetMenuBarVisible(bool visible)
{
    if (m_main && m_main->menuWidget())
        m_main->menuWidget()->setVisible(visible);
}

int NativeWindow::MenuBarHeight(int content_width) const
{
    if (!m_main)
        return 0;
    auto* bar = m_main->menuWidget();
    if (!bar || !bar->isVisibleTo(m_main))
        return 0;
    if (auto* menu_bar = qobject_cast<QMenuBar*>(bar); menu_bar && menu_bar->isNativeMenuBar())
        return 0;
    // As the main window's layout gives the bar its height.
    int height = bar->heightForWidth(std::max(content_width, bar->minimumWidth()));
    if (height < 0)
        height = bar->sizeHint().height();
    int const minimum = std::max(0, bar->minimumHeight() > 0 ? bar->minimumHeight() : bar->minimumSizeHint().height());
    return std::clamp(height, minimum, std::max(minimum, bar->maximumHeight()));
}

void NativeWindow::SetContentSize(int width, int height)
{
    if (!m_main || !m_content)
        return;
    m_applying_size = true;
    width = BoundedSize(width);
    height = BoundedSize(height);
    m_content->resize(width, height);
    m_main->resize(width, FrameHeight(height, MenuBarHeight(width)));
    m_applying_size = false;
}

void NativeWindow::SetContentLimits(int min_width, int min_height, int max_width, int max_height, bool resizeable, int width, int height)
{
    if (!m_main || !m_content)
        return;
    if (!resizeable) {
        min_width = max_width = width;
        min_height = max_height = height;
    }
    m_applying_size = true;
    m_content->setMinimumSize(BoundedSize(min_width), BoundedSize(min_height));
    m_content->setMaximumSize(BoundedSize(max_width), BoundedSize(max_height));
    int const bar = MenuBarHeight(width);
    m_main->setMinimumSize(BoundedSize(min_width), FrameHeight(min_height, bar));
    m_main->setMaximumSize(BoundedSize(max_width), FrameHeight(max_height, bar));
    m_applying_size = false;
}

void NativeWindow::Show(bool full_screen)
{
    if (!m_main)
        return;
    // The sizes that the first show reports are the toolkit's first guess at the
    // menu bar; the window's own size is applied again once it is polished.
    m_applying_size = true;
    if (full_screen)
        m_main->showFullScreen();
    else
        m_main->show();
    m_applying_size = false;
}
