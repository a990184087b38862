/*
 * Checks how stored price numbers become currency amounts, which price, fee and run time apply to
 * the current game, and how the weekly stake record is found. LoadPrices turns the WinParRecord
 * into the price fields of the shared state; SelectGameForm, GetSlipFee and SetExtraGameStakes
 * then choose among them. Most tests therefore enter a country first, then set the week, the game
 * form or the record, and only then make the call under test. The stake file tests replace the
 * price hooks and work on a real file in the test platform's data folder.
 */
#include "core/prices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/country.h"
#include "core/game.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/money.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using core::state;
using test::enterCountry;
using test::money;
using test::setCurrentWeek;

namespace {

// Prices as the parameter dialog stores them (x 1,000 of the currency unit).
void storePrices(int16_t form1, int16_t form2, int16_t form3) {
    auto& w = state().WinParRecord;
    w.PriceForm1 = form1;
    w.PriceForm2 = form2;
    w.PriceForm3 = form3;
}

}  // namespace

// The divisor brings a stored price down to hundredths of the currency unit, judged by the size of
// the number alone. 1000 gives 10, hence 100 hundredths or 1.00, while 100 gives 1 and means the
// same 1.00. In Polen the steps lie at 60, 600 and 6000. Zero and negative prices get 1, so the
// result can be divided by without a further check.
TEST(PricesDivisor, TellsStoredScalesApart) {
    struct Case {
        int16_t stored;
        bool poland;
        int want;
    };
    const Case cases[] = {
        {1000, false, 10}, {100, false, 1}, {99, false, 1},     {0, false, 1},      {-50, false, 1},
        {1250, false, 10}, {999, false, 1}, {30000, false, 10}, {6000, true, 1000}, {5999, true, 100},
        {600, true, 100},  {60, true, 10},  {6, true, 1},       {5, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::PriceDivisor(c.stored, c.poland), c.want) << c.stored << (c.poland ? " Polen" : "");
}

TEST(PricesLoad, DialogPricesBelowOneUnitKeepTheirScale) {
    test::TestPlatform tp;
    enterCountry(7);
    // The dialog's mark: x 1,000 even with a form-3 price of 0,75; without it the old guess stays.
    storePrices(2000, 1000, 750);
    state().WinParRecord.PriceMarker2 = core::kMarkerValid;
    core::LoadPrices(-1);
    EXPECT_EQ(state().GameFormPrice1, money("2"));
    EXPECT_EQ(state().GameFormPrice3, money("0.75"));
    state().WinParRecord.PriceMarker2 = 0;
    core::LoadPrices(-1);
    // Without the mark, 750 is below 1000 and is taken as hundredths, so the same record now reads
    // 7.50.
    EXPECT_EQ(state().GameFormPrice3, money("7.5"));
    // A true third argument skips the guess and takes the dialog's scale, with 10 as the usual
    // divisor and 1000 in Polen, however small the price is.
    EXPECT_EQ(core::PriceDivisor(750, false, true), 10);
    EXPECT_EQ(core::PriceDivisor(5, true, true), 1000);
}

TEST(PricesLoad, FlagOtherThanMinusOneDoesNothing) {
    test::TestPlatform tp;
    enterCountry(7);
    storePrices(1000, 1000, 1000);
    // Only -1 starts a load. After 0 and 1 the prices still have their initial zero, although the
    // record is filled.
    core::LoadPrices(0);
    core::LoadPrices(1);
    EXPECT_EQ(state().GameFormPrice1, rt::Currency{});
    EXPECT_EQ(state().GameFormPrice3, rt::Currency{});
}

TEST(PricesLoad, GermanStateNewerEra) {
    test::TestPlatform tp;
    enterCountry(7);
    setCurrentWeek(126, 1);
    core::SelectGameForm(1, 1);
    auto& w = state().WinParRecord;
    storePrices(1000, 1000, 1500);
    w.FeeNormalOneWeek = 500;
    w.FeeNormalWeeks = 600;
    w.FeeSystemOneWeek = 700;
    w.FeeSystemWeeks = 800;
    // The extra lotteries are stored x 100 beside form prices that are x 1,000, so 250 means 2.50
    // and the divisor of 10 must not be applied to it.
    w.ExtraLottery1Price = 250;
    w.ExtraLottery2Price = 125;
    w.PriceMarker2 = 12345;
    w.GluecksspiralePrice = 5000;
    w.FeeGluecksspiraleOneWeek = 0;  // takes the Normal fee of its kind
    w.FeeGluecksspiraleWeeks = 900;
    core::LoadPrices(-1);
    const auto& s = state();
    EXPECT_EQ(s.GameFormPrice1, money("1"));
    EXPECT_EQ(s.GameFormPrice2, money("1"));
    EXPECT_EQ(s.GameFormPrice3, money("1.5"));
    EXPECT_EQ(s.GluecksspiralePrice, money("5"));
    EXPECT_EQ(s.ExtraLottery1Price, money("2.5"));
    EXPECT_EQ(s.ExtraLottery2Price, money("1.25"));
    EXPECT_EQ(s.NormalSlipFeeOneWeek, money("0.5"));
    EXPECT_EQ(s.NormalSlipFeeWeeks, money("0.6"));
    EXPECT_EQ(s.SystemSlipFeeOneWeek, money("0.7"));
    EXPECT_EQ(s.SystemSlipFeeWeeks, money("0.8"));
    EXPECT_EQ(s.GluecksspiraleSlipFeeOneWeek, money("0.5"));
    EXPECT_EQ(s.GluecksspiraleSlipFeeWeeks, money("0.9"));
    EXPECT_EQ(s.GamePrice, money("1"));  // Lotto am Samstag is current
    // Loading has to leave no switch of the rules behind, neither a completed nor a pending one.
    EXPECT_FALSE(core::state().RulesSwitched);
    EXPECT_FALSE(s.RulesSwitchPending);
}

TEST(PricesLoad, OlderRecordsAndGluecksspiraleDefault) {
    test::TestPlatform tp;
    enterCountry(5);
    setCurrentWeek(126, 1);
    core::SelectGameForm(1, 1);
    storePrices(100, 100, 150);  // x 100
    state().WinParRecord.FeeNormalOneWeek = 50;
    state().WinParRecord.PriceMarker2 = 0;
    // Without a valid mark this field is not used: the 999 is ignored and the price falls back to
    // 5.
    state().WinParRecord.GluecksspiralePrice = 999;
    core::LoadPrices(-1);
    EXPECT_EQ(state().GameFormPrice1, money("1"));
    EXPECT_EQ(state().GameFormPrice3, money("1.5"));
    EXPECT_EQ(state().NormalSlipFeeOneWeek, money("0.5"));
    EXPECT_EQ(state().GluecksspiralePrice, money("5"));
}

TEST(PricesLoad, MinimumStakesOfTheNewerEra) {
    struct Case {
        int16_t year, week;
        int16_t currentForm;
        const char *price2, *price3;
    };
    // The record holds 0.50 for both forms, so a higher result comes from the minimum stake. The
    // two eras start separately: in week 5/96 form 2 is already raised to 0.625 while form 3 stays
    // at 0.50, and one week later form 3 rises to 1.25. In week 48/95 neither is raised.
    const Case cases[] = {
        {126, 1, 1, "0.625", "1.25"},  // whatever the record holds
        {126, 1, 2, "0.625", "1.25"},  // also with the two-draw game current
        {126, 1, 3, "0.625", "1.25"},
        {126, 1, 4, "0.625", "1.25"},  // and with the Glücksspirale, which has no rule eras of its own
        {96, 6, 1, "0.625", "1.25"},   // first weeks of the newer rules
        {96, 5, 1, "0.625", "0.5"},    // selection game still older
        {95, 48, 1, "0.5", "0.5"},     // both older
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(1);
        setCurrentWeek(c.year, c.week);
        core::SelectGameForm(c.currentForm, 1);
        core::SetNumberKindName();
        storePrices(100, 50, 50);  // x 100: 0.50 for both
        core::LoadPrices(-1);
        SCOPED_TRACE(testing::Message() << c.week << "/" << c.year << " form " << c.currentForm);
        EXPECT_EQ(state().GameFormPrice2, money(c.price2));
        EXPECT_EQ(state().GameFormPrice3, money(c.price3));
        EXPECT_EQ(state().GameFormPrice1, money("1"));
        // The flags of the current game are back as they were.
        EXPECT_EQ(state().AuswahlwetteGame, c.currentForm == 3);
        EXPECT_EQ(state().DoubleDrawGame, c.currentForm == 2);
        EXPECT_EQ(state().GluecksspiraleGame, c.currentForm == 4);
    }
}

TEST(PricesLoad, CountriesWithoutSomeForms) {
    {
        // Österreich keeps its Lotto price and has no Wednesday game.
        test::TestPlatform tp;
        enterCountry(17);
        setCurrentWeek(126, 1);
        core::SelectGameForm(1, 1);
        // 0.77 and 0.33 occur nowhere in the record, so finding them after the load proves that
        // the fields were left alone.
        state().GameFormPrice1 = money("0.77");
        state().GameFormPrice2 = money("0.33");
        storePrices(1000, 2000, 1000);
        state().WinParRecord.ExtraLottery1Price = 300;
        core::LoadPrices(-1);
        EXPECT_EQ(state().GameFormPrice1, money("0.77"));
        EXPECT_EQ(state().GameFormPrice2, money("0.33"));
        EXPECT_EQ(state().GameFormPrice3, money("1"));
        EXPECT_EQ(state().ExtraLottery1Price, money("3"));
        EXPECT_EQ(state().GamePrice, money("1"));  // "45" outside Wednesday: form 3's price
    }
    {
        // Polen leaves the extra-lottery prices alone and scales by its own divisor.
        test::TestPlatform tp;
        enterCountry(18);
        setCurrentWeek(126, 1);
        state().ExtraLottery1Price = money("9");
        state().WinParRecord.ExtraLottery1Price = 300;
        // 6000 leads to a divisor of 1000, so 7000 becomes 7 hundredths, or 0.07. The
        // extra-lottery value of 300 set above must have no effect.
        storePrices(7000, 8000, 6000);
        core::LoadPrices(-1);
        EXPECT_EQ(state().ExtraLottery1Price, money("9"));
        EXPECT_EQ(state().GameFormPrice3, money("0.06"));
        EXPECT_EQ(state().GameFormPrice1, money("0.07"));
        EXPECT_EQ(state().GameFormPrice2, money("0.08"));  // no minimum outside the newer German rules
        EXPECT_EQ(state().GluecksspiralePrice, money("5"));
    }
    {
        test::TestPlatform tp;
        enterCountry(20);
        setCurrentWeek(126, 1);
        // Country 20 loads the form 1 price but keeps what form 2 held before; the 2000 in the
        // record is not taken.
        state().GameFormPrice2 = money("0.33");
        storePrices(1000, 2000, 1000);
        core::LoadPrices(-1);
        EXPECT_EQ(state().GameFormPrice1, money("1"));
        EXPECT_EQ(state().GameFormPrice2, money("0.33"));
    }
}

TEST(PricesLoad, SchweizWednesdayPriceOnlyUnderThe1997Rules) {
    for (bool rules : {false, true}) {
        test::TestPlatform tp;
        state().Rules1997 = rules;
        enterCountry(19);
        setCurrentWeek(126, 1);
        state().GameFormPrice2 = money("0.33");
        // The record gives form 2 only 1.00. The 1.50 expected under the 1997 rules is therefore
        // the form 1 price lifting it, not a stored value.
        storePrices(1500, 1000, 1000);
        core::LoadPrices(-1);
        SCOPED_TRACE(rules);
        EXPECT_EQ(state().GameFormPrice1, money("1.5"));
        // Lotto Mittwoch never costs less than Lotto Samstag.
        EXPECT_EQ(state().GameFormPrice2, money(rules ? "1.5" : "0.33"));
    }
}

TEST(PricesGamePrice, ByNumberRangeAndDrawDay) {
    struct Case {
        int16_t country;
        bool rules1997;
        int16_t form;
        const char* want;
    };
    // The price follows the number range and the draw day more than the form number. In country 19
    // forms 1 and 3 swap their prices, and in country 18 form 4 takes the form 2 price instead of
    // the Glücksspirale's 5.00.
    const Case cases[] = {
        {7, false, 1, "1.10"}, {7, false, 2, "1.20"},  {7, false, 3, "1.30"},
        {7, false, 4, "5.00"}, {18, false, 3, "1.30"}, {18, false, 4, "1.20"},
        {19, true, 1, "1.30"}, {19, true, 2, "1.20"},  {19, true, 3, "1.10"},  // "38" takes form 1's
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().Rules1997 = c.rules1997;
        enterCountry(c.country);
        auto& s = state();
        // Four different amounts show which field a result came from. They have to be in place
        // before SelectGameForm, which sets GamePrice from them.
        s.GameFormPrice1 = money("1.1");
        s.GameFormPrice2 = money("1.2");
        s.GameFormPrice3 = money("1.3");
        s.GluecksspiralePrice = money("5");
        core::SelectGameForm(c.form, 1);
        SCOPED_TRACE(testing::Message() << c.country << " form " << c.form);
        EXPECT_EQ(s.GamePrice, money(c.want));
    }
}

TEST(PricesSlipFee, BayernCapBeforeTheNewFees) {
    struct Case {
        int16_t country, form, type, weeks, year, week;
        const char* want;
    };
    // The cap lowers 0.50 to 0.35 for a one-week Normal slip in Bayern only. It ends with week
    // 26/96 for form 1 and week 27/96 for form 2. Runs of several weeks, system games and the
    // Glücksspirale pay their full fee, even where it is above 0.35.
    const Case cases[] = {
        {2, 1, 1, 1, 96, 26, "0.35"}, {2, 1, 1, 1, 96, 27, "0.50"},
        {2, 2, 1, 1, 96, 27, "0.35"}, {2, 2, 1, 1, 96, 28, "0.50"},  // the two-draw game one week later
        {2, 1, 1, 1, 95, 40, "0.35"}, {2, 1, 1, 1, 126, 1, "0.50"},
        {2, 1, 1, 3, 96, 26, "0.70"},                                // several weeks: no cap
        {2, 1, 2, 1, 96, 26, "0.80"}, {2, 1, 2, 4, 96, 26, "0.90"},  // system game
        {2, 4, 1, 1, 96, 26, "0.45"}, {2, 4, 1, 2, 96, 26, "0.55"},  // Glücksspirale
        {9, 1, 1, 1, 96, 26, "0.50"},                                // only in Bayern
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country);
        auto& s = state();
        s.NormalSlipFeeOneWeek = money("0.5");
        s.NormalSlipFeeWeeks = money("0.7");
        s.SystemSlipFeeOneWeek = money("0.8");
        s.SystemSlipFeeWeeks = money("0.9");
        s.GluecksspiraleSlipFeeOneWeek = money("0.45");
        s.GluecksspiraleSlipFeeWeeks = money("0.55");
        setCurrentWeek(c.year, c.week);
        core::SelectGameForm(c.form, c.type);
        // The fee starts at an impossible -1, so a path that fails to write the output cannot pass
        // by accident.
        rt::Currency fee = money("-1");
        core::GetSlipFee(c.weeks, fee);
        SCOPED_TRACE(testing::Message() << "form " << c.form << " type " << c.type << " weeks " << c.weeks
                                        << " week " << c.week << "/" << c.year);
        EXPECT_EQ(fee, money(c.want));
    }
}

