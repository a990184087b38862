#pragma once
// The list of tickets, syndicates, members or locked tickets that the ticket list controller shows:
// the selection pass with the name filter and the folder repair, the sort, the entry and head lines
// and the number of output lines an entry takes.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::tickets {

struct ListColumnWidths {
    int name = 0, street = 0, town = 0, phone = 0;
};
ListColumnWidths listColumnWidths(bool wide, bool printer);

// Whether ticket n's folder is there; Unknown when that cannot be told (the data folder unreadable,
// a file in the folder's place).
enum class FolderState { Exists, Missing, Unknown };
FolderState ticketFolderState(int32_t n);

struct TicketListSelection {
    std::vector<int32_t> order;  // TicketSortOrder 1..count, as 0-based
    std::vector<QString> keys;
    int32_t first = 0, last = 0;  // the range
    int32_t highestMet = 0;
    bool nameFilter = false;
    QString lowerKey, upperKey;
    bool wholeRange() const;
};

// typed: the text in SelectedNumberText; numberOnly: the own-system management's mode.
TicketListSelection SelectTicketListEntries(int32_t n, const QString& typed, bool selectList,
                                            bool numberOnly);
// Orders by the sort keys, equal keys by number.
void SortTicketList(TicketListSelection& list);

// Name, street, land and postcode, town and phone of the loaded record cut to the widths.
QString listEntryText(const ListColumnWidths& widths);
// 7 blanks and the lock owner of the loaded record.
QString lockEntryText();
// mark, number in 5, blank, text; on the printer right-trimmed and in bold.
QString listEntryLine(int32_t number, bool current, bool printer, const QString& text, const QString& boldOn,
                      const QString& boldOff);
// The head line of the list, filled to charsPerLine.
QString listHeadLine(bool lockList, int charsPerLine);

struct EntryLineInputs {
    bool newPagePerTicket = false, openPayments = false;
    int pageLastLine = 0;
    bool oneLine = false, contentsMode = false, syndicateCommand = false, memberLevel = false;
    bool wide = false, germanState = true, spiraleCurrent = false, listMode = false, printer = false;
    int gameFormCount = 4, syndicateForms = 0, syndicateTypes = 0;
};
int EntryLineCount(const EntryLineInputs& in);

// After a pass over the whole range: HighestTicketNumber falls to the highest record met.
void LowerHighestTicketNumber(const TicketListSelection& list);

// What the controller derived for one list.
struct TicketListModes {
    int32_t n = 0;  // the given number, 0 = all
    bool selectMode = false, listMode = false, contentsMode = false, oneLine = false, lockList = false,
         numberOnly = false;
};
enum class TicketListOutcome {
    Picked,  // SelectedNumberText holds the record picked (ListLineChosen after a double click)
    Empty,   // nothing listed; the notice was answered (ContinueFlag)
    Done,    // all output passes ended
};
// Selection, sort and the output passes (screen first, the printer when asked for). screenSetUp is
// set once a screen pass has set up the output window; the controller undoes it.
TicketListOutcome RunTicketList(const TicketListModes& modes, bool& screenSetUp);

}  // namespace numaris::tickets
