/*
 * Names, opens, reads, writes and replaces system files. The file name decides the library family,
 * SetRecordGeometry turns family and BinaryFormat into field widths, and SizeRecordBuffer derives
 * the record length from them; positions are reckoned from that length and HeaderRecordCount, so
 * these must be right before a row is read or written. The functions share FilesState, with
 * RecordBuffer as the current record and SystemFile as the open handle. RewriteSystemFile points
 * that handle at a temporary file for a while, so the ordinary writers build the new content.
 */
#include "systems/system_file.h"

#include <QFile>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_open.h"

namespace numaris::systems {

namespace {

// A negative count gives an empty array, so a text that already fills its record needs no test
// before padding.
QByteArray blanks(int n) {
    return QByteArray(std::max(0, n), ' ');
}

QString twoDigits(long long v) {
    return QString::number(v).rightJustified(2, u'0');
}

// Classifies `name` into the two library families without touching the state.
void familiesOf(const QString& name, bool& gar, bool& system) {
    // "GAR_" anywhere in the name wins. Otherwise the second character after the first dot must be
    // "_", as in SYSTEM09.4_4.
    gar = name.contains(QStringLiteral("GAR_"));
    system = false;
    if (!gar) {
        const int dot = name.indexOf(u'.');
        system = dot >= 0 && dot + 2 < name.size() && name.at(dot + 2) == u'_';
    }
}

// The run-time number of the last failed write of the system file.
int lastWriteError = 0;

// A deleted row keeps its place in the file and is only marked, so the positions of the rows
// behind it stay valid. WriteSystemRows sets the mark, ReadSystemRow acts on it.
bool isDeletedRow(const QByteArray& record) {
    return record.startsWith("***DEL");
}

void showWriteError(const QFile& f) {
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("Fehler") + rt::Str(int(f.error())) + QStringLiteral(" aufgetreten!");
    c.MessageLines[2] = f.errorString();
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    c.ContinueFlag = 0;
}

}  // namespace

// ---- geometry and names ---------------------------------------------------------------------------

void SetRecordGeometry() {
    auto& y = state();
    // The count starts anew: the SYSTEM family has one header record, the GAR family two. For text
    // files CountHeaderRecords supplies it, so that has to run after this function.
    y.HeaderRecordCount = 0;
    if (y.GuaranteeSystemName || y.BinaryFormat) {
        y.NumberWidth = 1;
        y.LineEndLength = 0;
        y.RowLengthCorrection = 0;
        y.SchemeSystem = y.SchemeSystem || y.GuaranteeSystemName;
        if (y.SystemFamilyName) y.HeaderRecordCount = 1;
        if (y.GarFamilyName) y.HeaderRecordCount = 2;
    } else {
        // A text number takes two digits and a comma. The last one has no comma, which
        // RowLengthCorrection takes off: six numbers need 6 * 3 + 2 - 1 = 19 bytes.
        y.NumberWidth = 3;
        y.LineEndLength = y.CrLfLength;
        y.RowLengthCorrection = 1;
    }
}

// Has to run again after a change of RowWidth or geometry. It overwrites RecordBuffer with blanks,
// so a record that is still needed must be taken out first.
void SizeRecordBuffer() {
    auto& y = state();
    const int w = std::max<int>(0, core::state().RowWidth);
    // The lower limit matters for a binary row of width 0: with a length of 0 all records would
    // lie at the same position.
    y.SystemRecordLength = std::max(1, w * y.NumberWidth + y.LineEndLength - y.RowLengthCorrection);
    y.RecordBuffer = blanks(y.SystemRecordLength);
}

void ClassifyGarName() {
    auto& y = state();
    familiesOf(y.CurrentFileName, y.GarFamilyName, y.SystemFamilyName);
    y.GuaranteeSystemName = y.GarFamilyName || y.SystemFamilyName;
}

void ClassifyCompanionName() {
    auto& y = state();
    const QString& n = y.CurrentFileName;
    y.GarFamilyName = y.SystemFamilyName = false;
    // These are the names GetCompanionName builds: EZA___09.4_4 belongs to the SYSTEM family,
    // EZA_0.E09 to the GAR family. The SYSTEM form is tested first, because it has a "_" at the
    // same place as the GAR form.
    if (n.startsWith(QStringLiteral("EZ"))) {
        if (n.mid(3, 3) == QStringLiteral("___") && n.size() >= 2 && n.at(n.size() - 2) == u'_')
            y.SystemFamilyName = true;
        else if (n.size() > 3 && n.at(3) == u'_')
            y.GarFamilyName = true;
    }
    y.GuaranteeSystemName = y.GarFamilyName || y.SystemFamilyName;
    if (y.GuaranteeSystemName) {
        y.CompanionStemLength = 3;
    } else {
        y.CompanionStemLength = int16_t(n.size());
        // LOT_ names are kept out, since one like LOT___09.4_4 would otherwise be taken for a
        // SYSTEM library file.
        if (!n.startsWith(QStringLiteral("LOT_"))) ClassifyGarName();
    }
}

// Only "\" separates; without one the folder is empty and the whole text is the name. The name is
// stored in capitals because the family tests compare capitals. The call also changes the family
// flags of the current file.
void SplitFilePath(const QString& path, QString& folder) {
    const int cut = path.lastIndexOf(u'\\');
    state().CurrentFileName = path.mid(cut + 1).toUpper();
    folder = path.left(cut + 1);
    ClassifyCompanionName();
}

// The name is replaced in place. If it holds a folder, that folder is dropped and the state's
// current file name and family flags change too. The extension is given with its dot, such as
// ".EZA".
void GetCompanionName(QString& name, const QString& extension) {
    if (name.contains(u'\\')) {
        QString folder;
        SplitFilePath(name, folder);
        name = state().CurrentFileName;
    }
    bool gar = false;
    bool system = false;
    familiesOf(name.toUpper(), gar, system);
    const int dot = name.lastIndexOf(u'.');
    const QString tail = extension.right(3);
    // The last dot of GAR_0.E09 is at 5, so "EZA" and the text from position 3 give EZA_0.E09. For
    // SYSTEM09.4_4 it is at 8, and "EZA", "___" and the text from position 6 give EZA___09.4_4.
    if (gar && dot >= 5) {
        name = name.left(dot - 5) + tail + name.mid(dot - 2);
    } else if (system && dot >= 8) {
        name = name.left(dot - 8) + tail + QStringLiteral("___") + name.mid(dot - 2);
    } else if (dot >= 0) {
        // Three characters after the dot are exchanged and anything behind them is kept: ABC.DAT
        // becomes ABC.EZA.
        name = name.left(dot) + extension + name.mid(dot + 4);
    } else {
        name += extension;
    }
}

void GetSystemName() {
    auto& y = state();
    auto& c = core::state();
    const QString& n = y.CurrentFileName;
    if (y.SystemFamilyName) {
        QString t = n;
        // SYSTEM09.4_4 becomes "System_09 / 4 aus 4". "System_" is put in last, because its own
        // underscore would otherwise turn into " aus ".
        t.replace(u'.', QStringLiteral(" / ")).replace(u'_', QStringLiteral(" aus "));
        t.replace(QStringLiteral("SYSTEM"), QStringLiteral("System_"));
        c.SystemName = t;
    } else if (y.GarFamilyName) {
        // For GAR_0.E09 the letter E gives class 4_4, so the name begins "System_09 / 4 aus 4 /
        // 0", followed by the word for the bank numbers.
        const int dot = n.lastIndexOf(u'.');
        QString letter = n.mid(dot + 1, 1);
        GetGuaranteeText(letter);
        c.SystemName = QStringLiteral("System_") + n.right(2) + QStringLiteral(" / ") +
                       letter.replace(u'_', QStringLiteral(" aus ")) + QStringLiteral(" / ") + n.mid(4, 1) +
                       QStringLiteral(" ") + QStringLiteral(" Bankzahl(en)");
    } else {
        const int dot = n.indexOf(u'.');
        c.SystemName = dot < 0 ? n : n.left(dot);
    }
}

void GetNumberCountFromName(int16_t& count) {
    const auto& y = state();
    const QString& n = y.CurrentFileName;
    // SYSTEM names carry the count in characters 7 and 8, GAR names in the last two. Any other
    // name gives the number it begins with, or 0. The limits keep a long run of digits within 16
    // bits.
    double v = 0;
    if (y.SystemFamilyName)
        v = rt::Val(rt::Mid(n, 7, 2));
    else if (y.GarFamilyName)
        v = rt::Val(rt::Right(n, 2));
    else
        v = rt::Val(n);
    count = rt::CInt(std::clamp(v, -32768.0, 32767.0));
}

void GetGuaranteeText(QString& letter) {
    const auto& y = state();
    // The parameter is the letter on entry and the class text on return: "E" is 4 + 2 = 6, which
    // is 4_4. A letter outside the table gives an empty text.
    const int i = rt::Asc(letter) - 'A' + 2;
    letter = i >= 0 && size_t(i) < y.GuaranteeClasses.size() ? y.GuaranteeClasses[size_t(i)] : QString();
}

void GetGarBankText(QString& text) {
    const QString digit = state().CurrentFileName.mid(4, 1);
    text = digit + QStringLiteral(" Bankzahl(en)");
    core::state().BankNumberCount = rt::CInt(rt::Val(digit));
}

void CalcGarRowCount() {
    auto& y = state();
    const QString path = systemPathOnDisk(core::state().SystemPath);
    QFile f(path);
    core::state().LastFileLength = path.isEmpty() || !f.exists() ? 0 : f.size();
    SetRecordGeometry();
    // Library records are six bytes long, header records included: a GAR file of 120 bytes holds
    // 120 / 6 - 2 = 18 rows.
    y.FileRowCount = core::state().LastFileLength / 6 - y.HeaderRecordCount;
}

void BuildSystemTypeText() {
    auto& y = state();
    const auto& c = core::state();
    const int16_t i = std::clamp<int16_t>(c.SystemIndex, 0, kMaxKindSystems);
    const int16_t number = y.SystemNumberTable[size_t(i)];
    if (c.GluecksspiraleGame) return;
    // Six numbers a game with system 8 give 6AUS08, and VEW number 9 gives VEW009. A game type
    // that matches no branch keeps the text it had.
    if (c.GameType == 1) {
        y.SystemTypeText = QStringLiteral("NORMAL");
    } else if (c.GameType == 2) {
        y.SystemTypeText = QString::number(c.NumbersPerGame) + QStringLiteral("AUS") + twoDigits(number);
    } else if (c.GameType == 3) {
        y.SystemTypeText = QStringLiteral("VEW") + QString::number(number).rightJustified(3, u'0');
    } else if (c.KombiPlusTypeIndex > 0 && c.GameType == c.KombiPlusTypeIndex) {
        y.SystemTypeText = QStringLiteral("KOMB") + twoDigits(y.PatternSystemCodes[size_t(i)][8]);
    }
    y.SystemTypeText = y.SystemTypeText.toUpper();
}

// Pattern systems are read from SystemPatterns and not from a file, so the length is reckoned from
// SystemRowCount, which must be set before.
void SetPatternGeometry() {
    auto& y = state();
    y.SystemRecordLength = std::max<int>(1, core::state().NumbersPerTip);
    y.SystemFileLength = int64_t(y.SystemRecordLength) * y.SystemRowCount;
}

// Clearing leaves CountRecordFound as it was; only setting touches it.
void SetHeaderFlags(bool value) {
    auto& y = state();
    y.TypeRecordFound = y.RangeRecordFound = y.SelectionRecordFound = value;
    if (value) y.CountRecordFound = true;
}

void CountHeaderRecords() {
    auto& y = state();
    y.HeaderRecordCount = int(y.TypeRecordFound) + int(y.RangeRecordFound) + int(y.SelectionRecordFound) +
                          int(y.CountRecordFound);
}

// ---- open and close -------------------------------------------------------------------------------

void OpenSystemFile() {
    // The old file is closed before the path is checked, so an early return leaves none open;
    // callers see the failure only in SystemFileOpen. Opening for reading and writing creates a
    // file that does not exist yet, with length 0.
    CloseSystemFile();
    auto& y = state();
    const QString stored = core::state().SystemPath;
    if (!checkSystemPath(stored)) return;
    const QString path = systemPathOnDisk(stored);
    if (path.isEmpty()) return;
    auto f = std::make_shared<QFile>(path);
    if (!f->open(QIODevice::ReadWrite)) return;
    y.SystemFile = f;
    y.SystemFileLength = f->size();
    y.SystemFileOpen = true;
}

void CloseSystemFile() {
    auto& y = state();
    if (y.SystemFile) y.SystemFile->close();
    y.SystemFile.reset();
    y.SystemFileOpen = false;
}

// The position counts from 1 and the result has the asked length, filled up with zeros. In a file
// of 100 bytes, position 96 and length 10 give five bytes and five zeros. The parameter atEnd is
// true only if nothing can begin at the position: behind the end, below 1 or without a file.
QByteArray readSystemBytes(int64_t position, int32_t length, bool* atEnd) {
    auto& y = state();
    QByteArray out(std::max(0, length), '\0');
    if (atEnd) *atEnd = true;
    if (!y.SystemFile || position < 1) return out;
    const int64_t size = y.SystemFile->size();
    if (position > size) return out;
    if (atEnd) *atEnd = false;
    if (!y.SystemFile->seek(position - 1)) return out;
    const QByteArray got = y.SystemFile->read(length);
    std::copy(got.begin(), got.end(), out.begin());
    return out;
}

bool writeSystemBytes(int64_t position, const QByteArray& bytes) {
    auto& y = state();
    lastWriteError = 0;
    if (!y.SystemFile || position < 1) return false;
    // The record number serves the fault test alone: with 19-byte records, position 39 is in
    // record 3. An injected fault returns without a message, a real one shows it.
    const int64_t record = (position - 1) / std::max(1, y.SystemRecordLength) + 1;
    if (const int injected = rt::injectedRecordFault(y.SystemFile->fileName(), rt::RecordOp::Write, record)) {
        lastWriteError = injected;
        return false;
    }
    // Flushing belongs to the write, so an error that buffering would hold back is noticed here.
    // The length is read anew afterwards, as a write may extend the file.
    if (!y.SystemFile->seek(position - 1) || y.SystemFile->write(bytes) != bytes.size() ||
        !y.SystemFile->flush()) {
        lastWriteError = rt::FileErrorNumber(y.SystemFile->error(), true);
        showWriteError(*y.SystemFile);
        return false;
    }
    y.SystemFileLength = y.SystemFile->size();
    return true;
}

int systemWriteError() {
    // 57 is returned when a write failed without a recorded number, for example because no file
    // was open.
    return lastWriteError != 0 ? lastWriteError : 57;
}

// ---- writing ----------------------------------------------------------------------------------------

void WriteSystemRecord(int32_t count, int32_t index) {
    auto& y = state();
    const int64_t l = y.SystemRecordLength;
    // The index counts blocks of count records from 1, behind the header. With 19-byte records,
    // four header records, count 2 and index 3 the position is 2 * 38 + 1 + 76 = 153.
    const int64_t at = int64_t(index - 1) * (l * count) + 1 + int64_t(y.HeaderRecordCount) * l;
    if (!y.SystemFile) return;
    // A failed write is raised as a program error and not returned, so the callers have no result
    // to test.
    if (!writeSystemBytes(at, y.RecordBuffer))
        rt::RaiseRecordFileError(y.SystemFile->fileName(), rt::RecordOp::Write, systemWriteError(),
                                 QStringLiteral("Systemdatei"));
}

void WriteHeaderRecord(QString& text, int16_t n) {
    auto& y = state();
    auto& c = core::state();
    // The fourth record is the row count. A binary record is only as wide as a row, and
    // hexadecimal takes less room: 1000000 becomes F4240.
    if (y.BinaryFormat && n == 4)
        text = QString::number(static_cast<qulonglong>(std::max(0.0, rt::Val(text))), 16).toUpper();
    // The line end does not count: six numbers in text form leave 19 - 2 = 17 characters. A longer
    // text is refused rather than cut, and ContinueFlag 0 makes WriteSystemHeader stop.
    const int room = y.SystemRecordLength - y.LineEndLength;
    if (text.size() > room) {
        c.MessageLines[1] = QStringLiteral("Eine Systeminformation (") + text + QStringLiteral(",") +
                            rt::Str(n) + QStringLiteral(") ist zu groß!");
        int16_t lines = 1;
        if (y.BinaryFormat) {
            c.MessageLines[2] = QStringLiteral("Speichern Sie das System im Text-Modus.");
            lines = 2;
        }
        core::ShowMessage(-1, lines, QStringLiteral("FEHLER"), -1, 2, -1);
        c.ContinueFlag = 0;
        return;
    }
    QByteArray rec = rt::toCp1252(text) + blanks(room - int(text.size()));
    if (y.LineEndLength > 0) rec += "\r\n";
    y.RecordBuffer = rec;
    // Header records lie at the start of the file, so the count is 0 while the position is
    // reckoned; otherwise record 1 would land behind the header.
    const int32_t saved = y.HeaderRecordCount;
    y.HeaderRecordCount = 0;
    WriteSystemRecord(1, n);
    y.HeaderRecordCount = saved;
}

void WriteSystemHeader() {
    auto& y = state();
    auto& c = core::state();
    y.HeaderRecordCount = 0;
    // The place in this array is the record number, and WriteHeaderRecord treats number 4 as the
    // row count. DeclaredRowCount must therefore hold its value before the header is written.
    QString texts[4] = {y.SystemTypeText, QStringLiteral("NUM") + c.NumberRange,
                        QStringLiteral("AUSW") + twoDigits(y.SelectionCount),
                        QString::number(y.DeclaredRowCount)};
    for (int16_t n = 1; n <= 4; ++n) {
        WriteHeaderRecord(texts[n - 1], n);
        if (c.ContinueFlag == 0) break;
    }
    y.FileRowCount = y.DeclaredRowCount;
    y.HeaderRecordCount = 4;
    if (y.SystemFile) y.SystemFileLength = y.SystemFile->size();
    SetHeaderFlags(true);
}

QByteArray formatSystemRow(std::span<const int16_t> numbers) {
    const auto& y = state();
    // A copy is sorted, so the caller's row keeps its order. Zeros move to the front and become
    // two blanks in text form: 12, 0, 7 is written as "  , 7,12".
    std::vector<int16_t> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    QByteArray out;
    if (y.QuotedRows) {
        out += '"';
        for (int16_t n : sorted) out += QByteArray::number(n).rightJustified(2, '0');
        out += "\"\r\n";
    } else if (y.BinaryFormat || y.GuaranteeSystemName) {
        // The limits keep a number outside 0..255 from wrapping round to a different valid number.
        for (int16_t n : sorted) out += char(uint8_t(std::clamp<int>(n, 0, 255)));
    } else {
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0) out += ',';
            out += sorted[i] == 0 ? QByteArray("  ") : QByteArray::number(sorted[i]).rightJustified(2, ' ');
        }
        out += "\r\n";
    }
    return out;
}

