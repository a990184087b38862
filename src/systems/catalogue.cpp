/*
 * Builds the list of system files that the file dialog offers. SearchSystemCatalogue walks one
 * folder or all configured ones, matches names by extension and by guarantee family, and passes
 * each hit to its accept step. Own files are opened and checked against the current game by
 * CheckOwnSystemCandidate, while guarantee files are judged by name. Accepted names go into three
 * parallel arrays in the shared state, which are sorted together at the end. The helpers answer
 * through shared flags such as ContinueFlag, DrawPresent and TypeRecordFound, so these are set
 * before a call and put right after it.
 */
#include "systems/catalogue.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"

namespace numaris::systems {

namespace {

// pos1 counts from 1 and must not be 0. The limit of 128 is needed because QChar::isDigit also
// accepts digits of other scripts. A name that is too short gives false.
bool isDigitAt(const QString& s, int pos1) {
    return s.size() >= pos1 && s.at(pos1 - 1).isDigit() && s.at(pos1 - 1).unicode() < 128;
}

// The notice of a long search, once per search.
struct Notice {
    bool shown = false;
    bool asMessage = false;
    // A dialog that has installed ShowDialogNotice shows the text itself. Otherwise a message box
    // is opened, and asMessage remembers this so that close() does not close a box that show() did
    // not open.
    void show() {
        if (shown) return;
        shown = true;
        const QString text = QStringLiteral("Lese verfügbare Systeme");
        auto& y = state();
        if (y.ShowDialogNotice) {
            y.ShowDialogNotice(text);
            return;
        }
        auto& c = core::state();
        c.MessageLines[1] = text;
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 0, 0);
        asMessage = true;
    }
    void close() {
        if (asMessage) core::CloseMessage();
    }
};

// The steps of a guarantee-family hit before it is accepted (step 5.2 of the search).
bool guaranteeCandidate(const QString& name, bool gar) {
    auto& y = state();
    auto& c = core::state();
    // The family decides where the digit must stand: after "GAR_" at position 5, after the six
    // letters of "SYSTEM" at position 7.
    if (gar ? !isDigitAt(name, 5) : !isDigitAt(name, 7)) return false;
    // SYSTEM names carry their two-digit selection count at 7 and 8.
    if (!gar && name.startsWith(QLatin1String("SYSTEM")) && !isDigitAt(name, 8)) return false;
    if (!y.NormalPlayFlag && !core::state().HalvoAutoFilterRun) return false;
    QString excluded = QStringLiteral("LOT.EZA.TAB");
    if (!c.SystemLibrarySwitch) excluded += QStringLiteral(".LCB.KRZ");
    // The first three letters are looked up as a piece of the joined text, so LOT, EZA and TAB are
    // refused, and LCB and KRZ too while the library switch is off.
    if (excluded.contains(name.left(3))) return false;
    // The name must be in the shared state before the next two helpers run, because they take no
    // name as an argument.
    y.CurrentFileName = name;
    ClassifyGarName();
    if (y.SchemeSystem) {
        int16_t n = 0;
        GetNumberCountFromName(n);
        if (n > c.HighestNumber) return false;
    }
    return true;
}

}  // namespace

// An empty storedDir without a place on disk means the data folder, but a stored text that cannot
// be resolved gives an empty list, so that the data folder is not searched by mistake. The names
// come back in capitals and may differ in case from those on disk.
QStringList listSystemFolder(const QString& storedDir, const QString& pattern) {
    const QString real = systemDirOnDisk(storedDir);
    if (real.isEmpty() && !storedDir.isEmpty()) return {};
    const QString folder = real.isEmpty() ? rt::dataFolder() : real;
    QStringList out;
    QSet<QString> seen;
    for (const QString& name : rt::listFiles(folder, pattern)) {
        const QString upper = name.toUpper();
        if (seen.contains(upper) || !rt::isPlainName(name)) continue;
        seen.insert(upper);
        out << upper;
    }
    return out;
}

