#include "core/ui/country_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::core::ui {

CountryDialog::CountryDialog(CountryFormController& controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), controller_(controller) {
    setObjectName(QString::fromLatin1(CountryFormController::kDialogName));
    setWindowTitle(QString::fromUtf8(CountryFormController::kCaption));
    setModal(true);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStatusTip(CountryFormController::explainCountryName());
    auto* label = new QLabel(QStringLiteral("&Land"), panel);
    list_ = new QListWidget(panel);
    list_->setObjectName(QStringLiteral("lstCountries"));
    list_->setStatusTip(CountryFormController::explainCountryName());
    list_->addItems(controller_.names());
    if (controller_.selectedIndex() >= 0) list_->setCurrentRow(controller_.selectedIndex());
    label->setBuddy(list_);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(label);
    panelLayout->addWidget(list_);

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    ok_->setStatusTip(QStringLiteral("Durch Anklicken wird die Funktion oder Auswahl beendet."));
    esc_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc_->setObjectName(QStringLiteral("EscButton"));
    esc_->setStatusTip(QStringLiteral("Durch Anklicken wird die Funktion oder Auswahl abgebrochen."));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(esc_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { controller_.select(row); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { onDoubleClick(list_->row(item)); });
    connect(ok_, &QPushButton::clicked, this, &CountryDialog::onOk);
    connect(esc_, &QPushButton::clicked, this, &CountryDialog::reject);
}

namespace {

// The country change reads and writes several files: hourglass until it is done.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void CountryDialog::onOk() {
    bool done = false;
    {
        WaitCursor wait;
        done = controller_.ok();
    }
    if (done) accept();
}

void CountryDialog::onDoubleClick(int row) {
    bool done = false;
    {
        WaitCursor wait;
        done = controller_.doubleClick(row);
    }
    if (done) accept();
}

void CountryDialog::reject() {
    if (!controller_.closed()) controller_.esc();
    QDialog::reject();
}

platform::Reply presentCountryDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* controller = std::any_cast<CountryFormController*>(&prompt.context);
    if (!controller || !*controller) return reply;
    CountryDialog dialog(**controller);
    shell::ui::placeDialog(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    reply.accepted = accepted;
    reply.button = accepted ? 0 : 1;
    reply.value = (*controller)->selectedIndex();
    return reply;
}

void registerCountryDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(CountryFormController::kDialogName), presentCountryDialog);
}

}  // namespace numaris::core::ui
