// The message texts of draws, evaluation and statistics.
#include "core/catalogue_draws.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/calendar.h"
#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/menu.h"
#include "statistics/store.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;

namespace {
// Message lines are counted from 1 here, so line(1) is the first line of the message.
QString line(int i) {
    return state().MessageLines.at(i);
}
QStringList lines(int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) out << line(i);
    return out;
}
}  // namespace

// The cases run one after another on the same state, and no message line is cleared between them,
// so each call has to write the line it is checked on.
TEST(DrawMessages, EntryComparisonAndSummaryLines) {
    test::TestPlatform tp;
    auto& c = state();
    // Years count from 1900: 126 stands for 2026. The messages show two digits, so "6/126" has to
    // come out as "6/26".
    c.CurrentWeekText = QStringLiteral("6/126");
    c.ExtraLotteryName = QStringLiteral("SUPER 6");
    c.ProgramName = QStringLiteral("Numaris");
    c.CurrentWeekDigits = QStringLiteral(" 6");
    c.CurrentYearDigits = QStringLiteral("126");
    // The leading blank must not reach the text: " 4" and "126" are expected as '4/26'.
    statistics::serviceState().StatisticsEndWeekText = QStringLiteral(" 4");
    statistics::serviceState().StatisticsEndYearText = QStringLiteral("126");
    // Both ends of the ticket range count: 3 to 7 makes 7 - 3 + 1 = 5, the "5 Scheine" expected
    // below. The "e" passed along with the 7 is the plural ending.
    core::state().FirstTicketNumber = 3;
    core::state().CommandTitle = QStringLiteral("Hypothetische Auswertung");
    systems::state().HalvoScaledUpperLimit = 12;
    struct Case {
        std::function<void()> entry;
        int line;
        const char* text;
    } const cases[] = {
        {[] { core::AskReenterQuotas(); }, 1, "Die Quoten für Woche 6/26 sind schon vorhanden,"},
        {[] { core::AskDeleteNotLastWeek(); }, 1, "Ziehung für Woche 6/26 ist nicht die letzte Ziehung!"},
        {[] { core::SetStatsNotUpdatedMessage(); }, 3,
         "Statistik-Woche '4/26' folgt, und sie damit nicht mehr korrekt wäre!"},
        {[] { core::SetNoDrawMessage(); }, 1, "Keine Ziehungszahlen für Woche 6/26 vorhanden!"},
        {[] { core::AskCancelAutoGeneration(); }, 1, "Automatische SUPER 6-Generierung abbrechen?"},
        {[] { core::SetHistoricStructureMessage(QStringLiteral("Gewinnquoten")); }, 1,
         "Die historischen Gewinnquoten haben eine falsche Struktur!"},
        {[] { core::SetHistoricStructureMessage(QStringLiteral("Gewinnquoten")); }, 4,
         "'Numaris' wird beendet."},
        {[] { core::SetWinAnalysisText(); }, 1, "Die Gewinnanalyse wird berechnet."},
        {[] { core::SetGamesOutputText(QStringLiteral("12,00 €")); }, 1,
         "Insgesamt Spiele für 12 Wochen ausgegeben."},
        {[] { core::SetGamesOutputText(QStringLiteral("12,00 €")); }, 2, "Gesamteinsatz = 12,00 €"},
        {[] { core::SetTicketsOutputText(7, QStringLiteral("e")); }, 1,
         "Insgesamt Spiele für 5 Scheine ausgegeben."},
        {[] { core::SetGamePlayedText(QStringLiteral("SUPER 6"), QStringLiteral(" nicht")); }, 2,
         "SUPER 6 wird nicht gespielt"},
        {[] {
             int16_t i = 3;
             core::SetWinCountText(i, QStringLiteral("Keine"));
         },
         3, "Es gab Keine Gewinne"},
        {[] {
             int16_t i = 2;
             core::SetDrawsPresentMessage(i);
         },
         2, "Ziehungszahlen sind schon erfasst."},
        {[] {
             int16_t i = 3;
             core::AskReenterHistoric(i, QStringLiteral("Zahlen"));
         },
         3, "Historische Zahlen trotzdem neu eingeben?"},
        {[] { core::SetStatisticsRecalcMessage(0); }, 2, "Sie wird nicht abgespeichert."},
        {[] { core::SetPreferredOrderMessage(); }, 10,
         "'Vorzugszahlenberechnung' im Menü 'Statistik' durchführen."},
        {[] { core::AskOverwriteExisting(QStringLiteral("Lokal"), QStringLiteral("Vorzugszahlen")); }, 1,
         "Vorhandene Lokale Vorzugszahlen überschreiben?"},
        {[] { core::SetAnalysisRunningText(); }, 1, "Partnerzahlen werden analysiert"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        k.entry();
        EXPECT_EQ(line(k.line), QString::fromUtf8(k.text));
    }
    // With this flag set, the call that gave "Gewinnanalyse" in the table names the CommandTitle
    // set above instead. The flags switched on from here stay on for the checks that follow.
    core::state().HypotheticalEvaluation = true;
    core::SetWinAnalysisText();
    EXPECT_EQ(line(1), QStringLiteral("Die Hypothetische Auswertung wird berechnet."));
    core::state().MultipleAnalysisMode = true;
    core::SetAnalysisRunningText();
    EXPECT_EQ(line(1), QStringLiteral("Mehrlinge werden analysiert"));
    // MultipleAnalysisMode is still true, so this check also fixes the precedence:
    // PreferredCalcMode wins over it, and with neither set the table got "Partnerzahlen".
    core::state().PreferredCalcMode = true;
    core::SetAnalysisRunningText();
    EXPECT_EQ(line(1), QStringLiteral("Gewinnerwartung wird analysiert"));
    QString word;
    statistics::serviceState().WithZusatzzahl = true;
    core::AskRecalcPartnerAnalysis(word);
    EXPECT_EQ(word, QStringLiteral("Mit "));
    EXPECT_EQ(line(2), QStringLiteral("(Mit Berücksichtigung der Zusatzzahl)"));
    QString kind, question;
    // Upper end of the range the call has to mark. The check below takes both ends, 1 and 49, so a
    // loop that starts late or stops one short would fail.
    c.HighestNumber = 49;
    core::AskPreferredScope(-1, kind, question);
    EXPECT_EQ(question,
              QStringLiteral("Vorzugszahlen nur für den aktuellen Spielschein oder für alle bereitstellen?"));
    EXPECT_TRUE(c.PreferredNumberMarks[1] && c.PreferredNumberMarks[49]);
}

TEST(DrawMessages, QuotaMissingAndInconsistentStatistics) {
    test::TestPlatform tp;
    // "Unvollständige" is expected only for kind 4, summary 0 and quotas present. Each of the
    // other rows differs from the first in just one of these three and must fall back to "Keine".
    struct Case {
        int16_t kind, summary;
        bool present;
        const char* text;
    } const cases[] = {
        {4, 0, true, "Unvollständige Gewinnquoten vorhanden!"},
        {4, 0, false, "Keine Gewinnquoten vorhanden!"},
        {4, -1, true, "Keine Gewinnquoten vorhanden!"},
        {1, 0, true, "Keine Gewinnquoten vorhanden!"},
    };
    for (const Case& k : cases) {
        core::state().PayoutsPresent = k.present;
        QString text;
        core::SetQuotaMissingMessage(k.kind, k.summary, text);
        EXPECT_EQ(text, QString::fromUtf8(k.text));
    }
    for (const int16_t distribution : {0, -1}) {
        const QString subject =
            distribution ? QStringLiteral("Verteilungsanalyse") : QStringLiteral("Ziehungsstatistik");
        // The reply is queued before the call, because the call itself shows the message and takes
        // the answer. Buttons count from 0, so 2 is the third one, whose caption is checked below,
        // and choosing it must leave ExtraAnswer at -1.
        tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente"), 2);
        core::SetInconsistentStatsMessage(distribution);
        const platform::Prompt& p = tp.interaction().asked().back();
        EXPECT_EQ(p.lines.size(), 2);
        EXPECT_EQ(p.lines[1],
                  QStringLiteral("Bitte lassen Sie die ") + subject + QStringLiteral(" neu berechnen!"));
        EXPECT_EQ(p.buttons.value(2), QStringLiteral("&") + subject + QStringLiteral(" berechnen"));
        EXPECT_EQ(state().ExtraAnswer, -1);
    }
}

TEST(DrawMessages, OutdatedStatisticsByHistory) {
    // With history available the message offers to rebuild and uses button set 1; without it the
    // set is 2 and the text just asks for an update. If StatisticsOutdated is false and
    // NoStatisticsDisplay is true, a line names the last valid week. The current week joins it
    // only when it differs: against 4 and 126, "6/126" shows both weeks, "4/126" only one.
    struct Case {
        bool history, outdated, noDisplay;
        QString week;
        int16_t buttonSet;
        QStringList lines;
    } const cases[] = {
        {false,
         true,
         false,
         "6/126",
         2,
         {"Die Ziehungsstatistik ist nicht mehr in Ordnung!", "", "Bitte aktualisieren!"}},
        {false,
         false,
         true,
         " 6/126",
         2,
         {"Die Ziehungsstatistik ist nicht mehr in Ordnung!", "",
          "Letzter gültiger Status in Woche 4/26, aktuelle Woche 6/26", "", "Bitte aktualisieren!"}},
        {false,
         false,
         true,
         "4/126",
         2,
         {"Die Ziehungsstatistik ist nicht mehr in Ordnung!", "", "Letzter gültiger Status in Woche 4/26", "",
          "Bitte aktualisieren!"}},
        // The same week in its shown form: still the same week.
        {false,
         false,
         true,
         "4/26",
         2,
         {"Die Ziehungsstatistik ist nicht mehr in Ordnung!", "", "Letzter gültiger Status in Woche 4/26", "",
          "Bitte aktualisieren!"}},
        {true,
         true,
         false,
         "6/126",
         1,
         {"Die Ziehungsstatistik ist nicht mehr in Ordnung!", "",
          "Sie kann nun aus den historischen Daten rekonstruiert werden.",
          "Alternativ können Sie das später mit der Funktion",
          "'Ziehungsstatistik aktualisieren' selbst tun.", "", "Ziehungsstatistik jetzt aktualisieren?"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines.last().toStdString());
        test::TestPlatform tp;
        state().DrawHistoryAvailable = k.history;
        statistics::menuState().NoStatisticsDisplay = k.noDisplay;
        state().CurrentWeekText = k.week;
        auto& st = statistics::serviceState();
        st.StatisticsOutdated = k.outdated;
        st.StatisticsEndWeekText = QStringLiteral("4");
        st.StatisticsEndYearText = QStringLiteral("126");
        int16_t set = 0;
        core::SetStatisticsOutdatedMessage(set);
        EXPECT_EQ(set, k.buttonSet);
        // Comparing exactly LineCount lines checks the count and the blank lines along with the
        // words. Text left behind the count is not looked at.
        EXPECT_EQ(lines(state().LineCount), k.lines);
        if (k.history) {
            EXPECT_EQ(state().YesButtonCaption, QStringLiteral("Aktua&lisieren"));
        }
    }
}

TEST(DrawMessages, StatisticsCurrentEndsWithTheQuestion) {
    // The length depends on the branch. In these rows statistics -1 gives 3 lines; with 0, a week
    // in range that is not a Glücksspirale game gives 6, and the rest give 4. In the 6-line form
    // the history flag decides between rebuilding from history and updating by hand.
    struct Case {
        int16_t statistics;
        bool inRange, spiral, history;
        int16_t count;
        const char* before;
    } const cases[] = {
        {0, true, true, true, 4, "eine Neueingabe ist nicht mehr notwendig."},
        {-1, true, true, true, 3, "Die Ziehungsstatistik ist schon bis zur Ziehung 4/26 aktuell."},
        {0, true, false, true, 6, "historischen Daten rekonstruiert werden."},
        {0, true, false, false, 6, "statistik falsch und muss manuell aktualisiert werden!"},
        {0, false, false, true, 4, "eine Neueingabe ist nicht mehr notwendig."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        test::TestPlatform tp;
        state().WeekInDataRange = k.inRange;
        state().GluecksspiraleGame = k.spiral;
        state().DrawHistoryAvailable = k.history;
        statistics::serviceState().StatisticsEndWeekText = QStringLiteral("4");
        statistics::serviceState().StatisticsEndYearText = QStringLiteral("126");
        int16_t count = 0;
        core::SetStatisticsCurrentMessage(count, k.statistics);
        EXPECT_EQ(count, k.count);
        EXPECT_EQ(line(count), QStringLiteral("Trotzdem eingeben?"));
        EXPECT_EQ(line(count - 2), QString::fromUtf8(k.before));
    }
}

TEST(DrawMessages, PermanentTipsCountTheWeeksLeft) {
    test::TestPlatform tp;
    core::InitCalendarTables();
    auto& t = tickets::state();
    // With week 1 as the base, an index equals its week number in that year, and the weeks left
    // are 10 minus the week: 7 leaves 3, 9 leaves 1 and takes the singular "Woche", 10 leaves 0,
    // and 30 gives -20, which must also read as none left.
    t.TipBaseYear = 126;
    t.TipBaseWeek = 1;
    t.TipLastIndex = 10;  // week 10 of 2026
    struct Case {
        int16_t permanent;
        int32_t week;
        const char* start;
    } const cases[] = {
        {-1, 1, "Dauertipp aktiv!"},
        {0, 10, "Keine Tipps mehr vorhanden!"},
        {0, 30, "Keine Tipps mehr vorhanden!"},
        {0, 9, "Noch Tipps für 1 Woche (bis Ziehung 10/26, "},
        {0, 7, "Noch Tipps für 3 Wochen (bis Ziehung 10/26, "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        // The week under test is passed as an argument and differs from the current one. The call
        // must leave CurrentWeekNumber at 2, or code that runs later would work with the wrong
        // week.
        state().CurrentWeekNumber = 2;
        state().CurrentWeekYear = 126;
        core::SetPermanentTipMessage(k.permanent, k.week, 126);
        EXPECT_TRUE(line(1).startsWith(QString::fromUtf8(k.start))) << line(1).toStdString();
        EXPECT_EQ(state().CurrentWeekNumber, 2);
        if (k.permanent != -1) {
            EXPECT_EQ(generation::serviceState().TicketWeekIndex, k.week);
        }
    }
    // This reads the message of the last case, so the table has to end with a row that counts
    // weeks; the "Keine Tipps" text has no bracket.
    EXPECT_TRUE(line(1).endsWith(QStringLiteral(") vorhanden!")));
}

TEST(DrawMessages, RandomInputsGiveTexts) {
    test::TestPlatform tp;
    core::InitCalendarTables();
    // A fixed seed repeats the same inputs from run to run, so a failure can be reproduced.
    std::mt19937 rng(143);
    // The range is wider than int16_t on purpose of the casts below: 40000 becomes -25536 there.
    std::uniform_int_distribution<int> any(-40000, 40000);
    for (int i = 0; i < 300; ++i) {
        // Lengths 0 to 8 and character codes 0 to 39 bring in empty names and control characters.
        const QString name = QString(i % 9, QChar(i % 40));
        auto& t = tickets::state();
        t.TipBaseYear = int16_t(any(rng) % 300);
        t.TipLastIndex = any(rng) * 1000;
        core::SetPermanentTipMessage(int16_t(i % 3 - 1), any(rng), any(rng));
        int16_t index = int16_t(any(rng));
        state().LineCount = int16_t(any(rng));
        core::SetWinCountText(index, name);
        core::SetTotalStakeText(name);
        core::AskReenterHistoric(index, name);
        // The product still fits an int: 40000 * 50000 is 2,000,000,000, below the limit of
        // 2,147,483,647. A larger factor could overflow in the test itself.
        core::SetTicketsOutputText(any(rng) * 50000, name);
        state().SystemIndex = int16_t(any(rng));
        core::SetWinRecalcMessage();
        EXPECT_FALSE(line(1).isEmpty());
    }
}
