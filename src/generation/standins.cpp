#include "generation/standins.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/notice.h"
#include "core/prices.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/output_form.h"
#include "shell/output_levels.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_reports.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "statistics/win_expectation.h"
#include "systems/generate_dialog.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/number_files.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

int framePositions(const NumberGridController& grid) {
    return grid.flags().TwoDrawEntry ? grid.positionCount() / 2 : grid.positionCount();
}

}  // namespace

void VzahlClick(NumberGridController& grid, int n, bool fromField) {
    shell::recordStandIn(QStringLiteral("VzahlClick"), n);
    auto& c = core::state();
    if (n < 1 || n > std::min<int>(c.HighestNumber, 49)) return;
    if (grid.mode() == GridMode::PreferredNumbers) {
        grid.preferredToggled(n, !grid.PreferredChecked[size_t(n)]);
        return;
    }
    const int per = framePositions(grid);
    const int first = grid.drawNo() * per + 1;
    for (int p = first; p < first + per; ++p) {
        if (grid.PositionNumbers[size_t(p)] == n || c.CurrentRow[size_t(p)] == n) {
            grid.PositionNumbers[size_t(p)] = 0;
            c.CurrentRow[size_t(p)] = 0;
            if (!fromField) grid.numberField(p - 1).Text.clear();
            CountEnteredNumbers(grid);
            return;
        }
    }
    if (fromField) return;
    for (int p = first; p < first + per; ++p) {
        if (grid.PositionNumbers[size_t(p)] == 0) {
            grid.PositionNumbers[size_t(p)] = int16_t(n);
            c.CurrentRow[size_t(p)] = int16_t(n);
            grid.numberField(p - 1).Text = QString::number(n);
            break;
        }
    }
    CountEnteredNumbers(grid);
}

void VorzugFrameNumericClick(NumberGridController& grid, int16_t frame) {
    shell::recordStandIn(QStringLiteral("VorzugFrameNumericClick"), frame);
    grid.selectDrawFrame(frame);
}

int16_t CheckTypedNumber(NumberGridController& grid, int index) {
    shell::recordStandIn(QStringLiteral("CheckTypedNumber"), index);
    auto& c = core::state();
    core::EntryField& f = grid.numberField(index);
    const int v = int(rt::CInt(std::clamp(rt::Val(f.Text), -1.0e6, 1.0e6)));
    const int per = std::max(framePositions(grid), 1);
    const int first = grid.drawFrameOf(index) * per + 1;
    bool taken = v >= 1 && v <= std::min<int>(c.HighestNumber, 49);
    for (int p = first; taken && p < first + per; ++p)
        if (p != index + 1 && grid.PositionNumbers[size_t(p)] == v) taken = false;
    const int16_t number = taken ? int16_t(v) : int16_t(0);
    grid.PositionNumbers[size_t(index + 1)] = number;
    c.CurrentRow[size_t(index + 1)] = number;
    if (!taken) f.Text.clear();
    CountEnteredNumbers(grid);
    return 0;
}

void ShowGuaranteeLockedNotice() {
    shell::recordStandIn(QStringLiteral("ShowGuaranteeLockedNotice"));
}

void StepGame(NumberGridController& grid, int step) {
    shell::recordStandIn(QStringLiteral("StepGame"), step);
    grid.keepShownGame();
    const int32_t next = grid.ShownGame + step;
    if (next < 1 || next > grid.GameCountLimit) return;
    grid.showGame(next);
    FocusNextNumberField(grid);
}

void CommitGameNumber(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("CommitGameNumber"));
    grid.keepShownGame();
    const int32_t game =
        int32_t(std::clamp(rt::Val(grid.gameField().Text), 1.0, double(grid.GameCountLimit)));
    grid.showGame(game);
    FocusNextNumberField(grid);
}

bool ValidateRows(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("ValidateRows"));
    if (grid.mode() == GridMode::StandardGames || grid.mode() == GridMode::RunStandardGames)
        grid.keepShownGame();
    return true;
}

bool CheckAndStoreStandardGame(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("CheckAndStoreStandardGame"));
    if (grid.mode() == GridMode::StandardGames || grid.mode() == GridMode::RunStandardGames)
        grid.keepShownGame();
    return true;
}

void FocusNextNumberField(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("FocusNextNumberField"));
    if (grid.mode() == GridMode::PreferredNumbers || grid.positionCount() < 1) return;
    const int per = std::max(framePositions(grid), 1);
    const int first = grid.drawNo() * per;
    int target = first;
    for (int p = first; p < first + per; ++p) {
        if (grid.PositionNumbers[size_t(p + 1)] == 0) {
            target = p;
            break;
        }
    }
    grid.focusByName(grid.numberField(target).Name);
}

