/*
 * Runs the command that settles on one ticket, syndicate or member number and then changes,
 * creates or deletes it. ShowTicketList builds one Controller, whose constructor saves shared
 * settings and derives the modes; run() then moves between cycle() (get a number), decision()
 * (show a list or go on) and action() (work on the number) until a step asks to stop. The steps
 * and the functions they call talk through shared state: SelectedNumberText carries the number,
 * ContinueFlag -1 means go on and AnswerFlag -1 means yes. Step::End leads through end(), which
 * restores the saved settings, while Step::Return leaves without it.
 */
#include "tickets/ticket_list_controller.h"

#include <QDir>
#include <algorithm>
#include <limits>

#include "core/catalogue_tickets.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/output_boxes.h"
#include "shell/page_header.h"
#include "shell/state.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/personal_data.h"
#include "tickets/state.h"
#include "tickets/ticket_delete.h"
#include "tickets/ticket_list.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_switch.h"

namespace numaris::tickets {

namespace {

// Yields 0 for negative, oversized or non-numeric text, so callers can treat 0 as "no number". The
// range is tested before the cast because casting a double that does not fit is undefined; the
// negated form of the test also catches NaN.
int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

// Digits only (within blanks): the only answer that may name a folder or a member file.
bool plainNumber(const QString& text) {
    const QString t = text.trimmed();
    // Nine digits at most keep the value within int32_t (999999999 fits), so numberOf() cannot
    // turn an accepted text into 0 for its size. "-5", "1.5" and names fail the digit test.
    if (t.isEmpty() || t.size() > 9) return false;
    return std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// A separate output window gets the caption and is told to refresh; the main view gets it as well
// whenever it exists.
void setOutputCaption(const QString& caption) {
    if (core::state().OutputForm && core::state().OutputForm->kind != shell::FormControls::Kind::Main) {
        core::state().OutputForm->caption = caption;
        core::state().OutputForm->notify();
    }
    if (shell::MainView* view = shell::mainView()) view->SetCommandCaption(caption);
}

// Cycle, Decision and Action name the step to run next. End and Return both leave the loop, but
// only End runs the restoring end().
enum class Step { Cycle, Decision, Action, End, Return };

// Meant for a single run: the kept fields are a snapshot taken at construction, and results go
// straight into the caller's string through the reference.
class Controller {
  public:
    Controller(QString& numberText, bool selectMode, bool listMode, bool currentFormOnly, int16_t callerCode)
        : numberText_(numberText),
          selectMode_(selectMode),
          listMode_(listMode),
          numberOnly_(callerCode == kNumberOnlyCaller) {
        auto& c = core::state();
        auto& sh = shell::state();
        State& t = state();
        t.TicketSortOrder.assign(1, 0);
        t.TicketSortKeys.assign(1, QString());
        sh.ScreenLineBuffer.assign(1, shell::ScreenLineRecord{});
        if (core::state().SyndicateCommand) {
            // Caps the id before the function flags are set from it: 6006 becomes 6004, while a
            // smaller id stays as it is.
            core::state().CommandId = std::min<int16_t>(core::state().CommandId, 6004);
            shell::SetFunctionFlags();
        }
        lockList_ = core::state().CommandId == 6006 && !core::state().SyndicateCommand;
        // List mode wins when both flags are given.
        contentsMode_ = currentFormOnly && !listMode_;
        termNumber_ = core::GetSyndicateTerm(false).trimmed() + QStringLiteral("-Nummer ");
        keptNumbersPerTip_ = c.NumbersPerTip;
        keptSystemNumber_ = c.SystemNumber;
        keptGameTypeCode_ = c.GameTypeCode;
        keptTitleLine_ = c.TitleLine;
        keptFolder_ = c.TicketFolder;
        keptHeadVisible_ = core::state().TicketHeadVisible;
        keptHeadLine_ = core::state().HeadLines.at(1);
        // A usable number loses its leading zeros, so "00012" is proposed as "12". "Alle" or any
        // other text that reads as 0 is kept as given.
        const int32_t proposed = numberOf(numberText_);
        proposal_ = proposed != 0 ? QString::number(proposed) : numberText_;
    }

    // Each step returns its successor, so a new question is a turn of this loop and not a deeper
    // call.
    void run() {
        Step step = Step::Cycle;
        while (step != Step::End && step != Step::Return) {
            switch (step) {
                case Step::Cycle:
                    step = cycle();
                    break;
                case Step::Decision:
                    step = decision();
                    break;
                case Step::Action:
                    step = action();
                    break;
                default:
                    break;
            }
        }
        if (step == Step::End) end();
    }

  private:
    // A refused number: OK asks again with the proposal, Abbrechen ends the command.
    Step refuse(const QString& text) {
        auto& c = core::state();
        c.MessageLines.clear();
        c.MessageLines[1] = text;
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        if (c.ContinueFlag != -1) return Step::End;
        // An empty text makes cycle() put the proposal back, so the dialog does not open with the
        // refused entry.
        state().SelectedNumberText.clear();
        return Step::Cycle;
    }

    Step cycle() {
        auto& c = core::state();
        State& t = state();
        // At ticket level every cycle starts from the proposal; otherwise the last number stays
        // until a step clears it.
        if (c.TicketLevel || t.SelectedNumberText.isEmpty()) t.SelectedNumberText = proposal_;
        // These runs take the proposal as the answer and skip the range and folder checks below.
        const bool withoutDialog =
            selectMode_ || core::state().PrintCommandMode || syndicate::serviceState().PaymentListRun;
        if (withoutDialog) {
            if (numberOnly_) {
                // Compared as numbers, because the folder is zero-padded and ends in a backslash:
                // "00012\" and "12" are the same ticket.
                t.ChosenIsCurrentTicket = numberOf(t.SelectedNumberText) == numberOf(c.TicketFolder);
            } else if (core::state().SyndicateCommand) {
                if (t.MemberMode) {
                    QString title;
                    GetSyndicateTitle(title);
                    core::state().CommandTitle =
                        QStringLiteral("Mitspieler") + QStringLiteral(" der ") + title;
                } else {
                    core::state().CommandTitle = QStringLiteral("Tipp-Gemeinschaft") + QStringLiteral("en");
                }
                setOutputCaption(core::state().CommandTitle);
            }
            withoutDialog_ = true;
            return Step::Decision;
        }
        // Reset first, so that a 0 found after the call comes from this dialog and not from an
        // earlier cancel.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        QString answer;
        SelectTicketNumber(t.SelectedNumberText, answer);
        t.SelectedNumberText = answer;
        if (c.ContinueFlag == 0) return numberOnly_ ? Step::Return : Step::End;
        // The folder is switched for the member file calls only: "12" becomes "00012" and the
        // folder "00012\".
        if (answer != QStringLiteral("Alle") && c.TicketLevel && plainNumber(answer)) {
            t.SelectedNumberText = core::ZeroPad(answer.trimmed(), 5);
            c.TicketFolder = t.SelectedNumberText + u'\\';
            if (core::state().SyndicateCommand) {
                // A new group has no folder yet; its member file is made with it.
                if (!t.NewTicketCreated) OpenMemberFile();
                if (core::state().SharePriceCommand) {
                    EditSharePrices();
                    return Step::Return;
                }
            }
            // The earlier folder must be back before checkNumber(), which compares the chosen
            // number with it to tell whether the ticket is the current one.
            c.TicketFolder = keptFolder_;
        }
        // Without a list the answer goes back before the range checks below, so the caller has to
        // judge it.
        if (numberOnly_ && !shell::state().ListSelectRequested) {
            numberText_ = t.SelectedNumberText;
            return Step::Return;
        }
        // A name or any other text is no number: it is refused as below 1 (in number-only mode it
        // asks for the list).
        const int32_t n = answer == QStringLiteral("Alle") ? 1 : plainNumber(answer) ? numberOf(answer) : 0;
        // Number-only mode lets 0 through, because decision() turns it into a request for the
        // list.
        if (n < (numberOnly_ ? 0 : 1))
            return refuse(termNumber_ + QStringLiteral("muß größer als Null sein!"));
        // With 40 as the highest number, 41 is refused unless a new ticket was asked for. Member
        // mode is exempt from this limit.
        if (n > c.HighestTicketNumber && !t.NewTicketCreated && !t.MemberMode)
            return refuse(termNumber_ + QStringLiteral("ist größer als die höchste angelegte Nummer") +
                          rt::Str(static_cast<long long>(c.HighestTicketNumber)) + QStringLiteral("!"));
        // When a list follows, the number only goes to the list run, so the checks of a single
        // ticket are left out.
        if (!c.ListRequest && !shell::state().ListSelectRequested && !numberOnly_) return checkNumber(n);
        return Step::Decision;
    }

    // Step 10 of the cycle: the number itself, its country, its syndicate and its folder.
    Step checkNumber(int32_t n) {
        auto& c = core::state();
        State& t = state();
        LoadTicket(n, -1);
        // Outside ticket level the loaded record is enough; the country, syndicate and folder
        // checks do not apply.
        if (!c.TicketLevel) return Step::Decision;
        if (c.TicketStateMode) {
            ConfirmOtherCountryTicket(0);
            if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return Step::End;
        }
        // A new group asked for with its button is no ticket to convert: it is made below.
        if (core::state().SyndicateCommand && !(t.NewTicketCreated && !t.RecordValid)) {
            ConvertToSyndicate();
            // A cancel ends the command, whereas a plain "no" below only asks for another number.
            if (c.ContinueFlag == 0) return Step::End;
            if (c.AnswerFlag != -1) {
                t.SelectedNumberText.clear();
                return Step::Cycle;
            }
        }
        t.ChosenIsCurrentTicket = n == numberOf(c.TicketFolder);
        // Only a folder known to be missing counts as missing; what cannot be told is left alone.
        const bool missing = ticketFolderState(n) == FolderState::Missing;
        folderCreated_ = false;
        if (missing) {
            // In delete mode a missing folder is refused; offering to create one would make no
            // sense there.
            if (t.DeleteMode)
                return refuse(QStringLiteral("Gewünschte ") + termNumber_ + t.SelectedNumberText +
                              QStringLiteral(" ist nicht angelegt!"));
            bool yes = false;
            // The request for a new ticket already counts as consent, so the question is put only
            // for other numbers.
            if (t.NewTicketCreated) {
                t.NewTicketCreated = false;
                yes = true;
            } else {
                c.MessageLines.clear();
                int16_t lines = 2;
                core::AskCreateSyndicate(QString::number(n), lines, 0);
                core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, 1, -1);
                if (c.ContinueFlag != -1) return Step::End;
                yes = c.AnswerFlag == -1;
            }
            // Kept for action(), which passes it to ChangeTicket and then clears it, so that it
            // holds for this number alone.
            folderCreated_ = yes;
            if (!yes) {
                t.SelectedNumberText.clear();
                return Step::Cycle;
            }
            const QString path = rt::resolvePath(ticketFolderOf(n));
            // mkpath also makes missing parent folders; an empty path means there is nothing to
            // create.
            if (!path.isEmpty()) QDir().mkpath(path);
        }
        t.NewTicketCreated = false;
        return Step::Decision;
    }

    Step decision() {
        auto& c = core::state();
        State& t = state();
        const int32_t n = numberOf(t.SelectedNumberText);
        // "Alle", a name or an empty text reads as 0 and asks for the list. The request stays in
        // shared state, where action() looks at it again after the change.
        if (n == 0) shell::state().ListSelectRequested = true;
        if (!shell::state().ListSelectRequested && !c.ListRequest) {
            n_ = n;
            return Step::Action;
        }
        TicketListModes modes;
        modes.n = n;
        modes.selectMode = selectMode_;
        modes.listMode = listMode_;
        modes.contentsMode = contentsMode_;
        // A list to pick from is one line an entry, however it was asked for.
        modes.oneLine =
            core::state().SyndicateCommand
                ? !listMode_
                : (lockList_ || core::state().TicketDataEditMode || core::state().PrintCommandMode ||
                   (shell::state().ListSelectRequested && !c.ListRequest));
        modes.lockList = lockList_;
        modes.numberOnly = numberOnly_;
        switch (RunTicketList(modes, screenSetUp_)) {
            case TicketListOutcome::Picked:
                // The caller only wants the number, so no action follows: "7" is handed back as
                // "00007".
                if (selectMode_ || numberOnly_) {
                    numberText_ = core::ZeroPad(t.SelectedNumberText, 5);
                    return Step::End;
                }
                // The list's window is taken down before the flag is tested, so both a new
                // question and the action start from the normal screen.
                undoScreenList();
                shell::SetWideOutput(0);
                if (c.ContinueFlag != -1) {
                    t.SelectedNumberText.clear();
                    return Step::Cycle;
                }
                // Read again, because the pick has replaced the text that n was taken from.
                n_ = numberOf(t.SelectedNumberText);
                return Step::Action;
            case TicketListOutcome::Empty:
                // Without the number dialog the same list would only come again.
                if (c.ContinueFlag != -1 || selectMode_ || lockList_ || withoutDialog_) return Step::End;
                return Step::Cycle;
            case TicketListOutcome::Done:
                break;
        }
        // The list ended without a pick. The flags are reset so that breaking off the list does
        // not look like a cancelled command; numberText keeps its value.
        if (selectMode_) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            return Step::End;
        }
        if (listMode_ || c.ListRequest) return Step::End;
        // A list that was only there to pick from leads back to the number question, on a restored
        // screen.
        undoScreenList();
        return Step::Cycle;
    }

