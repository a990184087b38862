/*
 * Checks how entering a country and choosing a game form and type fill the shared state from which
 * limits, captions, flags and file names are read. The tests work in one order: switches and
 * record options go into state(), enterCountry derives the country's values, SelectGameForm picks
 * the range, draw day and type, and calls such as SelectGameType, SelectTipCountLimits or
 * GetDataFileName build on that choice. Tests that use the state construct a TestPlatform first.
 * Countries, forms and types count from 1, but SelectGameType takes an index from 0.
 */
#include "core/game.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;
using test::enterCountry;

namespace {

// Creates a one-byte file and returns true only if both the open and the write worked. The QFile
// closes in its destructor on return, so the file is on disk before the caller goes on. The folder
// must already exist, because opening a file doesn't create it.
bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x", 1) == 1;
}

// One expected row of the country limits. The tables fill it by position, so a change in the field
// order shifts every row without a compile error between fields of the same type. For example {19,
// false, 10, 1, 1, 5, 14, 1, 0, 2, 6, false} is country 19 on paper: run weeks 10/1/1/5, tips
// 14/1/0/2, 6 full systems and no linear grid.
struct LimitRow {
    int16_t country;
    bool online;
    int16_t runN, runS, runV, runSpirale;
    int16_t tipsN, tipsS, tipsV, tipsKombi;
    int16_t fullSystems;
    bool linear;
};

}  // namespace

// Goes through enterCountry, so the country's own online rule decides which column applies, not
// the flag in the row. Country 6 is given false and still expects 8 run weeks, its online value;
// country 4 is given true and expects a Spirale run of 5, its paper value, where the online one
// would be 10.
TEST(GameCountryParams, LimitTableOfEveryCountry) {
    // Countries without a choice ignore the online option: 6, 7, 9, 15 are always online, the rest
    // other than 1, 3, 12, 13, 14 never.
    const LimitRow rows[] = {
        {1, false, 4, 1, 1, 5, 10, 4, 4, 2, 6, false},     {1, true, 12, 12, 12, 12, 12, 4, 4, 2, 8, false},
        {2, false, 4, 4, 5, 5, 10, 5, 5, 2, 7, false},     {3, false, 5, 5, 5, 5, 10, 4, 4, 2, 6, false},
        {3, true, 10, 10, 10, 10, 12, 2, 2, 2, 6, false},  {4, true, 10, 10, 10, 5, 12, 4, 4, 2, 9, true},
        {5, true, 5, 5, 5, 5, 10, 4, 4, 2, 9, false},      {6, false, 8, 8, 8, 8, 12, 3, 3, 2, 10, false},
        {7, false, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},    {8, true, 5, 5, 5, 5, 10, 2, 2, 2, 7, false},
        {9, false, 8, 8, 8, 13, 12, 3, 3, 2, 10, false},   {10, false, 5, 5, 5, 5, 12, 4, 4, 2, 9, true},
        {11, false, 5, 5, 5, 5, 12, 5, 5, 2, 9, false},    {12, false, 10, 5, 5, 5, 12, 2, 2, 2, 9, true},
        {12, true, 12, 12, 12, 12, 12, 3, 3, 2, 9, false}, {13, false, 4, 4, 4, 5, 10, 4, 4, 2, 6, false},
        {13, true, 13, 13, 13, 13, 12, 4, 4, 2, 9, false}, {14, false, 5, 5, 5, 5, 10, 1, 1, 2, 9, false},
        {14, true, 8, 8, 8, 13, 12, 3, 3, 2, 10, false},   {15, false, 8, 8, 8, 8, 12, 3, 3, 2, 10, false},
        {16, true, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},    {17, true, 10, 10, 5, 5, 12, 1, 0, 2, 6, false},
        {18, true, 10, 10, 5, 5, 6, 6, 0, 2, 6, false},    {19, true, 10, 1, 1, 5, 14, 1, 0, 2, 6, false},
        {20, true, 10, 10, 5, 5, 12, 1, 0, 2, 9, false},
    };
    for (const LimitRow& r : rows) {
        test::TestPlatform tp;
        enterCountry(r.country, r.online);
        const auto& s = state();
        // Rows share the same assertions, so the trace is what names the country when one of them
        // fails.
        SCOPED_TRACE(testing::Message() << "country " << r.country << (r.online ? " online" : " paper"));
        EXPECT_EQ(s.MaxRunWeeksNormal, r.runN);
        EXPECT_EQ(s.MaxRunWeeksSystem, r.runS);
        EXPECT_EQ(s.MaxRunWeeksVew, r.runV);
        EXPECT_EQ(s.MaxRunWeeksSpirale, r.runSpirale);
        EXPECT_EQ(s.MaxTipsNormal, r.tipsN);
        EXPECT_EQ(s.MaxTipsSystem, r.tipsS);
        EXPECT_EQ(s.MaxTipsVew, r.tipsV);
        EXPECT_EQ(s.MaxTipsKombi, r.tipsKombi);
        EXPECT_EQ(s.FullSystemCount, r.fullSystems);
        EXPECT_EQ(s.LinearGridLayout, r.linear);
        // The ticket limits start as the country's.
        EXPECT_EQ(s.TicketMaxRunWeeksNormal, r.runN);
        // Four ticket limits are sampled here; the comparison of all eight is in
        // BothColumnsOfTheWholeTable.
        EXPECT_EQ(s.TicketMaxRunWeeksSpirale, r.runSpirale);
        EXPECT_EQ(s.TicketMaxTipsNormal, r.tipsN);
        EXPECT_EQ(s.TicketMaxTipsKombi, r.tipsKombi);
    }
}

