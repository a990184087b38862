#pragma once
// The blank-slip and print-run dialog "BlankoScheine": a thin view over BlankSlipForm; the rows it
// shows follow each other in their order, hidden rows leave no gap.
#include <QDialog>
#include <array>

#include "generation/blank_slips.h"
#include "platform/interaction.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::generation::ui {

class BlankSlipsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BlankSlipsDialog(BlankSlipForm& form, QWidget* parent = nullptr);
    void refresh();

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void afterEvent();
    void followFocus();
    BlankSlipForm& form_;
    struct Row {
        QLabel* label = nullptr;
        QFrame* panel = nullptr;
        QLineEdit* field = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
    };
    std::array<Row, kBlankFieldCount> rows_{};
    std::array<QCheckBox*, kBlankBoxCount> boxes_{};
    bool updating_ = false;
};

platform::Reply presentBlankSlipsDialog(const platform::Prompt& prompt);
void registerBlankSlipsDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::generation::ui