    Step action() {
        auto& c = core::state();
        State& t = state();
        core::state().HypotheticalEvaluation = false;
        const int32_t n = n_;
        if (t.DeleteMode) {
            // A local copy is handed over, so a change to the argument cannot reach
            // SelectedNumberText.
            QString number = t.SelectedNumberText;
            DeleteTicket(number);
            return Step::Cycle;
        }
        if (c.TicketLevel && n > c.HighestTicketNumber) {
            // Kept to see whether SelectTicket really added a ticket. If 41 is asked for and the
            // highest number rises from 40 to 41, the step goes back to decision() with 41, which
            // no longer exceeds the highest and takes the change path below.
            const int32_t highest = c.HighestTicketNumber;
            const int16_t keptId = core::state().CommandId;
            // Made in the syndicate menu, the new ticket is a syndicate with its member file before
            // its data are asked for.
            if (core::state().SyndicateCommand && !t.RecordValid) {
                MakeSyndicate();
                // Closed before the flag is tested, so the file does not stay open when making the
                // syndicate was cancelled.
                CloseMemberFile();
                if (c.ContinueFlag != -1) return Step::End;
                LoadTicket(n, -1);
            }
            // The id is 0 only during SelectTicket and is put back before the result is tested, so
            // every way out keeps it.
            core::state().CommandId = 0;
            SelectTicket(0, t.SelectedNumberText);
            core::state().CommandId = keptId;
            // Giving up the new ticket does not end the command; the flags are reset and the
            // number is asked again.
            if (c.ContinueFlag != -1) {
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                return Step::Cycle;
            }
            t.NewTicketCreated = true;
            if (c.HighestTicketNumber > highest) {
                t.SelectedNumberText = rt::Str(static_cast<long long>(c.HighestTicketNumber));
                return Step::Decision;
            }
            return Step::Cycle;
        }
        int32_t target = n;
        core::state().TicketHeadVisible = true;
        c.TicketTitleStale = c.TicketLevel;
        // Second half of taking over data. If 12 was changed first and 30 is then picked from the
        // list, record 30 is loaded, the marker kept from the first half replaces its own, and the
        // dialog is offered for 12.
        if (takeOver_) {
            LoadTicket(n, -1);
            if (t.MemberMode)
                t.CurrentMemberRecord.RemarkMarker = keptRemarkMarker_;
            else
                t.CurrentTicketRecord.RemarkMarker = keptRemarkMarker_;
            target = takeOverNumber_;
            t.SelectedNumberText = core::ZeroPad(QString::number(target), 5);
            takeOver_ = false;
            OfferTicketDataDialog(target);
        } else {
            QString address;
            ChangeTicket(n, -1, t.ChosenIsCurrentTicket ? -1 : 0, address, folderCreated_ ? -1 : 0);
        }
        folderCreated_ = false;
        if (c.ContinueFlag != -1) return Step::End;
        if (t.MemberMode && !shell::commandMap().MemberEditCommand) return Step::End;
        // With a single ticket there is no other to choose, so the number is not asked again.
        if (c.HighestTicketNumber == 1) return Step::End;
        // First half of taking over data: the number and its marker are remembered, and the next
        // pick from the list is the source, not a new target.
        if (shell::state().ListSelectRequested) {
            takeOver_ = true;
            takeOverNumber_ = target;
            keptRemarkMarker_ =
                t.MemberMode ? t.CurrentMemberRecord.RemarkMarker : t.CurrentTicketRecord.RemarkMarker;
            t.SelectedNumberText = QString::number(target);
            return Step::Decision;
        }
        if (core::state().PrintCommandMode) return Step::End;
        // A ticket made in the branch above is saved here, once its change has gone through.
        if (t.NewTicketCreated && c.TicketLevel) {
            c.TicketTitleStale = true;
            SaveTicket(target);
        }
        return Step::Cycle;
    }

