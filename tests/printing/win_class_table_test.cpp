// The win-class table on the screen, on a port printer (code page 437 box characters) and on a
// Windows printer (drawn rules).
#include "printing/win_class_table.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <random>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "print_fixture.h"
#include "printing/state.h"
#include "shell/output_boxes.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "statistics/number_analysis.h"
#include "systems/performance_table.h"

namespace numaris::test {
namespace {

// The lottery a table is printed for.
enum class Game { NewerGerman, OlderGerman, Auswahlwette, Polen, Schweiz, Oesterreich, EuroLotto };

// Prints class tables from chosen counts and compares the result as screen text, as port bytes and
// as lines drawn on a page. The tests talk to the code through global state: useGame sets the
// flags and class count of a lottery, classCount or a row helper fills the counts, and
// PrintWinClassTable turns them into a row. useGame must come before the counts, because it
// decides which slot a class has. For paper, a job and a page are begun and TableHeadPending is
// set before the first row, and the job is ended before its output is read.
class WinClassTable : public PrintFixture {
  protected:
    WinClassTable() {
        core::state().ContinueFlag = -1;
        core::state().WinClassCount = 8;
        shell::state().CharsPerLine = 80;
    }

    // Sets each lottery flag on every call, true or false, so that nothing of the previous game is
    // left when a test goes through several.
    static void useGame(Game g) {
        core::State& c = core::state();
        c.NumbersPerGame = 6;
        core::state().NewRulesEra = g == Game::NewerGerman || g == Game::Auswahlwette || g == Game::EuroLotto;
        c.AuswahlwetteGame = g == Game::Auswahlwette;
        c.PolandActive = g == Game::Polen;
        c.SwissNewRulesEra = g == Game::Schweiz;
        // Austria and Switzerland share this flag; SwissNewRulesEra is what tells them apart.
        c.Lotto45Country = g == Game::Oesterreich || g == Game::Schweiz;
        c.EuroLottoActive = g == Game::EuroLotto;
        // The count is not the number of columns. It is one higher for the newer German era (8 for
        // seven), for the older era and Austria (6 for five) and for EuroLotto (5 for four), while
        // Poland and Switzerland keep 8 with four columns.
        c.WinClassCount = g == Game::OlderGerman || g == Game::Oesterreich ? 6 : 8;
        if (g == Game::EuroLotto) c.WinClassCount = 5;
    }

    // Rows of class k (1 = the highest).
    static void classCount(int k, int32_t n) {
        // Counts are stored backwards, the highest class in the highest slot. With 8 classes,
        // class 2 goes to slot 6; in the older era with 6, to slot 4. Poland and Switzerland count
        // from 7 whatever WinClassCount says, so class 2 is slot 5 there. There is no range check,
        // so k must stay below that base.
        const int slot =
            (core::state().PolandActive || core::state().SwissNewRulesEra ? 7 : core::state().WinClassCount) -
            k;
        draws::serviceState().WinClassCounts[size_t(slot)] = n;
    }

    // Every output box records on one surface.
    std::shared_ptr<platform::RecordingSurface> screen() {
        // The fourteen boxes share this surface, so the text is found whichever box the table
        // picks. The boxes must be in place before SelectScreenOutput makes one of them the
        // current output.
        auto box = std::make_shared<platform::RecordingSurface>(12000, 9000);
        auto& boxes = core::state().OutputForm->OutputBox;
        boxes.resize(14);
        for (auto& b : boxes) b = shell::PictureBox{box, 0, 0, 12000, 9000};
        core::state().HighestLoadedBox = 13;
        shell::SelectScreenOutput(0);
        return box;
    }

    QStringList portLines() {
        // Latin-1 turns each byte into the character with the same number, so byte 0xB3 stays 0xB3
        // and can be compared with what box() makes.
        QString text = QString::fromLatin1(port());
        text.remove(printing::state().BoldOnCode);
        text.remove(printing::state().BoldOffCode);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        for (QString& l : lines)
            while (l.endsWith(u' ')) l.chop(1);
        // A null QString equals an empty one, so lines that held nothing but blanks go too. A test
        // that cares about blank lines has to split the port text itself.
        lines.removeAll(QString());
        return lines;
    }