// lastIndex is the index of the last used entry, so -1 stands for an empty list and the first call
// fills entry 0. Only the size of the name array is tested, therefore the three arrays must keep
// the same length.
bool appendFoundSystem(int32_t& lastIndex, const QString& name, int16_t dirIndex, const QString& typeText) {
    auto& y = state();
    ++lastIndex;
    bool grew = false;
    if (size_t(lastIndex) >= y.FoundSystemNames.size()) {
        const size_t n = y.FoundSystemNames.size() + kFoundSystemGrowth;
        y.FoundSystemNames.resize(n);
        y.FoundSystemDirIndex.resize(n);
        y.FoundSystemTypeTexts.resize(n);
        grew = true;
    }
    y.FoundSystemNames[size_t(lastIndex)] = name;
    y.FoundSystemDirIndex[size_t(lastIndex)] = dirIndex;
    y.FoundSystemTypeTexts[size_t(lastIndex)] = typeText;
    return grew;
}

// The names carry the folder marker in front. By character code '+' (43) comes before '=' (61) and
// '@' (64), so the sort also groups the entries by folder kind. Equal names keep the order in
// which the folders were searched.
void sortFoundSystems(int32_t lastIndex) {
    auto& y = state();
    if (lastIndex < 1) return;
    // An order of indices is sorted instead of the names, so that one result can be applied to all
    // three arrays. Entries above lastIndex are spare room and stay out of it.
    std::vector<size_t> order(size_t(lastIndex) + 1);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return QString::compare(y.FoundSystemNames[a], y.FoundSystemNames[b], Qt::CaseSensitive) < 0;
    });
    std::vector<QString> names, types;
    std::vector<int16_t> dirs;
    for (size_t i : order) {
        names.push_back(y.FoundSystemNames[i]);
        types.push_back(y.FoundSystemTypeTexts[i]);
        dirs.push_back(y.FoundSystemDirIndex[i]);
    }
    std::copy(names.begin(), names.end(), y.FoundSystemNames.begin());
    std::copy(types.begin(), types.end(), y.FoundSystemTypeTexts.begin());
    std::copy(dirs.begin(), dirs.end(), y.FoundSystemDirIndex.begin());
}

// The band around the wanted count narrows as the count grows: 40 percent up to 100 rows, 30 up to
// 1000, 20 up to 10000, then 10. For 200 rows x is 3, which gives 140 to 260. Division drops
// fractions, so 7 rows give 4 to 9. Without the filter the old limits stay, and accept does not
// look at them.
void CalcRowCountBand() {
    auto& y = state();
    if (!y.RowCountFilter) return;
    const int64_t n = y.WantedRowCount;
    // Tenths, so that the band is exact.
    const int64_t x = n <= 100 ? 4 : n <= 1000 ? 3 : n <= 10000 ? 2 : 1;
    y.RowCountMin = n * (10 - x) / 10;
    y.RowCountMax = n * (10 + x) / 10;
}

