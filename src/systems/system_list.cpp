/*
 * Collects the systems of one folder after another into parallel arrays in the shared systems
 * state, then sorts them for the dialog or the ticket runs. BuildSystemList turns the filters into
 * file patterns, finds the system behind each companion file, reads its header and appends what
 * passes. With its last call SortSystemList makes a sorted copy of the arrays, and CopySortedEntry
 * brings single entries from that copy into the result lists. Most values travel through shared
 * state, so the path and name must be set before the helpers that read them, and ContinueFlag is
 * put back to -1 after each file examined.
 */
#include "systems/system_list.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/catalogue.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "systems/system_rows.h"
#include "tickets/state.h"

namespace numaris::systems {

namespace {

// Working arrays of the sort.
struct Sorted {
    // Parallel arrays: the same index in each vector describes the same system, at the position it
    // takes in the sorted list.
    std::vector<QString> entries, types;
    std::vector<int16_t> dirs, binary, gameTypes, selections, indexes, numbers, widths, countries;
    std::vector<int64_t> rows;
};
// Outlives the sort so that CopySortedEntry can read it later; the next SortSystemList call
// replaces the content.
Sorted& sorted() {
    static Sorted s;
    return s;
}

// Grows all parallel arrays together with ten elements to spare: index 0 gives 10 elements, index
// 10 then gives 20. Only the entries are measured, so an array resized on its own elsewhere would
// break the index rule.
void growList(int32_t index) {
    auto& y = state();
    if (size_t(index) < y.TicketSystemEntries.size()) return;
    const size_t n = size_t(index) + 10;
    y.TicketSystemEntries.resize(n);
    y.TicketSystemTypeTexts.resize(n);
    y.TicketSystemDirIndex.resize(n);
    y.TicketSystemBinary.resize(n);
    y.TicketSystemGameTypes.resize(n);
    y.TicketSystemSelectionCounts.resize(n);
    y.TicketSystemIndexes.resize(n);
    y.TicketSystemNumbers.resize(n);
    y.TicketSystemRowCounts.resize(n);
    y.TicketSystemRowWidths.resize(n);
    y.TicketSystemCountries.resize(n);
}

// The name with its status letter "S": "GAS_" for the GAR family, else the last character.
QString lockedVariant(const QString& name) {
    if (name.startsWith(QLatin1String("GAR_"))) return QStringLiteral("GAS_") + name.mid(4);
    // "06-10.PLH" becomes "06-10.PLS", the ending IsLockedName looks for; an empty name stays
    // empty.
    return name.isEmpty() ? name : name.left(name.size() - 1) + u'S';
}

// A folder that cannot be resolved to a disk path counts as "not there".
bool fileIn(const QString& dir, const QString& name) {
    const QString p = systemPathOnDisk(dir + name);
    return !p.isEmpty() && rt::fileExists(p);
}

int64_t fileLength(const QString& stored) {
    const QString p = systemPathOnDisk(stored);
    return p.isEmpty() ? 0 : QFileInfo(p).size();
}

// For "06-120.DAT" the text "120.DAT" behind the first dash is evaluated. Without a dash the
// result is 0, which the callers take as "no count in the name".
int64_t numberAfterDash(const QString& name) {
    const int dash = name.indexOf(u'-');
    return dash < 0 ? 0 : countValue(name.mid(dash + 1));
}

// Cuts or pads the text with blanks to the fixed record length; a text record of 20 bytes holds 18
// characters and the line end. The lengths must fit exactly, because rows are found by multiplying
// the record length.
QByteArray headerRecord(const QString& text, bool binary, int32_t length) {
    const int room = std::max(0, length - (binary ? 0 : 2));
    QByteArray b = text.toLatin1().left(room);
    b += QByteArray(room - b.size(), ' ');
    if (!binary) b += "\r\n";
    return b;
}

// Writes the four header records in front of the rows of the incomplete file (step 9.5): the new
// file is built beside the old one and takes its place only when complete.
bool rewriteHeader(const QString& stored, const QString& typeText, const QString& range, int16_t selection,
                   int64_t declared) {
    auto& y = state();
    const QString path = systemPathOnDisk(stored);
    if (path.isEmpty() || !rt::fileExists(path)) return false;
    QFile old(path);
    if (!old.open(QIODevice::ReadOnly)) return false;
    // The content is held in memory and the file closed before a new one is put in its place.
    const QByteArray bytes = old.readAll();
    old.close();
    const bool binary = y.BinaryFormat;
    // These limits keep the row offset below from becoming negative.
    const int32_t L = std::max<int32_t>(1, y.SystemRecordLength);
    const int32_t H = std::max<int32_t>(0, y.HeaderRecordCount);
    QByteArray out;
    // A type record already present is carried over byte for byte; the other three are written
    // anew from the values passed in.
    if (y.TypeRecordFound && bytes.size() >= L)
        out += bytes.left(L);
    else
        out += headerRecord(typeText, binary, L);
    out += headerRecord(QStringLiteral("NUM") + range, binary, L);
    // A selection of 6 gives "AUSW06".
    out +=
        headerRecord(QStringLiteral("AUSW") + rt::Format(double(selection), QStringLiteral("00")), binary, L);
    // Binary files hold the count as upper-case hexadecimal digits, text files as decimal ones:
    // 120 rows become "78" or "120".
    out +=
        headerRecord(binary ? QString::number(declared, 16).toUpper() : QString::number(declared), binary, L);
    // Every row the old file holds behind its header records stays.
    const int64_t rowsFrom = int64_t(H) * L;
    // The offset uses the number of header records the old file had, not the four written now.
    // With one old record of 20 bytes the rows are taken from byte 20 and land behind byte 80.
    if (rowsFrom < bytes.size()) out += bytes.mid(rowsFrom);
    // A short write makes the lambda return false, so a partly written file is reported as a
    // failure.
    return rt::rebuildFile(path, [&](const QString& temp) {
        QFile f(temp);
        return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
    });
}

// Opens and reads the header of SystemPath in its checking form (steps 7 of the list).
void readListedHeader() {
    // The result is left in the shared state: ContinueFlag other than -1 means the system cannot
    // be listed, and the header fields and "record found" flags hold what was read. The file is
    // closed again before returning.
    auto& y = state();
    auto& c = core::state();
    // Cleared first so that nothing of the previously examined system shows through; -1 stands for
    // a count not yet known.
    y.QuotedRows = false;
    y.BinaryFormat = false;
    y.FileRowWidth = c.RowWidth;
    y.FileRowCount = y.DeclaredRowCount = y.SystemRowCount = -1;
    y.SelectionCount = 0;
    OpenListedSystem();
    // The caller sees the failed open through ContinueFlag and rejects the system; BuildSystemList
    // sets the flag back afterwards.
    if (!y.SystemFileOpen) {
        c.ContinueFlag = 0;
        return;
    }
    y.HeaderRecordCount = 0;
    int16_t refused = -1;
    y.SystemRefused = -1;
    OpenSystem(refused, 0, 0);
    y.SystemRefused = refused;
    if (y.FileRowWidth <= 0) y.FileRowWidth = c.RowWidth;
    CloseSystemFile();
}

// A stored folder starting with a backslash is treated as lying outside; BuildSystemList does not
// rewrite headers there.
bool insideDataFolder(const QString& stored) {
    return !stored.startsWith(u'\\');
}

}  // namespace

// Sets LockedName from CurrentFileName, which must be set before. In companion names ("EZS_") and
// GAR names ("GAS_") the third character decides, for other names the last one, and names of the
// SYSTEM family are never locked.
void IsLockedName() {
    auto& y = state();
    const QString& n = y.CurrentFileName;
    ClassifyCompanionName();
    if (y.GuaranteeSystemName && n.startsWith(QLatin1String("EZ"))) {
        y.LockedName = n.size() > 2 && n.at(2) == u'S';
        return;
    }
    ClassifyGarName();
    // A locked GAR_ name ("GAS_") no longer reads as one of the family.
    if (y.GarFamilyName || n.startsWith(QLatin1String("GAS_")))
        y.LockedName = n.size() > 2 && n.at(2) == u'S';
    else if (y.SystemFamilyName)
        y.LockedName = false;
    else
        y.LockedName = n.endsWith(u'S');
}

// Turns the companion's path into that of its guarantee system, in place and with the folder kept.
// Names shorter than ten characters belong to the GAR family, "EZA_0612" becoming "GAR_0612";
// longer ones to the SYSTEM family, "EZA___12345" becoming "SYSTEM12345". The family flag is set
// even when no prefix matches and the other flag is not cleared, so the caller resets both first.
void GuaranteeNameFromCompanion(QString& path) {
    auto& y = state();
    const int cut = path.lastIndexOf(u'\\');
    QString dir = path.left(cut + 1), name = path.mid(cut + 1);
    if (name.size() < 10) {
        if (name.startsWith(QLatin1String("EZA_")) || name.startsWith(QLatin1String("EZS_")))
            name = QStringLiteral("GAR_") + name.mid(4);
        y.GarFamilyName = true;
    } else {
        if (name.startsWith(QLatin1String("EZA___")) || name.startsWith(QLatin1String("EZS___")))
            name = QStringLiteral("SYSTEM") + name.mid(6);
        y.SystemFamilyName = true;
    }
    path = dir + name;
}

void OpenListedSystem(bool binary) {
    auto& y = state();
    auto& c = core::state();
    QString folder;
    SplitFilePath(c.SystemPath, folder);
    ClassifyGarName();
    // The format comes first, then record geometry, buffer and open, in this order.
    y.BinaryFormat = binary;
    SetRecordGeometry();
    SizeRecordBuffer();
    OpenSystemFile();
    // The fields a header would supply are filled here. The row count comes from the file length
    // at six bytes a row: 600 bytes without header records give 100 rows.
    if (y.GuaranteeSystemName) {
        int16_t n = 0;
        GetNumberCountFromName(n);
        y.SelectionCount = y.FileSelectionCount = n;
        y.HeaderGameType = 1;
        y.HeaderSystemIndex = 1;
        y.HeaderSystemNumber = 0;
        y.CountRecordFound = true;
        y.FileRowCount = y.SystemFileLength / 6 - y.HeaderRecordCount;
    }
}

// Appends the systems of c.TicketFolder to the list. Pass lastIndex = -1 to start a new list and
// firstCall = true to have the patterns built; both are updated, so that further folders can be
// added by calling again. lastCall sorts the whole list once all folders are in. On return
// lastIndex and listLastIndex point at the last entry.
void BuildSystemList(int32_t& lastIndex, int32_t& listLastIndex, bool ticketMode, bool& firstCall,
                     bool lastCall) {
    auto& y = state();
    auto& c = core::state();
    // In ticket mode entries start at 1 and lastIndex becomes 0. In dialog mode they start at 0
    // and lastIndex stays -1 until something is found, so the next folder simply starts afresh,
    // with nothing lost.
    if (lastIndex == -1) {
        y.TicketSystemEntries.clear();
        growList(0);
        std::fill(y.TicketSystemEntries.begin(), y.TicketSystemEntries.end(), QString());
        y.SystemListStart = ticketMode ? 1 : 0;
        lastIndex = y.SystemListStart - 1;
        listLastIndex = ticketMode ? 0 : -1;
        y.GarFamilyFound = false;
        if (!ticketMode) CalcRowCountBand();
    }
    // The patterns stay in the state and serve the later folders too. 1 and 2 find own systems, 3
    // the companions of schemes, 4 and 5 those of guarantee systems, 6 and 7 the schemes
    // themselves.
    if (firstCall) {
        firstCall = false;
        if (ticketMode) y.SystemFamilyPattern = y.GarFamilyPattern = QStringLiteral("*.*");
        // With a selection count of 6 the prefix is "06-", so that the scheme patterns match only
        // names such as "06-10.EZA".
        const QString prefix = !ticketMode && !y.AllSelectionCounts
                                   ? rt::Format(double(y.SelectionCount), QStringLiteral("00")) + u'-'
                                   : QString();
        const bool particularCount = y.ChosenSelectionCount != 0 && y.SelectionFilterOn;
        const bool particularClass = y.GuaranteeWanted && !y.AnyGuaranteeClass;
        const bool companion =
            ticketMode || y.AllSelectionCounts || (y.ChosenSelectionCount != 0 && !y.ReadySystemEditMode);
        auto& p = y.SystemListPatterns;
        p.fill(QString());
        // Own systems have no selection numbers, so a filter on selection count, bank count or
        // guarantee class leaves them out in the dialog.
        if (ticketMode || !(particularCount || y.BankCountChosen || particularClass)) {
            p[1] = QStringLiteral("*.DA*");
            p[2] = QStringLiteral("*.SP*");
        }
        if (companion && !y.BankCountChosen && !particularClass) p[3] = prefix + QStringLiteral("*.EZA");
        if (companion && !y.BankCountChosen) p[4] = QStringLiteral("EZ?_") + y.SystemFamilyPattern;
        if (companion) {
            p[5] = QStringLiteral("EZ?_") + y.GarFamilyPattern;
            // Patterns equal apart from their question marks would list the same files twice. This
            // happens in ticket mode, where both families get "*.*"; the one pattern then suffices
            // because GuaranteeNameFromCompanion tells the families apart by name length.
            if (!p[4].isEmpty() && QString(p[4]).remove(u'?') == QString(p[5]).remove(u'?')) p[5].clear();
        }
        if (companion && y.ManageSystemsMode) {
            p[6] = prefix + QStringLiteral("*.PL*");
            p[7] = prefix + QStringLiteral("*.VE*");
        }
    }

    const QString folder = c.TicketFolder;
    const bool programFolder = folder.isEmpty() || folder == c.SystemDirList[1];
    const bool realTicketFolder = !programFolder;
    // Marker 0 is the ticket folder, 1 the program folder, and 2 upwards the index of a further
    // folder in SystemDirList.
    const int16_t baseMarker = programFolder ? 1 : 0;

    for (int pattern = 1; pattern <= 7; ++pattern) {
        const QString& pat = y.SystemListPatterns[size_t(pattern)];
        if (pat.isEmpty()) continue;
        if (!folder.isEmpty() && systemDirOnDisk(folder).isEmpty()) return;
        for (const QString& name : listSystemFolder(folder, pat)) {
            int16_t markerIndex = baseMarker;
            bool skip = false;
            // In a ticket folder just the first three marks exclude a file, in the program folder
            // the whole list does.
            const int marks = realTicketFolder ? 3 : int(y.ProgramFileMarks.size());
            for (int m = 0; m < marks && m < y.ProgramFileMarks.size(); ++m)
                skip = skip || name.contains(y.ProgramFileMarks[m]);
            if (skip) continue;
            y.CurrentFileName = name;
            // IsLockedName reads CurrentFileName, hence the assignment just before. Locked files
            // still appear when managing systems and in the program folder.
            if (!y.ManageSystemsMode && realTicketFolder) {
                IsLockedName();
                if (y.LockedName) continue;
            }
            const bool isCompanion = pattern >= 3 && pattern <= 5;
            QString companionName;
            QString systemName = name;
            // Reset for each file, since IsLockedName may have touched them and
            // GuaranteeNameFromCompanion only ever sets them.
            y.GarFamilyName = y.SystemFamilyName = false;
            // The companion "06-10.EZA" stands for the scheme "06-10.PLH". With
            // SystemFileVewSwitch on, the ".VEW" name is taken when the ".PLH" file is in neither
            // the ticket nor the program folder.
            if (pattern == 3) {
                companionName = name;
                systemName = name.left(name.lastIndexOf(u'.')) + QStringLiteral(".PLH");
                if (c.SystemFileVewSwitch && !fileIn(folder, systemName) &&
                    !fileIn(c.SystemDirList[1], systemName))
                    systemName = name.left(name.lastIndexOf(u'.')) + QStringLiteral(".VEW");
            } else if (pattern >= 4) {
                if (pattern <= 5) {
                    companionName = name;
                    GuaranteeNameFromCompanion(systemName);
                }
            }
            // The companion patterns ran earlier, so a scheme already listed through its companion
            // is passed over here. Ticket entries contain the folder and the stem; dialog entries
            // have a marker in front, so "=06-10.PLH" is compared from its second character.
            if (pattern >= 6) {
                const QString stem = folder + name.left(name.lastIndexOf(u'.'));
                bool listed = false;
                for (int32_t k = y.SystemListStart; k <= lastIndex && !listed; ++k) {
                    const QString& e = y.TicketSystemEntries[size_t(k)];
                    listed =
                        e.contains(stem) || (!ticketMode && e.mid(1).startsWith(stem.mid(folder.size())));
                }
                if (listed) continue;
            }
            QString systemDir;
            if (isCompanion) {
                y.SchemeWithoutSelection = false;
                struct Place {
                    QString dir;
                    int16_t marker;
                };
                // The companion's own folder comes first, then the program folder, then the
                // further ones; the first hit wins and supplies folder and marker.
                std::vector<Place> places = {{folder, baseMarker}, {c.SystemDirList[1], 1}};
                for (int k = 2; k <= c.SystemDirCount && k < 16; ++k)
                    if (!c.SystemDirList[size_t(k)].isEmpty())
                        places.push_back({c.SystemDirList[size_t(k)], int16_t(k)});
                bool found = false;
                for (const Place& pl : places) {
                    // The braces hold copies of both names, so assigning systemName inside the
                    // loop does not disturb it. The unlocked name is preferred within each folder.
                    for (const QString& cand : {systemName, lockedVariant(systemName)}) {
                        if (fileIn(pl.dir, cand)) {
                            systemDir = pl.dir;
                            systemName = cand;
                            markerIndex = pl.marker;
                            found = true;
                            break;
                        }
                    }
                    if (found) break;
                }
                // A companion whose system is found nowhere is not listed.
                if (!found) continue;
            } else {
                systemDir = folder;
            }

            // Step 5.
            c.SystemPath = systemDir + systemName;
            QString f;
            SplitFilePath(c.SystemPath, f);
            ClassifyGarName();
            GetSystemName();
            QString typeText;
            int16_t gameType = 0, sysIndex = 0, sysNumber = 0, selection = 0, width = 0;
            bool binary = false;
            int64_t rows = 0, declared = 0;
            const int64_t length = fileLength(c.SystemPath);
            bool accepted = true;
            // Guarantee systems are not opened here: type, game type and the row width of six are
            // fixed, and the counts come from CalcGarRowCount and the name.
            if (y.GuaranteeSystemName) {
                typeText = QStringLiteral("NORMAL");
                gameType = 1;
                binary = true;
                width = 6;
                CalcGarRowCount();
                rows = declared = y.FileRowCount;
                GetNumberCountFromName(selection);
            } else {
                readListedHeader();
                if (c.ContinueFlag != -1) accepted = false;
                // All four header records must be present, otherwise the missing values are worked
                // out below and, where allowed, written into the file.
                const bool complete =
                    y.TypeRecordFound && y.RangeRecordFound && y.SelectionRecordFound && y.CountRecordFound;
                typeText = y.FileTypeText;
                gameType = y.HeaderGameType;
                sysIndex = y.HeaderSystemIndex;
                sysNumber = y.HeaderSystemNumber;
                selection = y.SelectionRecordFound ? y.FileSelectionCount : y.SelectionCount;
                width = y.FileRowWidth;
                binary = y.BinaryFormat;
                rows = y.FileRowCount;
                declared = y.DeclaredRowCount;
                if (accepted && !complete) {
                    // Step 9: the header of an incomplete own file.
                    if (systemName.contains(QLatin1String(".DAT")))
                        selection = 0;
                    else if (!y.SelectionRecordFound) {
                        // Without a selection record the count has to come from a name such as
                        // "06-120", so a name without a dash is rejected.
                        if (!systemName.contains(u'-')) accepted = false;
                        selection = smallValue(systemName);
                    }
                    // The steps below set these shared settings to suit the examined file; they
                    // belong to the current game and are put back afterwards.
                    const int16_t keptRowWidth = c.RowWidth, keptGameType = c.GameType,
                                  keptSystemIndex = c.SystemIndex;
                    const QString keptRange = c.NumberRange, keptType = y.SystemTypeText;
                    QString range = y.RangeRecordFound ? QString::number(y.FileNumberRange)
                                    : c.Lotto45Country ? QStringLiteral("45")
                                                       : QStringLiteral("49");
                    // The type follows from the row width. With six numbers per game, width 6 is a
                    // normal game (type 1, number 0), while width 8 is type 2 with the index whose
                    // SystemNumberTable entry is 8. A width missing from the table rejects the
                    // file.
                    if (accepted && !y.TypeRecordFound && !y.QuotedRows) {
                        if (width > c.NumbersPerGame) {
                            c.GameType = 2;
                            SetSpielformSystem();
                            int16_t idx = 0;
                            for (int k = 1; k <= kMaxKindSystems && idx == 0; ++k)
                                if (y.SystemNumberTable[size_t(k)] == width) idx = int16_t(k);
                            if (idx == 0) accepted = false;
                            c.SystemIndex = idx;
                        } else {
                            c.GameType = 1;
                        }
                        if (accepted) BuildSystemTypeText();
                        typeText = y.SystemTypeText;
                        gameType = c.GameType;
                        sysIndex = c.SystemIndex;
                        sysNumber = gameType == 2 ? width : 0;
                    }
                    const int32_t L = std::max<int32_t>(1, y.SystemRecordLength);
                    if (!y.CountRecordFound) {
                        // 2000 bytes in records of 20 make 100 records; less two header records
                        // that is 98 rows. An incomplete last record is not counted.
                        rows = std::max<int64_t>(0, length / L - y.HeaderRecordCount);
                        const int64_t named = numberAfterDash(systemName);
                        // A count in the name takes precedence over the one worked out from the
                        // file length.
                        declared = named > 0 ? named : rows;
                    }
                    // Headers are written only in the ticket or program folder inside the data
                    // folder, and not while the searched folder is a temporary one.
                    const bool mayWrite =
                        insideDataFolder(systemDir) && markerIndex <= 1 && !y.SearchDirTemporary;
                    if (accepted && !y.QuotedRows && mayWrite &&
                        rewriteHeader(c.SystemPath, typeText, range, selection, declared)) {
                        // The file now has a full header, so it is read again and its values
                        // replace the derived ones; if this reading fails the system is dropped.
                        readListedHeader();
                        typeText = y.FileTypeText;
                        gameType = y.HeaderGameType;
                        sysIndex = y.HeaderSystemIndex;
                        sysNumber = y.HeaderSystemNumber;
                        selection = y.FileSelectionCount;
                        width = y.FileRowWidth;
                        binary = y.BinaryFormat;
                        rows = y.SystemRowCount >= 0 ? y.SystemRowCount : rows;
                        declared = y.DeclaredRowCount;
                        accepted = c.ContinueFlag == -1;
                    } else if (!y.CountRecordFound) {
                        // Listed as read: the counts stand for the rows present.
                        y.FileRowCount = declared;
                    }
                    // SetSpielformSystem has to run again after the old values are back, so that
                    // what it sets up fits the current game once more.
                    if (c.GameType != keptGameType || c.SystemIndex != keptSystemIndex) {
                        c.GameType = keptGameType;
                        c.SystemIndex = keptSystemIndex;
                        SetSpielformSystem();
                    }
                    c.RowWidth = keptRowWidth;
                    c.NumberRange = keptRange;
                    y.SystemTypeText = keptType;
                }
                // A stored count outranks the rows worked out; it also steps in while the row
                // count is still the -1 of "unknown".
                if (y.CountRecordFound || rows < 0) rows = declared;
            }
            // Step 8.
            if (accepted && !y.ManageSystemsMode && !ticketMode) {
                if (y.RowCountFilter && (rows < y.RowCountMin || rows > y.RowCountMax)) accepted = false;
                if (y.SelectionFilterOn && !y.AllSelectionCounts && selection != y.ChosenSelectionCount)
                    accepted = false;
            }
            // A system needing selection numbers can be listed only through its companion; own
            // systems with selection 0 need none.
            if (accepted && selection > 0 && companionName.isEmpty()) accepted = false;
            if (accepted && gameType != c.GameType && !core::state().GameTypeRangeRun) accepted = false;
            // Step 10.
            int16_t country = 0;
            // The country is taken from the ticket record when it carries the marker. Without a
            // usable one the system is dropped, unless systems are being managed or the country is
            // ignored; then it stays 0.
            if (accepted && c.StateFileNames) {
                const auto& rec = tickets::state().CurrentTicketRecord;
                if (rec.CountryMarker == 12345 &&
                    (!c.IgnoreTicketCountry || (y.ManageSystemsMode && c.StateFileNames)))
                    country = rec.CountryId;
                else if (!(y.ManageSystemsMode || c.IgnoreTicketCountry))
                    accepted = false;
            }
            if (accepted) {
                // Last resort for missing counts: the declared count falls back on the rows and
                // then on the name, the rows on the file length.
                if (!y.GuaranteeSystemName) {
                    if (declared <= 0) declared = rows > 0 ? rows : numberAfterDash(systemName);
                    if (rows <= 0) {
                        const int32_t L = std::max<int32_t>(1, y.SystemRecordLength);
                        rows = std::max<int64_t>(0, length / L - std::max<int32_t>(0, y.HeaderRecordCount));
                    }
                }
                QString entry;
                // A ticket entry is "companion@system path". For guarantee systems a sort key goes
                // in at position 6: "00012\EZA_1" with 6 selection numbers becomes
                // "00012\ZST_06#EZA_1", so they sort by selection count within a ticket.
                // SortSystemList takes the key out again.
                if (ticketMode) {
                    QString comp = companionName.isEmpty() ? c.SystemPath : folder + companionName;
                    if (y.GuaranteeSystemName) {
                        comp.insert(6, QStringLiteral("ZST_") +
                                           rt::Format(double(selection), QStringLiteral("00")) + u'#');
                        if (y.GarFamilyName) y.GarFamilyFound = true;
                    }
                    entry = comp + u'@' + c.SystemPath;
                } else {
                    // The markers also order the sorted list, as "+" sorts before "=" and "="
                    // before "@": ticket folder, program folder, then the others.
                    const QString marker = markerIndex == 0   ? QStringLiteral("+")
                                           : markerIndex == 1 ? QStringLiteral("=")
                                                              : QStringLiteral("@");
                    entry = marker + systemName;
                    if (y.GarFamilyName) y.GarFamilyFound = true;
                    if (y.SystemFamilyName) y.SystemFamilyFound = true;
                }
                ++lastIndex;
                growList(lastIndex);
                const size_t k = size_t(lastIndex);
                y.TicketSystemEntries[k] = entry;
                y.TicketSystemTypeTexts[k] = typeText;
                y.TicketSystemDirIndex[k] = markerIndex;
                y.TicketSystemBinary[k] = binary ? -1 : 0;
                y.TicketSystemGameTypes[k] = gameType;
                y.TicketSystemSelectionCounts[k] = selection;
                y.TicketSystemIndexes[k] = sysIndex;
                y.TicketSystemNumbers[k] = sysNumber;
                y.TicketSystemRowCounts[k] = y.GuaranteeSystemName ? rows : declared;
                y.TicketSystemRowWidths[k] = width;
                y.TicketSystemCountries[k] = country;
                listLastIndex = lastIndex;
            }
            // A rejected header leaves ContinueFlag at 0, which must not carry over to the next
            // file.
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
    }
    // Sorting waits for the last folder; when managing systems the entries stay in the order
    // found.
    if (lastCall && !y.ManageSystemsMode) {
        SortSystemList(lastIndex, ticketMode);
        y.FoundSystemNames.assign(size_t(std::max<int32_t>(lastIndex + 1, kFoundSystemStart)), QString());
        y.FoundSystemDirIndex.assign(y.FoundSystemNames.size(), 0);
        y.FoundSystemTypeTexts.assign(y.FoundSystemNames.size(), QString());
        for (int32_t k = y.SystemListStart; k <= lastIndex; ++k) CopySortedEntry(k, k, ticketMode);
    }
}

// Sorts positions rather than data, then gathers each array in that order into the Sorted copy.
// The list itself is left as it is until CopySortedEntry writes back.
void SortSystemList(int32_t lastIndex, bool ticketMode) {
    auto& y = state();
    Sorted& s = sorted();
    s = Sorted{};
    const int32_t first = y.SystemListStart;
    // An empty list leaves the sorted copy empty, so later copies do nothing, and the number
    // format stays unchanged.
    if (lastIndex < first) return;
    std::vector<size_t> order;
    for (int32_t k = first; k <= lastIndex; ++k) order.push_back(size_t(k));
    // Stable, so equal entries keep the order in which they were found.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return QString::compare(y.TicketSystemEntries[a], y.TicketSystemEntries[b], Qt::CaseSensitive) < 0;
    });
    const size_t n = size_t(lastIndex) + 1;
    s.entries.resize(n);
    s.types.resize(n);
    s.dirs.resize(n);
    s.binary.resize(n);
    s.gameTypes.resize(n);
    s.selections.resize(n);
    s.indexes.resize(n);
    s.numbers.resize(n);
    s.widths.resize(n);
    s.countries.resize(n);
    s.rows.resize(n);
    int32_t highest = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t to = size_t(first) + k, from = order[k];
        QString e = y.TicketSystemEntries[from];
        if (ticketMode) {
            highest = std::max<int32_t>(highest, int32_t(rt::Val(e.left(5))));
            const int key = e.indexOf(QLatin1String("ZST_"));
            // The key has done its work in the comparison: the seven characters of "ZST_06#" are
            // removed from the copy.
            if (key >= 0 && e.size() > key + 6 && e.at(key + 6) == u'#') e.remove(key, 7);
        }
        s.entries[to] = e;
        s.types[to] = y.TicketSystemTypeTexts[from];
        s.dirs[to] = y.TicketSystemDirIndex[from];
        s.binary[to] = y.TicketSystemBinary[from];
        s.gameTypes[to] = y.TicketSystemGameTypes[from];
        s.selections[to] = y.TicketSystemSelectionCounts[from];
        s.indexes[to] = y.TicketSystemIndexes[from];
        s.numbers[to] = y.TicketSystemNumbers[from];
        s.widths[to] = y.TicketSystemRowWidths[from];
        s.countries[to] = y.TicketSystemCountries[from];
        s.rows[to] = y.TicketSystemRowCounts[from];
    }
    // One "@" for each digit of the highest ticket number: 120 gives "@@@", and there is at least
    // one.
    if (ticketMode) y.TicketNumberFormat = QString(QString::number(std::max(highest, 1)).size(), u'@');
}

