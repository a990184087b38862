// The win overview and the stake balance as the listings show them.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <any>

#include "core/messagebox.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "draws/win_totals.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::draws {
namespace {

using rt::Currency;

// Expected amounts go through the same conversion as the input amounts, so both sides round alike.
Currency money(double v) {
    return Currency::fromDouble(v);
}

class OverviewText : public ::testing::Test {
  protected:
    // The member tp is built before this body runs, although it is declared last, so the test
    // platform already stands when the era is entered.
    OverviewText() {
        test::enterEra(test::Era::NewLotto);
        core::State& c = core::state();
        c.AskQuotasOption = true;
        c.PlayExtraLottery1 = true;
        c.PlayExtraLottery2 = true;
        core::state().PayoutsPresent = true;
        shell::state().CharsPerLine = 80;
        // The week and run totals live in the shared service state; they are cleared so that each
        // test starts from zero sums.
        ResetWeekWinTotals();
        ResetRunWinTotals();
    }
    // An own system of five slips: 3 mal 3 Richtige, 1 mal 3 Richtige mit Zusatzzahl, Spiel 77 twice with 3
    // and once with 2 equal end digits, SUPER 6 once with 1.
    void fiveSlips() {
        core::state().OwnSystemsOnly = true;
        ServiceState& d = serviceState();
        d.AnalysedCount = 5;
        d.WeekClassWinCounts.fill(0);
        // The index is the win class, not the number of hits: in NewLotto class 3 is 3 hits and
        // class 4 is 3 hits with the Zusatzzahl.
        d.WeekClassWinCounts[3] = 3;
        d.WeekClassWinCounts[4] = 1;
        d.WeekSpiel77ClassCounts[3] = 2;
        d.WeekSpiel77ClassCounts[2] = 1;
        // The total is kept beside the class counts and must agree with them: 2 + 1 = 3.
        d.WeekSpiel77WinCount = 3;
        d.WeekSuper6ClassCounts[1] = 1;
        d.WeekSuper6WinCount = 1;
        core::state().WeekHasWin = true;
    }
    QStringList summary(Currency lottoWin, Currency lottoStake, Currency s77Win, Currency s77Stake,
                        Currency s6Win, Currency s6Stake) {
        ServiceState& d = serviceState();
        // The first argument decides about the run totals; the last test passes -1 to have the
        // week's sums added to them.
        PrintAnalysisSummary(0, d.WeekClassWinCounts, lottoWin, lottoStake, s77Win, s77Stake, s6Win, s6Stake);
        QStringList out;
        const core::State& c = core::state();
        // The message lines count from 1, and LineCount is the number of the last one in use.
        for (int i = 1; i <= c.LineCount; ++i) out << c.MessageLines.at(i);
        return out;
    }
    test::TestPlatform tp;
};

// Removes the centring blanks, so that a test can compare the wording without depending on the
// width of the block.
QStringList trimmed(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) out << l.trimmed();
    return out;
}

// A long overview of a comparison stands below the output window's head band, not over its second
// line (the week's draw); a short one is centred.
TEST_F(OverviewText, ALongOverviewStandsBelowTheHeadBand) {
    test::openListingWindow(QStringLiteral("Ziehungsvergleich"));
    core::state().MainFormLoaded = true;
    core::state().TicketHeadVisible = true;
    core::State& c = core::state();
    core::state().HeadLines[1] = QStringLiteral("Ziehungsvergleich (für alle Scheine/Systeme)");
    core::state().HeadLines[2] = QStringLiteral("38/26: Samstag, 19.09.26:  Zahlen:  6,24,31,32,37,38");
    c.LineCount = 2;
    // The head lines are measured once their texts are set and laid out after that; only then do
    // the band's top and height hold for this text.
    shell::MeasureHeadLine();
    shell::LayoutHeadLine();
    const shell::FormControls& f = *core::state().OutputForm;
    const int32_t bandBottom = f.HeadLine.top + f.HeadLine.height;
    // Without a real band the position check at the end would prove nothing.
    ASSERT_GT(bandBottom, 0);
    core::state().DrawEvaluationMode = true;
    serviceState().HeadLineCount = 2;
    for (const int lines : {12, 6}) {
        SCOPED_TRACE(lines);
        c.MessageLines.clear();
        for (int i = 1; i <= lines; ++i)
            c.MessageLines[i] = QStringLiteral("Zeile %1 der Gewinnübersicht").arg(i);
        c.LineCount = int16_t(lines);
        // Stays -1 if the message never appears, which the check after the call turns into a
        // failure.
        int32_t top = -1;
        // The overview begins a page of its own.
        tp.interaction().expect(platform::PromptKind::PageWait, test::pageKey(shell::nav_key::PageDown));
        // The position is read inside the reply function, while the message form is being shown.
        tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
            top = std::any_cast<core::MessageForm*>(p.context)->top;
            return platform::Reply{0, {}, false};
        });
        c.ContinueFlag = -1;
        ShowWinOverview(0, 2, 0);
        ASSERT_GE(top, 0);
        // The form's top is taken relative to the output window before it is compared with the
        // place below the band. This is a lower limit only, so a centred short overview may stand
        // further down.
        EXPECT_GE(top - core::state().OutputFormTop, core::MessageTopAt(bandBottom));
    }
    // The window is held in shared state and is closed here so that it does not stay open for
    // later tests.
    shell::CloseOutputWindow(0);
}