    static QStringList trimmedRight(QStringList lines) {
        for (QString& l : lines)
            while (l.endsWith(u' ')) l.chop(1);
        lines.removeAll(QString());
        return lines;
    }
};

// The box characters written as ASCII: "|" line, "=" horizontal, "#" cross, "[" and "]" the tees at
// the ends, "<" and ">" the top corners, "{" and "}" the bottom corners, "~" and "&" the tees in the
// top and bottom rule.
QString box(const QString& ascii) {
    // The replacements run one after the other without disturbing each other, because the results
    // lie at 0xB3 and above and the marks are ASCII. The marks cannot stand for themselves in an
    // expected line: "[=#" always becomes a left tee, a horizontal and a cross.
    QString s = ascii;
    const std::pair<char16_t, char16_t> map[] = {{u'|', 0xB3}, {u'=', 0xC4}, {u'#', 0xC5}, {u'[', 0xC3},
                                                 {u']', 0xB4}, {u'<', 0xDA}, {u'>', 0xBF}, {u'{', 0xC0},
                                                 {u'}', 0xD9}, {u'~', 0xC2}, {u'&', 0xC1}};
    for (auto [from, to] : map) s.replace(QChar(from), QChar(to));
    return s;
}

QStringList boxed(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines) out << box(QString::fromLatin1(l));
    return out;
}

// Used for the screen, where the left margin and empty lines do not matter. The blanks inside a
// line stay and are compared, so the columns are still checked.
QStringList trimmedBoth(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty()) out << l.trimmed();
    return out;
}

// The table of the draw comparison's evaluation of one ticket (heads and the totals row), with one
// row in class II and twelve in class III, for every lottery's class template.
TEST_F(WinClassTable, EveryClassTemplateOnTheScreenAndOnThePort) {
    struct Case {
        Game game;
        std::vector<const char*> screen;
        std::vector<const char*> port;
    };
    // Two pairs expect the same text: Poland and Switzerland, and the older German era and
    // Austria. They get there through different flags, so each one still tests a way of its own to
    // the template.
    const Case cases[] = {
        {Game::NewerGerman,
         {"Gewinnklasse:   I  II III  IV    V    VI    VII",
          "Anzahl Richtige:  6+S  6 5+Z   5    4    3+Z    3", "Gesamtgewinne:       1  12"},
         {"                               Gewinnklasse: | I |II|III| IV |  V  | VI  | VII|",
          "                            Anzahl Richtige: |6+S| 6|5+Z|  5 |  4  | 3+Z |  3 |",
          "                              Gesamtgewinne: |   | 1| 12|    |     |     |    |",
          "                                             [===#==#===#====#=====#=====#====]"}},
        {Game::OlderGerman,
         {"Gewinnklasse:    I    II    III    IV    V", "Anzahl Richtige:    6    5+Z    5     4     3",
          "Gesamtgewinne:            1    12"},
         {"                                Gewinnklasse: |  I  | II  | III |  IV |  V |",
          "                             Anzahl Richtige: |  6  | 5+Z |  5  |  4  |  3 |",
          "                               Gesamtgewinne: |     |    1|   12|     |    |",
          "                                              [=====#=====#=====#=====#====]"}},
        {Game::Auswahlwette,
         {"Gewinnklasse:  I  II   III   IV    V     VI", "Anzahl Richtige:  6  5+Z   5    4    3+Z     3",
          "Gesamtgewinne:       1   12"},
         {"                                Gewinnklasse: |I |II | III|  IV |  V  |  VI|",
          "                             Anzahl Richtige: |6 |5+Z|  5 |  4  | 3+Z |   3|",
          "                               Gesamtgewinne: |  |  1|  12|     |     |    |",
          "                                              [==#===#====#=====#=====#====]"}},
        {Game::Polen,
         {"Gewinnklasse:    I    II    III    IV", "Anzahl Richtige:    6     5     4      3",
          "Gesamtgewinne:            1    12"},
         {"                                  Gewinnklasse: |  I  | II  | III |  IV  |",
          "                               Anzahl Richtige: |  6  |  5  |  4  |   3  |",
          "                                 Gesamtgewinne: |     |    1|   12|      |",
          "                                                [=====#=====#=====#======]"}},
        {Game::Schweiz,
         {"Gewinnklasse:    I    II    III    IV", "Anzahl Richtige:    6     5     4      3",
          "Gesamtgewinne:            1    12"},
         {"                                  Gewinnklasse: |  I  | II  | III |  IV  |",
          "                               Anzahl Richtige: |  6  |  5  |  4  |   3  |",
          "                                 Gesamtgewinne: |     |    1|   12|      |",
          "                                                [=====#=====#=====#======]"}},
        {Game::Oesterreich,
         {"Gewinnklasse:    I    II    III    IV    V", "Anzahl Richtige:    6    5+Z    5     4     3",
          "Gesamtgewinne:            1    12"},
         {"                                Gewinnklasse: |  I  | II  | III |  IV |  V |",
          "                             Anzahl Richtige: |  6  | 5+Z |  5  |  4  |  3 |",
          "                               Gesamtgewinne: |     |    1|   12|     |    |",
          "                                              [=====#=====#=====#=====#====]"}},
        {Game::EuroLotto,
         {"Gewinnklasse:   I  II III  IV", "Anzahl Richtige:  6+S  6 5+Z   5", "Gesamtgewinne:       1  12"},
         {"                                       Gewinnklasse: | I |II|III| IV |",
          "                                    Anzahl Richtige: |6+S| 6|5+Z|  5 |",
          "                                      Gesamtgewinne: |   | 1| 12|    |",
          "                                                     [===#==#===#====]"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.game));
        // Must happen for each game, because class 2 and class 3 have other slots in the next one.
        // A count left over would turn up in a wrong column.
        draws::serviceState().WinClassCounts.fill(0);
        useGame(k.game);
        classCount(2, 1);
        classCount(3, 12);
        core::state().DrawCompareMode = true;
        {
            auto surface = screen();
            // Printing takes this flag back, so it is set again for the port below; without it the
            // second table would have no heads.
            printing::state().Listing.TableHeadPending = true;
            printing::PrintWinClassTable();
            QStringList expected;
            for (const char* l : k.screen) expected << QString::fromLatin1(l);
            EXPECT_EQ(trimmedBoth(surface->recording()->allTextLines()), expected);
            EXPECT_FALSE(printing::state().SlipPrinterSelected);
        }
        // Drops what the previous game sent, so that the lines read below belong to this job.
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        printing::state().Listing.TableHeadPending = true;
        printing::PrintWinClassTable();
        EXPECT_FALSE(printing::state().SlipPrinterSelected);
        shell::EndPrintJob(0);
        QStringList expected;
        for (const char* l : k.port) expected << box(QString::fromLatin1(l));
        QStringList lines = portLines();
        // What follows the table on the page is cut off. If too few lines were printed, mid()
        // returns those there are and the comparison fails without reading past the end.
        lines = lines.mid(0, expected.size());
        EXPECT_EQ(lines, expected);
    }
}

