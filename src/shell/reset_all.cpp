/*
 * Puts the subsystems' shared state back to its starting values and wires the logic folders'
 * slots. Each store is reset by its own call, as nothing gathers them automatically: a new global
 * store needs a line in resetAllState, or its values survive into the next run. The order is
 * hooks, then open resources, then the state structs; installSlots comes after the reset, which
 * would otherwise empty the slots again.
 */
#include "shell/reset_all.h"

#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/registry.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "core/winpar.h"
#include "draws/game_lists.h"
#include "draws/history_lists.h"
#include "draws/state.h"
#include "generation/state.h"
#include "printing/install_slots.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "shell/game_choice.h"
#include "shell/install_slots.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/class_tables.h"
#include "statistics/distribution.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "statistics/graphics_form.h"
#include "statistics/menu.h"
#include "statistics/number_analysis.h"
#include "statistics/pages.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "syndicate/state.h"
#include "systems/halvo_functions.h"
#include "systems/performance_table.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_services.h"

namespace numaris {

void resetAllState() {
    // Hooks first: nothing below may reach a window or a test's lambda on the way.
    resetHooks();
    // The fault hook is set apart from the hook tables and is emptied before closeAll, so that
    // closing the files cannot call one left from the previous run.
    rt::setRecordFaultHook({});
    rt::FileTable::instance().closeAll();
    core::releaseParameterLock();
    core::resetRegistryHandles();
    // Files, lock and registry handles are given back above, while the core state still holds its
    // values.
    core::state().reset();
    core::resetInputState();
    core::resetOptionGlobals();
    shell::state().reset();
    printing::state().reset();
    // Assigning an empty value is the whole reset here; modeCodeMetrics at the end is handled the
    // same way.
    printing::gridLayout() = {};
    shell::standInLog().clear();
    tickets::resetServiceState();
    systems::resetServiceState();
    systems::resetPerformanceState();
    systems::resetHalvoState();
    systems::state().reset();
    generation::resetServiceState();
    statistics::resetState();
    statistics::resetFilterState();
    statistics::resetFilterRejections();
    statistics::resetDistributionState();
    statistics::resetTipFilterState();

    // Separate from tickets::resetServiceState above: state() and the service state are two
    // stores, and each needs its own call.
    tickets::state().reset();
    draws::resetServiceState();
    draws::resetHistoryListState();
    draws::resetGameListState();
    statistics::resetServiceState();
    statistics::resetRebuildState();
    statistics::resetMenuState();
    statistics::resetPagesState();
    statistics::resetAnalysisState();
    statistics::resetBackTestState();
    statistics::resetClassTableState();
    statistics::resetNumberAnalysisState();
    syndicate::resetServiceState();
    shell::menuState().reset();
    shell::commandMap().reset();
    shell::gameChoice().reset();
    core::gameMenus().reset();
    core::gameSwitch().reset();
    core::modeCodeMetrics() = {};
}

void installSlots() {
    shell::installSlots();
    tickets::installSlots();
    systems::installSlots();
    printing::installSlots();
}

}  // namespace numaris