TEST(PricesExtraStakes, OnlyForPlayedLotteries) {
    test::TestPlatform tp;
    enterCountry(1);
    setCurrentWeek(126, 1);
    auto& s = state();
    s.ExtraLottery1Price = money("2.5");
    s.ExtraLottery2Price = money("1.25");
    s.ExtraLottery1Played = true;
    s.ExtraLottery2Played = false;
    core::SetExtraGameStakes();
    EXPECT_EQ(s.TicketSpiel77Stake, money("2.5"));
    EXPECT_EQ(s.TicketSuper6Stake, rt::Currency{});
    // The second round swaps the two flags: the stake set by the first call has to go back to
    // zero, not merely stay unset.
    s.ExtraLottery1Played = false;
    s.ExtraLottery2Played = true;
    core::SetExtraGameStakes();
    EXPECT_EQ(s.TicketSpiel77Stake, rt::Currency{});
    EXPECT_EQ(s.TicketSuper6Stake, money("1.25"));
}

namespace {

// The price globals in a fixed order, for tables of expected prices.
constexpr const char* kPriceNames[] = {
    "GameFormPrice1",       "GameFormPrice2",     "GameFormPrice3",       "GluecksspiralePrice",
    "ExtraLottery1Price",   "ExtraLottery2Price", "NormalSlipFeeOneWeek", "NormalSlipFeeWeeks",
    "SystemSlipFeeOneWeek", "SystemSlipFeeWeeks", "GluecksspiraleFeeOne", "GluecksspiraleFeeWeeks"};
// Ties the lists together: the names, the amounts gathered in expectPrices and the columns of the
// case tables must keep the same length and order.
constexpr int kPriceCount = 12;

// Taking the array by reference keeps its length in the type, so a table of another size does not
// compile; a plain pointer would accept it.
void expectPrices(const char* const (&want)[kPriceCount]) {
    const auto& s = state();
    const rt::Currency got[kPriceCount] = {s.GameFormPrice1,
                                           s.GameFormPrice2,
                                           s.GameFormPrice3,
                                           s.GluecksspiralePrice,
                                           s.ExtraLottery1Price,
                                           s.ExtraLottery2Price,
                                           s.NormalSlipFeeOneWeek,
                                           s.NormalSlipFeeWeeks,
                                           s.SystemSlipFeeOneWeek,
                                           s.SystemSlipFeeWeeks,
                                           s.GluecksspiraleSlipFeeOneWeek,
                                           s.GluecksspiraleSlipFeeWeeks};
    // The shared index puts the field name into the failure text, since the amounts alone would
    // not tell which price is wrong.
    for (int i = 0; i < kPriceCount; ++i) EXPECT_EQ(got[i], money(want[i])) << kPriceNames[i];
}

QByteArray fromHex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex));
}

}  // namespace

