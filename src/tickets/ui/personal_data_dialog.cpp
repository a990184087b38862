/*
 * Puts a PersonalDataForm on screen and sends the user's actions back to it. The constructor
 * builds the widgets from form_.layout, so a part the layout leaves out is either hidden or a null
 * pointer. Handlers first store the widget texts in the form, then call a form method, then let
 * refresh() write the form back. The form asks for a focus move through focusRow and focusCharge,
 * which focusRequested() carries out, and it allows the window to close by setting closed.
 * updating_ marks changes made by the dialog itself, so that they are not handled as user input.
 */
#include "tickets/ui/personal_data_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"
#include "tickets/state.h"

namespace numaris::tickets::ui {

namespace {

// The button takes no focus, so a click on it leaves the cursor in the field being edited and does
// not set off that field's check on leaving before the step is made.
QToolButton* arrow(QWidget* parent, Qt::ArrowType type) {
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// The window hints give a title bar without a close button; the window is left through accept() or
// reject(). The form is held by reference and has to outlive the dialog.
PersonalDataDialog::PersonalDataDialog(PersonalDataForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form) {
    setObjectName(QString::fromLatin1(PersonalDataForm::kDialogName));
    setModal(true);
    const State& t = state();
    const PersonalDataLayout& l = form_.layout;
    setWindowTitle(t.DataLabels[0]);

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        // Entry 0 of DataLabels is the window title, so the row captions are shifted by one: row 0
        // takes entry 1 and row 9 takes entry 10.
        auto* label = new QLabel(t.DataLabels[static_cast<size_t>(i + 1)], this);
        label->setObjectName(QStringLiteral("PersDataLabel%1").arg(i));
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("PersDataFeld%1").arg(i));
        e->setMaxLength(personalDataMaxLength(i));
        // The filter gives the rows their focus checks, their double click and the movement by
        // Return and the arrow keys.
        e->installEventFilter(this);
        label->setBuddy(e);
        grid->addWidget(label, i, 0);
        grid->addWidget(e, i, 1);
        labels_[static_cast<size_t>(i)] = label;
        rows_[static_cast<size_t>(i)] = e;
        // textEdited comes from typing and not from setText(), so refresh() does not run into this
        // handler.
        connect(e, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            form_.rows[static_cast<size_t>(i)] = text;
            // A full row passes the focus on: if the limit of a row were 5, the fifth character
            // would move to the next widget, and the focus-out handling would then check the row.
            // The form gets the text first, so that check sees the last character too.
            if (!updating_ && text.size() >= personalDataMaxLength(i)) focusNextPrevChild(true);
        });
    }
    left->addLayout(grid);

