/*
 * Collects the own systems of the valid tickets, shows them in a dialog and carries out the edits,
 * lock changes, deletions and printed lists chosen there. ListTicketSystems walks the tickets,
 * keeps the sorted result in a Session and loops around the dialog; handlers that need something
 * outside the dialog set ListSelectRequested or ListRequest, hide it and leave the rest to that
 * loop. List entry i belongs to element i + 1 of the FoundSystem and TicketSystem tables, and the
 * handlers rely on this offset. ContinueFlag carries go on (-1) or stop (0) between the steps, so
 * it is put back to -1 wherever work is to continue after a refusal.
 */
#include "systems/systems_enable.h"

#include <QFileInfo>
#include <algorithm>

#include "core/commands.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/blank_slips.h"
#include "generation/run_notices.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/own_system_editor.h"
#include "systems/own_system_names.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_info.h"
#include "systems/system_list.h"
#include "systems/system_open.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_locks.h"

namespace numaris::systems {

namespace {

// One collected system in sorted order; the list shows those of the chosen scope.
struct Collected {
    QString entry;  // companion@system
    QString type;
    // A selection above 0 makes buildLine treat the system as a scheme; country 0 passes the
    // country filter of fillList whatever country is set.
    int16_t binary = 0, gameType = 0, selection = 0, index = 0, number = 0, width = 0, country = 0;
    int64_t rows = 0;
};

// Exists for one run, on the stack of ListTicketSystems. The dialog pointer is null while the
// tickets are searched and again after the dialog loop. collected keeps the systems of all tickets
// even when the list shows a single one, so a change of scope can refill the list without another
// walk.
struct Session {
    SystemsEnableController* dialog = nullptr;
    std::vector<Collected> collected;
};

// Returns a reference to the pointer itself, so that ListTicketSystems can set it and its guard
// can clear it. Null means that no run is active.
Session*& session() {
    static Session* s = nullptr;
    return s;
}

bool go() {
    return core::state().ContinueFlag == -1;
}

void beep() {
    if (auto* b = platform::get().beeper) b->beep();
}

int ticketOf(const QString& entry) {
    // The first five characters are the zero-padded ticket folder: "00012\..." gives 12. An entry
    // that does not begin with a number gives 0.
    return int(rt::Val(entry.left(5)));
}

QString folderOfPath(const QString& stored) {
    // The trailing backslash is kept, so the result compares directly with TicketFolder. Without a
    // backslash lastIndexOf gives -1: the folder is then empty and nameOfPath returns the whole
    // text.
    return stored.left(stored.lastIndexOf(u'\\') + 1);
}

QString nameOfPath(const QString& stored) {
    return stored.mid(stored.lastIndexOf(u'\\') + 1);
}

// The own-system menu captions of items 2..5 with " bearbeiten".
QString functionText(int function) {
    // Function ids 0..3 stand for menu items 2..5, the same offset RunSystemFunction uses for its
    // item; the two must change together. If the menu or item is not found, only " bearbeiten"
    // remains.
    const shell::MenuDef* menu = shell::findMenu(QStringLiteral("BearbeitenSubSub"));
    const shell::MenuItemDef* item = menu ? menu->item(int16_t(function + 2)) : nullptr;
    return (item ? shell::StripAccessKeys(item->caption) : QString()) + QStringLiteral(" bearbeiten");
}

// The list line of a collected system; locks it first when it cannot be played.
QString buildLine(Collected& e, bool allTickets) {
    auto& c = core::state();
    auto& y = state();
    SplitSystemPaths(e.entry);
    // With an empty companion path the system file stands in, and its name then decides about the
    // lock.
    const QString companion = y.CompanionPath.isEmpty() ? y.SystemFilePath : y.CompanionPath;
    y.CurrentFileName = nameOfPath(companion).toUpper();
    IsLockedName();
    bool locked = y.LockedName;
    // The lock is asked for the companion's name, the guarantee class for the system file's name.
    // Both questions go through CurrentFileName and the shared state, so the name is set anew
    // before each call and the answer is copied at once.
    y.CurrentFileName = nameOfPath(y.SystemFilePath).toUpper();
    ClassifyGarName();
    const bool guarantee = y.GuaranteeSystemName;
    GetSystemName();
    const QString name = c.SystemName;
    // One of three signs is enough: a guarantee name, selection numbers, or the kind text "Schema"
    // for the file.
    const bool scheme = guarantee || e.selection > 0 ||
                        core::GetSystemKindText(y.SystemFilePath.toUpper(), QStringLiteral(".PL")) ==
                            QStringLiteral("Schema");
    // A scheme whose companion is empty or is the system file itself, compared without regard to
    // case, has no selection numbers of its own. Guarantee systems are exempt.
    const bool withoutSelection =
        scheme && !guarantee &&
        (y.CompanionPath.isEmpty() || y.CompanionPath.compare(y.SystemFilePath, Qt::CaseInsensitive) == 0);
    // Building a line can therefore rename a file on disk, not just format text. Systems without
    // rows and schemes without selection numbers are affected; one that is already locked is left
    // alone.
    if ((e.rows < 1 || withoutSelection) && !locked) {
        // A mark only when the file really got its locked name.
        if (LockListedCompanion(e.entry)) locked = true;
    }
    ListedSystem line;
    line.locked = locked;
    line.ticket = ticketOf(e.entry);
    // Width 0 leaves the ticket number out of the layout for a single ticket; for all tickets it
    // is at least 1, even if the number format is empty.
    line.ticketWidth = allTickets ? int(std::max<qsizetype>(1, y.TicketNumberFormat.size())) : 0;
    line.name = name;
    line.scheme = scheme;
    line.typeText = e.type;
    line.rows = e.rows;
    line.withoutSelection = withoutSelection;
    return listedSystemLine(line);
}

// The first file of a listed system that is no longer there (empty when all are): the system file
// and its companion.
QString vanishedFile(const QString& found) {
    auto& y = state();
    SplitSystemPaths(found);
    for (const QString& stored : {y.SystemFilePath, y.CompanionPath}) {
        // An empty path is no missing file. A path that cannot be resolved on disk, or that leads
        // to something other than a regular file, counts as vanished.
        if (stored.isEmpty()) continue;
        const QString onDisk = systemPathOnDisk(stored);
        if (onDisk.isEmpty() || !QFileInfo(onDisk).isFile()) return nameOfPath(stored);
    }
    return QString();
}

// "FEHLER" naming the file; false after "Abbrechen".
bool reportVanished(const QString& name) {
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("System nicht mehr vorhanden:");
    c.MessageLines[2] = QStringLiteral("'") + name + QStringLiteral("'");
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    // The answer is saved before ContinueFlag goes back to -1. The caller learns of "Abbrechen"
    // only from the return value and has to end its own work: statusClick calls escClick,
    // deleteClick leaves its loop.
    const bool goOn = go();
    c.ContinueFlag = -1;
    return goOn;
}

// k is the list position counted from 1, so element 0 stays unused. The tables only grow here:
// after a longer list, old elements remain behind the last shown one, and the number of dialog
// entries, not the table size, tells which are current.
void putEntryTables(int32_t k, const Collected& e) {
    auto& y = state();
    const size_t t = size_t(k);
    if (y.FoundSystemNames.size() <= t) {
        y.FoundSystemNames.resize(t + 1);
        y.FoundSystemDirIndex.resize(t + 1);
        y.FoundSystemTypeTexts.resize(t + 1);
    }
    auto grow = [t](auto& v) {
        if (v.size() <= t) v.resize(t + 1);
    };
    grow(y.TicketSystemEntries);
    grow(y.TicketSystemTypeTexts);
    grow(y.TicketSystemGameTypes);
    grow(y.TicketSystemNumbers);
    grow(y.TicketSystemIndexes);
    grow(y.TicketSystemRowCounts);
    grow(y.TicketSystemSelectionCounts);
    grow(y.TicketSystemBinary);
    grow(y.TicketSystemRowWidths);
    grow(y.TicketSystemCountries);
    y.FoundSystemNames[t] = e.entry;
    y.FoundSystemTypeTexts[t] = e.type;
    y.TicketSystemEntries[t] = e.entry;
    y.TicketSystemTypeTexts[t] = e.type;
    y.TicketSystemGameTypes[t] = e.gameType;
    y.TicketSystemNumbers[t] = e.number;
    y.TicketSystemIndexes[t] = e.index;
    y.TicketSystemRowCounts[t] = e.rows;
    y.TicketSystemSelectionCounts[t] = e.selection;
    y.TicketSystemBinary[t] = e.binary;
    y.TicketSystemRowWidths[t] = e.width;
    y.TicketSystemCountries[t] = e.country;
}

// Fills the dialog's list from the collected systems of the chosen scope.
void fillList(SystemsEnableController& d, std::vector<Collected>& all) {
    auto& c = core::state();
    const auto& t = tickets::state();
    // An empty number text gives 0 and means all tickets.
    const int chosen = int(rt::Val(t.SelectedNumberText));
    d.clearList();
    const bool allTickets = chosen == 0;
    int32_t shown = 0;
    for (Collected& e : all) {
        const int ticket = ticketOf(e.entry);
        if (chosen != 0 && ticket != chosen) continue;
        // The country filter works only with StateFileNames on and IgnoreTicketCountry off;
        // countryClick switches the latter and has the list filled again.
        if (c.StateFileNames && !c.IgnoreTicketCountry && e.country != 0 && e.country != c.CountryNumber)
            continue;
        // The line is built before the tables are written, because locking inside buildLine
        // receives e.entry and may change it; the tables then take the current value. shown rises
        // together with addEntry, which keeps element = entry index + 1.
        const QString line = buildLine(e, allTickets);
        putEntryTables(++shown, e);
        d.addEntry(line);
    }
    // The placeholder takes index 0 without a table element behind it, so the handlers compare an
    // entry with kNoSystem before they use the tables.
    if (shown == 0) d.addEntry(QString::fromLatin1(SystemsEnableController::kNoSystem));
}

}  // namespace

SystemsEnableController* systemsEnableDialog() {
    // Null outside a run and while the tickets are still being searched; callers have to test it,
    // as ListSystemLockStatus does.
    return session() ? session()->dialog : nullptr;
}

// ---- the dialog ----------------------------------------------------------------------------------

void SystemsEnableController::clearList() {
    // entries and selected must keep the same length, since selected is indexed by list position.
    // The remembered right-button entry goes too, as its index would point into the new list.
    entries.clear();
    selected.clear();
    rightButtonEntry = -1;
}

void SystemsEnableController::addEntry(const QString& line) {
    entries << line;
    selected.push_back(false);
}

void SystemsEnableController::load() {
    auto& c = core::state();
    caption = core::state().CommandTitle;
    // Edits change the command title; finishChange writes this copy back to the title and to the
    // first head line.
    savedTitle = core::state().CommandTitle;
    functionTexts.clear();
    functionIds.clear();
    functionSelected.clear();
    countryVisible = c.StateFileNames;
    countryEnabled = false;
    countryChecked = c.IgnoreTicketCountry;
    core::state().DrawEvaluationMode = false;
    // An edit can switch to another ticket. finishChange and CloseSystemsDialog go back to the
    // folder and number noted here.
    openingFolder = c.TicketFolder;
    openingNumber = c.TicketNumberText;
    allTickets = false;
    scopeCaption = QStringLiteral("&Alle Scheine");
    functionListOpen = false;
    buttonsEnabled = true;
    loaded = true;
}

void SystemsEnableController::updateLabel() {
    const auto& c = core::state();
    QString label = QStringLiteral("Verfügbare Systeme");
    // A lone placeholder counts as no system, so no number appears. Three systems of ticket 12
    // give "Verfügbare Systeme 3 (Schein 12, X = System gesperrt)".
    const bool none = entries.isEmpty() || (entries.size() == 1 && entries[0] == QLatin1String(kNoSystem));
    if (!none) label += QStringLiteral(" ") + QString::number(entries.size());
    label += QStringLiteral(" (");
    if (!allTickets) label += QStringLiteral("Schein ") + c.TicketNumberText.trimmed() + QStringLiteral(", ");
    label += QStringLiteral("X = System gesperrt)");
    labelText = label;
}

void SystemsEnableController::activate() {
    auto& c = core::state();
    if (!visible || c.SuppressFieldCheck) return;
    // ControlsUpdating is a one-time order to reset the view after the list was filled or the
    // dialog is shown again. It is cleared here, so a later activation keeps the scroll position
    // and an open function list.
    if (c.ControlsUpdating) {
        allTickets = rt::Val(tickets::state().SelectedNumberText) == 0;
        updateLabel();
        topIndex = 0;
        functionListOpen = false;
        buttonsEnabled = true;
        c.ControlsUpdating = false;
    }
}

QString SystemsEnableController::entryFile(int index) const {
    const auto& y = state();
    // Entry 0 belongs to table element 1; an index beyond the table gives an empty text.
    const size_t k = size_t(index + 1);
    return k < y.FoundSystemNames.size() ? y.FoundSystemNames[k] : QString();
}

void SystemsEnableController::entryClick(int index, int16_t shift, bool fromProgram) {
    auto& c = core::state();
    auto& y = state();
    if (fromProgram || index < 0 || index >= entries.size()) return;
    // rightClick sets rightButtonEntry before it calls this method. Such a click neither cancels
    // an open function list nor changes the info text.
    const bool right = rightButtonEntry == index;
    if (functionListOpen && !right) {
        c.ContinueFlag = 0;
        ShowFunctionList(-1);
    }
    // With bit value 1 or 2 set in shift the info text stays as it is as well.
    if (!(shift & 3) && !right) {
        infoText.clear();
        if (entries[index] != QLatin1String(kNoSystem)) {
            SplitSystemPaths(entryFile(index));
            c.SystemPath = y.SystemFilePath;
            y.CurrentFileName = nameOfPath(y.SystemFilePath).toUpper();
            ClassifyGarName();
            GetSystemName();
            int16_t missing = 0;
            infoText = SystemInfoText(missing);
            infoVisible = true;
        }
    }
    y.CurrentFileName = entries[index];
    // The leading " X" is the lock mark of the line. statusId remembers the entry, so that
    // statusClick can keep lockedEntry right when it toggles this one.
    lockedEntry = entries[index].startsWith(QStringLiteral(" X"));
    statusId = index;
}

void SystemsEnableController::rightClick(int row, int16_t shift) {
    if (shift != 0) return;
    // row counts from the first visible line: with topIndex 20, row 3 is entry 23. A click below
    // the last entry closes an open function list and beeps.
    const int index = topIndex + row;
    if (row < 0 || index >= entries.size()) {
        if (functionListOpen) ShowFunctionList(-1);
        beep();
        return;
    }
    std::fill(selected.begin(), selected.end(), false);
    selected[size_t(index)] = true;
    // While this is set, CollectSelectedEntries returns this entry alone. It can be cleared at the
    // end even if the function list is still open, because changeClick has already copied the
    // choice to pending_.
    rightButtonEntry = index;
    entryClick(index);
    changeClick();
    rightButtonEntry = -1;
}

void SystemsEnableController::otherMouseButton() {
    if (functionListOpen) ShowFunctionList(-1);
}

std::vector<int> SystemsEnableController::CollectSelectedEntries() const {
    if (rightButtonEntry >= 0 && rightButtonEntry < entries.size()) return {rightButtonEntry};
    std::vector<int> out;
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) out.push_back(int(i));
    return out;
}

