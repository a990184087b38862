// The lines of the draw and payout history lists: payout cells, draw lines, the entry headline and
// the printer-port check; the rank sum of a row in the preferred order.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/code_page.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/preferred_ranks.h"

namespace numaris::test {
namespace {

using rt::Currency;

// Lines on the port printer, one job per call, the margin and line ends taken off.
class HistoryLines : public PrintFixture {
  protected:
    // With no margin, a printed line starts at column 0, so the tests can compare whole lines and
    // prefixes literally. A test that needs a margin sets it itself before its job begins.
    HistoryLines() {
        core::state().ListLeftMargin = 0;
        core::state().LeftMarginSpaces.clear();
    }

    // Runs `body` inside a complete print job and returns its lines. Blank lines at the end are
    // dropped, but a blank line between two printed ones stays and counts in `lines.size()`. The
    // undecoded bytes remain in `bytes` until the next call, for checks that the conversion to
    // text would hide.
    template <typename F>
    QStringList printed(F&& body) {
        // The port is emptied first, so that `port()` below returns the output of this job alone.
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        body();
        // The bytes are taken while the job is still open. Whatever ending the job sends to the
        // port is therefore not part of the result.
        bytes = port();
        QString text = rt::fromCp850(bytes);
        shell::EndPrintJob(0);
        text.remove(QLatin1Char('\f'));
        // A last line closed by a line end leaves one empty string behind it after the split; the
        // loop below removes it.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
        return lines;
    }

    // A line as the port shows it: its "|" marks are the box character.
    static QString ruled(QString text) {
        // The port's rule byte 0xB3 becomes U+2502 when it is decoded from CP850, so an expected
        // text written with "|" matches only after this replacement.
        text.replace(u'|', kBoxRule);
        return text;
    }
    static constexpr QChar kBoxRule{0x2502};
    QByteArray bytes;  // the port's bytes of the last call