TEST_F(OverviewText, OwnSystemOfFiveSlips) {
    fiveSlips();
    // The balance adds all three games: stakes 30 + 12.50 + 6.25 = 48.75, wins 52.70 + 22 + 5 =
    // 79.70. The difference is 30.95, and 30.95 / 48.75 gives 63.487 %.
    Currency lottoWin = money(52.7), lottoStake = money(30);
    const QStringList lines = summary(lottoWin, lottoStake, money(22), money(12.5), money(5), money(6.25));
    // The columns fill independently from the top: the Spiel 77 entry for 2 digits stands beside
    // the Lotto line for 3 hits, though the two have nothing to do with each other. Blanks count
    // here, as the lines are compared untrimmed.
    const QStringList golden{
        "                 Ergebnisse von 5 Spielscheinen analysiert                  ",
        "                          Es gab folgende Gewinne                           ",
        "                                                                            ",
        "        6 aus 49: 4             SPIEL 77: 3       SUPER 6: 1                ",
        "3 mal 3                              1 mal 2           1 mal 1  |   Richtige",
        "1 mal 3 mit Zus.                     2 mal 3                    |   Richtige",
        "                 30,00 DM             12,50 DM          6,25 DM | DM Einsatz",
        "                 52,70 DM             22,00 DM          5,00 DM |  DM Gewinn",
        "                                                                            ",
        "============================================================================",
        "                                                                            ",
        "                       Spieleinsatz       =  48,75 DM                       ",
        "                       Gewinnsumme        =  79,70 DM                       ",
        "                       Gewinn/(Verlust)   =  30,95 DM                       ",
        "                       Gewinn/(Verlust)   = 63,487 %                        ",
    };
    EXPECT_EQ(lines, golden) << qPrintable(lines.join(u'\n'));
    // Every line of the block is filled up to this common width, the rule included.
    EXPECT_EQ(shell::state().OverviewLineWidth, 76);
    // The balance is built from sums of its own: the Lotto totals handed in stay as they were.
    EXPECT_EQ(lottoWin, money(52.7));
    EXPECT_EQ(lottoStake, money(30));
}

TEST_F(OverviewText, CountLineNamesSlipsDrawsOrRounds) {
    // The wording follows the era and the mode: Ziehungen for a normal ticket, Runden in Austria,
    // Spielscheine for an own system. The hypothetical test, with -1 as its count, names the draw
    // number instead, and 1234 is written with a German thousands point.
    struct Case {
        const char* what;
        test::Era era;
        bool ownSystem, hypothetical;
        int32_t analysed;
        const char* line;  // "" = no count line
    };
    const Case cases[] = {
        {"five draws of a normal ticket", test::Era::NewLotto, false, false, 5,
         "Ergebnisse von 5 Ziehungen analysiert"},
        {"five rounds in Österreich", test::Era::Austria, false, false, 5,
         "Ergebnisse von 5 Runden analysiert"},
        {"one own-system slip", test::Era::NewLotto, true, false, 1, ""},
        {"one ticket of a hypothetical test", test::Era::NewLotto, false, true, -1,
         "Ergebnisse von Ziehung 7 analysiert"},
        {"many slips", test::Era::NewLotto, true, false, 1234,
         "Ergebnisse von 1.234 Spielscheinen analysiert"},
    };
    for (const Case& k : cases) {
        test::enterEra(k.era);
        // Only the hypothetical case shows this number; its leading blank must not appear as a
        // second blank in the line.
        core::state().TicketNumberText = QStringLiteral(" 7");
        core::state().OwnSystemsOnly = k.ownSystem;
        core::state().HypotheticalEvaluation = k.hypothetical;
        serviceState().AnalysedCount = k.analysed;
        serviceState().WeekClassWinCounts.fill(0);
        const QStringList lines = trimmed(summary({}, money(10), {}, {}, {}, {}));
        if (*k.line) {
            ASSERT_FALSE(lines.isEmpty()) << k.what;
            EXPECT_EQ(lines.first(), k.line) << k.what;
            EXPECT_EQ(lines.at(1), "Es gab Keine Gewinne") << k.what;
        } else {
            // With no count line the statement about the wins moves up to the first place.
            EXPECT_EQ(lines.first(), "Es gab Keine Gewinne") << k.what;
        }
    }
}

