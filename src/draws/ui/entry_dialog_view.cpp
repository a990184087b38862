/*
 * Builds one window for several entry forms from the frames, rows, buttons and keypad of an
 * EntryDialog controller, and adds extra widgets where a dynamic_cast finds Spiel77Form or
 * SysG77Form. Input takes one path: takeText copies the edit's text and caret into the
 * controller's row, the controller is called, and afterEvent redraws, moves the focus or closes
 * the window. Keys are caught in eventFilter before the edit sees them, and the on-screen keypad
 * posts ordinary key events into that same path. The widget vectors run parallel to the
 * controller's vectors, so those must keep their size and order while the window exists.
 */
#include "draws/ui/entry_dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/entry_field.h"
#include "core/keypad.h"
#include "core/state.h"
#include "core/ui/money_edit.h"
#include "draws/quoten_form.h"
#include "draws/spiel77_form.h"
#include "draws/spiral_form.h"
#include "draws/sysg77_form.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/ui/dialog_place.h"

namespace numaris::draws::ui {

namespace {

// Red sits in the low byte and blue in the third: 0xFF8040 gives red 64, green 128, blue 255. Bits
// above the third byte are dropped.
QColor colorOf(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The Windows key code of a Qt key press (0 for none the dialogs know).
int16_t virtualKey(const QKeyEvent& e) {
    namespace k = core::keys;
    const int key = e.key();
    // The keypad modifier separates the two digit blocks: a 7 from the number pad becomes Pad0 +
    // 7, one from the main row Digit0 + 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int16_t>((e.modifiers() & Qt::KeypadModifier ? k::Pad0 : k::Digit0) +
                                    (key - Qt::Key_0));
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>('A' + (key - Qt::Key_A));
    switch (key) {
        case Qt::Key_Backspace:
            return k::Backspace;
        case Qt::Key_Tab:
            return k::Tab;
        // Qt reports Shift+Tab as a key of its own. It is mapped to Tab here, and shiftOf supplies
        // the shift bit that tells the direction.
        case Qt::Key_Backtab:
            return k::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return k::Enter;
        case Qt::Key_Escape:
            return k::Esc;
        case Qt::Key_Left:
            return k::Left;
        case Qt::Key_Right:
            return k::Right;
        case Qt::Key_Up:
            return k::Up;
        case Qt::Key_Down:
            return k::Down;
        case Qt::Key_Home:
            return k::Home;
        case Qt::Key_End:
            return k::End;
        case Qt::Key_Delete:
            return k::Delete;
        case Qt::Key_Insert:
            return k::Insert;
        case Qt::Key_Comma:
            return k::Comma;
        case Qt::Key_Period:
            return e.modifiers() & Qt::KeypadModifier ? k::PadDecimal : k::Period;
        case Qt::Key_Slash:
            return k::Slash;
        case Qt::Key_NumLock:
            return k::NumLock;
        case Qt::Key_Shift:
            return k::Shift;
        case Qt::Key_Control:
            return k::Ctrl;
        case Qt::Key_Alt:
            return k::Alt;
        case Qt::Key_Space:
            return k::Space;
        default:
            return 0x7F;  // any other key: refused by every dialog
    }
}

// Modifier bits for keyDown: 1 Shift, 2 Ctrl, 4 Alt, added up, so Ctrl+Shift gives 3. Backtab
// counts as shifted even if the event carries no Shift modifier.
int16_t shiftOf(const QKeyEvent& e) {
    int16_t s = 0;
    if (e.modifiers() & Qt::ShiftModifier || e.key() == Qt::Key_Backtab) s |= 1;
    if (e.modifiers() & Qt::ControlModifier) s |= 2;
    if (e.modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

}  // namespace

// Creates every widget once; later changes of text, colour or visibility are left to refresh. The
// window flags leave out the close button, so closing runs through the form's buttons and keys.
// The controller is kept by reference and must outlive the view.
EntryDialogView::EntryDialogView(EntryDialog& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(controller.dialogName);
    setModal(true);
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    std::vector<QGridLayout*> grids;
    for (const EntryFrame& f : controller.frames) {
        auto* box = new QGroupBox(f.caption, this);
        box->setObjectName(f.name);
        box->installEventFilter(this);
        auto* grid = new QGridLayout(box);
        grids.push_back(grid);
        frames_.push_back(box);
        left->addWidget(box);
    }
    for (size_t i = 0; i < controller.rows.size(); ++i) {
        const EntryRow& r = controller.rows[i];
        // The row names its frame by index, so all frames have to exist before the first row is
        // built.
        QWidget* box = frames_[size_t(r.frame)];
        auto* label = new QLabel(r.label.Caption, box);
        label->setObjectName(r.label.Name);
        auto* edit = new QLineEdit(r.field.Text, box);
        edit->setObjectName(r.field.Name);
        edit->setAlignment(Qt::AlignRight);
        edit->setMinimumWidth(120);
        edit->installEventFilter(this);
        if (dynamic_cast<QuotenForm*>(&controller)) core::ui::makeMoneyEdit(edit);
        label->setBuddy(edit);
        label->installEventFilter(this);
        QCheckBox* jackpot = nullptr;
        // The grid line comes from the row's own index, not from its place in the vector, because
        // rows of several frames share one vector.
        const int gridRow = controller.rows[i].index;
        grids[size_t(r.frame)]->addWidget(label, gridRow, 0);
        grids[size_t(r.frame)]->addWidget(edit, gridRow, 1);
        if (r.hasJackpot) {
            jackpot = new QCheckBox(r.jackpot.Caption, box);
            jackpot->setObjectName(r.jackpot.Name);
            jackpot->installEventFilter(this);
            grids[size_t(r.frame)]->addWidget(jackpot, gridRow, 2);
            const int row = static_cast<int>(i);
            // clicked fires for the user only, unlike toggled, so the setChecked in refresh does
            // not come back here. The new tick is stored before jackpotClicked so that the
            // controller can read it.
            connect(jackpot, &QCheckBox::clicked, this, [this, row](bool checked) {
                controller_.rows[size_t(row)].jackpotChecked = checked;
                controller_.jackpotClicked(row);
                afterEvent();
            });
        }
        const int row = static_cast<int>(i);
        // The row number is captured by value. The controller gets text and caret first, because
        // changed(row) is passed the row number alone.
        connect(edit, &QLineEdit::textEdited, this, [this, row] {
            if (updating_) return;
            takeText(row);
            controller_.changed(row);
            afterEvent();
        });
        labels_.push_back(label);
        fields_.push_back(edit);
        // Rows without a jackpot box store a null pointer, which keeps the vector in step with
        // fields_; refresh tests for it.
        jackpots_.push_back(jackpot);
    }
    // The pointer caught in the lambdas below is the controller itself seen as its real type, so
    // it lives as long as controller_.
    if (auto* form = dynamic_cast<Spiel77Form*>(&controller)) {
        auto* extra = new QVBoxLayout;
        spiel77Option_ = new QCheckBox(QStringLiteral("SPIE&L 77 spielen"), this);
        spiel77Option_->setObjectName(QStringLiteral("Spiel77Option"));
        super6Option_ = new QCheckBox(QStringLiteral("SUPE&R 6 spielen"), this);
        super6Option_->setObjectName(QStringLiteral("Super6Option"));
        stake_ = new QLabel(this);
        stake_->setObjectName(QStringLiteral("EinsatzPanel"));
        for (QWidget* w : {static_cast<QWidget*>(spiel77Option_), static_cast<QWidget*>(super6Option_),
                           static_cast<QWidget*>(stake_)}) {
            w->installEventFilter(this);
            extra->addWidget(w);
        }
        connect(spiel77Option_, &QCheckBox::clicked, this, [this, form](bool on) {
            form->Spiel77Option = on;
            form->optionClicked(1);
            afterEvent();
        });
        connect(super6Option_, &QCheckBox::clicked, this, [this, form](bool on) {
            form->Super6Option = on;
            form->optionClicked(2);
            afterEvent();
        });
        left->addLayout(extra);
    }
    if (auto* form = dynamic_cast<SysG77Form*>(&controller)) {
        auto* slipLine = new QHBoxLayout;
        auto* up = new QToolButton(this);
        up->setObjectName(QStringLiteral("ScheinSpinUp"));
        up->setArrowType(Qt::UpArrow);
        auto* down = new QToolButton(this);
        down->setObjectName(QStringLiteral("ScheinSpinDown"));
        down->setArrowType(Qt::DownArrow);
        for (auto [button, step] : {std::pair{up, int16_t(1)}, std::pair{down, int16_t(-1)}}) {
            // Without a focus policy the arrows leave the focus in the number field, and stepping
            // causes no FocusOut and so no lostFocus call.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, [this, form, step] {
                form->StepTicketNumber(step);
                afterEvent();
            });
            slipLine->addWidget(button);
        }
        slipCount_ = new QLabel(this);
        slipCount_->setObjectName(QStringLiteral("ScheinText"));
        slipLine->addWidget(slipCount_);
        slipLine->addStretch();
        left->addLayout(slipLine);
        outputFrame_ = new QGroupBox(this);
        outputFrame_->setObjectName(QStringLiteral("OptionFrame"));
        auto* options = new QVBoxLayout(outputFrame_);
        for (int i = 0; i < 2; ++i) {
            auto* box = new QCheckBox(outputFrame_);
            box->setObjectName(QStringLiteral("OutputOption(%1)").arg(i));
            box->installEventFilter(this);
            connect(box, &QCheckBox::clicked, this, [this, form, i](bool on) {
                form->optionClicked(i, on);
                afterEvent();
            });
            options->addWidget(box);
            outputOptions_.push_back(box);
        }
        outputExplain_ = new QLabel(outputFrame_);
        outputExplain_->setObjectName(QStringLiteral("OptionExplain"));
        outputExplain_->setWordWrap(true);
        options->addWidget(outputExplain_);
        left->addWidget(outputFrame_);
    }
    left->addStretch();

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    for (const EntryButton& b : controller.buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        // Otherwise QDialog could treat one of these as its default button and press it on Enter,
        // while here Enter belongs to the controller's keyDown.
        button->setAutoDefault(false);
        button->installEventFilter(this);
        const QString name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] {
            // If the click left the focus in a field, its present text and caret are copied first,
            // so that click(name) works with what the window shows.
            for (size_t i = 0; i < fields_.size(); ++i)
                if (fields_[i]->hasFocus()) takeText(static_cast<int>(i));
            controller_.click(name);
            afterEvent();
        });
        buttons_.push_back(button);
        right->addWidget(button);
    }
    auto* pad = new QGridLayout;
    pad->setSpacing(2);
    int placed = 0;
    for (int i = 0; i < core::kKeypadKeyCount; ++i) {
        const core::KeypadKey& key = controller.keypad.keys[size_t(i)];
        auto* button = new QPushButton(key.caption, this);
        button->setObjectName(QStringLiteral("Digit(%1)").arg(i));
        // The key must not take the focus, since pressKey sends its key event to the widget that
        // has it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setFixedSize(52, 26);
        button->installEventFilter(this);
        button->setVisible(key.visible && !key.caption.isEmpty());
        // Hidden keys take no cell, so the visible ones close up in rows of three: the fifth
        // visible key has placed = 4 and goes to row 1, column 1. isVisibleTo is asked because
        // isVisible stays false until the dialog itself is shown.
        if (button->isVisibleTo(this)) {
            pad->addWidget(button, placed / 3, placed % 3);
            ++placed;
        }
        connect(button, &QPushButton::clicked, this, [this, i] { pressKey(i); });
        // Hidden keys are stored too, so a position in keys_ equals the keypad's key number.
        keys_.push_back(button);
    }
    if (auto* form = dynamic_cast<SysG77Form*>(&controller)) {
        // A press on a key or on Abbrechen must not check the number field it takes the focus from.
        for (QPushButton* key : keys_) {
            connect(key, &QPushButton::pressed, this, [form] { form->keyDownByMouse(); });
            // This slot is connected after the one calling pressKey and so runs after it. pressKey
            // only posts its events, though, so the field receives the key once keyClicked has
            // already run.
            connect(key, &QPushButton::clicked, this, [form] { form->keyClicked(); });
        }
        for (QPushButton* b : buttons_)
            if (b->objectName() == QLatin1String("EscButton"))
                connect(b, &QPushButton::pressed, this, [form] { form->keyDownByMouse(); });
    }
    auto* padFrame = new QGroupBox(this);
    padFrame->setObjectName(QStringLiteral("CalcFrame"));
    padFrame->setLayout(pad);
    right->addWidget(padFrame);
    right->addStretch();
    // The dialog also watches itself, so that moving the mouse onto its bare background reports
    // the dialog's own name to hover.
    installEventFilter(this);
    // Must come last: refresh uses the widgets of the special forms without a null test.
    refresh();
}

