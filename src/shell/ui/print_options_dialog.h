#pragma once
// The window of the print options "Darstellungsparameter": a thin view over
// PrintOptionsController, its controls at the places the controller gives (twips).
#include <QDialog>
#include <QMap>

#include "platform/interaction.h"
#include "shell/print_options.h"

class QLineEdit;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::shell::ui {

class PrintOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PrintOptionsDialog(PrintOptionsController& controller, QWidget* parent = nullptr);
    // Places, visibility, ticks and the games field as the controller has them.
    void refresh();
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QLineEdit* gamesField() const { return field_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PrintOptionsController& controller_;
    QMap<QString, QWidget*> controls_;
    QLineEdit* field_ = nullptr;
    bool updating_ = false;
};

platform::Reply presentPrintOptionsDialog(const platform::Prompt& prompt);
void registerPrintOptionsDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::shell::ui
