// The message texts of the lottery systems.
#include "core/catalogue_systems.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "core/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

// The entries return nothing; each leaves its text in MessageLines of the shared state, counted
// from 1. A check has to stand directly after its call, because the next entry writes into the
// same lines.
TEST(SystemMessages, FileQuestionsAndNotices) {
    test::TestPlatform tp;
    auto& c = core::state();
    c.SystemName = QStringLiteral("X");
    // The number carries its own leading blank. The expected "Schein 5" has just one blank before
    // the digit, so the blank must not be doubled when the text is joined.
    c.TicketNumberText = QStringLiteral(" 5");
    c.ExtraLotteryName = QStringLiteral("SPIEL 77");
    struct Case {
        // An ask of -1 gives the question " löschen?", 0 gives the notice " nicht gefunden!". The
        // code picks the kind of file: 6013 and 6014 name only the system, 6015 adds the ticket
        // number, and 6016 puts ExtraLotteryName in front. Double blanks belong to the exact
        // texts.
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
    // The bracketed count is one less than the argument: 4 prints "(3)". For 0 and 1 that would be
    // -1 and 0, so the brackets are left out.
    for (const int16_t n : {0, 1}) {
        core::SetTooFewNumbersMessage(n);
        EXPECT_EQ(c.MessageLines[1], QStringLiteral("Keine oder zu wenige Auswahl-Zahlen!"));
    }
    core::SetTooFewNumbersMessage(4);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Keine oder zu wenige Auswahl-Zahlen (3)!"));
    // The location text brings its own leading blank and follows the closing quote of the name
    // directly.
    systems::state().SystemLocationText = QStringLiteral(" (im Lottoverzeichnis)");
    // With an empty argument the name in the message is 'X', the value of SystemName set at the
    // start of the test.
    core::AskDeleteDuplicateSystem(QString());
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("System 'X' (im Lottoverzeichnis) ist schon vorhanden!"));
    core::AskDeleteExistingFile(QStringLiteral("SPIEL 77"));
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Vorhandene SPIEL 77-Datei löschen?"));
    // The trailing backslash of the directory stays inside the quotes; it is doubled here only as
    // a C++ escape.
    core::SetMissingSystemDirMessage(QStringLiteral("SYSTEME\\"));
    EXPECT_EQ(c.MessageLines[2], QStringLiteral("Verzeichnis: 'SYSTEME\\'"));
}

TEST(SystemMessages, InvalidNumbersAndSystemTypes) {
    test::TestPlatform tp;
    auto& c = core::state();
    systems::state().CurrentGame = 3;
    core::state().PrintTicketIndex = 2;
    // The number is passed by reference. The first call prints 50 and then sets the variable to 0,
    // so the second call starts with 0 and can get "50, 60" only from its list argument.
    int16_t number = 50;
    core::SetInvalidNumbersMessage(number, QString(), false);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Unzulässige Zahl 50 in Schein 2/Spiel 3"));
    EXPECT_EQ(c.MessageLines[2], QStringLiteral("Spiel wird nicht gespielt."));
    EXPECT_EQ(number, 0);
    // List and flag change together here. The text then names only game 3 without the ticket and
    // reports the numbers as deleted, where the first call says that the game is not played.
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
    // The captions hold a menu ampersand which must not reach the message: "&Kombi-Plus" is
    // expected as "Kombi-Plus".
    c.GameTypeCaptions[4] = QStringLiteral("&Kombi-Plus");
    c.GameTypeCaptions[2] = QStringLiteral("&Vollsystem");
    // Week and year are shortened for display. " 5" loses its blank and "126" its first digit,
    // which gives "5/26".
    c.CurrentWeekDigits = QStringLiteral(" 5");
    c.CurrentYearDigits = QStringLiteral("126");
    c.TicketNumberText = QStringLiteral(" 7");
    c.SystemCount = 10;
    c.SystemNumber = 52;
    // Entry 1 of both tables describes system 52 with 12 numbers. That agrees with the
    // NumbersPerTip stored in the ticket week below, so the first call has consistent data for its
    // repair.
    y.SystemNumberTable[1] = 52;
    y.SystemSizeTable[1] = 12;
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.GameCount = 2;
    week.NumbersPerTip = 12;
    // Both variables are outputs. They start at 0, so the -1 and the 4 checked below must have
    // been written by the call.
    int16_t restorable = 0;
    int16_t lines = 0;
    core::SetBadSystemInfoMessage(QStringLiteral("KOM"), QStringLiteral("Kombi-Plus 01"), restorable, 4,
                                  lines);
    EXPECT_EQ(restorable, -1);
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(c.MessageLines[1],
              QStringLiteral(
                  "Für 5/26 ist eine unzulässige System-Information gespeichert! (Schein 7, Kombi-Plus)"));
    EXPECT_EQ(c.MessageLines[2],
              QStringLiteral("Vermutlich handelt es sich um ein Kombi-Plus 01 mit 2 Spielen."));
    // The repair also takes the stored count of 12 over into the shared state, beside the texts it
    // writes.
    EXPECT_EQ(c.NumbersPerTip, 12);
    // No stored number count: nine lines and no repair.
    week.NumbersPerTip = 0;
    // The 2 selects caption 2, the "Vollsystem" that was found, while GameType 4 still names the
    // expected type. Since restorable enters with -1 from the first call, the 0 below shows that
    // the entry resets it.
    core::SetBadSystemInfoMessage(QStringLiteral("KOM"), QString(), restorable, 2, lines);
    EXPECT_EQ(restorable, 0);
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(c.MessageLines[2],
              QStringLiteral("Erwartet wurde ein Kombi-Plus, gefunden wurde ein Vollsystem."));
    // Without a stored count the 12 from the first call must not survive; -1 takes its place.
    EXPECT_EQ(c.NumbersPerTip, -1);
}