// Copies text, caret and selection from the edit into the controller's field. Without a selection
// Qt's selectionStart is -1, so the caret position is used instead. With "23" selected in "1234",
// SelStart becomes 1 and SelLength 2. It has to run before a controller call that works on the
// field, or that call sees old text.
void EntryDialogView::takeText(int row) {
    core::EntryField& f = controller_.rows[size_t(row)].field;
    QLineEdit* edit = fields_[size_t(row)];
    f.Text = edit->text();
    f.SelStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    f.SelLength = static_cast<int>(edit->selectedText().size());
}

// Copies the controller's whole state into the widgets and never the other way. It may run after
// any event, so it writes a field's text or caret only where they differ or a selection is wanted.
void EntryDialogView::refresh() {
    updating_ = true;
    setWindowTitle(controller_.caption);
    for (size_t i = 0; i < frames_.size(); ++i) {
        const EntryFrame& f = controller_.frames[i];
        frames_[i]->setTitle(f.caption);
        frames_[i]->setVisible(f.visible);
        QPalette p = frames_[i]->palette();
        p.setColor(QPalette::WindowText, colorOf(f.captionColor));
        frames_[i]->setPalette(p);
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        const EntryRow& r = controller_.rows[i];
        labels_[i]->setText(r.label.Caption);
        labels_[i]->setVisible(r.visible);
        // The frame's caption colour is not the rows'.
        QPalette lp = labels_[i]->palette();
        lp.setColor(QPalette::WindowText, colorOf(r.label.ForeColor));
        labels_[i]->setPalette(lp);
        // Children inherit a palette set on their group box, so the frame's caption colour would
        // reach the jackpot box too unless black is set here.
        if (jackpots_[i]) {
            QPalette jp = jackpots_[i]->palette();
            jp.setColor(QPalette::WindowText, QColor(Qt::black));
            jackpots_[i]->setPalette(jp);
        }
        QLineEdit* edit = fields_[i];
        // setText moves the caret to the end and drops the undo history, so an equal text is left
        // alone. After a real change the caret is put back within the text: SelStart 5 in a text
        // of 2 characters gives 2.
        if (edit->text() != r.field.Text) {
            edit->setText(r.field.Text);
            edit->setCursorPosition(std::clamp(r.field.SelStart, 0, static_cast<int>(r.field.Text.size())));
        }
        // Only the focused field gets its caret and selection from the controller.
        if (edit->hasFocus()) {
            // The caret the field's service put, also when the text stayed (a decimal key).
            const int selected = static_cast<int>(edit->selectedText().size());
            // A selection wanted by the controller is set each time. Without one, the caret is
            // moved only if a selection must go or the position differs.
            if (r.field.SelLength > 0)
                edit->setSelection(r.field.SelStart, r.field.SelLength);
            else if (selected > 0 || edit->cursorPosition() != r.field.SelStart)
                edit->setCursorPosition(
                    std::clamp(r.field.SelStart, 0, static_cast<int>(r.field.Text.size())));
        }
        edit->setVisible(r.visible);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, colorOf(r.field.BackColor));
        p.setColor(QPalette::Text, colorOf(r.field.ForeColor));
        edit->setPalette(p);
        if (jackpots_[i]) {
            jackpots_[i]->setChecked(r.jackpotChecked);
            jackpots_[i]->setVisible(r.visible);
        }
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setText(controller_.buttons[i].caption);
        buttons_[i]->setVisible(controller_.buttons[i].visible);
    }
    if (auto* form = dynamic_cast<Spiel77Form*>(&controller_)) {
        spiel77Option_->setVisible(form->Option1Shown);
        spiel77Option_->setChecked(form->Spiel77Option);
        // Two flags have to agree before the second option is shown.
        super6Option_->setVisible(form->Option2Shown && form->Super6OptionVisible);
        super6Option_->setChecked(form->Super6Option);
        stake_->setVisible(form->StakeShown);
        stake_->setText(form->StakeCaption + form->StakeText);
    }
    if (auto* form = dynamic_cast<SysG77Form*>(&controller_)) {
        slipCount_->setText(form->ScheinText);
        const core::ControlTable& t = form->controls;
        outputFrame_->setVisible(t.get(QStringLiteral("OptionFrame"), core::ControlProp::Visible).toBool());
        for (int i = 0; i < 2; ++i) {
            const QString name = core::indexed(QStringLiteral("OutputOption"), i);
            outputOptions_[size_t(i)]->setText(t.caption(name));
            outputOptions_[size_t(i)]->setChecked(t.get(name, core::ControlProp::Value).toInt() != 0);
        }
        outputExplain_->setText(t.caption(QStringLiteral("OptionExplain")));
        // The list button is found by name, because its place among the buttons is up to the
        // controller.
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (controller_.buttons[i].name == QLatin1String("ListButton"))
                buttons_[i]->setEnabled(form->ListEnabled);
        // The list hides the dialog for the screen.
        if (!t.get(QString(), core::ControlProp::Visible).toBool() &&
            t.isSet(QString(), core::ControlProp::Visible))
            hide();
    }
    updating_ = false;
}

