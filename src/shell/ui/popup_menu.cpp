#include "shell/ui/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QWidget>

#include "platform/interaction.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"

namespace numaris::shell::ui {

namespace {

QWidget* mainToolStrip() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Zentavo"))
            if (auto* strip = w->findChild<QWidget*>(QStringLiteral("MenuBox"))) return strip;
    return nullptr;
}

platform::Reply presentPopup(const platform::Prompt& prompt) {
    platform::Reply reply;
    QList<int> offered;
    if (const auto* items = std::any_cast<QList<int>>(&prompt.context)) offered = *items;
    QMenu menu(QApplication::activeWindow());
    for (int i = 0; i < prompt.lines.size(); ++i) {
        QAction* a = menu.addAction(prompt.lines[i]);
        a->setData(i < offered.size() ? offered[i] : i);
    }
    QPoint at;
    if (!prompt.value.isValid()) {
        // No place given: right-aligned at the mouse.
        at = QCursor::pos() - QPoint(menu.sizeHint().width(), 0);
    } else {
        const QPoint twips = prompt.value.toPoint();
        at = QPoint(platform::twipsToPixels(twips.x()), platform::twipsToPixels(twips.y()));
        if (QWidget* strip = mainToolStrip()) at = strip->mapToGlobal(at);
    }
    QAction* chosen = menu.exec(at);
    if (chosen) reply.value = chosen->data().toInt();
    return reply;
}

}  // namespace

void registerPopupMenus(platform::qt::QtInteraction& interaction) {
    interaction.registerPresenter(platform::PromptKind::Popup, presentPopup);
}

}  // namespace numaris::shell::ui
