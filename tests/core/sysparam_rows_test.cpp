/*
 * Checks the price page and the page of run-time and tip-count rows, whose rows are built from the
 * state of the country entered. enter() therefore has to come before BuildInputRows(). A price
 * travels as text from its field through StorePrices(), which scales it into a 16-bit record field
 * or refuses it with a notice. Run-time values pass through CheckRowInput() one row at a time and
 * end up in RunWeeksInput.
 */
#include "core/sysparam_rows.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/state.h"
#include "core/winpar.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/state.h"

using namespace numaris;
using core::PricePage;
using core::RowPage;
using core::state;

namespace {

// Replaces the whole record, so prices stored for an earlier country don't carry over.
void enter(int16_t country) {
    state().WinParRecord = test::repairedWinParRecord(country);
    test::enterCountry(country);
}

}  // namespace

TEST(PricePage, RowsPerCountry) {
    test::TestPlatform tp;
    struct Case {
        int16_t country;
        size_t rows;
    };
    // Each country gets its own page object, so no rows can be left over from the one before.
    for (const Case c : {Case{9, 12}, Case{17, 2}, Case{20, 5}, Case{18, 8}}) {
        enter(c.country);
        PricePage page;
        page.BuildInputRows();
        EXPECT_EQ(page.rows.size(), c.rows) << c.country;
    }
    enter(17);
    PricePage austria;
    austria.BuildInputRows();
    EXPECT_EQ(austria.rows[0].caption, QStringLiteral("Preis pro Spiel (") + state().CurrencyName + "): ");
    // The table is longer than the list of rows, 6 against 2, so its length can't be taken from
    // rows.size().
    EXPECT_EQ(austria.tableCount, 6);  // the fees are kept, not shown
}

TEST(PricePage, ShareRowsOfASyndicate) {
    test::TestPlatform tp;
    enter(2);
    core::state().SyndicateCommand = true;
    PricePage page;
    page.BuildInputRows();
    // There is one row per game type, less one when KombiPlus is offered: 5 types then give 4
    // rows.
    const size_t expected =
        state().KombiPlusOffered ? size_t(state().GameTypeCount - 1) : size_t(state().GameTypeCount);
    EXPECT_EQ(page.rows.size(), expected);
    // Share prices are shown with two decimals, unlike the three of the game prices.
    EXPECT_EQ(page.priceDecimals, 2);
    EXPECT_TRUE(page.rows[0].caption.startsWith(QStringLiteral("Preis pro Anteil für &")));
}

TEST(PricePage, PriceShownWithThreeDecimalsAndStoredTimesThousand) {
    test::TestPlatform tp;
    enter(9);
    state().GameFormPrice1 = rt::Currency::fromCents(125);
    state().GameFormPrice3 = rt::Currency::fromCents(250);
    PricePage page;
    page.BuildInputRows();
    EXPECT_EQ(page.rows[0].field.Text, QStringLiteral("1,250"));
    EXPECT_EQ(page.rows[0].caption.left(15), QStringLiteral("Preis pro Spiel"));
    // 1,500 is one and a half units: the record gets 1.5 x 1,000 = 1500 and the shared state 150
    // cents.
    page.rows[0].field.Text = QStringLiteral("1,500");
    ASSERT_TRUE(page.StorePrices());
    EXPECT_EQ(state().WinParRecord.PriceForm1, 1500);
    EXPECT_EQ(state().WinParRecord.PriceMarker2, core::kMarkerValid);
    EXPECT_EQ(state().GameFormPrice1, rt::Currency::fromCents(150));
}

TEST(PricePage, APriceTooLargeForItsFieldIsRefused) {
    test::TestPlatform tp;
    enter(9);
    PricePage page;
    page.BuildInputRows();
    const int16_t before = state().WinParRecord.PriceForm1;
    // The comma is the decimal sign, so this is 40 units and would be stored as 40000. A signed
    // 16-bit field ends at 32767, which makes 32,767 the highest price it can hold.
    page.rows[0].field.Text = QStringLiteral("40,000");  // 40,000 x 1,000 does not fit
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Wert kann nur zwischen"), 0);
    EXPECT_FALSE(page.StorePrices());
    EXPECT_EQ(state().WinParRecord.PriceForm1, before);
}