// Calls SetCountryGameParams directly instead of enterCountry, which makes columns testable that
// the online rule would otherwise hide, such as the paper limits of country 6 (4 run weeks, 1
// system tip). A change to the limits of a country therefore has to be made here for both modes,
// and in the table above for the mode that applies.
TEST(GameCountryParams, BothColumnsOfTheWholeTable) {
    // Each country under paper and online slips, whatever its online rule; the Glücksspirale run
    // follows the Normalspiel online except in 7, 9, 14 and 16.
    const LimitRow rows[] = {
        {1, false, 4, 1, 1, 5, 10, 4, 4, 2, 6, false},    {1, true, 12, 12, 12, 12, 12, 4, 4, 2, 8, false},
        {2, false, 4, 4, 5, 5, 10, 5, 5, 2, 7, false},    {2, true, 4, 4, 5, 4, 10, 5, 5, 2, 7, false},
        {3, false, 5, 5, 5, 5, 10, 4, 4, 2, 6, false},    {3, true, 10, 10, 10, 10, 12, 2, 2, 2, 6, false},
        {4, false, 10, 10, 10, 5, 12, 4, 4, 2, 9, true},  {4, true, 10, 10, 10, 10, 12, 4, 4, 2, 9, true},
        {5, false, 5, 5, 5, 5, 10, 4, 4, 2, 9, false},    {5, true, 5, 5, 5, 5, 10, 4, 4, 2, 9, false},
        {6, false, 4, 4, 4, 5, 10, 1, 1, 2, 9, false},    {6, true, 8, 8, 8, 8, 12, 3, 3, 2, 10, false},
        {7, false, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},   {7, true, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},
        {8, false, 5, 5, 5, 5, 10, 2, 2, 2, 7, false},    {8, true, 8, 8, 8, 8, 12, 3, 3, 2, 10, false},
        {9, false, 5, 5, 5, 5, 10, 1, 1, 2, 9, false},    {9, true, 8, 8, 8, 13, 12, 3, 3, 2, 10, false},
        {10, false, 5, 5, 5, 5, 12, 4, 4, 2, 9, true},    {10, true, 5, 5, 5, 5, 12, 4, 4, 2, 9, true},
        {11, false, 5, 5, 5, 5, 12, 5, 5, 2, 9, false},   {11, true, 5, 5, 5, 5, 12, 5, 5, 2, 9, false},
        {12, false, 10, 5, 5, 5, 12, 2, 2, 2, 9, true},   {12, true, 12, 12, 12, 12, 12, 3, 3, 2, 9, false},
        {13, false, 4, 4, 4, 5, 10, 4, 4, 2, 6, false},   {13, true, 13, 13, 13, 13, 12, 4, 4, 2, 9, false},
        {14, false, 5, 5, 5, 5, 10, 1, 1, 2, 9, false},   {14, true, 8, 8, 8, 13, 12, 3, 3, 2, 10, false},
        {15, false, 5, 5, 5, 5, 10, 2, 2, 2, 7, false},   {15, true, 8, 8, 8, 8, 12, 3, 3, 2, 10, false},
        {16, false, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},  {16, true, 4, 4, 4, 12, 12, 4, 4, 2, 7, false},
        {17, false, 10, 10, 5, 5, 12, 1, 0, 2, 6, false}, {17, true, 10, 10, 5, 10, 12, 1, 0, 2, 6, false},
        {18, false, 10, 10, 5, 5, 6, 6, 0, 2, 6, false},  {18, true, 10, 10, 5, 10, 6, 6, 0, 2, 6, false},
        {19, false, 10, 1, 1, 5, 14, 1, 0, 2, 6, false},  {19, true, 10, 1, 1, 10, 14, 1, 0, 2, 6, false},
        {20, false, 10, 10, 5, 5, 12, 1, 0, 2, 9, false}, {20, true, 10, 10, 5, 10, 12, 1, 0, 2, 9, false},
    };
    for (const LimitRow& r : rows) {
        test::TestPlatform tp;
        auto& s = state();
        s.WinParOpen = true;
        s.CountryNumber = r.country;
        // Written straight into the state, past SetOnlineTicketMode, so the row's flag stands even
        // for a country that has no choice.
        s.OnlineTicketMode = r.online;
        core::SetCountryGameParams();
        SCOPED_TRACE(testing::Message() << "country " << r.country << (r.online ? " online" : " paper"));
        // got and want must list the limits in the same order. The index printed on a failure is
        // the position in these arrays: 0 is the normal run, 4 the normal tips, 8 the full
        // systems.
        const int16_t got[] = {s.MaxRunWeeksNormal,  s.MaxRunWeeksSystem, s.MaxRunWeeksVew,
                               s.MaxRunWeeksSpirale, s.MaxTipsNormal,     s.MaxTipsSystem,
                               s.MaxTipsVew,         s.MaxTipsKombi,      s.FullSystemCount};
        const int16_t want[] = {r.runN,  r.runS,  r.runV,      r.runSpirale, r.tipsN,
                                r.tipsS, r.tipsV, r.tipsKombi, r.fullSystems};
        for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
        EXPECT_EQ(s.LinearGridLayout, r.linear);
        const int16_t tickets[] = {s.TicketMaxRunWeeksNormal, s.TicketMaxRunWeeksSystem,
                                   s.TicketMaxRunWeeksVew,    s.TicketMaxRunWeeksSpirale,
                                   s.TicketMaxTipsNormal,     s.TicketMaxTipsSystem,
                                   s.TicketMaxTipsVew,        s.TicketMaxTipsKombi};
        // The loop ends with the eight ticket values, so want[8], the number of full systems,
        // isn't compared. The first eight entries of want must stay in the order of the ticket
        // array.
        for (size_t i = 0; i < std::size(tickets); ++i)
            EXPECT_EQ(tickets[i], want[i]) << "ticket column " << i;
    }
}

// Two limits that depend on more than the table row: the normal run of country 19 grows from 10 to
// 20 weeks under the 1997 rules while its system run stays at 1, and country 2 has its own Kombi
// limits.
TEST(GameCountryParams, SchweizRunTimeAndBayernKombiPlus) {
    {
        test::TestPlatform tp;
        // Has to be set before the country is entered, because the run weeks are worked out during
        // that call.
        state().Rules1997 = true;
        enterCountry(19, false);
        EXPECT_EQ(state().MaxRunWeeksNormal, 20);
        EXPECT_EQ(state().MaxRunWeeksSystem, 1);
    }
    {
        // Bayern always offers Kombi-Plus: two tips and four weeks.
        test::TestPlatform tp;
        // A value that differs from the expected 4, so the check shows that entering the country
        // writes the field and doesn't just leave it alone.
        state().MaxRunWeeksKombi = 9;
        enterCountry(2, false);
        EXPECT_TRUE(state().KombiPlusOffered);
        EXPECT_EQ(state().MaxTipsKombi, 2);
        EXPECT_EQ(state().MaxRunWeeksKombi, 4);
    }
}

