/*
 * Runs the commands on a number system stored as fixed-length records: it regenerates the master's
 * rows, filters them into numbered sub-systems and shows how often the numbers occur.
 * RunHalvoPreamble sets the system name and a sub-system number, then OpenHalvoSystem branches by
 * item number, opens the file and reads its header. Filtering loads the master into memory once
 * and works on bit masks, writing each result to a new file whose header is completed when the
 * result is kept. The functions talk through shared state: ContinueFlag at -1 means go on,
 * CompareThreshold carries the current sub-system number, and HalvoNumberFrequency holds the
 * counts that go with the rows just handled. Many values in that state are lent to a call and put
 * back afterwards, so the order of statements matters.
 */
#include "systems/halvo_functions.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "core/catalogue_files.h"
#include "core/messagebox.h"
#include "core/progress_text.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "generation/blank_slips.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/currency.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/headline.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "statistics/general_statistics.h"
#include "statistics/rebuild.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/generate_system.h"
#include "systems/halvo_files.h"
#include "systems/own_system_editor.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "systems/system_rows.h"

namespace numaris::systems {

namespace {

// openRelat opens the assignment file under this number and runFiltering closes the same number at
// its end, so both must use this constant.
constexpr int kRelatFileNo = 14;

// Cancelled entries and user aborts show up as a ContinueFlag other than -1. Callers test it
// straight after such a call, and some raise it to -1 again before the next question so that an
// old abort is not taken for a new one.
bool go() {
    return core::state().ContinueFlag == -1;
}

// The range 1 to 49 keeps a number usable as a bit position in a 64-bit mask and as an index into
// the 50-element arrays. A HighestNumber of 0 gives 1, and 60 gives 49.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 1, 49);
}

QString grouped(int64_t n) {
    return rt::Format(double(n), QStringLiteral("#,##0"));
}

// Pads to at least three digits: 7 gives 00-HALVO007 and 1000 gives 00-HALVO1000. The result is
// longer than the eight characters of the master's name, and that length is how OpenHalvoSystem
// and ShowHalvoNumberGraph tell the two kinds apart.
QString subSystemName(int32_t number) {
    return QStringLiteral("00-HALVO") + QString::number(number).rightJustified(3, u'0');
}

// The ticket folder as a real folder ("" when there is none).
QString ticketDir() {
    QString f = core::state().TicketFolder;
    if (f.isEmpty()) return QString();
    if (!f.endsWith(u'\\')) f += u'\\';
    return systemDirOnDisk(f);
}

// An empty result means that there is no ticket folder; createSubFile and openRelat test for it
// and then touch no file.
QString inTicket(const QString& name) {
    const QString dir = ticketDir();
    return dir.isEmpty() ? QString() : rt::resolvePath(name, dir);
}

// The master's rows, read once: the raw records and the rows as masks (0 = a row that cannot be
// read, which no filtering keeps).
struct MasterRows {
    // At least 1, because row positions are multiplied and divided by it.
    int32_t recordLength = 0;
    // Rows lie back to back without the header: row r starts at r * recordLength and belongs to
    // masks[r].
    QByteArray records;
    // Bit v stands for number v, so bit 0 stays unused; a row with 3 and 5 has the mask 40.
    std::vector<uint64_t> masks;
};

MasterRows readMaster() {
    auto& y = state();
    const auto& c = core::state();
    MasterRows m;
    m.recordLength = std::max<int32_t>(1, y.SystemRecordLength);
    const int64_t rows = std::max<int64_t>(0, y.SystemRowCount);
    // File positions count from 1, hence the + 1. With four header records of length 6 the rows
    // start at byte 25, and a file of 84 bytes has room for (84 - 25 + 1) / 6 = 10 of them. The
    // smaller of this room and the declared count is read, so a header that declares too much adds
    // no rows.
    const int64_t start = int64_t(y.HeaderRecordCount) * m.recordLength + 1;
    const int64_t room = std::max<int64_t>(0, (y.SystemFileLength - start + 1) / m.recordLength);
    const int64_t n = std::min(rows, room);
    m.records = readSystemBytes(start, int32_t(std::min<int64_t>(n * m.recordLength, INT32_MAX)));
    m.masks.assign(size_t(n), 0);
    const int w = std::clamp<int>(c.RowWidth, 1, m.recordLength);
    const int top = highest();
    for (int64_t r = 0; r < n; ++r) {
        const char* p = m.records.constData() + r * m.recordLength;
        // A row marked this way keeps mask 0 and is passed over later, while the rows behind it
        // keep their index.
        if (m.recordLength >= 6 && std::equal(p, p + 6, "***DEL")) continue;
        uint64_t mask = 0;
        bool ok = true;
        for (int i = 0; i < w && ok; ++i) {
            const int v = uint8_t(p[i]);
            ok = v >= 1 && v <= top && !(mask >> v & 1);
            mask |= uint64_t(1) << v;
        }
        // A number outside 1 to top, or one that occurs twice, leaves the mask at 0; the row 3, 5,
        // 3 fails at its third column.
        if (ok) m.masks[size_t(r)] = mask;
    }
    return m;
}

// A new system file of the master's geometry in binary storage, with its header records.
struct SubFile {
    std::shared_ptr<QFile> file;
    QString path;
    // True from a successful createSubFile until the file is finished or discarded. Writes and the
    // final header depend on it.
    bool open = false;
};

// The four header records of binary storage, as WriteSystemHeader writes them.
QByteArray headerBytes(int64_t declared) {
    const auto& y = state();
    const int32_t l = std::max<int32_t>(1, y.SystemRecordLength);
    const QString texts[4] = {
        y.SystemTypeText, QStringLiteral("NUM") + core::state().NumberRange,
        QStringLiteral("AUSW") + QString::number(y.SelectionCount).rightJustified(2, u'0'),
        QString::number(static_cast<qulonglong>(std::max<int64_t>(0, declared)), 16).toUpper()};
    QByteArray out;
    // Each text is cut or filled with blanks to exactly one record, so the header keeps its size
    // and can be written again over the first one. With record length 6, a count of 500 is stored
    // as 1F4 and three blanks.
    for (const QString& t : texts) out += rt::toCp1252(t).left(l).leftJustified(l, ' ');
    return out;
}

// The header of the open Halvo system: the type, the declared rows in hexadecimal, the rows only
// when the file holds more than its header; then heading line 1.
void readOpenHalvoHeader() {
    auto& y = state();
    auto& c = core::state();
    const int32_t l = std::max<int32_t>(1, y.SystemRecordLength);
    y.HeaderRecordCount = 4;
    const QByteArray type = readSystemBytes(1, l);
    y.SystemTypeText = rt::fromCp1252(type).trimmed();
    y.TypeRecordFound = !y.SystemTypeText.isEmpty();
    bool ok = false;
    // The count is the fourth record, so it starts behind three others: at byte 19 for record
    // length 6.
    const qulonglong declared = rt::fromCp1252(readSystemBytes(3 * l + 1, l)).trimmed().toULongLong(&ok, 16);
    // Text that is not hexadecimal counts as 0 rows, and the upper bound of 2^40 keeps an absurd
    // value from overflowing the position arithmetic that follows from it.
    y.DeclaredRowCount = ok ? int64_t(std::min<qulonglong>(declared, 1ull << 40)) : 0;
    y.FileRowCount = y.DeclaredRowCount;
    y.SystemRowCount = y.SystemFileLength > int64_t(4) * l ? y.DeclaredRowCount : 0;
    const int16_t games = c.GamesPerTicket;
    c.GamesPerTicket = c.MaxTipsPerTicket;
    CalcTicketCount();
    BuildSystemHeadline(-1);
    c.GamesPerTicket = games;
    c.GamesPerTicket = 1;
}

// Replaces an existing file of that name. The header written here declares 0 rows and serves as a
// placeholder: it puts the records at their proper offset while the count is still unknown, and
// finishSubFile fills in the real figure.
bool createSubFile(SubFile& f, const QString& path) {
    f = SubFile{};
    f.path = path;
    if (path.isEmpty()) return false;
    QFile::remove(path);
    f.file = std::make_shared<QFile>(path);
    if (!f.file->open(QIODevice::ReadWrite | QIODevice::Truncate)) return false;
    f.file->write(headerBytes(0));
    f.open = true;
    return true;
}

// Overwrites the header in place, so SystemRecordLength must still be what it was at
// createSubFile; another length would shift the header's end into the rows or leave a gap.
void finishSubFile(SubFile& f, int64_t rows) {
    if (!f.open) return;
    f.file->seek(0);
    f.file->write(headerBytes(rows));
    f.file->close();
    f.open = false;
}

// Closes before removing, since some platforms refuse to delete an open file. The path is set even
// when opening failed, so a partly created file goes too; on a SubFile that was never created this
// does nothing.
void discardSubFile(SubFile& f) {
    if (f.file) f.file->close();
    f.open = false;
    if (!f.path.isEmpty()) QFile::remove(f.path);
}

// The output form's progress box, the bar below it, the count line two text lines down.
void showFilterProgress(int64_t rows) {
    auto& h = halvoState();
    auto* form = core::state().OutputForm.get();
    // Without an output form there is no surface, and fixed measures stand in for its size;
    // ShowFilteredCount then prepares its texts but draws nothing.
    h.OutputBox.box.surface = form ? form->XPlain.surface : nullptr;
    h.OutputBox.formWidth = form ? form->width : 9600;
    h.OutputBox.formHeight = form ? form->height : 7200;
    h.OutputBox.box.height = 1000;
    QString what, label, pattern;
    core::ShowProgressText(h.OutputBox, rt::Currency::fromDouble(double(rows)), what, label, pattern);
    // The bar takes its place from the box's left, top, width and height, so the box must have its
    // measures by now.
    PlaceXPlainBox(h.OutputBox);
    platform::Surface* s = h.OutputBox.box.surface.get();
    h.XplainLineY = s ? int32_t(2 * s->textHeight(QStringLiteral(" "))) : 480;
    h.XplainWidth = h.OutputBox.box.width;
    core::state().KeepXplain = true;
    core::state().XplainShown = true;
}

// Counterpart of showFilterProgress. Once that call is made, runFiltering comes through here
// whether the result is kept, discarded or cut short; otherwise the box, the bar and the two flags
// would outlive the command.
void hideFilterProgress() {
    core::state().XplainShown = false;
    core::state().KeepXplain = false;
    statistics::rebuildState().ProgressBar.Visible = false;
    halvoState().OutputBox.box.visible = false;
    shell::RestoreStatusPanels();
}

void addFrequency(uint64_t mask) {
    auto& y = state();
    // m & (m - 1) clears the lowest set bit, so the loop runs once per number in the row. For mask
    // 40 it counts 3, goes on with 32, counts 5 and stops. A mask of 0 counts nothing.
    for (uint64_t m = mask; m; m &= m - 1) ++y.HalvoNumberFrequency[size_t(std::countr_zero(m))];
}

// Items 16 and 17 after the rows: take over, discard or end.
enum class Offer { Keep, Discard, End };

Offer offerSubSystem(int item, int64_t kept, int64_t rows, const QString& filterText) {
    auto& c = core::state();
    // Item 17 names the numbers that were not found; item 16 has no filter numbers and falls
    // through to the general message.
    if (item == 17 && kept == 0) {
        QString shown = filterText;
        while (shown.startsWith(u' ')) shown.remove(0, 1);
        c.MessageLines[1] =
            QStringLiteral("Keine Spielreihen mit den Zahlen '") + shown + QStringLiteral("' gefunden!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        return Offer::Discard;
    }
    // Keeping the whole system is no reduction either: of 1,000 rows, 1,000 kept are discarded
    // without a question, while 999 lead to one.
    if (kept == 0 || kept >= rows) {
        c.MessageLines[1] = QStringLiteral("Das System wurde nicht reduziert!");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        return Offer::Discard;
    }
    c.MessageLines[1] = QStringLiteral("Das System wurde ") + QStringLiteral("von ") + grouped(rows) +
                        QStringLiteral(" auf ") + grouped(kept) + QStringLiteral(" Reihen") +
                        QStringLiteral(" reduziert!");
    c.MessageLines[2] = QStringLiteral("(Es würde als Unter-") + QStringLiteral("System") +
                        QStringLiteral(" '") + c.SystemName + QStringLiteral("'") +
                        QStringLiteral(" gespeichert.)");
    c.YesButtonCaption = QStringLiteral("&Übernehmen");
    c.NoButtonCaption = QStringLiteral("&Verwerfen");
    c.DefaultAnswerKey = QStringLiteral("J");
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    // "Abbrechen" discards like "&Verwerfen" and ends the command.
    if (!go()) return Offer::End;
    // Only a clear yes keeps the sub-system; with another answer runFiltering deletes the file it
    // has already written.
    return c.AnswerFlag == -1 ? Offer::Keep : Offer::Discard;
}

void printRelatLine(const QString& text) {
    auto& sh = shell::state();
    auto& c = core::state();
    int16_t needed = int16_t(sh.CurrentLine + 1), heads = c.LineCount, withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    // CurrentLine is read again after the page check, so the text lands on the line that the check
    // leaves current.
    shell::PrintLine(sh.CurrentLine, 0, text);
}

// The filter numbers of items 17 and 18 from the number grid; false ends the command.
bool enterFilterNumbers(int item, std::vector<int16_t>& numbers) {
    auto& c = core::state();
    const auto& map = shell::commandMap();
    const int16_t perTip = c.NumbersPerTip, width = c.RowWidth, perGame = c.NumbersPerGame;
    // Item 18 insists on the full pool size, item 17 accepts up to four numbers.
    const int n = item == 18 ? map.HalvoPoolSize : 4;
    for (int round = 0; round < 1000; ++round) {
        core::state().BankNumberCount = int16_t(n);
        if (item == 18) {
            c.RowWidth = c.NumbersPerTip = int16_t(n);
            state().CombinationStart = true;
            shell::state().StepWidth = 1;
        }
        numbers = generation::EnterHalvoFilterNumbers(int16_t(n));
        // Put back before the cancel test, so a cancelled entry restores them as well. RowWidth
        // matters most: readMaster and the filter loop take from it how many columns of a record
        // are numbers.
        c.NumbersPerTip = perTip;
        c.RowWidth = width;
        c.NumbersPerGame = perGame;
        if (!go()) return false;
        if (item == 17) {
            // An empty entry also passes. It sets no condition, so each readable row is kept later
            // on.
            if (numbers.size() > 4) numbers.resize(4);
            return true;
        }
        if (int(numbers.size()) >= n) {
            numbers.resize(size_t(n));
            return true;
        }
        c.MessageLines[1] = QStringLiteral("Sie müssen") + rt::Str(n) + QStringLiteral(" Zahlen eingeben!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        if (!go()) return false;
    }
    // After 1000 incomplete entries the command gives up as if cancelled.
    return false;
}

// Steps to the next choice of positions from 1 to n in ascending order: it raises the rightmost
// position that still has room and lines up the ones behind it. For n = 5, the positions 1 2 5
// become 1 3 4. At 3 4 5 nothing can be raised, so it returns false and leaves pos unchanged.
bool nextPositions(std::vector<int>& pos, int n) {
    const int k = int(pos.size());
    for (int i = k - 1; i >= 0; --i) {
        if (pos[size_t(i)] < n - (k - 1 - i)) {
            ++pos[size_t(i)];
            for (int j = i + 1; j < k; ++j) pos[size_t(j)] = pos[size_t(j - 1)] + 1;
            return true;
        }
    }
    return false;
}

void openRelat(int item, const QString& filterText) {
    auto& y = state();
    auto& c = core::state();
    const QString path = inTicket(GetHalvoRelatName());
    y.RelatFileNo = kRelatFileNo;
    if (path.isEmpty()) return;
    // Item 18 numbers its sub-systems from 1 again, so the old assignments go. Item 17 adds to
    // them.
    if (item == 18) QFile::remove(path);
    // Determined before the open, while the file is still as the previous run left it.
    const bool fresh = !rt::fileExists(path) || QFileInfo(path).size() == 0;
    if (!rt::FileTable::instance().open(kRelatFileNo, path, kRelatRecordLength)) return;
    // An existing assignment file keeps its heading records; item 17 later writes just its own
    // line.
    if (item == 17 && !fresh) return;
    const QString title = QStringLiteral("Zuordnung der Filterzahlen zur Unter-System-Nummer");
    core::state().CommandTitle = title;
    WriteRelatRecord(1, title);
    WriteRelatRecord(2, QStringLiteral("Filterung vom ") + c.TodayText + QStringLiteral(", ") +
                            core::state().CommandTime + QStringLiteral(" in ") + QStringLiteral("Schein") +
                            c.TicketNumberText);
    WriteRelatRecord(3, QStringLiteral("Alle Filter-Zahlen: ") + filterText);
    WriteRelatRecord(4, QString());
}

// Items 16, 17 and 18 on the open master.
void runFiltering(int item) {
    // Item 16 drops rows that become equal once numbers of the same value are treated as one. Item
    // 17 keeps the rows that hold the entered numbers. Item 18 does the same for each choice of
    // pick numbers from a pool and makes one sub-system per choice, plus a collecting file
    // numbered 000. The master must be open with its header read, because its row count and length
    // are taken from the state here.
    auto& c = core::state();
    auto& y = state();
    auto& h = halvoState();
    const auto& map = shell::commandMap();
    h.AutoFilterMode = item == 18;
    h.Filterings = h.KeptSubSystems = 0;
    const int top = highest();
    const int poolSize = std::clamp<int>(map.HalvoPoolSize, 1, 49);
    const int pick = std::clamp<int>(map.HalvoPickSize, 1, poolSize);
    std::array<int32_t, 50> totals{};
    int32_t loops = 1;
    int32_t showStep = 10;
    if (item == 18) {
        // One filtering per choice: a pool of 6 with 3 picked makes 20.
        loops = core::CalcCombinationsLong(int16_t(poolSize), int16_t(pick));
        showStep = 1;
    } else {
        const int16_t perGame = c.NumbersPerGame;
        // NumbersPerGame is changed for this one call and put back before the cancel test, so a
        // cancelled choice does not leave it at 998.
        c.NumbersPerGame = 998;
        draws::ShowCompareOptions();
        c.NumbersPerGame = perGame;
        if (!go()) return;
        // One less than the chosen number, because the loop raises it before forming the name: a
        // choice of 5 becomes 4 here and 00-HALVO005 there.
        core::state().CompareThreshold = std::clamp<int32_t>(core::state().CompareThreshold, 1, 999) - 1;
    }
    const int64_t masterRows = y.SystemRowCount;
    const int64_t masterLength = y.SystemFileLength;
    core::state().CommandId = int16_t(6000 + item);

    std::vector<int16_t> pool;
    if (item != 16) {
        if (!enterFilterNumbers(item, pool)) return;
    }
    SetCountFormats(masterRows);
    const QString countFormat = y.CountTextFormat;
    if (item == 18) {
        shell::LayoutArrowBox();
        if (core::state().PrinterRequested) {
            shell::BeginPrintJob();
            shell::SetWideOutput(1);
        }
    }

    // Item 16: the mapping in place of the values.
    std::vector<int16_t> mapping(50, 0);
    if (item == 16) {
        core::state().BankNumberCount = 0;
        std::copy(y.BankNumbers.begin(), y.BankNumbers.end(), mapping.begin());
        // From here on mapping[n] is the smallest number with the same value as n, which gives
        // rows that differ only in numbers of equal value the same key below.
        SubFilterMapping(std::span<int16_t>(mapping), top);
    } else {
        openRelat(item,
                  item == 18 ? HalvoFilterText(pool) : QStringLiteral(" (Keine automatische Filterung)"));
    }

    SubFile collecting;
    int64_t totalRows = 0;
    if (item == 18) {
        // Comes before any new file is created, since the numbering starts again at 001 and would
        // otherwise mix new sub-systems with old ones.
        DeleteSubSystems(c.TicketFolder, -1, -1);
        if (auto* view = shell::mainView()) view->SetBusyCursor(true);
        c.LineCount = 3;
        core::state().HeadLines[2] =
            GetHalvoGeneratedText() + QStringLiteral(", Filter-Zahlen: ") + HalvoFilterText(pool);
        core::state().HeadLines[3] = QString();
        shell::PrintHeadLines();
        createSubFile(collecting, inTicket(QStringLiteral("00-HALVO000.DAT")));
        // The first filtering raises this to 1; number 000 belongs to the collecting file, which
        // receives the rows of the filterings one after another.
        core::state().CompareThreshold = 0;
        if (auto* view = shell::mainView()) view->SetBusyCursor(false);
    }

    // The loop works from this copy alone, which is why items 16 and 17 can close the master
    // before they ask about the result.
    const MasterRows master = readMaster();
    showFilterProgress(masterRows);
    // UpdateProgressPercent only moves forward, so without this reset a second run would show
    // nothing until it passed the old value.
    h.LastPercent = 0;

    // Item 18: the rows grouped once by which pool numbers they hold; a filtering takes the groups
    // that hold its numbers instead of reading every row again.
    std::vector<std::vector<uint32_t>> groups;
    // The limit of 16 holds the table to 65,536 groups; for a larger pool each filtering tests the
    // rows one by one.
    if (item == 18 && poolSize <= 16) {
        groups.resize(size_t(1) << poolSize);
        for (size_t r = 0; r < master.masks.size(); ++r) {
            const uint64_t mask = master.masks[r];
            if (mask == 0) continue;
            // Bit p stands for the number at index p of the pool, not for the number p. With the
            // pool 4, 9, 17 a row that holds 4 and 17 falls into group 5, binary 101.
            uint32_t held = 0;
            for (int p = 0; p < poolSize; ++p)
                if (mask >> pool[size_t(p)] & 1) held |= 1u << p;
            groups[held].push_back(uint32_t(r));
        }
    }

    std::vector<int> positions(static_cast<size_t>(pick), 0);
    // Starts with the first choice, 1 to pick; nextPositions is therefore called from the second
    // round on.
    for (int i = 0; i < pick; ++i) positions[size_t(i)] = i + 1;
    bool aborted = false, ended = false;
    for (int32_t i = 1; i <= loops && !aborted && !ended; ++i) {
        ++core::state().CompareThreshold;
        c.SystemName = subSystemName(core::state().CompareThreshold);
        y.CurrentFileName = c.SystemName + QStringLiteral(".DAT");
        SubFile sub;
        createSubFile(sub, inTicket(y.CurrentFileName));
        y.HalvoNumberFrequency.fill(0);

        std::vector<int16_t> filter;
        if (item == 18) {
            if (i > 1) nextPositions(positions, poolSize);
            for (int p : positions) filter.push_back(pool[size_t(p - 1)]);
        } else if (item == 17) {
            filter = pool;
        }
        const QString filterText = item == 16 ? QString(12, u' ') : HalvoFilterText(filter);
        if (item == 18) {
            core::state().HeadLines[3] = QStringLiteral("Filterung") + rt::Format(rt::Str(i), countFormat) +
                                         QStringLiteral(" von ") + rt::Str(loops) +
                                         QStringLiteral(", Filter-Zahlen: ") + filterText.trimmed();
            shell::PrintHeadLines();
            UpdateProgressPercent(i, loops);
        }
        uint64_t want = 0;
        // A number outside 1 to top has no bit in a row's mask. The flag makes such a filter match
        // no row; leaving the number out of want would match too many.
        bool impossible = false;
        for (int16_t v : filter) {
            if (v < 1 || v > top)
                impossible = true;
            else
                want |= uint64_t(1) << v;
        }

        QByteArray keptRecords;
        int64_t kept = 0;
        std::unordered_set<std::string> seen;
        const int w = std::clamp<int>(c.RowWidth, 1, master.recordLength);
        std::vector<uint32_t> candidates;
        if (!groups.empty()) {
            shell::CheckUserAbort();
            if (!go()) aborted = true;
            uint32_t wanted = 0;
            for (int p : positions) wanted |= 1u << (p - 1);
            const uint32_t full = (1u << poolSize) - 1;
            // Adding 1 and setting the wanted bits again visits exactly the groups that contain
            // them. With a pool of 4 and wanted = 5 the groups are 5, 7, 13 and 15; the next
            // value, 21, is beyond full and ends the loop.
            for (uint32_t g = wanted; g <= full && !aborted; g = (g + 1) | wanted)
                candidates.insert(candidates.end(), groups[g].begin(), groups[g].end());
            // The groups were appended one after another; sorting the indexes brings the rows back
            // into the master's order, as a plain pass would give them.
            std::sort(candidates.begin(), candidates.end());
        }
        const size_t rowsToTest = groups.empty() ? master.masks.size() : candidates.size();
        for (size_t at = 0; at < rowsToTest && !aborted; ++at) {
            const size_t r = groups.empty() ? at : candidates[at];
            // Without groups the abort check comes at row 0 and then every 4,096 rows; with groups
            // it was made once above, before the candidates were collected.
            if (groups.empty() && (r & 4095) == 0) {
                shell::CheckUserAbort();
                if (!go()) {
                    aborted = true;
                    break;
                }
                // The row reached and the bar, every 4,096 rows rather than every 100.
                PrintCountLine(int64_t(r) + 1, countFormat);
                if (item != 18) UpdateProgressPercent(double(r), double(master.masks.size()));
            }
            const uint64_t mask = master.masks[r];
            if (mask == 0) continue;
            const char* rec = master.records.constData() + int64_t(r) * master.recordLength;
            if (item == 16) {
                std::string key(size_t(w), '\0');
                for (int p = 0; p < w; ++p) key[size_t(p)] = char(mapping[size_t(uint8_t(rec[p]))]);
                // Sorting makes the key independent of the column order. If 3 and 8 have the same
                // value, the rows 3 5 12 and 5 8 12 both give 3 5 12, and the later one is
                // dropped.
                std::sort(key.begin(), key.end());
                if (!seen.insert(key).second) continue;
                for (char ch : key) ++y.HalvoNumberFrequency[size_t(uint8_t(ch))];
            } else {
                // A row must hold all the filter numbers: for 3 and 8 a row with just one of them
                // leaves a bit of want uncovered and is passed over.
                if (impossible || (mask & want) != want) continue;
                addFrequency(mask);
            }
            keptRecords.append(rec, master.recordLength);
            ++kept;
            // Drawn at most every 1,024 kept rows of a filtering: the count is only shown.
            if ((kept % showStep == 1 || showStep == 1) && (kept & 1023) == 1)
                ShowFilteredCount(kept, showStep, item == 18 ? core::state().CompareThreshold : 0);
        }
        // Draws the final figure. With a step of 10 the condition in the loop is met only at 1,
        // 5,121, 10,241 and so on, so the last count shown there usually lags behind.
        if (kept > 0) ShowFilteredCount(kept, 1, item == 18 ? core::state().CompareThreshold : 0);
        if (aborted) {
            // A sub-system cut short is not kept; those written before stay.
            --core::state().CompareThreshold;
            discardSubFile(sub);
            break;
        }
        if (item != 18) {
            PrintCountLine(int64_t(master.masks.size()), countFormat);
            UpdateProgressPercent(1, 1);
        }
        // The rows go in behind the placeholder header before anything is decided. Keeping the
        // sub-system then needs just the real count in the header, discarding it just the removal
        // of the file.
        if (sub.open) sub.file->write(keptRecords);
        if (item == 18 && collecting.open) collecting.file->write(keptRecords);
        ++h.Filterings;
        const bool reduced = kept > 0 && kept < masterRows;

        Offer offer = Offer::Keep;
        if (item == 18) {
            offer = reduced ? Offer::Keep : Offer::Discard;
            // Totals and totalRows match the collecting file, which has already taken this
            // filtering's rows, whether or not the sub-system itself is kept.
            for (int n = 1; n <= 49; ++n) totals[size_t(n)] += y.HalvoNumberFrequency[size_t(n)];
            totalRows += kept;
        } else {
            CloseSystemFile();
            hideFilterProgress();
            core::state().BankNumberCount = 0;
            AccessValueFile(0);
            // Raised before the question, so that a value left by the calls above is not taken for
            // a cancelled answer.
            c.ContinueFlag = -1;
            systems::state().GenerateSystemMode = false;
            c.NumbersPerTip = c.RowWidth;
            offer = offerSubSystem(item, kept, masterRows, filterText);
        }
        if (offer == Offer::Keep) {
            finishSubFile(sub, kept);
            int16_t valid = 0;
            AccessCountFile(0, -1, valid);
            ++h.KeptSubSystems;
            if (item == 16) {
                // The new sub-system in the grid, as the master is edited.
                c.SystemPath = c.TicketFolder + y.CurrentFileName;
                y.SystemRowCount = y.DeclaredRowCount = kept;
                core::state().CommandId = 6013;
                core::state().StatisticsEditMode = false;
                y.ReadySystemEditMode = true;
                systems::state().GenerateSystemMode = false;
                OpenSystemFile();
                y.HeaderRecordCount = 4;
                BuildSystemHeadline(-1);
                c.GamesPerTicket = 1;
                c.ContinueFlag = -1;
                // Returns with ContinueFlag at -1 and the new sub-system open, so the command goes
                // on with it; the other outcomes of a completed filtering end the command with 0.
                return;
            }
            QString line = filterText + QStringLiteral("  ---  ") + c.SystemName + QStringLiteral("  ---") +
                           rt::Format(grouped(kept), countFormat) + QStringLiteral(" Spiel(e)");
            if (item == 17) line += QStringLiteral("**");
            // Records 1 to 4 are the headings, so sub-system 001 has its line in record 5. The
            // upper bound is the largest value the 16-bit record number can take.
            WriteRelatRecord(int16_t(std::min<int32_t>(core::state().CompareThreshold + 4, 32767)), line);
            if (item == 18 && core::state().PrinterRequested) printRelatLine(line);
        } else {
            // Gives the number back, so that the next filtering uses it again and the kept
            // sub-systems are numbered without gaps.
            --core::state().CompareThreshold;
            discardSubFile(sub);
            if (offer == Offer::End) ended = true;
        }
        if (item != 18) break;
        // The next round compares against the master again, so its figures are restored in case
        // storing this sub-system has changed them.
        y.SystemRowCount = masterRows;
        y.DeclaredRowCount = masterRows;
        y.SystemFileLength = masterLength;
    }

    if (item == 18) {
        QString final;
        if (h.KeptSubSystems > 0) {
            finishSubFile(collecting, totalRows);
            for (int n = 1; n <= 49; ++n) y.HalvoNumberFrequency[size_t(n)] = totals[size_t(n)];
            const int32_t threshold = core::state().CompareThreshold;
            // The totals belong to the collecting file, so the number is 0 during this call and
            // returns to the last sub-system's afterwards.
            core::state().CompareThreshold = 0;
            int16_t valid = 0;
            AccessCountFile(0, -1, valid);
            core::state().CompareThreshold = threshold;
            final = rt::Str(h.KeptSubSystems).trimmed() + QStringLiteral(" Unter-Systeme erzeugt.");
        } else {
            // Without a kept sub-system the collecting file holds nothing worth keeping.
            discardSubFile(collecting);
            final = QStringLiteral("Keine Unter-Systeme erzeugt.");
        }
        if (core::state().PrinterRequested) {
            printRelatLine(QString());
            printRelatLine(final);
            if (aborted) {
                printRelatLine(QString());
                printRelatLine(QStringLiteral("Bearbeitung abgebrochen..."));
            }
            shell::EndPrintJob(0);
        }
        rt::FileTable::instance().close(kRelatFileNo);
        CloseSystemFile();
        hideFilterProgress();
        AccessValueFile(0);
        c.LineCount = 1;
        shell::PrintHeadLines();
        // An abort may have left the flag off -1; it is raised for the closing message and then
        // set to 0 for good.
        c.ContinueFlag = -1;
        c.MessageLines[1] = final;
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        c.ContinueFlag = 0;  // the command ends
        return;
    }
    rt::FileTable::instance().close(kRelatFileNo);
    // A filtering that ran to its end has already closed the master and hidden the progress inside
    // the loop; just the aborted one still needs it here.
    if (aborted) {
        CloseSystemFile();
        hideFilterProgress();
        AccessValueFile(0);
        systems::state().GenerateSystemMode = false;
    }
    c.ContinueFlag = 0;
}

}  // namespace

HalvoState& halvoState() {
    static HalvoState s;
    return s;
}

// Assigns into the existing object, so references obtained earlier from halvoState() stay valid
// and see the reset values.
void resetHalvoState() {
    halvoState() = HalvoState{};
}

// Finds the lowest free number, so gaps are filled: with 001, 002 and 004 present the result is 3.
// An empty folder name means the data folder, a folder without sub-systems gives 1, and 1000 is
// returned when 001 to 999 are all taken.
int32_t FirstFreeSubSystemNumber(const QString& ticketFolder) {
    QString f = ticketFolder;
    if (!f.isEmpty() && !f.endsWith(u'\\')) f += u'\\';
    const QString dir = f.isEmpty() ? rt::dataFolder() : systemDirOnDisk(f);
    if (dir.isEmpty() || rt::listFiles(dir, QStringLiteral("00-HALVO?*.DAT")).isEmpty()) return 1;
    for (int32_t n = 1; n < 1000; ++n)
        if (!rt::fileExists(rt::resolvePath(subSystemName(n) + QStringLiteral(".DAT"), dir))) return n;
    return 1000;
}

// Numbers are right-aligned to two places and short lists are filled with three blanks per missing
// number, so one to four numbers give the same 11 characters and the assignment lines stay in
// columns. 3 and 17 become " 3,17" plus six blanks; an empty list gives 12 blanks.
QString HalvoFilterText(std::span<const int16_t> numbers) {
    QString t;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) t += u',';
        t += rt::Format(double(numbers[i]), QStringLiteral("#0")).rightJustified(2);
    }
    for (size_t i = numbers.size(); i < 4; ++i) t += QStringLiteral("   ");
    return t;
}

