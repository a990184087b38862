#pragma once
// The window of the analysis options "MultPartParameter": a thin view over
// AnalysisOptionsController, its frames, option buttons, number fields and keypad at the places the
// controller gives (twips).
#include <QList>

#include "platform/interaction.h"
#include "shell/ui/control_table_view.h"
#include "statistics/analysis_options.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::statistics::ui {

class AnalysisOptionsDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit AnalysisOptionsDialog(AnalysisOptionsController& controller, QWidget* parent = nullptr);
    // Places, visibility, values, captions and the number fields as the controller has them.
    void refresh();
    QLineEdit* numberField(int row) const { return fields_.value(row); }
    QRadioButton* optionButton(int index) const { return options_.value(index); }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void takeTexts();
    void pressKey(int key);
    AnalysisOptionsController& controller_;
    QList<QRadioButton*> options_;
    QList<QLineEdit*> fields_;
    QList<QPushButton*> keys_;
    bool updating_ = false;
};

platform::Reply presentAnalysisOptionsDialog(const platform::Prompt& prompt);
void registerAnalysisOptionsDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::statistics::ui
