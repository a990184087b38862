/*
 * Puts a Qt window over a BlankSlipForm, which holds the texts, colours, visibility and outcome
 * while the widgets only show them. A click or an edit goes to a form method, and afterEvent()
 * then either closes the window or runs refresh() and followFocus(). While refresh() writes to the
 * widgets, updating_ is set, so that its own changes are not reported back as input.
 * presentBlankSlipsDialog() takes the form from the prompt's context, runs the window modally and
 * turns the result into a reply.
 */
#include "generation/ui/blank_slips_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/error_guard.h"
#include "shell/ui/control_table_view.h"
#include "shell/ui/dialog_place.h"

namespace numaris::generation::ui {

namespace {

using shell::ui::fromBgr;

// The handlers capture locals by reference, so they have to run before this returns.
void guard(const std::function<void()>& handler) {
    shell::RunGuarded(QString::fromLatin1(BlankSlipForm::kDialogName), handler);
}

int px(int twips) {
    return platform::twipsToPixels(twips);
}

// Decides both which rows get arrow buttons and which fields step on the Up and Down keys. For the
// other fields Row::up and Row::down stay null.
bool hasSpin(BlankField f) {
    return f == BlankField::Spiele || f == BlankField::Duration || f == BlankField::Einsatzfaktor;
}

}  // namespace

// The form is held by reference and must outlive the window. Widgets are created once; whether
// there is a keypad is settled here, and later calls of refresh() do not add or remove it.
BlankSlipsDialog::BlankSlipsDialog(BlankSlipForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName(QString::fromLatin1(BlankSlipForm::kDialogName));
    setWindowTitle(form_.title());
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    // The rows in their order on the screen: the last-number row follows the slips row.
    const BlankField order[] = {BlankField::Scheine, BlankField::Endspiel, BlankField::Spiele,
                                BlankField::Duration, BlankField::Einsatzfaktor};
    int line = 0;
    for (BlankField f : order) {
        const BlankSlipForm::Field& model = form_.field(f);
        // rows_ is indexed by the enum value, not by the place on the screen, which is `line`. A
        // field left out of `order` would keep null pointers that refresh() dereferences.
        Row& row = rows_[size_t(f)];
        // The field lies in its sunken panel, which shows the focus colour around it.
        row.panel = new QFrame(this);
        // Object names derive from the model's: a field "XFeld" would get the panel "XPanel", the
        // label "XText" and the arrows "XSpinUp" and "XSpinDown".
        row.panel->setObjectName(
            QString(model.name).replace(QStringLiteral("Feld"), QStringLiteral("Panel")));
        row.panel->setFrameShape(QFrame::Panel);
        row.panel->setFrameShadow(QFrame::Sunken);
        // Without this the panel would not paint the Window colour that refresh() gives it, and
        // the focus colour would not show.
        row.panel->setAutoFillBackground(true);
        row.panel->installEventFilter(this);
        auto* inPanel = new QHBoxLayout(row.panel);
        inPanel->setContentsMargins(3, 3, 3, 3);
        row.field = new QLineEdit(row.panel);
        row.field->setObjectName(model.name);
        row.field->setAlignment(Qt::AlignRight);
        row.field->setFrame(false);
        row.field->installEventFilter(this);
        inPanel->addWidget(row.field);
        row.label = new QLabel(model.caption, this);
        row.label->setObjectName(QString(model.name).replace(QStringLiteral("Feld"), QStringLiteral("Text")));
        row.label->setBuddy(row.field);
        row.label->installEventFilter(this);
        grid->addWidget(row.label, line, 0);
        grid->addWidget(row.panel, line, 1);
        if (hasSpin(f)) {
            const QString spin = QString(model.name).replace(QStringLiteral("Feld"), QStringLiteral("Spin"));
            row.up = new QToolButton(this);
            row.up->setArrowType(Qt::UpArrow);
            row.up->setObjectName(spin + QStringLiteral("Up"));
            row.down = new QToolButton(this);
            row.down->setArrowType(Qt::DownArrow);
            row.down->setObjectName(spin + QStringLiteral("Down"));
            // Tab goes from field to field; the arrows are for the mouse.
            row.up->setFocusPolicy(Qt::NoFocus);
            row.down->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(row.up, line, 2);
            grid->addWidget(row.down, line, 3);
            // The handler copies f and step, because it runs long after this loop has ended: +1
            // for the upper arrow, -1 for the lower.
            for (auto [button, step] : {std::pair{row.up, int16_t(1)}, std::pair{row.down, int16_t(-1)}}) {
                connect(button, &QToolButton::clicked, this, [this, f, step] {
                    guard([&] { form_.step(f, step); });
                    afterEvent();
                });
            }
        }
        connect(row.field, &QLineEdit::textEdited, this, [this, f](const QString& text) {
            if (updating_) return;
            guard([&] { form_.changed(f, text); });
            afterEvent();
        });
        ++line;
    }
    for (int i = 0; i < kBlankBoxCount; ++i) {
        const BlankSlipForm::Box& model = form_.box(BlankBox(i));
        auto* box = new QCheckBox(model.caption, this);
        box->setObjectName(model.name);
        boxes_[size_t(i)] = box;
        box->installEventFilter(this);
        left->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            if (updating_) return;
            guard([&] { form_.click(BlankBox(i), on); });
            afterEvent();
        });
    }
    // The keypad beside the fields; its keys never take the focus from the field they type into.
    if (form_.keypadShown()) {
        const core::Keypad& pad = form_.keypad();
        auto* calc = new QFrame(this);
        calc->setObjectName(QStringLiteral("CalcFrame"));
        calc->setFrameShape(QFrame::Panel);
        calc->setFrameShadow(QFrame::Raised);
        // Only the size comes from the model; the layout decides the position, so the frame's left
        // and top are not used.
        calc->setFixedSize(px(pad.frame.width), px(pad.frame.height));
        for (int k = 0; k < core::kKeypadKeyCount; ++k) {
            const core::KeypadKey& key = pad.keys[size_t(k)];
            // A hidden key gets no button, but k stays the index in the model, so the remaining
            // keys still report their own number.
            if (!key.visible) continue;
            auto* b = new QPushButton(key.caption, calc);
            b->setObjectName(QStringLiteral("Digit(%1)").arg(k));
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            b->setGeometry(px(key.place.left), px(key.place.top), px(key.place.width), px(key.place.height));
            // Qt emits pressed before clicked, so the form hears keypadDown(k) before
            // keypadClick(k). The widgets are refreshed only after the click.
            connect(b, &QPushButton::pressed, this, [this, k] { form_.keypadDown(k); });
            connect(b, &QPushButton::clicked, this, [this, k] {
                guard([&] { form_.keypadClick(k); });
                afterEvent();
            });
        }
        columns->addWidget(calc, 0, Qt::AlignTop);
    }
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* esc = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc->setObjectName(QStringLiteral("EscButton"));
    // The buttons are watched too, so that eventFilter() can tell the form when the focus leaves
    // the fields for one of them.
    ok->installEventFilter(this);
    esc->installEventFilter(this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(esc);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        guard([&] { form_.ok(); });
        afterEvent();
    });
    // reject() informs the form itself, so no guard or afterEvent() is needed here.
    connect(esc, &QPushButton::clicked, this, [this] { reject(); });
    refresh();
    // The window is not shown yet, so isVisible() would be false here; isVisibleTo() tells whether
    // the field will appear together with the window.
    if (rows_[size_t(BlankField::Scheine)].field->isVisibleTo(this))
        rows_[size_t(BlankField::Scheine)].field->setFocus();
}

