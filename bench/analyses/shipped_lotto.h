#pragma once
// Where every analysis benchmark starts: Lotto am Samstag of country 10 in week 34 of 2026 over the
// shipped history.
#include "core/game.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "runtime/record_file.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

namespace numaris::bench {

inline void enterShippedLotto() {
    draws::InstallShippedHistories();
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 34);
    test::writePreferredOrder();
}

// As enterShippedLotto, with the parameter file and the history files open.
inline void openShippedLotto() {
    enterShippedLotto();
    rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    draws::OpenHistoryFiles(0);
}

}  // namespace numaris::bench
