// The comparison of a ticket, or of the slips of an own system, with the week's draws: the win
// list's lines, the overview of an own system and the Kombi-Plus win recalculation.
#include "draws/ticket_comparison.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <any>

#include "core/messagebox.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "draws/win_totals.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "printing/print_fixture.h"
#include "runtime/currency.h"
#include "runtime/vb.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/catalogue_setup.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

// The constructor gives the shared states a common baseline: one game at price 1, no extra
// lotteries, a drawn week with payouts and a threshold of three. A test then changes what its case
// needs before it calls compare(), so another default here shifts the sums and list lines that the
// tests spell out.
class TicketComparison : public PrintFixture {
  protected:
    TicketComparison() {
        enterEra(Era::NewLotto);
        core::State& c = core::state();
        shell::State& sh = shell::state();
        c.PrinterPageLastLine = 60;
        c.PrinterLineChars = 80;
        core::state().ScreenPageLines = 20;
        core::state().PageLastLine = 20;
        sh.FirstPagePending = true;
        core::state().DrawEvaluationMode = true;
        core::state().DrawCompareMode = true;
        core::state().ShowWins = false;
        core::state().AllTicketsOption = false;
        core::state().CompareThreshold = 3;
        core::state().DrawPresent = true;
        core::state().PayoutsPresent = true;
        c.AskQuotasOption = true;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        c.GamePrice = rt::Currency::fromInt(1);
        c.TicketNumberText = QStringLiteral(" 7");
        tickets::state().NoTicketRecord = false;
        auto& d = draws::serviceState();
        // The week's payouts in tenths, the same for both draws: class 7 (3 Richtige) 10,00, class 5
        // (4 Richtige) 50,00.
        for (int32_t* payouts : {d.CurrentDrawWeek.PayoutsA, d.CurrentDrawWeek.PayoutsB}) {
            // Classes count from 1 but the array from 0, so class n goes to index n - 1: class 7
            // to 6 and class 5 to 4. The two-draw test rests on these amounts, 10 + 50 = 60.
            payouts[6] = 100;
            payouts[4] = 500;
        }
        // The totals live in shared state and add up over tickets; the exact counts expected below
        // hold only if week and run both start from zero.
        draws::ResetWeekWinTotals();
        draws::ResetRunWinTotals();
    }
    // Fills the slot from its start and takes at most seven numbers; with fewer, the remaining
    // places keep their old values.
    static void draw(int16_t (&slot)[7], std::initializer_list<int16_t> numbers) {
        int i = 0;
        for (int16_t n : numbers) slot[i++] = n;
    }
    // Row 1 of the ticket's week record, one character per number.
    static void ticketRow(std::initializer_list<int> numbers) {
        // A number is stored as the character with that code, so 6 becomes char(6) and not the
        // digit '6'. The whole record is blanked first so that nothing of an earlier row remains
        // behind the new one.
        auto& w = generation::serviceState().CurrentTicketWeek;
        std::fill(std::begin(w.Rows), std::end(w.Rows), ' ');
        int i = 0;
        for (int n : numbers) w.Rows[i++] = char(n);
        core::state().GamesPerTicket = 1;
    }
    // Runs the comparison with zero for its first four arguments. The number of analysed slips
    // comes back through a reference and is kept in analysedCount for the test. A print job the
    // comparison leaves open is ended here, before the test reads port().
    void compare(bool ownSystem = false, int16_t gameCount = 1) {
        int32_t analysed = 0;
        int16_t position = 0, listFlag = 0;
        draws::CompareTickets(0, 0, 0, 0, rt::flag(ownSystem), gameCount, QString(), analysed, position,
                              listFlag);
        analysedCount = analysed;
        if (core::state().PrintJobOpen) shell::EndPrintJob(0);
    }
    int32_t analysedCount = 0;
};

