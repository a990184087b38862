/*
 * Fills a system with rows taken from the full system, drawn at random or chosen by their value
 * sum. Rows are carried as 64-bit masks in which bit n stands for number n, and are unpacked into
 * the shared CurrentRow for filters and writers. GenerateSystemRows saves the filter switches,
 * writes into a file beside the old one and lets it replace the old system when the run succeeds;
 * its finish step restores the switches on each way out. The duplicate search works on the stored
 * file and borrows CurrentRow for the row it looks for.
 */
#include "systems/generate_system.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <unordered_set>

#include "core/catalogue_files.h"
#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/progress_text.h"
#include "core/state.h"
#include "draws/draw_masks.h"
#include "draws/state.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "systems/halvo_files.h"
#include "systems/halvo_functions.h"
#include "systems/row_keys.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_rows.h"

namespace numaris::systems {

namespace {

std::span<const int16_t> banksOf(int count) {
    const auto& y = state();
    // Bank numbers start at index 1. The span looks into the shared array, so the array must stay
    // unchanged while the span is in use.
    return std::span<const int16_t>(y.BankNumbers.data() + 1,
                                    size_t(std::clamp(count, 0, kMaxCombinationSize)));
}

void putRow(uint64_t mask) {
    auto& row = core::state().CurrentRow;
    // Clearing first leaves zeros behind the last number, so nothing of a longer earlier row
    // remains.
    std::fill(row.begin(), row.end(), int16_t(0));
    maskNumbers(mask, std::span<int16_t>(row.data() + 1, row.size() - 1));
}

// Asks for the method: true systematic, false random; ContinueFlag 0 when cancelled.
bool askSystematic(bool& avoidDuplicates) {
    auto& c = core::state();
    QString prefix, noun, kind;
    core::GetNumberKindText(prefix, noun, kind);
    core::SetGenerateMethodMessage(kind.isEmpty() ? QStringLiteral("Zahlen") : kind);
    c.YesButtonCaption = QStringLiteral("Aus &Vollsystem generieren");
    c.NoButtonCaption = QStringLiteral("&Zufällig generieren");
    core::ShowMessage(-1, 4, QStringLiteral("HINWEIS"), -1, 1, -1);
    // False means both "random" and "cancelled"; the caller has to look at ContinueFlag to tell
    // them apart.
    if (c.ContinueFlag != -1) return false;
    if (c.AnswerFlag == -1) return true;
    core::SetAvoidDuplicatesMessage();
    core::ShowMessage(-1, 6, QStringLiteral("HINWEIS"), -1, 1, -1);
    // Set on the random path alone; for a systematic run the caller's value stays as it was.
    avoidDuplicates = c.AnswerFlag == -1;
    return false;
}

// The k-rows of 1..n whose value sum lies within lo..hi, the sum carried along the row.
std::vector<uint64_t> halvoRows(int n, int k, const std::array<int16_t, kMaxCombinationSize + 1>& values,
                                int32_t lo, int32_t hi) {
    // Walks the combinations depth first without recursion. Each level keeps its number and the
    // sum and mask of the row up to there, so a change in the last place costs one addition
    // instead of a new sum over the row.
    std::vector<uint64_t> out;
    std::array<int, kMaxCombinationSize + 1> pos{};
    std::array<int64_t, kMaxCombinationSize + 1> sum{};
    std::array<uint64_t, kMaxCombinationSize + 1> mask{};
    if (k < 1 || k > n) return out;
    int depth = 0;
    pos[0] = 0;
    while (depth >= 0) {
        int& p = pos[size_t(depth)];
        ++p;
        // Leaves room for the numbers still to come: with n = 5 and k = 3 the first place stops at
        // 3, the second at 4 and the third at 5. Past that limit the walk goes back one level and
        // advances there.
        if (p > n - (k - 1 - depth)) {
            --depth;
            continue;
        }
        const int64_t before = depth > 0 ? sum[size_t(depth - 1)] : 0;
        const uint64_t m = (depth > 0 ? mask[size_t(depth - 1)] : 0) | (uint64_t(1) << p);
        sum[size_t(depth)] = before + values[size_t(std::min(p, kMaxCombinationSize))];
        mask[size_t(depth)] = m;
        if (depth == k - 1) {
            if (sum[size_t(depth)] >= lo && sum[size_t(depth)] <= hi) out.push_back(m);
        } else {
            ++depth;
            // p still refers to the level above. The new level starts at that number and is raised
            // before use, so rows ascend and none comes twice: n = 4 and k = 2 give 12, 13, 14,
            // 23, 24, 34.
            pos[size_t(depth)] = p;
        }
    }
    return out;
}

// The running count in the grid's progress box: right-aligned in the blank field after
// "Generiere Spiel ". The box prints transparently and a digit is wider than a blank, so the field
// and the rest of its line are cleared and drawn again behind the count.
struct GridCount {
    QString pattern, tail;  // "@" as wide as the total; " von " and the total
    double x = 0, y = 0;

