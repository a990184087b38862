// Slip print runs: the confirmation of each slip, the export mode, the blank-slip run's set-up and
// the small services of the runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/standin_log.h"
#include "core/state.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/setting_keys.h"
#include "printing/extra_lotteries.h"
#include "printing/print_menu.h"
#include "printing/printer_types.h"
#include "printing/slip_confirm.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "shell/command_frame.h"
#include "slip_fixture.h"

namespace numaris::test {
namespace {

// Adds a count of ejected slips to the shared slip fixture and is the base of the own-system and
// blank-slip suites below. A test first queues the answers to the dialogs and messages it expects,
// then starts the run, and afterwards checks the port, the state and whether the queue was used
// up.
class SlipRuns : public SlipFixture {
  protected:
    // Counts form feeds followed by a carriage return in the bytes sent to the port. A slip counts
    // once it is ejected, whether or not it is confirmed afterwards, so a slip answered with Nein
    // or Abbrechen is in the number too.
    int slipsOnPort() { return int(port().count("\f\r")); }
};

// Answer 1 is Nein and answer 0 accepts the slip. The rejected slip brings a second insert prompt
// and a second ejection, but the lottery number moves by one step for the two of them: 4711 + 10 =
// 4721.
TEST_F(SlipRuns, NeinAtTheConfirmationPrintsTheSameSlipAgainWithTheNextLotteryNumber) {
    core::state().PauseBeforeTicket = true;
    systems::State& y = systems::state();
    y.StoreLosNumbers = true;
    y.LastLosNumber = 4711;
    y.LosNumberCountStep = 10;
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("Spielschein gedruckt. In Ordnung?"), 1);
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("Spielschein gedruckt. In Ordnung?"), 0);
    // These are flags held as integers, with -1 for true and 0 for false. The call changes them:
    // printed goes from 0 to -1 once the slip is accepted, and the two "first" flags are cleared
    // so that a following call would no longer count as the first.
    int16_t printed = 0, firstCall = -1, firstOfRun = -1;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 2);
    EXPECT_EQ(printed, -1);
    EXPECT_EQ(firstCall, 0);
    EXPECT_EQ(firstOfRun, 0);
    EXPECT_EQ(y.LastLosNumber, 4721);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

// The ticket run reads SkipNextEvent after the slip: a skipped slip takes no lottery number and
// stores no games.
TEST_F(SlipRuns, ASkippedSlipOfAPrintRunTellsTheRunThatNothingWasPrinted) {
    // The skip is tested inside a print command over several tickets, with the pause on, so that a
    // prompt comes up before the slip goes out. No insert or confirmation message is queued,
    // because the skip must come before both.
    core::state().PrintCommandMode = true;
    core::state().MultiTicketRun = true;
    core::state().PauseBeforeTicket = true;
    systems::State& y = systems::state();
    y.StoreLosNumbers = true;
    y.LastLosNumber = 4711;
    y.LosNumberCountStep = 1;
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        platform::Reply r;
        // The button is looked up by its label, so the test does not depend on its position. A
        // missing label gives -1, which the check on the next line reports.
        r.button = int(p.buttons.indexOf(QStringLiteral("&Schein überspringen")));
        EXPECT_GE(r.button, 0);
        return r;
    });
    int16_t printed = 0, firstCall = -1, firstOfRun = -1;
    printing::PrintSlipConfirmed(-1, printed, firstCall, firstOfRun);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 0);
    // A skip is not an abort: ContinueFlag stays at -1 so the run can go on to its next slip.
    // SkipNextEvent carries the skip out to the caller, while the slip's own SlipSkipped mark must
    // be false again on return.
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(core::state().SkipNextEvent);
    EXPECT_FALSE(printing::state().Slip.SlipSkipped);
    // Storing is on and the step is 1, so a slip taken as printed would have shown up here as
    // 4712.
    EXPECT_EQ(y.LastLosNumber, 4711);
}