// Polen stores its prices at x 1,000 of the cent: what does not fit the 16-bit field is refused
// with the range notice, whatever row it is in, and nothing is stored; what fits is kept exactly.
TEST(PricePage, PolishPricesThatDoNotFitAreRefusedNeverWrapped) {
    test::TestPlatform tp;
    enter(core::kCountryPoland);
    struct Case {
        int row;
        const char* text;
        int stored;  // PriceForm1 afterwards; -1: refused
    };
    // The scale of 100 comes on top of the factor 1,000: 0,327 gives 32700 and still fits, while
    // 0,328 gives 32800 and exceeds 32767. The last case puts its price in row 7, to show that the
    // limit isn't checked for the first row only.
    const Case cases[] = {{0, "0,300", 30000}, {0, "0,327", 32700},  {0, "0,328", -1},
                          {0, "1,000", -1},    {0, "9.999,999", -1}, {7, "0,400", -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        PricePage page;
        page.BuildInputRows();
        ASSERT_EQ(page.rows.size(), 8u);
        ASSERT_EQ(page.priceScale, 100);
        // A copy, taken anew in each pass: the country is entered only once, so a price accepted
        // in one case is still in the record for the next.
        const core::WinParRecord before = state().WinParRecord;
        page.rows[size_t(k.row)].field.Text = QString::fromUtf8(k.text);
        if (k.stored < 0)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Wert kann nur"), 0);
        EXPECT_EQ(page.StorePrices(), k.stored >= 0);
        // Proves that the notice really appeared in the refused cases; a return value of false
        // alone wouldn't show that.
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(state().WinParRecord.PriceForm1, k.stored >= 0 ? k.stored : before.PriceForm1);
        EXPECT_EQ(state().WinParRecord.FeeSystemWeeks, before.FeeSystemWeeks);
    }
}

TEST(RowPage, RowsOfBayernAndTheirCaptions) {
    test::TestPlatform tp;
    enter(2);
    RowPage page;
    page.fullDialog = true;
    // Page 4 is built before page 3 here and after it for the second page object below; the row
    // counts have to come out right in either order.
    page.BuildInputRows(4);
    page.BuildInputRows(3);
    EXPECT_EQ(page.runRowCount, 5);
    EXPECT_EQ(page.tipRowCount, 4);
    page.SetRuntimeInputFieldsData(true);
    EXPECT_TRUE(page.rows[1].caption.startsWith(QStringLiteral("Maximale Laufzeit (Wochen) für ")));
    // The same row objects serve both pages, so switching to tip counts has to change the
    // captions. The fifth row has no tip count and must be hidden separately.
    page.SetRuntimeInputFieldsData(false);
    page.ShowLastRunWeeksRow(false);
    EXPECT_FALSE(page.rows[5].visible);
    EXPECT_TRUE(page.rows[1].caption.startsWith(QStringLiteral("Maximale Tipp-Anzahl für ")));
    enter(9);
    RowPage lower;
    lower.BuildInputRows(3);
    lower.BuildInputRows(4);
    EXPECT_EQ(lower.runRowCount, 4);
    EXPECT_EQ(lower.tipRowCount, 3);
}

TEST(RowPage, ValuesWrapAndOutOfRangeGivesTheNotice) {
    test::TestPlatform tp;
    enter(9);
    state().Rules1997 = true;
    RowPage page;
    page.BuildInputRows(3);
    page.SetRuntimeInputFieldsData(true);
    state().ContinueFlag = -1;
    page.EnterRowField(0);
    page.rows[1].field.Text = QStringLiteral("25");
    // Row index 0 stands for rows[1]. With a maximum of 20, the 25 wraps round to 1, and
    // RunWeeksInput[1] follows the text.
    page.CheckRowInput(0, true, 20, false);
    EXPECT_EQ(page.rows[1].field.Text, QStringLiteral("1"));
    EXPECT_EQ(state().RunWeeksInput[1], 1);
    EXPECT_TRUE(page.runWeeksChanged);
    page.rows[1].field.Text = QString();
    // Empty text with the last argument true goes to the other end of the range, the maximum of
    // 20.
    page.CheckRowInput(0, true, 20, true);
    EXPECT_EQ(page.rows[1].field.Text, QStringLiteral("20"));
    // A row without any run time: "Keine", the notice, the old text back.
    page.EnterRowField(1);
    const QString old = page.rows[2].field.Text;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Wert muß mindestens 1 und höchstens 0 sein!"), 1);
    page.rows[2].field.Text = QStringLiteral("0");
    // With a maximum of 0 no value can be valid, so there is nothing to wrap to. The notice
    // appears, the row gets back the text it had on entry, and ContinueFlag stays -1.
    page.CheckRowInput(1, true, 0, false);
    EXPECT_EQ(page.rows[2].field.Text, old);
    EXPECT_EQ(state().ContinueFlag, -1);
}

// In this mode the rows show the defaults from the record, 7, while the ticket has its own limit
// of 3. Leaving with Esc must bring back the 3 in both the shared state and the tickets'
// RangeEditNormal, not the default that was on show.
TEST(RowPage, DefaultModeKeepsTheTicketsOwnLimits) {
    test::TestPlatform tp;
    enter(9);
    state().DefaultParamsMode = true;
    state().TicketMaxRunWeeksNormal = 3;
    state().WinParRecord.RunWeeks1 = 7;
    RowPage page;
    page.BuildInputRows(3);
    EXPECT_EQ(state().RunWeeksInput[1], 7);  // the rows show the defaults
    page.RestoreRunWeeks(true);              // Esc
    EXPECT_EQ(state().TicketMaxRunWeeksNormal, 3);
    EXPECT_EQ(tickets::state().RangeEditNormal, 3);
}