void WriteSystemRows(int32_t index, bool deleteRow) {
    auto& y = state();
    auto& c = core::state();
    if (!y.SystemFileOpen) return;
    const int w = std::clamp<int>(c.RowWidth, 0, 49);
    const int games = std::max<int>(1, c.GamesPerTicket);
    if (deleteRow) {
        QByteArray rec = QByteArray("***DEL");
        rec += blanks(y.SystemRecordLength - y.LineEndLength - int(rec.size()));
        if (y.LineEndLength > 0) rec += "\r\n";
        y.RecordBuffer = rec;
    } else {
        // The rows of all games of a ticket are joined and written in one go. WriteSystemRecord
        // gets the number of games as its block size, so index counts tickets, not single rows.
        QByteArray buffer;
        for (int g = 1; g <= games; ++g) {
            std::vector<int16_t> row(size_t(w), 0);
            for (int i = 1; i <= w; ++i) {
                if (c.OwnSystemMode)
                    row[size_t(i - 1)] = c.CurrentRow[size_t(i)];
                else if (size_t(i) < c.TicketRows.size() && g < 15)
                    row[size_t(i - 1)] = c.TicketRows[size_t(i)][size_t(g)];
            }
            buffer += formatSystemRow(row);
        }
        y.RecordBuffer = buffer;
    }
    WriteSystemRecord(games, index);
    if (y.SystemFile) y.SystemFileLength = y.SystemFile->size();
}