// Answer 2 is Abbrechen. The slip has already left the printer when the question appears, so the
// port shows one ejection although printed stays 0. The abort clears ContinueFlag and closes the
// print job, so nothing stays open for a later run.
TEST_F(SlipRuns, AbbrechenAtTheConfirmationEndsTheJobWithoutAPageBreak) {
    core::state().PauseBeforeTicket = true;
    expectInsert();
    tp.interaction().expectMessage(QString(), QStringLiteral("In Ordnung?"), 2);
    int16_t printed = 0, firstCall = 0, firstOfRun = 0;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(slipsOnPort(), 1);
    EXPECT_EQ(printed, 0);
}

TEST_F(SlipRuns, WithoutPauseASlipIsTakenAsPrintedAndTheJobStaysOpenInARun) {
    // An unattended run of three slips: one insert prompt, the slips ejected, the job kept open.
    draws::serviceState().UnattendedRun = true;
    // The job is kept open or closed by the slip's place in the run: with a count of 3 it stays
    // open after slips 1 and 2 and closes after slip 3. PrintTicketIndex therefore has to be set
    // before each call.
    core::state().PrintTicketCount = 3;
    expectInsert();
    for (int i = 1; i <= 2; ++i) {
        core::state().PrintTicketIndex = i;
        // The first slip alone carries firstOfRun as true. The single insert prompt queued above
        // belongs to it; a prompt at slip 2 or 3 would find no answer in the queue.
        int16_t printed = 0, firstCall = 0, firstOfRun = i == 1 ? -1 : 0;
        printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
        EXPECT_EQ(printed, 0);
        EXPECT_EQ(core::state().PrintJobOpen, -1);
    }
    // The last slip is called outside the loop because the expected job state differs: index 3
    // equals the count of 3, so the job must now be closed.
    core::state().PrintTicketIndex = 3;
    int16_t printed = 0, firstCall = 0, firstOfRun = 0;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(slipsOnPort(), 3);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

// An export takes the place of the print, so neither the insert prompt nor the confirmation may
// appear. The test checks this through the empty list of asked prompts as well as through the
// empty port.
TEST_F(SlipRuns, InExportModeTheSlipIsExportedOnceAndNothingPrinted) {
    core::State& c = core::state();
    c.SlipExportMode = true;
    c.ExportTargetName = QStringLiteral("Orlimber");
    printing::state().ExportTargetPath = QStringLiteral("A:\\");
    // The export target is a drive name, and MediumFolder gives the directory that stands for it.
    // It is created up front so that the export has somewhere to write and the test can list the
    // result.
    const QString folder = printing::MediumFolder(QStringLiteral("A:"), false);
    QDir().mkpath(folder);
    c.TicketNumberText = QStringLiteral(" 123");
    c.NumberRange = QStringLiteral("49");
    c.GameTypeCode = QStringLiteral("STD");
    core::state().CommandId = 3001;
    int16_t printed = 0, firstCall = -1, firstOfRun = -1;
    printing::PrintSlipConfirmed(0, printed, firstCall, firstOfRun);
    // One export: its header and its data file, nothing on the port.
    const QStringList written = QDir(folder).entryList(QDir::Files);
    // Two files in total with one .SPL among them means one header and one data file. A second
    // export under another name would raise both counts.
    EXPECT_EQ(written.filter(QStringLiteral(".SPL")).size(), 1) << written.join(' ').toStdString();
    EXPECT_EQ(written.size(), 2) << written.join(' ').toStdString();
    EXPECT_TRUE(port().isEmpty());
    EXPECT_TRUE(tp.interaction().asked().empty());
}

// The run sets the pause itself, depending on the printer type: on for EPSLQ and off for SEI532.
// Cancelling the blank-slip dialog ends each round before anything is printed, which is enough to
// see the setting and its return.
TEST_F(SlipRuns, ABlankSlipRunPausesBeforeEachSlipButOnASeikosha) {
    core::state().PrintBlankMode = true;
    for (const char* type : {"EPSLQ", "SEI532"}) {
        SCOPED_TRACE(type);
        portPrinter(QString::fromLatin1(type), 180);
        // The pause has to be read while the dialog is open, since the run puts the old value back
        // before it returns and a check after the call would always see false.
        bool pause = false;
        tp.interaction().expectDialog("BlankoScheine", [&pause](const platform::Prompt&) {
            pause = core::state().PauseBeforeTicket;
            return platform::Reply{};  // Abbrechen
        });
        // Starts from false so that a true seen in the dialog can come from nowhere but the run,
        // and so that the check after it shows the old value restored.
        core::state().PauseBeforeTicket = false;
        printing::PrintOwnSystemSlips();
        EXPECT_EQ(pause, QLatin1String(type) == QLatin1String("EPSLQ"));
        // The run gives back what it changed.
        EXPECT_FALSE(core::state().PauseBeforeTicket);
        EXPECT_FALSE(draws::serviceState().UnattendedRun);
        // The cancelled dialog may have left the flag cleared. Setting it to -1 lets the second
        // printer type start under the same conditions as the first.
        core::state().ContinueFlag = -1;
    }
}

TEST_F(SlipRuns, SmallServices) {
    shell::State& sh = shell::state();
    core::state().TicketCount = 1234;
    // The masks get one character for each digit of the ticket count: 1234 has four digits, so
    // both the total and the format are four characters long.
    printing::SetProgressMask();
    EXPECT_EQ(sh.ProgressTotalText, QStringLiteral("####"));
    EXPECT_EQ(sh.ProgressFormat, QStringLiteral("@@@@"));

    core::State& c = core::state();
    // The paper mode decides for country 2, which is allowed with paper and refused without it.
    // Country 10 is allowed even without paper, and country 17, with no German state active, is
    // refused in spite of it. Passing false refuses the address print in all four rows, whatever
    // the state says.
    const struct {
        int16_t country;
        bool german, paper, allowed;
    } cases[] = {
        {2, true, true, true}, {2, true, false, false}, {10, true, false, true}, {17, false, true, false}};
    for (const auto& k : cases) {
        c.CountryNumber = k.country;
        c.GermanStateActive = k.german;
        c.PaperTicketMode = k.paper;
        EXPECT_EQ(printing::IsAddressPrintAllowed(true), k.allowed) << k.country;
        EXPECT_FALSE(printing::IsAddressPrintAllowed(false));
    }

    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    // The two played flags become factors of the current ticket week: true is stored as 1 and
    // false as 0. Both values are exact as floats, so comparing them directly is sound. The marker
    // is written along with them.
    printing::StoreExtraGameChoices();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    EXPECT_EQ(week.Factor1, 1.0f);
    EXPECT_EQ(week.Factor2, 0.0f);
    EXPECT_EQ(week.FactorsMarker, 12345);
}

}  // namespace
}  // namespace numaris::test

