#include "draws/lottery_evaluation.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "core/utilities.h"
#include "draws/lottery_draw.h"
#include "draws/state.h"
#include "generation/standins.h"
#include "shell/state.h"
#include "tickets/records.h"

namespace numaris::draws {

QString FormatLotteryNumber(double number, int16_t digits) {
    const int n = std::clamp<int>(digits, 1, 9);
    // Losnummern have at most nine digits; anything else is no number.
    const double value =
        std::isfinite(number) ? std::clamp(std::floor(std::fabs(number)), 0.0, 999999999.0) : 0.0;
    return core::ZeroPad(QString::number(static_cast<qlonglong>(value)), n);
}

LotteryMatch MatchLotteryNumbers(double ticketNumber, double drawnNumber, int16_t digits, bool lotto45Country,
                                 int32_t thresholdOffset) {
    LotteryMatch m;
    const int n = std::clamp<int>(digits, 1, 9);
    const QString ticket = FormatLotteryNumber(ticketNumber, int16_t(n));
    const QString drawn = FormatLotteryNumber(drawnNumber, int16_t(n));
    for (int k = n; k >= 1; --k) {
        if (ticket.right(k) == drawn.right(k)) {
            m.Matches = int16_t(k);
            break;
        }
    }
    const int base = lotto45Country ? 1 : 0;
    m.Won = m.Matches > base;
    m.ThresholdReached = m.Matches > base + int64_t(thresholdOffset);
    if (m.Won) m.WinClass = int16_t(n - m.Matches + 1);
    return m;
}

QString LotteryResultText(const LotteryMatch& match, double ticketNumber, int16_t digits) {
    if (!match.Won) return QStringLiteral("Kein") + QLatin1Char(' ') + QStringLiteral("Gewinn");
    return QString::number(match.Matches) + QStringLiteral(" Richtige") + QStringLiteral(": ") +
           FormatLotteryNumber(ticketNumber, digits).right(match.Matches);
}

void GetNextLotteryResult(double number, int16_t drawMode, int16_t& done) {
    (void)drawMode;
    ServiceState& d = serviceState();
    const shell::State& sh = shell::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    done = -1;
    if (sh.SuperzahlActive && d.LotteryKind >= 2) {
        d.LotteryKind = static_cast<int16_t>(d.LotteryKind + 1);
        const bool take =
            number >= 1 ? !(sh.ChangeExtraLotteryMode && !sh.WeekInHistoryRange && !sh.HypotheticalEvaluation)
                        : sh.HypotheticalEvaluation;
        if (take) {
            week.Factor3 = static_cast<float>(std::isfinite(number) ? number : 0);
        } else {
            done = 0;
            QString name;
            double source = 0;
            int16_t digits = 1;
            bool available = false;
            GetLotteryDraw(3, 0, name, source, digits, available);
            if (!available) {
                if (week.Factor1 >= 1) {
                    week.Factor3 = week.Factor1;
                    done = -1;
                } else if (week.Factor2 >= 1) {
                    week.Factor3 = week.Factor2;
                    done = -1;
                }
            }
            const bool found = available || done == -1;
            d.DrawnSuperzahl[1] =
                found ? int16_t(FormatLotteryNumber(available ? source : week.Factor3, 1).toInt())
                      : int16_t(-1);
        }
    } else {
        week.Factor3 = 0;
    }
    if (done == -1) week.ThirdMarker = tickets::kValidMarker;
}

}  // namespace numaris::draws
