// "Ziehungsvergleich" from the tool bar of the real main window, as a new user meets it: the shipped
// German history, a ticket with tips for the week after it, the draw and payouts typed in. With
// NUMARIS_SHOTS=<folder> the output window with the compared ticket is saved there as
// draw_comparison.png (run under Xvfb for a real screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <QVariantMap>
#include <any>

#include "core/game.h"
#include "core/state.h"
#include "draws/entry_dialog.h"
#include "draws/history_records.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "platform/qt/screen_surface.h"
#include "runtime/record_file.h"
#include "shell/navigation.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"
#include "shell/ui/output_window.h"
#include "support/game_setup.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"
#include "tickets/week_file.h"

using namespace numaris;
using platform::PromptKind;
using platform::Reply;

namespace {

// The week dialog answered with `week`, on the screen, payouts asked.
Reply weekAnswer(const platform::Prompt& p, const QString& week) {
    QVariantList options;
    for (int i = 1; i < p.lines.size(); ++i)
        options << (p.lines[i] == QStringLiteral("Ausgabe auf Bildschi&rm") ||
                    p.lines[i] == QStringLiteral("&Gewinnquotenabfrage"));
    return Reply{0, QVariantMap{{"week", week}, {"options", options}}, true};
}

TEST(NewUserComparison, TheWeekAfterTheShippedHistoryFromTheToolBar) {
    test::TestPlatform tp;
    numaris::installSlots();
    shell::ui::installOutputWindows();
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    auto& c = core::state();
    c.TodayText = QStringLiteral("27.12.26");
    c.GameSelected = true;
    c.TicketFolder = QStringLiteral("00001\\");
    c.TicketNumberText = QStringLiteral(" 1");
    c.AskQuotasOption = true;
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    test::writeTicketNames(1);
    // Tips for week 35 of 2026, the week after the shipped draws: five of the draw typed below.
    test::TipGame game;
    const uint8_t row[6] = {3, 9, 17, 25, 38, 45};
    std::copy(std::begin(row), std::end(row), game.row.begin());
    test::writeTipFile(QStringLiteral("00001"), 126, 35, 35, {35}, game);

    auto w = shell::ui::createMainWindow();
    w->show();
    QApplication::processEvents();

    // Opening the ticket's game: no sum statistics and no preferred order yet.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht aktiviert"), 0);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    QString proposed;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&proposed](const platform::Prompt& p) {
        proposed = p.lines.value(0);
        return weekAnswer(p, QStringLiteral("35/126"));
    });
    tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"), [](const platform::Prompt&) {
        return Reply{0, QVariantList{QVariant(QVariantList{3, 9, 17, 25, 38, 44, 12, 5})}, true};
    });
    tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [](const platform::Prompt& p) {
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        const char* amounts[] = {"8.000.000", "500.000", "10.000", "4.000", "200", "20", "10"};
        for (size_t i = 0; i < 7 && i < form->rows.size(); ++i) {
            form->gotFocus(int(i));
            form->rows[i].field.Text = QString::fromLatin1(amounts[i]);
            form->lostFocus(int(i));
        }
        form->click(QStringLiteral("OkButton"));
        return Reply{0, {}, true};
    });
    // Without a week file the typed week becomes the base of the new one: the draw entered there is
    // compared at once.
    // The ticket's page: the window saved, the ticket's result line looked for in the first box.
    bool drawn = false, won = false;
    QString week;
    tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
        const auto& form = core::state().OutputForm;
        won = core::state().TicketHasWin;
        week = core::state().CurrentWeekText;
        auto* view = form ? static_cast<shell::ui::OutputWindow*>(form->view.get()) : nullptr;
        auto* box0 = form ? dynamic_cast<platform::qt::ScreenSurface*>(form->box(0)) : nullptr;
        if (view && box0) {
            view->show();
            QApplication::processEvents();
            box0->flush();
            // Text on the white surface: "Sie haben im Lotto gewonnen!", in its blinking colour.
            int ink = 0;
            const QImage& image = box0->image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != image.pixel(0, 0);
            drawn = ink > 50;
            if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
                EXPECT_TRUE(view->grab().save(QString::fromLocal8Bit(to) + "/draw_comparison.png"));
            }
        }
        return test::pageKey(shell::nav_key::PageDown)(p);
    });
    tp.interaction().expect(PromptKind::PageWait, test::pageKey(shell::nav_key::PageDown));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Keine Tipps mehr vorhanden!"),
                                   0);
    w->toolButton(shell::ToolButton::Compare)->click();
    QApplication::processEvents();
    QStringList asked;
    for (const auto& p : tp.interaction().asked()) asked << test::describePrompt(p);
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending()) << "\nasked:\n"
                                                << qPrintable(asked.join(u'\n'));
    EXPECT_EQ(proposed, QStringLiteral("52/26")) << "the current week";
    EXPECT_TRUE(won) << "five of the six numbers";
    EXPECT_EQ(week, QStringLiteral("35/26"));
    EXPECT_TRUE(drawn);
    // The typed draw is in the history now, its payouts in the payout history.
    const auto& d = draws::serviceState();
    const auto his =
        rt::recordFromBytes<draws::HisRecord>(test::readFile(QStringLiteral("LO49HISS.GER"))
                                                  .mid(int(d.HisLastIndex + d.HisRecordOffset - 1) * 28, 28));
    EXPECT_EQ(his.Marker, draws::kDrawMarker);
    EXPECT_EQ(his.DrawA[0], 3);
    EXPECT_EQ(core::state().OutputWindowDepth, 0) << "the command's level is closed";
}

}  // namespace
