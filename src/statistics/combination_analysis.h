#pragma once
// The number-combination analysis (command 5011): for each size k the combinations drawn together
// most often in a period go into the text file beginning with AN; with "Alle Kombinationen
// ermitteln" every combination by frequency follows as a summary, a list and the byte file
// beginning with AD.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "statistics/combination_count.h"

namespace numaris::statistics {

void RunCombinationAnalysis();

// The lines of the AN file for one size (without line ends): title, basis, start, the recorded
// lines, end, the "analysiert" line and the total time.
QStringList CombinationAnalysisLines(const CombinationRun& run, int k, const QString& basis,
                                     const QString& startStamp, const QString& endStamp, int64_t seconds);
// "###,###,###" without leading blanks (German separators).
QString groupedCount(int64_t value);
// The "analysiert" line.
QString AnalysedLine(const CombinationRun& run);
// The AD file: for each frequency from the highest down to `lowest`, its combinations in list
// order, k bytes and one byte of the frequency (above 255 written as 255).
QByteArray CombinationDataBytes(const CombinationRun& run, int lowest);
// The AN and AD names for a week-file name and size: "LO" -> "AN" and "PAR" -> k in the bare name;
// the AD name has "D" as its second character. Both lie in the data folder.
QString CombinationFileName(const QString& weekFileName, int k);
QString CombinationDataFileName(const QString& analysisFileName);
// The summary lines of one size after the three head lines: "Die Analyse der ...", the frequency
// lines and the closing question.
QStringList CombinationSummaryLines(const CombinationRun& run, int lowest, const QString& sizeText);

}  // namespace numaris::statistics
