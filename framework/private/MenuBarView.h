#pragma once

#ifndef GRAPH_EXPLORER_FRAMEWORK_SIDE
#error "framework/private/ is the framework's own side, which code above the framework cannot include."
#endif

#include <memory>
#include <vector>

#include <QPointer>

class MenuBar;
class MenuItem;
class QAction;
class QMenuBar;
class QWidget;
class Window;

// One window's view of the shared menu bar: a native menu, submenu or action for
// each item, and the choice of an item sent to the framework as chosen in that window.
class MenuBarView {
public:
    explicit MenuBarView(std::weak_ptr<Window> window);

    // Fills the native bar with the items of the bar, in their order.
    void Build(QMenuBar& view, MenuBar const& bar);
    // Forgets the entries of a view that is gone.
    void Clear() { m_actions.clear(); }
    // Gives every entry the enabled state of its item.
    void SyncEnabling();

private:
    struct Entry {
        QPointer<QAction> action;
        std::weak_ptr<MenuItem> item;
    };
    void AddEntries(QWidget& menu, MenuItem const& parent);

    // Held weakly: the window owns the view, and its actions may outlive it.
    std::weak_ptr<Window> m_window;
    std::vector<Entry> m_actions;
};
