/*
 * Builds the option window from the controller's control table and keeps widgets and controller in
 * step. Clicks, typed text and focus changes go to the controller, which decides what they mean;
 * refresh then copies its state back into the widgets. While that copy runs, updating_ is set so
 * that the widgets' own signals are not taken for user input. Handlers that may change the layout
 * or close the window first hand over the typed texts, then call the controller, and only then
 * read its state.
 */
#include "statistics/ui/analysis_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "core/keypad.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"

namespace numaris::statistics::ui {

using core::ControlProp;
using shell::ui::fromBgr;

namespace {

int px(int twips) {
    return platform::twipsToPixels(twips);
}

}  // namespace

AnalysisOptionsDialog::AnalysisOptionsDialog(AnalysisOptionsController& controller, QWidget* parent)
    : ControlTableDialog(AnalysisOptionsController::kDialogName, parent), controller_(controller) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const core::ControlTable& t = controller_.controls();
    const auto frame = [&](const QString& name, QWidget* parentWidget) {
        auto* g = new QGroupBox(t.caption(name), parentWidget);
        keep(g, name, false);
        return g;
    };
    QGroupBox* optionFrame = frame(QStringLiteral("OptionFrame"), this);
    // The bound is inclusive: OptionCount is the highest index, so a value of 3 gives the four
    // buttons 0 to 3.
    for (int i = 0; i <= controller_.OptionCount; ++i) {
        const QString name = core::indexed(QStringLiteral("OptionButton"), i);
        auto* b = new QRadioButton(t.caption(name), optionFrame);
        keep(b, name);
        // clicked is raised by the user but not by setChecked, so refresh cannot trigger it. The
        // texts go over before optionClick because the refresh that follows shows the fields as
        // the controller holds them.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (updating_) return;
            takeTexts();
            controller_.optionClick(i);
            refresh();
        });
        options_ << b;
    }
    QGroupBox* zahlFrame = frame(QStringLiteral("ZahlFrame"), this);
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(zahlFrame);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Raised);
        label->setAlignment(Qt::AlignCenter);
        keep(label, core::indexed(QStringLiteral("ZahlLabel"), row));
        auto* panel = new QFrame(zahlFrame);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAutoFillBackground(true);
        keep(panel, core::indexed(QStringLiteral("ZahlPanel"), row));
        auto* field = new QLineEdit(panel);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        keep(field, core::indexed(QStringLiteral("ZahlFeld"), row));
        // textEdited reports typing only; a setText from the program does not come back to the
        // controller through here.
        connect(field, &QLineEdit::textEdited, this,
                [this, row](const QString& text) { controller_.setFieldText(row, text); });
        fields_ << field;
    }
    QGroupBox* calcFrame = frame(QStringLiteral("CalcFrame"), this);
    calcFrame->installEventFilter(this);
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        const core::KeypadKey& key = controller_.keypad.keys[static_cast<size_t>(i)];
        auto* button = new QPushButton(key.caption, calcFrame);
        button->setObjectName(QStringLiteral("Digit(%1)").arg(i));
        // Without NoFocus a click on a key would take the focus from the number field, and the
        // FocusOut branch of eventFilter would report the field as left in the middle of an entry.
        button->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press a keypad key.
        button->setAutoDefault(false);
        button->setGeometry(px(key.place.left), px(key.place.top), px(key.place.width), px(key.place.height));
        button->setVisible(key.visible && !key.caption.isEmpty());
        connect(button, &QPushButton::clicked, this, [this, i] { pressKey(i); });
        keys_ << button;
    }
    QGroupBox* graphFrame = frame(QStringLiteral("GraphModeFrame"), this);
    for (int i = 0; i < 2; ++i) {
        const QString name = core::indexed(QStringLiteral("GraphModeOption"), i);
        auto* b = new QRadioButton(t.caption(name).remove(u'\t'), graphFrame);
        keep(b, name);
        // toggled also fires on setChecked, hence the updating_ test. The button going off is
        // ignored because the one going on writes both entries: for i = 1 it sets GraphModeOption
        // 1 and clears 1 - 1 = 0.
        connect(b, &QRadioButton::toggled, this, [this, name, i](bool on) {
            if (updating_ || !on) return;
            controller_.setChecked(name, true);
            controller_.setChecked(core::indexed(QStringLiteral("GraphModeOption"), 1 - i), false);
        });
    }
    QGroupBox* deviceFrame = frame(QStringLiteral("DeviceFrame"), this);
    for (int i = 0; i < 2; ++i) {
        const QString name = core::indexed(QStringLiteral("DeviceOption"), i);
        auto* b = new QCheckBox(t.caption(name), deviceFrame);
        keep(b, name);
        connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
    }
    // ok() may refuse to close. If hidden stays false, the window remains open and refresh shows
    // what the controller changed; otherwise accepted selects the dialog result.
    connect(addOkEsc(t), &QPushButton::clicked, this, [this] {
        takeTexts();
        controller_.ok();
        if (controller_.hidden && controller_.accepted)
            accept();
        else if (controller_.hidden)
            QDialog::reject();
        else
            refresh();
    });
    refresh();
}

// Reads the widgets directly, so the controller also gets text that raised no textEdited, such as
// one set by the program.
void AnalysisOptionsDialog::takeTexts() {
    for (int row = 0; row < fields_.size(); ++row) controller_.setFieldText(row, fields_[row]->text());
}