void SystemsEnableController::ShowFunctionList(int16_t flag) {
    // Flag 0 opens the list, any other value closes it; the buttons are disabled for as long as it
    // is open.
    functionListOpen = flag == 0;
    buttonsEnabled = flag != 0;
}

void SystemsEnableController::mouseOverForm() {
    infoVisible = false;
}

void SystemsEnableController::changeClick() {
    // A change that waits for the function list is still running. A second start would overwrite
    // pending_ and lose the entries not yet handled.
    if (changeRunning_) return;
    const std::vector<int> chosen = CollectSelectedEntries();
    if (chosen.empty()) {
        beep();
        if (functionListOpen) ShowFunctionList(-1);
        return;
    }
    pending_.assign(chosen.begin(), chosen.end());
    changeRunning_ = true;
    ticketSwitched = false;
    continueChange();
}

// Works through the queue until an entry needs the function list, then returns with the rest still
// in pending_. okClick calls it again once the chosen functions have run. Each entry leaves the
// queue before it is handled, so the work resumes with the next one and not with the same entry.
void SystemsEnableController::continueChange() {
    while (!pending_.empty()) {
        const int index = pending_.front();
        pending_.erase(pending_.begin());
        bool stop = false;
        const bool waiting = processEntry(index, stop);
        if (waiting) return;  // the function list is open; OK goes on
        if (stop) {
            pending_.clear();
            break;
        }
    }
    finishChange();
}

