/*
 * Compares the ticket's extra lottery numbers and Superzahl with the drawn ones, lists the outcome
 * and books stakes and wins. EvaluateLotteryNumbers has the games evaluated first and, with the
 * week's last draw, calls CompareLotteryNumbers once to book and once to list. That method walks
 * the kinds in order, takes each pair of numbers from GetLotteryDraw, matches kinds 1 and 2 from
 * the right and collects text that outputLotteryLine places on the page. Much passes through
 * shared state, such as the drawn number, the win classes and the redraw flags. A ContinueFlag of
 * 0 after output means cancelled and ends the work early.
 */
#include "draws/lottery_evaluation.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "core/utilities.h"
#include "draws/evaluation_listings.h"
#include "draws/lottery_draw.h"
#include "draws/lottery_payouts.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "generation/ticket_stake.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/currency.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::draws {

// Sign and fraction are dropped, and the digits are padded with zeros on the left: 42 with 6
// digits gives 000042. MatchLotteryNumbers relies on the padding because it compares text.
QString FormatLotteryNumber(double number, int16_t digits) {
    const int n = std::clamp<int>(digits, 1, 9);
    // Losnummern have at most nine digits; anything else is no number.
    const double value =
        std::isfinite(number) ? std::clamp(std::floor(std::fabs(number)), 0.0, 999999999.0) : 0.0;
    return core::ZeroPad(QString::number(static_cast<qlonglong>(value)), n);
}

// Tries the longest ending first, so the first hit is the count of right digits. 1234567 against
// 9994567 agrees in 4, which gives WinClass 7 - 4 + 1 = 4; all 7 right give class 1. Two zeros
// would agree in every digit, so CompareLotteryNumbers matches only a ticket number it counts as
// played.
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
    // With lotto45Country a single right digit is no win, so wins start at 2. The threshold adds
    // its offset to the same base: base 0 and offset 2 need 3 right digits. The 64-bit sum keeps a
    // large offset from overflowing.
    const int base = lotto45Country ? 1 : 0;
    m.Won = m.Matches > base;
    m.ThresholdReached = m.Matches > base + int64_t(thresholdOffset);
    if (m.Won) m.WinClass = int16_t(n - m.Matches + 1);
    return m;
}

// The digits shown are the matching end of the ticket's number: 4 matches on 1234567 give "4
// Richtige: 4567".
QString LotteryResultText(const LotteryMatch& match, double ticketNumber, int16_t digits) {
    if (!match.Won) return QStringLiteral("Kein") + QLatin1Char(' ') + QStringLiteral("Gewinn");
    return QString::number(match.Matches) + QStringLiteral(" Richtige") + QStringLiteral(": ") +
           FormatLotteryNumber(ticketNumber, digits).right(match.Matches);
}