    if (l.partnership) {
        partnership_ = new QLabel(this);
        partnership_->setObjectName(QStringLiteral("PartnershipData"));
        partnership_->setWordWrap(true);
        partnership_->setCursor(Qt::PointingHandCursor);
        // A label has no click signal, so the click is picked up in eventFilter().
        partnership_->installEventFilter(this);
        left->addWidget(partnership_);
    }
    if (l.offsetWins) {
        auto* line = new QHBoxLayout;
        offsetWins_ = new QCheckBox(QStringLiteral("Gewinne &verrechnen"), this);
        offsetWins_->setObjectName(QStringLiteral("VerrechneOption"));
        connect(offsetWins_, &QCheckBox::toggled, this, [this](bool on) { form_.offsetWins = on; });
        line->addWidget(offsetWins_);
        // The pay panel stands on the same line as the check box and is built only together with
        // it. Without both layout flags charge_[2] stays null.
        if (l.payPanel) {
            auto* pay = new QWidget(this);
            pay->setObjectName(QStringLiteral("PayPanel"));
            auto* pl = new QHBoxLayout(pay);
            pl->addWidget(new QLabel(QStringLiteral("Ab"), pay));
            charge_[2] = new QLineEdit(pay);
            charge_[2]->setObjectName(QStringLiteral("ChargeOptionFeld2"));
            pl->addWidget(charge_[2]);
            auto* down = arrow(pay, Qt::DownArrow);
            auto* up = arrow(pay, Qt::UpArrow);
            connect(down, &QToolButton::clicked, this, [this] { spin(2, -1); });
            connect(up, &QToolButton::clicked, this, [this] { spin(2, 1); });
            pl->addWidget(down);
            pl->addWidget(up);
            pl->addWidget(new QLabel(QStringLiteral("Richtigen auszahlen"), pay));
            line->addWidget(pay);
        }
        left->addLayout(line);
    }
    remarksLabel_ = new QLabel(QStringLiteral("&Bemerkungen"), this);
    remarksLabel_->setObjectName(QStringLiteral("RemarksLabel"));
    remarks_ = new QPlainTextEdit(this);
    remarks_->setObjectName(QStringLiteral("RemarksText"));
    remarksLabel_->setBuddy(remarks_);
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] {
        // Text written by refresh() came from the form and needs no way back.
        if (updating_) return;
        // The remarks hold 510 characters at most.
        QString text = remarks_->toPlainText();
        if (text.size() > 510) {
            text.truncate(510);
            // setPlainText() raises textChanged again. The flag makes that nested call return at
            // once, and the outer call then stores the shortened text: 600 pasted characters reach
            // the form as 510.
            updating_ = true;
            remarks_->setPlainText(text);
            updating_ = false;
        }
        form_.remarks = text;
    });
    left->addWidget(remarksLabel_);
    left->addWidget(remarks_);

    sortFrame_ = new QGroupBox(QStringLiteral(" Listen&sortierung"), this);
    sortFrame_->setObjectName(QStringLiteral("SortFrame"));
    auto* sl = new QVBoxLayout(sortFrame_);
    sortByNumber_ = new QRadioButton(QStringLiteral("Nach &Schein-Nummer"), sortFrame_);
    sortByNumber_->setObjectName(QStringLiteral("SortSchein"));
    sortByName_ = new QRadioButton(QStringLiteral("Nach &Namen"), sortFrame_);
    sortByName_->setObjectName(QStringLiteral("SortName"));
    ignoreCountry_ = new QCheckBox(QStringLiteral("&Länderzuordnung ignorieren"), sortFrame_);
    ignoreCountry_->setObjectName(QStringLiteral("CheckCountryOption"));
    // Not guarded by updating_: when refresh() checks a button, toggled merely writes back the
    // value that the form already holds. One handler serves both radio buttons, because checking
    // one unchecks the other in the same frame.
    connect(sortByName_, &QRadioButton::toggled, this, [this](bool on) { form_.sortByName = on; });
    connect(ignoreCountry_, &QCheckBox::toggled, this, [this](bool on) { form_.ignoreCountry = on; });
    sl->addWidget(sortByNumber_);
    sl->addWidget(sortByName_);
    sl->addWidget(ignoreCountry_);
    left->addWidget(sortFrame_);
    outer->addLayout(left, 1);

    auto* column = new QVBoxLayout;
    // A button that is not shown is created all the same, so refresh() and button() can use it
    // without a null check. Auto-default is off because a QDialog would otherwise let a focused
    // push button take over the Return key from Ok.
    auto addButton = [&](const QString& name, const QString& caption, bool shown) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setVisible(shown);
        b->setAutoDefault(false);
        column->addWidget(b);
        return b;
    };
    ok_ = addButton(QStringLiteral("OkButton"), QStringLiteral("&Ok"), true);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &PersonalDataDialog::accept);
    connect(addButton(QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"), true), &QPushButton::clicked,
            this, &PersonalDataDialog::reject);
    auto* select = addButton(QStringLiteral("SelectButton"), QStringLiteral("Aus&wahl"), l.selectButton);
    auto* range = addButton(QStringLiteral("RangeButton"), QStringLiteral("&Laufzeit"), l.rangeAndRuns);
    auto* runs = addButton(QStringLiteral("RunsButton"), QStringLiteral("&Tipp-Anzahl"), l.rangeAndRuns);
    // The ampersand in front makes the first letter of the configured name the shortcut key.
    auto* lottery = addButton(QStringLiteral("LotterieButton"),
                              QStringLiteral("&") + core::state().ExtraLottery1Name, l.lotteryButton);
    auto* land = addButton(QStringLiteral("LandButton"), QStringLiteral("&Land"), l.landButton);
    // These buttons are locked by refresh() for as long as the sort frame is shown.
    limitButtons_ = {select, range, runs, lottery, land};
    // Each button hands the widgets' texts to the form, runs its handler and shows the result.
    connect(select, &QPushButton::clicked, this, [this] {
        // The handler may read or change any row, so the form needs the current texts of all of
        // them first; otherwise refresh() would put older form values back over what the user
        // sees.
        collect();
        form_.selectClick();
        refresh();
    });
    connect(range, &QPushButton::clicked, this, [this] {
        collect();
        form_.rangeClick();
        refresh();
    });
    connect(runs, &QPushButton::clicked, this, [this] {
        collect();
        form_.runsClick();
        refresh();
    });
    connect(lottery, &QPushButton::clicked, this, [this] {
        collect();
        form_.lotteryClick();
        refresh();
    });
    connect(land, &QPushButton::clicked, this, [this] {
        collect();
        form_.landClick();
        refresh();
    });
    if (l.debitFrame) {
        debitFrame_ = new QGroupBox(QStringLiteral(" Lastschrift "), this);
        debitFrame_->setObjectName(QStringLiteral("LastschriftFrame"));
        auto* dl = new QVBoxLayout(debitFrame_);
        collect_ = new QRadioButton(QStringLiteral("&Einzug"), debitFrame_);
        collect_->setObjectName(QStringLiteral("LastschriftOption0"));
        authorised_ = new QRadioButton(QStringLiteral("&Abbuchung"), debitFrame_);
        authorised_->setObjectName(QStringLiteral("LastschriftOption1"));
        // The signal is clicked and not toggled: refresh() checks these buttons by program, and
        // with toggled that would call debitChoice() again from inside the refresh.
        connect(collect_, &QRadioButton::clicked, this, [this] {
            form_.debitChoice(0);
            refresh();
        });
        connect(authorised_, &QRadioButton::clicked, this, [this] {
            form_.debitChoice(1);
            refresh();
        });
        dl->addWidget(collect_);
        dl->addWidget(authorised_);
        column->addWidget(debitFrame_);
    }
    if (l.chargeFrame) {
        auto* frame = new QGroupBox(QStringLiteral(" Belastungen "), this);
        frame->setObjectName(QStringLiteral("ChargeOptionFrame"));
        auto* fl = new QGridLayout(frame);
        const QString captions[2] = {QStringLiteral("&Zeitraum"), QStringLiteral("&Vorlauf")};
        // Fields 0 and 1 belong to this frame, and field 2 sits in the pay panel. The index is
        // also the one passed to spin() and leaveChargeField(), so the order of the captions must
        // stay as it is.
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(captions[i], frame);
            auto* field = new QLineEdit(frame);
            field->setObjectName(QStringLiteral("ChargeOptionFeld%1").arg(i));
            charge_[static_cast<size_t>(i)] = field;
            label->setBuddy(field);
            auto* down = arrow(frame, Qt::DownArrow);
            auto* up = arrow(frame, Qt::UpArrow);
            connect(up, &QToolButton::clicked, this, [this, i] { spin(i, 1); });
            connect(down, &QToolButton::clicked, this, [this, i] { spin(i, -1); });
            fl->addWidget(label, i, 0);
            fl->addWidget(field, i, 1);
            fl->addWidget(down, i, 2);
            fl->addWidget(up, i, 3);
        }
        fl->addWidget(new QLabel(QStringLiteral("Alle Angaben in Wochen."), frame), 2, 0, 1, 4);
        column->addWidget(frame);
    }
    // Runs after both places that can create charge fields, so each existing field gets its filter
    // and its handler here. Entries left null by the layout are skipped.
    for (QLineEdit* field : charge_) {
        if (!field) continue;
        field->installEventFilter(this);
        // The handler finds its index by comparing pointers, as the loop runs over the fields and
        // not over their numbers.
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            for (size_t i = 0; i < charge_.size(); ++i)
                if (charge_[i] == field) form_.charge[i] = text;
        });
    }
    column->addStretch(1);
    outer->addLayout(column);

    // Tab order: the rows, then the syndicate fields, then the remarks.
    QWidget* previous = nullptr;
    // Links each widget to the one chained before it. A null widget is passed over without
    // breaking the chain: if charge_[2] is missing, charge_[0] follows directly on the check box
    // or on the last row.
    const auto chain = [&previous, this](QWidget* w) {
        if (!w) return;
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (QLineEdit* e : rows_) chain(e);
    if (offsetWins_) chain(offsetWins_);
    chain(charge_[2]);
    chain(charge_[0]);
    chain(charge_[1]);
    chain(remarks_);
    // updating_ is still true from its initial value, and refresh() restores what it found, so the
    // first filling causes no form calls. The flag is released only after that, and from then on
    // user input counts.
    refresh();
    updating_ = false;
    // The window is not visible yet. The row receives its focus event when the window is shown,
    // and since updating_ is false by then, rowFocus(0) is called.
    rows_[0]->setFocus();
}

