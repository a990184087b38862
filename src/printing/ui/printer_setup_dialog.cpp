/*
 * Shows the slip printer form and the list printer form as Qt dialogs built from one template. The
 * form holds the logic and a control table with captions, values and colours; the dialog builds
 * one widget per named entry and picks the widget type by the name. User input goes to a method of
 * the form, and refresh() then copies the table back into the widgets. While it does so, the flag
 * updating_ keeps these writes from being taken for input.
 */
#include "printing/ui/printer_setup_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <type_traits>

#include "core/entry_field.h"
#include "platform/qt/qt_interaction.h"
#include "printing/printer_setup.h"
#include "shell/ui/control_table_view.h"

namespace numaris::printing::ui {
namespace {

using core::ControlProp;

// The frame a control lies in ("" the dialog itself).
QString parentOf(const QString& name, bool slip) {
    // These names share no prefix, so they are listed. In the slip form LeftValue lies in the
    // offset editor, while in the list form the prefix "Left" leads to InputFrame; hence the
    // separate branch for slip.
    static const QStringList versatz{"LeftText", "LeftPanel", "LeftValue", "TopText",
                                     "TopPanel", "TopValue",  "VersatzOk", "VersatzEsc"};
    if (name.startsWith(QLatin1String("PrinterTypeOption"))) return QStringLiteral("PrinterTypeFrame");
    if (name.startsWith(QLatin1String("IfControl"))) return QStringLiteral("InterfaceFrame");
    if (slip) {
        if (name.startsWith(QLatin1String("Check")) || name == QLatin1String("UseSmallFont"))
            return QStringLiteral("OptionFrame");
        if (name.startsWith(QLatin1String("Margins")) || name.startsWith(QLatin1String("Mark")))
            return QStringLiteral("InputFrame");
        if (versatz.contains(name)) return QStringLiteral("VersatzFrame");
        return QString();
    }
    if (name.startsWith(QLatin1String("Init")) || name.startsWith(QLatin1String("Bold")) ||
        name.startsWith(QLatin1String("Normal")))
        return QStringLiteral("OptionFrame");
    if (name.startsWith(QLatin1String("Left")) || name.startsWith(QLatin1String("Width")) ||
        name.startsWith(QLatin1String("Length")))
        return QStringLiteral("InputFrame");
    return QString();
}

// The control a label's access key reaches.
QString buddyOf(const QString& label) {
    // LeftText leads to LeftValue in this way. A label that matches no rule gives an empty name,
    // for which the constructor falls back to InitValue.
    if (label.endsWith(QLatin1String("Text")))
        return QString(label).replace(QStringLiteral("Text"), QStringLiteral("Value"));
    if (label == QLatin1String("Drucker")) return QStringLiteral("lstPrinters");
    if (label == QLatin1String("PrinterTypeLabel")) return QStringLiteral("PrinterTypeOption(0)");
    // Must stand before the test for "Interface", which also matches "Interface(1)" and would lead
    // to the port buttons.
    if (label.startsWith(QLatin1String("Interface(1)"))) return QStringLiteral("LeftValue");
    if (label.startsWith(QLatin1String("Interface"))) return QStringLiteral("IfControl(0)");
    if (label == QLatin1String("Options")) return QStringLiteral("CheckAdress");
    if (label == QLatin1String("Setup")) return QStringLiteral("Margins(0)");
    return QString();
}

// Decides both which controls the constructor builds first and which of them build() turns into
// group boxes.
bool isFrame(const QString& name) {
    return name.endsWith(QLatin1String("Frame"));
}

// The dialog for one form type. It keeps only a reference to the form, which therefore has to
// outlive it. The form is the single source of what is shown: widgets are changed through the
// table and refresh(), not directly in the slots.
template <class Form>
class PrinterSetupDialog : public shell::ui::ControlTableDialog {
    // Used in `if constexpr`, so that calls such as hover() or versatzOk() are not instantiated
    // for the other form, which need not have them.
    static constexpr bool kSlip = std::is_same_v<Form, SlipPrinterForm>;

