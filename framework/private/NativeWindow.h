#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <memory>

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include "framework/MenuBar.h"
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
    void Show(bool full_screen);
    // While the framework itself sizes the window, the sizes that the toolkit reports
    // on the way are not the user's.
    bool IsApplyingSize() const { return m_applying_size; }

private:
    QPointer<QMainWindow> m_main;
    QPointer<QWidget> m_content;
    MenuBarView m_menu_view;
    bool m_applying_size { false };
};
