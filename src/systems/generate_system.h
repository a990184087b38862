#pragma once
// Generating the rows of a ready system into the open system file: at random (optionally without
// duplicate rows) or by stepping evenly through the full system, the Halvo special generation, one
// row of selection numbers, and the final sort into text order.
#include <QString>
#include <cstdint>
#include <span>

namespace numaris::systems {

// Reads GenerateRowCount, BankNumberCount, BankNumbers, BankSystemRowCount, GenerateWithFilters and
// the edit modes; writes the rows with WriteSystemRows. Afterwards SystemRowCount is the rows written,
// DeclaredRowCount = GenerateRowCount (Halvo: the rows accepted).
void GenerateSystemRows();

// Compares CurrentRow(1..NumbersPerTip) with every row of the open system file but row `skip`:
// result 0 and CurrentGame the equal row, or -1 (none, or the user broke off).
void FindDuplicateRow(std::span<int16_t> rowBuffer, int32_t skip, int16_t& result);

// The grid's check of one row: `row` (numbers 1..RowWidth) against every other row of the open
// system file through FindDuplicateRow; notFound 0 and CurrentGame the equal row, or -1.
void RemoveDuplicateRows(const int16_t* row, int32_t rowNumber, int16_t& notFound);

// The progress text of a generation (and in Halvo mode the progress bar below the grid's box);
// returns the pattern the running count is formatted with.
QString ShowGenerationProgress(int64_t rows, const QString& text, const QString& format);

}  // namespace numaris::systems
