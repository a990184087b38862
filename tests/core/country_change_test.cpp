// The country change that OK of the country dialog runs: the new country becomes current, the tool
// bar is laid out again only where the game forms change, the country is written into WINPAR.DAT
// and the first game form of the new country is selected.
#include <gtest/gtest.h>

#include <cstring>

#include "core/country.h"
#include "core/game.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/service_state.h"
#include "tickets/ticket_country.h"

using namespace numaris;
using core::state;

namespace {

// One run of the program in a fresh data folder; it stands in for the main window.
struct Session : shell::MainView {
    test::TestPlatform tp;
    int layouts = 0;
    std::vector<std::pair<bool, QString>> captions;
    shell::MainViewAttachment view;

    void LayoutToolBar() override { ++layouts; }
    void SetMainCaption(bool flag, const QString& text) override { captions.emplace_back(flag, text); }

    ~Session() {
        core::CloseCountryFile();
        if (state().WinParOpen) core::CloseWinPar();
    }

    // The program as it runs in `country`: record written, country applied, file closed.
    void startIn(int16_t country) {
        ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(country)));
        auto& s = state();
        s.CountryNumber = country;
        core::SetStateNames();
        s.CountryName = core::countryNameOf(country);
        ASSERT_TRUE(core::OpenWinPar());
        core::ApplyCountry(0, -1);
        core::SelectGameForm(1, 1);
        core::CloseWinPar();
        view.attach(this);
        shell::standInLog().clear();
    }

    static int16_t storedCountry() {
        const QByteArray b = test::readFile(QStringLiteral("WINPAR.DAT"));
        if (b.size() < 12) return -1;
        return static_cast<int16_t>(static_cast<uint8_t>(b[10]) | (static_cast<uint8_t>(b[11]) << 8));
    }
};

TEST(CountryChange, ToolBarIsLaidOutAgainOnlyWhereTheGameFormsChange) {
    struct Case {
        int16_t from, to;
        bool layout;
    };
    const Case cases[] = {
        {10, 2, false}, {3, 4, false},  {16, 1, false},                  // German state to German state
        {10, 17, true}, {10, 19, true}, {10, 18, true}, {10, 20, true},  // into another kind of country
        {17, 10, true}, {19, 1, true},  {18, 5, true},  {20, 5, true},   // out of one
        {17, 19, true}, {18, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Session run;
        run.startIn(c.from);
        // As the change decides it: the new country's flags, the old country's game parameters.
        state().CountryNumber = c.to;
        const bool austriaOrSwiss = core::SetCountryFlags();
        EXPECT_EQ(core::CountryChangeNeedsLayout(c.from, austriaOrSwiss), c.layout);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "change " << c.from << " -> " << c.to);
        Session run;
        run.startIn(c.from);
        tickets::ChangeTicketCountry(c.to);
        EXPECT_EQ(state().CountryNumber, c.to);
        // The game menus lay it out again after each of their updates.
        EXPECT_EQ(run.layouts > 0, c.layout);
    }
}

TEST(CountryChange, MakesTheCountryCurrentAndStoresIt) {
    Session run;
    run.startIn(10);
    tickets::ChangeTicketCountry(17);
    const auto& s = state();
    EXPECT_EQ(s.CountryName, QStringLiteral("Österreich"));
    EXPECT_TRUE(s.AustriaActive);
    EXPECT_TRUE(s.Lotto45Country);
    EXPECT_EQ(s.CountryFileExt, QStringLiteral(".AUS"));
    // The activation of the main window takes these up.
    EXPECT_TRUE(s.CountryChangedPending);
    EXPECT_TRUE(s.GameSelectionCleared);
    // Written into record 1 and closed again.
    EXPECT_EQ(Session::storedCountry(), 17);
    EXPECT_FALSE(s.WinParOpen);
    // Another lottery: its first game form was set up, then no game is chosen; the caption shows
    // the main title; the week and tip files are opened again under their new names.
    EXPECT_EQ(s.GameForm, 0);
    EXPECT_EQ(s.GameType, 0);
    EXPECT_EQ(s.NumberRange, QStringLiteral("45"));
    EXPECT_TRUE(s.ReopenParFile);
    EXPECT_TRUE(s.ReopenTipFile);
    ASSERT_EQ(run.captions.size(), 1u);
    EXPECT_TRUE(run.captions[0].first);
    EXPECT_EQ(run.captions[0].second, core::GetMainTitle());
    // The old country's blocks went into its record, the new one's were created.
    const QByteArray land = test::readFile(QStringLiteral("LAND.DAT"));
    ASSERT_GE(land.size(), 17 * 512);
    const auto r10 = rt::recordFromBytes<core::CountryRecord>(land.mid(9 * 512, 512));
    const auto r17 = rt::recordFromBytes<core::CountryRecord>(land.mid(16 * 512, 512));
    EXPECT_EQ(r10.PrinterMarker, 12121);
    EXPECT_EQ(r10.PriceMarker, 12121);
    EXPECT_EQ(r17.PriceMarker, 12121);
    EXPECT_EQ(r17.PriceForm3, 800);
    EXPECT_TRUE(shell::standInLog().empty());
}

TEST(CountryChange, RefusedNumbersTheSameCountryAndTicketEditingChangeNothing) {
    for (int country : {0, 21, -3, 10}) {
        SCOPED_TRACE(country);
        Session run;
        run.startIn(10);
        tickets::ChangeTicketCountry(country);
        EXPECT_EQ(state().CountryNumber, 10);
        EXPECT_FALSE(state().CountryChangedPending);
        EXPECT_EQ(Session::storedCountry(), 10);
        EXPECT_TRUE(run.captions.empty());
        EXPECT_EQ(run.layouts, 0);
    }
    Session run;
    run.startIn(10);
    core::state().TicketDataEditMode = true;
    tickets::ChangeTicketCountry(2);
    EXPECT_EQ(state().CountryNumber, 10);
    EXPECT_FALSE(state().GameSelectionCleared);
    EXPECT_EQ(Session::storedCountry(), 10);
}

}  // namespace
