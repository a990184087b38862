/*
 * Lists tickets, members or ticket locks on screen and printer, and lets the user pick an entry.
 * RunTicketList gathers the ticket numbers, sorts them if asked, works out how many entries fit a
 * page and then loads and prints one record after the other in each output pass. The helpers read
 * the record last loaded into the shared ticket state, so LoadTicket has to come before them.
 * Progress and abort travel through ContinueFlag of the core state, where -1 means go on.
 * Gathering the list also tidies up: records of tickets whose folder is gone are marked as
 * deleted.
 */
#include "tickets/ticket_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "core/catalogue_tickets.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "syndicate/member_statement.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_locks.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"

namespace numaris::tickets {

namespace {

// Drops blanks and NUL characters at the end only. QString::trimmed would also take leading blanks
// and would stop at a trailing NUL.
QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

int32_t numberOf(const QString& text) {
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= 2147483647.0)) return 0;
    return static_cast<int32_t>(v);
}

// Pads or truncates to exactly width characters, so that columns line up: at width 5, ABCDEFG
// gives ABCDE and ABC gets two blanks.
QString cut(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

}  // namespace

// The wide layout wins over the printer. The widths add up to 81, 55 and 68; with 7 separator
// characters in listEntryText and the 7 characters that listEntryLine puts in front, a wide line
// takes 95 plus country and postcode.
ListColumnWidths listColumnWidths(bool wide, bool printer) {
    if (wide) return {22, 22, 17, 20};
    if (printer) return {15, 15, 12, 13};
    return {19, 19, 15, 15};
}

// Missing makes SelectTicketListEntries mark a record as deleted, so doubtful cases give Unknown
// instead: a plain file of that name, or a data folder that is absent or unreadable, such as a
// lost drive. Ticket 12 is looked up as 00012.
FolderState ticketFolderState(int32_t n) {
    const QString name = QString::number(n).rightJustified(5, u'0').right(5);
    const QString base = rt::dataFolder();
    const QFileInfo info(base + u'/' + name);
    if (info.isDir()) return FolderState::Exists;
    if (info.exists()) return FolderState::Unknown;
    // Only a folder that can be read and lacks the ticket's folder says the ticket is gone.
    QDir dir(base);
    if (!dir.exists() || !dir.isReadable()) return FolderState::Unknown;
    return FolderState::Missing;
}

bool TicketListSelection::wholeRange() const {
    return first == 1 && last == core::state().HighestTicketNumber;
}

// Walks the range, loads each record into the shared state and keeps those that suit the command.
// This is more than a query: it can rewrite records on the way, and the record loaded last stays
// current. order and keys grow together, so one index means the same ticket in both.
TicketListSelection SelectTicketListEntries(int32_t n, const QString& typed, bool selectList,
                                            bool numberOnly) {
    State& t = state();
    auto& c = core::state();
    const auto& map = shell::commandMap();
    const bool ticketLevel = !t.MemberMode;
    TicketListSelection list;
    int prefix = 10;
    if (!selectList && n != 0 && !(t.MemberMode && (map.MemberListCommand || map.OpenPaymentsCommand))) {
        list.first = list.last = n;
    } else {
        list.first = 1;
        list.last = c.HighestTicketNumber;
        const bool alle = typed.compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0;
        // Character codes above 64 begin with the letter A, so a typed number sets no name filter.
        // Typing Mei gives the half-open range from MEI up to but not including MEJ, with keys cut
        // to 3 characters. Without a filter keys have up to 10 characters and serve only for
        // sorting.
        if (ticketLevel && !typed.isEmpty() && typed[0].unicode() > 64 &&
            !(alle && (core::state().CommandId == 6004 || numberOnly))) {
            list.nameFilter = true;
            list.lowerKey = typed.toUpper();
            list.upperKey = list.lowerKey;
            const qsizetype k = list.upperKey.size() - 1;
            list.upperKey[k] = QChar(static_cast<char16_t>(list.upperKey[k].unicode() + 1));
            prefix = static_cast<int>(typed.size());
        }
    }
    OpenTicketNameFile();
    for (int32_t i = list.first; i <= list.last; ++i) {
        LoadTicket(i, -1);
        bool taken = t.RecordValid;
        if (taken && core::state().SyndicateCommand && ticketLevel) taken = t.SyndicateTicket;
        if (taken && map.OpenPaymentsCommand) taken = t.OpenCharge;
        const FolderState folder = ticketLevel ? ticketFolderState(i) : FolderState::Exists;
        const bool isN = ticketLevel && i == n;
        // Ticket n passes even when its record or folder is missing. That also keeps it out of the
        // branch that marks records as deleted; it is saved through SaveTicket further down
        // instead.
        if ((taken && folder != FolderState::Missing) || isN) {
            // Set before the name filter is applied, so a ticket that the filter leaves out still
            // counts when LowerHighestTicketNumber looks for the last one in use.
            list.highestMet = i;
            QString name, street, land, postCode, town;
            GetAddressFields(name, street, land, postCode, town);
            const QString key = name.left(prefix).toUpper();
            if (!list.nameFilter || (key >= list.lowerKey && key < list.upperKey)) {
                list.keys.push_back(key);
                list.order.push_back(i);
            }
        } else if (taken && folder == FolderState::Missing) {
            t.CurrentTicketRecord.Marker = 0;
            PutTicketRecord(i);
        }
        if (isN && (!taken || folder == FolderState::Missing)) {
            c.TicketTitleStale = true;
            SaveTicket(n);
        }
    }
    return list;
}