// The prices a country starts with (no price block in LAND.DAT yet) and the bytes stored for them,
// as the earlier single-precision prices gave them.
TEST(PricesOfCountries, DefaultsOfAFirstEntryToTheCent) {
    // The expected bytes are written as hex text. The winpar text joins two separate stretches of
    // the record, 6 bytes from offset 613 and 22 from offset 678, and its literal is split at the
    // same place.
    struct Case {
        int16_t country;
        int16_t year, week;
        const char* prices[kPriceCount];
        const char* lottoFee;  // one week of Lotto am Samstag, Normalspiel
        const char* land;      // LAND.DAT record, bytes 366..395
        const char* winpar;    // WINPAR.DAT bytes 613..618 and 678..699
    };
    // Country 2 appears twice with the same prices and the same stored bytes; only the one-week
    // fee differs, 0.35 against 0.50. The cap is thus applied when the fee is asked for and does
    // not get into the files.
    const Case cases[] = {
        {1,
         126,
         1,
         {"1.25", "0.625", "1.25", "5", "2.5", "2", "0.5", "1", "1", "2", "0.5", "1"},
         "0.5",
         "592f7d00320064003930320064006400c800fa00c800f401000032006400",
         "7d0032006400"
         "3930320064006400c800fa00c800f401320064000000"},
        {2,
         96,
         26,  // Bayern's capped fee
         {"1.25", "0.625", "1.25", "5", "2.5", "2", "0.5", "1", "1", "2", "0.5", "1"},
         "0.35",
         "592f7d00320064003930320064006400c800fa00c800f401000032006400",
         "7d0032006400"
         "3930320064006400c800fa00c800f401320064000000"},
        {2,
         126,
         1,
         {"1.25", "0.625", "1.25", "5", "2.5", "2", "0.5", "1", "1", "2", "0.5", "1"},
         "0.5",
         "592f7d00320064003930320064006400c800fa00c800f401000032006400",
         "7d0032006400"
         "3930320064006400c800fa00c800f401320064000000"},
        {17,
         126,
         1,
         {"0", "0", "8", "0", "14", "0", "0", "0", "0", "0", "0", "0"},
         "0",
         "592f00000000200339300000000000000000780500000000000000000000",
         "000000002003"
         "39300000000000000000780500000000000000000000"},
        {18,
         126,
         1,
         {"0.08", "0.08", "0.06", "5", "0", "0", "0.02", "0.02", "0.02", "0.02", "0.02", "0.02"},
         "0.02",
         "592f2003200358023930c800c800c800c8000000000058020000c800c800",
         "200320035802"
         "3930c800c800c800c800000000005802c800c8000000"},
        {19,
         126,
         1,
         {"1", "1", "1", "0", "2", "0", "0", "0", "0", "0", "0", "0"},
         "0",
         "592f64000000640039300000000000000000c80000000000000000000000",
         "640000006400"
         "39300000000000000000c80000000000000000000000"},
        {20,
         126,
         1,
         {"1.25", "0", "1", "0", "2.5", "0", "0.5", "1", "1", "2", "0", "0"},
         "0.5",
         "592f7d00320064003930320064006400c800fa00c800f401000032006400",
         "7d0032006400"
         "3930320064006400c800fa00c800f401320064000000"},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().Rules1997 = true;
        // The record must be on disk before OpenWinPar, and CountryNumber must be set before
        // ApplyCountry, which fills in the defaults of that country.
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord(c.country)));
        state().CountryNumber = c.country;
        setCurrentWeek(c.year, c.week);
        ASSERT_TRUE(core::OpenWinPar());
        core::ApplyCountry(0, -1);
        // The record is written back and the file closed before the comparison below, which reads
        // the bytes from disk and not from memory.
        EXPECT_TRUE(core::WriteWinPar());
        core::CloseWinPar();
        SCOPED_TRACE(testing::Message() << "country " << c.country << " week " << c.week << "/" << c.year);
        expectPrices(c.prices);
        // A fee depends on the current game, so form 1 with type 1 is selected first.
        core::SelectGameForm(1, 1);
        rt::Currency fee;
        core::GetSlipFee(1, fee);
        EXPECT_EQ(fee, money(c.lottoFee));
        const QByteArray land = test::readFile(QStringLiteral("LAND.DAT"));
        // Countries count from 1 and their records lie one after the other, so country 1 begins at
        // offset 0 and its compared bytes at 366.
        EXPECT_EQ(land.mid((c.country - 1) * core::kCountryRecordLength + 366, 30).toHex(),
                  fromHex(c.land).toHex());
        const QByteArray winpar = test::readFile(QStringLiteral("WINPAR.DAT"));
        // Both sides go through hex, which makes a mismatch readable and leaves the letter case of
        // the literals without effect.
        EXPECT_EQ((winpar.mid(613, 6) + winpar.mid(678, 22)).toHex(), fromHex(c.winpar).toHex());
    }
}