namespace {

// Stop comes with ContinueFlag 0, Short means at most one whole record, and Replace means that a
// new file has to be started.
enum class Rewrite { Stop, Short, Replace };

// Opens the system file when needed and decides how a rewrite starts: a file of more than one record
// is replaced (after asking, unless the grid or a Halvo run generates), a shorter one is kept.
Rewrite planRewrite() {
    auto& y = state();
    auto& c = core::state();
    if (!y.SystemFileOpen) {
        // The type record is the first of the file, so the header count is 0 while it is read. The
        // caller's value is put back because it later decides whether a header is written.
        const int32_t saved = y.HeaderRecordCount;
        y.HeaderRecordCount = 0;
        OpenSystemFile();
        y.RecordBuffer = readSystemBytes(1, y.SystemRecordLength);
        int16_t quiet = -1;
        ReadTypeRecord(quiet);
        if (c.ContinueFlag == 0) return Rewrite::Stop;
        y.HeaderRecordCount = saved;
    }
    // Whole records are counted: at 19 bytes each, a file of 37 bytes is still Short, one of 38
    // has two records and is to be replaced.
    const int64_t records = y.SystemRecordLength > 0 ? y.SystemFileLength / y.SystemRecordLength : 0;
    if (records <= 1) return Rewrite::Short;
    if (!(y.GridBusy || c.HalvoSystemActive)) {
        QString other = GetSpielformName(y.HeaderGameType, false).trimmed();
        if (y.HeaderSystemNumber > 0) other += rt::Str(y.HeaderSystemNumber);
        core::AskDeleteDuplicateSystem(other);
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) {
            // A no becomes ContinueFlag 0, so that callers have a single sign for a stopped
            // command.
            c.ContinueFlag = 0;
            return Rewrite::Stop;
        }
    }
    return Rewrite::Replace;
}

