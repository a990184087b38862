/*
 * Shows a running count over the ticket-number field during long runs and turns a break request
 * into a question. UpdateProgressBox brings the box up on demand through ShowProgressBox, which
 * also fixes the width of the count; HideProgressBox takes it down and restores the header.
 * CheckUserAbort lets waiting events set the break flags and passes them on to AskAbortOperation,
 * whose answer travels back in ContinueFlag: 0 ends the run, -1 goes on. Without an output form
 * the state is still kept and only the drawing is left out.
 */
#include "shell/progress_box.h"

#include <algorithm>

#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "systems/service_state.h"
#include "systems/win_overview.h"
#include "tickets/ticket_texts.h"

namespace numaris::shell {

namespace {

constexpr int64_t kAbortEventsIntervalMs = 30;

void drawBox(const QString& text) {
    State& s = state();
    s.ProgressBoxText = text;
    if (FormControls* f = core::state().OutputForm.get()) {
        f->ScheinNummerBox.caption = text;
        f->notify();
    }
}

}  // namespace

void ShowProgressBox() {
    State& s = state();
    const core::State& c = core::state();
    s.ProgressBoxShown = true;
    if (FormControls* f = core::state().OutputForm.get()) {
        Control& box = f->ScheinNummerBox;
        const Control& field = f->ScheinNummer;
        box.present = true;
        box.name = QStringLiteral("ScheinNummerBox");
        box.left = field.left + 50;
        box.top = field.top + 50;
        // The box is inset by 50 on each side, hence 100 less in width and height; a field
        // narrower than that gives 0, not a negative size.
        box.width = std::max(0, field.width - 100);
        box.height = std::max(0, field.height - 100);
        box.fontSize = 10;
        box.backColor = c.FocusBackColor;
        box.foreColor = c.FocusForeColor;
        box.visible = true;
        box.inFront = true;
    }
    drawBox(c.TicketNumberText);
    s.LotteryEntryFromTicket = true;
    // The formatted total sets the column width: 1234 becomes "1,234", five characters, so
    // ProgressFormat is five "@" and the index 7 is padded to five places.
    s.ProgressTotalText = rt::Format(double(core::state().PrintTicketCount), QStringLiteral("#,##0"));
    s.ProgressFormat = rt::StringOf(static_cast<int>(s.ProgressTotalText.size()), QChar(64));
}

void UpdateProgressBox(int16_t mode) {
    State& s = state();
    core::State& c = core::state();
    if (mode == 0) {
        // The steps below leave "number/index" in TicketFolder; Val stops at the slash, so "123/
        // 7" gives the plain ticket number 123 back.
        const long long number = static_cast<long long>(rt::Val(c.TicketFolder));
        c.TicketNumberText = rt::Str(number);
        c.TicketFolder = c.TicketNumberText.trimmed();
        if (FormControls* f = core::state().OutputForm.get()) {
            f->ScheinNummer.caption = QLatin1Char(' ') + c.TicketFolder;
            f->notify();
        }
        return;
    }
    // The box first: it sets the width the running number is aligned in.
    const FormControls* f = core::state().OutputForm.get();
    if (!f || !f->ScheinNummerBox.visible) ShowProgressBox();
    QString number = c.TicketNumberText;
    while (number.startsWith(QLatin1Char(' '))) number.remove(0, 1);
    const QString text =
        number + QLatin1Char('/') +
        rt::Format(rt::Format(double(core::state().PrintTicketIndex), QStringLiteral("#,##0")),
                   s.ProgressFormat);
    // TicketFolder carries the composed text from here on; mode 0 turns it into a plain number
    // again.
    c.TicketFolder = text;
    drawBox(QLatin1Char(' ') + text + rt::Space(5));
    if (s.PrinterOutput) tickets::FormatTicketTitle(QLatin1Char(' ') + text);
}

void HideProgressBox() {
    State& s = state();
    // A second call, or one without a box shown before, must not redraw the header or clear
    // LotteryEntryFromTicket.
    if (!s.ProgressBoxShown) return;
    if (FormControls* f = core::state().OutputForm.get()) {
        f->ScheinNummerBox.visible = false;
        f->notify();
    }
    ShowScheinHeader();
    s.LotteryEntryFromTicket = false;
    s.ProgressBoxShown = false;
}

void CheckUserAbort() {
    // Long loops call this before each step; the events are looked at every 30 ms at most, which
    // keeps the window answering without slowing the loop.
    State& s = state();
    const int64_t now = platform::get().clock->steadyMs();
    // A negative stamp means no events were looked at yet; a clock reading below the stamp also
    // counts as due, otherwise the events would wait until the clock caught up.
    if (s.AbortEventsMs < 0 || now - s.AbortEventsMs >= kAbortEventsIntervalMs || now < s.AbortEventsMs) {
        // Stamped before the events run, so a nested call from one of their handlers finds the
        // interval not yet over.
        s.AbortEventsMs = now;
        processPendingEvents();
    }
    core::State& c = core::state();
    // Tested after the events, so a request made by one of them is answered in this same call.
    if (!c.BreakFlag && !c.AbortRequested) return;
    AskAbortOperation(QStringLiteral("Bearbeitung"));
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

void AskAbortOperation(const QString& what) {
    State& s = state();
    core::State& c = core::state();
    printing::State& p = printing::state();
    c.MessageLines[1] = what + QStringLiteral(" abbrechen?");
    if (MainView* view = mainView()) view->SetBusyCursor(false);
    c.ContinueFlag = -1;
    core::ShowMessage(-1, 1, core::state().CommandTitle, -1, 1, -1);
    // "&Abbrechen" answers like "&Ja": an abort was asked for.
    const bool yes = c.AnswerFlag == -1 || c.ContinueFlag == 0;
    if (yes) {
        if (core::state().PrintJobOpen) {
            // Cleared before the banner is printed: WriteOutputLine asks again while
            // AbortRequested is -1, and the PrintLine calls below need ContinueFlag at -1.
            c.AbortRequested = 0;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            if (p.SlipPrinterSelected) {
                // For a slip only the selection is dropped; the banner and the end of the job
                // belong to listings.
                p.SlipPrinterSelected = false;
            } else {
                QString banner = core::GetAbortBannerText(what, QStringLiteral(" durch Bediener "));
                QString fill = QStringLiteral(" ");
                int16_t offset = 0;
                SetHeadLine(c.PrinterLineChars, banner, fill, offset);
                if (core::state().ListOutputMode) {
                    systems::SaveOutputSettings(2);
                } else {
                    // Added up as int and capped, so a CurrentLine of 32766 gives 32767 instead of
                    // overflowing the 16-bit value.
                    int16_t line = static_cast<int16_t>(std::min(s.CurrentLine + 2, 32767));
                    int16_t count = s.PrinterMessageLineCount;
                    int16_t withHeads = -1;
                    CheckNewPage(line, core::state().HeadLines, count, withHeads);
                }
                if (c.ContinueFlag == -1) PrintLine(s.OutputLine, 0, QString());
                if (c.ContinueFlag == -1) PrintLine(s.OutputLine, 0, p.BoldOnCode + banner + p.BoldOffCode);
                s.FirstPagePending = false;
                EndPrintJob(0);
                // Once the job is closed as well, WriteOutputLine drops whatever a caller still
                // sends.
                core::state().PrinterReady = false;
                if (core::state().ListOutputMode) systems::RestoreOutputSettings();
            }
        }
        // Overrides the -1 set for printing the banner; this 0 is what the calling loop stops on.
        c.ContinueFlag = 0;
    } else {
        // AbortRequested stays as it is here; CheckUserAbort and WriteOutputLine clear it
        // themselves after the question.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        if (core::state().PrintJobOpen) ShowPrintStartedNotice();
    }
}

}  // namespace numaris::shell
