#pragma once
// The window of the print options "Darstellungsparameter": a thin view over
// PrintOptionsController, its controls at the places the controller gives (twips).
#include "platform/interaction.h"
#include "shell/print_options.h"
#include "shell/ui/control_table_view.h"

class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::shell::ui {

class PrintOptionsDialog : public ControlTableDialog {
    Q_OBJECT
  public:
    explicit PrintOptionsDialog(PrintOptionsController& controller, QWidget* parent = nullptr);
    // Places, visibility, ticks and the games field as the controller has them.
    void refresh();
    QLineEdit* gamesField() const { return field_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PrintOptionsController& controller_;
    QLineEdit* field_ = nullptr;
    bool updating_ = false;
};

platform::Reply presentPrintOptionsDialog(const platform::Prompt& prompt);
void registerPrintOptionsDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::shell::ui
