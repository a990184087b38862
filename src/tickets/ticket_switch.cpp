/*
 * Switches the program from one ticket to another and creates or deletes tickets on the way.
 * SelectTicket drives a chain of steps that takes a number, finds or creates the ticket, moves the
 * tip file, loads the record through ChangeTicket, asks for confirmation and then makes the ticket
 * current. Steps and dialogs talk through shared state: a ContinueFlag other than -1 means
 * cancelled, an AnswerFlag of -1 means yes. The chosen number waits in SelectedNumberText while
 * TicketFolder goes on naming the old ticket, which is how a declined switch finds its way back. A
 * record file error while a new ticket is being made takes back its folder and record before the
 * error reaches the caller.
 */
#include "tickets/ticket_switch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <algorithm>
#include <limits>

#include "core/catalogue_tickets.h"
#include "core/country.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/function_flags.h"
#include "shell/game_choice.h"
#include "shell/headline.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "tickets/member_file.h"
#include "tickets/personal_data_form.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_contents.h"
#include "tickets/ticket_country.h"
#include "tickets/ticket_delete.h"
#include "tickets/ticket_limits.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"
#include "tickets/tip_file.h"

namespace numaris::tickets {

namespace {

// The range test is negated so that NaN gives 0 as well, like negative and too large values; this
// also keeps the cast defined. A fraction is cut off, and 0 serves the callers as "no ticket".
int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

int32_t currentNumber() {
    return numberOf(core::state().TicketFolder);
}

// Stops at 0: "00007" gives "6", while "0" and an unreadable text give "0".
QString oneBelow(const QString& text) {
    return QString::number(std::max(numberOf(text) - 1, 0));
}

QString folderPath(const QString& padded) {
    return rt::resolvePath(padded);
}

// A folder that exists but has no matching file counts as holding nothing, so an empty ticket
// folder alone does not prove that the ticket exists.
bool folderHoldsFiles(const QString& padded, const QString& pattern = QStringLiteral("*")) {
    const QString path = folderPath(padded);
    if (path.isEmpty() || !QFileInfo(path).isDir()) return false;
    return !rt::listFiles(path, pattern).isEmpty();
}

// The country extension of the data files, with the state number in it when the names carry it.
QString countryExtension() {
    const auto& c = core::state();
    QString e = c.CountryFileExt;
    // The last two characters give way to the last two of CountryNumberText: an extension ending
    // in "01" ends in "12" when that text is "12". An extension shorter than two characters stays
    // as it is.
    if (c.StateFileNames && e.size() >= 2) e = e.left(e.size() - 2) + c.CountryNumberText.right(2);
    return e;
}

// Replaces the record in memory, member or ticket by MemberMode, with an empty one and writes it
// at once as record n + 1. It goes through PutTicketRecord, which writes the record unchanged;
// marking it valid is left to a later SaveTicket.
void blankTicketRecord(int32_t n) {
    State& t = state();
    const auto& c = core::state();
    if (t.MemberMode) {
        t.CurrentMemberRecord = MemberRecord{};
        MemberRecord& m = t.CurrentMemberRecord;
        rt::putFixed(m.Name, QString());
        rt::putFixed(m.Street, QString());
        rt::putFixed(m.PostCode, QString());
        rt::putFixed(m.Town, QString());
        rt::putFixed(m.Phone, QString());
        rt::putFixed(m.Bank, QString());
        rt::putFixed(m.Account, QString());
        rt::putFixed(m.Land, QString());
        rt::putFixed(m.BankCode, QString());
    } else {
        t.CurrentTicketRecord = TicketNameRecord{};
        TicketNameRecord& r = t.CurrentTicketRecord;
        rt::putFixed(r.Name, QString());
        rt::putFixed(r.Street, QString());
        rt::putFixed(r.PostCode, QString());
        rt::putFixed(r.Town, QString());
        rt::putFixed(r.Phone, QString());
        rt::putFixed(r.Bank, QString());
        rt::putFixed(r.Account, QString());
        rt::putFixed(r.Land, QString());
        rt::putFixed(r.BankCode, QString());
        rt::putFixed(r.LockOwner, QString());
        // Marker and number are set together because readers such as the Switch step trust
        // CountryId only when CountryMarker is kValidMarker.
        if (c.TicketStateMode) {
            r.CountryMarker = kValidMarker;
            r.CountryId = c.CountryNumber;
        }
    }
    PutTicketRecord(n);
}

// The flow of SelectTicket, one state per step of its description.
enum class Step {
    Ask,
    List,
    SameTicket,
    Existence,
    TipFile,
    Prepare,
    Change,
    Confirm,
    Switch,
    Decline,
    Delete,
    End
};

// What one selection must remember between its steps. SelectTicket owns it outside the try block,
// so the error handler can still read how far a creation got.
struct Flow {
    int16_t ask = 0;
    QString numberText;
    int32_t n = 0;
    // Set in Ask when the number was confirmed there; a choice from the list or a new ticket
    // clears it. It makes confirmSwitch put the question whether to take this ticket.
    bool offer = false;
    bool isNew = false;
    bool tipFileWasOpen = false;
    QString keptTipPath;
    // Becomes -1 only on the way back from the list to the data dialog; ChangeTicket then opens
    // the dialog and Switch saves the record.
    int16_t showDialog = 0;
    // Handed to ChangeTicket. The value 0 together with a cleared TicketTitleStale also tells
    // Decline that there is no title to rebuild.
    int16_t buildAddress = -1;
    QString address;
    // What a new ticket found before it was made: the folder it made, the names file's size and the
    // bytes of its record there (empty when the record lay past the end).
    QString madeFolder;
    QString nameFilePath;
    // Stays -1 when the names file was not open, and undoNewTicket then leaves the file alone.
    int64_t nameFileSize = -1;
    QByteArray nameRecord;
    bool switched = false;  // the new ticket is the current one: nothing to take back
    QString savedNumber;
};

// After a declined question: the number dialog again with the number one below, or the end when
// nobody is asked (without the dialog the same question would only come again).
Step askAgain(Flow& f) {
    if (f.ask == 0) return Step::End;
    f.numberText = oneBelow(state().SelectedNumberText);
    return Step::Ask;
}

// Decides after ChangeTicket whether the flow switches, declines, detours to the list or ends.
// With ask 0 nobody is questioned. Otherwise a cancelled change, a list request, a ticket of
// another country and the syndicate conversion are dealt with first, in that order; the general
// question comes last.
Step confirmSwitch(Flow& f) {
    auto& c = core::state();
    State& t = state();
    if (f.ask == 0) return Step::Switch;
    // ChangeTicket reports a refused change with ContinueFlag 0. Setting it back to -1 turns this
    // into a decline, so the old ticket is restored and the number asked again instead of the
    // whole selection ending.
    if (c.ContinueFlag == 0) {
        c.ContinueFlag = -1;
        c.AnswerFlag = 0;
        return Step::Decline;
    }
    // The list was requested from the data dialog. The number is kept because the list may choose
    // another one, and the List step returns to this ticket by it. List saves and restores the
    // CommandId it finds, so 6002 stays in force after it.
    if (shell::state().ListSelectRequested) {
        core::state().CommandId = 6002;
        core::state().TicketDataEditMode = true;
        f.savedNumber = t.SelectedNumberText;
        return Step::List;
    }
    if (c.TicketStateMode) {
        // When no question is needed the call sets AnswerFlag to -1, so the test below covers both
        // cases.
        ConfirmOtherCountryTicket(-1);
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return Step::End;
    }
    if (core::state().SyndicateCommand) {
        ConvertToSyndicate();
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return Step::End;
        return c.AnswerFlag == -1 ? Step::Switch : Step::Decline;
    }
    if (!c.SyndicateTitleFormSwitch && !f.offer) return Step::Switch;
    c.MessageLines.clear();
    c.ExtraAnswer = 0;
    int16_t shown = 0;
    int16_t buttons = 1;
    if (c.SyndicateTitleFormSwitch) {
        int16_t count = 0;
        if (!f.isNew) {
            // The contents are listed for the ticket in TicketFolder and TicketCount, so both
            // point to the chosen ticket for this one call and then return to the current one; it
            // is not switched yet. A new ticket skips this and count stays 0.
            const QString keptFolder = c.TicketFolder;
            const int32_t keptCount = core::state().TicketCount;
            c.TicketFolder = t.SelectedNumberText + QStringLiteral("\\");
            core::state().TicketCount = f.n;
            ListTicketContents(0, 0, -1, count, -1);
            c.TicketFolder = keptFolder;
            core::state().TicketCount = keptCount;
        }
        int longest = 0;
        // The content lines start at index 3. Padding on the left to the longest one lines up
        // their right edges: with lengths 12 and 20 the first gets 8 blanks.
        for (int i = 3; i < count + 3; ++i) longest = std::max<int>(longest, c.MessageLines.at(i).size());
        for (int i = 3; i < count + 3; ++i) c.MessageLines[i] = c.MessageLines.at(i).rightJustified(longest);
        core::AskDeleteTicketGames(QString::number(f.n), count, 0);
        QString& first = c.MessageLines[1];
        if (longest > first.size()) first = QString((longest - first.size()) / 2, QLatin1Char(' ')) + first;
        c.FixedFontMessage = count > 0;
        const int16_t questionAt = count > 0 ? static_cast<int16_t>(count + 4) : int16_t(3);
        if (f.isNew) {
            shown = 1;
            buttons = 2;
        } else if (!f.offer) {
            shown = count > 0 ? static_cast<int16_t>(count + 2) : int16_t(1);
            buttons = 2;
        } else {
            c.MessageLines[questionAt] =
                QStringLiteral("Spielschein ") + rt::Str(f.n).trimmed() + QStringLiteral(" für");
            c.MessageLines[questionAt + 1] = QString();
            c.MessageLines[questionAt + 2] = f.address;
            c.MessageLines[questionAt + 3] = QString();
            c.MessageLines[questionAt + 4] = QStringLiteral("wählen") + QStringLiteral("?");
            shown = static_cast<int16_t>(questionAt + 4);
        }
        c.ExtraButtonCaption = f.offer ? QStringLiteral("&Ja") + QStringLiteral(" (und ") +
                                             QStringLiteral("Spielform &ändern") + QStringLiteral(")")
                                       : QStringLiteral("Spielform &ändern");
        QString title = core::state().CommandTitle;
        if (core::state().CommandId == 6001 && c.GameSelected)
            title += QStringLiteral(" (") + QStringLiteral("Aktive Spielform: ") +
                     core::gameMenus().GameSystemTitle + QStringLiteral(")");
        core::ShowMessage(-1, shown, title, -1, buttons, -1);
        // The flag is shared with other messages, so it is dropped as soon as this one has been
        // shown.
        c.FixedFontMessage = false;
    } else {
        ConfirmTicketAction(rt::Str(f.n), f.address, QStringLiteral("wählen"), 1);
    }
    if (c.ContinueFlag != -1) return Step::End;
    // The extra button counts as yes. Both flags are set after the popup, so the switch goes on
    // even when no game form was chosen there.
    if (c.ExtraAnswer != 0) {
        c.ExtraAnswer = 0;
        ChooseGameFormPopup();
        c.ContinueFlag = -1;
        c.AnswerFlag = -1;
    }
    return c.AnswerFlag == -1 ? Step::Switch : Step::Decline;
}

}  // namespace

// Ends the special modes so that the next command starts without them. ListRequest is derived
// rather than cleared: it is true exactly when CommandId is 6004, so CommandId must be right
// before the call.
void ResetEditModes() {
    State& t = state();
    auto& c = core::state();
    shell::state().ListSelectRequested = false;
    t.DeleteMode = false;
    generation::serviceState().DialogRestartRequest = false;
    c.IgnoreTicketCountry = false;
    c.ListRequest = core::state().CommandId == 6004;
}

// Makes the ticket current in the shared state: "7" gives the folder "00007\". A rebuild other
// than 0 marks the title stale before the address line is formatted; the resulting text is not
// needed here and is dropped. The header is drawn last, after folder and number are set.
void SetTicketFolder(const QString& numberText, int16_t rebuild) {
    auto& c = core::state();
    const int32_t n = numberOf(numberText);
    c.TicketFolder = ticketFolderOf(n);
    c.TicketNumberText = rt::Str(static_cast<long long>(n));
    if (rebuild != 0) {
        c.TicketTitleStale = true;
        QString text;
        FormatAddressLine(-1, text);
    }
    shell::ShowScheinHeader();
}

// Takes the number from SelectedNumberText, not from the current folder, so the chosen ticket must
// be stored there first.
void RunTicketDataDialog() {
    LoadPersonalData(numberOf(state().SelectedNumberText));
}

// Does nothing in DeleteMode or before the main form is loaded. ContinueFlag then keeps its value,
// and ChangeTicket, which tests it next, carries on without a dialog.
void OfferTicketDataDialog(int32_t /*n*/) {
    if (state().DeleteMode || !core::state().MainFormLoaded) return;
    RunTicketDataDialog();
}

void ConfirmTicketAction(const QString& numberText, const QString& addressText, const QString& actionText,
                         int16_t startLine) {
    auto& c = core::state();
    QString title = core::state().CommandTitle;
    if (core::state().CommandId == 6001 && c.SyndicateTitleFormSwitch && c.GameSelected)
        title += QStringLiteral(" (") + QStringLiteral("Aktive Spielform: ") +
                 core::gameMenus().GameSystemTitle + QStringLiteral(")");
    if (startLine >= 0) {
        const int s = std::max<int>(startLine, 1);
        c.MessageLines[s] = QStringLiteral("Spielschein ") + numberText.trimmed() + QStringLiteral(" für");
        c.MessageLines[s + 1] = QString();
        c.MessageLines[s + 2] = addressText;
        c.MessageLines[s + 3] = QString();
        c.MessageLines[s + 4] = actionText + QStringLiteral("?");
        c.DefaultAnswerKey = QStringLiteral("J");
        core::ShowMessage(-1, static_cast<int16_t>(s + 4), title, -1, 1, -1);
    } else {
        core::ShowMessage(-1, static_cast<int16_t>(-startLine), title, -1, 2, -1);
    }
}

// Asks only about a record that is marked and carries a country, yet was not accepted as valid;
// that combination is treated as a ticket of another country. It reads the record in memory, so
// the ticket in SelectedNumberText must have been loaded. In all other cases AnswerFlag becomes
// -1, and callers can test for yes whether or not a message appeared.
void ConfirmOtherCountryTicket(int16_t switching) {
    auto& c = core::state();
    State& t = state();
    const TicketNameRecord& r = t.CurrentTicketRecord;
    if (!(c.TicketLevel && r.Marker == kValidMarker && r.CountryMarker == kValidMarker && !t.RecordValid &&
          !c.IgnoreTicketCountry)) {
        c.AnswerFlag = -1;
        return;
    }
    c.MessageLines.clear();
    c.MessageLines[1] = core::GetSyndicateTerm(false) + rt::Str(numberOf(t.SelectedNumberText)).trimmed() +
                        QStringLiteral(" ist nicht dem aktiven Land zugeordet!");
    c.MessageLines[2] = QString();
    c.MessageLines[3] = QStringLiteral("Aktives Land: '") + c.CountryName + QStringLiteral("'");
    c.MessageLines[4] =
        QStringLiteral("Zugeordnetes Land: '") + core::countryNameOf(r.CountryId) + QStringLiteral("'");
    c.MessageLines[5] = QString();
    c.MessageLines[6] = QStringLiteral("Trotzdem ") +
                        (switching != 0 ? QStringLiteral("wechseln") : QStringLiteral("bearbeiten")) +
                        QStringLiteral("?");
    core::ShowMessage(-1, 6, QStringLiteral("HINWEIS"), -1, 1, -1);
    // A yes makes the record count as valid, so a second call for the same loaded record returns
    // without asking again.
    t.RecordValid = c.ContinueFlag == -1 && c.AnswerFlag == -1;
}

// Lets the user pick another game form for the chosen ticket. Type, form and system are saved
// first and put back together when nothing is chosen, so the three keep matching.
void ChooseGameFormPopup() {
    auto& c = core::state();
    State& t = state();
    const int16_t keptType = c.GameType, keptForm = c.GameForm, keptSystem = c.SystemIndex;
    core::state().GameMenuPending = true;
    const std::vector<int> hidden = shell::HideGameFormEntries(c.GameTypeLimit);
    const bool chosen = shell::ChooseGameFromFormPopup(QPoint(0, 0));
    // The entries hidden for the popup come back before the result is looked at, so a cancelled
    // choice restores the menu too.
    shell::ShowGameFormEntries(hidden);
    core::state().GameMenuPending = false;
    if (!chosen) {
        c.GameType = keptType;
        c.GameForm = keptForm;
        c.SystemIndex = keptSystem;
        return;
    }
    // A changed form concerns the parameter file and a changed type the tip file, and each is
    // flagged for reopening only if it is open now. An unchanged value leaves its flag as it was.
    if (c.GameForm != keptForm) c.ReopenParFile = t.ParFileOpen;
    if (c.GameType != keptType) c.ReopenTipFile = t.TipFileOpen;
    if (c.ReopenParFile || c.ReopenTipFile) {
        systems::SetSpielformSystem();
        // The files to be opened belong to the chosen ticket, so TicketFolder moves to it here,
        // ahead of the Switch step.
        c.TicketFolder = t.SelectedNumberText + QStringLiteral("\\");
        OpenTicketFiles(-1);
    }
}

// Brings ticket or member n into memory, or writes a blank record when there is none, and returns
// its address line. The line stays empty when the change is cancelled or the record is not usable;
// callers must check ContinueFlag. Decline uses the same call to bring the old ticket back.
void ChangeTicket(int32_t n, int16_t showDialog, int16_t buildAddress, QString& addressText,
                  int16_t createNew) {
    auto& c = core::state();
    State& t = state();
    auto& service = serviceState();
    addressText.clear();
    // DefaultParamsMode is clear only while "Spielscheindaten ändern" edits the record in memory.
    if (c.DefaultParamsMode) LoadTicket(n, -1);
    service.CurrentTicketNumber = n;
    // A reference, not a copy: after blankTicketRecord it shows the new blank record, and the last
    // condition of this method relies on that.
    const TicketNameRecord& r = t.CurrentTicketRecord;
    // For a member, an invalid record is enough to count as missing. A ticket must also have no
    // country while TicketLevel is set; an invalid ticket with a country is left to
    // ConfirmOtherCountryTicket and must not be blanked. createNew forces a blank record in any
    // case.
    const bool missing =
        createNew != 0 ||
        (!t.RecordValid && (t.MemberMode || (c.TicketLevel && r.CountryMarker != kValidMarker)));
    // These modes never create a record. ContinueFlag 0 is the value that confirmSwitch turns into
    // a decline.
    if (missing &&
        (core::state().PrintCommandMode || core::state().DrawEvaluationMode || core::state().GameListMode)) {
        c.ContinueFlag = 0;
        return;
    }
    if (missing) {
        // Lets a later Existence step skip its question once.
        t.NewTicketCreated = true;
        blankTicketRecord(n);
        if (t.MemberMode) {
            if (showDialog != 0) {
                RunTicketDataDialog();
                if (c.ContinueFlag != -1) return;
            }
        } else {
            OfferTicketDataDialog(n);
            // A list request leaves early as well, so that confirmSwitch can open the list.
            if (shell::state().ListSelectRequested || c.ContinueFlag != -1) return;
        }
    } else if (showDialog != 0) {
        RunTicketDataDialog();
        if (c.ContinueFlag != -1) return;
    }
    // Set once more so that it names n whatever the dialogs in between did.
    service.CurrentTicketNumber = n;
    if (c.TicketLevel && (t.RecordValid || (r.CountryMarker == kValidMarker && c.StateFileNames)))
        FormatAddressLine(buildAddress, addressText);
}

namespace {

void runSelectTicket(Flow& f, int16_t ask, const QString& numberTextIn);

// Takes down what undoNewTicket needs. It must run before the folder is made and before
// ChangeTicket writes the blank record. madeFolder is filled only when the folder did not exist,
// so the undo cannot remove one that was there before.
void rememberBeforeCreation(Flow& f, const QString& folder) {
    const State& t = state();
    f.madeFolder = !folder.isEmpty() && !QFileInfo::exists(folder) ? folder : QString();
    f.nameFilePath.clear();
    f.nameRecord.clear();
    f.nameFileSize = -1;
    const rt::RecordFile* names =
        rt::FileTable::instance().file(t.MemberMode ? t.MemberFileNumber : kTicketNameFileNo);
    if (!names) return;
    f.nameFilePath = names->path();
    f.nameFileSize = names->sizeBytes();
    // Record n + 1 starts after n whole records: with 500 bytes each, ticket 7 starts at byte
    // 3500.
    const int64_t offset = int64_t{f.n} * names->recordLength();
    // A record at or past the end does not exist yet. nameRecord then stays empty, which tells the
    // undo to shorten the file instead of writing bytes back.
    if (offset >= f.nameFileSize) return;
    QFile file(f.nameFilePath);
    if (file.open(QIODevice::ReadOnly) && file.seek(offset)) f.nameRecord = file.read(names->recordLength());
}

// A new ticket that could not be made completely leaves nothing behind: its folder goes, its record
// is as it was, and the current ticket stays in memory.
void undoNewTicket(const Flow& f) {
    State& t = state();
    // The tip file in the new folder is closed before the folder goes, since on Windows an open
    // file can block the removal.
    if (t.TipFileOpen && t.TipFilePath.startsWith(t.SelectedNumberText + u'\\')) {
        rt::FileTable::instance().close(kTipFileNo);
        t.TipFileOpen = false;
    }
    if (!f.madeFolder.isEmpty()) QDir(f.madeFolder).removeRecursively();
    if (!f.nameFilePath.isEmpty() && f.nameFileSize >= 0) {
        QFile file(f.nameFilePath);
        if (f.nameRecord.isEmpty()) {
            // Cuts off what the new record added: a file of 3500 bytes that grew to 4000 with
            // ticket 7 goes back to 3500.
            if (file.size() > f.nameFileSize) file.resize(f.nameFileSize);
        } else if (file.open(QIODevice::ReadWrite) && file.seek(int64_t{f.n} * f.nameRecord.size())) {
            file.write(f.nameRecord);
        }
    }
    t.NewTicketCreated = false;
    try {
        if (f.tipFileWasOpen && !t.TipFileOpen) {
            t.TipFilePath = f.keptTipPath;
            OpenTipFile(core::state().TicketFolder, -1);
        }
        LoadTicket(currentNumber(), 0);
    } catch (const rt::RecordFileError&) {
        // The failure being reported is the first one; the current ticket stays as it is in memory.
    }
}

}  // namespace

// With ask other than 0 the number dialog opens with numberTextIn; with 0 that text is itself the
// choice. On a record file error only a new ticket that has not yet become current is undone, and
// the error is passed on in either case, so callers have to expect it.
void SelectTicket(int16_t ask, const QString& numberTextIn) {
    Flow f;
    try {
        runSelectTicket(f, ask, numberTextIn);
    } catch (const rt::RecordFileError&) {
        if (f.isNew && !f.switched) undoNewTicket(f);
        throw;
    }
}

namespace {

void runSelectTicket(Flow& f, int16_t ask, const QString& numberTextIn) {
    auto& c = core::state();
    auto& sh = shell::state();
    State& t = state();
    f.ask = ask;
    f.numberText = numberTextIn;
    Step step = Step::Ask;
    // The counter bounds the loop should the steps never reach End; the closing lines below run
    // then as well.
    for (int guard = 0; guard < 10000 && step != Step::End; ++guard) {
        switch (step) {
            case Step::Ask: {
                f.offer = false;
                f.isNew = false;
                if (ask != 0) {
                    // Cleared before the dialog so that a cancel or list request left from an
                    // earlier round is not taken for this one.
                    c.ContinueFlag = -1;
                    c.BreakFlag = 0;
                    shell::state().ListSelectRequested = false;
                    QString result;
                    SelectTicketNumber(f.numberText, result);
                    t.SelectedNumberText = result;
                    if (c.ContinueFlag != -1) {
                        step = Step::End;
                        break;
                    }
                    f.offer = t.TicketNumberConfirmed && !t.ShiftAtTicketPanel;
                } else {
                    t.SelectedNumberText = f.numberText;
                }
                f.n = numberOf(t.SelectedNumberText);
                // An empty or unreadable number gives 0 and leads to the list, as does an explicit
                // list request.
                if (shell::state().ListSelectRequested || f.n == 0)
                    step = Step::List;
                else
                    step = t.DeleteMode ? Step::Delete : Step::SameTicket;
                break;
            }
            case Step::List: {
                const int16_t keptId = core::state().CommandId;
                QString number = t.SelectedNumberText;
                ShowTicketList(number, -1, c.ListRequest ? -1 : 0, -1, 0);
                // The command is put back before the function flags are set, so they follow the
                // running command and not one the list may have set.
                core::state().CommandId = keptId;
                shell::SetFunctionFlags();
                if (c.ContinueFlag != -1) {
                    shell::state().ListSelectRequested = false;
                    step = Step::End;
                    break;
                }
                if (!sh.ListLineChosen) {
                    step = askAgain(f);
                    break;
                }
                // Used up once read; otherwise the next visit would take it for a new choice.
                sh.ListLineChosen = false;
                f.offer = false;
                f.n = numberOf(t.SelectedNumberText);
                // The list was opened from the data dialog and not to choose a ticket, so the
                // earlier number returns. Going straight to Change skips Prepare, which would
                // reset showDialog and keep the dialog from opening again.
                if (shell::state().ListSelectRequested && core::state().TicketDataEditMode) {
                    shell::state().ListSelectRequested = false;
                    t.SelectedNumberText = f.savedNumber;
                    f.n = numberOf(f.savedNumber);
                    f.showDialog = -1;
                    f.buildAddress = 0;
                    c.TicketTitleStale = true;
                    step = Step::Change;
                } else if (t.DeleteMode) {
                    step = Step::Delete;
                } else {
                    shell::state().ListSelectRequested = false;
                    step = Step::SameTicket;
                }
                break;
            }
            case Step::SameTicket: {
                if (f.n != currentNumber()) {
                    step = Step::Existence;
                    break;
                }
                // The current ticket needs no switch, but the syndicate command still has to mark
                // it. The record is loaded first because marker and SaveTicket both work on the
                // record in memory; the marker reaches the file only with the save.
                if (core::state().SyndicateCommand && c.TicketLevel) {
                    LoadTicket(f.n, -1);
                    if (IsSyndicateTicket() == 0) {
                        OpenMemberFile();
                        CloseMemberFile();
                        t.CurrentTicketRecord.SyndicateMarker = kValidMarker;
                    }
                    c.TicketTitleStale = true;
                    SaveTicket(f.n);
                }
                step = Step::End;
                break;
            }
            case Step::Existence: {
                t.SelectedNumberText = QString::number(f.n).rightJustified(5, QLatin1Char('0')).right(5);
                // Files in the folder are proof enough; the names file is consulted only without
                // them. LoadTicket then replaces the record in memory, one reason why Decline
                // loads the old ticket again.
                bool exists = folderHoldsFiles(t.SelectedNumberText);
                if (!exists) {
                    LoadTicket(f.n, -1);
                    exists = t.RecordValid;
                }
                if (!exists) {
                    // The creation is already settled, so the question is skipped and the flag is
                    // used up.
                    if (t.NewTicketCreated) {
                        t.NewTicketCreated = false;
                    } else {
                        c.MessageLines.clear();
                        core::AskCreateTicket(f.n);
                        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
                        if (c.ContinueFlag != -1) {
                            step = Step::End;
                            break;
                        }
                        if (c.AnswerFlag != -1) {
                            step = core::state().CommandId == 0 ? Step::End : askAgain(f);
                            break;
                        }
                    }
                    const QString path = folderPath(t.SelectedNumberText);
                    // Must come before mkpath: afterwards the folder would exist and the undo
                    // would take it for an old one.
                    rememberBeforeCreation(f, path);
                    if (!path.isEmpty()) QDir().mkpath(path);
                    f.offer = false;
                    f.isNew = true;
                }
                step = Step::TipFile;
                break;
            }
            // Moves an open tip file to the chosen ticket and keeps the old path for Decline and
            // the undo. With no tip file open the step passes straight on to Prepare.
            case Step::TipFile: {
                f.tipFileWasOpen = t.TipFileOpen;
                step = Step::Prepare;
                if (!t.TipFileOpen) break;
                f.keptTipPath = t.TipFilePath;
                const QString folder = t.SelectedNumberText + QStringLiteral("\\");
                t.TipFilePath = GetTicketFilePath(folder);
                OpenTipFile(folder, -1);
                const QString path = rt::resolvePath(t.TipFilePath);
                const int64_t size = QFileInfo(path).size();
                // The size is read after OpenTipFile. Up to and including 320 bytes, an existing
                // ticket without a file of the country's extension brings the question whether to
                // go on; from 321 bytes, a ticket that counts as new brings the overwrite
                // question.
                if (size <= 320 && !f.isNew &&
                    !folderHoldsFiles(t.SelectedNumberText, QStringLiteral("*") + countryExtension())) {
                    c.MessageLines.clear();
                    core::AskNoDataYet(rt::Str(f.n));
                    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
                    if (c.ContinueFlag != -1) {
                        step = Step::End;
                        break;
                    }
                    if (c.AnswerFlag != -1) {
                        // The file is closed before it is deleted. The old tip file is not open at
                        // this point; Decline opens it again from keptTipPath.
                        rt::FileTable::instance().close(kTipFileNo);
                        t.TipFileOpen = false;
                        rt::deleteFile(path);
                        c.TicketTitleStale = false;
                        f.buildAddress = 0;  // marks the cleared title for the decline
                        step = Step::Decline;
                        break;
                    }
                } else if (size > 320 && f.isNew) {
                    c.MessageLines.clear();
                    core::AskOverwriteData(rt::Str(f.n));
                    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 1, -1);
                    if (c.ContinueFlag != -1) {
                        step = Step::End;
                        break;
                    }
                    if (c.AnswerFlag != -1) {
                        // The data found is kept, so the ticket counts as existing from here on:
                        // the undo no longer touches it and confirmSwitch lists its contents.
                        f.isNew = false;
                    } else {
                        rt::FileTable::instance().close(kTipFileNo);
                        t.TipFileOpen = false;
                        rt::deleteFile(path);
                        OpenTipFile(folder, -1);
                    }
                }
                break;
            }
            // Clears what a declined round may have left in the Flow, so that neither the dialog
            // request nor the mark for Decline carries over to the next number.
            case Step::Prepare:
                f.n = numberOf(t.SelectedNumberText);
                c.AnswerFlag = -1;
                f.showDialog = 0;
                c.TicketTitleStale = false;
                f.buildAddress = -1;
                step = Step::Change;
                break;
            case Step::Change:
                ChangeTicket(f.n, f.showDialog, f.buildAddress, f.address, 0);
                step = Step::Confirm;
                break;
            case Step::Confirm:
                step = confirmSwitch(f);
                break;
            case Step::Switch: {
                const int32_t old = currentNumber();
                SetTicketCount(0, f.n);
                const TicketNameRecord& r = t.CurrentTicketRecord;
                // A record without a country gives 0. Only a number from 1 to 19 that differs from
                // the active one changes the country: with country 3 active, 5 does, while 3, 0
                // and 25 just load the defaults.
                const int16_t country = r.CountryMarker == kValidMarker ? r.CountryId : int16_t(0);
                if (country >= 1 && country <= 19 && country != c.CountryNumber) {
                    ChangeTicketCountry(country);
                    if (c.GameSelected) {
                        OpenTicketFiles(-1);
                        core::SetGamePrice();
                    }
                } else {
                    LoadRangeDefaults(0);
                    LoadRunsDefaults(0);
                    core::SetGamePrice();
                }
                c.TicketDataPath = t.SelectedNumberText + QStringLiteral("\\");
                c.SystemDirList[0] = c.TicketDataPath;
                // The record is saved only when the data dialog was requested for it.
                if (f.showDialog != 0) {
                    c.TicketTitleStale = true;
                    SaveTicket(f.n);
                }
                SetTicketFolder(t.SelectedNumberText, -1);
                // From here the ticket is the current one, so an error in the locking below must
                // no longer take it back.
                f.switched = true;
                if (c.MultiUserLocking) {
                    if (!serviceState().TicketInUseByOther) {
                        int16_t was = 0;
                        UnlockTicket(old, was, 0);
                    }
                    LockTicket(f.n);
                    // Read again after locking, so that memory holds the record as it stands in
                    // the file at that moment.
                    LoadTicket(f.n, -1);
                }
                step = Step::End;
                break;
            }
            case Step::Decline: {
                // This pair of values is the mark left by TipFile after its question was refused;
                // the title and the old record are then not rebuilt.
                const bool cleared = f.buildAddress == 0 && !c.TicketTitleStale;
                if (!cleared) c.TicketTitleStale = true;
                if (f.tipFileWasOpen) {
                    t.TipFilePath = f.keptTipPath;
                    OpenTipFile(c.TicketFolder, -1);
                }
                // TicketFolder has not moved, so currentNumber still gives the old ticket, and
                // loading it replaces the record of the declined one. The address is not needed.
                if (c.TicketTitleStale) {
                    QString address;
                    ChangeTicket(currentNumber(), 0, -1, address, 0);
                }
                step = askAgain(f);
                break;
            }
            case Step::Delete: {
                QString number = t.SelectedNumberText;
                // DeleteTicket may change the number it is given. Emptied, it leads to the dialog
                // with the number one below; otherwise it becomes the next text of the dialog.
                // With ask 0 both ways end the flow.
                DeleteTicket(number);
                if (c.ContinueFlag != -1) {
                    step = Step::End;
                } else if (number.isEmpty()) {
                    step = askAgain(f);
                } else {
                    f.numberText = number;
                    step = ask != 0 ? Step::Ask : Step::End;
                }
                break;
            }
            case Step::End:
                break;
        }
    }
    t.TicketNumberConfirmed = false;
    // A cancelled step may have left another ticket's record in memory, so the current one is
    // loaded and its address line built again.
    if (c.ContinueFlag != -1) {
        LoadTicket(currentNumber(), 0);
        BuildAddressLine();
    }
    // The cancel ends here: the caller finds ContinueFlag at -1 whether or not a switch took
    // place, and has to look at the current ticket to tell.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    ResetEditModes();
}

}  // namespace

}  // namespace numaris::tickets
