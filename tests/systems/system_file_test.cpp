// System files: geometry, header records and rows as golden bytes, deleted rows, the structure
// check, the library name families and the built-in patterns read as a virtual file.
#include "systems/system_file.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <array>
#include <vector>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/win_table.h"

using namespace numaris;

namespace {

// Opens a system file in a given form. The order matters: the geometry depends on the width, the
// form and the name flags, the buffer size depends on the geometry, and the file is opened last.
// The flags are cleared because a library name changes the number of header records.
void prepare(const QString& name, int16_t width, bool binary) {
    auto& y = systems::state();
    auto& c = core::state();
    systems::InitSystemTables(QString());
    c.RowWidth = width;
    y.BinaryFormat = binary;
    y.GuaranteeSystemName = y.GarFamilyName = y.SystemFamilyName = false;
    c.SystemPath = name;
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
}

// Writes the header and the rows as an own-system function does: one row per call.
void writeSystem(const QString& type, const std::vector<std::vector<int16_t>>& rows) {
    // The type, selection count and row count must be set before the header is written, since its
    // records are made from them. A SelectionCount of 0 gives "AUSW00".
    auto& y = systems::state();
    auto& c = core::state();
    y.SystemTypeText = type;
    y.SelectionCount = 0;
    y.DeclaredRowCount = int64_t(rows.size());
    systems::WriteSystemHeader();
    // The mode is on only while rows are written. Left on, it would change later reads: wrong
    // numbers would be collected and scheme positions would not be mapped.
    c.OwnSystemMode = true;
    // With one game per ticket, ticket number r + 1 is also the row number in the file.
    c.GamesPerTicket = 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        // CurrentRow counts from 1 and is cleared first, so that a shorter row does not keep
        // numbers of the row before.
        c.CurrentRow.fill(0);
        for (size_t i = 0; i < rows[r].size(); ++i) c.CurrentRow[i + 1] = rows[r][i];
        systems::WriteSystemRows(int32_t(r + 1), false);
    }
    c.OwnSystemMode = false;
}

// Gives n equal rows for tests in which only the number of records matters.
std::vector<std::vector<int16_t>> sameRows(int n, std::vector<int16_t> row) {
    return std::vector<std::vector<int16_t>>(size_t(n), row);
}

}  // namespace

TEST(SystemFile, GeometryOfTheThreeForms) {
    test::TestPlatform tp;
    auto& y = systems::state();
    struct Case {
        bool binary, quoted;
        int16_t width;
        int32_t length;
    } const cases[] = {
        {false, false, 6, 19}, {true, false, 6, 6}, {false, false, 5, 16}, {true, false, 10, 10}};
    // A text row has two digits a number, commas between them and CR LF: 6 numbers take 12 + 5 + 2
    // = 19 bytes, 5 take 16. In binary form a number is one byte, so the length equals the width.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        prepare(QStringLiteral("X.DAT"), k.width, k.binary);
        EXPECT_EQ(y.SystemRecordLength, k.length);
        EXPECT_EQ(y.RecordBuffer, QByteArray(k.length, ' '));
    }
    // Quoted rows: two digits a number, a quote on each side and CR LF.
    y.NumberWidth = 2;
    y.LineEndLength = 2;
    // The negative correction makes the row longer: 6 * 2 digits and 2 for CR LF are 14, and the
    // two quotes bring it to 16.
    y.RowLengthCorrection = -2;
    core::state().RowWidth = 6;
    systems::SizeRecordBuffer();
    EXPECT_EQ(y.SystemRecordLength, 16);
}

