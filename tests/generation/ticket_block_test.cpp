// A ticket's block in a listing: grids or text rows through the tip listing, the page break before a
// block that does not fit, the extra head lines of a printed result block and the question that
// waits under the head while the listing can be paged.
#include "generation/ticket_block.h"

#include <gtest/gtest.h>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "printing/print_fixture.h"
#include "printing/tip_formats.h"
#include "shell/print_job.h"
#include "shell/reset_all.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using platform::PromptKind;

// The block draws through the tip listing: the grids in the graphic view (with the legend of the hit
// panel in a draw evaluation), the text rows otherwise and below the grids of a system or of the
// linear layout, with hits only in a draw evaluation.
TEST(TicketBlock, DrawsGridsOrTextRowsThroughTheTipListing) {
    struct Case {
        const char* name;
        bool graphic, system, linear, evaluation;
        QStringList calls;
    };
    const Case cases[] = {
        {"text view", false, false, false, false, {"numeric 0"}},
        {"text view in a draw evaluation", false, false, false, true, {"numeric 1"}},
        {"graphic view of standard games", true, false, false, false, {"graphic 0"}},
        {"graphic view in a draw evaluation", true, false, false, true, {"graphic -1", "legend"}},
        {"graphic view of a system", true, true, false, false, {"graphic 0", "count 0", "numeric 0"}},
        {"graphic view in the linear layout",
         true,
         false,
         true,
         true,
         {"graphic -1", "legend", "count 0", "numeric 1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestPlatform tp;
        QStringList calls;
        auto& hooks = generation::printFormHooks();
        hooks.ShowTipsNumeric = [&](bool withHits, bool filledOnly) {
            EXPECT_FALSE(filledOnly);
            EXPECT_FALSE(core::state().ArrowNavigation);
            calls << QStringLiteral("numeric %1").arg(int(withHits));
        };
        hooks.ShowTipsGraphic = [&](int16_t withHits) {
            calls << QStringLiteral("graphic %1").arg(withHits);
        };
        hooks.DrawMarkLegend = [&] { calls << QStringLiteral("legend"); };
        // The rows below the grids are counted for the text layout.
        hooks.CountTipOutputLines = [&](int16_t&, int16_t&) {
            calls << QStringLiteral("count %1").arg(int(core::state().GraphicViewFlag));
        };
        core::state().ContinueFlag = -1;
        core::state().PageLastLine = 40;  // the block fits the page
        core::state().GraphicViewFlag = k.graphic;
        core::state().LinearGridLayout = k.linear;
        systems::state().NormalPlayFlag = !k.system;
        core::state().DrawEvaluationMode = k.evaluation;
        core::state().ArrowNavigation = true;
        int16_t lines = 2;
        generation::OutputTicketBlock(lines);
        EXPECT_EQ(calls, k.calls);
        EXPECT_TRUE(core::state().ArrowNavigation) << "the arrow navigation comes back after the block";
        EXPECT_TRUE(generation::serviceState().BlockOutputDone);
        EXPECT_EQ(core::state().GraphicViewFlag, k.graphic);
    }
}

namespace numaris::test {
namespace {

class TicketBlockOnPaper : public TicketFixture {
  protected:
    TicketBlockOnPaper() {
        numaris::installSlots();
        game(1, {3, 9, 17, 25, 33, 41});
        game(2, {1, 2, 3, 4, 5, 6});
        core::state().GraphicViewFlag = false;
        core::state().CommandTitle = QStringLiteral("Spielschein generieren");
    }

    // The port output of the block printed with `used` lines of the page already taken; a form feed
    // before the first game tells that the block began a new page.
    QString printBlock(int used, int16_t headLines, int16_t extraLines) {
        shell::BeginPrintJob();
        pageBegun();
        auto& sh = shell::state();
        const qsizetype from = port().size();
        int16_t header = 0, twoPerLine = 0;
        printing::CountTipOutputLines(header, twoPerLine);
        sh.CurrentLine = int16_t(core::state().PageLastLine - shell::state().TipOutputLines + used);
        sh.OutputLine = sh.CurrentLine;
        draws::serviceState().HeadLineCount = 1;
        generation::serviceState().ExtraLineCount = extraLines;
        int16_t lines = headLines;
        generation::OutputTicketBlock(lines);
        const QString out = QString::fromLatin1(port().mid(from));
        shell::EndPrintJob(0);
        return out;
    }
};

TEST_F(TicketBlockOnPaper, ABlockThatDoesNotFitTheRestOfThePageBeginsANewPage) {
    struct Case {
        const char* name;
        int used;  // lines the block needs beyond the page's last line
        int16_t headLines, extraLines;
        bool newPage;
    };
    const Case cases[] = {
        {"fits exactly", 0, 1, 0, false},
        {"one line too many", 1, 1, 0, true},
        // Extra head lines counted for another head need not fit.
        {"the extra head lines of another head", 3, 2, 3, false},
        {"the extra head lines of the page head", 3, 1, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString out = printBlock(k.used, k.headLines, k.extraLines);
        const qsizetype first = out.indexOf(QStringLiteral("Spiel  1:"));
        ASSERT_GE(first, 0) << qPrintable(out);
        EXPECT_EQ(out.left(first).contains(QLatin1Char('\f')), k.newPage) << qPrintable(out);
        EXPECT_GT(out.indexOf(QStringLiteral("Spiel  2:  1, 2, 3, 4, 5, 6")), first);
    }
}

}  // namespace
}  // namespace numaris::test

// The extra head lines of a printed result block: with only winning games until a ticket above the
// threshold was listed, and in a win analysis over several tickets and all game types.
TEST(ExtraHeadLines, ComeOnThePrinterForWinningGamesAndTheWinAnalysisOverAllGameTypes) {
    struct Case {
        const char* name;
        bool printer, winningOnly, thresholdListed, rangeRun, winAnalysis, typeRange, newPage;
        int16_t extraHead, extraLines;
    };
    const Case cases[] = {
        {"winning games on the printer", true, true, false, false, false, false, false, -1, 3},
        {"winning games on the screen", false, true, false, false, false, false, false, 0, 0},
        {"after a ticket above the threshold", true, true, true, false, false, false, false, 0, 0},
        {"winning games on a page just begun", true, true, false, false, false, false, true, -1, 0},
        {"win analysis over all game types", true, false, false, true, true, true, false, -1, 4},
        {"win analysis on a page just begun", true, false, false, true, true, true, true, -1, 4},
        {"win analysis of one game type", true, false, false, true, true, false, false, 0, 0},
        {"all tickets listed", true, false, false, false, false, false, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestPlatform tp;
        auto& sh = shell::state();
        sh.PrinterOutput = k.printer;
        core::state().WinningGamesOnly = k.winningOnly;
        core::state().WinAnalysisMode = k.winAnalysis;
        core::state().GameTypeRangeRun = k.typeRange;
        sh.NewPageStarted = k.newPage;
        draws::serviceState().Comparison.ThresholdTicketListed = k.thresholdListed;
        core::state().CombinedTicketReport = k.rangeRun;
        generation::serviceState().ExtraLineCount = 9;
        int16_t extraHead = 7, count = 5;
        generation::GetExtraLines(extraHead, count);
        EXPECT_EQ(extraHead, k.extraHead);
        EXPECT_EQ(generation::serviceState().ExtraLineCount, k.extraLines);
        EXPECT_EQ(count, 5 + k.extraLines);
    }
}

// The question does not block the listing: it is a window beside it while the page waits, and the
// page wait ends with its answer.
TEST(ResultQuestion, WaitsNonModallyWhileTheListingIsPagedAndEndsWithTheAnswer) {
    struct Case {
        int button;
        int16_t answer, continueFlag;
    };
    const Case cases[] = {{0, -1, -1}, {1, 0, -1}, {2, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        test::TestPlatform tp;
        auto& c = core::state();
        core::state().CommandTitle = QStringLiteral("Spielschein generieren");
        c.ContinueFlag = -1;
        c.MessageLines[1] = QStringLiteral("Spiele speichern?");
        QStringList captions;
        tp.interaction().expect(PromptKind::PageWait, test::answerQuestion(k.button, &captions));
        generation::ShowResultMessage(-1, 1);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        ASSERT_EQ(tp.interaction().notes().size(), 1u);
        const platform::Prompt& note = tp.interaction().notes().front();
        EXPECT_EQ(note.title, QStringLiteral("Spielschein generieren"));
        EXPECT_TRUE(note.lines.contains(QStringLiteral("Spiele speichern?")));
        EXPECT_EQ(captions, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"),
                                         QStringLiteral("&Abbrechen")}));
        EXPECT_TRUE(tp.interaction().openNotes().empty()) << "the question closes with its answer";
        EXPECT_EQ(c.AnswerFlag, k.answer);
        EXPECT_EQ(c.ContinueFlag, k.continueFlag);
        EXPECT_FALSE(c.RedrawMode);
        EXPECT_FALSE(c.ResultMessageWait);
        EXPECT_EQ(c.MessageStackTop, -1);
    }
}

// The paint that the question's own window causes beneath it leaves the question open; a page drawn
// again after that closes it and asks the caller to draw the listing and the question again
// (RedrawMode), without an answer.
TEST(ResultQuestion, APageDrawnAgainMeanwhileAsksForTheListingAgain) {
    for (int paints : {1, 2}) {
        SCOPED_TRACE(paints);
        test::TestPlatform tp;
        auto& c = core::state();
        c.ContinueFlag = -1;
        c.MessageLines[1] = QStringLiteral("Spiele speichern?");
        tp.interaction().expect(PromptKind::PageWait, [paints](const platform::Prompt& p) {
            for (int i = 0; i < paints; ++i) shell::RepaintOutputPage();
            if (core::state().WaitActive) return test::answerQuestion(1)(p);
            platform::Reply r;
            r.accepted = true;
            return r;
        });
        generation::ShowResultMessage(-1, 1);
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_EQ(c.RedrawMode, paints == 2);
        EXPECT_EQ(c.AnswerFlag, 0);
        EXPECT_TRUE(tp.interaction().openNotes().empty());
        EXPECT_EQ(c.MessageStackTop, -1) << "the question is closed once, not a level below it";
    }
}
