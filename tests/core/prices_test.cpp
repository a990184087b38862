#include "core/prices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/game.h"
#include "core/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

void enterCountry(int16_t country, bool online = false) {
    auto& s = state();
    s.WinParOpen = true;  // the record is already in memory
    s.WinParRecord.OnlineTicketOption = online ? -1 : 0;
    s.CountryNumber = country;
    core::SetOnlineTicketMode();
    core::SetCountryGameParams();
}

void setWeek(int16_t year, int16_t week) {
    state().CurrentWeekYear = year;
    state().CurrentWeekNumber = week;
}

// Prices as the parameter dialog stores them (x 1,000 of the currency unit).
void storePrices(int16_t form1, int16_t form2, int16_t form3) {
    auto& w = state().WinParRecord;
    w.PriceForm1 = form1;
    w.PriceForm2 = form2;
    w.PriceForm3 = form3;
}

}  // namespace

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

TEST(PricesLoad, FlagOtherThanMinusOneDoesNothing) {
    test::TestPlatform tp;
    enterCountry(7);
    storePrices(1000, 1000, 1000);
    core::LoadPrices(0);
    core::LoadPrices(1);
    EXPECT_EQ(state().GameFormPrice1, 0.0f);
    EXPECT_EQ(state().GameFormPrice3, 0.0f);
}

TEST(PricesLoad, GermanStateNewerEra) {
    test::TestPlatform tp;
    enterCountry(7);
    setWeek(126, 1);
    core::SelectGameForm(1, 1);
    auto& w = state().WinParRecord;
    storePrices(1000, 1000, 1500);
    w.FeeNormalOneWeek = 500;
    w.FeeNormalWeeks = 600;
    w.FeeSystemOneWeek = 700;
    w.FeeSystemWeeks = 800;
    w.ExtraLottery1Price = 250;
    w.ExtraLottery2Price = 125;
    w.PriceMarker2 = 12345;
    w.GluecksspiralePrice = 5000;
    w.FeeGluecksspiraleOneWeek = 0;  // takes the Normal fee of its kind
    w.FeeGluecksspiraleWeeks = 900;
    core::LoadPrices(-1);
    const auto& s = state();
    EXPECT_FLOAT_EQ(s.GameFormPrice1, 100);
    EXPECT_FLOAT_EQ(s.GameFormPrice2, 100);
    EXPECT_FLOAT_EQ(s.GameFormPrice3, 150);
    EXPECT_FLOAT_EQ(s.GluecksspiralePrice, 500);
    EXPECT_FLOAT_EQ(s.ExtraLottery1Price, 2.5f);
    EXPECT_FLOAT_EQ(s.ExtraLottery2Price, 1.25f);
    EXPECT_FLOAT_EQ(s.NormalSlipFeeOneWeek, 50);
    EXPECT_FLOAT_EQ(s.NormalSlipFeeWeeks, 60);
    EXPECT_FLOAT_EQ(s.SystemSlipFeeOneWeek, 70);
    EXPECT_FLOAT_EQ(s.SystemSlipFeeWeeks, 80);
    EXPECT_FLOAT_EQ(s.GluecksspiraleSlipFeeOneWeek, 50);
    EXPECT_FLOAT_EQ(s.GluecksspiraleSlipFeeWeeks, 90);
    EXPECT_FLOAT_EQ(s.GamePrice, 1.0f);  // Lotto am Samstag is current
    EXPECT_FALSE(shell::state().RulesSwitched);
    EXPECT_FALSE(s.RulesSwitchPending);
}

TEST(PricesLoad, OlderRecordsAndGluecksspiraleDefault) {
    test::TestPlatform tp;
    enterCountry(5);
    setWeek(126, 1);
    core::SelectGameForm(1, 1);
    storePrices(100, 100, 150);  // x 100
    state().WinParRecord.FeeNormalOneWeek = 50;
    state().WinParRecord.PriceMarker2 = 0;
    state().WinParRecord.GluecksspiralePrice = 999;
    core::LoadPrices(-1);
    EXPECT_FLOAT_EQ(state().GameFormPrice1, 100);
    EXPECT_FLOAT_EQ(state().GameFormPrice3, 150);
    EXPECT_FLOAT_EQ(state().NormalSlipFeeOneWeek, 50);
    EXPECT_FLOAT_EQ(state().GluecksspiralePrice, 500);
}

