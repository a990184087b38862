/*
 * Keeps the side files of the Halvo systems: the number counts, the filter values with their two
 * limits, and the RELAT text that tells which filter numbers a sub-system used. The file names are
 * built from the current game settings, so these must be set before any call. Values pass between
 * the files and the shared systems state, where BankNumbers holds the filter values and
 * HalvoNumberFrequency the counts. Reading the values also derives the scaled limits from the
 * stored ones. DeleteSubSystems removes the sub-systems with their side files, and
 * GetSubSystemInfo turns names and RELAT records into display text.
 */
#include "systems/halvo_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/page_header.h"
#include "shell/state.h"
#include "statistics/rebuild.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

namespace numaris::systems {

namespace {

// The last two bytes of a record are its CR LF.
constexpr int kRelatTextLength = kRelatRecordLength - 2;
constexpr int kCountFileNo = 13;

QString halvoName(const QString& kind) {
    const auto& c = core::state();
    return QStringLiteral("00-HALVO") + kind + c.NumberRange + c.GameFormLetter + c.CountryFileExt;
}

// A stored folder text ("00001\", "00001" or "") as a real folder.
QString folderOnDisk(const QString& folder) {
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(u'\\')) f += u'\\';
    return systemDirOnDisk(f);
}

// With withExtra the message offers a further button for entering the values; AccessValueFile
// reads the choice from ExtraAnswer afterwards.
void valueNotice(const QString& tail, bool withExtra) {
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("Filterwerte ") + QStringLiteral(" für ") +
                        QStringLiteral(" Schein ") + c.TicketNumberText + tail;
    if (withExtra) c.ExtraButtonCaption = QStringLiteral("Filterwerte ") + QStringLiteral(" &eingeben");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
}

// Splitting leaves an empty last element after a closing line end, and that one is dropped: "5",
// CR LF, "7", CR LF gives two lines, not three. An empty file gives none, so a line count can be
// compared with the numbers expected.
QStringList valueLines(const QByteArray& content) {
    QString text = rt::fromCp1252(content);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Clamps before the cast, since converting a floating value outside the target range is undefined
// in C++; 40000 becomes 32767.
int16_t value16(const QString& line) {
    return int16_t(std::clamp(rt::Val(line.trimmed()), -32768.0, 32767.0));
}
int32_t value32(const QString& line) {
    return int32_t(std::clamp(rt::Val(line.trimmed()), -2147483648.0, 2147483647.0));
}

// The content goes to the temporary path that rebuildFile hands in. A failed open or a short write
// is reported to it as false.
bool writeWhole(const QString& path, const QByteArray& content) {
    return rt::rebuildFile(path, [&](const QString& temp) {
        QFile f(temp);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    });
}

}  // namespace

QString GetHalvoCountName() {
    return halvoName(QStringLiteral("COUNT"));
}
QString GetHalvoValueName() {
    return halvoName(QStringLiteral("WERTE"));
}
QString GetHalvoRelatName() {
    return halvoName(QStringLiteral("RELAT"));
}

// A readFlag other than 0 loads the counts, 0 stores them. With ticketFlag the file is in the
// ticket folder and has one record per CompareThreshold value, otherwise it is in the data folder
// and record 1 is used. After a read, valid is -1 only if a marked record was found; otherwise it
// is 0 and the counts in memory are untouched.
void AccessCountFile(int16_t readFlag, int16_t ticketFlag, int16_t& valid) {
    auto& y = state();
    const auto& c = core::state();
    const QString folder = ticketFlag != 0 ? folderOnDisk(c.TicketFolder) : rt::dataFolder();
    if (folder.isEmpty()) {
        valid = 0;
        return;
    }
    const QString path = rt::resolvePath(GetHalvoCountName(), folder);
    // Records count from 1, so threshold 0 is record 1. Widening before the addition keeps it from
    // overflowing.
    const int64_t record = ticketFlag != 0 ? int64_t(core::state().CompareThreshold) + 1 : 1;
    if (readFlag != 0) {
        valid = 0;
        if (!rt::fileExists(path)) return;  // nothing stored; no empty file is left behind
        rt::RecordFile f;
        if (!f.open(path, kCountRecordLength, true)) return;
        CountRecord r{};
        // Only a Marker of -1 vouches for the counts; a record cleared because of an overflow
        // carries 0 and is passed over.
        if (record >= 1 && f.get(record, r) && r.Marker == -1) {
            valid = -1;
            // Number i is stored at index i - 1, and the record is used for 49 numbers at most.
            for (int i = 1; i <= std::min<int>(c.HighestNumber, 49); ++i)
                y.HalvoNumberFrequency[size_t(i)] = r.Counts[i - 1];
        }
        return;
    }
    valid = -1;
    CountRecord r{};
    r.Marker = -1;
    for (int i = 1; i <= std::min<int>(c.HighestNumber, 49); ++i) {
        const int32_t n = y.HalvoNumberFrequency[size_t(i)];
        // A count beyond the 16-bit field is not stored: readers count the rows again.
        if (n > 32767 || n < -32768) {
            // Also discards the counts already copied for the lower numbers, so no partial set is
            // stored.
            r = CountRecord{};
            r.Marker = 0;
            break;
        }
        r.Counts[i - 1] = int16_t(n);
    }
    rt::RecordFile f;
    if (record < 1) return;
    if (!f.open(path, kCountRecordLength))
        rt::RaiseRecordFileError(path, rt::RecordOp::Open, f.errorNumber(), QStringLiteral("Halvo"));
    rt::PutRecord(f, record, r, QStringLiteral("Halvo"));
}

// The limits are meant for a row of NumbersPerGame numbers and are stretched to the row width.
// With 6 per game and a width of 10, 1050 and 1100 become 1750 and 1833. The unscaled limits stay
// as they are, so calling this again does not scale twice. A NumbersPerGame of 0 gives the factor
// 1 instead of a division by zero.
void ScaleHalvoLimits() {
    auto& y = state();
    const auto& c = core::state();
    const float r = c.NumbersPerGame != 0 ? float(c.RowWidth) / float(c.NumbersPerGame) : 1.0f;
    y.HalvoScaledUpperLimit = rt::CLng(double(float(y.HalvoUpperLimit) * r));
    y.HalvoScaledLowerLimit = rt::CLng(double(float(y.HalvoLowerLimit) * r));
}

namespace {

void storeValueFile() {
    auto& y = state();
    const auto& c = core::state();
    const QString path = rt::resolvePath(GetHalvoValueName());
    QByteArray content;
    for (int i = 1; i <= std::min<int>(c.HighestNumber, 49); ++i)
        content += rt::toCp1252(rt::Str(y.BankNumbers[size_t(i)])) + "\r\n";
    content += rt::toCp1252(rt::Str(y.HalvoLowerLimit)) + "\r\n";
    content += rt::toCp1252(rt::Str(y.HalvoUpperLimit)) + "\r\n";
    if (!path.isEmpty()) writeWhole(path, content);
}

}  // namespace

// Borrows the statistics editor for the input: the flags set here switch its mode, and the result
// comes back in NumberGap. BankNumbers and the value file change only if ContinueFlag is -1 after
// the editor; otherwise the old values stay.
void EnterHalvoValues() {
    auto& y = state();
    auto& c = core::state();
    const int high = std::clamp<int>(c.HighestNumber, 0, 49);
    core::state().StatisticsEditMode = true;
    c.ShowBasisLine = false;
    // Lists the numbers in their natural order, 1 to high; index 0 is unused.
    c.FrequencyRankOrder.assign(size_t(high) + 1, 0);
    for (int i = 1; i <= high; ++i) c.FrequencyRankOrder[size_t(i)] = int16_t(i);
    core::state().StatisticsGroup = true;
    const bool halvo = c.HalvoSystemActive;
    // Set just for the editor call and then restored, since the current system need not be a Halvo
    // one.
    c.HalvoSystemActive = true;  // the editor's value mode
    statistics::UpdateStatistics();
    c.HalvoSystemActive = halvo;
    core::state().StatisticsGroup = false;
    core::state().StatisticsEditMode = false;
    c.ShowBasisLine = true;
    if (c.ContinueFlag == -1) {
        for (int i = 1; i <= high; ++i)
            y.BankNumbers[size_t(i)] =
                size_t(i) < c.NumberGap.size()
                    ? int16_t(std::clamp<int32_t>(c.NumberGap[size_t(i)], -32768, 32767))
                    : int16_t(0);
        storeValueFile();
    }
    c.ContinueFlag = 0;
    shell::SetWideOutput(0);
}

// Mode 0 loads the values and limits; any other mode stores only the limits and keeps the value
// lines as they are in the file.
void AccessValueFile(int16_t mode) {
    auto& y = state();
    auto& c = core::state();
    y.ValueFilePath = GetHalvoValueName();
    const QString path = rt::resolvePath(y.ValueFilePath);
    const int high = std::clamp<int>(c.HighestNumber, 0, 49);
    if (mode != 0) {
        QByteArray content;
        QFile f(path);
        if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) content = f.readAll();
        f.close();
        // Finds the end of the value lines by counting high line ends. What follows, the old
        // limits, is dropped and replaced by the current ones. If the file ends sooner, all of it
        // is kept.
        int end = 0;
        for (int line = 0; line < high; ++line) {
            const int at = int(content.indexOf("\r\n", end));
            if (at < 0) {
                end = int(content.size());
                break;
            }
            end = at + 2;
        }
        QByteArray out = content.left(end);
        // A last value without a line end would otherwise run together with the lower limit.
        if (!out.isEmpty() && !out.endsWith("\r\n")) out += "\r\n";
        out +=
            QByteArray::number(y.HalvoLowerLimit) + "\r\n" + QByteArray::number(y.HalvoUpperLimit) + "\r\n";
        if (!path.isEmpty()) writeWhole(path, out);
        return;
    }
    const bool statisticsEdit = core::state().StatisticsEditMode;
    // Defaults come first, so whatever the file lacks keeps a usable value: each number stands for
    // itself, and the limits are 1050 and 1100.
    y.HalvoLowerLimit = 1050;
    y.HalvoUpperLimit = 1100;
    for (int i = 1; i <= high; ++i) y.BankNumbers[size_t(i)] = int16_t(i);
    if (path.isEmpty() || !rt::fileExists(path)) {
        // While the statistics are being edited, a missing file is no reason to ask; the defaults
        // are scaled and used.
        if (!statisticsEdit) {
            valueNotice(QStringLiteral(" nicht vorhanden!"), true);
            if (c.ExtraAnswer != -1) {
                c.ContinueFlag = 0;
                return;
            }
            EnterHalvoValues();
            if (c.ContinueFlag != -1) return;
        }
        ScaleHalvoLimits();
        return;
    }
    QFile f(path);
    QByteArray content;
    if (f.open(QIODevice::ReadOnly)) content = f.read(1024 * 1024);
    const QStringList lines = valueLines(content);
    const int values = std::min<int>(high, int(lines.size()));
    for (int i = 1; i <= values; ++i) y.BankNumbers[size_t(i)] = value16(lines.at(i - 1));
    // A short file is reported and ContinueFlag becomes 0, yet the values read so far, the
    // defaults for the rest and the scaled limits are still set.
    if (values < high && !statisticsEdit) {
        valueNotice(QStringLiteral(" hat nicht genügend Werte!"), false);
        c.ContinueFlag = 0;
    }
    // The list counts from 0, so lines.at(high) is the line just after the last value.
    if (lines.size() > high) y.HalvoLowerLimit = value32(lines.at(high));
    if (lines.size() > high + 1) y.HalvoUpperLimit = value32(lines.at(high + 1));
    ScaleHalvoLimits();
}

