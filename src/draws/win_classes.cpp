/*
 * Turns the number of hits in a row into a win class index, counts the classes and turns an index
 * back into hits and text. InitWinClassRules() and CheckZusatzzahlDraw() set the state that the
 * class rules read, so they belong before the evaluation. plainClass() holds the rules that need
 * no question to the user; GetWinClass() adds the Superzahl step, which may open a dialog, and
 * BuildClassTable() tabulates the plain part. The numbering depends on era, country and system
 * type, so an index has meaning only together with the state it was made under.
 */
#include "draws/win_classes.h"

#include <algorithm>
#include <cstdlib>

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::draws {

namespace {

// ThirdMarker holds this value when the ticket's number is known.
constexpr int16_t kTicketNumberMarker = 12345;

bool newerEra() {
    return core::state().NewRulesEra;
}

// Steps 1 to 3, the game-type steps of 4 and step 5 of the class rules: everything but the
// Superzahl, which may ask.
int16_t plainClass(int hits, bool withZ, bool& raisedByZ) {
    const core::State& c = core::state();
    const EvaluationState& e = serviceState();
    raisedByZ = false;
    if (c.GluecksspiraleGame) return static_cast<int16_t>(hits);
    if (hits < 3) return 0;
    const bool six = hits == 6;
    const bool newer = newerEra();
    const bool swiss = c.SwissNewRulesEra;
    const bool full = e.FullSystemClasses;
    int index = hits;
    // In the older era 5 + Z takes index 6, so a six moves up to 7 once a Zusatzzahl is drawn. In
    // a full system both steps can apply to 6 + Z.
    if (withZ || (six && (!newer || full))) {
        if (withZ &&
            ((full && newer && !swiss) || hits == e.ZusatzClassHitsA || hits == e.ZusatzClassHitsB)) {
            raisedByZ = true;
            ++index;
        }
        if (six && (e.ZusatzzahlDrawn || full)) ++index;
    }
    if (newer && !swiss) {
        // Adds 1 for 4 hits and 2 for 5 or more, which leaves room for the + Z classes below. For
        // a full system of type 2 in the newer era this gives 3, 5, 7 and 9 for 3 to 6 hits, and
        // 4, 6, 8 and 10 with Z.
        const auto fullSteps = [&] {
            for (int k : {3, 4})
                if (k < hits) ++index;
        };
        const int16_t type = c.GameType;
        if (type == 1 || type == 3 || (c.KombiPlusTypeIndex != 0 && type == c.KombiPlusTypeIndex)) {
            if (e.KombiSystemRows) {
                fullSteps();
            } else {
                // Ordinary rows of the newer era: 3 hits stay 3, 4 give 5, 5 give 6 and 6 give 8.
                // Index 4 is left for 3 + Z and 7 for 5 + Z.
                if (hits > 3) ++index;
                if (hits > 5) ++index;
            }
        } else if (type == 2) {
            fullSteps();
        }
    } else if (full && withZ && six) {
        ++index;  // 6 + Z of a full system
    }
    return static_cast<int16_t>(index);
}

QString ticketNumberText() {
    const auto& week = generation::serviceState().CurrentTicketWeek;
    if (core::state().GluecksspiraleGame) {
        // Rows is read as a fixed-length byte field, so its padding blanks have to be cut off.
        QString text = QString::fromLatin1(week.Rows, sizeof week.Rows);
        while (!text.isEmpty() && text.back() == u' ') text.chop(1);
        return text;
    }
    return rt::Str(static_cast<double>(week.Factor3)).trimmed();
}

}  // namespace

// Sets which hit counts rise with the Zusatzzahl and returns the lowest of them for marking: 3 in
// the newer era outside Euro-Lotto, otherwise 5.
int16_t InitWinClassRules() {
    EvaluationState& e = serviceState();
    const core::State& c = core::state();
    e.ZusatzClassHitsA = 5;
    int16_t result = 5;
    if (newerEra()) {
        if (c.NotEuroLotto) {
            result = 3;
            e.ZusatzClassHitsB = 3;
        }
        // Own systems, statistics and the tip check leave SuperzahlHit as it was.
        if (!core::state().OwnSystemsOnly && !core::state().OwnSystemAnalysisMode &&
            !core::state().StatisticsCommand && !core::state().TipCheckMode)
            e.SuperzahlHit = CheckSuperzahlHit() != 0;
    } else {
        // 3 + Z is no class in the older era; 10 hits are never reached.
        if (c.HasZusatzzahl) e.ZusatzClassHitsB = 10;
        e.SuperzahlHit = false;
    }
    e.ZusatzMarkHits = result;
    return result;
}

bool SuperzahlStepApplies() {
    const core::State& c = core::state();
    const EvaluationState& e = serviceState();
    if (c.GluecksspiraleGame || !newerEra() || c.SwissNewRulesEra || !core::state().SuperzahlActive)
        return false;
    if (core::state().HypotheticalEvaluation || core::state().TipCheckMode ||
        generation::serviceState().ExcludeDrawnRows || e.FindHistoricalWins)
        return false;
    // A pattern system takes part only when OwnSystemsOnly is set as well.
    return !(c.PatternSystemFlag && !core::state().OwnSystemsOnly);
}

// A negative signedHits means that the Zusatzzahl was hit too: -5 is 5 + Z and gives index 7 for
// an ordinary row of the newer era. hits gets the plain count before the first return, so it is
// valid for class 0 as well.
int16_t GetWinClass(int16_t row, int16_t signedHits, int16_t& hits) {
    core::State& c = core::state();
    EvaluationState& e = serviceState();
    hits = static_cast<int16_t>(std::abs(int(signedHits)));
    if (c.GluecksspiraleGame) return hits;
    if (hits < 3) return 0;
    bool raised = false;
    int16_t index = plainClass(hits, signedHits < 0, raised);
    if (raised && row >= 1 && row <= kMaxTicketRows) e.RowWithZusatzzahl[size_t(row)] = -1;

    if (hits == 6 && SuperzahlStepApplies()) {
        const auto& week = generation::serviceState().CurrentTicketWeek;
        // The user is asked only while the ticket's number is unknown and no Los file is open.
        // Once entered, the number sets the marker and later sixes pass without a question.
        if (week.ThirdMarker != kTicketNumberMarker && !systems::state().LosFileOpen) {
            c.MessageLines[1] = QStringLiteral("Bei der Analyse wurden 6 Richtige ermittelt.");
            c.MessageLines[2] = QString::fromUtf8(
                "Die Superzahl für den Schein ist nicht bekannt und muß jetzt "
                "eingegeben werden.");
            core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
            // Without consent to go on, the six keeps its class without Superzahl.
            if (c.ContinueFlag == 0) return index;
            // The entry form can move the input focus, so the focused field is noted and put back.
            core::EntryField* focused = core::input().FocusedField;
            EnterTicketSuperzahl();
            core::input().FocusedField = focused;
        }
        e.SuperzahlHit = CheckSuperzahlHit() != 0;
        if (e.SuperzahlHit) {
            // A full system has separate classes for 6 and 6 + Z, here 9 and 10; a step of 2 takes
            // them to 11 and 12 without a clash. An ordinary six goes from 8 to 9.
            index = static_cast<int16_t>(index + (e.FullSystemClasses ? 2 : 1));
            e.SuperzahlClassReached = true;
        }
    }
    // Index 3, the lowest class, counts as level 1.
    e.TopClassLevel = std::max<int16_t>(e.TopClassLevel, static_cast<int16_t>(index - 2));
    return index;
}

// The table is a snapshot of the current rules and must be built again when era, game type or
// system flags change. The Superzahl step isn't in it; superzahlStep only tells that a six may
// still rise.
ClassTable BuildClassTable() {
    ClassTable t;
    t.gluecksspirale = core::state().GluecksspiraleGame;
    t.superzahlStep = SuperzahlStepApplies();
    for (int h = 0; h < 16; ++h) {
        bool raised = false;
        t.plain[size_t(h)] = static_cast<int8_t>(plainClass(h, false, raised));
        t.withZ[size_t(h)] = static_cast<int8_t>(plainClass(h, true, raised));
        // raised must be read after the withZ call, since each call of plainClass() resets it.
        t.raisedByZ[size_t(h)] = raised;
    }
    return t;
}

void CountWinClass(int16_t signedHits, int16_t hits, std::span<int32_t> counts) {
    const core::State& c = core::state();
    EvaluationState& e = serviceState();
    ServiceState& d = serviceState();
    // LotteryKind -1 asks for a fresh start: the first call clears the top class and the request,
    // and later calls add up.
    if (d.LotteryKind == -1) {
        e.TopClassLevel = 0;
        d.LotteryKind = 0;
    }
    int16_t index = 0;
    if (systems::state().SystemPlayFlag) {
        int16_t h = 0;
        // System play goes through the full rules, so this call may ask for the Superzahl, and a
        // raising Zusatzzahl is marked on row 1.
        index = GetWinClass(1, signedHits, h);
    } else {
        // Other rows are worked out here without the Superzahl and without a dialog. In the newer
        // era -3 gives 4, 4 gives 5, -5 gives 7 and 6 gives 8.
        index = hits;
        if (!c.SwissNewRulesEra && !c.PolandActive) {
            if (hits == 6) ++index;
            if (signedHits < 0 && (hits == e.ZusatzClassHitsA || hits == e.ZusatzClassHitsB)) ++index;
            if (newerEra() && hits > 3) ++index;
        }
    }
    if (index >= 0 && size_t(index) < counts.size()) ++counts[size_t(index)];
}

int16_t CheckSuperzahlHit() {
    const auto& week = generation::serviceState().CurrentTicketWeek;
    if (week.ThirdMarker != kTicketNumberMarker) return 0;
    const core::State& c = core::state();
    const QString text = ticketNumberText();
    int position = c.GluecksspiraleGame ? 4 : c.Spiel77DigitCount;
    // A number kept numerically has lost its leading zeros, so the position is cut to the text's
    // length. With 7 digits, 0012345 becomes "12345", position 5, and the last digit "5" is still
    // the one compared.
    position = std::min<int>(position, int(text.size()));
    if (position < 1) return 0;
    const QString digit = text.mid(position - 1, 1);
    const ServiceState& d = serviceState();
    const auto drawn = [&](int draw) {
        const int16_t v = d.DrawnSuperzahl[size_t(draw)];
        // A negative value means no Superzahl is set for that draw and can't match.
        return v >= 0 && digit == QString::number(v);
    };
    return rt::flag(drawn(1) || (c.DoubleDrawGame && drawn(2)));
}

// Borrows the Spiel 77 form to ask for the ticket's number. The extra lotteries, the evaluation
// mode and the drawn Superzahl are switched off while it is shown and put back afterwards. Factor3
// and ThirdMarker are cleared but not restored, because CheckSuperzahlHit() then reads the
// ticket's number from them.
void EnterTicketSuperzahl() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    auto& week = generation::serviceState().CurrentTicketWeek;
    const bool play1 = c.PlayExtraLottery1, play2 = c.PlayExtraLottery2;
    const bool drawEvaluation = core::state().DrawEvaluationMode;
    const int16_t drawn1 = d.DrawnSuperzahl[1];
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    c.ExtraLottery1Played = c.ExtraLottery2Played = false;
    core::state().DrawEvaluationMode = false;
    week.Factor3 = -1;
    week.ThirdMarker = 0;
    d.DrawnSuperzahl[1] = -1;
    d.TicketSuperzahlEntry = true;
    ShowSpiel77Form();
    d.TicketSuperzahlEntry = false;
    d.DrawnSuperzahl[1] = drawn1;
    c.PlayExtraLottery1 = play1;
    c.PlayExtraLottery2 = play2;
    core::state().DrawEvaluationMode = drawEvaluation;
}

