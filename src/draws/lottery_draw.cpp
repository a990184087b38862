/*
 * Finds, for one kind of extra lottery or for the Superzahl, the number on the current ticket and
 * the number drawn for the week. GetLotteryDraw picks the source by kind and ticket markers, lets
 * SelectLotteryNumbers choose among stake record, ticket week and earlier entry, and tidies the
 * result with ClearSmallLotteryNumber. Results travel through the reference parameters and also
 * through the service state, where a later call overwrites them, so callers read the state before
 * asking for another kind. CheckLosNumber stands apart and tests a number against its digit count.
 */
#include "draws/lottery_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

// The state holds the record as raw bytes. The copy stops at the shorter of the two sizes, and the
// zeroed struct leaves fields beyond a short buffer at 0.
generation::StakeRecord currentStakeRecord() {
    generation::StakeRecord r{};
    const auto& raw = core::state().CurrentStakeRecord;
    std::memcpy(&r, raw.data(), std::min(sizeof r, raw.size()));
    return r;
}

}  // namespace

void SelectLotteryNumbers(double ticketValue, double stakeValue, double weekDrawn, bool& enteredFlag,
                          double enteredValue, int16_t enteredWeek, bool fromStake, bool withDraw) {
    auto& d = serviceState();
    if (withDraw || (core::state().DrawEvaluationMode && d.UnattendedRun)) {
        if (enteredFlag) {
            // An entry counts for its own week alone; a flag left from another week is cleared
            // through the reference.
            if (enteredWeek == core::state().CurrentWeekNumber)
                d.DrawnLotteryNumber = enteredValue;
            else
                enteredFlag = false;
        } else if (core::state().DrawPresent) {
            d.DrawnLotteryNumber = weekDrawn;
        }
    }
    // Without a ticket record the number keeps the 0 that GetLotteryDraw set for kinds 1 and 2.
    if (!tickets::state().NoTicketRecord) d.TicketLotteryNumber = fromStake ? stakeValue : ticketValue;
}

void ClearSmallLotteryNumber(double& number, bool& available) {
    auto& d = serviceState();
    // Every Superzahl digit 0..9 counts; a Spiel 77 or Super 6 number below 10 is none.
    const double threshold = d.LotteryKind >= 3 ? -1 : 10;
    // LotteryKind must be set before this test: a ticket number 7 becomes 0 for kind 1 but stays 7
    // for kind 3.
    if (number < threshold) number = 0;
    if (core::state().DrawEvaluationMode && d.DrawnLotteryNumber < threshold) {
        d.DrawnLotteryNumber = 0;
        available = false;
    }
}

void CheckLosNumber(double& number, int16_t digits) {
    // The largest value of that many digits; NaN, infinity and fractions fail the test as well.
    const double highest = std::pow(10.0, std::clamp<int>(digits, 1, 9)) - 1;
    if (!(number >= 1 && number <= highest) || std::floor(number) != number) number = 0;
}

// The test either keeps the value or sets it to 0, so the way through double and back loses
// nothing.
void CheckLosNumber(float& number, int16_t digits) {
    double value = number;
    CheckLosNumber(value, digits);
    number = static_cast<float>(value);
}

