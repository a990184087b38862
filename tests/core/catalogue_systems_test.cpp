// The message texts of the lottery systems.
#include "core/catalogue_systems.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "generation/standins.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

TEST(SystemMessages, FileQuestionsAndNotices) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.SystemName = QStringLiteral("X");
    c.TicketNumberText = QStringLiteral(" 5");
    c.ExtraLotteryName = QStringLiteral("SPIEL 77");
    struct Case {
        int16_t ask, code;
        const char* line1;
        const char* line2;
    } const cases[] = {
        {-1, 6013, "Spielfertiges  System 'X'", " löschen?"},
        {0, 6013, "Spielfertiges  System 'X'", "  nicht gefunden!"},
        {-1, 6014, "Auswahl- System 'X'", " löschen?"},
        {-1, 6015, "Auswahl-Zahlen für System 'X'", " in  Schein 5 löschen?"},
        {0, 6016, "SPIEL 77 für System 'X'", " in  Schein 5  nicht gefunden!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        core::SetSystemFileMessage(k.ask, k.code);
        EXPECT_EQ(c.MessageLines[1], QString::fromUtf8(k.line1));
        EXPECT_EQ(c.MessageLines[2], QString::fromUtf8(k.line2));
    }
    for (const int16_t n : {0, 1}) {
        core::SetTooFewNumbersMessage(n);
        EXPECT_EQ(c.MessageLines[1], QStringLiteral("Keine oder zu wenige Auswahl-Zahlen!"));
    }
    core::SetTooFewNumbersMessage(4);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Keine oder zu wenige Auswahl-Zahlen (3)!"));
    systems::state().SystemLocationText = QStringLiteral(" (im Lottoverzeichnis)");
    core::AskDeleteDuplicateSystem(QString());
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("System 'X' (im Lottoverzeichnis) ist schon vorhanden!"));
    core::AskDeleteExistingFile(QStringLiteral("SPIEL 77"));
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Vorhandene SPIEL 77-Datei löschen?"));
    core::SetMissingSystemDirMessage(QStringLiteral("SYSTEME\\"));
    EXPECT_EQ(c.MessageLines[2], QStringLiteral("Verzeichnis: 'SYSTEME\\'"));
}

TEST(SystemMessages, InvalidNumbersAndSystemTypes) {
    test::TestPlatform tp;
    auto& c = core::state();
    systems::state().CurrentGame = 3;
    systems::state().PrintTicketIndex = 2;
    int16_t number = 50;
    core::SetInvalidNumbersMessage(number, QString(), false);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Unzulässige Zahl 50 in Schein 2/Spiel 3"));
    EXPECT_EQ(c.MessageLines[2], QStringLiteral("Spiel wird nicht gespielt."));
    EXPECT_EQ(number, 0);
    core::SetInvalidNumbersMessage(number, QStringLiteral("50, 60"), true);
    EXPECT_EQ(c.MessageLines[1],
              QStringLiteral("Unzulässige Zahl(en) '50, 60' in Spiel 3. Zahl(en) wurde(n) gelöscht."));
    c.OwnSystemMode = true;
    core::SetSystemTypeDiffMessage(QStringLiteral(" VEW 66"), QStringLiteral(" VEW 132"));
    EXPECT_EQ(c.MessageLines[2], QStringLiteral("eigenen Systems und dem aktiven Systemtyp!"));
    EXPECT_EQ(c.MessageLines[5], QStringLiteral("Gespeicherter Systemtyp:  VEW 132"));
    EXPECT_EQ(c.MessageLines[7], QStringLiteral("Aktiven Systemtyp ändern?"));
}

TEST(SystemMessages, BadSystemInformation) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& y = systems::state();
    c.GameTypeCode = QStringLiteral("KOM");
    c.GameType = 4;
    c.GameTypeCaptions[4] = QStringLiteral("&Kombi-Plus");
    c.GameTypeCaptions[2] = QStringLiteral("&Vollsystem");
    c.CurrentWeekDigits = QStringLiteral(" 5");
    c.CurrentYearDigits = QStringLiteral("126");
    c.TicketNumberText = QStringLiteral(" 7");
    c.SystemCount = 10;
    c.SystemNumber = 52;
    y.SystemNumberTable[1] = 52;
    y.SystemSizeTable[1] = 12;
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.GameCount = 2;
    week.NumbersPerTip = 12;
    int16_t restorable = 0;
    int16_t lines = 0;
    core::SetBadSystemInfoMessage(QStringLiteral("KOM"), QStringLiteral("Kombi-Plus 01"), restorable, 4,
                                  lines);
    EXPECT_EQ(restorable, -1);
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(c.MessageLines[1],
              QStringLiteral(
                  "Für 5/126 ist eine unzulässige System-Information gespeichert! (Schein 7, Kombi-Plus)"));
    EXPECT_EQ(c.MessageLines[2],
              QStringLiteral("Vermutlich handelt es sich um ein Kombi-Plus 01 mit 2 Spielen."));
    EXPECT_EQ(c.NumbersPerTip, 12);
    // No stored number count: nine lines and no repair.
    week.NumbersPerTip = 0;
    core::SetBadSystemInfoMessage(QStringLiteral("KOM"), QString(), restorable, 2, lines);
    EXPECT_EQ(restorable, 0);
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(c.MessageLines[2],
              QStringLiteral("Erwartet wurde ein Kombi-Plus, gefunden wurde ein Vollsystem."));
    EXPECT_EQ(c.NumbersPerTip, -1);
}