// The first records of a new file: the header, or the bytes of the short file it replaces.
bool startNewFile(bool fresh, const QByteArray& kept) {
    auto& y = state();
    auto& c = core::state();
    if (!fresh) {
        // A short file goes into the new one unchanged, so the rows that follow are added to what
        // it already held.
        if (!kept.isEmpty() && !writeSystemBytes(1, kept))
            rt::RaiseRecordFileError(y.SystemFile->fileName(), rt::RecordOp::Write, systemWriteError(),
                                     QStringLiteral("Systemdatei"));
        return true;
    }
    // A file without header records gets nothing written here; only RecordBuffer is filled anew.
    if (y.HeaderRecordCount == 0) {
        y.RecordBuffer = readSystemBytes(1, y.SystemRecordLength);
        return true;
    }
    WriteSystemHeader();
    return c.ContinueFlag != 0;
}

}  // namespace

void InitSystemFile(int16_t recreate) {
    auto& y = state();
    auto& c = core::state();
    const Rewrite plan = planRewrite();
    if (plan == Rewrite::Stop) return;
    if (plan == Rewrite::Short) {
        // A short file with content stays. An empty one stays only if it is to be used again;
        // otherwise it is deleted, so the file that planRewrite may have created by opening does
        // not remain.
        if (y.SystemFileLength > 0 || recreate == -1) return;
        CloseSystemFile();
        const QString path = systemPathOnDisk(c.SystemPath);
        if (!path.isEmpty()) rt::deleteFile(path);
        return;
    }
    CloseSystemFile();
    const QString path = systemPathOnDisk(c.SystemPath);
    if (!path.isEmpty()) QFile::remove(path);
    // Without recreate the old file is gone and none is open. The header is written only if the
    // count kept by planRewrite says that this format has one.
    if (recreate == -1) {
        OpenSystemFile();
        if (y.HeaderRecordCount > 0)
            WriteSystemHeader();
        else
            y.RecordBuffer = readSystemBytes(1, y.SystemRecordLength);
    }
}