// Sorts indexes and then applies them to both lists, so each key stays with its ticket. Equal keys
// fall back to the ticket number, which fixes their order although std::sort is not stable. Keys
// B, A, B with tickets 2, 5, 1 give the indexes 1, 2, 0 and the tickets 5, 1, 2.
void SortTicketList(TicketListSelection& list) {
    std::vector<size_t> idx(list.order.size());
    std::iota(idx.begin(), idx.end(), size_t{0});
    std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        const int k = QString::compare(list.keys[a], list.keys[b], Qt::CaseSensitive);
        return k != 0 ? k < 0 : list.order[a] < list.order[b];
    });
    TicketListSelection sorted = list;
    for (size_t j = 0; j < idx.size(); ++j) {
        sorted.order[j] = list.order[idx[j]];
        sorted.keys[j] = list.keys[idx[j]];
    }
    list = std::move(sorted);
}

// Reads the loaded record. Country and postcode are trimmed but not padded, so the town can start
// at a different column from line to line.
QString listEntryText(const ListColumnWidths& w) {
    QString name, street, land, postCode, town, phone, bank, bankCode, account;
    GetAddressFields(name, street, land, postCode, town);
    GetBankFields(phone, bank, bankCode, account);
    return cut(name, w.name) + QStringLiteral(", ") + cut(street, w.street) + QStringLiteral(", ") +
           rightTrimmed(land) + rightTrimmed(postCode) + QStringLiteral(" ") + cut(town, w.town) +
           QStringLiteral(", ") + cut(phone, w.phone);
}

// The 7 leading blanks take the place of the marker, number and blank of an entry. They also keep
// the text non-empty for a blank owner field, so the lock still gets its line.
QString lockEntryText() {
    return rt::Space(7) + rightTrimmed(rt::getFixed(state().CurrentTicketRecord.LockOwner));
}

// The current ticket 12 starts with an asterisk, three blanks, 12 and one blank; printed lines
// carry no asterisk. For the printer the trailing blanks are cut before the bold codes are put
// round the line.
QString listEntryLine(int32_t number, bool current, bool printer, const QString& text, const QString& boldOn,
                      const QString& boldOff) {
    QString line = QString((current && !printer) ? u'*' : u' ') + QString::number(number).rightJustified(5) +
                   u' ' + text;
    if (printer) line = boldOn + rightTrimmed(line) + boldOff;
    return line;
}

QString listHeadLine(bool lockList, int charsPerLine) {
    QString h = core::GetLockedListHeader();
    if (lockList)
        h += rt::Space(20) + QStringLiteral(" (") + QStringLiteral("Registrierte Anzahl Benutzer:") +
             rt::Str(static_cast<long long>(core::state().UserCount)) + QStringLiteral(")");
    if (h.size() < charsPerLine) h = h.leftJustified(charsPerLine);
    return h;
}

