/*
 * Puts up a modal window where the user enters a number of rows and a number of banks by typing,
 * by spin buttons or on a digit keypad. Typed, spun and keypad input goes first to the
 * SystemGenerateController; refresh() then copies the controller's texts back into the fields, so
 * the controller decides what is finally shown. The focus events caught in eventFilter() tell
 * keypad() which field a digit belongs to. presentGenerateDialog() runs the window for a
 * controller handed over in the prompt, and registerGenerateDialog() makes that function reachable
 * under the dialog's name.
 */
#include "systems/ui/generate_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::systems::ui {

GenerateDialog::GenerateDialog(SystemGenerateController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(SystemGenerateController::kDialogName));
    setWindowTitle(controller.caption);
    setModal(true);

    auto* fields = new QGridLayout;
    auto* gamesLabel = new QLabel(QStringLiteral("&Anzahl Spielreihen"), this);
    gamesLabel->setObjectName(QStringLiteral("GamesLabel"));
    rows_ = new QLineEdit(this);
    rows_->setObjectName(QStringLiteral("GamesFeld"));
    rows_->setMaxLength(13);  // ten digits and their separators
    rows_->setAlignment(Qt::AlignRight);
    gamesLabel->setBuddy(rows_);
    auto* banksLabel = new QLabel(QStringLiteral("Anzahl &Bankzahlen"), this);
    banksLabel->setObjectName(QStringLiteral("BankzahlenLabel"));
    banks_ = new QLineEdit(this);
    banks_->setObjectName(QStringLiteral("BankzahlenFeld"));
    // With room for one character, a second typed digit is refused unless the old one is selected;
    // that is why the edit handler selects the text again after each change.
    banks_->setMaxLength(1);
    banks_->setAlignment(Qt::AlignRight);
    banks_->installEventFilter(this);
    banksLabel->setBuddy(banks_);
    auto* up = new QToolButton(this);
    up->setObjectName(QStringLiteral("BankzahlenSpinUp"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(this);
    down->setObjectName(QStringLiteral("BankzahlenSpinDown"));
    down->setArrowType(Qt::DownArrow);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(up);
    spin->addWidget(down);
    fields->addWidget(gamesLabel, 0, 0);
    fields->addWidget(rows_, 0, 1);
    fields->addWidget(banksLabel, 1, 0);
    fields->addWidget(banks_, 1, 1);
    fields->addLayout(spin, 1, 2);
    filter_ = new QCheckBox(QStringLiteral("&Filter anwenden"), this);
    filter_->setObjectName(QStringLiteral("FilterOption"));
    fields->addWidget(filter_, 2, 0, 1, 3);

    // The keypad: digits 0..9; buttons 10 and 11 stay hidden here.
    auto* pad = new QGridLayout;
    pad->setSpacing(2);
    for (int d = 0; d <= 9; ++d) {
        auto* b = new QPushButton(QString::number(d), this);
        b->setObjectName(QStringLiteral("Digit(%1)").arg(d));
        // The buttons must not take the focus: a line edit drops its selection when focus moves to
        // another widget, and keypad() would then append the digit instead of replacing the
        // selected text.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(32, 28);
        // Digits 1 to 9 fill three rows and 0 goes below them: 7 gets position 6, so row 2, column
        // 0; 0 gets position 9, so row 3, column 0.
        const int pos = d == 0 ? 9 : d - 1;
        pad->addWidget(b, pos / 3, pos % 3);
        connect(b, &QPushButton::clicked, this, [this, d] { keypad(d); });
    }
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* esc = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc->setObjectName(QStringLiteral("EscButton"));
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addSpacing(12);
    top->addLayout(pad);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(esc);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window keeps the size its layout asks for, so it follows when refresh() shows or hides
    // the filter option.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // textEdited fires for user input but not for setText(), so refresh() does not come back in
    // here.
    connect(rows_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (updating_) return;
        controller_.rowsChanged(t);
        refresh();
    });
    connect(banks_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (updating_) return;
        controller_.banksChanged(t);
        refresh();
        banks_->selectAll();
    });
    connect(up, &QToolButton::clicked, this, [this] {
        // Moving the focus makes the bank field the keypad's target as well.
        banks_->setFocus();
        controller_.spin(1);
        refresh();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        banks_->setFocus();
        controller_.spin(-1);
        refresh();
    });
    // Also fires when refresh() sets the box, but then it only writes back the value just read
    // from the controller.
    connect(filter_, &QCheckBox::toggled, this, [this](bool on) { controller_.filterChecked = on; });
    connect(ok, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    connect(esc, &QPushButton::clicked, this, &GenerateDialog::reject);
    rows_->installEventFilter(this);
    refresh();
    rows_->setFocus();
    // The window is not shown yet, so no focus event has arrived; the keypad's first target is set
    // by hand.
    focused_ = rows_;
}

// Texts are set only where they differ, because setText() moves the cursor to the end and drops
// the selection.
void GenerateDialog::refresh() {
    updating_ = true;
    if (rows_->text() != controller_.rowsText) rows_->setText(controller_.rowsText);
    if (banks_->text() != controller_.banksText) banks_->setText(controller_.banksText);
    filter_->setVisible(controller_.filterVisible);
    filter_->setChecked(controller_.filterChecked);
    updating_ = false;
}

// A fully selected text is replaced, otherwise the digit goes to the end wherever the cursor
// stands: "12" and key 5 give "125", or "5" if "12" was selected. The new text goes straight to
// the controller, so the field's length limit does not apply to it.
void GenerateDialog::keypad(int digit) {
    QLineEdit* f = focused_ ? focused_ : rows_;
    const QString t = f->selectedText().size() == f->text().size() ? QString::number(digit)
                                                                   : f->text() + QString::number(digit);
    if (f == banks_)
        controller_.banksChanged(t);
    else
        controller_.rowsChanged(t);
    refresh();
}

// Escape and the Abbrechen button both end here; the closed test keeps a controller that has
// already finished from being cancelled.
void GenerateDialog::reject() {
    if (!controller_.closed) controller_.cancel();
    QDialog::reject();
}

bool GenerateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == rows_) focused_ = rows_;
        if (watched == banks_) focused_ = banks_;
    }
    if (watched == banks_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down act like the spin buttons and are consumed here; focus events above are only
        // noted and passed on.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            controller_.spin(key == Qt::Key_Up ? 1 : -1);
            refresh();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

platform::Reply presentGenerateDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The pointer form of any_cast yields null when the context holds another type, so a wrong or
    // null controller returns the default reply without opening a window.
    auto* const* controller = std::any_cast<SystemGenerateController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    GenerateDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerGenerateDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(SystemGenerateController::kDialogName),
                               presentGenerateDialog);
}

}  // namespace numaris::systems::ui
