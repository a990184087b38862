/*
 * Converts between the forms of a draw week: year and week number, a running index from a base
 * year, a calendar date, and the texts of input, records and screen. The arithmetic rests on
 * LongYearTable in core::state(), read through GetWeeksInYear and CountLongYearsBetween, so a
 * change to that table moves indices, draw dates and the accepted week numbers together.
 * drawDateOfWeek holds the date rules, and drawWeekOfDate inverts them by calling it.
 * ConvertDrawDate and SetCurrentDrawWeek store the current week; the record tests,
 * CheckExtraGamesWeek and SetRulesForDrawWeek read it, so the week has to be set first.
 */
#include "core/calendar.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/name_tables.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

// A record whose marker differs from this value never counts as one of the current week, whatever
// its week and year say.
constexpr int16_t kRecordMarker = 12121;
// Years whose draw weeks tile the calendar without gaps: before 57 the old week rules leave gaps.
constexpr int32_t kFirstTiledYear = 57;

// Saturates instead of wrapping: 40000 becomes 32767, not a negative week or year.
int16_t to16(int64_t v) {
    return static_cast<int16_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}
int32_t to32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Takes 64 bits so that adding 1900 cannot overflow for an extreme 32-bit year. Accepted are -1899
// to 8099, the years 1 to 9999.
bool calendarYear(int64_t year1900) {
    return year1900 + 1900 >= 1 && year1900 + 1900 <= 9999;
}

// February of MonthLengths follows the year of the conversion.
void setFebruary(int64_t year1900) {
    // MonthLengths counts from 1, so entry 2 is February. The table is shared state and keeps the
    // length of the last conversion; call this before adding up months of another year. Years
    // outside the calendar get 28.
    const bool leap = calendarYear(year1900) && QDate::isLeapYear(static_cast<int>(year1900 + 1900));
    state().MonthLengths[2] = leap ? 29 : 28;
}

// Weekday of 1 January, 0 = Sunday.
int weekdayOfNewYear(int32_t year1900) {
    // Qt counts Monday 1 to Sunday 7, and the remainder turns Sunday into 0. The year must have
    // passed calendarYear: an invalid QDate answers 0 as well and would look like a Sunday.
    return QDate(year1900 + 1900, 1, 1).dayOfWeek() % 7;
}

int32_t toInt(const QString& text) {
    return rt::CLng(rt::Val(text));
}

// The week of a date by the old rules of the date conversion. Only used where the draw weeks leave a
// gap (before 1957, and past the end of LongYearTable).
void legacyWeekOfDate(const QDate& date, int32_t& year, int32_t& week) {
    // l counts days from the Sunday on or before 1 January, shifted by 6 before 1956 and by 13 in
    // 1956. For 10 January 1950, a year starting on a Sunday, l is 0 + 10 - 1 + 6 = 15, which
    // gives week 3, or week 2 when 1949 has 53 weeks.
    const int32_t y = date.year() - 1900;
    const int32_t weeks = GetWeeksInYear(y);
    const int32_t previous = GetWeeksInYear(y - 1);
    const int32_t l0 = weekdayOfNewYear(y) + date.dayOfYear() - 1;
    const int32_t l = l0 + (y < 56 ? 6 : 0) + (y == 56 ? 13 : 0);
    int32_t w = l / 7;
    if (l / 7 == 0) {
        w = previous == 53 ? 53 : 1;
    } else if (l % 7 != 0) {
        w = previous != 53 ? l / 7 + 1 : l / 7;
    } else if (l <= 7) {
        w = previous == 53 ? 53 : 1;
    }
    int32_t yr = y;
    // A week beyond the year's last belongs to a neighbour: late in the year it is week 1 of the
    // next, while for l up to 7 it is the 53rd week of the year before.
    if (w > weeks) {
        if (l > 7) {
            w = 1;
            yr = y + 1;
        } else {
            yr = y - 1;
        }
    }
    year = yr;
    week = w;
}

}  // namespace

