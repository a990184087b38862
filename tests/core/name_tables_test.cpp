// Name tables and display words.
#include "core/name_tables.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {
namespace {

TEST(NameTables, TablesFilledOnce) {
    test::TestPlatform tp;
    State& s = state();
    SetWeekdayNames();
    // Sunday stands at index 0 and again at index 7, so a day number finds its name whichever way
    // it counts Sunday.
    EXPECT_EQ(s.WeekdayNames[0], "Sonntag");
    EXPECT_EQ(s.WeekdayNames[6], "Samstag");
    EXPECT_EQ(s.WeekdayNames[7], "Sonntag");
    SetRatingNames();
    // Rating names share one width of seven characters: "Hoch" gets three trailing blanks, while
    // "Neutral" fills the width by itself.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.RatingNames[static_cast<size_t>(i)].size(), 7) << i;
    EXPECT_EQ(s.RatingNames[1], "Hoch   ");
    EXPECT_EQ(s.RatingNames[4], "Neutral");
    s.KombiPlusOffered = true;
    SetGameTypeListNames();
    EXPECT_EQ(s.GameTypeListNames[3], "VEW-System");
    EXPECT_EQ(s.GameTypeListNames[4], "Kombi-Plus-System");
    // The list is emptied by hand so that the second fill does not depend on how names already in
    // it are treated. With Kombi-Plus not offered, slot 4 stays empty and the name goes to slot 0.
    s.GameTypeListNames = {};
    s.KombiPlusOffered = false;
    SetGameTypeListNames();
    EXPECT_EQ(s.GameTypeListNames[4], "");
    EXPECT_EQ(s.GameTypeListNames[0], "Kombi-Plus-System");
}

TEST(NameTables, SyndicateTerm) {
    test::TestPlatform tp;
    for (bool members : {false, true}) {
        tickets::state().MemberMode = members;
        EXPECT_EQ(GetSyndicateTerm(true), " Schein ");
        EXPECT_EQ(GetSyndicateTerm(false), " Schein ");
    }
    // The loop ends with MemberMode true, so the next two checks cover a syndicate command in
    // member mode. The blanks around each term are part of the result.
    core::state().SyndicateCommand = true;
    EXPECT_EQ(GetSyndicateTerm(true), " Spieler ");
    EXPECT_EQ(GetSyndicateTerm(false), " Mitspieler ");
    tickets::state().MemberMode = false;
    EXPECT_EQ(GetSyndicateTerm(true), " Gruppe ");
    EXPECT_EQ(GetSyndicateTerm(false), " Tipp-Gemeinschaft ");
}

TEST(NameTables, NumberKindWords) {
    struct Case {
        bool scheme, schemeEdit, selectionEdit, gridBusy, halvo, preferred, auswahlwette;
        int banks;
        const char* word;
    };
    // The rows settle which flag wins. With three banks, preferred numbers still give
    // "Vorzugs-Zahlen" and Halvo gives "Filter-Zahlen". Two banks in an Auswahlwette read
    // "Bank-Zahlen", but "Lotto-Zahlen" once selection editing is on.
    const Case cases[] = {
        {false, false, false, false, false, false, false, 0, "Lotto-Zahlen"},
        {false, false, false, false, false, true, false, 3, "Vorzugs-Zahlen"},
        {false, false, false, false, false, false, false, 3, "Bank-Zahlen"},
        {false, false, false, false, true, false, false, 3, "Filter-Zahlen"},
        {false, false, false, false, false, false, true, 0, "Spiel-Zahlen"},
        {false, false, false, false, false, false, true, 2, "Bank-Zahlen"},
        {false, false, true, false, false, false, true, 2, "Lotto-Zahlen"},
        {true, false, true, false, false, false, false, 2, "Auswahl-Zahlen"},
        {true, false, false, false, false, false, false, 0, "Auswahl-Spiele"},
        {true, false, false, false, false, false, false, 2, "Bank-Spiele"},
        {true, false, false, false, true, false, false, 2, "Filter-Spiele"},
        {true, true, false, false, false, false, false, 0, "Auswahl-Position"},
        {true, true, false, true, false, false, false, 0, "Auswahl-Positionen"},
    };
    for (const Case& k : cases) {
        test::TestPlatform tp;
        State& s = state();
        // Each flag of the row is written, the false ones too, so no case inherits a setting from
        // the one before.
        systems::state().SchemeSystem = k.scheme;
        systems::state().SchemeEditMode = k.schemeEdit;
        systems::state().SelectionEditMode = k.selectionEdit;
        systems::state().GridBusy = k.gridBusy;
        s.HalvoSystemActive = k.halvo;
        core::state().PreferredNumbersMode = k.preferred;
        s.AuswahlwetteGame = k.auswahlwette;
        core::state().BankNumberCount = static_cast<int16_t>(k.banks);
        QString prefix, noun, result;
        GetNumberKindText(prefix, noun, result);
        EXPECT_EQ(result, k.word);
        // The result may be longer than prefix and noun together, but it has to begin with them.
        EXPECT_EQ(prefix + noun, result.left(prefix.size() + noun.size()));
    }
}

TEST(NameTables, DisplayWords) {
    test::TestPlatform tp;
    State& s = state();
    s.ExtraLottery1Name = "Spiel 77";
    EXPECT_EQ(GetQuotaOrNumbersText(true), "SPIEL 77");
    core::state().QuotenEditCommand = true;
    EXPECT_EQ(GetQuotaOrNumbersText(true), "Quoten");
    EXPECT_EQ(GetQuotaOrNumbersText(false), "Zahlen");
    // The flags pile up from here: the Glücksspirale word replaces "Zahlen", and Austria's "Runde"
    // then wins although GluecksspiraleGame is still set.
    s.GluecksspiraleGame = true;
    EXPECT_EQ(GetQuotaOrNumbersText(false), "Ziehung");
    s.AustriaActive = true;
    EXPECT_EQ(GetQuotaOrNumbersText(false), "Runde");

    // The call has a side effect: besides returning the word, it sets SchemeSystem from the file
    // name, and the second call switches it off again. GuaranteeSystemName gives "Schema" even for
    // a name without ".PL".
    EXPECT_EQ(GetSystemKindText("ABC.PLH", ".PL"), "Schema");
    EXPECT_TRUE(systems::state().SchemeSystem);
    EXPECT_EQ(GetSystemKindText("ABC.SYS", ".PL"), "Spielfertig");
    EXPECT_FALSE(systems::state().SchemeSystem);
    systems::state().GuaranteeSystemName = true;
    EXPECT_EQ(GetSystemKindText("ABC.SYS", ".PL"), "Schema");

    EXPECT_EQ(GetAnalysisTitle(true), "Partnerzahlenanalyse");
    EXPECT_EQ(GetAnalysisTitle(false), "Mehrlingsanalyse");
    EXPECT_EQ(GetConfirmModeText(), "mit Bestätigung");
    systems::state().AutoLosNumbers = true;
    EXPECT_EQ(GetConfirmModeText(), "automatisch");

    // The range runs past both ends of the expected list, so country 0 and the numbers after 15
    // must answer false.
    for (int16_t c = 0; c <= 21; ++c) {
        s.CountryNumber = c;
        EXPECT_EQ(IsStakePrintState(), c == 1 || c == 6 || c == 8 || c == 12 || c == 15) << c;
    }

    QString word = "Woche";
    AddPluralE(1, word);
    EXPECT_EQ(word, "Woche");
    word = "Tag";
    AddPluralE(2, word);
    EXPECT_EQ(word, "Tage");

    // The argument is changed in place as well as returned. The dots have to go before the comma
    // becomes a point; the other way round, "1.234,56" would end as "123456".
    QString number = "1.234,56";
    EXPECT_EQ(StripNumberSeparators(number), "1234.56");
    EXPECT_EQ(number, "1234.56");
}

TEST(NameTables, WindowsVersionAndMainTitle) {
    test::TestPlatform tp;
    State& s = state();
    // The platform reports NT.
    s.Win32Platform = true;
    s.WindowsNtPlatform = true;
    s.Windows95Platform = false;
    EXPECT_EQ(GetWindowsVersionText(true), "WINDOWS NT");
    // With a false argument NT is reported as Windows 95, even though Windows95Platform is off.
    EXPECT_EQ(GetWindowsVersionText(false), "WINDOWS 95");
    EXPECT_EQ(GetMainTitle(), "Perfektes Numaris") << "the title names no other system";
    core::state().OutputWindowDepth = 1;
    core::state().CommandTitle = "Ziehungsvergleich";
    EXPECT_EQ(GetMainTitle(), "Ziehungsvergleich");
    s.Win32Platform = s.WindowsNtPlatform = false;
    EXPECT_EQ(GetWindowsVersionText(false), "WINDOWS 3.1x");
    s.Windows95Platform = true;
    EXPECT_EQ(GetWindowsVersionText(true), "WINDOWS 95");
}

TEST(NameTables, FindSystemIndex) {
    test::TestPlatform tp;
    State& s = state();
    s.SystemCount = 3;
    systems::State& t = systems::state();
    // The tables count from 1 and slot 0 is filler. System 8 is found at index 2; system 12 is in
    // no slot, which gives index 0 and -1 numbers per tip.
    t.SystemNumberTable = {0, 7, 8, 9};
    t.SystemSizeTable = {0, 7, 8, 9};
    s.SystemNumber = 8;
    FindSystemIndex();
    EXPECT_EQ(s.SystemIndex, 2);
    EXPECT_EQ(s.NumbersPerTip, 8);
    s.SystemNumber = 12;
    FindSystemIndex();
    EXPECT_EQ(s.SystemIndex, 0);
    EXPECT_EQ(s.NumbersPerTip, -1);
    // A count beyond the table looks only at what is there.
    s.SystemCount = 300;
    s.SystemNumber = 9;
    FindSystemIndex();
    EXPECT_EQ(s.SystemIndex, 3);
}

}  // namespace
}  // namespace numaris::core
