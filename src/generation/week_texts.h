#pragma once
// The textual and numeric forms of a draw week "ww/yy" (the year counted from 1900, 126 for 2026)
// over core's current-week fields. The one-character stamps are core::SetCurrentWeekChars.
#include <QString>
#include <cstdint>

namespace numaris::generation {

// The position (1-based) of the first "/" in text, 0 without one. With it: CurrentWeekDigits = the
// part before, CurrentYearDigits = the part after (either may be empty, a second "/" stays in the
// year); without it the whole text is the week and the year is StartDrawYearText. Nothing is
// trimmed or checked.
int16_t SplitWeekYear(const QString& text);
// Moves a week number that left its year (below 1, or beyond the weeks of the year) into the
// neighbouring year, by one year at most.
void NormalizeWeekYear(int32_t& week, int32_t& year);
// CurrentWeekDigits and CurrentYearDigits from CurrentWeekNumber and CurrentWeekYear, right-aligned
// in two characters (" 5", "97", "126").
void FormatWeekDigits();

}  // namespace numaris::generation