void InitCalendarTables() {
    State& s = state();
    // A default-built CalendarState supplies the tables, so just these three fields are reset and
    // the current week in the state survives.
    const CalendarState filled{};
    s.LongYearTable = filled.LongYearTable;
    s.LongYearCount = filled.LongYearCount;
    s.MonthLengths = filled.MonthLengths;
    // The weekday names belong to the name tables; they are filled together with the calendar.
    SetWeekdayNames();
}

int16_t GetWeeksInYear(int32_t year) {
    if (year <= 0) return 52;
    const State& s = state();
    // Entries count from 1 and element 0 is not read. The clamp keeps a wrong LongYearCount from
    // reading past the table.
    const int n = std::clamp<int>(s.LongYearCount, 0, static_cast<int>(s.LongYearTable.size()) - 1);
    for (int i = 1; i <= n; ++i)
        if (s.LongYearTable[static_cast<size_t>(i)] == year) return 53;
    return 52;
}

int32_t CountLongYearsBetween(int32_t baseYear, int32_t year) {
    const State& s = state();
    const int n = std::clamp<int>(s.LongYearCount, 0, static_cast<int>(s.LongYearTable.size()) - 1);
    const int32_t lo = std::min(baseYear, year);
    const int32_t hi = std::max(baseYear, year);
    int32_t count = 0;
    for (int i = 1; i <= n; ++i) {
        const int32_t y = s.LongYearTable[static_cast<size_t>(i)];
        // The lower year counts and the upper one does not, since the 53rd week of a year shifts
        // only the years after it.
        if (y >= lo && y < hi) ++count;
    }
    return year < baseYear ? -count : count;
}

int32_t GetAbsWeek(int32_t year, int32_t baseYear, int32_t week, int32_t /*baseWeek*/) {
    // With a base year of 53 weeks, its week 53 gives 0 + 0 + 53 = 53 and week 1 of the next year
    // 52 + 1 + 1 = 54, so the indices run on without a gap.
    const int64_t index = (static_cast<int64_t>(year) - baseYear) * 52 +
                          CountLongYearsBetween(baseYear, year) + static_cast<int64_t>(week);
    return to32(index);
}

void weekOfIndex(int32_t index, int32_t baseYear, int32_t& year, int32_t& week) {
    // Splits the index as if every year had 52 weeks, then takes one week back for each long year
    // passed. With a long base year, index 54 starts as week 2 of the next year and becomes week
    // 1; index 53 starts as week 1, drops to 0 and becomes week 53 of the base year.
    int64_t y = static_cast<int64_t>(baseYear) + index / 52;
    int64_t w = index % 52;
    if (w == 0) {
        w = 52;
        y -= 1;
    }
    const int32_t n = CountLongYearsBetween(baseYear, to32(y));
    for (int32_t i = 0; i < n; ++i) {
        w -= 1;
        if (w == 0) {
            y -= 1;
            w = GetWeeksInYear(to32(y));
        }
    }
    year = to32(y);
    week = to32(w);
}

QString weekFieldText(int32_t value) {
    const QString t = QString::number(value);
    return t.size() < 2 ? QString(2 - t.size(), u' ') + t : t;
}

void WeekToYearWeek(int32_t index, int32_t baseYear, int32_t /*baseWeek*/, QString& yearText,
                    QString& weekText) {
    int32_t y = 0;
    int32_t w = 0;
    weekOfIndex(index, baseYear, y, w);
    yearText = weekFieldText(y);
    weekText = weekFieldText(w);
}

void SetCurrentWeekChars() {
    State& s = state();
    s.CurrentYearChar = QString(rt::Chr(s.CurrentWeekYear));
    s.CurrentWeekChar = QString(rt::Chr(s.CurrentWeekNumber));
}

void SetCurrentDrawWeek(int32_t index) {
    State& s = state();
    QString yearText;
    QString weekText;
    // All stored forms of the week are set together so that they cannot disagree. Week 5 of year
    // 126 gives the digits " 5" and "126" and the text "5/26". The characters come last because
    // they are made from the numbers.
    WeekToYearWeek(index, s.IndexBaseYear, s.IndexBaseWeek, yearText, weekText);
    s.CurrentYearDigits = yearText;
    s.CurrentWeekDigits = weekText;
    s.CurrentWeekText = shownWeekText(weekText, yearText);
    s.CurrentWeekNumber = to16(toInt(weekText));
    s.CurrentWeekYear = to16(toInt(yearText));
    SetCurrentWeekChars();
}