TEST(PricesLoad, MinimumStakesOfTheNewerEra) {
    struct Case {
        int16_t year, week;
        int16_t currentForm;
        float price2, price3;
    };
    const Case cases[] = {
        {126, 1, 1, 62.5f, 125},  // whatever the record holds
        {126, 1, 2, 62.5f, 125},  // also with the two-draw game current
        {126, 1, 3, 62.5f, 125},
        {126, 1, 4, 62.5f, 125},  // and with the Glücksspirale, which has no rule eras of its own
        {96, 6, 1, 62.5f, 125},   // first weeks of the newer rules
        {96, 5, 1, 62.5f, 50},    // selection game still older
        {95, 48, 1, 50, 50},      // both older
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(1);
        setWeek(c.year, c.week);
        core::SelectGameForm(c.currentForm, 1);
        core::SetNumberKindName();
        storePrices(100, 50, 50);  // x 100: 0.50 for both
        core::LoadPrices(-1);
        SCOPED_TRACE(testing::Message() << c.week << "/" << c.year << " form " << c.currentForm);
        EXPECT_FLOAT_EQ(state().GameFormPrice2, c.price2);
        EXPECT_FLOAT_EQ(state().GameFormPrice3, c.price3);
        EXPECT_FLOAT_EQ(state().GameFormPrice1, 100);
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
        setWeek(126, 1);
        core::SelectGameForm(1, 1);
        state().GameFormPrice1 = 77;
        state().GameFormPrice2 = 33;
        storePrices(1000, 2000, 1000);
        state().WinParRecord.ExtraLottery1Price = 300;
        core::LoadPrices(-1);
        EXPECT_FLOAT_EQ(state().GameFormPrice1, 77);
        EXPECT_FLOAT_EQ(state().GameFormPrice2, 33);
        EXPECT_FLOAT_EQ(state().GameFormPrice3, 100);
        EXPECT_FLOAT_EQ(state().ExtraLottery1Price, 3.0f);
        EXPECT_FLOAT_EQ(state().GamePrice, 1.0f);  // "45" outside Wednesday: form 3's price
    }
    {
        // Polen leaves the extra-lottery prices alone and scales by its own divisor.
        test::TestPlatform tp;
        enterCountry(18);
        setWeek(126, 1);
        state().ExtraLottery1Price = 9;
        state().WinParRecord.ExtraLottery1Price = 300;
        storePrices(7000, 8000, 6000);
        core::LoadPrices(-1);
        EXPECT_FLOAT_EQ(state().ExtraLottery1Price, 9);
        EXPECT_FLOAT_EQ(state().GameFormPrice3, 6);
        EXPECT_FLOAT_EQ(state().GameFormPrice1, 7);
        EXPECT_FLOAT_EQ(state().GameFormPrice2, 8);  // no minimum outside the newer German rules
        EXPECT_FLOAT_EQ(state().GluecksspiralePrice, 500);
    }
    {
        test::TestPlatform tp;
        enterCountry(20);
        setWeek(126, 1);
        state().GameFormPrice2 = 33;
        storePrices(1000, 2000, 1000);
        core::LoadPrices(-1);
        EXPECT_FLOAT_EQ(state().GameFormPrice1, 100);
        EXPECT_FLOAT_EQ(state().GameFormPrice2, 33);
    }
}

TEST(PricesLoad, SchweizWednesdayPriceOnlyUnderThe1997Rules) {
    for (bool rules : {false, true}) {
        test::TestPlatform tp;
        state().Rules1997 = rules;
        enterCountry(19);
        setWeek(126, 1);
        state().GameFormPrice2 = 33;
        storePrices(1500, 1000, 1000);
        core::LoadPrices(-1);
        SCOPED_TRACE(rules);
        EXPECT_FLOAT_EQ(state().GameFormPrice1, 150);
        // Lotto Mittwoch never costs less than Lotto Samstag.
        EXPECT_FLOAT_EQ(state().GameFormPrice2, rules ? 150 : 33);
    }
}