// Has to agree with what is really printed, because measurePass derives the entries per page from
// it. An ordinary ticket with 3 game forms, German state, list mode and printer: 2 * 3 + 1 = 7,
// less 1, plus 1, plus 1 and plus 1 for the printer gives 9.
int EntryLineCount(const EntryLineInputs& in) {
    // Every entry on a page of its own.
    if (in.newPagePerTicket && !in.openPayments) return in.pageLastLine;
    int n = 0;
    if (in.oneLine) {
        n = 1;
    } else if (in.contentsMode) {
        n = 3;
    } else if (!in.syndicateCommand) {
        n = 2 * in.gameFormCount + 1;
    } else {
        const int f = in.syndicateForms, t = in.syndicateTypes;
        if (in.openPayments) {
            n = 2;
        } else {
            // Example for a narrow layout without the German state, f = 4 and t = 3: 9, plus 2,
            // plus 4 because t exceeds k = 2, plus 4, plus 4 makes 23, and the ticket-level step
            // below makes it 24. At member level the same counts give 9 + 1 + 8 + 4 + 3 = 25.
            n = f + 5;
            if (in.memberLevel)
                n += 1;
            else
                n += in.wide ? 1 : 2;
            const int k = in.wide ? 3 : 2;
            if (k < t) n += in.memberLevel ? 2 * f : f;
            n += k < t ? 4 : 3;
            n += f - ((in.memberLevel || in.germanState) ? 1 : 0);
        }
    }
    if (!in.memberLevel) {
        if (in.germanState && !in.syndicateCommand && !in.oneLine && !(in.contentsMode && !in.spiraleCurrent))
            n -= 1;
        if (!in.oneLine) {
            n += 1;
            if (in.listMode && !in.syndicateCommand) n += 1;
        }
    }
    if (in.printer) n += 1;
    return n;
}

// Acts only after a run that was not broken off, outside syndicate commands, and if every number
// was looked at; otherwise tickets above highestMet might still exist. With a highest number of 20
// and 17 as the last ticket met, it becomes 17. A highestMet of 0 changes nothing.
void LowerHighestTicketNumber(const TicketListSelection& list) {
    auto& c = core::state();
    if (c.ContinueFlag != -1 || core::state().SyndicateCommand || !list.wholeRange()) return;
    if (list.highestMet > 0 && list.highestMet < c.HighestTicketNumber) SetTicketCount(-1, list.highestMet);
}

namespace {

int16_t clamp16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}

EntryLineInputs entryLineInputs(const TicketListModes& m) {
    const auto& sh = shell::state();
    const auto& c = core::state();
    EntryLineInputs in;
    in.newPagePerTicket = core::state().NewPagePerTicket;
    in.openPayments = shell::commandMap().OpenPaymentsCommand;
    in.pageLastLine = core::state().PageLastLine;
    in.oneLine = m.oneLine;
    in.contentsMode = m.contentsMode;
    in.syndicateCommand = core::state().SyndicateCommand;
    in.memberLevel = state().MemberMode;
    in.wide = core::state().WideLayout;
    in.germanState = c.GermanStateActive;
    in.spiraleCurrent = c.GluecksspiraleGame;
    in.listMode = m.listMode;
    in.printer = sh.PrinterOutput;
    in.gameFormCount = c.GameFormCount;
    if (core::state().SyndicateCommand) {
        int16_t forms = 0, types = 0;
        GetSyndicateGameCounts(forms, types);
        in.syndicateForms = forms;
        in.syndicateTypes = types;
    }
    return in;
}

// Steps 3 to 5 of a pass: the lines of an entry, the run and the entries per page.
void measurePass(const TicketListModes& m, int32_t count) {
    auto& sh = shell::state();
    State& t = state();
    // At least one line per entry keeps the division below from dividing by zero. With 60 lines to
    // a page and 4 per entry, 15 entries fit; 16 entries then make a run of several pages, since
    // 16 - 1 >= 15.
    t.ListEntryLines = clamp16(std::max(EntryLineCount(entryLineInputs(m)), 1));
    sh.PageLineCount = clamp16(core::state().PageLastLine / t.ListEntryLines);
    core::state().MultiTicketRun = sh.RunLastIndex - sh.RunFirstIndex >= sh.PageLineCount;
    if (count == 1) core::state().ArrowNavigation = false;
}

}  // namespace