// First half of a rewrite: it opens the file and asks, but changes no existing bytes yet. The
// value of fresh is meant for RewriteSystemFile. The open file is tested as well, because
// OpenSystemFile reports a failure only through the state.
bool BeginSystemRewrite(bool& fresh) {
    const Rewrite plan = planRewrite();
    fresh = plan == Rewrite::Replace;
    return plan != Rewrite::Stop && state().SystemFileOpen && state().SystemFile;
}

// The callback writes the rows with the functions of this unit, which reach the new file through
// SystemFile. If it returns false it must have told the user why, because no error is raised then.
bool RewriteSystemFile(bool fresh, const std::function<bool()>& write) {
    auto& y = state();
    if (!y.SystemFileOpen || !y.SystemFile) return false;
    // This second owner keeps the old handle alive while SystemFile points at the temporary file,
    // so that it can be put back.
    const std::shared_ptr<QFile> old = y.SystemFile;
    const QString path = old->fileName();
    // Read before the exchange of handles; afterwards readSystemBytes would read the new, empty
    // file.
    const QByteArray kept =
        fresh ? QByteArray() : readSystemBytes(1, int32_t(std::min<int64_t>(old->size(), INT32_MAX)));
    // What describes the open file, for a rewrite that fails.
    const auto before = std::make_tuple(
        y.HeaderRecordCount, y.FileRowCount, y.DeclaredRowCount, y.SystemRowCount, y.SystemFileLength,
        y.RecordBuffer, y.TypeRecordFound, y.RangeRecordFound, y.SelectionRecordFound, y.CountRecordFound);
    std::exception_ptr thrown;
    bool refused = false;  // the writer stopped and has said why
    int failure = 0;
    const bool built = rt::rebuildFile(path, [&](const QString& temp) {
        auto f = std::make_shared<QFile>(temp);
        if (!f->open(QIODevice::ReadWrite | QIODevice::Truncate)) return false;
        // The writers of the system file work on the new file for the time of the rewrite.
        y.SystemFile = f;
        y.SystemFileLength = 0;
        bool done = false;
        try {
            done = startNewFile(fresh, kept) && write();
            refused = !done;
        } catch (...) {
            // The exception is held back until the old handle and the saved values are in place
            // again, and thrown on from there.
            thrown = std::current_exception();
        }
        // If the callback closed or exchanged the file, the content was not completed in this one,
        // and the rewrite counts as failed.
        done = done && y.SystemFile == f && f->flush();
        f->close();
        y.SystemFile = old;
        failure = rt::FileErrorNumber(f->error(), true);
        return done && failure == 0;
    });
    if (!built) {
        // The state is put back however far the callback got. Only then is an exception thrown on
        // or an error raised; 75 stands in when the file gave no number.
        y.SystemFile = old;
        y.SystemFileOpen = true;
        std::tie(y.HeaderRecordCount, y.FileRowCount, y.DeclaredRowCount, y.SystemRowCount,
                 y.SystemFileLength, y.RecordBuffer, y.TypeRecordFound, y.RangeRecordFound,
                 y.SelectionRecordFound, y.CountRecordFound) = before;
        if (thrown) std::rethrow_exception(thrown);
        if (!refused)
            rt::RaiseRecordFileError(path, rt::RecordOp::Write, failure != 0 ? failure : 75,
                                     QStringLiteral("Systemdatei"));
        return false;
    }
    // The old handle points at the replaced file.
    OpenSystemFile();
    return true;
}