#include "draws/entry_dialog.h"
#include "runtime/data_paths.h"
#include "statistics/filter_settings.h"
#include "support/system_files.h"
#include "support/ticket_fixture.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"

namespace numaris::test {
namespace {

// The system file dialog takes `stored`, as an OK there does.
void offerSystem(TestPlatform& tp, const QString& stored) {
    // The dialog's answer sets the same state a chosen file would leave behind: the path, the bare
    // file name, cleared family and scheme marks, no selection and ContinueFlag at -1. The path is
    // captured by value because the answer runs long after this helper has returned.
    tp.interaction().expectDialog("GetFiles", [stored](const platform::Prompt& p) {
        auto& y = systems::state();
        auto& c = core::state();
        c.SystemPath = stored;
        // Keeps what follows the last backslash, so "00001\00-00014.DAT" becomes "00-00014.DAT".
        // Without a backslash the search gives -1, the start becomes 0 and the whole text is kept.
        y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
        y.SchemeSystem = false;
        y.SelectionCount = 0;
        c.ContinueFlag = -1;
        // The controller arrives as the prompt's context and is told to close, as it would be
        // after a choice. A context of another type makes the cast throw.
        std::any_cast<systems::FileDialogController*>(p.context)->CloseDialog();
        return platform::Reply{};
    });
}

// Prepares a print run over stored systems on a pausing printer and offers helpers for its
// prompts. In a run over one ticket the tests queue them as the prompts come: the draw week, the
// system file, the rows, then one insert and confirmation pair per slip.
class OwnSystemRun : public SlipRuns {
  protected:
    OwnSystemRun() {
        systemSearchFolders();
        portPrinter(QStringLiteral("EPSLQ"), 180);
        // Six rows fit on a slip, which fixes the slip counts in the tests below: 14 rows need
        // three slips, filled with 6, 6 and 2 rows.
        core::state().MaxTipsPerTicket = 6;
        core::state().PrintOwnSystemsMode = true;
        core::state().PrintCommandMode = true;
        core::state().CommandTitle = QStringLiteral("Drucken Eigene Systeme");
    }
    // The draw-week dialog of the run: the tickets [first, last] (none: the current ticket).
    void week(QVariantList tickets = {}) {
        // The answer is worked out when the dialog opens, not when this helper is called. It
        // therefore sees the pause the run has preset by then, and a test may still set
        // StoreLosNumbers after queuing it.
        tp.interaction().expectDialog("WeekInput", [tickets](const platform::Prompt& p) {
            QVariantMap answer;
            if (!tickets.isEmpty()) answer.insert(QStringLiteral("tickets"), tickets);
            // The pause as the run preset it; the lottery numbers stored when the test stores them.
            QVariantList options;
            // Gives one true or false for each option line, in the order of the lines, since the
            // answer matches options by position. The pause line follows PauseBeforeTicket, lines
            // ending in "speichern" follow StoreLosNumbers, and any other line is left unticked.
            for (int i = 2; i < p.lines.size(); ++i)  // after the two period lines
                options << ((p.lines[i] == QStringLiteral("Vor jedem Schein &pausieren") &&
                             core::state().PauseBeforeTicket) ||
                            (p.lines[i].endsWith(QStringLiteral(" &speichern")) &&
                             systems::state().StoreLosNumbers));
            answer.insert(QStringLiteral("options"), options);
            return platform::Reply{0, answer, true};
        });
    }
    // The blank-slip dialog with the rows of the system.
    void rows(int64_t first, int64_t last) {
        // For a stored system, First and Second are the first and last row to print. In a
        // blank-slip run the same First holds the number of slips instead.
        tp.interaction().expectDialog("BlankoScheine", [first, last](const platform::Prompt& p) {
            auto* s = std::any_cast<generation::BlankoScheineSession*>(p.context);
            s->First = first;
            s->Second = last;
            // The lottery numbers are stored when the run asks to store them.
            if (s->Form && systems::state().StoreLosNumbers)
                s->Form->click(generation::BlankBox::Spiel77Store, true);
            return platform::Reply{0, {}, true};
        });
    }
    // One accepted slip: the insert prompt and then the confirmation, answered with 0. Queue it
    // once for each slip that is expected to pause.
    void slip() {
        expectInsert();
        tp.interaction().expectMessage(QString(), QStringLiteral("In Ordnung?"), 0);
    }
};

// The 14 rows go out as slips of 6, 6 and 2, so three prompt pairs are queued. At the end the
// index stands at the last slip, the job is closed and ContinueFlag is still -1.
TEST_F(OwnSystemRun, TheSystemsSlipsPrintInOrder) {
    writeDataFile("00001\\00-00014.DAT", normalSystem(14));
    week();
    offerSystem(tp, "00001\\00-00014.DAT");
    rows(1, 14);
    for (int i = 0; i < 3; ++i) slip();
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 3);
    EXPECT_EQ(core::state().PrintTicketIndex, 3);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

TEST_F(OwnSystemRun, RowsThatRunOutAreReported) {
    // The header promises 14 rows, the file holds 8: the third slip finds none.
    writeDataFile("00001\\00-00014.DAT", textSystem("NORMAL", "NUM49", "AUSW00", "14", 6, 8));
    week();
    offerSystem(tp, "00001\\00-00014.DAT");
    rows(1, 14);
    // Eight rows fill the first slip with 6 and the second with 2. The header's 14 still calls for
    // a third slip, which brings the message instead of an insert prompt.
    for (int i = 0; i < 2; ++i) slip();
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
        EXPECT_EQ(p.lines.value(0), QStringLiteral("Unerwartetes Ende der Systemzahlen in Schein 00001\\"));
        EXPECT_TRUE(p.lines.value(1).endsWith(QStringLiteral("' wird ignoriert.")));
        return platform::Reply{0, {}, false};
    });
    printing::PrintOwnSystemSlips();
    // Clears whatever is still queued, because this test looks at the message and the two slips
    // and not at how the rest of the run goes.
    tp.interaction().dropPending();
    EXPECT_EQ(slipsOnPort(), 2);
}

