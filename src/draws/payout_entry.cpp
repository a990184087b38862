/*
 * Keeps the current week's payouts and extra-lottery numbers in step between the week record, the
 * payout and draw histories and the other games drawn on the same day. PrepareWeekPayouts decides
 * from the record's markers whether payouts are known and otherwise turns to the history.
 * EnterWeekQuotas and EnterLotteryDraw open the dialogs and call ShareWithSameDayGames when a
 * value that was already there has changed. Sharing works through the same global file slots and
 * CurrentDrawWeek, so SameDayGameSwitch saves that state first and puts it back when it goes out
 * of scope.
 */
#include "draws/payout_entry.h"

#include <algorithm>
#include <array>

#include "core/calendar.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_records.h"
#include "draws/quoten_form.h"
#include "draws/spiral_form.h"
#include "draws/state.h"
#include "draws/week_records.h"
#include "generation/historical_test.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/service_state.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::draws {

namespace {

QString weekTextOf(const DrawWeekRecord& w) {
    return rt::getFixed(w.WeekText);
}
QString yearTextOf(const DrawWeekRecord& w) {
    return rt::getFixed(w.YearText);
}

// The lowest class of the record's draw A pays: the marker of a real payout set.
int16_t lowestClassPays(const DrawWeekRecord& w) {
    // The record has only seven amounts for draw A, so a game with 9 classes is judged by class 7,
    // and a class count of 0 by class 1.
    const int k = std::clamp<int>(serviceState().PayoutClassCount, 1, 7);
    return rt::flag(w.PayoutsA[k - 1] > 0);
}

bool payoutsOfCurrentWeek(const DrawWeekRecord& w) {
    return core::IsRecordOfCurrentWeek(w.PayoutMarker, w.PayoutsAMarker, lowestClassPays(w), weekTextOf(w),
                                       yearTextOf(w)) != 0;
}

// The flags of the current week that reading another record of a history changes.
struct WeekFlags {
    bool payoutsPresent, lotteryPayoutsPresent, storedLotteryPayoutValid, drawPresent, lotteryDrawPresent;
    // The order of the values must match the order of the fields, since this is a plain aggregate
    // initialisation.
    static WeekFlags save() {
        return {core::state().PayoutsPresent, core::state().LotteryPayoutsPresent,
                core::state().StoredLotteryPayoutValid, core::state().DrawPresent,
                serviceState().LotteryDrawPresent};
    }
    void restore() const {
        core::state().PayoutsPresent = payoutsPresent;
        core::state().LotteryPayoutsPresent = lotteryPayoutsPresent;
        core::state().StoredLotteryPayoutValid = storedLotteryPayoutValid;
        core::state().DrawPresent = drawPresent;
        serviceState().LotteryDrawPresent = lotteryDrawPresent;
    }
};

// Shows the busy cursor for the lifetime of the object, so that each early return of a dialog
// function also resets it. Without a main view it does nothing.
class BusyCursor {
  public:
    BusyCursor() {
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(true);
    }
    ~BusyCursor() {
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
    }
};

// Switches the open files to other games of the day and, however the switching ends, back to the
// current game's files, week and flags.
class SameDayGameSwitch {
  public:
    // Copies everything that opening or reading another game overwrites. It must be built while
    // the current game is still active, because the destructor takes these copies as the truth.
    SameDayGameSwitch()
        : week_(serviceState().CurrentDrawWeek),
          row_(core::state().CurrentRow),
          superzahl_(serviceState().DrawnSuperzahl),
          flags_(WeekFlags::save()),
          range_(core::state().NumberRange),
          spiral_(core::state().GluecksspiraleGame),
          notSpiral_(core::state().NotGluecksspirale),
          selection_(core::state().AuswahlwetteGame),
          classCount_(serviceState().PayoutClassCount),
          extras_(serviceState().LoadHistoryExtras) {
        // Switched off while other games are open; the destructor brings back the earlier setting.
        serviceState().LoadHistoryExtras = false;
    }
    // The game's identity goes back first, because OpenTicketFiles opens the files of whatever
    // NumberRange and the game flags name. The week, row, Superzahl, class count and flags follow
    // after the reopening, so that nothing it writes into them survives.
    ~SameDayGameSwitch() {
        core::State& c = core::state();
        ServiceState& d = serviceState();
        c.NumberRange = range_;
        c.GluecksspiraleGame = spiral_;
        c.NotGluecksspirale = notSpiral_;
        c.AuswahlwetteGame = selection_;
        d.LoadHistoryExtras = extras_;
        // A failed open of another game must not keep the current game's files from opening again.
        const int16_t cont = c.ContinueFlag;
        c.ContinueFlag = -1;
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        // The flag is -1 or 0, so the bitwise and gives -1 only when the flag was set before and
        // the reopening succeeded too: -1 & -1 = -1, -1 & 0 = 0.
        c.ContinueFlag = static_cast<int16_t>(cont & c.ContinueFlag);
        c.SystemChanged = false;
        d.CurrentDrawWeek = week_;
        // Reading the other games' draws goes through the current draw's row.
        c.CurrentRow = row_;
        d.DrawnSuperzahl = superzahl_;
        d.PayoutClassCount = classCount_;
        flags_.restore();
    }
    SameDayGameSwitch(const SameDayGameSwitch&) = delete;
    SameDayGameSwitch& operator=(const SameDayGameSwitch&) = delete;

