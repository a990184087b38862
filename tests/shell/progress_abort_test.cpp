// The progress box of long runs and the user's break-off with its printed banner.
#include <gtest/gtest.h>

#include "core/slots.h"
#include "core/state.h"
#include "printing/print_fixture.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"

namespace numaris::test {
namespace {

// Checks how a long run shows its progress and how the user can break it off. UpdateProgressBox()
// writes the counters into the captions of the output window. CheckUserAbort() lets the main view
// handle events, asks when BreakFlag or AbortRequested is set, and leaves the answer in
// ContinueFlag, where -1 means go on and 0 means stop. PrintLine() meets the same request during a
// print job, so those tests compare the bytes that arrive at the printer port. The fixture sets
// known codes for bold print, which makes the banner predictable.
class ProgressAbort : public PrintFixture {
  protected:
    ProgressAbort() {
        // The literal is split because a hex escape takes in all hex digits that follow: E and F
        // are such digits, so "\x1bE" in one piece would not be ESC and a letter.
        printing::state().BoldOnCode = QStringLiteral(
            "\x1b"
            "E");
        printing::state().BoldOffCode = QStringLiteral(
            "\x1b"
            "F");
    }
};

TEST_F(ProgressAbort, ProgressTextRightAlignsTheRunningNumber) {
    // The captions checked below belong to OutputForm, so a listing window has to be open before
    // the box is updated.
    openListingWindow(QStringLiteral("Scheindruck"));
    shell::State& s = shell::state();
    core::State& c = core::state();
    shell::HideProgressBox();  // not shown: nothing changes
    EXPECT_FALSE(s.LotteryEntryFromTicket);

    core::state().PrintTicketCount = 1250;
    core::state().PrintTicketIndex = 7;
    c.TicketNumberText = QStringLiteral(" 42");
    shell::UpdateProgressBox(-1);
    EXPECT_TRUE(s.ProgressBoxShown);
    EXPECT_TRUE(s.LotteryEntryFromTicket);
    // The total gets a dot for the thousands, 1250 becoming "1.250". The running number 7 is
    // padded to the same five characters, "    7", so the text keeps its width while it counts up.
    EXPECT_EQ(s.ProgressTotalText, QStringLiteral("1.250"));
    EXPECT_EQ(core::state().OutputForm->ScheinNummerBox.caption, QStringLiteral(" 42/    7     "));
    // The update leaves its text in TicketFolder and overwrites the folder name. Code that needs
    // the folder afterwards must set it again, as the test does before the next call.
    EXPECT_EQ(c.TicketFolder, QStringLiteral("42/    7"));

    c.TicketFolder = QStringLiteral("00042\\");
    // Called with 0 the ticket number goes into ScheinNummer, whereas -1 filled ScheinNummerBox.
    shell::UpdateProgressBox(0);
    EXPECT_EQ(core::state().OutputForm->ScheinNummer.caption, QStringLiteral(" 42"));
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 42"));
    shell::HideProgressBox();
    EXPECT_FALSE(s.ProgressBoxShown);
    EXPECT_FALSE(core::state().OutputForm->ScheinNummerBox.visible);
    EXPECT_FALSE(s.LotteryEntryFromTicket);
}

TEST_F(ProgressAbort, CheckUserAbortAsksOnlyWhenAsked) {
    core::State& c = core::state();
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
    shell::CheckUserAbort();
    EXPECT_TRUE(tp.interaction().asked().empty());
    EXPECT_EQ(c.ContinueFlag, -1);

    c.BreakFlag = -1;
    // The last argument is the button pressed, counted from 0: yes, no, cancel.
    tp.interaction().expectMessage(QStringLiteral("Ziehungsvergleich"),
                                   QStringLiteral("Bearbeitung abbrechen?"), 1);
    shell::CheckUserAbort();
    EXPECT_EQ(c.ContinueFlag, -1);  // "&Nein": the run goes on
    EXPECT_EQ(c.BreakFlag, 0);

    // The answer has cleared the flag, so a second question needs a second request.
    c.BreakFlag = -1;
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 2);
    shell::CheckUserAbort();
    EXPECT_EQ(c.ContinueFlag, 0);  // "&Abbrechen" counts as "&Ja"
    EXPECT_EQ(c.BreakFlag, 0);
    EXPECT_EQ(c.AbortRequested, 0);
}

// A loop calls the check before every step: the events are looked at every 30 ms at most, while a
// break already asked for is answered at once.
TEST_F(ProgressAbort, CheckUserAbortLooksAtTheEventsEvery30Ms) {
    struct CountingView : shell::MainView {
        int passes = 0;
        bool pressBreak = false;
        // Plays the user's key press: the flag is set while events are handled, so the check can
        // notice it only on a call that really looks at them.
        void ProcessEvents() override {
            ++passes;
            if (pressBreak) core::state().BreakFlag = -1;
        }
    } view;
    shell::MainViewAttachment attached(&view);
    core::State& c = core::state();

    shell::CheckUserAbort();
    EXPECT_EQ(view.passes, 1) << "the first check looks at once";
    // The test clock stands still in this loop, so a hundred checks cost no further look. 29 ms
    // are still too few, and the next 1 ms makes 30.
    for (int i = 0; i < 100; ++i) shell::CheckUserAbort();
    tp.clock().advance(29);
    shell::CheckUserAbort();
    EXPECT_EQ(view.passes, 1) << "within 30 ms the events wait";
    tp.clock().advance(1);
    shell::CheckUserAbort();
    EXPECT_EQ(view.passes, 2);

    // The break key pressed: seen at the next look, not before.
    view.pressBreak = true;
    // The last look was at this very clock time, so the press is not picked up yet and no question
    // appears.
    shell::CheckUserAbort();
    EXPECT_EQ(c.BreakFlag, 0);
    EXPECT_TRUE(tp.interaction().asked().empty());
    tp.clock().advance(30);
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 1);
    shell::CheckUserAbort();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(view.passes, 3);

