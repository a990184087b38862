// The two passes of a listing and the printed page: heading, footer, page numbers, golden port
// bytes of a page, and the page-break rule.
#include <gtest/gtest.h>

#include "core/game_menus.h"
#include "core/state.h"
#include "printing/print_fixture.h"
#include "shell/navigation.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using namespace shell::nav_key;

const QByteArray kBoldOn(
    "\x1b"
    "E");
const QByteArray kBoldOff(
    "\x1b"
    "F");

class ListingPasses : public PrintFixture {
  protected:
    ListingPasses() {
        core::State& c = core::state();
        c.TodayText = QStringLiteral("27.12.26");
        c.CountryName = QStringLiteral("Nordrhein-Westfalen");
        c.NotEuroLotto = true;
        c.TitleLine = QStringLiteral("Lotto am Samstag");
        c.ListPageLength = 20;
        core::state().CommandTime = QStringLiteral("10:00");
        core::state().DefaultStatusText =
            QString::fromUtf8("Bitte wählen Sie eine Funktion aus dem Menü oder der Symbolleiste.");
        core::state().TicketHeadVisible = true;
        core::gameMenus().GameSystemTitle =
            QStringLiteral("Lotto am Samstag");  // the title while the job runs
        tickets::state().TicketTitle = QStringLiteral("Schein 7");
        printing::state().BoldOnCode = QString::fromLatin1(kBoldOn);
        printing::state().BoldOffCode = QString::fromLatin1(kBoldOff);
        openListingWindow(QStringLiteral("Testliste"));
        core::state().CommandTitle = QStringLiteral("Testliste");
        // The print job sets these from the port printer's layout.
        core::state().PrinterRequested = false;
    }
    static QByteArray pad(int n) { return QByteArray(n, ' '); }
    // A port line: the margin blanks before any text, then CR LF.
    static QByteArray ln(const QByteArray& body) {
        return (body.isEmpty() ? QByteArray() : "  " + body) + "\r\n";
    }
    SyntheticListing l;
};

TEST_F(ListingPasses, GoldenBytesOfAPrintedPage) {
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    l.count = 3;
    runSyntheticListing(l);
    EXPECT_EQ(l.passes, 1);  // once, as pass 2
    EXPECT_EQ(l.printed, (QStringList{"Eintrag 1", "Eintrag 2", "Eintrag 3"}));
    // Heading over the 76 characters of the line: date and time, title in the middle, page right.
    // Without a game the window's title is the command's, as opening the window made it.
    QByteArray page =
        ln("\r" + kBoldOn + "27.12.26 10:00" + pad(23) + "Testliste" + pad(23) + "Seite 1" + kBoldOff);
    page += ln(kBoldOn + pad(34) + "Schein 7" + pad(34) + kBoldOff);
    page += ln(kBoldOn + pad(33) + "Testliste" + kBoldOff);
    page += ln("");
    page += ln(kBoldOn + pad(33) + "Testliste" + kBoldOff);  // the head line: the command title
    page += ln("");
    page += ln("Eintrag 1") + ln("Eintrag 2") + ln("Eintrag 3");
    // (PrinterPageLastLine 19 - CurrentLine 9 + 1) empty lines, then the footer in bold.
    for (int i = 0; i < 11; ++i) page += ln("");
    page += ln(kBoldOn + pad(18) + "(Veranstalter: Land NORDRHEIN-WESTFALEN)" + kBoldOff);
    // The status line stays on the screen; the footer names the program, centred like the line above.
    page += "  " + kBoldOn + pad(31) + "(Numaris 3.1b)" + kBoldOff + "\f\r";
    EXPECT_EQ(port(), page);
}

TEST_F(ListingPasses, PageBreaksNumbersAndFooterVariants) {
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    core::state().PageNumberBase = 4;  // a continued listing keeps its numbering
    shell::state().KeepPageNumbering = true;
    l.count = 30;  // 17 lines a page, 6 for the heading: 11 entries on each page
    runSyntheticListing(l);
    shell::state().KeepPageNumbering = false;
    shell::EndPrintJob(0);
    const QByteArray out = port();
    EXPECT_TRUE(out.contains("Seite 5")) << out.toStdString();
    EXPECT_TRUE(out.contains("Seite 7"));
    EXPECT_FALSE(out.contains("Seite 8"));
    EXPECT_EQ(out.count("\f\r"), 3);
    EXPECT_EQ(l.printed.size(), 30);

    // Euro-Lotto without "Land "; a letter: the first footer line is empty, the heading only has the
    // ticket title and one empty line.
    tp.ports().clear();
    core::state().NotEuroLotto = false;
    core::state().CountryName = QStringLiteral("Euro-Lotto");
    SyntheticListing euro;
    euro.count = 1;
    runSyntheticListing(euro);
    EXPECT_TRUE(port().contains("(Veranstalter: EURO-LOTTO)"));

    tp.ports().clear();
    core::state().LetterOutput = true;
    SyntheticListing letter;
    letter.count = 1;
    runSyntheticListing(letter);
    const QByteArray expectedTop =
        ln("\r" + kBoldOn + "27.12.26 10:00" + pad(23) + "Testliste" + pad(23) + "Seite 1" + kBoldOff) +
        ln(kBoldOn + pad(34) + "Schein 7" + pad(34) + kBoldOff) + ln("") + ln("Eintrag 1");
    EXPECT_TRUE(port().startsWith(expectedTop)) << port().toStdString();
    EXPECT_FALSE(port().contains("Veranstalter"));
}