// Picked returns at once with the chosen ticket in SelectedNumberText, skipping the closing steps
// of the pass. Empty comes after the user has been told that nothing matched. screenSetUp is only
// ever set to true here, so the caller has to initialise it.
TicketListOutcome RunTicketList(const TicketListModes& m, bool& screenSetUp) {
    State& t = state();
    auto& c = core::state();
    auto& sh = shell::state();

    // Preparation.
    core::state().TicketHeadVisible = false;
    shell::state().ListSelectRequested = shell::state().ListSelectRequested && !c.ListRequest;
    core::state().ArrowNavigation = true;
    OpenTicketNameFile();
    if (t.MemberMode) OpenMemberFile();
    if (t.MemberMode && c.HighestTicketNumber == 0) return TicketListOutcome::Done;
    sh.LinesPerEntry = (m.oneLine || core::state().PrintCommandMode) ? 1 : 2;
    core::state().HypotheticalEvaluation = shell::state().ListSelectRequested;
    const bool selection = shell::state().ListSelectRequested;

    TicketListSelection list;
    // The lock list takes every number in order without checking or tidying records. Its keys are
    // empty but match order in length, so the arrays built below stay parallel.
    if (m.lockList) {
        list.first = 1;
        list.last = c.HighestTicketNumber;
        for (int32_t i = 1; i <= c.HighestTicketNumber; ++i) list.order.push_back(i);
        list.keys.resize(list.order.size());
    } else {
        list = SelectTicketListEntries(m.n, t.SelectedNumberText, sh.ListSelectRequested, m.numberOnly);
        if (list.order.empty()) {
            c.MessageLines.clear();
            core::SetNameNotFoundMessage(list.nameFilter ? -1 : 0, t.SelectedNumberText);
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            return TicketListOutcome::Empty;
        }
    }
    t.OverviewTitle = core::GetSyndicateTerm(false).trimmed() + QStringLiteral("-Daten anzeigen");
    if (t.SortByName && !m.lockList) SortTicketList(list);
    const int32_t count = static_cast<int32_t>(list.order.size());
    // Slot 0 is a filler, so that positions count from 1 like LoopIndex and the first ticket is at
    // index 1.
    t.TicketSortOrder.assign(1, 0);
    t.TicketSortOrder.insert(t.TicketSortOrder.end(), list.order.begin(), list.order.end());
    t.TicketSortKeys.assign(1, QString());
    t.TicketSortKeys.insert(t.TicketSortKeys.end(), list.keys.begin(), list.keys.end());

    // Output passes.
    if (selection) {
        core::state().ScreenOutput = true;
        core::state().PrinterRequested = false;
    }
    c.LineCount = 1;
    const printing::State& p = printing::state();
    int16_t pass = 0;
    int16_t reset = -1;
    // pass is not stepped in this loop itself but handed to BeginListOutput and FinishListOutput.
    // The loop also ends when ContinueFlag is not -1 after the start of a pass, and the lock list
    // stops after one.
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (c.ContinueFlag != -1) break;
        const bool screen = c.ScreenDeviceActive && !sh.PrinterOutput;
        c.LineCount = 1;
        sh.RunFirstIndex = 1;
        sh.RunLastIndex = count;
        core::state().TicketHeadVisible = false;
        sh.ListLineChosen = false;
        sh.SelectedHeading = 1;
        sh.PageNumber = 0;
        sh.NewTableFlag = true;
        // Has to be read before the entries are printed: the loop puts each ticket into
        // TicketFolder, and a later reading would make every line look like the current ticket.
        const int32_t current = numberOf(c.TicketFolder);
        measurePass(m, count);
        // The layout feeds into the line count of an entry, so the page is measured again if the
        // switch to wide output took effect. measurePass also needs the run bounds set above.
        if (!core::state().WideLayout) {
            shell::SetWideOutput(1);
            if (core::state().WideLayout) measurePass(m, count);
        }
        if (screen) {
            screenSetUp = true;
            sh.ScreenLineBuffer.assign(1, shell::ScreenLineRecord{});
            sh.ScreenLineBuffer[0].Box = 1000;
            core::state().OutputLineCount = 0;
            shell::MeasureHeadLine();
            shell::SetupOutputScrollBar(core::state().MultiTicketRun ? -1 : 0);
            if (c.SafeRedraw)
                if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
        }
        core::state().HeadLines[1] = listHeadLine(m.lockList, sh.CharsPerLine);
        if (screen) {
            shell::ResetHeadLine();
            sh.PageLineCount = clamp16(core::state().PageLastLine / std::max<int16_t>(t.ListEntryLines, 1));
        }
        sh.CurrentLine = core::state().PageLastLine;
        sh.FirstPagePending = true;
        t.FinalPageShown = false;
        int16_t lockCount = 0;
        const ListColumnWidths widths = listColumnWidths(core::state().WideLayout, sh.PrinterOutput);
        bool picked = false;
        for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
            shell::CheckUserAbort();
            if (c.ContinueFlag != -1) {
                c.AbortRequested = -1;
                break;
            }
            c.SkipNextEvent = false;
            // LoopIndex is shared state that the output code can see, so it is bounded before it
            // is used as an index into TicketSortOrder.
            const int32_t i = std::clamp<int32_t>(sh.LoopIndex, 1, count);
            const int32_t record = t.TicketSortOrder[static_cast<size_t>(i)];
            core::state().TicketCount = record;
            LoadTicket(record, -1);
            if (t.RecordValid) {
                QString text;
                if (m.lockList) {
                    if (GetTicketLockState() != 0) {
                        text = lockEntryText();
                        ++lockCount;
                    }
                } else {
                    const QString padded = core::ZeroPad(QString::number(record), 5);
                    t.SelectedNumberText = padded;
                    c.TicketFolder = padded + u'\\';
                    t.PagingBackwards = false;
                    text = listEntryText(widths);
                }
                // A record without an entry (not locked) leaves the first page pending: it would
                // otherwise wait on an empty page.
                if (!text.isEmpty()) {
                    const QString line = listEntryLine(record, record == current, sh.PrinterOutput, text,
                                                       p.BoldOnCode, p.BoldOffCode);
                    syndicate::PrintMemberStatement(clamp16(int64_t{sh.LoopIndex} - sh.RunFirstIndex + 1), 0,
                                                    m.selectMode ? -1 : 0, m.contentsMode ? -1 : 0,
                                                    m.listMode ? -1 : 0, line);
                    sh.FirstPagePending = false;
                }
            } else if (t.PagingBackwards && sh.LoopIndex >= sh.RunFirstIndex + 2) {
                // While paging backwards an unusable record must be skipped backwards too. Two off
                // and the loop's own increment make one step back: position 7 goes to 5 and then
                // 6. The condition above keeps the result from falling below the second entry.
                sh.LoopIndex -= 2;
            }
            if (c.ContinueFlag == -1) {
                if (sh.ListLineChosen) {
                    // The chosen line is turned into a ticket in two steps: PageStartTable gives
                    // the list position, TicketSortOrder the ticket number. A position outside 1
                    // to count ends the list without a pick.
                    const auto at = static_cast<size_t>(std::max<int16_t>(sh.ChosenListEntry, 0));
                    const int32_t position =
                        at < sh.PageStartTable.size() && sh.ChosenListEntry > 0 ? sh.PageStartTable[at] : 0;
                    if (position < 1 || position > count) {
                        c.ContinueFlag = 0;
                        break;
                    }
                    t.SelectedNumberText = QString::number(t.TicketSortOrder[static_cast<size_t>(position)]);
                    picked = true;
                    break;
                }
            } else {
                // When output stops the loop during a selection, this counts as a pick of the
                // entry just printed, whose number is already in SelectedNumberText.
                picked = selection;
                break;
            }
        }
        if (picked) return TicketListOutcome::Picked;
        if (m.lockList) {
            if (screen) shell::SetWideOutput(0);
            CheckLockCount(lockCount);
            if (c.ExtraAnswer != 0) {
                c.ExtraAnswer = 0;
                FreeLockedTickets(0);
            }
        } else {
            // Must come before ContinueFlag is reset below, because that flag tells whether the
            // loop ran to its end.
            LowerHighestTicketNumber(list);
        }
        // With printing requested as well, ContinueFlag is set afresh after the screen pass: 0 if
        // AbortRequested is set, otherwise -1, so leaving the screen list in another way does not
        // hold back the printer pass.
        if (screen && core::state().PrinterRequested) c.ContinueFlag = c.AbortRequested ? 0 : -1;
        c.AbortRequested = 0;
        c.BreakFlag = 0;
        core::state().HypotheticalEvaluation = false;
        shell::FinishListOutput(pass, (sh.NewPageStarted || t.FinalPageShown) ? 0 : -1);
        core::state().HypotheticalEvaluation = true;
        t.FinalPageShown = false;
        if (m.lockList) break;
    }
    return TicketListOutcome::Done;
}

}  // namespace numaris::tickets