void ShowRowInFields(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("ShowRowInFields"));
    for (int p = 0; p < grid.positionCount(); ++p) {
        const int16_t v = grid.PositionNumbers[size_t(p + 1)];
        grid.numberField(p).Text = v > 0 ? QString::number(v) : QString();
    }
}

void CountEnteredNumbers(NumberGridController& grid) {
    const int per = std::max(framePositions(grid), 1);
    for (int d = 0; d < (grid.flags().TwoDrawEntry ? 2 : 1); ++d) {
        int16_t n = 0;
        for (int p = d * per + 1; p <= d * per + per; ++p)
            if (grid.PositionNumbers[size_t(p)] > 0) ++n;
        grid.EnteredCount[size_t(d)] = n;
    }
}

void StartBankEntry(NumberGridController& grid) {
    (void)grid;
    shell::recordStandIn(QStringLiteral("StartBankEntry"));
}

void LoadSystemRow(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("LoadSystemRow"));
    auto& c = core::state();
    const auto& y = systems::state();
    std::array<int16_t, 50> row{};
    if (y.SelectionEditMode) {
        row = c.CurrentRow;
    } else if (y.SystemFileOpen && y.SystemRowCount >= 1) {
        int16_t ok = 0;
        QString invalid;
        int32_t at = 1;
        systems::ReadSystemRow(std::span<int16_t>(row), at, ok, invalid, 0);
        if (ok != -1) row.fill(0);
    }
    for (int p = 1; p <= std::min<int>(grid.positionCount(), 49); ++p) {
        const int16_t v =
            row[size_t(p)] >= 1 && row[size_t(p)] <= c.HighestNumber ? row[size_t(p)] : int16_t(0);
        grid.PositionNumbers[size_t(p)] = v;
        c.CurrentRow[size_t(p)] = v;
        grid.numberField(p - 1).Text = v > 0 ? QString::number(v) : QString();
    }
    grid.ShownGame = 1;
    CountEnteredNumbers(grid);
}

void LoadNumberFile(NumberGridController& grid, int16_t kind, const QString& name) {
    shell::recordStandIn(QStringLiteral("LoadNumberFile"), kind);
    (void)name;
    auto& c = core::state();
    auto& t = tickets::state();
    if (!t.NumberFileOpen) return;
    if (kind == 3) {
        tickets::ReadVorzugszahlen();
        if (t.CurrentVorzugRecord.Magic != 12345) return;
        for (int n = 1; n <= std::min<int>(c.HighestNumber, 49); ++n)
            grid.preferredToggled(n, t.CurrentVorzugRecord.Flags[n - 1] != 0);
        return;
    }
    const int16_t limit = int16_t(
        std::max<int32_t>(std::min<int32_t>(serviceState().NumberGridGameLimit, grid.GameCountLimit), 1));
    tickets::ReadStandardGame(limit);
    const tickets::StandardGameRecord& rec = t.CurrentStandardGame;
    grid.GameCountLimit = limit;
    auto& games = grid.games();
    games.assign(size_t(limit), {});
    if (rec.Magic == 12345) {
        const int width = std::clamp<int>(c.RowWidth, 1, 49);
        for (int k = 0; k < limit && k < tickets::kStandardMarkCount; ++k) {
            if (rec.GameMarks[k] != 1 || (k + 1) * width > int(sizeof rec.Rows)) continue;
            std::vector<int16_t> row;
            for (int p = 0; p < width; ++p) {
                const int v = static_cast<unsigned char>(rec.Rows[k * width + p]);
                // A number outside the range is left out.
                row.push_back(v >= 1 && v <= c.HighestNumber ? int16_t(v) : int16_t(0));
            }
            games[size_t(k)] = row;
        }
        grid.controls().setChecked(QStringLiteral("StandardIgnoreOption"),
                                   rec.LockMarker == tickets::kStandardLockMarker);
        if (rec.ExtraFlagsMarker == 255) {
            grid.controls().setChecked(QStringLiteral("Spiel77Option(0)"), (rec.ExtraFlags & 1) != 0);
            grid.controls().setChecked(QStringLiteral("Spiel77Option(1)"), (rec.ExtraFlags & 2) != 0);
        }
    }
    grid.showGame(1);
}

void NumberGridButtonClick(NumberGridController& grid, const QString& name) {
    (void)grid;
    int16_t index = -1;
    for (size_t i = 0; i < kGridButtons.size(); ++i)
        if (name == QLatin1String(kGridButtons[i])) index = int16_t(i);
    shell::recordStandIn(QStringLiteral("NumberGridButtonClick"), index);
}

void ShowTipCheckTable() {
    shell::recordStandIn(QStringLiteral("ShowTipCheckTable"));
}

}  // namespace numaris::generation
