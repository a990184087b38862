/*
 * Mirrors the colour controller in widgets and passes user actions back to it. The list, the
 * buttons and the event filter call the controller first, then refresh() copies its captions,
 * colours and selection into the widgets, so the dialog keeps no colour state of its own. OK ends
 * through accept(); the Esc button, the Esc key and closing the window run through the reject()
 * override. presentColorDialog() wraps this in a modal call and turns the result into a reply.
 */
#include "core/ui/color_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/state.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/state.h"
#include "shell/ui/dialog_place.h"

namespace numaris::core::ui {

namespace {

// Red is the lowest byte: 0x0000FF becomes pure red and 0xFF0000 pure blue. Bits above the third
// byte are ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Without autoFillBackground a child widget would let its parent's background show through. An
// omitted fore is an invalid QColor, which leaves the text colour as it was.
void fill(QWidget* w, const QColor& back, const QColor& fore = QColor()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, back);
    if (fore.isValid()) p.setColor(QPalette::WindowText, fore);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

QFrame* colourFrame(QWidget* parent, const QString& name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFixedSize(90, 28);
    f->setCursor(Qt::PointingHandCursor);
    return f;
}

}  // namespace

// Keeps only a reference to the controller, which must outlive the dialog. The widgets are built
// first, then styled from the control table, then connected, and only then is the first selection
// made.
ColorDialog::ColorDialog(ColorSettingsController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(ColorSettingsController::kDialogName));
    setWindowTitle(controller_.controls().caption(QString()));
    setModal(true);
    const ControlTable& t = controller_.controls();

