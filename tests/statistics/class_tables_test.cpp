// The ruled class tables on a character printer, a driver printer and the screen.
#include "statistics/class_tables.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/paging.h"
#include "statistics/analysis_state.h"
#include "statistics/draw_counting.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// Gives the tests a selected game and two helpers: `printed` catches the bytes of a listing at the
// port and `linesWith` picks lines out of them. The class bounds are set up last because they
// depend on the game: LabelsByCountry gets other bounds after switching the country and calling
// InitWinExpectation again.
class ClassTables : public test::PrintFixture {
  protected:
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        statistics::InitWinExpectation();
    }
    // Runs `body` as the printer pass of a listing and gives the port's bytes.
    QByteArray printed(const std::function<void()>& body) {
        // The outputs are chosen before BeginListOutput; the screen test sets the same two flags
        // the other way round and gets graphic output.
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = true;
        core::state().HeadLines[1] = QStringLiteral("Tabelle");
        core::state().LineCount = 1;
        int16_t pass = 0, reset = -1;
        shell::BeginListOutput(pass, reset);
        EXPECT_EQ(core::state().ContinueFlag, -1);
        body();
        // The port is read after the listing is finished, so that its closing output is included.
        shell::FinishListOutput(pass, 0);
        return port();
    }
    // Splitting at the line feed leaves the carriage return on each line; the tests use it to pin
    // the last column of a block, as with 17 in the first one.
    static QList<QByteArray> linesWith(const QByteArray& out, const QByteArray& part) {
        QList<QByteArray> found;
        for (const QByteArray& l : out.split('\n'))
            if (l.contains(part)) found << l;
        return found;
    }
};

TEST_F(ClassTables, NumberTableBlocksOnEightyCharacters) {
    shell::state().NarrowLayout = false;
    const QByteArray out = printed([] {
        // The width is set inside the body, after BeginListOutput, so the table sees 80 whatever
        // the start of the listing left there.
        shell::state().CharsPerLine = 80;
        // The callback's value tells which cell was printed. It is also asked for column 50, the
        // totals column, and for row 7, the totals row, so the last cells are 49*10+7 = 497 and
        // 50*10+7 = 507.
        statistics::PrintNumberClassTable([](int n, int k) { return n * 10 + k; }, true, 49, 6, 1, true, 1);
    });
    const QList<QByteArray> heads = linesWith(out, "Zahl");
    // The label takes 8 characters, a number 4 with its bar, and the closing bar 1: 17 numbers
    // make 8+17*4+1 = 77, an eighteenth would make 81. So the blocks hold 1 to 17, 18 to 34 and 35
    // to 49, the last with the totals column.
    ASSERT_EQ(heads.size(), 3) << out.toStdString();
    EXPECT_TRUE(heads[0].contains("|  1|  2|") && heads[0].contains("| 17|\r")) << heads[0].toStdString();
    EXPECT_TRUE(heads[1].contains("| 18|") && heads[1].contains("| 34|\r"));
    EXPECT_TRUE(heads[2].contains("| 35|") && heads[2].contains("| 49|Gesamt|\r")) << heads[2].toStdString();
    // Rows by class with the bounds, the totals row last, the total column five wide and a blank.
    EXPECT_EQ(linesWith(out, " <0,20 ").size(), 3);
    EXPECT_EQ(linesWith(out, ">=0,40 ").size(), 3);
    EXPECT_TRUE(linesWith(out, " Gesamt ").back().contains("|497|  507 |")) << out.toStdString();
    EXPECT_TRUE(linesWith(out, " <0,20 ").back().contains("|491|  501 |"));
}

TEST_F(ClassTables, TheRawRuleLineUsesTheBoxBytesUnconverted) {
    const QByteArray out = printed([] {
        shell::state().CharsPerLine = 80;
        statistics::PrintClassTableHead(8, 6, 35, 50, QString(), QStringLiteral("Gesamt"));
    });
    // The rule has the width of the last block of the number table: 8 for the label, 15 columns of
    // 4, a crossing with 6 line bytes for Gesamt and the closing mark make 76 bytes before the
    // line end.
    QByteArray expected = " " + QByteArray(7, '\xc4');
    for (int m = 35; m <= 49; ++m) expected += "\xc5" + QByteArray(3, '\xc4');
    expected += "\xc5" + QByteArray(6, '\xc4') + "\xb4\r\n";
    EXPECT_TRUE(out.contains(expected)) << out.toHex().toStdString();
    EXPECT_FALSE(shell::state().NoOemConversion);
}