// Settles Factor3, the Superzahl source of the current ticket week. done is -1 when it was settled
// here and 0 when it was not. The third marker is set only with -1, so a number that
// GetLotteryDraw merely found does not make the ticket's own field valid.
void GetNextLotteryResult(double number, int16_t drawMode, int16_t& done) {
    (void)drawMode;
    ServiceState& d = serviceState();
    auto& week = generation::serviceState().CurrentTicketWeek;
    done = -1;
    if (core::state().SuperzahlActive && d.LotteryKind >= 2) {
        d.LotteryKind = static_cast<int16_t>(d.LotteryKind + 1);
        // A number from 1 up is taken unless the extra lotteries are being changed for a week
        // outside the history range without a hypothetical evaluation. Below 1 it is taken only in
        // a hypothetical evaluation; NaN fails the comparison too and is stored as 0.
        const bool take = number >= 1
                              ? !(core::state().ChangeExtraLotteryMode && !core::state().WeekInHistoryRange &&
                                  !core::state().HypotheticalEvaluation)
                              : core::state().HypotheticalEvaluation;
        if (take) {
            week.Factor3 = static_cast<float>(std::isfinite(number) ? number : 0);
        } else {
            done = 0;
            QString name;
            double source = 0;
            int16_t digits = 1;
            bool available = false;
            // This call sets LotteryKind to 3, whatever the increment above made of it, and
            // replaces the drawn and ticket numbers in the service state.
            GetLotteryDraw(3, 0, name, source, digits, available);
            if (!available) {
                if (week.Factor1 >= 1) {
                    week.Factor3 = week.Factor1;
                    done = -1;
                } else if (week.Factor2 >= 1) {
                    // Unlike GetLotteryDraw, this fallback accepts Factor2 without looking at its
                    // marker.
                    week.Factor3 = week.Factor2;
                    done = -1;
                }
            }
            // The entry receives the ticket's number here. -1 stands for none, because 0 is a
            // valid digit.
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

namespace {

// One kind's line of a CompareLotteryNumbers call and what its output needs.
struct LotteryLineOutput {
    int16_t kind = 1;
    bool compare = false;
    bool played = false;
    bool highlighted = false;
    bool thresholdReached = false;
    bool withBalance = false;   // the stake balance follows
    bool valued = false;        // the win is valued from the payouts
    bool winBelowStake = true;  // no match, or the win below the stake
    bool winAboveZero = false;
};

// The screen's output box of kind k: 14 + step x (k - 1).
int16_t lotteryBoxStep() {
    // Outside a draw evaluation the kinds share box 14. With AskQuotasOption they use 14, 16 and
    // 18, otherwise 14, 15 and 16.
    if (!core::state().DrawEvaluationMode) return 0;
    return core::state().AskQuotasOption ? 2 : 1;
}

// Writes one complete line: the blank line before it, room on the page, the box of its kind, the
// centred text. False when the output was cancelled.
bool outputLotteryLine(const QString& text, const LotteryLineOutput& o, bool blankBefore) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const bool printer = sh.PrinterOutput;
    const bool blank = blankBefore && !sh.NewPageStarted && !c.RedrawMode;
    int16_t count = 0;
    if (o.compare) {
        // count is the room needed for the line together with the balance after it, so both enter
        // the page check at once. On the printer a played kind 1 with a blank line and a valued
        // win below the stake needs 2 + 1 + 4 = 7 lines.
        count = blank ? 2 : 1;
        if (o.played && o.kind <= 2) {
            if (core::state().WideLayout || printer) ++count;
            if (o.withBalance) {
                if (o.valued) {
                    count = int16_t(count + (o.winBelowStake ? 4 : 3));
                    if (!printer && o.winAboveZero) count = int16_t(count + 2);
                } else {
                    count = int16_t(count + 5);
                }
            }
        }
    }
    int16_t extraHead = 0;
    generation::GetExtraLines(extraHead, count);
    // Remembered so that only a page begun by the checks below counts as a break, not one that was
    // new already.
    const bool pageBefore = sh.NewPageStarted;
    if (o.compare) {
        int16_t withHeads = -1;
        int16_t heads = c.LineCount;
        if (!printer) {
            const int16_t box = int16_t(14 + lotteryBoxStep() * (o.kind - 1));
            if (shell::IsPageFull(count, box)) {
                // The screen reports a full page as one line past the last; the printer branch
                // passes the line the output would reach.
                int16_t needed = int16_t(core::state().PageLastLine + 1);
                shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
            }
        } else {
            int16_t needed = int16_t(sh.CurrentLine + count);
            shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        }
        if (c.ContinueFlag == 0) return false;
        const bool broke = sh.NewPageStarted && !pageBefore;
        if (extraHead ||
            (printer && broke && (core::state().WinningGamesOnly || core::state().CompareStandardGames)))
            shell::PrintPageHeader(-1);
    }
    if (blank || !o.compare) shell::PrintLine(sh.OutputLine, 0, QString());
    if (!printer) {
        const int16_t box = int16_t(14 + lotteryBoxStep() * (o.kind - 1));
        // In a redraw the line counts as the start of a page only if the box after it is the last
        // one recorded.
        if (c.RedrawMode) sh.NewPageStarted = box + 1 == core::state().LastOutputBoxIndex;
        core::state().OutputBoxIndex = box;
        printing::NextOutputBlock(1, rt::flag(o.thresholdReached));
    }
    // Centred as the middle part of a head line; column rules of the text survive as "#".
    QString line = QStringLiteral("|") + QString(text).replace(u'|', u'#').trimmed() + QStringLiteral("|");
    QString fill = QStringLiteral(" ");
    int16_t offset = 0;
    const bool asText = sh.HeadLineAsText;
    // The flag is shared, so it is set for this one head line and then put back.
    sh.HeadLineAsText = true;
    shell::SetHeadLine(sh.CharsPerLine, line, fill, offset);
    sh.HeadLineAsText = asText;
    line.replace(u'#', u'|');
    if (!printer && o.thresholdReached)
        shell::AddOutputLine(line, 0, NextScreenLineY(), false, c.FocusForeColor);
    // The bold codes are added after the centring, so their characters do not shift the text.
    if (printer && o.highlighted) line = printing::state().BoldOnCode + line + printing::state().BoldOffCode;
    shell::PrintLine(sh.OutputLine, 0, line);
    return c.ContinueFlag != 0;
}

}  // namespace

// EvaluateLotteryNumbers passes -1, -1, 0 to book and -1, 0, -1 to list. Without compareFlag the
// call joins the ticket's numbers and the stake cost into one text and leaves it in WorkText. A
// cancelled output returns at once, before the redraw flags are reset at the end.
void CompareLotteryNumbers(int16_t compareFlag, int16_t bookFlag, int16_t makeTextFlag) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const systems::State& y = systems::state();
    const bool noTicketRecord = tickets::state().NoTicketRecord;
    auto& ticket = generation::serviceState().CurrentTicketWeek;
    const bool compare = compareFlag != 0;
    const bool book = bookFlag != 0;
    const bool makeText = makeTextFlag != 0 || core::state().GenerateMode;

    // Built-in pattern systems are listed by their own rows; the draw's line stands in the head.
    if (c.PatternSystemFlag && !core::state().GeneratedListMode && !core::state().OwnSystemsOnly &&
        !core::state().HypotheticalEvaluation) {
        if (core::state().DrawEvaluationMode) c.WorkText = d.DrawLotteryLine;
        return;
    }

    int16_t first = 1;
    if (d.LotteryRedrawResume) {
        // The page began with the box of a later kind: go on there (box 14 + step x (kind - 1)).
        const int16_t step = lotteryBoxStep();
        // With step 2 a last box of 16 or 17 gives kind 2, as (17 - 14) / 2 + 1 = 2. A step of 0
        // must be kept out because of the division.
        if (step > 0 && core::state().LastOutputBoxIndex > 14)
            first = int16_t(std::clamp((core::state().LastOutputBoxIndex - 14) / step + 1, 1, 3));
    }
    // first can end up above last, for example 3 with last 2. The loop then does not run and the
    // call ends as one that wanted no text.
    if (first == 1 && !c.PlayExtraLottery1) {
        first = 2;
        if (c.GermanStateActive && !c.PlayExtraLottery2) first = 3;
    }
    const bool withoutSuperzahl = (core::state().WinningGamesOnly && !d.UnattendedRun) ||
                                  core::state().QuotenEditCommand ||
                                  (core::state().OwnSystemListMode && !y.LosFileOpen);
    const int16_t last = core::state().SuperzahlActive && !withoutSuperzahl ? 3 : (c.Lotto49Country ? 2 : 1);
    const bool unattended = d.UnattendedRun && (core::state().OwnSystemsOnly ||
                                                core::state().DrawCompareMode || core::state().AnalysisMode);
    const bool attended = !unattended;
    const bool settings = core::state().CommandId > 8000;
    const bool newRules = c.PolandActive || c.SwissNewRulesEra;

    QString line;
    bool lineStarted = false;     // a line of this call was output already
    bool previousPlayed = false;  // the line before belonged to a played kind
    bool lastWanted = false;
    for (int16_t kind = first; kind <= last; ++kind) {
        QString name;
        double ticketNumber = 0;
        int16_t digits = 1;
        bool available = false;
        // The drawn number comes back in the service state, not as a parameter, so the checks
        // below have to correct it there before it is copied to drawn.
        GetLotteryDraw(kind, compareFlag, name, ticketNumber, digits, available);
        // A Losnummer that is no number of the kind's digits (a garbage record, NaN, a huge value)
        // counts as none; a Superzahl source only needs to be a number.
        if (kind <= 2) {
            CheckLosNumber(ticketNumber, digits);
            CheckLosNumber(d.DrawnLotteryNumber, digits);
        } else {
            if (!std::isfinite(ticketNumber) || std::fabs(ticketNumber) > 999999999.0) ticketNumber = 0;
            if (!std::isfinite(d.DrawnLotteryNumber) || std::fabs(d.DrawnLotteryNumber) > 9)
                d.DrawnLotteryNumber = 0;
        }
        const double drawn = d.DrawnLotteryNumber;
        // An unavailable kind is passed over, but the closing one goes on with skipToLine, because
        // text gathered from earlier kinds and the stake cost are completed further down.
        const bool closesLine =
            kind == last && !(core::state().DrawEvaluationMode && !core::state().SuperzahlActive);
        bool skipToLine = false;
        if (!available && !settings) {
            if (!closesLine) continue;
            skipToLine = true;
        }

        QString kindText;
        bool played = true;
        if (!skipToLine) {
            if (makeText) kindText = name + QStringLiteral(": ");
            // The order of the tests decides the text: a missing Superzahl source reads "Keine", a
            // ticket number of 0 "Kein Los", a missing draw "Kein Ergebnis". An unattended listing
            // omits these words, yet played still turns false. Under newRules the block is skipped
            // and only the test after it decides.
            if (!newRules && (kind <= 2 || core::state().StandardGameMode)) {
                const QString noLos = QStringLiteral("Kein") + QLatin1Char(' ') + QStringLiteral("Los");
                const QString noResult =
                    QStringLiteral("Kein") + QLatin1Char(' ') + QStringLiteral("Ergebnis");
                if (!compare && kind == 3 && ticketNumber < 1 &&
                    ticket.ThirdMarker != tickets::kValidMarker) {
                    if (attended) kindText += QStringLiteral("Keine");
                    played = false;
                } else if (ticketNumber == 0) {
                    if (attended) kindText += noLos;
                    played = false;
                } else if (drawn < 1 && (compare || settings)) {
                    if (attended) kindText += noResult;
                    played = false;
                }
            }
            // This test lets a Superzahl of 0 through, as 0 is one of its digits, while kinds 1
            // and 2 need at least 1.
            if (ticketNumber < (kind == 3 ? 0 : 1)) played = false;
        }

        LotteryMatch match;
        bool won = false, threshold = false, shown = false, passOver = false;
        if (!skipToLine) {
            if ((played || unattended) && !newRules) {
                if (kind == 1) c.TicketSpiel77Stake = c.ExtraLottery1Price;
                if (kind == 2) c.TicketSuper6Stake = c.ExtraLottery2Price;
            }
            if (kind == 3 && !available && !core::state().DrawEvaluationMode) passOver = true;
            if (!passOver && played && compare) {
                if (kind <= 2) {
                    match = MatchLotteryNumbers(ticketNumber, drawn, digits, c.Lotto45Country,
                                                core::state().LotteryThresholdOffset);
                    won = match.Won;
                    threshold = match.ThresholdReached;
                    // The week's class counters are indexed by the count of right digits; the
                    // clamp keeps that index below kLotteryClassSlots.
                    const size_t slot = size_t(std::clamp<int>(match.Matches, 0, kLotteryClassSlots - 1));
                    if (kind == 1) {
                        // Holds the count of right digits, so a higher value is better, whereas
                        // match.WinClass falls to 1 for a full match. It is set even when a single
                        // right digit is no win.
                        d.Spiel77WinClass = match.Matches;
                        if (book && won) {
                            ++d.WeekSpiel77WinCount;
                            ++d.WeekSpiel77ClassCounts[slot];
                        }
                    } else {
                        d.Super6WinClass = match.Matches;
                        if (book && won) {
                            ++d.WeekSuper6WinCount;
                            ++d.WeekSuper6ClassCounts[slot];
                        }
                    }
                } else {
                    // The Superzahl is not compared here. Both flags are read from the state and
                    // must be current before this call.
                    won = d.SuperzahlHit;
                    threshold = d.SuperzahlClassReached;
                }
            }
            shown = !passOver && (!core::state().WinningGamesOnly || won);
        }
        // A Superzahl hit alone is not highlighted; its class must be reached as well.
        const bool highlighted = kind == 3 ? (won && d.SuperzahlClassReached) : won;

        QString result;
        if (!skipToLine && !passOver && compare && makeText && shown && played) {
            if (kind <= 2)
                result = LotteryResultText(match, ticketNumber, digits);
            else
                result =
                    !won ? QStringLiteral("Kein Treffer")
                         : (d.SuperzahlClassReached ? QStringLiteral("Treffer") + QStringLiteral(" und ") +
                                                          QStringLiteral("Gewinn")
                                                    : QStringLiteral("Treffer"));
        }

        rt::Currency totalStake{}, totalWin{};
        if (!skipToLine && !passOver && compare) {
            if (kind <= 2 && played) totalStake = kind == 1 ? c.ExtraLottery1Price : c.ExtraLottery2Price;
            if (kind <= 2 && shown && (ticketNumber >= 1 || noTicketRecord)) {
                // The payouts have to be loaded before the table is read. It is indexed by win
                // class, so 4 of 7 right digits read entry 4; a class beyond the table leaves the
                // win at 0.
                LoadLotteryPayouts(match.Matches);
                if (won && c.AskQuotasOption && match.WinClass >= 1 &&
                    size_t(match.WinClass) < d.LotteryPayouts.size())
                    totalWin = d.LotteryPayouts[size_t(match.WinClass)];
            }
        }

        // wanted means that the listing asks for text of this kind, built that a piece is really
        // added. In a list of winning games a losing kind can be wanted without being built.
        // lastWanted carries the answer of the last kind that got this far to the end of the call.
        const bool wanted = !skipToLine && !passOver && makeText &&
                            ((core::state().ShowWins && (core::state().AllTicketsOption || threshold)) ||
                             core::state().GameListMode || unattended);
        const bool built = wanted && (core::state().GenerateMode || unattended ||
                                      core::state().GameListMode || core::state().ChangeExtraLotteryMode ||
                                      (compare && (!core::state().WinningGamesOnly || highlighted)));
        lastWanted = wanted || skipToLine;
        if (built) {
            QString piece = highlighted ? QStringLiteral("-->")
                                        : (compare && attended ? QStringLiteral("   ") : QString());
            // The digits follow only while kindText is still the bare name, so nothing is added
            // after "Kein Los" or "Kein Ergebnis". An unattended listing shows the drawn number in
            // place of the ticket's.
            const bool withNumber = played || (unattended && (drawn >= 1 || !settings));
            QString body = kindText;
            if (withNumber && kindText == name + QStringLiteral(": "))
                body += FormatLotteryNumber(unattended ? drawn : ticketNumber, digits);
            const bool twoSuperzahlen = kind == 3 && c.DoubleDrawGame && core::state().DrawEvaluationMode;
            const QString drawB = FormatLotteryNumber(d.CurrentDrawWeek.SuperzahlB, 1);
            // For a lottery named Spiel 77 with 1234567 on the ticket and 9994567 drawn, the text
            // reads "Spiel 77: 1234567  ---  Ergebnis: 9994567  | 4 Richtige: 4567".
            if (compare && attended && played) {
                body += QStringLiteral("  ---  ") + QStringLiteral("Ergebnis") + QStringLiteral(": ") +
                        FormatLotteryNumber(drawn, digits);
                if (twoSuperzahlen) body += QStringLiteral(",") + drawB;
                if (name.endsWith(QStringLiteral("77"))) body += QLatin1Char(' ');
                body += QStringLiteral(" |") + QLatin1Char(' ') + result;
            } else if (!compare && twoSuperzahlen && withNumber) {
                body += QStringLiteral(",") + drawB;
            }
            line += piece + body;
        }

        // When the line is complete; an unattended run keeps all kinds on one line.
        bool complete = false;
        // An attended comparison ends the line with each built kind. Otherwise the numbers gather
        // until the text is longer than CharsPerLine - 3, which is 78 characters on a line of 80,
        // or the last kind is reached.
        if (built || skipToLine || kind == last) {
            if (compare && attended)
                complete = built;
            else if (!d.UnattendedRun)
                complete = makeText && ((built && line.size() > sh.CharsPerLine - 3) || kind == last);
            if (!complete && built && kind != last) line += QStringLiteral("   ");
        }
        if (complete && !compare) {
            // A lottery's stake survives only if the ticket has a number for it, the lottery is
            // played and keepStakes holds; in the other cases it is set to zero.
            const bool keepStakes =
                !core::state().DrawEvaluationMode && !c.PolandOrEuroActive && !c.SwissNewRulesEra;
            if (!(ticket.Factor1 >= 1 && c.PlayExtraLottery1 && keepStakes))
                c.TicketSpiel77Stake = rt::Currency{};
            if (!(ticket.Factor2 >= 1 && c.PlayExtraLottery2 && keepStakes))
                c.TicketSuper6Stake = rt::Currency{};
            QString cost, second;
            // Only the text: the listing books each block's stake itself.
            const rt::Currency booked = d.WeekMainGameStakes;
            generation::OutputTicketCost(core::state().RunLengthWeeks, cost, second, 0);
            d.WeekMainGameStakes = booked;
            d.BlockStakeShown = true;
            d.ShownBlockStake = generation::serviceState().Generation.TicketTotalStake;
            // The blanks that separate kinds are cut off the end before the cost is joined on.
            // With no numbers at all the text is just "Einsatz: " and the cost.
            QString text = line;
            while (text.endsWith(QLatin1Char(' '))) text.chop(1);
            text = (text.isEmpty() ? QString() : text + QStringLiteral(" -- ")) + QStringLiteral("Einsatz") +
                   QStringLiteral(": ") + cost.trimmed();
            if (sh.PrinterOutput) text = printing::state().BoldOnCode + text + printing::state().BoldOffCode;
            c.WorkText = line = text;
        }
        // While the extra lotteries are being changed, a text without comparison is not printed
        // here; it is left in WorkText.
        if (complete && !(!compare && core::state().ChangeExtraLotteryMode)) {
            LotteryLineOutput o;
            o.kind = kind;
            o.compare = compare;
            o.played = played;
            o.highlighted = highlighted;
            o.thresholdReached = threshold;
            o.withBalance =
                ticketNumber >= 1 && drawn >= 1 && (match.Matches > 0 || !core::state().WinningGamesOnly);
            // A first lottery number with all digits right is not valued while no payouts are
            // present; outputLotteryLine then reserves 5 lines for the balance.
            o.valued = c.AskQuotasOption && !(kind == 1 && match.Matches >= c.Spiel77DigitCount &&
                                              !core::state().LotteryPayoutsPresent);
            o.winBelowStake = match.Matches == 0 || totalWin < totalStake;
            o.winAboveZero = totalWin > rt::Currency{};
            // In a comparison, a kind that was not played is followed by the next line without a
            // blank one between them.
            if (!outputLotteryLine(line, o, !lineStarted || previousPlayed || !compare)) return;
            lineStarted = true;
            previousPlayed = played;
            line.clear();
        }

        if (kind <= 2 && compare && shown && wanted && !noTicketRecord && ticketNumber >= 1) {
            // TicketAboveThreshold is shared, so it carries this kind's result during
            // PrintStakeBalance and gets its old value back before the test for a cancelled
            // output.
            const bool above = core::state().TicketAboveThreshold;
            core::state().TicketAboveThreshold = won;
            int16_t show = -1;
            PrintStakeBalance(int16_t(kind + 1), totalStake, totalWin, 0, show);
            core::state().TicketAboveThreshold = above;
            if (c.ContinueFlag == 0) return;
        }

        // Stakes and wins are stored only by the booking call and not in a redraw, so showing a
        // page again changes no amounts. A negative payout is stored as 0.
        if (book && core::state().DrawEvaluationMode && !c.RedrawMode && compare && kind <= 2 &&
            !skipToLine && !passOver) {
            if (c.AskQuotasOption) totalWin = std::max(totalWin, rt::Currency{});
            if (kind == 1) {
                c.TicketSpiel77Stake = totalStake;
                if (c.AskQuotasOption) d.TicketSpiel77Win = totalWin;
                // Below the threshold the class goes back to 0, and EvaluateLotteryNumbers then
                // reports no win, although the week's counters include it. With base 0, offset 2
                // and 2 right digits the counter rises and the class ends at 0.
                if (!threshold) d.Spiel77WinClass = 0;
            } else {
                c.TicketSuper6Stake = totalStake;
                if (c.AskQuotasOption) d.TicketSuper6Win = totalWin;
                if (!threshold) d.Super6WinClass = 0;
            }
        }
    }
    // Text still held in line is dropped when the last kind handled wanted none, or when no kind
    // was handled.
    if (!lastWanted) {
        c.RedrawMode = false;
        return;
    }
    if (!compare) {
        c.WorkText = line.isEmpty() ? c.WorkText : line;
    } else if (d.UnattendedRun && !line.isEmpty()) {
        // The joined line of an unattended run belongs to no single kind, so the default kind 1
        // stands and places it in box 14.
        LotteryLineOutput o;
        o.compare = true;
        if (!outputLotteryLine(line, o, true)) return;
    }
    d.LotteryRedrawResume = false;
    c.RedrawMode = false;
}

// The two results are set to false only after the games have been evaluated, so if that is
// cancelled the caller's values stay as they were.
void EvaluateLotteryNumbers(bool& spiel77Won, bool& super6Won) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const bool noTicketRecord = tickets::state().NoTicketRecord;
    const bool screen = !sh.PrinterOutput;
    if (!noTicketRecord) {
        if ((screen && c.DoubleDrawGame) || core::state().WinningGamesOnly) {
            d.TicketResultShown = false;
            QString head;
            printing::FormatTipHeader(head, c.CurrentDrawNo);
        }
        // Off while the games are evaluated and on afterwards, whatever it was before, also when
        // the evaluation was cancelled.
        core::state().ArrowNavigation = false;
        int16_t printed = 0;
        generation::EvalWeekWins(c.CurrentDrawNo, 0, printed, rt::flag(c.RedrawMode));
        core::state().ArrowNavigation = true;
        if (c.ContinueFlag == 0) return;
    }
    // Cleared before the booking call, because that leaves the fields of a kind it passes over
    // untouched.
    c.TicketSpiel77Stake = c.TicketSuper6Stake = rt::Currency{};
    d.TicketSpiel77Win = d.TicketSuper6Win = rt::Currency{};
    d.Spiel77WinClass = d.Super6WinClass = 0;
    spiel77Won = super6Won = false;
    if (sh.FilterTestMode) return;

    const bool lotteries = c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().SuperzahlActive;
    const bool files = !core::state().OwnSystemEvalMode || systems::state().LosFileOpen;
    // The extra lotteries are compared once a week, with the last draw. With two draws per week
    // the first one ends here, after its marker is set.
    if (!lotteries || !files || c.CurrentDrawNo != d.DrawsPerWeek || noTicketRecord) {
        if (!core::state().AnalysisMode) d.CurrentDrawWeek.DrawMarker = kDrawMarker;
        return;
    }
    if (!c.RedrawMode) {
        // Booking comes first, because the listing below depends on whether something was won. A
        // redraw leaves it out, so wins are not counted twice.
        CompareLotteryNumbers(-1, -1, 0);
        spiel77Won = d.Spiel77WinClass > 0;
        super6Won = d.Super6WinClass != 0;
    }
    bool pageShown = false;
    if (!core::state().WinAnalysisMode && !(core::state().WinningGamesOnly && !spiel77Won && !super6Won)) {
        if (screen && !d.TicketResultShown) shell::PrintHeadLines();
        // The listing pass shows without booking; the kinds' classes stay as the booking left them.
        const int16_t keep77 = d.Spiel77WinClass, keep6 = d.Super6WinClass;
        CompareLotteryNumbers(-1, 0, -1);
        d.Spiel77WinClass = keep77;
        d.Super6WinClass = keep6;
        if (c.ContinueFlag == 0) return;
        if (screen) {
            if (core::state().ShowWins && (core::state().AllTicketsOption || spiel77Won || super6Won))
                d.ListTicketResult = true;
            // pageShown keeps the page check further down from following a page that was shown
            // here already.
            if (d.ListTicketResult && (!core::state().WinningGamesOnly || d.LotteryLineShown)) {
                shell::ShowOutputWindow();
                pageShown = true;
            }
        }
    }
    if (!core::state().AnalysisMode) d.CurrentDrawWeek.DrawMarker = kDrawMarker;
    if (screen && d.ListTicketResult && !pageShown && !sh.NewPageStarted) {
        // The page is shown before the next ticket begins.
        int16_t needed = int16_t(core::state().PageLastLine + 1);
        int16_t heads = c.LineCount, withHeads = -1;
        shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    }
    if (c.RedrawMode) {
        // The last box tells where to go on: up to 10 there is nothing to do here, 11 to 13 repeat
        // the ticket block, 14 asks for a new page and higher ones repeat the lottery lines.
        const int16_t box = core::state().LastOutputBoxIndex;
        if (box <= 10) return;
        if (box <= 13) {
            int16_t heads = c.LineCount;
            generation::OutputTicketBlock(heads);
        } else if (box == 14) {
            int16_t needed = int16_t(core::state().PageLastLine + 1);
            int16_t heads = c.LineCount, withHeads = -1;
            shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        } else {
            // Must be set before the call, which then starts at the kind of that box, for example
            // kind 2 for box 16 with step 2. Booking stays off, as in the listing above.
            d.LotteryRedrawResume = true;
            CompareLotteryNumbers(-1, 0, -1);
        }
    }
}

}  // namespace numaris::draws
