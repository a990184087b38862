/*
 * Declares a dialog that edits a SelectKombinationsForm held by the caller, together with the
 * functions that show it for a prompt and register it by name.
 */
#pragma once
// The choice among the most frequent combinations: a thin view over SelectKombinationsForm.
#include <QDialog>

#include "platform/interaction.h"
#include "statistics/combination_reader.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::statistics::ui {

class SelectKombinationsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SelectKombinationsDialog(SelectKombinationsForm& form, QWidget* parent = nullptr);
    QCheckBox* randomOption() const { return random_; }
    QComboBox* combo() const { return combo_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    // Owned by the caller and must outlive the dialog, whose handlers write the choices straight
    // into it.
    SelectKombinationsForm& form_;
    QCheckBox* random_ = nullptr;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
};

platform::Reply presentSelectKombinations(const platform::Prompt& prompt);
void registerSelectKombinations(platform::qt::QtInteraction& interaction);

}  // namespace numaris::statistics::ui
