/*
 * Shows two check boxes and an OK/Esc pair whose captions, places and states come from a
 * Spiel77PrintForm controller. Toggles are written to the controller at once, and refresh() copies
 * its state back into the boxes. The present function runs the window for a prompt, and the
 * register function ties it to the form's dialog name.
 */
#include "printing/ui/spiel77_print_dialog.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/qt/qt_interaction.h"

namespace numaris::printing::ui {

Spiel77PrintDialog::Spiel77PrintDialog(Spiel77PrintForm& controller, QWidget* parent)
    : ControlTableDialog(Spiel77PrintForm::kDialogName, parent), controller_(controller) {
    const core::ControlTable& t = controller_.controls;
    for (const char* n : {"Spiel77Option", "Super6Option"}) {
        const QString name = QString::fromLatin1(n);
        auto* box = new QCheckBox(t.caption(name), this);
        keep(box, name, false);
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
    }
    QPushButton* ok = addOkEsc(t);
    connect(ok, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    refresh();
}

void Spiel77PrintDialog::refresh() {
    // setChecked emits toggled whenever a state changes; without this flag the handler would write
    // back to the controller while its values are still being read.
    updating_ = true;
    const core::ControlTable& t = controller_.controls;
    shell::ui::applyControlPlaces(this, t, controls_);
    for (const char* n : {"Spiel77Option", "Super6Option"}) {
        const QString name = QString::fromLatin1(n);
        if (auto* box = qobject_cast<QCheckBox*>(control(name))) {
            box->setText(t.caption(name));
            box->setChecked(controller_.checked(name));
        }
    }
    updating_ = false;
}

// Qt also comes here for the Esc key and the window's close button; testing `closed` keeps esc()
// from running on a form that has already ended.
void Spiel77PrintDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentSpiel77PrintDialog(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<Spiel77PrintDialog, Spiel77PrintForm>(prompt);
}

void registerSpiel77PrintDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(Spiel77PrintForm::kDialogName), presentSpiel77PrintDialog);
}

}  // namespace numaris::printing::ui
