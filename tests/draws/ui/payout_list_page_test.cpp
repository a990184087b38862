// A page of the payout list with a jackpot in the real output window, and the "Jackpot" mark of the
// head line through the command. With NUMARIS_SHOTS=<folder> the pages are saved as
// payout_list.png and payout_list_jackpot.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QVariantMap>
#include <algorithm>
#include <cstdlib>

#include "core/calendar.h"
#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "platform/qt/screen_surface.h"
#include "shell/headline.h"
#include "shell/menu_handlers.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/reset_all.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"

namespace numaris::draws {
namespace {

// Lotto am Samstag chosen, with the output windows that show the list.
core::State& saturdayOnTheScreen() {
    numaris::installSlots();
    shell::ui::installOutputWindows();
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::State& c = core::state();
    c.GameSelected = true;
    return c;
}

TEST(PayoutListPage, AJackpotIsMarkedOnTheScreen) {
    test::TestPlatform tp;
    core::State& c = saturdayOnTheScreen();
    c.SafeRedraw = true;
    c.TodayText = QStringLiteral("27.12.26");
    c.PlayExtraLottery1 = c.ExtraLotteryPlayed = true;
    test::HistoryFixture h(126, 1, 126, 3);
    h.addPayouts(126, 1, {-123456780, 5000000, 100000, 20000, 5000, 1000, 500}, 777777);
    h.addPayouts(126, 2, {80000000, 4000000, 90000, 15000, 4000, 900, 500}, 1000000);
    h.addPayouts(126, 3, {-234567890, 3000000, 80000, 10000, 3000, 800, 500}, -50000000);
    shell::State& sh = shell::state();
    core::state().QuotaListMode = core::state().HistoryListMode = true;
    core::state().CommandTitle = QStringLiteral("Liste der historischen Gewinnquoten");
    core::state().ScreenOutput = true;
    OpenHistoryFiles(0);
    SetupHistoryList();
    shell::OpenOutputWindow(QString(), -1, 0);
    c.ControlsUpdating = false;

    bool shown = false;
    int marks = 0;
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt&) {
        auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
        EXPECT_NE(w, nullptr);
        if (w) {
            w->show();
            QApplication::processEvents();
            if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
                w->grab().save(QString::fromLocal8Bit(to) + "/payout_list.png");
        }
        for (size_t i = 1; i < sh.ScreenLineBuffer.size() && i <= size_t(core::state().OutputLineCount); ++i)
            if (sh.ScreenLineBuffer[i].Text.endsWith(u'*') &&
                sh.ScreenLineBuffer[i].ForeColor == c.DrawNumberColor)
                ++marks;
        shown = true;
        c.WaitActive = false;
        return platform::Reply{0, {}, true};
    });
    int16_t pass = 0, reset = -1;
    shell::BeginListOutput(pass, reset);
    ASSERT_EQ(c.ContinueFlag, -1);
    BeginHistoryListPasses();
    BeginHistoryListPass();
    for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
        core::SetCurrentDrawWeek(sh.LoopIndex);
        core::SetRulesForDrawWeek(0);
        if (HistoryListWeekStep() == StepEnd::EndRun) break;
    }
    EXPECT_TRUE(shown);
    // The jackpots' amounts are kept as screen lines in the draw-number colour, for the blink timer.
    EXPECT_EQ(marks, 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
}

