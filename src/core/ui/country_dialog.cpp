#include "core/ui/country_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qtinteraction.h"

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
    esc_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    esc_->setObjectName(QStringLiteral("EscButton"));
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

void CountryDialog::onOk() {
    if (controller_.ok()) accept();
}

void CountryDialog::onDoubleClick(int row) {
    if (controller_.doubleClick(row)) accept();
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