// Prices as the parameter dialog stores them (x 1,000, in Polen x 100,000) with digits below the
// cent: exact where the earlier single-precision prices were close, the same to the cent.
TEST(PricesOfCountries, DialogPricesToTheCent) {
    // Expected prices go down to four decimals, the precision at which the amounts are kept, in
    // the column order of expectPrices.
    struct Case {
        int16_t country;
        const char* prices[kPriceCount];
    };
    // Before the load: ExtraLottery1Price 9.10, ExtraLottery2Price 3.30; countries that do not take
    // a price from the record keep them.
    const Case cases[] = {
        {1,
         {"1.234", "0.625", "1.251", "5.003", "2.55", "1.25", "0.333", "0.777", "1.001", "1.999", "0.333",
          "0.451"}},
        {17, {"0", "0", "1.251", "0", "2.55", "3.3", "0.333", "0.777", "1.001", "1.999", "0", "0"}},
        {18,
         {"0.07", "0.08", "0.0601", "0.0612", "9.1", "3.3", "0.02", "0.025", "0.0333", "0.05", "0.0178",
          "0.025"}},
        {19, {"1.234", "1.234", "1.251", "0", "2.55", "3.3", "0.333", "0.777", "1.001", "1.999", "0", "0"}},
        {20, {"1.234", "0", "1.251", "0", "2.55", "3.3", "0.333", "0.777", "1.001", "1.999", "0", "0"}},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().Rules1997 = true;
        enterCountry(c.country);
        setCurrentWeek(126, 1);
        core::SelectGameForm(1, 1);
        auto& w = state().WinParRecord;
        if (c.country == core::kCountryPoland) {
            // At x 100,000 the stored 6007 is 0.06007 and is kept as 0.0601; 4999 is 0.04999 and
            // rounds up to 0.0500.
            storePrices(7001, 8003, 6007);
            w.FeeNormalOneWeek = 2001;
            w.FeeNormalWeeks = 2503;
            w.FeeSystemOneWeek = 3333;
            w.FeeSystemWeeks = 4999;
            w.GluecksspiralePrice = 6123;
            w.FeeGluecksspiraleOneWeek = 1777;
            // A Glücksspirale fee of 0 takes the Normal fee of the same kind, here the one for
            // several weeks: 2503, or 0.025.
            w.FeeGluecksspiraleWeeks = 0;
        } else {
            // 567 would be 0.567. Country 1 raises it to its minimum of 0.625, country 19 to the
            // form 1 price of 1.234, and countries 17 and 20 do not take it at all.
            storePrices(1234, 567, 1251);
            w.FeeNormalOneWeek = 333;
            w.FeeNormalWeeks = 777;
            w.FeeSystemOneWeek = 1001;
            w.FeeSystemWeeks = 1999;
            w.GluecksspiralePrice = 5003;
            w.FeeGluecksspiraleOneWeek = 0;
            w.FeeGluecksspiraleWeeks = 451;
        }
        // These two stay x 100 whatever the scale of the other prices: 255 is 2.55. Only country 1
        // takes the second one; the others keep the 3.30 set below.
        w.ExtraLottery1Price = 255;
        w.ExtraLottery2Price = 125;
        w.PriceMarker2 = 12345;
        state().ExtraLottery1Price = money("9.1");
        state().ExtraLottery2Price = money("3.3");
        core::LoadPrices(-1);
        SCOPED_TRACE(testing::Message() << "country " << c.country);
        expectPrices(c.prices);
    }
}

