/*
 * Holds the input rules of the generation dialog and starts the generation from it. load() fills
 * the fields from the shared state, the change handlers keep the bank numbers and the row count in
 * step with BankSystemRowCount, and ok() leaves the agreed counts in the state for
 * GenerateSystemRows. ShowSystemGenerate runs this once per dialog, and RunGridGeneration skips
 * the dialog for a Halvo system in use.
 */
#include "systems/generate_dialog.h"

#include <algorithm>

#include "core/state.h"
#include "core/utilities.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "systems/generate_system.h"
#include "systems/halvo_functions.h"
#include "systems/own_system_names.h"
#include "systems/row_keys.h"
#include "systems/state.h"

namespace numaris::systems {

namespace {

bool digitsOnly(const QString& text) {
    // groupedCount puts separators into the field, so they must pass as input too; the dot is
    // accepted because it stands in when no separator is set. An empty text also passes.
    const QChar sep = core::state().ThousandsSeparator;
    return std::all_of(text.begin(), text.end(),
                       [&](QChar ch) { return ch.isDigit() || ch == sep || ch == u'.'; });
}

}  // namespace

QString groupedCount(int64_t n) {
    QString digits = QString::number(std::max<int64_t>(0, n));
    const QChar sep =
        core::state().ThousandsSeparator.isNull() ? QChar(u'.') : core::state().ThousandsSeparator;
    // Works from the right, so earlier insertions do not shift later ones: 1234567 becomes
    // 1234.567 and then 1.234.567.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, sep);
    return digits;
}

void SystemGenerateController::load() {
    auto& c = core::state();
    auto& y = state();
    const auto& f = statistics::filterState();
    caption = core::state().CommandTitle;
    banksText = QStringLiteral("0");
    core::state().BankNumberCount = 0;
    // At most RowWidth - 1 banks, so each row keeps at least one number that varies.
    maxBanks = std::max(0, c.RowWidth - 1);
    y.BankSystemRowCount = bankSystemRowCount(c.HighestNumber, c.RowWidth, 0);
    if (y.ReadySystemEditMode || y.SchemeEditMode) y.SystemRowCount = y.DeclaredRowCount;
    // A count of zero shows as an empty field.
    rowsText = y.SystemRowCount != 0 ? groupedCount(y.SystemRowCount) : QString();
    filterVisible = (core::state().QualitativeFiltersOn || core::state().QuantitativeFiltersOn ||
                     f.FilterSameNumbers || f.FilterPreferredDelete) &&
                    !y.SchemeEditMode;
    filterChecked = filterVisible;
    closed = accepted = false;
}

void SystemGenerateController::banksChanged(const QString& text) {
    auto& c = core::state();
    auto& y = state();
    if (!std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); })) {
        // Text that is not a number is replaced by the last accepted bank count.
        banksText = QString::number(core::state().BankNumberCount);
        core::BeepIfEnabled();
        return;
    }
    int banks = text.isEmpty() ? 0 : text.toInt();
    if (banks > maxBanks) {
        banks = maxBanks;
        banksText = QString::number(banks);
        core::state().BankNumberCount = int16_t(banks);
        core::BeepIfEnabled();
        return;
    }
    // Writing the parsed number back removes leading zeros and turns an empty field into 0.
    banksText = QString::number(banks);
    core::state().BankNumberCount = int16_t(banks);
    // Must come before the check below, which takes the new size as its limit.
    y.BankSystemRowCount = bankSystemRowCount(c.HighestNumber, c.RowWidth, banks);
    int32_t count = 0;
    int64_t rows = 0;
    CheckGenerateRowCount(rowsText, count, y.BankSystemRowCount, rows, 0);
    // The check can clear ContinueFlag when the old count is too large. That is corrected just
    // below, so it must not look like a cancel.
    c.ContinueFlag = -1;
    // With a bank system of 100 rows and 20 declared, an entry of 150 becomes 100 and an entry of
    // 5 becomes 20; if the bank system has only 10 rows, the 5 becomes 10.
    if (count > y.BankSystemRowCount)
        rowsText = groupedCount(y.BankSystemRowCount);
    else if (count < y.DeclaredRowCount)
        rowsText = groupedCount(std::min(y.DeclaredRowCount, y.BankSystemRowCount));
}

void SystemGenerateController::rowsChanged(const QString& text) {
    auto& c = core::state();
    auto& y = state();
    if (!digitsOnly(text)) return;
    rowsText = text;
    int32_t count = 0;
    int64_t rows = 0;
    // Set first, so that another value after the check can come from the check alone.
    c.ContinueFlag = -1;
    CheckGenerateRowCount(text, count, y.BankSystemRowCount, rows, 0);
    if (c.ContinueFlag != -1) {
        c.ContinueFlag = -1;
        rowsText = groupedCount(y.BankSystemRowCount);
    }
}

void SystemGenerateController::spin(int delta) {
    int v = core::state().BankNumberCount + delta;
    // With maxBanks 5, one step up from 5 gives 0 and one step down from 0 gives 5. The result
    // goes through banksChanged so that the row count follows.
    if (v < 0) v = maxBanks;
    if (v > maxBanks) v = 0;
    banksChanged(QString::number(v));
}

void SystemGenerateController::ok() {
    auto& y = state();
    y.DeclaredRowCount = ParseRowCount(rowsText);
    // The declared count keeps what was entered, while the count to generate is held to the rows
    // that exist.
    y.GenerateRowCount = int32_t(std::min<int64_t>(y.DeclaredRowCount, y.BankSystemRowCount));
    y.GenerateWithFilters = filterVisible && filterChecked;
    closed = accepted = true;
}

void SystemGenerateController::cancel() {
    // ContinueFlag 0 tells the calling command that the user backed out.
    core::state().ContinueFlag = 0;
    closed = true;
    accepted = false;
}

bool ShowSystemGenerate() {
    SystemGenerateController controller;
    controller.load();
    platform::Prompt p;
    p.kind = platform::PromptKind::Dialog;
    p.name = QString::fromLatin1(SystemGenerateController::kDialogName);
    p.title = controller.caption;
    p.context = &controller;
    const platform::Reply r = platform::get().interaction->ask(p);
    // The view may already have called ok() or cancel() while the prompt was open; the reply
    // decides only if neither has run.
    if (!controller.closed) {
        if (r.accepted)
            controller.ok();
        else
            controller.cancel();
    }
    return controller.accepted;
}

void RunGridGeneration() {
    const auto& c = core::state();
    if (c.HalvoSystemActive && !c.NotHalvoSystem) {
        RunHalvoSpecialGeneration();
        return;
    }
    if (ShowSystemGenerate()) GenerateSystemRows();
}

}  // namespace numaris::systems
