/*
 * Runs the standard games of a ticket through checking, entering, listing and editing, with the
 * dialogs replaced by scripted actions. A record is looked for in the ticket's folder or in the
 * common one; CheckStandardGames() reports through found and missing and may ask the user or open
 * the number grid. The scripted grid works on the session object passed in the prompt, and what it
 * enters ends up in the file that the tests read back. Command number, mode flags and titles come
 * from the global state and decide which questions appear, so they have to be set before each
 * call.
 */
#include "tickets/standard_games.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/recording_surface.h"
#include "printing/install_slots.h"
#include "runtime/record_file.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_number_form.h"
#include "tickets/tip_file.h"

using namespace numaris;
using platform::PromptKind;
using tickets::StandardGameRecord;

namespace {

// Game k, counted from 0, gets the numbers k + 1 to k + 6, so the second game is 2 to 7. A count
// up to 14 matches the marks set here. With -1 for run weeks or next print the marker stays 0,
// which means that nothing is fixed.
StandardGameRecord games(int count, int16_t runWeeks = -1, int16_t nextPrint = -1) {
    StandardGameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Magic = tickets::kValidMarker;
    std::memset(r.GameMarks, ' ', sizeof r.GameMarks);
    // The marks are the byte values 1 and 0, not the characters; places after the fourteenth would
    // keep the blank.
    for (int k = 0; k < 14; ++k) r.GameMarks[k] = k < count ? 1 : 0;
    for (int k = 0; k < count; ++k)
        for (int p = 0; p < 6; ++p) r.Rows[k * 6 + p] = static_cast<char>(k + p + 1);
    if (runWeeks >= 0) {
        r.RunMarker = 12345;
        r.RunWeeks = runWeeks;
    }
    if (nextPrint >= 0) {
        r.NextPrintMarker = 12345;
        r.NextPrint = nextPrint;
    }
    return r;
}

// The grid of the editor, scripted: OK with these rows.
test::ScriptedInteraction::Action gridWith(std::vector<std::vector<int16_t>> rows) {
    // The rows are captured by value because the action runs later, inside the code under test,
    // when the argument is long gone.
    return [rows](const platform::Prompt& p) {
        // The context carries a pointer, so the rows go into the caller's own session. Another
        // type in the context would make any_cast throw.
        auto* s = std::any_cast<generation::NumberGridSession*>(p.context);
        s->Rows = rows;
        platform::Reply r;
        r.accepted = true;
        return r;
    };
}

class StandardGames : public ::testing::Test {
  protected:
    void SetUp() override {
        systems::InitPatternTables();
        test::enterTicketGame();
        auto& t = tickets::state();
        // Both paths depend on the game and folder in the global state, so they are built after
        // enterTicketGame().
        t.TipFilePath = tickets::GetTicketFilePath(core::state().TicketFolder);
        t.ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
        // The folder of ticket 1 has to exist before a record can be written into it.
        QDir().mkpath(test::dataPath(QStringLiteral("00001")));
        // The number of games that applies when no standard games are counted, seen again as 10 in
        // the extra lottery test.
        core::state().MaxTipsPerTicket = 10;
        core::gameMenus().GameSystemTitle = QStringLiteral("Lotto am Samstag (Normalspiel)");
    }
    // The default name lies in the ticket's folder and is the local record; the same name without
    // the folder is the one for the whole system.
    void put(const StandardGameRecord& r, const QString& name = QStringLiteral("00001/LD49STDS.GER")) {
        test::putRecord(name, 300, 1, rt::recordToBytes(r));
    }
    int16_t found = 0, missing = 0;
    void check() {
        // Both results are cleared first, so a value left by an earlier call cannot pass for a new
        // one.
        found = missing = 0;
        tickets::CheckStandardGames(0, found, missing);
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(StandardGames, QuestionsAndTheirAbsence) {
    // A comparison of the standard games only over several tickets asks nothing.
    core::state().StandardGamesOnly = true;
    // With several tickets a question for each would stop the run, so the lack of games is only
    // reported as missing = -1.
    core::state().MultiTicketRun = true;
    check();
    EXPECT_EQ(found, 0);
    EXPECT_EQ(missing, -1);
    EXPECT_TRUE(tp.interaction().asked().empty());
    // One ticket: the question, "&Weiter" goes on without games.
    core::state().MultiTicketRun = false;
    // The last argument picks the button: 1 is "&Weiter", as the captions below confirm.
    tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele für Lotto am Samstag", 1);
    check();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().back().buttons.value(0), QStringLiteral(" &Neu eingeben"));
    EXPECT_EQ(tp.interaction().asked().back().buttons.value(1), QStringLiteral("&Weiter"));
    EXPECT_EQ(found, 0);
    EXPECT_FALSE(core::state().StandardGameMode);
    // Printing the standard games of a system game asks nothing.
    core::state().StandardGamesOnly = false;
    core::state().PrintStandardMode = core::state().PrintCommandMode = true;
    systems::state().SystemPlayFlag = true;
    check();
    // asked() collects over the whole test, so a count that stays at 1 means that this call asked
    // nothing.
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    // Of a normal game: "OK" and "Abbrechen"; "Abbrechen" ends the command.
    systems::state().SystemPlayFlag = false;
    // Button 1 is now "Abbrechen", which sets ContinueFlag to 0 and so ends the command.
    tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele", 1);
    check();
    EXPECT_EQ(tp.interaction().asked().back().buttons.size(), 2);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(StandardGames, NewEntryOpensTheGridAndItsGamesCount) {
    auto& c = core::state();
    core::state().PlainGenerateMode = true;
    tp.interaction().expectMessage("HINWEIS", "Keine Standardspiele", 0);
    // Button 0 of the question leads here. The dialogs must be queued in the order in which they
    // open.
    tp.interaction().expectDialog("VorzugsStandardZahlen",
                                  gridWith({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
    check();
    EXPECT_TRUE(tp.interaction().allConsumed());
    // There was no file at the start, but the games just entered count as found.
    EXPECT_EQ(found, -1);
    EXPECT_EQ(c.GamesPerTicket, 2);
    const auto rec = rt::recordFromBytes<StandardGameRecord>(test::fileRecord("00001/LD49STDS.GER", 300, 1));
    // One byte for each number, six for each game: 0a, 0b and 0c are 10, 11 and 12. The two games
    // set two marks, and the third stays 0.
    EXPECT_EQ(QByteArray(rec.Rows, 12), QByteArray::fromHex("0102030405060708090a0b0c"));
    EXPECT_EQ(QByteArray(rec.GameMarks, 3), QByteArray::fromHex("010100"));
    EXPECT_FALSE(core::state().StandardGameMode);
}

TEST_F(StandardGames, TheExtraLotteryChangeCountsNoGamesAndSetsNoTitle) {
    auto& c = core::state();
    // Three games are stored, so the count below tells the cases apart: command 2010 leaves it at
    // 10, while the print with command 3001 takes 3.
    put(games(3));
    core::state().CommandId = 2010;
    core::state().PrintCommandMode = true;
    core::state().CommandTitle = QStringLiteral("SPIEL 77/SUPER 6 ändern (Standardspiele)");
    c.ExtraLotteryActive = true;
    check();
    EXPECT_EQ(found, -1);
    EXPECT_EQ(c.GamesPerTicket, 10);
    EXPECT_FALSE(c.PauseBeforeTicket);
    printing::installSlots();  // the print form is loaded through the printing's slot
    EXPECT_TRUE(tp.interaction().allConsumed());
    // A print of generated games with standard games: the extra-lottery choice under its own title.
    core::state().CommandId = 3001;
    // The title is caught while the dialog is open, since that is the moment at which it has to be
    // right.
    QString titleDuring;
    tp.interaction().expectDialog("Spiel77Print", [&](const platform::Prompt&) {
        titleDuring = core::state().CommandTitle;
        return platform::Reply{0, {}, true};
    });
    c.ExtraLotteryName = QStringLiteral("SPIEL 77");
    check();
    EXPECT_EQ(c.GamesPerTicket, 3);
    EXPECT_TRUE(c.PauseBeforeTicket);
    // Put together from ExtraLotteryName and GameSystemTitle, which both have to be set before the
    // check.
    EXPECT_EQ(titleDuring, QStringLiteral("SPIEL 77 Druckausgabe  ---  Lotto am Samstag (Normalspiel)"));
}

TEST_F(StandardGames, TheListShowsTheTicketHeadForLocalGamesOnly) {
    printing::installSlots();  // the games through the tip listing
    auto& c = core::state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    test::openListingWindow(QStringLiteral("Standardspiele"));
    core::state().ScreenOutput = true;
    c.PlayExtraLottery1 = true;
    c.GamesPerTicket = 10;
    // One local record with nothing fixed and one for the whole system with ten weeks. The second
    // nextPrint works out as 1410; its expected line stops before the date, so the date text is
    // not checked here.
    struct Case {
        int16_t runWeeks, nextPrint;
        bool local;
        const char* title;
        const char* runLine;
    } cases[] = {
        {-1, -1, true, "Vorgegebene Standardspiele (Lokal)",
         "Laufzeit (Wochen): Keine festgelegt  ---  Nächster Druck: Beliebig"},
        {10, 52 + 52 * 26 + 6, false, "Vorgegebene Standardspiele (Systemweit)",
         "Laufzeit (Wochen): 10  ---  Nächster Druck: "},
    };
    for (const Case& k : cases) {
        put(games(2, k.runWeeks, k.nextPrint),
            k.local ? QStringLiteral("00001/LD49STDS.GER") : QStringLiteral("LD49STDS.GER"));
        // The local file of the first case would otherwise still be there and be found for this
        // ticket.
        if (!k.local) QFile::remove(test::dataPath("00001/LD49STDS.GER"));
        c.ContinueFlag = -1;
        int16_t scope = -1;
        tickets::LoadStandardGames(4, scope);
        // -1 stands for local and 0 for the whole system, the same values that
        // GetStandardScopeCaption() takes.
        t.LocalScope = scope == -1;
        // Starts with the opposite of what is expected, so the check fails if the listing is never
        // called.
        bool headShown = !k.local;
        QString head;
        // What the head shows when the block lists the games.
        auto& rows = generation::printFormHooks().ShowTipsNumeric;
        const auto listing = rows;
        rows = [&, listing](bool withHits, bool filledOnly) {
            headShown = core::state().TicketHeadVisible;
            head = core::state().HeadLines.at(1);
            listing(withHits, filledOnly);
        };
        QStringList page;
        // Set again so that the listing starts with a running command, whatever the loading left
        // behind.
        c.ContinueFlag = -1;
        // The list asks for its output options first; OK keeps them as loaded.
        tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt&) {
            platform::Reply r;
            r.accepted = true;
            return r;
        });
        // The page is read while the program waits for a key, then Escape ends the wait. If the
        // output device is no RecordingSurface, the cast gives null, the page stays empty and the
        // line checks fail.
        tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            if (auto* box = dynamic_cast<platform::RecordingSurface*>(sh.OutputDevice))
                page = box->page(box->pageCount() - 1).textLines();
            return test::pageKey(shell::nav_key::Escape)(p);
        });
        tickets::ListStandardGames(QStringLiteral("Standardspiele"), -1);
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(headShown, k.local);
        EXPECT_EQ(head, QString::fromUtf8(k.title));
        // filter() looks for parts of lines, so this means exactly one line that contains the
        // text.
        EXPECT_TRUE(page.filter(QString::fromUtf8(k.runLine)).size() == 1) << page.join('\n').toStdString();
        EXPECT_EQ(page.filter("Spiel  1:  1, 2, 3, 4, 5, 6").size(), 1) << page.join('\n').toStdString();
        // Closes the number file before the next case writes and removes files.
        tickets::CloseNumberFile(t.CurrentFileName, 0);
    }
}

TEST_F(StandardGames, AGridRestartSwitchesTheTicketAndShowsItAgain) {
    auto& c = core::state();
    core::state().CommandId = 2011;
    core::state().PreferredNumbersMode = true;
    // Three dialogs follow each other: the grid asks for a restart, the ticket switch opens, then
    // the grid opens again.
    tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt& p) {
        std::any_cast<generation::NumberGridSession*>(p.context)->RestartRequest = true;
        return platform::Reply{};
    });
    // The ticket switch proposes the current ticket; it is left with Abbrechen here.
    int16_t commandDuring = 0;
    QString proposed;
    tp.interaction().expectDialog("ScheinNummer", [&](const platform::Prompt& p) {
        auto* form = std::any_cast<tickets::TicketNumberForm*>(p.context);
        commandDuring = core::state().CommandId;
        proposed = form->field();
        // Leaving with Escape keeps ticket 1, which is why the numbers are later found in folder
        // 00001.
        form->esc();
        return platform::Reply{};
    });
    tp.interaction().expectDialog("VorzugsStandardZahlen", [](const platform::Prompt& p) {
        auto* s = std::any_cast<generation::NumberGridSession*>(p.context);
        EXPECT_TRUE(s->PreferredNumbers);
        // In this mode the grid delivers a pool of single numbers and not rows of games.
        s->Pool = {3, 9, 27};
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    // Head lines, line count and title are filled so that the checks after the call can show that
    // the ticket switch did not lose them.
    core::state().HeadLines[1] = QStringLiteral("Kopf 1");
    core::state().HeadLines[2] = QStringLiteral("Kopf 2");
    c.LineCount = 2;
    core::state().CommandTitle = QStringLiteral("Vorzugszahlen eingeben/ändern");
    tickets::EditStandardGames(0);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The switch runs under its own command number 6001, and 2011 is back once it is done.
    EXPECT_EQ(commandDuring, 6001);
    EXPECT_EQ(proposed, QStringLiteral("1"));
    EXPECT_EQ(core::state().CommandId, 2011);
    EXPECT_EQ(core::state().CommandTitle, QStringLiteral("Vorzugszahlen eingeben/ändern"));
    EXPECT_EQ(core::state().HeadLines.at(2), QStringLiteral("Kopf 2"));
    EXPECT_EQ(c.LineCount, 2);
    const auto rec =
        rt::recordFromBytes<tickets::VorzugRecord>(test::fileRecord("00001/LV49PARS.GER", 100, 1));
    EXPECT_EQ(rec.Magic, 12345);
    // Flags count from 0, so the numbers 3 and 27 are at 2 and 26. Flags[3] would be number 4,
    // which was not chosen.
    EXPECT_EQ(rec.Flags[2], 1);
    EXPECT_EQ(rec.Flags[26], 1);
    EXPECT_EQ(rec.Flags[3], 0);
}

TEST_F(StandardGames, ScopeCaptionAndExtraFactors) {
    EXPECT_EQ(tickets::GetStandardScopeCaption(-1), QStringLiteral("Lokal"));
    EXPECT_EQ(tickets::GetStandardScopeCaption(0), QStringLiteral("Systemweit"));
    auto& c = core::state();
    auto& t = tickets::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    t.StandardExtraNumber1 = 1234567;
    t.StandardExtraNumber2 = 234567;
    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    core::state().SuperzahlActive = true;
    week.Factor1 = 0;
    // A value other than 0, so the 0 expected below proves that the factor of the lottery not
    // played is cleared.
    week.Factor2 = 55;
    t.NoTicketRecord = true;
    tickets::SetExtraGameFactors();
    // A float holds whole numbers exactly up to 16777216, so 1234567 can be compared without
    // tolerance.
    EXPECT_EQ(week.Factor1, 1234567.0f);
    EXPECT_EQ(week.Factor2, 0.0f);
    // With SuperzahlActive set, the third factor takes the first extra number as well.
    EXPECT_EQ(week.Factor3, 1234567.0f);
    EXPECT_FALSE(t.NoTicketRecord);
}
