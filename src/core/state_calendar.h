#pragma once
// Shared state of the draw calendar; part of core::State (core/state.h). Set by core/calendar.cpp.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::core {

struct CalendarState {
    // Tables filled by InitCalendarTables. Years count from 1900 (126 = 2026).
    std::array<int16_t, 28> LongYearTable{};  // 1..LongYearCount: years with 53 draw weeks
    int16_t LongYearCount = 0;
    std::array<int16_t, 13> MonthLengths{};   // 1..12; February set again for each conversion
    std::array<QString, 8> WeekdayNames{};    // 0 "Sonntag" .. 6 "Samstag", 7 "Sonntag" again

    // Today's date "dd.mm.yy", taken at start-up.
    QString TodayText;

    // The current draw week.
    int16_t CurrentWeekNumber = 0;   // 1..53
    int16_t CurrentWeekYear = 0;     // years since 1900
    QString CurrentWeekDigits;       // right-aligned in two characters (" 6")
    QString CurrentYearDigits;       // "97", "126"
    QString CurrentWeekText;         // "6/97"
    QString CurrentWeekChar;         // one character whose code is the week
    QString CurrentYearChar;         // one character whose code is the year
    int16_t WeeksInYear = 52;        // of the year last looked up by a conversion

    // Base of the week index conversion in force.
    int16_t IndexBaseYear = 0;
    int16_t IndexBaseWeek = 0;

    // The draw-date text begins with the draw word and " vom ".
    bool DrawDateWithLabel = false;

    // Rule era of the current week and game (SetRulesForDrawWeek). NewRulesEra, RulesSwitched and
    // SuperzahlActive are kept with the command state of the shell, which clears them per command.
    bool RulesSwitchPending = false;
    int16_t WinClassCount = 8;
    bool SwissNewRulesEra = false;
    bool DrawWeekFrom1985 = false;

    // The 1997 rules apply: the current week at start-up lies after week 1 of 97 (or developer mode).
    bool Rules1997 = false;
};

}  // namespace numaris::core