// Moves the keyboard focus to the controller's focusRow, but only when that differs from the row
// last shown; otherwise each refresh would pull the focus back from a button the user has gone to.
// -1 stands for the first button, and other values outside the rows move nothing.
void EntryDialogView::followFocus() {
    const int want = controller_.focusRow;
    if (want == shownFocus_) return;
    // Stored before setFocus, because the FocusIn it triggers comes back here through afterEvent;
    // the equal value then ends the recursion.
    shownFocus_ = want;
    if (want >= 0 && size_t(want) < fields_.size()) {
        fields_[size_t(want)]->setFocus();
    } else if (want == -1 && !buttons_.empty()) {
        buttons_.front()->setFocus();
    }
}

// Follows the controller calls that may change state. A closed controller ends the dialog with its
// accepted flag as the result; otherwise the window is redrawn first and the focus moved second,
// since a field must be visible to take it.
void EntryDialogView::afterEvent() {
    if (controller_.closed) {
        refresh();
        if (controller_.accepted)
            accept();
        else
            QDialog::reject();
        // No followFocus after closing: the window is going away, and a new FocusIn would call the
        // controller again.
        return;
    }
    refresh();
    followFocus();
}

// Turns a click on the on-screen pad into a key press for the focused edit. If no edit has the
// focus, the controller's focusRow is used, and with no valid row the click is ignored.
void EntryDialogView::pressKey(int key) {
    QWidget* target = QApplication::focusWidget();
    if (!qobject_cast<QLineEdit*>(target)) {
        const int row = controller_.focusRow;
        if (row < 0 || size_t(row) >= fields_.size()) return;
        target = fields_[size_t(row)];
        target->setFocus();
    }
    const core::KeypadPress press = core::KeypadKeyPress(key);
    const Qt::KeyboardModifiers mods = press.shift ? Qt::ShiftModifier : Qt::NoModifier;
    // Posted events pass through eventFilter like those of the real keyboard, so the same checks
    // apply. Qt owns and deletes a posted event, which is why each needs its own new.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, press.qtKey, mods, press.text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, press.qtKey, mods, press.text));
}