TEST(SystemFile, TextFormNormalGameIsGolden) {
    test::TestPlatform tp;
    prepare(QStringLiteral("NORM42.DAT"), 6, false);
    std::vector<std::vector<int16_t>> rows = sameRows(42, {1, 2, 3, 4, 5, 6});
    // The first row is given out of order, to show that the numbers are sorted when written.
    rows[0] = {12, 3, 49, 7, 25, 33};
    writeSystem(QStringLiteral("NORMAL"), rows);
    systems::CloseSystemFile();
    const QByteArray bytes = test::readDataFile(QStringLiteral("NORM42.DAT"));
    // 4 header records and 42 rows make 46 records of 19 bytes.
    ASSERT_EQ(bytes.size(), 874);
    // Header records have the same length as rows: the text is filled with spaces to 17 characters
    // and CR LF follows. A row can therefore be found by its record number alone.
    EXPECT_EQ(bytes.mid(0, 19), QByteArray("NORMAL") + QByteArray(11, ' ') + "\r\n");
    EXPECT_EQ(bytes.mid(19, 19), QByteArray("NUM49") + QByteArray(12, ' ') + "\r\n");
    EXPECT_EQ(bytes.mid(38, 19), QByteArray("AUSW00") + QByteArray(11, ' ') + "\r\n");
    EXPECT_EQ(bytes.mid(57, 19), QByteArray("42") + QByteArray(15, ' ') + "\r\n");
    // Numbers below 10 get a leading space, which keeps each row at the same length.
    EXPECT_EQ(bytes.mid(76, 19), QByteArray(" 3, 7,12,25,33,49\r\n"));
    EXPECT_EQ(bytes.mid(95, 19), QByteArray(" 1, 2, 3, 4, 5, 6\r\n"));
}

TEST(SystemFile, BinaryFormNormalGameIsGolden) {
    test::TestPlatform tp;
    prepare(QStringLiteral("NORM42.DAT"), 6, true);
    std::vector<std::vector<int16_t>> rows = sameRows(42, {1, 2, 3, 4, 5, 6});
    rows[0] = {12, 3, 49, 7, 25, 33};
    writeSystem(QStringLiteral("NORMAL"), rows);
    systems::CloseSystemFile();
    const QByteArray bytes = test::readDataFile(QStringLiteral("NORM42.DAT"));
    ASSERT_EQ(bytes.size(), 46 * 6);
    // Four records of 6 bytes without line ends. The row count is written in hexadecimal here: 42
    // is 2A.
    EXPECT_EQ(bytes.left(24), QByteArray("NORMALNUM49 AUSW002A    "));
    EXPECT_EQ(bytes.mid(24, 6), test::binaryRow({3, 7, 12, 25, 33, 49}));
}

TEST(SystemFile, SizesAndRowCountRecords) {
    test::TestPlatform tp;
    prepare(QStringLiteral("TEN.DAT"), 6, false);
    writeSystem(QStringLiteral("NORMAL"), sameRows(10, {1, 2, 3, 4, 5, 6}));
    systems::CloseSystemFile();
    // 4 header records and 10 rows: 14 * 19 = 266.
    EXPECT_EQ(test::readDataFile(QStringLiteral("TEN.DAT")).size(), 266);

    // 210 rows: "210" in text form, "D2" in binary form.
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        prepare(QStringLiteral("SYS210.DAT"), 10, binary);
        systems::state().SystemTypeText = QStringLiteral("6AUS10");
        systems::state().DeclaredRowCount = 210;
        systems::WriteSystemHeader();
        systems::CloseSystemFile();
        const QByteArray bytes = test::readDataFile(QStringLiteral("SYS210.DAT"));
        // The row count is the fourth record, so it starts after three others: at 3 * 31 = 93 in
        // text form and at 3 * 10 = 30 in binary form. 210 is 13 * 16 + 2, hence D2.
        EXPECT_EQ(binary ? bytes.mid(30, 10) : bytes.mid(93, 31),
                  binary ? test::binaryRecord("D2", 10) : test::textRecord("210", 10));
        EXPECT_EQ(systems::state().HeaderRecordCount, 4);
        EXPECT_TRUE(systems::state().CountRecordFound);
        // Emptied so that the binary pass does not open a file that still holds the text header.
        test::writeDataFile(QStringLiteral("SYS210.DAT"), QByteArray());
    }
}

