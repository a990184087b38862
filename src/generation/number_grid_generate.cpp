/*
 * Fills own systems and selection rows by generation. GenerateButtonClick asks its questions, runs
 * the generation and shows the result, or puts the old row back on a cancel. When bank numbers are
 * needed it stops after StartBankEntry, and BankEntryOk later calls it a second time to finish;
 * BankEntryMode tells the two calls apart. GridBusy stays set from the start until the result is
 * shown or the run is given up, which keeps the row changes of the grid from taking over or
 * writing rows meanwhile.
 */
#include "generation/number_grid_generate.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/generate_dialog.h"
#include "systems/generate_system.h"
#include "systems/halvo_functions.h"
#include "systems/own_system_editor.h"
#include "systems/state.h"

namespace numaris::generation {

using core::ControlProp;
using core::indexed;

namespace {

bool go() {
    // Only -1 means go on; any other value counts as a cancel or failure, and the callers then use
    // resetFlags so that it does not stop the next action.
    return core::state().ContinueFlag == -1;
}

void resetFlags() {
    core::state().ContinueFlag = -1;
    core::state().BreakFlag = 0;
}

QString numberWord() {
    QString prefix, noun, kind;
    core::GetNumberKindText(prefix, noun, kind);
    // Besides returning the word, this stores it in NumberKindText.
    core::state().NumberKindText = kind;
    return kind;
}

// The row count in " von " and the game limit of the grid.
void showRowCountAndLimit(NumberGridController& grid, int64_t count) {
    grid.controls().setCaption(QStringLiteral("SpielText(1)"),
                               QStringLiteral(" von ") + systems::groupedCount(count));
    // The limit is at least 1, so even an empty system has a game 1 to step to.
    grid.GameCountLimit = int32_t(std::clamp<int64_t>(count, 1, INT32_MAX));
}

// Step 11 and 12: the system's new count, game 1 shown, the focus on the game field.
void showGeneratedSystem(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    c.GamesPerTicket = 0;
    systems::CloseSystemFiles();
    systems::BuildSystemHeadline(0);
    c.GamesPerTicket = 1;
    showRowCountAndLimit(grid, y.SystemRowCount);
    // With 40 rows ShownGame becomes 40 while CurrentGame is 1; an empty system gives 1 for both.
    grid.ShownGame = int32_t(std::max<int64_t>(std::min<int64_t>(y.SystemRowCount, INT32_MAX), 1));
    y.CurrentGame = 1;
    y.GridBusy = false;
    core::input().SkipFocusAction = false;
    ClearDisplay(grid);
    LoadSystemRow(grid);
    // The text is set directly, so SpielFeldChange does not run and no move starts from here.
    grid.gameField().Text = QStringLiteral("1");
    grid.focusByName(QStringLiteral("SpielFeld"));
    // The form is painted again: its timer shows the row with its crosses.
    grid.startMyTimer();
}

}  // namespace

void SetFrameCaptions(NumberGridController& grid, const QString& word) {
    grid.controls().setCaption(indexed(QStringLiteral("VorzugFrameNumeric"), 0), QLatin1Char('&') + word);
    grid.controls().setCaption(QStringLiteral("VorzugFrameGraphic"), word + QStringLiteral(" (graphisch)"));
}

void SetBankFieldState(NumberGridController& grid, bool normal) {
    const auto& c = core::state();
    // With 6 numbers per row and 2 banks, labels 0 and 1 change colour and positions 2 to 5 are
    // switched off. During the entry NumbersPerTip holds the bank count, so the full width then
    // comes from SavedNumbersPerTip.
    const int banks = std::clamp<int>(core::state().BankNumberCount, 0, grid.positionCount());
    const int width =
        normal ? std::max<int>(c.NumbersPerTip, banks) : std::max<int>(grid.SavedNumbersPerTip, banks);
    core::ControlTable& t = grid.controls();
    for (int i = 0; i < banks; ++i)
        t.set(indexed(QStringLiteral("ZahlText"), i), ControlProp::ForeColor,
              normal ? c.InputTextColor : c.FocusForeColor);
    for (int i = banks; i < std::min<int>(width, grid.positionCount()); ++i)
        for (const QString& name :
             {indexed(QStringLiteral("ZahlText"), i), indexed(QStringLiteral("ZahlFeld"), i)}) {
            t.add(name, {ControlProp::Enabled});
            t.set(name, ControlProp::Enabled, normal);
        }
}

void StartBankEntry(NumberGridController& grid, bool isBank) {
    auto& c = core::state();
    auto& y = systems::state();
    y.BankEntryMode = true;
    EnableDisableButtons(grid, false, isBank);
    // Saved before SetBankFieldState, which reads it, and before NumbersPerTip is replaced by the
    // bank count. From then on the grid treats the bank numbers as one row of that length.
    grid.SavedNumbersPerTip = c.NumbersPerTip;
    SetBankFieldState(grid, false);
    c.NumbersPerTip = std::clamp<int16_t>(core::state().BankNumberCount, 1, grid.positionCount());
    SetFrameCaptions(grid, numberWord());
}

bool BankEntryOk(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    const int banks = std::clamp<int>(core::state().BankNumberCount, 0, int(y.BankNumbers.size()) - 1);
    // Read before ClearDisplay empties the grid. Bank positions the row does not reach are stored
    // as 0.
    std::vector<int16_t> row = grid.rowNumbers(0);
    for (int i = 1; i <= banks; ++i) y.BankNumbers[size_t(i)] = i <= int(row.size()) ? row[size_t(i - 1)] : 0;
    bool hide = false;
    if (c.HalvoSystemActive) {
        int16_t entered = 0;
        for (int i = 1; i <= banks; ++i)
            if (y.BankNumbers[size_t(i)] > 0) ++entered;
        // The count asked for is replaced by the count really entered: two numbers in three fields
        // give 2.
        core::state().BankNumberCount = entered;
        const core::ControlTable& t = grid.controls();
        // In this path PrinterRequested carries the state of FilterOption.
        core::state().PrinterRequested =
            t.visible(QStringLiteral("FilterOption")) && t.checked(QStringLiteral("FilterOption"));
        hide = true;
    } else {
        // Restored first, because SetBankFieldState takes the width to enable from it.
        c.NumbersPerTip = grid.SavedNumbersPerTip;
        SetBankFieldState(grid, true);
        const int16_t keptBanks = core::state().BankNumberCount;
        // The count is 0 only while the caption word is fetched. It must be back before
        // GenerateButtonClick, which generates with it.
        core::state().BankNumberCount = 0;
        SetFrameCaptions(grid, numberWord());
        core::state().BankNumberCount = keptBanks;
        ClearDisplay(grid);
        EnableDisableButtons(grid, true, true);
        // BankEntryMode must still be set here: it makes GenerateButtonClick skip the question and
        // the dialog and generate at once.
        GenerateButtonClick(grid);
    }
    y.BankEntryMode = false;
    return hide;
}

void GenerateButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    if (grid.controls().visible(QStringLiteral("OptionFrame"))) {
        core::BeepIfEnabled();
        return;
    }
    const bool selection = y.SelectionEditMode;
    const bool afterBanks = y.BankEntryMode;
    int64_t keptCount = y.SystemRowCount;
    const int16_t keptWidth = c.RowWidth;
    // A copy taken before ClearDisplay, so restoreRow can bring the row back after a cancel.
    const auto keptRow = c.CurrentRow;
    const auto restoreRow = [&] {
        for (int p = 1; p <= std::min<int>(grid.positionCount(), 49); ++p) {
            c.CurrentRow[size_t(p)] = keptRow[size_t(p)];
            grid.PositionNumbers[size_t(p)] = keptRow[size_t(p)];
        }
        ShowRowInFields(grid);
    };
    bool generate = afterBanks;
    if (afterBanks) {
        y.BankEntryMode = false;
        y.GridBusy = true;
    } else {
        // Asked only when rows would be lost: not for selection numbers, an empty system or a new
        // one. Any answer but -1 leaves everything as it was.
        if (!selection && y.SystemRowCount > 0 && !y.NewSystemFlag) {
            c.MessageLines[1] = QStringLiteral("Wollen Sie die vorhandenen ") +
                                systems::groupedCount(y.SystemRowCount) +
                                QStringLiteral(" Spielreihen überschreiben?");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
            if (!go() || c.AnswerFlag != -1) {
                resetFlags();
                return;
            }
        }
        if (!selection) core::state().BankNumberCount = 0;
        y.GridBusy = true;
        if (selection) {
            const core::ControlTable& t = grid.controls();
            y.GenerateWithFilters =
                t.visible(QStringLiteral("FilterOption")) && t.checked(QStringLiteral("FilterOption"));
            // Selection numbers are generated with a row as wide as their count; both ways out
            // below put the old width back.
            c.RowWidth = c.NumbersPerTip;
            generate = true;
        }
    }
    if (!generate) {
        // Systems: the rows shown go; the generation dialog, or the filter system's run.
        grid.gameField().Text.clear();
        ClearDisplay(grid);
        if (c.HalvoSystemActive && !c.NotHalvoSystem) {
            systems::RunHalvoSpecialGeneration();
            grid.focusByName(QStringLiteral("SpielFeld"));
            if (!go()) {
                resetFlags();
                // The dialog or run may have changed the count before it was cancelled, so it is
                // put back along with the row.
                y.SystemRowCount = keptCount;
                restoreRow();
                y.GridBusy = false;
                return;
            }
            showGeneratedSystem(grid);
            grid.focusByName(QStringLiteral("OkButton"));
            return;
        }
        const bool accepted = systems::ShowSystemGenerate();
        grid.focusByName(QStringLiteral("SpielFeld"));
        if (!accepted || !go()) {
            resetFlags();
            y.SystemRowCount = keptCount;
            restoreRow();
            y.GridBusy = false;
            return;
        }
        if (core::state().BankNumberCount > 0) {
            c.MessageLines[1] = QStringLiteral(
                "Nach betätigen der 'Ok'-Schaltfläche dieser Meldung geben Sie die Bankzahl(en) ein.");
            c.MessageLines[2] = QStringLiteral(
                "Wenn Sie damit fertig sind, betätigen Sie die 'Ok'-Schaltfläche des Formulars.");
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
            if (go()) {
                // The grid stays busy for everything but the bank entry until OK generates.
                StartBankEntry(grid, true);
                return;
            }
            resetFlags();
            // If the message is not confirmed, no bank entry starts and the system is shown as it
            // stands, which also clears GridBusy.
            showGeneratedSystem(grid);
            return;
        }
    }
    keptCount = y.SystemRowCount;
    systems::GenerateSystemRows();
    // The generation's progress box in the grid goes when it ends, however it ended.
    systems::HideGridProgressBox();
    if (!go()) {
        resetFlags();
        y.GridBusy = false;
        // A stopped selection run gets its old row and width back. A stopped system run shows the
        // rows that SystemRowCount now counts.
        if (selection) {
            c.RowWidth = keptWidth;
            restoreRow();
            grid.focusByName(QStringLiteral("OkButton"));
            return;
        }
        showGeneratedSystem(grid);
        return;
    }
    if (selection) {
        // Loaded while RowWidth still has the width used for generating; the old width returns
        // only afterwards.
        LoadSystemRow(grid);
        y.GridBusy = false;
        c.RowWidth = keptWidth;
        grid.focusByName(QStringLiteral("OkButton"));
        return;
    }
    showGeneratedSystem(grid);
    grid.focusByName(QStringLiteral("OkButton"));
}

}  // namespace numaris::generation