TEST(GameCountryParams, GluecksspiraleFollowsNormalOnlyWhereTheTableSaysSo) {
    struct Case {
        int16_t country;
        int16_t normal, spirale;
    };
    // Two countries with a Spirale run of their own (7 has 4 against 12, 9 has 8 against 13) and
    // two where it equals the normal run (3 with 10, 6 with 8).
    const Case cases[] = {{7, 4, 12}, {9, 8, 13}, {3, 10, 10}, {6, 8, 8}};
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country, true);
        SCOPED_TRACE(c.country);
        // Confirms that the online column is the one in use; under paper slips country 3 would
        // have 5 and 5 and the pair below would say nothing about the online rule.
        EXPECT_TRUE(state().OnlineTicketMode);
        EXPECT_EQ(state().MaxRunWeeksNormal, c.normal);
        EXPECT_EQ(state().MaxRunWeeksSpirale, c.spirale);
    }
}

TEST(GameCountryParams, CountryTextsFlagsAndExtraLotteries) {
    {
        test::TestPlatform tp;
        enterCountry(17, false);
        const auto& s = state();
        EXPECT_EQ(s.CurrencyName, QStringLiteral("ÖS"));
        EXPECT_EQ(s.DrawWeekLabel, QStringLiteral("&Runde: "));
        // This is the country's name for its first extra lottery and is filled in whether or not
        // the lottery is played. ExtraLotteryName, checked further down, depends on the ones being
        // played.
        EXPECT_EQ(s.ExtraLottery1Name, QStringLiteral("JOKER"));
        EXPECT_EQ(s.Spiel77DigitCount, 6);
        EXPECT_EQ(s.CountryFileExt, QStringLiteral(".AUS"));
        EXPECT_EQ(s.CountryNumberText, QStringLiteral("17"));
        EXPECT_TRUE(s.Lotto45Country);
        EXPECT_FALSE(s.GermanStateActive);
        EXPECT_TRUE(s.AustriaActive);
        EXPECT_TRUE(s.HasZusatzzahl);
    }
    {
        test::TestPlatform tp;
        // The record keeps its options as numbers, with -1 for on and 0 for off. Both are switched
        // on before the country is entered, so the false flags below come from the country and not
        // from options that were off.
        state().WinParRecord.Spiel77Option = -1;
        state().WinParRecord.Super6Option = -1;
        enterCountry(18, false);
        const auto& s = state();
        EXPECT_EQ(s.CurrencyName, QStringLiteral("Zlo"));
        EXPECT_EQ(s.CountryFileExt, QStringLiteral(".POL"));
        EXPECT_TRUE(s.PolandActive);
        EXPECT_TRUE(s.PolandOrEuroActive);
        EXPECT_FALSE(s.HasZusatzzahl);
        // No extra lotteries in Polen, whatever the record says.
        EXPECT_FALSE(s.PlayExtraLottery1);
        EXPECT_FALSE(s.PlayExtraLottery2);
        EXPECT_FALSE(s.ExtraLotteryPlayed);
    }
    {
        test::TestPlatform tp;
        state().WinParRecord.Spiel77Option = -1;
        state().WinParRecord.Super6Option = -1;
        enterCountry(10, false);
        const auto& s = state();
        EXPECT_EQ(s.CurrencyName, QStringLiteral("DM"));
        EXPECT_EQ(s.DrawWeekLabel, QStringLiteral("&Ziehungswoche: "));
        EXPECT_EQ(s.CountryNumberText, QStringLiteral("10"));
        EXPECT_TRUE(s.ExtraLottery1Played);
        EXPECT_TRUE(s.ExtraLottery2Played);
        // Joined from the names of the two lotteries being played, with a slash between them. With
        // one of them played, it is that name alone.
        EXPECT_EQ(s.ExtraLotteryName, QStringLiteral("SPIEL 77/SUPER 6"));
        EXPECT_TRUE(s.ExtraLotteryActive);
        EXPECT_EQ(s.NumericChars, QStringLiteral("0123456789,."));
    }
    {
        // Super 6 is a game of the 49-number countries only.
        test::TestPlatform tp;
        state().WinParRecord.Spiel77Option = -1;
        state().WinParRecord.Super6Option = -1;
        enterCountry(19, false);
        EXPECT_TRUE(state().PlayExtraLottery1);
        EXPECT_FALSE(state().PlayExtraLottery2);
        EXPECT_EQ(state().ExtraLotteryName, QStringLiteral("JOKER"));
    }
}

// A country number outside 1 to 20 falls back to 1 on either side, so 21 becomes 1 and not 20.
// This differs from forms and types, which go to the nearest end of their range. The remaining
// checks show that the extension, forms and file names follow the corrected number.
TEST(GameCountryParams, CountryOutsideTheRangeIsBounded) {
    for (int16_t bad : {int16_t(0), int16_t(21), int16_t(-3), int16_t(32000)}) {
        test::TestPlatform tp;
        enterCountry(bad, false);
        SCOPED_TRACE(bad);
        EXPECT_EQ(state().CountryNumber, 1);
        EXPECT_EQ(state().CountryFileExt, QStringLiteral(".GER"));
        EXPECT_EQ(state().GameFormCount, 4);
        // The form must be chosen before a file name is asked for, since the name contains the
        // number range and letter of the form.
        core::SelectGameForm(1, 1);
        EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QStringLiteral("LO49HISS.GER"));
    }
}

// SetOnlineTicketMode resolves the stored option against the country. Country 2 with the option on
// still gets paper slips, country 6 with it off still gets online slips, and only countries such
// as 1 and 14, where the option counts, are reported as selectable.
TEST(GameOnlineMode, ByCountryAndOption) {
    struct Case {
        int16_t country;
        bool option;
        bool mode;
        bool selectable;
    };
    const Case cases[] = {
        {1, true, true, true},    {1, false, false, true}, {14, true, true, true},   {6, false, true, false},
        {15, false, true, false}, {2, true, false, false}, {17, true, false, false}, {20, true, false, false},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        // Country and option are written directly, so the mode rule is tested without the rest of
        // the country set-up.
        state().CountryNumber = c.country;
        state().WinParRecord.OnlineTicketOption = c.option ? -1 : 0;
        core::SetOnlineTicketMode();
        SCOPED_TRACE(c.country);
        EXPECT_EQ(state().OnlineTicketMode, c.mode);
        EXPECT_EQ(state().PaperTicketMode, !c.mode);
        EXPECT_EQ(state().OnlineTicketSelectable, c.selectable);
        // The wish in the record is kept as it is, even where the mode ignores it: for country 2
        // this flag is true while OnlineTicketMode is false.
        EXPECT_EQ(state().OnlineTicketOptionSet, c.option);
    }
}

