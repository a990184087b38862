#pragma once
// The window of the Losnummer options "Spiel77Ext": a thin view over Spiel77ExtForm, its controls
// at the places the controller gives (twips).
#include "draws/spiel77_ext.h"
#include "platform/interaction.h"
#include "shell/ui/control_table_view.h"

class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::draws::ui {

class Spiel77ExtDialog : public shell::ui::ControlTableDialog {
    Q_OBJECT
  public:
    explicit Spiel77ExtDialog(Spiel77ExtForm& controller, QWidget* parent = nullptr);
    void refresh();
    QLineEdit* gamesField() const { return field_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void afterEvent();
    Spiel77ExtForm& controller_;
    QLineEdit* field_ = nullptr;
    bool updating_ = false;
};

platform::Reply presentSpiel77ExtDialog(const platform::Prompt& prompt);
void registerSpiel77ExtDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::draws::ui
