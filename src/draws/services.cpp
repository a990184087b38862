/*
 * Answers whether the current game's history and payout files exist, and sets the shared state's
 * presence flags and the drawn-number count, the latter from the country and game flags alone.
 */
#include "draws/services.h"

#include "core/game.h"
#include "core/state.h"
#include "runtime/datapaths.h"
#include "shell/state.h"

namespace numaris::draws {

namespace {
bool dataFileExists(const char* kind) {
    const QString path = rt::resolvePath(core::GetDataFileName(QString::fromLatin1(kind)));
    // An empty path counts as no file, and the file system is not asked.
    return !path.isEmpty() && rt::fileExists(path);
}
}  // namespace

bool DrawHistoryExists() {
    return dataFileExists("HIS");
}
bool PayoutHistoryExists() {
    return dataFileExists("QUO");
}

void UpdateHistoryPresence() {
    auto& s = core::state();
    s.DrawHistoryAvailable = DrawHistoryExists();
    s.PayoutHistoryAvailable = PayoutHistoryExists();
}

int16_t CheckZusatzzahlDraw() {
    auto& s = core::state();
    // Both must hold: the selection game outside Switzerland keeps its Zusatzzahl.
    const bool swissSelection = s.SwitzerlandActive && s.AuswahlwetteGame;
    const bool withZusatzzahl = s.HasZusatzzahl && !s.GluecksspiraleGame && !swissSelection;
    s.DrawnNumberCount = withZusatzzahl ? 7 : 6;
    return withZusatzzahl ? -1 : 0;
}

bool WeekDrawPresent() {
    return shell::state().DrawPresent;
}

}  // namespace numaris::draws