    void undoScreenList() {
        auto& c = core::state();
        State& t = state();
        // Stands before the screen test because member mode must be left even if no list was
        // drawn. The highest number is set back to the saved ticket count; clearing MemberMode
        // keeps a second call from repeating this.
        if (listMode_ && t.MemberMode) {
            t.MemberMode = false;
            c.TicketLevel = true;
            CloseMemberFile();
            c.HighestTicketNumber = t.SavedTicketCount;
        }
        // Both decision() and end() call this, so the flag limits the teardown to once per set-up
        // window.
        if (!screenSetUp_) return;
        screenSetUp_ = false;
        if (!selectMode_) ResetEditModes();
        shell::ResetOutputBoxes(1);
        shell::RestoreStatusPanels();
        shell::SetupOutputScrollBar(0);
        if (!selectMode_) redrawHeadLine();
        shell::UnloadOutputBoxes();
        // A break that stopped the list must not stop the step that follows.
        c.BreakFlag = 0;
        c.AbortRequested = 0;
    }

    void redrawHeadLine() {
        // The kept values go in first, since the measuring and redrawing below are meant to work
        // on them. The surface may be absent, hence the test before clearing.
        core::state().TicketHeadVisible = keptHeadVisible_;
        core::state().HeadLines[1] = keptHeadLine_;
        if (core::state().OutputForm && core::state().OutputForm->HeadLine.surface)
            core::state().OutputForm->HeadLine.surface->cls();
        shell::MeasureHeadLine();
        shell::ResetHeadLine();
    }