// ---- reading ----------------------------------------------------------------------------------------

void FindFirstDataRecord() {
    auto& y = state();
    auto& c = core::state();
    if (!y.SystemFileOpen) OpenSystemFile();
    SizeRecordBuffer();
    // Each record of blanks is counted as one more header record, so HeaderRecordCount ends as the
    // number of records before the first row. Starting from 3, one blank record gives 4.
    while (true) {
        bool atEnd = false;
        QByteArray rec = readSystemBytes(int64_t(y.SystemRecordLength) * y.HeaderRecordCount + 1,
                                         y.SystemRecordLength, &atEnd);
        if (atEnd) {
            // The file ends before any row. The command stops without a message.
            c.ContinueFlag = 0;
            return;
        }
        if (y.QuotedRows) rec.replace('"', QByteArray());
        y.RecordBuffer = rec;
        QByteArray trimmed = rec;
        while (trimmed.endsWith(' ')) trimmed.chop(1);
        if (!trimmed.isEmpty()) return;
        // A blank record that would raise the count to five makes the structure invalid, which
        // also ends the search.
        if (y.HeaderRecordCount + 1 >= 5) {
            y.HeaderRecordCount = 5;
            GetSystemName();
            c.MessageLines[1] = QStringLiteral("System '") + c.SystemName +
                                QStringLiteral(" ' hat eine unzulässige Struktur!");
            c.MessageLines[2] =
                QStringLiteral("Es kann so nicht bearbeitet werden, bitte erstellen Sie es neu.");
            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
            c.ContinueFlag = 0;
            return;
        }
        ++y.HeaderRecordCount;
    }
}