// The cheap tests on the name come first, then the file is opened to read its header. The call
// overwrites SystemPath, the format flags and the record geometry in the shared state.
bool CheckOwnSystemCandidate(const QString& directory) {
    auto& y = state();
    auto& c = core::state();
    const QString name = y.CurrentFileName;
    if (name.startsWith(QLatin1String("KOMBI")) &&
        !(c.OwnSystemMode && !y.ReadySystemEditMode && !y.LosEditMode && y.GuaranteeWanted))
        return false;
    for (const QString& mark : y.ProgramFileMarks)
        if (name.contains(mark)) return false;
    if (name.contains(QLatin1String(".DAT"))) {
        const QString dir = directory.toUpper();
        for (const QString& mark : y.ForeignFolderMarks)
            if (dir.contains(mark)) return false;
        // A folder given by its place on disk is tested by that place too.
        const QString real = QDir::fromNativeSeparators(systemDirOnDisk(directory)).toUpper();
        // The leading part as long as the data folder path is cut off, so that a mark in the path
        // of the data folder itself does not exclude every file below it.
        for (const QString& mark : y.ForeignFolderMarks)
            if (!real.isEmpty() && real.mid(rt::dataFolder().size()).contains(mark)) return false;
    }
    // Characters 5 to 7 of the name: "ABCDPAR.DAT" gives "PAR" and is refused, and so is a name
    // with the range text of one of the game forms there.
    const QString middle = name.mid(4, 3);
    if (middle == QLatin1String("PAR")) return false;
    for (int i = 1; i <= c.GameFormCount && size_t(i) < c.GameFormRanges.size(); ++i)
        if (!c.GameFormRanges[size_t(i)].isEmpty() && middle == c.GameFormRanges[size_t(i)]) return false;
    if (y.SchemeSystem) {
        int16_t n = 0;
        GetNumberCountFromName(n);
        if (n > c.HighestNumber) return false;
    }
    c.SystemPath = directory + name;
    // The flags of the candidate before must not colour this one. They are reset before the
    // geometry is set and the buffer sized, and both of these come before the file is opened.
    y.BinaryFormat = false;
    y.QuotedRows = false;
    y.GuaranteeSystemName = false;
    y.SelectionCount = 0;
    y.FileRowWidth = c.RowWidth;
    SetRecordGeometry();
    SizeRecordBuffer();
    OpenSystemFile();
    bool accepted = false;
    if (y.SystemFileOpen) {
        y.HeaderRecordCount = 0;
        int16_t refused = -1;
        y.SystemRefused = -1;
        OpenSystem(refused, 0, 0);
        y.SystemRefused = refused;
        // Without a type record there is nothing to compare, so ContinueFlag after OpenSystem
        // decides alone. With one, the number range, if given, and the game in the header must fit
        // the current choice.
        if (!y.TypeRecordFound) {
            accepted = c.ContinueFlag == -1;
        } else {
            const bool rangeFits = !y.RangeRecordFound || y.FileNumberRange == c.HighestNumber;
            // The automatic Halvo filter run takes systems of other games too, but the game type
            // must still be one of the known forms.
            const bool kindFits = core::state().HalvoAutoFilterRun ||
                                  (y.HeaderGameType == c.GameType && y.HeaderSystemNumber == c.SystemNumber &&
                                   c.ContinueFlag == -1 && !y.ConvertMode);
            accepted = rangeFits && kindFits && y.HeaderGameType <= c.GameFormCount;
        }
    }
    // A refused candidate must not look like a cancelled search, so the flags are set back
    // whatever OpenSystem left in them.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    CloseSystemFile();
    return accepted;
}

