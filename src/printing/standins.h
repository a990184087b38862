#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::printing {

void DoPrintMenu(int16_t index);
void ShowPrinterSetup(int16_t index);
// The printer set-up state from the printer fields of WinParRecord, without the control-code table
// (all codes empty). A Windows printer whose stored name is not installed becomes "PDF-Datei".
void LoadPrinterSettings();

// The head text of the current draw week's tip block or draw line (draw 1 or 2) into text. Stand-in:
// the week text (CurrentWeekText); records its call.
void FormatTipHeader(QString& text, int16_t drawNumber);

// The table of tips per hit class of the performance tables. Stand-in until the result listings
// exist: TipsPerClass as a plain table (hits, with or without the Zusatzzahl, and the count), then
// NoWinCombinations as "Kein Treffer"; the system win table is not printed.
void ShowGluecksspiraleResult(int16_t mode, int16_t flag);

// One blink step of the hit marks of graphic listings.
void BlinkHitMarks();
// A mouse-down on a graphic slip view.
void HitTestGrid(double x, double y, int16_t box, int16_t& state);

// The number of output lines and pages of the current tips. Stand-in: one line per game
// (GamesPerTicket, at least one) and one page.
void CountTipOutputLines(int16_t& lines, int16_t& pages);

// The slip counter that titles the slip prompts, followed there by CommandTitle. Stand-in until
// slip printing lands: records its call and gives an empty text.
QString SlipCounterText();

// The "#" and "@" masks of the progress counter from the digits of the slip total
// (ProgressTotalText, ProgressFormat). Stand-in: records its call.
void SetProgressMask();

// ---- money in listings ------------------------------------------------------------------------------
// amount / divisor as "#,##0.000", the third decimal dropped when it is "0" (unless
// KeepThirdDecimal), followed by " " and CurrencyName in `text`; the number alone in `numberText`.
// With `withFactor` and a StakeFactor above 1 " (x" + the factor + ")" follows. A divisor of 0
// counts as 1. Stand-in complete as the listings use it; `mode` is only recorded.
void FormatQuota(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t mode,
                 bool withFactor);

}  // namespace numaris::printing
