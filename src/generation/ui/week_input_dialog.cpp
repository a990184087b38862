/*
 * Builds the week input window from the controller's control table and links its widgets to that
 * controller, which holds the entry's texts, checks, focus and outcome. A signal or key goes to
 * the controller first; afterEvent then closes the window or copies the controller's state back
 * through refresh and moveFocus. The updating_ flag marks the times when the dialog itself changes
 * widgets, so that eventFilter does not report these focus changes as the person's. Key presses
 * pass eventFilter before the field changes its text, which lets lastKey_ carry the key into the
 * text handler.
 */
#include "generation/ui/week_input_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "core/entry_field.h"
#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/error_guard.h"
#include "shell/ui/control_table_view.h"

namespace numaris::generation::ui {

namespace {

using core::ControlProp;
using shell::ui::fromBgr;

// Prefixes of the control names as well as the row names the controller takes: "Runs" gives
// RunsLabel, RunsPanel, RunsFeld and RunsSpin. The position is also the index into numberFields_,
// so the order here and the loops to 3 belong together.
const char* const kRows[] = {"Duration", "Runs", "Dummy"};

// Handlers run under the command guard: an error ends in the program's report, not in Qt.
void guard(const std::function<void()>& handler) {
    // Callers capture locals by reference and read the result straight after the call, as
    // eventFilter does with taken, so the handler has to run before this returns.
    shell::RunGuarded(QStringLiteral("WeekInput"), handler);
}

QString at(const char* name, int index) {
    return core::indexed(QString::fromLatin1(name), index);
}

// Starts from the widget's present palette, so a colour the table does not give stays as it was. A
// background of 0 also counts as not given, while a foreground of 0 is applied as black.
void setColors(QWidget* w, const core::ControlTable& t, const QString& name, QPalette::ColorRole fore,
               QPalette::ColorRole back) {
    QPalette pal = w->palette();
    const QVariant f = t.get(name, ControlProp::ForeColor);
    const QVariant b = t.get(name, ControlProp::BackColor);
    if (f.isValid()) pal.setColor(fore, fromBgr(f.toInt()));
    if (b.isValid() && b.toInt() != 0) pal.setColor(back, fromBgr(b.toInt()));
    w->setPalette(pal);
}

}  // namespace

// Makes the widgets once; places, states and colours come from refresh at the end. The controller
// is held by reference and the destructor still writes to it, so it must outlive the dialog.
WeekInputDialog::WeekInputDialog(WeekInputController& controller, QWidget* parent)
    : ControlTableDialog(WeekInputController::kDialogName, parent), controller_(controller) {
    // The children inherit this bold font, and refresh measures their captions in it when it
    // widens them.
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const core::ControlTable& t = controller_.controls();
    // keep files the widget under its table name in controls_, where the buddy lines and refresh
    // find it again.
    const auto label = [&](const QString& name, QWidget* parentWidget) {
        auto* l = new QLabel(t.caption(name), parentWidget);
        keep(l, name);
        return l;
    };
    const auto spinRow = [&](const QString& panel, const QString& field, const QString& spin,
                             Qt::Alignment align) {
        const SpinField s = addSpinField(this, panel, field, spin, {align, 17, 9, 9, true});
        return s;
    };
    for (int i = 0; i < 2; ++i) {
        label(at("WeekLabel", i), this);
        const SpinField s = spinRow(at("WeekPanel", i), at("WeekFeld", i), at("WeekSpin", i), Qt::AlignLeft);
        weekFields_[size_t(i)] = s.field;
        s.field->setMaxLength(64);
        // The caption is a child of the panel and has an object name of its own. refresh reaches
        // it as the first QLabel found in the panel, so another label put in there could receive
        // the text instead.
        auto* panelText = new QLabel(controls_.value(at("WeekPanel", i)));
        panelText->setObjectName(at("WeekPanel", i) + QStringLiteral("Caption"));
        panelText->setGeometry(4, 2, platform::twipsToPixels(WeekInputController::kWeekFieldWidth), 15);
        for (auto [button, step] : {std::pair{s.up, int16_t(1)}, std::pair{s.down, int16_t(-1)}}) {
            // Tab goes from one week field to the next; a click on an arrow steps the field.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, i, step] {
                guard([&] { controller_.spinWeek(i, step); });
                afterEvent();
            });
        }
        // textEdited comes from the person's edits and not from setText, so refresh does not call
        // back into the controller here. The key is taken and cleared before the call: Backspace
        // hands over 8 once, and a following edit without a key press hands over 0.
        connect(s.field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            const int16_t key = lastKey_;
            lastKey_ = 0;
            guard([&] { controller_.typed(i, text, weekFields_[size_t(i)]->cursorPosition(), key); });
            afterEvent();
        });
        label(at("WeekText", i), this);
        // The cast holds because label() made this control as a QLabel. The buddy lets the label's
        // shortcut key, if its caption has one, put the focus into the field.
        static_cast<QLabel*>(controls_.value(at("WeekLabel", i)))->setBuddy(s.field);
    }
    for (int r = 0; r < 3; ++r) {
        const QString row = QString::fromLatin1(kRows[r]);
        label(row + QStringLiteral("Label"), this);
        const SpinField s = spinRow(row + QStringLiteral("Panel"), row + QStringLiteral("Feld"),
                                    row + QStringLiteral("Spin"), Qt::AlignRight);
        numberFields_[size_t(r)] = s.field;
        static_cast<QLabel*>(controls_.value(row + QStringLiteral("Label")))->setBuddy(s.field);
        for (auto [button, step] : {std::pair{s.up, int16_t(1)}, std::pair{s.down, int16_t(-1)}}) {
            connect(button, &QToolButton::clicked, this, [this, row, step] {
                guard([&] { controller_.spinNumber(row, step); });
                afterEvent();
            });
        }
        connect(s.field, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            guard([&] { controller_.numberTyped(row, text); });
            afterEvent();
        });
    }
    for (int i = 0; i < WeekInputController::kOptionBoxes; ++i) {
        auto* b = new QCheckBox(t.caption(at("WO", i)), this);
        keep(b, at("WO", i));
        // The box has already toggled when clicked arrives. The refresh in afterEvent sets it to
        // what the controller says, so a choice the controller did not take over does not stay
        // visible.
        connect(b, &QCheckBox::clicked, this, [this, i](bool on) {
            if (updating_) return;
            guard([&] { controller_.optionClicked(i, on); });
            afterEvent();
        });
    }
    const auto frame = [&](const char* n) {
        auto* box = new QGroupBox(t.caption(QString::fromLatin1(n)), this);
        keep(box, QString::fromLatin1(n));
        return box;
    };
    // Radio buttons with the same parent exclude each other in Qt. Each pair therefore needs its
    // own group box as parent; directly in the dialog, the graph and standard choices would switch
    // each other off.
    QGroupBox* graph = frame("GraphModeFrame");
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(t.caption(at("GraphModeOption", i)), graph);
        keep(b, at("GraphModeOption", i));
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (updating_) return;
            controller_.graphOptionClicked(i);
            afterEvent();
        });
    }
    QGroupBox* standard = frame("StandardFrame");
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(t.caption(at("StandardOption", i)), standard);
        keep(b, at("StandardOption", i));
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (updating_) return;
            controller_.standardOptionClicked(i);
            afterEvent();
        });
    }
    auto* store = new QCheckBox(t.caption(QStringLiteral("StandardStore")), standard);
    keep(store, QStringLiteral("StandardStore"));
    connect(store, &QCheckBox::clicked, this, [this](bool on) {
        if (updating_) return;
        controller_.standardStoreClicked(on);
        afterEvent();
    });
    QGroupBox* forms = frame("PartnershipModeFrame");
    QGroupBox* types = frame("PartnershipTypeFrame");
    // The numbering starts at 1 and runs through both frames: 1 to 4 lie in the first, 5 to 8 in
    // the second. These are check boxes, so Qt excludes none of them; the checks shown after a
    // click are the controller's.
    for (int i = 1; i <= 8; ++i) {
        auto* b = new QCheckBox(t.caption(at("PartnerOption", i)), i <= 4 ? forms : types);
        keep(b, at("PartnerOption", i));
        // pressed comes before the box changes its state and clicked after it, so the controller
        // hears of the press while the old check still stands.
        connect(b, &QCheckBox::pressed, this, [this, i] { controller_.partnerMouseDown(i); });
        connect(b, &QCheckBox::clicked, this, [this, i](bool on) {
            if (updating_) return;
            guard([&] { controller_.partnerClicked(i, on); });
            afterEvent();
        });
    }
    auto* calc = new QFrame(this);
    calc->setFrameShape(QFrame::Panel);
    calc->setFrameShadow(QFrame::Raised);
    keep(calc, QStringLiteral("CalcFrame"));
    // The keys never take the focus: what they send goes to the field being typed in.
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        auto* key = new QPushButton(controller_.keypad.keys[size_t(i)].caption, calc);
        key->setObjectName(QStringLiteral("Digit(%1)").arg(i));
        key->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // trigger a key of the pad.
        key->setAutoDefault(false);
        // The press and the completed click are reported separately: a press released outside the
        // key gives the first call without the second.
        connect(key, &QPushButton::pressed, this, [this, i] { controller_.keypadKeyDown(i); });
        connect(key, &QPushButton::clicked, this, [this, i] {
            guard([&] { controller_.keypadKey(i); });
            afterEvent();
        });
        keys_[size_t(i)] = key;
    }
    QPushButton* ok = addOkEsc(t, false);
    // The window is not closed here. afterEvent does that once the controller has set closed; as
    // long as it has not, the dialog stays open and shows the controller's state.
    connect(ok, &QPushButton::clicked, this, [this] {
        guard([&] { controller_.ok(); });
        afterEvent();
    });
    // Set on the press, so the flag already stands when the button's clicked signal follows. It
    // lives in the shared input state, not in this controller.
    connect(escButton(), &QPushButton::pressed, this, [] { core::input().EntryErrorPending = true; });
    // Each handler is a lambda of its own, not a member pointer: GCC 12's vptr check (the sanitizer
    // build) calls a member pointer reached through a captured `this` on the wrong object.
    const auto button = [&](const char* n, std::function<void()> handler) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QPushButton(t.caption(name), this);
        b->setAutoDefault(false);
        keep(b, name);
        // The handler is moved into the connection, because the helper's parameter no longer
        // exists when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
            guard(handler);
            afterEvent();
        });
    };
    button("ChangeButton", [this] { controller_.changeButton(); });
    button("SpielformButton", [this] { controller_.spielformButton(); });
    button("FilterButton", [this] { controller_.filterButton(); });
    // A message of the entry is shown by a timer after the event: its correction and selection then.
    controller_.shown = [this] { afterEvent(); };
    // Has to come last: refresh goes through both week fields, the three number fields and all
    // keypad keys without testing for null.
    refresh();
}