int16_t CheckZusatzzahlDraw() {
    const core::State& c = core::state();
    EvaluationState& e = serviceState();
    const bool drawn = core::state().DrawEvaluationMode && c.NotPolandActive &&
                       !(c.SwitzerlandActive && c.AuswahlwetteGame && newerEra()) &&
                       (c.CurrentWeekYear > 56 || (c.CurrentWeekYear == 56 && c.CurrentWeekNumber > 24));
    e.ZusatzzahlDrawn = drawn;
    e.DrawSize = drawn ? c.DrawnNumberCount : c.GameFormNumbers;
    return rt::flag(drawn);
}

void DecodeWinClass(int16_t index, int16_t& hits, QString& suffix) {
    const core::State& c = core::state();
    hits = index;
    suffix.clear();
    if (c.GluecksspiraleGame) {
        // Indexes above 7 are the premium draws: 9 gives "2. Prämien-Ziehung", with hits left at
        // 9.
        if (index > 7)
            suffix = rt::Str(int(index - 7)).trimmed() + QStringLiteral(".") + QStringLiteral(" ") +
                     QString::fromUtf8("Prämien") + QStringLiteral("-") + QStringLiteral("Ziehung");
        return;
    }
    if (newerEra() && !c.SwissNewRulesEra) {
        // Undoes the steps of the ordinary numbering: 9 lies above 3, 6 and 8 and gives 6 hits, 7
        // lies above 3 and 6 and gives 5. The suffixes are all 12 characters wide, so the texts
        // line up.
        for (int step : {3, 6, 8})
            if (index > step) --hits;
        if (index == 4 || index == 7)
            suffix = QStringLiteral(" mit Zus.   ");
        else if (index == 9)
            suffix = QStringLiteral(" mit Superz.");
        else
            suffix = rt::Space(12);
        return;
    }
    suffix = rt::Space(9);
    if (!c.PolandOrEuroActive && !c.SwissNewRulesEra) {
        // Older numbering: 6 is 5 hits with Zusatzzahl, 7 is a six, and 8, the 6 + Z of a full
        // system, loses 2 and is a six again.
        if (index > 5) --hits;
        if (index == 6) suffix = QStringLiteral(" mit Zus.");
        if (index > 7) --hits;
    }
}

}  // namespace numaris::draws
