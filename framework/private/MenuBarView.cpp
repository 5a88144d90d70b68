#include "framework/private/MenuBarView.h"

#include <string>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "framework/MenuBar.h"
#include "framework/MenuDispatch.h"
#include "framework/MenuItem.h"
#include "framework/Window.h"
#include "framework/private/EventBoundary.h"
#include "framework/private/WindowOrder.h"

namespace {

QKeySequence ShortcutOf(std::string const& shortcut)
{
    // "Cmd" is the platform's command modifier, which Qt calls Ctrl everywhere (it
    // maps Ctrl to Command on macOS).
    QString text = QString::fromStdString(shortcut);
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}

MenuBarView::MenuBarView(std::weak_ptr<Window> window)
    : m_window(std::move(window))
{
}

void MenuBarView::Build(QMenuBar& view, MenuBar const& bar)
{
    m_actions.clear();
    AddEntries(view, bar);
    SyncEnabling();
}

void MenuBarView::AddEntries(QWidget& menu, MenuItem const& parent)
{
    for (auto const& item : parent.Children()) {
        QString const text = QString::fromStdString(item->Text());
        QAction* action = nullptr;
        if (!item->Children().empty()) {
            auto* submenu = new QMenu(text, &menu);
            // A menu opens in the window the user works in, whatever the order that the
            // framework last learnt: that window is the front one for its items.
            QObject::connect(submenu, &QMenu::aboutToShow, submenu, [window = m_window] {
                Framework::RunAtBoundary([&window] {
                    if (auto open = window.lock(); open && open->IsOpen())
                        Framework::MoveToFrontAndUpdateMenus(*open);
                    else
                        UpdateMenuItems();
                });
            });
            AddEntries(*submenu, *item);
            action = submenu->menuAction();
        } else {
            action = new QAction(&menu);
            if (item->IsSeparator()) {
                // The "-" only marks the entry; some styles draw a separator's text
                // beside its line, so the separator gets none.
                action->setSeparator(true);
            } else {
                action->setText(text);
                action->setShortcut(ShortcutOf(item->KeyboardShortcut()));
                // Clicked or by its shortcut, the item was chosen in this window: its
                // handlers are asked first (ChooseMenuItem brings the menus up to date).
                QObject::connect(action, &QAction::triggered, action, [window = m_window, name = item->Name()] {
                    Framework::RunAtBoundary([&window, &name] {
                        if (auto open = window.lock(); open && open->IsOpen())
                            Framework::MoveToFront(*open);
                        ChooseMenuItem(name);
                    });
                });
            }
        }
        menu.addAction(action);
        m_actions.push_back({ action, item });
    }
}

void MenuBarView::SyncEnabling()
{
    for (auto const& entry : m_actions) {
        auto item = entry.item.lock();
        if (entry.action && item)
            entry.action->setEnabled(item->Enabled());
    }
}