QPushButton* PersonalDataDialog::button(const QString& name) const {
    return findChild<QPushButton*>(name);
}

// Remembers the old flag and does not simply clear it at the end, because it is also called while
// updating_ is already set, as in the constructor. Clearing it there would open the handlers too
// early.
void PersonalDataDialog::refresh() {
    const bool was = updating_;
    updating_ = true;
    const PersonalDataLayout& l = form_.layout;
    for (int i = 0; i < 10; ++i) {
        const bool shown = i < l.rowCount;
        labels_[static_cast<size_t>(i)]->setVisible(shown);
        rows_[static_cast<size_t>(i)]->setVisible(shown);
        // Equal texts are left alone, because setText() would move the cursor to the end while the
        // user is typing in the middle of the row.
        if (rows_[static_cast<size_t>(i)]->text() != form_.rows[static_cast<size_t>(i)])
            rows_[static_cast<size_t>(i)]->setText(form_.rows[static_cast<size_t>(i)]);
    }
    for (size_t i = 0; i < charge_.size(); ++i)
        if (charge_[i] && charge_[i]->text() != form_.charge[i]) charge_[i]->setText(form_.charge[i]);
    if (offsetWins_) offsetWins_->setChecked(form_.offsetWins);
    if (remarks_->toPlainText() != form_.remarks) remarks_->setPlainText(form_.remarks);
    if (partnership_) partnership_->setText(form_.partnershipCaption);
    // The layout decides whether the frame exists at all, and the form can still hide and show an
    // existing one during the dialog.
    if (debitFrame_) {
        debitFrame_->setVisible(form_.debitFrameVisible);
        (form_.debitByAuthorisation ? authorised_ : collect_)->setChecked(true);
    }
    // The sort frame stands in the place of the remarks while it is shown.
    sortFrame_->setVisible(form_.sortFrameShown);
    remarksLabel_->setVisible(l.remarks && !form_.sortFrameShown);
    remarks_->setVisible(l.remarks && !form_.sortFrameShown);
    ignoreCountry_->setVisible(core::state().TicketStateMode);
    ignoreCountry_->setChecked(form_.ignoreCountry);
    (form_.sortByName ? sortByName_ : sortByNumber_)->setChecked(true);
    // The limits, the lottery and the other side buttons cannot be used until the form hides the
    // sort frame again.
    for (QPushButton* b : limitButtons_) b->setEnabled(!form_.sortFrameShown);
    updating_ = was;
}