    void show(int64_t n) const {
        const auto& box = generation::serviceState().GridProgressBox.box;
        platform::Surface* s = box.surface.get();
        // Without a visible box or a pattern there is nothing to draw, so callers need not test
        // for one.
        if (!s || !box.visible || pattern.isEmpty()) return;
        // The inner call groups the digits, the outer one pads them on the left to the pattern's
        // width, which keeps the count right-aligned as it grows.
        const QString count = rt::Format(rt::Format(double(n), QStringLiteral("#,##0")), pattern);
        s->line(x, y, s->scaleWidth(), y + s->textHeight(count + tail), s->backColor(), true, true);
        s->setCurrentX(x);
        s->setCurrentY(y);
        s->print(count + tail, false);
        s->refresh();
    }
};

}  // namespace

QString ShowGenerationProgress(int64_t rows, const QString& text, const QString& format) {
    auto& g = generation::serviceState();
    // Copies of the arguments go to the progress text, and the pattern is returned as that call
    // leaves it, ready for GridCount.
    QString what = text, label, pattern = format;
    core::ShowProgressText(g.GridProgressBox, rt::Currency::fromDouble(double(rows)), what, label, pattern);
    return pattern;
}

// Looks for a stored row equal to CurrentRow and sets result to 0 when one is found, otherwise to
// -1. The search reads the file row by row into rowBuffer, whose earlier content is lost.
void FindDuplicateRow(std::span<int16_t> rowBuffer, int32_t skip, int16_t& result) {
    auto& c = core::state();
    auto& y = state();
    // Compares NumbersPerTip numbers, held to what the buffer offers behind its unused index 0.
    const int w = std::clamp<int>(c.NumbersPerTip, 0, int(rowBuffer.size()) - 1);
    result = -1;
    int32_t game = 1;
    for (; game <= y.SystemRowCount; ++game) {
        // The row under test may itself be in the file and would otherwise match itself.
        if (game == skip) continue;
        // The user is asked about a break-off at every 1024th game. A search broken off leaves
        // result at -1, so ContinueFlag has to be read before that counts as "no duplicate".
        if (c.OwnSystemMode && (game & 1023) == 0) {
            shell::CheckUserAbort();
            if (c.ContinueFlag != -1) break;
        }
        int32_t index = game;
        int16_t ok = 0;
        QString invalid;
        ReadSystemRow(rowBuffer, index, ok, invalid, 0);
        // A row that cannot be read is passed over and does not count as equal.
        if (ok != -1) continue;
        bool equal = true;
        // Compares place by place, so both rows must be in the same order: 3 5 7 and 5 3 7 count
        // as different.
        for (int i = 1; i <= w && equal; ++i) equal = rowBuffer[size_t(i)] == c.CurrentRow[size_t(i)];
        if (equal) {
            result = 0;
            break;
        }
    }
    // Holds the matching game, or one past the last after a full search without a match. The field
    // has 16 bits, so game 40000 is stored as 32767.
    y.CurrentGame = int16_t(std::min<int32_t>(game, 32767));
}

void RemoveDuplicateRows(const int16_t* row, int32_t rowNumber, int16_t& notFound) {
    auto& c = core::state();
    // Searches and removes nothing: the given row is lent to FindDuplicateRow through CurrentRow,
    // and both CurrentRow and NumbersPerTip are put back afterwards.
    const auto kept = c.CurrentRow;
    const int16_t perTip = c.NumbersPerTip;
    const int w = std::clamp<int>(c.RowWidth, 0, kMaxCombinationSize);
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    // row is read from index 1 to w, so the caller's array needs RowWidth + 1 entries.
    for (int i = 1; i <= w; ++i) c.CurrentRow[size_t(i)] = row[i];
    // FindDuplicateRow compares NumbersPerTip numbers; for this search that has to be the whole
    // row width.
    c.NumbersPerTip = int16_t(w);
    std::array<int16_t, kMaxCombinationSize + 2> buffer{};
    FindDuplicateRow(std::span<int16_t>(buffer), rowNumber, notFound);
    c.NumbersPerTip = perTip;
    c.CurrentRow = kept;
}

void GenerateSystemRows() {
    auto& c = core::state();
    auto& y = state();
    auto& f = statistics::filterState();
    // 63 is the highest number a 64-bit mask can hold with number n at bit n. Holding k to n keeps
    // a row possible.
    const int n = std::clamp<int>(c.HighestNumber, 1, 63);
    const int k = std::clamp<int>(c.RowWidth, 1, n);
    const int banks = std::clamp<int>(core::state().BankNumberCount, 0, k);
    const bool halvo = c.HalvoSystemActive && !c.NotHalvoSystem;
    bool systematic = halvo, avoidDuplicates = false, started = false;
    if (halvo) {
        AccessValueFile(-1);
        ScaleHalvoLimits();
        y.HalvoAcceptedRows = 0;
        y.HalvoNumberFrequency.fill(0);
    }
    // The switch is off for the whole run; finish puts the saved value back.
    const bool sameNumbers = f.FilterSameNumbers;
    f.FilterSameNumbers = false;
    const bool qualitative = core::state().QualitativeFiltersOn,
               quantitative = core::state().QuantitativeFiltersOn, preferred = f.FilterPreferredDelete;
    const bool withFilters = y.GenerateWithFilters;
    const QString savedName = y.CurrentFileName;
    int64_t written = 0;

    // Each way out after this point has to call finish, or the filter switches and the file name
    // stay changed for later commands.
    auto finish = [&] {
        f.FilterSameNumbers = sameNumbers;
        core::state().QualitativeFiltersOn = qualitative;
        core::state().QuantitativeFiltersOn = quantitative;
        f.FilterPreferredDelete = preferred;
        y.GenerateWithFilters = false;
        y.CurrentFileName = savedName;
        core::state().GenerateMode = false;
        // Before the start this clears the flag here; once started is true, the paths below clear
        // it themselves.
        if (!started) draws::serviceState().UnattendedRun = false;
    };

    if (y.SelectionEditMode) {
        // One row of selection numbers into CurrentRow, nothing written.
        y.SystemRowCount = y.GenerateRowCount = 1;
        putRow(randomRowMask(n, k, banksOf(banks), *platform::get().random));
        y.DeclaredRowCount = 1;
        finish();
        return;
    }
    // A request for every row or more leaves nothing to choose, so the full system is taken
    // without asking.
    if (halvo || y.GenerateRowCount >= y.BankSystemRowCount) {
        systematic = true;
    } else {
        systematic = askSystematic(avoidDuplicates);
        // Seeded from the clock, so runs started at different times draw different rows.
        if (!systematic)
            platform::get().random->seed(uint32_t(platform::get().clock->now().toMSecsSinceEpoch()));
        if (c.ContinueFlag != -1) {
            y.DeclaredRowCount = y.GenerateRowCount;
            finish();
            return;
        }
    }
    QString progress = QStringLiteral("Die Zahlen werden ");
    if (systematic) {
        y.GenerateRowCount = int32_t(std::min<int64_t>(y.GenerateRowCount, y.BankSystemRowCount));
        // The ratio of existing to wanted rows: 1000 rows and 300 wanted give a step of 3. The two
        // guards avoid a division by zero and a step of 0.
        shell::state().StepWidth =
            y.GenerateRowCount > 0 ? std::max<int64_t>(1, y.BankSystemRowCount / y.GenerateRowCount) : 1;
        progress += QStringLiteral("aus dem Vollsystem");
    } else {
        progress +=
            avoidDuplicates ? QStringLiteral("zufällig (ohne Doppelbelegung)") : QStringLiteral("zufällig");
    }
    // Without the user's consent the filters are off for this run; their former state was saved
    // above.
    if (!withFilters) {
        core::state().QualitativeFiltersOn = core::state().QuantitativeFiltersOn = f.FilterPreferredDelete =
            false;
    }
    c.GamesPerTicket = 1;
    core::state().GenerateMode = true;
    draws::serviceState().UnattendedRun = true;
    started = true;
    const bool own = c.OwnSystemMode;
    GridCount counter;
    counter.pattern = ShowGenerationProgress(y.GenerateRowCount, progress, y.CountTextFormat);
    // The position has to be taken right after the box was shown, before other output moves it.
    counter.x = c.XplainCurrentX;
    counter.y = c.XplainCurrentY;
    // Cuts the label and the count field off the message line. With a label of 16 characters and a
    // pattern of 5, the tail starts at index 21, for example " von 1.234".
    counter.tail = c.MessageLines[2].mid(c.ProgressBoxTexts.Label.size() + counter.pattern.size());
    // The new rows go into a file beside the old one; the old system stays until they are complete.
    bool fresh = false;
    if (!BeginSystemRewrite(fresh)) {
        // started is already true, so finish would leave this flag set.
        draws::serviceState().UnattendedRun = false;
        y.DeclaredRowCount = y.GenerateRowCount;
        finish();
        return;
    }
    // Runs inside RewriteSystemFile, between opening the new file and replacing the old one.
    // Returning false refuses the new file.
    const auto writeRows = [&]() -> bool {
        const bool filtering = core::state().QualitativeFiltersOn || core::state().QuantitativeFiltersOn ||
                               f.FilterPreferredDelete;
        std::vector<uint64_t> rows;
        const auto bankSpan = banksOf(banks);
        if (halvo && banks == 0) {
            // Every row of the full system whose value sum lies within the limits, bounds included.
            rows = halvoRows(n, k, y.BankNumbers, y.HalvoLowerLimit, y.HalvoUpperLimit);
            for (uint64_t m : rows)
                for (uint64_t b = m; b; b &= b - 1) {
                    // b &= b - 1 removes the lowest set bit, so the loop visits each number once:
                    // a mask with bits 3 and 5 gives 3, then 5.
                    const size_t number = size_t(std::countr_zero(b));
                    if (number < y.HalvoNumberFrequency.size()) ++y.HalvoNumberFrequency[number];
                }
            y.HalvoAcceptedRows = int32_t(std::min<size_t>(rows.size(), INT32_MAX));
        } else if (halvo) {
            // With bank numbers, all rows of the bank system are built first and then tested one
            // by one for their value sum.
            const auto all = systematicRows(n, k, bankSpan, y.BankSystemRowCount);
            for (uint64_t m : all) {
                // The row must be unpacked before SumRowValues, which takes no row as an argument.
                putRow(m);
                int32_t sum = 0;
                SumRowValues(sum);
                if (sum < y.HalvoLowerLimit || sum > y.HalvoUpperLimit) continue;
                rows.push_back(m);
                for (int i = 1; i <= k; ++i)
                    ++y.HalvoNumberFrequency[size_t(std::clamp<int>(c.CurrentRow[size_t(i)], 0, 49))];
            }
            y.HalvoAcceptedRows = int32_t(rows.size());
        } else if (systematic) {
            rows = systematicRows(n, k, bankSpan, y.GenerateRowCount);
        } else if (!filtering) {
            // Random rows are reached only when fewer rows are wanted than exist, so enough
            // different rows are there when duplicates are to be avoided.
            rows = randomRows(n, k, bankSpan, y.GenerateRowCount, avoidDuplicates, *platform::get().random);
        } else {
            // Filtered random rows: each candidate tested; a filter that rejects every row ends at the
            // user's break-off.
            std::unordered_set<uint64_t> seen;
            int64_t tries = 0;
            while (int64_t(rows.size()) < y.GenerateRowCount) {
                // Counts tries, not accepted rows; otherwise a filter that rejects everything
                // would never reach the check for a break-off.
                if ((++tries & 1023) == 0) {
                    counter.show(int64_t(rows.size()));
                    shell::CheckUserAbort();
                    if (c.ContinueFlag != -1) break;
                }
                const uint64_t m = randomRowMask(n, k, bankSpan, *platform::get().random);
                putRow(m);
                int16_t rejected = 0;
                statistics::CheckTipFilters(int16_t(k), rejected);
                if (rejected) continue;
                // Remembers a row after it has passed the filters, so the set grows with the
                // accepted rows and not with the tries.
                if (avoidDuplicates && !seen.insert(m).second) continue;
                rows.push_back(m);
            }
        }

        // Random rows end sorted as the file's row texts; without memory they stay as generated.
        if (!systematic && !halvo && c.ContinueFlag == -1) {
            try {
                // Sorts a copy: if memory runs out on the way, rows is still complete and the run
                // goes on with it.
                std::vector<uint64_t> sorted(rows);
                sortRowsTextOrder(sorted);
                rows.swap(sorted);
            } catch (const std::bad_alloc&) {
                c.MessageLines[1] =
                    QStringLiteral("Kann Systemreihen nicht sortieren! Zu wenig Speicher frei");
                core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            }
        }

        c.OwnSystemMode = true;  // WriteSystemRows takes CurrentRow
        if (halvo && !rows.empty()) {
            // The accepted rows in one write: a master may hold millions of them.
            QByteArray bytes;
            std::array<int16_t, kMaxCombinationSize> numbers{};
            const bool binary = y.BinaryFormat && !y.QuotedRows;
            if (binary) bytes.reserve(qsizetype(rows.size()) * k);
            for (uint64_t m : rows) {
                if (binary) {
                    // A binary row is one byte per number in ascending order, so 3 5 7 becomes the
                    // bytes 3, 5 and 7, and k bytes make a row.
                    for (uint64_t b = m; b; b &= b - 1) bytes += char(std::countr_zero(b));
                    continue;
                }
                const int got = maskNumbers(m, std::span<int16_t>(numbers.data(), size_t(k)));
                bytes += formatSystemRow(std::span<const int16_t>(numbers.data(), size_t(got)));
            }
            // File positions count from 1: four header records of 20 bytes put the first row at
            // 81.
            const int64_t at = int64_t(y.HeaderRecordCount) * y.SystemRecordLength + 1;
            if (!writeSystemBytes(at, bytes))
                rt::RaiseRecordFileError(y.SystemFile->fileName(), rt::RecordOp::Write, systemWriteError(),
                                         QStringLiteral("Systemdatei"));
            written = int64_t(rows.size());
            // Empties the list so that the row-by-row loop below does not write the same rows
            // again.
            rows.clear();
            ShowFilteredCount(written, 1);
            UpdateProgressPercent(1, 1);
        }
        for (uint64_t m : rows) {
            // Tests for 1023 rather than 0, so the first pause comes after 1023 rows and not
            // before the first one.
            if ((written & 1023) == 1023) {
                counter.show(written);
                shell::CheckUserAbort();
                if (c.ContinueFlag != -1) break;
            }
            putRow(m);
            const int64_t before = y.SystemFileLength;
            WriteSystemRows(int32_t(written + 1), false);
            // A closed or shortened file means the row was not written, so it is not counted.
            if (!y.SystemFileOpen || y.SystemFileLength < before) break;
            ++written;
        }
        c.OwnSystemMode = own;
        if (!halvo) counter.show(written);

        draws::serviceState().UnattendedRun = false;
        core::state().GenerateMode = false;
        if (halvo) {
            y.GenerateRowCount = y.HalvoAcceptedRows;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
        y.SystemRowCount = halvo ? written : std::min<int64_t>(written, y.GenerateRowCount);
        y.DeclaredRowCount = y.GenerateRowCount;
        // A run broken off keeps the rows it wrote; the header, written with the count asked for,
        // then says what the file holds.
        if (!halvo && y.SystemFileOpen && y.HeaderRecordCount >= 4 && y.FileRowCount != y.SystemRowCount) {
            // WriteHeaderRecord reports failure by setting ContinueFlag to 0. The flag of a
            // broken-off run is therefore set aside, so that the two cannot be confused, and put
            // back afterwards.
            const int16_t go = c.ContinueFlag;
            c.ContinueFlag = -1;
            QString count = QString::number(y.SystemRowCount);
            WriteHeaderRecord(count, 4);
            const bool headerWritten = c.ContinueFlag != 0;
            c.ContinueFlag = go;
            if (!headerWritten) return false;
            y.FileRowCount = y.DeclaredRowCount = y.SystemRowCount;
        }
        return true;
    };
    // writeRows can overwrite GenerateRowCount with the number of accepted rows; the count asked
    // for is needed again if the new file is not taken over.
    const int32_t askedRows = y.GenerateRowCount;
    bool replaced = false;
    try {
        replaced = RewriteSystemFile(fresh, writeRows);
    } catch (const rt::RecordFileError& e) {
        // The message names the system file, not the one written beside it.
        core::ReportRecordFileError(y.SystemFile ? y.SystemFile->fileName() : e.path(), e.op(), e.number());
    } catch (...) {
        // Other exceptions travel on to the caller, but the shared flags are put back first.
        draws::serviceState().UnattendedRun = false;
        core::state().GenerateMode = false;
        c.OwnSystemMode = own;
        finish();
        throw;
    }
    // An exception can leave writeRows while OwnSystemMode is still switched on, so it is restored
    // here as well.
    c.OwnSystemMode = own;
    if (!replaced) {
        // Nothing of the run is kept: the old rows are the system's.
        draws::serviceState().UnattendedRun = false;
        core::state().GenerateMode = false;
        y.GenerateRowCount = askedRows;
        // Tells the caller that no new system came out of the run.
        c.ContinueFlag = 0;
    }
    finish();
}

}  // namespace numaris::systems
