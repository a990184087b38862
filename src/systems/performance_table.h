#pragma once
// The performance table of a selection system: for every set of k hit numbers among the n selection
// numbers (and every further number as Zusatzzahl where it counts), the win classes that the
// system's rows reach, reduced to a pattern and counted.
//
// Rows and hit sets are 64-bit masks of selection positions, so a row check is one popcount; the
// Zusatzzahl pass re-checks only the rows with 3 or more plain hits. An evaluator that books by hits
// alone gets counts instead: the rows of each hit count are a bit set over the rows, and a
// Zusatzzahl pass only counts those among them that hold the Zusatzzahl. Patterns are counted in a hash
// map with 64-bit frequencies (the 4 hexadecimal digits of the records overflow from 20 selection
// numbers on).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace numaris::systems {

// The class slots of one evaluation (WeekClassWinCounts and its Zusatzzahl twin: 0..10).
using ClassCounts = std::array<int32_t, 11>;

// The evaluator of the play form. begin() clears the counters of one evaluation; countRow() books a
// row with more than 2 hits (signedHits < 0: the Zusatzzahl is among the row's numbers);
// finish() returns the class counts of the evaluation.
class PerformanceEvaluator {
  public:
    virtual ~PerformanceEvaluator() = default;
    virtual void begin(bool zusatz) = 0;
    virtual void countRow(int32_t row, uint64_t rowMask, uint64_t hitMask, int16_t signedHits,
                          int16_t hits) = 0;
    virtual const ClassCounts& finish() = 0;
    // Whether a row books by its hits alone (row and masks unused, every row of the same hits adds
    // the same, nothing else happens): the table then counts the rows of each hit count and books
    // them with countRows instead of row by row.
    virtual bool booksByHits() const { return false; }
    // `times` rows of these hits, as many countRow calls would book them.
    virtual void countRows(int16_t signedHits, int16_t hits, int32_t times) {
        for (int32_t i = 0; i < times; ++i) countRow(-1, 0, 0, signedHits, hits);
    }
};

// The evaluators of subsystem 5 chosen by the play-form flags (CountWinClass for normal games and
// full systems, CalcReducedSystemWins for VEW and Kombi-Plus, CalcFullSystemWins when
// FullSystemClasses is set).
std::unique_ptr<PerformanceEvaluator> makeDrawsEvaluator();

// The pattern layout of the rule values in force.
struct PatternLayout {
    int16_t minWinningHits = 3;
    int16_t winClassCount = 10;
    // The pattern of counts: "@" and, from the highest slot down, 4 upper-case hex digits each.
    QString pattern(const ClassCounts& counts) const;
    QString emptyPattern() const;
    // The class slot of pattern column c (1 = the first column after "@").
    int slotOfColumn(int column) const;
    int columns() const;
};

struct PerformanceGroup {
    int16_t hits = 0;
    bool zusatz = false;
    int64_t hitSets = 0;  // C(n, k), or (n - k) x C(n, k) for a Zusatzzahl group
    // The pattern texts with "@" and their frequencies, in the order first met.
    std::vector<std::pair<QString, int64_t>> patterns;
};

struct PerformanceRun {
    std::vector<PerformanceGroup> groups;  // k ascending, plain before Zusatzzahl group
    int64_t evaluations = 0;
    int64_t rowChecks = 0;  // evaluations x rows, the T of the progress display
    int64_t checksDone = 0;
    int32_t patternTotal = 0;
    bool aborted = false;
};

struct PerformanceInput {
    std::vector<uint64_t> rows;  // bit p = selection position p (1..n)
    int16_t selectionCount = 0;
    int16_t lowestHits = 3;
    int16_t highestHits = 6;
    std::function<bool(int16_t)> zusatzCounts;  // whether the Zusatzzahl counts for k hits
    PatternLayout layout;
};

// Whether the Zusatzzahl counts for k hits under the current country and rule era.
bool PerformanceZusatzCounts(int16_t k);
// The number of evaluations for n selection numbers and the hit counts lo..hi.
int64_t PerformanceEvaluationCount(int16_t n, int16_t lo, int16_t hi,
                                   const std::function<bool(int16_t)>& zusatz);

// The enumeration. `progress` is called after every `step` row checks with the checks done; it
// returns false to break off (the run is then marked aborted and holds no groups).
PerformanceRun RunPerformanceTable(const PerformanceInput& in, PerformanceEvaluator& eval,
                                   const std::function<bool(int64_t)>& progress = {}, int64_t step = 0);

// The patterns of a group sorted for output (descending text, best classes first).
std::vector<std::pair<QString, int64_t>> SortedGroupPatterns(const PerformanceGroup& g);

// One compact line: per column the lowest and highest count (PerformanceMinMax) and the summed
// frequency.
struct CompactLine {
    std::vector<std::pair<int32_t, int32_t>> minMax;  // column 1.. -> (lo, hi)
    int64_t frequency = 0;
};
// Sorted patterns whose highest non-zero column and its count agree form one line.
std::vector<CompactLine> PerformanceMinMax(const std::vector<std::pair<QString, int64_t>>& sorted,
                                           const PatternLayout& layout);
// A column of a compact line: "lo-hi", or the single value when both agree.
QString CompactColumnText(const std::pair<int32_t, int32_t>& range);

// The share of a frequency in percent of the group's hit sets.
double PerformanceShare(int64_t frequency, int64_t hitSets);

// Whole days (" T/" after them, only when there is one), then hh:mm:ss.
QString FormatDuration(int64_t seconds);

// The command itself: with the flag set the user chooses the system first, otherwise the system that
// ChooseSystemFile has just opened is used.
void CalcPerformanceTable(int16_t flag);

// What the table printer reads of the line being printed.
struct PerformanceState {
    bool Active = false;                              // PrintWinClassTable prints performance lines
    bool FirstLine = false;                           // the table head comes first
    bool Zusatz = false;                              // a Zusatzzahl group
    bool WideOutput = false;                          // the wide layout was switched on
    std::vector<std::pair<int32_t, int32_t>> MinMax;  // PerformanceMinMax of the line
    std::vector<int> MinMaxSlots;                     // the class slot of each MinMax column
    int64_t Frequency = 0;
    QString RowText;
    PerformanceRun LastRun;
};
PerformanceState& performanceState();
void resetPerformanceState();

// RowText: the characters of CurrentRow(1..RowWidth).
void BuildRowText();
// The rows of the open compact-storage or guarantee system as masks of selection positions.
std::vector<uint64_t> ReadAllSystemRows();

}  // namespace numaris::systems