TEST_F(OwnSystemRun, WithoutPauseTheLotteryNumbersOfAllSlipsAreStoredAfterTheSlips) {
    // A Seikosha never pauses: no slip is confirmed, so the numbers are written after the slips.
    portPrinter(QStringLiteral("SEI532"), 180);
    core::State& c = core::state();
    // Spiel 77 is played and Super 6 is not. In the stored file this gives a seven-digit number in
    // the first column and a second column of six blanks.
    c.Spiel77DigitCount = 7;
    c.Super6DigitCount = 6;
    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    c.PlayExtraLottery1 = true;
    systems::State& y = systems::state();
    y.StoreLosNumbers = true;
    y.AutoLosNumbers = true;
    y.LosNumberCountStep = 1;
    writeDataFile("00001\\00-00014.DAT", normalSystem(14));
    week();
    offerSystem(tp, "00001\\00-00014.DAT");
    rows(1, 14);
    tp.interaction().expectDialog("Spiel77Ext", [](const platform::Prompt&) {
        return platform::Reply{0, {}, true};
    });
    // One insert prompt serves all three slips on this printer, and no confirmation is queued.
    // This is also why the numbers cannot be stored slip by slip at a confirmation.
    expectInsert();
    // The first number is asked for; the others count on from it.
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
        // The number is typed into the form's field and OK is clicked on the form, so the entry
        // passes through the dialog's own handling before the reply closes it.
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        form->rows[0].field.Text = QStringLiteral("1234567");
        form->click(QStringLiteral("OkButton"));
        return platform::Reply{0, {}, true};
    });
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 3);
    // The numbers are kept beside the system under the same name with the ending .LOT, one line
    // per slip: 1234567 as entered, then two steps of 1.
    EXPECT_EQ(readDataFile("00001\\00-00014.LOT"),
              QByteArray("1234567,      \r\n1234568,      \r\n1234569,      \r\n"));
}

