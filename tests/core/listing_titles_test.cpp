// Listing titles, head lines and report sentences: exact texts, and bad input that stays in range.
#include "core/listing_titles.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::core {
namespace {

QString head(int i) {
    return core::state().HeadLines.at(i);
}

// The head is put together from CommandTitle, the run text and CurrentWeekText, and the form width
// decides how much of it is shown. Settings carry over from block to block, so a step sets just
// what differs.
TEST(ListingTitles, WeekHeadOnWideAndNarrowForms) {
    test::TestPlatform tp;
    State& c = state();
    c.CurrentWeekText = "12/97";
    core::state().CommandTitle = "Tipp-Generierung";
    c.RunLengthWeeks = 10;
    core::state().GenerateMode = true;

    // Exactly 9,600 twips is narrow: no "Woche " and no tail.
    core::state().OutputFormWidth = 9600;
    // The run text comes back through the last argument with a trailing blank, so the week can
    // follow it directly: "10 Wochen ab " and then "12/97".
    QString run;
    GetRunTimeText(false, "Normalspiel", run);
    EXPECT_EQ(run, "10 Wochen ab ");
    EXPECT_EQ(head(1), "Tipp-Generierung für 10 Wochen ab 12/97");

    // Wide: a generation command without a ticket compare has no "Woche " but the tail.
    core::state().OutputFormWidth = 9601;
    GetRunTimeText(false, "Normalspiel", run);
    EXPECT_EQ(head(1), "Tipp-Generierung für 10 Wochen ab 12/97, Normalspiel");
    core::state().CurrentTicketCompare = true;
    GetWeekForText("Liste", "", "Normalspiel");
    EXPECT_EQ(head(1), "Liste für Woche 12/97, Normalspiel");

    // A permanent tip runs "**" weeks; printing and one week have no run text.
    core::state().PermanentTip = true;
    GetRunTimeText(false, "x", run);
    EXPECT_EQ(run, "** Wochen ab ");
    core::state().PermanentTip = false;
    c.RunLengthWeeks = 1;
    GetRunTimeText(false, "x", run);
    EXPECT_EQ(run, "");
    // Back to 10 weeks, so that the empty run text below comes from PrintCommandMode alone.
    c.RunLengthWeeks = 10;
    core::state().PrintCommandMode = true;
    GetRunTimeText(false, "x", run);
    EXPECT_EQ(run, "");

    GetTakeOverTitle();
    EXPECT_EQ(core::state().CommandTitle, "Übernahme eines vorhandenen Spielscheines");
    GetHypoWinTitle();
    EXPECT_EQ(core::state().CommandTitle, "Hypothetische Gewinnermittlung mit historischen Ziehungszahlen");
    c.SystemName = "G 10";
    GetGuaranteeTableTitle();
    EXPECT_EQ(head(1), "Leistungstabelle für Garantie-System 'G 10'");
    EXPECT_EQ(head(2), "");
}

TEST(ListingTitles, StatisticsBaseLine) {
    test::TestPlatform tp;
    State& c = state();
    core::state().CommandTitle = "Statistik";
    c.NotPolandActive = true;
    GetStatisticsBaseText(520, " 1/88", "52/97 ", "mit");
    EXPECT_EQ(head(1), "Statistik");
    EXPECT_EQ(head(2), " (mit Berücksichtigung der Zusatzzahl)");
    EXPECT_EQ(head(3), "Basis: 520 Ziehungen von Ziehung 1/88 bis Ziehung 52/97");
    EXPECT_EQ(c.LineCount, 3);

    // Polen: the basis in line 2; two draws a day double the count; the basis line printed.
    c.NotPolandActive = false;
    c.DoubleDrawGame = true;
    c.ShowBasisLine = true;
    GetStatisticsBaseText(520, "1/88", "52/97", "mit");
    EXPECT_EQ(head(2), "Basis: 1040 Ziehungen von Ziehung 1/88 bis Ziehung 52/97");
    EXPECT_EQ(c.LineCount, 3);
    // AustriaActive changes the word before the weeks from Ziehung to Runde, while the count keeps
    // Ziehungen and is still doubled, 3 x 2 = 6.
    c.AustriaActive = true;
    c.ShowBasisLine = false;
    GetStatisticsBaseText(3, "1/97", "3/97", "ohne");
    EXPECT_EQ(head(2), "Basis: 6 Ziehungen von Runde 1/97 bis Runde 3/97");
    EXPECT_EQ(c.LineCount, 2);

    c.PeriodFromText = "1/97";
    c.PeriodToText = "10/97";
    // The range is read from PeriodFromText and PeriodToText. The count of 10 stays as passed
    // although DoubleDrawGame is still set, unlike in the basis text above.
    GetAnalyseRangeText("Partnerzahlen", "ohne", 10);
    EXPECT_EQ(head(1), "Analysiere Partnerzahlen von Woche 1/97 bis Woche 10/97");
    EXPECT_EQ(head(2), "Basis: 10 Ziehungen (ohne Zusatzzahl)");
    EXPECT_EQ(c.LineCount, 3);

    c.StrongTieThreshold = 20;
    c.WeakTieThreshold = 10;
    GetWinExpectHeader();
    EXPECT_EQ(head(6), " Sehr hoch (>20%)" + QString(17, ' ') + "Hoch (>=10%)" + QString(8, ' '));
    EXPECT_EQ(c.LineCount, 6);

    c.ExtendedFunctions = true;
    FormatCorrectionText(4, 1234);
    EXPECT_EQ(head(4), "1.234 Statistische Korrekturen durchgeführt");
    c.ExtendedFunctions = false;
    FormatCorrectionText(4, 12);
    EXPECT_EQ(head(4), " 12 Pseudo-Statistische Korrekturen durchgeführt");

    ControlTable multi;
    multi.add("OptionButton(2)", ControlTable::optionProps());
    multi.setCaption("OptionButton(2)", "&Drillinge");
    QString suffix;
    SetGroupOptionCaptions(multi, 2, 1, 125, 7, suffix);
    EXPECT_EQ(head(3), "125 Drillinge in Zahlengruppen (aufgetreten XXXX Wochen vor Endziehung)");
    EXPECT_EQ(c.FieldFormat, "###");
    // OptionButton(5) is not in the table, so its caption adds nothing and two blanks remain after
    // the 7.
    SetGroupOptionCaptions(multi, 5, 2, 125, 7, suffix);
    EXPECT_EQ(suffix, ", die nicht aufgetreten sind");
    EXPECT_EQ(head(3), "7  in Zahlengruppen, die nicht aufgetreten sind");
    EXPECT_EQ(c.FieldFormat, "#");
}

TEST(ListingTitles, WinSentence) {
    test::TestPlatform tp;
    State& c = state();
    shell::State& sh = shell::state();
    sh.HeadLineAsText = true;
    // Zero characters per line leaves the sentence without padding, so the table can hold it
    // exactly between its two bars.
    sh.CharsPerLine = 0;
    // The number range picks the game, and "45" gives Auswahlwette with lotto49 set but Lotto
    // without it. The conditional "hätten" needs both a hypothetical evaluation and a reached
    // threshold; a hypothetical loss is worded like a real one.
    const struct {
        const char* range;
        bool lotto49, hypo, reached;
        const char* sentence;
    } cases[] = {
        {"49", true, false, false, "|Sie haben im Lotto leider nicht gewonnen!|"},
        {"49", true, true, false, "|Sie haben im Lotto leider nicht gewonnen!|"},
        {"49", true, true, true, "|Sie hätten im Lotto gewonnen!|"},
        {"49", true, false, true, "|Sie haben im Lotto gewonnen!|"},
        {"GL", true, false, false, "|Sie haben in der Glücksspirale leider nicht gewonnen!|"},
        {"45", true, false, false, "|Sie haben in der Auswahlwette leider nicht gewonnen!|"},
        {"45", false, false, false, "|Sie haben im Lotto leider nicht gewonnen!|"},
        {"38", false, false, false, "|Sie haben im TOTO-X leider nicht gewonnen!|"},
    };
    for (const auto& k : cases) {
        c.NumberRange = k.range;
        c.Lotto49Country = k.lotto49;
        core::state().HypotheticalEvaluation = k.hypo;
        core::state().TicketAboveThreshold = k.reached;
        EXPECT_EQ(shell::GetWinSentence(), QString::fromUtf8(k.sentence));
    }
    // The header line holds it in its centre part.
    sh.CharsPerLine = 40;
    // The loop ended on the "38" row, so the range is set anew; lotto49 and hypo stay false from
    // that row. The sentence has 41 characters: a line of 40 leaves no room for padding, and a
    // line of 45 leaves 4 blanks, 2 on each side.
    c.NumberRange = "49";
    core::state().TicketAboveThreshold = false;
    shell::GetWinSentence();
    EXPECT_EQ(c.WorkText, "Sie haben im Lotto leider nicht gewonnen!");
    sh.CharsPerLine = 45;
    shell::GetWinSentence();
    EXPECT_EQ(c.WorkText, "  Sie haben im Lotto leider nicht gewonnen!  ");
}

TEST(ListingTitles, SentencesInListings) {
    test::TestPlatform tp;
    State& c = state();
    EXPECT_EQ(GetPairDrawnText(1, "3/17", 12), "Zahlenpaar 3/17 wurde 12 mal gezogen");
    EXPECT_EQ(GetPairDrawnText(2, "7", 0), "Zahl 7 wurde 0 mal gezogen");
    EXPECT_EQ(GetEvenOddText(3, 3), "Gerade Zahlen: 3   Ungerade Zahlen: 3");
    EXPECT_EQ(GetClassHeaderText(8), "        10-er Klassen      |             8-er Klassen");
    c.CurrentDrawNo = 2;
    // CurrentDrawNo is used as an index, not as a limit for a search: entry 2 gives 40 as the
    // lowest sum although entry 1 holds 30. The tables count from 1, and the high sums come first
    // in the arguments though last in the text.
    EXPECT_EQ(GetHighLowSumText({0, 200, 250}, {0, 30, 40}, {"", "1/97", "2/97"}, {"", "3/97", "4/97"}),
              "Niedrigste Quersumme: 40 (4/97)   Höchste Quersumme: 250 (2/97)");
    // A draw number outside the tables gives zeros and no weeks.
    c.CurrentDrawNo = 7;
    EXPECT_EQ(GetHighLowSumText({}, {}, {}, {}), "Niedrigste Quersumme: 0 ()   Höchste Quersumme: 0 ()");

    EXPECT_EQ(GetAbortBannerText("Druckausgabe", " wegen Programmfehler "),
              "|********** Abbruch der Druckausgabe wegen Programmfehler **********|");
    EXPECT_EQ(GetAbortBannerText("Liste", " durch Bediener "),
              "|********** Abbruch der Liste durch Bediener **********|");

    c.CountryName = "Bayern";
    c.NotEuroLotto = true;
    EXPECT_EQ(GetCountryOperatorText(), "(Veranstalter: Land BAYERN)");
    c.CountryName = "Euro-Lotto";
    c.NotEuroLotto = false;
    EXPECT_EQ(GetCountryOperatorText(), "(Veranstalter: EURO-LOTTO)");
}

TEST(ListingTitles, HitLegends) {
    test::TestPlatform tp;
    // Neighbouring codes mark where the meaning changes: 99, 100 and 101 have three different
    // legends, and 250 and 251 differ in the win. A code below zero gives an empty text.
    const struct {
        int code;
        const char* legend;
    } cases[] = {
        {0, "  ---  Nicht belegt."},
        {1, "  ---  Tipp-Zahl."},
        {99, "  ---  Tipp-Zahl."},
        {100, "  ---   Zusatzzahl."},
        {101, "  ---  Ziehungszahl."},
        {250, "  ---  Ziehungszahl (Treffer)."},
        {251, "  ---  Ziehungszahl (Treffer und Gewinn)."},
        {301, "  ---   Zusatzzahl."},
        {401, "  ---   Zusatzzahl (Treffer)."},
        {501, "  ---   Zusatzzahl (Treffer und Gewinn)."},
        {-1, ""},
    };
    for (const auto& k : cases) EXPECT_EQ(GetHitLegendText(k.code), QString::fromUtf8(k.legend)) << k.code;
    core::state().PreferredNumbersMode = true;
    EXPECT_EQ(GetHitLegendText(0), "  ---  Nicht belegt.");
    EXPECT_EQ(GetHitLegendText(150), "");
}

TEST(ListingTitles, LockedListHeads) {
    test::TestPlatform tp;
    State& c = state();
    // The first column is 13 characters wide, so the size checks below measure the address part:
    // 80 on a wide screen, 70 on a narrow one and 60 when the output is not the screen.
    const QString term = " Schein      ";
    c.ScreenDeviceActive = true;
    core::state().WideLayout = true;
    QString h = GetLockedListHeader();
    EXPECT_EQ(h.mid(term.size()).size(), 80);
    EXPECT_EQ(h, term + "    Name                  Straße                    Ort                  Telefon");
    core::state().WideLayout = false;
    h = GetLockedListHeader();
    EXPECT_EQ(h.mid(term.size()).size(), 70);
    EXPECT_EQ(h, term + "  Name               Straße                 Ort                Telefon");
    c.ScreenDeviceActive = false;
    h = GetLockedListHeader();
    EXPECT_EQ(h.mid(term.size()).size(), 60);
    EXPECT_EQ(h, term + "Name             Straße               Ort            Telefon");
    core::state().CommandId = 6006;
    core::state().SyndicateCommand = true;
    EXPECT_EQ(GetLockedListHeader(), " Gruppe      Gesperrt von....");
}

TEST(ListingTitles, BankAccountLineShowsNoCardNumber) {
    test::TestPlatform tp;
    State& c = state();
    const QString indent(7, ' ');
    EXPECT_EQ(GetBankAccountText(12345, "Sparkasse   ", "70050000  ", "1234567   "),
              indent + "Bank: Sparkasse, BLZ: 70050000, Konto-Nr.: 1234567");
    // Without a bank code the account is taken as a credit card, and at most the last four digits
    // are printed: 16 digits become 12 stars and 1111, and a number of 3 digits is starred
    // completely.
    EXPECT_EQ(GetBankAccountText(12345, "VISA ", "   ", "4111111111111111  "),
              indent + "Kreditkarte: VISA, Karten-Nr.: ************1111");
    EXPECT_EQ(GetBankAccountText(12345, "VISA", "", "123"), indent + "Kreditkarte: VISA, Karten-Nr.: ***");
    EXPECT_EQ(GetBankAccountText(12345, "    ", "70050000", "1"),
              indent + "Keine Kontoinformation vorhanden");
    EXPECT_EQ(GetBankAccountText(0, "Sparkasse", "70050000", "1"),
              indent + "Keine Kontoinformation vorhanden");
    // With the ticket's own country the country follows.
    c.TicketStateMode = true;
    c.IgnoreTicketCountry = true;
    c.CountryNumber = 2;
    c.CountryNames[2] = "Bayern";
    EXPECT_EQ(GetBankAccountText(0, "", "", ""), indent + "Keine Kontoinformation vorhanden, Bayern");
}

TEST(ListingTitles, SystemFileDialogTexts) {
    test::TestPlatform tp;
    State& c = state();
    EXPECT_EQ(GetActiveTicketText(),
              QString("+  ---  Aktiver Schein ") + QChar(13) + "=  ---  Lottoverzeichnis");
    c.SystemDir = "EXTERN";
    // The leading sign of an entry tells where the file lies and is removed; "=" stands for the
    // Lotto directory, "@" for the one in SystemDir. Inner blanks go too, and SYSTEM becomes
    // System. The plain form takes off just the first character, so "+=@SYSTEM" keeps its "=@".
    const struct {
        const char* entry;
        bool plain;
        const char* cleaned;
        const char* location;
    } cases[] = {
        {"=SYSTEM  10.SYS", false, "System10.SYS", " (im Lottoverzeichnis)"},
        {"@VEW  12", false, "VEW12", " (im Verzeichnis 'EXTERN')"},
        {"+EIGEN", false, "EIGEN", ""},
        {"+=@SYSTEM", true, "=@System", ""},
    };
    for (const auto& k : cases) {
        // GetDirectoryText edits its argument in place, hence a copy per case. The location text
        // is shared state, and the rows with an empty location follow the one with 'EXTERN', so a
        // leftover would show.
        QString e = k.entry;
        GetDirectoryText(e, k.plain);
        EXPECT_EQ(e, k.cleaned) << k.entry;
        EXPECT_EQ(systems::state().SystemLocationText, k.location) << k.entry;
    }
}

}  // namespace
}  // namespace numaris::core