// The row 1 to 6 shares 1, 2, 3 with draw A (three hits, class 7) and 1, 2, 3, 4 with draw B (four
// hits, class 5), so the two draws land in different columns and can't be mistaken for each other.
TEST_F(TicketComparison, TwoDrawWeekListsBothDrawsLabelledAAndB) {
    core::state().DoubleDrawGame = true;
    auto& w = draws::serviceState().CurrentDrawWeek;
    draw(w.DrawA, {1, 2, 3, 10, 11, 12, 13});
    draw(w.DrawB, {1, 2, 3, 4, 20, 21, 22});
    ticketRow({1, 2, 3, 4, 5, 6});
    core::state().ListOutputMode = true;
    compare();
    // -1 is the flag's value for a run that goes on; the cancelled recalculation in the last test
    // leaves 0 instead.
    ASSERT_EQ(core::state().ContinueFlag, -1);
    // Latin-1 turns each byte into the code point of the same value, so the table's separator byte
    // 0xB3 can be found as QChar(0xB3) and replaced by '|' for readable expectations.
    const QString out = QString::fromLatin1(port());
    const QStringList rows = out.split(QRegularExpression(QStringLiteral("[\r\n]+")));
    QStringList listed;
    for (const QString& r : rows)
        if (r.contains(QStringLiteral("Gesamtgewinne: "))) listed << r.trimmed().replace(QChar(0xB3), u'|');
    // One row per draw in the ticket's win-class table, then the ticket's row with the classes of
    // both draws: 3 hits in draw A, 4 in draw B.
    ASSERT_EQ(listed.size(), 3) << qPrintable(out);
    // The seven columns are classes 1 to 7 from left to right: draw A's three hits stand in the
    // last column, draw B's four hits in the fifth, and the ticket's own row carries both.
    EXPECT_EQ(listed[0], QStringLiteral("Gesamtgewinne: |   |  |   |    |     |     |   1|"));
    EXPECT_EQ(listed[1], QStringLiteral("Gesamtgewinne: |   |  |   |    |    1|     |    |"));
    EXPECT_EQ(listed[2], QStringLiteral("Gesamtgewinne: |   |  |   |    |    1|     |   1|"));
    // The ticket's row continues the table of draw B, without heads of its own.
    EXPECT_EQ(
        out.mid(out.lastIndexOf(QStringLiteral("Gewinnklasse: "))).count(QStringLiteral("Gesamtgewinne: ")),
        2);
    // Listed rows and analysed tickets are counted apart: the one ticket gives a row for draw A,
    // one for draw B and its own, hence 3 against 1.
    EXPECT_EQ(draws::serviceState().ListedTicketCount, 3);
    EXPECT_EQ(analysedCount, 1);
    EXPECT_TRUE(core::state().TicketHasWin);
    // The week holds both draws of the ticket.
    EXPECT_EQ(draws::serviceState().WeekMainGameStakes, rt::Currency::fromInt(2));
    // 10 for class 7 in draw A plus 50 for class 5 in draw B. The stake above is one game at price
    // 1, taken twice because the ticket plays in both draws.
    EXPECT_EQ(draws::serviceState().WeekLottoWins, rt::Currency::fromInt(60));
}

// The number's form depends on the play form: a Kombi number is padded to two digits (5 gives
// "05"), a VEW number is not, a full system's number is the count of numbers it plays, and a
// normal game shows none.
TEST_F(TicketComparison, ListTextsOfThePlayForms) {
    struct Case {
        int16_t gameType, systemNumber;
        const char* text;
    };
    for (const Case& k : {Case{1, 0, "Normal"}, Case{2, 10, "6 aus 10"}, Case{3, 3, "VEW 3"},
                          Case{4, 5, "Kombi 05"}, Case{4, 12, "Kombi 12"}}) {
        core::state().GameType = k.gameType;
        core::state().SystemNumber = k.systemNumber;
        EXPECT_EQ(draws::StandardGameListText(), k.text) << k.gameType << " " << k.systemNumber;
    }
}