void GetLotteryDraw(int16_t kind, int16_t withDraw, QString& name, double& ticketNumber, int16_t& digits,
                    bool& available) {
    auto& d = serviceState();
    const auto& c = core::state();
    auto& ticket = generation::serviceState().CurrentTicketWeek;
    const generation::StakeRecord stake = currentStakeRecord();
    d.LotteryKind = kind;
    available = true;
    name.clear();
    // Marker and open file are both required, since currentStakeRecord copies the buffer whatever
    // it holds.
    const bool fromStake = core::state().PermanentTicket && stake.Marker == kDrawMarker && c.StakeFileOpen &&
                           (core::state().ChangeExtraLotteryMode || core::state().DrawEvaluationMode);
    // Cleared first because SelectLotteryNumbers may leave either number untouched, and the
    // previous kind's value would then pass as this one's.
    if (kind == 1 || kind == 2) {
        ticketNumber = 0;
        d.DrawnLotteryNumber = 0;
        d.TicketLotteryNumber = 0;
    }
    if (kind == 1) {
        if (c.PlayExtraLottery1) {
            name = c.ExtraLottery1Name;
            digits = c.Spiel77DigitCount;
            SelectLotteryNumbers(ticket.Factor1, stake.Factor1, d.CurrentDrawWeek.Spiel77Number,
                                 d.Spiel77DrawEntered, d.LastEnteredSpiel77Draw, d.LastEnteredSpiel77Week,
                                 fromStake, withDraw != 0);
            ticketNumber = d.TicketLotteryNumber;
        } else {
            available = false;
        }
    } else if (kind == 2) {
        if (c.PlayExtraLottery2 && (core::state().WeekInHistoryRange || d.HisFileValid)) {
            name = c.ExtraLottery2Name;
            digits = c.Super6DigitCount;
            if (tickets::state().NoTicketRecord || core::state().DrawEvaluationMode ||
                ticket.FactorsMarker == tickets::kValidMarker)
                SelectLotteryNumbers(ticket.Factor2, stake.Factor2, d.CurrentDrawWeek.Super6Number,
                                     d.Super6DrawEntered, d.LastEnteredSuper6Draw, d.LastEnteredSuper6Week,
                                     fromStake, withDraw != 0);
            ticketNumber = d.TicketLotteryNumber;
            // Super 6 is played with the Losnummer's last digits (the ticket keeps the whole number).
            const double span = std::pow(10.0, std::clamp<int>(digits, 1, 9));
            // With 6 digits 1234567 becomes 234567 and 1000042 becomes 42, which needs its leading
            // zeros back when formatted.
            if (std::isfinite(ticketNumber) && ticketNumber >= span &&
                std::floor(ticketNumber) == ticketNumber && ticketNumber < 1e9)
                ticketNumber = std::fmod(ticketNumber, span);
        } else {
            available = false;
        }
    } else if (kind == 3 || kind == 4) {
        if (core::state().SuperzahlActive) {
            if (c.GluecksspiraleGame) {
                name = QStringLiteral("Jokerzahl");
                ticketNumber = rt::Val(QString(QChar(ticket.Rows[3])));
            } else {
                name = QStringLiteral("Superzahl");
                if (c.DoubleDrawGame && core::state().DrawEvaluationMode && withDraw == 0)
                    name += QStringLiteral("en");
                ticketNumber = ticket.Factor3;
            }
            digits = 1;
            if (fromStake)
                ticketNumber = stake.Factor3;
            else if (ticket.ThirdMarker != tickets::kValidMarker)
                ticketNumber = 0;
            // A value below 1 falls back to the first lottery's number, then to the second's if
            // its marker is valid. ticketNumber then holds that whole number, not a single digit.
            if (ticketNumber < 1) {
                if (ticket.Factor1 >= 1) {
                    ticketNumber = ticket.Factor1;
                } else if (ticket.FactorsMarker == tickets::kValidMarker && ticket.Factor2 >= 1) {
                    ticketNumber = ticket.Factor2;
                } else {
                    ticket.Factor3 = static_cast<float>(ticketNumber);
                    available = false;
                }
            }
            d.DrawnLotteryNumber = kind == 3 ? d.CurrentDrawWeek.SuperzahlA : d.CurrentDrawWeek.SuperzahlB;
        } else {
            ticketNumber = 0;
            d.DrawnLotteryNumber = 0;
        }
    }
    // Has to run before the number is stored below, because it may still turn it into 0.
    if (available) ClearSmallLotteryNumber(ticketNumber, available);
    d.TicketLotteryNumber = ticketNumber;
}

}  // namespace numaris::draws