// Common end of a change, reached when the queue is empty, after a stop and after escape. It
// restores the titles and, in the list of all tickets, the ticket that was open at the start.
void SystemsEnableController::finishChange() {
    auto& c = core::state();
    auto& sh = shell::state();
    changeRunning_ = false;
    core::state().HeadLines[1] = savedTitle;
    core::state().CommandTitle = savedTitle;
    shell::PrintHeadLines();
    c.BreakFlag = 0;
    // Hidden by an edit: the caller shows the dialog again (not after "Abbrechen" in a notice).
    if (!visible && editRan_) {
        // Both requests together tell the loop in ListTicketSystems to show the dialog again; each
        // one alone has another meaning there.
        sh.ListSelectRequested = true;
        c.ListRequest = true;
    }
    editRan_ = false;
    if (ticketSwitched && allTickets) {
        const int opening = int(rt::Val(openingNumber));
        if (c.MultiUserLocking) {
            int16_t was = 0;
            // TicketNumberText still names the ticket of the last edit here, so its lock has to be
            // released before the number is overwritten below. An opening number of 0 is neither
            // locked nor switched to.
            tickets::UnlockTicket(int32_t(rt::Val(c.TicketNumberText)), was, 0);
            if (opening > 0) tickets::LockTicket(opening);
        }
        if (opening > 0) core::SwitchToTicket(opening);
        c.TicketFolder = openingFolder;
        c.TicketNumberText = openingNumber;
        ticketSwitched = false;
    }
}