// The number is asked for before any slip is inserted, so no insert prompt is queued. Cancelling
// the entry ends the run with nothing on the port.
TEST_F(OwnSystemRun, PolishOwnSystemsAskForTheSlipsLotteryNumberFirst) {
    core::State& c = core::state();
    c.CountryNumber = 18;
    c.GermanStateActive = false;
    c.PolandActive = true;
    c.NotPolandActive = false;
    c.Spiel77DigitCount = 6;
    c.ExtraLottery1Played = true;
    c.PlayExtraLottery1 = true;
    writeDataFile("00001\\00-00014.DAT", normalSystem(14));
    week();
    offerSystem(tp, "00001\\00-00014.DAT");
    rows(1, 14);
    // LotteryEntryFromTicket is set just while the entry is open and is false again after the run,
    // even after a cancel. The dialog's answer has to note it for the check below.
    bool fromTicket = false;
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), [&fromTicket](const platform::Prompt&) {
        fromTicket = shell::state().LotteryEntryFromTicket;
        return platform::Reply{};  // Abbrechen
    });
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(fromTicket);
    EXPECT_FALSE(shell::state().LotteryEntryFromTicket);
    EXPECT_EQ(slipsOnPort(), 0);
}

// Own systems over several tickets: tickets 1 to 3 in LOSNAMEN.DAT, ticket 2 without systems.
class OwnSystemsOfTickets : public OwnSystemRun {
  protected:
    OwnSystemsOfTickets() {
        writeTicketNames(3);
        core::state().DefaultParamsMode = true;  // a switch reads the ticket's record
    }
    // A slip: the ticket and the system it belongs to noted at the insert prompt, then confirmed.
    void slipOf(QStringList& printed) {
        tp.interaction().expectMessage(QString(), QStringLiteral("einlegen"), 0);
        tp.interaction().expect(platform::PromptKind::Message, [&printed](const platform::Prompt& p) {
            EXPECT_TRUE(p.lines.join(' ').contains(QStringLiteral("In Ordnung?")));
            // Builds entries such as "00001\00-00008.DAT/2", the system path and the slip's index
            // within that system. The list is held by reference and filled during the run, so it
            // has to outlive the call that prints.
            printed << core::state().SystemPath + u'/' + QString::number(core::state().PrintTicketIndex);
            return platform::Reply{0, {}, false};
        });
    }
};

