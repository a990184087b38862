#pragma once
// The payouts and extra-lottery numbers of the week being evaluated: the week record and the payout
// history kept in step, the payout and draw entry, and a changed Spiel 77 payout or changed Spiel 77
// and Super 6 numbers passed on to the other games drawn on the same day.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::draws {

// The number ranges of the games drawn on the current game's day that share its extra-lottery draw
// (Lotto am Samstag, Auswahlwette and Glücksspirale in the German states; 45 and 38 in Schweiz).
QStringList SameDayGames();
// Sharing applies: a German state or Schweiz, the main draw day, the first extra lottery played.
bool SharingApplies();

// For every evaluated week before its payouts are used: PayoutClassCount, PayoutsPresent,
// LotteryPayoutsPresent and the week totals' flags; the week record and the payout history in step.
void PrepareWeekPayouts();
// The payout dialog for the current week, or the fixed Glücksspirale payouts; ContinueFlag cleared
// when the user cancelled.
void EnterWeekQuotas();
// The week's drawn numbers: SpiralForm for the Glücksspirale, else the number grid.
void EnterLotteryDraw();
// payoutMode -1 passes on CurrentDrawWeek.LotteryPayout, 0 the drawn Spiel 77 and Super 6 numbers.
// Afterwards the current game's files are open again and CurrentDrawWeek is as it was.
void ShareWithSameDayGames(int16_t payoutMode);

}  // namespace numaris::draws
