/*
 * Shows a TicketNumberForm, whose control table holds the caption, visibility, enabled state and
 * value of each control by name. The widgets are stored in frames_ and buttons_ under the same
 * names, so refresh() can copy the table to the screen in two loops. User actions go to a form
 * method first and are followed by a refresh, so a click shows what the form made of it. When the
 * form sets hidden, closeIfHidden() ends the dialog.
 */
#include "tickets/ui/ticket_number_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::tickets::ui {

namespace {

using core::ControlProp;

// The lowest byte is red and the third one blue: 0x0000FF gives pure red, 0xFF0000 pure blue. The
// top byte is ignored.
QColor fromBgr(int32_t c) {
    const auto u = static_cast<uint32_t>(c);
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

// Packs the modifier keys into the bit mask that selectClick() takes: Shift is 1, Ctrl 2, Alt 4,
// so Shift with Alt gives 5.
int16_t shiftOf(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

}  // namespace

TicketNumberDialog::TicketNumberDialog(TicketNumberForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form) {
    setObjectName(QString::fromLatin1(TicketNumberForm::kDialogName));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // Number field with its label and spin buttons.
    auto* entry = new QHBoxLayout;
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("ScheinText"));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("ScheinFeld"));
    field_->installEventFilter(this);
    label->setBuddy(field_);
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    entry->addWidget(label);
    entry->addWidget(field_, 1);
    entry->addWidget(down);
    entry->addWidget(up);
    layout->addLayout(entry);
    // The label is listed among the frames so that its visibility follows the table too. Its text
    // is set separately, as it is no group box.
    frames_.insert(QStringLiteral("ScheinText"), label);

    auto* nameFrame = new QGroupBox(this);
    nameFrame->setObjectName(QStringLiteral("NameDisplayFrame"));
    auto* nameLayout = new QVBoxLayout(nameFrame);
    preview_ = new QLabel(nameFrame);
    preview_->setObjectName(QStringLiteral("NameDisplay"));
    preview_->setMinimumHeight(60);
    nameLayout->addWidget(preview_);
    layout->addWidget(nameFrame);
    frames_.insert(QStringLiteral("NameDisplayFrame"), nameFrame);