// The callback captures this dialog, while the controller lives on. Without the reset, a message
// shown later would call into a destroyed window.
WeekInputDialog::~WeekInputDialog() {
    controller_.shown = nullptr;
}

// Gives nullptr for a name that is not in kRows; the comparison is case-sensitive.
QLineEdit* WeekInputDialog::numberField(const QString& row) const {
    for (int r = 0; r < 3; ++r)
        if (row == QLatin1String(kRows[r])) return numberFields_[size_t(r)];
    return nullptr;
}

// Copies the controller's whole state into the widgets and can be repeated at will. Disabling or
// hiding the focused widget makes Qt move the focus, and updating_ keeps eventFilter from passing
// that on to the controller.
void WeekInputDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    // Places come first, since the widening of captions in the loop starts from the width set
    // here.
    shell::ui::applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        const QVariant enabled = t.get(name, ControlProp::Enabled);
        if (enabled.isValid()) w->setEnabled(enabled.toBool());
        // Captions and boxes are at least as wide as their text in this font.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
        // Check boxes, radio buttons and push buttons all end in this branch, so it stands for
        // every button kind; isCheckable keeps the push buttons out of the check query.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(t.caption(name));
            // setChecked emits no clicked signal. Qt does not uncheck the checked radio button of
            // a group directly, so a change of choice comes about when its sibling is set to true.
            if (b->isCheckable()) b->setChecked(controller_.checked(name));
            setColors(b, t, name, QPalette::ButtonText, QPalette::Button);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            g->setTitle(t.caption(name));
            setColors(g, t, name, QPalette::WindowText, QPalette::Window);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t.caption(name));
            setColors(l, t, name, QPalette::WindowText, QPalette::Window);
        } else if (auto* f = qobject_cast<QLineEdit*>(w)) {
            // Only the colours are set here; the texts follow below, where they are compared
            // first.
            setColors(f, t, name, QPalette::Text, QPalette::Base);
        } else if (name.startsWith(QLatin1String("WeekPanel"))) {
            if (auto* caption = w->findChild<QLabel*>()) caption->setText(t.caption(name));
        }
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit* f = weekFields_[size_t(i)];
        // setText puts the cursor at the end and drops the selection, so an unchanged text is left
        // alone and typing in the middle is not disturbed. After a real change the cursor goes
        // where the controller wants it.
        if (f->text() != controller_.weekText(i)) {
            f->setText(controller_.weekText(i));
            f->setCursorPosition(controller_.cursor(i));
        }
        // A selection the controller made since the last refresh (after a message, for instance).
        if (controller_.selectionSerial != appliedSelection_ && controller_.focused == at("WeekFeld", i) &&
            controller_.selectionLength(i) > 0 && controller_.CurrentWeekField == i)
            f->setSelection(controller_.selectionStart(i), controller_.selectionLength(i));
        f->raise();
    }
    // Taken over after the loop, so that both fields are tested against the same old value. A
    // serial that fitted neither field counts as applied too.
    appliedSelection_ = controller_.selectionSerial;
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        const core::KeypadKey& key = controller_.keypad.keys[size_t(i)];
        keys_[size_t(i)]->setText(key.caption);
        // The places are in twips and relative to CalcFrame, the parent of the keys. A key without
        // a caption stays hidden even if it is marked visible.
        keys_[size_t(i)]->setGeometry(
            platform::twipsToPixels(key.place.left), platform::twipsToPixels(key.place.top),
            platform::twipsToPixels(key.place.width), platform::twipsToPixels(key.place.height));
        keys_[size_t(i)]->setVisible(key.visible && !key.caption.isEmpty());
    }
    for (int r = 0; r < 3; ++r) {
        QLineEdit* f = numberFields_[size_t(r)];
        const QString text = controller_.numberText(QString::fromLatin1(kRows[r]));
        if (f->text() != text) f->setText(text);
        f->raise();
    }
    updating_ = false;
}

