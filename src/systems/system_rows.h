#pragma once
// Small utilities of the system functions: count formats, row texts, a string sort, the Halvo value
// sum of a row, opening a text file in the editor, the progress bar.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace numaris::systems {

// The leading number of a text (Val) as a row count, 0..10^12, and as a 16-bit value; names and
// fields of any length give a value in range.
int64_t countValue(const QString& text);
int16_t smallValue(const QString& text);

// CountDigitCount, FieldFormat ("#" per digit) and CountTextFormat ("@" per digit) for count n.
void SetCountFormats(int64_t n);
// The numbers of row[1..NumbersPerTip], "#0" right-aligned in 2, "," between, perLine a line. With more
// lines than one each is printed (prefix, then blanks of its width) and the text returned is empty.
void PrintRowNumbers(std::span<const int16_t> row, int perLine, QString& text, int lines,
                     const QString& prefix);
// "noch nicht definiert!" (HINWEIS) when length or count is 0; ContinueFlag 0 then.
void CheckListNotEmpty(int64_t length, int64_t count);
// n ("#,##0", then `format`) into the information box of the output form at XplainCurrentX/Y; the
// number grid's own box is the grid's (it draws the same text there).
void PrintCountLine(int64_t n, const QString& format);
// The Halvo values (BankNumbers) of the numbers of CurrentRow(1..RowWidth).
void SumRowValues(int32_t& sum);
// Quicksort of array[low..high]; the pivot is the middle element (index rounded half to even).
void SortStrings(std::vector<QString>& array, int32_t low, int32_t high, bool descending, bool withCompanion,
                 std::vector<int32_t>& companion);
// Opens a text file in the desktop's viewer, or in the program of the setting "EditorProgram" with the
// path as its one argument.
void OpenInEditor(const QString& path);
void SetProgressValue(int32_t value);

}  // namespace numaris::systems