TEST_F(OverviewText, WeekWithoutWinsKeepsTheBalance) {
    core::state().OwnSystemsOnly = true;
    serviceState().AnalysedCount = 2;
    serviceState().WeekClassWinCounts.fill(0);
    const QStringList lines = summary({}, money(24), {}, {}, {}, {});
    // A stake of 24 without a win is a loss of 24 / 24 = 100 %. Unlike a profit of that size, a
    // loss of 100 % keeps its percentage line.
    QStringList golden{"Ergebnisse von 2 Spielscheinen analysiert",
                       "Es gab Keine Gewinne",
                       "",
                       "=========================================",
                       "",
                       "Spieleinsatz       =   24,00 DM",
                       "Gewinnsumme        =    0,00 DM",
                       "Gewinn/(Verlust)   = (24,00 DM)",
                       "Gewinn/(Verlust)   = (100,00 %)"};
    // A loss: one blank after stake and win keeps their digits under those of the profit.
    for (int i = 5; i <= 6; ++i) golden[i] = golden[i].mid(0, 20) + golden[i].mid(21) + QLatin1Char(' ');
    EXPECT_EQ(trimmed(lines), trimmed(golden)) << qPrintable(lines.join(u'\n'));
    // Trimming has removed the blank after DM, so it is checked on the raw line. It puts the 24 of
    // the stake exactly above the 24 behind the opening parenthesis.
    EXPECT_TRUE(lines.at(5).contains(QStringLiteral("=  24,00 DM ")));
    EXPECT_TRUE(lines.at(7).contains(QStringLiteral("= (24,00 DM)")));
}

TEST_F(OverviewText, BalanceOfLossesProfitsAndMissingPayouts) {
    // A win of -1 stands for payouts that are not known. The balance then names the gap and shows
    // the stake alone, without a win sum or a difference.
    struct Case {
        const char* what;
        bool askPayouts, payoutsPresent, weekMissing;
        double stake, win;
        QStringList tail;  // the lines after the rule, trimmed
    };
    const Case cases[] = {
        {"a loss in parentheses",
         true,
         true,
         false,
         30,
         5,
         {"Spieleinsatz       =  30,00 DM ", "Gewinnsumme        =   5,00 DM ",
          "Gewinn/(Verlust)   = (25,00 DM)", "Gewinn/(Verlust)   = (83,333 %)"}},
        {"a profit of 100 % and more has no percentage",
         true,
         true,
         false,
         10,
         25,
         {"Spieleinsatz       = 10,00 DM", "Gewinnsumme        = 25,00 DM", "Gewinn/(Verlust)   = 15,00 DM"}},
        {"no payouts at all",
         true,
         false,
         false,
         10,
         -1,
         {"Keine Gewinnquoten vorhanden!", "Spieleinsatz       = 10,00 DM"}},
        {"payouts of a week missing in the run",
         true,
         true,
         true,
         10,
         -1,
         {"Keine Gewinnquoten vorhanden!", "Spieleinsatz       = 10,00 DM"}},
        {"payouts not asked", false, true, false, 10, 3, {"Keine Quote", "Spieleinsatz       = 10,00 DM"}},
    };
    for (const Case& k : cases) {
        // Comes before the counts and flags are set, so that nothing of the case before remains
        // and the new values are not cleared again.
        ResetWeekWinTotals();
        core::state().AskQuotasOption = k.askPayouts;
        core::state().PayoutsPresent = k.payoutsPresent;
        ServiceState& d = serviceState();
        d.WeekPayoutsMissing = k.weekMissing;
        d.AnalysedCount = 1;
        d.WeekClassWinCounts.fill(0);
        // One win in class 3 gives the summary a class table, so that its win line can be checked
        // too.
        d.WeekClassWinCounts[3] = 1;
        core::state().WeekHasWin = true;
        const QStringList lines = summary(money(k.win), money(k.stake), {}, {}, {}, {});
        // The list search wants the whole line to match, so only a line made up entirely of equals
        // signs is found.
        const qsizetype rule = lines.indexOf(QRegularExpression(QStringLiteral("^=+$")));
        ASSERT_GE(rule, 0) << k.what;
        QStringList tail;
        // The balance starts two lines below the rule, because a blank line follows it.
        for (qsizetype i = rule + 2; i < lines.size(); ++i) tail << lines.at(i).trimmed();
        QStringList want;
        // Some expected texts end in the blank that stands under a closing parenthesis; trimming
        // both sides leaves the inner blanks to be compared.
        for (const QString& l : k.tail) want << l.trimmed();
        EXPECT_EQ(tail, want) << k.what << "\n" << qPrintable(lines.join(u'\n'));
        // With payouts the win line of the table appears only when they are known.
        EXPECT_EQ(lines.join(u'\n').contains(QStringLiteral("DM Gewinn")), k.askPayouts) << k.what;
    }
}