// An own system is compared slip by slip, but its result is shown in one message for the whole
// run. Each of the twelve slips has three hits, so the text, the out parameter and the run and
// week counts must all arrive at 12.
TEST_F(TicketComparison, OwnSystemOfTwelveSlipsGivesOneOverview) {
    systemSearchFolders();
    enterEra(Era::NewLotto);
    auto& y = systems::state();
    auto& c = core::state();
    auto& sh = shell::state();
    writeDataFile("00-00012.DAT", normalSystem(12));
    c.SystemPath = "00-00012.DAT";
    y.CurrentFileName = "00-00012.DAT";
    // These three calls take no arguments and work from the shared state, so the data file has to
    // be written and its name set before them.
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    y.HeaderRecordCount = 4;
    y.SystemRowCount = 12;
    // The range 1 to 12 and the ticket count of 12 describe the same slips, with one game on each
    // as compare(true, 1) passes it; the three values have to agree with the rows of the file.
    y.FirstPrintGame = 1;
    y.LastPrintGame = 12;
    core::state().FirstTicketNumber = 1;
    core::state().PrintTicketCount = 12;
    core::state().OwnSystemsOnly = true;
    core::state().MultiTicketRun = true;
    sh.FirstPagePending = true;
    c.ContinueFlag = -1;
    auto& w = draws::serviceState().CurrentDrawWeek;
    draw(w.DrawA, {1, 2, 3, 10, 11, 12, 13});
    // Counts the messages, since a prompt per slip or none at all would be as wrong as a bad text;
    // the final check wants exactly one.
    int shown = 0;
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        ++shown;
        EXPECT_TRUE(p.title.startsWith(QStringLiteral("Gewinnübersicht -- Gesamt"))) << qPrintable(p.title);
        EXPECT_TRUE(
            p.lines.join(u'\n').contains(QStringLiteral("Ergebnisse von 12 Spielscheinen analysiert")))
            << qPrintable(p.lines.join(u'\n'));
        EXPECT_TRUE(p.lines.join(u'\n').contains(QStringLiteral("12 mal 3")))
            << qPrintable(p.lines.join(u'\n'));
        EXPECT_TRUE(p.buttons.contains(QStringLiteral("Auswertung &drucken")))
            << qPrintable(p.buttons.join(u','));
        // The prompt carries its form in a std::any, and the cast throws if another type is
        // inside. The font matters because the overview is aligned with spaces, which needs a
        // fixed-pitch face such as Courier New.
        const auto* form = std::any_cast<core::MessageForm*>(p.context);
        EXPECT_EQ(form->fontName, QStringLiteral("Courier New"));
        platform::Reply r;
        r.button = 0;
        return r;
    });
    compare(true, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(analysedCount, 12);
    EXPECT_EQ(draws::serviceState().Run.AnalysedCount, 12);
    EXPECT_EQ(draws::serviceState().WeekClassWinCounts[3], 12);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_FALSE(draws::serviceState().NoRowsFound);
}

// With no Lotto win on either slip, a row can enter the list through Spiel 77 alone. Slip 1 must
// therefore be listed with its amount, slip 2 must be left out, and the total must equal slip 1's
// win.
TEST_F(TicketComparison, OneDrawPassWonOnlyInSpiel77IsListed) {
    systemSearchFolders();
    enterEra(Era::NewLotto);
    auto& y = systems::state();
    auto& c = core::state();
    writeDataFile("00-00002.DAT", normalSystem(2));
    c.SystemPath = "00-00002.DAT";
    y.CurrentFileName = "00-00002.DAT";
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    y.HeaderRecordCount = 4;
    y.SystemRowCount = 2;
    y.FirstPrintGame = 1;
    y.LastPrintGame = 2;
    core::state().FirstTicketNumber = 1;
    core::state().PrintTicketCount = 2;
    core::state().OwnSystemsOnly = true;
    core::state().ListOutputMode = true;
    c.ContinueFlag = -1;
    // The slips' Losnummern: slip 1 ends in the drawn 567, slip 2 in nothing.
    c.GermanStateActive = true;
    c.PlayExtraLottery1 = true;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;
    // One line per slip, in slip order: the seven-digit Spiel 77 number, a comma and a six-digit
    // number. The file is opened before the comparison and closed right after it.
    writeDataFile("00001\\MEIN.LOT", QByteArray("1234567,000001\r\n7654321,000002\r\n"));
    y.LosFilePath = QStringLiteral("00001\\MEIN.LOT");
    systems::OpenLosFile();
    draws::serviceState().LotteryDrawPresent = true;
    auto& w = draws::serviceState().CurrentDrawWeek;
    draw(w.DrawA, {20, 21, 22, 23, 24, 25, 26});  // no Lotto win
    // A float holds whole numbers exactly up to 16777216, so this seven-digit number keeps its
    // last digits. Against 1234567 the digits 567 agree and the next pair, 0 and 4, does not:
    // three final digits are hit. 7654321 already differs in the last one.
    w.Spiel77Number = 9870567.0f;
    compare(true, 1);
    systems::CloseLosFile(0);
    EXPECT_EQ(analysedCount, 2);
    EXPECT_EQ(draws::serviceState().WeekSpiel77WinCount, 1);
    QStringList listed;
    // The rows of the win-class table: the slip's label padded to six places, its Spiel 77 class.
    for (const QString& r : QString::fromLatin1(port()).split(QRegularExpression(QStringLiteral("[\r\n]+"))))
        if (r.contains(QStringLiteral(" DM") + QChar(0xB3))) listed << r.trimmed().replace(QChar(0xB3), u'|');
    // Two rows are slip 1 and the total; a third would mean that slip 2 was listed without a win.
    ASSERT_EQ(listed.size(), 2) << qPrintable(listed.join(u'\n'));
    EXPECT_EQ(listed[0],
              QStringLiteral("1     :              77,00 DM|   |  |   |    |     |     |    |    3|  -  |"));
    EXPECT_TRUE(listed[1].startsWith(QStringLiteral("Gesamt:              77,00 DM|")))
        << qPrintable(listed[1]);
}