// One entry of "System &ändern". Returns true while the function list waits for the user.
bool SystemsEnableController::processEntry(int index, bool& stop) {
    auto& c = core::state();
    auto& y = state();
    stop = false;
    if (index < 0 || index >= entries.size()) return false;
    const QString text = entries[index];
    if (text == QLatin1String(kNoSystem)) {
        beep();
        stop = true;
        return false;
    }
    const size_t k = size_t(index + 1);
    // Shows the prepared MessageLines. On refusal escClick sets ContinueFlag to 0, but the flag
    // returns to -1 in either case; it is stop that tells continueChange to drop the rest of the
    // queue.
    auto notice = [&](int16_t lines) {
        core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, 2, -1);
        if (!go()) {
            stop = true;
            escClick();
        }
        c.ContinueFlag = -1;
    };
    // A system without a type text cannot be edited; after the notice the remaining entries still
    // get their turn.
    if (y.FoundSystemTypeTexts.size() <= k || y.FoundSystemTypeTexts[k].isEmpty()) {
        c.MessageLines[1] = QStringLiteral("Systeme vom Typ '") + QStringLiteral("UNBEKANNT") +
                            QStringLiteral("' können hier nicht bearbeitet werden!");
        c.MessageLines[2] = QStringLiteral("(") + text + QStringLiteral(")");
        c.MessageLines[3] = QString();
        c.MessageLines[4] = QStringLiteral("Sie sollten das System noch einmal neu aufbauen.");
        notice(4);
        return false;
    }
    if (const QString gone = vanishedFile(entryFile(index)); !gone.isEmpty()) {
        // Opening it would create an empty file in its place.
        if (!reportVanished(gone)) {
            stop = true;
            escClick();
        }
        return false;
    }
    SplitSystemPaths(entryFile(index));
    y.LastChosenFileName = nameOfPath(y.SystemFilePath);
    y.LastChosenPath = y.SystemFilePath;
    const QString folder = folderOfPath(y.CompanionPath.isEmpty() ? y.SystemFilePath : y.CompanionPath);
    // The following steps work on the current ticket, so an entry from another folder first makes
    // its own ticket current: "00012\" gives 12. A folder that does not begin with a number clears
    // the ticket data instead.
    if (folder.compare(c.TicketFolder, Qt::CaseInsensitive) != 0) {
        const int n = int(rt::Val(folder));
        if (n <= 0) {
            c.TicketFolder.clear();
            c.TicketNumberText.clear();
            core::state().TicketAddressLine.clear();
            shell::ShowScheinHeader();
        } else {
            if (c.MultiUserLocking) {
                int16_t was = 0;
                tickets::UnlockTicket(int32_t(rt::Val(c.TicketNumberText)), was, 0);
                tickets::LockTicket(n);
            }
            core::SwitchToTicket(n);
            // Noted before the check for use by others, so that finishChange also returns to the
            // opening ticket when this entry is skipped.
            ticketSwitched = true;
            if (c.MultiUserLocking) {
                generation::CheckTicketInUse(-1, tickets::serviceState().TicketInUseByOther ? -1 : 0);
                // Any answer but -1 skips only this entry: stop stays false and the queue goes on.
                if (c.AnswerFlag != -1) {
                    c.ContinueFlag = -1;
                    return false;
                }
            }
        }
        // The paths are shared state that the ticket switch may have overwritten, so the entry is
        // split once more.
        SplitSystemPaths(entryFile(index));
    }
    c.SystemIndex = y.TicketSystemIndexes[k];
    c.SystemNumber = y.TicketSystemNumbers[k];
    y.FileRowCount = y.TicketSystemRowCounts[k];
    y.SelectionCount = y.TicketSystemSelectionCounts[k];
    c.GameType = y.TicketSystemGameTypes[k];
    y.BinaryFormat = y.TicketSystemBinary[k] != 0;
    // More selection numbers than a game has numbers make a scheme: with 6 numbers per game, 10
    // give true, while 6 or 0 give false.
    y.SchemeSystem = c.NumbersPerGame < y.SelectionCount;
    y.CurrentFileName = nameOfPath(y.SystemFilePath).toUpper();
    ClassifyGarName();
    GetSystemName();
    const bool nameAccepted = core::CheckSystemName() == -1;
    // The order matters, because the first id is preselected in the function list. A scheme offers
    // 2 and, unless it is a guarantee system or its name was not accepted, 1; a plain system
    // offers 0; an extra lottery adds 3.
    std::vector<int> functions;
    if (y.SchemeSystem) {
        functions.push_back(2);
        if (!y.GuaranteeSystemName && nameAccepted) functions.push_back(1);
    } else if (nameAccepted) {
        functions.push_back(0);
    }
    if (c.PlayExtraLottery1 || c.PlayExtraLottery2) functions.push_back(3);
    y.SystemRowCount = y.DeclaredRowCount = y.FileRowCount;
    tickets::state().NoTicketRecord = false;
    SetSpielformSystem();
    if (y.SystemPlayFlag && c.SystemIndex > c.SystemCount) {
        c.MessageLines[1] = QStringLiteral("Diese Systemvariante wird im gewählten Land nicht unterstützt!");
        c.MessageLines[2] = QStringLiteral("(") + text + QStringLiteral(")");
        notice(2);
        return false;
    }
    current_ = index;
    // A single function runs at once without asking, and an entry with none is passed over
    // silently. Only a stop signalled by ContinueFlag ends the queue here.
    if (functions.size() <= 1) {
        if (!functions.empty()) RunSystemFunction(functions.front());
        if (!go()) stop = true;
        return false;
    }
    functionTexts.clear();
    functionIds = functions;
    for (int f : functions) functionTexts << functionText(f);
    functionSelected.assign(functions.size(), false);
    functionSelected[0] = true;
    // The list opens at the entry's row and moves up when it would pass the last visible row. With
    // 20 visible rows, row 18 and 2 functions, 18 + 1 + 2 = 21 is too much, so it starts at row
    // 16; it never starts above row 0.
    const int row = std::max(0, index - topIndex);
    functionListRow =
        row + 1 + int(functions.size()) > visibleRows ? std::max(0, row - int(functions.size())) : row;
    ShowFunctionList(0);
    return true;
}

void SystemsEnableController::RunChosenFunctions() {
    auto& c = core::state();
    auto& y = state();
    const int index = current_;
    for (size_t i = 0; i < functionIds.size(); ++i) {
        if (i >= functionSelected.size() || !functionSelected[i]) continue;
        RunSystemFunction(functionIds[i]);
        if (index >= 0 && index < entries.size()) {
            QString& line = entries[index];
            // The check mark goes only when the edit leaves a positive row count equal to the
            // declared one.
            if (line.contains(QStringLiteral(" (*** Check ***)")) && y.SystemRowCount == y.DeclaredRowCount &&
                y.SystemRowCount > 0)
                line.remove(QStringLiteral(" (*** Check ***)"));
            // 6015 is the command id that RunSystemFunction gives function 2; after another
            // function the mark for selection numbers stays.
            if (line.contains(QStringLiteral(" (*** Auswahlzahlen ***)")) &&
                core::state().CommandId == 6015 && !c.SystemPath.isEmpty())
                line.remove(QStringLiteral(" (*** Auswahlzahlen ***)"));
        }
        if (!go()) break;
    }
    ShowFunctionList(-1);
    // Only the folder and the header go back here. In the list of all tickets finishChange does
    // the complete return with number and locks.
    if (ticketSwitched) {
        c.TicketFolder = openingFolder;
        core::ReloadTicketHeader();
        shell::ShowScheinHeader();
    }
}

