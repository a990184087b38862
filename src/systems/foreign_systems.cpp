/*
 * Turns system tables of other programs into own system files. ConvertForeignSystem lets the user
 * choose a file, loads it whole and hands the bytes to the reader for the chosen format. The
 * readers work on their arguments alone and return a ForeignSystem that carries either an error or
 * checked rows. writeOwnSystem then passes the rows one at a time through the shared CurrentRow
 * buffer to the system-file writers, after path, width and record geometry have been set in that
 * order. ContinueFlag steers the command: -1 goes on to the next choice, another value ends it.
 */
#include "systems/foreign_systems.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <optional>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_rows.h"

namespace numaris::systems {

namespace {

// Beyond any game's row width and numbers; a table claiming more is damaged.
constexpr int kMostWidth = 49;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A whole-number text (blanks around allowed); nothing else is a number.
std::optional<int64_t> toNumber(QByteArray text) {
    // Blanks go first, so the length limit below counts the text itself.
    text = text.trimmed();
    // Twelve characters, a sign included, stay far inside 64 bits, so the conversion cannot
    // overflow and callers can compare the result before narrowing it.
    if (text.isEmpty() || text.size() > 12) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// The free-format reader: values separated by commas, blanks or line ends; a text value may stand
// in quotes.
class FreeReader {
  public:
    explicit FreeReader(const QByteArray& b) : b_(b) {}

    // True when only blanks and line ends are left.
    bool atEnd() const {
        // Looks ahead without moving pos_, so a caller can ask between rows and then read on from
        // the same place.
        for (qsizetype i = pos_; i < b_.size(); ++i)
            if (!isBlankOrEnd(b_[i])) return false;
        return true;
    }
    // Yields nothing at the end of the data or for a quote that is not closed. An empty field is
    // still a value: in "3,,5" the second call returns an empty text, which number() then refuses.
    std::optional<QByteArray> text() {
        skipBlanks();
        if (pos_ >= b_.size()) return std::nullopt;
        QByteArray out;
        if (b_[pos_] == '"') {
            const qsizetype close = b_.indexOf('"', pos_ + 1);
            if (close < 0) return std::nullopt;
            // Commas and blanks between the quotes stay part of the value.
            out = b_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            const qsizetype start = pos_;
            // A blank ends an unquoted value just as a comma does, so "12 5" gives two values.
            while (pos_ < b_.size() && b_[pos_] != ',' && b_[pos_] != '\r' && b_[pos_] != '\n' &&
                   b_[pos_] != ' ' && b_[pos_] != '\t')
                ++pos_;
            out = b_.mid(start, pos_ - start);
        }
        endOfValue();
        return out;
    }
    std::optional<int64_t> number() {
        const auto t = text();
        if (!t) return std::nullopt;
        return toNumber(*t);
    }

  private:
    static bool isBlankOrEnd(char ch) {
        // The byte 1A is the end-of-file mark of DOS texts. atEnd() accepts it, but skipBlanks()
        // does not, so where a value is still expected the mark is read as text and fails as a
        // number.
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\x1a';
    }
    void skipBlanks() {
        // Line ends are skipped too, so the values of one row may run over several lines.
        while (pos_ < b_.size() &&
               (b_[pos_] == ' ' || b_[pos_] == '\t' || b_[pos_] == '\r' || b_[pos_] == '\n'))
            ++pos_;
    }
    // After a value: blanks, then one comma or one line end.
    void endOfValue() {
        while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t')) ++pos_;
        // One comma is taken and no more; a second one directly after it then stands for an empty
        // value.
        if (pos_ < b_.size() && b_[pos_] == ',') {
            ++pos_;
        } else if (pos_ < b_.size() && b_[pos_] == '\r') {
            // CR and LF together count as one line end.
            ++pos_;
            if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
        } else if (pos_ < b_.size() && b_[pos_] == '\n') {
            ++pos_;
        }
    }

    // A reference, not a copy: the byte array must outlive the reader. The readers below keep to
    // this by making the reader a local over their own parameter.
    const QByteArray& b_;
    qsizetype pos_ = 0;
};

QByteArray firstLine(const QByteArray& file) {
    // Without a line feed the whole file is the first line.
    qsizetype end = file.indexOf('\n');
    QByteArray line = end < 0 ? file : file.left(end);
    // The CR is dropped so that it does not count towards the line length that ReadPennavoSystem
    // tests.
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

ForeignSystem fail(ForeignError e) {
    // Starts from a fresh result, so rows read before the error do not reach the caller.
    ForeignSystem s;
    s.error = e;
    return s;
}

bool inRange(int64_t v, int16_t highest) {
    // Compares in 64 bits; callers narrow to int16_t after this test, so a large value cannot wrap
    // into the allowed range. Zero and negative numbers are refused.
    return v >= 1 && v <= highest;
}

}  // namespace

bool AnalyseFirstLine(const QString& line, bool csv, QChar& separator, int16_t& rowWidth,
                      ForeignError& error) {
    // The separator is the first character that is not a digit. For CSV, blanks are passed over in
    // that search; for free format a blank can itself be the separator. "1 2 3" therefore has
    // width 3 as free format and no separator as CSV.
    const QString t = line.trimmed();
    separator = QChar();
    for (const QChar ch : t) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) continue;
        if (csv && ch == QLatin1Char(' ')) continue;
        separator = ch;
        break;
    }
    // An empty line or a single number ends here, so a table one number wide is not accepted.
    if (separator.isNull()) {
        error = ForeignError::NoSeparator;
        return false;
    }
    // A separator at the end would count as one more column without a value: "1;2;3;" would come
    // out four wide.
    if (t.endsWith(separator)) {
        error = ForeignError::BadStructure;
        return false;
    }
    // Counts runs of the separator rather than single characters, so columns padded with blanks
    // keep their width: "1  2   3" has two runs and gives width 3.
    int count = 0;
    bool inRun = false;
    for (const QChar ch : t) {
        if (ch == separator) {
            if (!inRun) ++count;
            inRun = true;
        } else {
            inRun = false;
        }
    }
    // The width is checked as an int, before it is narrowed below.
    if (count + 1 > kMostWidth) {
        error = ForeignError::BadStructure;
        return false;
    }
    rowWidth = static_cast<int16_t>(count + 1);
    error = ForeignError::None;
    return true;
}

ForeignSystem ReadPennavoSystem(const QByteArray& file, int16_t rowWidth, int16_t highest) {
    // The length of the first line tells the format, so a wrong file gets its own message before
    // any value is parsed.
    if (firstLine(file).size() < 80) return fail(ForeignError::NotPennavo);
    FreeReader in(file);
    ForeignSystem s;
    // The order of these reads is the file's layout. Values that are not used later must still be
    // read, because each read moves the reader on to the next one.
    const auto rows = in.number();
    const auto v2 = in.number();
    const auto v3 = in.number();
    const auto n = in.number();
    const auto v5 = in.number();
    const auto v6 = in.text();
    const auto code = in.number();
    // The seven reads are judged together; none of their values is used before this line.
    if (!rows || !v2 || !v3 || !n || !v5 || !v6 || !code) return fail(ForeignError::BadStructure);
    if (*code != 1 && *code != 3) {
        s.error = ForeignError::UnknownCode;
        // Clamped so that the message can show the code even when the file's number does not fit
        // 32 bits.
        s.code = int32_t(std::clamp<int64_t>(*code, INT32_MIN, INT32_MAX));
        return s;
    }
    s.code = int32_t(*code);
    if (!inRange(*n, highest) || rowWidth < 1 || rowWidth > kMostWidth)
        return fail(ForeignError::BadStructure);
    s.selectionCount = static_cast<int16_t>(*n);
    // With code 1, n selection numbers stand between the header and the rows; with code 3 there
    // are none.
    if (*code == 1) {
        for (int i = 0; i < *n; ++i) {
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            s.selection.push_back(static_cast<int16_t>(*v));
        }
    }
    // One more number stands ahead of the rows. Its value is not used, but leaving it unread would
    // shift every row value by one place.
    if (!in.number()) return fail(ForeignError::BadStructure);
    // The rows, column by column. The row count must fit what is left of the file (every value
    // takes at least two bytes) before anything is sized by it.
    const int64_t r = *rows;
    // Dividing the file size avoids a product that could overflow. For 1200 bytes and width 6 the
    // limit is 600 / 6 + 1 = 101 rows; the extra one covers rounding and a last value without a
    // separator.
    if (r < 1 || r > (file.size() / 2) / rowWidth + 1) return fail(ForeignError::BadStructure);
    s.rowWidth = rowWidth;
    // All rows are laid out at full width first, because each pass below fills one position in
    // every row.
    s.rows.assign(size_t(r), std::vector<int16_t>(size_t(rowWidth), 0));
    for (int p = 0; p < rowWidth; ++p)
        for (int64_t i = 0; i < r; ++i) {
            // The first numbers of all rows come first, then all second numbers. With two rows of
            // width 3 the values 1 2 3 4 5 6 become the rows 1 3 5 and 2 4 6.
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            s.rows[size_t(i)][size_t(p)] = static_cast<int16_t>(*v);
        }
    return s;
}

ForeignSystem ReadFreeFormatSystem(const QByteArray& file, int16_t highest) {
    ForeignSystem s;
    ForeignError e = ForeignError::None;
    // The first line is read here just for the width; the reader below starts again at the top, so
    // that line is also the first row.
    if (!AnalyseFirstLine(QString::fromLatin1(firstLine(file)), false, s.separator, s.rowWidth, e))
        return fail(e);
    FreeReader in(file);
    while (!in.atEnd()) {
        std::vector<int16_t> row;
        // Rows are cut by count, not by line. With width 3, seven values give two rows and then a
        // read past the end, which refuses the file. FreeReader splits at commas, blanks and line
        // ends, so "1;2;3" gets a width but fails at its first number.
        for (int p = 0; p < s.rowWidth; ++p) {
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            row.push_back(static_cast<int16_t>(*v));
        }
        s.rows.push_back(std::move(row));
    }
    return s;
}

ForeignSystem ReadCsvSystem(const QByteArray& file, int16_t highest) {
    ForeignSystem s;
    ForeignError e = ForeignError::None;
    if (!AnalyseFirstLine(QString::fromLatin1(firstLine(file)), true, s.separator, s.rowWidth, e))
        return fail(e);
    // The line was decoded as Latin-1, so this turns the separator back into the very byte the
    // file holds.
    const char sep = char(s.separator.toLatin1());
    const QList<QByteArray> lines = file.split('\n');
    // Line ends after the last row are no rows.
    qsizetype last = lines.size();
    while (last > 0 && lines[last - 1].trimmed().isEmpty()) --last;
    for (qsizetype li = 0; li < last; ++li) {
        // Trimming also removes the CR left by the split. A blank line between rows is not
        // skipped: its first field is empty, and that refuses the file.
        const QByteArray line = lines[li].trimmed();
        std::vector<int16_t> row;
        qsizetype pos = 0;
        for (int p = 0; p < s.rowWidth; ++p) {
            // The last field has no separator after it and runs to the end of the line.
            qsizetype end = line.indexOf(sep, pos);
            if (end < 0) end = line.size();
            const auto v = toNumber(line.mid(pos, end - pos));
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            row.push_back(static_cast<int16_t>(*v));
            // Moves on to the next digit, so blanks and repeated separators are passed over: "5;;
            // 7" gives 5 and then 7. On a line that is too short pos stops at the end, the next
            // field is empty and the file is refused.
            pos = end;
            while (pos < line.size() && !isDigit(line[pos])) ++pos;
        }
        s.rows.push_back(std::move(row));
    }
    return s;
}

QString ConvertedSystemName(int64_t rows) {
    // Padding does not cut: 1234 rows give "00-00001234.DAT", and a count of more than eight
    // digits is written in full.
    return QStringLiteral("00-") + QString::number(rows).rightJustified(8, QLatin1Char('0')) +
           QStringLiteral(".DAT");
}

QString PennavoSystemName(int16_t selectionCount, int64_t rows) {
    // Twelve selection numbers and 345 rows give "12-00345.PLH". ConvertForeignSystem keeps the
    // stem and swaps the extension.
    return QString::number(selectionCount).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           QString::number(rows).rightJustified(5, QLatin1Char('0')) + QStringLiteral(".PLH");
}

}  // namespace numaris::systems