// A list of the draw comparison of own systems on the port: the heads once, a rule before each
// row, the additional lotteries' cells and the totals row closed by a rule.
class TicketList : public WinClassTable {
  protected:
    // Leaves an open job with the heads still pending; they are written by the first row. A test
    // that wants other columns therefore changes the flags before it calls row(). The two
    // ExtraLottery...Played flags are what brings the SPIEL and SUPER columns.
    TicketList() {
        useGame(Game::NewerGerman);
        core::State& c = core::state();
        c.ExtraLottery1Played = c.ExtraLottery2Played = true;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
        shell::State& sh = shell::state();
        core::state().ListOutputMode = true;
        core::state().DrawCompareMode = true;
        core::state().OwnSystemsOnly = true;
        core::state().TicketAboveThreshold = true;
        shell::BeginPrintJob();
        pageBegun();
        printing::state().Listing.TableHeadPending = true;
        sh.NewPageStarted = true;
    }

    // Prints one ticket. The class k is turned into a slot by the rules in force at the call, so a
    // change of game must come first. A factor of 0 means the ticket does not play that extra
    // lottery, and a win below 0 means there is no payout yet.
    static void row(const char* label, int k, int32_t count, int16_t spiel77, float factor1, int16_t super6,
                    float factor2, double win) {
        auto& d = draws::serviceState();
        d.WinClassCounts.fill(0);
        // With k = 0 the ticket has no winning row and its counts stay zero.
        if (k > 0) classCount(k, count);
        d.ListTicketText = QString::fromLatin1(label);
        d.Spiel77WinClass = spiel77;
        d.Super6WinClass = super6;
        auto& week = generation::serviceState().CurrentTicketWeek;
        week.Factor1 = factor1;
        week.Factor2 = factor2;
        // A win of 0 is a known payout, only a negative one is not. For -1 the flag is false and
        // the amount is raised to 0, so no negative sum reaches the currency.
        core::state().PayoutsPresent = win >= 0;
        d.TicketLottoWin = rt::Currency::fromDouble(std::max(win, 0.0));
        printing::PrintWinClassTable();
        // Later rows of the test are no longer the first on their page.
        shell::state().NewPageStarted = false;
    }
};