QDate drawDateOfWeek(int32_t year, int32_t week, int32_t drawWeekday, int32_t* shownWeekday) {
    // Set before the year is checked, so the caller has a weekday to name even when no date comes
    // back.
    if (shownWeekday) *shownWeekday = drawWeekday;
    if (!calendarYear(year)) return QDate();
    const int32_t weeks = GetWeeksInYear(year);
    const int32_t f = weekdayOfNewYear(year);
    int32_t h = 0;
    if (weeks == 53 && f == 0)
        h = 2;
    else if (weeks == 53 || f < 5 || year < 72)
        h = 1;
    // h is the week number whose days lie around 1 January. Week 6 of 1997 on a Saturday: 1
    // January is a Wednesday, so f = 3 and h = 1, and n = 5 * 7 + 6 - 3 + 1 = 39, the 8th of
    // February.
    int64_t n = (static_cast<int64_t>(week) - h) * 7 + drawWeekday - f + 1;
    if (year < 57) {
        // Six days back from a Saturday is the Sunday before it, hence the reported weekday 0.
        n -= 6;
        if (shownWeekday) *shownWeekday = 0;
    }
    // Week 1 on a Wednesday in 1960, which began on a Friday, gives 3 - 5 + 1 = -1 and so day 6,
    // the Wednesday after the first Saturday.
    if (n < 0) n += 7;
    // Day n of the year: 0 is the last day of the year before, days past December run on into the
    // next year.
    return QDate(year + 1900, 1, 1).addDays(n - 1);
}

void drawWeekOfDate(const QDate& date, int32_t& year, int32_t& week) {
    if (!date.isValid()) {
        year = 0;
        week = 0;
        return;
    }
    const int32_t y = date.year() - 1900;
    const int64_t day = date.toJulianDay();
    // The week whose Monday-to-Sunday span around its Saturday draw holds the date; so the week of a
    // draw date is always the week whose draw falls on it.
    for (const int32_t candidate : {y, y - 1, y + 1}) {
        // Earlier years leave gaps between their weeks, so they are left to legacyWeekOfDate.
        if (candidate < kFirstTiledYear) continue;
        const QDate first = drawDateOfWeek(candidate, 1, 6);
        if (!first.isValid()) continue;
        // Five days before the Saturday is the Monday that opens week 1. For 2026 the first draw
        // is 3 January and the week opens on 29 December 2025; that day is past the 52 weeks of
        // 2025, so the candidate y + 1 claims it as week 1 of 126.
        const int64_t start = first.toJulianDay() - 5;
        if (day < start) continue;
        const int64_t k = (day - start) / 7 + 1;
        if (k <= GetWeeksInYear(candidate)) {
            year = candidate;
            week = static_cast<int32_t>(k);
            return;
        }
    }
    legacyWeekOfDate(date, year, week);
}

QDate dateOfDateText(const QString& text, const QDate& today) {
    const QStringList parts = text.split(u'.');
    const int32_t day = parts.size() > 0 ? toInt(parts.at(0)) : 0;
    const int32_t month = parts.size() > 1 ? toInt(parts.at(1)) : 0;
    int64_t fullYear = 1900;
    if (parts.size() > 2) {
        const QString yearPart = parts.at(2).trimmed();
        const int32_t v = toInt(yearPart);
        int digits = 0;
        while (digits < yearPart.size() && yearPart.at(digits).isDigit()) ++digits;
        // The count of digits decides, not the value: "097" is the stored year 97, while "97" is
        // widened by today's date.
        if (digits >= 4) {
            fullYear = v;
        } else if (digits == 3) {
            fullYear = 1900 + static_cast<int64_t>(v);
        } else if (digits > 0) {
            const int ref = today.isValid() ? today.year() : 2000;
            // The result lies from 49 years before to 50 years after the reference. With 2026,
            // "76" stays 2076 and "80" turns from 2080 into 1980.
            fullYear = ref - ref % 100 + v;
            if (fullYear > ref + 50)
                fullYear -= 100;
            else if (fullYear <= ref - 50)
                fullYear += 100;
        }
    }
    if (fullYear < 1 || fullYear > 9999) return QDate();
    // Day of the year as the conversion counts it: the day plus the lengths of the months before.
    setFebruary(fullYear - 1900);
    int64_t dayOfYear = day;
    // The clamp keeps the index within the twelve months: month 0 counts as January, and a month
    // above 12 runs on into the next year.
    const int32_t monthsBefore = std::clamp(month - 1, 0, 12);
    for (int m = 1; m <= monthsBefore; ++m) dayOfYear += state().MonthLengths[static_cast<size_t>(m)];
    return QDate(static_cast<int>(fullYear), 1, 1).addDays(dayOfYear - 1);
}

