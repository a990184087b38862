#pragma once
// The window of the country dialog " Länderauswahl ": a thin view over CountryFormController.
#include <QDialog>

#include "core/country.h"
#include "platform/interaction.h"

class QListWidget;
class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::core::ui {

class CountryDialog : public QDialog {
    Q_OBJECT
  public:
    // The controller is loaded already; the dialog shows its names and selection.
    explicit CountryDialog(CountryFormController& controller, QWidget* parent = nullptr);

    QListWidget* countryList() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* escButton() const { return esc_; }

  protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onOk();
    void onDoubleClick(int row);

    CountryFormController& controller_;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esc_ = nullptr;
};

// Runs the dialog modally for a prompt whose context is a CountryFormController*.
platform::Reply presentCountryDialog(const platform::Prompt& prompt);
// Makes the real window answer the prompt "CountryForm".
void registerCountryDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::core::ui