// Handles hover for every watched widget, and focus and keys for the entry fields only. Returning
// true keeps a key from the edit; the other paths hand the event on.
bool EntryDialogView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        controller_.hover(watched->objectName());
        return QDialog::eventFilter(watched, event);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto at = std::find(fields_.begin(), fields_.end(), edit);
    if (!edit || at == fields_.end()) return QDialog::eventFilter(watched, event);
    // The position in fields_ is the controller's row number.
    const int row = static_cast<int>(at - fields_.begin());
    switch (event->type()) {
        case QEvent::FocusIn:
            takeText(row);
            // The focus is already here, by mouse or by code. Noting it first lets followFocus act
            // only if gotFocus asks for another row.
            shownFocus_ = row;
            controller_.gotFocus(row);
            afterEvent();
            break;
        case QEvent::FocusOut:
            // Closing the window takes the focus from the field as well; a closed controller must
            // not check that field again.
            if (controller_.closed) break;
            takeText(row);
            controller_.lostFocus(row);
            afterEvent();
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Copy and paste go straight to the edit without asking keyDown. Pasted text still
            // reaches the controller, through textEdited.
            if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy)) {
                return QDialog::eventFilter(watched, event);
            }
            takeText(row);
            const EntryKey answer = controller_.keyDown(row, virtualKey(*key), shiftOf(*key));
            switch (answer) {
                // The edit handles the key itself; if its text changes, textEdited calls takeText
                // and changed afterwards.
                case EntryKey::Pass:
                    return QDialog::eventFilter(watched, event);
                case EntryKey::Next:
                case EntryKey::Previous: {
                    // A focus move, not a simulated Tab: the controller's row order decides.
                    const int next = controller_.nextRow(row, answer == EntryKey::Next ? 1 : -1);
                    // At the end of the order, or when no other row is available, the focus goes
                    // to the first button instead.
                    if (next >= 0 && next != row) {
                        // Set before setFocus, which delivers FocusOut and FocusIn at once; both
                        // handlers run followFocus, and it must already find the new row.
                        controller_.focusRow = next;
                        fields_[size_t(next)]->setFocus();
                    } else if (!buttons_.empty()) {
                        buttons_.front()->setFocus();
                    }
                    return true;
                }
                case EntryKey::Closed:
                    afterEvent();
                    return true;
                // The controller has edited the field itself, or refused the key; afterEvent
                // brings its text and caret back into the edit.
                case EntryKey::Consumed:
                    afterEvent();
                    return true;
            }
            return true;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void EntryDialogView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (auto* form = dynamic_cast<SysG77Form*>(&controller_)) {
        // The position is read after the base class has handled the event, and is handed over in
        // twips before activate runs.
        form->dialogTop = platform::pixelsToTwips(y());
        form->activate();
        // -2 matches neither a row nor -1 for the first button, so the following afterEvent sets
        // the focus even if focusRow has not changed since the last showing.
        shownFocus_ = -2;
        afterEvent();
    }
}

