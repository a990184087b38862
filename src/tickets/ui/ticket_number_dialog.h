#pragma once
// The window of the ticket-number dialog "ScheinNummer": a thin view over TicketNumberForm.
#include <QDialog>
#include <QMap>

#include "platform/interaction.h"
#include "tickets/ticket_number_form.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::tickets::ui {

class TicketNumberDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TicketNumberDialog(TicketNumberForm& form, QWidget* parent = nullptr);
    // Shows the controller's controls again.
    void refresh();
    QLineEdit* numberField() const { return field_; }
    QAbstractButton* button(const QString& name) const { return buttons_.value(name); }

  protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void closeIfHidden();
    TicketNumberForm& form_;
    QLineEdit* field_ = nullptr;
    QLabel* preview_ = nullptr;
    QMap<QString, QAbstractButton*> buttons_;  // buttons, check boxes and options by control name
    QMap<QString, QWidget*> frames_;
    bool updating_ = false;
};

platform::Reply presentTicketNumberDialog(const platform::Prompt& prompt);
void registerTicketNumberDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::tickets::ui