TEST(SystemMessages, DialogOwnSystemAndConversionLines) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& y = systems::state();
    c.SystemName = QStringLiteral("06-ABC");
    c.SystemPath = QStringLiteral("00001\\06-ABC.DAT");
    // The lower bound of the selection count is one more than the row width: 6 gives "zwischen 7
    // und 49", with HighestNumber as the upper bound.
    c.RowWidth = 6;
    c.HighestNumber = 49;
    c.ExtraLotteryName = QStringLiteral("SPIEL 77");
    c.CountryName = QStringLiteral("Bayern");
    // The argument 7 of SetCountryDiffMessage is an index into this table. CountryName holds the
    // currently set country, a separate value.
    c.CountryNames[7] = QStringLiteral("Hessen");
    core::state().TicketCount = 12;
    core::state().CommandTitle = QStringLiteral("Eigene Systeme bearbeiten");
    y.SystemRowCount = 120;
    y.HalvoScaledUpperLimit = 80;
    // The entries have different parameters, so each call is wrapped in a function without any. A
    // row checks one line only; an entry with two lines of interest appears twice.
    struct Case {
        std::function<void()> entry;
        int line;
        const char* text;
    } const cases[] = {
        {[] { core::SetBadSystemNameMessage(); }, 1, "Unzulässiger oder kein System-Name!"},
        {[] { core::AskKeepSystemName(); }, 1,
         "System-Name '06-ABC' entspricht nicht den 'Numaris'-Konventionen."},
        {[] { core::SetDriveErrorMessage(QStringLiteral("a:")); }, 1,
         "Fehler bei der Anwahl von Laufwerk a:!"},
        {[] { core::SetGuaranteeDeleteMessage(QStringLiteral("G1")); }, 1,
         "Garantie-System 'G1' kann nicht gelöscht werden."},
        {[] { core::SetSelectionCountRangeMessage(); }, 1,
         "Die Anzahl der Auswahl-Zahlen muß zwischen 7 und 49 liegen!"},
        {[] { core::SetNotDefinedMessage(); }, 1, "Eigene Systeme noch nicht definiert!"},
        {[] { core::SetNoSelectionMessage(); }, 1, "Sie haben kein SPIEL 77 gewählt."},
        {[] { core::SetNoGamesMessage(); }, 1, "Noch keine Spiele  vorhanden!"},
        {[] { core::SetFilterReducedMessage(); }, 2, " von 120 auf 80 reduziert."},
        {[] { core::SetGenerateMethodMessage(QStringLiteral("Spielreihen")); }, 1,
         "Die Spielreihen können  z u f ä l l i g"},
        {[] { core::SetAvoidDuplicatesMessage(); }, 3,
         "s e h r  lange Rechenzeiten bedeuten, da dafür jede neue Spiel-"},
        {[] { core::SetCountryDiffMessage(7); }, 2, "und dem Land, für das der Tipp erzeugt wurde (Hessen)."},
        {[] { core::SetCountryDiffMessage(7); }, 4,
         "Dies ist nicht zulässig, da es bei der Auswertung Probleme geben kann!"},
        {[] { core::AskGenerateLosNumbers(); }, 1, "Sie brauchen 12 SPIEL 77 Losnummern!"},
        {[] { core::SetLosNumbersShortMessage(); }, 2, "SPIEL 77 wird nicht berücksichtigt."},
        {[] { core::SetConvertingText(QStringLiteral("ALT")); }, 1,
         "'ALT'-Datei wird konvertiert (TEXT-Format)."},
        {[] { core::SetConvertingText(QStringLiteral("ALT")); }, 2, "Konvertiere Spiel       "},
        {[] { core::SetFormatPresentMessage(); }, 1,
         "System '00001\\06-ABC.DAT' ist schon im 'Numaris' Format!"},
        {[] { core::SetForeignSystemFileMessage(QStringLiteral("X.TXT")); }, 2,
         "Datei 'X.TXT' ist aber keine!"},
        {[] { core::SetUnknownForeignCodeMessage(17); }, 1, "Unbekannter 'Pennavo' Systemcode. 17"},
        {[] { core::SetSystemConvertedMessage(0, QStringLiteral("A"), QString(), 9); }, 2,
         "System-Datei '00001\\06-ABC.DAT'  mit  9 Spielen"},
    };
    // One platform and one set of inputs serve all rows. A variant that needs another state
    // belongs after the loop, otherwise it would change the rows behind it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        k.entry();
        EXPECT_EQ(c.MessageLines[k.line], QString::fromUtf8(k.text));
    }
    // Counts and variants.
    for (const auto& [banks, text] : std::vector<std::pair<int16_t, const char*>>{
             {0, "Es können maximal 6 Spiele erzeugt werden!"},
             {2, "Mit 2 Bankzahl(en) können maximal 6 Spiele erzeugt werden!"}}) {
        // A bank count of 0 drops the opening phrase about bank numbers; 2 puts it in front. The
        // limit of 6 comes from the argument in both cases.
        core::state().BankNumberCount = banks;
        core::SetBankNumberLimitMessage(6);
        EXPECT_EQ(c.MessageLines[1], QString::fromUtf8(text));
    }
    core::state().PrintCommandMode = true;
    core::SetCountryDiffMessage(7);
    EXPECT_EQ(c.MessageLines[4],
              QStringLiteral("Dies ist nicht zulässig, da es beim Druck Probleme geben kann!"));
    // With -1 the message gets a third line for the second file 'B'. The table row above passes 0
    // and an empty name instead.
    core::SetSystemConvertedMessage(-1, QStringLiteral("A"), QStringLiteral("B"), 9);
    EXPECT_EQ(c.LineCount, 3);
    EXPECT_EQ(c.MessageLines[3], QStringLiteral(" und Auswahl-Zahlen-Datei 'B'"));
    // The second line appears only for own systems outside conversion: (true, false) gives 2
    // lines, and conversion brings it back to 1.
    for (const auto& [own, convert, count] :
         std::vector<std::tuple<bool, bool, int16_t>>{{false, false, 1}, {true, false, 2}, {true, true, 1}}) {
        c.OwnSystemMode = own;
        y.ConvertMode = convert;
        core::SetNoSystemMessage();
        EXPECT_EQ(c.LineCount, count);
    }
}