// Needs the RELAT file to be open under RelatFileNo; without it, or with a text too long for the
// record, nothing is written. Blanks fill the text to the fixed length, which GetSubSystemInfo
// relies on when it computes where a record starts.
void WriteRelatRecord(int16_t record, const QString& text) {
    const QByteArray bytes = rt::toCp1252(text);
    if (bytes.size() > kRelatTextLength || record < 1) return;
    rt::RecordFile* f = rt::FileTable::instance().file(state().RelatFileNo);
    if (!f) return;
    const QByteArray rec = bytes.leftJustified(kRelatTextLength, ' ') + "\r\n";
    if (!f->put(record, rec.constData()))
        rt::RaiseRecordFileError(*f, rt::RecordOp::Write, QStringLiteral("Halvo"));
}

// The notice is opened and closed by separate flags, so several calls can run under one message:
// the first shows it, the last closes it together with the busy cursor.
void DeleteSubSystems(const QString& folder, int16_t showNotice, int16_t closeNotice) {
    auto& c = core::state();
    shell::MainView* view = shell::mainView();
    if (showNotice != 0) {
        c.MessageLines[1] = QStringLiteral("Vorhandene Unter-Systeme werden gelöscht...");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 0, 0);
        if (view) view->SetBusyCursor(true);
    }
    const QString dir = folderOnDisk(folder);
    int deleted = 0;
    if (!dir.isEmpty()) {
        // The ? stands for a further character after 00-HALVO, which sets the sub-systems apart
        // from the plain 00-HALVO.DAT.
        for (const QString& name : rt::listFiles(dir, QStringLiteral("00-HALVO?*.DAT")))
            if (rt::deleteFile(dir + u'/' + name)) ++deleted;
        // The count and RELAT files describe the sub-systems, so they go only if at least one of
        // those was really deleted.
        if (deleted > 0) {
            for (const QString& name : {GetHalvoCountName(), GetHalvoRelatName()}) {
                const QString path = rt::resolvePath(name, dir);
                rt::RecordFile* open = rt::FileTable::instance().file(state().RelatFileNo);
                if (open && QFileInfo(open->path()) == QFileInfo(path))
                    continue;  // the open RELAT file stays
                if (!path.isEmpty() && rt::fileExists(path)) rt::deleteFile(path);
            }
        }
    }
    if (closeNotice != 0) {
        core::CloseMessage();
        if (view) view->SetBusyCursor(false);
    }
}

