// Opening a system file: header records, text or binary storage, the row count of binary files by
// their date, headerless and quoted files, and the adoption of the file's play form.
#include "systems/system_open.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <array>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

// Opens `name` as a caller that expects rows of `width` numbers in text form.
void open(const QString& name, int16_t width, int16_t refused, int16_t interactive) {
    auto& c = core::state();
    auto& y = systems::state();
    c.SystemPath = name;
    QString folder;
    systems::SplitFilePath(name, folder);
    y.BinaryFormat = false;
    y.QuotedRows = false;
    y.SystemRefused = refused;
    c.RowWidth = width;
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    systems::OpenSystem(y.SystemRefused, -1, interactive);
}

QByteArray binarySystem210() {
    QByteArray bytes = test::binaryRecord("6AUS10", 10) + test::binaryRecord("NUM49", 10) +
                       test::binaryRecord("AUSW00", 10) + test::binaryRecord("D2", 10);
    for (int r = 0; r < 210; ++r) bytes += test::binaryRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    return bytes;
}

void setFileDate(const QString& path, const QDateTime& when) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

TEST(OpenSystem, OwnFilesInTextAndBinaryForm) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);
    auto& y = systems::state();
    auto& c = core::state();
    test::writeDataFile(QStringLiteral("6AUS10.DAT"),
                        test::textSystem("6AUS10", "NUM49", "AUSW00", "210", 10, 210));
    open(QStringLiteral("6AUS10.DAT"), 6, -1, 0);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(y.HeaderRecordCount, 4);
    EXPECT_EQ(y.HeaderGameType, 2);
    EXPECT_EQ(y.HeaderSystemNumber, 10);
    EXPECT_EQ(y.DeclaredRowCount, 210);
    EXPECT_FALSE(y.BinaryFormat);
    EXPECT_EQ(y.SystemRecordLength, 31);
    const auto& week = generation::serviceState().CurrentTicketWeek;
    EXPECT_EQ(week.SystemNumber, 10);
    EXPECT_EQ(QByteArray(week.GameTypeCode, 3), QByteArray("SYS"));

    // The binary form is found from "NUM" at position 11 of the first text-sized read.
    const QString path = test::writeDataFile(QStringLiteral("6AUS10B.DAT"), binarySystem210());
    open(QStringLiteral("6AUS10B.DAT"), 6, -1, 0);
    EXPECT_TRUE(y.BinaryFormat);
    EXPECT_EQ(y.SystemRecordLength, 10);
    EXPECT_EQ(y.FileRowWidth, 10);
    EXPECT_EQ(y.DeclaredRowCount, 210);
    EXPECT_EQ(y.HeaderRecordCount, 4);

    // Dated before 28.12.95 the count "D2" is read as a decimal number: 0.
    systems::CloseSystemFile();
    setFileDate(path, QDateTime(QDate(1995, 12, 1), QTime(12, 0)));
    open(QStringLiteral("6AUS10B.DAT"), 6, -1, 0);
    EXPECT_TRUE(y.CountRecordFound);
    EXPECT_EQ(y.DeclaredRowCount, 0);
}

TEST(OpenSystem, RowCountComesFromItsOwnRecord) {
    test::TestPlatform tp;
    test::enterSystemGame(18, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    c.NumbersPerGame = 5;
    c.NumberRange = QStringLiteral("42");
    c.HighestNumber = 42;
    test::writeDataFile(QStringLiteral("05-FUENF.PLH"),
                        test::textSystem("NORMAL", "NUM42", "AUSW07", "12", 5, 12));
    open(QStringLiteral("05-FUENF.PLH"), 5, -1, 0);
    EXPECT_EQ(y.SystemRecordLength, 16);
    EXPECT_EQ(y.FileSelectionCount, 7);
    EXPECT_EQ(y.DeclaredRowCount, 12);
    EXPECT_EQ(y.HeaderRecordCount, 4);
}

TEST(OpenSystem, NumberRangeOfTheFile) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    // A scheme made for 45 numbers opens in a 49-number game.
    test::writeDataFile(QStringLiteral("10-S45.PLH"),
                        test::textSystem("6AUS10", "NUM45", "AUSW10", "210", 10, 3));
    open(QStringLiteral("10-S45.PLH"), 6, 0, 0);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(y.FileNumberRange, 45);
    EXPECT_EQ(y.SelectionCount, 10);
    // A ready system made for 45 numbers is refused.
    test::writeDataFile(QStringLiteral("R45.DAT"),
                        test::textSystem("6AUS10", "NUM45", "AUSW00", "210", 10, 3));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Das gewählte System ist für 45 Zahlen erstellt,"), 0);
    open(QStringLiteral("R45.DAT"), 6, 0, 0);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1),
              QStringLiteral("aktuell sind aber 49 Zahlen notwendig!"));
}