TEST_F(TicketList, RowsLotteryCellsAndTotalsOnThePort) {
    // A short label is padded to six places; no payout yet reads "Keine Quote"; a played lottery
    // shows its class, one the ticket does not play "-" or, with a class, "X".
    row("1", 5, 1, 3, 1, 0, 0, -1);
    // Six digits do not fit the four places of class VII, so the cell is filled with stars and the
    // line keeps its width. SPIEL 77 is played without a win and stays blank; SUPER 6 has class 2
    // but factor 0, which gives the "X".
    row("12", 7, 123456, 0, 1, 2, 0, 10);
    // "Gesamt" fills the six places of the label exactly. The totals row takes the numbers as they
    // are: SUPER 6 again has 2 with factor 0, but here the 2 is printed and not an "X".
    row("Gesamt", 5, 1, 1, 1, 2, 0, 10);
    EXPECT_FALSE(printing::state().SlipPrinterSelected);
    shell::EndPrintJob(0);
    const QStringList lines = portLines();
    const QStringList expected = boxed({
        "                  Gewinnklasse: | I |II|III| IV |  V  | VI  | VII|SPIEL|SUPER|",
        "    Schein     Anzahl Richtige: |6+S| 6|5+Z|  5 |  4  | 3+Z |  3 | 77  |  6  |",
        "                                [===#==#===#====#=====#=====#====#=====#=====]",
        "   1     :           Keine Quote|   |  |   |    |    1|     |    |    3|  -  |",
        "                                [===#==#===#====#=====#=====#====#=====#=====]",
        "   12    :              10,00 DM|   |  |   |    |     |     |****|     |  X  |",
        "                                [===#==#===#====#=====#=====#====#=====#=====]",
        "   Gesamt:              10,00 DM|   |  |   |    |    1|     |    |    1|    2|",
        "                                [===#==#===#====#=====#=====#====#=====#=====]",
    });
    EXPECT_EQ(lines.mid(0, expected.size()), expected) << qPrintable(lines.join(u'\n'));
}

// Without extra lotteries a row shows the ticket's stake; the draw comparison may ask for the hits
// of its first row after it, "+Z" when they include the Zusatzzahl.
TEST_F(TicketList, TheStakeIsFollowedByTheFirstRowsHitsWhenAsked) {
    core::State& c = core::state();
    // Removes the two lottery columns as well as the lotteries, before the first row writes the
    // heads.
    c.ExtraLottery1Played = c.ExtraLottery2Played = c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    auto& d = draws::serviceState();
    d.TicketMainGameStake = rt::Currency::fromInt(8);
    d.ShowFirstRowHits = true;
    // The sign carries the Zusatzzahl: -3 is printed as "3+Z", while the 4 of the next row is
    // printed plain.
    d.RowHits[1] = -3;
    row("1", 6, 1, 0, 0, 0, 0, 10);
    d.RowHits[1] = 4;
    row("2", 5, 1, 0, 0, 0, 0, 50);
    // RowHits still holds the 4, so row 3 shows that the flag decides and not the value left
    // behind.
    d.ShowFirstRowHits = false;
    row("3", 5, 1, 0, 0, 0, 0, 50);
    shell::EndPrintJob(0);
    const QStringList lines = portLines();
    const auto rowOf = [&](const char* label) {
        // The pattern is tied to the start of the line and the colon, so a 1 or 2 inside an amount
        // is no match. A label that is not found gives an empty string.
        return lines.filter(QRegularExpression(QStringLiteral("^ *%1 *:").arg(QLatin1String(label))))
            .value(0);
    };
    EXPECT_TRUE(rowOf("1").contains(QStringLiteral("8,00 (3+Z)"))) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(rowOf("2").contains(QStringLiteral("8,00 (4)"))) << qPrintable(lines.join(u'\n'));
    EXPECT_FALSE(rowOf("3").contains(u'(')) << qPrintable(lines.join(u'\n'));
    // Also shows that row 3 was printed at all: an empty string from rowOf would have passed the
    // check for the missing bracket.
    EXPECT_TRUE(rowOf("3").contains(QStringLiteral("8,00"))) << qPrintable(lines.join(u'\n'));
}

// The performance table of a system on the port: a row per hit pattern, the second of a group
// under "oder", the chance column; in compact form the ranges per class.
class PerformanceTable : public WinClassTable {
  protected:
    // Does not choose a game, so each test calls useGame before its first row. ExtraLottery1Played
    // is on, yet the tables expected below have no column for it: the performance table leaves the
    // extra lotteries out.
    PerformanceTable() {
        shell::State& sh = shell::state();
        core::state().StatisticsCommand = true;
        core::state().ListOutputMode = true;
        core::state().ExtraLottery1Played = true;
        shell::BeginPrintJob();
        pageBegun();
        printing::state().Listing.TableHeadPending = true;
        sh.NewPageStarted = true;
    }

    // A row of group `group`: class k has counts[k - 1] rows (compact: the range lo..hi).
    static void row(int16_t group, std::vector<std::pair<int32_t, int32_t>> counts, double chance) {
        auto& d = draws::serviceState();
        auto& ps = systems::performanceState();
        d.WinClassCounts.fill(0);
        // Both lists are built by appending and must stay equally long, so the previous row has to
        // go from both.
        ps.MinMax.clear();
        ps.MinMaxSlots.clear();
        for (size_t k = 1; k <= counts.size(); ++k) {
            const int slot = core::state().WinClassCount - int(k);
            d.WinClassCounts[size_t(slot)] = counts[k - 1].second;
            ps.MinMax.push_back(counts[k - 1]);
            ps.MinMaxSlots.push_back(slot);
        }
        d.TicketLotteryNumber = chance;
        // Here the field carries the hit pattern: group 1 is printed as "6+Z", 2 as "6" and 3 as
        // "5+Z". Two rows in a row with the same number form a pair.
        core::state().GamesPerTicket = group;
        printing::PrintWinClassTable();
        shell::state().NewPageStarted = false;
    }

