/*
 * Keeps two kinds of text file that accompany a system: selection numbers (.EZA), read as
 * free-format entries, and lottery numbers (.LOT), held in records of fixed length, one per slip.
 * PrepareLosFile opens the lottery file and decides whether it is kept, replaced or dropped. After
 * that, WriteLosRow builds and stores a number at LosRecordNo, while ReadLosRecord fetches one and
 * has ParseLosRecord split it. These steps share the open file, the record length set by
 * OpenLosFile, LosBuffer and the running LastLosNumber, so the file must be opened first and
 * LosRecordNo set before each access. Dialogs report a cancelled run through ContinueFlag 0.
 */
#include "systems/companions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/catalogue_systems.h"
#include "core/lines.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "tickets/state.h"

namespace numaris::systems {

namespace {

bool diagnostics() {
    if (core::state().DiagnosticSwitch) return true;
    // The stored setting is consulted only when the switch in memory is off and a platform with
    // settings is installed.
    if (!platform::installed() || !platform::get().settings) return false;
    return platform::get().settings->value(QStringLiteral("DiagnosticSwitch"), false).toBool();
}

// Free-format entries: separated by line ends or commas.
QStringList entriesOf(const QByteArray& content) {
    QString text = rt::fromCp1252(content);
    // Line ends are reduced to one sign before splitting, and blank entries are dropped, so empty
    // lines do not shift the count: "7,12", an empty line and "23" give three entries.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(u',', u'\n');
    QStringList out;
    for (const QString& e : text.split(u'\n')) {
        if (!e.trimmed().isEmpty()) out << e.trimmed();
    }
    return out;
}

QString ticketCompanionPath(const QString& systemPath, const QString& extension) {
    // GetCompanionName changes its argument, so it works on a copy and the caller's system path
    // stays intact.
    QString name = systemPath;
    GetCompanionName(name, extension);
    return core::state().TicketFolder + name;
}

// The line end is the mark of a completely written record; ParseLosRecord relies on it.
bool lineEndAtEnd(const QByteArray& b) {
    return b.size() >= 2 && b.endsWith("\r\n");
}

}  // namespace

// ---- selection numbers ---------------------------------------------------------------------------

void WriteSelectionNumbers() {
    auto& c = core::state();
    // CurrentRow has its numbers at 1 to 49, hence the upper bound.
    const int n = std::clamp<int>(c.NumbersPerTip, 0, 49);
    // A zero among the numbers means an unfinished selection; nothing is written then and a stored
    // file stays as it is.
    for (int i = 1; i <= n; ++i)
        if (c.CurrentRow[size_t(i)] == 0) return;
    QString stored = c.SystemPath;
    // A path without its folder lies in the program folder.
    if (!stored.contains(u'\\')) stored = c.SystemDirList[1] + stored;
    const QString path = systemPathOnDisk(stored);
    if (path.isEmpty()) return;
    QByteArray content;
    for (int i = 1; i <= n; ++i) content += QByteArray::number(c.CurrentRow[size_t(i)]) + "\r\n";
    // The closing empty line does no harm on reading, because entriesOf skips blank entries.
    content += "\r\n";
    const bool written = rt::rebuildFile(path, [&](const QString& temp) {
        QFile f(temp);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    });
    if (!written) rt::RaiseRecordFileError(path, rt::RecordOp::Write, 57, QStringLiteral("Auswahlzahlen"));
}

// Takes a system path and gives back the path of its .EZA file in the ticket folder. The outcome
// is left in DrawPresent: with read 0 it tells whether the file exists, otherwise whether numbers
// can be used.
void OpenSelectionNumbers(QString& path, int16_t read) {
    auto& c = core::state();
    auto& y = state();
    path = ticketCompanionPath(path, QStringLiteral(".EZA"));
    const QString name = path.mid(path.lastIndexOf(u'\\') + 1);
    bool found = false;
    if (!checkPlainSystemName(name)) {
        core::state().DrawPresent = false;
        return;
    }
    const QString disk = systemPathOnDisk(path);
    const bool exists = !disk.isEmpty() && rt::fileExists(disk);
    // An empty file holds no selection, so it is removed and then treated like a missing one;
    // presence is tested again below for that reason.
    if (exists && QFileInfo(disk).size() == 0) {
        rt::deleteFile(disk);
    } else if (exists) {
        // From here on SystemPath names the selection file, which is the path
        // WriteSelectionNumbers writes to.
        c.SystemPath = path;
    }
    const bool present = exists && rt::fileExists(disk);
    if (read != 0) {
        if (present) {
            // In edit mode the stored numbers are loaded only for a selection analysis; otherwise
            // the pool is left as it is.
            if (!y.SelectionEditMode || shell::state().SelectionAnalysis)
                ReadSelectionNumbers(path, y.SelectionCount, std::span<int16_t>(c.NumberPool));
            found = c.ContinueFlag != 0;
        } else if (y.SelectionEditMode) {
            // A new selection starts from zeros without a message, and DrawPresent becomes false.
            c.CurrentRow.fill(0);
            c.NumberPool.fill(0);
        } else {
            if (diagnostics()) {
                c.MessageLines[1] = QStringLiteral("FullFileName = '") + c.SystemPath +
                                    QStringLiteral("', Fehlercode =") + rt::Str(53);
                c.MessageLines[2] = QStringLiteral("FileName = '") + y.CurrentFileName + QStringLiteral("'");
                c.MessageLines[3] = QStringLiteral("File = '") + path + QStringLiteral("', Länge =") +
                                    rt::Str(static_cast<long long>(0));
                c.MessageLines[4] = QStringLiteral("Schein = '") + c.TicketFolder + QStringLiteral("'");
                c.MessageLines[5] = QStringLiteral("CurDir = '") +
                                    QDir::toNativeSeparators(rt::dataFolder()) + QStringLiteral("'");
                core::ShowMessage(-1, 5, QStringLiteral("HINWEIS"), -1, 2, -1);
                if (c.ContinueFlag == 0) {
                    core::state().DrawPresent = false;
                    return;
                }
            }
            core::SetSystemFileMessage(0, 6015);
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
        }
    } else {
        found = present;
    }
    core::state().DrawPresent = found;
}

void ReadSelectionNumbers(const QString& path, int16_t count, std::span<int16_t> numbers) {
    auto& c = core::state();
    auto& y = state();
    std::fill(numbers.begin(), numbers.end(), int16_t(0));
    // Index 0 is unused, so a span of 50 serves at most 49 numbers. The span must hold at least
    // one element, or the upper bound would fall below the lower.
    const int places = std::clamp<int>(count, 0, int(numbers.size()) - 1);
    // When all numbers are selected there is nothing to choose, so 1 to HighestNumber is filled in
    // without opening the file.
    if (count == c.HighestNumber && places == count) {
        for (int i = 1; i <= places; ++i) numbers[size_t(i)] = int16_t(i);
        return;
    }
    QByteArray content;
    const QString disk = systemPathOnDisk(path);
    QFile f(disk);
    // A missing or unreadable file leaves the content empty and ends up as too few numbers below.
    if (!disk.isEmpty() && f.open(QIODevice::ReadOnly)) content = f.read(64 * 1024);
    const QStringList entries = entriesOf(content);
    int read = 0;
    int stored = 0;
    QString rejected;
    bool stoppedEarly = false;
    for (int j = 1; j <= places; ++j) {
        if (j > entries.size()) {
            stoppedEarly = true;
            break;
        }
        const double v = rt::Val(entries.at(j - 1));
        if (v <= 0) {
            stoppedEarly = true;
            break;
        }
        // Counts usable and rejected entries alike, so the message names the first missing place:
        // 4 entries where 6 are wanted pass 5 to it.
        ++read;
        // Too high a number is left out and the next one closes the gap: 3, 50, 7 with a highest
        // number of 49 is stored as 3, 7, and the last place stays 0.
        if (v > c.HighestNumber) {
            if (!rejected.isEmpty()) rejected += u',';
            // The limit keeps the conversion to an integer in range for very large entries.
            rejected += QString::number(qint64(std::min(v, 1e9))).rightJustified(2, u' ');
            continue;
        }
        numbers[size_t(++stored)] = int16_t(v);
    }
    if (stoppedEarly) {
        // A list that is too short is discarded as a whole; in edit mode the caller gets zeros and
        // no message.
        std::fill(numbers.begin(), numbers.end(), int16_t(0));
        if (!y.SelectionEditMode) {
            core::SetTooFewNumbersMessage(int16_t(read + 1));
            BuildSystemHeadline(-1);
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            c.ContinueFlag = 0;
        }
        return;
    }
    if (!rejected.isEmpty()) {
        c.MessageLines[1] = QStringLiteral("Die Auswahl-Zahlen haben unzulässige Zahlen enthalten!");
        c.MessageLines[2] = QStringLiteral(" (") + rejected + QStringLiteral(")");
        c.MessageLines[3] = QString();
        c.MessageLines[4] = QStringLiteral("Diese Zahlen wurden gelöscht und müssen ersetzt werden.");
        core::ShowMessage(-1, 4, c.OwnSystemMode ? QStringLiteral("HINWEIS") : QStringLiteral("FEHLER"), -1,
                          2, -1);
        // An own system may go on, since its numbers can be replaced; any other run stops here.
        c.ContinueFlag = rt::flag(c.OwnSystemMode);
    }
}

// ---- lottery numbers -----------------------------------------------------------------------------

int16_t CalcLosRecordLength() {
    // Digits, comma, digits and the two signs of the line end: 7 and 6 digits make 16 bytes, and 9
    // without the second part. WriteLosRecord must build the same layout, because records are
    // found by multiplication.
    const auto& c = core::state();
    return c.GermanStateActive ? int16_t(c.Spiel77DigitCount + c.Super6DigitCount + 3)
                               : int16_t(c.Spiel77DigitCount + 2);
}

void OpenLosFile() {
    auto& y = state();
    if (y.LosFile) y.LosFile->close();
    y.LosFile.reset();
    y.LosFileOpen = false;
    // At least one character plus the line end, so later divisions and the blank record of
    // ReadLosRecord have a usable length.
    y.LosRecordLength = std::max<int16_t>(3, CalcLosRecordLength());
    y.LosBuffer = QByteArray(y.LosRecordLength, ' ');
    y.LosRecordNo = 1;
    const QString name = y.LosFilePath.mid(y.LosFilePath.lastIndexOf(u'\\') + 1);
    const QString disk = isPlainSystemName(name) ? systemPathOnDisk(y.LosFilePath) : QString();
    if (disk.isEmpty()) return;
    auto f = std::make_shared<QFile>(disk);
    // Opening for reading and writing creates a missing file, so a new one has length 0 until its
    // first record; CloseLosFile removes it if it stays empty.
    if (!f->open(QIODevice::ReadWrite)) return;
    y.LosFile = f;
    y.LosFileLength = f->size();
    y.LosFileOpen = true;
}

void CloseLosFile(int16_t deleteFile) {
    auto& y = state();
    QString disk;
    if (y.LosFileOpen && y.LosFile) {
        y.LosFileLength = y.LosFile->size();
        disk = y.LosFile->fileName();
        y.LosFile->close();
    } else {
        // No file is open, so the length is set to 1 to keep the test for an empty file from
        // deleting anything; only an explicit request does.
        y.LosFileLength = 1;
        disk = systemPathOnDisk(y.LosFilePath);
    }
    y.LosFile.reset();
    y.LosFileOpen = false;
    if ((deleteFile != 0 || y.LosFileLength == 0) && !disk.isEmpty()) QFile::remove(disk);
}

void WriteLosRecord(const QString& text) {
    auto& y = state();
    const auto& c = core::state();
    if (core::state().PrintGeneratedMode) return;
    // Each part is brought to its exact width, and one that is not played becomes blanks, so the
    // positions hold. With both played, "1234567" is stored as "1234567,234567".
    QByteArray rec = c.ExtraLottery1Played ? rt::toCp1252(text).leftJustified(c.Spiel77DigitCount, ' ', true)
                                           : QByteArray(c.Spiel77DigitCount, ' ');
    if (c.GermanStateActive) {
        rec += ',';
        rec += c.ExtraLottery2Played
                   ? rt::toCp1252(text.right(c.Super6DigitCount)).rightJustified(c.Super6DigitCount, ' ')
                   : QByteArray(c.Super6DigitCount, ' ');
    }
    rec += "\r\n";
    y.LosBuffer = rec;
    if (!y.LosFile) return;
    // Records count from 1: with 16 bytes each, record 3 starts at byte 32. The product is formed
    // in 64 bits.
    const int64_t at = int64_t(y.LosRecordNo - 1) * y.LosRecordLength;
    if (at >= 0 && y.LosFile->seek(at)) y.LosFile->write(rec);
    y.LosFile->flush();
}

void BuildLosNumber(QString& text, int32_t& number, int32_t step, int16_t automatic) {
    auto& c = core::state();
    auto& y = state();
    // Zero means that no number is running; text is left unchanged.
    if (number == 0) return;
    number = std::max<int32_t>(number + step, 0);
    const int width = c.ExtraLottery1Played ? c.Spiel77DigitCount : c.Super6DigitCount;
    // A positive result needs no dialog in automatic or edit mode: 123 with step 1 and width 7
    // gives "0000124".
    if (number > 0) {
        text = core::ZeroPad(QString::number(number), width);
        if (y.LosEditMode || automatic != 0) return;
    } else {
        text = rt::Space(width);
        if (y.LosEditMode) return;
    }
    auto& week = generation::serviceState().CurrentTicketWeek;
    // The form is shown for one lottery at a time, so the play flags are changed for the call and
    // put back even when it is cancelled.
    const bool saved1 = c.PlayExtraLottery1;
    const bool saved2 = c.PlayExtraLottery2;
    c.PlayExtraLottery1 = c.NotGluecksspirale && c.ExtraLottery1Played && y.SlipPrinterIsPrinter;
    c.PlayExtraLottery2 = !c.PlayExtraLottery1 && c.PlayExtraLottery2;
    // A float holds whole numbers exactly up to 16777216, which covers seven digits.
    if (y.StoreLosNumbers) week.Factor1 = float(number);
    if (core::state().GenerateMode || week.Factor2 >= 1) week.Factor2 = float(number);
    tickets::state().NoTicketRecord = false;
    draws::ShowSpiel77Form();
    c.PlayExtraLottery1 = saved1;
    c.PlayExtraLottery2 = saved2;
    if (c.ContinueFlag == 0) return;
    const double v = c.ExtraLottery1Played ? week.Factor1 : week.Factor2;
    number = int32_t(std::clamp(v, 0.0, 2.0e9));
    text = core::ZeroPad(QString::number(number), width);
}

void WriteLosRow() {
    auto& y = state();
    // LastLosNumber is the running counter. PrepareLosFile's start value of -1 becomes 0 with step
    // 1, which makes BuildLosNumber ask for the first number; a cancelled form leaves the record
    // unwritten.
    BuildLosNumber(y.LosNumberText, y.LastLosNumber, y.LosNumberCountStep, rt::flag(y.AutoLosNumbers));
    if (core::state().ContinueFlag != 0) WriteLosRecord(y.LosNumberText);
}

void AdvanceLosNumber(QString& text, int16_t width) {
    auto& y = state();
    const double v = rt::Val(text);
    y.LastLosNumber = int32_t(std::clamp(v, -2.0e9, 2.0e9)) + y.LosNumberOffset;
    // Without an offset the stored text is kept exactly, blanks included; LastLosNumber is set in
    // both cases.
    if (y.LosNumberOffset != 0) text = core::ZeroPad(QString::number(y.LastLosNumber), width);
}

namespace {
QByteArray readLosAt(int32_t recordNo, bool* atEnd) {
    // Reports atEnd for a missing file or a position past the end and then returns blanks without
    // a line end. A record cut off at the file's end comes back short with atEnd false.
    auto& y = state();
    *atEnd = true;
    if (!y.LosFile || recordNo < 1) return QByteArray(y.LosRecordLength, ' ');
    const int64_t at = int64_t(recordNo - 1) * y.LosRecordLength;
    if (at >= y.LosFile->size() || !y.LosFile->seek(at)) return QByteArray(y.LosRecordLength, ' ');
    *atEnd = false;
    return y.LosFile->read(y.LosRecordLength);
}
}  // namespace

void ParseLosRecord(QString& recordText, QString& spiel77, QString& super6) {
    auto& y = state();
    const auto& c = core::state();
    y.LastLosNumber = 0;
    spiel77 = rt::Space(c.Spiel77DigitCount);
    super6 = rt::Space(c.Super6DigitCount);
    if (!core::state().DrawEvaluationMode || draws::serviceState().LotteryDrawPresent) {
        int32_t no = y.LosRecordNo;
        y.LosNumberOffset = 0;
        QByteArray buffer = y.LosBuffer;
        // An incomplete record is replaced by the one before it, counted on by the step.
        while (!(buffer.size() == y.LosRecordLength && lineEndAtEnd(buffer)) && no >= 2) {
            // If record 5 and record 4 are incomplete and record 3 holds 0000120, a step of 1
            // gives an offset of 2 and the number 0000122. If even record 1 is incomplete, both
            // texts stay blank.
            --no;
            bool atEnd = false;
            buffer = readLosAt(no, &atEnd);
            y.LosNumberOffset += y.LosNumberCountStep;
        }
        if (buffer.size() == y.LosRecordLength && lineEndAtEnd(buffer)) {
            const QString text = rt::fromCp1252(buffer);
            // The second lottery comes first, so that with both played LastLosNumber ends up with
            // the number of the first.
            if (c.ExtraLottery2Played) {
                super6 = rt::Mid(text, c.Spiel77DigitCount + 2, c.Super6DigitCount);
                AdvanceLosNumber(super6, c.Super6DigitCount);
            }
            if (c.ExtraLottery1Played) {
                spiel77 = text.left(c.Spiel77DigitCount);
                AdvanceLosNumber(spiel77, c.Spiel77DigitCount);
            } else {
                // With only the second lottery played, callers still find its number in the first
                // text.
                spiel77 = super6;
            }
        }
    }
    // BuildLosNumber adds the step before using the number, so it is taken off here: 123 with step
    // 1 leaves 122, and the next build gives 123 again.
    y.LastLosNumber -= y.LosNumberCountStep;
    recordText = c.ExtraLottery2Played ? spiel77 + QStringLiteral(",") + super6 : spiel77;
}

void ReadLosRecord(QString& spiel77, QString& super6) {
    auto& y = state();
    bool atEnd = false;
    QByteArray rec = readLosAt(y.LosRecordNo, &atEnd);
    // The blank record gets a line end so that ParseLosRecord accepts it as complete and does not
    // count on from an earlier record.
    if (atEnd) rec = QByteArray(y.LosRecordLength - 2, ' ') + "\r\n";
    y.LosBuffer = rec;
    QString text;
    ParseLosRecord(text, spiel77, super6);
}

void ReadLosPlayedFlags() {
    auto& c = core::state();
    auto& d = draws::serviceState();
    // Set beforehand because ParseLosRecord would otherwise return blanks during a draw
    // evaluation; the real value follows from the two parts below.
    d.LotteryDrawPresent = true;
    c.ExtraLottery1Played = c.ExtraLottery2Played = true;  // read both parts of the record
    QString spiel77;
    QString super6;
    ReadLosRecord(spiel77, super6);
    c.ExtraLottery1Played = rt::Val(spiel77) != 0;
    c.ExtraLottery2Played = rt::Val(super6) != 0;
    d.LotteryDrawPresent = c.ExtraLottery1Played || c.ExtraLottery2Played;
}

void ReadTicketLosRow() {
    auto& y = state();
    const auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    ReadPrintRows(core::state().PrintTicketIndex);
    double b = 0;
    double a = 0;
    if (y.LosFileOpen) {
        // Slip and record share their number; without an open file both values stay 0.
        y.LosRecordNo = core::state().PrintTicketIndex;
        QString spiel77;
        QString super6;
        ReadLosRecord(spiel77, super6);
        b = rt::Val(spiel77);
        a = rt::Val(super6);
    }
    const bool superzahl = core::state().SuperzahlActive;
    week.Factor1 = float(b);
    week.Factor2 = float(a);
    // The first number decides unless it is below 1, in which case the second one stands in.
    week.Factor3 = superzahl ? float(b < 1 ? a : b) : 0.0f;
    week.ThirdMarker = superzahl ? int16_t(12345) : int16_t(0);
    Q_UNUSED(c);
    shell::UpdateProgressBox(-1);
}

void PrepareLosFile() {
    auto& y = state();
    auto& c = core::state();
    const bool multiPrint = core::state().PrintOwnSystemsMode && core::state().MultiTicketRun;
    // A print run over several own systems carries the running number from one system to the next;
    // any other run begins anew.
    if (!multiPrint) y.LastLosNumber = -1;
    QString name = y.CurrentFileName;
    GetCompanionName(name, QStringLiteral(".LOT"));
    y.LosFilePath = c.TicketFolder + name;
    OpenLosFile();
    bool closed = false;
    if (y.LosFileLength > 0) {
        // Printing never continues an old number file unasked: it is deleted when numbers are
        // stored or several systems are printed, and otherwise the user decides.
        if (core::state().PrintCommandMode) {
            if (y.StoreLosNumbers) {
                CloseLosFile(-1);
                OpenLosFile();
            } else if (multiPrint) {
                CloseLosFile(-1);
                closed = true;
            } else {
                core::AskDeleteExistingFile(c.ExtraLotteryName);
                core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
                if (c.ContinueFlag == 0) return;
                if (c.AnswerFlag == -1) {
                    CloseLosFile(-1);
                    closed = true;
                }
            }
        } else {
            ReadLosPlayedFlags();
        }
        if (!c.OwnSystemMode) y.LosRecordNo = core::state().FirstTicketNumber;
        // Counts whole records only: 50 bytes at 16 each make 3. If they cover all slips, the file
        // stays open for reading.
        y.G77TicketNumber = y.LosRecordLength > 0 ? int32_t(y.LosFileLength / y.LosRecordLength) : 0;
        if (!closed && y.G77TicketNumber >= core::state().TicketCount) return;
    }
    // With too few records only a storing print run or edit mode goes on with the file. Otherwise
    // it is closed, an empty one is removed, and the run goes on without lottery numbers.
    if (!((core::state().PrintCommandMode && y.StoreLosNumbers) || y.LosEditMode)) {
        CloseLosFile(0);
        c.ExtraLottery1Played = c.ExtraLottery2Played = false;
        y.G77TicketNumber = 0;
    }
}

void BuildSystemHeadline(int16_t print) {
    auto& y = state();
    const auto& c = core::state();
    if (!y.SystemFileOpen) return;
    const QString n = rt::Format(double(y.SystemRowCount), QStringLiteral("#,##0"));
    const QString t = rt::Format(double(core::state().TicketCount), QStringLiteral("#,##0"));
    // More numbers selected than one game takes: with 10 numbers, 6 per game, 12 games and 2 slips
    // the line reads "Auswahl-System: 'ABC' (10 Zahlen/12 Spiele/2 Schein(e))".
    const bool bigScheme =
        y.SchemeSystem && y.SelectionCount > c.NumbersPerGame && !core::state().DrawEvaluationMode;
    QString line = (bigScheme ? QStringLiteral("Auswahl-System: '") : QStringLiteral("System: '")) +
                   c.SystemName + QStringLiteral("' (");
    if (y.LosEditMode) {
        line += n + QStringLiteral(" Spielreihen/") + t + QStringLiteral(" Schein(e)");
    } else {
        if (y.SchemeSystem) line += QString::number(y.SelectionCount) + QStringLiteral(" Zahlen/");
        line += n + (y.SystemRowCount == 1 ? QStringLiteral(" Spiel") : QStringLiteral(" Spiele"));
        if (!core::state().StatisticsCommand)
            line += QStringLiteral("/") + t + QStringLiteral(" Schein(e)");
        else if (y.SystemPlayFlag)
            line += QStringLiteral("/") +
                    rt::Format(double(y.SystemRowCount) * y.PlayedRowCount, QStringLiteral("#,##0")) +
                    QStringLiteral(" Spielreihen");
    }
    if (c.HalvoSystemActive)
        line += QStringLiteral(" -- Filter:") + rt::Str(y.HalvoLowerLimit) + QStringLiteral(",") +
                rt::Str(y.HalvoUpperLimit);
    line += QStringLiteral(")");
    // The line is stored in any case; print only decides whether it is shown at once.
    core::state().HeadLines[1] = line;
    if (print != 0) shell::PrintHeadLines(1, 1);
}

}  // namespace numaris::systems