// Caption, code and visibility lists are read from index 1 here, so index 3 is the third form. An
// index field of 0, as for Kombi-Plus in country 7, means that the country doesn't have that type.
TEST(GameForms, TablesPerCountry) {
    {
        test::TestPlatform tp;
        enterCountry(2, false);  // Bayern always offers Kombi-Plus
        const auto& s = state();
        EXPECT_EQ(s.GameFormCount, 4);
        EXPECT_EQ(s.GameFormCaptions[3], QStringLiteral("&Auswahlwette"));
        EXPECT_EQ(s.GameFormCaptions[4], QStringLiteral("&Glücksspirale"));
        // The Glücksspirale is counted among the forms but not among the types: with four types
        // its type index is 5, one past the count. A loop over the types up to GameTypeCount
        // therefore doesn't reach it.
        EXPECT_EQ(s.GameTypeCount, 4);
        EXPECT_EQ(s.KombiPlusTypeIndex, 4);
        EXPECT_EQ(s.GluecksspiraleTypeIndex, 5);
        EXPECT_EQ(s.GameTypeCaptions[2], QStringLiteral("Volls&ystem"));
        EXPECT_EQ(s.GameTypeCaptions[4], QStringLiteral("&Kombi-Plus"));
        EXPECT_EQ(s.GameTypeCodeList[5], QStringLiteral("SPR"));
        EXPECT_TRUE(s.GameFormVisible[4]);
    }
    {
        test::TestPlatform tp;
        enterCountry(7, false);
        EXPECT_EQ(state().GameTypeCount, 3);
        EXPECT_EQ(state().KombiPlusTypeIndex, 0);
        // Without Kombi-Plus the Glücksspirale moves down by one, to 3 + 1 = 4. Code must use this
        // index and not a fixed 5.
        EXPECT_EQ(state().GluecksspiraleTypeIndex, 4);
        EXPECT_EQ(state().GameTypeCaptions[4], QStringLiteral("&Glücksspirale"));
    }
    {
        test::TestPlatform tp;
        enterCountry(17, false);
        const auto& s = state();
        EXPECT_EQ(s.GameFormCount, 1);
        EXPECT_EQ(s.GameFormCaptions[1], QStringLiteral("&Lotto"));
        EXPECT_EQ(s.MainDrawWeekday, 7);
        EXPECT_EQ(s.GameTypeCount, 2);
        EXPECT_EQ(s.GameTypeCaptions[2], QStringLiteral("&Systemspiel"));
        EXPECT_EQ(s.GluecksspiraleTypeIndex, 0);
        EXPECT_TRUE(s.GameFormVisible[1]);
        // Form 2 lies past the country's single form and must be hidden.
        EXPECT_FALSE(s.GameFormVisible[2]);
    }
    {
        test::TestPlatform tp;
        enterCountry(18, false);
        EXPECT_EQ(state().GameFormCaptions[4], QStringLiteral("Lotto &5 aus 42 am Mittwoch"));
        EXPECT_EQ(state().GameFormCodes[3], QStringLiteral("5S"));
        EXPECT_EQ(state().GameTypeCaptions[2], QStringLiteral("Volls&ystem"));
    }
}

// Expected state after one form is selected. range is the text used in file names and highest the
// numeric limit; they agree except for "GL", where highest is 0. In the rows of country 18 drawn
// equals perGame, because there is no Zusatzzahl; in the others it is one more.
struct FormCase {
    int16_t country;
    int16_t form, type;
    const char* range;
    const char* letter;
    int16_t weekday, perGame, highest, drawn;
    const char* hisFile;
};

// A data file name is put together as LO, the range, the three-letter kind, the form letter and
// the country's extension: 42, HIS, M and .POL give LO42HISM.POL. The letter alone doesn't fix the
// weekday, since S goes with day 6 in most rows but with day 7 in country 17; M goes with day 3.
TEST(GameSelectForm, RangeLetterWeekdayAndFileNames) {
    const FormCase cases[] = {
        {7, 1, 1, "49", "S", 6, 6, 49, 7, "LO49HISS.GER"},
        {7, 2, 1, "49", "M", 3, 6, 49, 7, "LO49HISM.GER"},
        {7, 3, 1, "45", "S", 6, 6, 45, 7, "LO45HISS.GER"},
        {7, 4, 1, "GL", "S", 6, 6, 0, 7, "LOGLHISS.GER"},
        {17, 1, 1, "45", "S", 7, 6, 45, 7, "LO45HISS.AUS"},
        {18, 1, 1, "49", "S", 6, 6, 49, 6, "LO49HISS.POL"},
        {18, 2, 2, "49", "M", 3, 6, 49, 6, "LO49HISM.POL"},
        {18, 3, 1, "42", "S", 6, 5, 42, 5, "LO42HISS.POL"},
        {18, 4, 1, "42", "M", 3, 5, 42, 5, "LO42HISM.POL"},
        {20, 1, 1, "49", "S", 6, 6, 49, 7, "LO49HISS.EUR"},
    };
    for (const FormCase& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country, false);
        core::SelectGameForm(c.form, c.type);
        const auto& s = state();
        SCOPED_TRACE(testing::Message() << "country " << c.country << " form " << c.form);
        EXPECT_EQ(s.GameForm, c.form);
        EXPECT_EQ(s.NumberRange, QString::fromLatin1(c.range));
        EXPECT_EQ(s.GameFormLetter, QString::fromLatin1(c.letter));
        EXPECT_EQ(s.DrawWeekday, c.weekday);
        EXPECT_EQ(s.NumbersPerGame, c.perGame);
        EXPECT_EQ(s.GameFormNumbers, c.perGame);
        EXPECT_EQ(s.HighestNumber, c.highest);
        EXPECT_EQ(s.DrawnNumberCount, c.drawn);
        EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QString::fromLatin1(c.hisFile));
    }
}