    // Ends the job, so it is called once per test, after the last row. Lines behind the table are
    // removed until one holds a vertical or horizontal box character; lines before it are kept, so
    // the table must come first on the page.
    QStringList printed() {
        shell::EndPrintJob(0);
        QStringList lines = portLines();
        while (!lines.isEmpty() && !lines.back().contains(QChar(0xB3)) && !lines.back().contains(QChar(0xC4)))
            lines.removeLast();
        return lines;
    }
};

TEST_F(PerformanceTable, PairsOfRowsAndTheChanceColumn) {
    useGame(Game::NewerGerman);
    // With this variant the first row of a group says "entweder", even for group 2, which has no
    // second row.
    statistics::numberAnalysisState().AnalysisVariant = 2;
    row(1, {{0, 0}, {1, 1}, {0, 0}, {6, 6}, {12, 12}, {0, 0}, {15, 15}}, 12.5);
    // Same group as the row before, so it follows without a rule and is labelled "oder". The
    // change to group 2 brings the rule back.
    row(1, {{0, 0}, {0, 0}, {2, 2}, {5, 5}, {12, 12}, {3, 3}, {15, 15}}, 87.5);
    // The widest values that fit: 123456 fills the six places of class IV without turning into
    // stars, and "100,00000" fills the nine of the chance column.
    row(2, {{0, 0}, {0, 0}, {0, 0}, {123456, 123456}, {0, 0}, {0, 0}, {20, 20}}, 100);
    // Class I (6 + Superzahl) cannot occur in the newer era's table; zeros are "-".
    EXPECT_EQ(printed(), boxed({
                             "   <==================~===~=====~======~=======~========~=========~=========>",
                             "   |    Gewinnklasse: | II| III |  IV  |   V   |   VI   |   VII   | CHANCEN |",
                             "   | Anzahl Richtige: | 6 | 5+Z |   5  |   4   |   3+Z  |    3    |    %    |",
                             "   [==================#===#=====#======#=======#========#=========#=========]",
                             "   |   6+Z  entweder  |  1|  -  |     6|     12|    -   |       15| 12,50000|",
                             "   |        oder      | - |    2|     5|     12|       3|       15| 87,50000|",
                             "   [==================#===#=====#======#=======#========#=========#=========]",
                             "   |     6  entweder  | - |  -  |123456|   -   |    -   |       20|100,00000|",
                         }));
}

TEST_F(PerformanceTable, WithoutAVariantTheFirstRowOfAPairHasBlanks) {
    // The older era starts its table at class I, so the first of the five counts has a column of
    // its own here.
    useGame(Game::OlderGerman);
    row(3, {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {4, 4}}, 50);
    row(3, {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {4, 4}}, 50);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], box("        |   5+Z            |  1|  -  |   -  |   -   |       4| 50,00000|"));
    EXPECT_EQ(lines[5], box("        |        oder      | - |    1|   -  |   -   |       4| 50,00000|"));
}

TEST_F(PerformanceTable, CompactRangesAndEuroLotto) {
    useGame(Game::NewerGerman);
    shell::state().CompactTable = true;
    row(1, {{0, 0}, {0, 1}, {2, 2}, {5, 6}, {12, 12}, {0, 3}, {15, 15}}, 100);
    // Index 4 is the first row, after the top rule, two heads and a rule. value() gives an empty
    // string if the row is missing, so the comparison fails without an index error.
    EXPECT_EQ(printed().value(4),
              box("   |   6+Z            |0-1|    2|   5-6|     12|     0-3|       15|100,00000|"));
}

TEST_F(PerformanceTable, EuroLottoHasTheClassesTwoToFour) {
    useGame(Game::EuroLotto);
    // The leading pair stands for class I, which is not shown; it keeps the others at their
    // classes. With a class count of 5, classes II to IV land in slots 3, 2 and 1.
    row(1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 100);
    EXPECT_EQ(printed(), boxed({
                             "                <==================~===~=====~======~=========>",
                             "                |    Gewinnklasse: | II| III |  IV  | CHANCEN |",
                             "                | Anzahl Richtige: | 6 | 5+Z |   5  |    %    |",
                             "                [==================#===#=====#======#=========]",
                             "                |   6+Z            |  1|    2|     3|100,00000|",
                         }));
}