// Puts the focus on the control the controller names. An unknown name, a hidden or disabled
// control, or one that already has the focus changes nothing.
void WeekInputDialog::moveFocus() {
    QWidget* target = controls_.value(controller_.focused);
    if (!target || !target->isVisible() || !target->isEnabled() || target->hasFocus()) return;
    // The controller already ran the focus handlers of this move.
    // The selection is the controller's (refresh applies each new one once): a field that has no
    // focus while a message was up keeps what was typed since.
    updating_ = true;
    // In an active window setFocus delivers both focus events before it returns, so the flag
    // around it covers the field left and the field entered.
    target->setFocus();
    updating_ = false;
}

// Follows the controller calls that may close the window or move the focus. Once closed is set,
// accepted picks the result and no widget is touched any more; QDialog::reject is called directly,
// as the controller has already finished.
void WeekInputDialog::afterEvent() {
    if (controller_.closed) {
        if (controller_.accepted)
            accept();
        else
            QDialog::reject();
        return;
    }
    // The order matters: moveFocus passes over hidden or disabled controls, and refresh has just
    // brought both states up to date.
    refresh();
    moveFocus();
}

void WeekInputDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The top edge, without the window frame, is handed over in twips before activate(), so that
    // it is already known there.
    controller_.dialogTop = platform::pixelsToTwips(geometry().top());
    guard([&] { controller_.activate(); });
    refresh();
    moveFocus();
}

void WeekInputDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    controller_.dialogTop = platform::pixelsToTwips(geometry().top());
}

// Qt sends ActivationChange on losing the activation as well; isActiveWindow lets only the return
// through. If the controller was closed meanwhile, afterEvent ends the dialog here.
void WeekInputDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Back from an error message: its correction is in the controller.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) afterEvent();
}

// Sees the events of the week and number fields before the fields do. Returning true keeps a key
// from the field; what is not taken goes on to the base class.
bool WeekInputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (updating_) return QDialog::eventFilter(watched, event);
    // A message box taking and giving back the activation moves no focus between the fields: their
    // focus handlers (and the final check on leaving) run only when the person moves on.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QDialog::eventFilter(watched, event);
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != weekFields_[size_t(i)]) continue;
        if (event->type() == QEvent::FocusIn) {
            guard([&] {
                // SetDateSelection is given no index, so the controller is told first which field
                // has the focus.
                controller_.weekFieldFocus(i);
                controller_.SetDateSelection();
            });
            refresh();
            auto* f = weekFields_[size_t(i)];
            // Applied without a look at selectionSerial: refresh uses each serial once, but a
            // field entered again needs its selection again.
            if (controller_.selectionLength(i) > 0)
                f->setSelection(controller_.selectionStart(i), controller_.selectionLength(i));
        } else if (event->type() == QEvent::FocusOut) {
            guard([&] { controller_.weekFieldLostFocus(i); });
            // Not just refresh: the controller may name another control for the focus, and
            // moveFocus goes there without running the focus handlers a second time.
            afterEvent();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Remembered for the textEdited handler, which runs after this filter: Backspace gives
            // 8, Delete 46 and any other key 0, which also wipes a value left by a key that
            // changed no text.
            lastKey_ = key == Qt::Key_Backspace ? int16_t(8)
                       : key == Qt::Key_Delete  ? int16_t(46)
                                                : int16_t(0);
            const int16_t code = key == Qt::Key_Up     ? core::keys::Up
                                 : key == Qt::Key_Down ? core::keys::Down
                                                       : 0;
            bool taken = false;
            // taken starts as false, so a key whose handler ends in an error still reaches the
            // field.
            if (code) guard([&] { taken = controller_.weekFieldKey(i, code); });
            if (taken) {
                afterEvent();
                return true;
            }
        }
    }
    for (int r = 0; r < 3; ++r) {
        if (watched != numberFields_[size_t(r)]) continue;
        const QString row = QString::fromLatin1(kRows[r]);
        if (event->type() == QEvent::FocusIn) {
            controller_.numberFieldFocus(row);
            // Only refresh here and on leaving: a focus change between number fields neither
            // closes the window nor moves the focus further.
            refresh();
        } else if (event->type() == QEvent::FocusOut) {
            controller_.numberFieldLostFocus(row);
            refresh();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Unlike in the week fields, Tab is offered to the controller, as 9. If it is taken,
            // Qt's own step to the next widget does not happen and moveFocus follows the
            // controller. Shift+Tab arrives as Key_Backtab and is not offered.
            const int16_t code = key == Qt::Key_Up     ? core::keys::Up
                                 : key == Qt::Key_Down ? core::keys::Down
                                 : key == Qt::Key_Tab  ? int16_t(9)
                                                       : int16_t(0);
            bool taken = false;
            if (code) guard([&] { taken = controller_.numberFieldKey(row, code); });
            if (taken) {
                afterEvent();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Qt comes here for the Escape key and for closing by the title bar. The controller is told
// through esc() unless it is already closed, so its state agrees with the dialog's result.
void WeekInputDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentWeekInputDialog(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<WeekInputDialog, WeekInputController>(prompt);
}

// Registers under the same name the constructor gives its base class, so a prompt for that name
// leads to this dialog.
void registerWeekInputDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(WeekInputController::kDialogName), presentWeekInputDialog);
}

}  // namespace numaris::generation::ui