// Replaces each value by the smallest number that has the same value. The values 7, 3, 7, 0, 3 for
// the numbers 1 to 5 become 1, 2, 1, 4, 2. Index 0 is left alone.
void SubFilterMapping(std::span<int16_t> values, int highest) {
    const int top = std::clamp<int>(highest, 0, int(values.size()) - 1);
    std::vector<int16_t> map(size_t(top) + 1, 0);
    for (int j = 1; j <= top; ++j) {
        map[size_t(j)] = int16_t(j);
        const int16_t v = values[size_t(j)];
        // A number without a positive value stands for itself; otherwise the numbers with value 0
        // would all be treated as equal.
        if (v <= 0) continue;
        for (int i = 1; i < j; ++i)
            if (values[size_t(i)] == v) {
                map[size_t(j)] = int16_t(i);
                break;
            }
    }
    // Copied at the end, because the loop above still compares the original values.
    for (int j = 1; j <= top; ++j) values[size_t(j)] = map[size_t(j)];
}

void ShowFilteredCount(int64_t kept, int32_t every, int32_t subSystems) {
    // With a step of 10 this draws at 1, 11, 21 and so on. A step of 1 needs its own test, since a
    // remainder by 1 is never 1.
    if (!(every == 1 || (every > 0 && kept % every == 1))) return;
    auto& h = halvoState();
    const bool output = systems::state().GenerateSystemMode;
    core::ProgressBox& box = output ? h.OutputBox : generation::serviceState().GridProgressBox;
    h.FilteredCountText = QString(10, u' ') + grouped(kept) + QStringLiteral(" ") +
                          QStringLiteral("Spiel(e) gefiltert.") + QString(10, u' ');
    h.SubSystemsText =
        subSystems > 0 ? rt::Str(subSystems).trimmed() + QStringLiteral(" Unter-Systeme erzeugt") : QString();
    platform::Surface* s = box.box.surface.get();
    // The texts above are stored even when there is no surface to draw on.
    if (!s) return;
    const double line = s->textHeight(QStringLiteral(" "));
    s->setCurrentX((box.box.width - s->textWidth(h.FilteredCountText)) / 2);
    s->setCurrentY(h.XplainLineY);
    s->print(h.FilteredCountText, true);
    if (!h.SubSystemsText.isEmpty()) {
        s->setCurrentX((box.box.width - s->textWidth(h.SubSystemsText)) / 2);
        s->setCurrentY(h.XplainLineY + line);
        s->print(h.SubSystemsText, true);
    }
}