// Runs through several countries on one TestPlatform, so range, letter and extension must each be
// replaced when the country or form changes. A leftover from the step before would show up
// directly in the next name.
TEST(GameSelectForm, FileNameKinds) {
    test::TestPlatform tp;
    enterCountry(18, false);
    core::SelectGameForm(4, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("PAR")), QStringLiteral("LO42PARM.POL"));
    enterCountry(19, false);
    core::SelectGameForm(1, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("QUO")), QStringLiteral("LO45QUOS.SWI"));
    enterCountry(5, false);
    core::SelectGameForm(4, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("FIL")), QStringLiteral("LOGLFILS.GER"));
    core::SelectGameForm(2, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("INT")), QStringLiteral("LO49INTM.GER"));
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("STD")), QStringLiteral("LO49STDM.GER"));
    // Schweiz: TOTO-X before the 1997 rules, Lotto Mittwoch after them.
    enterCountry(19, false);
    core::SelectGameForm(2, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QStringLiteral("LO38HISS.SWI"));
    // The rules change the list of forms, so the country is entered again and the form selected
    // again before the next name is read.
    state().Rules1997 = true;
    enterCountry(19, false);
    core::SelectGameForm(2, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("QUO")), QStringLiteral("LO45QUOM.SWI"));
    core::SelectGameForm(3, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("PAR")), QStringLiteral("LO38PARS.SWI"));
    enterCountry(20, false);
    core::SelectGameForm(1, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("INT")), QStringLiteral("LO49INTS.EUR"));
    enterCountry(17, false);
    core::SelectGameForm(1, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("FIL")), QStringLiteral("LO45FILS.AUS"));
}

// withStateNumber turns the extension .GER into .G and the two-digit country number, so 10 gives
// .G10 and 3 gives .G03. It does so only while StateFileNames is on, which takes both
// StateFileSwitch and a German state. TicketStateMode also needs TicketStateSwitch.
TEST(GameSelectForm, StateNumberInTicketFileNames) {
    {
        test::TestPlatform tp;
        state().StateFileSwitch = true;
        state().TicketStateSwitch = true;
        enterCountry(10, false);
        core::SelectGameForm(1, 1);
        EXPECT_TRUE(state().StateFileNames);
        EXPECT_TRUE(state().TicketStateMode);
        EXPECT_EQ(core::withStateNumber(core::GetDataFileName(QStringLiteral("STD"))),
                  QStringLiteral("LO49STDS.G10"));
        // A folder in front of the name is kept; only the extension changes.
        EXPECT_EQ(core::withStateNumber(QStringLiteral("00007\\LO49STDS.GER")),
                  QStringLiteral("00007\\LO49STDS.G10"));
        // The name needn't come from GetDataFileName: the number is that of the current country
        // and doesn't depend on the selected form.
        EXPECT_EQ(core::withStateNumber(QStringLiteral("CONVERTD.GER")), QStringLiteral("CONVERTD.G10"));
    }
    {
        test::TestPlatform tp;
        state().StateFileSwitch = true;
        enterCountry(3, false);
        EXPECT_TRUE(state().StateFileNames);
        EXPECT_FALSE(state().TicketStateMode);  // "/LZ" missing
        EXPECT_EQ(core::withStateNumber(QStringLiteral("LO49STDS.GER")), QStringLiteral("LO49STDS.G03"));
    }
    {
        // Outside the German states the names stay as they are.
        test::TestPlatform tp;
        state().StateFileSwitch = true;
        state().TicketStateSwitch = true;
        enterCountry(17, false);
        EXPECT_FALSE(state().StateFileNames);
        EXPECT_FALSE(state().TicketStateMode);
        EXPECT_EQ(core::withStateNumber(QStringLiteral("LO45STDS.AUS")), QStringLiteral("LO45STDS.AUS"));
    }
    {
        // Neither switch is set, so even a German state keeps the common .GER name.
        test::TestPlatform tp;
        enterCountry(10, false);
        EXPECT_FALSE(state().StateFileNames);
        EXPECT_EQ(core::withStateNumber(QStringLiteral("LO49STDS.GER")), QStringLiteral("LO49STDS.GER"));
    }
}

TEST(GameSelectForm, PolenFiveOutOf42) {
    test::TestPlatform tp;
    enterCountry(18, false);
    // The counts of the country, without the play form's system tables.
    core::gameHooks().SetSpielformFlags = core::gameHooks().SetCurrentSystem = [] {};
    core::SelectGameForm(3, 1);
    const auto& s = state();
    // The limit table's value for country 18. SystemCount is then 6 + 1 = 7, and it stays 7 when
    // the Wednesday form is chosen.
    EXPECT_EQ(s.FullSystemCount, 6);
    EXPECT_EQ(s.SystemCount, 7);  // one full system more
    EXPECT_FALSE(s.WednesdayDraw);
    core::SelectGameForm(4, 1);
    EXPECT_EQ(s.SystemCount, 7);
    EXPECT_TRUE(s.WednesdayDraw);
    EXPECT_FALSE(s.DoubleDrawGame);  // no Zusatzzahl in Polen
    EXPECT_EQ(s.GameFormName, QStringLiteral("Lotto 5 aus 42 am Mittwoch"));
}

// Steps through three forms on one platform. The Wednesday form sets the double-draw flag and
// clears the single-draw one. Going back from form 3 to form 1 shows that the Auswahlwette flag
// and label are also taken back, not just set.
TEST(GameSelectForm, GermanWednesdayHasTwoDraws) {
    test::TestPlatform tp;
    enterCountry(1, false);
    core::SelectGameForm(2, 1);
    EXPECT_TRUE(state().WednesdayDraw);
    EXPECT_TRUE(state().DoubleDrawGame);
    EXPECT_FALSE(state().SingleDrawGame);
    EXPECT_EQ(state().GameFormName, QStringLiteral("Lotto am Mittwoch"));
    core::SelectGameForm(3, 1);
    // SetNumberKindName works from the form selected last, so it has to follow SelectGameForm each
    // time.
    core::SetNumberKindName();
    EXPECT_TRUE(state().AuswahlwetteGame);
    EXPECT_EQ(state().NumbersLabel, QStringLiteral("Auswahl-Zahlen"));
    EXPECT_EQ(state().MinWinningHits, 3);
    core::SelectGameForm(1, 1);
    core::SetNumberKindName();
    EXPECT_FALSE(state().AuswahlwetteGame);
    EXPECT_EQ(state().NumbersLabel, QStringLiteral("Lottozahlen"));
}