TEST(SystemFile, OversizedHeaderTextIsRefused) {
    test::TestPlatform tp;
    core::state().NumbersPerGame = 5;
    // A binary record of width 5 has 5 bytes, but "NORMAL" needs 6. The same record in text form
    // has 16 bytes, which is why the box advises text mode.
    prepare(QStringLiteral("FIVE.DAT"), 5, true);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Eine Systeminformation (NORMAL, 1) ist zu groß!"), 0);
    systems::state().SystemTypeText = QStringLiteral("NORMAL");
    systems::state().DeclaredRowCount = 3;
    systems::WriteSystemHeader();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1),
              QStringLiteral("Speichern Sie das System im Text-Modus."));
    systems::CloseSystemFile();
    // The refusal comes before anything is written, so no half header is left in the file.
    EXPECT_TRUE(test::readDataFile(QStringLiteral("FIVE.DAT")).isEmpty());
}

TEST(SystemFile, DeletedRowsKeepTheirPlace) {
    test::TestPlatform tp;
    prepare(QStringLiteral("DEL.DAT"), 6, false);
    writeSystem(QStringLiteral("NORMAL"),
                {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}});
    core::state().GamesPerTicket = 1;
    // With true the row is overwritten by a mark instead of being taken out, so the rows behind it
    // keep their numbers.
    systems::WriteSystemRows(2, true);
    const QByteArray bytes = test::readDataFile(QStringLiteral("DEL.DAT"));
    // Still 4 header records and 3 rows.
    EXPECT_EQ(bytes.size(), 7 * 19);
    // Row 2 is record 6, which starts after 5 records, at byte 95.
    EXPECT_EQ(bytes.mid(5 * 19, 19), QByteArray("***DEL") + QByteArray(11, ' ') + "\r\n");

    std::array<int16_t, 50> row{};
    int32_t index = 2;
    // 5 is neither of the results the reader gives, so it shows whether ok was touched.
    int16_t ok = 5;
    QString invalid;
    // With 0 as the last argument the reader stops at the deleted row: ok stays as it was, the row
    // comes back empty and the index does not move. A caller has to set ok itself before the call.
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, 5);  // unchanged
    EXPECT_EQ(row[1], 0);
    // With -1 the reader passes over deleted rows and moves the index to the row it took, here
    // from 2 to 3.
    systems::ReadSystemRow(row, index, ok, invalid, -1);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(ok, -1);
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(row[1], 13);
    EXPECT_EQ(row[6], 18);
    // A read past the last row is no error with a message; it gives ok 0 and an empty row.
    index = 4;  // beyond the end
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(row[1], 0);
}

TEST(SystemFile, RowsWithWrongNumbers) {
    test::TestPlatform tp;
    auto& c = core::state();
    prepare(QStringLiteral("BAD.DAT"), 6, false);
    // The file has no header records, so row 1 is the first record.
    test::writeDataFile(QStringLiteral("BAD.DAT"),
                        test::textRow({0, 2, 3, 4, 5, 6}) + test::textRow({1, 2, 3, 4, 5, 50}));
    // The file was already open when its content was replaced; opening it again makes the reader
    // start from the new bytes.
    systems::CloseSystemFile();
    systems::OpenSystemFile();
    std::array<int16_t, 50> row{};
    int32_t index = 1;
    int16_t ok = -1;
    QString invalid;
    systems::ReadSystemRow(row, index, ok, invalid, 0);  // a 0 makes the row invalid without a message
    EXPECT_EQ(ok, 0);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Unzulässige Zahl 50 in Schein"),
                                   0);
    // 50 lies above the highest number, 49. The user is told, and the whole row is cleared,
    // including its five good numbers.
    index = 2;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(row[1], 0);
    // In an own-system function the wrong numbers are collected.
    c.OwnSystemMode = true;
    // Only one message was announced above; this second read reports through the text argument
    // instead, and ok is 0 all the same.
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(invalid, QStringLiteral("50"));
    EXPECT_EQ(ok, 0);
}

