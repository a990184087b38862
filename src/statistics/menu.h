#pragma once
// The commands of the main menu "&Statistik" (5001 to 5013) in the command frame, each sent to its
// worker with its mode flags set around it.
#include <QString>
#include <cstdint>

namespace numaris::statistics {

// The complements of the analysis modes: each is 0 only while its command runs.
struct MenuState {
    bool NoStatisticsDisplay = true;
    bool NoPartnerAnalysis = true;
    bool NoMultipleAnalysis = true;
    bool NoWinExpectation = true;
    bool NoPreferredCalc = true;
};
MenuState& menuState();
void resetMenuState();

// Runs the command of StatistikSub item `index`; with prepare the game form is restored or chosen
// first.
void RunStatistikMenu(int16_t index, int16_t prepare);
// The Windows folder was asked for here; no folder of that kind exists on this platform, so both
// flags give an empty text. Nothing is started from it.
QString GetWindowsDir(int16_t flag);
// The two-line notice that the function needs the historical draw numbers and/or payouts.
void ShowMissingHistoryNotice(bool drawsMissing, bool payoutsMissing);

}  // namespace numaris::statistics
