// The result lines of a ticket for one draw: the win sentence, the classes won and the ticket block.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstring>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "generation/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "shell/print_job.h"
#include "shell/reset_all.h"
#include "shell/state.h"

namespace numaris::test {
namespace {

// Base of the ticket tests. Most of them set the win counters by hand and call PrintWinLine alone;
// the others give a draw and rows and let the comparison fill the counters itself.
class CompareTicket : public PrintFixture {
  protected:
    // Runs after the PrintFixture constructor, so the era chosen here is the one in force when a
    // test body starts. A test that needs the hypothetical evaluation switches it on itself.
    CompareTicket() {
        enterEra(Era::NewLotto);
        core::state().HypotheticalEvaluation = false;
    }
    // Takes pairs of class and count. All counters are cleared first, so a class that is not named
    // counts 0 and wins({}) stands for a ticket without a win. The class is used as an unchecked
    // index and has to lie inside the array.
    void wins(std::initializer_list<std::pair<int, int>> counts) {
        auto& d = draws::serviceState();
        d.WinClassCounts.fill(0);
        for (auto [cls, n] : counts) d.WinClassCounts[size_t(cls)] = n;
    }
};

TEST_F(CompareTicket, PrintedWinLinesAreBoldBehindAnArrow) {
    useWindowsPrinter();
    printing::state().ListPrinterViaWindows = false;  // the port printer with the driver's codes
    shell::BeginPrintJob();
    pageBegun();
    core::state().TicketAboveThreshold = true;
    // Class 7 is printed as five with the additional number, class 5 as four hits and class 3 as
    // three hits. The lines and the summary run from the highest class down.
    wins({{7, 1}, {5, 2}, {3, 4}});
    // Taken after the job and the page have begun, so their opening bytes stay out of the text
    // under test.
    const qsizetype from = port().size();
    draws::PrintWinLine();
    const QString out = QString::fromLatin1(port().mid(from));
    // The literals are split because B is a hex digit: written in one piece, the escape would
    // swallow it and give another character. The " +" parts accept any padding around the
    // sentence.
    EXPECT_TRUE(
        out.contains(QRegularExpression(QStringLiteral("\x1b"
                                                       "B +Sie haben im Lotto gewonnen! +\x1b"
                                                       "n"))))
        << qPrintable(out);
    // The arrow stands before the bold code, so only the text after it is bold.
    EXPECT_TRUE(
        out.contains(QStringLiteral("-->\x1b"
                                    "B1 mal 5 Richtige mit Zus.")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("2 mal 4 Richtige"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("4 mal 3 Richtige"))) << qPrintable(out);
    // The summary holds the same three entries joined by commas, without the arrow or printer
    // codes.
    EXPECT_EQ(shell::state().WinSummaryText,
              QStringLiteral("1 mal 5 Richtige mit Zus., 2 mal 4 Richtige, 4 mal 3 Richtige"));
    shell::EndPrintJob(0);
}

TEST_F(CompareTicket, ScreenSentenceWithoutWin) {
    auto box = std::make_shared<platform::RecordingSurface>(9000, 5000);
    shell::State& s = shell::state();
    // The state gets the bare pointer while the local box stays the owner, so box must live until
    // the last PrintWinLine call.
    s.OutputDevice = box.get();
    s.PrinterOutput = false;
    s.CharsPerLine = 60;
    s.LineHeight = 240;
    core::state().TicketAboveThreshold = false;
    wins({});
    draws::PrintWinLine();
    const QStringList lines = box->page(0).textLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("Sie haben im Lotto leider nicht gewonnen!")))
        << qPrintable(lines.join(u'\n'));
    // One line means that the sentence is not followed by any class line.
    EXPECT_EQ(lines.size(), 1);
    // Nothing at all when the ticket's output is skipped.
    core::state().SkipTicketOutput = true;
    draws::PrintWinLine();
    // The surface is not cleared between the calls, so the one line is still that of the first
    // call.
    EXPECT_EQ(box->page(0).textLines().size(), 1);
}

TEST_F(CompareTicket, GluecksspiraleEntriesNameTheClass) {
    shell::BeginPrintJob();
    pageBegun();
    auto& c = core::state();
    c.GluecksspiraleGame = true;
    c.WinClassCount = 10;
    c.MinWinningHits = 1;
    c.NumberRange = QStringLiteral("GL");
    core::state().TicketAboveThreshold = true;
    // With one win each, class 8 appears as the bonus draw and class 3 as three hits. The summary
    // names them without "1 mal" in front.
    wins({{8, 1}, {3, 1}});
    const qsizetype from = port().size();
    draws::PrintWinLine();
    const QString out = QString::fromUtf8(port().mid(from));
    EXPECT_EQ(shell::state().WinSummaryText, QString::fromUtf8("1. Prämien-Ziehung, 3 Richtige"));
    // The search text stops before the umlaut, so the check does not depend on how the port
    // encodes it.
    EXPECT_TRUE(out.contains(QStringLiteral("in der Gl"))) << qPrintable(out);
    shell::EndPrintJob(0);
}

TEST_F(CompareTicket, CancelledSuperzahlQuestionWritesNothing) {
    shell::BeginPrintJob();
    pageBegun();
    core::state().OwnSystemsOnly = true;  // the rows are given, not unpacked from the ticket record
    generation::serviceState().CurrentTicketWeek.ThirdMarker = 0;
    setDraw({1, 2, 3, 4, 5, 6}, 7);
    // The row matches all six drawn numbers, which brings up the question about the six. Reply 1
    // cancels it, seen afterwards as ContinueFlag 0.
    setRow(1, {1, 2, 3, 4, 5, 6});
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("6 Richtige"), 1);
    const qsizetype from = port().size();
    draws::CompareTicketDraw();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // The question has to come before any output: a sentence printed first would leave half a
    // ticket on the paper after the cancel.
    EXPECT_EQ(port().mid(from), QByteArray());
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The cancel asked for the end of the output as well; the job ends without asking again.
    core::state().ContinueFlag = -1;
    core::state().AbortRequested = 0;
    shell::EndPrintJob(0);
}

