/*
 * Works out from the first bytes of a system file which game type and system it belongs to, how
 * its records are laid out and how many rows follow the header. OpenSystem drives this:
 * ReadTypeRecord interprets the type record and hands the rest of the header to CheckSystemHeader,
 * AdoptFileSystem switches the ticket to the file's system, and ProbeFirstRow tests the first row.
 * Results travel through the shared state() and core::state() objects, where ContinueFlag 0 means
 * stop and a nonzero SystemRefused means rejected. A new layout is set in the fields first, then
 * passed through SetRecordGeometry and SizeRecordBuffer before the file is read again.
 */
#include "systems/system_open.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/sysparam_form.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

namespace numaris::systems {

namespace {

int findText(const QByteArray& buffer, const char* what) {
    return int(buffer.indexOf(what)) + 1;  // 1-based, 0 when absent
}

// Clamps before the cast, so an oversized number in a header ends at 32767 or -32768 instead of
// overflowing int16_t.
int16_t valOf(const QByteArray& bytes) {
    return int16_t(std::clamp(rt::Val(QString::fromLatin1(bytes)), -32768.0, 32767.0));
}

// The file dates from after 28.12.95: its binary row count is hexadecimal.
bool hexCountDate() {
    // An empty path or a missing file gives false, so the count is then read as decimal. The
    // comparison is strict: a file dated exactly 28.12.95 is still decimal.
    const QString path = systemPathOnDisk(core::state().SystemPath);
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.lastModified().date() > QDate(1995, 12, 28);
}

// Trailing blanks are dropped and reading stops at the first character that is no digit of the
// base: "1F" gives 31 in hexadecimal and 1 in decimal. Empty text gives 0.
int64_t countValue(QByteArray text, bool hex) {
    while (text.endsWith(' ')) text.chop(1);
    int64_t v = 0;
    for (const char ch : text) {
        int d = -1;
        if (ch >= '0' && ch <= '9') d = ch - '0';
        if (hex && ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        if (hex && ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        if (d < 0) break;
        v = v * (hex ? 16 : 10) + d;
        if (v > (int64_t(1) << 40)) break;  // absurd counts stop growing
    }
    return v;
}

// Only the first character is tested for being a digit; the binary range 48 to 70 runs from '0' to
// 'F' to admit hexadecimal counts. A comma marks a row of numbers, so such text is never taken as
// a count.
bool isRowCountCandidate(const QByteArray& text, bool binary) {
    if (text.isEmpty() || text == "\r\n" || text.contains(',')) return false;
    const int first = uint8_t(text.at(0));
    return binary ? first >= 48 && first <= 70 : first >= '0' && first <= '9';
}

// One read of the header machine: H + 1, then the first non-blank record from there.
bool nextRecord() {
    // The count goes up before the search, which is why callers set HeaderRecordCount to -1 to
    // begin at the first record again. A false result only ends the header parsing; whether the
    // opening goes on is decided by ContinueFlag, which is set back to -1 when fewer than five
    // records were counted.
    auto& y = state();
    auto& c = core::state();
    ++y.HeaderRecordCount;
    FindFirstDataRecord();
    if (c.ContinueFlag == 0) {
        // The file ends inside the header: what was found stands (a file of blank records stays
        // refused).
        if (y.HeaderRecordCount < 5) c.ContinueFlag = -1;
        return false;
    }
    return true;
}

}  // namespace

void DetectQuotedRows() {
    auto& y = state();
    const QByteArray& b = y.RecordBuffer;
    const int crlf = int(b.indexOf("\r\n"));
    // Both ends of the first line must carry a quotation mark. The test crlf > 0 also keeps the
    // index crlf - 1 valid when there is no line end or the buffer begins with one.
    y.QuotedRows = b.startsWith('"') && crlf > 0 && b.at(crlf - 1) == '"';
}

// Recognises the type by a keyword in the first six characters, then lets CheckSystemHeader read
// the remaining header with the matching row width. A system absent from the tables or a failed
// header check leaves ContinueFlag 0; an unknown keyword merely leaves TypeRecordFound false, so
// the caller can still try other layouts.
void ReadTypeRecord(int16_t& quiet) {
    auto& y = state();
    auto& c = core::state();
    // Taken before the reset below, because quiet is a reference and its request for silence (-1)
    // would otherwise be lost.
    const bool silent = quiet == -1;
    quiet = 0;
    y.HeaderGameType = 0;
    y.HeaderSystemNumber = -1;
    y.FileRowWidth = 0;
    y.HeaderSystemIndex = 0;
    DetectQuotedRows();
    const QByteArray start = y.RecordBuffer.left(6);
    // The second test demands real blanks, since trimmed() also strips tabs and line ends. A
    // record of no bytes counts as empty as well.
    y.EmptyTypeRecord = start.trimmed().isEmpty() && start.count(' ') == start.size();
    y.TypeRecordFound = y.SelectionRecordFound = false;
    // TypeRecordFound stays false on this path, even though quoted rows get the text "Normal";
    // OpenSystem therefore asks for QuotedRows separately.
    if (y.QuotedRows || y.EmptyTypeRecord) {
        y.FileTypeText = y.QuotedRows ? QStringLiteral("Normal") : QString();
        return;
    }
    y.FileTypeText = QString::fromLatin1(start).toUpper();
    const QByteArray whole = y.RecordBuffer.toUpper();
    const QString& t = y.FileTypeText;
    // Reads the three characters behind the keyword, searched in the whole record and not just its
    // first six characters: "AUS010" gives 10.
    auto after = [&](const char* what) {
        const int at = int(whole.indexOf(what));
        return valOf(whole.mid(at + int(qstrlen(what)), 3));
    };
    int16_t type = 0;
    if (t.contains(QStringLiteral("NORMAL"))) {
        type = 1;
        y.HeaderSystemNumber = 0;
        y.HeaderSystemIndex = 1;
        y.FileRowWidth = c.NumbersPerGame;
    } else if (t.contains(QStringLiteral("AUS"))) {
        type = 2;
        // Here the number in the file is itself the row width, and the index counts from the plain
        // game: with six numbers per game, 10 gives width 10 and index 4.
        const int16_t n = after("AUS");
        y.HeaderSystemNumber = y.FileRowWidth = n;
        y.HeaderSystemIndex = int16_t(n - c.NumbersPerGame);
    } else if (t.contains(QStringLiteral("VEW"))) {
        type = 3;
        const int16_t n = after("VEW");
        // The pattern tables are searched in the column of the current kind for a system with n
        // rows. A kind outside 1 to kPatternKinds skips the loop, so the index stays 0 and the
        // file is turned down below.
        const int16_t k = GetSystemTableIndex();
        y.HeaderSystemNumber = n;
        for (int i = 1;
             k >= 1 && k <= kPatternKinds && i <= y.PatternKindSizes[size_t(k)] && i <= kMaxKindSystems;
             ++i) {
            if (y.PatternRowCounts[size_t(i)][size_t(k)] == n) {
                y.HeaderSystemIndex = int16_t(i);
                y.FileRowWidth = y.PatternNumberCounts[size_t(i)][size_t(k)];
                break;
            }
        }
        if (y.HeaderSystemIndex == 0) c.ContinueFlag = 0;
    } else if (t.contains(QStringLiteral("KOMB"))) {
        type = c.KombiPlusTypeIndex;
        // The file carries a system code, looked up in the fixed column 8. HeaderSystemNumber
        // receives the row count of the matching entry, not the code itself.
        const int16_t n = after("KOMB");
        for (int i = 1; i <= kMaxKindSystems; ++i) {
            if (y.PatternSystemCodes[size_t(i)][8] == n) {
                y.HeaderSystemNumber = y.PatternRowCounts[size_t(i)][8];
                y.HeaderSystemIndex = int16_t(i);
                y.FileRowWidth = y.PatternNumberCounts[size_t(i)][8];
                break;
            }
        }
        if (y.HeaderSystemIndex == 0) c.ContinueFlag = 0;
    } else {
        return;
    }
    if (c.ContinueFlag == 0) return;
    y.TypeRecordFound = true;
    y.HeaderGameType = type;
    // RowWidth is held within 1 to 49 for the record layout, while FileRowWidth keeps the value as
    // found.
    c.RowWidth = std::clamp<int16_t>(y.FileRowWidth, 1, 49);
    y.BinaryFormat = c.HalvoSystemActive;
    SetRecordGeometry();
    SizeRecordBuffer();
    // The layout may have changed, so the header is read again from the start; nextRecord raises
    // this to 0 first.
    y.HeaderRecordCount = -1;
    int16_t failed = 0;
    int16_t rowLike = 0;
    CheckSystemHeader(failed, rowLike, rt::flag(!silent));
    if (failed != 0 || c.ContinueFlag == 0) {
        c.ContinueFlag = 0;
        return;
    }
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.SystemNumber = y.HeaderSystemNumber;
    const QString code =
        type >= 0 && size_t(type) < c.GameTypeCodeList.size() ? c.GameTypeCodeList[size_t(type)] : QString();
    // Padded or cut to exactly four bytes, as the copy below writes the array's full length
    // without a terminator.
    const QByteArray bytes = code.toLatin1().leftJustified(4, ' ', true);
    std::copy(bytes.begin(), bytes.end(), week.GameTypeCode);
}

// Walks the header as a small state machine: number range ("NUM"), selection count ("AUSW"), then
// row count, any of which may be absent. It returns early when the records run out, keeping what
// was found so far. failed is set only for a number range that does not fit the current one;
// rowLike is set when the first record looks like numbers instead of header text.
void CheckSystemHeader(int16_t& failed, int16_t& rowLike, int16_t showMessages) {
    auto& y = state();
    auto& c = core::state();
    failed = 0;
    rowLike = 0;
    enum Step { Record1, Record2, Range, Selection, Count, NextForSelection, NextForCount, End };
    Step step = Record1;
    int p = 0;
    // a is 1 right after a range record, which allows one more record to be searched for the
    // selection; with 2 the current record is tried as the row count instead. cc is 2 when a
    // further record may still be tried for the count, and 1 when this is the last attempt.
    int a = 0;
    int cc = 1;
    QByteArray candidate;
    const bool hex = hexCountDate();
    // Record2 can send the machine back to Record1 with a new width, so the number of steps is
    // bounded in case the two keep alternating.
    for (int guard = 0; guard < 64 && step != End; ++guard) {
        switch (step) {
            case Record1: {
                if (!nextRecord()) return;
                y.RangeRecordFound = y.SelectionRecordFound = y.CountRecordFound = false;
                // The current game's values stand as defaults for a header that names neither.
                y.FileSelectionCount = y.SelectionCount;
                y.FileNumberRange = c.HighestNumber;
                const QByteArray& b = y.RecordBuffer;
                // A digit or blank in the second byte is typical of a text row, such as "12" or "1
                // 5", so no header is looked for.
                if (b.size() > 1 && (b.at(1) == ' ' || (b.at(1) >= '0' && b.at(1) <= '9'))) {
                    rowLike = -1;
                    return;
                }
                // Bytes no larger than the highest number are taken as packed numbers. An empty
                // record passes this test too.
                if (std::all_of(b.begin(), b.end(),
                                [&](char ch) { return uint8_t(ch) <= c.HighestNumber; })) {
                    rowLike = -1;
                    return;
                }
                p = findText(b, "NUM");
                if (p == 0) {
                    step = Record2;
                } else {
                    // A binary header read with the longer text geometry: four records of p - 1 bytes.
                    y.BinaryFormat = true;
                    // The bytes before "NUM" are taken as one full record: found at position 7, it
                    // gives a width of 6, and 24 bytes are read again. The position is then
                    // searched anew, because the buffer has changed.
                    c.RowWidth = int16_t(std::clamp(p - 1, 1, 49));
                    SetRecordGeometry();
                    SizeRecordBuffer();
                    y.RecordBuffer = readSystemBytes(1, 4 * c.RowWidth);
                    p = findText(y.RecordBuffer, "NUM");
                    step = Range;
                }
                break;
            }
            case Record2: {
                if (!nextRecord()) return;
                const int q = findText(y.RecordBuffer, "\r\n");
                // A line end earlier than the layout expects shows that the assumed width is
                // wrong. The true width follows from the bytes before it, at three characters a
                // number: with a record length of 20 and q = 11, (11 + 20 - 1) / 3 gives 10. The
                // header is then parsed from the start with that width.
                if (q > 0 && q < y.SystemRecordLength - y.LineEndLength + 1) {
                    y.BinaryFormat = false;
                    const double width = double(q + y.SystemRecordLength - 1) / 3.0;
                    c.RowWidth = int16_t(std::clamp<double>(
                        std::max<double>(rt::RoundHalfEven(width), c.NumbersPerGame), 1, 49));
                    SetRecordGeometry();
                    SizeRecordBuffer();
                    y.HeaderRecordCount = -1;
                    step = Record1;
                    break;
                }
                p = findText(y.RecordBuffer, "NUM");
                step = Range;
                break;
            }
            case Range:
                if (p > 0) {
                    y.RangeRecordFound = true;
                    // p is 1-based, so p + 2 is the 0-based place right behind the three letters:
                    // "NUM49" at p = 1 reads "49".
                    y.FileNumberRange = valOf(y.RecordBuffer.mid(p + 2, 2));
                    a = 1;
                } else {
                    a = 2;
                }
                step = Selection;
                break;
            case NextForSelection:
                if (!nextRecord()) return;
                a = 2;
                step = Selection;
                break;
            case Selection: {
                const int s = findText(y.RecordBuffer, "AUSW");
                if (s > 0) {
                    y.SelectionRecordFound = true;
                    y.FileSelectionCount = valOf(y.RecordBuffer.mid(s + 3, 2));
                    y.SelectionCount = y.FileSelectionCount;
                    // Refused only when both hold: the file was made for another number range, and
                    // its selection count is 0 or above the highest number. A differing range with
                    // a usable selection count passes.
                    if (y.RangeRecordFound && y.FileNumberRange != int16_t(rt::Val(c.NumberRange)) &&
                        (y.SelectionCount == 0 || y.SelectionCount > c.HighestNumber)) {
                        failed = -1;
                        if (showMessages != 0) {
                            c.MessageLines[1] = QStringLiteral("Das gewählte System ist für") +
                                                rt::Str(y.FileNumberRange) +
                                                QStringLiteral(" Zahlen erstellt,");
                            c.MessageLines[2] = QStringLiteral("aktuell sind aber ") + c.NumberRange +
                                                QStringLiteral(" Zahlen notwendig!");
                            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
                        }
                        return;
                    }
                    if (y.BinaryFormat) {
                        // In a binary header the count may stand one row width behind the start of
                        // "AUSW" in the same buffer; if it is not there, cc = 2 allows the next
                        // record to be tried.
                        candidate = y.RecordBuffer.mid(s - 1 + c.RowWidth);
                        while (candidate.startsWith(' ')) candidate.remove(0, 1);
                        cc = 2;
                        step = Count;
                    } else {
                        cc = 1;
                        step = NextForCount;
                    }
                } else if (a == 1) {
                    step = NextForSelection;
                } else {
                    if (y.CountRecordFound) return;
                    // Neither selection text nor a further search is left, so the record at hand
                    // may already be the row count.
                    candidate = y.RecordBuffer;
                    cc = 1;
                    step = Count;
                }
                break;
            }
            case NextForCount:
                if (!nextRecord()) return;
                candidate = y.RecordBuffer;
                cc = 1;
                step = Count;
                break;
            case Count: {
                bool found = false;
                if (isRowCountCandidate(candidate, y.BinaryFormat)) {
                    y.CountRecordFound = true;
                    found = true;
                    // Hexadecimal needs both a binary layout and a late enough file date; text
                    // layouts are always decimal.
                    y.DeclaredRowCount = y.FileRowCount = countValue(candidate, y.BinaryFormat && hex);
                }
                if (cc == 1 || found) {
                    step = End;
                } else {
                    step = NextForCount;
                }
                break;
            }
            case End:
                break;
        }
    }
}

// Decides from the first data row whether numbers take two bytes or one, and rejects the file
// through SystemRefused when neither fits. Rows with commas and a line end only have their width
// measured. Other binary or quoted rows are left as they are, but a comma without a line end goes
// on to the byte tests.
void ProbeFirstRow() {
    auto& y = state();
    auto& c = core::state();
    const int q = findText(y.RecordBuffer, "\r\n");
    if (y.RecordBuffer.contains(',')) {
        if (q > 0) {
            // The position of the line end divided by the characters per number gives the width:
            // six two-digit numbers with commas put it at 18, and 18 / 3 = 6.
            if (y.FileRowWidth == c.RowWidth)
                y.FileRowWidth = int16_t(rt::RoundHalfEven(double(q) / std::max<int>(1, y.NumberWidth)));
            return;
        }
    } else if (y.BinaryFormat || y.QuotedRows) {
        return;
    }
    const int width = std::clamp<int>(y.FileRowWidth, 1, 49);
    // Uses NumberWidth as it stands at the call, so it is set before each layout is tried. The
    // length covers at least a whole row, even if the record length is shorter.
    auto readFirst = [&](bool* ok) {
        SizeRecordBuffer();
        bool atEnd = false;
        const int len = std::max<int>(y.SystemRecordLength, width * y.NumberWidth);
        QByteArray rec =
            readSystemBytes(int64_t(y.SystemRecordLength) * y.HeaderRecordCount + 1, len, &atEnd);
        *ok = !atEnd;
        return rec;
    };
    // A field beyond the bytes read counts as 0, which inRange rejects, so a short record cannot
    // pass.
    auto number = [&](const QByteArray& rec, int a) {  // field a, 1-based
        const int at = (a - 1) * y.NumberWidth;
        return at < rec.size() ? int(uint8_t(rec.at(at))) : 0;
    };
    auto inRange = [&](int v) { return v >= 1 && v <= c.HighestNumber; };
    // Step 3: two bytes a number (the number, then a zero byte); such files are read as packed numbers.
    y.NumberWidth = 2;
    y.LineEndLength = 0;
    y.RowLengthCorrection = 0;
    bool ok = false;
    QByteArray rec = readFirst(&ok);
    bool twoBytes = ok;
    for (int a = 1; twoBytes && a <= width; ++a)
        twoBytes = (2 * a - 1 < rec.size() && rec.at(2 * a - 1) == 0) && inRange(number(rec, a));
    int runStart = 1;
    if (!twoBytes) {
        // Step 4: one byte a number.
        y.NumberWidth = 1;
        rec = readFirst(&ok);
        if (!ok) {
            y.SystemRefused = -1;
            return;
        }
        auto runPasses = [&](int from) {
            for (int a = 0; a < width; ++a)
                if (!inRange(from + a - 1 < rec.size() ? uint8_t(rec.at(from + a - 1)) : 0)) return false;
            return true;
        };
        if (!runPasses(1)) {
            // Only when managing systems may the run start later, from byte 7 on.
            if (!y.ManageSystemsMode) {
                y.SystemRefused = -1;
                return;
            }
            int f = 7;
            while (f <= rec.size() && rec.at(f - 1) == ' ') ++f;
            // A blank is byte 32 and can itself be a number. With at least two blanks in front,
            // the last one is taken into the run: after blanks up to byte 8, f goes from 9 back to
            // 8.
            if (f >= 3 && rec.at(f - 2) == ' ' && rec.at(f - 3) == ' ') --f;
            if (f > rec.size() || !runPasses(f)) {
                y.SystemRefused = -1;
                return;
            }
            runStart = f;
        }
    }
    // Step 5: binary; the first row again, now also in ascending order.
    y.BinaryFormat = true;
    rec = readFirst(&ok);
    int largest = 0;
    for (int a = 1; a <= width; ++a) {
        const int at = (runStart - 1) + (a - 1) * y.NumberWidth;
        const int v = at < rec.size() ? uint8_t(rec.at(at)) : 0;
        if (!inRange(v)) {
            y.SystemRefused = -1;
            return;
        }
        // Equal neighbours pass, but a drop means the next row has begun. With a width of 7 and
        // the bytes 3 9 14 21 30 42 2, the drop at a = 7 leaves FileRowWidth 6, so the refusal
        // comes with the width that was found.
        if (v < largest) {
            y.FileRowWidth = int16_t(std::max<int>(a - 1, c.NumbersPerGame));
            y.SystemRefused = -1;
            return;
        }
        largest = v;
    }
}

// Makes the file's game type current just long enough to build the title and look up its system
// number, then restores GameType and lets ChangeTicketSystem perform the real change. The outcome
// is in ContinueFlag and SystemRefused, which OpenSystem checks. GameTypeCode is not put back, as
// the ticket week below needs the file's code.
void AdoptFileSystem() {
    auto& y = state();
    auto& c = core::state();
    const bool rangeRun = core::state().GameTypeRangeRun;
    core::state().GameTypeRangeRun = true;
    const int16_t savedType = c.GameType;
    const int16_t savedLines = c.LineCount;
    c.GameType = y.HeaderGameType;
    if (c.GameType >= 0 && size_t(c.GameType) < c.GameTypeCodeList.size())
        c.GameTypeCode = c.GameTypeCodeList[size_t(c.GameType)];
    core::BuildGameTitle();
    if (y.HeaderGameType != savedType) SetSpielformSystem();
    // The file's system in the tables of its game type (a normal game has none).
    const int16_t i = std::clamp<int16_t>(y.HeaderSystemIndex, 0, kMaxKindSystems);
    const int16_t number = y.HeaderGameType == 1 ? int16_t(0) : y.SystemNumberTable[size_t(i)];
    c.GameType = savedType;
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.SystemNumber = number;
    const QByteArray code = c.GameTypeCode.toLatin1().leftJustified(4, ' ', true);
    std::copy(code.begin(), code.end(), week.GameTypeCode);
    int16_t forceCheck = -1;
    ChangeTicketSystem(y.SystemRefused, forceCheck);
    c.LineCount = savedLines;
    // Tests the saved flag, because the one in the state is forced to true until the end of this
    // function.
    if (!c.OwnSystemMode && !rangeRun)
        core::state().RunFirstGameType = core::state().RunLastGameType = c.GameType;
    core::state().GameTypeRangeRun = rangeRun;
}

// Entering with refused at -1 makes OpenSystem read the header without messages, skip the adoption
// of another system and return before any row is tested or counted.
void ReopenSystemQuietly() {
    auto& y = state();
    SetRecordGeometry();
    SizeRecordBuffer();
    OpenSystemFile();
    y.SystemRefused = -1;
    OpenSystem(y.SystemRefused, 0, 0);
}

// A nonzero refused on entry asks for a silent look at the header alone. requireRows forces the
// row stage even without data behind the header, and interactive permits switching the ticket and
// testing the first row. The function never assigns refused itself; rejections are reported in
// SystemRefused.
void OpenSystem(int16_t& refused, int16_t requireRows, int16_t interactive) {
    auto& y = state();
    auto& c = core::state();
    y.TypeRecordFound = y.RangeRecordFound = y.SelectionRecordFound = y.CountRecordFound = false;
    bool typeAnalysed = false;
    bool secondPass = false;
    bool restarted = false;
    int16_t savedWidth = c.RowWidth;
    // Each further pass comes from a continue: for the second record, for a binary layout, or
    // after adopting the file's system.
    for (int guard = 0; guard < 8; ++guard) {
        FindFirstDataRecord();
        if (c.ContinueFlag == 0) {
            y.SystemFileLength = 0;
            return;
        }
        if (!typeAnalysed) {
            savedWidth = c.RowWidth;
            // A copy, since ReadTypeRecord clears its argument and refused is still needed further
            // down.
            int16_t quiet = refused;
            ReadTypeRecord(quiet);
            if (c.ContinueFlag == 0) return;
            if (y.FileRowWidth > 0 &&
                ((y.TypeRecordFound && y.FileRowWidth != savedWidth) || y.BinaryFormat)) {
                c.RowWidth = std::clamp<int16_t>(y.FileRowWidth, 1, 49);
                // The record position is kept across the layout calls, so reading goes on from the
                // same record count.
                const int32_t h = y.HeaderRecordCount;
                SetRecordGeometry();
                SizeRecordBuffer();
                y.HeaderRecordCount = h;
                if (y.BinaryFormat) CountHeaderRecords();
            }
        }
        if (!y.BinaryFormat && !y.RangeRecordFound && !y.QuotedRows) {
            const int q = findText(y.RecordBuffer, "\r\n");
            if (q == 0) {
                if (!secondPass) {
                    // No line end in the first record: try the second one.
                    y.HeaderRecordCount = 1;
                    typeAnalysed = true;
                    secondPass = true;
                    continue;
                }
                bool binary = false;
                for (const char ch : y.RecordBuffer) {
                    const int v = uint8_t(ch);
                    // Zero and values above the highest number prove nothing, and neither do blank
                    // (32) and quotation mark (34), which also occur in text. One other value in
                    // range settles on binary.
                    if (v == 0 || v > c.HighestNumber) continue;
                    if (v != ' ' && v != '"') {
                        binary = true;
                        break;
                    }
                }
                if (binary) {
                    y.BinaryFormat = true;
                    SetRecordGeometry();
                    y.HeaderRecordCount = 0;
                    typeAnalysed = true;
                    continue;
                }
            }
            if (secondPass) {
                if (core::state().HalvoAutoFilterRun && y.HeaderRecordCount > 1) {
                    const double w =
                        (double(y.HeaderRecordCount) * y.SystemRecordLength + q - y.CrLfLength + 1) /
                        std::max<int>(1, y.NumberWidth);
                    c.RowWidth = int16_t(std::clamp<double>(rt::RoundHalfEven(w), 1, 49));
                    y.RecordBuffer.fill(' ');
                }
                // The second record has served its purpose; the type is now read again from the
                // start of the file, this time without messages.
                y.HeaderRecordCount = 0;
                y.RecordBuffer = readSystemBytes(1, y.SystemRecordLength);
                int16_t quiet = -1;
                ReadTypeRecord(quiet);
            }
        }
        // Back to the width held when the type was analysed, as reading the header may have
        // replaced it with the file's.
        c.RowWidth = savedWidth;
        // In these modes a file without a recognised type or quoted rows ends here, except when
        // managing systems, where it is let through.
        if (y.TicketSystemMode || (core::state().PrintOwnSystemsMode && core::state().MultiTicketRun) ||
            y.ManageSystemsMode)
            c.ContinueFlag = rt::flag(y.TypeRecordFound || y.QuotedRows || y.ManageSystemsMode);
        if (c.ContinueFlag != 0) {
            CountHeaderRecords();
            const bool quotedAsNormal = y.QuotedRows && state().SystemPlayFlag;
            if (interactive != 0 && refused == 0 && (y.TypeRecordFound || quotedAsNormal)) {
                if (quotedAsNormal && !y.TypeRecordFound) {
                    y.HeaderGameType = 1;
                    y.HeaderSystemIndex = 1;
                }
                // After a restart a differing index no longer triggers a change, which keeps the
                // same file from being adopted over and over; a differing game type still does.
                if (y.HeaderGameType != c.GameType || (!restarted && y.HeaderSystemIndex != c.SystemIndex)) {
                    AdoptFileSystem();
                    const bool adopted = c.ContinueFlag != 0 && y.SystemRefused == 0;
                    if (!adopted) {
                        core::RestoreTicketState();
                    } else if (c.OwnSystemMode && !restarted) {
                        // The header is analysed once more with the adopted system's layout, so
                        // the flags of the first analysis must be cleared.
                        restarted = true;
                        y.HeaderRecordCount = 0;
                        BuildSystemTypeText();
                        y.TypeRecordFound = y.RangeRecordFound = y.SelectionRecordFound = y.CountRecordFound =
                            false;
                        typeAnalysed = false;
                        secondPass = false;
                        SetRecordGeometry();
                        continue;
                    }
                }
            }
        }
        if (c.ContinueFlag == 0 || refused != 0 || y.ConvertMode) return;
        if (interactive != 0) {
            y.FileRowWidth = c.RowWidth;
            const int q = findText(y.RecordBuffer, "\r\n");
            if (q > 0)
                y.FileRowWidth = int16_t(rt::RoundHalfEven(double(q) / std::max<int>(1, y.NumberWidth)));
            if (y.TypeRecordFound || y.EmptyTypeRecord) {
                // A trial read of row 1; if it fails, the opening ends before rows are counted.
                int32_t index = 1;
                int16_t ok = 0;
                QString invalid;
                std::array<int16_t, 50> row{};
                ReadSystemRow(row, index, ok, invalid, -1);
                if (ok == 0) return;
            }
        }
        break;
    }
    const int64_t headerBytes = int64_t(y.HeaderRecordCount) * y.SystemRecordLength;
    // Without requireRows, the row stage needs data behind the header and one of the two modes
    // that work on own systems.
    if (!(requireRows != 0 || (headerBytes < y.SystemFileLength && (c.OwnSystemMode || y.ManageSystemsMode))))
        return;
    if (y.QuotedRows) {
        // Quoted rows get their own number width and length correction, set before the buffer is
        // sized and the first record read again.
        y.NumberWidth = 2;
        y.RowLengthCorrection = -2;
        SizeRecordBuffer();
        y.RecordBuffer = readSystemBytes(1, y.SystemRecordLength);
    }
    if (interactive != 0) ProbeFirstRow();
    // With no count in the header, the rows are the records in the file less those of the header:
    // 1000 bytes at 20 a record with 3 header records give 47. The division drops an incomplete
    // last record.
    if (refused == 0 && y.SystemRefused == 0 && !y.CountRecordFound && y.SystemRecordLength > 0)
        y.SystemRowCount = y.SystemFileLength / y.SystemRecordLength - y.HeaderRecordCount;
}

}  // namespace numaris::systems
