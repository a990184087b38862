/*
 * Walks through number rows in place: CurrentRow is both the last row handed out and the point
 * from which the next is worked out, so callers must leave it alone between calls. A start request
 * lays down the first row with its limits, total and counter; later calls move the row on until
 * the counter reaches the total. Bank numbers stay in the front positions and the free numbers
 * ascend behind them. The Kombi functions get the size of a combination analysis from a dialog and
 * derive its texts.
 */
#include "systems/combinations.h"

#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/format.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

namespace numaris::systems {

namespace {

// The last row of a sequence: the bank numbers and, ascending, the highest numbers that are none.
void setLastCombination(std::array<int16_t, 50>& row, int16_t n, int16_t k) {
    // Positions 1 to first - 1 must already hold the bank numbers. The rest is filled from the
    // right: with n = 49, k = 6 and banks 10 and 48, positions 6 to 3 get 49, 47, 46 and 45.
    const State& s = state();
    const int first = s.FirstFreePosition;
    int16_t value = n;
    for (int p = k; p >= first; --p) {
        if (s.CombinationState.HasBanks) {
            auto isBank = [&](int16_t v) {
                for (int b = 1; b < first; ++b)
                    if (row[size_t(b)] == v) return true;
                return false;
            };
            while (value > 0 && isBank(value)) --value;
        }
        row[size_t(p)] = value--;
    }
}

// Checks the bank numbers before touching the row, so after false CurrentRow is unchanged, though
// the start request is used up.
bool startSequence(int16_t n, int16_t k, int16_t b) {
    State& s = state();
    auto& row = core::state().CurrentRow;
    s.CombinationStart = false;
    s.CombinationsDone = false;
    s.CombinationState.Ended = false;
    if (b < 0 || b > k) return false;
    for (int i = 1; i <= b; ++i) {
        const int16_t v = s.BankNumbers[size_t(i)];
        if (v < 1 || v > n) return false;
        for (int j = 1; j < i; ++j)
            if (s.BankNumbers[size_t(j)] == v) return false;
    }
    // The highest value each position can reach with ascending numbers behind it: 44 to 49 for n =
    // 49 and k = 6.
    for (int p = 1; p <= k; ++p) s.CombinationLimits[size_t(p)] = static_cast<int16_t>(n - k + p);
    s.CombinationLastLimit = n;
    s.CombinationState.HasBanks = b > 0;
    s.FirstFreePosition = static_cast<int16_t>(b + 1);
    if (s.CombinationState.HasBanks) {
        for (int p = 1; p <= b; ++p) row[size_t(p)] = s.BankNumbers[size_t(p)];
        int16_t v = 1;
        // Free positions take the smallest numbers that are no banks: banks 1 and 3 with k = 4
        // give the row 1, 3, 2, 4.
        for (int p = b + 1; p <= k; ++p) {
            for (;;) {
                bool bank = false;
                for (int i = 1; i <= b; ++i) bank = bank || s.BankNumbers[size_t(i)] == v;
                if (!bank) break;
                ++v;
            }
            row[size_t(p)] = v++;
        }
    } else {
        for (int p = 1; p <= k; ++p) row[size_t(p)] = static_cast<int16_t>(p);
    }
    s.CombinationPosition = k;
    s.CombinationState.SingleStep = shell::state().StepWidth == 1;
    // Rows with bank numbers: those of the free numbers, so that the counter ends the sequence
    // with its last row.
    s.CombinationState.Total =
        core::CalcCombinationsLong(static_cast<int16_t>(n - b), static_cast<int16_t>(k - b));
    s.CombinationState.StepRemainder = 0;
    s.CombinationCounter = 1;
    // The first row already counts as 1, so a total of 1, as when k equals n, ends the sequence at
    // once.
    if (s.CombinationState.Total <= 1) s.CombinationsDone = s.CombinationState.Ended = true;
    return true;
}

}  // namespace

void NextCombination(int16_t n) {
    State& s = state();
    core::State& c = core::state();
    auto& row = c.CurrentRow;
    const int16_t k = c.RowWidth;
    if (k < 1 || k > n || n > kMaxCombinationSize || shell::state().StepWidth < 1) {
        s.CombinationStart = false;
        s.CombinationsDone = s.CombinationState.Ended = true;
        return;
    }
    if (s.CombinationStart) {
        if (!startSequence(n, k, core::state().BankNumberCount))
            s.CombinationsDone = s.CombinationState.Ended = true;
        return;
    }
    // A caller that sets CombinationsDone asks for the sequence's last row: one step, no skipping.
    // A sequence this routine ended stays where it is.
    if (s.CombinationsDone && s.CombinationState.Ended) return;
    // CombinationsDone without Ended comes from the caller; it stays set and so ends the loop
    // after one valid row.
    const bool callerEnds = s.CombinationsDone;

    const int first = s.FirstFreePosition;
    const bool banks = s.CombinationState.HasBanks;
    for (;;) {
        // Step 1: the next combination in lexicographic order.
        int p = s.CombinationPosition;
        if (row[size_t(p)] + 1 <= n) {
            ++row[size_t(p)];
        } else {
            while (p >= first && row[size_t(p)] == s.CombinationLimits[size_t(p)]) --p;
            if (p < first) {
                s.CombinationsDone = s.CombinationState.Ended = true;
                // With banks the search may have left a bank number in a free position; without
                // banks the row still holds the last combination.
                if (banks) setLastCombination(row, n, k);
                return;
            }
            // The rightmost position below its limit rises and those behind it follow on: 1 2 3 4
            // 48 49 becomes 1 2 3 5 6 7.
            ++row[size_t(p)];
            for (int q = p + 1; q <= k; ++q) row[size_t(q)] = static_cast<int16_t>(row[size_t(q - 1)] + 1);
            s.CombinationPosition = k;
        }
        // Step 2: a free position holding a bank number.
        if (banks) {
            bool clash = false;
            for (int q = first; q <= k && !clash; ++q)
                for (int b = 1; b < first; ++b)
                    if (row[size_t(q)] == row[size_t(b)]) {
                        clash = true;
                        break;
                    }
            // Clashing rows are not counted, in line with a total taken over the free numbers
            // alone: 2 banks in 6 of 49 leave 4 of 47, or 178365 rows.
            if (clash) continue;
        }
        // Steps 3 and 4.
        ++s.CombinationCounter;
        if (callerEnds || s.CombinationCounter >= s.CombinationState.Total)
            s.CombinationsDone = s.CombinationState.Ended = true;
        // Row 1 comes from the start, then the multiples of the step width: a width of 5 yields
        // rows 1, 5, 10, 15 and so on, then the last. SingleStep is fixed at the start but
        // StepWidth is read afresh, so the width must not change within a sequence.
        if (s.CombinationsDone || s.CombinationState.SingleStep ||
            s.CombinationCounter % shell::state().StepWidth == 0)
            break;
        if (s.CombinationCounter % 100 == 0) {
            // Only a break request can end the step: ContinueFlag may be anything outside a command.
            const bool breakRequested = c.BreakFlag || c.AbortRequested;
            shell::CheckUserAbort();
            if (breakRequested && c.ContinueFlag == 0) return;
        }
    }
    // Step 5: a stepped sequence always ends with the full system's last row.
    if (s.CombinationsDone && !s.CombinationState.SingleStep) setLastCombination(row, n, k);
}

void ApplyKombiParams() {
    core::State& c = core::state();
    // The form edits CompareThreshold, so the real threshold is set aside and put back once the
    // size is taken over.
    const int32_t kept = core::state().CompareThreshold;
    core::state().HypotheticalEvaluation = core::state().HypotheticalEvaluation || !c.ThresholdOnlyOptions;
    draws::ShowCompareOptions();
    core::state().HypotheticalEvaluation = false;
    if (c.ContinueFlag != -1) return;
    c.NumbersPerGame =
        static_cast<int16_t>(std::clamp<int32_t>(core::state().CompareThreshold, INT16_MIN, INT16_MAX));
    core::state().CompareThreshold = kept;
}

void CheckKombiParams(QString& sizeText, QString& title, QString& fileName, bool ask) {
    core::State& c = core::state();
    if (ask) {
        for (;;) {
            ApplyKombiParams();
            if (c.ContinueFlag != -1) {
                c.ContinueFlag = 0;
                return;
            }
            // The threshold binds the size only while drawn rows are excluded: with a threshold of
            // 4 the largest accepted size is 3.
            const bool excluding =
                core::state().FrequentCombinationsMode && generation::serviceState().ExcludeDrawnRows;
            if (!excluding || c.NumbersPerGame < core::state().CompareThreshold) break;
            c.MessageLines[1] = QStringLiteral("Die Kombinationszahl (") + QString::number(c.NumbersPerGame) +
                                QStringLiteral(") muß kleiner als Ausschlußschwelle (") +
                                QString::number(core::state().CompareThreshold) + QStringLiteral(") sein!");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            c.ContinueFlag = -1;
        }
    }
    sizeText = QString::number(c.NumbersPerGame);
    title = sizeText + QStringLiteral("-er Kombinationen");
    fileName = tickets::state().ParFilePath;
    fileName.replace(QStringLiteral("LO"), QStringLiteral("AN"));
    // The size becomes a three-digit extension: LO1.PAR with size 3 turns into AN1.003.
    fileName.replace(QStringLiteral("PAR"),
                     rt::Format(static_cast<double>(c.NumbersPerGame), QStringLiteral("000")));
}

}  // namespace numaris::systems