// Copies the form's state to the widgets, never the other way. Rows can appear or vanish, so the
// window is fitted to its contents at the end.
void BlankSlipsDialog::refresh() {
    updating_ = true;
    for (int i = 0; i < kBlankFieldCount; ++i) {
        const BlankSlipForm::Field& model = form_.field(BlankField(i));
        Row& row = rows_[size_t(i)];
        // An unchanged text is not written again, which keeps the cursor in place while the person
        // types. A text the form has replaced is selected whole, so the next key overwrites it.
        if (row.field->text() != model.text) {
            row.field->setText(model.text);
            row.field->selectAll();
        }
        // The arrows are null for rows without a spin. The field needs no entry of its own, as it
        // is a child of the panel and hides with it.
        for (QWidget* w : {static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.panel),
                           static_cast<QWidget*>(row.up), static_cast<QWidget*>(row.down)})
            if (w) w->setVisible(model.visible);
        QPalette fieldColours = row.field->palette();
        fieldColours.setColor(QPalette::Base, fromBgr(model.backColor));
        fieldColours.setColor(QPalette::Text, fromBgr(model.foreColor));
        row.field->setPalette(fieldColours);
        QPalette panelColours = row.panel->palette();
        panelColours.setColor(QPalette::Window, fromBgr(model.panelBackColor));
        row.panel->setPalette(panelColours);
        QPalette captionColours = row.label->palette();
        captionColours.setColor(QPalette::WindowText, fromBgr(model.captionColor));
        row.label->setPalette(captionColours);
    }
    for (int i = 0; i < kBlankBoxCount; ++i) {
        const BlankSlipForm::Box& model = form_.box(BlankBox(i));
        QCheckBox* box = boxes_[size_t(i)];
        box->setVisible(model.visible);
        box->setChecked(model.checked);
        box->setEnabled(model.enabled);
    }
    updating_ = false;
    adjustSize();
}