    // The child names serve as object names, as keys of buttons_ and as keys of the control table,
    // so they must match the form's names letter for letter.
    auto addFrame = [&](const QString& name, const QStringList& children, bool radio) {
        auto* box = new QGroupBox(this);
        box->setObjectName(name);
        auto* l = new QVBoxLayout(box);
        for (const QString& c : children) {
            QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton(box))
                                       : static_cast<QAbstractButton*>(new QCheckBox(box));
            b->setObjectName(c);
            // Even the radio buttons do not switch each other off. The form decides which options
            // are on, and refresh() sets every button from the table.
            b->setAutoExclusive(false);
            l->addWidget(b);
            buttons_.insert(c, b);
            // The name is captured by value, because the loop variable is gone by the time of the
            // click.
            connect(b, &QAbstractButton::clicked, this, [this, c](bool checked) {
                if (updating_) return;
                form_.optionClick(c, checked);
                refresh();
            });
            b->installEventFilter(this);
        }
        layout->addWidget(box);
        frames_.insert(name, box);
    };
    addFrame(QStringLiteral("OutputOptionsFrame"),
             {QStringLiteral("ScreenOption"), QStringLiteral("PrinterOption"),
              QStringLiteral("NewPageOption"), QStringLiteral("BriefOption")},
             false);
    addFrame(QStringLiteral("CountryFrame"),
             {QStringLiteral("CountryOption(0)"), QStringLiteral("CountryOption(1)")}, true);
    addFrame(QStringLiteral("TypeFrame"), {QStringLiteral("TypeOption(0)"), QStringLiteral("TypeOption(1)")},
             true);
    addFrame(QStringLiteral("SortFrame"),
             {QStringLiteral("SortName"), QStringLiteral("SortSchein"), QStringLiteral("CheckCountryOption")},
             false);
    auto* ignore = new QCheckBox(this);
    ignore->setObjectName(QStringLiteral("IgnoreCountryOption"));
    layout->addWidget(ignore);
    buttons_.insert(ignore->objectName(), ignore);
    connect(ignore, &QCheckBox::clicked, this, [this](bool checked) {
        if (updating_) return;
        form_.optionClick(QStringLiteral("IgnoreCountryOption"), checked);
        refresh();
    });

    // Keypad without "," and "/".
    auto* pad = new QGroupBox(this);
    pad->setObjectName(QStringLiteral("CalcFrame"));
    auto* grid = new QGridLayout(pad);
    for (int i = 0; i < 18; ++i) {
        auto* key = new QPushButton(pad);
        const QString name = core::indexed(QStringLiteral("Digit"), i);
        key->setObjectName(name);
        // The number field keeps focus, cursor and selection while the keypad is used, so a digit
        // goes in at the cursor.
        key->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(key, i / 6, i % 6);
        buttons_.insert(name, key);
        connect(key, &QPushButton::clicked, this, [this, i] {
            if (i <= 9) {
                field_->insert(QString::number(i));
            } else if (i == 14) {
                field_->clear();
            } else if (i == 15) {
                field_->backspace();
            }
        });
        key->installEventFilter(this);
    }
    layout->addWidget(pad);
    frames_.insert(QStringLiteral("CalcFrame"), pad);

    auto* row = new QHBoxLayout;
    for (const char* n : {"OkButton", "EscButton", "SelectButton", "NewScheinButton"}) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(n));
        b->installEventFilter(this);
        buttons_.insert(b->objectName(), b);
        row->addWidget(b);
    }
    layout->addLayout(row);
    // The window follows the size its layout needs, so it shrinks or grows when refresh() hides or
    // shows a frame.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    static_cast<QPushButton*>(buttons_.value(QStringLiteral("OkButton")))->setDefault(true);

    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (updating_) return;
        form_.setField(text);
        refresh();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        form_.spinDown();
        refresh();
    });
    connect(up, &QToolButton::clicked, this, [this] {
        form_.spinUp();
        refresh();
    });
    connect(buttons_.value(QStringLiteral("OkButton")), &QAbstractButton::clicked, this, [this] {
        // Handed over once more, so that ok() works with the text on screen whichever way it got
        // there.
        form_.setField(field_->text());
        form_.ok();
        closeIfHidden();
    });
    connect(buttons_.value(QStringLiteral("EscButton")), &QAbstractButton::clicked, this,
            &TicketNumberDialog::reject);
    connect(buttons_.value(QStringLiteral("SelectButton")), &QAbstractButton::clicked, this, [this] {
        // The modifier keys are read at the moment of the click, since clicked does not carry
        // them.
        form_.selectClick(shiftOf(QGuiApplication::keyboardModifiers()));
        closeIfHidden();
    });
    connect(buttons_.value(QStringLiteral("NewScheinButton")), &QAbstractButton::clicked, this, [this] {
        form_.newScheinClick();
        closeIfHidden();
    });
    refresh();
}

// Refreshes first and then closes if the form is done. Select and the new-ticket button end this
// way too, so an accepted dialog does not prove that Ok was pressed; the form knows which it was.
void TicketNumberDialog::closeIfHidden() {
    refresh();
    if (form_.hidden) accept();
}

void TicketNumberDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = form_.controls;
    // The empty name stands for the window itself in the table.
    setWindowTitle(t.caption(QString()));
    if (auto* label = qobject_cast<QLabel*>(frames_.value(QStringLiteral("ScheinText"))))
        label->setText(t.caption(QStringLiteral("ScheinText")));
    const QString text = t.get(QStringLiteral("ScheinFeld"), ControlProp::Value).toString();
    // An unchanged text is not set again, which keeps the cursor in place while the user types.
    if (field_->text() != text) field_->setText(text);
    field_->setEnabled(t.get(QStringLiteral("ScheinFeld"), ControlProp::Enabled).toBool());
    QString preview = t.caption(QStringLiteral("NameDisplay"));
    // The caption doubles an ampersand to show one and breaks lines with a carriage return. A
    // label without a buddy prints ampersands as they are, so "A && B" has to become "A & B", and
    // the line breaks become newlines.
    preview.replace(QStringLiteral("&&"), QStringLiteral("&"));
    preview_->setText(preview.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QPalette p = preview_->palette();
    p.setColor(QPalette::WindowText,
               fromBgr(t.get(QStringLiteral("NameDisplay"), ControlProp::ForeColor).toInt()));
    preview_->setPalette(p);
    for (auto it = frames_.cbegin(); it != frames_.cend(); ++it) {
        if (auto* box = qobject_cast<QGroupBox*>(it.value())) box->setTitle(t.caption(it.key()));
        it.value()->setVisible(t.get(it.key(), ControlProp::Visible).toBool());
    }
    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        QAbstractButton* b = it.value();
        b->setText(t.caption(it.key()));
        b->setVisible(t.get(it.key(), ControlProp::Visible).toBool());
        const QVariant enabled = t.get(it.key(), ControlProp::Enabled);
        // A control without an enabled entry counts as enabled; a plain toBool() on the invalid
        // value would lock it.
        b->setEnabled(!enabled.isValid() || enabled.toBool());
        // Any value other than 0 means checked, so -1 works as well as 1. Push buttons are not
        // checkable and keep out of this.
        if (b->isCheckable()) b->setChecked(t.get(it.key(), ControlProp::Value).toInt() != 0);
    }
    updating_ = false;
}

void TicketNumberDialog::reject() {
    // If the form is already hidden it has finished its work, so esc() is not called on top of
    // that. The window closes in both cases.
    if (!form_.hidden) form_.esc();
    QDialog::reject();
}

void TicketNumberDialog::keyPressEvent(QKeyEvent* event) {
    // Ctrl is sent as 17, the same code as in keyReleaseEvent(), so the form can pair press and
    // release. A letter keeps its code: A arrives as 65.
    form_.formKeyDown(static_cast<int16_t>(event->key() == Qt::Key_Control ? 17 : (event->key() & 0xFF)));
    QDialog::keyPressEvent(event);
}

void TicketNumberDialog::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Control) form_.formKeyUp(17);
    QDialog::keyReleaseEvent(event);
}

bool TicketNumberDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The form sees every key first (key preview).
        if (key->key() == Qt::Key_Control) form_.formKeyDown(17);
        // The form knows the arrow keys as 38 for up and 40 for down; 0 marks a key that is left
        // to the field. If fieldKeyDown() accepts the key, the event ends here and the line edit
        // does not see it.
        const int16_t code = key->key() == Qt::Key_Up ? 38 : key->key() == Qt::Key_Down ? 40 : 0;
        if (code != 0 && form_.fieldKeyDown(code)) {
            refresh();
            return true;
        }
    }
    // The object name equals the control name in the table, so the form can tell what the mouse is
    // over. The event itself goes on as usual.
    if (event->type() == QEvent::Enter) form_.hover(watched->objectName());
    return QDialog::eventFilter(watched, event);
}

platform::Reply presentTicketNumberDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The context must hold a TicketNumberForm*; with another type or a null pointer the default
    // reply goes back and no window opens.
    auto* const* form = std::any_cast<TicketNumberForm*>(&prompt.context);
    if (!form || !*form) return reply;
    TicketNumberDialog dialog(**form);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerTicketNumberDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(TicketNumberForm::kDialogName), presentTicketNumberDialog);
}

}  // namespace numaris::tickets::ui