TEST_F(CompareTicket, WinningTicketPrintsSentenceClassesAndBlock) {
    numaris::installSlots();  // the block's rows through the tip listing
    shell::BeginPrintJob();
    pageBegun();
    core::state().OwnSystemsOnly = true;
    core::state().DrawEvaluationMode = true;
    core::state().ShowWins = true;
    draws::serviceState().PrintWithoutDetails = false;
    // The last digit of the ticket number is 7 and so is the drawn Superzahl, which lifts row 1
    // from a plain six to six with Superzahl. Row 2 shares 1, 2 and 3 with the draw and gives
    // three hits.
    setTicketNumber(1234567);
    setDrawnSuperzahl(7);
    setDraw({1, 2, 3, 4, 5, 6}, 7);
    setRow(1, {1, 2, 3, 4, 5, 6});
    setRow(2, {1, 2, 3, 10, 11, 12});
    const qsizetype from = port().size();
    draws::CompareTicketDraw();
    const QString out = QString::fromLatin1(port().mid(from));
    EXPECT_TRUE(out.contains(QStringLiteral("Sie haben im Lotto gewonnen!"))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("1 mal 6 Richtige mit Superz."))) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("1 mal 3 Richtige"))) << qPrintable(out);
    // The block: both rows with their hits, the winning ones behind the arrow.
    EXPECT_TRUE(out.contains(QStringLiteral("Spiel  1:  1, 2, 3, 4, 5, 6 (6+S)"))) << qPrintable(out);
    // Numbers are padded to two places, so there is a blank before 3 but none before 10.
    EXPECT_TRUE(out.contains(QStringLiteral("Spiel  2:  1, 2, 3,10,11,12 (3)"))) << qPrintable(out);
    EXPECT_TRUE(core::state().WeekHasWin);
    EXPECT_TRUE(draws::serviceState().LotteryLineShown);
    shell::EndPrintJob(0);
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

