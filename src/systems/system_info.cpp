/*
 * Builds the German info text for a chosen system file (numbers, kind, rows, slips and stake) and
 * shows it in a box beside the file list. SystemInfoText works from the shared core and system
 * state, not from arguments: guarantee systems are judged by their name alone, while other files
 * are normally opened briefly to read their header. It borrows the global game type and ticket
 * limits and puts them back before returning. ShowSystemInfo places its result next to the clicked
 * list row, and ShowXPlainText splits text at the same carriage returns into lines and draws them.
 */
#include "systems/system_info.h"

#include <QFileInfo>
#include <algorithm>

#include "core/dialog_controls.h"
#include "core/game.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/state.h"
#include "core/utilities.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/halvo_files.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "systems/system_rows.h"

namespace numaris::systems {

namespace {

// AddPluralE takes a 32-bit count and changes its argument, so larger counts are capped at
// INT32_MAX and a copy of the word is passed.
QString plural(int64_t count, const QString& word) {
    QString w = word;
    core::AddPluralE(int32_t(std::min<int64_t>(count, INT32_MAX)), w);
    return w;
}

QString countText(int64_t v) {
    return rt::Format(double(v), QStringLiteral("#,##0"));
}

}  // namespace

// Derives the path of the companion table from the system's name: a leading GAR_ becomes STAT_,
// SYSTEM becomes TABELL, and KRZ becomes LC only while SystemLibrarySwitch is on. The name comes
// back in upper case, the folder unchanged. Without a backslash, cut is -1 and the folder is
// empty. An empty result means that no naming rule fits.
QString GuaranteeTablePath(const QString& systemPath) {
    const int cut = systemPath.lastIndexOf(u'\\');
    const QString dir = systemPath.left(cut + 1);
    QString name = systemPath.mid(cut + 1).toUpper();
    if (name.startsWith(QLatin1String("GAR_"))) return dir + QStringLiteral("STAT_") + name.mid(4);
    if (name.contains(QLatin1String("SYSTEM")))
        return dir + name.replace(QLatin1String("SYSTEM"), QLatin1String("TABELL"));
    if (core::state().SystemLibrarySwitch && name.contains(QLatin1String("KRZ")))
        return dir + name.replace(QLatin1String("KRZ"), QLatin1String("LC"));
    return QString();
}

// Leaves tableMissing at 0 only for a guarantee system whose table exists on disk, otherwise at
// -1. An early return added here would have to restore the three kept values as the end of the
// function does.
QString SystemInfoText(int16_t& tableMissing) {
    auto& c = core::state();
    auto& y = state();
    const int16_t keptMaxTips = c.MaxTipsPerTicket, keptGames = c.GamesPerTicket, keptType = c.GameType;
    y.BinaryFormat = false;
    ClassifyGarName();
    rt::Currency fee = c.NormalSlipFeeOneWeek;
    tableMissing = -1;
    const QString name = y.CurrentFileName;
    int16_t selection = 0;
    int64_t rows = 0;
    int64_t multiplier = 0;
    int16_t gameType = 1;
    QString kind, bankText, guarantee;
    bool noRows = false;

    if (y.GuaranteeSystemName) {
        CalcGarRowCount();
        rows = std::max<int64_t>(0, y.FileRowCount);
        // A library file is never changed: one without rows is only reported.
        noRows = rows <= 0;
        GetNumberCountFromName(selection);
        if (y.GarFamilyName) {
            GetGarBankText(bankText);
            bankText += QStringLiteral(", ");
            const int dot = name.indexOf(u'.');
            guarantee = name.mid(dot + 1, 1);
            GetGuaranteeText(guarantee);
        } else {
            bankText = QStringLiteral("0 Bankzahlen, ");
            guarantee = name.mid(name.indexOf(u'.') + 1);
        }
        // The underscore stands for words only in longer forms: "3_4" becomes "3 aus 4", while
        // "3_" is cut to "3".
        if (guarantee.size() >= 3)
            guarantee.replace(u'_', QStringLiteral(" aus "));
        else
            guarantee.remove(u'_');
        const QString table = systemPathOnDisk(GuaranteeTablePath(c.SystemPath));
        tableMissing = !table.isEmpty() && rt::fileExists(table) ? 0 : -1;
    } else {
        const int dash = name.indexOf(u'-');
        int64_t namedRows = 0;
        if (dash >= 0) {
            // The count is cut at a fixed position, which fits two characters before the dash:
            // "12-00132" splits into "12" and "00132".
            selection = smallValue(name.left(dash));
            namedRows = countValue(name.mid(3));
        }
        int64_t fileRowCount = -1;
        int16_t headerType = 0;
        // These two systems are not opened. Their row count comes from the name, and setting kind
        // here skips the header evaluation below, so game type 1 and the normal slip fee stay in
        // force.
        if (c.SystemName.contains(QLatin1String("00-00155")) ||
            c.SystemName.contains(QLatin1String("00-00176"))) {
            guarantee = QStringLiteral("3") + QStringLiteral(" Richtige");
            kind = QStringLiteral("Normalspiel");
            rows = namedRows;
        } else {
            SetRecordGeometry();
            SizeRecordBuffer();
            OpenSystemFile();
            const int64_t length = y.SystemFileLength;
            // Cleared before the header is read, so that values of a file viewed earlier can't
            // pass for this one's. If opening fails, the fallbacks below supply width and row
            // count.
            y.HeaderRecordCount = 0;
            y.FileRowWidth = 0;
            y.CountRecordFound = false;
            int16_t refused = -1;
            y.SystemRefused = -1;
            if (y.SystemFileOpen) OpenSystem(refused, 0, 0);
            CloseSystemFile();
            // Set to fixed values whatever the open did; unlike the game type, their earlier
            // values are not kept for the caller.
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            if (y.FileRowWidth <= 0) y.FileRowWidth = c.RowWidth;
            headerType = y.TypeRecordFound ? y.HeaderGameType : 0;
            if (y.CountRecordFound) {
                fileRowCount = y.DeclaredRowCount;
                rows = fileRowCount;
            } else {
                // The lower bound avoids a division by zero. With 1300 bytes, records of 13 and 2
                // header records, 100 - 2 = 98 rows are present; a partial last record is not
                // counted.
                const int32_t L = std::max<int32_t>(1, y.SystemRecordLength);
                const int64_t present = std::max<int64_t>(0, length / L - y.HeaderRecordCount);
                // A file holding more rows than its name says keeps them; the box names the count.
                rows = namedRows > 0 ? namedRows : present;
            }
            y.DeclaredRowCount = rows;
        }
        if (kind.isEmpty()) {
            int16_t sysNumber = y.HeaderSystemNumber;
            // Without a usable type from the header, the current game type applies if both header
            // records were found; failing that, the row width decides. With 6 numbers per game, a
            // row of 8 gives type 2 and, if no system number is known, "6 aus 8".
            if (headerType == 0 && rows > 0) {
                headerType = y.CountRecordFound && y.TypeRecordFound ? c.GameType : 0;
                if (headerType == 0) headerType = y.FileRowWidth > c.NumbersPerGame ? 2 : 1;
                if (headerType == 2 && sysNumber <= 0) sysNumber = y.FileRowWidth;
            }
            gameType = headerType;
            fee = c.SystemSlipFeeOneWeek;
            if (gameType == 1) {
                kind = QStringLiteral("Normalspiel");
                fee = c.NormalSlipFeeOneWeek;
            } else if (gameType == 2) {
                kind =
                    QString::number(c.NumbersPerGame) + QStringLiteral(" aus ") + QString::number(sysNumber);
                multiplier = core::CalcSubCombinations(sysNumber, 0, c.NumbersPerGame);
            } else if (gameType == 3) {
                kind = QStringLiteral("VEW") + rt::Str(sysNumber);
                multiplier = sysNumber;
            } else if (c.KombiPlusTypeIndex != 0 && gameType == c.KombiPlusTypeIndex) {
                // The index comes from the file header, so it is clamped before it selects an
                // entry in the pattern tables.
                const int16_t idx = std::clamp<int16_t>(y.HeaderSystemIndex, 1, kMaxKindSystems);
                kind = QStringLiteral("Kombi-Plus ") +
                       rt::Format(double(y.PatternSystemCodes[size_t(idx)][8]), QStringLiteral("00"));
                multiplier = sysNumber;
                if (idx >= 6)
                    multiplier *=
                        core::CalcSubCombinations(y.KombiRowSizes[size_t(idx)], 0, c.NumbersPerGame);
            }
        }
        noRows = rows <= 0;
    }

    QString text;
    if (noRows) {
        text = QStringLiteral("Keine auswertbare Information");
    } else {
        const bool selectionWords = selection > 0 || name.contains(QLatin1String(".PLH")) ||
                                    name.contains(QLatin1String(".VEW")) || y.GuaranteeSystemName;
        text = u' ';
        text += selectionWords ? countText(selection) + QStringLiteral(" Auswahl-Zahlen")
                               : QStringLiteral("Spielfertiges ") + QStringLiteral("System");
        if (!kind.isEmpty()) text += QStringLiteral(" (") + kind + u')';
        text += QStringLiteral(", ") + countText(rows);
        // A multiplier of 0 means that each row is one game. Otherwise rows are shown as "Reihen"
        // with the games they expand to: 10 rows with multiplier 28 give 280 games.
        if (multiplier == 0)
            text += plural(rows, QStringLiteral(" Spiel"));
        else
            text += QStringLiteral(" Reihen (") + countText(rows * multiplier) +
                    plural(rows * multiplier, QStringLiteral(" Spiel")) + u')';
        if (!guarantee.isEmpty())
            text += u'\r' + QStringLiteral(" ") + bankText + QStringLiteral("Garantie") +
                    QStringLiteral(": ") + guarantee;
        // The tip limits depend on the game type, so they must be selected for the file's type
        // before MaxTipsPerTicket is read for the slip count.
        if (gameType != c.GameType) {
            c.GameType = gameType;
            core::SelectTipCountLimits();
        }
        // Rounds up, so a partly filled slip counts in full: 25 rows at 12 per slip give (25 + 11)
        // / 12 = 3. The minimum of 1 guards the division.
        const int64_t perSlip = std::max<int16_t>(1, c.MaxTipsPerTicket);
        const int64_t slips = (rows + perSlip - 1) / perSlip;
        int64_t games = multiplier == 0 ? rows : rows * multiplier;
        // Doubles the games but not the slips, so the slip fee is charged once.
        if (c.DoubleDrawGame) games *= 2;
        // Fees are held in currency units.
        const rt::Currency stake = c.GamePrice * games + fee * slips;
        text += u'\r' + QStringLiteral(" ") + countText(slips) + plural(slips, QStringLiteral(" Schein")) +
                QStringLiteral(", ") + rt::Format(stake, QStringLiteral("#,###,###,###,###,###.00")) + u' ' +
                c.CurrencyName + u' ' + QStringLiteral("Einsatz");
        QString sub;
        int16_t pattern = 0;
        // Must run before the restore below, while the game type is still the file's own.
        GetSubSystemInfo(sub, pattern);
        if (!sub.isEmpty()) text += u'\r' + sub;
    }
    y.SelectionCount = selection;
    c.GameType = keptType;
    c.MaxTipsPerTicket = keptMaxTips;
    c.GamesPerTicket = keptGames;
    y.BinaryFormat = false;
    return text;
}

// The text is built before the early return, so tableMissing and the shared state are updated even
// when no box is shown.
void ShowSystemInfo(core::DialogControls& form, int32_t listIndex, int32_t topIndex, int16_t& tableMissing,
                    bool programFileClick) {
    const QString text = SystemInfoText(tableMissing);
    if (programFileClick || core::state().ControlsUpdating) return;
    const int32_t lineHeight =
        std::max<int32_t>(1, shell::state().LineHeight > 0 ? shell::state().LineHeight : 195);
    const int32_t listTop = form.get(QStringLiteral("FilePanel"), core::ControlProp::Top).toInt() + 50;
    // List rows are spaced at 0.8 of the line height, and the box sits 1.1 line heights below the
    // start of the chosen row. With height 195, index 3, top index 1 and listTop 150, this is 312
    // + 150 + 214 = 676.
    const int32_t top =
        int32_t((listIndex - topIndex) * lineHeight * 0.8) + listTop + int32_t(1.1 * lineHeight);
    form.set(QStringLiteral("XPlain"), core::ControlProp::Left, 0);
    form.set(QStringLiteral("XPlain"), core::ControlProp::Top, top);
    form.setCaption(QStringLiteral("XPlain"), text);
    // Comes last, so a hidden box appears only once its position and text are set.
    form.set(QStringLiteral("XPlain"), core::ControlProp::Visible, true);
}

// Line feeds are dropped and carriage returns split, so "\r" and "\r\n" both end a line, but a
// lone "\n" joins its neighbours. The lines are stored on the form even when the box has no
// surface to draw on; without an output form nothing happens.
void ShowXPlainText(const QString& text) {
    shell::FormControls* form = core::state().OutputForm.get();
    if (!form) return;
    QString t = text;
    t.remove(QLatin1Char('\n'));
    form->XPlainLines = t.split(QLatin1Char('\r'));
    if (platform::Surface* box = form->XPlain.surface.get()) {
        box->cls();
        for (const QString& line : form->XPlainLines) box->print(line, true);
    }
}

}  // namespace numaris::systems
