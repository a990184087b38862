/*
 * Builds the print options window from the controller's control table and keeps the two in step.
 * User input goes to the controller first, and refresh() then copies the controller's state back
 * into the widgets. The widgets hold no settings of their own. While refresh() runs, updating_
 * stops the check and radio buttons from reporting its changes as user input.
 */
#include "shell/ui/print_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/entry_field.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/control_table_view.h"

namespace numaris::shell::ui {

// Creates the widgets with captions from the table; refresh() at the end gives them their places
// and values. The controller is held by reference and must outlive the dialog.
PrintOptionsDialog::PrintOptionsDialog(PrintOptionsController& controller, QWidget* parent)
    : ControlTableDialog(PrintOptionsController::kDialogName, parent), controller_(controller) {
    const core::ControlTable& t = controller_.controls();
    auto frame = [&](const QString& name, QWidget* parentWidget) {
        auto* g = new QGroupBox(t.caption(name), parentWidget);
        keep(g, name, false);
        return g;
    };
    auto check = [&](const QString& name, QWidget* parentWidget) {
        auto* b = new QCheckBox(t.caption(name), parentWidget);
        keep(b, name, false);
        // toggled also fires when refresh() sets a tick, so without the updating_ test the view
        // would write into the controller while it is being read.
        connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    auto radio = [&](const QString& name, QWidget* parentWidget) {
        auto* b = new QRadioButton(t.caption(name), parentWidget);
        keep(b, name, false);
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    QWidget* output = frame(QStringLiteral("OutputFrame"), this);
    check(QStringLiteral("PrinterOutputOption"), output);
    check(QStringLiteral("ScreenOutputOption"), output);
    QWidget* kind = frame(QStringLiteral("OptionFrame"), this);
    radio(QStringLiteral("OptionGraphic"), kind);
    radio(QStringLiteral("OptionNumeric"), kind);
    QWidget* games = frame(QStringLiteral("GamesPerSchein"), this);
    auto* label = new QLabel(t.caption(QStringLiteral("SpielLabel")), games);
    keep(label, QStringLiteral("SpielLabel"), false);
    // The field lies over its panel; both are placed in the games frame.
    const SpinField spin = addSpinField(games, QStringLiteral("SpielPanel"), QStringLiteral("SpielFeld"),
                                        QStringLiteral("SpielSpin"), {Qt::AlignCenter, 17, 10, 11, false});
    field_ = spin.field;
    label->setBuddy(field_);
    // The step changes the controller's value only; the field shows it after refresh().
    connect(spin.up, &QToolButton::clicked, this, [this] {
        controller_.step(1);
        refresh();
    });
    connect(spin.down, &QToolButton::clicked, this, [this] {
        controller_.step(-1);
        refresh();
    });
    QWidget* win = frame(QStringLiteral("WinOptionFrame"), this);
    radio(QStringLiteral("AllScheineOption"), win);
    radio(QStringLiteral("WinScheineOption"), win);
    check(QStringLiteral("CompactOption"), this);
    connect(addOkEsc(t), &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    // textEdited fires for typing but not for setText(), so refresh() can rewrite the field
    // without coming back here.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        controller_.fieldChanged(text);
        refresh();
    });
    refresh();
}

void PrintOptionsDialog::refresh() {
    // Has to be set before the first setChecked() and cleared after the last one.
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        // Push buttons are not checkable and are passed over here.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            b->setChecked(controller_.checked(name));
    }
    // value() gives null for an unknown name and the result is used at once, so OptionFrame must
    // be in controls_ before the first refresh.
    controls_.value(QStringLiteral("OptionFrame"))->setEnabled(controller_.optionFrameEnabled);
    showEntryField(field_, controller_.field, controls_.value(QStringLiteral("SpielPanel")),
                   controller_.panel);
    updating_ = false;
}

// gamesField is read after activate(), so the focus follows the state that activation leaves; the
// closing refresh() brings that state to the widgets.
void PrintOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controller_.activate();
    if (controller_.gamesField) field_->setFocus();
    refresh();
}

// NumLock is reported to the controller and still passed on to the base class.
void PrintOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_NumLock) controller_.formKey(core::keys::NumLock);
    ControlTableDialog::keyPressEvent(event);
}

// Events of the games field go to the controller first and stop here if it uses them. For other
// watched widgets the mouse entering is reported by object name, and the event carries on.
bool PrintOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (spinFieldEvent(controller_, event, [this] { refresh(); })) return true;
    } else if (event->type() == QEvent::Enter) {
        controller_.hover(watched->objectName());
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog comes here for the Escape key and for closing the window. The test keeps esc() from
// running on a controller that is already closed.
void PrintOptionsDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentPrintOptionsDialog(const platform::Prompt& prompt) {
    return presentControlTableDialog<PrintOptionsDialog, PrintOptionsController>(prompt);
}

// The prompt's dialog name is the key, so it has to be the same constant the constructor hands to
// the base class.
void registerPrintOptionsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(PrintOptionsController::kDialogName),
                               presentPrintOptionsDialog);
}

}  // namespace numaris::shell::ui