void UpdateProgressPercent(double done, double total) {
    auto& h = halvoState();
    // Rounds down, so 1 of 3 shows 33 and 100 appears only at the end. A total of 0 counts as
    // finished, which also avoids the division.
    const int32_t percent = total > 0 ? int32_t(std::min(100.0, std::floor(done / total * 100.0))) : 100;
    if (percent <= h.LastPercent) return;
    h.LastPercent = percent;
    SetProgressValue(percent);
    statistics::rebuildState().ProgressBar.Value = percent;
}

void PlaceXPlainBox(const core::ProgressBox& box) {
    statistics::GetProgressBar();
    int32_t step = 1;
    bool show = true;
    statistics::InitProgressBar(step, show);
    auto& bar = statistics::rebuildState().ProgressBar;
    // Range and place are set after InitProgressBar, so they hold whatever that call has put
    // there.
    bar.Min = 0;
    bar.Max = 100;
    bar.Left = box.box.left;
    bar.Width = box.box.width;
    bar.Top = box.box.top + box.box.height;
    bar.Visible = true;
}

void RunHalvoPreamble(int16_t item) {
    auto& c = core::state();
    auto& y = state();
    y.HalvoGraphicMode = item == 19;
    core::state().CompareThreshold = 1;
    // Item 19 gets its system later, through SelectSystemForRun, so its name is left alone here.
    // The other items start from the master, with the first free sub-system number as the starting
    // value.
    if (item != 19) {
        c.SystemName = QStringLiteral("00-HALVO");
        core::state().CompareThreshold = FirstFreeSubSystemNumber(c.TicketFolder);
    }
    AccessValueFile(0);
    if (!go()) return;
    core::state().CommandId = 6013;
    core::state().StatisticsEditMode = item > 14;
}

