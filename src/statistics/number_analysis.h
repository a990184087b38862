#pragma once
// The frame of the number analyses of the Statistik menu: 5004 partner numbers, 5005 Mehrlinge,
// 5007 win expectation and 5008 preferred numbers. Set-up, the week-range dialog, the counting pass
// over the weeks and draws, the work after the count and the end on every path.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace numaris::statistics {

class AnalysisOptionsController;

struct NumberAnalysisState {
    bool PartnerRun = false;      // 5004
    bool ExpectationRun = false;  // 5007 or 5008
    bool OptionsFirstShow = false;
    // Results of the options dialog: option index + 1 (0 after Abbrechen) and the number texts.
    int16_t AnalysisVariant = 0;
    QString FirstNumberText, SecondNumberText;
    QString ZusatzzahlWord;  // "Mit" / "Ohne" (the PRT question gives "Mit " / "Ohne ")
    // Saved at the start, restored at the end.
    bool SavedGraphicViewFlag = false, SavedWithZusatzzahl = false;
    int16_t SavedNumbersPerTip = 6;
    std::unique_ptr<AnalysisOptionsController> Options;

    // ---- Mehrlinge ------------------------------------------------------------------------------
    bool ShowMehrlingDetails = false, ShowMehrlingGroups = false, AllMehrlingeChosen = false;
    // Per first number (0..HighestNumber) and links: one two-character packed week index per
    // occurrence, negated for draw B.
    std::vector<std::array<QString, 8>> MehrlingWeekLists;
    QString RunLine;  // the runs of the draw being counted
    int16_t LastRunLinks = 0;
    QString MehrlingIndent;  // centring indent of the draw lines
    int16_t EntryLines = 2;
    bool PassAborted = false;
};
NumberAnalysisState& numberAnalysisState();
void resetNumberAnalysisState();

// The game's highest number within the analyses' tables (0..kMaxNumber).
int analysedHighest();
// The analysis goes on: ContinueFlag is still set.
bool analysisGoesOn();

// The worker of 5004, 5005, 5007 and 5008; trackTop goes to EvaluateDrawExpectation.
void RunNumberAnalysis(int16_t trackTop);
// Draw `drawNo` (1 = A, 2 = B) of CurrentHisRecord into CurrentRow; withPayouts takes its class
// payouts into LotteryPayouts (currency units). Its tip head becomes head line LineCount.
void LoadAnalysisDraw(int16_t drawNo, bool withPayouts);
// The counting pass over RunFirstIndex..RunLastIndex; false when it was aborted.
bool CountAnalysisRange(int16_t trackTop, bool firstPass);

}  // namespace numaris::statistics
