// The message texts of slip printing and the states' limits on system games per slip.
#include "core/catalogue_slips.h"

#include <gtest/gtest.h>

#include "core/game_menus.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "printing/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using core::state;

namespace {
enum class Form { Full, Vew, System };
}  // namespace

TEST(SlipMessages, SystemGamesLimitsOfTheStates) {
    // The row gives the state, the form of system and the games wanted, then what must come back.
    // A limit matters only when more games are wanted than it allows: Bremen VEW 7 allows 2, so 5
    // games are cut to 2, while 2 games pass without a question. With ask at -1 the user is asked
    // before the cut; with 0 the limit is returned at once.
    struct Case {
        const char* name;
        int16_t country;
        Form form;
        int16_t systemIndex, gamesIn, ask;
        int answer;  // -1: no question expected
        // gamesOut is the limit to apply, and 0 means there is none. If the user declines or
        // cancels, games and permanent stay as they were passed in (5 and 9) and ContinueFlag
        // becomes 0, where the other rows expect -1.
        int16_t gamesOut, permanent, continueFlag;
        const char* question;
    } const cases[] = {
        {"Bremen VEW 7 asks", 4, Form::Vew, 7, 5, -1, 0, 2, 0, -1,
         "Es können nur 2 solche Systemspiele pro Schein gespielt werden!"},
        {"Bremen VEW 7 two games", 4, Form::Vew, 7, 2, -1, -1, 0, 0, -1, nullptr},
        {"Bremen full 3", 4, Form::Full, 3, 4, -1, 0, 1, 0, -1,
         "Es kann nur ein solches Systemspiel pro Schein gespielt werden!"},
        {"Bremen VEW 8 without asking", 4, Form::Vew, 8, 4, 0, -1, 1, 0, -1, nullptr},
        {"NRW VEW below 8", 10, Form::Vew, 5, 6, -1, 0, 3, 0, -1,
         "Es können nur 3 solche Systemspiele pro Schein gespielt werden!"},
        {"Brandenburg full 5", 5, Form::Full, 5, 6, 0, -1, 1, 0, -1, nullptr},
        {"Brandenburg full 4", 5, Form::Full, 4, 6, -1, -1, 0, 0, -1, nullptr},
        {"Saarland full 5", 12, Form::Full, 5, 6, 0, -1, 1, 0, -1, nullptr},
        {"Bayern", 2, Form::Full, 9, 6, -1, -1, 0, 0, -1, nullptr},
        {"adapting refused", 4, Form::Vew, 7, 5, -1, 1, 5, 9, 0,
         "Es können nur 2 solche Systemspiele pro Schein gespielt werden!"},
        {"adapting cancelled", 4, Form::Vew, 7, 5, -1, 2, 5, 9, 0,
         "Es können nur 2 solche Systemspiele pro Schein gespielt werden!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestPlatform tp;
        auto& c = state();
        auto& y = systems::state();
        c.CountryNumber = k.country;
        c.TicketMaxTipsSystem = 4;
        c.PaperTicketMode = true;
        c.GamesPerTicket = k.gamesIn;
        y.FullSystemPlayFlag = k.form == Form::Full;
        y.VewPlayFlag = k.form == Form::Vew;
        y.SystemPlayFlag = true;
        if (k.answer >= 0)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8(k.question),
                                           k.answer);
        // 9 is neither 0 nor -1, the values the call writes, so an untouched permanent can be told
        // from a written one.
        int16_t games = k.gamesIn, permanent = 9;
        core::SetSystemGamesLimitMessage(k.systemIndex, games, k.ask, permanent);
        EXPECT_TRUE(tp.interaction().allConsumed());
        // Counts the prompts as well, so a question in a row that expects none is noticed.
        EXPECT_EQ(tp.interaction().asked().size(), k.answer >= 0 ? 1u : 0u);
        EXPECT_EQ(games, k.gamesOut);
        EXPECT_EQ(permanent, k.permanent);
        EXPECT_EQ(c.ContinueFlag, k.continueFlag);
        // The reduced number is returned only through the argument; the setting in the shared
        // state must not change.
        EXPECT_EQ(c.GamesPerTicket, k.gamesIn);
    }
}

TEST(SlipMessages, BerlinAsksForThePermanentSlip) {
    // Berlin first asks about the permanent slip, and that answer decides whether a limit applies.
    // After "no" all 4 games remain allowed and the result is 0. After "yes" 4 exceeds 2, so a
    // second question follows, and permanent ends as -1.
    struct Case {
        int answer;
        int16_t gamesOut, permanent;
        size_t questions;
    } const cases[] = {
        {1, 0, 0, 1},   // "&Nein": no limit, no permanent slip
        {0, 2, -1, 2},  // "&Ja": at most two games, asked to adapt, "&Ja" again
    };
    for (const Case& k : cases) {
        test::TestPlatform tp;
        state().CountryNumber = 3;
        state().PaperTicketMode = true;
        core::state().PrintGeneratedMode = true;
        systems::state().SystemPlayFlag = true;
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Dauerspielschein drucken?"),
                                       k.answer);
        if (k.questions == 2)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Tipps entsprechend"),
                                           0);
        int16_t games = 4, permanent = 9;
        core::SetSystemGamesLimitMessage(2, games, -1, permanent);
        EXPECT_EQ(tp.interaction().asked().size(), k.questions);
        EXPECT_EQ(games, k.gamesOut);
        EXPECT_EQ(permanent, k.permanent);
    }
}