TEST(GameSelectForm, Gluecksspirale) {
    test::TestPlatform tp;
    enterCountry(2, false);
    // By form 4, and by the Glücksspirale type on another form.
    for (auto [form, type] : {std::pair<int16_t, int16_t>{4, 1}, {1, 5}}) {
        core::SelectGameForm(form, type);
        const auto& s = state();
        SCOPED_TRACE(form);
        EXPECT_TRUE(s.GluecksspiraleGame);
        EXPECT_FALSE(s.NotGluecksspirale);
        EXPECT_EQ(s.GameType, 5);
        EXPECT_EQ(s.NumberRange, QStringLiteral("GL"));
        // There is no number system in this game, which the three system fields show with -1
        // rather than 0.
        EXPECT_EQ(s.SystemIndex, -1);
        EXPECT_EQ(s.SystemNumber, -1);
        EXPECT_EQ(s.SystemCount, -1);
        EXPECT_EQ(s.MinWinningHits, 1);
        EXPECT_EQ(s.HighestNumber, 0);
    }
}

// Guards against flags carried over from the country before. Country 17 has no Glücksspirale, so
// its first form must bring back range 45 and type 1.
TEST(GameSelectForm, GluecksspiraleDoesNotFollowIntoAnotherCountry) {
    test::TestPlatform tp;
    enterCountry(7, false);
    core::SelectGameForm(4, 1);
    // An assertion that ends the test: if the flag was never set, finding it cleared later would
    // prove nothing.
    ASSERT_TRUE(state().GluecksspiraleGame);
    enterCountry(17, false);
    core::SelectGameForm(1, 1);
    EXPECT_FALSE(state().GluecksspiraleGame);
    EXPECT_EQ(state().NumberRange, QStringLiteral("45"));
    EXPECT_EQ(state().GameType, 1);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QStringLiteral("LO45HISS.AUS"));
}

// The 1997 rules insert a Wednesday Lotto as form 2 and push TOTO-X from form 2 to form 3, so the
// same form number means range 38 before and range 45 after. Code that stores a form number for
// country 19 has to know which rules applied.
TEST(GameSelectForm, SchweizBeforeAndAfterThe1997Rules) {
    test::TestPlatform tp;
    state().Rules1997 = false;
    enterCountry(19, false);
    EXPECT_EQ(state().GameFormCount, 2);
    EXPECT_EQ(state().MaxRunWeeksNormal, 10);
    core::SelectGameForm(2, 1);
    EXPECT_EQ(state().NumberRange, QStringLiteral("38"));
    EXPECT_EQ(state().GameFormLetter, QStringLiteral("S"));
    core::SetNumberKindName();
    EXPECT_TRUE(state().AuswahlwetteGame);
    EXPECT_EQ(state().GameFormName, QStringLiteral("TOTO-X"));

    state().Rules1997 = true;
    enterCountry(19, false);
    EXPECT_EQ(state().GameFormCount, 3);
    EXPECT_EQ(state().MaxRunWeeksNormal, 20);
    core::SelectGameForm(2, 1);
    EXPECT_EQ(state().NumberRange, QStringLiteral("45"));
    EXPECT_EQ(state().GameFormLetter, QStringLiteral("M"));
    EXPECT_EQ(state().DrawWeekday, 3);
    EXPECT_EQ(state().GameFormName, QStringLiteral("Lotto Mittwoch"));
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QStringLiteral("LO45HISM.SWI"));
    core::SelectGameForm(3, 1);
    EXPECT_EQ(state().NumberRange, QStringLiteral("38"));
}

// Forms and types outside their range go to the nearest end: -4 becomes 1 and 99 becomes the last
// form. The upper end for types includes the Glücksspirale where the country has one, so type 9
// becomes 4 in country 10 but 2 in countries 17 and 18.
TEST(GameSelectForm, FormAndTypeOutsideTheirRangeAreBounded) {
    struct Case {
        int16_t country, form, type;
        int16_t wantForm, wantType;
        const char* range;
    };
    const Case cases[] = {
        {17, 2, 1, 1, 1, "45"},  // Österreich has one form
        {17, 1, 9, 1, 2, "45"},  // and two types
        {10, 0, 0, 1, 1, "49"},  {10, -4, -1, 1, 1, "49"},
        {10, 99, 1, 4, 4, "GL"},  // the last form, the Glücksspirale
        {10, 1, 9, 1, 4, "GL"},   // bounded to the last type, the Glücksspirale
        {18, 3, 7, 3, 2, "42"},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country, false);
        core::SelectGameForm(c.form, c.type);
        SCOPED_TRACE(testing::Message() << c.country << "/" << c.form << "/" << c.type);
        EXPECT_EQ(state().GameForm, c.wantForm);
        EXPECT_EQ(state().GameType, c.wantType);
        EXPECT_EQ(state().NumberRange, QString::fromLatin1(c.range));
    }
}