QString GetHalvoGeneratedText() {
    const QString path = rt::resolvePath(QStringLiteral("00-HALVO.DAT"));
    if (path.isEmpty() || !rt::fileExists(path)) return QString();
    const QString when = QFileInfo(path).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // Cuts the seconds off, with no rounding: 14:07:59 is shown as 14:07.
    return QStringLiteral("Generiert am ") + when.left(when.size() - 3);
}

// Appends to text and never clears it. The current file name decides the case: a guarantee system,
// a Halvo file or a Kombi pattern. In the first and last, patternIndex receives the matching
// index; otherwise it stays -1.
void GetSubSystemInfo(QString& text, int16_t& patternIndex) {
    auto& y = state();
    const auto& c = core::state();
    const QString& name = y.CurrentFileName;
    const QString cr = QString(QChar(13));
    patternIndex = -1;
    if (y.GuaranteeSystemName) {
        const auto& tails = y.SystemFamilyName ? y.VewSystemNames : y.VewGarNames;
        for (int i = 1; i <= 9; ++i) {
            // An empty name is contained in every string and would match at once, so it is
            // skipped.
            if (!tails[size_t(i)].isEmpty() && name.contains(tails[size_t(i)])) {
                patternIndex = int16_t(i);
                text += cr + QStringLiteral(" ") + QStringLiteral("(Entspricht VEW") +
                        rt::Str(y.PatternRowCounts[size_t(i)][6]) + QStringLiteral(", System Nr.") +
                        rt::Str(y.PatternSystemCodes[size_t(i)][6]) + QStringLiteral(")");
                return;
            }
        }
        return;
    }
    if (name.contains(QStringLiteral("00-HALVO"))) {
        QString stem = name;
        stem.remove(QStringLiteral(".DAT"));
        QString info;
        // "00-HALVO" alone has 8 characters. Anything longer is a sub-system, explained by the
        // RELAT file; the plain name gets the time of its generation.
        if (stem.size() > 8) {
            // The RELAT text is kept between calls, so a listing does not read it again for each
            // name. In ManageSystemsMode it is read afresh each time.
            if (y.RelatInfoCache.FileText.isEmpty() || y.ManageSystemsMode) {
                const QString dir = folderOnDisk(c.TicketFolder);
                const QString path = dir.isEmpty() ? QString() : rt::resolvePath(GetHalvoRelatName(), dir);
                QFile f(path);
                if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) {
                    const QByteArray all = f.read(4 * 1024 * 1024);
                    // Code page 1252 has one character per byte, so record offsets in the file
                    // hold for the text too.
                    y.RelatInfoCache.FileText = rt::fromCp1252(all);
                    const QString& t = y.RelatInfoCache.FileText;
                    // The whole of record 2 with its time, and record 3 as stored.
                    const QString record2 = t.mid(kRelatRecordLength, kRelatTextLength).trimmed();
                    QString record3 = t.mid(2 * kRelatRecordLength, kRelatRecordLength);
                    const int crlf = record3.indexOf(QStringLiteral("\r\n"));
                    if (crlf >= 0) record3.truncate(crlf);
                    y.RelatInfoCache.HeadText = record2 + QStringLiteral("\r\n") + QStringLiteral(" ") +
                                                record3 + QStringLiteral("\r\n") +
                                                QStringLiteral(" Verwendete Filter-Zahlen: ");
                }
            }
            const QString& t = y.RelatInfoCache.FileText;
            const int at = t.isEmpty() ? -1 : t.indexOf(stem);
            if (at >= 0) {
                // Rounds the place of the hit down to the start of its record: a name found 20
                // characters into the fourth record gives 3 * kRelatRecordLength. The filter text
                // is what stands from there to the separator, or to the name if no separator comes
                // before it.
                const int start = (at / kRelatRecordLength) * kRelatRecordLength;
                const int sep = t.indexOf(QStringLiteral("  ---  "), start);
                const QString filter =
                    sep >= 0 && sep < at ? t.mid(start, sep - start) : t.mid(start, at - start);
                info = y.RelatInfoCache.HeadText + filter;
            } else if (rt::Val(stem.mid(8)) == 0) {
                // A sub-system not listed in RELAT whose suffix has the value 0, such as 000, is
                // described as using all numbers. Any other unlisted name leaves info empty, and
                // nothing is appended.
                info = y.RelatInfoCache.HeadText + QStringLiteral("Alle");
            }
        } else {
            info = GetHalvoGeneratedText();
        }
        if (!info.isEmpty()) text += QStringLiteral("\r\n") + QStringLiteral(" ") + info;
        return;
    }
    for (int i = 1; i <= 10; ++i) {
        if (name.contains(y.KombiFileNames[size_t(i)])) {
            patternIndex = int16_t(i);
            // The number is shown with two digits, so 7 appears as 07.
            text += cr + QStringLiteral(" ") + QStringLiteral("(Entspricht Kombi-Plus ") +
                    QString::number(y.PatternSystemCodes[size_t(i)][8]).rightJustified(2, u'0') +
                    QStringLiteral(")");
            return;
        }
    }
}

}  // namespace numaris::systems