// Compares the form's focused name with the object names of the fields only; when the form names a
// check box or a button, the focus stays where it is.
void BlankSlipsDialog::followFocus() {
    // A spin step enters its field: the field takes the focus the form gave it.
    for (const Row& row : rows_)
        if (row.field->objectName() == form_.focused() && row.field->isVisible() && !row.field->hasFocus()) {
            row.field->setFocus(Qt::OtherFocusReason);
            row.field->selectAll();
        }
}

// Looks at closed() first, so a finished form is not drawn again. QDialog::reject() is called
// directly because the override would send esc() to a form that has already closed.
void BlankSlipsDialog::afterEvent() {
    if (form_.closed()) {
        if (form_.accepted())
            accept();
        else
            QDialog::reject();
        return;
    }
    refresh();
    followFocus();
}

// Qt also comes here for the Esc key and the close box. The window closes whatever the form makes
// of esc().
void BlankSlipsDialog::reject() {
    guard([&] { form_.esc(); });
    QDialog::reject();
}

bool BlankSlipsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Hiding a focused widget in refresh() moves the focus; updating_ keeps that from reaching the
    // form as the person's doing.
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && !updating_) {
        for (int i = 0; i < kBlankFieldCount; ++i) {
            if (rows_[size_t(i)].field != watched) continue;
            guard([&] {
                if (type == QEvent::FocusIn)
                    form_.focus(BlankField(i));
                else
                    form_.lostFocus(BlankField(i));
            });
            // Only refresh(), not afterEvent(): followFocus() could move the focus again in the
            // middle of a focus change.
            if (!form_.closed()) refresh();
            return QDialog::eventFilter(watched, event);
        }
        if (type == QEvent::FocusIn)
            if (auto* w = qobject_cast<QWidget*>(watched)) form_.focusControl(w->objectName());
    }
    // A click on a field's caption or panel puts the focus into the field.
    if (type == QEvent::MouseButtonPress)
        for (const Row& row : rows_)
            if ((watched == row.label || watched == row.panel) && row.field->isEnabled()) {
                row.field->setFocus(Qt::MouseFocusReason);
                row.field->selectAll();
                // The press ends here, so the label or panel does not handle it as well.
                return true;
            }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up steps by +1 and Down by -1, as the arrows do. In a field without a spin the key goes
        // on to the line edit.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            for (int i = 0; i < kBlankFieldCount; ++i) {
                if (rows_[size_t(i)].field != watched || !hasSpin(BlankField(i))) continue;
                guard([&] { form_.step(BlankField(i), key == Qt::Key_Up ? int16_t(1) : int16_t(-1)); });
                afterEvent();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

platform::Reply presentBlankSlipsDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The context holds a pointer to the session, so the cast yields a pointer to that pointer, or
    // null for another type. If any link is missing, the untouched default reply goes back and no
    // window opens.
    auto* const* session = std::any_cast<BlankoScheineSession*>(&prompt.context);
    if (!session || !*session || !(*session)->Form) return reply;
    BlankSlipsDialog dialog(*(*session)->Form);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerBlankSlipsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(BlankSlipForm::kDialogName), presentBlankSlipsDialog);
}

}  // namespace numaris::generation::ui