// Rows of 3, 8 and 6 give 1, 2 and 1 slips, four in all. The index starts again at 1 for each
// system. The three-row system prints first although its file is written second, so the order of
// writing does not matter.
TEST_F(OwnSystemsOfTickets, EverySystemOfEachTicketPrintsItsSlipsAndATicketWithoutSystemsIsSkipped) {
    writeDataFile("00001\\00-00008.DAT", normalSystem(8));
    writeDataFile("00001\\00-00003.DAT", normalSystem(3));
    writeDataFile("00003\\00-00006.DAT", normalSystem(6));
    // The folder of ticket 2 exists but is empty. The run must pass over it without a message, as
    // none is queued.
    QDir(rt::dataFolder()).mkpath(QStringLiteral("00002"));
    // The range covers tickets 1 to 3. No system file is offered here, because a run over several
    // tickets finds the systems in the ticket folders itself.
    week({1, 3});
    rows(1, 1);  // no slip range in a run over several tickets
    QStringList printed;
    for (int i = 0; i < 4; ++i) slipOf(printed);
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The system of eight rows takes two slips of six games; the short system before it does not
    // shorten them.
    EXPECT_EQ(printed, (QStringList{"00001\\00-00003.DAT/1", "00001\\00-00008.DAT/1", "00001\\00-00008.DAT/2",
                                    "00003\\00-00006.DAT/1"}));
    EXPECT_EQ(slipsOnPort(), 4);
    // The run gives the ticket back and ends its job.
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
    EXPECT_FALSE(core::state().MultiTicketRun);
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

TEST_F(OwnSystemsOfTickets, RowsThatRunOutEndTheSystemOnOkAndTheRunOnAbbrechen) {
    // OK gives up the current system alone, so ticket 3 still prints its one slip and the total is
    // 2 + 1 = 3. Abbrechen stops the whole run at the two slips already out.
    const struct {
        int button;
        int slips;
    } cases[] = {{0, 3}, {1, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.button);
        // Ticket 1's system holds 14 rows, the last two empty: its third slip finds none.
        writeDataFile("00001\\00-00014.DAT", textSystem("NORMAL", "NUM49", "AUSW00", "14", 6, 12) +
                                                 textRow({0, 0, 0, 0, 0, 0}) + textRow({0, 0, 0, 0, 0, 0}));
        writeDataFile("00003\\00-00006.DAT", normalSystem(6));
        // Both rounds share one fixture, and the slip count covers everything on the port. Without
        // clearing it, the second round would count the first round's slips too.
        tp.ports().clear();
        core::state().ContinueFlag = -1;
        week({1, 3});
        rows(1, 1);
        QStringList printed;
        for (int i = 0; i < 2; ++i) slipOf(printed);
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Unerwartetes Ende der Systemzahlen in Schein "),
                                       k.button);
        // Ticket 3's slip is reached after OK only. Queued for Abbrechen as well, it would stay
        // unused and fail the check of the queue.
        if (k.button == 0) slipOf(printed);
        printing::PrintOwnSystemSlips();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(slipsOnPort(), k.slips);
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
    }
}

TEST_F(OwnSystemsOfTickets, AllGameTypesPrintEachTypesSystemsInTheTypesTurn) {
    // A ticket with a full system 7 and a normal system: each prints in its game type's turn.
    writeDataFile("00001\\00-00007.DAT", textSystem("AUS007", "NUM49", "AUSW00", "7", 7, 7));
    writeDataFile("00001\\00-00006.DAT", normalSystem(6));
    // This test answers the dialog itself because the week helper has no game types to give. The
    // tickets run from 1 to 1 and the game types from 1 to 2, and the pause is ticked whatever the
    // run preset.
    tp.interaction().expectDialog("WeekInput", [](const platform::Prompt& p) {
        QVariantList options;
        for (int i = 2; i < p.lines.size(); ++i)
            options << (p.lines[i] == QStringLiteral("Vor jedem Schein &pausieren"));
        return platform::Reply{0,
                               QVariantMap{{QStringLiteral("tickets"), QVariantList{1, 1}},
                                           {QStringLiteral("gameTypes"), QVariantList{1, 2}},
                                           {QStringLiteral("options"), options}},
                               true};
    });
    rows(1, 1);
    QStringList printed;
    for (int i = 0; i < 3; ++i) slipOf(printed);
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Seven rows of the full system take two slips.
    EXPECT_EQ(printed,
              (QStringList{"00001\\00-00006.DAT/1", "00001\\00-00007.DAT/1", "00001\\00-00007.DAT/2"}));
    // The run steps through the game types by changing the shared state, so the first type and the
    // cleared range mark must be back afterwards.
    EXPECT_EQ(core::state().GameType, 1);
    EXPECT_FALSE(core::state().GameTypeRangeRun);
}