QString GetDrawWord() {
    return state().AustriaActive ? QStringLiteral("Runde") : QStringLiteral("Ziehung");
}

void ConvertDrawDate(int16_t mode) {
    State& s = state();
    const platform::Platform* p = platform::installed() ? &platform::get() : nullptr;
    if (mode != 0) {
        const QDate today = (p && p->clock) ? p->clock->now().date() : QDate::currentDate();
        // TodayText outranks the clock, but today is still needed to find the century of a
        // two-digit year.
        const QDate date = s.TodayText.trimmed().isEmpty() ? today : dateOfDateText(s.TodayText, today);
        int32_t year = 0;
        int32_t week = 0;
        drawWeekOfDate(date, year, week);
        // Month lengths and WeeksInYear follow the calendar year of the date, which can differ
        // from the draw year around New Year. CurrentYearChar and CurrentWeekChar stay as they are
        // here; SetCurrentWeekChars renews them.
        const int32_t calendarYear1900 = date.isValid() ? date.year() - 1900 : 0;
        setFebruary(calendarYear1900);
        s.WeeksInYear = GetWeeksInYear(calendarYear1900);
        s.CurrentWeekNumber = to16(week);
        s.CurrentWeekYear = to16(year);
        s.CurrentWeekDigits = weekFieldText(s.CurrentWeekNumber);
        s.CurrentYearDigits = weekFieldText(s.CurrentWeekYear);
        s.CurrentWeekText = shownWeekText(s.CurrentWeekNumber, s.CurrentWeekYear);
        return;
    }

    // This direction reads the digit texts, not CurrentWeekNumber and CurrentWeekYear, so those
    // texts have to be current.
    const int32_t year = toInt(s.CurrentYearDigits);
    const int32_t week = toInt(s.CurrentWeekDigits);
    setFebruary(year);
    s.WeeksInYear = GetWeeksInYear(year);
    int32_t shown = s.DrawWeekday;
    const QDate date = drawDateOfWeek(year, week, s.DrawWeekday, &shown);
    QString dateText = QStringLiteral("00.00.00");
    if (date.isValid()) {
        const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        dateText = two(date.day()) + u'.' + two(date.month()) + u'.' + two(std::abs(date.year()) % 100);
    }
    // Entry 7 is the Sunday after a Saturday. Any other value out of range leaves the name empty
    // instead of reading beyond the table.
    const QString name = (shown >= 0 && shown <= 7) ? s.WeekdayNames[static_cast<size_t>(shown)] : QString();
    s.WorkText = (s.DrawDateWithLabel ? GetDrawWord() + QStringLiteral(" vom ") : QString()) + name +
                 QStringLiteral(", ") + dateText;
}

int16_t IsCurrentDrawWeek(int16_t marker, uint8_t weekChar, uint8_t yearChar) {
    const State& s = state();
    if (marker != kRecordMarker) return 0;
    // The codes themselves: a text round trip through a code page would misread 128 to 159.
    return rt::flag(weekChar == s.CurrentWeekNumber && yearChar == s.CurrentWeekYear);
}

