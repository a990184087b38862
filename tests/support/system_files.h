#pragma once
// Small system files for the tests of the lottery systems: records of the text and binary forms,
// rows, and files written below the data folder.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace numaris::test {

// Writes `bytes` to the stored name below the data folder ("00001\X.DAT"), folders created; the
// real path.
QString writeDataFile(const QString& stored, const QByteArray& bytes);
QByteArray readDataFile(const QString& stored);
// A header record of a text system of width w (3w - 1 characters and CR LF) or of a binary one (w).
QByteArray textRecord(const QByteArray& text, int w);
QByteArray binaryRecord(const QByteArray& text, int w);
// A row in text form (" 1, 2, ...", CR LF) and in binary form.
QByteArray textRow(std::initializer_list<int> numbers);
QByteArray binaryRow(std::initializer_list<int> numbers);
// A text system: the four header records and `rows` copies of the row 1..w.
QByteArray textSystem(const QByteArray& type, const QByteArray& range, const QByteArray& selection,
                      const QByteArray& count, int w, int rows);
// Country, game form 1, the pattern and name tables, then game type and system of the play form.
void enterSystemGame(int16_t country, int16_t gameType, int16_t systemIndex);

}  // namespace numaris::test
