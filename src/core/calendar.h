#pragma once
// The draw calendar: draw weeks (year, week) with years counted from 1900 (97 = 1997, 126 = 2026),
// week indices relative to a base year, the draw date of a week and the week of a date, and the rule
// era of the current week. Results land in core::state() (CurrentWeek..., WorkText, ...).
//
// A week runs from Monday to Sunday around its Saturday draw. The week of a date is the exact inverse
// of the draw date of a week for every Saturday and Sunday draw from 1957 on and every Wednesday draw
// from 1983 on (before that the draw-date rules put a few Wednesdays of week 1 after their Saturday).
#include <QDate>
#include <QString>
#include <cstdint>

namespace numaris::core {

// Fills LongYearTable, MonthLengths and WeekdayNames.
void InitCalendarTables();

// 53 when the year is above 0 and listed in LongYearTable, else 52.
int16_t GetWeeksInYear(int32_t year);
// Entries Y of LongYearTable with baseYear <= Y < year; negative when year < baseYear.
int32_t CountLongYearsBetween(int32_t baseYear, int32_t year);
// (year - baseYear) x 52 + CountLongYearsBetween(baseYear, year) + week. baseWeek is not used.
int32_t GetAbsWeek(int32_t year, int32_t baseYear, int32_t week, int32_t baseWeek = 0);
// The inverse of GetAbsWeek for the same base year: texts formatted "#0", right-aligned in two
// characters (a three-digit year keeps its three digits).
void WeekToYearWeek(int32_t index, int32_t baseYear, int32_t baseWeek, QString& yearText, QString& weekText);
// The same as numbers.
void weekOfIndex(int32_t index, int32_t baseYear, int32_t& year, int32_t& week);

// Makes the week of `index` (against IndexBaseYear) the current week.
void SetCurrentDrawWeek(int32_t index);
// CurrentYearChar / CurrentWeekChar from CurrentWeekYear / CurrentWeekNumber.
void SetCurrentWeekChars();

// mode != 0: today's date (TodayText, else the clock) -> the current draw week.
// mode 0: the current draw week -> its draw date text in WorkText ("Samstag, 08.02.97", preceded by
// the draw word and " vom " when DrawDateWithLabel is set).
void ConvertDrawDate(int16_t mode);
// "Runde" in Österreich, else "Ziehung".
QString GetDrawWord();

// -1 when marker is 12121 and a history record's week and year characters (their byte codes, the
// year 55..199) equal CurrentWeekNumber and CurrentWeekYear.
int16_t IsCurrentDrawWeek(int16_t marker, uint8_t weekChar, uint8_t yearChar);
// flag And WeekInHistoryRange when both markers are 12121 and the week-file record's week and year
// texts (those of CurrentDrawWeek, the year in its record form) name the current week
// (CurrentWeekNumber, CurrentWeekYear); else 0.
int16_t IsRecordOfCurrentWeek(int16_t marker1, int16_t marker2, int16_t flag, const QString& recordWeekText,
                              const QString& yearText);
// 0 exactly when an extra lottery is played and the current week lies before the first extra-lottery
// week (startYear, startWeek); else -1.
int16_t CheckExtraGamesWeek(int32_t startYear, int32_t startWeek);
// Rule-era flags for the current game and week; force != 0 skips the date test.
void SetRulesForDrawWeek(int16_t force);

// ---- Building blocks, also for callers that work with plain numbers --------------------------------

// The draw date of (year, week) on `drawWeekday` (0 Sunday .. 6 Saturday, 7 Sunday after Saturday);
// `shownWeekday` receives the weekday the date text names. An invalid QDate when the year lies outside
// the calendar (before year 1 or after 9999).
QDate drawDateOfWeek(int32_t year, int32_t week, int32_t drawWeekday, int32_t* shownWeekday = nullptr);
// The draw week (year since 1900, week) that holds the date.
void drawWeekOfDate(const QDate& date, int32_t& year, int32_t& week);
// The date of a text "dd.mm.yy" (also "dd.mm.yyy" with the year as stored, or "dd.mm.yyyy"); a
// two-digit year is widened to the one nearest to `today`. The day counts on from the start of the
// month unchecked (31.02. is 03.03.); missing parts count as 0.
QDate dateOfDateText(const QString& text, const QDate& today);
// A number as a week or year text: "#0" right-aligned in two characters.
QString weekFieldText(int32_t value);
// A typed week "ww/yy" (yy below 55 means 20yy), "wwyy", "ww/yyy" (the year as stored) or "ww/yyyy".
// False, with nothing changed, when the text is not of that form or the week lies outside 1..weeks of
// that year.
bool parseTypedWeek(const QString& text, int16_t& week, int16_t& year);
// The year of a text of two digits (below 55 means 20yy), three (the year as stored) or four (1900 to
// 2099); blanks around the digits are allowed. False, with `year` left alone, otherwise.
bool yearOfTypedText(const QString& text, int16_t& year);

// ---- Weeks as a person reads them ----------------------------------------------------------------
// Every week text on screen, in listings, print, messages and dialog presets shows the year's last two
// digits; weeks compare as numbers, never as texts.

// The year's last two digits: "26" for 126, "97" for 97, "05" for 105.
QString shownYearText(int32_t year);
// The same from a year text in any form the program holds ("126", "26", "97", "2026"); a text that is
// no number comes back trimmed.
QString shownYearText(const QString& yearText);
// "35/26": the week bare, "/", the year's last two digits.
QString shownWeekText(int32_t week, int32_t year);
// The same from a week text and a year text in any form the program holds ("126", "26", "97", the
// padded " 5"); a part that is no number ("**", empty) is kept as it is, trimmed.
QString shownWeekText(const QString& weekText, const QString& yearText);
// The shown form of a week text "ww/yy", "ww/yyy", ...; a text that is no week comes back trimmed.
QString shownWeekText(const QString& text);
// (year, week) as one number that orders weeks: years first.
constexpr int32_t weekOrder(int32_t year, int32_t week) {
    return year * 100 + week;
}
// Two week texts in any of the typed or stored forms name the same week; texts that are no weeks
// compare trimmed.
bool sameWeekText(const QString& a, const QString& b);

// Two-character year fields of records. A year from 2000 on (100 and above) keeps its last two
// digits ("26" for 126); earlier years are written as weekFieldText does ("97").
QString recordYearText(int32_t year);
// The year such a field holds: 100 + yy for yy below 55, yy otherwise. False, with `year` left
// alone, when the field is no number (blanks around the digits are allowed).
bool yearOfRecordText(const QString& text, int16_t& year);
// A week and year as week records and headers hold them (one or two digits, a year field); false,
// with both left alone, when they are no week of that year.
bool weekOfRecordTexts(const QString& weekText, const QString& yearText, int16_t& week, int16_t& year);

}  // namespace numaris::core