// Prepares runs that print generated games on blank slips and can store them in a system file. The
// games are rows of 6 numbers up to 49, with preferred numbers and filters switched off.
class BlankSlipStore : public SlipRuns {
  protected:
    BlankSlipStore() {
        systemSearchFolders();
        core::State& c = core::state();
        c.RowWidth = c.NumbersPerTip = 6;
        c.HighestNumber = 49;
        c.TicketFolder = QStringLiteral("00001\\");
        c.UsePreferredNumbers = false;
        c.FilterFeatureAvailable = false;
        // Blank slips get generated games: none of the ticket's games counts as filled.
        c.FilledGames.fill(0);
        statistics::filterState().FilterFileValid = statistics::filterState().FilterSettingsLoaded = true;
        core::state().PrintBlankMode = true;
        core::state().PrintCommandMode = true;
    }
    // The blank-slip dialog: `slips` slips, their games stored.
    void slips(int64_t count) {
        tp.interaction().expectDialog("BlankoScheine", [count](const platform::Prompt& p) {
            auto* session = std::any_cast<generation::BlankoScheineSession*>(p.context);
            // First is the number of slips to print here, not a row number.
            session->First = count;
            // "Generierte Spiele speichern" ticked in the dialog.
            if (session->Form) {
                // The number of games is entered before the store box is ticked, and both go
                // through the form so that its own handling takes them over. A session without a
                // form is left with the slip count alone.
                session->Form->changed(generation::BlankField::Spiele,
                                       QString::number(core::state().GamesPerTicket));
                session->Form->click(generation::BlankBox::SpielStore, true);
            }
            return platform::Reply{0, {}, true};
        });
    }
};

// Unlike a run over a stored system, the blank-slip dialog comes first and the system file is
// chosen after it as the target for the games.
TEST_F(BlankSlipStore, TheGamesOfEachPrintedSlipAreStoredInTheChosenSystem) {
    slips(2);
    offerSystem(tp, "00001\\BLANKO.DAT");
    // The new system has its head records already: the question whether to replace it.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("ist schon vorhanden"), 0);
    for (int i = 0; i < 2; ++i) {
        expectInsert();
        tp.interaction().expectMessage(QString(), QStringLiteral("In Ordnung?"), 0);
    }
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(slipsOnPort(), 2);
    // The head records, then each slip's two games in the order printed; the last slip's are the
    // ticket's games now.
    const QList<QByteArray> lines = readDataFile("00001\\BLANKO.DAT").split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[0].startsWith("NORMAL"));
    for (int game = 1; game <= 2; ++game) {
        QByteArray expected;
        for (int k = 1; k <= 6; ++k) {
            if (k > 1) expected += ',';
            // TicketRows is read by place in the row first and by game second, both counted from
            // 1. Numbers are padded to two characters, as in " 3,14". Both sides are trimmed
            // because a one-digit first number starts with a blank.
            expected +=
                QByteArray::number(core::state().TicketRows[size_t(k)][size_t(game)]).rightJustified(2, ' ');
        }
        EXPECT_EQ(lines[5 + game].trimmed(), expected.trimmed()) << game;
    }
    EXPECT_NE(lines[4].trimmed(), lines[6].trimmed());
    EXPECT_TRUE(lines.size() == 8 || lines[8].trimmed().isEmpty());
}