// Relies on the name set by RunHalvoPreamble. Item 15 edits the values and item 19 shows the
// graph, both ending the command with ContinueFlag 0. Item 14 returns with the system open, and
// items 16 to 18 go on to the filtering.
void OpenHalvoSystem(int16_t item) {
    auto& c = core::state();
    auto& y = state();
    if (item == 15) {
        EnterHalvoValues();
        c.ContinueFlag = 0;
        return;
    }
    if (item >= 16) {
        core::state().CommandId = 6017;
        systems::state().GenerateSystemMode = true;
    }
    y.BankSystemRowCount =
        core::CalcSubCombinations(c.HighestNumber, core::state().BankNumberCount, c.RowWidth);
    y.SelectionCount = 0;
    y.SystemFamilyName = y.GarFamilyName = y.GuaranteeSystemName = false;
    y.BinaryFormat = true;
    SetRecordGeometry();
    SizeRecordBuffer();
    y.HeaderRecordCount = 0;
    if (item == 19) {
        SelectSystemForRun(0);
        if (!go()) return;
        // More than eight characters means a sub-system; its number is the three digits behind the
        // eight-character prefix, so 00-HALVO012.DAT gives 12.
        if (c.SystemName.size() > 8) {
            const int at = y.CurrentFileName.indexOf(QStringLiteral("00-HALVO"));
            core::state().CompareThreshold = at >= 0 ? int32_t(rt::Val(y.CurrentFileName.mid(at + 8, 3))) : 0;
        }
        ShowHalvoNumberGraph();
        c.ContinueFlag = 0;
        return;
    }
    y.CurrentFileName = c.SystemName + QStringLiteral(".DAT");
    c.SystemPath = y.CurrentFileName;
    // Sub-systems lie in the ticket folder, while the master is addressed by its bare file name.
    if (c.SystemName.size() > 8) c.SystemPath = c.TicketFolder + y.CurrentFileName;
    const QString onDisk = systemPathOnDisk(c.SystemPath);
    // A missing file is created empty; its length of 0 then leads to the branch below that writes
    // a new header or, for the filter items, reports that there is nothing to filter.
    if (!onDisk.isEmpty() && !rt::fileExists(onDisk)) {
        QFile f(onDisk);
        (void)f.open(QIODevice::WriteOnly);
    }
    OpenSystemFile();
    if (!y.SystemFileOpen) {
        c.ContinueFlag = 0;
        return;
    }
    if (y.SystemFileLength == 0) {
        if (item >= 16) {
            CloseSystemFile();
            c.MessageLines[1] = QStringLiteral("Sie müssen erst die Spezialgenerierung durchführen!");
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            c.ContinueFlag = 0;
            return;
        }
        // The type text is the first header record, so it has to exist before the header is
        // written.
        if (y.SystemTypeText.isEmpty()) BuildSystemTypeText();
        y.DeclaredRowCount = 0;
        WriteSystemHeader();
    }
    readOpenHalvoHeader();
    if (item == 14) return;
    runFiltering(item);
}

}  // namespace numaris::systems

