/*
 * Shows the comparison options as ticks, radio buttons and a spin field, while the controller
 * holds the values and its control table the captions, colours and enabling. A user action goes to
 * the controller first, and most handlers then call refresh, which copies the whole state back to
 * the widgets. That copying makes Qt send toggled signals again, so updating_ marks it and the
 * handlers do nothing while it is set. OK and Esc tell the controller before the dialog closes.
 */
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
#include "platform/surface_metrics.h"
#include "shell/ui/control_table_view.h"

namespace numaris::draws::ui {

using core::ControlProp;
using shell::ui::fromBgr;

CompareOptionsDialog::CompareOptionsDialog(CompareOptionsController& controller, QWidget* parent)
    : ControlTableDialog(CompareOptionsController::kDialogName, parent), controller_(controller) {
    QFont f = font();
    f.setBold(true);
    setFont(f);
    const core::ControlTable& t = controller_.controls();
    auto check = [&](const char* n, QWidget* parentWidget) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QCheckBox(t.caption(name), parentWidget);
        keep(b, name);
        // toggled also fires when refresh calls setChecked; without the updating_ test that would
        // write back to the controller and start another refresh. The name is captured by value
        // because the lambda outlives the constructor.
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
        // Switching the pair fires toggled twice, once off and once on, and both values are
        // stored. No refresh is needed, as Qt has already redrawn both buttons.
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (!updating_) controller_.setChecked(name, on);
        });
        return b;
    };
    check("ShowWinOption", this);
    // Both radio buttons have this box as parent, which is what makes Qt treat them as one
    // exclusive pair.
    auto* frame = new QGroupBox(this);
    keep(frame, QStringLiteral("WinOptionFrame"));
    radio("AllScheineOption", frame);
    radio("WinScheineOption", frame);
    check("MakeWinlistOption", this);
    check("EjectPageOption", this);
    auto* label = new QLabel(t.caption(QStringLiteral("ThresholdLabel")), this);
    keep(label, QStringLiteral("ThresholdLabel"));
    const SpinField spin =
        addSpinField(this, QStringLiteral("ThresholdPanel"), QStringLiteral("ThresholdFeld"),
                     QStringLiteral("ThresholdSpin"), {Qt::AlignCenter, 25, 12, 13, true});
    field_ = spin.field;
    label->setBuddy(field_);
    connect(spin.up, &QToolButton::clicked, this, [this] {
        controller_.StepThreshold(1);
        field_->setFocus();
        refresh();
    });
    connect(spin.down, &QToolButton::clicked, this, [this] {
        controller_.StepThreshold(-1);
        field_->setFocus();
        refresh();
    });
    connect(addOkEsc(t), &QPushButton::clicked, this, [this] {
        controller_.ok();
        accept();
    });
    // textEdited reports typing only, not the setText of a refresh, so no updating_ test is needed
    // here.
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
        // An invalid value means the table holds no Enabled entry; the widget then keeps its
        // present state.
        const QVariant enabled = t.get(name, ControlProp::Enabled);
        if (enabled.isValid()) w->setEnabled(enabled.toBool());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setText(t.caption(name));
            // Qt does not untick the ticked button of an exclusive pair directly; setting the
            // other one to true unticks it, whichever comes first in the loop.
            if (b->isCheckable()) b->setChecked(controller_.checked(name));
            QPalette pal = b->palette();
            pal.setColor(QPalette::WindowText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
            b->setPalette(pal);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(t.caption(name));
        }
    }
    // Lifts the field above its siblings, so that a panel overlapping it cannot cover it.
    field_->raise();
    shell::ui::showEntryField(field_, controller_.field, controls_.value(QStringLiteral("ThresholdPanel")),
                              controller_.panel);
    updating_ = false;
}

void CompareOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    controller_.dialogTop = platform::pixelsToTwips(y());
    controller_.activate();
    // Runs after activate, so the focus flag read here includes what activate set.
    if (controller_.field.HasFocus && field_->isVisible()) field_->setFocus();
    refresh();
}

bool CompareOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    const QString name = watched->objectName();
    // Spin field events are offered to the controller first; what it handles goes no further.
    if (watched == field_ && shell::ui::spinFieldEvent(controller_, event, [this] { refresh(); }))
        return true;
    // A press on the panel or the label counts as one on the field. The event is still passed on
    // below.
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
    // A controller that is already closed must not get a second esc().
    if (!controller_.closed) controller_.esc();
    QDialog::reject();
}

platform::Reply presentCompareOptionsDialog(const platform::Prompt& prompt) {
    return shell::ui::presentControlTableDialog<CompareOptionsDialog, CompareOptionsController>(prompt);
}

void registerCompareOptionsDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(CompareOptionsController::kDialogName),
                               presentCompareOptionsDialog);
}

}  // namespace numaris::draws::ui