// The notice depends on TicketAboveThreshold. Without it the call returns without asking anything;
// with it the user chooses among three buttons, and the second one leaves the run's options as
// they were.
TEST_F(TicketComparison, KombiPlusRecalculationNotice) {
    core::State& c = core::state();
    c.PatternSystemFlag = true;
    c.GameType = 4;
    int16_t position = 0, listFlag = 0;
    {
        SCOPED_TRACE("below the threshold: no notice");
        core::state().TicketAboveThreshold = false;
        draws::RecalculateKombiWins(-1, 0, 0, 0, 1, position, listFlag);
        EXPECT_TRUE(tp.interaction().asked().empty());
    }
    {
        SCOPED_TRACE("\"&Überspringen\" ends the ticket's comparison");
        core::state().TicketAboveThreshold = true;
        tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
            EXPECT_EQ(p.buttons, (QStringList{"Gewinne &ermitteln", "&Überspringen", "&Abbrechen"}));
            EXPECT_TRUE(p.lines.join(u' ').contains(QStringLiteral("'Kombi-Plus'-System")));
            platform::Reply r;
            // Buttons are numbered from 0 in the order of the list above, so 1 is "&Überspringen".
            r.button = 1;
            return r;
        });
        draws::RecalculateKombiWins(-1, 0, 0, 0, 1, position, listFlag);
        EXPECT_EQ(c.ContinueFlag, -1);
        EXPECT_TRUE(core::state().ShowWins == false &&
                    core::state().AllTicketsOption == false);  // nothing was changed
        EXPECT_FALSE(draws::serviceState().KombiRecalculation);
        // The caption set for this notice must be gone afterwards, or the next message would show
        // it too.
        EXPECT_TRUE(c.YesButtonCaption.isEmpty());
    }
}

// Starts from values unlike the fixture's defaults (both options on, first ticket 3, stakes of 7),
// so that a real restore can be told from a plain reset. The notice is answered with button 0,
// which starts the recalculation, and the print options are then left with an empty reply, which
// cancels it.
TEST_F(TicketComparison, KombiPlusRecalculationCancelledRestoresTheRun) {
    enterSystemGame(1, 4, 1);
    core::State& c = core::state();
    c.PatternSystemFlag = true;
    core::state().DrawEvaluationMode = true;
    core::state().TicketAboveThreshold = true;
    core::state().ShowWins = true;
    core::state().AllTicketsOption = true;
    core::state().FirstTicketNumber = 3;
    draws::serviceState().WeekMainGameStakes = rt::Currency::fromInt(7);
    tp.interaction()
        .expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Kombi-Plus"), 0)
        .expectDialog(QStringLiteral("PrintOptions"),
                      [](const platform::Prompt&) { return platform::Reply{}; });
    int16_t position = 0, listFlag = 0;
    draws::RecalculateKombiWins(-1, 0, 0, 0, 1, position, listFlag);
    // Cancelling the options stops the whole run, unlike skipping the notice, which leaves the
    // flag at -1. Even so, the options, game type and week totals have to be back at their old
    // values.
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(core::state().ShowWins);
    EXPECT_TRUE(core::state().AllTicketsOption);
    EXPECT_EQ(core::state().FirstTicketNumber, 3);
    EXPECT_EQ(c.GameType, 4);
    EXPECT_FALSE(draws::serviceState().KombiRecalculation);
    EXPECT_EQ(draws::serviceState().WeekMainGameStakes, rt::Currency::fromInt(7));
}

}  // namespace
}  // namespace numaris::test