// Selecting a form looks for its HIS and QUO files and sets DrawHistoryAvailable and
// PayoutHistoryAvailable accordingly. The two files belong to different forms, HIS to form 1 and
// QUO to form 2, so each flag must be true for one form and false for the other.
TEST(GameSelectForm, ReopenFlagsAndHistoryPresence) {
    test::TestPlatform tp;
    enterCountry(9, false);
    ASSERT_TRUE(touch(tp.dataDir() + QStringLiteral("/LO49HISS.GER")));
    ASSERT_TRUE(touch(tp.dataDir() + QStringLiteral("/lo49quom.ger")));  // found whatever the case

    core::SelectGameForm(1, 1);
    // A reference to the live state, so the checks after later calls see the new values without
    // fetching it again.
    auto& s = state();
    EXPECT_TRUE(s.ReopenTipFile);
    EXPECT_TRUE(s.ReopenParFile);
    EXPECT_TRUE(s.DrawHistoryAvailable);
    EXPECT_FALSE(s.PayoutHistoryAvailable);

    // Sets up by hand the situation of a form that is already open: the previous form and type
    // match the next selection and both flags are down. Selecting the same pair again must not
    // raise them.
    s.PreviousGameForm = 1;
    s.PreviousGameType = 1;
    s.ReopenTipFile = false;
    s.ReopenParFile = false;
    core::SelectGameForm(1, 1);
    EXPECT_FALSE(s.ReopenTipFile);
    EXPECT_FALSE(s.ReopenParFile);

    // Only the type changes, from 1 to 2. That calls for another tip file, while the PAR file
    // belongs to the form and stays open.
    core::SelectGameForm(1, 2);
    EXPECT_TRUE(s.ReopenTipFile);
    EXPECT_FALSE(s.ReopenParFile);

    // Now the form differs from the previous one, so the PAR file has to be opened again too.
    core::SelectGameForm(2, 1);
    EXPECT_TRUE(s.ReopenParFile);
    EXPECT_FALSE(s.DrawHistoryAvailable);
    EXPECT_TRUE(s.PayoutHistoryAvailable);
}

// Selects the same form twice and counts what is called. Work tied to the selection itself happens
// both times, while the statistics menus are touched once, because the second pass doesn't change
// the form.
TEST(GameSelectForm, HooksOfWindowsAndSystemTablesAreCalled) {
    test::TestPlatform tp;
    enterCountry(19, false);
    int title = 0, system = 0, menus = 0, filter = 0, caption = 0;
    auto& h = core::gameHooks();
    h.SetCurrentSystem = [&] { ++system; };
    h.ShowStatisticsMenus = [&] { ++menus; };
    h.EnableFilterMenus = [&] { ++filter; };
    core::outputServices().ShowTitleLine = [&] { ++caption; };
    core::state().OutputWindowOpen = false;
    for (int i = 0; i < 2; ++i) {
        // The command title is made anew each time.
        state().TitleLine.clear();
        core::SelectGameForm(1, 1);
        if (!state().TitleLine.isEmpty()) ++title;
    }
    // The functions stored in h refer to the local counters, so they are replaced before those
    // counters go out of scope. A later call through them would otherwise write to variables that
    // no longer exist.
    h = core::GameHooks{};
    EXPECT_EQ(title, 2);
    EXPECT_EQ(system, 2);
    EXPECT_EQ(menus, 1);    // only when the form changed
    EXPECT_EQ(filter, 2);   // Schweiz with the extended functions
    EXPECT_EQ(caption, 0);  // no output window
}

// The index counts from 0, so 3 selects type 4 (KOM) and 1 selects type 2 (SYS). KombiFileVariant
// must go back to false when the type is no longer Kombi-Plus.
TEST(GameSelectType, CodeAndGluecksspirale) {
    test::TestPlatform tp;
    enterCountry(2, false);
    core::SelectGameForm(1, 1);
    core::SelectGameType(3);
    EXPECT_EQ(state().GameType, 4);
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("KOM"));
    EXPECT_TRUE(state().KombiFileVariant);
    core::SelectGameType(1);
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("SYS"));
    EXPECT_FALSE(state().KombiFileVariant);
    core::SelectGameForm(4, 1);
    // With the Glücksspirale form selected, the form wins over the index: 0 would be type 1, but
    // type 5 and its code SPR are kept.
    core::SelectGameType(0);
    EXPECT_EQ(state().GameType, 5);
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("SPR"));
    EXPECT_TRUE(state().GameSelected);
}

// The index is bounded after the same shift by one: in country 17, with two types, 40 ends at type
// 2 and -9 at type 1. The code must follow the bounded type, not the index passed in.
TEST(GameSelectType, IndexOutsideTheTypesIsBounded) {
    test::TestPlatform tp;
    enterCountry(17, false);
    core::SelectGameForm(1, 1);
    core::SelectGameType(40);
    EXPECT_EQ(state().GameType, 2);
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("SYS"));
    core::SelectGameType(-9);
    EXPECT_EQ(state().GameType, 1);
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("STD"));
}

// Whether Kombi-Plus can be played depends on country, form and the presence of a Kombi file.
// Country 2 has it on form 1 without the file and needs the file for forms 2 and 3; country 7
// needs it even for form 1. In country 18 the file opens form 2 but not form 3.
TEST(GameSelectType, KombiPlusOpenForForm) {
    struct Case {
        int16_t country;
        bool kombiFile;
        int16_t form;
        bool open;
    };
    const Case cases[] = {
        {2, false, 1, true},  {2, false, 2, false}, {2, true, 2, true},   {2, true, 3, true},
        {7, false, 1, false}, {7, true, 1, true},   {18, true, 3, false}, {18, true, 2, true},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        // Set before the country is entered, so that the set-up of the types can take it into
        // account.
        state().KombiFilePresent = c.kombiFile;
        enterCountry(c.country, false);
        EXPECT_EQ(core::IsGameTypeOpen(c.form), c.open) << c.country << " form " << c.form;
    }
}

// A call for country 3 while 2 is current must change nothing. For the current country it switches
// to online slips, although the stored option has no effect there, and clears the paper flag with
// it.
TEST(GameOnlineMode, SetOnlineForCountryOnlyForTheCurrentOne) {
    test::TestPlatform tp;
    enterCountry(2, false);
    core::SetOnlineForCountry(3);
    EXPECT_FALSE(state().OnlineTicketMode);
    core::SetOnlineForCountry(2);
    EXPECT_TRUE(state().OnlineTicketMode);
    EXPECT_FALSE(state().PaperTicketMode);
}

