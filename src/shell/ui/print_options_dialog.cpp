#include "shell/ui/print_options_dialog.h"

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
#include "shell/ui/control_table_view.h"
#include "shell/ui/dialog_place.h"

namespace numaris::shell::ui {

namespace {

using core::ControlProp;

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

PrintOptionsDialog::PrintOptionsDialog(PrintOptionsController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(PrintOptionsController::kDialogName));
    setModal(true);
    const core::ControlTable& t = controller_.controls();
    auto frame = [&](const QString& name, QWidget* parentWidget) {
        auto* g = new QGroupBox(t.caption(name), parentWidget);
        g->setObjectName(name);
        controls_.insert(name, g);
        return g;
    };
    auto check = [&](const QString& name, QWidget* parentWidget) {
        auto* b = new QCheckBox(t.caption(name), parentWidget);
        b->setObjectName(name);
        controls_.insert(name, b);
        connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    auto radio = [&](const QString& name, QWidget* parentWidget) {
        auto* b = new QRadioButton(t.caption(name), parentWidget);
        b->setObjectName(name);
        controls_.insert(name, b);
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    QWidget* output = frame(QStringLiteral("OutputFrame"), this);
    check(QStringLiteral("PrinterOutputOption"), output);
    check(QStringLiteral("ScreenOutputOption"), output);
    QWidget* kind = frame(QStringLiteral("OptionFrame"), this);
    radio(QStringLiteral("OptionGraphic"), kind);
    radio(QStringLiteral("OptionNumeric"), kind);
    QWidget* games = frame(QStringLiteral("GamesPerSchein"), this);
    auto* label = new QLabel(t.caption(QStringLiteral("SpielLabel")), games);
    label->setObjectName(QStringLiteral("SpielLabel"));
    controls_.insert(label->objectName(), label);
    auto* panel = new QFrame(games);
    panel->setObjectName(QStringLiteral("SpielPanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    controls_.insert(panel->objectName(), panel);
    // The field lies over its panel; both are placed in the games frame.
    field_ = new QLineEdit(games);
    field_->setObjectName(QStringLiteral("SpielFeld"));
    field_->setFrame(false);
    field_->setAlignment(Qt::AlignCenter);
    controls_.insert(field_->objectName(), field_);
    label->setBuddy(field_);
    field_->raise();
    auto* spin = new QWidget(games);
    spin->setObjectName(QStringLiteral("SpielSpin"));
    controls_.insert(spin->objectName(), spin);
    auto* up = new QToolButton(spin);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(spin);
    down->setArrowType(Qt::DownArrow);
    up->setGeometry(0, 0, 17, 10);
    down->setGeometry(0, 11, 17, 10);
    connect(up, &QToolButton::clicked, this, [this] {
        controller_.step(1);
        refresh();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        controller_.step(-1);
        refresh();
    });
    QWidget* win = frame(QStringLiteral("WinOptionFrame"), this);
    radio(QStringLiteral("AllScheineOption"), win);
    radio(QStringLiteral("WinScheineOption"), win);
    check(QStringLiteral("CompactOption"), this);
    for (const char* name : {"OkButton", "EscButton"}) {
        auto* b = new QPushButton(t.caption(QString::fromLatin1(name)), this);
        b->setObjectName(QString::fromLatin1(name));
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, fromBgr(t.get(b->objectName(), ControlProp::ForeColor).toInt()));
        b->setPalette(pal);
        b->installEventFilter(this);
        controls_.insert(b->objectName(), b);
    }
    auto* ok = static_cast<QPushButton*>(controls_.value(QStringLiteral("OkButton")));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    connect(static_cast<QPushButton*>(controls_.value(QStringLiteral("EscButton"))), &QPushButton::clicked,
            this, &PrintOptionsDialog::reject);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        controller_.fieldChanged(text);
        refresh();
    });
    field_->installEventFilter(this);
    refresh();
}

void PrintOptionsDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            b->setChecked(controller_.checked(name));
    }
    controls_.value(QStringLiteral("OptionFrame"))->setEnabled(controller_.optionFrameEnabled);
    showEntryField(field_, controller_.field, controls_.value(QStringLiteral("SpielPanel")),
                   controller_.panel);
    updating_ = false;
}

void PrintOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controller_.activate();
    if (controller_.gamesField) field_->setFocus();
    refresh();
}

void PrintOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_NumLock) controller_.formKey(core::keys::NumLock);
    QDialog::keyPressEvent(event);
}

bool PrintOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (event->type() == QEvent::FocusIn) {
            controller_.fieldFocus();
            refresh();
        } else if (event->type() == QEvent::FocusOut) {
            controller_.fieldLostFocus();
            refresh();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const int16_t code = key == Qt::Key_Up     ? core::keys::Up
                                 : key == Qt::Key_Down ? core::keys::Down
                                                       : 0;
            if (code && controller_.fieldKey(code)) {
                refresh();
                return true;
            }
        }
    } else if (event->type() == QEvent::Enter) {
        controller_.hover(watched->objectName());
    }
    return QDialog::eventFilter(watched, event);
}

void PrintOptionsDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentPrintOptionsDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<PrintOptionsController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    PrintOptionsDialog dialog(**controller);
    placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerPrintOptionsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(PrintOptionsController::kDialogName),
                               presentPrintOptionsDialog);
}

}  // namespace numaris::shell::ui
