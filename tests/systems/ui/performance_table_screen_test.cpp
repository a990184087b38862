// The performance table of a scheme on the screen, in the real output window. With
// NUMARIS_SHOTS=<folder> the page is saved there as performance_table.png (run under Xvfb for a
// real screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "core/state.h"
#include "shell/output_levels.h"
#include "shell/print_options.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/performance_table.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

TEST(PerformanceTableScreen, TheTableOfASchemeOnTheScreen) {
    test::TestPlatform tp;
    numaris::installSlots();
    shell::ui::installOutputWindows();
    test::systemSearchFolders();
    auto& c = core::state();
    auto& y = systems::state();
    test::writeDataFile("00001\\08-00028.PLH", test::schemeOfEight());
    c.SystemPath = QStringLiteral("00001\\08-00028.PLH");
    y.CurrentFileName = QStringLiteral("08-00028.PLH");
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    y.HeaderRecordCount = 4;
    y.SystemRowCount = 28;
    y.SelectionCount = 8;
    c.RowWidth = 6;

    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
        auto* o = std::any_cast<shell::PrintOptionsController*>(p.context);
        o->activate();
        o->setChecked("ScreenOutputOption", true);
        o->setChecked("PrinterOutputOption", false);
        o->ok();
        return platform::Reply{0, {}, true};
    });
    core::state().CommandId = 5016;
    core::state().CommandTitle = QStringLiteral("Leistungstabelle Auswahlsystem erstellen");
    shell::OpenOutputWindow(core::state().CommandTitle, -1, 0);  // as the command frame does
    shell::SelectScreenOutput(0);
    systems::CalcPerformanceTable(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The last page stays on the screen until the output level closes.
    auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 200);
    // Ink beside the background in the upper half, where the groups stand.
    const QColor background = shot.pixelColor(shot.width() - 2, shot.height() - 2);
    int ink = 0;
    for (int yy = shot.height() / 8; yy < shot.height() / 2; yy += 2)
        for (int x = 0; x < shot.width(); x += 2) ink += shot.pixelColor(x, yy) != background;
    EXPECT_GT(ink, 200);
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(to) + "/performance_table.png"));
    }
    shell::CloseOutputWindow(0);
    EXPECT_FALSE(systems::performanceState().LastRun.groups.empty());
    EXPECT_FALSE(core::state().ListOutputMode);
}

}  // namespace