void SystemsEnableController::RunSystemFunction(int function) {
    auto& c = core::state();
    auto& y = state();
    y.TicketSystemMode = true;
    const int16_t item = int16_t(function + 2);
    // Functions 0..3 become commands 6013..6016. The comparison with 6014 further down thus
    // separates 0 and 1 from 2 and 3.
    core::state().CommandId = int16_t(6000 + 13 + function);
    core::SelectTipCountLimits();
    QString text = current_ >= 0 && current_ < entries.size() ? entries[current_] : QString();
    // The system name is cut out of the list line. In the list of all tickets it follows the
    // separator, which is 7 characters long; the text from the first " (" on is dropped. "...  ---
    // ABC (Schema)" leaves "ABC".
    if (allTickets) {
        const int at = int(text.indexOf(QStringLiteral("  ---  ")));
        if (at >= 0) text = text.mid(at + 7);
    }
    const int open = int(text.indexOf(QStringLiteral(" (")));
    if (open >= 0) text = text.left(open);
    text = text.trimmed();
    if (text.startsWith(u'X')) text = text.mid(1).trimmed();
    c.SystemName = text;
    SplitSystemPaths(entryFile(current_));
    // Functions 2 and 3 work on the companion, or on the system file if there is none. Functions 0
    // and 1 need the system file itself, which is classified, measured and opened before the edit
    // starts.
    if (core::state().CommandId > 6014) {
        c.SystemPath = y.CompanionPath.isEmpty() ? y.SystemFilePath : y.CompanionPath;
    } else {
        c.SystemPath = y.SystemFilePath;
        y.CurrentFileName = nameOfPath(c.SystemPath).toUpper();
        ClassifyGarName();
        SetRecordGeometry();
        SizeRecordBuffer();
        OpenSystemFile();
        int16_t refused = 0;
        OpenSystem(refused, 0, 0);
    }
    // finishChange reads these two values: hidden together with editRan_ means that an edit took
    // the dialog away and it has to be shown again.
    visible = false;
    editRan_ = true;
    EditOwnSystem(item);
    y.TicketSystemMode = false;
    // An abort within the edit ends just that edit. ContinueFlag is deliberately left alone,
    // because RunChosenFunctions and processEntry read it to decide whether to go on.
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

void SystemsEnableController::statusClick() {
    auto& c = core::state();
    auto& y = state();
    const std::vector<int> chosen = CollectSelectedEntries();
    if (chosen.empty()) {
        beep();
        return;
    }
    for (int index : chosen) {
        QString& line = entries[index];
        if (line == QLatin1String(kNoSystem)) {
            beep();
            return;
        }
        // The decision rests on the marks in the list line: a check mark refuses any system,
        // missing selection numbers refuse only a scheme. After the notice the other selected
        // entries are still handled.
        const bool scheme = line.contains(QStringLiteral("(Schema"));
        if (line.contains(QStringLiteral(" (*** Check ***)")) ||
            (scheme && line.contains(QStringLiteral(" (*** Auswahlzahlen ***)")))) {
            c.MessageLines[1] = QStringLiteral("System kann wegen Fehler nicht freigegeben werden!");
            c.MessageLines[2] = line;
            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
            if (!go()) {
                c.ContinueFlag = -1;
                escClick();
                return;
            }
            continue;
        }
        const size_t k = size_t(index + 1);
        const bool locked = line.startsWith(QStringLiteral(" X"));
        QString found = y.FoundSystemNames[k];
        if (const QString gone = vanishedFile(found); !gone.isEmpty()) {
            if (!reportVanished(gone)) {
                escClick();
                return;
            }
            continue;
        }
        // The mark changes only when the files were renamed.
        if (!ChangeListedSystemStatus(found, !locked)) continue;
        // The call hands back the entry with the new file names in found. The tables take it over,
        // since later clicks on this entry look up its files there.
        y.FoundSystemNames[k] = found;
        if (k < y.TicketSystemEntries.size()) y.TicketSystemEntries[k] = found;
        if (Session* s = session())
            for (Collected& e : s->collected)
                if (e.entry == entryFile(index)) e.entry = found;
        // An unlocked line starts with three blanks, a locked one with " X", which is one
        // character shorter: " XABC" becomes "   ABC", and locking turns it back.
        if (locked)
            line = QStringLiteral("   ") + line.mid(2);
        else
            line = QStringLiteral(" X") + line.mid(3);
        if (index == statusId) lockedEntry = !locked;
    }
}

void SystemsEnableController::entryDoubleClick(int index) {
    if (index < 0 || index >= entries.size()) return;
    // The double click acts on this entry alone, even if several were selected before.
    std::fill(selected.begin(), selected.end(), false);
    selected[size_t(index)] = true;
    statusClick();
}

void SystemsEnableController::deleteClick() {
    auto& c = core::state();
    auto& y = state();
    const std::vector<int> chosen = CollectSelectedEntries();
    if (chosen.empty()) {
        beep();
        return;
    }
    // Several systems are confirmed by one question for all of them; a single one is asked for by
    // name inside the loop.
    if (chosen.size() > 1) {
        c.MessageLines[1] = QStringLiteral("Alle selektierten Systeme (") + QString::number(chosen.size()) +
                            QStringLiteral(" Systeme)") + QStringLiteral(" ") + QStringLiteral("löschen") +
                            QStringLiteral("?");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (!go() || c.AnswerFlag != -1) {
            c.ContinueFlag = -1;
            return;
        }
    }
    std::vector<int> removed;
    for (int index : chosen) {
        const QString line = entries[index];
        if (line == QLatin1String(kNoSystem)) {
            beep();
            break;
        }
        if (chosen.size() == 1) {
            QString shown = line;
            shown.remove(QStringLiteral(" X"));
            c.MessageLines[1] = QStringLiteral("System");
            c.MessageLines[2] = QStringLiteral("'") + shown.trimmed() + QStringLiteral("'");
            c.MessageLines[3] = QStringLiteral("löschen") + QStringLiteral("?");
            core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 1, -1);
            if (!go() || c.AnswerFlag != -1) {
                c.ContinueFlag = -1;
                return;
            }
        }
        const QString found = entryFile(index);
        // Only "Abbrechen" ends the loop. Otherwise the deletion is still tried although one file
        // of the entry is gone, and the entries removed up to then are cleared from the list in
        // both cases.
        if (const QString gone = vanishedFile(found); !gone.isEmpty() && !reportVanished(gone)) break;
        SplitSystemPaths(found);
        int16_t lockPosition = 0;
        ClassifyListedSystem(nameOfPath(y.CompanionPath.isEmpty() ? y.SystemFilePath : y.CompanionPath),
                             lockPosition);
        // The entry leaves the list only when its files are gone.
        if (DeleteListedSystem(found)) removed.push_back(index);
        c.ContinueFlag = -1;
    }
    // Highest index first: removing entry 5 before entry 2 leaves the index 2 valid, the other way
    // round entry 5 would have moved to 4.
    std::sort(removed.begin(), removed.end(), std::greater<int>());
    for (int index : removed) {
        entries.removeAt(index);
        selected.erase(selected.begin() + index);
        auto& s = *session();
        // The tables have not moved yet, so entryFile still names the deleted system although its
        // line has already left the list. This lookup has to stay ahead of the shifts below.
        const QString found = entryFile(index);
        s.collected.erase(std::remove_if(s.collected.begin(), s.collected.end(),
                                         [&](const Collected& e) { return e.entry == found; }),
                          s.collected.end());
        // The tables behind the entry move up by one.
        auto shift = [index](auto& v) {
            // A table that is shorter than the list is left unchanged.
            const size_t k = size_t(index + 1);
            if (k < v.size()) v.erase(v.begin() + std::ptrdiff_t(k));
        };
        shift(y.FoundSystemNames);
        shift(y.FoundSystemTypeTexts);
        shift(y.FoundSystemDirIndex);
        shift(y.TicketSystemEntries);
        shift(y.TicketSystemTypeTexts);
        shift(y.TicketSystemGameTypes);
        shift(y.TicketSystemNumbers);
        shift(y.TicketSystemIndexes);
        shift(y.TicketSystemRowCounts);
        shift(y.TicketSystemSelectionCounts);
        shift(y.TicketSystemBinary);
        shift(y.TicketSystemRowWidths);
        shift(y.TicketSystemCountries);
    }
    // The list is never left empty, so selecting entry 0 below is valid.
    if (entries.isEmpty()) addEntry(QString::fromLatin1(kNoSystem));
    std::fill(selected.begin(), selected.end(), false);
    selected[0] = true;
    topIndex = 0;
    updateLabel();
}