TEST(SystemMessages, FileErrorShowsItsNoteOnce) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& y = systems::state();
    c.SystemName = QStringLiteral("X");
    y.SystemLocationText = QStringLiteral(" (im Lottoverzeichnis)");
    y.SystemFileNote = QStringLiteral("Zeile 3 ist zu kurz.");
    QString problem;
    core::SetSystemFileErrorMessage(QStringLiteral("keine Spiele"));
    EXPECT_EQ(c.LineCount, 4);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("System 'X'"));
    EXPECT_EQ(c.MessageLines[3], QStringLiteral(" hat keine Spiele!"));
    EXPECT_EQ(c.MessageLines[4], QStringLiteral("Zeile 3 ist zu kurz."));
    EXPECT_TRUE(y.SystemFileNote.isEmpty());
    y.ConvertMode = true;
    y.SystemFileNote = QStringLiteral("Notiz");
    // This entry writes no dialog itself but puts the problem text into its argument, so it has to
    // run before the error message that takes it. In convert mode "Datei" replaces "System" and
    // the waiting note is not counted, which leaves 3 lines.
    core::SetBadStructureMessage(problem);
    core::SetSystemFileErrorMessage(problem);
    EXPECT_EQ(c.LineCount, 3);
    EXPECT_EQ(c.MessageLines[1], QStringLiteral("Datei 'X'"));
    EXPECT_EQ(c.MessageLines[3], QStringLiteral(" hat falsche Struktur!"));
}

