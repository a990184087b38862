#include "shell/ui/dialog_place.h"

#include <QApplication>
#include <QWidget>

#include "core/state.h"
#include "platform/surface_metrics.h"
#include "shell/headline.h"
#include "shell/state.h"

namespace numaris::shell::ui {

void placeDialog(QWidget* dialog) {
    if (!dialog) return;
    // The main window's controls are placed in its client area: for the placing, the form is where
    // its client area is now (the model keeps the window's own place, where output windows open).
    FormControls* form = core::state().OutputForm.get();
    const bool main = form && form->kind == FormControls::Kind::Main;
    const int32_t keptLeft = form ? form->left : 0, keptTop = form ? form->top : 0;
    if (main) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("Zentavo") || !w->isVisible()) continue;
            const QWidget* client = w->findChild<QWidget*>(QStringLiteral("MenuBox"));
            const QPoint at = client ? client->mapToGlobal(QPoint(0, 0)) : w->geometry().topLeft();
            form->left = at.x() * platform::TwipsPerPixel;
            form->top = at.y() * platform::TwipsPerPixel;
        }
    }
    dialog->adjustSize();
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    int32_t x = 0, y = 0;
    PlaceDialog(size.width() * platform::TwipsPerPixel, size.height() * platform::TwipsPerPixel, x, y);
    if (main) {
        form->left = keptLeft;
        form->top = keptTop;
    }
    dialog->move(platform::twipsToPixels(x), platform::twipsToPixels(y));
}

}  // namespace numaris::shell::ui
