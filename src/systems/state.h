#pragma once
// Shared state of the lottery systems: the built-in pattern tables (constant after start-up), the
// play-form flags and system tables of the current game, the win table of the current full system
// and the state of the running combination sequence. The game state itself (GameType, SystemIndex,
// NumbersPerTip, ...) is core::State's.
#include <QString>
#include <array>
#include <cstdint>

#include "systems/state_catalogue.h"
#include "systems/state_files.h"

namespace numaris::systems {

inline constexpr int kPatternKinds = 8;
inline constexpr int kMaxKindSystems = 10;
inline constexpr int kMaxCombinationSize = 49;

struct State : FilesState, CatalogueState {
    bool GenerateSystemMode = false;  // a ready system is generated from a scheme
    // ---- built-in patterns (InitPatternTables) --------------------------------------------------
    QString SystemPatterns;  // 19,313 characters "0" / "1"
    // Indexed (i 1..10, k 1..8) as [i][k]; index 0 unused.
    using KindTable = std::array<std::array<int16_t, kPatternKinds + 1>, kMaxKindSystems + 1>;
    KindTable PatternSystemCodes{};
    KindTable PatternNumberCounts{};
    KindTable PatternRowCounts{};
    KindTable PatternOffsets{};
    std::array<int16_t, kPatternKinds + 1> PatternKindSizes{};  // 1..8
    std::array<int16_t, kMaxKindSystems + 1> KombiRowSizes{};   // 1..10

    // ---- play-form flags (SetSpielformFlags); KombiFileVariant, PatternSystemFlag and the
    // Glücksspirale flags are core::State's -----------------------------------------------------------
    bool KombiPlusPlayFlag = false;
    bool NotKombiPlusPlayFlag = true;
    bool NormalPlayFlag = true;
    bool SystemPlayFlag = false;
    bool FullSystemPlayFlag = false;
    bool NotFullSystemPlayFlag = true;
    bool VewPlayFlag = false;
    bool NotVewPlayFlag = true;
    bool PatternPlayFlag = false;

    // ---- system tables of the current game type, 1..SystemCount (SetSpielformSystem) ------------
    std::array<int16_t, kMaxKindSystems + 1> SystemNumberTable{};
    std::array<int16_t, kMaxKindSystems + 1> SystemSizeTable{};
    std::array<int16_t, kMaxKindSystems + 1> SystemCodeTable{};
    int16_t PlayedRowCount = 1;
    // An own system named by a ticket is being processed: a tip holds the drawn numbers.
    bool TicketSystemMode = false;

    // ---- win table of the current full system and the current pattern block ---------------------
    // [class 1..7][hit level 1..10]; index 0 unused.
    std::array<std::array<int32_t, 11>, 8> SystemWinTable{};
    int16_t SystemTableClassCount = 0;
    int16_t SystemTableHitLevels = 0;
    int16_t SystemTableZusatzLevel = 0;
    int16_t PatternOffset = 0;
    int16_t PatternRowCount = 0;
    int16_t PatternWidth = 0;

    // ---- combination sequence (NextCombination); the row is core::State::CurrentRow -------------
    std::array<int16_t, kMaxCombinationSize + 1> BankNumbers{};  // 1..BankNumberCount
    std::array<int16_t, kMaxCombinationSize + 1> CombinationLimits{};
    int16_t CombinationLastLimit = 0;
    int16_t CombinationPosition = 0;
    int16_t FirstFreePosition = 1;
    int64_t CombinationCounter = 0;
    struct {
        bool HasBanks = false;
        bool SingleStep = true;
        int64_t Total = 0;
        int64_t StepRemainder = 0;
        bool Ended = false;  // CombinationsDone was set here, not by a caller
    } CombinationState;
    bool CombinationStart = false;  // caller: begin a new sequence
    bool CombinationsDone = false;  // the last combination was returned (a caller may set it)

    // ---- generation of ready systems (SystemGenerate, GenerateSystemRows) ----------------------
    int32_t GenerateRowCount = 0;  // rows wanted; Halvo: the rows accepted
    bool GenerateWithFilters = false;
    int32_t HalvoAcceptedRows = 0;

    void reset() { *this = State{}; }
};

State& state();

}  // namespace numaris::systems
