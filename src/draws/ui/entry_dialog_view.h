#pragma once
// The window of the draw entry's number dialogs (payouts, Glücksspirale draw, Spiel 77 / SUPER 6
// numbers): a thin view over an EntryDialog controller. It mirrors the controller's frames, rows,
// buttons and keypad and passes focus, text, key and click events on.
#include <QDialog>
#include <vector>

#include "draws/entry_dialog.h"
#include "platform/interaction.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::draws::ui {

class EntryDialogView : public QDialog {
    Q_OBJECT
  public:
    explicit EntryDialogView(EntryDialog& controller, QWidget* parent = nullptr);
    // Shows the controller's captions, texts, colours and visibility again and follows its focus.
    void refresh();
    QLineEdit* field(int row) const { return fields_[size_t(row)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

  private:
    void takeText(int row);
    void followFocus();
    void afterEvent();
    void pressKey(int key);

    EntryDialog& controller_;
    std::vector<QGroupBox*> frames_;
    std::vector<QLabel*> labels_;
    std::vector<QLineEdit*> fields_;
    std::vector<QCheckBox*> jackpots_;
    std::vector<QPushButton*> buttons_;
    std::vector<QPushButton*> keys_;
    QCheckBox* spiel77Option_ = nullptr;
    QCheckBox* super6Option_ = nullptr;
    QLabel* stake_ = nullptr;
    // SysG77Form: the slip spin's count text and the list's output options.
    QLabel* slipCount_ = nullptr;
    QGroupBox* outputFrame_ = nullptr;
    std::vector<QCheckBox*> outputOptions_;
    QLabel* outputExplain_ = nullptr;
    int shownFocus_ = -2;
    bool updating_ = false;
};

platform::Reply presentEntryDialog(const platform::Prompt& prompt);
// The presenters of "QuotenForm", "SpiralForm", "Spiel77" and "SysG77Form".
void registerEntryDialogs(platform::qt::QtInteraction& interaction);

}  // namespace numaris::draws::ui