TEST(SystemFile, SchemeRowsMapToTheSelectionNumbers) {
    test::TestPlatform tp;
    auto& c = core::state();
    prepare(QStringLiteral("07-AUSWAHL.PLH"), 6, false);
    // The row holds positions in the selection, not numbers to play, and is out of order on
    // purpose.
    test::writeDataFile(QStringLiteral("07-AUSWAHL.PLH"), test::textRow({7, 1, 2, 3, 4, 5}));
    systems::CloseSystemFile();
    systems::OpenSystemFile();
    systems::state().SchemeSystem = true;
    const int16_t pool[] = {0, 3, 9, 17, 22, 31, 40, 48};
    // Positions count from 1, so entry 0 is only a filler. Position 1 stands for 3 and position 7
    // for 48.
    for (int i = 0; i < 8; ++i) c.NumberPool[size_t(i)] = pool[i];
    std::array<int16_t, 50> row{};
    int32_t index = 1;
    int16_t ok = 0;
    QString invalid;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    EXPECT_EQ(ok, -1);
    // Position 6 is not in the row, so its number 40 is missing. The mapped numbers come back in
    // ascending order.
    EXPECT_EQ((std::vector<int16_t>(row.begin() + 1, row.begin() + 7)),
              (std::vector<int16_t>{3, 9, 17, 22, 31, 48}));
    // While an own-system function edits the scheme its positions stay.
    c.OwnSystemMode = true;
    systems::ReadSystemRow(row, index, ok, invalid, 0);
    // The row is still sorted, so position 7 is last; mapped, it would be 48.
    EXPECT_EQ(row[6], 7);
}

