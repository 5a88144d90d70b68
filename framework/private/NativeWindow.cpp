#include "framework/private/NativeWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "framework/Window.h"
#include "framework/private/ContentWidget.h"
#include "framework/private/FrameWindow.h"
#include "framework/private/FrameworkState.h"
#include "framework/private/KeyIssuer.h"
#include "framework/private/KeyboardCommandWatcher.h"
#include "framework/private/ToolkitRange.h"

using Framework::KeyIssuer;

NativeWindow::NativeWindow(Window& window)
    : m_window(std::static_pointer_cast<Window>(window.shared_from_this()))
    , m_menu_view(m_window)
{
    KeyboardCommandWatcher::Install();
    // The native widgets hold the window weakly: it owns them, and their events may
    // come after it is gone.
    auto* main = new FrameWindow(m_window);
    m_main = main;
    auto* content = new ContentWidget(m_window);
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
    // The main window deletes the view it replaces; building a new view forgets the
    // old one's entries.
    if (!bar) {
        m_menu_view.Clear();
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
    m_main->resize(width, HeightWithMenuBar(height, MenuBarHeight(width)));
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
    m_main->setMinimumSize(BoundedSize(min_width), HeightWithMenuBar(min_height, bar));
    m_main->setMaximumSize(BoundedSize(max_width), HeightWithMenuBar(max_height, bar));
    m_applying_size = false;
}

void NativeWindow::Show(bool full_screen)
{
    if (!m_main)
        return;
    auto window = m_window.lock();
    if (window && !full_screen && !m_placed && m_main->screen()) {
        m_placed = true;
        m_asked_size = { window->Width(), window->Height() };
        // Until a window has been shown, the window system's frame is not known.
        auto const& known = Framework::GetState().window_frame;
        m_opened_size = FitToScreen(m_asked_size, known.value_or(EstimatedFrame()));
        // Without a window manager, the window system leaves frames empty, and
        // nothing places a window but the window itself.
        if (known == WindowPlacement::Frame {})
            OpenAside();
    }
    // The sizes that the first show reports are the toolkit's first guess at the
    // menu bar; the window's own size is applied again once it is polished.
    m_applying_size = true;
    if (full_screen)
        m_main->showFullScreen();
    else
        m_main->show();
    m_applying_size = false;
}

void NativeWindow::FrameShown()
{
    if (!m_main || !m_main->windowHandle() || m_frame_shown)
        return;
    m_frame_shown = true;
    // A window shown full screen has no frame, whatever frame the window system gives
    // the others, so it tells nothing of theirs; nor has it opened inside the screen's
    // free area, and it does not now.
    if (m_main->isFullScreen())
        return;
    QMargins const margins = m_main->windowHandle()->frameMargins();
    WindowPlacement::Frame const frame { margins.left(), margins.top(), margins.right(), margins.bottom() };
    Framework::GetState().window_frame = frame;
    auto window = m_window.lock();
    if (!window || !m_opened_size || !m_main->screen())
        return;
    // A size that has changed since the window opened is no longer the estimate's,
    // and stays.
    if (m_opened_size == WindowPlacement::Size { window->Width(), window->Height() })
        FitToScreen(m_asked_size, frame);
    QRect const shown = m_main->frameGeometry();
    MoveFrame(WindowPlacement::KeptInside({ shown.x(), shown.y() }, { shown.width(), shown.height() }, AvailableArea()));
}

WindowPlacement::Area NativeWindow::AvailableArea() const
{
    QRect const area = m_main->screen()->availableGeometry();
    return { area.left(), area.top(), area.width(), area.height() };
}

WindowPlacement::Frame NativeWindow::EstimatedFrame() const
{
    // The style's title bar and frame of a window inside a window, as close to the
    // window manager's as anything known before one is shown.
    QStyle const& style = *m_main->style();
    int const border = style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, m_main);
    int const title = style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_main);
    return { border, title, border, border };
}

WindowPlacement::Size NativeWindow::FitToScreen(WindowPlacement::Size size, WindowPlacement::Frame frame)
{
    auto window = m_window.lock();
    if (!window)
        return size;
    // A window that the user cannot resize keeps its size.
    WindowPlacement::Size const minimum = window->Resizeable() ? WindowPlacement::Size { window->MinWidth(), window->MinHeight() } : size;
    // At a fractional scale the toolkit rounds each side of the frame to whole logical
    // pixels, up to half a pixel short; a pixel more on each axis keeps the device
    // pixels of both sides inside.
    qreal const ratio = m_main->screen()->devicePixelRatio();
    if (ratio != std::floor(ratio)) {
        if (frame.left != 0 || frame.right != 0)
            ++frame.right;
        if (frame.top != 0 || frame.bottom != 0)
            ++frame.bottom;
    }
    auto const fitted = WindowPlacement::FitContent(size, minimum, frame, AvailableArea(), [this](std::int32_t width) { return MenuBarHeight(width); });
    if (fitted != WindowPlacement::Size { window->Width(), window->Height() }) {
        SetContentSize(fitted.width, fitted.height);
        window->NativeResized(KeyIssuer::Key(), fitted.width, fitted.height);
    }
    return fitted;
}

void NativeWindow::OpenAside()
{
    std::vector<WindowPlacement::Point> taken;
    for (auto const& open : Framework::GetState().windows) {
        auto* native = open->Native(KeyIssuer::Key());
        if (native && native != this && native->Main() && native->Main()->isVisible()) {
            QPoint const origin = native->Main()->frameGeometry().topLeft();
            taken.push_back({ origin.x(), origin.y() });
        }
    }
    QRect const frame = m_main->frameGeometry();
    // A platform cascades its new windows by about the height of a title bar.
    int const step = m_main->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_main);
    MoveFrame(WindowPlacement::AsideOf({ frame.x(), frame.y() }, { frame.width(), frame.height() }, AvailableArea(), taken, step));
}

void NativeWindow::MoveFrame(WindowPlacement::Point place)
{
    // Moving a window sets its position as the program's own, which a window manager
    // may keep to instead of placing the window itself: only a change moves it.
    if (QPoint(place.x, place.y) != m_main->frameGeometry().topLeft())
        m_main->move(place.x, place.y);
}
