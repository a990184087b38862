#pragma once
// The small services on Losnummern of the additional lotteries: the number as text of a kind's
// digits, the comparison by equal end digits with its win class, the result text of a line, and the
// ticket's Superzahl after a Losnummer was entered.
#include <QString>
#include <cstdint>

namespace numaris::draws {

// The last `digits` characters of the number's decimal text, left-padded with "0"; a number that is
// no finite value counts as 0.
QString FormatLotteryNumber(double number, int16_t digits);

struct LotteryMatch {
    int16_t Matches = 0;            // equal end digits, 0 when the last digit differs
    bool Won = false;               // Matches > 0; in a 45-number country Matches > 1
    bool ThresholdReached = false;  // Matches > base + LotteryThresholdOffset
    int16_t WinClass = 0;           // payoutClasses - Matches + 1 (1 = all digits equal); 0 without a win
};
// Compares the ticket's and the drawn number of kind 1 or 2 (digits 7 or 6).
LotteryMatch MatchLotteryNumbers(double ticketNumber, double drawnNumber, int16_t digits, bool lotto45Country,
                                 int32_t thresholdOffset);

// "Kein Gewinn", or the count, " Richtige", ": " and the equal end digits of the ticket's number.
QString LotteryResultText(const LotteryMatch& match, double ticketNumber, int16_t digits);

// After a ticket's Spiel 77 or SUPER 6 number was entered: settles the ticket's Superzahl source
// (Factor3, ThirdMarker). done -1: nothing more to ask, 0: the Superzahl must be asked.
void GetNextLotteryResult(double number, int16_t drawMode, int16_t& done);

// The extra lotteries and the Superzahl of the current ticket for one draw week. compare -1: each
// played number against the draw, one result line per kind; 0: the ticket's numbers (in an
// unattended run the drawn ones) on one line in WorkText. book -1: count the wins and book stake and
// win; makeText -1: compose the texts.
void CompareLotteryNumbers(int16_t compare, int16_t book, int16_t makeText);
// The current ticket's extra lotteries for CurrentDrawNo: values its rows (EvalWeekWins) and, at
// the last draw of the week, books and lists the lotteries. spiel77Won / super6Won: a win.
void EvaluateLotteryNumbers(bool& spiel77Won, bool& super6Won);

}  // namespace numaris::draws