TEST(PricesTypeLimits, RunTimesByGameType) {
    // The system field is the SystemIndex and matters for the Kombi rows; def and max are the run
    // weeks expected afterwards.
    struct Case {
        int16_t country;
        bool online;
        bool kombiFile;
        int16_t form, type, system;
        int16_t def, max;
    };
    // Ticket run times: Normal 2, System 3, VEW 4, Glücksspirale 6, Kombi 7.
    const Case cases[] = {
        {7, false, false, 1, 1, 1, 2, 4},
        {7, false, false, 1, 2, 1, 3, 4},
        {7, false, false, 1, 3, 1, 4, 4},
        {7, false, false, 4, 1, 1, 6, 12},
        {7, false, true, 2, 4, 5, 2, 4},   // Kombi-Plus outside Bayern's
                                           // Saturday slip: Normal
        {7, false, true, 2, 4, 6, 3, 4},   // from system 6 on: System
        {2, false, false, 1, 4, 6, 7, 4},  // Bayern's Saturday slip: the Kombi pair
        {2, false, false, 2, 4, 3, 2, 4},
        {3, true, false, 3, 1, 1, 1, 1},  // selection game on online slips
        {3, true, false, 1, 1, 1, 2, 10},
        {7, false, false, 3, 1, 1, 2, 4},  // Hessen: no such rule
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        auto& s = state();
        s.KombiFilePresent = c.kombiFile;
        enterCountry(c.country, c.online);
        // Five different run times, so the default that comes out tells which game type was used.
        // They are assigned after the country is entered and before the limits are chosen.
        s.TicketMaxRunWeeksNormal = 2;
        s.TicketMaxRunWeeksSystem = 3;
        s.TicketMaxRunWeeksVew = 4;
        s.TicketMaxRunWeeksSpirale = 6;
        s.TicketMaxRunWeeksKombi = 7;
        core::SelectGameForm(c.form, c.type);
        // This call counts game types from 0, while SelectGameForm above counts them from 1, hence
        // the subtraction.
        core::SelectGameType(int16_t(c.type - 1));
        core::SetNumberKindName();
        // SystemIndex is set last before the limits are chosen. For Kombi-Plus it decides between
        // two run times: index 5 gives the Normal 2 weeks, index 6 the System 3.
        s.SystemIndex = c.system;
        core::SelectTypeLimits();
        SCOPED_TRACE(testing::Message()
                     << c.country << " form " << c.form << " type " << c.type << " system " << c.system);
        EXPECT_EQ(s.DefaultRunWeeks, c.def);
        EXPECT_EQ(s.MaxRunWeeks, c.max);
    }
}

