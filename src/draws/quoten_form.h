#pragma once
// The payout dialog "QuotenForm": the class payouts of the current draw week (draw A, draw B where
// a game has two payout sets) and the class-1 payout of the first extra lottery, each amount
// written into CurrentDrawWeek as it is accepted; OK sets the markers and writes the payout history.
#include <QString>
#include <array>
#include <cstdint>

#include "draws/entry_dialog.h"
#include "runtime/currency.h"

namespace numaris::draws {

class QuotenForm : public EntryDialog {
  public:
    static constexpr const char* kDialogName = "QuotenForm";
    enum Frame { FrameA = 0, FrameB = 1, Frame77 = 2 };

    void load();
    void gotFocus(int row) override;
    void lostFocus(int row) override;
    void changed(int row) override;
    void jackpotClicked(int row) override;
    void click(const QString& button) override;
    EntryKey keyDown(int row, int16_t keyCode, int16_t shift) override;
    void hover(const QString& control) override;

    void ok();
    void esc();
    void skip();

    // Form state.
    bool TwoPayoutSets = false;
    bool LotteryFrameShown = false;
    int16_t ActiveFrame = 0;  // 1 A, 2 B, 3 extra lottery
    int16_t CurrentClass = 0;
    int64_t CurrentValue = 0;                 // tenths
    bool PresentA = false, PresentB = false;  // each set's payouts when the dialog opened

  private:
    void addRows(int frame, int count, bool available);
    void setFrameFocus(int16_t frame);
    int32_t* storedAmount(const EntryRow& row);
    void storeAmount(const EntryRow& row, int32_t tenths);
    void storeQuota(int16_t set);
    void checkQuota(int16_t& marker);
};

// Loads the dialog for the current week and shows it modally through the interaction seam.
void ShowQuotenForm();

// An amount typed as "#,##0.00" (any number of decimals) in tenths, the nearest tenth, halves to
// the even one; 0 for an empty or unreadable text.
int64_t AmountTenths(const QString& text);

}  // namespace numaris::draws
