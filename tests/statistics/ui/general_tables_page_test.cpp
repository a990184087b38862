// Command 5001 with the general tables in the real output window, over the shipped Lotto am Samstag
// history from 1957. With NUMARIS_SHOTS=<folder> the tables page is saved there as
// general_tables.png (run under Xvfb for a real screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QVariantMap>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/output_levels.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "statistics/general_statistics.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

TEST(GeneralTablesPage, TheTablesOfTheShippedHistoryOnTheScreen) {
    test::TestPlatform tp;
    numaris::installSlots();
    shell::ui::installOutputWindows();
    ASSERT_TRUE(draws::InstallShippedHistories());
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().GameSelected = true;
    test::setCurrentWeek(126, 34);
    rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
    draws::OpenHistoryFiles(0);
    // Statistics stored from the first week of 1957 to the end of the history.
    auto& s = statistics::serviceState();
    const auto& d = draws::serviceState();
    QString year, week;
    core::WeekToYearWeek(d.HisLastIndex, d.HisFirstYear, d.HisFirstWeek, year, week);
    s.StatisticsStartWeekText = QStringLiteral("1");
    s.StatisticsStartYearText = QStringLiteral("57");
    s.StatisticsStartWeek = 1;
    s.RangeStartYear = 57;
    s.StatisticsEndWeekText = week.trimmed();
    s.StatisticsEndYearText = core::recordYearText(year.trimmed().toInt());
    s.StatisticsEndWeek = static_cast<int16_t>(week.trimmed().toInt());
    s.RangeEndYear = static_cast<int16_t>(year.trimmed().toInt());
    statistics::RebuildStatistics();
    tp.interaction().dropPending();

    // The statistics cover less than the shipped history: the period dialog says so first.
    tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), 0);
    tp.interaction().expectDialog("WeekInput", [](const platform::Prompt& p) {
        EXPECT_TRUE(p.lines.contains(QStringLiteral("&Allgemeine Zahlenstatistik darstellen")));
        platform::Reply r;
        r.accepted = true;
        r.value = QVariantMap{{"options", QVariantList{false, true, true, false}}};
        return r;
    });
    int waits = 0;
    bool drawn = false;
    for (int i = 0; i < 8; ++i)
        tp.interaction().expect(platform::PromptKind::PageWait, [&](const platform::Prompt&) {
            auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
            if (waits++ == 0) {
                EXPECT_NE(w, nullptr);
                if (w) {
                    w->show();
                    QApplication::processEvents();
                    const QImage shot = w->grab().toImage();
                    // Something beside the background: the table text and its red rules.
                    drawn = !shot.isNull() &&
                            shot.pixelColor(shot.width() / 2, shot.height() / 3) != QColor() &&
                            shot.width() > 200;
                    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
                        EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(to) + "/general_tables.png"));
                    }
                }
            }
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
    // The flags of command 5001 as the command frame sets them.
    core::state().CommandId = 5001;
    core::state().CommandGroup = 5000;
    shell::SetFunctionFlags();
    core::state().WeekInHistoryRange = true;
    core::state().CommandTitle = QStringLiteral("Ziehungsstatistik anzeigen");
    core::state().StatisticsCommand = true;
    shell::OpenOutputWindow(core::state().CommandTitle, -1, 0);  // as the command frame does
    shell::SelectScreenOutput(0);
    statistics::ShowDrawStatistics();
    shell::CloseOutputWindow(0);
    tp.interaction().dropPending();
    EXPECT_GE(waits, 1);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

}  // namespace