// Reached when Qt itself rejects the dialog. A controller still open is told through its Esc
// button, so it can do its own closing work; afterEvent avoids this path by calling
// QDialog::reject directly.
void EntryDialogView::reject() {
    if (!controller_.closed) controller_.click(QStringLiteral("EscButton"));
    QDialog::reject();
}

platform::Reply presentEntryDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The pointer form of any_cast yields null instead of throwing when the type differs. The
    // match is exact: the context must hold an EntryDialog*, not a pointer to a derived form.
    auto* const* controller = std::any_cast<EntryDialog*>(&prompt.context);
    if (!controller || !*controller) return reply;
    EntryDialogView dialog(**controller);
    shell::ui::placeDialog(&dialog);
    // exec blocks until the dialog closes, so the caller finds the entered values in its own
    // controller on return.
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

// All four names share one presenter, as the view finds out the kind of form from the controller's
// type.
void registerEntryDialogs(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(QuotenForm::kDialogName), presentEntryDialog);
    interaction.registerDialog(QString::fromLatin1(SpiralForm::kDialogName), presentEntryDialog);
    interaction.registerDialog(QString::fromLatin1(Spiel77Form::kDialogName), presentEntryDialog);
    interaction.registerDialog(QString::fromLatin1(SysG77Form::kDialogName), presentEntryDialog);
}

}  // namespace numaris::draws::ui
