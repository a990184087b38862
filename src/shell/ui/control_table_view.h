#pragma once
// What the views of dialogs kept in a control table share: the dialog and its controls at the
// places the table gives (twips), and a number field over its panel in the colours of its model.
#include <QColor>
#include <QDialog>
#include <QKeyEvent>
#include <QMap>
#include <QString>

#include "core/dialog_controls.h"
#include "core/entry_field.h"
#include "platform/interaction.h"
#include "shell/ui/dialog_place.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace numaris::shell::ui {

// A colour as the tables store it (0x00BBGGRR).
QColor fromBgr(int32_t c);

// Caption and size of `dialog`; place and visibility of every control the table knows.
void applyControlPlaces(QWidget* dialog, const core::ControlTable& table,
                        const QMap<QString, QWidget*>& controls);
// Text, selection and colours of `field` from its model, and the panel's back colour.
void showEntryField(QLineEdit* field, const core::EntryField& model, QWidget* panel,
                    const core::EntryField& panelModel);

// A modal dialog whose controls are named as in its table; Esc cancels through reject().
class ControlTableDialog : public QDialog {
    Q_OBJECT
  public:
    QWidget* control(const QString& name) const { return controls_.value(name); }

  protected:
    ControlTableDialog(const char* name, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
    // Names and keeps `w`; with `watch` its events pass through this dialog's event filter.
    void keep(QWidget* w, const QString& name, bool watch = true);
    // "OkButton" and "EscButton" in the fore colours of the table; returns the default one, "OkButton".
    QPushButton* addOkEsc(const core::ControlTable& t, bool autoDefault = true);
    QPushButton* escButton() const;

    // A sunken panel, the number field lying over it and up/down arrows, all in `parent`.
    struct SpinField {
        QLineEdit* field;
        QToolButton* up;
        QToolButton* down;
    };
    struct SpinFieldLook {
        Qt::Alignment align;
        int arrowWidth, arrowHeight, downTop;
        bool watchAll;  // panel and arrows too, not only the field
    };
    SpinField addSpinField(QWidget* parent, const QString& panel, const QString& field, const QString& spin,
                           const SpinFieldLook& look);

    QMap<QString, QWidget*> controls_;
};

// An event of a spin field's number field: focus in and out and the Up/Down keys go to the
// controller (fieldFocus, fieldLostFocus, fieldKey), then `refresh` shows it; true when a key was taken.
template <class Controller, class Refresh>
bool spinFieldEvent(Controller& controller, QEvent* event, Refresh refresh) {
    if (event->type() == QEvent::FocusIn) {
        controller.fieldFocus();
        refresh();
    } else if (event->type() == QEvent::FocusOut) {
        controller.fieldLostFocus();
        refresh();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int16_t code = key == Qt::Key_Up ? core::keys::Up : key == Qt::Key_Down ? core::keys::Down : 0;
        if (code && controller.fieldKey(code)) {
            refresh();
            return true;
        }
    }
    return false;
}

// Shows the dialog `Dialog` over the controller the prompt carries; OK is button 0.
template <class Dialog, class Controller>
platform::Reply presentControlTableDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<Controller*>(&prompt.context);
    if (!controller || !*controller) return reply;
    Dialog dialog(**controller);
    placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

}  // namespace numaris::shell::ui