namespace numaris::systems {

namespace {

// The work file replaces the system file in one rename over it: a failure leaves the old file whole.
bool replaceSystemFile(const QString& work, const QString& target) {
    if (rt::injectedRecordFault(target, rt::RecordOp::Write, 0) != 0) return false;
    // A rename does not copy between file systems. The work file differs from its target just in
    // the extension and therefore lies in the same folder.
    return std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) == 0;
}

// The old ending is compared without regard to case; a path that lacks it gets the new one
// appended, so X.DAT and X both become X.TMP.
QString withExtension(const QString& path, const QString& from, const QString& to) {
    if (path.endsWith(from, Qt::CaseInsensitive)) return path.left(path.size() - from.size()) + to;
    return path + to;
}

}  // namespace

// Generates the new rows into a work file and replaces the master only after the user has agreed,
// so until then each failure or refusal leads back to the old rows. The master must be open on
// entry: its path, name and row counts are read from the state.
void RunHalvoSpecialGeneration() {
    auto& c = core::state();
    auto& y = state();
    generation::BlankoScheineSession limits;
    limits.FirstCaption = QStringLiteral("&Unterer Wert");
    limits.SecondCaption = QStringLiteral("&Oberer Wert");
    limits.First = y.HalvoScaledLowerLimit;
    limits.Second = y.HalvoScaledUpperLimit;
    limits.ShowDeleteOption = true;
    limits.DeleteOldSubSystems = true;
    generation::ReloadBlankoScheine(limits);
    if (!go()) return;
    y.HalvoLowerLimit = int32_t(std::clamp<int64_t>(limits.First, INT32_MIN, INT32_MAX));
    y.HalvoUpperLimit = int32_t(std::clamp<int64_t>(limits.Second, INT32_MIN, INT32_MAX));

    // SystemPath, CurrentFileName and the row counts describe whichever system is open. They are
    // about to describe the work file, so the master's are kept for backToMaster.
    const QString masterPath = c.SystemPath;
    const QString masterName = y.CurrentFileName;
    const int64_t keptRows = y.SystemRowCount, keptDeclared = y.DeclaredRowCount;
    CloseSystemFile();
    // The run goes into a work file of the system's name with ".TMP"; one left over is replaced.
    c.SystemPath = withExtension(masterPath, QStringLiteral(".DAT"), QStringLiteral(".TMP"));
    y.CurrentFileName = withExtension(masterName, QStringLiteral(".DAT"), QStringLiteral(".TMP"));
    const QString tmp = systemPathOnDisk(c.SystemPath);
    bool opened = false;
    if (!tmp.isEmpty()) {
        QFile::remove(tmp);
        QFile file(tmp);
        opened = file.open(QIODevice::WriteOnly);
    }
    if (opened) OpenSystemFile();
    const auto backToMaster = [&] {
        c.SystemPath = masterPath;
        y.CurrentFileName = masterName;
        OpenSystemFile();
        if (y.SystemFileOpen) readOpenHalvoHeader();
        // The counts saved at the start take precedence over those that readOpenHalvoHeader has
        // just read from the file.
        y.SystemRowCount = keptRows;
        y.DeclaredRowCount = keptDeclared;
    };
    // Also catches a work file that could not be created, because OpenSystemFile was then not
    // called after the master was closed.
    if (!y.SystemFileOpen) {
        if (!tmp.isEmpty()) QFile::remove(tmp);
        backToMaster();
        return;
    }
    if (y.SystemTypeText.isEmpty()) BuildSystemTypeText();
    y.DeclaredRowCount = 0;
    // Reserves the header ahead of the rows with a count of 0; the real count is written over it
    // once the generation has accepted rows.
    WriteSystemHeader();
    core::state().BankNumberCount = 0;
    y.BankSystemRowCount = core::CalcCombinations(c.HighestNumber, c.RowWidth);
    // Every combination is tested unless the generation's row limit is set lower.
    const int64_t limit = y.MaxGenerateRows.raw > 0 ? y.MaxGenerateRows.raw / 10000 : y.BankSystemRowCount;
    // The limit's raw value counts ten-thousandths, so 50,000,000 means 5,000 rows. The lower of
    // limit and combination count is held to the 32-bit range of the row counter.
    y.GenerateRowCount = int32_t(std::clamp<int64_t>(std::min(limit, y.BankSystemRowCount), 0, INT32_MAX));
    const bool qualitative = core::state().QualitativeFiltersOn,
               quantitative = core::state().QuantitativeFiltersOn;
    // Both switches are off just for the generation. They are put back before its success is
    // tested, so a cancelled run restores them too.
    core::state().QualitativeFiltersOn = core::state().QuantitativeFiltersOn = false;
    const int64_t started = platform::get().clock->steadyMs();
    GenerateSystemRows();
    // The rate divides by the milliseconds of a monotonic clock, at least one.
    const int64_t ms = std::max<int64_t>(1, platform::get().clock->steadyMs() - started);
    core::state().QualitativeFiltersOn = qualitative;
    core::state().QuantitativeFiltersOn = quantitative;
    const bool generated = go();
    // A cancelled generation counts as no rows at all, and its work file is removed below.
    const int64_t accepted = generated ? int64_t(y.HalvoAcceptedRows) : 0;
    const int64_t tested = y.BankSystemRowCount;
    y.DeclaredRowCount = accepted;
    if (accepted > 0) WriteSystemHeader();
    CloseSystemFile();
    if (accepted <= 0) QFile::remove(tmp);
    // Raised again so that go() after the message speaks for the answer and not for a generation
    // that was cancelled.
    c.ContinueFlag = -1;

    c.MessageLines[1] =
        (accepted > 0 ? QStringLiteral("Insgesamt ") + grouped(accepted) : QStringLiteral("Keine")) +
        QStringLiteral(" Spiele gespeichert.");
    c.MessageLines[2] = QString();
    c.MessageLines[3] = QStringLiteral("Insgesamt ") + grouped(rt::CInt(double(ms) / 1000.0)) +
                        QStringLiteral(" Sekunden gerechnet.");
    c.MessageLines[4] = QStringLiteral("(") + grouped(tested) + QStringLiteral(" Prüfungen, ") +
                        grouped(rt::CLng(double(tested) * 1000.0 / double(ms))) +
                        QStringLiteral(" Prüfungen/Sekunde.)");
    int16_t lines = 4;
    if (accepted > 0) {
        c.MessageLines[5] = QString();
        c.MessageLines[6] = QStringLiteral("System übernehmen?");
        lines = 6;
        c.DefaultAnswerKey = QStringLiteral("J");
    }
    y.SystemRowCount = accepted;
    core::ShowMessage(-1, lines, QStringLiteral("HINWEIS"), -1, accepted > 0 ? 1 : 2, -1);
    const bool answered = go();
    const bool take = answered && accepted > 0 && c.AnswerFlag == -1;
    // Cancelling the question is different from answering no: no removes the work file and returns
    // to the master, cancel leaves both files in place and goes on with the new rows under the
    // .TMP name.
    const bool keepWork = !answered && accepted > 0;
    c.ContinueFlag = -1;
    if (keepWork) {
        // Abbrechen: nothing is renamed or deleted; the editor goes on with the work file.
        OpenSystemFile();
        if (y.SystemFileOpen) readOpenHalvoHeader();
        return;
    }
    const QString master = systemPathOnDisk(masterPath);
    if (!take) {
        QFile::remove(tmp);
        backToMaster();
        return;
    }
    if (master.isEmpty() || !replaceSystemFile(tmp, master)) {
        // The old system stays whole; the work file keeps the new rows.
        core::ReportRecordFileError(master.isEmpty() ? masterPath : master, rt::RecordOp::Write, 75);
        backToMaster();
        return;
    }
    c.SystemPath = masterPath;
    y.CurrentFileName = masterName;
    int16_t valid = 0;
    // Follows the successful replacement, so a failed one leaves the stored counts as they were.
    // The deletion of sub-systems waits for the same reason: they were derived from the old rows.
    AccessCountFile(0, 0, valid);
    if (limits.DeleteOldSubSystems) {
        const int32_t last = std::max<int32_t>(1, c.HighestTicketNumber);
        for (int32_t t = 1; t <= last; ++t)
            DeleteSubSystems(QString::number(t).rightJustified(5, u'0') + u'\\', t == 1 ? -1 : 0,
                             t == last ? -1 : 0);
    }
    OpenSystemFile();
    if (y.SystemFileOpen) readOpenHalvoHeader();
}

