#pragma once
// The window of the quick game selection "Auswahl Spielparameter": a thin view over
// QuickGameSelectController.
#include <QDialog>
#include <QList>

#include "core/quick_select.h"
#include "platform/interaction.h"

class QPushButton;
class QWidget;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::core::ui {

class QuickSelectDialog : public QDialog {
    Q_OBJECT
  public:
    explicit QuickSelectDialog(QuickGameSelectController& controller, QWidget* parent = nullptr);
    // Shows the controller's columns, captions and selection again.
    void refresh();
    QPushButton* option(const QString& column, int index) const;

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QuickGameSelectController& controller_;
    QList<QPushButton*> modes_, types_, systems_, commands_;
    QWidget* modePanel_ = nullptr;
    QWidget* typePanel_ = nullptr;
    QWidget* systemPanel_ = nullptr;
    QWidget* commandPanel_ = nullptr;
};

platform::Reply presentQuickSelectDialog(const platform::Prompt& prompt);
void registerQuickSelectDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::core::ui