TEST(SystemMessages, GenerateSystemTextSizesItsCounter) {
    test::TestPlatform tp;
    auto& c = core::state();
    auto& y = systems::state();
    c.SystemName = QStringLiteral("10-AUS");
    c.TicketFolder = QStringLiteral("00001\\");
    // The title uses this file and not SystemName. Folder and extension are removed, so
    // "00001\\10-FERTIG.DAT" becomes '10-FERTIG'.
    y.CurrentFileName = QStringLiteral("00001\\10-FERTIG.DAT");
    // The fifth line needs both the filter and loaded interval data, as the second and third rows
    // show. The counter has one # per digit with commas between groups of three; zero rows give an
    // empty counter.
    struct Case {
        int64_t rows;
        bool filter, loaded;
        const char* counter;
        int16_t lines;
    } const cases[] = {
        {120, false, false, "###", 4},
        {1234, true, true, "#,###", 5},
        {1234567, true, false, "#,###,###", 4},
        {0, false, false, "", 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rows);
        y.SystemRowCount = k.rows;
        c.IntervalDataLoaded = k.loaded;
        QString counter, pattern;
        core::SetGenerateSystemText(k.filter ? -1 : 0, counter, pattern);
        EXPECT_EQ(counter, QString::fromUtf8(k.counter));
        // The pattern is as long as the counter with its commas: 1234 gives "#,###" and therefore
        // five @ signs.
        EXPECT_EQ(pattern, QString(counter.size(), u'@'));
        EXPECT_EQ(c.LineCount, k.lines);
        EXPECT_EQ(c.MessageLines[1], QStringLiteral("Generiere spielfertiges System '10-FERTIG'"));
        // The last line ends in as many blanks as the counter has characters, which keeps room for
        // the running number.
        EXPECT_EQ(c.MessageLines[k.lines],
                  QStringLiteral("Generiere Spiel ") + QString(counter.size(), u' '));
    }
}

TEST(SystemMessages, RandomInputsGiveTexts) {
    test::TestPlatform tp;
    // The fixed seed repeats the same inputs on every run with the same library, so a failure can
    // be reproduced.
    std::mt19937 rng(142);
    std::uniform_int_distribution<int> any(-40000, 40000);
    auto& c = core::state();
    for (int i = 0; i < 300; ++i) {
        // Names have 0 to 8 characters with codes 0 to 39, so empty names and control characters
        // occur as well.
        const QString name = QString(i % 9, QChar(i % 40));
        c.SystemName = name;
        // Values beyond the 16-bit range wrap in the cast: 40000 becomes -25536. Negative widths
        // and limits are meant to occur.
        c.RowWidth = int16_t(any(rng));
        c.HighestNumber = int16_t(any(rng));
        // The cast comes before the multiplication because 40000 * 100000 is 4,000,000,000, too
        // large for a 32-bit int.
        systems::state().SystemRowCount = int64_t(any(rng)) * 100000;
        QString a, b;
        core::SetGenerateSystemText(int16_t(i % 2), a, b);
        core::SetCountryDiffMessage(int16_t(any(rng)));
        core::SetBankNumberLimitMessage(any(rng) * 1e9);
        core::SetSelectionCountRangeMessage();
        core::SetSystemConvertedMessage(int16_t(i % 2), name, name, int64_t(any(rng)) << 20);
        // Only the first line is checked, and only for not being empty. For the other calls in the
        // round it is enough that they return with such inputs.
        EXPECT_FALSE(c.MessageLines[1].isEmpty());
    }
}
