/*
 * Turns a pop-up prompt into a QMenu, runs it at a point on the screen and sends the choice back
 * as indices. A menu tree in the prompt's context takes precedence over its plain lines of text.
 * The index path travels in the data of the action, so the answer is read from the chosen action
 * with no second search. A menu closed without a choice leaves the reply as it was constructed.
 */
#include "shell/ui/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QVariantList>
#include <QWidget>

#include "platform/interaction.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/game_choice.h"

namespace numaris::shell::ui {

namespace {

// Null when no such strip exists; the caller then takes the place as screen coordinates.
QWidget* mainToolStrip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Zentavo"))
            if (auto* strip = w->findChild<QWidget*>(QStringLiteral("MenuBox"))) return strip;
    return nullptr;
}

// The items as real menus; each plain item carries the path of indices to it.
void addItems(QMenu& menu, const PopupMenu& items, const QVariantList& path) {
    for (const PopupItem& it : items) {
        // A fresh copy for each item keeps siblings from adding to one another's path: under path
        // {2}, the item with index 1 gets {2, 1}.
        QVariantList here = path;
        here << it.index;
        if (it.subMenu) {
            QMenu* sub = menu.addMenu(it.caption);
            addItems(*sub, it.items, here);
        } else {
            menu.addAction(it.caption)->setData(here);
        }
    }
}

platform::Reply presentPopup(const platform::Prompt& prompt) {
    platform::Reply reply;
    QMenu menu(QApplication::activeWindow());
    if (const auto* items = std::any_cast<PopupMenu>(&prompt.context)) {
        addItems(menu, *items, {});
    } else {
        for (int i = 0; i < prompt.lines.size(); ++i)
            menu.addAction(prompt.lines[i])->setData(QVariantList{i});
    }
    QPoint at;
    if (!prompt.value.isValid()) {
        // No place given: right-aligned at the mouse.
        at = QCursor::pos() - QPoint(menu.sizeHint().width(), 0);
    } else {
        // The place is in twips relative to the tool strip, while exec() wants global pixels, so
        // it is scaled first and mapped afterwards.
        const QPoint twips = prompt.value.toPoint();
        at = QPoint(platform::twipsToPixels(twips.x()), platform::twipsToPixels(twips.y()));
        if (QWidget* strip = mainToolStrip()) at = strip->mapToGlobal(at);
    }
    QAction* chosen = menu.exec(at);
    if (chosen) {
        const QVariantList path = chosen->data().toList();
        // An item of the menu itself answers with its index, one of a sub-menu with its path.
        if (path.size() == 1)
            reply.value = path.front().toInt();
        else if (!path.isEmpty())
            reply.value = path;
    }
    return reply;
}

}  // namespace

void registerPopupMenus(platform::qt::QtInteraction& interaction) {
    interaction.registerPresenter(platform::PromptKind::Popup, presentPopup);
}

}  // namespace numaris::shell::ui