TEST_F(ListingPasses, CheckNewPageBreaksOnlyPastTheLastLine) {
    shell::BeginPrintJob();
    shell::State& s = shell::state();
    int16_t line = core::state().PageLastLine + 1;
    core::TextLines heads;
    int16_t count = 0, withHeads = -1;
    shell::CheckNewPage(line, heads, count, withHeads);  // the first page: heading, no footer
    EXPECT_FALSE(port().contains("\f"));
    EXPECT_EQ(s.PageNumber, 1);
    const QByteArray first = port();
    line = core::state().PageLastLine;
    shell::CheckNewPage(line, heads, count, withHeads);
    EXPECT_EQ(port(), first);
    EXPECT_FALSE(s.NewPageStarted);
    line = core::state().PageLastLine + 1;
    shell::CheckNewPage(line, heads, count, withHeads);
    EXPECT_TRUE(port().contains("\f\r"));
    EXPECT_EQ(s.PageNumber, 2);
    shell::EndPrintJob(0);
}

// A job whose last page has just begun ends without a page break, unless the final one is forced
// (the own-system slips of a run over several tickets, the own-system menu's comparison).
TEST_F(ListingPasses, AForcedFinalPageBreakEjectsAPageThatHasJustBegun) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        tp.ports().clear();
        shell::BeginPrintJob();
        pageBegun();
        line(QStringLiteral("Eintrag"));
        shell::state().NewPageStarted = true;
        shell::state().ForceFinalPageBreak = forced;
        const QByteArray before = port();
        shell::EndPrintJob(0);
        shell::state().ForceFinalPageBreak = false;
        EXPECT_EQ(port().mid(before.size()).contains("\f"), forced) << port().toStdString();
        EXPECT_EQ(core::state().PrintJobOpen, 0);
    }
}

TEST_F(ListingPasses, ScreenFirstThenPrinterNeitherAndBeenden) {
    {
        SCOPED_TRACE("screen and printer: the user pages through, then it is printed");
        core::state().ScreenOutput = true;
        core::state().PrinterRequested = true;
        SyntheticListing both;
        both.count = 15;
        tp.interaction().expect(PromptKind::PageWait, pageKey(PageDown));
        tp.interaction().expect(PromptKind::PageWait, pageKey(PageDown));
        runSyntheticListing(both);
        EXPECT_EQ(both.passes, 2);
        EXPECT_EQ(both.screenEntries, 15);
        EXPECT_EQ(both.printed.size(), 15);
        EXPECT_TRUE(port().contains("Eintrag 15"));
    }
    {
        SCOPED_TRACE("Beenden on the screen cancels the printing too");
        tp.ports().clear();
        core::state().ContinueFlag = -1;
        core::state().PrinterRequested = true;
        SyntheticListing ended;
        ended.count = 15;
        tp.interaction().expect(PromptKind::PageWait, pageKey(Escape));
        runSyntheticListing(ended);
        EXPECT_EQ(ended.passes, 1);
        EXPECT_TRUE(ended.printed.isEmpty());
        EXPECT_TRUE(port().isEmpty());
        EXPECT_EQ(core::state().PrintJobOpen, 0);
    }
    {
        SCOPED_TRACE("neither: nothing is written");
        core::state().ContinueFlag = -1;
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = false;
        SyntheticListing none;
        runSyntheticListing(none);
        EXPECT_EQ(none.passes, 0);
        EXPECT_EQ(core::state().ContinueFlag, 0);
        EXPECT_TRUE(port().isEmpty());
    }
}

TEST_F(ListingPasses, TheFirstScreenPageNeverWaits) {
    core::state().ScreenOutput = true;
    l.count = 10;  // exactly one page
    tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("Testliste"));
        EXPECT_EQ(p.lines.size(), 10);
        EXPECT_EQ(p.lines.value(0), QStringLiteral("Eintrag 1"));
        return pageKey(PageDown)(p);
    });
    runSyntheticListing(l);
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
}

TEST_F(ListingPasses, AWaitWithNobodyToAnswerEndsTheListing) {
    core::state().ScreenOutput = true;
    l.count = 30;
    tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) { return platform::Reply{}; });
    runSyntheticListing(l);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(l.screenEntries, 10);
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

TEST(OpenOutputPage, PlacesBoxesBelowEachOtherAndFromTheTopOnANewPage) {
    TestPlatform tp;
    openListingWindow(QStringLiteral("Testliste"));
    shell::State& s = shell::state();
    s.NewPageStarted = true;
    int16_t highlight = 0, width = 20;
    shell::OpenOutputPage(3, highlight, 0, width);
    const shell::PictureBox* first = core::state().OutputForm->boxAt(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(core::state().OutputBoxIndex, 1);
    EXPECT_EQ(first->top, s.OutputBoxTop);
    EXPECT_EQ(first->height, 3 * s.LineHeight);
    EXPECT_EQ(core::state().LastOutputBoxIndex, 1);
    EXPECT_EQ(s.OutputDevice, first->surface.get());

    s.NewPageStarted = false;
    highlight = -1;
    s.LinesPerEntry = 2;
    shell::OpenOutputPage(1, highlight, 10, width);
    const shell::PictureBox* second = core::state().OutputForm->boxAt(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->top, s.OutputBoxTop + 3 * s.LineHeight);
    EXPECT_EQ(second->left, 10 * s.CharWidth);
    EXPECT_EQ(second->width, 20 * s.CharWidth);
    EXPECT_EQ(second->backColor, core::state().FocusBackColor);
    EXPECT_EQ(s.CharsPerLine, 20);
    EXPECT_EQ(s.NextBoxTop, s.OutputBoxTop + 4 * s.LineHeight);
}

}  // namespace
}  // namespace numaris::test
