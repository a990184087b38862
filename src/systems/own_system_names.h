#pragma once
// Texts and file names of the own-system functions: row texts, row counts of the generation dialog,
// the type text of the management list, the lock letter of a file name, the name of a generated
// ready system and the deletion of a system's files in its folder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace numaris::systems {

// The numbers "#0" right-aligned in two, "," between: 3 14 25 36 41 49 gives " 3,14,25,36,41,49".
QString rowNumbersText(std::span<const int16_t> numbers);
// The row text of CurrentRow (1..NumbersPerTip) while an own-system function other than a
// generation runs, else of game `column` of TicketRows.
void FormatRowText(int16_t column, QString& text);

// The text without thousands separators and points, its leading number as a Long: letters end the
// number, negative counts give 0 and counts beyond the Long range the largest Long.
int32_t ParseRowCount(const QString& text);
// count = ParseRowCount(text); above `maximum` the limit error (unless the grid is busy) at message
// position `position` and ContinueFlag 0; otherwise rows = the smaller of count and maximum.
void CheckGenerateRowCount(const QString& text, int32_t& count, int64_t maximum, int64_t& rows,
                           int16_t position);

// The stored type text as the management list shows it.
void TypeTextDisplay(QString& text);

// The kind of a listed file name (without folder): the lock position (3 for a guarantee family's
// selection-number file, else the name's length) and SchemeSystem; for a guarantee system
// SelectionCount from the name.
void ClassifyListedSystem(const QString& name, int16_t& lockPosition);
// The name with the lock letter at `lockPosition` (1-based): "S" locked; released "T" for a ready
// system (".DA"), "H" for a name with ".PL", "A" otherwise. Empty when the position is outside.
QString lockLetterName(const QString& name, int lockPosition, bool locked);
// Whether the letter at the lock position is "S".
bool isLockedAt(const QString& name, int lockPosition);

// The ready system generated from a selection system: "SYS" + the two-digit selection count + the
// guarantee class + ".DAT" for the guarantee families (SYSTEM10.3_4, GAR_1.B10), else the name with
// its extension (from the first ".") replaced by ".DAT". `name` without folder.
QString generatedSystemName(const QString& name);

// Deletes in `folderOnDisk` the files matching `fileName` with each of `forms` (the released and the
// locked form of its kind, "DAT" and "DAS" ...) replaced by "*" in the name (case-insensitive): the
// pattern is built from the name alone and matched in that one folder. Returns the names that could
// not be deleted; `deleted` gets the count removed.
QStringList deleteSystemFiles(const QString& folderOnDisk, const QString& fileName, const QStringList& forms,
                              int& deleted);

// The files of a listed system (stored paths "companion@system" or the system path alone) locked
// (`lock`) or released by renaming: the system file when it lies in a ticket folder, then the
// companion; a file that is not there is passed over. A rename that fails shows "FEHLER" naming the
// file and leaves `foundName` as it was (returns false); otherwise `foundName` gets the new paths.
bool ChangeListedSystemStatus(QString& foundName, bool lock);
// Locks the file of a listed system that cannot be played: its companion, or the system file itself
// when it has none. A rename that fails shows "FEHLER" naming the file and returns false (the entry
// keeps its name); otherwise `foundName` gets the new paths.
bool LockListedCompanion(QString& foundName);
// Deletes the files of a listed system (the companion when there is one, else the system file) by
// their kind's pattern in their folder; false and "FEHLER" naming the file when one stays.
bool DeleteListedSystem(const QString& foundName);

// One line of the own-system management list.
struct ListedSystem {
    bool locked = false;
    int ticket = 0;
    int ticketWidth = 0;  // 0: one ticket shown, no ticket part
    QString name;         // the file-name part of SystemName
    bool scheme = false;  // "Schema", else "Spielfertig"
    QString typeText;     // as stored
    int64_t rows = 0;
    bool withoutSelection = false;  // a scheme without selection numbers
};
QString listedSystemLine(const ListedSystem& entry);
// The width of the ticket numbers up to `highest` (125 gives 3).
int ticketNumberWidth(int highest);
// A list line as the lock-status listing writes it: locked lines (" X...") get a blank after the X
// and on the printer "-->" between the bold codes, the others three blanks before.
QString lockStatusLine(const QString& line, bool printer, const QString& boldOn, const QString& boldOff);

}  // namespace numaris::systems
