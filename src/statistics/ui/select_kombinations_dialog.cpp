/*
 * Puts a SelectKombinationsForm on screen as a dialog with a random option, a list of candidates
 * and two buttons. The widgets are filled from the form once, in the constructor; after that each
 * change is written back at once, and closing runs the form's ok or esc. presentSelectKombinations
 * opens the dialog for a prompt and answers with the accepted flag the form holds afterwards.
 */
#include "statistics/ui/select_kombinations_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/state.h"
#include "platform/font_map.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/ui/control_table_view.h"

namespace numaris::statistics::ui {

namespace {

// Each value is converted by itself, so position and size are rounded separately.
QRect twips(int left, int top, int width, int height) {
    return {platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width),
            platform::twipsToPixels(height)};
}

}  // namespace

// CustomizeWindowHint with only the title hint gives a title bar without a close button, leaving
// the buttons and the keyboard to end the dialog.
SelectKombinationsDialog::SelectKombinationsDialog(SelectKombinationsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form) {
    setObjectName(QString::fromLatin1(SelectKombinationsForm::kDialogName));
    setWindowTitle(form.Caption);
    setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(platform::twipsToPixels(SelectKombinationsForm::Width),
                 platform::twipsToPixels(SelectKombinationsForm::Height));
    const QColor focus = shell::ui::fromBgr(core::state().FocusForeColor);
    auto tint = [&focus](QWidget* w) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, focus);
        pal.setColor(QPalette::ButtonText, focus);
        w->setPalette(pal);
    };
    random_ = new QCheckBox(QString::fromUtf8("&Zufällig auswählen"), this);
    random_->setObjectName(QStringLiteral("RandomOption"));
    random_->setGeometry(twips(270, 180, 4635, 255));
    // Set before the toggled signal is connected, so the starting state does not run the handler.
    random_->setChecked(form.RandomOption);
    tint(random_);
    label_ = new QLabel(form.Label, this);
    label_->setObjectName(QStringLiteral("KombinationsLabel"));
    label_->setGeometry(twips(270, 630, 4560, 240));
    tint(label_);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("KombinationsCombo"));
    combo_->setGeometry(twips(270, 990, 2355, 360));
    combo_->setFont(platform::windowsFont(QStringLiteral("Courier New"), 9.75, true));
    combo_->setStyleSheet(QStringLiteral("QComboBox { background: #c0c0c0; }"));
    combo_->addItems(form.Candidates);
    combo_->setEnabled(form.listEnabled());
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(twips(5400, 135, 1500, 600));
    ok->setDefault(true);
    auto* esc = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc->setObjectName(QStringLiteral("EscButton"));
    esc->setGeometry(twips(5400, 810, 1500, 600));
    // RandomOption is stored before listEnabled is asked, so that the answer can take the new
    // choice into account.
    connect(random_, &QCheckBox::toggled, this, [this](bool on) {
        form_.RandomOption = on;
        combo_->setEnabled(form_.listEnabled());
    });
    // Connected after addItems, so the row Qt selects while filling the list is not written to
    // Selected.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) { form_.Selected = index; });
    // The form settles its result first, because the caller reads it from the form once accept has
    // ended exec.
    connect(ok, &QPushButton::clicked, this, [this] {
        form_.ok();
        accept();
    });
    connect(esc, &QPushButton::clicked, this, [this] { reject(); });
}

// Activates the form on each showing, then returns to the first candidate. If row 0 is already
// current, setCurrentIndex emits nothing and Selected is left as activate leaves it.
void SelectKombinationsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    form_.activate();
    if (combo_->count() > 0) combo_->setCurrentIndex(0);
    combo_->setFocus();
}

// Serves the Escape key and the cancel button alike. The closed flag keeps esc from running on a
// form that has already been ended.
void SelectKombinationsDialog::reject() {
    if (!form_.closed) form_.esc();
    QDialog::reject();
}

// A context of another type or a null pointer gives the default reply without showing a dialog.
platform::Reply presentSelectKombinations(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* form = std::any_cast<SelectKombinationsForm*>(&prompt.context);
    if (!form || !*form) return reply;
    SelectKombinationsDialog dialog(**form, QApplication::activeWindow());
    dialog.exec();
    reply.accepted = (*form)->accepted;
    return reply;
}

void registerSelectKombinations(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(SelectKombinationsForm::kDialogName),
                               presentSelectKombinations);
}

}  // namespace numaris::statistics::ui