void ShowHalvoNumberGraph() {
    auto& c = core::state();
    auto& y = state();
    core::state().XplainShown = true;
    shell::LayoutArrowBox();
    generation::BlankoScheineSession range;
    range.FirstCaption = QStringLiteral("&Erstes Spiel");
    range.SecondCaption = QStringLiteral("&Letztes Spiel");
    range.First = 1;
    range.Second = y.DeclaredRowCount;
    generation::ReloadBlankoScheine(range);
    if (!go()) {
        core::state().XplainShown = false;
        return;
    }
    const int64_t rows = y.SystemRowCount;
    const int64_t first = std::clamp<int64_t>(range.First, 1, std::max<int64_t>(1, rows));
    // Held between first - 1 and the row count. Of 200 rows, 50 to 500 becomes 50 to 200; 80 to 20
    // becomes 80 to 79, an empty range for which the loop below does not run.
    const int64_t last = std::clamp<int64_t>(range.Second, first - 1, rows);
    core::state().HeadLines[2] = QStringLiteral("Untersuchte ") + QStringLiteral("Spiele") +
                                 QStringLiteral(": ") + grouped(first) + QStringLiteral(" bis ") +
                                 grouped(last);
    c.LineCount = 2;
    shell::PrintHeadLines();
    core::state().CommandId = 6019;
    // Stored counts describe a complete system, so they are read and written just when the range
    // covers it.
    const bool whole = first == 1 && last == rows;
    const int16_t ticketFlag = c.SystemName.size() > 8 ? -1 : 0;
    int16_t valid = 0;
    if (whole) AccessCountFile(-1, ticketFlag, valid);
    bool aborted = false, progress = false;
    // With valid at -1 the stored counts in HalvoNumberFrequency are used and the rows need not be
    // read.
    if (valid != -1) {
        y.HalvoNumberFrequency.fill(0);
        const MasterRows master = readMaster();
        const int64_t count = last - first + 1;
        progress = count > 500;
        if (progress) {
            showFilterProgress(count);
            halvoState().LastPercent = 0;
        }
        // The second bound is needed because readMaster may return fewer rows than are declared.
        // Rows count from 1 here, masks from 0.
        for (int64_t r = first; r <= last && r <= int64_t(master.masks.size()); ++r) {
            if (((r - first) & 4095) == 0) {
                shell::CheckUserAbort();
                if (!go()) {
                    aborted = true;
                    break;
                }
            }
            addFrequency(master.masks[size_t(r - 1)]);
            if (progress) {
                UpdateProgressPercent(double(r - first + 1), double(count));
                // Redraws the row number about a hundred times in all: for 5,000 rows at 1, 51,
                // 101 and so on.
                const int64_t step = std::max<int64_t>(1, count / 100);
                if (r == first || (r - first + 1) % step == 1) PrintCountLine(r, y.CountTextFormat);
            }
        }
        // Counts of a part of the system or of an aborted pass are not stored, as they would later
        // be taken for the whole.
        if (whole && !aborted) AccessCountFile(0, ticketFlag, valid);
    }
    c.NumberFrequency.assign(size_t(highest()) + 1, 0);
    for (int i = 1; i <= highest(); ++i) c.NumberFrequency[size_t(i)] = y.HalvoNumberFrequency[size_t(i)];
    core::state().XplainShown = false;
    // Comes before the abort test, so an aborted count also removes its progress display.
    if (progress) hideFilterProgress();
    if (aborted) return;
    shell::RestoreStatusPanels();
    shell::ShowPrintOptions();
    if (!go()) return;
    // Both flags are raised for this one display and lowered right after it, so later statistics
    // do not run in this mode.
    core::state().StatisticsGroup = core::state().StatisticsDisplayMode = true;
    std::vector<int32_t> gap = c.NumberGap, frequency = c.NumberFrequency;
    statistics::ShowGeneralStatistics(gap, frequency);
    core::state().StatisticsGroup = core::state().StatisticsDisplayMode = false;
    shell::SetWideOutput(0);
    c.GraphicViewFlag = c.GraphicDisplaySetting;
    if (!core::state().PrinterRequested) shell::CloseOutputWindow(-1);
}

}  // namespace numaris::systems