  public:
    explicit PrinterSetupDialog(Form& form) : ControlTableDialog(Form::kDialogName, nullptr), form_(form) {
        const core::ControlTable& t = form_.controls();
        QStringList names = t.names();
        // Frames first, so that what lies in them finds its parent.
        std::stable_partition(names.begin(), names.end(), [](const QString& n) { return isFrame(n); });
        for (const QString& name : names) {
            if (name.isEmpty()) continue;
            QWidget* parent = this;
            const QString frame = parentOf(name, kSlip);
            // If the frame is not in the table, the control is placed directly in the dialog.
            if (!frame.isEmpty() && controls_.contains(frame)) parent = controls_.value(frame);
            build(name, parent);
        }
        // A value field lies over its panel.
        for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
            if (it.key().endsWith(QLatin1String("Value"))) it.value()->raise();
        // raise() puts a widget on top of its siblings, so this has to come after the loop;
        // otherwise value fields would lie over the offset editor.
        if (QWidget* v = controls_.value(QStringLiteral("VersatzFrame"))) v->raise();
        // The access key of a label moves to the control it names.
        for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
            if (auto* l = qobject_cast<QLabel*>(it.value())) {
                QWidget* buddy = controls_.value(buddyOf(it.key()));
                // If InitValue does not exist either, the pointer is null and the label simply has
                // no buddy.
                if (!buddy) buddy = controls_.value(QStringLiteral("InitValue"));
                l->setBuddy(buddy);
            }
        // Without mouse tracking Qt sends move events only while a mouse button is held, and
        // mouseMoveEvent would miss plain hovering.
        setMouseTracking(kSlip);
        refresh();
    }

    // activate() may change the control table, so the widgets are brought up to date after it, at
    // each show and not just once in the constructor.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        form_.activate();
        refresh();
    }

    // Over the form itself the status line shows its default text.
    void mouseMoveEvent(QMouseEvent* event) override {
        if constexpr (kSlip) form_.hover(QString());
        QDialog::mouseMoveEvent(event);
    }

    // Qt calls this for the Esc key and when the window is closed, and buttonClicked calls it for
    // EscButton. The form's esc() runs only if the form is not already marked as closed.
    void reject() override {
        if (!form_.closed) form_.esc();
        QDialog::reject();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if constexpr (kSlip) {
            // The status line explains the button under the mouse.
            if (event->type() == QEvent::MouseMove && qobject_cast<QPushButton*>(watched))
                form_.hover(watched->objectName());
        }
        // Null for widgets other than line edits, which then pass by both blocks below.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A code of 0 stands for a key the form is not asked about; it goes on to the field as
            // normal typing.
            const int16_t code = key == Qt::Key_Return || key == Qt::Key_Enter ? core::keys::Enter
                                 : key == Qt::Key_Up                           ? core::keys::Up
                                 : key == Qt::Key_Down                         ? core::keys::Down
                                                                               : 0;
            // Enter, Down and Up move between the fields and are not typed.
            const QString to = code != 0 ? form_.fieldKey(edit->objectName(), code) : QString();
            // An empty answer from fieldKey means no move, and the field handles the key itself.
            if (!to.isEmpty()) {
                // The focus moves outside the refresh, so that the field left sees its focus-out.
                form_.focus.clear();
                if (QWidget* target = controls_.value(to)) {
                    // updating_ is still false here, so the focus events caused by setFocus()
                    // reach the form as fieldLostFocus and fieldFocus. form_.focus was cleared
                    // first so that an older request does not pull the focus elsewhere in the
                    // refresh below.
                    target->setFocus();
                    if (auto* e = qobject_cast<QLineEdit*>(target)) e->selectAll();
                }
                refresh();
                // The key is used up here. Passed on, Enter would reach the dialog and press its
                // default button as well.
                return true;
            }
        }
        // Focus changes made by refresh() itself are not reported to the form.
        if (edit && !updating_) {
            if (event->type() == QEvent::FocusIn) {
                form_.fieldFocus(edit->objectName());
                refreshLater();
            } else if (event->type() == QEvent::FocusOut) {
                form_.fieldLostFocus(edit->objectName());
                refreshLater();
            }
        }
        return QDialog::eventFilter(watched, event);
    }

