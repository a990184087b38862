#pragma once
// Shared state of the draw calendar; part of core::State (core/state.h). Set by core/calendar.cpp.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::core {

struct CalendarState {
    // Tables filled by InitCalendarTables; they start filled so that the week arithmetic never runs
    // on empty tables. Years count from 1900 (126 = 2026); from 87 on the long years follow ISO 8601.
    std::array<int16_t, 28> LongYearTable{0,   55,  61,  67,  72,  77,  82,  87,  92,  98,
                                          104, 109, 115, 120, 126, 132, 137, 143, 148, 154,
                                          160, 165, 171, 176, 182, 188, 193, 199};  // index 1..27
    int16_t LongYearCount = 27;
    std::array<int16_t, 13> MonthLengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // 1..12
    std::array<QString, 8> WeekdayNames{// 0 Sunday .. 6 Saturday, 7 Sunday again
                                        QStringLiteral("Sonntag"),    QStringLiteral("Montag"),
                                        QStringLiteral("Dienstag"),   QStringLiteral("Mittwoch"),
                                        QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                                        QStringLiteral("Samstag"),    QStringLiteral("Sonntag")};

    // Today's date "dd.mm.yy", taken at start-up.
    QString TodayText;

    // The current draw week.
    int16_t CurrentWeekNumber = 0;  // 1..53
    int16_t CurrentWeekYear = 0;    // years since 1900
    QString CurrentWeekDigits;      // right-aligned in two characters (" 6")
    QString CurrentYearDigits;      // "97", "126"
    QString CurrentWeekText;        // as a person reads it: "6/97", "12/26" (shownWeekText)
    QString CurrentWeekChar;        // one character whose code is the week
    QString CurrentYearChar;        // one character whose code is the year
    int16_t WeeksInYear = 52;       // of the year last looked up by a conversion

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