TEST(PricesGamePrice, ByNumberRangeAndDrawDay) {
    struct Case {
        int16_t country;
        bool rules1997;
        int16_t form;
        float want;
    };
    const Case cases[] = {
        {7, false, 1, 1.10f}, {7, false, 2, 1.20f},  {7, false, 3, 1.30f},
        {7, false, 4, 5.00f}, {18, false, 3, 1.30f}, {18, false, 4, 1.20f},
        {19, true, 1, 1.30f}, {19, true, 2, 1.20f},  {19, true, 3, 1.10f},  // "38" takes form 1's
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        state().Rules1997 = c.rules1997;
        enterCountry(c.country);
        auto& s = state();
        s.GameFormPrice1 = 110;
        s.GameFormPrice2 = 120;
        s.GameFormPrice3 = 130;
        s.GluecksspiralePrice = 500;
        core::SelectGameForm(c.form, 1);
        SCOPED_TRACE(testing::Message() << c.country << " form " << c.form);
        EXPECT_FLOAT_EQ(s.GamePrice, c.want);
    }
}

TEST(PricesSlipFee, BayernCapBeforeTheNewFees) {
    struct Case {
        int16_t country, form, type, weeks, year, week;
        float want;
    };
    const Case cases[] = {
        {2, 1, 1, 1, 96, 26, 35}, {2, 1, 1, 1, 96, 27, 50},
        {2, 2, 1, 1, 96, 27, 35}, {2, 2, 1, 1, 96, 28, 50},  // the two-draw game one week later
        {2, 1, 1, 1, 95, 40, 35}, {2, 1, 1, 1, 126, 1, 50},
        {2, 1, 1, 3, 96, 26, 70},                            // several weeks: no cap
        {2, 1, 2, 1, 96, 26, 80}, {2, 1, 2, 4, 96, 26, 90},  // system game
        {2, 4, 1, 1, 96, 26, 45}, {2, 4, 1, 2, 96, 26, 55},  // Glücksspirale
        {9, 1, 1, 1, 96, 26, 50},                            // only in Bayern
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        enterCountry(c.country);
        auto& s = state();
        s.NormalSlipFeeOneWeek = 50;
        s.NormalSlipFeeWeeks = 70;
        s.SystemSlipFeeOneWeek = 80;
        s.SystemSlipFeeWeeks = 90;
        s.GluecksspiraleSlipFeeOneWeek = 45;
        s.GluecksspiraleSlipFeeWeeks = 55;
        setWeek(c.year, c.week);
        core::SelectGameForm(c.form, c.type);
        float fee = -1;
        core::GetSlipFee(c.weeks, fee);
        SCOPED_TRACE(testing::Message() << "form " << c.form << " type " << c.type << " weeks " << c.weeks
                                        << " week " << c.week << "/" << c.year);
        EXPECT_FLOAT_EQ(fee, c.want);
    }
}

TEST(PricesExtraStakes, OnlyForPlayedLotteries) {
    test::TestPlatform tp;
    enterCountry(1);
    setWeek(126, 1);
    auto& s = state();
    s.ExtraLottery1Price = 2.5f;
    s.ExtraLottery2Price = 1.25f;
    s.ExtraLottery1Played = true;
    s.ExtraLottery2Played = false;
    core::SetExtraGameStakes();
    EXPECT_EQ(s.TicketSpiel77Stake, rt::Currency::fromInt(250));
    EXPECT_EQ(s.TicketSuper6Stake, rt::Currency{});
    s.ExtraLottery1Played = false;
    s.ExtraLottery2Played = true;
    core::SetExtraGameStakes();
    EXPECT_EQ(s.TicketSpiel77Stake, rt::Currency{});
    EXPECT_EQ(s.TicketSuper6Stake, rt::Currency::fromInt(125));
}

TEST(PricesTypeLimits, RunTimesByGameType) {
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
        s.TicketMaxRunWeeksNormal = 2;
        s.TicketMaxRunWeeksSystem = 3;
        s.TicketMaxRunWeeksVew = 4;
        s.TicketMaxRunWeeksSpirale = 6;
        s.TicketMaxRunWeeksKombi = 7;
        core::SelectGameForm(c.form, c.type);
        core::SelectGameType(int16_t(c.type - 1));
        core::SetNumberKindName();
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
    QByteArray bytes(records * core::kStakeRecordLength, '\0');
    for (int n = 1; n <= records; ++n) {
        char* r = bytes.data() + (n - 1) * core::kStakeRecordLength;
        r[0] = char(0x59);  // 12121 little-endian
        r[1] = char(0x2F);
        r[2] = char(n);
        r[18] = 7;
    }
    return bytes;
}

