// The win-class table on the screen, on a port printer (code page 437 box characters) and on a
// Windows printer (drawn rules).
#include "printing/win_class_table.h"

#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "print_fixture.h"
#include "printing/state.h"
#include "shell/output_boxes.h"
#include "shell/print_job.h"
#include "statistics/number_analysis.h"
#include "systems/performance_table.h"

namespace numaris::test {
namespace {

// The lottery a table is printed for.
enum class Game { NewerGerman, OlderGerman, Auswahlwette, Polen, Schweiz, Oesterreich, EuroLotto };

class WinClassTable : public PrintFixture {
  protected:
    WinClassTable() {
        core::state().ContinueFlag = -1;
        core::state().WinClassCount = 8;
        shell::state().CharsPerLine = 80;
    }

    static void useGame(Game g) {
        core::State& c = core::state();
        shell::State& sh = shell::state();
        c.NumbersPerGame = 6;
        sh.NewRulesEra = g == Game::NewerGerman || g == Game::Auswahlwette || g == Game::EuroLotto;
        c.AuswahlwetteGame = g == Game::Auswahlwette;
        c.PolandActive = g == Game::Polen;
        c.SwissNewRulesEra = g == Game::Schweiz;
        c.Lotto45Country = g == Game::Oesterreich || g == Game::Schweiz;
        c.EuroLottoActive = g == Game::EuroLotto;
        c.WinClassCount = g == Game::OlderGerman || g == Game::Oesterreich ? 6 : 8;
        if (g == Game::EuroLotto) c.WinClassCount = 5;
    }

    // Rows of class k (1 = the highest).
    static void classCount(int k, int32_t n) {
        const int slot =
            (core::state().PolandActive || core::state().SwissNewRulesEra ? 7 : core::state().WinClassCount) -
            k;
        draws::serviceState().WinClassCounts[size_t(slot)] = n;
    }

    // Every output box records on one surface.
    std::shared_ptr<platform::RecordingSurface> screen() {
        auto box = std::make_shared<platform::RecordingSurface>(12000, 9000);
        auto& boxes = shell::state().OutputForm->OutputBox;
        boxes.resize(14);
        for (auto& b : boxes) b = shell::PictureBox{box, 0, 0, 12000, 9000};
        shell::state().HighestLoadedBox = 13;
        shell::SelectScreenOutput(0);
        return box;
    }

    QStringList portLines() {
        QString text = QString::fromLatin1(port());
        text.remove(printing::state().BoldOnCode);
        text.remove(printing::state().BoldOffCode);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        for (QString& l : lines)
            while (l.endsWith(u' ')) l.chop(1);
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
// the ends, "<" and ">" the top corners, "{" and "}" the bottom corners, "%" and "&" the tees in the
// top and bottom rule.
QString box(const QString& ascii) {
    QString s = ascii;
    const std::pair<char16_t, char16_t> map[] = {{u'|', 0xB3}, {u'=', 0xC4}, {u'#', 0xC5}, {u'[', 0xC3},
                                                 {u']', 0xB4}, {u'<', 0xDA}, {u'>', 0xBF}, {u'{', 0xC0},
                                                 {u'}', 0xD9}, {u'%', 0xC2}, {u'&', 0xC1}};
    for (auto [from, to] : map) s.replace(QChar(from), QChar(to));
    return s;
}

QStringList boxed(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines) out << box(QString::fromLatin1(l));
    return out;
}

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
        draws::serviceState().WinClassCounts.fill(0);
        useGame(k.game);
        classCount(2, 1);
        classCount(3, 12);
        shell::state().DrawCompareMode = true;
        {
            auto surface = screen();
            printing::state().Listing.TableHeadPending = true;
            printing::PrintWinClassTable();
            QStringList expected;
            for (const char* l : k.screen) expected << QString::fromLatin1(l);
            EXPECT_EQ(trimmedBoth(surface->recording()->allTextLines()), expected);
            EXPECT_FALSE(printing::state().SlipPrinterSelected);
        }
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
        lines = lines.mid(0, expected.size());
        EXPECT_EQ(lines, expected);
    }
}

// A list of the draw comparison of own systems on the port: the heads once, a rule before each
// row, the additional lotteries' cells and the totals row closed by a rule.
class TicketList : public WinClassTable {
  protected:
    TicketList() {
        useGame(Game::NewerGerman);
        core::State& c = core::state();
        c.ExtraLottery1Played = c.ExtraLottery2Played = true;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
        shell::State& sh = shell::state();
        sh.ListOutputMode = true;
        sh.DrawCompareMode = true;
        sh.OwnSystemsOnly = true;
        sh.TicketAboveThreshold = true;
        shell::BeginPrintJob();
        pageBegun();
        printing::state().Listing.TableHeadPending = true;
        sh.NewPageStarted = true;
    }

    static void row(const char* label, int k, int32_t count, int16_t spiel77, float factor1, int16_t super6,
                    float factor2, double win) {
        auto& d = draws::serviceState();
        d.WinClassCounts.fill(0);
        if (k > 0) classCount(k, count);
        d.ListTicketText = QString::fromLatin1(label);
        d.Spiel77WinClass = spiel77;
        d.Super6WinClass = super6;
        auto& week = generation::serviceState().CurrentTicketWeek;
        week.Factor1 = factor1;
        week.Factor2 = factor2;
        shell::state().PayoutsPresent = win >= 0;
        d.TicketLottoWin = rt::Currency::fromDouble(std::max(win, 0.0));
        printing::PrintWinClassTable();
        shell::state().NewPageStarted = false;
    }
};

TEST_F(TicketList, RowsLotteryCellsAndTotalsOnThePort) {
    // A short label is padded to six places; no payout yet reads "Keine Quote"; a played lottery
    // shows its class, one the ticket does not play "-" or, with a class, "X".
    row("1", 5, 1, 3, 1, 0, 0, -1);
    row("12", 7, 123456, 0, 1, 2, 0, 10);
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

}  // namespace
}  // namespace numaris::test