int16_t IsRecordOfCurrentWeek(int16_t marker1, int16_t marker2, int16_t flag, const QString& recordWeekText,
                              const QString& yearText) {
    const State& s = state();
    if (marker1 != kRecordMarker || marker2 != kRecordMarker) return 0;
    // The record holds the year in its two-character form; the week is compared as numbers.
    int16_t week = 0, year = 0;
    if (!weekOfRecordTexts(recordWeekText, yearText, week, year) ||
        weekOrder(year, week) != weekOrder(s.CurrentWeekYear, s.CurrentWeekNumber))
        return 0;
    // The true flag is -1 with all bits set, so the caller's flag passes through unchanged.
    return static_cast<int16_t>(flag & rt::flag(core::state().WeekInHistoryRange));
}

int16_t CheckExtraGamesWeek(int32_t startYear, int32_t startWeek) {
    const State& s = state();
    if (!(s.PlayExtraLottery1 || s.PlayExtraLottery2)) return rt::True;
    const bool before =
        s.CurrentWeekYear < startYear || (s.CurrentWeekYear == startYear && s.CurrentWeekNumber < startWeek);
    return before ? rt::False : rt::True;
}

void SetRulesForDrawWeek(int16_t force) {
    State& s = state();
    const bool swissSelection = s.SwitzerlandActive && s.AuswahlwetteGame;

    bool newer = false;
    // The order of the tests matters: Glücksspirale keeps to the lower branch even with force set,
    // and EuroLotto needs no date.
    if (s.GluecksspiraleGame || (!s.GermanStateActive && !swissSelection && !s.EuroLottoActive)) {
        newer = false;
    } else if (s.EuroLottoActive || force != 0) {
        newer = true;
    } else {
        // First week of the newer rules for this game.
        int32_t firstYear = 91;
        int32_t firstWeek = 49;
        // Tested ahead of AuswahlwetteGame, which is set here too and would give the Swiss game
        // the start 6/96 instead of 25/96.
        if (swissSelection) {
            firstYear = 96;
            firstWeek = 25;
        } else if (s.WednesdayDraw) {
            firstYear = 95;
            firstWeek = 49;
        } else if (s.AuswahlwetteGame) {
            firstYear = 96;
            firstWeek = 6;
        }
        newer = s.CurrentWeekYear > firstYear ||
                (s.CurrentWeekYear == firstYear && s.CurrentWeekNumber >= firstWeek);
    }

    if (newer) {
        // Read before NewRulesEra is set below, so it is true just for the call that makes the
        // switch. Later calls in the same era also leave the class and number counts alone.
        s.RulesSwitchPending = !core::state().NewRulesEra;
        if (!core::state().NewRulesEra) {
            core::state().RulesSwitched = true;
            core::state().NewRulesEra = true;
            if (!s.AuswahlwetteGame) {
                s.WinClassCount = 10;
            } else if (swissSelection) {
                s.WinClassCount = 7;
                s.DrawnNumberCount = 6;
            } else {
                s.WinClassCount = 9;
            }
        }
    } else {
        s.RulesSwitchPending = false;
        core::state().RulesSwitched = false;
        // Glücksspirale takes this branch yet counts as the newer era, with 10 classes.
        core::state().NewRulesEra = s.GluecksspiraleGame;
        s.WinClassCount = s.GluecksspiraleGame ? 10 : 8;
        if (s.SwitzerlandActive) s.DrawnNumberCount = 7;
    }

    // Derived flags, so they have to follow the decision on NewRulesEra above.
    core::state().SuperzahlActive = core::state().NewRulesEra && !s.AuswahlwetteGame;
    s.SwissNewRulesEra = s.SwitzerlandActive && s.AuswahlwetteGame && core::state().NewRulesEra;
    if (s.GermanStateActive)
        s.DrawWeekFrom1985 = s.CurrentWeekYear > 85 || (s.CurrentWeekYear == 85 && s.CurrentWeekNumber > 0);
}