// Entry 0 of the row is not used, so it needs at least one element and holds size - 1 numbers. The
// entries up to the width are cleared, the valid numbers are filled in from 1 and then sorted. The
// parameter invalid turns -1 as soon as one value is below 1 or above HighestNumber.
void ParseSystemRow(std::span<int16_t> row, const QByteArray& record, int16_t width, int64_t position,
                    QString& invalidText, int16_t& invalid) {
    auto& y = state();
    auto& c = core::state();
    invalid = 0;
    const int w = std::clamp<int>(width, 0, int(row.size()) - 1);
    for (int i = 1; i <= w; ++i) row[size_t(i)] = 0;
    // The values of a scheme are places in the selection, not numbers to play: 3 stands for
    // NumberPool[3]. An own system shows the places themselves, except during selection analysis
    // or generation.
    const bool mapSelection =
        y.SchemeSystem &&
        (!c.OwnSystemMode || shell::state().SelectionAnalysis || systems::state().GenerateSystemMode) &&
        y.SlipPrinterIsPrinter;
    std::vector<int> values;
    if (c.PatternSystemFlag) {
        const int n = std::max<int>(0, state().PatternWidth);
        // The marks of a pattern are read from the end: with offset 1, position 1 and width 6, e
        // is 7, so number 1 is looked up at character 6 and number 6 at character 1.
        const int64_t e = int64_t(y.PatternOffset) + position + n - 1;
        for (int i = 1; i <= n; ++i) {
            const int64_t at = e - i;  // 1-based
            if (at >= 1 && at <= y.SystemPatterns.size() && y.SystemPatterns.at(int(at - 1)) == u'1')
                values.push_back(i);
        }
    } else {
        const int nw = std::max<int>(1, y.NumberWidth);
        for (int i = 1; i <= w; ++i) {
            // In text form the third number begins at byte 6; its field also holds the comma, at
            // which Val stops reading. A field behind the end of the record counts as 0.
            const int at = (i - 1) * nw;
            const QByteArray field = record.mid(at, nw);
            int v = 0;
            if (!y.BinaryFormat && !y.GuaranteeSystemName)
                v = int(std::clamp(rt::Val(rt::fromCp1252(field)), -32768.0, 32767.0));
            else if (nw == 1)
                v = field.isEmpty() ? 0 : uint8_t(field.at(0));
            else  // two bytes a number: a packed number, low byte first
                v = (field.size() > 0 ? uint8_t(field.at(0)) : 0) +
                    256 * (field.size() > 1 ? uint8_t(field.at(1)) : 0);
            values.push_back(v);
        }
    }
    int stored = 0;
    for (const int v : values) {
        if (v < 1 || v > c.HighestNumber) {
            invalid = -1;
            // A 0 makes the row invalid without a word. Other bad values are gathered for an own
            // system, for example "50, 63"; in other modes the first one is shown in a message and
            // ends the loop.
            if (v == 0) continue;
            if (c.OwnSystemMode) {
                if (!invalidText.isEmpty()) invalidText += QStringLiteral(", ");
                invalidText += QString::number(v);
                continue;
            }
            int16_t number = int16_t(std::clamp(v, -32768, 32767));
            core::SetInvalidNumbersMessage(number, invalidText, false);
            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
            if (!(c.ContinueFlag != 0 && c.OwnSystemMode)) break;
            continue;
        }
        const int16_t mapped = mapSelection ? c.NumberPool[size_t(v)] : v;
        if (stored + 1 < int(row.size())) row[size_t(++stored)] = mapped;
    }
    if (stored > 1) core::SortIntArray(row, 1, stored, false, false);
}

