/*
 * Exports the current slip, or the slips of an own system, as a header file and a data file in the
 * folder that stands for the export drive. ExportSlipsToDisk derives the names, checks the space,
 * builds both files in memory and hands them to writePair, which puts them in place. Systems of
 * the GAR family get a header alone. The code works on the shared print and system state, and
 * ReadPrintRows refills it slip by slip, so the games count has to be restored in between.
 * ContinueFlag is 0 afterwards when the user gave up.
 */
#include "printing/slip_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/progress_box.h"
#include "platform/platform.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/format.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/state.h"

namespace numaris::printing {
namespace {

constexpr int64_t kFullSystemRowBytes = 52;  // as the reading program counts a row
constexpr int64_t kTipBytes = 6;
constexpr int16_t kOwnSystemCommand = 3004;
constexpr int kErrorPathNotFound = 76;

bool ownSystem() {
    return core::state().CommandId == kOwnSystemCommand || core::state().PrintOwnSystemsMode;
}

bool fullSystem() {
    return systems::state().FullSystemPlayFlag;
}

QString drive() {
    const QString path = state().ExportTargetPath;
    return path.size() >= 2 ? path.left(2) : QStringLiteral("A:");
}

QString twoDigits(int n) {
    return QString::number(std::clamp(n, 0, 99)).rightJustified(2, QLatin1Char('0'));
}

// The range text of the files: NumberRange, for schemes the two-digit SelectionCount.
QString rangeText() {
    const systems::State& y = systems::state();
    if (ownSystem() && y.SchemeSystem) return twoDigits(y.SelectionCount);
    return core::state().NumberRange;
}

// A name made of stored texts stays a plain name inside the medium's folder.
QString plainName(QString name) {
    for (const QChar ch : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')}) name.remove(ch);
    return name;
}

// Limits instead of wrapping: 300 becomes 255, where a plain cast would give 44.
uint8_t byteOf(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

// Writes the record's memory as it is, so the layout of the struct is the file format; a changed
// field order or padding changes the files.
template <class T>
void append(QByteArray& bytes, const T& record) {
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Fills exactly width bytes: longer text is cut, shorter text is padded, and no terminator is
// added. "7" in a field of 2 with a blank as fill gives "7 ".
void putText(char* field, int width, const QString& text, char fill) {
    const QByteArray latin = text.toLatin1();
    for (int i = 0; i < width; ++i) field[i] = i < latin.size() ? latin.at(i) : fill;
}

void showPanel() {
    shell::State& sh = shell::state();
    shell::FormControls* form = core::state().OutputForm.get();
    if (!form) return;
    generation::ShowXPlainPanel(form, false);
    const QString line = QStringLiteral(" Daten werden im '") + core::state().ExportTargetName +
                         QStringLiteral("'-Format exportiert....");
    form->XPlainLines = QStringList{line};
    if (auto* s = form->XPlain.surface.get()) {
        s->cls();
        s->setCurrentX(sh.CharWidth);
        s->print(line, true);
    }
    form->notify();
}

// The space check; false when the user gave up or the export can never fit.
bool enoughSpace(const QString& folder, int64_t dataLength) {
    core::State& c = core::state();
    const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
    if (!sys) return true;
    // Asks for 512 bytes more than the data and rounds up to whole blocks: 72 bytes of data make
    // 584, so 1024 are needed.
    const int64_t needed = RoundUpTo512(dataLength + 512);
    for (;;) {
        const int64_t free = sys->freeSpace(folder);
        if (free >= needed) return true;
        // The folder's volume stands for the diskette: what is larger can never fit on it.
        const bool never = needed > sys->totalSpace(folder);
        c.MessageLines[1] = QStringLiteral("Nicht genügend Platz auf Laufwerk ") + drive() + QLatin1Char('!');
        c.MessageLines[2] = QString();
        c.MessageLines[3] = QStringLiteral("Benötigt werden: ") +
                            rt::Format(double(needed), QStringLiteral("#,##0")) + QStringLiteral(" Bytes");
        c.MessageLines[4] = QStringLiteral("Vorhanden sind: ") +
                            rt::Format(double(free), QStringLiteral("#,##0")) + QStringLiteral(" Bytes");
        c.MessageLines[5] = QString();
        c.MessageLines[6] =
            never ? QString::fromUtf8("Der benötigte Platz ist größer als die gesamte Diskettenkapazität!")
                  : QStringLiteral("Legen Sie bitte eine neue Diskette in Laufwerk ") + drive();
        core::ShowMessage(-1, 6, never ? QStringLiteral("FEHLER") : QStringLiteral("HINWEIS"), -1, 2, -1);
        // An export larger than the whole volume ends even after OK, as another try could not
        // succeed; otherwise OK measures the free space again.
        if (never || c.ContinueFlag != -1) {
            c.ContinueFlag = 0;
            return false;
        }
    }
}

// Writes `bytes` beside `path`; the file is renamed over its name only by commit. 0 or the run-time
// number of the failure.
int writeBeside(QSaveFile& file, const QString& path, const QByteArray& bytes) {
    file.setFileName(path);
    // A direct write would change the existing file before commit, so opening fails instead where
    // no file can be written beside it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return rt::FileErrorNumber(file.error(), QFileInfo::exists(path));
    if (file.write(bytes) != bytes.size()) return rt::FileErrorNumber(file.error(), true);
    if (const int fault = rt::injectedRecordFault(path, rt::RecordOp::Write, 0)) return fault;
    return 0;
}

// Both files, or neither: the data file (when there is one) and the header. 0 or a run-time number.
int writePair(const QString& folder, const QString& dataName, const QByteArray& data,
              const QString& headerName, const QByteArray& header) {
    if (!QDir(folder).exists()) return kErrorPathNotFound;
    const QString dataPath = QDir(folder).filePath(dataName);
    const QString headerPath = QDir(folder).filePath(headerName);
    // Both contents are written before the first commit, so a failure while writing leaves the two
    // names untouched: a QSaveFile destroyed without commit drops its temporary file.
    QSaveFile dataFile, headerFile;
    if (!dataName.isEmpty())
        if (const int n = writeBeside(dataFile, dataPath, data)) return n;
    if (const int n = writeBeside(headerFile, headerPath, header)) return n;
    if (!dataName.isEmpty() && !dataFile.commit()) return rt::FileErrorNumber(dataFile.error(), true);
    if (!headerFile.commit()) {
        if (!dataName.isEmpty()) QFile::remove(dataPath);
        return rt::FileErrorNumber(headerFile.error(), true);
    }
    return 0;
}

// The games of the current slip: a full system's last game as one row, else every game.
int writeSlipGames(QByteArray& bytes, bool full) {
    // Positions and games count from 1 in TicketRows; a position beyond its rows reads as 0. The
    // result counts the rows added, not bytes: 12 games of width 6 add 72 bytes and give 12, a
    // full system gives 1.
    const core::State& c = core::state();
    const int games = std::clamp<int>(c.GamesPerTicket, 0, 14);
    const int width = std::clamp<int>(c.RowWidth, 0, 49);
    const auto number = [&c](int position, int game) {
        return size_t(position) < c.TicketRows.size() ? c.TicketRows[size_t(position)][size_t(game)] : 0;
    };
    if (games == 0) return 0;
    if (full) {
        // Every row starts empty: no number of an earlier slip stays behind the row's width.
        SlipExportRow row{};
        for (int i = 1; i <= width; ++i) row.Numbers[i - 1] = byteOf(number(i, games));
        row.RowWidth = static_cast<int16_t>(width);
        row.Flag = 1;
        append(bytes, row);
        return 1;
    }
    for (int g = 1; g <= games; ++g)
        for (int i = 1; i <= width; ++i) bytes.append(static_cast<char>(byteOf(number(i, g))));
    return games;
}

}  // namespace

int64_t RoundUpTo512(int64_t bytes) {
    if (bytes <= 0) return 0;
    // The added 511 lifts a started block to a whole one: 512 stays 512, 513 gives 1024.
    return (bytes + 511) / 512 * 512;
}

SlipExportNames SlipExportFileNames() {
    const core::State& c = core::state();
    const systems::State& y = systems::state();
    SlipExportNames names;
    const QString ticket = core::ZeroPad(c.TicketNumberText, 4);
    // Own systems printed outside their command take the names of that command.
    if (ownSystem()) {
        names.base = twoDigits(y.SelectionCount) + ticket;
        if (y.SchemeSystem && y.GuaranteeSystemName) {
            // The stored file name becomes the base, with the ticket number in place of its family
            // prefix: with ticket "0012", "GAR_AB.CD" gives "0012ABCD".
            QString name = y.CurrentFileName.toUpper();
            name.remove(QLatin1Char('.'));
            if (y.GarFamilyName) {
                name.replace(QStringLiteral("GAR_"), ticket);
                names.garFamily = true;
            } else {
                name.replace(QStringLiteral("SYSTEM"), ticket);
                name.remove(QLatin1Char('_'));
            }
            names.base = name;
        } else {
            // Last three digits of the row count, then the last digit of the selection count and
            // the ticket: 1234 rows, selection 10 and ticket "0012" give "23400012".
            names.base =
                rt::Str(static_cast<int32_t>(std::clamp<int64_t>(y.SystemRowCount, -2147483647, 2147483647)))
                    .right(3) +
                names.base.mid(1);
        }
    } else {
        const QString letter = core::state().CommandId == 3002   ? QStringLiteral("S")
                               : core::state().CommandId == 3003 ? QStringLiteral("B")
                                                                 : QStringLiteral("G");
        names.base = letter + c.NumberRange + c.GameTypeCode.right(1) + ticket;
    }
    names.base = plainName(names.base);
    names.extension = fullSystem() ? QStringLiteral(".ZA0") : QStringLiteral(".Y") + plainName(rangeText());
    return names;
}

void ExportSlipsToDisk(int16_t firstCall) {
    (void)firstCall;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const systems::State& y = systems::state();
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
    showPanel();
    // false keeps the set path of medium B even if its folder is missing, so that writePair can
    // report the missing folder as an error.
    const QString folder = MediumFolder(drive(), false);
    const SlipExportNames names = SlipExportFileNames();
    const bool full = fullSystem();
    const bool own = ownSystem();
    const bool scheme = own && y.SchemeSystem;

    const int64_t count = own ? y.SystemRowCount : c.GamesPerTicket;
    // A planned length from the row count, limited to what a 32-bit field holds: 10 games give 10
    // * 6 + 12 = 72. Without a data file it is 0, and the space check still asks for 512.
    const int64_t dataLength =
        names.garFamily
            ? 0
            : std::clamp<int64_t>(count * (full ? kFullSystemRowBytes : kTipBytes) + 12, 0, INT32_MAX);
    const auto finish = [&sh] {
        generation::HideXPlainPanel(core::state().OutputForm.get());
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
    };
    if (!enoughSpace(folder, dataLength)) return finish();

    // The data file.
    const QString range = rangeText();
    QByteArray data;
    int64_t written = 0;
    bool endedEarly = false;
    if (!names.garFamily) {
        SlipExportData head{};
        putText(head.Kind, 2, full ? QStringLiteral("ST") : QStringLiteral("IT"), ' ');
        if (!full) {
            putText(head.Range, 2, range, ' ');
            putText(head.Banks, 1, QString::number(core::state().BankNumberCount).left(1), ' ');
        }
        head.EofMark = 26;
        head.DataLength = static_cast<int32_t>(dataLength);
        append(data, head);
        if (own) {
            // ReadPrintRows can lower GamesPerTicket for a slip that is not full, so the full
            // count is put back before each slip and after the loop. With 12 games and 30 rows the
            // slips bring 12, 12 and 6; the 6 is below 12 and ends the loop after its games are
            // written.
            const int16_t games = c.GamesPerTicket;
            for (int32_t slip = 1; slip <= core::state().TicketCount; ++slip) {
                c.GamesPerTicket = games;
                systems::ReadPrintRows(slip);
                const bool lastSlip = c.GamesPerTicket < games;
                written += writeSlipGames(data, full);
                if (lastSlip) break;
            }
            c.GamesPerTicket = games;
            // A full system adds at most one row for each slip, so its count is not held against
            // SystemRowCount.
            endedEarly = !full && written < y.SystemRowCount;
        } else {
            written = writeSlipGames(data, full);
        }
    }

    // The header file.
    SlipExportHeader header{};
    std::memcpy(header.Signature, "QN-RFal", 7);
    header.Signature[7] = static_cast<char>(153);
    // A zero ends the name and blanks fill the rest. A name of 12 characters, such as
    // "23400012.Y49", fills the field, and the zero is cut off.
    if (!names.garFamily) putText(header.DataFileName, 12, names.base + names.extension + QChar(0), ' ');
    header.DataKindCode = names.garFamily ? 4 : full ? 6 : 3;
    if (!full) {
        if (names.garFamily) {
            const QString file = y.CurrentFileName;
            const qsizetype at = file.size() - 3;  // the character at position length - 2
            // Counts from A as 0, so C gives 2, while J gives 9 and is stored as 10. A name
            // shorter than three characters gives 0, and so does a character before A, whose
            // negative value byteOf raises.
            int letter = at >= 0 ? file.at(at).toUpper().unicode() - 'A' : 0;
            if (letter == 9) letter = 10;
            header.SystemLetter = byteOf(letter);
        }
        const int selection = std::clamp<int>(scheme ? y.SelectionCount : c.HighestNumber, 0, 49);
        header.SelectionCount = byteOf(selection);
        header.SelectionCountWord = static_cast<int16_t>(selection);
        std::array<int16_t, 50> map{}, order{};
        for (int i = 1; i <= selection; ++i) {
            // Overwrites the shared CurrentRow with 1 to selection, so without a scheme the map
            // gives each number itself.
            if (!scheme) c.CurrentRow[size_t(i)] = static_cast<int16_t>(i);
            map[size_t(i)] = scheme ? c.NumberPool[size_t(i)] : c.CurrentRow[size_t(i)];
            header.SelectionMap[i - 1] = byteOf(map[size_t(i)]);
            order[size_t(i)] = static_cast<int16_t>(i);
        }
        // Sorts map in place, so SelectionMap had to be filled in the loop above; index 0 is
        // unused, hence the 50 places for 49 numbers.
        core::SortIntArray(std::span<int16_t>(map), 1, selection, false, true, std::span<int16_t>(order));
        for (int i = 1; i <= selection; ++i) header.SortedSelectionMap[i - 1] = byteOf(map[size_t(i)]);
        header.BankNumbers = byteOf(core::state().BankNumberCount);
    }
    QByteArray headerBytes;
    append(headerBytes, header);

    // The error step: OK tries again, Abbrechen gives up.
    const QString dataName = names.garFamily ? QString() : names.base + names.extension;
    for (;;) {
        // Both files are complete in memory, so a retry writes the same bytes without reading the
        // system again.
        const int error = writePair(folder, dataName, data, names.base + QStringLiteral(".SPL"), headerBytes);
        if (error == 0) break;
        c.MessageLines[1] = rt::ErrorText(error) + QStringLiteral(" (") + drive() + QLatin1Char(')');
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        if (c.ContinueFlag != -1) {
            c.ContinueFlag = 0;
            return finish();
        }
        showPanel();
    }
    if (endedEarly) {
        // What the system file held is exported; the person learns that it was less, in the words
        // the print run uses for rows that end early.
        c.MessageLines[1] = QStringLiteral("Unerwartetes Ende der Systemzahlen in Schein ") + c.TicketFolder;
        c.MessageLines[2] = QString();
        c.MessageLines[3] = QStringLiteral("Exportiert wurden ") +
                            rt::Format(double(written), QStringLiteral("#,##0")) + QStringLiteral(" von ") +
                            rt::Format(double(y.SystemRowCount), QStringLiteral("#,##0")) +
                            QStringLiteral(" Reihen.");
        core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
        // The files are already in place, so the run goes on whatever the answer to the message
        // was.
        c.ContinueFlag = -1;
    }
    finish();
}

}  // namespace numaris::printing
