#pragma once
// The draw-week and period dialog "WeekInput": a thin view over WeekInputController, its controls
// at the places the controller gives (twips). The controller stays loaded between uses; each use
// builds this view anew over it.
#include <array>

#include "generation/week_input.h"
#include "platform/interaction.h"
#include "shell/ui/control_table_view.h"

class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::generation::ui {

class WeekInputDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit WeekInputDialog(WeekInputController& controller, QWidget* parent = nullptr);
    ~WeekInputDialog() override;
    void refresh();
    QLineEdit* weekField(int index) const { return weekFields_[size_t(index)]; }
    QLineEdit* numberField(const QString& row) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void afterEvent();
    void moveFocus();
    WeekInputController& controller_;
    std::array<QLineEdit*, 2> weekFields_{};
    std::array<QLineEdit*, 3> numberFields_{};
    std::array<QPushButton*, core::kKeypadKeyCount> keys_{};
    bool updating_ = false;
    int16_t lastKey_ = 0;
    int appliedSelection_ = 0;
};

platform::Reply presentWeekInputDialog(const platform::Prompt& prompt);
void registerWeekInputDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::generation::ui
