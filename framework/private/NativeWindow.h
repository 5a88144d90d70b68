#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "framework/MenuBar.h"
#include "framework/WindowPlacement.h"
#include "framework/private/MenuBarView.h"

class Window;

// The native side of a window: a frame window whose central content widget has the
// window's size, this window's own view of its menu bar, and the frame's sizes.
class NativeWindow {
public:
    explicit NativeWindow(Window& window);
    // Closes the native window and deletes it later, never inside its own event.
    ~NativeWindow();
    NativeWindow(NativeWindow const&) = delete;
    NativeWindow& operator=(NativeWindow const&) = delete;

    QMainWindow* Main() const { return m_main.data(); }
    QWidget* Content() const { return m_content.data(); }

    // Builds this window's view of the bar (nil: none).
    void ShowMenuBar(MenuBar const* bar);
    // Gives every action of the view the enabled state of its item.
    void SyncMenuEnabling() { m_menu_view.SyncEnabling(); }
    void SetMenuBarVisible(bool visible);

    // What the menu bar adds to the content's height at that content width.
    int MenuBarHeight(int content_width) const;
    void SetContentSize(int width, int height);
    // A window that is not resizeable keeps the given size.
    void SetContentLimits(int min_width, int min_height, int max_width, int max_height, bool resizeable, int width, int height);
    // The first time a window is shown other than full screen, it opens inside what
    // its screen leaves free of the desktop's panels: at its own size where that fits,
    // otherwise smaller, its controls following their locks as in any resize. Where no
    // window manager places windows, it does not open exactly over another.
    void Show(bool full_screen);
    // The window system has shown the window's frame for the first time, so the frame
    // is known now, where before it was estimated: the window fits it anew.
    void FrameShown();
    // While the framework itself sizes the window, the sizes that the toolkit reports
    // on the way are not the user's.
    bool IsApplyingSize() const { return m_applying_size; }

private:
    WindowPlacement::Area AvailableArea() const;
    WindowPlacement::Frame EstimatedFrame() const;
    // Sizes the window to fit its screen with the frame, and tells the window.
    WindowPlacement::Size FitToScreen(WindowPlacement::Size size, WindowPlacement::Frame frame);
    void OpenAside();
    // Moves the frame's top-left corner there.
    void MoveFrame(WindowPlacement::Point place);

    std::weak_ptr<Window> m_window;
    QPointer<QMainWindow> m_main;
    QPointer<QWidget> m_content;
    MenuBarView m_menu_view;
    bool m_applying_size { false };
    bool m_placed { false };
    bool m_frame_shown { false };
    // The size that the window asked for when first shown, and the one it opened at.
    WindowPlacement::Size m_asked_size;
    std::optional<WindowPlacement::Size> m_opened_size;
};