  private:
    // The first matching test decides, so the order matters: VersatzFrame has to be caught by
    // isFrame before the button test, which accepts each remaining name beginning with "Versatz".
    void build(const QString& name, QWidget* parent) {
        const core::ControlTable& t = form_.controls();
        const QString caption = t.caption(name);
        if (name == QLatin1String("lstPrinters")) {
            auto* list = new QListWidget(parent);
            keep(list, name, false);
            connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
                // refresh() also triggers this signal when it selects a row, and clearing the list
                // reports row -1. Neither is a choice by the user.
                if (updating_ || row < 0) return;
                form_.clickPrinter(row);
                refresh();
            });
            connect(list, &QListWidget::itemDoubleClicked, this, [this] { okClicked(); });
        } else if (isFrame(name)) {
            auto* g = new QGroupBox(caption, parent);
            // The offset editor lies over other controls.
            g->setAutoFillBackground(name == QLatin1String("VersatzFrame"));
            keep(g, name, false);
        } else if (name.startsWith(QLatin1String("PrinterTypeOption")) ||
                   name.startsWith(QLatin1String("IfControl"))) {
            auto* b = new QRadioButton(caption, parent);
            keep(b, name, false);
            const bool kind = name.startsWith(QLatin1String("PrinterTypeOption"));
            // Takes the character before the closing bracket, so "IfControl(2)" gives 2. This
            // holds for one-digit indices, 0 to 9.
            const int n = name.at(name.size() - 2).digitValue();
            // clicked is sent when the user presses the button, but not for setChecked() in
            // refresh().
            connect(b, &QRadioButton::clicked, this, [this, kind, n] {
                if (updating_) return;
                if (kind)
                    form_.clickKind(n == 0);
                else
                    form_.clickPort(n);
                refresh();
            });
        } else if (name.startsWith(QLatin1String("Check")) || name == QLatin1String("UseSmallFont")) {
            auto* b = new QCheckBox(caption, parent);
            keep(b, name, false);
            connect(b, &QCheckBox::clicked, this, [this, name](bool on) {
                if (updating_) return;
                checkClicked(name, on);
                refresh();
            });
        } else if (name.endsWith(QLatin1String("Value"))) {
            auto* e = new QLineEdit(parent);
            keep(e, name, true);
            // textEdited is sent for typing but not for setText(), so this slot needs no test of
            // updating_.
            connect(e, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                form_.fieldChanged(name, text);
                refresh();
            });
        } else if (name.endsWith(QLatin1String("Panel"))) {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::Panel);
            f->setFrameShadow(QFrame::Sunken);
            f->setAutoFillBackground(true);
            keep(f, name, false);
        } else if (name.endsWith(QLatin1String("Button")) || name.startsWith(QLatin1String("Versatz")) ||
                   name.startsWith(QLatin1String("Margins"))) {
            auto* b = new QPushButton(caption, parent);
            // Push buttons in a dialog are auto-default by themselves, and Enter would then press
            // whichever of them has the focus. Switched off here, Enter is left to OkButton, the
            // one set as default below.
            b->setAutoDefault(false);
            keep(b, name, kSlip && name.endsWith(QLatin1String("Button")));
            b->setMouseTracking(kSlip && name.endsWith(QLatin1String("Button")));
            if (name.startsWith(QLatin1String("Margins"))) {
                b->setFlat(true);
                b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 2px;"));
            }
            if (name == QLatin1String("OkButton")) b->setDefault(true);
            connect(b, &QPushButton::clicked, this, [this, name] { buttonClicked(name); });
        } else {
            // What matches none of the tests becomes a label, for example "Drucker", "Setup" or
            // the names ending in "Text".
            auto* l = new QLabel(caption, parent);
            keep(l, name, false);
        }
    }

    void checkClicked(const QString& name, bool on) {
        // Four boxes have a method of their own in the form; the others, UseSmallFont among them,
        // go to setBox by name. In the list printer dialog a click calls no form method, and the
        // refresh() that follows puts the box back to the state in the table.
        if constexpr (kSlip) {
            if (name == QLatin1String("CheckTop"))
                form_.clickTop(on);
            else if (name == QLatin1String("CheckAdress"))
                form_.clickAddress(on);
            else if (name == QLatin1String("CheckLandscape"))
                form_.clickLandscape(on);
            else if (name == QLatin1String("CheckUpsideDown"))
                form_.clickUpsideDown(on);
            else
                form_.setBox(name, on);
        }
    }

    // Shared by OkButton and a double click in the printer list. ok() runs while the dialog is
    // still open, before accept() ends it.
    void okClicked() {
        form_.ok();
        accept();
    }

    void buttonClicked(const QString& name) {
        // OkButton and EscButton return at once, past the refresh() at the end, because the dialog
        // is closing.
        if (name == QLatin1String("OkButton")) return okClicked();
        if (name == QLatin1String("EscButton")) return reject();
        if constexpr (kSlip) {
            if (name.startsWith(QLatin1String("Margins")))
                form_.clickMargins(name.at(name.size() - 2).digitValue());
            else if (name == QLatin1String("VersatzOk"))
                form_.versatzOk();
            else if (name == QLatin1String("VersatzEsc"))
                form_.versatzEsc();
            else if (name == QLatin1String("TestButton"))
                form_.testPrint();
            else if (name == QLatin1String("GameSelectButton"))
                form_.selectGame();
        }
        refresh();
    }

    // Queued, so that refresh() runs after the current focus event is finished. It may set the
    // focus itself, which would start another focus change in the middle of the first. Since the
    // call is bound to this dialog, Qt drops it if the dialog is destroyed before.
    void refreshLater() {
        QMetaObject::invokeMethod(
            this, [this] { refresh(); }, Qt::QueuedConnection);
    }

    // Copies the control table into the widgets. updating_ is true from the first line to the
    // last, so an early return added in between would leave the dialog ignoring list clicks and
    // focus changes.
    void refresh() {
        updating_ = true;
        const core::ControlTable& t = form_.controls();
        shell::ui::applyControlPlaces(this, t, controls_);
        for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
            const QString& name = it.key();
            QWidget* w = it.value();
            const QVariant enabled = t.get(name, ControlProp::Enabled);
            // An invalid value means the table says nothing about this property, and the widget
            // keeps its state.
            if (enabled.isValid()) w->setEnabled(enabled.toBool());
            const QString caption = t.caption(name);
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                const QStringList items = t.items(name);
                QStringList shown;
                for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
                // The list is refilled only if its entries differ, because clear() also loses the
                // selection and the scroll position.
                if (shown != items) {
                    list->clear();
                    list->addItems(items);
                }
                const int row = t.get(name, ControlProp::Value).toInt();
                if (list->currentRow() != row) list->setCurrentRow(row);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                g->setTitle(caption);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setText(caption);
                // Radio buttons, check boxes and push buttons all arrive in this branch, but push
                // buttons are not checkable here and have no state to set.
                if (b->isCheckable()) b->setChecked(t.checked(name));
                const QVariant fore = t.get(name, ControlProp::ForeColor);
                if (name.startsWith(QLatin1String("Margins")) && fore.isValid() &&
                    t.isSet(name, ControlProp::ForeColor)) {
                    QPalette pal = b->palette();
                    pal.setColor(QPalette::ButtonText, shell::ui::fromBgr(fore.toInt()));
                    b->setPalette(pal);
                }
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const QString text = t.get(name, ControlProp::Value).toString();
                // setText() moves the cursor to the end. As refresh() follows each typed
                // character, writing an equal text again would make it impossible to edit in the
                // middle of a field.
                if (e->text() != text) e->setText(text);
                if (t.isSet(name, ControlProp::BackColor)) {
                    QPalette pal = e->palette();
                    pal.setColor(QPalette::Base,
                                 shell::ui::fromBgr(t.get(name, ControlProp::BackColor).toInt()));
                    e->setPalette(pal);
                }
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(caption);
            }
        }
        // The form asks for the focus by putting a control name into form_.focus. The request is
        // served once and then cleared; left in place, it would pull the focus back at each later
        // refresh.
        if (!form_.focus.isEmpty()) {
            if (QWidget* w = controls_.value(form_.focus)) {
                if (form_.focus.endsWith(QLatin1String("Value")))
                    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
                w->setFocus();
            }
            form_.focus.clear();
        }
        updating_ = false;
    }

    Form& form_;
    bool updating_ = false;
};

template <class Form>
platform::Reply present(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<PrinterSetupDialog<Form>, Form>(prompt);
}

}  // namespace

platform::Reply presentSlipPrinterDialog(const platform::Prompt& prompt) {
    return present<SlipPrinterForm>(prompt);
}

platform::Reply presentListPrinterDialog(const platform::Prompt& prompt) {
    return present<ListPrinterForm>(prompt);
}

// Uses the same kDialogName constants that the dialog constructor passes to its base class, so
// each form's name is kept in one place.
void registerPrinterSetupDialogs(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(SlipPrinterForm::kDialogName), presentSlipPrinterDialog);
    interaction.registerDialog(QString::fromLatin1(ListPrinterForm::kDialogName), presentListPrinterDialog);
}

}  // namespace numaris::printing::ui
