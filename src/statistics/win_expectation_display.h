#pragma once
// The display of command 5007: the tie table of the numbers to the low, middle and high groups,
// the group grids, the preferred order (computed and stored), the class counts, the number classes,
// the percentages and the group shares; once per output device.
#include <QString>
#include <cstdint>

#include "statistics/analysis_state.h"

namespace numaris::statistics {

void ShowWinExpectationAnalysis(const QString& word);
// Appends the numbers from `next` on that have a tie in `group`, each "##0" and joined by ",", while
// the text stays within `columnEnd`; pads to columnEnd, adds "|" and leaves in `next` the first
// number not written (last + 1 when all are).
void AppendTiedNumbers(const Table<int16_t, kMaxNumber + 1, 4>& ties, QString& text, int16_t columnEnd,
                       int16_t group, int16_t last, int16_t& next);
// The same over the neutral numbers (one flag per number).
void AppendNeutralNumbers(QString& text, int16_t columnEnd, int16_t last, int16_t& next);
// The lines of the tie table (labels, both columns, separator lines, neutral rows), "|" kept.
QStringList tieTableLines(bool wide);

}  // namespace numaris::statistics
