#pragma once
// The Glücksspirale draw dialog "SpiralForm": the winning numbers of the seven classes and the two
// premium draws, the Jokerzahl and the week's drawn Spiel 77 and SUPER 6 numbers, written into
// CurrentDrawWeek on OK.
#include <QString>
#include <cstdint>

#include "draws/entry_dialog.h"

namespace numaris::draws {

class SpiralForm : public EntryDialog {
  public:
    static constexpr const char* kDialogName = "SpiralForm";
    enum Frame { ClassFrame = 0, LotteryFrame = 1, JokerFrame = 2 };

    void load();
    void gotFocus(int row) override;
    void lostFocus(int row) override;
    void changed(int row) override;
    void click(const QString& button) override;
    EntryKey keyDown(int row, int16_t keyCode, int16_t shift) override;

    void ok();
    void esc();
    // The digit-count check of a field when it is left; false after an error message.
    bool CheckEnough(int row);

    bool LotteryFrameShown = false;
    bool JokerShown = false;
    int16_t CurrentFrame = 0;
    // The rows in tab order (class 7, the Jokerzahl, then the first premium number).
    std::vector<int> tabOrder;

  private:
    void addRow(int frame, int16_t index, const QString& name, const QString& caption, int16_t digits,
                double value, bool available, bool jokerValue);
};

void ShowSpiralForm();

}  // namespace numaris::draws
