#include "draws/ui/compare_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/entry_field.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/control_table_view.h"
#include "shell/ui/dialog_place.h"

namespace numaris::draws::ui {

namespace {

using core::ControlProp;

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

CompareOptionsDialog::CompareOptionsDialog(CompareOptionsController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(CompareOptionsController::kDialogName));
    setModal(true);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const core::ControlTable& t = controller_.controls();
    auto keep = [&](QWidget* w, const QString& name) {
        w->setObjectName(name);
        w->installEventFilter(this);
        controls_.insert(name, w);
    };
    auto check = [&](const char* n, QWidget* parentWidget) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QCheckBox(t.caption(name), parentWidget);
        keep(b, name);
        connect(b, &QCheckBox::toggled, this, [this, name](bool on) {
            if (updating_) return;
            controller_.setChecked(name, on);
            if (name == QLatin1String("ShowWinOption")) controller_.EnableWinOptions(on);
            if (name == QLatin1String("MakeWinlistOption")) controller_.winlistClicked(on);
            refresh();
        });
        return b;
    };
    auto radio = [&](const char* n, QWidget* parentWidget) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QRadioButton(t.caption(name), parentWidget);
        keep(b, name);
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    check("ShowWinOption", this);
    auto* frame = new QGroupBox(this);
    keep(frame, QStringLiteral("WinOptionFrame"));
    radio("AllScheineOption", frame);
    radio("WinScheineOption", frame);
    check("MakeWinlistOption", this);
    check("EjectPageOption", this);
    auto* label = new QLabel(t.caption(QStringLiteral("ThresholdLabel")), this);
    keep(label, QStringLiteral("ThresholdLabel"));
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    keep(panel, QStringLiteral("ThresholdPanel"));
    field_ = new QLineEdit(this);
    field_->setFrame(false);
    field_->setAlignment(Qt::AlignCenter);
    keep(field_, QStringLiteral("ThresholdFeld"));
    label->setBuddy(field_);
    auto* spin = new QWidget(this);
    keep(spin, QStringLiteral("ThresholdSpin"));
    auto* up = new QToolButton(spin);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(spin);
    down->setArrowType(Qt::DownArrow);
    up->setGeometry(0, 0, 25, 12);
    down->setGeometry(0, 13, 25, 12);
    connect(up, &QToolButton::clicked, this, [this] {
        controller_.StepThreshold(1);
        field_->setFocus();
        refresh();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        controller_.StepThreshold(-1);
        field_->setFocus();
        refresh();
    });
    for (const char* name : {"OkButton", "EscButton"}) {
        auto* b = new QPushButton(t.caption(QString::fromLatin1(name)), this);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText,
                     fromBgr(t.get(QString::fromLatin1(name), ControlProp::ForeColor).toInt()));
        b->setPalette(pal);
        keep(b, QString::fromLatin1(name));
    }
    auto* ok = static_cast<QPushButton*>(controls_.value(QStringLiteral("OkButton")));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    connect(static_cast<QPushButton*>(controls_.value(QStringLiteral("EscButton"))), &QPushButton::clicked,
            this, &CompareOptionsDialog::reject);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        controller_.thresholdChanged(text);
        refresh();
    });
    refresh();
}

void CompareOptionsDialog::refresh() {
    updating_ = true;
    const core::ControlTable& t = controller_.controls();
    shell::ui::applyControlPlaces(this, t, controls_);
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        const QVariant enabled = t.get(name, ControlProp::Enabled);
        if (enabled.isValid()) w->setEnabled(enabled.toBool());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(t.caption(name));
            if (b->isCheckable()) b->setChecked(controller_.checked(name));
            QPalette pal = b->palette();
            pal.setColor(QPalette::WindowText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            b->setPalette(pal);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t.caption(name));
        }
    }
    field_->raise();
    shell::ui::showEntryField(field_, controller_.field, controls_.value(QStringLiteral("ThresholdPanel")),
                              controller_.panel);
    updating_ = false;
}

void CompareOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controller_.dialogTop = y() * 15;
    controller_.activate();
    if (controller_.field.HasFocus && field_->isVisible()) field_->setFocus();
    refresh();
}

void CompareOptionsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CompareOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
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
    }
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == field_ || name == QLatin1String("ThresholdPanel") ||
         name == QLatin1String("ThresholdLabel"))) {
        controller_.HighlightThresholdField();
        field_->setFocus();
        refresh();
    }
    if (event->type() == QEvent::Enter) controller_.hover(name);
    return QDialog::eventFilter(watched, event);
}

void CompareOptionsDialog::reject() {
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentCompareOptionsDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<CompareOptionsController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    CompareOptionsDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerCompareOptionsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(CompareOptionsController::kDialogName),
                               presentCompareOptionsDialog);
}

}  // namespace numaris::draws::ui