    // The amounts are stored from index 1, as the payout classes are numbered; index 0 stays zero.
    // The array has ten places, so at most nine amounts may be given.
    static std::array<Currency, 10> payouts(std::initializer_list<double> amounts) {
        std::array<Currency, 10> a{};
        int i = 1;
        for (double v : amounts) a[size_t(i++)] = Currency::fromDouble(v);
        return a;
    }
};

TEST_F(HistoryLines, PayoutCellsPerLineFollowTheRulesAndTheLastLineIsPadded) {
    // Older rules: five classes on one line, the first two cells with a blank mark.
    enterEra(Era::OldLotto);
    int16_t count = 0;
    // The count comes back through the first argument. The second one chooses the table: -1 asks
    // for the payout classes of the current rules, 0 for the extra lottery.
    draws::SetPayoutColumns(count, -1);
    EXPECT_EQ(count, 5);
    // Amounts are right-aligned in their column. Class 1 is 13 wide, so the 12 characters of
    // 1.234.567,80 get one blank in front, and the blank mark follows; class 4 is 8 wide, so 56,60
    // gets three blanks.
    auto a = payouts({1234567.8, 45678.9, 3456.7, 56.6, 4.5});
    QStringList lines = printed([&] { draws::PrintPayoutLine(a, count, 1); });
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(
        lines[0],
        ruled(QStringLiteral(" Klasse: 1= 1.234.567,80 |2=  45.678,90 |3= 3.456,70|4=   56,60|5=   4,50|")));

    // Newer rules (seven classes) on the printer: four cells, then three and one empty cell.
    enterEra(Era::NewLotto);
    draws::SetPayoutColumns(count, -1);
    EXPECT_EQ(count, 7);
    a = payouts({9000000, 876543.2, 12345.6, 3210.9, 210.5, 43.2, 5});
    lines = printed([&] { draws::PrintPayoutLine(a, count, 1); });
    ASSERT_EQ(lines.size(), 2);
    // The rules are counted per line. Four on the second line, which has only three classes, shows
    // that the empty cell is closed by a rule too.
    EXPECT_EQ(lines[0].count(kBoxRule), 4);
    EXPECT_EQ(lines[1].count(kBoxRule), 4);
    EXPECT_EQ(
        lines[0],
        ruled(QStringLiteral(" Klasse: 1=  9.000.000,00 |2=   876.543,20 |3=  12.345,60|4=  3.210,90|")));
    // The nine blanks replace the label " Klasse: ", which is nine characters long, so class 5
    // stands exactly below class 1.
    EXPECT_TRUE(lines[1].startsWith(QString(9, u' ') + QStringLiteral("5=")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("7=")));
    // Both lines are equally wide: the empty cell stands where class 8 would.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_TRUE(lines[1].endsWith(ruled(QStringLiteral("      |"))));
}

TEST_F(HistoryLines, JackpotShowsItsAmountWithAStarInBoldOnARawPrinter) {
    enterEra(Era::OldLotto);
    // Markers that are easy to read stand in for printer codes, so the bytes show exactly where
    // bold begins and ends: around the amount and its star, not around "1=" or the rule.
    printing::state().BoldOnCode = QStringLiteral("<b>");
    printing::state().BoldOffCode = QStringLiteral("</b>");
    int16_t count = 0;
    draws::SetPayoutColumns(count, -1);
    // A negative amount other than -1 is a jackpot. It prints without its sign, and the star takes
    // the place of the blank mark, so the cell keeps its width.
    auto a = payouts({-2500000, -1, 300, 20, 5});
    const QStringList lines = printed([&] { draws::PrintPayoutLine(a, count, 1); });
    // The expected bytes below are split after \xB3 on purpose. In one literal the digit that
    // follows would be read as a further hex digit of the escape, and the string would no longer
    // hold the rule byte.
    ASSERT_EQ(lines.size(), 1);
    // The rules are the CP437 line byte, sent unconverted.
    EXPECT_TRUE(
        bytes.contains(QByteArray(" Klasse: 1=<b> 2.500.000,00*</b>\xB3"
                                  "2=")))
        << bytes.toStdString();
    // -1 is a missing amount: 0,00 and no jackpot.
    EXPECT_TRUE(
        bytes.contains(QByteArray("\xB3"
                                  "2=       0,00 \xB3"
                                  "3=")))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.contains('|'));
}

// On the screen and on a Windows printer each "|" prints as a blank and a rule is drawn down the
// line inside that character's cell; the bold codes around a jackpot take no room.
TEST_F(HistoryLines, ColumnRulesAreDrawnOnTheScreenAndOnAWindowsPrinter) {
    enterEra(Era::OldLotto);
    int16_t count = 0;
    draws::SetPayoutColumns(count, -1);
    const auto a = payouts({-2500000, 45678.9, 3456.7, 56.6, 4.5});
    const QString expected =
        QStringLiteral(" Klasse: 1= 2.500.000,00*|2=  45.678,90 |3= 3.456,70|4=   56,60|5=   4,50|");
    const shell::State& sh = shell::state();
    // Checks one payout line on a recorded page. `margin` is the number of characters the line is
    // moved to the right, which shifts the cell of each rule by as much.
    const auto check = [&](const platform::RecordedPage& page, int margin) {
        // The screen draws the jackpot's amount once more, for the blink timer.
        const QString shown = page.textLines().join(QString());
        // Only the start is compared, because the second drawing of the jackpot amount may follow
        // the line in the joined text. Both sides are trimmed, so the left margin does not matter
        // here.
        EXPECT_TRUE(shown.trimmed().startsWith(QString(expected).replace(u'|', u' ').trimmed()))
            << qPrintable(shown);
        EXPECT_FALSE(shown.contains(u'|'));
        // The height of the run with the label serves as the height of the whole line. If no run
        // holds it, -1 remains and the comparison with the rules' upper ends fails.
        double textY = -1;
        for (const platform::TextRun& r : page.runs)
            if (r.text.contains(QStringLiteral("Klasse"))) textY = r.y;
        std::vector<const platform::LineRun*> rules;
        for (const platform::LineRun& l : page.lines)
            if (!l.box && l.x1 == l.x2) rules.push_back(&l);
        // The count must be right before the loop starts, since the loop pairs the rules with the
        // "|" marks one by one, in the order they were drawn. Rules drawn from right to left would
        // fail.
        ASSERT_EQ(rules.size(), size_t(expected.count(u'|')));
        qsizetype at = -1;
        for (const platform::LineRun* l : rules) {
            at = expected.indexOf(u'|', at + 1);
            // Example: the first "|" of the expected text has index 25. Its cell runs from 25 to
            // 26 character widths on the screen and from 27 to 28 on the printer, where the margin
            // is 2. The rule must lie strictly between these edges.
            const double cell = double(margin + at) * sh.CharWidth;
            EXPECT_GT(l->x1, cell) << "column " << at;
            EXPECT_LT(l->x1, cell + sh.CharWidth) << "column " << at;
            // The line's ends may come in either order, so the smaller y is taken as the top and
            // the length is compared without its sign. One unit of rounding is allowed in both
            // checks.
            EXPECT_NEAR(std::min(l->y1, l->y2), textY, 1.0);
            EXPECT_NEAR(std::abs(l->y2 - l->y1), sh.LineHeight, 1.0);
            // The low byte of the stored colour number is its red part. Only red is compared.
            EXPECT_EQ(l->color.red(), core::state().HighlightColor & 0xFF);
        }
    };
    {
        SCOPED_TRACE("screen");
        auto box = std::make_shared<platform::RecordingSurface>(12000, 4800);
        // The box has to be in the list before `SelectScreenOutput(0)`, which picks it by its
        // index. The shared pointer keeps the surface readable for the test.
        core::state().OutputForm->OutputBox.push_back(shell::PictureBox{box, 0, 0, 12000, 4800});
        shell::SelectScreenOutput(0);
        // The cell borders in `check` are multiples of the character width. With a width of 0 they
        // would all collapse to one point, so the test stops here instead.
        ASSERT_GT(sh.CharWidth, 0);
        draws::PrintPayoutLine(a, count, 1);
        check(box->page(0), 0);
    }
    {
        SCOPED_TRACE("Windows printer");
        useWindowsPrinter();
        // The margin is set before the job begins and must equal the 2 handed to `check` below.
        core::state().ListLeftMargin = 2;
        shell::BeginPrintJob();
        pageBegun();
        ASSERT_EQ(tp.printers().jobs().size(), 1u);
        ASSERT_TRUE(core::state().GraphicOutput);
        // A reference, not a copy: the runs and rules that the payout line adds afterwards appear
        // in it.
        const platform::RecordedPage& page = tp.printers().jobs()[0].page(0);
        // Runs already on the page before the payout line are counted here and skipped below. The
        // rules are copied whole, so an upright rule drawn earlier would be counted as well and
        // make `check` fail.
        const size_t before = page.runs.size();
        draws::PrintPayoutLine(a, count, 1);
        platform::RecordedPage line;
        line.runs.assign(page.runs.begin() + qsizetype(before), page.runs.end());
        line.lines = page.lines;
        bool boldAmount = false;
        // The run must hold the whole amount cell, with its leading blank and its star, in one
        // piece of bold text.
        for (const platform::TextRun& r : line.runs) boldAmount |= r.bold && r.text == " 2.500.000,00*";
        EXPECT_TRUE(boldAmount);
        check(line, 2);
        shell::EndPrintJob(0);
    }
}

TEST_F(HistoryLines, TwoDrawRowsOfTheOlderRulesCarryTheirLetters) {
    enterEra(Era::OldLotto);
    core::state().DoubleDrawGame = true;
    core::state().SingleDrawGame = false;
    ASSERT_TRUE(draws::twoPayoutRows());
    int16_t count = 0;
    draws::SetPayoutColumns(count, -1);
    auto a = payouts({100, 50, 20, 10, 5});
    // The last argument is the row: 1 prints "(A) " and the label, 2 prints "(B) " and blanks of
    // the label's width, 3 prints four blanks and the label. The letter field is four characters
    // wide in each, so the cells of all three rows start in the same column.
    const QStringList lines = printed([&] {
        draws::PrintPayoutLine(a, count, 1);
        draws::PrintPayoutLine(a, count, 2);
        draws::PrintPayoutLine(a, count, 3);
    });
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(A)  Klasse: 1=")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("(B) ") + QString(9, u' ') + QStringLiteral("1=")));
    EXPECT_TRUE(lines[2].startsWith(QString(4, u' ') + QStringLiteral(" Klasse: 1=")));
}

// In the cases a Zusatzzahl of 0 means that there is none; the ten blanks in its place are as wide
// as "  Zus.: 17". SPIEL 77 is filled with zeros to seven digits and SUPER 6 to six: 42 gives
// 0000042, 7 gives 000007.
TEST_F(HistoryLines, DrawLineParts) {
    struct Case {
        const char* what;
        Era era;
        int16_t country;
        int zusatzzahl;
        double spiel77, super6;
        int16_t draw;
        QString expected;
    };
    const QString numbers = QStringLiteral(" 3, 7,12,25,33,49");
    const Case cases[] = {
        {"with Zusatzzahl and both lotteries", Era::NewLotto, 10, 17, 1234567, 234567, 1,
         QString(5, u' ') + numbers + QStringLiteral("  Zus.: 17  ---  SPIEL 77: 1234567 / SUPER 6: 234567")},
        {"no Zusatzzahl leaves ten blanks", Era::NewLotto, 10, 0, 42, 7, 1,
         QString(5, u' ') + numbers + QString(10, u' ') +
             QStringLiteral("  ---  SPIEL 77: 0000042 / SUPER 6: 000007")},
        {"Spiel 77 of 0 in a German state", Era::NewLotto, 10, 5, 0, 0, 1,
         QString(5, u' ') + numbers +
             QStringLiteral("  Zus.:  5  ---  SPIEL 77: Keines  / SUPER 6: Keines ")},
        {"garbage numbers count as none", Era::NewLotto, 10, 5, std::numeric_limits<double>::quiet_NaN(),
         1e30, 1,
         QString(5, u' ') + numbers +
             QStringLiteral("  Zus.:  5  ---  SPIEL 77: Keines  / SUPER 6: Keines ")},
        {"without the extra-lottery part", Era::NewLotto, 10, 5, 1234567, 1, -1,
         QString(5, u' ') + numbers + QStringLiteral("  Zus.:  5")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        enterEra(k.era);
        core::State& c = core::state();
        // These fields are set after `enterEra`, so the values of the case hold whatever the era
        // has put there.
        c.CountryNumber = k.country;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = c.ExtraLotteryPlayed = true;
        c.DrawWeekFrom1985 = true;
        c.ExtraLottery1Name = QStringLiteral("SPIEL 77");
        c.ExtraLottery2Name = QStringLiteral("SUPER 6");
        // The row is counted from 1: the six numbers stand at 1 to 6 and the Zusatzzahl at 7.
        std::array<int16_t, 8> row{0, 3, 7, 12, 25, 33, 49, int16_t(k.zusatzzahl)};
        const QStringList lines = printed([&] { draws::PrintDrawLine(row, k.spiel77, k.super6, k.draw); });
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0], k.expected);
    }