TEST(OpenSystem, FilesWithoutHeader) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    // Text rows.
    test::writeDataFile(QStringLiteral("PLAIN.DAT"),
                        test::textRow({1, 2, 3, 4, 5, 6}) + test::textRow({7, 8, 9, 10, 11, 12}));
    open(QStringLiteral("PLAIN.DAT"), 6, 0, -1);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(y.HeaderRecordCount, 0);
    EXPECT_EQ(y.FileRowWidth, 6);
    EXPECT_EQ(y.SystemRowCount, 2);
    EXPECT_FALSE(y.TypeRecordFound);

    // Binary rows: no line end in records 1 and 2.
    QByteArray rows;
    for (int r = 0; r < 9; ++r) rows += test::binaryRow({1, 5, 9, 13, 17, 21});
    test::writeDataFile(QStringLiteral("PLAINB.DAT"), rows);
    open(QStringLiteral("PLAINB.DAT"), 6, 0, -1);
    EXPECT_TRUE(y.BinaryFormat);
    EXPECT_EQ(y.HeaderRecordCount, 0);
    EXPECT_EQ(y.SystemRowCount, 9);
    std::array<int16_t, 50> row{};
    int32_t index = 9;
    int16_t ok = 0;
    QString invalid;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(row[6], 21);

    // Quoted rows.
    test::writeDataFile(QStringLiteral("QUOTED.DAT"), QByteArray("\"010203040549\"\r\n\"060708091011\"\r\n"));
    open(QStringLiteral("QUOTED.DAT"), 6, 0, 0);
    EXPECT_TRUE(y.QuotedRows);
    EXPECT_EQ(y.FileTypeText, QStringLiteral("Normal"));
    EXPECT_EQ(y.SystemRecordLength, 16);
    EXPECT_EQ(y.SystemRowCount, 2);
    index = 1;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(row[1], 1);
    EXPECT_EQ(row[6], 49);

    // In a run over the tickets' own systems a file without type record is refused.
    y.TicketSystemMode = true;
    open(QStringLiteral("PLAIN.DAT"), 6, 0, 0);
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST(OpenSystem, BuiltInSystemNumbersOfTheTypeRecord) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 3, 7);
    auto& c = core::state();
    auto& y = systems::state();
    test::writeDataFile(QStringLiteral("V132.DAT"),
                        test::textSystem("VEW132", "NUM49", "AUSW00", "132", 12, 2));
    open(QStringLiteral("V132.DAT"), 12, -1, 0);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(y.HeaderSystemIndex, 7);
    EXPECT_EQ(y.FileRowWidth, 12);
    // A VEW number the tables do not hold refuses the file without a message.
    test::writeDataFile(QStringLiteral("V999.DAT"),
                        test::textSystem("VEW999", "NUM49", "AUSW00", "2", 12, 2));
    open(QStringLiteral("V999.DAT"), 12, 0, 0);
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST(OpenSystem, InteractiveOpeningAdoptsThePlayForm) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);  // a normal game in Bremen
    auto& c = core::state();
    auto& y = systems::state();
    test::writeDataFile(QStringLiteral("V132.DAT"),
                        test::textSystem("VEW132", "NUM49", "AUSW00", "132", 12, 132));
    open(QStringLiteral("V132.DAT"), 6, 0, -1);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(c.GameType, 3);
    EXPECT_EQ(c.SystemNumber, 132);
    EXPECT_EQ(c.SystemIndex, 7);
    EXPECT_EQ(c.NumbersPerTip, 12);
    EXPECT_EQ(core::state().RunFirstGameType, 3);
    EXPECT_EQ(core::state().RunLastGameType, 3);
    EXPECT_EQ(y.SystemRefused, 0);
}

TEST(OpenSystem, ProbeOfRowsWithoutSeparators) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    auto probe = [&](const QByteArray& bytes) {
        test::writeDataFile(QStringLiteral("PROBE.DAT"), bytes);
        c.SystemPath = QStringLiteral("PROBE.DAT");
        c.RowWidth = 6;
        y.BinaryFormat = y.QuotedRows = false;
        y.SystemRefused = 0;
        y.FileRowWidth = 6;
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.RecordBuffer = systems::readSystemBytes(1, y.SystemRecordLength);
        systems::ProbeFirstRow();
    };
    // Two bytes a number (the number, then a zero byte): read as packed numbers.
    QByteArray two;
    for (int n : {3, 8, 15, 16, 23, 42}) two += char(n) + QByteArray(1, '\0');
    probe(two + two);
    EXPECT_EQ(y.SystemRefused, 0);
    EXPECT_TRUE(y.BinaryFormat);
    EXPECT_EQ(y.NumberWidth, 2);
    std::array<int16_t, 50> row{};
    int32_t index = 2;
    int16_t ok = 0;
    QString invalid;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(row[1], 3);
    EXPECT_EQ(row[6], 42);
    // One byte a number, ascending: binary.
    probe(test::binaryRow({1, 2, 3, 4, 5, 6}) + test::binaryRow({7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(y.SystemRefused, 0);
    EXPECT_EQ(y.NumberWidth, 1);
    // Not ascending: refused, the run before the drop gives the width (at least a game).
    probe(test::binaryRow({1, 2, 3, 4, 5, 6, 7, 2}) + QByteArray(30, char(1)));
    EXPECT_EQ(y.SystemRefused, 0);
    probe(test::binaryRow({1, 2, 3, 9, 4, 5}) + QByteArray(30, char(1)));
    EXPECT_EQ(y.SystemRefused, -1);
    EXPECT_EQ(y.FileRowWidth, 6);
    // A byte outside the range: refused.
    probe(test::binaryRow({1, 2, 60, 4, 5, 6}) + QByteArray(30, char(1)));
    EXPECT_EQ(y.SystemRefused, -1);
}

TEST(OpenSystem, HeaderWithoutRows) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    // A new system holds only its header until rows are written: it opens.
    test::writeDataFile(QStringLiteral("NEU.DAT"), test::textSystem("NORMAL", "NUM49", "AUSW00", "0", 6, 0));
    open(QStringLiteral("NEU.DAT"), 6, -1, 0);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_TRUE(y.TypeRecordFound);
    EXPECT_EQ(y.HeaderRecordCount, 4);
    EXPECT_EQ(y.DeclaredRowCount, 0);
    // An empty file is no system.
    test::writeDataFile(QStringLiteral("LEER.DAT"), QByteArray());
    open(QStringLiteral("LEER.DAT"), 6, -1, 0);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(y.SystemFileLength, 0);
}