// Copies controller state to the widgets and may be called at any time. updating_ must be set
// before the first setChecked, or the toggled handlers would write half-copied states back to the
// controller.
void AnalysisOptionsDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    shell::ui::applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Radio buttons in one frame exclude each other, and Qt ignores unchecking the one
            // that is on. The order of the loop still does not matter: checking the new button
            // switches the old one off.
            if (b->isCheckable()) b->setChecked(controller_.checked(name));
            QPalette pal = b->palette();
            // Both roles are set because styles draw radio and check box texts with WindowText but
            // push button texts with ButtonText.
            pal.setColor(QPalette::WindowText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            pal.setColor(QPalette::ButtonText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            b->setPalette(pal);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t.caption(name));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(t.caption(name));
            QPalette pal = g->palette();
            pal.setColor(QPalette::WindowText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            g->setPalette(pal);
        }
    }
    for (int row = 0; row < fields_.size(); ++row)
        shell::ui::showEntryField(fields_[row], controller_.fields[static_cast<size_t>(row)],
                                  control(core::indexed(QStringLiteral("ZahlPanel"), row)),
                                  controller_.panels[static_cast<size_t>(row)]);
    // Keep this as the last step. Moving the focus runs eventFilter at once, which calls refresh
    // again, and that inner call clears updating_. The inner setFocus finds the field already
    // focused and sends no further event, so the nesting ends there.
    if (controller_.ActiveRow >= 0 && controller_.ActiveRow < fields_.size() && isVisible())
        fields_[controller_.ActiveRow]->setFocus();
    updating_ = false;
}

// Turns a keypad click into key events for the active number field, so that cursor, selection and
// textEdited behave as with real typing. With no active row the click is dropped.
void AnalysisOptionsDialog::pressKey(int key) {
    const int row = controller_.ActiveRow;
    if (row < 0 || row >= fields_.size()) return;
    QLineEdit* target = fields_[row];
    target->setFocus();
    const core::KeypadPress press = core::KeypadKeyPress(key);
    const Qt::KeyboardModifiers mods = press.shift ? Qt::ShiftModifier : Qt::NoModifier;
    // The event queue takes ownership of the posted events and delivers them after this handler
    // returns, the press before the release.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, press.qtKey, mods, press.text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, press.qtKey, mods, press.text));
}

void AnalysisOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controller_.dialogTop = platform::pixelsToTwips(y());
    // The refresh in the constructor ran while the window was invisible and skipped the focus
    // step; this one sets it.
    refresh();
}

// Reports focus and mouse events to the controller under the widgets' object names. Only a double
// click on an option button is consumed; everything else goes on to the base class.
bool AnalysisOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    for (int row = 0; row < fields_.size(); ++row) {
        const bool field = watched == fields_[row];
        if (field && event->type() == QEvent::FocusIn) {
            controller_.fieldFocus(row);
            refresh();
        } else if (field && event->type() == QEvent::FocusOut) {
            // The text goes first so that fieldLostFocus works on the final entry.
            controller_.setFieldText(row, fields_[row]->text());
            controller_.fieldLostFocus(row);
        } else if (event->type() == QEvent::MouseButtonPress &&
                   (name == core::indexed(QStringLiteral("ZahlLabel"), row) ||
                    name == core::indexed(QStringLiteral("ZahlPanel"), row))) {
            controller_.rowClick(row);
            // A label or panel does not take the focus from a click, so the press is passed on to
            // the field of the same row.
            fields_[row]->setFocus();
            refresh();
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < options_.size(); ++i)
            if (watched == options_[i]) {
                takeTexts();
                controller_.optionDoubleClick(i);
                if (controller_.hidden && controller_.accepted)
                    accept();
                else
                    refresh();
                // Consumed, since the radio button would otherwise handle the double click as
                // another press.
                return true;
            }
    }
    if (event->type() == QEvent::FocusIn && !name.startsWith(QLatin1String("ZahlFeld")) &&
        (name.startsWith(QLatin1String("OptionButton")) || name.startsWith(QLatin1String("DeviceOption")) ||
         name.startsWith(QLatin1String("GraphModeOption")) || name == QLatin1String("OkButton") ||
         name == QLatin1String("EscButton"))) {
        // The cast is valid because the type was tested above. The controller is told whether the
        // mouse brought the focus, as opposed to Tab or a call from the program.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        controller_.otherFocus(name, reason == Qt::MouseFocusReason);
    }
    return QDialog::eventFilter(watched, event);
}

// The Esc key and the window's close button arrive here as well. esc() is left out only when the
// controller is already hidden without being accepted, so a finished cancel is not run twice.
void AnalysisOptionsDialog::reject() {
    if (!controller_.hidden || controller_.accepted) controller_.esc();
    QDialog::reject();
}

platform::Reply presentAnalysisOptionsDialog(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<AnalysisOptionsDialog, AnalysisOptionsController>(prompt);
}

// Registers under kDialogName, the name the constructor also gives the base class.
void registerAnalysisOptionsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(AnalysisOptionsController::kDialogName),
                               presentAnalysisOptionsDialog);
}

}  // namespace numaris::statistics::ui