void SystemsEnableController::scopeClick() {
    auto& c = core::state();
    auto& t = tickets::state();
    if (!allTickets) {
        // An empty number text is read as 0 by fillList and stands for all tickets.
        t.SelectedNumberText.clear();
        scopeCaption = QStringLiteral("Schein") + c.TicketNumberText;
        allTickets = true;
    } else {
        t.SelectedNumberText = c.TicketNumberText;
        scopeCaption = QStringLiteral("&Alle Scheine");
        allTickets = false;
    }
    countryEnabled = allTickets;
    // A nonzero argument only refills the open dialog from the session and does not search the
    // tickets again. ControlsUpdating then lets activate renew the label and scroll to the top.
    ListTicketSystems(-1);
    c.ControlsUpdating = true;
    activate();
}

void SystemsEnableController::selectClick(bool rightButton) {
    auto& c = core::state();
    auto& sh = shell::state();
    // The right button in the list of all tickets jumps to the ticket of the first selected line.
    // " Schein " has 8 characters, so the number starts at at + 8; 12 gives the folder "00012\",
    // and scopeClick then narrows the list to it.
    if (rightButton && allTickets) {
        const std::vector<int> chosen = CollectSelectedEntries();
        if (!chosen.empty()) {
            const QString& line = entries[chosen.front()];
            const int at = int(line.indexOf(QStringLiteral(" Schein ")));
            if (at >= 0) {
                const int n = int(rt::Val(line.mid(at + 8)));
                c.TicketNumberText = QString::number(n);
                c.TicketFolder = core::ZeroPad(c.TicketNumberText, 5) + QStringLiteral("\\");
                scopeClick();
                return;
            }
        }
    }
    // Without ListRequest this makes the loop in ListTicketSystems open the ticket list.
    sh.ListSelectRequested = true;
    visible = false;
}

void SystemsEnableController::countryClick(bool checked) {
    auto& c = core::state();
    countryChecked = checked;
    c.IgnoreTicketCountry = checked;
    ListTicketSystems(-1);
    c.ControlsUpdating = true;
    activate();
}

void SystemsEnableController::listClick() {
    // On its own this request makes the loop in ListTicketSystems offer the print options and list
    // the lock states.
    core::state().ListRequest = true;
    visible = false;
}

void SystemsEnableController::okClick() {
    // With the function list open, OK confirms the functions and not the dialog. The list is
    // closed first, then the functions run, and only then is the waiting queue continued or, after
    // a stop, dropped.
    if (functionListOpen) {
        ShowFunctionList(-1);
        RunChosenFunctions();
        if (changeRunning_) {
            if (go())
                continueChange();
            else {
                pending_.clear();
                finishChange();
            }
        }
        return;
    }
    CloseSystemsDialog();
}

void SystemsEnableController::functionDoubleClick() {
    okClick();
}

void SystemsEnableController::escClick() {
    core::state().ContinueFlag = 0;
    // Escape with the function list open cancels the change, but leaves the dialog usable; without
    // the list it closes the dialog.
    if (functionListOpen) {
        ShowFunctionList(-1);
        if (changeRunning_) {
            pending_.clear();
            finishChange();
        }
        return;
    }
    CloseSystemsDialog();
}

void SystemsEnableController::CloseSystemsDialog() {
    auto& c = core::state();
    // With both requests cleared the loop in ListTicketSystems finds nothing more to do and ends.
    shell::state().ListSelectRequested = false;
    c.ListRequest = false;
    c.TicketFolder = openingFolder;
    visible = false;
}

