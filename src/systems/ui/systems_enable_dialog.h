#pragma once
// The window of "SystemsEnable": a thin view over SystemsEnableController.
#include <QDialog>

#include "platform/interaction.h"
#include "systems/systems_enable.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::systems::ui {

class SystemsEnableDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SystemsEnableDialog(SystemsEnableController& controller, QWidget* parent = nullptr);
    // Shows what the controller holds; closes the window when the controller hid the dialog.
    void refresh();

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void run(const std::function<void()>& handler);
    void takeSelection();
    SystemsEnableController& controller_;
    QLabel* label_ = nullptr;
    QListWidget* list_ = nullptr;
    QListWidget* functions_ = nullptr;
    QLabel* panel_ = nullptr;
    QLabel* info_ = nullptr;
    QPushButton* scope_ = nullptr;
    QCheckBox* country_ = nullptr;
    std::vector<QPushButton*> actions_;
    bool updating_ = false;
};

platform::Reply presentSystemsEnableDialog(const platform::Prompt& prompt);
void registerSystemsEnableDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::systems::ui