TEST_F(CompareTicket, GraphicPrinterGoesBackToTheTextColourAfterTheSentence) {
    useWindowsPrinter();
    shell::BeginPrintJob();
    pageBegun();
    shell::State& s = shell::state();
    // Without a graphic printer there are no coloured text runs to look at, so the test stops here
    // instead of failing later on.
    ASSERT_TRUE(s.GraphicPrinter);
    s.ColorPrinter = true;
    core::state().FocusBackColor = 0x0000FF;  // red, as &HBBGGRR
    core::state().TicketAboveThreshold = true;
    wins({{5, 1}});
    draws::PrintWinLine();
    // The conditional yields a copy of the runs, kept alive by the reference to the end of the
    // test. The two pointers below point into that copy.
    const auto& runs =
        s.OutputDevice ? tp.printers().jobs().back().page(0).runs : std::vector<platform::TextRun>{};
    const platform::TextRun* sentence = nullptr;
    const platform::TextRun* classes = nullptr;
    for (const auto& r : runs) {
        if (r.text.contains(QStringLiteral("gewonnen!"))) sentence = &r;
        if (r.text.contains(QStringLiteral("4 Richtige"))) classes = &r;
    }
    ASSERT_NE(sentence, nullptr);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(sentence->color, QColor(Qt::red));
    EXPECT_EQ(classes->color, QColor(Qt::black));
    shell::EndPrintJob(0);
}

TEST_F(CompareTicket, FilledGamesStartEmptyForEveryTicket) {
    core::state().HypotheticalEvaluation = true;
    setDraw({1, 2, 3, 4, 5, 6}, 7);
    setRow(1, {10, 11, 12, 13, 14, 15});
    // Three hits in row 2 set its entry to 1, while row 1 has no hit at all.
    setRow(2, {1, 2, 3, 20, 21, 22});
    int16_t hits = 0;
    std::array<int16_t, 50> buffer{};
    draws::EvaluateTicketRows(-1, buffer, hits);
    EXPECT_EQ(core::state().FilledGames[2], 1);
    // The next ticket's second row wins nothing.
    setRow(2, {30, 31, 32, 33, 34, 35});
    draws::EvaluateTicketRows(-1, buffer, hits);
    // A value of 1 here would be left over from the ticket before, as nothing in the new row 2
    // matches the draw.
    EXPECT_EQ(core::state().FilledGames[2], 0);
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

// A compact printed result needs its class lines and its tip lines on the page: a ticket that no
// longer fits begins a new page instead of running over the page's end.
TEST_F(CompareTicket, CompactPrintBreaksThePageWhenTheBlockDoesNotFit) {
    // Both passes print the same ticket and differ only in the start line, 5 or 60 - 6 = 54, so a
    // page break can come only from the missing room.
    for (const bool nearEnd : {false, true}) {
        SCOPED_TRACE(nearEnd);
        shell::BeginPrintJob();
        pageBegun();
        auto& sh = shell::state();
        core::state().PageLastLine = 60;
        core::state().DrawEvaluationMode = true;
        core::state().ShowWins = true;
        core::state().AllTicketsOption = true;
        draws::serviceState().CompactPrintOption = true;
        setDraw({1, 2, 3, 4, 5, 6}, 7);
        setRow(1, {1, 2, 3, 4, 5, 6});
        setRow(2, {1, 2, 3, 10, 11, 12});
        // Six lines before the end: the compact frame alone would still fit.
        sh.CurrentLine = nearEnd ? int16_t(core::state().PageLastLine - 6) : int16_t(5);
        const qsizetype from = port().size();
        draws::CompareTicketDraw();
        // The form feed is the page break. It must be there near the end of the page and must be
        // absent when there is room.
        EXPECT_EQ(port().mid(from).contains('\f'), nearEnd);
        shell::EndPrintJob(0);
    }
}

}  // namespace
}  // namespace numaris::test