    // Opens the files of the game of `range`; false when they could not be opened.
    bool open(const QString& range) {
        core::State& c = core::state();
        c.ReopenParFile = true;
        c.NumberRange = range;
        c.GluecksspiraleGame = range == QLatin1String("GL");
        c.NotGluecksspirale = !c.GluecksspiraleGame;
        // The range "45" is the Auswahlwette only in a German state; in Schweiz the same text
        // names a different game, and there "38" sets the flag.
        c.AuswahlwetteGame =
            (range == QLatin1String("45") && c.GermanStateActive) || range == QLatin1String("38");
        // The caller's ContinueFlag is put back after the result has been read, so one game that
        // fails to open does not stop the remaining games or the evaluation.
        const int16_t cont = c.ContinueFlag;
        tickets::OpenTicketFiles(0);
        const bool opened = c.ContinueFlag == -1;
        c.ContinueFlag = cont;
        // The class count depends on the game now open, and lowestClassPays uses it to judge that
        // game's record.
        if (opened) generation::SetWinClassCount();
        return opened;
    }

  private:
    DrawWeekRecord week_;
    std::array<int16_t, 50> row_;
    std::array<int16_t, 3> superzahl_;
    WeekFlags flags_;
    QString range_;
    bool spiral_, notSpiral_, selection_;
    int16_t classCount_;
    bool extras_;
};

// Writes the shared values into the open game's record for the current week, but only if that
// record already belongs to this week and already has payouts or a draw. CurrentDrawWeek serves as
// the buffer and is overwritten, so the values come in as copies and the caller must hold a
// SameDayGameSwitch.
void shareIntoWeekFile(bool payoutMode, int32_t payout, float spiel77, float super6) {
    const core::State& c = core::state();
    const tickets::State& t = tickets::state();
    ServiceState& d = serviceState();
    if (!c.TicketBaseWeekValid) return;
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo);
    if (!f) return;
    // The record number is the week's distance from the file's base year plus the file's offset.
    // Numbers below 3 or past the end are refused, so sharing never extends the file.
    const int64_t record =
        static_cast<int64_t>(core::GetAbsWeek(c.CurrentWeekYear, t.WeekFileBaseYear, c.CurrentWeekNumber)) +
        t.File1Offset;
    if (record < 3 || record > f->recordCount()) return;
    DrawWeekRecord& w = d.CurrentDrawWeek;
    // Emptied before the read, so that nothing of the previous game's week remains in the buffer.
    w = DrawWeekRecord{};
    if (!f->get(record, w)) return;
    bool qualifies = false;
    if (payoutMode) {
        // The Glücksspirale takes part in sharing drawn numbers but not payouts, here as in the
        // payout history.
        if (c.GluecksspiraleGame) return;
        qualifies = payoutsOfCurrentWeek(w);
    } else {
        qualifies =
            core::IsRecordOfCurrentWeek(w.DrawMarker, kDrawMarker, -1, weekTextOf(w), yearTextOf(w)) != 0;
    }
    if (!qualifies) return;
    if (payoutMode) {
        w.LotteryPayout = payout;
    } else {
        w.Spiel77Number = spiel77;
        // The Super 6 number is passed on only in a German state with the second extra lottery
        // played; otherwise the record keeps its own.
        if (c.GermanStateActive && c.ExtraLottery2Played) w.Super6Number = super6;
    }
    rt::PutRecord(*f, record, w, QStringLiteral("Ziehungsdatei"));
}