    // Österreich says "Keiner"; the SUPER 6 part waits for 1985; two draws name their letter.
    core::State& c = core::state();
    c.CountryNumber = 17;
    c.DrawWeekFrom1985 = false;
    c.DoubleDrawGame = true;
    std::array<int16_t, 8> row{0, 1, 2, 3, 4, 5, 6, 0};
    // Both calls get the same row and flags. Only the draw number differs, and the second draw
    // prints its letter and numbers without the extra lotteries.
    QStringList lines = printed([&] {
        draws::PrintDrawLine(row, 0, 0, 1);
        draws::PrintDrawLine(row, 0, 0, 2);
    });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" (A):  1, 2, 3, 4, 5, 6")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("SPIEL 77: Keiner")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" (B): ")));
    EXPECT_FALSE(lines[1].contains(QStringLiteral("SPIEL 77")));
}

TEST_F(HistoryLines, GluecksspiraleNumbersAndSuperzahlTexts) {
    core::State& c = core::state();
    c.GluecksspiraleGame = true;
    auto& w = draws::serviceState().CurrentDrawWeek;
    const int32_t spiral[9] = {3, 12, 123, 1234, 12345, 123456, 1234567, 7654321, 42};
    std::copy(std::begin(spiral), std::end(spiral), w.SpiralNumbers);
    QString text;
    // For this game the numbers come from the current draw week, so the row argument can be empty.
    // The last argument chooses the form: 0 the full text with blanks, -1 the short one. The last
    // two numbers are filled to seven digits in both, 42 giving 0000042.
    draws::FormatDrawNumbers({}, text, 0);
    EXPECT_EQ(text, QString::fromUtf8(
                        " 3, 12, 123, 1234, 12345, 123456, 1234567 / Prämien-Zahlen: 7654321, 0000042"));
    text.clear();
    draws::FormatDrawNumbers({}, text, -1);
    EXPECT_EQ(text, QString::fromUtf8("3,12,123,1234,12345,123456,1234567 / Präm.:7654321,0000042"));

    auto& sz = draws::serviceState().DrawnSuperzahl;
    // Index 0 is not used; 1 and 2 belong to the first and second draw. With a single draw the 3
    // is ignored.
    sz = {0, 7, 3};
    draws::GetSuperzahlText(text);
    EXPECT_EQ(text, QStringLiteral("Jokerzahl: 7"));
    c.GluecksspiraleGame = false;
    draws::GetSuperzahlText(text);
    EXPECT_EQ(text, QStringLiteral("Superzahl: 7"));
    c.DoubleDrawGame = true;
    // -1 marks a number not yet known. The plural and the comma stay, and nothing follows the
    // comma.
    sz = {0, 7, -1};
    draws::GetSuperzahlText(text);
    EXPECT_EQ(text, QStringLiteral("Superzahlen: 7,"));
}

