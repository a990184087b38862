#include "shell/ui/dialog_place.h"

#include <QApplication>
#include <QWidget>

#include "platform/surface_metrics.h"
#include "shell/headline.h"
#include "shell/state.h"

namespace numaris::shell::ui {

void placeDialog(QWidget* dialog) {
    if (!dialog) return;
    State& s = state();
    // The main window's model is in its client coordinates: take where its client area is now.
    if (s.OutputForm && s.OutputForm->kind == FormControls::Kind::Main) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("Zentavo") || !w->isVisible()) continue;
            const QWidget* client = w->findChild<QWidget*>(QStringLiteral("MenuBox"));
            const QPoint at = client ? client->mapToGlobal(QPoint(0, 0)) : w->geometry().topLeft();
            s.OutputForm->left = at.x() * platform::TwipsPerPixel;
            s.OutputForm->top = at.y() * platform::TwipsPerPixel;
        }
    }
    dialog->adjustSize();
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    int32_t x = 0, y = 0;
    PlaceDialog(size.width() * platform::TwipsPerPixel, size.height() * platform::TwipsPerPixel, x, y);
    dialog->move(platform::twipsToPixels(x), platform::twipsToPixels(y));
}

}  // namespace numaris::shell::ui