// ---- collecting and serving ----------------------------------------------------------------------

void ShowSearchNotice(int16_t flag) {
    auto& c = core::state();
    // The main view may be absent; the notice is shown and closed all the same.
    shell::MainView* view = shell::mainView();
    if (flag) {
        if (view) view->SetBusyCursor(true);
        c.MessageLines[1] = QStringLiteral("Suche eigene Systeme...");
        core::ShowMessage(-1, 1, core::state().CommandTitle, -1, 0, 0);
    } else {
        if (view) view->SetBusyCursor(false);
        core::CloseMessage();
    }
}

void ListTicketSystems(int16_t refresh) {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    // Any nonzero value refills the dialog of the running session; without one nothing happens.
    // Zero starts a full run.
    if (refresh) {
        if (Session* s = session(); s && s->dialog) fillList(*s->dialog, s->collected);
        return;
    }
    Session s;
    // Clears the session pointer on every way out, including the early return without systems. The
    // session lives on this stack and the pointer would otherwise outlast it.
    struct Guard {
        Session*& slot;
        ~Guard() { slot = nullptr; }
    } guard{session()};
    session() = &s;

    sh.SavedTicketFolder = c.TicketFolder;
    y.SystemFileNo = kSystemFileNo;
    y.ManageSystemsMode = true;
    int16_t missing = 0;
    ReadExtDirFile(QString(), -1, 0, missing);
    const QString remembered = c.TicketNumberText;
    // Paired with RestoreTicketState in finish, which both ways out below have to call.
    core::SaveTicketState();
    core::state().DrawEvaluationMode = true;
    y.SystemListCount = 0;
    c.IgnoreTicketCountry = true;
    y.SchemeWithoutSelection = true;

    // The walk lists every own system of the tickets, whatever the file dialog last chose: schemes
    // with their selection numbers too.
    const bool keptBankChosen = y.BankCountChosen, keptGuarantee = y.GuaranteeWanted,
               keptAnyClass = y.AnyGuaranteeClass;
    // These three choices are shared with other functions, so they are widened only for the walk
    // and put back right after it.
    y.BankCountChosen = false;
    y.GuaranteeWanted = y.AnyGuaranteeClass = true;
    ShowSearchNotice(-1);
    int32_t last = -1, listLast = 0;
    bool first = true;
    bool any = false;
    for (int32_t n = 1; n <= c.HighestTicketNumber; ++n) {
        core::SwitchToTicket(-n);
        // A ticket is read only if its record is valid and the switch really arrived there: for n
        // = 12 the folder has to be "00012\".
        if (tickets::state().RecordValid &&
            c.TicketFolder == core::ZeroPad(QString::number(n), 5) + QStringLiteral("\\")) {
            // last and listLast are kept outside the loop, so the list goes on growing from ticket
            // to ticket; listLast becomes the total count afterwards.
            BuildSystemList(last, listLast, true, first, false);
            any = true;
        }
        // A stop or break in one ticket must not end the walk through the others.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    ShowSearchNotice(0);
    y.BankCountChosen = keptBankChosen;
    y.GuaranteeWanted = keptGuarantee;
    y.AnyGuaranteeClass = keptAnyClass;
    y.SystemListCount = any ? listLast : 0;
    if (int32_t(rt::Val(remembered)) > 0) core::SwitchToTicket(-int32_t(rt::Val(remembered)));

    auto finish = [&] {
        sh.SavedTicketFolder =
            core::ZeroPad(QString::number(int(rt::Val(remembered))), 5) + QStringLiteral("\\");
        // Both modes are on only while the ticket state and play form are restored, and are
        // switched off again below.
        core::state().TicketRangeRun = true;
        c.OwnSystemMode = true;
        // The edits saved the state of the tickets they ran in; the ticket comes back.
        core::gameSwitch().Saved.TicketFolder = sh.SavedTicketFolder;
        core::RestoreTicketState();
        SetSpielformSystem();
        core::SelectTipCountLimits();
        core::state().TicketRangeRun = false;
        c.OwnSystemMode = false;
        core::state().DrawEvaluationMode = false;
        y.ManageSystemsMode = false;
    };

    if (y.SystemListCount < 1) {
        c.MessageLines[1] = QStringLiteral("Keine eigenen Systeme ") +
                            (y.SchemeWithoutSelection ? QStringLiteral("oder Auswahlzahlen ") : QString()) +
                            QStringLiteral("in den Spielscheinen gefunden!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        finish();
        return;
    }
    SortSystemList(y.SystemListCount, true);
    for (int32_t k = 1; k <= y.SystemListCount; ++k) CopySortedEntry(k, k, true);
    // The sorted entries are copied out of the tables, because fillList overwrites the tables with
    // the part that is shown each time it runs.
    s.collected.clear();
    for (int32_t k = 1; k <= y.SystemListCount; ++k) {
        const size_t i = size_t(k);
        Collected e;
        e.entry = y.TicketSystemEntries[i];
        e.type = y.TicketSystemTypeTexts[i];
        e.binary = y.TicketSystemBinary[i];
        e.gameType = y.TicketSystemGameTypes[i];
        e.selection = y.TicketSystemSelectionCounts[i];
        e.index = y.TicketSystemIndexes[i];
        e.number = y.TicketSystemNumbers[i];
        e.width = y.TicketSystemRowWidths[i];
        e.country = y.TicketSystemCountries[i];
        e.rows = y.TicketSystemRowCounts[i];
        s.collected.push_back(e);
    }
    // The dialog starts with the current ticket only: "00012\" becomes "12".
    t.SelectedNumberText = QString::number(int(rt::Val(c.TicketFolder)));
    c.IgnoreTicketCountry = false;

    SystemsEnableController dialog;
    s.dialog = &dialog;
    dialog.load();
    fillList(dialog, s.collected);
    for (int round = 0; round < 100000; ++round) {
        // Each round starts clean, so a refusal or break from the last edit or list does not carry
        // over into the dialog.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        c.ControlsUpdating = true;
        dialog.visible = true;
        dialog.activate();
        platform::Prompt prompt;
        prompt.kind = platform::PromptKind::Dialog;
        prompt.name = QString::fromLatin1(SystemsEnableController::kDialogName);
        prompt.title = dialog.caption;
        prompt.lines = dialog.entries;
        prompt.context = &dialog;
        platform::get().interaction->ask(prompt);
        dialog.visible = false;
        // After the prompt the two requests alone say why the dialog ended. Both set means that an
        // edit is over and the dialog is shown again, so this pair has to be tested before the
        // single ones.
        if (sh.ListSelectRequested && c.ListRequest) {
            sh.ListSelectRequested = false;
            c.ListRequest = false;
            continue;
        }
        if (sh.ListSelectRequested) {
            sh.ListSelectRequested = false;
            // The ticket list may change the number; if it is cancelled, the former one returns
            // and the list stays as it was.
            const QString previous = t.SelectedNumberText;
            core::state().TicketDataEditMode = true;
            c.DefaultParamsMode = false;
            c.ContinueFlag = -1;
            tickets::ShowTicketList(t.SelectedNumberText, 0, 0, 0, 1000);
            core::state().TicketDataEditMode = false;
            if (go())
                ListTicketSystems(-1);
            else
                t.SelectedNumberText = previous;
            continue;
        }
        if (c.ListRequest) {
            c.ListRequest = false;
            core::state().DistributionAnalysisMode = true;
            shell::ShowPrintOptions();
            core::state().DistributionAnalysisMode = false;
            if (go()) {
                core::state().TicketDataEditMode = true;
                c.DefaultParamsMode = false;
                ListSystemLockStatus();
                core::state().TicketDataEditMode = false;
            }
            continue;
        }
        // No request is left: the dialog was closed.
        break;
    }
    dialog.loaded = false;
    s.dialog = nullptr;
    c.TicketFolder = dialog.openingFolder;
    finish();
}

void ListSystemLockStatus() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& y = state();
    SystemsEnableController* d = systemsEnableDialog();
    if (!d) return;
    // The head lines, line count and multi-ticket flag are changed for the output and restored at
    // the end; the breaks in the loop lead there as well.
    const auto keptHeads = core::state().HeadLines;
    const int16_t keptLineCount = c.LineCount;
    const bool keptMulti = core::state().MultiTicketRun;
    const int chosen = int(rt::Val(tickets::state().SelectedNumberText));
    core::state().HeadLines[1] =
        QStringLiteral("Freigabestatus der eigenen Systeme") + QStringLiteral(" (") +
        (chosen != 0 ? QStringLiteral("Schein") + rt::Str(chosen) : QStringLiteral("Alle Scheine")) +
        QStringLiteral(")");
    core::state().HeadLines[2] = QStringLiteral("(X = System ist gesperrt)");
    const QStringList lines = d->entries;
    bool wide = false;
    int16_t pass = 0, reset = -1;
    // The loop does not advance pass itself but hands it to BeginListOutput and FinishListOutput.
    // It ends when pass reaches 2 or when ContinueFlag is no longer -1 after the start of a pass.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!go()) break;
        c.LineCount = 2;
        // A list longer than a page switches to wide output once, however many passes follow; wide
        // remembers that it has to be switched off at the end.
        if (lines.size() > core::state().PageLastLine && !wide) {
            core::state().MultiTicketRun = true;
            core::state().ArrowNavigation = true;
            shell::SetWideOutput(-1);
            wide = true;
        }
        if (c.ScreenDeviceActive) {
            shell::PrintHeadLines(1, 2);
            shell::SetupOutputScrollBar(-1);
        }
        sh.FirstPagePending = true;
        QString boldOn, boldOff;
        shell::GetInlineBoldCodes(boldOn, boldOff);
        for (int i = 0; i < lines.size(); ++i) {
            shell::CheckUserAbort();
            if (!go()) break;
            if (sh.CurrentLine + 1 > core::state().PageLastLine || sh.FirstPagePending) {
                // On the screen, or while the first page is pending, the line is placed just
                // behind the page end, so that CheckNewPage sees a full page; otherwise the real
                // next line is tested.
                int16_t line =
                    int16_t(c.ScreenDeviceActive || sh.FirstPagePending ? core::state().PageLastLine + 1
                                                                        : sh.CurrentLine + 1);
                int16_t count = c.LineCount;
                int16_t withHeads = -1;
                shell::CheckNewPage(line, core::state().HeadLines, count, withHeads);
                if (!go()) break;
            }
            QString text = lines[i];
            if (text.trimmed().isEmpty()) continue;
            // A scheme whose file lies in another folder than the ticket's says where.
            const size_t k = size_t(i + 1);
            if (k < y.TicketSystemSelectionCounts.size() && y.TicketSystemSelectionCounts[k] > 0 &&
                k < y.FoundSystemNames.size()) {
                SplitSystemPaths(y.FoundSystemNames[k]);
                const QString folder = folderOfPath(y.SystemFilePath);
                const int at = int(text.indexOf(QStringLiteral(" Schein ")));
                // In the list of all tickets the number stands in the line after " Schein "; in
                // the list of one ticket the current folder supplies it. Scheme folder "00007\" on
                // a line of ticket 12 adds " (Schema in: 00007\)".
                const int ticket = at >= 0 ? int(rt::Val(text.mid(at + 8))) : int(rt::Val(c.TicketFolder));
                if (int(rt::Val(folder)) != ticket)
                    text += QStringLiteral(" (") + QStringLiteral("Schema in") + QStringLiteral(": ") +
                            folder + QStringLiteral(")");
            }
            // Read from the raw line, before lockStatusLine reshapes it. The colour is changed on
            // the screen only and set back after each locked line, so that the next one is not
            // coloured too.
            const bool locked = text.startsWith(QStringLiteral(" X"));
            const QString out = lockStatusLine(text, sh.PrinterOutput, boldOn, boldOff);
            if (locked && c.ScreenDeviceActive) shell::SetOutputForeColor(c.FocusBackColor);
            shell::PrintLine(sh.OutputLine, sh.OutputColumnX, out);
            if (locked && c.ScreenDeviceActive) shell::SetOutputForeColor(c.SurfaceForeColor);
            sh.CurrentLine = sh.OutputLine;
        }
        shell::FinishListOutput(pass, -1);
    }
    if (wide) shell::SetWideOutput(0);
    shell::RestoreStatusPanels();
    core::state().HeadLines = keptHeads;
    c.LineCount = keptLineCount;
    sh.ScrollScale = 1;
    c.BreakFlag = 0;
    core::state().MultiTicketRun = keptMulti;
}

}  // namespace numaris::systems