// With seek = -1 the call only looks for the next row that is not deleted: index moves on to it
// and RecordBuffer holds it, but the row is not filled. Otherwise the row at index is parsed, with
// ok = -1 for a valid one and 0 at the end or for an invalid one.
void ReadSystemRow(std::span<int16_t> row, int32_t& index, int16_t& ok, QString& invalidText, int16_t seek) {
    auto& y = state();
    auto& c = core::state();
    const int w = std::clamp<int>(c.RowWidth, 0, int(row.size()) - 1);
    auto clearRow = [&] {
        for (int i = 1; i <= w; ++i) row[size_t(i)] = 0;
    };
    if (c.PatternSystemFlag) {
        // Patterns follow one another without a separator: index 3 with width 6 begins at 13. No
        // file is read here, so RecordBuffer and the header count play no part.
        const int64_t position = int64_t(index - 1) * std::max<int>(1, y.PatternWidth) + 1;
        int16_t invalid = 0;
        ParseSystemRow(row, QByteArray(), int16_t(w), position, invalidText, invalid);
        ok = rt::flag(invalid == 0 && index >= 1 && index <= y.PatternRowCount);
        return;
    }
    const int64_t l = y.SystemRecordLength;
    while (true) {
        // The header records are passed over: with four of 19 bytes, row 1 begins at 4 * 19 + 1 =
        // 77.
        const int64_t position = (int64_t(index) - 1 + y.HeaderRecordCount) * l + 1;
        bool atEnd = false;
        QByteArray rec = index >= 1 ? readSystemBytes(position, int32_t(l), &atEnd) : QByteArray();
        if (index < 1 || atEnd) {
            ok = 0;
            clearRow();
            return;
        }
        if (y.QuotedRows) rec.replace('"', QByteArray());
        y.RecordBuffer = rec;
        if (seek == -1) {
            if (isDeletedRow(rec)) {
                ++index;
                continue;
            }
            ok = -1;
            return;
        }
        // A deleted row is returned as zeros, and ok keeps the value the caller gave it.
        if (isDeletedRow(rec)) {
            clearRow();
            return;
        }
        int16_t invalid = 0;
        ParseSystemRow(row, rec, int16_t(w), position, invalidText, invalid);
        // One invalid number discards the whole row, so no partly filled row is returned.
        if (invalid != 0) {
            ok = 0;
            clearRow();
        } else {
            ok = -1;
        }
        return;
    }
}

void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode) {
    core::SetSystemFileMessage(-1, kindCode);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    auto& s = core::state();
    // Anything but a clear yes leaves both the file and openFlag as they are.
    if (s.ContinueFlag != -1 || s.AnswerFlag != -1) return;
    const QString path = systemPathOnDisk(s.SystemPath);
    if (!path.isEmpty() && rt::fileExists(path)) {
        // The file is closed under its number before it is deleted. The flag below is cleared even
        // if no file was found.
        rt::FileTable::instance().close(fileNumber);
        rt::deleteFile(path);
    }
    openFlag = 0;
}

}  // namespace numaris::systems