    // A break set without the events (the printer output's abort) is answered between looks.
    view.pressBreak = false;
    c.AbortRequested = -1;
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 2);
    shell::CheckUserAbort();
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The question came without another pass: a request already set does not wait for the 30 ms.
    EXPECT_EQ(view.passes, 3);
    EXPECT_EQ(c.ContinueFlag, 0);

    // A clock set back (a new platform run) does not stop the looks.
    tp.clock().advance(-60000);
    // The time since the last look is now about -60000 ms. A bare test for less than 30 would hold
    // back the looks for a whole minute, so a negative span must count as due.
    shell::CheckUserAbort();
    EXPECT_EQ(view.passes, 4);
}

TEST_F(ProgressAbort, YesDuringAPrintedListingPrintsTheBanner) {
    shell::BeginPrintJob();
    shell::State& s = shell::state();
    s.FirstPagePending = false;
    s.CurrentLine = 1;
    core::state().PageLastLine = static_cast<int16_t>(core::state().PrinterPageLastLine - 2);
    // Remembers how much has already reached the port, so that the comparison starts with the
    // first byte sent after the request.
    const qsizetype from = port().size();
    tp.interaction().expectMessage(QStringLiteral("Gewinnliste"), QStringLiteral("Druckausgabe abbrechen?"),
                                   0);
    core::state().AbortRequested = -1;
    shell::PrintLine(s.OutputLine, 0, QStringLiteral("nicht mehr"));
    const QByteArray out = port().mid(from);
    // The text has 61 characters; with 7 spaces before and 8 after, the bold part is 76 wide. The
    // 15 spare places cannot be halved, so the odd one goes to the right.
    const QByteArray banner =
        "\r\n  \x1b"
        "E" +
        QByteArray(7, ' ') + "********** Abbruch der Druckausgabe durch Bediener **********" +
        QByteArray(8, ' ') +
        "\x1b"
        "F\r\n";
    EXPECT_TRUE(out.startsWith(banner)) << out.toStdString();
    EXPECT_FALSE(out.contains("nicht mehr"));
    EXPECT_TRUE(out.endsWith("\f\r"));  // the page is ended with its footer
    // PrintLine() has closed the job itself: after a yes the caller finds no open job and must go
    // by ContinueFlag.
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(ProgressAbort, SlipPrintingPrintsNoBanner) {
    printing::state().SlipPrinterSelected = true;
    core::state().LeftMarginSpaces.clear();
    shell::BeginPrintJob();
    shell::state().FirstPagePending = false;
    const qsizetype from = port().size();
    tp.interaction().expectMessage(QString(), QStringLiteral("Druckausgabe abbrechen?"), 0);
    core::state().AbortRequested = -1;
    shell::State& s = shell::state();
    shell::PrintLine(s.OutputLine, 0, QStringLiteral("x"));
    EXPECT_FALSE(port().mid(from).contains("Abbruch"));
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // The abort also takes back the choice of the slip printer, so the next print job does not
    // inherit it.
    EXPECT_FALSE(printing::state().SlipPrinterSelected);
    shell::EndPrintJob(0);
}

}  // namespace
}  // namespace numaris::test