TEST_F(TicketList, CellsOfCountsAndMarks) {
    // Brings the list into its normal state, with heads and one row printed, before single cells
    // are formatted.
    row("1", 5, 1, 3, 1, 0, 0, 10);
    struct Case {
        int32_t count;
        // 99 is no class at all and gets five places, like the additional lotteries.
        int16_t k;
        // Decides how a zero looks: blank in the lists, a centred "-" in the performance table.
        bool statistics;
        // Includes the separator behind the cell. A value too long becomes stars over the full
        // width, as 123456 does in five places; a minus sign takes one place, so -4 in four places
        // has two blanks before it.
        const char* cell;
    };
    // Classes I to VII are 3, 2, 3, 4, 5, 5 and (cut in the lists) 4 wide; the additional
    // lotteries (k 0 played, -1 not played) 5.
    const Case cases[] = {
        {123456, 5, false, "*****|"}, {12345, 7, false, "****|"}, {7, 2, false, " 7|"},
        {0, 5, false, "     |"},      {0, 5, true, "  -  |"},     {3, -1, false, "  X  |"},
        {0, -1, false, "  -  |"},     {2, 0, false, "    2|"},    {5, 99, false, "    5|"},
        {-4, 4, false, "  -4|"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cell);
        core::state().StatisticsCommand = k.statistics;
        QString cell;
        printing::FormatCountCell(k.count, cell, k.k);
        EXPECT_EQ(cell, box(QString::fromLatin1(k.cell)));
    }
    // The job was begun as a ticket list, so it is also ended as one.
    core::state().StatisticsCommand = false;
    shell::EndPrintJob(0);
}

TEST_F(WinClassTable, PerformanceWidthsAndTextCells) {
    struct Case {
        Game game;
        // These are wider than the list's columns for the same classes; class VII has 9 places
        // here and 4 there. Poland and Switzerland go from 6 straight to 8, so a width cannot be
        // worked out from the class number alone.
        std::vector<int16_t> widths;  // classes 1..
    };
    const Case cases[] = {
        {Game::NewerGerman, {3, 3, 5, 6, 7, 8, 9}},
        {Game::Auswahlwette, {3, 5, 6, 7, 8, 9}},
        {Game::OlderGerman, {3, 5, 6, 7, 8}},
        {Game::Polen, {3, 5, 6, 8}},
        {Game::Schweiz, {3, 5, 6, 8}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.game));
        useGame(k.game);
        for (size_t i = 0; i < k.widths.size(); ++i) {
            // No expected width is 0, so a class for which nothing is assigned fails.
            int16_t w = 0;
            printing::PerformanceColumnWidth(int16_t(i + 1), w);
            EXPECT_EQ(w, k.widths[i]) << "class " << i + 1;
        }
    }
    // A zero range is the mark, any other text right-aligned and never cut.
    useGame(Game::NewerGerman);
    QString cell;
    // Class II is three wide: the mark stands in the middle and a blank follows where a separator
    // would be. "0-2" in the six places of class IV gets three blanks before it and the same
    // closing blank. Unlike a count, the eleven characters of the last text are not turned into
    // stars.
    printing::FormatTextCell(QStringLiteral("0"), cell, 2);
    EXPECT_EQ(cell, QStringLiteral(" -  "));
    printing::FormatTextCell(QStringLiteral("0-2"), cell, 4);
    EXPECT_EQ(cell, QStringLiteral("   0-2 "));
    printing::FormatTextCell(QStringLiteral("12345-67890"), cell, 2);
    EXPECT_EQ(cell, QStringLiteral("12345-67890 "));
}

// A switch to the other rule era inside a printed list closes the table, leaves a blank line and
// starts a table with the other era's classes.
TEST_F(TicketList, ARuleSwitchStartsANewTable) {
    core::state().ExtraLottery1Played = core::state().ExtraLottery2Played = false;
    // Leaves room for both tables on one page, so the second heads come from the switch and not
    // from a page break.
    core::state().PageLastLine = 60;
    row("1", 5, 1, 0, 1, 0, 1, 10);
    // Comes before the row, because class 4 is slot 2 with the older era's 6 classes and would be
    // slot 4 with 8.
    useGame(Game::OlderGerman);
    core::state().RulesSwitched = true;
    row("2", 4, 1, 0, 1, 0, 1, 10);
    // The flag is a request for one new table; if it stayed set, the next row would ask for
    // another.
    EXPECT_FALSE(core::state().RulesSwitched);
    EXPECT_FALSE(printing::state().SlipPrinterSelected);
    shell::EndPrintJob(0);
    // Split here and not with portLines(), which would drop the blank line between the tables that
    // this test is about.
    QStringList lines = QString::fromLatin1(port()).split(QStringLiteral("\r\n"));
    for (QString& l : lines)
        while (l.endsWith(u' ')) l.chop(1);
    const qsizetype first =
        lines.indexOf(box("   1     : 0,00                     10,00 DM|   |  |   |    |    1|     |    |"));
    // indexOf gives -1 when the row is missing, and the comparison below would then start at the
    // top of the page.
    ASSERT_GE(first, 0) << qPrintable(lines.join(u'\n'));
    EXPECT_EQ(lines.mid(first + 1, 6),
              boxed({"                                            [===#==#===#====#=====#=====#====]", "",
                     "                                Gewinnklasse: |  I  | II  | III |  IV |  V |",
                     "      Schein    Einsatz      Anzahl Richtige: |  6  | 5+Z |  5  |  4  |  3 |",
                     "                                              [=====#=====#=====#=====#====]",
                     "     2     : 0,00                     10,00 DM|     |     |     |    1|    |"}));
}

