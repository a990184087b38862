/*
 * Turns the game type and form into play-form flags, system tables, a current system and a played
 * row count, and words them for display. SetSpielformSystem is the full pass: it runs
 * SetSpielformFlags, fills the tables those flags select, reads the current system from them and
 * ends with SetPlayedRowCount, which needs all of these. FindSystemIndex goes the other way, from
 * a system number to its index. The results are shared through core::State and this subsystem's
 * State, and installSlots hooks the functions into core and shell.
 */
#include "systems/play_form.h"

#include <algorithm>

#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "shell/state.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "tickets/state.h"

namespace numaris::systems {

namespace {

// The own-system items of the menus, by command id; 6016 (the extra lotteries) stays as it is.
constexpr int16_t kOwnSystemMenuIds[] = {6011, 6012, 6013, 6014, 6015, 6017, 6018, 4003, 4024, 4025, 4015};

// The entry `index` of the current system tables exists.
bool inTables(int16_t index) {
    // Slot 0 is unused, and the second upper bound keeps accesses inside the arrays even if
    // SystemCount exceeds kMaxKindSystems.
    const int16_t count = core::state().SystemCount;
    return index >= 1 && index <= count && index <= kMaxKindSystems;
}

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
int16_t toInt16(int64_t count) {
    return static_cast<int16_t>(std::clamp<int64_t>(count, INT16_MIN, INT16_MAX));
}

bool isKombiType(int16_t type) {
    // With a type index of 0 or less no game type counts as Kombi-Plus; isSpiraleType applies the
    // same rule.
    const int16_t k = core::state().KombiPlusTypeIndex;
    return k > 0 && type == k;
}

bool isSpiraleType(int16_t type) {
    const int16_t g = core::state().GluecksspiraleTypeIndex;
    return g > 0 && type == g;
}

}  // namespace

void SetSpielformFlags(bool showMenus) {
    core::State& c = core::state();
    State& s = state();
    c.GameType = std::max<int16_t>(c.GameType, 1);
    // Set before the next two lines, which read it. PatternSystemFlag is written for Kombi-Plus
    // only; with other game types it keeps its value, which then decides the menus below.
    s.KombiPlusPlayFlag = isKombiType(c.GameType);
    c.KombiFileVariant = s.KombiPlusPlayFlag && c.GameForm == 1 && c.BayernActive;
    if (s.KombiPlusPlayFlag) c.PatternSystemFlag = !c.KombiFileVariant;
    s.NormalPlayFlag = c.GameType == 1;
    s.SystemPlayFlag = !s.NormalPlayFlag;
    s.FullSystemPlayFlag = c.GameType == 2;
    s.NotFullSystemPlayFlag = !s.FullSystemPlayFlag;
    s.VewPlayFlag = c.GameType == 3;
    s.NotVewPlayFlag = !s.VewPlayFlag;
    if (showMenus) ShowOwnSystemMenus(!c.PatternSystemFlag);
    s.NotKombiPlusPlayFlag = !s.KombiPlusPlayFlag;
    s.PatternPlayFlag = s.VewPlayFlag || s.KombiPlusPlayFlag;
    c.GluecksspiraleGame = c.GermanStateActive && (isSpiraleType(c.GameType) || c.GameForm == 4);
    c.NotGluecksspirale = !c.GluecksspiraleGame;
}

void SetSpielformSystem() {
    core::State& c = core::state();
    State& s = state();
    // Must come first, because the branches below read the flags; passing false leaves the menus
    // untouched.
    SetSpielformFlags(false);
    if (c.GluecksspiraleGame) {
        // inTables rejects index -1, so no system label is formed and no table slot is read.
        c.NumbersPerTip = -1;
        c.SystemNumber = -1;
        c.SystemIndex = -1;
        core::state().GamesPerBlock = 2;
    } else {
        core::state().GamesPerBlock = 1;
        if (c.GameType == 1) {
            if (!c.LinearGridLayout) core::state().GamesPerBlock = 2;
            c.NumbersPerTip = c.NumbersPerGame;
            c.SystemNumber = 0;
            c.SystemIndex = 1;
            c.SystemCount = 0;
        }
        if (c.GameType == 2 && c.PolandOrEuroActive) core::state().GamesPerBlock = 2;
        // Keeping the tables also skips the lookup at the end of this branch, so NumbersPerTip and
        // SystemNumber stay as they were.
        const bool keepTables = core::state().DrawEvaluationMode && tickets::state().NoTicketRecord;
        if (!s.NormalPlayFlag && !keepTables) {
            if (s.PatternPlayFlag) {
                const int16_t k = GetSystemTableIndex();
                c.SystemCount = s.PatternKindSizes[size_t(k)];
                for (int i = 1; i <= c.SystemCount; ++i) {
                    // For pattern systems the system number is the row count itself;
                    // SetPlayedRowCount relies on that.
                    s.SystemNumberTable[size_t(i)] = s.PatternRowCounts[size_t(i)][size_t(k)];
                    s.SystemSizeTable[size_t(i)] = s.PatternNumberCounts[size_t(i)][size_t(k)];
                    s.SystemCodeTable[size_t(i)] = s.PatternSystemCodes[size_t(i)][size_t(k)];
                }
            } else {
                // More full systems than the tables hold are not offered.
                c.SystemCount = std::clamp<int16_t>(c.FullSystemCount, 0, kMaxKindSystems);
                for (int i = 1; i <= c.SystemCount; ++i) {
                    // Number and size are the same here: with 6 numbers per game, index 1 is
                    // system 7, index 2 system 8.
                    s.SystemNumberTable[size_t(i)] = s.SystemSizeTable[size_t(i)] =
                        static_cast<int16_t>(c.NumbersPerGame + i);
                    s.SystemCodeTable[size_t(i)] = 0;
                }
            }
            if (inTables(c.SystemIndex)) {
                c.NumbersPerTip = s.SystemSizeTable[size_t(c.SystemIndex)];
                c.SystemNumber = s.SystemNumberTable[size_t(c.SystemIndex)];
            }
        }
    }
    // Row count and RowWidth both need the system's own size, so they are taken before ticket mode
    // replaces NumbersPerTip with the drawn count.
    SetPlayedRowCount();
    c.RowWidth = c.NumbersPerTip;
    if (s.TicketSystemMode) c.NumbersPerTip = c.DrawnNumberCount;
}

void FindSystemIndex() {
    core::State& c = core::state();
    const State& s = state();
    // Slot 1 is looked at even when SystemCount is 0; the test after the loop then rejects it, as
    // 1 > 0.
    const int16_t last = std::clamp<int16_t>(std::max<int16_t>(1, c.SystemCount), 1, kMaxKindSystems);
    int16_t i = 1;
    while (i <= last && s.SystemNumberTable[size_t(i)] != c.SystemNumber) ++i;
    c.SystemIndex = i;
    // Without a match i ends at last + 1: with 3 systems SystemIndex becomes 4, while
    // NumbersPerTip, RowWidth and PlayedRowCount keep their earlier values.
    if (c.SystemIndex > c.SystemCount || c.SystemIndex > last) {
        c.SystemNumber = -1;
        return;
    }
    c.NumbersPerTip = c.RowWidth = s.SystemSizeTable[size_t(c.SystemIndex)];
    SetPlayedRowCount();
}

void SetPlayedRowCount() {
    const core::State& c = core::state();
    State& s = state();
    if (c.GluecksspiraleGame) {
        s.PlayedRowCount = 0;
    } else if (s.FullSystemPlayFlag) {
        s.PlayedRowCount = toInt16(
            core::CalcSubCombinations(c.NumbersPerTip, core::state().BankNumberCount, c.NumbersPerGame));
    } else if (s.PatternPlayFlag) {
        // PlayedRowCount keeps its previous value when there is no current system.
        if (!inTables(c.SystemIndex)) return;
        int64_t rows = s.SystemNumberTable[size_t(c.SystemIndex)];
        // A Kombi-Plus row of 7 or more numbers is itself a small full system, so each pattern row
        // counts as many times as it has sub-combinations. The product is formed in 64 bits and
        // clamped afterwards.
        if (s.KombiPlusPlayFlag && s.KombiRowSizes[size_t(c.SystemIndex)] >= 7)
            rows *= core::CalcSubCombinations(s.KombiRowSizes[size_t(c.SystemIndex)], 0, c.NumbersPerGame);
        s.PlayedRowCount = static_cast<int16_t>(std::clamp<int64_t>(rows, INT16_MIN, INT16_MAX));
    } else {
        s.PlayedRowCount = 1;
    }
}

// The name is built in two parts, the form and then the system label. With 6 numbers per game,
// type -2 and system 7 current, " 6 aus" and " 7" give " 6 aus 7".
QString GetSpielformName(int16_t gameType, bool inParentheses) {
    const core::State& c = core::state();
    const int16_t t = static_cast<int16_t>(gameType < 0 ? -int32_t(gameType) : gameType);
    const bool shortForm = gameType < 0;
    QString name;
    if (t == 1)
        name = QStringLiteral("Normal");
    else if (t == 2)
        name = c.Lotto45Country ? QStringLiteral("0/")
                                : QString::number(c.NumbersPerGame) + QStringLiteral(" aus");
    else if (t == 3)
        name = inParentheses ? QString() : QStringLiteral("VEW");
    else if (isKombiType(t))
        name = inParentheses ? QString() : shortForm ? QStringLiteral("Kombi") : QStringLiteral("Kombi-Plus");
    else if (isSpiraleType(t))
        name = QStringLiteral("Glücksspirale");
    if (!name.isEmpty()) name.prepend(QLatin1Char(' '));
    // The long form outside parentheses ends here without a label, as do normal games and the
    // Glücksspirale in every form.
    if ((!shortForm && !inParentheses) || t == 1 || isSpiraleType(t)) return name;
    // The label comes from the tables of the current game, not from the gameType argument. For VEW
    // in parentheses the name is still empty, so system 12 gives " 12)"; the opening parenthesis
    // is not added here.
    name += FormatSystemLabel(c.SystemIndex);
    if (inParentheses) name += QLatin1Char(')');
    return name;
}

QString FormatSystemLabel(int16_t index) {
    const State& s = state();
    if (!inTables(index)) return QString();
    if (s.KombiPlusPlayFlag)
        return QLatin1Char(' ') +
               QStringLiteral("%1").arg(s.SystemCodeTable[size_t(index)], 2, 10, QLatin1Char('0'));
    if (core::state().GameType < 2) return QString();
    return QLatin1Char(' ') + QString::number(s.SystemNumberTable[size_t(index)]);
}

void ShowOwnSystemMenus(bool visible) {
    shell::MainView* view = shell::mainView();
    // Without a main view there is nothing to switch, so the flags can be derived before a window
    // exists.
    if (!view) return;
    for (int16_t id : kOwnSystemMenuIds) view->SetMenuItemVisible(id, visible);
}

void installSlots() {
    core::GameHooks& g = core::gameHooks();
    // This hook also updates the menus, unlike the SetCurrentSystem hook, whose pass leaves them
    // alone.
    g.SetSpielformFlags = [] { SetSpielformFlags(true); };
    g.SetCurrentSystem = [] { SetSpielformSystem(); };
    g.BuildSystemTypeText = [] { BuildSystemTypeText(); };
    // An index outside the tables leaves the current size and number as they are.
    g.SystemSize = [](int16_t index) {
        return inTables(index) ? state().SystemSizeTable[size_t(index)] : core::state().NumbersPerTip;
    };
    g.SystemNumberOf = [](int16_t index) {
        return inTables(index) ? state().SystemNumberTable[size_t(index)] : core::state().SystemNumber;
    };
    shell::frameHooks().SetSpielformSystem = [] { SetSpielformSystem(); };
    // Every command starts with a text system file and no lottery numbers counted.
    shell::frameHooks().ResetSystemFileFlags = [] {
        state().BinaryFormat = false;
        state().LosNumberCountStep = 0;
    };
}

}  // namespace numaris::systems
