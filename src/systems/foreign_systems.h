#pragma once
// Readers of the system files of other programs and of plain text tables: the Pennavo system file,
// free-format text (".ASC") and line-wise CSV. They check every value before it is used: a count or
// number outside what the game and the file allow refuses the file with the structure message, and
// nothing is allocated from a count the file merely claims.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::systems {

enum class ForeignError {
    None,
    NotPennavo,    // first line under 80 characters
    UnknownCode,   // Pennavo system code other than 1 or 3
    NoSeparator,   // the first line of a text table has no separator
    BadStructure,  // anything else: no number, a read past the end, a value out of range
};

struct ForeignSystem {
    ForeignError error = ForeignError::None;
    int32_t code = 0;  // Pennavo system code
    int16_t rowWidth = 0;
    QChar separator;
    std::vector<int16_t> selection;          // Pennavo code 1: the selection numbers
    int16_t selectionCount = 0;              // Pennavo: N of the header
    std::vector<std::vector<int16_t>> rows;  // each rowWidth numbers
};

// The separator and the row width of a text table's first line. False with NoSeparator or
// BadStructure in `error`.
bool AnalyseFirstLine(const QString& line, bool csv, QChar& separator, int16_t& rowWidth,
                      ForeignError& error);

// The readers. `highest` bounds every number; rowWidth is the width in effect for Pennavo rows.
ForeignSystem ReadPennavoSystem(const QByteArray& file, int16_t rowWidth, int16_t highest);
ForeignSystem ReadFreeFormatSystem(const QByteArray& file, int16_t highest);
ForeignSystem ReadCsvSystem(const QByteArray& file, int16_t highest);

// The name of a converted text table: "00-" and the row count in eight digits, ".DAT".
QString ConvertedSystemName(int64_t rows);
// The name of a converted Pennavo system: N as "00", "-", R as "00000", ".PLH".
QString PennavoSystemName(int16_t selectionCount, int64_t rows);

// The command (menu index 0..3).
void ConvertForeignSystem(int16_t index);

}  // namespace numaris::systems