// 0xB7 is the middle dot in Latin-1 and is allowed as text. Capital Ä and Ö have numbers inside
// the range and count as box characters, so the check suits pages whose text has neither.
bool holdsBoxCharacters(const QString& text) {
    for (QChar ch : text)
        if (ch.unicode() >= 0xB3 && ch.unicode() <= 0xDA && ch != QChar(0xB7)) return true;
    return false;
}

// The x of every vertical line, rounded to twips, left to right and without repeats.
std::vector<long> verticals(const std::vector<platform::LineRun>& lines) {
    // A line drawn in pieces, one per row of text, gives the same x several times and is reduced
    // to one. The result therefore tells where the lines are, not how many were drawn. Sorting
    // comes first because std::unique removes only neighbours that are equal.
    std::vector<long> xs;
    for (const auto& l : lines)
        if (l.x1 == l.x2 && l.y1 != l.y2) xs.push_back(std::lround(l.x1));
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// Where the column lines belong: half a character into each border of the template, counted from
// the caption "Gewinnklasse: " that ends where the table begins.
std::vector<long> expectedVerticals(double captionX, double charWidth, const char* borders, double into) {
    // The caption has 14 characters, so border i lies 14 + i characters after its start. With a
    // caption at 1000, a character width of 100 and half a character into the border, border 0 is
    // at 2450 and border 4 at 2850. Characters other than "|" just move the position on.
    std::vector<long> xs;
    for (int i = 0; borders[i]; ++i)
        if (borders[i] == '|') xs.push_back(std::lround(captionX + (14 + i + into) * charWidth));
    return xs;
}

// The x where `text` begins in the runs.
double xOf(const std::vector<platform::TextRun>& runs, const QString& text, double charWidth) {
    // Counts characters from the start of the run, which is right only for a font of fixed width.
    // The first run with the text wins; without one the result is -1, which the callers rule out
    // before they calculate with it.
    for (const auto& r : runs)
        if (r.text.contains(text)) return r.x + double(r.text.indexOf(text)) * charWidth;
    return -1;
}

TEST_F(WinClassTable, OnAWindowsPrinterTheRulesAreDrawnAtTheSeparators) {
    useWindowsPrinter();
    useGame(Game::NewerGerman);
    shell::State& sh = shell::state();
    core::state().ListOutputMode = true;
    core::state().DrawCompareMode = true;
    core::state().OwnSystemsOnly = true;
    core::state().TicketAboveThreshold = true;
    core::state().PayoutsPresent = true;
    core::state().GamesPerTicket = 2;
    shell::BeginPrintJob();
    pageBegun();
    // The expectations below hold for drawn output only, so the test stops here if the job does
    // not print graphically.
    ASSERT_TRUE(core::state().GraphicOutput);
    printing::state().Listing.TableHeadPending = true;
    sh.NewPageStarted = true;
    for (const char* label : {"1", "2"}) {
        draws::serviceState().ListTicketText = QString::fromLatin1(label);
        classCount(5, 1);
        printing::PrintWinClassTable();
        sh.NewPageStarted = false;
    }
    // The page ends as in a listing: the table's lines are drawn.
    int16_t line = int16_t(core::state().PageLastLine + 1), count = 0, withHeads = 0;
    shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
    shell::EndPrintJob(0);
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& page = tp.printers().jobs()[0].page(0);
    // The separators must have become drawn lines; none may be left as a character in the text.
    for (const auto& r : page.runs) EXPECT_FALSE(holdsBoxCharacters(r.text)) << qPrintable(r.text);
    const double caption = xOf(page.runs, QStringLiteral("Gewinnklasse: "), sh.CharWidth);
    ASSERT_GE(caption, 0);
    // The driver rounds the table's left edge to a twip.
    const std::vector<long> drawn = verticals(page.lines);
    // The blanks between the bars are the list's widths 3, 2, 3, 4, 5, 5 and 4, which puts the
    // eight borders at 0, 4, 7, 11, 16, 22, 28 and 33.
    const std::vector<long> wanted =
        expectedVerticals(caption, sh.CharWidth, "|   |  |   |    |     |     |    |", 0.5);
    // Both lists are read with one index below, so they must be equally long.
    ASSERT_EQ(drawn.size(), wanted.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], wanted[i], 1) << i;
}