// Takes over all ten rows, hidden ones included. This loses nothing, as refresh() fills the hidden
// rows from the form too. For a charge field or check box that was not built, the form keeps its
// own value.
void PersonalDataDialog::collect() {
    for (size_t i = 0; i < rows_.size(); ++i) form_.rows[i] = rows_[i]->text();
    for (size_t i = 0; i < charge_.size(); ++i)
        if (charge_[i]) form_.charge[i] = charge_[i]->text();
    form_.remarks = remarks_->toPlainText();
    if (offsetWins_) form_.offsetWins = offsetWins_->isChecked();
}

void PersonalDataDialog::focusRequested() {
    QLineEdit* target = nullptr;
    // A charge field goes before a row. With focusCharge 1 and focusRow 4 the focus goes to
    // charge_[1], or to row 4 if that field was not built.
    if (form_.focusCharge >= 0 && form_.focusCharge < 3)
        target = charge_[static_cast<size_t>(form_.focusCharge)];
    if (!target && form_.focusRow >= 0 && form_.focusRow < 10)
        target = rows_[static_cast<size_t>(form_.focusRow)];
    // Both requests are used up here, even if one of them was not followed, so that a later call
    // does not repeat an old move.
    form_.focusRow = form_.focusCharge = -1;
    if (!target) return;
    // Queued, because the call often comes from a FocusOut event while Qt is still moving the
    // focus; a direct setFocus() could be overridden by that move. As target is the context
    // object, the call is dropped if the field is destroyed first.
    QMetaObject::invokeMethod(
        target,
        [target] {
            target->setFocus();
            target->selectAll();
        },
        Qt::QueuedConnection);
}

void PersonalDataDialog::spin(int index, int16_t step) {
    QLineEdit* field = charge_[static_cast<size_t>(index)];
    if (!field) return;
    // The step starts from the text in the field, which may have been typed a moment ago.
    form_.charge[static_cast<size_t>(index)] = field->text();
    form_.spin(index, step);
    // The field gets the focus directly below, so a focus wish left by the form's spin is dropped;
    // otherwise it would take effect at the next focusRequested().
    form_.focusCharge = -1;
    refresh();
    // While a spin writes, the field's focus check does not run.
    updating_ = true;
    // With the flag set, a row or charge field that loses the focus here is not checked by its
    // FocusOut handling either.
    field->setFocus();
    field->selectAll();
    updating_ = false;
}

