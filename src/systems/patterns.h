#pragma once
// The built-in reduced (VEW) and Kombi-Plus systems: the pattern string, the tables of the eight
// pattern kinds, the choice of the kind and the lookups of systems and rows.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// Builds every pattern table; once at start-up, before InitSystemTables.
void InitPatternTables();
// The nine VEW blocks from start 1; `nextStart` receives the start of the first Kombi-Plus block.
void LoadVewPatterns(int16_t& nextStart);
// The ten Kombi-Plus blocks from `start`.
void LoadKombiPatterns(int16_t start);
// Writes `blockText` over SystemPatterns from `start` (the string keeps its length; what would run
// past its end is dropped), sets `nextStart` behind it and empties the text.
void StorePatternBlock(int16_t start, int16_t& nextStart, QString& blockText);

// The pattern kind 1..8 of the current game.
int16_t GetSystemTableIndex();
// The first system i of `kind` with `rowCount` rows, 0 when there is none (or the kind is unknown).
int16_t FindPatternSystemByRows(int16_t kind, int16_t rowCount);
// The Kombi-Plus system with `code`, 0 when there is none.
int16_t FindKombiSystemByCode(int16_t code);
// Whether row `row` of system `index` of `kind` holds position `position`; false for anything
// outside the tables.
bool PatternRowHasPosition(int16_t index, int16_t kind, int32_t row, int16_t position);

}  // namespace numaris::systems
