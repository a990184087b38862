// The printed page header, the rules of box-drawn tables and the wide layout.
#include "shell/page_header.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "shell/headline.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"

namespace numaris::test {
namespace {

class PageHeader : public PrintFixture {};

TEST_F(PageHeader, PortRuleAndDriverRule) {
    shell::BeginPrintJob();
    shell::State& s = shell::state();
    s.FirstPagePending = false;
    const qsizetype from = port().size();
    core::state().HeadLines[2] = QString();
    shell::PrintPageHeader(0);
    // The margin, 76 double lines of code page 437 sent unconverted, CR LF.
    EXPECT_EQ(port().mid(from), "  " + QByteArray(76, '\xcd') + "\r\n");
    EXPECT_FALSE(printing::state().SlipPrinterSelected);
    shell::EndPrintJob(0);

    useWindowsPrinter();
    shell::BeginPrintJob();
    s.FirstPagePending = false;
    const double y0 = s.OutputDevice->currentY();
    shell::PrintPageHeader(0);
    const auto& page = tp.printers().jobs().back().page(0);
    ASSERT_FALSE(page.lines.empty());
    const platform::LineRun& rule = page.lines.back();
    EXPECT_EQ(rule.width, 10);
    EXPECT_EQ(rule.color, QColor(Qt::black));
    EXPECT_DOUBLE_EQ(rule.y1, y0 + s.LineHeight);  // below one empty line
    EXPECT_DOUBLE_EQ(s.OutputDevice->currentY(), y0 + 2 * s.LineHeight);
    shell::EndPrintJob(0);
}

TEST_F(PageHeader, ContinuedTitleLeavesTitleLineAlone) {
    shell::BeginPrintJob();
    shell::State& s = shell::state();
    core::state().TitleLine = QStringLiteral("Lotto am Samstag");
    core::state().CompareStandardGames = true;
    s.ContinuedListing = true;
    s.NewPageStarted = true;
    ASSERT_EQ(core::state().PrintJobOpen, -1);
    ASSERT_TRUE(s.PrinterOutput);
    shell::PrintPageHeader(0);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(port().contains("Lotto am Samstag (Fortsetzung)"));
    EXPECT_EQ(core::state().TitleLine, QStringLiteral("Lotto am Samstag"));
    shell::EndPrintJob(0);
}

TEST_F(PageHeader, TableRules) {
    openListingWindow(QStringLiteral("Testliste"));
    shell::State& s = shell::state();
    auto box = std::make_shared<platform::RecordingSurface>(9000, 5000);
    s.OutputDevice = box.get();
    s.CharWidth = 120;
    s.LineHeight = 240;
    s.HitRowsShown = true;
    s.TableRuleTemplate = QStringLiteral("0123456789");
    s.SeparatorPositions = {0, 0, 4, 8};
    s.SeparatorCount = 3;
    s.TableTopY = 0;
    int16_t lines = 1;

    // No row below the top: nothing is drawn and TableTopY stays.
    box->setCurrentY(0);
    shell::DrawTableRules(lines, 41, 0);
    EXPECT_TRUE(box->page(0).lines.empty());
    EXPECT_EQ(s.TableTopY, 0);

    box->setCurrentY(3 * 240);
    shell::DrawTableRules(lines, 41, 0);
    std::vector<double> vertical;
    for (const auto& l : box->page(0).lines)
        if (!l.box && l.x1 == l.x2) vertical.push_back(l.x1);
    EXPECT_EQ(vertical, (std::vector<double>{6180, 6660, 7140}));
    EXPECT_EQ(s.TableRightX, 7140);

    // A character printer gets the template and the closing box line, unconverted.
    shell::BeginPrintJob();
    s.FirstPagePending = false;
    const qsizetype from = port().size();
    s.PrinterTableRuleTemplate = QStringLiteral("Summe ");
    s.TableBottomRule = QString(QChar(0xC8)) + QChar(0xCD) + QChar(0xBC);
    shell::DrawTableRules(lines, -1, 0);
    EXPECT_EQ(port().mid(from), QByteArray("  Summe \xc8\xcd\xbc\r\n"));
    shell::EndPrintJob(0);
}

TEST_F(PageHeader, WideLayoutDecision) {
    core::State& c = core::state();
    shell::State& s = shell::state();
    useWindowsPrinter();
    c.GraphicViewFlag = false;
    c.MaxTipsPerTicket = 5;  // five blocks beside each other
    core::state().GamesPerBlock = 2;
    for (int games : {12, 10}) {
        SCOPED_TRACE(games);
        c.GamesPerTicket = static_cast<int16_t>(games);
        shell::BeginPrintJob();
        s.FirstPagePending = false;
        const int16_t narrow = c.PrinterLineChars;
        shell::SetWideOutput(1);
        if (games == 12)
            EXPECT_GT(c.PrinterLineChars, narrow);  // the small font gives more characters
        else
            EXPECT_EQ(c.PrinterLineChars, narrow);
        shell::EndPrintJob(0);
    }
}

TEST_F(PageHeader, WideWindowShrinksBackUnlessFullScreen) {
    core::State& c = core::state();
    tp.system().setScreenPixels(1280, 1024);
    c.LargeScreen = true;
    c.HighResolution = true;
    for (bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen);
        openListingWindow(QStringLiteral("Testliste"));
        c.FullScreenOption = fullScreen;
        core::state().HistoryListMode = true;
        shell::SetWideOutput(1);
        EXPECT_EQ(core::state().OutputForm->width, 1280 * 15);
        EXPECT_TRUE(core::state().WideLayout);
        // The next ticket of the same listing asks again: the window is wide already, and still
        // the listing's to narrow back.
        shell::SetWideOutput(1);
        EXPECT_EQ(core::state().OutputForm->width, 1280 * 15);
        shell::SetWideOutput(0);
        EXPECT_EQ(core::state().OutputForm->width, fullScreen ? 1280 * 15 : 9600);
        if (!fullScreen) {
            EXPECT_EQ(core::state().OutputForm->height, 7200);
        }
        shell::CloseOutputWindow(0);
        core::state().WideScreen = false;
    }
}

// The wide layout resizes the window while a listing shows in it: the head band, the status bar and
// the buttons of a waiting page follow the new size, widening and shrinking back.
TEST_F(PageHeader, TheBandsAndButtonsFollowTheWindowsWidth) {
    core::State& c = core::state();
    tp.system().setScreenPixels(1280, 1024);
    c.LargeScreen = true;
    c.HighResolution = true;
    openListingWindow(QStringLiteral("Mitspieler"));
    shell::FormControls& f = *core::state().OutputForm;
    shell::LayoutArrowBox();  // a page waited in the small window
    ASSERT_TRUE(f.ArrowBox.visible);
    core::state().HistoryListMode = true;
    for (int step : {1, 0}) {
        SCOPED_TRACE(step);
        shell::SetWideOutput(static_cast<int16_t>(step));
        if (step == 1) {
            ASSERT_EQ(f.width, 1280 * 15);
        } else {
            ASSERT_EQ(f.width, 9600);
        }
        EXPECT_EQ(f.HeadLine.left, 0);
        EXPECT_EQ(f.HeadLine.width, f.width);
        EXPECT_EQ(f.StatusBar.width, f.width);
        EXPECT_EQ(f.StatusBar.top, f.height - f.StatusBar.height);
        // The status text stands on the bar, its panels fill the bar.
        EXPECT_GE(f.StatusText.top, f.StatusBar.top);
        EXPECT_LE(f.StatusText.top + f.StatusText.height, f.height);
        if (f.ArrowBox.visible) {
            EXPECT_EQ(f.ArrowBox.top, f.StatusBar.top);
            EXPECT_EQ(f.ArrowBox.left + f.ArrowBox.width, f.width);
            EXPECT_EQ(f.StatusPanelWidths[0], f.ArrowBox.left);
        } else {
            EXPECT_EQ(f.StatusPanelWidths[0] + f.StatusPanelWidths[1] + f.StatusPanelWidths[2], f.width);
        }
        EXPECT_LE(f.StatusText.left + f.StatusText.width, f.StatusPanelWidths[0]);
    }
    shell::CloseOutputWindow(0);
    core::state().WideScreen = false;
}

// The head band of a window that narrows again keeps the lines it shows, whatever line count the
// moment holds (a message's), and stands them centred in the new width, not cut at its right edge.
TEST_F(PageHeader, TheHeadBandKeepsItsLinesAndCentresThemAgainWhenTheWindowNarrows) {
    // The band's surface follows the band's size, as the window's view does.
    struct Band : platform::RecordingSurface {
        using platform::RecordingSurface::setScale;
    };
    core::State& c = core::state();
    tp.system().setScreenPixels(1280, 1024);
    c.LargeScreen = true;
    c.HighResolution = true;
    openListingWindow(QStringLiteral("Ziehungsvergleich"));
    shell::FormControls& f = *core::state().OutputForm;
    auto band = std::make_shared<Band>();
    f.HeadLine.surface = band;
    f.changed = [&] { band->setScale(f.HeadLine.width, 2000); };
    f.notify();
    const QStringList heads{QStringLiteral("Ziehungsvergleich (für alle Scheine/Systeme)"),
                            QStringLiteral("38/26: Samstag, 19.09.26:  Zahlen:  6,24,31,32,37,38  Zus.:  4")};
    core::state().HeadLines[1] = heads[0];
    core::state().HeadLines[2] = heads[1];
    c.LineCount = 2;
    shell::MeasureHeadLine();
    shell::LayoutHeadLine();
    const int32_t twoLines = f.HeadLine.height;
    core::state().HistoryListMode = true;
    shell::SetWideOutput(1);
    ASSERT_EQ(f.width, 1280 * 15);
    shell::PrintHeadLines(1, 2);

    c.LineCount = 14;
    *band->recording() = platform::Recording{};
    shell::SetWideOutput(0);
    ASSERT_EQ(f.width, 9600);
    EXPECT_EQ(f.HeadLine.height, twoLines);
    EXPECT_EQ(c.LineCount, 14);
    for (const QString& head : heads) {
        SCOPED_TRACE(head.toStdString());
        const platform::TextRun* drawn = nullptr;
        for (const platform::TextRun& run : band->page(0).runs)
            if (run.text == head) drawn = &run;
        ASSERT_NE(drawn, nullptr) << "drawn again after the resize";
        EXPECT_LE(drawn->x + drawn->width, 9600);
        EXPECT_NEAR(drawn->x, (9600 - drawn->width) / 2, band->textWidth(QStringLiteral(" ")));
    }
    f.changed = nullptr;
    shell::CloseOutputWindow(0);
    core::state().WideScreen = false;
}

TEST_F(PageHeader, CondensedPortPrint) {
    core::State& c = core::state();
    shell::State& s = shell::state();
    printing::State& p = printing::state();
    p.CondensedPitchCode = QStringLiteral("\x0f");
    p.NormalPitchCode = QStringLiteral("\x12");
    p.ListPrinterIsHp = true;
    c.ListPageLength = 63;
    shell::BeginPrintJob();
    const qsizetype from = port().size();
    shell::SwitchWideLayout(1);
    EXPECT_EQ(c.PrinterLineChars, 132 - 2 - 2);
    EXPECT_EQ(c.PrinterPageLastLine, 83);
    EXPECT_EQ(port().mid(from), QByteArray("  \x0f\r"));
    EXPECT_FALSE(s.CompressedPrint);  // not recorded without a large screen
    // The normal pitch comes back at the end of the job all the same.
    shell::EndPrintJob(0);
    EXPECT_TRUE(port().endsWith("  \x12\r"));

    // "PLAIN" on a port never prints condensed.
    tp.ports().clear();
    p.ListPrinterTypeCode = QStringLiteral("PLAIN");
    c.GamesPerTicket = 12;
    c.MaxTipsPerTicket = 5;
    shell::BeginPrintJob();
    shell::SetWideOutput(1);
    EXPECT_FALSE(port().contains('\x0f'));
    shell::EndPrintJob(0);
}

}  // namespace
}  // namespace numaris::test