// ---- the command ---------------------------------------------------------------------------------

namespace numaris::systems {

namespace {

// A foreign file larger than this is no system table.
constexpr qint64 kMostForeignBytes = 64LL * 1024 * 1024;

// Indexed by the menu index, which also selects the reader: 1 is the Pennavo reader, 3 the CSV
// reader, 0 and 2 share the free-format reader. The "&" marks are removed before a caption is
// shown as a title.
const char* const kCaptions[4] = {"&Rimquist", "&Pennavo", "&ASCII Allgemein", "&MS-&EXCEL CVS"};

QString folderOf(const QString& stored) {
    // The backslash stays on the result so that a name can be appended directly; a path without
    // one gives an empty folder.
    const qsizetype at = stored.lastIndexOf(QLatin1Char('\\'));
    return at < 0 ? QString() : stored.left(at + 1);
}

QString withExtension(const QString& stored, const QString& ext) {
    const qsizetype dot = stored.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = stored.lastIndexOf(QLatin1Char('\\'));
    // A dot counts as the start of an extension only behind the last backslash. In "C:\a.b\list"
    // the dot belongs to the folder, so the extension is appended and nothing is cut.
    return (dot > slash ? stored.left(dot) : stored) + ext;
}

// The structure message for the file `name`; false when the user cancels.
bool reportError(const QString& name) {
    core::State& c = core::state();
    c.SystemName = name;
    QString problem;
    core::SetBadStructureMessage(problem);
    core::SetSystemFileErrorMessage(problem);
    core::ShowMessage(-1, c.LineCount, QStringLiteral("FEHLER"), -1, 2, -1);
    return c.ContinueFlag == -1;
}

// Writes the rows as the own system file `stored` through the system-file writers.
bool writeOwnSystem(const QString& stored, const std::vector<std::vector<int16_t>>& rows, int16_t width) {
    core::State& c = core::state();
    State& y = state();
    // Path, width and type must be in the state before the geometry is set, and the geometry
    // before the buffer is sized and the file opened.
    c.SystemPath = stored;
    y.CurrentFileName = stored.mid(stored.lastIndexOf(QLatin1Char('\\')) + 1);
    c.RowWidth = width;
    y.SystemTypeText = QStringLiteral("NORMAL");
    // The number of rows that will really be written is not known yet, so the first header carries
    // 0; it is written again after the loop.
    y.DeclaredRowCount = 0;
    SetRecordGeometry();
    SizeRecordBuffer();
    OpenSystemFile();
    if (!y.SystemFileOpen) return false;
    WriteSystemHeader();
    const bool own = c.OwnSystemMode;
    c.OwnSystemMode = true;  // WriteSystemRows takes CurrentRow
    int32_t written = 0;
    for (const auto& row : rows) {
        shell::CheckUserAbort();
        if (c.ContinueFlag != -1) break;
        // CurrentRow is filled from index 1 while the source row starts at 0. The size test keeps
        // the copy inside the buffer.
        for (int p = 0; p < width && size_t(p + 1) < c.CurrentRow.size(); ++p)
            c.CurrentRow[size_t(p + 1)] = row[size_t(p)];
        WriteSystemRows(written + 1, false);
        // A failed write shows as a closed file; that row is not counted.
        if (!y.SystemFileOpen) break;
        ++written;
        PrintCountLine(written, QStringLiteral("#,##0"));
    }
    c.OwnSystemMode = own;
    // The second header takes the rows actually written, so it also fits a file whose writing was
    // broken off.
    y.DeclaredRowCount = written;
    if (y.SystemFileOpen) WriteSystemHeader();
    CloseSystemFile();
    y.SystemRowCount = written;
    // False after a break-off or a failed write, which makes the caller stop before renaming or
    // reporting success.
    return written == int32_t(rows.size());
}

}  // namespace

void ConvertForeignSystem(int16_t index) {
    core::State& c = core::state();
    State& y = state();
    if (index < 0 || index > 3) return;
    // Every conversion runs as command 6023, whichever format was chosen.
    core::state().CommandGroup = 6000;
    core::state().CommandId = static_cast<int16_t>(22 - index);
    shell::BeginMenuCommand(QStringLiteral("ConvertSub"), index);
    // Both modes are shared state that other commands see, so the two ways out below reset them
    // and pair BeginMenuCommand with EndMenuCommand.
    y.ConvertMode = true;
    c.OwnSystemMode = true;
    const QString caption = QString::fromUtf8(kCaptions[index]).remove(QLatin1Char('&'));
    core::state().CommandTitle = QLatin1Char('\'') + caption + QStringLiteral("'-Datei konvertieren");
    core::state().HeadLines[1] = core::state().CommandTitle;
    c.LineCount = 1;
    shell::PrintHeadLines();
    shell::PrepareEvaluation();
    if (c.ContinueFlag != -1) {
        y.ConvertMode = false;
        c.OwnSystemMode = false;
        shell::EndMenuCommand();
        return;
    }
    // writeOwnSystem overwrites RowWidth with the width of the converted table; the saved value
    // goes back after the loop.
    const int16_t savedWidth = c.RowWidth;
    // The first folder mark is replaced while the command runs and put back at the end; an empty
    // list is left alone.
    const QString savedMark = y.ForeignFolderMarks.isEmpty() ? QString() : y.ForeignFolderMarks[0];
    if (!y.ForeignFolderMarks.isEmpty()) y.ForeignFolderMarks[0] = QStringLiteral("VARDOSE");
    y.PennavoFormat = index == 1;
    y.CsvFormat = index == 3;
    c.ContinueFlag = -1;
    while (c.ContinueFlag == -1) {
        // The choice comes back through SystemPath, and a cancel through ContinueFlag.
        ChooseSystemFile(0);
        if (c.ContinueFlag != -1) break;
        const QString source = c.SystemPath;
        QFile in(systemPathOnDisk(source));
        QByteArray bytes;
        // The size is tested before anything is loaded. A file that is too large or cannot be
        // opened leaves bytes empty, and the reader then refuses it through its first-line test.
        if (in.size() <= kMostForeignBytes && in.open(QIODevice::ReadOnly)) bytes = in.readAll();
        in.close();
        c.LineCount = 2;
        c.GamesPerTicket = 1;
        const int16_t highest = std::clamp<int16_t>(c.HighestNumber, 1, 63);
        // The Pennavo reader takes no width from the file, so the width in effect, held to 1..6,
        // is passed in. The text readers find theirs in the first line.
        ForeignSystem f = index == 1
                              ? ReadPennavoSystem(bytes, std::clamp<int16_t>(c.RowWidth, 1, 6), highest)
                          : index == 3 ? ReadCsvSystem(bytes, highest)
                                       : ReadFreeFormatSystem(bytes, highest);
        // The new file goes into the folder the dialog stands in.
        QString folder = c.SystemDir.isEmpty() ? folderOf(source) : c.SystemDir;
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('\\');
        if (f.error == ForeignError::NotPennavo) {
            core::SetForeignSystemFileMessage(source);
            // The message can change ContinueFlag, and the loop condition tests it after each
            // continue: the user either chooses another file or leaves.
            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
            continue;
        }
        if (f.error == ForeignError::UnknownCode) {
            core::SetUnknownForeignCodeMessage(f.code);
            core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
            continue;
        }
        if (f.error == ForeignError::NoSeparator) {
            c.MessageLines[1] = QStringLiteral("Unzulässiges Trennzeichen in System-Datei gefunden.");
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            continue;
        }
        if (f.error != ForeignError::None || f.rows.empty()) {
            reportError(y.CurrentFileName);
            continue;
        }
        QString selectionPath;
        QString target;
        if (index == 1) {
            // The row file and the selection file share a stem: 12 selection numbers and 345 rows
            // give "12-00345.SPF" here and "12-00345.EZA" in the ticket folder.
            target = folder + withExtension(PennavoSystemName(f.selectionCount, int64_t(f.rows.size())),
                                            QStringLiteral(".SPF"));
            if (f.code == 1) {
                selectionPath = c.TicketFolder +
                                withExtension(PennavoSystemName(f.selectionCount, int64_t(f.rows.size())),
                                              QStringLiteral(".EZA"));
                QByteArray text;
                // One number per line, right-aligned in two characters, so 7 is written as " 7".
                for (int16_t v : f.selection) text += QByteArray::number(v).rightJustified(2, ' ') + "\r\n";
                QFile out(rt::resolvePath(selectionPath));
                if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text);
            }
        } else {
            // Text tables are first written next to their source under its own name with ".DAT";
            // the name with the row count follows once the file is complete.
            target = withExtension(source, QStringLiteral(".DAT"));
        }
        // The progress message stays open while the rows are written.
        core::SetConvertingText(caption);
        c.FixedFontMessage = true;
        core::ShowMessage(-1, 2, core::state().CommandTitle, -1, 3, 0);
        c.FixedFontMessage = false;
        const bool complete = writeOwnSystem(target, f.rows, f.rowWidth);
        core::CloseMessage();
        // An incomplete file ends the command here, with neither the renaming nor the closing
        // message.
        if (!complete || c.ContinueFlag != -1) break;
        if (index != 1) {
            const QString finalName = folder + ConvertedSystemName(int64_t(f.rows.size()));
            const QString from = systemPathOnDisk(target), to = systemPathOnDisk(finalName);
            if (from != to && !to.isEmpty()) {
                bool rename = true;
                if (rt::fileExists(to)) {
                    // An existing system of that name is only replaced when the user says so.
                    core::AskDeleteExistingFile(QStringLiteral("System"));
                    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
                    // A cancel, like the answer no, leaves the converted system under its interim
                    // name.
                    if (c.ContinueFlag != -1) break;
                    rename = c.AnswerFlag == -1;
                    // QFile::rename does not overwrite, so the old file has to go first.
                    if (rename) rt::deleteFile(to);
                }
                // SystemPath follows the file only when the renaming worked; otherwise it still
                // names the interim file that exists.
                if (rename && QFile::rename(from, to)) c.SystemPath = finalName;
            }
        }
        core::SetSystemConvertedMessage(index == 1 && f.code == 1 ? -1 : 0, source, selectionPath,
                                        int64_t(f.rows.size()));
        core::ShowMessage(-1, c.LineCount, QStringLiteral("HINWEIS"), -1, 2, -1);
        y.SystemFileOpen = false;
    }
    y.ConvertMode = false;
    c.OwnSystemMode = false;
    y.PennavoFormat = y.CsvFormat = false;
    c.RowWidth = savedWidth;
    if (!y.ForeignFolderMarks.isEmpty()) y.ForeignFolderMarks[0] = savedMark;
    shell::EndMenuCommand();
}

}  // namespace numaris::systems
