#pragma once
// The preferred order: every number of the game ranked by its share in draws of middle and high win
// expectation, best first, kept per game in the SEQ file beside the week file ((HighestNumber + 1)
// 16-bit numbers, element 0 unused), with the rank-sum bounds of the tips.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

// The SEQ file's stored name: the week file's bare name with "PAR" made "SEQ" (LO49SEQS.GER); its
// folder is kept as it is.
QString preferredSequenceName();
// The order from GroupShare; outside the back-test it becomes PreferredOrder and is stored.
void CalcPreferredNumbers();
// read -1: reads and checks the SEQ file; 0: writes PreferredOrder into it. An unusable file is
// deleted and reported (not during the HTML export), with the offer to run 5008 at once.
void LoadPreferredSequence(int16_t& fileNumber, int16_t read);
// The bytes of array[0..] to or from the file at `path` as one block (2 bytes a value, little-endian);
// the byte count moved. A short file reads as zeros past its end.
int64_t TransferRawArray(const QString& path, std::vector<int16_t>& array, int16_t fileNumber, bool read);
// The rank-sum bounds of the current game from its counts.
void SetRankSumBounds();

}  // namespace numaris::statistics