    // Does not assign ContinueFlag itself, as the caller reads the outcome from it.
    void end() {
        auto& c = core::state();
        State& t = state();
        shell::SetWideOutput(0);
        undoScreenList();
        // Repeated here because undoScreenList() restores the head line only after a list was on
        // screen and outside select mode.
        core::state().TicketHeadVisible = keptHeadVisible_;
        core::state().HeadLines[1] = keptHeadLine_;
        if (c.ScreenDeviceActive && (selectMode_ || numberOnly_)) {
            redrawHeadLine();
            if (shell::MainView* view = shell::mainView()) view->SetMainCaption(false, c.TitleLine);
        }
        c.TicketFolder = keptFolder_;
        // Derived from the folder, so it has to follow the line that restores it: "00012\" gives
        // 12.
        c.TicketNumberText = rt::Str(static_cast<long long>(numberOf(c.TicketFolder)));
        core::state().HypotheticalEvaluation = false;
        t.NewTicketCreated = false;
        c.NumbersPerTip = keptNumbersPerTip_;
        c.SystemNumber = keptSystemNumber_;
        c.GameTypeCode = keptGameTypeCode_;
        c.TitleLine = keptTitleLine_;
        c.LetterOutput = false;
    }

    QString& numberText_;
    bool selectMode_, listMode_, numberOnly_;
    bool lockList_ = false, contentsMode_ = false;
    bool withoutDialog_ = false;
    QString termNumber_, proposal_;
    int16_t keptNumbersPerTip_ = 0, keptSystemNumber_ = 0;
    QString keptGameTypeCode_;
    QString keptTitleLine_, keptFolder_, keptHeadLine_;
    bool keptHeadVisible_ = false;
    // Set by RunTicketList through a reference and cleared by undoScreenList().
    bool screenSetUp_ = false;
    bool folderCreated_ = false;
    // The number decision() settled on, handed to action().
    int32_t n_ = 0;
    // True between the two halves of taking over data; the next two fields hold the target number
    // and its marker.
    bool takeOver_ = false;
    int32_t takeOverNumber_ = 0;
    int16_t keptRemarkMarker_ = 0;
};

}  // namespace

void ShowTicketList(QString& numberText, int16_t selectMode, int16_t listMode, int16_t currentFormOnly,
                    int16_t callerCode) {
    // Any nonzero flag counts as true. The constructor already changes shared state, so the object
    // is created right before its run.
    Controller controller(numberText, selectMode != 0, listMode != 0, currentFormOnly != 0, callerCode);
    controller.run();
}

}  // namespace numaris::tickets