// Changes only the first extra lottery's payout in an existing history record of the week.
// ReadQuoRecord has to run first, because the whole record is written back and its other amounts
// must be the stored ones.
void shareIntoPayoutHistory(int32_t payout) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    if (c.GluecksspiraleGame || !c.PayoutHistoryAvailable) return;
    d.QuoReadIndex = core::GetAbsWeek(c.CurrentWeekYear, d.QuoFirstYear, c.CurrentWeekNumber);
    int16_t valid = 0;
    ReadQuoRecord(valid, 0);
    rt::RecordFile* f = rt::FileTable::instance().file(kQuoFileNo);
    const int64_t record = static_cast<int64_t>(d.QuoReadIndex) + d.QuoRecordOffset;
    // Checked after the read: without a valid record, with another file in the slot or with a
    // record number below 3, nothing is written.
    if (valid == 0 || !f || d.QuoFileNumber != kQuoFileNo || record < 3) return;
    // The history has two record layouts, and the Wednesday draw uses the one with A and B
    // payouts.
    if (c.WednesdayDraw) {
        d.CurrentQuoRecordAB.LotteryPayout = payout;
        rt::PutRecord(*f, record, d.CurrentQuoRecordAB, QStringLiteral("Quotendatei"));
    } else {
        d.CurrentQuoRecord.LotteryPayout = payout;
        rt::PutRecord(*f, record, d.CurrentQuoRecord, QStringLiteral("Quotendatei"));
    }
}

// Counterpart of shareIntoPayoutHistory for the drawn numbers. DrawPresent tells after
// ReadHisRecord whether the week has a draw; WeekFlags brings the current game's value of that
// flag back later.
void shareIntoDrawHistory(float spiel77, float super6) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    if (!c.DrawHistoryAvailable) return;
    d.HisReadIndex = core::GetAbsWeek(c.CurrentWeekYear, d.HisFirstYear, c.CurrentWeekNumber);
    ReadHisRecord();
    rt::RecordFile* f = rt::FileTable::instance().file(kHisFileNo);
    const int64_t record = static_cast<int64_t>(d.HisReadIndex) + d.HisRecordOffset;
    if (!core::state().DrawPresent || !f || d.HisFileNumber != kHisFileNo || record < 3) return;
    d.CurrentHisRecord.Spiel77Number = spiel77;
    d.CurrentHisRecord.Super6Number = super6;
    rt::PutRecord(*f, record, d.CurrentHisRecord, QStringLiteral("Ziehungshistorie"));
}

}  // namespace

// The current range is left out of its own list. An unknown range or country gives an empty list,
// which SharingApplies and ShareWithSameDayGames take as nothing to share.
QStringList SameDayGames() {
    const core::State& c = core::state();
    const QString& r = c.NumberRange;
    if (c.GermanStateActive) {
        if (r == QLatin1String("49")) return {QStringLiteral("45"), QStringLiteral("GL")};
        if (r == QLatin1String("45")) return {QStringLiteral("49"), QStringLiteral("GL")};
        if (r == QLatin1String("GL")) return {QStringLiteral("49"), QStringLiteral("45")};
    } else if (c.SwitzerlandActive) {
        if (r == QLatin1String("45")) return {QStringLiteral("38")};
        if (r == QLatin1String("38")) return {QStringLiteral("45")};
    }
    return {};
}