    listLabel_ = new QLabel(this);
    listLabel_->setObjectName(QStringLiteral("lblColorElement"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstColorElement"));
    list_->addItems(t.items(QStringLiteral("lstColorElement")));
    list_->setMinimumWidth(210);
    listLabel_->setBuddy(list_);

    sample_ = new QLabel(QStringLiteral("1  7  13  22  36  49"), this);
    sample_->setObjectName(QStringLiteral("lblSample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::Panel);
    sample_->setFrameShadow(QFrame::Sunken);
    sample_->setMinimumSize(200, 44);
    QFont big = sample_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    sample_->setFont(big);

    fore_ = colourFrame(this, QStringLiteral("fraFC"));
    back_ = colourFrame(this, QStringLiteral("fraBC"));
    foreLabel_ = new QLabel(this);
    foreLabel_->setObjectName(QStringLiteral("lblFC"));
    backLabel_ = new QLabel(this);
    backLabel_->setObjectName(QStringLiteral("lblBC"));
    // A plain QFrame takes no focus; with this policy Tab reaches it and the mnemonic of its buddy
    // label can move the focus there.
    fore_->setFocusPolicy(Qt::StrongFocus);
    back_->setFocusPolicy(Qt::StrongFocus);
    foreLabel_->setBuddy(fore_);
    backLabel_->setBuddy(back_);
    foreLabel_->setCursor(Qt::PointingHandCursor);
    backLabel_->setCursor(Qt::PointingHandCursor);

    auto* colours = new QGridLayout;
    colours->addWidget(foreLabel_, 0, 0);
    colours->addWidget(fore_, 0, 1);
    colours->addWidget(backLabel_, 1, 0);
    colours->addWidget(back_, 1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(sample_);
    right->addLayout(colours);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(listLabel_);
    left->addWidget(list_);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    esc_ = new QPushButton(this);
    esc_->setObjectName(QStringLiteral("EscButton"));
    standard_ = new QPushButton(this);
    standard_->setObjectName(QStringLiteral("StandardButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(standard_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(esc_);
    // The standard buttons as the load styled them (twips; colour with red in the lowest byte).
    for (QPushButton* b : {ok_, esc_, standard_}) {
        const QString name = b->objectName();
        b->setText(t.caption(name));
        const int w = t.get(name, ControlProp::Width).toInt(), h = t.get(name, ControlProp::Height).toInt();
        // A width or height of zero leaves the button at the size its layout gives it.
        if (w > 0 && h > 0) b->setFixedSize(platform::twipsToPixels(w), platform::twipsToPixels(h));
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
        b->setPalette(pal);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window follows its size hint and cannot be resized by hand, so it adapts when refresh()
    // hides or shows the background row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QWidget* w : std::initializer_list<QWidget*>{this, list_, listLabel_, fore_, back_, foreLabel_,
                                                      backLabel_, ok_, esc_, standard_})
        w->installEventFilter(this);
    // Reached by the user's choice as well as by setCurrentRow() in the code, so both go through
    // selectEntry().
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        controller_.selectEntry(row);
        refresh();
    });
    connect(standard_, &QPushButton::clicked, this, [this] {
        controller_.standard();
        refresh();
    });
    // accept() does not pass through reject(), so the controller's esc() is not called after ok().
    connect(ok_, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    connect(esc_, &QPushButton::clicked, this, &ColorDialog::reject);
    // The connection above is in place, so a row change here already runs selectEntry(). The
    // refresh() after it covers the case without a change, such as a selected entry of -1, where
    // no signal comes.
    list_->setCurrentRow(controller_.selectedEntry);
    refresh();
}

// Finds one of the three buttons by object name; any other name gives nullptr.
QPushButton* ColorDialog::button(const QString& name) const {
    for (QPushButton* b : {ok_, esc_, standard_})
        if (b->objectName() == name) return b;
    return nullptr;
}

void ColorDialog::refresh() {
    const ControlTable& t = controller_.controls();
    listLabel_->setText(t.caption(QStringLiteral("lblColorElement")));
    foreLabel_->setText(t.caption(QStringLiteral("lblFC")));
    backLabel_->setText(t.caption(QStringLiteral("lblBC")));
    // Frame and label of the background colour appear together, as the control table says for the
    // frame; the foreground pair stays visible.
    const bool withBack = t.get(QStringLiteral("fraBC"), ControlProp::Visible).toBool();
    back_->setVisible(withBack);
    backLabel_->setVisible(withBack);
    fill(fore_, fromBgr(controller_.frameFore));
    fill(back_, fromBgr(controller_.frameBack));
    fill(sample_, fromBgr(controller_.sampleBack), fromBgr(controller_.sampleFore));
    // Setting the row emits currentRowChanged, which calls selectEntry() and this method again.
    // The comparison ends that nesting as soon as list and controller agree.
    if (list_->currentRow() != controller_.selectedEntry) list_->setCurrentRow(controller_.selectedEntry);
}

void ColorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // paint() comes before refresh(), so the widgets take over the values the controller holds
    // after painting.
    controller_.paint();
    refresh();
}

void ColorDialog::pick(int which) {
    if (!controller_.PickColor(which)) {
        // Calls the base class directly, so a PickColor() that returned false closes the dialog
        // without running the controller's esc().
        QDialog::reject();
        return;
    }
    refresh();
}

// Enter and FocusIn are only observed and travel on to the widget. A mouse press that is handled
// here returns true and goes no further.
bool ColorDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    switch (event->type()) {
        case QEvent::Enter:
            // Over the bare window an empty name is reported, not the dialog's own object name.
            controller_.hover(watched == this ? QString() : name);
            break;
        case QEvent::FocusIn:
            if (watched == list_) {
                controller_.listFocus();
                refresh();
            }
            break;
        case QEvent::MouseButtonPress:
            // The label acts like its frame: a press on either one opens the same colour choice.
            if (watched == fore_ || watched == foreLabel_) {
                pick(ColorSettingsController::Text);
                return true;
            }
            if (watched == back_ || watched == backLabel_) {
                pick(ColorSettingsController::Background);
                return true;
            }
            if (watched == listLabel_) {
                // A QLabel does not pass a click on to its buddy by itself, so the focus is moved
                // here.
                list_->setFocus();
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void ColorDialog::reject() {
    // esc() is skipped when the controller already counts as closed; the window itself is closed
    // either way.
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentColorDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    // The pointer form of any_cast gives null for another type instead of throwing. A wrong
    // context and a stored null pointer both return the default reply without showing a window.
    auto* const* controller = std::any_cast<ColorSettingsController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    ColorDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    // On a small screen the dialog goes to the output form's top at both edges.
    if (!core::state().LargeScreen) {
        // Runs after placeDialog(), so this position replaces the one set there. Without an output
        // form the earlier placement stays.
        if (const auto& form = core::state().OutputForm)
            dialog.move(platform::twipsToPixels(form->top), platform::twipsToPixels(form->top));
    }
    // exec() blocks until the dialog ends, so the local dialog and the controller reference it
    // holds are used only within this call.
    reply.accepted = dialog.exec() == QDialog::Accepted;
    // Button 0 stands for OK, 1 for every other way of closing.
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerColorDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(ColorSettingsController::kDialogName), presentColorDialog);
}

}  // namespace numaris::core::ui
