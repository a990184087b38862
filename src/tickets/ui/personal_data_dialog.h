/*
 * Declares a dialog that keeps its data in a PersonalDataForm and holds just widgets and one guard
 * flag itself. refresh() and collect() carry the values in the two directions, and the accessors
 * give callers the single widgets.
 */
#pragma once
// The window of the ticket and member data dialog "PersonalData": a thin view over PersonalDataForm.
#include <QDialog>
#include <array>

#include "platform/interaction.h"
#include "tickets/personal_data_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::tickets::ui {

class PersonalDataDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PersonalDataDialog(PersonalDataForm& form, QWidget* parent = nullptr);
    // The index runs from 0 to 9 and is not checked.
    QLineEdit* row(int index) const { return rows_[static_cast<size_t>(index)]; }
    QLabel* label(int index) const { return labels_[static_cast<size_t>(index)]; }
    // Null if the layout has no such field, so test the result before use.
    QLineEdit* chargeField(int index) const { return charge_[static_cast<size_t>(index)]; }
    QPlainTextEdit* remarks() const { return remarks_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* button(const QString& name) const;
    // One step of a charge field's spin buttons.
    void spin(int index, int16_t step);
    void accept() override;
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The form's texts and visibility into the widgets.
    void refresh();
    // The widgets' texts into the form.
    void collect();
    void focusRequested();
    // Not owned; the caller keeps it alive.
    PersonalDataForm& form_;
    std::array<QLabel*, 10> labels_{};
    std::array<QLineEdit*, 10> rows_{};
    // 0 and 1 come from the charge frame, 2 from the pay panel. Each may be null.
    std::array<QLineEdit*, 3> charge_{};
    QPlainTextEdit* remarks_ = nullptr;
    QLabel* remarksLabel_ = nullptr;
    QLabel* partnership_ = nullptr;
    QPushButton* ok_ = nullptr;
    QCheckBox* offsetWins_ = nullptr;
    QGroupBox* sortFrame_ = nullptr;
    QGroupBox* debitFrame_ = nullptr;
    QRadioButton* sortByName_ = nullptr;
    QRadioButton* sortByNumber_ = nullptr;
    QCheckBox* ignoreCountry_ = nullptr;
    QRadioButton* collect_ = nullptr;
    QRadioButton* authorised_ = nullptr;
    QList<QPushButton*> limitButtons_;
    // Starts as true so that filling the widgets in the constructor is not handled as input; the
    // constructor clears it at its end.
    bool updating_ = true;
};

platform::Reply presentPersonalDataDialog(const platform::Prompt& prompt);
void registerPersonalDataDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::tickets::ui
