/*
 * Converts draw weeks between text, number and neighbouring years; the text methods work on core's
 * current-week fields, NormalizeWeekYear only on its arguments.
 */
#include "generation/week_texts.h"

#include "core/calendar.h"
#include "core/state.h"

namespace numaris::generation {

int16_t SplitWeekYear(const QString& text) {
    auto& c = core::state();
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        c.CurrentWeekDigits = text;
        c.CurrentYearDigits = c.StartDrawYearText;
        return 0;
    }
    c.CurrentWeekDigits = text.left(slash);
    c.CurrentYearDigits = text.mid(slash + 1);
    return static_cast<int16_t>(slash + 1);
}

void NormalizeWeekYear(int32_t& week, int32_t& year) {
    if (week <= 0) {
        // The year steps back first because the weeks added are those of the earlier year: week 0
        // of 126 becomes the last week of 125.
        --year;
        week += core::GetWeeksInYear(year);
    } else if (week >= 53) {
        const int32_t weeks = core::GetWeeksInYear(year);
        if (week > weeks) {
            week -= weeks;
            ++year;
        }
    }
}

void FormatWeekDigits() {
    auto& c = core::state();
    c.CurrentWeekDigits = core::weekFieldText(c.CurrentWeekNumber);
    c.CurrentYearDigits = core::weekFieldText(c.CurrentWeekYear);
}

}  // namespace numaris::generation