TEST(SystemFile, FiveBlankRecordsAreNoSystem) {
    test::TestPlatform tp;
    // Five records of 19 spaces, written before prepare opens the file. The search for the first
    // data row finds no usable header in them and stops the run with ContinueFlag 0.
    test::writeDataFile(QStringLiteral("BLANK.DAT"), QByteArray(5 * 19, ' '));
    prepare(QStringLiteral("BLANK.DAT"), 6, false);
    systems::state().CurrentFileName = QStringLiteral("BLANK.DAT");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("System 'BLANK ' hat eine unzulässige Struktur!"), 0);
    systems::FindFirstDataRecord();
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(SystemFile, NameFamiliesAndCompanions) {
    test::TestPlatform tp;
    systems::InitSystemTables(QString());
    struct Case {
        const char* name;
        int32_t headers;
        const char* selection;
        const char* lottery;
        int16_t count;
        const char* shown;
    } const cases[] = {
        {"SYSTEM10.3_3", 1, "EZA___10.3_3", "LOT___10.3_3", 10, "System_10 / 3 aus 3"},
        {"GAR_1.B14", 2, "EZA_1.B14", "LOT_1.B14", 14, "System_14 / 3 aus 4 / 1  Bankzahl(en)"},
        {"GAR_0.A12", 2, "EZA_0.A12", "LOT_0.A12", 12, "System_12 / 3 aus 3 / 0  Bankzahl(en)"},
        {"07-AUSWAHL.PLH", 0, "07-AUSWAHL.EZA", "07-AUSWAHL.LOT", 7, "07-AUSWAHL"},
    };
    auto& y = systems::state();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QString folder;
        // Splitting the path also classifies the name, and SetRecordGeometry takes the number of
        // header records from that. The split therefore has to come first.
        systems::SplitFilePath(QStringLiteral("00001\\") + QString::fromLatin1(k.name), folder);
        EXPECT_EQ(folder, QStringLiteral("00001\\"));
        y.BinaryFormat = false;
        systems::SetRecordGeometry();
        EXPECT_EQ(y.HeaderRecordCount, k.headers);
        // Only the library families have their own header count here, and they are marked as
        // schemes along with it.
        EXPECT_EQ(y.SchemeSystem, k.headers > 0);
        // Cleared by hand so that the mark of one name does not reach the next case.
        y.SchemeSystem = false;
        QString selection = QString::fromLatin1(k.name);
        // In a library name the stem is replaced and the rest stays: GAR becomes EZA, and SYSTEM
        // becomes EZA with three underscores, so the name keeps its length. Other names only
        // change their extension.
        systems::GetCompanionName(selection, QStringLiteral(".EZA"));
        EXPECT_EQ(selection, QString::fromLatin1(k.selection));
        // A folder in front of the name is dropped from the result.
        QString lottery = QStringLiteral("00001\\") + QString::fromLatin1(k.name);
        systems::GetCompanionName(lottery, QStringLiteral(".LOT"));
        EXPECT_EQ(lottery, QString::fromLatin1(k.lottery));
        // GetNumberCountFromName is given no name; it works on the one split last. For GAR_1.B14
        // it takes the 14 behind the class letter, and for SYSTEM10.3_3 the 10 before the dot.
        systems::SplitFilePath(QString::fromLatin1(k.name), folder);
        int16_t count = 0;
        systems::GetNumberCountFromName(count);
        EXPECT_EQ(count, k.count);
        systems::GetSystemName();
        EXPECT_EQ(core::state().SystemName, QString::fromLatin1(k.shown));
    }
    QString letter = QStringLiteral("B");
    // The argument is both input and result: the class letter goes in and the guarantee comes out,
    // or an empty text for an unknown letter.
    systems::GetGuaranteeText(letter);
    EXPECT_EQ(letter, QStringLiteral("3_4"));
    letter = QStringLiteral("Z");  // no class
    systems::GetGuaranteeText(letter);
    EXPECT_EQ(letter, QString());
    QString folder;
    systems::SplitFilePath(QStringLiteral("GAR_1.B14"), folder);
    QString bank;
    // Besides the text, the call sets BankNumberCount from the digit after GAR_.
    systems::GetGarBankText(bank);
    EXPECT_EQ(bank, QStringLiteral("1 Bankzahl(en)"));
    EXPECT_EQ(core::state().BankNumberCount, 1);
    // A companion file name is classified as its system.
    systems::SplitFilePath(QStringLiteral("EZA___10.3_3"), folder);
    // The stem EZA with its underscores is recognised too; its length is kept as 3.
    EXPECT_TRUE(y.SystemFamilyName);
    EXPECT_EQ(y.CompanionStemLength, 3);
    systems::SplitFilePath(QStringLiteral("EZA_1.B14"), folder);
    EXPECT_TRUE(y.GarFamilyName);
}

TEST(SystemFile, GarRowCountFromTheFileLength) {
    test::TestPlatform tp;
    systems::InitSystemTables(QString());
    // A binary file of 2 header records and 30 rows, 6 bytes each: 192 / 6 = 32 records, less 2
    // headers, gives 30 rows.
    test::writeDataFile(QStringLiteral("GAR_0.A10"), QByteArray(2 * 6 + 30 * 6, char(1)));
    core::state().SystemPath = QStringLiteral("GAR_0.A10");
    QString folder;
    // The row count depends on the family found in the name, so the path is split before it is
    // calculated.
    systems::SplitFilePath(core::state().SystemPath, folder);
    systems::CalcGarRowCount();
    EXPECT_EQ(systems::state().FileRowCount, 30);
}

