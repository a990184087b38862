#pragma once
// The window of the ticket and member data dialog "PersonalData": a thin view over the logic of
// tickets/personal_data.h and tickets/ticket_data.h.
#include <QDialog>
#include <array>

#include "tickets/personal_data.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace numaris::tickets::ui {

class PersonalDataDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PersonalDataDialog(QWidget* parent = nullptr);
    QLineEdit* row(int index) const { return rows_[static_cast<size_t>(index)]; }
    QLabel* label(int index) const { return labels_[static_cast<size_t>(index)]; }
    QLineEdit* chargeField(int index) const { return charge_[static_cast<size_t>(index)]; }
    QPlainTextEdit* remarks() const { return remarks_; }
    QPushButton* okButton() const { return ok_; }
    // One step of a charge field's spin buttons.
    void spin(int index, int16_t step);
    void accept() override;
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool leaveRow(int index);
    PersonalDataLayout layout_;
    std::array<QLabel*, 10> labels_{};
    std::array<QLineEdit*, 10> rows_{};
    std::array<QLineEdit*, 3> charge_{};
    QPlainTextEdit* remarks_ = nullptr;
    QPushButton* ok_ = nullptr;
    QCheckBox* offsetWins_ = nullptr;
    QGroupBox* sortFrame_ = nullptr;
    QRadioButton* sortByName_ = nullptr;
    bool updating_ = true;
};

}  // namespace numaris::tickets::ui