namespace {

// A stake file of `records` records; record n carries n in its Factor bytes and EvalMarker 7.
QByteArray stakeFileBytes(int records) {
    // All bytes start as zero, so fields not set below read as empty. The record number is kept in
    // a single char, which suits the few records these tests need.
    QByteArray bytes(records * core::kStakeRecordLength, '\0');
    for (int n = 1; n <= records; ++n) {
        // Record numbers count from 1 while the bytes count from 0, so record n starts at (n - 1)
        // record lengths.
        char* r = bytes.data() + (n - 1) * core::kStakeRecordLength;
        r[0] = char(0x59);  // 12121 little-endian
        r[1] = char(0x2F);
        r[2] = char(n);
        r[18] = 7;
    }
    return bytes;
}

// The common ground of the stake file tests: a ticket folder, week 12 of year 126 and two hooks
// with fixed answers. The platform is a member, so it exists before SetUp and is still there when
// TearDown closes the file.
class StakeFileTest : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    void SetUp() override {
        enterCountry(1);
        setCurrentWeek(126, 12);
        // The ticket's folder has to exist beforehand, because both writeStakeFile and a first
        // open create the file inside it.
        ASSERT_TRUE(QDir(tp.dataDir()).mkpath(QStringLiteral("00007")));
        core::priceHooks().TipBase = [] {
            // The last value is added to a week to get its record: base week 10 gives 10 - 7 = 3,
            // and week 12 gives 5.
            return core::TipFileBase{QStringLiteral("00007\\LO49STDS.GER"), 126, 10, 3 - 10};
        };
        // -2 differs from the 7 in the file, so a test can see which of the two sources an
        // EvalMarker came from.
        core::priceHooks().TicketWeekEvalMarker = [] { return int16_t(-2); };
    }
    // The hooks are global, so they go back to an empty set after each test; otherwise this ticket
    // would show up in tests outside the fixture.
    void TearDown() override {
        core::CloseStakeFile();
        core::priceHooks() = core::PriceHooks{};
    }
    // Writes under the name that stakeFilePathOf makes from the hook's tip file. The QFile closes
    // when the function ends, so the bytes are on disk before the code under test opens the file.
    void writeStakeFile(int records) {
        QFile f(tp.dataDir() + QStringLiteral("/00007/L749STDS.GER"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stakeFileBytes(records));
    }
    static int16_t evalMarker() {
        int16_t m = 0;
        // The field is copied out because a char buffer gives no promise of alignment for a 16-bit
        // read at offset 18.
        std::memcpy(&m, state().CurrentStakeRecord.data() + 18, 2);
        return m;
    }
};

}  // namespace