namespace {

bool allDigits(const QString& s) {
    // Accepts ASCII digits only; QChar::isDigit would let digits of other scripts through. An
    // empty text is no number.
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

bool yearOfTypedText(const QString& text, int16_t& year) {
    const QString t = text.trimmed();
    if (!allDigits(t) || t.size() < 2 || t.size() > 4) return false;
    int y = t.toInt();
    // The century is guessed for two digits only: "26" gives 126 and "97" stays 97, while a
    // three-digit "054" stays 54.
    if (t.size() == 2 && y < 55) y += 100;
    if (t.size() == 4) {
        if (y < 1900 || y > 2099) return false;
        y -= 1900;
    }
    year = static_cast<int16_t>(y);
    return true;
}

bool parseTypedWeek(const QString& text, int16_t& week, int16_t& year) {
    const QString t = text.trimmed();
    const qsizetype slash = t.indexOf(u'/');
    QString weekPart, yearPart;
    if (slash < 0) {
        // "wwyy": the week in two digits, then the year in two.
        if (t.size() != 4 || !allDigits(t)) return false;
        weekPart = t.left(2);
        yearPart = t.mid(2);
    } else {
        weekPart = t.left(slash).trimmed();
        yearPart = t.mid(slash + 1).trimmed();
    }
    if (!allDigits(weekPart) || weekPart.size() > 2) return false;
    // Parsed into a local so that the caller's year is untouched when the week check below fails.
    int16_t y = 0;
    if (!yearOfTypedText(yearPart, y)) return false;
    const int w = weekPart.toInt();
    if (w < 1 || w > GetWeeksInYear(y)) return false;
    week = static_cast<int16_t>(w);
    year = y;
    return true;
}

QString shownYearText(int32_t year) {
    return QString::number(std::abs(year) % 100).rightJustified(2, u'0');
}

QString shownYearText(const QString& yearText) {
    const QString y = yearText.trimmed();
    return allDigits(y) && y.size() <= 4 ? shownYearText(y.toInt()) : y;
}

QString shownWeekText(int32_t week, int32_t year) {
    return QString::number(week) + u'/' + shownYearText(year);
}

QString shownWeekText(const QString& weekText, const QString& yearText) {
    const QString w = weekText.trimmed();
    const QString shownWeek = allDigits(w) ? QString::number(w.toInt()) : w;
    return shownWeek + u'/' + shownYearText(yearText);
}

QString shownWeekText(const QString& text) {
    int16_t week = 0, year = 0;
    if (parseTypedWeek(text, week, year)) return shownWeekText(week, year);
    const qsizetype slash = text.indexOf(u'/');
    return slash < 0 ? text.trimmed() : shownWeekText(text.left(slash), text.mid(slash + 1));
}

bool sameWeekText(const QString& a, const QString& b) {
    int16_t wa = 0, ya = 0, wb = 0, yb = 0;
    const bool weekA = parseTypedWeek(a, wa, ya);
    const bool weekB = parseTypedWeek(b, wb, yb);
    // "5/26" and "05/126" are the same week although the texts differ.
    if (weekA && weekB) return weekOrder(ya, wa) == weekOrder(yb, wb);
    if (weekA != weekB) return false;
    return a.trimmed() == b.trimmed();
}

QString recordYearText(int32_t year) {
    // Two characters cannot hold the century, so only the years 55 to 154 come back unchanged from
    // yearOfRecordText: 105 is written "05" and read as 105, but 155 would be read as 55.
    if (year >= 100) return QString::number(year % 100).rightJustified(2, u'0');
    return weekFieldText(year);
}

bool yearOfRecordText(const QString& text, int16_t& year) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 2) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    const int y = t.toInt();
    year = static_cast<int16_t>(y < 55 ? 100 + y : y);
    return true;
}

bool weekOfRecordTexts(const QString& weekText, const QString& yearText, int16_t& week, int16_t& year) {
    const QString w = weekText.trimmed();
    if (w.isEmpty() || w.size() > 2) return false;
    for (QChar ch : w)
        if (ch < u'0' || ch > u'9') return false;
    int16_t y = 0;
    // Stricter than parseTypedWeek: a record year has at most two characters, so "126" is refused
    // here.
    if (!yearOfRecordText(yearText, y)) return false;
    const int16_t v = static_cast<int16_t>(w.toInt());
    if (v < 1 || v > GetWeeksInYear(y)) return false;
    week = v;
    year = y;
    return true;
}

}  // namespace numaris::core
