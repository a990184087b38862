#pragma once
// The window of the comparison options "CompareOptions": a thin view over CompareOptionsController,
// its controls at the places the controller gives (twips).
#include "draws/compare_options.h"
#include "platform/interaction.h"
#include "shell/ui/control_table_view.h"

class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::draws::ui {

class CompareOptionsDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit CompareOptionsDialog(CompareOptionsController& controller, QWidget* parent = nullptr);
    // Places, visibility, ticks, enabling and the threshold field as the controller has them.
    void refresh();
    QLineEdit* thresholdField() const { return field_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CompareOptionsController& controller_;
    QLineEdit* field_ = nullptr;
    bool updating_ = false;
};

platform::Reply presentCompareOptionsDialog(const platform::Prompt& prompt);
void registerCompareOptionsDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::draws::ui