TEST(PricesStakeFile, NameFromTheTipFile) {
    // One character is replaced, the eleventh from the end of the path: in "LO49STDS.GER" that is
    // the "O", which becomes "7". Counting from the end leaves the folder part out of it.
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("00007\\LO49STDS.GER")),
              QStringLiteral("00007\\L749STDS.GER"));
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("LOGLSPRS.G10")), QStringLiteral("L7GLSPRS.G10"));
    // Too short to be a tip file: no name, so the tip file itself is never taken.
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("LO49.GER")), QString());
    EXPECT_EQ(core::stakeFilePathOf(QString()), QString());
    // The character to replace is a separator: the name would leave the ticket's folder.
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("00007\\ABCDEFGHIJ")), QString());
}

TEST_F(StakeFileTest, ExactlyTwoRecordsCountAsNone) {
    writeStakeFile(2);
    ASSERT_TRUE(core::OpenStakeFile());
    EXPECT_TRUE(state().StakeFileOpen);
    EXPECT_EQ(state().LastFileLength, 160);
    EXPECT_FALSE(state().StakeFileHasRecords);
    int32_t index = 0;
    // The buffer is filled with a non-zero pattern, so the all-zero result below can only come
    // from the call clearing it.
    state().CurrentStakeRecord.fill('\x55');
    core::ReadCurrentWeekStake(index);
    // The record number is worked out even though no record is read: 12 - 7 = 5.
    EXPECT_EQ(index, 5);
    // No week of the file: the week reads as unplayed, not as what the buffer held before.
    EXPECT_EQ(state().CurrentStakeRecord, (std::array<char, 80>{}));
}