TEST_F(WinClassTable, OnTheScreenEveryLineGetsItsColumnLines) {
    useGame(Game::OlderGerman);
    classCount(2, 1);
    core::state().DrawCompareMode = true;
    auto surface = screen();
    printing::state().Listing.TableHeadPending = true;
    printing::PrintWinClassTable();
    const auto& page = surface->page(0);
    for (const auto& r : page.runs) EXPECT_FALSE(holdsBoxCharacters(r.text)) << qPrintable(r.text);
    const double caption = xOf(page.runs, QStringLiteral("Gewinnklasse: "), shell::state().CharWidth);
    ASSERT_GE(caption, 0);
    // A third of a character into each border, as the other class tables draw them.
    EXPECT_EQ(verticals(page.lines), expectedVerticals(caption, shell::state().CharWidth,
                                                       "|     |     |     |     |    |", 1.0 / 3));
    // Each of the three lines (two heads, the row) has its lines.
    size_t drawn = 0;
    // Counted from the recorded lines themselves, because verticals() merges pieces at the same x
    // and would give 6. Five classes have six borders, which makes 18 on three lines.
    for (const auto& l : page.lines) drawn += l.x1 == l.x2 && l.y1 != l.y2;
    EXPECT_EQ(drawn, 3u * 6u);
}

// Random rows through every template, device and table kind stay inside their texts, and every
// exit gives the slip printer's flag back.
TEST_F(WinClassTable, RandomRowsThroughEveryTemplate) {
    // A fixed seed repeats the same rounds on each run, so a failing one can be found again.
    std::mt19937 rng(58);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const Game games[] = {Game::NewerGerman, Game::OlderGerman, Game::Auswahlwette, Game::Polen,
                          Game::Schweiz,     Game::Oesterreich, Game::EuroLotto};
    auto surface = screen();
    for (int i = 0; i < 600; ++i) {
        useGame(games[pick(7)]);
        core::State& c = core::state();
        shell::State& sh = shell::state();
        auto& d = draws::serviceState();
        c.NumbersPerGame = int16_t(5 + pick(3));
        // Replaces the count that useGame chose with 0 to 13, so the templates also meet class
        // counts that do not belong to them.
        c.WinClassCount = int16_t(pick(14));
        c.ExtraLottery1Played = pick(2);
        c.ExtraLottery2Played = pick(2);
        c.PlayExtraLottery1 = pick(2);
        c.GamesPerTicket = int16_t(pick(12) - 1);
        core::state().StatisticsCommand = pick(3) == 0;
        core::state().ListOutputMode = pick(2);
        sh.CompactTable = pick(2);
        core::state().TipCheckMode = pick(6) == 0;
        core::state().AnalysisMode = pick(3) == 0;
        core::state().OwnSystemsOnly = pick(2);
        core::state().RulesSwitched = pick(8) == 0;
        // A third of the slots get a number from anywhere in the int32 range, negative ones
        // included; the rest get 0 to 3. The subtraction is done in 64 bits so that it cannot
        // overflow before it is narrowed.
        core::state().TicketAboveThreshold = pick(2);
        for (auto& n : d.WinClassCounts)
            n = pick(3) == 0 ? int32_t(int64_t(int32_t(rng())) - int64_t(rng() / 2)) : pick(4);
        d.Spiel77WinClass = int16_t(pick(9) - 1);
        d.Super6WinClass = int16_t(pick(9) - 1);
        // Up to 39 characters, far beyond the six places of a label; an empty one occurs too.
        d.ListTicketText = QString(pick(40), u'x');
        // Reaches about 28571, more than the chance column is made for.
        d.TicketLotteryNumber = double(pick(200000)) / 7.0;
        auto& ps = systems::performanceState();
        // The two lists get their lengths independently, 0 to 8 each, so they need not match as
        // they do in PerformanceTable::row. The lower end may lie above the upper one, and a slot
        // may be -1.
        ps.MinMax.assign(size_t(pick(9)), {pick(5), pick(9)});
        ps.MinMaxSlots.assign(size_t(pick(9)), pick(14) - 1);
        printing::state().Listing.TableHeadPending = pick(2);
        printing::PrintWinClassTable();
        // Checked after each round, so the test stops at the first one that leaves a flag set,
        // whichever exit it took.
        ASSERT_FALSE(printing::state().SlipPrinterSelected);
        ASSERT_FALSE(printing::state().Listing.TableHeadPending);
        // Empties the surface now and then, so that the recording of 600 tables does not pile up.
        if (i % 50 == 0) surface->cls();
    }
}

}  // namespace
}  // namespace numaris::test