// On return lastIndex is the last entry found, or -1 for none. With allDirectories, directory is
// overwritten and ends as the last folder reached.
void SearchSystemCatalogue(QString& directory, int32_t& lastIndex, bool allDirectories,
                           const QString& systemTail, const QString& garTail) {
    auto& y = state();
    auto& c = core::state();
    y.FoundSystemNames.assign(kFoundSystemStart, QString());
    y.FoundSystemDirIndex.assign(kFoundSystemStart, 0);
    y.FoundSystemTypeTexts.assign(kFoundSystemStart, QString());
    lastIndex = -1;
    CalcRowCountBand();
    // accept uses DrawPresent as the answer of OpenSelectionNumbers, so the caller's value is kept
    // here and put back at the end.
    const bool drawPresent = core::state().DrawPresent;
    QString prefix;
    if (y.AllSelectionCounts || c.DirectorySetMode)
        prefix = c.HalvoSystemActive ? QStringLiteral("00-HALVO") : QString();
    else
        prefix = rt::Format(double(y.SelectionCount), QStringLiteral("00"));
    Notice notice;

    int first = 0, last = c.SystemDirCount;
    int16_t single = -1;
    if (!allDirectories) {
        FindDirIndex(directory, single);
        // A folder that is not in the list gets index 2 or 3, and so the marker '@' of the further
        // folders.
        if (single < 0) single = c.DirectorySetMode ? 2 : 3;
        first = last = 0;
    }
    const bool anyGuarantee = y.AnyGuaranteeClass;
    const bool bankFree = !y.BankCountChosen || y.BankCountText == QLatin1String("0");
    const bool halvoRun = core::state().HalvoAutoFilterRun;
    const bool selectionCheck =
        !(c.OwnSystemMode && !systems::state().GenerateSystemMode) && !core::state().StatisticsCommand;

    for (int n = first; n <= last; ++n) {
        const int16_t i = allDirectories ? int16_t(n) : single;
        const QString dir = allDirectories ? c.SystemDirList[size_t(std::clamp(n, 0, 15))] : directory;
        if (allDirectories && i >= 2) {
            // From index 2 on, a folder that is empty or was already named earlier in the list is
            // skipped, otherwise its files would be listed twice.
            if (dir.isEmpty() || dir == c.SystemDirList[0] || dir == c.SystemDirList[1]) continue;
            bool earlier = false;
            for (int k = 2; k < i; ++k) earlier = earlier || c.SystemDirList[size_t(k)] == dir;
            if (earlier) continue;
        }
        if (allDirectories) directory = dir;
        const QString marker = i == 0   ? QStringLiteral("+")
                               : i == 1 ? QStringLiteral("=")
                                        : QStringLiteral("@");
        if (!dir.isEmpty() && systemDirOnDisk(dir).isEmpty()) continue;

        // One acceptance per file name returned (step 6).
        auto accept = [&](const QString& name, bool scheme, bool guarantee, const QString& typeText) {
            // A scheme plays selected numbers, so it is listed only if these can be loaded. A copy
            // of the name is passed because the parameter can be changed by the call.
            // SchemeWithoutSelection records that a scheme was left out for this reason.
            if (scheme && selectionCheck) {
                QString companion = name;
                OpenSelectionNumbers(companion, 0);
                if (!core::state().DrawPresent) {
                    y.SchemeWithoutSelection = true;
                    return;
                }
            }
            y.CurrentFileName = name;
            if (guarantee) {
                // For guarantee files the row count is worked out only when the filter needs it.
                // Own files go through the full check instead.
                if (y.RowCountFilter) {
                    c.SystemPath = dir + name;
                    ClassifyGarName();
                    CalcGarRowCount();
                }
            } else if (!CheckOwnSystemCandidate(dir)) {
                return;
            }
            if (y.RowCountFilter && (y.FileRowCount < y.RowCountMin || y.FileRowCount > y.RowCountMax))
                return;
            QString type;
            if (halvoRun && (guarantee || y.TypeRecordFound || y.QuotedRows)) type = typeText;
            // The notice appears when the list first outgrows its starting size, so a short search
            // shows none.
            if (appendFoundSystem(lastIndex, marker + name, i, type)) notice.show();
        };

        for (const QString& e : y.SearchExtensions) {
            if (e.isEmpty()) continue;
            const bool scheme = e.left(3) == QLatin1String(".PL");
            // Own files with a .PL extension are schemes and are listed only if neither a
            // guarantee class nor a bank count narrows the choice.
            if (!scheme || (anyGuarantee && bankFree)) {
                for (const QString& name : listSystemFolder(dir, prefix + u'*' + e)) {
                    y.TypeRecordFound = false;
                    accept(name, scheme, false, QString());
                    // The type is known only after accept has opened the file, so it is filled in
                    // afterwards. Comparing the name keeps a refused file from changing the entry
                    // before it.
                    if (halvoRun && lastIndex >= 0 &&
                        y.FoundSystemNames[size_t(lastIndex)] == marker + name && y.TypeRecordFound)
                        y.FoundSystemTypeTexts[size_t(lastIndex)] = y.FileTypeText;
                }
            }
            if (!scheme || !y.GuaranteeWanted) continue;
            QStringList hits = listSystemFolder(dir, QStringLiteral("SYSTEM") + systemTail);
            // The KRZ families are substitutes: they are tried one after the other, and only while
            // the folder has no hit so far.
            if (hits.isEmpty() && c.SystemLibrarySwitch) {
                hits = listSystemFolder(dir, QStringLiteral("KRZ6W") + systemTail);
                if (hits.isEmpty()) hits = listSystemFolder(dir, QStringLiteral("KRZB0W") + systemTail);
            }
            for (const QString& name : hits) {
                if (!guaranteeCandidate(name, false)) continue;
                const int32_t before = lastIndex;
                y.TypeRecordFound = true;
                accept(name, true, true, QStringLiteral("NORMAL"));
                // accept returns nothing, so a grown lastIndex is the sign that the name was
                // taken.
                if (lastIndex > before) {
                    y.SystemFamilyFound = true;
                    y.GuaranteeSystemName = true;
                }
            }
            for (const QString& name : listSystemFolder(dir, QStringLiteral("GAR_") + garTail)) {
                if (!guaranteeCandidate(name, true)) continue;
                const int32_t before = lastIndex;
                y.TypeRecordFound = true;
                accept(name, true, true, QStringLiteral("NORMAL"));
                if (lastIndex > before) {
                    y.GarFamilyFound = true;
                    y.GuaranteeSystemName = true;
                }
            }
        }
    }
    sortFoundSystems(lastIndex);
    notice.close();
    core::state().DrawPresent = drawPresent;
    if (lastIndex < 0) y.CurrentFileName = QString();
}

}  // namespace numaris::systems
