/*
 * Declares a dialog that passes input to a controller it refers to but does not own, and the
 * functions through which QtInteraction opens it.
 */
#pragma once
// The window of "SystemGenerate": a thin view over SystemGenerateController.
#include <QDialog>

#include "platform/interaction.h"
#include "systems/generate_dialog.h"

class QCheckBox;
class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::systems::ui {

class GenerateDialog : public QDialog {
    Q_OBJECT
  public:
    explicit GenerateDialog(SystemGenerateController& controller, QWidget* parent = nullptr);
    void refresh();

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void keypad(int digit);
    SystemGenerateController& controller_;
    QLineEdit* rows_ = nullptr;
    QLineEdit* banks_ = nullptr;
    QCheckBox* filter_ = nullptr;
    // The field that last gained focus; keypad digits go there.
    QLineEdit* focused_ = nullptr;
    // Set while refresh() writes the widgets, so that the text handlers ignore it.
    bool updating_ = false;
};

platform::Reply presentGenerateDialog(const platform::Prompt& prompt);
void registerGenerateDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::systems::ui
