/*
 * Puts a Qt window over a Spiel77ExtForm, which holds the values and makes the decisions. Clicks,
 * typed text and spin steps go to the controller first; afterEvent() then either closes the window
 * or calls refresh() to show the controller's new state. updating_ breaks the loop between the two
 * directions, because refresh() sets check marks and so makes Qt send the same toggled signals
 * that a user's click does. The event filter adds focus changes, special keys and hovering.
 */
#include "draws/ui/spiel77_ext_dialog.h"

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
#include "platform/surface_metrics.h"
#include "shell/ui/control_table_view.h"

namespace numaris::draws::ui {

using core::ControlProp;
using shell::ui::fromBgr;

Spiel77ExtDialog::Spiel77ExtDialog(Spiel77ExtForm& controller, QWidget* parent)
    : ControlTableDialog(Spiel77ExtForm::kDialogName, parent), controller_(controller) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const core::ControlTable& t = controller_.controls;
    auto frame = [&](const char* n) {
        auto* box = new QGroupBox(t.caption(QString::fromLatin1(n)), this);
        keep(box, QString::fromLatin1(n));
        return box;
    };
    auto* count = frame("CountMode");
    auto* confirm = frame("ConfirmMode");
    auto* games = frame("GamesPerSchein");
    auto* options = frame("OptionFrame");
    // Auto-exclusive buttons exclude each other among siblings of one parent, so the two frames
    // give two independent pairs. One click toggles two buttons, and the controller hears of both:
    // the one going off with on = false, the one going on with on = true.
    auto radio = [&](const QString& name, QWidget* parentWidget) {
        auto* b = new QRadioButton(t.caption(name), parentWidget);
        b->setAutoExclusive(true);
        keep(b, name);
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (updating_) return;
            controller_.optionClicked(name, on);
            afterEvent();
        });
    };
    for (int i = 0; i < 2; ++i) {
        radio(core::indexed(QStringLiteral("CountOption"), i), count);
        radio(core::indexed(QStringLiteral("ConfirmOption"), i), confirm);
    }
    auto check = [&](const char* n, QWidget* parentWidget) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QCheckBox(t.caption(name), parentWidget);
        keep(b, name);
        connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
            if (updating_) return;
            // StoreOption has a controller handler of its own; the other two boxes share
            // optionClicked() with the radio buttons.
            if (name == QLatin1String("StoreOption"))
                controller_.storeClicked(on);
            else
                controller_.optionClicked(name, on);
            afterEvent();
        });
    };
    check("StoreOption", this);
    check("Spiel77Option", options);
    check("Super6Option", options);
    const SpinField spin = addSpinField(games, QStringLiteral("SpielPanel"), QStringLiteral("SpielFeld"),
                                        QStringLiteral("SpielSpin"), {Qt::AlignRight, 28, 14, 14, true});
    field_ = spin.field;
    for (auto [button, step] : {std::pair{spin.up, int16_t(1)}, std::pair{spin.down, int16_t(-1)}}) {
        connect(button, &QToolButton::clicked, this, [this, step] {
            controller_.SpielSpinValue(step);
            // The click may have moved the focus to the spin button; the field takes it back
            // before the new state is shown.
            field_->setFocus();
            afterEvent();
        });
    }
    QPushButton* ok = addOkEsc(t, false);
    connect(ok, &QPushButton::clicked, this, [this] {
        // With the focus still in the field no focus-out has run, so the shown text is copied over
        // first and ok() works on it.
        if (field_->hasFocus()) controller_.SpielFeld.Text = field_->text();
        controller_.ok();
        afterEvent();
    });
    // Unlike textChanged, textEdited stays silent when code calls setText(), so this slot needs no
    // updating_ test.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        controller_.spielChanged(text);
        afterEvent();
    });
    refresh();
}

// Copies the controller's state into the widgets. updating_ must be set before the first
// setChecked() and cleared after the last one, or the repaint would be reported back as clicks.
void Spiel77ExtDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls;
    shell::ui::applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        // A table entry without an Enabled value leaves the widget as it is.
        const QVariant enabled = t.get(name, ControlProp::Enabled);
        if (enabled.isValid()) w->setEnabled(enabled.toBool());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(t.caption(name));
            // Qt ignores setChecked(false) on the checked button of an exclusive pair; the change
            // comes when its sibling is set to true. The order of controls_ therefore doesn't
            // matter.
            if (b->isCheckable()) b->setChecked(controller_.checked(name));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(t.caption(name));
            QPalette pal = g->palette();
            pal.setColor(QPalette::WindowText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            g->setPalette(pal);
        }
    }
    // Raised so that no overlapping sibling widget covers the field.
    field_->raise();
    shell::ui::showEntryField(field_, controller_.SpielFeld, controls_.value(QStringLiteral("SpielPanel")),
                              controller_.SpielPanel);
    updating_ = false;
}

// Runs after a controller call that may have closed the form. A closed form ends the window
// without another refresh(); otherwise the Qt focus follows HasFocus once the field is visible.
void Spiel77ExtDialog::afterEvent() {
    if (controller_.closed) {
        if (controller_.accepted)
            accept();
        else
            QDialog::reject();
        return;
    }
    refresh();
    if (controller_.SpielFeld.HasFocus && field_->isVisible() && !field_->hasFocus()) field_->setFocus();
}

void Spiel77ExtDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window's top edge is handed over in twips before activate() runs; the closing refresh()
    // then shows what activate() changed.
    controller_.dialogTop = platform::pixelsToTwips(y());
    controller_.activate();
    if (controller_.gamesShown() && field_->isVisible()) field_->setFocus();
    refresh();
}

bool Spiel77ExtDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::FocusIn) {
            controller_.spielGotFocus();
            refresh();
        } else if (event->type() == QEvent::FocusOut) {
            controller_.spielLostFocus();
            refresh();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int16_t code = key->key() == Qt::Key_Up      ? core::keys::Up
                                 : key->key() == Qt::Key_Down  ? core::keys::Down
                                 : key->key() == Qt::Key_Slash ? core::keys::Slash
                                                               : int16_t(0);
            // Code 0 stands for a key without special meaning. A key that spielKey() takes is
            // swallowed here, so a handled slash doesn't end up in the text; a refused one goes on
            // to the line edit.
            if (code && controller_.spielKey(code)) {
                afterEvent();
                return true;
            }
        }
    }
    // Hovering is reported by object name for whichever widget is watched, and the event still
    // goes on to Qt.
    if (event->type() == QEvent::Enter) controller_.hover(watched->objectName());
    return QDialog::eventFilter(watched, event);
}

// Escape and the window's close button arrive here. The closed test keeps esc() from running on a
// form that has already ended, while afterEvent() calls the base version directly and so bypasses
// this one.
void Spiel77ExtDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentSpiel77ExtDialog(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<Spiel77ExtDialog, Spiel77ExtForm>(prompt);
}

void registerSpiel77ExtDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(Spiel77ExtForm::kDialogName), presentSpiel77ExtDialog);
}

}  // namespace numaris::draws::ui