TEST_F(HistoryLines, PayoutColumnWidthsPerCountryAndLayout) {
    struct Case {
        const char* what;
        Era era;
        bool wide;
        int16_t count;
        std::array<int16_t, 8> widths;  // 1..7; 0 = not checked
    };
    // In the normal layout of the newer rules the classes 5 to 7 stand on a second line and repeat
    // the widths 14, 13, 11 of the classes above them. The wide layout gives them their own narrow
    // widths 7, 6, 5.
    const Case cases[] = {
        {"older German rules", Era::OldLotto, false, 5, {0, 13, 11, 9, 8, 7, 13, 11}},
        {"newer German rules", Era::NewLotto, false, 7, {0, 14, 13, 11, 10, 14, 13, 11}},
        {"newer rules, wide layout", Era::NewLotto, true, 7, {0, 14, 13, 11, 10, 7, 6, 5}},
        {"Austria", Era::Austria, false, 5, {0, 14, 13, 10, 8, 7, 13, 0}},
        {"Poland", Era::Poland, false, 4, {0, 16, 14, 12, 11, 7, 13, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        enterEra(k.era);
        core::state().WideLayout = k.wide;
        auto& w = draws::historyListState().ColumnWidths;
        // Widths left by the previous case are cleared, so a column that the call does not set
        // cannot pass with an old value.
        w = {};
        int16_t count = 0;
        draws::SetPayoutColumns(count, -1);
        EXPECT_EQ(count, k.count);
        for (int i = 1; i <= 7; ++i) {
            if (k.widths[size_t(i)] != 0) {
                EXPECT_EQ(w[size_t(i)], k.widths[size_t(i)]) << "column " << i;
            }
        }
    }
    // The extra lottery: its digits, one less in the 45-number countries.
    enterEra(Era::NewLotto);
    int16_t count = 0;
    draws::SetPayoutColumns(count, 0);
    EXPECT_EQ(count, 7);
    enterEra(Era::Austria);
    draws::SetPayoutColumns(count, 0);
    EXPECT_EQ(count, core::state().Spiel77DigitCount - 1);
}

TEST_F(HistoryLines, CopiesTakeTenthsIntoCurrencyAndRecordDrawsIntoRows) {
    const int32_t tenths[7] = {12345678, -250, 0, -10, 5, 6, 7};
    std::array<Currency, 10> out{};
    // Amounts are in tenths and move up one place: 12345678 at index 0 becomes 1234567.8 at index
    // 1. The value -10 becomes -1, the mark for a missing amount. The count of 4 ends the copy, so
    // index 5 stays zero although the source goes on.
    draws::CopyPayoutAmounts(tenths, out, 4);
    EXPECT_EQ(out[1], Currency::fromDouble(1234567.8));
    EXPECT_EQ(out[2], Currency::fromInt(-25));
    EXPECT_EQ(out[4], Currency::fromInt(-1));
    EXPECT_EQ(out[5], Currency{});
    const int16_t draw[7] = {4, 8, 15, 16, 23, 42, 9};
    std::array<int16_t, 50> row{};
    draws::CopyDrawNumbers(draw, row, 7);
    EXPECT_EQ(row[1], 4);
    EXPECT_EQ(row[7], 9);
    EXPECT_EQ(row[0], 0);
}

TEST_F(HistoryLines, PayoutLineSurvivesExtremeAmountsAndCounts) {
    // The fixed seed makes each run use the same amounts, so a failing round can be repeated.
    QRandomGenerator rng(36);
    const Era eras[] = {Era::OldLotto, Era::NewLotto, Era::Austria, Era::Poland};
    const Currency extremes[] = {Currency::fromRaw(std::numeric_limits<int64_t>::min()),
                                 Currency::fromRaw(std::numeric_limits<int64_t>::max()),
                                 Currency::fromInt(-1), Currency{}, Currency::fromRaw(-1)};
    for (int round = 0; round < 200; ++round) {
        enterEra(eras[round % 4]);
        core::state().WideLayout = (round & 4) != 0;
        core::state().DoubleDrawGame = (round & 8) != 0;
        int16_t count = 0;
        draws::SetPayoutColumns(count, int16_t(round & 1 ? -1 : 0));
        std::array<Currency, 10> a{};
        // About one amount in three is an extreme one. The others are random 64-bit values shifted
        // right by 0 to 63 bits, which gives small and huge amounts of both signs.
        for (auto& v : a)
            v = rng.bounded(3) == 0 ? extremes[rng.bounded(5)]
                                    : Currency::fromRaw(int64_t(rng.generate64()) >> rng.bounded(64));
        // The count asked for runs from -5 to 14 and so also lies below zero and beyond the ten
        // places of the array. The line must cope with both, and its output stays within eight
        // lines.
        const int16_t askFor = int16_t(int(rng.bounded(20)) - 5);
        const QStringList lines = printed([&] { draws::PrintPayoutLine(a, askFor, int16_t(1 + round % 3)); });
        EXPECT_LE(lines.size(), 8);
    }
}

// The entry headline on the screen.
class ReportHeadline : public PrintFixture {
  protected:
    // The page limit of 20 lines leaves room for the few headlines of a test, so a new page begins
    // only where the test sets it up.
    ReportHeadline() {
        box = std::make_shared<platform::RecordingSurface>(9000, 4800);
        core::state().OutputForm->OutputBox.push_back(shell::PictureBox{box, 0, 0, 9000, 4800});
        shell::SelectScreenOutput(0);
        core::state().PageLastLine = 20;
    }
    QStringList text() const { return box->page(0).textLines(); }
    std::shared_ptr<platform::RecordingSurface> box;
};

TEST_F(ReportHeadline, WeekHeadlinesAreIndexedAndExtraLotteryHeadlinesContinue) {
    shell::State& sh = shell::state();
    core::State& c = core::state();
    c.CurrentWeekNumber = 10;
    c.CurrentWeekYear = 97;
    sh.LoopIndex = 5;
    // The third argument is the kind. Kind 1, the headline of a week, enters the page in the
    // index: the table counts from 1 and keeps the `LoopIndex` 5 at which the page starts, along
    // with the text and the week.
    draws::PrintReportHeadline(2, QStringLiteral("   Ziehung 10/97 vom Samstag, 08.03.97 "), 1, 1);
    EXPECT_EQ(sh.PageStartCount, 1);
    EXPECT_EQ(sh.PageStartTable[1], 5);
    EXPECT_EQ(sh.HeadingCount, 1);
    EXPECT_EQ(sh.HeadingTexts[1], QStringLiteral("   Ziehung 10/97 vom Samstag, 08.03.97 "));
    EXPECT_EQ(draws::historyListState().ListFirstWeekNumber, 10);
    EXPECT_EQ(draws::historyListState().ListFirstWeekYear, 97);
    ASSERT_EQ(box->page(0).runs.size(), 1u);
    EXPECT_EQ(box->page(0).runs[0].color.red(), c.HighlightColor & 0xFF);

    // Kind 2 writes nothing unless a page has just begun.
    draws::PrintReportHeadline(1, QStringLiteral("nur auf neuer Seite"), 2, 1);
    EXPECT_FALSE(text().join(u'\n').contains(QStringLiteral("nur auf")));

    // Kind 3 in the middle of a page: the lottery name alone, indented.
    draws::PrintReportHeadline(2, QStringLiteral("SPIEL 77"), 3, 1);
    EXPECT_TRUE(text().contains(QStringLiteral("      SPIEL 77")));
    // The lottery name adds no index entry; the count is still the 1 from the week's headline.
    EXPECT_EQ(sh.PageStartCount, 1);

    // On a new page the week's headline comes first, marked as continued.
    draws::historyListState().WeekHeadline = QStringLiteral("Ziehung 10/97");
    // The flag, the line counter and the emptied surface together imitate a page change without
    // filling the page first.
    sh.NewPageStarted = true;
    sh.CurrentLine = 0;
    box->cls();
    draws::PrintReportHeadline(2, QStringLiteral("SPIEL 77"), 3, 1);
    const QStringList after = text();
    // Guards the access to the last line but one below, which would be out of range on a shorter
    // page.
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after[after.size() - 2], QStringLiteral("       Ziehung 10/97 (Fortsetzung)"));
    EXPECT_TRUE(after.last().startsWith(QStringLiteral("SPIEL 77")));
}

TEST_F(ReportHeadline, FilePortOffersTheScreenInstead) {
    struct Case {
        const char* what;
        QString printerName;
        bool screenChosen;
        int button;  // 0 Ok, 1 Abbrechen, -1 no message
        QString line1, line2;
    };
    const QString onFile =
        QString::fromUtf8("Auf den Anschluß 'FILE:' können die Daten nicht ausgegeben werden!");
    // The port is the part after the comma of the printer text and is shown in capitals, so
    // "file:" also gives 'FILE:'. The second message line appears only when the screen was not
    // chosen already. "PDF-Datei" has no port part and passes without a message.
    const Case cases[] = {
        {"file port, printer only", QStringLiteral("HP LaserJet,winspool,file:"), false, 0, onFile,
         QStringLiteral("Die Ausgabe wird auf Bildschirm umgeleitet.")},
        {"file port, screen too", QStringLiteral("x,FILE:"), true, 0, onFile, QString()},
        {"output file, cancelled", QStringLiteral("Drucker,OUTPUT.PRN"), false, 1,
         QString::fromUtf8("Auf den Anschluß 'OUTPUT.PRN' können die Daten nicht ausgegeben werden!"),
         QStringLiteral("Die Ausgabe wird auf Bildschirm umgeleitet.")},
        {"the PDF printer is a printer", QStringLiteral("PDF-Datei"), false, -1, QString(), QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        core::State& c = core::state();
        c.ContinueFlag = -1;
        core::state().ScreenOutput = k.screenChosen;
        core::state().PrinterRequested = true;
        printing::state().ListPrinterPortText = k.printerName;
        // The reply is prepared before the call, as the prompt is answered while `CheckOutputPort`
        // runs. For -1 no prompt is expected at all.
        if (k.button >= 0)
            tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
                EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
                EXPECT_EQ(p.lines.value(0), k.line1);
                EXPECT_EQ(p.lines.size(), k.line2.isEmpty() ? 1 : 2);
                if (!k.line2.isEmpty()) {
                    EXPECT_EQ(p.lines.value(1), k.line2);
                }
                platform::Reply r;
                r.button = k.button;
                return r;
            });
        draws::CheckOutputPort();
        // Cancelling only clears `ContinueFlag` and leaves the printer requested. Ok keeps the
        // flag at -1 and moves the output from the printer to the screen.
        if (k.button == 1) {
            EXPECT_EQ(c.ContinueFlag, 0);
            EXPECT_TRUE(core::state().PrinterRequested);
        } else if (k.button == 0) {
            EXPECT_EQ(c.ContinueFlag, -1);
            EXPECT_TRUE(core::state().ScreenOutput);
            EXPECT_FALSE(core::state().PrinterRequested);
        } else {
            EXPECT_TRUE(core::state().PrinterRequested);
        }
    }
}