TEST_F(StakeFileTest, MissingFileIsCreatedEmpty) {
    ASSERT_TRUE(core::OpenStakeFile());
    // Opening a missing file succeeds, so callers must look at StakeFileHasRecords and not at the
    // return value to learn whether there is anything to read.
    EXPECT_EQ(state().LastFileLength, 0);
    EXPECT_FALSE(state().StakeFileHasRecords);
    EXPECT_TRUE(QFile::exists(tp.dataDir() + QStringLiteral("/00007/L749STDS.GER")));
    // A second open leaves the open file alone.
    EXPECT_TRUE(core::OpenStakeFile());
}

TEST_F(StakeFileTest, ReadsTheRecordOfTheCurrentWeek) {
    writeStakeFile(6);
    int32_t index = 0;
    // The index goes both ways: 0 asks for the current week, and on return it holds the record
    // number. The call opens the file itself, as no open comes before it here.
    core::ReadCurrentWeekStake(index);
    EXPECT_TRUE(state().StakeFileHasRecords);
    EXPECT_EQ(index, 5);  // week 12 of the base year 126 with offset -7
    EXPECT_EQ(state().DrawIndexResult, 12);
    EXPECT_EQ(state().CurrentStakeRecord[2], 5);
    EXPECT_EQ(evalMarker(), 7);

    index = -13;  // a draw index given directly
    core::ReadCurrentWeekStake(index);
    // The negative value stands for draw index 13, and 13 - 7 = 6.
    EXPECT_EQ(index, 6);
    EXPECT_EQ(state().CurrentStakeRecord[2], 6);
}

TEST_F(StakeFileTest, WeekBeforeTheTicketBaseReadsNothing) {
    writeStakeFile(6);
    // Week 9 lies before base week 10. The offset alone would give 9 - 7 = 2, a record that the
    // file does have, so the base week must be checked separately; the index comes back as 0 and
    // the buffer is empty.
    setCurrentWeek(126, 9);
    int32_t index = 0;
    core::ReadCurrentWeekStake(index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(state().CurrentStakeRecord[2], 0);
}

TEST_F(StakeFileTest, DrawEvaluationTakesTheWeekRecordsEvalMarker) {
    writeStakeFile(6);
    struct Case {
        bool evaluation, drawPresent, changePending;
        int16_t want;
    };
    // The file's marker gives way to the hook's -2 only during a draw evaluation, and then only if
    // no draw is present or a change to it is pending.
    const Case cases[] = {
        {false, false, false, 7},
        {true, false, false, -2},
        {true, true, false, 7},
        {true, true, true, -2},
    };
    for (const Case& c : cases) {
        core::state().DrawEvaluationMode = c.evaluation;
        core::state().DrawPresent = c.drawPresent;
        core::state().DrawChangePending = c.changePending;
        // The index is reset for each case, because the call before has overwritten it with a
        // record number. The third row expects 7 again after a -2, so the record has to be read
        // afresh and the replaced marker must not stick.
        int32_t index = 0;
        core::ReadCurrentWeekStake(index);
        EXPECT_EQ(evalMarker(), c.want) << c.evaluation << c.drawPresent << c.changePending;
    }
}