TEST_F(OverviewText, IncompletePayoutsShownAtOnce) {
    ServiceState& d = serviceState();
    d.WeekPayoutsMissing = true;
    core::state().WeekHasWin = true;
    // Puts the lower edge far away, so that the lines fit without the output area being full.
    shell::state().OutputAreaBottom = 1000000;
    int16_t show = -1;
    // Calls the balance directly. With these arguments the payouts are reported as incomplete,
    // where the summary in the test before reports none at all.
    PrintStakeBalance(4, money(12), money(-1), 0, show);
    EXPECT_EQ(core::state().MessageLines.at(1), QStringLiteral("Unvollständige Gewinnquoten vorhanden!"));
    EXPECT_EQ(core::state().MessageLines.at(2), QStringLiteral("Spieleinsatz       = 12,00 DM"));
    // Only the notice and the stake are printed; with the win at -1 there is nothing to set
    // against the stake.
    EXPECT_EQ(core::state().LineCount, 2);
}

TEST_F(OverviewText, ExtraLotteryEntriesBeyondTheLottoLinesAreAllShown) {
    core::state().OwnSystemsOnly = true;
    ServiceState& d = serviceState();
    d.AnalysedCount = 3;
    d.WeekClassWinCounts.fill(0);
    d.WeekClassWinCounts[5] = 1;  // one Lotto class line
    // Each class gets a different count, so a lost or exchanged entry shows up. Together they make
    // 1 + 2 + 3 + 4 + 5 + 6 = 21.
    for (int i = 1; i <= 6; ++i) d.WeekSpiel77ClassCounts[size_t(i)] = int16_t(i);
    d.WeekSpiel77WinCount = 21;
    // Without SUPER 6 the Spiel 77 column is the last one before the bar, which the pattern below
    // relies on.
    core::state().PlayExtraLottery2 = false;
    const QStringList lines = summary(money(20), money(9), money(100), money(7.5), {}, {});
    QStringList entries;
    for (const QString& l : lines) {
        // Takes the entry directly before the bar. On the line with "1 mal 4" the Lotto entry is
        // passed over, because another entry and not the bar follows it.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(\\d+) mal (\\d)\\s+\\|")).match(l);
        if (m.hasMatch()) entries << m.captured(1) + QLatin1Char('x') + m.captured(2);
    }
    EXPECT_EQ(entries, (QStringList{"1x1", "2x2", "3x3", "4x4", "5x5", "6x6"}))
        << qPrintable(lines.join(u'\n'));
    // The first entry stands on the Lotto class line, the second on the line after it.
    const qsizetype lotto = lines.indexOf(QRegularExpression(QStringLiteral("\\s*1 mal 4 .*")));
    ASSERT_GE(lotto, 0) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.at(lotto).contains(QStringLiteral("1 mal 1")));
    EXPECT_TRUE(lines.at(lotto + 1).contains(QStringLiteral("2 mal 2")));
    // The Lotto column is blank here: the only Lotto line is used up, and the further Spiel 77
    // entries get lines of their own.
    EXPECT_TRUE(lines.at(lotto + 1).startsWith(QString(28, QLatin1Char(' '))));
}

TEST_F(OverviewText, AddingToTheRunCountsEachSumOnce) {
    fiveSlips();
    ServiceState& d = serviceState();
    d.WeekMainGameStakes = money(30);
    d.WeekSpiel77Stakes = money(12.5);
    d.WeekSuper6Stakes = money(6.25);
    d.WeekLottoWins = money(52.7);
    d.WeekSpiel77Wins = money(22);
    d.WeekSuper6Wins = money(5);
    // The amounts handed in are the week totals of the service state themselves. If the call added
    // both the arguments and the stored totals, the run would show 60 for a stake of 30.
    PrintAnalysisSummary(-1, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes, d.WeekSpiel77Wins,
                         d.WeekSpiel77Stakes, d.WeekSuper6Wins, d.WeekSuper6Stakes);
    EXPECT_EQ(d.Run.MainGameStakes, money(30));
    EXPECT_EQ(d.Run.LottoWins, money(52.7));
    EXPECT_EQ(d.Run.Spiel77Stakes, money(12.5));
    EXPECT_EQ(d.Run.Spiel77Wins, money(22));
    // The run was reset in the fixture, so after one week its count is the week's own 5.
    EXPECT_EQ(d.Run.AnalysedCount, 5);
}

}  // namespace
}  // namespace numaris::draws