TEST(PreferredRanks, SumOfPositionsWithMissingNumbersCountingMinusOne) {
    TestPlatform tp;
    auto& order = statistics::analysisState().PreferredOrder;
    order.assign(50, 0);
    // The order lists numbers by place, from 1 on: 49 stands at place 1, 48 at 2 and 1 at 49. The
    // first case therefore adds 1 + 2 + 49 + 48 + 47 + 46 = 193.
    for (int p = 1; p <= 49; ++p) order[size_t(p)] = int16_t(50 - p);  // 49 is most preferred
    core::state().HighestNumber = 49;
    struct Case {
        const char* what;
        std::array<int16_t, 8> row;
        int16_t count, sum;
    };
    // A count larger than the row is cut to its seven numbers: 30 asked for, seven times place 1,
    // sum 7. In the third case 0, 60 and -3 give -1 each and 49 gives 1, together -2.
    const Case cases[] = {
        {"six numbers", {0, 49, 48, 1, 2, 3, 4, 0}, 6, 1 + 2 + 49 + 48 + 47 + 46},
        {"first count only", {0, 49, 48, 1, 2, 3, 4, 0}, 2, 3},
        {"zero and foreign numbers add -1", {0, 0, 60, -3, 49, 0, 0, 0}, 4, -1 - 1 - 1 + 1},
        {"count beyond the row", {0, 49, 49, 49, 49, 49, 49, 49}, 30, 7},
        {"nothing", {}, 0, 0},
    };
    for (const Case& k : cases) {
        // The odd starting value shows that the sum is set anew and not added to; the case with no
        // numbers must bring it to 0.
        int16_t sum = 123;
        statistics::SumPreferredRanks(k.row, sum, k.count);
        EXPECT_EQ(sum, k.sum) << k.what;
    }
    // A number that stands twice counts at its first place, as the search from the front finds it.
    order[10] = 49;
    int16_t sum = 0;
    const std::array<int16_t, 2> row{0, 49};
    // Place 10 held 40 before and now repeats 49, so a search from the back would give 10 here.
    statistics::SumPreferredRanks(row, sum, 1);
    EXPECT_EQ(sum, 1);
    // Without a valid order every number adds -1.
    order.assign(50, 0);
    statistics::SumPreferredRanks(std::array<int16_t, 4>{0, 5, 6, 7}, sum, 3);
    EXPECT_EQ(sum, -3);
}