TEST(SystemFile, TypeTextOfTheCurrentPlayForm) {
    test::TestPlatform tp;
    struct Case {
        int16_t country, type, index;
        const char* text;
    } const cases[] = {{4, 1, 1, "NORMAL"}, {4, 2, 4, "6AUS10"}, {4, 3, 7, "VEW132"}, {2, 4, 6, "KOMB11"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        test::enterSystemGame(k.country, k.type, k.index);
        // Cleared so that a text left from the case before cannot pass for the new one.
        systems::state().SystemTypeText.clear();
        // The call goes through the hook in core and not straight to the function, so the way
        // through the hook is tested as well.
        core::gameHooks().BuildSystemTypeText = [] { systems::BuildSystemTypeText(); };
        core::gameHooks().BuildSystemTypeText();
        EXPECT_EQ(systems::state().SystemTypeText, QString::fromLatin1(k.text));
    }
}

TEST(SystemFile, PatternRowsReadAsAVirtualFile) {
    test::TestPlatform tp;
    test::enterSystemGame(4, 3, 7);  // VEW 132 in Bremen
    auto& c = core::state();
    auto& y = systems::state();
    // Building the table sets PatternRowCount, which the row count and the geometry below rely on.
    systems::BuildSystemWinTable(7);
    c.PatternSystemFlag = true;
    y.SystemRowCount = y.PatternRowCount;
    systems::SetPatternGeometry();
    // No file is open; the length is calculated as 12 for each of the 132 rows.
    EXPECT_EQ(y.SystemFileLength, int64_t(12) * 132);
    const int16_t kind = systems::GetSystemTableIndex();
    std::array<int16_t, 50> row{};
    for (int32_t r = 1; r <= y.PatternRowCount; ++r) {
        // A copy, because the reader may move the index it is given.
        int32_t index = r;
        int16_t ok = 0;
        QString invalid;
        systems::ReadSystemRow(row, index, ok, invalid, 0);
        ASSERT_EQ(ok, -1);
        int found = 0;
        for (int16_t p = 1; p <= 12; ++p) {
            // Positions are tried in ascending order, so the n-th one found must be the n-th
            // number of the row read. The count of 6 at the end rules out a row with too few or
            // too many.
            if (systems::PatternRowHasPosition(7, kind, r, p)) {
                ++found;
                EXPECT_EQ(row[size_t(found)], p) << "row " << r;
            }
        }
        EXPECT_EQ(found, 6) << "row " << r;
    }
}

TEST(SystemFile, NewSetOfRowsReplacesTheFileOnlyAfterYes) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& y = systems::state();
    test::enterSystemGame(4, 1, 1);
    auto existing = [] {
        test::writeDataFile(QStringLiteral("MEIN.DAT"),
                            test::textSystem("NORMAL", "NUM49", "AUSW00", "2", 6, 2));
    };
    // Sets up the state again before each call, because the calls change ContinueFlag and the
    // geometry.
    auto init = [&](int16_t recreate) {
        c.ContinueFlag = -1;
        c.SystemPath = QStringLiteral("MEIN.DAT");
        c.RowWidth = 6;
        y.BinaryFormat = false;
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        y.HeaderRecordCount = 4;
        y.SystemTypeText = QStringLiteral("NORMAL");
        y.DeclaredRowCount = 0;
        systems::InitSystemFile(recreate);
    };
    existing();
    c.SystemName = QStringLiteral("MEIN");
    // Answer 1 declines: ContinueFlag becomes 0, and the 4 header records and 2 rows stay in the
    // file.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("System 'MEIN' ist schon als 'Normal'-System vorhanden!"),
                                   1);
    init(-1);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(test::readDataFile(QStringLiteral("MEIN.DAT")).size(), 6 * 19);
    systems::CloseSystemFile();
    // Answer 0 agrees. The file then holds the four header records and no rows, and the run goes
    // on.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("System löschen?"), 0);
    init(-1);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(test::readDataFile(QStringLiteral("MEIN.DAT")),
              test::textSystem("NORMAL", "NUM49", "AUSW00", "2", 6, 0));
    systems::CloseSystemFile();
    // An empty file goes without a question unless it is to be made anew.
    test::writeDataFile(QStringLiteral("MEIN.DAT"), QByteArray());
    // With 0 the empty file is removed and not created again. No message is announced, since none
    // may appear.
    init(0);
    systems::CloseSystemFile();
    EXPECT_FALSE(QFileInfo::exists(rt::resolvePath(QStringLiteral("MEIN.DAT"))));
}