TEST_F(BlankSlipStore, ABlankSlipRunFromThePrintMenuExportsIntoTheMediumFolder) {
    // The export entry "Orlimber-Export an A:" is the slip printer; Media/A names the folder.
    QTemporaryDir medium;
    // The medium A: is mapped to a temporary directory, so the export runs without a drive and the
    // directory goes away with the test.
    tp.settings().setValue(platform::keys::MediaA, medium.path());
    core::State& c = core::state();
    c.SlipExportMode = true;
    c.ExportTargetName = QStringLiteral("Orlimber");
    printing::state().ExportTargetPath = QStringLiteral("A:\\");
    systems::state().SlipPrinterIsPrinter = false;
    c.TicketNumberText = QStringLiteral(" 1");
    c.NumberRange = QStringLiteral("49");
    c.GameTypeCode = QStringLiteral("STD");
    c.GamesPerTicket = 2;
    core::state().PrintTicketCount = 1;
    // No game is selected yet: the quick selection asks for one, and OK takes the ticket's game.
    tp.interaction().expectDialog("QuickGameSelect", [](const platform::Prompt&) {
        return platform::Reply{0, {}, true};
    });
    // The print menu works with an index, so the command number is translated first. Starting here
    // rather than at the print call also covers the choice of the game and the menu's own set-up.
    printing::DoPrintMenu(shell::GetMenuIndex(3003));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The listing is sorted by name, so the header .SPL comes before the data file .Y49.
    EXPECT_EQ(QDir(medium.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("B49D0001.SPL"), QStringLiteral("B49D0001.Y49")}));
    // Two games of six numbers behind the data head; nothing went to a port.
    QFile data(QDir(medium.path()).filePath(QStringLiteral("B49D0001.Y49")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // The data head takes 12 bytes and each number one byte: 12 + 2 games of 6 numbers = 24 bytes.
    EXPECT_EQ(data.size(), 12 + 2 * 6);
    EXPECT_TRUE(port().isEmpty());
}

TEST_F(BlankSlipStore, ASystemFileThatCannotBeMadeEndsTheRunWithItsMessage) {
    slips(2);
    offerSystem(tp, "00099\\BLANKO.DAT");  // no such ticket folder
    // Told once, not asked again and again.
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("FEHLER"));
        // The path is offered with a backslash but shown in the message with a forward slash.
        EXPECT_EQ(p.lines.value(0), QStringLiteral("Fehler in der Datei '00099/BLANKO.DAT':"));
        return platform::Reply{0, {}, false};
    });
    printing::PrintOwnSystemSlips();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The failure comes before the first slip, so nothing is printed, and ContinueFlag at 0 tells
    // the caller that the run has ended.
    EXPECT_EQ(slipsOnPort(), 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test

#include "generation/run_services.h"
#include "printing/install_slots.h"

namespace numaris::test {
namespace {

// Both extra lotteries can be played but neither is chosen beforehand, so a factor of 1 after the
// run can only stem from the box ticked in the dialog. The test print also sets the command title
// and leaves the print command mode off when it is done.
TEST_F(SlipRuns, TheTestPrintAsksForTheExtraLotteriesAndPrintsOneSlip) {
    core::State& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    c.ExtraLottery1Played = c.ExtraLottery2Played = false;
    printing::installSlots();
    tp.interaction().expectDialog("Spiel77Print", [](const platform::Prompt& p) {
        std::any_cast<printing::Spiel77PrintForm*>(p.context)->setChecked(QStringLiteral("Spiel77Option"),
                                                                          true);
        return platform::Reply{0, {}, true};
    });
    expectInsert();
    printing::PrintSlipEntry(-1, QStringLiteral("Testdruck"));
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().CommandTitle, QStringLiteral("Testdruck"));
    EXPECT_EQ(generation::serviceState().CurrentTicketWeek.Factor1, 1.0f);
    EXPECT_EQ(slipsOnPort(), 1);
    EXPECT_FALSE(core::state().PrintCommandMode);

    // Abbrechen in the dialog prints nothing.
    tp.interaction().expectDialog("Spiel77Print", [](const platform::Prompt&) { return platform::Reply{}; });
    printing::PrintSlipEntry(-1, QStringLiteral("Testdruck"));
    // The port still holds the slip of the first test print. The count staying at 1 means that the
    // cancelled one added nothing.
    EXPECT_EQ(slipsOnPort(), 1);
    EXPECT_EQ(c.ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test