// DefaultTipCount comes from the ticket limits and MaxTipsPerTicket from the country's. Country 2
// allows 10 normal and 5 system tips, so the ticket values 8 and 3 make the two sources
// distinguishable: {1, 1} gives 8 and 10, {1, 2} gives 3 and 5.
TEST(GameLimits, TipCountLimitsByType) {
    test::TestPlatform tp;
    enterCountry(2, false);
    auto& s = state();
    s.TicketMaxTipsNormal = 8;
    s.TicketMaxTipsSystem = 3;
    struct Case {
        int16_t form, type;
        int16_t def, max;
    };
    const Case cases[] = {
        {1, 1, 8, 10}, {1, 2, 3, 5}, {1, 3, 5, 5}, {1, 4, 2, 2},  // Kombi-Plus on Bayern's Saturday slip
        {2, 4, 1, 1},                                             // elsewhere one
        {4, 1, 0, 0},                                             // Glücksspirale
    };
    for (const Case& c : cases) {
        core::SelectGameForm(c.form, c.type);
        // SelectGameForm takes the type from 1 and SelectGameType from 0, hence the minus one. The
        // Glücksspirale row passes 0, which leaves the type forced by form 4.
        core::SelectGameType(int16_t(c.type - 1));
        // Set again for each row, because the call below can lower it. From 4 the rows end at 4,
        // 4, 4, 2, 1 and 0.
        s.GamesPerTicket = 4;
        core::SelectTipCountLimits();
        SCOPED_TRACE(testing::Message() << c.form << "/" << c.type);
        EXPECT_EQ(s.DefaultTipCount, c.def);
        EXPECT_EQ(s.MaxTipsPerTicket, c.max);
        // Lowered to the maximum, never raised.
        EXPECT_EQ(s.GamesPerTicket, std::min<int16_t>(4, c.max));
    }
}

// A normal game (type 1) is doubled and then held to the maximum: 3 gives 6, and 8 gives 16, which
// is cut to 10. The marker can turn the doubling off, depending on the country: 12345 does so in
// country 10 but not in country 1. A system game (type 2) isn't doubled.
TEST(GameLimits, GamesPerTicketFromTheWeekRecord) {
    struct Case {
        int16_t country, type, games, marker, want;
    };
    const Case cases[] = {
        {1, 1, 3, 0, 6},                                                 // a normal game counts double
        {1, 1, 3, 12121, 3}, {1, 1, 3, 12345, 6}, {10, 1, 3, 12345, 3},  // Nordrhein-Westfalen
        {1, 1, 8, 0, 10},                                                // bounded
        {1, 2, 3, 0, 3},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country, false);
        core::SelectGameForm(1, c.type);
        // Must come before SetGamesPerTicket, since it provides the maximum that the result is
        // held to.
        core::SelectTipCountLimits();
        core::SetGamesPerTicket(c.games, c.marker);
        SCOPED_TRACE(testing::Message() << c.country << " " << c.games << " " << c.marker);
        EXPECT_EQ(state().GamesPerTicket, c.want);
    }
}

// A name doesn't mean that an extra lottery is being played: with neither selected country 1 still
// gets the caption Superzahl, but ExtraLotteryActive is false. Callers should ask the flag, not
// the text.
TEST(GameExtraNumberCaption, Cases) {
    struct Case {
        int16_t country;
        bool e1, e2;
        const char* name;
        bool active;
    };
    const Case cases[] = {
        {1, false, false, "Superzahl", false}, {1, true, false, "SPIEL 77", true},
        {1, false, true, "SUPER 6", true},     {1, true, true, "SPIEL 77/SUPER 6", true},
        {17, false, false, "", false},         {17, true, false, "JOKER", true},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country, false);
        // Set after the country is entered, because enterCountry sets these flags itself from the
        // record.
        state().ExtraLottery1Played = c.e1;
        state().ExtraLottery2Played = c.e2;
        core::GetExtraNumberCaption();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(state().ExtraLotteryName, QString::fromUtf8(c.name));
        EXPECT_EQ(state().ExtraLotteryActive, c.active);
    }
}

// The result lies between 0 and the largest number with the given count of digits, both included.
// For 2 digits that is 99, so 150 becomes 99; for 0 digits the upper end is 0 as well, so 5
// becomes 0. Negative values become 0.
TEST(GameUtilities, ClampToDigits) {
    struct Case {
        int32_t value;
        int16_t digits;
        int32_t want;
    };
    const Case cases[] = {{0, 7, 0},    {-5, 7, 0}, {1, 7, 1}, {12345678, 7, 9999999}, {9999999, 7, 9999999},
                          {150, 2, 99}, {5, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(core::ClampToDigits(c.value, c.digits), c.want) << c.value;
}

// The first argument decides about the folder: -1 keeps it in front of the name and 0 drops it.
// With the last argument false the name comes from the third argument, otherwise from the second.
// No state is used, so no platform is needed.
TEST(GameUtilities, TicketPath) {
    EXPECT_EQ(core::SetTicketPath(0, QString(), QStringLiteral("00007\\LO49STDS.GER"),
                                  QStringLiteral("00007\\"), false),
              QStringLiteral("LO49STDS.GER"));
    EXPECT_EQ(core::SetTicketPath(-1, QString(), QStringLiteral("00007\\LO49STDS.GER"),
                                  QStringLiteral("00007\\"), false),
              QStringLiteral("00007\\LO49STDS.GER"));
    // Preferred numbers are named after the week file, inside the ticket folder.
    EXPECT_EQ(
        core::SetTicketPath(-1, QStringLiteral("LO49PARS.GER"), QString(), QStringLiteral("00007\\"), true),
        QStringLiteral("00007\\LO49PARS.GER"));
    EXPECT_EQ(
        core::SetTicketPath(0, QStringLiteral("LO49PARS.GER"), QString(), QStringLiteral("00007\\"), true),
        QStringLiteral("LO49PARS.GER"));
}

// In country 20 the filter feature becomes available only once the start-up is done; country 1 has
// it in both phases and country 18 in neither. StartupDone is set before the country is entered,
// because the result is worked out there.
TEST(GameCountryParams, FilterFeatureByCountryAndStartUp) {
    struct Case {
        int16_t country;
        bool startupDone, available;
    };
    for (const Case k : {Case{1, false, true}, Case{18, false, false}, Case{20, false, false},
                         Case{1, true, true}, Case{18, true, false}, Case{20, true, true}}) {
        test::TestPlatform tp;
        state().StartupDone = k.startupDone;
        enterCountry(k.country, false);
        EXPECT_EQ(state().FilterFeatureAvailable, k.available) << k.country << " " << k.startupDone;
    }
}