TEST(SlipMessages, PromptsAndStatusTexts) {
    test::TestPlatform tp;
    auto& c = state();
    c.ExtraLottery1Name = QStringLiteral("SPIEL 77");
    c.ExtraLottery2Name = QStringLiteral("SUPER 6");
    // Each lottery is named by its own condition: the first while it is not marked as played, the
    // second when the argument is -1. One name takes "Feld", two take "Felder" joined by "und".
    struct Mark {
        bool firstPlayed;
        int16_t second;
        const char* text;
    } const marks[] = {
        {false, 0, "Feld für SPIEL 77 markieren?"},
        {false, -1, "Felder für SPIEL 77 und SUPER 6 markieren?"},
        {true, -1, "Feld für SUPER 6 markieren?"},
    };
    for (const Mark& m : marks) {
        c.ExtraLottery1Played = m.firstPlayed;
        core::AskMarkFields(m.second);
        EXPECT_EQ(c.MessageLines[1], QString::fromUtf8(m.text));
    }
    core::gameMenus().GameFormTitle = QStringLiteral("6 aus 49");
    // The slip is described by kind and game title, by 'Glücksspirale', or just as "Lottoschein"
    // when NotPolandActive is false. The port in brackets is left out when printing goes through
    // Windows.
    struct Insert {
        bool spiral, notPoland, windows;
        const char* line1;
        const char* line2;
    } const inserts[] = {
        {false, true, false, "Bitte 'Normal-Schein 6 aus 49' in Drucker", "'Slipper (LPT1:)' einlegen,"},
        {true, true, true, "Bitte Schein 'Glücksspirale' in Drucker", "'Slipper' einlegen,"},
        {false, false, false, "Bitte Lottoschein in Drucker", "'Slipper (LPT1:)' einlegen,"},
    };
    for (const Insert& k : inserts) {
        c.GluecksspiraleGame = k.spiral;
        c.NotPolandActive = k.notPoland;
        printing::state().SlipPrinterViaWindows = k.windows;
        core::AskInsertTicket(QString(), QStringLiteral("Normal"), QStringLiteral("Slipper"),
                              QStringLiteral("LPT1:"));
        EXPECT_EQ(c.MessageLines[1], QString::fromUtf8(k.line1));
        EXPECT_EQ(c.MessageLines[2], QString::fromUtf8(k.line2));
        EXPECT_EQ(c.MessageLines[3],
                  QStringLiteral("den Drucker 'On-Line' schalten und die 'Ok'-Schaltfläche drücken."));
    }
    core::state().CommandTitle = QStringLiteral("Spielschein drucken");
    EXPECT_EQ(core::SlipPromptTitle(), QStringLiteral("Spielschein drucken"));
    // One variable serves both calls below, so each has to replace the text and not append to it.
    QString text;
    core::SetGameNotPlayedText(7, text);
    EXPECT_EQ(text, QStringLiteral("Spiel 7 wird nicht gespielt."));
    core::SetPointOutsideMessage(text);
    EXPECT_EQ(text, QStringLiteral("Gewählter Punkt außerhalb des Spielschein-Feldes!"));
    core::SetNegativePositionMessage();
    EXPECT_EQ(c.MessageLines[4], QStringLiteral("linken Rand."));
}

// Despite its name the test walks a fixed grid: 25 countries, 16 indexes and 5 game counts, 2000
// calls in all. Values outside the ranges used above are included, and 32767 is the largest
// int16_t.
TEST(SlipMessages, RandomLimitsStayInRange) {
    test::TestPlatform tp;
    for (int country = -2; country <= 22; ++country) {
        for (int index = -3; index <= 12; ++index) {
            for (const int16_t games : {int16_t(-5), int16_t(0), int16_t(1), int16_t(4), int16_t(32767)}) {
                state().CountryNumber = int16_t(country);
                state().TicketMaxTipsSystem = int16_t(index * 1000);
                // In C++ -3 % 2 is -1, so comparing with 0 instead of 1 makes negative odd indexes
                // count as odd too. Exactly one of the two flags is set in each round.
                systems::state().VewPlayFlag = index % 2 != 0;
                systems::state().FullSystemPlayFlag = index % 2 == 0;
                int16_t out = games, permanent = 0;
                // With ask at 0 no question is expected, so no reply is queued.
                core::SetSystemGamesLimitMessage(int16_t(index), out, 0, permanent);
                EXPECT_GE(out, 0);
                // The result is either "no limit" or a real reduction. For -5, 0 and 1 games only
                // 0 can meet both checks; for 4 games 1 to 3 are possible as well.
                EXPECT_TRUE(out == 0 || out < games);
            }
        }
    }
}