// Copies one sorted entry to any target position, growing the lists as needed; an invalid index is
// ignored. The source is separate from the lists written, so overwriting them while copying loses
// nothing.
void CopySortedEntry(int32_t target, int32_t source, bool ticketMode) {
    auto& y = state();
    const Sorted& s = sorted();
    if (source < 0 || size_t(source) >= s.entries.size() || target < 0) return;
    const size_t t = size_t(target), f = size_t(source);
    if (t >= y.FoundSystemNames.size()) {
        y.FoundSystemNames.resize(t + 1);
        y.FoundSystemDirIndex.resize(t + 1);
        y.FoundSystemTypeTexts.resize(t + 1);
    }
    y.FoundSystemNames[t] = s.entries[f];
    y.FoundSystemTypeTexts[t] = s.types[f];
    // The dialog needs name, type and folder; ticket runs also get the game data, over the
    // unsorted entries.
    if (!ticketMode) {
        y.FoundSystemDirIndex[t] = s.dirs[f];
        return;
    }
    growList(target);
    y.TicketSystemEntries[t] = s.entries[f];
    y.TicketSystemTypeTexts[t] = s.types[f];
    y.TicketSystemBinary[t] = s.binary[f];
    y.TicketSystemGameTypes[t] = s.gameTypes[f];
    y.TicketSystemSelectionCounts[t] = s.selections[f];
    y.TicketSystemIndexes[t] = s.indexes[f];
    y.TicketSystemNumbers[t] = s.numbers[f];
    y.TicketSystemRowCounts[t] = s.rows[f];
    y.TicketSystemRowWidths[t] = s.widths[f];
    y.TicketSystemCountries[t] = s.countries[f];
}

}  // namespace numaris::systems