TEST(WinExpectationText, LabelAndDrawParts) {
    TestPlatform tp;
    auto& a = statistics::analysisState();
    a.PreferredOrder.assign(50, 0);
    // Each number's place equals the number itself, so a rank sum is simply the sum of the row.
    // The limits follow: 1 to 6 add up to 21 and 44 to 49 to 279; with seven numbers it is 28 and
    // 322.
    for (int p = 1; p <= 49; ++p) a.PreferredOrder[size_t(p)] = int16_t(p);
    a.MinRankSum = 21;
    a.MaxRankSum = 279;
    a.MinRankSumZz = 28;
    a.MaxRankSumZz = 322;
    core::State& c = core::state();
    c.NumbersPerGame = 6;
    c.DrawnNumberCount = 7;
    c.CurrentRow = {};
    const int16_t draw[6] = {1, 2, 3, 4, 5, 6};
    std::copy(std::begin(draw), std::end(draw), c.CurrentRow.begin() + 1);
    QString text;
    // The sum of 21 equals the minimum, the best possible value, and gives 100%.
    printing::FormatWinExpectation(text, 0);
    EXPECT_EQ(text, QStringLiteral(" (Gewinnerwartung: 100,0%)"));
    // With its Zusatzzahl the draw counts seven numbers; the value never falls below 1%.
    c.CurrentRow[7] = 49;
    // The sum is 21 + 49 = 70, rated against the limits for seven numbers: (322 - 70) / (322 - 28)
    // = 252 / 294, or 85.7%.
    printing::FormatWinExpectation(text, 0);
    EXPECT_EQ(text, QStringLiteral(" (Gewinnerwartung: 85,7%)"));
    // The row becomes 49 down to 43 with the sum 322, the maximum. The formula gives 0 there, and
    // the lower limit lifts it to 1%.
    for (int i = 1; i <= 7; ++i) c.CurrentRow[size_t(i)] = int16_t(50 - i);
    printing::FormatWinExpectation(text, 0);
    EXPECT_EQ(text, QStringLiteral(" (Gewinnerwartung: 1,0%)"));

    // A two-draw history list names both draws, with the short label of the newer German rules.
    c.DoubleDrawGame = true;
    core::state().HistoryListMode = core::state().DrawListMode = core::state().NewRulesEra = true;
    // Clearing the row also removes the Zusatzzahl at index 7, so draw A is rated with six numbers
    // again.
    c.CurrentRow = {};
    std::copy(std::begin(draw), std::end(draw), c.CurrentRow.begin() + 1);
    auto& w = draws::serviceState().CurrentDrawWeek;
    // Draw B is counted from 0 and its last place is 0, no Zusatzzahl. Its six numbers reach the
    // maximum of 279 and so give the least value, 1%.
    const int16_t b[7] = {44, 45, 46, 47, 48, 49, 0};
    std::copy(std::begin(b), std::end(b), w.DrawB);
    printing::FormatWinExpectation(text, 0);
    EXPECT_EQ(text, QStringLiteral(" (Erw.: A:100,0%, B:1,0%)"));
    // Without a spread of rank sums there is nothing to rate.
    a.MaxRankSum = a.MinRankSum = 0;
    c.DoubleDrawGame = false;
    core::state().DrawListMode = false;
    printing::FormatWinExpectation(text, 0);
    EXPECT_EQ(text, QStringLiteral(" (Gewinnerwartung: 1,0%)"));
}

}  // namespace
}  // namespace numaris::test