TEST_F(ClassTables, LabelsByCountry) {
    EXPECT_EQ(statistics::GetExpectClassLabel(1), " <0,20 ");
    EXPECT_EQ(statistics::GetExpectClassLabel(6), ">=0,40 ");
    EXPECT_EQ(statistics::GetExpectClassLabel(7), " Gesamt ");
    core::state().Lotto45Country = true;
    statistics::InitWinExpectation();
    EXPECT_EQ(statistics::GetExpectClassLabel(1), " <0,30 ");
    EXPECT_EQ(statistics::GetExpectClassLabel(6), ">=0,50 ");
    EXPECT_EQ(statistics::tableGridColumns(), 6);
    core::state().RatingNames = {QString(), "Hoch   ", "Mittel ", "Niedrig", "Neutral"};
    // The classes run against the order of the names: class 1 takes name 3, class 3 name 2 and
    // class 5 name 1. A blank fills the seven characters up to the label width of 8.
    EXPECT_EQ(statistics::GetGroupRatingLabel(1, 2), "Niedrig ");
    EXPECT_EQ(statistics::GetGroupRatingLabel(3, 2), "Mittel  ");
    EXPECT_EQ(statistics::GetGroupRatingLabel(5, 2), "Hoch    ");
}

TEST_F(ClassTables, TheMehrlingTableSkipsLengthOne) {
    draws::serviceState().DrawSize = 7;
    auto& a = statistics::analysisState();
    a.MehrlingRunCount[0][1] = 11;
    // Index 3 is printed under the heading 4: above 0 the heading is one more than the index,
    // which is why there is no column for length 1.
    a.MehrlingRunCount[3][1] = 4;
    core::state().StatisticsDisplayMode = true;
    const QByteArray out = printed([] {
        shell::state().CharsPerLine = 80;
        statistics::PrintMehrlingTable(QStringLiteral("Klasse"), 0);
    });
    EXPECT_EQ(linesWith(out, "Mehrlinge").size(), 1);
    EXPECT_EQ(linesWith(out, "   0    2    3    4    5    6    7 |").size(), 1) << out.toStdString();
    EXPECT_EQ(linesWith(out, "  11    0    0    4    0    0    0 |").size(), 1) << out.toStdString();
}

TEST_F(ClassTables, TheGeneralTablesOfADrawRange) {
    core::state().StatisticsDisplayMode = true;
    draws::serviceState().DrawSize = 6;
    // The counters are shared state, so they are cleared before the two draws are recorded.
    statistics::ResetAnalysisCounters(1, 0);
    auto& c = core::state();
    for (const std::array<int16_t, 6>& draw :
         {std::array<int16_t, 6>{1, 2, 3, 17, 30, 49}, std::array<int16_t, 6>{8, 15, 22, 29, 36, 43}}) {
        for (int i = 0; i < 6; ++i) c.CurrentRow[static_cast<size_t>(i + 1)] = draw[static_cast<size_t>(i)];
        QString text;
        statistics::RecordDrawStatistics(1, 0, 1, 1, text, -1);
    }
    const QByteArray out = printed([] {
        shell::state().CharsPerLine = 80;
        statistics::PrintNumberClassTables(1, 0);
    });
    // The twelve numbers by hand: 1, 2, 3 and 8 give the 4 of the first ten, 15 and 17 the 2 of
    // the next. Even are 2, 8, 22, 30 and 36, so 5 even and 7 odd.
    EXPECT_EQ(linesWith(out, "10-er Klassen").size(), 1) << out.toStdString();
    EXPECT_EQ(linesWith(out, "    1   11   21   31   41  |    1    8   15   22   29   36   43  |").size(), 1)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, "    4    2    3    1    2 |    3    1    2    1    2    1    2 |").size(), 1)
        << out.toStdString();
    EXPECT_EQ(linesWith(out, "Endziffern").size(), 1);
    EXPECT_EQ(linesWith(out, "Anzahl der Zahlen").size(), 1);
    EXPECT_EQ(linesWith(out, "Gerade Zahlen: 5   Ungerade Zahlen: 7").size(), 1) << out.toStdString();
    EXPECT_EQ(linesWith(out, "Niedrigste Quersumme").size(), 1);
}