class StakeFileTest : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    void SetUp() override {
        enterCountry(1);
        setWeek(126, 12);
        ASSERT_TRUE(QDir(tp.dataDir()).mkpath(QStringLiteral("00007")));
        core::priceHooks().TipBase = [] {
            return core::TipFileBase{QStringLiteral("00007\\LO49STDS.GER"), 126, 10, 3 - 10};
        };
        core::priceHooks().TicketWeekEvalMarker = [] { return int16_t(-2); };
    }
    void TearDown() override {
        core::CloseStakeFile();
        core::priceHooks() = core::PriceHooks{};
    }
    void writeStakeFile(int records) {
        QFile f(tp.dataDir() + QStringLiteral("/00007/L749STDS.GER"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stakeFileBytes(records));
    }
    static int16_t evalMarker() {
        int16_t m = 0;
        std::memcpy(&m, state().CurrentStakeRecord.data() + 18, 2);
        return m;
    }
};

}  // namespace

TEST(PricesStakeFile, NameFromTheTipFile) {
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("00007\\LO49STDS.GER")),
              QStringLiteral("00007\\L749STDS.GER"));
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("LOGLSPRS.G10")), QStringLiteral("L7GLSPRS.G10"));
    // Too short to be a tip file: no name, so the tip file itself is never taken.
    EXPECT_EQ(core::stakeFilePathOf(QStringLiteral("LO49.GER")), QString());
    EXPECT_EQ(core::stakeFilePathOf(QString()), QString());
}

TEST_F(StakeFileTest, ExactlyTwoRecordsCountAsNone) {
    writeStakeFile(2);
    ASSERT_TRUE(core::OpenStakeFile());
    EXPECT_TRUE(state().StakeFileOpen);
    EXPECT_EQ(state().LastFileLength, 160);
    EXPECT_FALSE(state().StakeFileHasRecords);
    int32_t index = 0;
    state().CurrentStakeRecord.fill('\x55');
    core::ReadCurrentWeekStake(index);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(state().CurrentStakeRecord[2], '\x55');  // nothing read
}

TEST_F(StakeFileTest, MissingFileIsCreatedEmpty) {
    ASSERT_TRUE(core::OpenStakeFile());
    EXPECT_EQ(state().LastFileLength, 0);
    EXPECT_FALSE(state().StakeFileHasRecords);
    EXPECT_TRUE(QFile::exists(tp.dataDir() + QStringLiteral("/00007/L749STDS.GER")));
    // A second open leaves the open file alone.
    EXPECT_TRUE(core::OpenStakeFile());
}

TEST_F(StakeFileTest, ReadsTheRecordOfTheCurrentWeek) {
    writeStakeFile(6);
    int32_t index = 0;
    core::ReadCurrentWeekStake(index);
    EXPECT_TRUE(state().StakeFileHasRecords);
    EXPECT_EQ(index, 5);  // week 12 of the base year 126 with offset -7
    EXPECT_EQ(state().DrawIndexResult, 12);
    EXPECT_EQ(state().CurrentStakeRecord[2], 5);
    EXPECT_EQ(evalMarker(), 7);

    index = -13;  // a draw index given directly
    core::ReadCurrentWeekStake(index);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(state().CurrentStakeRecord[2], 6);
}

TEST_F(StakeFileTest, WeekBeforeTheTicketBaseReadsNothing) {
    writeStakeFile(6);
    setWeek(126, 9);
    int32_t index = 0;
    core::ReadCurrentWeekStake(index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(state().CurrentStakeRecord[2], 0);
}

TEST_F(StakeFileTest, DrawEvaluationTakesTheWeekRecordsEvalMarker) {
    writeStakeFile(6);
    auto& sh = shell::state();
    struct Case {
        bool evaluation, drawPresent, changePending;
        int16_t want;
    };
    const Case cases[] = {
        {false, false, false, 7},
        {true, false, false, -2},
        {true, true, false, 7},
        {true, true, true, -2},
    };
    for (const Case& c : cases) {
        sh.DrawEvaluationMode = c.evaluation;
        sh.DrawPresent = c.drawPresent;
        sh.DrawChangePending = c.changePending;
        int32_t index = 0;
        core::ReadCurrentWeekStake(index);
        EXPECT_EQ(evalMarker(), c.want) << c.evaluation << c.drawPresent << c.changePending;
    }
}