// Through the command frame, as the run sets the list up: the output window is open before the
// list's set-up, and the "Jackpot" mark of head line 2 is placed at each screen pass.
TEST(PayoutListPage, TheCommandMarksTheJackpotWordAndRulesTheCells) {
    test::TestPlatform tp;
    core::State& c = saturdayOnTheScreen();
    c.TodayText = QStringLiteral("27.12.26");
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    c.BlinkOn = true;
    c.BlinkRate = 600;
    test::HistoryFixture h(126, 1, 126, 2);
    h.addPayouts(126, 1, {-123456780, 5000000, 100000, 20000, 5000, 1000, 500});
    h.addPayouts(126, 2, {80000000, 4000000, 90000, 15000, 4000, 900, 500});
    OpenHistoryFiles(0);
    // The fixture's game has no statistics yet.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht aktiviert"), 0);
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        return platform::Reply{0, QVariantMap{{"weeks", p.value}, {"screen", true}, {"printer", false}},
                               true};
    });
    shell::State& sh = shell::state();
    bool shown = false;
    tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt& p) {
        shown = true;
        shell::FormControls* f = core::state().OutputForm.get();
        auto* view = f ? static_cast<shell::ui::OutputWindow*>(f->view.get()) : nullptr;
        auto* head = f ? dynamic_cast<platform::qt::ScreenSurface*>(f->HeadLine.surface.get()) : nullptr;
        EXPECT_TRUE(view && head);
        if (!view || !head) return platform::Reply{0, {}, true};
        view->show();
        QApplication::processEvents();
        // Where the head line shows the word: the line is centred in the head-line bar.
        QString line = core::state().HeadLines.at(2);
        const qsizetype at = line.indexOf(QStringLiteral("Jackpot"));
        EXPECT_GT(at, 0) << qPrintable(line);
        int16_t start = 0;
        shell::DrawHeadLine(0, line, f, head, 0, start);
        EXPECT_GT(start, 0) << "the line is centred";
        const double wordLeft = start + head->textWidth(line.left(at));
        const double wordRight = wordLeft + head->textWidth(QStringLiteral("Jackpot"));
        const double top = sh.HeadLineHeight - f->HeadLine.top + sh.HeadLineCharHeight;
        // The mark is kept as screen line 0, for the blink timer.
        const shell::ScreenLineRecord mark = sh.ScreenLineBuffer.at(0);
        EXPECT_EQ(mark.Text, QStringLiteral("Jackpot"));
        EXPECT_EQ(mark.ForeColor, c.FocusForeColor);
        EXPECT_NEAR(mark.X, wordLeft, sh.HeadLineCharWidth / 2.0);
        EXPECT_NEAR(mark.Y, top, 1.0);
        // The blink's dark phase draws the mark in the back colour: the pixels it changes lie over
        // the word, and the word is gone.
        head->flush();
        const QImage before = head->image().copy();
        const QColor back = QColor::fromRgb(before.pixel(0, int(top / 15) + 2));
        const int x0 = int(wordLeft / 15), x1 = int(wordRight / 15);
        const int y0 = int(top / 15), y1 = int((top + sh.HeadLineCharHeight) / 15);
        auto inkIn = [&](const QImage& image) {
            int n = 0;
            for (int y = y0; y <= y1 && y < image.height(); ++y)
                for (int x = x0; x <= x1 && x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    // Strong ink only: the edges a font smooths may stay behind.
                    n += std::abs(p.red() - back.red()) + std::abs(p.green() - back.green()) +
                             std::abs(p.blue() - back.blue()) >
                         180;
                }
            return n;
        };
        core::state().BlinkPhase = false;
        shell::DrawOutputLine(0, false, false);
        core::state().BlinkPhase = true;
        head->flush();
        const QImage after = head->image();
        int changed = 0, outside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    outside += x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1;
                }
        EXPECT_GT(changed, 20);
        EXPECT_EQ(outside, 0);
        EXPECT_LT(inkIn(after), inkIn(before) / 4) << inkIn(after) << " of " << inkIn(before);
        if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
            view->grab().save(QString::fromLocal8Bit(to) + "/payout_list_jackpot.png");
        shell::DrawOutputLine(0, true, false);

        // The column rules of the payout cells are drawn down the lines in the highlight colour.
        if (auto* box0 = dynamic_cast<platform::qt::ScreenSurface*>(f->box(0))) {
            box0->flush();
            const QImage& image = box0->image();
            const QRgb rule = QColor(c.HighlightColor & 0xFF, (c.HighlightColor >> 8) & 0xFF,
                                     (c.HighlightColor >> 16) & 0xFF)
                                  .rgb();
            const int lineHeight = int(sh.LineHeight / 15);
            int ruled = 0;
            for (int x = 0; x < image.width(); ++x) {
                int run = 0, longest = 0;
                for (int y = 0; y < image.height(); ++y) {
                    run = image.pixel(x, y) == rule ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                ruled += longest > lineHeight;
            }
            EXPECT_GE(ruled, 4) << "pixel columns with a rule longer than a line";
        }

        // The jackpot's amount is registered beside the mark for the blink timer: a screen line over
        // the amount's cell in the draw-number colour, and the timer runs the blink step.
        bool amount = false;
        for (int i = 1; i <= core::state().OutputLineCount && size_t(i) < sh.ScreenLineBuffer.size(); ++i) {
            const shell::ScreenLineRecord& r = sh.ScreenLineBuffer[size_t(i)];
            if (r.Text.trimmed() == QStringLiteral("12.345.678,00*") && r.ForeColor == c.DrawNumberColor &&
                r.X > 0)
                amount = true;
        }
        EXPECT_TRUE(amount);
        // Each tick of the blink timer is one blink step: the phase turns.
        const bool phase = core::state().BlinkPhase;
        tp.timers().advance(c.BlinkRate);
        EXPECT_NE(core::state().BlinkPhase, phase);
        tp.timers().advance(2 * c.BlinkRate);
        EXPECT_NE(core::state().BlinkPhase, phase);
        return test::arrowClick(5)(p);
    });
    shell::RunCommandById(4018, 0);
    EXPECT_TRUE(shown);
    tp.interaction().dropPending();
}

}  // namespace
}  // namespace numaris::draws
