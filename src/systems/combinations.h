#pragma once
// Combinations of k = RowWidth numbers out of 1..n, one per call, in lexicographic order, with bank
// numbers in every row and an optional step width; and the size of the combination analysis.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// The next combination into core::State::CurrentRow(1..RowWidth). Set CombinationStart to begin a
// sequence; CombinationsDone is set with the last combination (or at once for an impossible one:
// k above n, n above 49, a step width below 1, bank numbers that cannot stand in a row). A caller
// that sets CombinationsDone before a call gets the last row: with a step width above 1 the full
// system's last combination, else the next one.
void NextCombination(int16_t n);

// Asks for the combination size (the comparison options' threshold field); after OK it becomes
// NumbersPerGame and CompareThreshold gets its value back.
void ApplyKombiParams();
// With `ask`, asks until a valid size is given (ContinueFlag 0 when cancelled); then the size as
// digits, the analysis title and the analysis file name.
void CheckKombiParams(QString& sizeText, QString& title, QString& fileName, bool ask);

}  // namespace numaris::systems
