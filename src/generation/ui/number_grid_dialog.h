#pragma once
// The number grid "VorzugsStandardZahlen": a thin view over NumberGridController. Its control
// arrays (number fields with labels and panels, preferred-number check boxes, grid cells, keypad
// keys) are made for the mode and range the controller was loaded with, at its places (twips).
#include <QMap>
#include <vector>

#include "generation/number_grid.h"
#include "platform/interaction.h"
#include "shell/ui/control_table_view.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace numaris::shell::ui {
class BoxView;
}

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::generation::ui {

class NumberGridDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit NumberGridDialog(NumberGridController& controller, QWidget* parent = nullptr);
    ~NumberGridDialog() override;
    void refresh();
    QLineEdit* numberField(int i) const;
    QPushButton* keypadKey(int key) const { return keys_.value(key); }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void syncFocus();
    void afterEvent();
    void closeIfHidden();
    void followProgressBox();
    NumberGridController& controller_;
    std::vector<QLineEdit*> fields_;
    std::vector<QPushButton*> cells_;  // Vzahl(n - 1)
    QLineEdit *stake_ = nullptr, *weeks_ = nullptr, *game_ = nullptr;
    QMap<int, QPushButton*> keys_;
    QProgressBar* progress_ = nullptr;  // below the tip check's box
    // The progress box of a system generation in this window, with its button to break off.
    shell::ui::BoxView* progressBox_ = nullptr;
    QPushButton* progressEsc_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    bool updating_ = false;
    bool closing_ = false;
};

platform::Reply presentNumberGridDialog(const platform::Prompt& prompt);
void registerNumberGridDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::generation::ui
