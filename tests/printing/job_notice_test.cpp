// The notice "Druckausgabe gestartet" of a print job and the title it stands in for.
#include <gtest/gtest.h>

#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "print_fixture.h"
#include "shell/print_job.h"

namespace numaris::test {
namespace {

using shell::BeginPrintJob;
using shell::EndPrintJob;

// Starts and ends print jobs on the test platform and compares the recorded notes with the shared
// state. The set-up gives the title line and the game system title different texts, so a check can
// tell which of them is showing. BeginPrintJob puts the longer text into the title line, and
// EndPrintJob has to follow to bring the first one back. The second test runs the same pair of
// calls in situations that hold the notice back.
class JobNotice : public PrintFixture {
  protected:
    JobNotice() {
        core::state().TitleLine = QStringLiteral("Lotto am Samstag");
        core::gameMenus().GameSystemTitle = QStringLiteral("Lotto am Samstag (VEW 10)");
    }
};

TEST_F(JobNotice, AListJobShowsTheNoticeAndGivesTheTitleBack) {
    core::state().MessageLines[1] = QStringLiteral("mein Text");
    BeginPrintJob();
    ASSERT_EQ(tp.interaction().notes().size(), 1u);
    const platform::Prompt& note = tp.interaction().notes()[0];
    EXPECT_EQ(note.title, QStringLiteral("Gewinnliste"));
    EXPECT_EQ(note.lines, QStringList{QStringLiteral("Druckausgabe gestartet")});
    EXPECT_EQ(note.buttons, QStringList{QStringLiteral("&Abbrechen")});
    EXPECT_EQ(core::state().MessageLines.at(1), QStringLiteral("mein Text"));
    EXPECT_EQ(core::state().TitleLine, QStringLiteral("Lotto am Samstag (VEW 10)"));
    EXPECT_EQ(tp.interaction().openNotes().size(), 1u);
    EndPrintJob(0);
    EXPECT_TRUE(tp.interaction().openNotes().empty());
    EXPECT_EQ(core::state().TitleLine, QStringLiteral("Lotto am Samstag"));
}

TEST_F(JobNotice, NoNoticeOverAMessageOrForSlips) {
    // A message window is open.
    core::state().MessageLines[1] = QStringLiteral("Bitte warten");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 3, 0);
    BeginPrintJob();
    EXPECT_FALSE(shell::state().PrintNoticeShown);
    // This one note comes from ShowMessage; BeginPrintJob added none.
    EXPECT_EQ(tp.interaction().notes().size(), 1u);
    EndPrintJob(0);
    core::CloseMessage();
    EXPECT_EQ(core::state().TitleLine, QStringLiteral("Lotto am Samstag"));

    // Slip printing.
    printing::state().SlipPrinterSelected = true;
    BeginPrintJob();
    EXPECT_FALSE(shell::state().PrintNoticeShown);
    EndPrintJob(0);

    // The statistics always get it, even in list output mode.
    core::state().ListOutputMode = true;
    // EndPrintJob has cleared SlipPrinterSelected, so this is a list job again and just these two
    // flags decide about the notice.
    core::state().StatisticsGroup = true;
    BeginPrintJob();
    EXPECT_TRUE(shell::state().PrintNoticeShown);
    EndPrintJob(0);
    // The message window and the statistics notice make two.
    EXPECT_EQ(tp.interaction().notes().size(), 2u);
}

}  // namespace
}  // namespace numaris::test