TEST_F(ClassTables, TheScreenDrawsTheRulesAsLines) {
    auto& sh = shell::state();
    core::state().ScreenOutput = true;
    core::state().PrinterRequested = false;
    core::state().HeadLines[1] = QStringLiteral("Tabelle");
    int16_t pass = 0, reset = -1;
    shell::BeginListOutput(pass, reset);
    ASSERT_TRUE(core::state().GraphicOutput);
    if (sh.CharWidth <= 0) sh.CharWidth = 120;
    sh.NewTableFlag = true;
    QString line = QStringLiteral("Klasse |    1 |");
    statistics::PrintTableHeadRule(line, QStringLiteral("Klasse |"), 3);
    // The line is changed in place and keeps its length: each of the two bars becomes a blank, so
    // the text does not shift, and the two columns are counted in the table state.
    EXPECT_EQ(line, "Klasse      1  ") << "the marks become blanks";
    EXPECT_EQ(statistics::classTableState().TableColumnCount, 2);
    EXPECT_GT(statistics::classTableState().TableColumnX[2], statistics::classTableState().TableColumnX[1]);
    statistics::DrawTableColumnRules(QString());  // draws, prints nothing
    tp.interaction().dropPending();
}

namespace shipped {

// The general tables of Lotto am Samstag over the shipped history from the first week of 1957 (the
// week of Sunday 06.01.1957, after the history's one gap) to its end, printed on the port printer.
// The golden file was made by this code; the totals below are counted independently from the
// draw masks.
class ShippedGeneralTables : public ClassTables {};

TEST_F(ShippedGeneralTables, MatchTheGoldenPrinterText) {
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::setCurrentWeek(126, 34);
    rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
    draws::OpenHistoryFiles(0);
    draws::LoadHisCache();
    const auto& d = draws::serviceState();
    const int32_t from = core::GetAbsWeek(57, d.HisFirstYear, 1);
    const int32_t to = d.HisLastIndex;
    auto& s = statistics::serviceState();
    auto& sh = shell::state();
    core::state().CommandId = 5001;
    shell::SetFunctionFlags();
    core::state().StatisticsCommand = true;  // as the Statistik menu sets it
    s.WithZusatzzahl = false;
    s.MaxFrequency = 1;
    sh.RunFirstIndex = from;
    sh.RunLastIndex = to;
    statistics::RecomputeStatistics(from, to, false, true);
    tp.interaction().dropPending();
    ASSERT_EQ(core::state().ContinueFlag, -1);

    // Independent totals from the masks of the same weeks.
    const auto& a = statistics::analysisState();
    int64_t even = 0, odd = 0, draws = 0;
    for (int32_t i = from; i <= to; ++i) {
        // The masks start at HisFirstIndex, so the absolute week is shifted by it; a zero mask is
        // a week without a draw and counts nowhere.
        const uint64_t m = d.DrawMasks[static_cast<size_t>(i - d.HisFirstIndex)].Numbers;
        if (!m) continue;
        ++draws;
        // Bit n stands for the number n, so the loop starts at 1.
        for (int n = 1; n <= 49; ++n)
            if (m >> n & 1) ++(n % 2 ? odd : even);
    }
    EXPECT_EQ(a.EvenNumberCount, even);
    EXPECT_EQ(a.OddNumberCount, odd);
    int64_t runs = 0;
    for (int l = 0; l <= 6; ++l) runs += a.MehrlingRunCount[l][1] * (l == 0 ? 1 : 0);
    int64_t left = 0;
    for (int l = 0; l <= 7; ++l) left += a.LeftEdgeClassCount[l][1];
    // A draw falls into one class of the left edge, so the classes together give the number of
    // draws.
    EXPECT_EQ(left, draws);
    EXPECT_GT(runs, 0);

    const QByteArray out = printed([] {
        shell::state().CharsPerLine = 80;
        statistics::PrintNumberClassTables(1, 0);
    });
    const QString goldenPath =
        QStringLiteral(NUMARIS_SOURCE_DIR "/tests/statistics/golden/general_tables_1957.prn");
    QFile golden(goldenPath);
    // With NUMARIS_WRITE_GOLDEN set the file is rewritten first and then compared with itself; it
    // is closed so that it can be opened again for reading. Without the variable a missing file
    // ends the test at the ASSERT.
    if (qEnvironmentVariableIsSet("NUMARIS_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly)) {
        golden.write(out);
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    EXPECT_EQ(out, golden.readAll()) << out.toStdString();
}

}  // namespace shipped

}  // namespace