bool SharingApplies() {
    const core::State& c = core::state();
    return (c.GermanStateActive || c.SwitzerlandActive) && c.DrawWeekday == c.MainDrawWeekday &&
           c.PlayExtraLottery1 && !SameDayGames().isEmpty();
}

// Runs in stages: judge the week record by its markers, compare it with the payout history, then
// clear what is still missing. PayoutsPresent is tested again at the end because reading the
// history can change it in between.
void PrepareWeekPayouts() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    generation::SetWinClassCount();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    // A hypothetical analysis shows no amounts: it never reads or writes a real week's payouts.
    const bool hypothetical = core::state().HypotheticalEvaluation;
    if (hypothetical) {
        core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid = false;
        if (!c.GluecksspiraleGame) {
            // The week counts as paid out with nothing, so that no amount and no missing-payout
            // notice comes from a real week's record.
            ClearWeekPayouts();
            w.LotteryPayout = 0;
            d.ClassPayouts.fill(rt::Currency{});
            core::state().PayoutsPresent = true;
            d.WeekPayoutsPresent = true;
            return;
        }
    } else {
        if (!c.GluecksspiraleGame) core::state().PayoutsPresent = payoutsOfCurrentWeek(w);
        core::state().LotteryPayoutsPresent = core::state().StoredLotteryPayoutValid =
            core::IsRecordOfCurrentWeek(w.PayoutMarker, w.LotteryMarker, rt::flag(w.LotteryPayout != 0),
                                        weekTextOf(w), yearTextOf(w)) != 0;
    }
    // While a draw is being deleted only the flags are needed; the history is not touched and no
    // amounts are cleared.
    if (core::state().DeleteDrawMode) return;
    if (!hypothetical) {
        // A week before the history's first one is moved up to that first week, so the index never
        // points in front of the data.
        if (d.QuoFileOpen)
            d.QuoReadIndex = std::max<int32_t>(
                core::GetAbsWeek(c.CurrentWeekYear, d.QuoFirstYear, c.CurrentWeekNumber), d.QuoFirstWeek);
        // Even with the Lotto payouts present, the history is consulted when the first extra
        // lottery is played, its payout is asked for and none is valid yet.
        const bool lotteryPayoutWaiting =
            c.PlayExtraLottery1 && c.AskQuotasOption && !core::state().StoredLotteryPayoutValid;
        if (core::state().PayoutsPresent && !lotteryPayoutWaiting) {
            if (d.QuoFileOpen) {
                // Only a look: the week keeps the flags of its own record.
                const WeekFlags flags = WeekFlags::save();
                int16_t held = 0;
                ReadQuoRecord(held, 0);
                flags.restore();
                // The record has payouts, but the history has none for this week or ends before
                // it, so the history is the side to be updated.
                if (held == 0 || d.QuoLastIndex < d.QuoReadIndex) UpdateQuoHeader();
            }
        } else if (d.QuoFileOpen && d.QuoLastIndex >= d.QuoReadIndex) {
            int16_t held = 0;
            ReadQuoRecord(held, rt::flag(core::state().WeekInHistoryRange));
            // The opposite direction: what the history supplied is saved in the week file,
            // provided the week has a record there.
            if (held != 0 && d.WeekInWeekFile) {
                WriteCurrentWeekRecord();
                d.PayoutsChanged = true;
            }
        }
    }
    if (!core::state().PayoutsPresent) {
        ClearWeekPayouts();
        if (!c.GluecksspiraleGame) {
            w.LotteryPayout = 0;
            d.WeekPayoutsMissing = true;
            return;
        }
        // With the first extra lottery switched off, EnterWeekQuotas fills in the fixed
        // Glücksspirale table and returns before it opens a dialog. The setting has to be put back
        // right after.
        const bool played = c.PlayExtraLottery1;
        c.PlayExtraLottery1 = false;
        EnterWeekQuotas();
        c.PlayExtraLottery1 = played;
    }
    d.WeekPayoutsPresent = true;
}

