// The stored performance tables of the guarantee families on a port printer and a driver printer.
#include "systems/guarantee_table.h"

#include <gtest/gtest.h>

#include <random>

#include "printing/print_fixture.h"
#include "runtime/data_paths.h"
#include "support/system_files.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

// A GAR_ table: blank lines, one distribution block of three head lines and `rows` box rows.
QByteArray garTable(int rows) {
    QByteArray t = "\r\n\r\nVerteilung der Treffer\r\n= 3 \xbe 5\r\n\xda\xc4\xc4\xc2\xc4\xc4\xbf\r\n";
    // The numbers are padded to two digits but never cut, so from row 100 on the box row is one
    // character wider.
    for (int i = 0; i < rows; ++i)
        t += "\xb3 " + QByteArray::number(i + 1).rightJustified(2, '0') + " \xb3\r\n";
    return t + "\xc0\xc4\xc4\xc1\xc4\xc4\xd9\r\n";
}

class GuaranteeTable : public PrintFixture {
  protected:
    // Sets up the shared state of a GAR_ file. The two family flags exclude each other here; the
    // test of the SYSTEM family sets them the other way round.
    void garSystem() {
        auto& y = systems::state();
        y.CurrentFileName = "GAR_1.B10";
        y.GarFamilyName = y.GuaranteeSystemName = true;
        y.SystemFamilyName = false;
        core::state().SystemName = "System_10 / 3 aus 4 / 1  Bankzahl(en)";
        core::state().ContinueFlag = -1;
    }
    // The table's name has the same ending as the current file, "1.B10", but the printing gets its
    // path directly.
    QString print(const QByteArray& table) {
        const QString path = writeDataFile("STAT_1.B10", table);
        systems::PrintGuaranteeTable(path);
        return path;
    }
};

TEST_F(GuaranteeTable, GarFamilyOnAPortPrinter) {
    garSystem();
    print(garTable(3));
    const QByteArray out = port();
    // The OEM bytes go to the port as they are; the head line names the system and its bank numbers.
    EXPECT_TRUE(
        out.contains("  Leistungstabelle f\x81r Garantie-System 'System_10 / 3 aus 4 / 1  Bankzahl(en)' "
                     "(1 Bankzahl(en))\r\n"));
    // Every line of the table moves two columns to the right and is otherwise unchanged, in its
    // old order.
    EXPECT_TRUE(out.contains(
        "  Verteilung der Treffer\r\n  = 3 \xbe 5\r\n  \xda\xc4\xc4\xc2\xc4\xc4\xbf\r\n"
        "  \xb3 01 \xb3\r\n  \xb3 02 \xb3\r\n  \xb3 03 \xb3\r\n  \xc0\xc4\xc4\xc1\xc4\xc4\xd9\r\n"));
    EXPECT_FALSE(out.startsWith("\r\n\r\n"));  // the blank lines before the table are skipped
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_FALSE(shell::state().NoOemConversion);
}

TEST_F(GuaranteeTable, APageBreakRepeatsTheBlockHead) {
    garSystem();
    // With 120 rows the block no longer fits on one page.
    print(garTable(120));
    const QByteArray out = port();
    EXPECT_GE(out.count("Verteilung der Treffer"), 2);
    // The inner search finds the first head; the outer one starts one byte behind it and so finds
    // the repeated head.
    const int second = int(out.indexOf("Verteilung der Treffer", out.indexOf("Verteilung der Treffer") + 1));
    // A missing second head gives -1, which must not reach mid() below.
    ASSERT_GT(second, 0);
    // The three head lines are followed at once by a box row. The first one lacks its two blanks
    // because the search hit starts at the title.
    EXPECT_TRUE(out.mid(second).startsWith(
        "Verteilung der Treffer\r\n  = 3 \xbe 5\r\n  \xda\xc4\xc4\xc2\xc4\xc4\xbf\r\n  \xb3"));
}

TEST_F(GuaranteeTable, DriverPrinterShowsCornersAsPlusAndTheComparisons) {
    useWindowsPrinter();
    garSystem();
    print(garTable(2));
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    QStringList lines;
    QString all;
    // The bars mark where a run begins and ends, so a pattern with a bar on both sides matches a
    // whole run.
    for (const auto& r : tp.printers().jobs()[0].page(0).runs) all += r.text + u'|';
    // The head line "= 3 \xbe 5" of the test table has to appear with both comparisons written
    // out.
    EXPECT_TRUE(all.contains(">=3 <=5")) << all.toStdString();
    // The junctions and corners of the list become "+"; the others stay box characters.
    EXPECT_TRUE(all.contains(QString::fromUtf8("|┌──+──+|"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8("|└──+──┘|")));
    EXPECT_TRUE(all.contains(QString::fromUtf8("│ 01 │")));
}

TEST_F(GuaranteeTable, SystemFamilyTakesItsFirstSevenLinesAsHead) {
    auto& y = systems::state();
    y.CurrentFileName = "SYSTEM10.3_3";
    y.SystemFamilyName = y.GuaranteeSystemName = true;
    y.GarFamilyName = false;
    core::state().SystemName = "System_10 / 3 aus 3";
    core::state().ContinueFlag = -1;
    // The blank line in front does not count as one of the seven head lines: "Kopf 7" still ends
    // up as the last of them, in HeadLines[9].
    QByteArray t = "\r\n";
    for (int i = 1; i <= 7; ++i) t += "Kopf " + QByteArray::number(i) + "\r\n";
    t += " 0000000001 Reihe\r\n";
    const QString path = writeDataFile("TABELL10.3_3", t);
    systems::PrintGuaranteeTable(path);
    const QByteArray out = port();
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(out.contains("Kopf " + QByteArray::number(i))) << i;
    EXPECT_TRUE(out.contains("0000000001 Reihe"));
    EXPECT_EQ(core::state().HeadLines[9], "Kopf 7");
}

TEST_F(GuaranteeTable, RandomOemBytesPrintWithoutACrash) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        // Set again in each round, so that no round depends on the flags left by the printing
        // before it.
        garSystem();
        QByteArray t;
        // Zero to 1999 bytes, so an empty table can occur; NUL, CR and LF are among the bytes.
        const int n = int(rng() % 2000);
        for (int i = 0; i < n; ++i) t += char(rng() % 256);
        // Every second round begins with a block title, which leads the random bytes into the
        // handling of a block as well.
        if (round % 2) t.prepend("Verteilung\r\n");
        print(t);
        tp.ports().clear();
    }
}

}  // namespace
}  // namespace numaris::test
