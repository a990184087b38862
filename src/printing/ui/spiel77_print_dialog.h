#pragma once
// The window of "Spiel77Print": a thin view over Spiel77PrintForm, its two boxes and buttons at the
// places the controller gives (twips).
#include "platform/interaction.h"
#include "printing/extra_lotteries.h"
#include "shell/ui/control_table_view.h"

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::printing::ui {

class Spiel77PrintDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit Spiel77PrintDialog(Spiel77PrintForm& controller, QWidget* parent = nullptr);
    void refresh();

  protected:
    void reject() override;

  private:
    Spiel77PrintForm& controller_;
    bool updating_ = false;
};

platform::Reply presentSpiel77PrintDialog(const platform::Prompt& prompt);
void registerSpiel77PrintDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::printing::ui