// Handles the partnership label, the charge fields and the rows, in that order. Apart from the
// label click and the movement keys, events are passed on to QDialog, so the widgets still do
// their normal work.
bool PersonalDataDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == partnership_ && event->type() == QEvent::MouseButtonRelease) {
        collect();
        form_.partnershipClick();
        refresh();
        focusRequested();
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        QLineEdit* field = charge_[static_cast<size_t>(i)];
        if (!field || watched != field) continue;
        if (event->type() == QEvent::FocusIn) {
            // Selected on each focus, also by mouse, unlike the rows below, so that typing
            // replaces the old number.
            field->selectAll();
        } else if (event->type() == QEvent::FocusOut && !updating_ && isVisible() && !form_.closed) {
            form_.charge[static_cast<size_t>(i)] = field->text();
            // A refused value brings the form's text back into the field and lets the form name
            // the place where the focus has to go.
            if (!form_.leaveChargeField(i)) {
                refresh();
                focusRequested();
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        QLineEdit* e = rows_[static_cast<size_t>(i)];
        if (watched != e) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (updating_) break;
                form_.rows[static_cast<size_t>(i)] = e->text();
                // refresh() follows because rowFocus() may change what the form shows, such as the
                // sort frame in the place of the remarks.
                form_.rowFocus(i);
                refresh();
                // After a mouse click the cursor stays where the user clicked; reached by
                // keyboard, the whole text is selected.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) e->selectAll();
                ok_->setDefault(false);
                break;
            case QEvent::FocusOut:
                // The focus also leaves a row when the window is hidden or closed. Without these
                // conditions a form that is already finished would check the row once more and
                // could ask for the focus again.
                if (updating_ || !isVisible() || form_.closed) break;
                form_.rows[static_cast<size_t>(i)] = e->text();
                // The focus move is queued, so the refresh below is done before the focus returns
                // to the row.
                if (!form_.leaveRow(i)) focusRequested();
                refresh();
                break;
            case QEvent::MouseButtonDblClick:
                form_.rows[static_cast<size_t>(i)] = e->text();
                form_.rowDoubleClick(i);
                refresh();
                break;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                // Return works like the down key and moves on. The event ends here, since QDialog
                // would otherwise use Return to press its default button.
                if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
                    focusNextPrevChild(true);
                    return true;
                }
                if (key == Qt::Key_Up) {
                    focusNextPrevChild(false);
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ok is a request to the form. The window closes only if ok() sets closed; in the other case the
// form's texts are shown and the focus goes where the form wants it.
void PersonalDataDialog::accept() {
    collect();
    // The row that has the focus is checked as it is left.
    for (int i = 0; i < 10; ++i)
        if (rows_[static_cast<size_t>(i)]->hasFocus() && !form_.leaveRow(i)) {
            refresh();
            focusRequested();
            return;
        }
    form_.ok();
    refresh();
    if (!form_.closed) {
        focusRequested();
        return;
    }
    // Hiding the window takes the focus from its field. The flag stays set so that this last
    // FocusOut does not start a check.
    updating_ = true;
    QDialog::accept();
}

// Also reached by the Escape key, which QDialog turns into reject(). The form may use Esc for a
// step of its own: as long as closed is false, the result is shown and the window stays open.
void PersonalDataDialog::reject() {
    collect();
    form_.esc();
    refresh();
    if (!form_.closed) return;
    updating_ = true;
    QDialog::reject();
}

platform::Reply presentPersonalDataDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The context must hold exactly a PersonalDataForm*. With another type any_cast gives null,
    // and a null form pointer is caught as well; the caller then gets the default reply and no
    // window appears.
    auto* const* form = std::any_cast<PersonalDataForm*>(&prompt.context);
    if (!form || !*form) return reply;
    PersonalDataDialog dialog(**form);
    shell::ui::placeDialog(&dialog);
    // exec() blocks until the dialog is finished, so the dialog can live on the stack. The entered
    // data stays in the caller's form, and the reply carries just the outcome: button 0 for Ok, 1
    // for anything else.
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

// Ties the form's dialog name to the function above, so that a prompt of that name opens this
// window. It has to run before the first such prompt.
void registerPersonalDataDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(PersonalDataForm::kDialogName), presentPersonalDataDialog);
}

}  // namespace numaris::tickets::ui