// For the Glücksspirale the fixed amounts are written first, and the dialog follows only if the
// first extra lottery is played. For the other games the dialog does all the work on
// CurrentDrawWeek.
void EnterWeekQuotas() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    if (c.GluecksspiraleGame) {
        // Amounts in tenths: 55 is 5.50 and 25000000 is 2500000.00. Classes 1 to 7 go into
        // PayoutsA, and classes 8 and 9 into the first two places of PayoutsB, which is also where
        // the dialog looks for them.
        static constexpr std::array<int64_t, 9> kFixedTenths{55,      250,      1000,   10000, 100000,
                                                             1000000, 25000000, 100000, 100000};
        for (size_t k = 0; k < kFixedTenths.size(); ++k)
            d.ClassPayouts[k + 1] = rt::Currency::fromScaled(kFixedTenths[k], 10);
        w.PayoutsAMarker = w.PayoutsBMarker = kDrawMarker;
        for (int k = 0; k < 7; ++k) w.PayoutsA[k] = static_cast<int32_t>(kFixedTenths[size_t(k)]);
        w.PayoutsB[0] = static_cast<int32_t>(kFixedTenths[7]);
        w.PayoutsB[1] = static_cast<int32_t>(kFixedTenths[8]);
        core::state().PayoutsPresent = true;
        if (!c.PlayExtraLottery1) return;
    }
    const BusyCursor busy;
    // Must be noted before the dialog, which writes straight into the record. Only a correction of
    // a valid payout is passed on, not a first entry.
    const bool remember = SharingApplies() && core::state().StoredLotteryPayoutValid;
    const int32_t remembered = w.LotteryPayout;
    ShowQuotenForm();
    // A cancelled dialog has cleared the flag, and nothing is shared.
    if (c.ContinueFlag == 0) return;
    if (c.GluecksspiraleGame) {
        d.ClassPayouts[1] = rt::Currency::fromScaled(55, 10);
    } else if (remember && w.LotteryPayout != remembered) {
        ShareWithSameDayGames(-1);
    }
}

void EnterLotteryDraw() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    const BusyCursor busy;
    // As with the payouts, only a change to numbers that were already present is shared, so the
    // old values are copied before the dialog can replace them.
    const bool remember = SharingApplies() && d.LotteryDrawPresent;
    const float spiel77 = d.CurrentDrawWeek.Spiel77Number;
    const float super6 = d.CurrentDrawWeek.Super6Number;
    if (c.GluecksspiraleGame)
        ShowSpiralForm();
    else
        tickets::ShowStandardGameList();
    const DrawWeekRecord& w = d.CurrentDrawWeek;
    // Both sides are copies of the same stored floats unless something was entered, so the exact
    // comparison is reliable here.
    if (remember && (w.Spiel77Number != spiel77 || w.Super6Number != super6)) ShareWithSameDayGames(0);
}

void ShareWithSameDayGames(int16_t payoutMode) {
    // The list is built from the current NumberRange and must exist before the switch, because
    // opening a game changes that range.
    const QStringList games = SameDayGames();
    if (games.isEmpty()) return;
    // A reference into the shared state, not a copy. The three values below are copied out before
    // the first game is opened, since its record then fills the same CurrentDrawWeek.
    const DrawWeekRecord& current = serviceState().CurrentDrawWeek;
    const bool payouts = payoutMode != 0;
    const int32_t payout = current.LotteryPayout;
    const float spiel77 = current.Spiel77Number;
    const float super6 = current.Super6Number;
    SameDayGameSwitch gameSwitch;
    for (const QString& range : games) {
        // A game whose files do not open is passed over, and the others still get the values.
        if (!gameSwitch.open(range)) continue;
        shareIntoWeekFile(payouts, payout, spiel77, super6);
        if (payouts)
            shareIntoPayoutHistory(payout);
        else
            shareIntoDrawHistory(spiel77, super6);
    }
}

}  // namespace numaris::draws
