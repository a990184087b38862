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
#include "generation/number_grid_games.h"
#include "generation/number_grid_generate.h"
#include "generation/number_grid_store.h"
#include "generation/tip_check.h"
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

void NumberGridButtonClick(NumberGridController& grid, const QString& name) {
    if (name == QLatin1String("DoubleButton")) {
        DoubleButtonClick(grid);
        return;
    }
    if (name == QLatin1String("GenerateButton") && grid.mode() != GridMode::TipCheck)
        return GenerateButtonClick(grid);
    if (grid.mode() == GridMode::TipCheck) {
        if (name == QLatin1String("ChangeButton")) return CheckTipClick(grid);
        if (name == QLatin1String("ListButton")) return PrintTipCheckClick(grid);
        if (name == QLatin1String("GenerateButton")) return TipCheckPeriodClick(grid);
        if (name == QLatin1String("DeleteButton")) return TipCheckDeleteClick(grid);
    }
    int16_t index = -1;
    for (size_t i = 0; i < kGridButtons.size(); ++i)
        if (name == QLatin1String(kGridButtons[i])) index = int16_t(i);
    shell::recordStandIn(QStringLiteral("NumberGridButtonClick"), index);
}

void SpielFormMenu(NumberGridController& grid) {
    shell::recordStandIn(QStringLiteral("SpielFormMenu"));
    if (!ValidateRows(grid)) return;
    core::ShowNotAvailable(QStringLiteral("Spielform"));
}

}  // namespace numaris::generation
