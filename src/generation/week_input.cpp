/*
 * Turns a typed draw week, or the two ends of a period, into week numbers and indices in the
 * shared state. Each change enters typed(), which passes it to GetDateInput(); that splits the
 * text at its slash, tests the week against base and bounds, and stores or refuses it. Leaving a
 * field runs the same parser again through CheckLegalDate(), with FinalCheck set and stricter
 * rules. A refusal is queued by PostWeekError() and shown later by messageTick(), which may write
 * a corrected week back through PutWeekText() and so into typed() again. Spinning writes the
 * fields past the parser and tests the bounds itself.
 */
#include "generation/week_input.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue_tickets.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_texts.h"
#include "platform/deferred_tick.h"
#include "platform/platform.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

using core::ControlProp;
using core::ControlTable;

// The name also serves as the focus target and as the control a message is placed under, so it has
// to match the names load() adds.
QString fieldName(int index) {
    return core::indexed(QStringLiteral("WeekFeld"), index);
}
QString dateName(int index) {
    return core::indexed(QStringLiteral("WeekText"), index);
}

// Blanks behind the text stay and still count in the length tests of GetDateInput().
QString leftTrimmed(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

// Digits only, at most three, so that no text reaches the calendar with an absurd year.
int32_t numberOf(const QString& digits) {
    // Text that is no number gives 0, so a week of "ab" ends in the refusal of week 0; "-5" is
    // lifted to 0 as well.
    return std::clamp(digits.left(3).toInt(), 0, 999);
}

// A four-digit year the calendar knows: 1900 to 2099.
bool fullYear(const QString& digits) {
    const int v = digits.toInt();
    return digits.size() == 4 && v >= 1900 && v <= 2099;
}

// A year as typed: two digits below 55 are 20yy, three digits are the year as stored, four the year
// in full.
int32_t yearOf(const QString& digits) {
    // The result counts from 1900: "2024", "124" and "24" all give 124, while "85" gives 85. Four
    // digits outside 1900 to 2099 give 0.
    if (digits.size() == 4) return fullYear(digits) ? digits.toInt() - 1900 : 0;
    const int32_t v = numberOf(digits);
    return digits.size() == 2 && v < 55 ? v + 100 : v;
}

// The year part is complete once no further digit could make it another year: four digits, three
// that cannot begin a full year ("19.." or "20.."), or two that begin neither a stored year from
// 2000 on ("1..") nor a full year ("20..").
bool yearComplete(const QString& digits) {
    // "24" and "124" are complete. "12" is not, since it may grow into "124", nor is "202", which
    // waits for the last digit of a full year.
    if (digits.size() >= 4) return true;
    if (digits.size() == 3)
        return !digits.startsWith(QLatin1String("19")) && !digits.startsWith(QLatin1String("20"));
    return digits.size() == 2 && digits[0] != QLatin1Char('1') && digits != QLatin1String("20");
}

// True for an empty text too; the one caller has made sure of four characters first.
bool digitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

}  // namespace

WeekInputController::WeekInputController() = default;
WeekInputController::~WeekInputController() = default;

// Starts from an empty table, so captions, values and visibility set during an earlier use are
// dropped. The texts, carets and flags kept outside the table are not reset here;
// setInitialWeekText() seeds those of a week field.
void WeekInputController::load() {
    controls_ = ControlTable();
    controls_.set(QString(), ControlProp::Caption, QStringLiteral("Eingabe Ziehungswoche"));
    controls_.set(QString(), ControlProp::Width, 5700);
    controls_.set(QString(), ControlProp::Height, 4200);
    const std::initializer_list<ControlProp> props = {
        ControlProp::Caption, ControlProp::Visible,  ControlProp::Value, ControlProp::ForeColor,
        ControlProp::Left,    ControlProp::Top,      ControlProp::Width, ControlProp::Height,
        ControlProp::Enabled, ControlProp::BackColor};
    // The control is added before its properties are set, and it is enabled even when hidden.
    // Value, caption and colours are left to the code that follows.
    const auto add = [&](const QString& n, bool visible, int left, int top, int width, int height) {
        controls_.add(n, props);
        controls_.set(n, ControlProp::Visible, visible);
        controls_.set(n, ControlProp::Enabled, true);
        controls_.set(n, ControlProp::Left, left);
        controls_.set(n, ControlProp::Top, top);
        controls_.set(n, ControlProp::Width, width);
        controls_.set(n, ControlProp::Height, height);
    };
    // The second week row, 480 below the first, starts hidden; it serves as the end of a period.
    for (int i = 0; i < 2; ++i) {
        const int top = 240 + i * 480;
        add(core::indexed(QStringLiteral("WeekLabel"), i), i == 0, 270, top, 1455, 285);
        add(core::indexed(QStringLiteral("WeekPanel"), i), i == 0, 1755, top, kWeekPanelWidth, 285);
        add(core::indexed(QStringLiteral("WeekFeld"), i), i == 0, 1845, top + 90, kWeekFieldWidth, 195);
        add(core::indexed(QStringLiteral("WeekSpin"), i), i == 0, 1755 + kWeekSpinOffset, top, 255, 285);
        add(core::indexed(QStringLiteral("WeekText"), i), i == 0, 270, top + 405, 3000, 285);
        controls_.set(core::indexed(QStringLiteral("WeekFeld"), i), ControlProp::BackColor, 0xC0C0C0);
    }
    // The number rows: run time or first ticket, games or last ticket, the third row.
    for (const char* row : {"Duration", "Runs", "Dummy"}) {
        const QString r = QString::fromLatin1(row);
        const bool shown = r != QLatin1String("Dummy");
        // The three rows lie 506 apart; the last one starts hidden.
        const int top = r == QLatin1String("Duration") ? 1440 : r == QLatin1String("Runs") ? 1946 : 2452;
        add(r + QStringLiteral("Label"), shown, 270, top, 1455, 285);
        // Right-aligned with the week panel, the spinner under the week row's.
        const int panelLeft = 1755 + kWeekPanelWidth - 690;
        add(r + QStringLiteral("Panel"), shown, panelLeft, top, 690, 285);
        add(r + QStringLiteral("Feld"), shown, panelLeft + kInset, top + 90, 510, 195);
        add(r + QStringLiteral("Spin"), shown, 1755 + kWeekSpinOffset, top, 255, 285);
        controls_.set(r + QStringLiteral("Feld"), ControlProp::BackColor, 0xC0C0C0);
    }
    controls_.set(QStringLiteral("DummyFeld"), ControlProp::Value, QStringLiteral("Keine"));
    // The first three boxes end at 3945, within the form height of 4200. A fourth would end at
    // 4350, so showing it takes a taller form.
    for (int i = 0; i < kOptionBoxes; ++i) {
        const QString n = core::indexed(QStringLiteral("WO"), i);
        add(n, i < 3, 270, 2880 + i * 405, 3000, 255);
        controls_.set(n, ControlProp::Value, 0);
    }
    // This frame and the two others at 270, 2880 share their place with the option boxes. They
    // start hidden, and whoever shows one has to clear that space.
    add(QStringLiteral("GraphModeFrame"), false, 270, 2880, 2400, 900);
    controls_.setCaption(QStringLiteral("GraphModeFrame"), QStringLiteral("Darstellung"));
    // The options are marked visible although their frame is not, and their places fit within the
    // frame's 2400 by 900.
    for (int i = 0; i < 2; ++i) {
        add(core::indexed(QStringLiteral("GraphModeOption"), i), true, 120, 240 + i * 300, 2100, 255);
        controls_.setCaption(core::indexed(QStringLiteral("GraphModeOption"), i),
                             i == 0 ? QStringLiteral("Graphisch") : QStringLiteral("Numerisch"));
    }
    add(QStringLiteral("StandardFrame"), false, 270, 2880, 5100, 1125);
    controls_.setCaption(QStringLiteral("StandardFrame"), QStringLiteral("Standardspiele"));
    add(core::indexed(QStringLiteral("StandardOption"), 0), true, 120, 240, 4800, 255);
    add(core::indexed(QStringLiteral("StandardOption"), 1), true, 120, 540, 4800, 255);
    add(QStringLiteral("StandardStore"), true, 120, 840, 4800, 255);
    add(QStringLiteral("PartnershipModeFrame"), false, 270, 2880, 2400, 1800);
    add(QStringLiteral("PartnershipTypeFrame"), false, 2770, 2880, 2400, 1800);
    // The top wraps after four: options 1 and 5 both get 240, options 4 and 8 both get 1365. That
    // makes one column for each of the two frames above.
    for (int i = 1; i <= 8; ++i) {
        add(core::indexed(QStringLiteral("PartnerOption"), i), true, 120, 240 + ((i - 1) % 4) * 375, 2160,
            255);
        controls_.set(core::indexed(QStringLiteral("PartnerOption"), i), ControlProp::Value, 0);
    }
    add(QStringLiteral("CalcFrame"), false, 4200, 2880, 1215, 1800);
    const char* const buttons[] = {"OkButton", "EscButton", "ChangeButton", "SpielformButton",
                                   "FilterButton"};
    for (int i = 0; i < 5; ++i) {
        const QString b = QString::fromLatin1(buttons[i]);
        add(b, i < 2, 4200, 240 + i * 495, 1215, 375);
    }
    controls_.setCaption(QStringLiteral("OkButton"), QStringLiteral("&Ok"));
    controls_.setCaption(QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"));
    controls_.setCaption(QStringLiteral("ChangeButton"), QStringLiteral("&Wechseln"));
    controls_.setCaption(QStringLiteral("SpielformButton"), QStringLiteral("Spiel&form"));
    controls_.setCaption(QStringLiteral("FilterButton"), QStringLiteral("&Filter ändern"));
    // Replaces the 1725 that the loop worked out for the fourth button (240 + 3 * 495), so it has
    // to come after the loop.
    controls_.set(QStringLiteral("SpielformButton"), ControlProp::Top, 2115);
}

// Seeds the text that formatError() falls back to and the one later changes are compared with. The
// table is written directly, so no check runs and the date line stays as it was. The index must be
// 0 or 1.
void WeekInputController::setInitialWeekText(int index, const QString& text) {
    InitialWeekText[index] = text;
    LastWeekText[index] = text;
    texts_[index] = text;
    cursors_[index] = static_cast<int>(text.size());
    controls_.set(fieldName(index), ControlProp::Value, text);
}

QString WeekInputController::dateLine(int index) const {
    return controls_.caption(dateName(index));
}

// ConvertDrawDate() leaves its result in the shared WorkText. It is handed no week here, so
// callers that may pass true store the current week in the shared state first. Passing false
// clears the line.
void WeekInputController::showDate(int index, bool show) {
    QString text;
    if (show) {
        core::ConvertDrawDate(0);
        text = core::state().WorkText;
    }
    controls_.setCaption(dateName(index), text);
}

// Takes the whole new text after a change, not the single key. Text, caret and table value are
// stored before the decision whether to check, so they agree even when the check is skipped.
// PutWeekText() comes through here as well.
void WeekInputController::typed(int index, const QString& typedText, int cursor, int16_t keyCode) {
    core::State& c = core::state();
    core::InputState& in = core::input();
    QString text = typedText;
    // A Backspace or Delete that took the "/" takes the digit beside it too.
    const QString& last = LastWeekText[index];
    // Backspace behind the slash of "12/" leaves "12"; taking the 2 as well leaves "1". Without
    // this GetDateInput() would add the slash to "12" again and the field could not be emptied
    // that way. Delete before the slash of "12/24" gives "1224" and then "124".
    if ((keyCode == 8 || keyCode == 46) && cursor >= 0 && cursor < last.size() &&
        last[cursor] == QLatin1Char('/') && text.size() == last.size() - 1) {
        if (keyCode == 8 && cursor > 0) {
            text.remove(cursor - 1, 1);
            --cursor;
        } else if (keyCode == 46 && cursor < text.size()) {
            text.remove(cursor, 1);
        }
        // last refers to this same string, so the assignment must follow the comparisons above.
        LastWeekText[index] = text;
    }
    texts_[index] = text;
    cursors_[index] = std::clamp(cursor, 0, static_cast<int>(text.size()));
    controls_.set(fieldName(index), ControlProp::Value, text);
    // WeekCheckSkip covers one write: PutWeekText() sets it for a text that is not to be tested,
    // and this return uses it up. Program updates and spinning are kept from the parser here too.
    if (c.ControlsUpdating || WeekCheckSkip || in.SpinChanging) {
        WeekCheckSkip = false;
        return;
    }
    core::EntryField field;
    field.Name = fieldName(index);
    field.Text = text;
    in.FieldMaxDigits = kWeekDigits;
    // The "&" marks the access key in a label and does not belong in running text: "&Woche"
    // becomes "Woche".
    in.TempText = QString(c.DrawWeekLabel).remove(QLatin1Char('&')).trimmed();
    bool cancelled = false;
    core::CheckFieldLength(field, QStringLiteral("/"), cancelled);
    if (cancelled) {
        esc();
        return;
    }
    // The length check changed the text. The new text is stored with the caret at its end, and the
    // parser waits for the next change.
    if (field.Text != text) {
        texts_[index] = field.Text;
        cursors_[index] = static_cast<int>(field.Text.size());
        controls_.set(fieldName(index), ControlProp::Value, field.Text);
        return;
    }
    GetDateInput(static_cast<int16_t>(index));
}

// Falls back to the text the field was seeded with. The message appears later, so a caller may
// still replace CorrectedWeekText after this call, as the branch for a second slash does.
void WeekInputController::formatError(int index, const QString& t) {
    core::SetDateFormatMessage(t);
    CorrectedWeekText = InitialWeekText[index];
    CorrectionPending = true;
    FinalCheck = false;
    PostWeekError(fieldName(index), 1);
}

// Works in stages: split the text into week and year, evaluate them, test the range, store the
// result. While typing, an unfinished entry returns quietly and leaves the shared week alone; with
// FinalCheck set it is refused. The outcome is read from NoEntryError, not from a return value.
// The method may call itself indirectly, through PutWeekText() and typed(), so a branch that
// rewrites the field returns straight after.
void WeekInputController::GetDateInput(int16_t index) {
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    // esc() sets ContinueFlag to 0, after which nothing is tested. NoEntryError keeps its earlier
    // value on this path, and the skip flag is cleared unless a program update is running.
    if (c.ContinueFlag == 0 || WeekCheckSkip) {
        WeekCheckSkip = c.ControlsUpdating;
        return;
    }
    const QString t = leftTrimmed(texts_[index]);
    const int n = static_cast<int>(t.size());
    MessageLineCount = 0;
    CorrectedWeekText.clear();
    CurrentWeekField = index;
    // Holds until PostWeekError() clears it; CheckLegalDate() and sendTab() learn of a refusal
    // this way.
    NoEntryError = true;
    // The delete modes accept a text longer than kWeekDigits and, at the final check, a year part
    // of three or more characters that the year tests would refuse.
    const bool deleting = core::state().DeleteGameMode || core::state().DeleteDrawMode;

    // The text is written back before the error is posted. With NoEntryError still true,
    // PutWeekText() just stores it; after formatError() it would take the bad text as the current
    // week.
    if ((n > kWeekDigits && !deleting) || (FinalCheck && n < 1)) {
        PutWeekText(index, t, false);
        formatError(index, t);
        return;
    }
    int slash = static_cast<int>(t.indexOf(QLatin1Char('/')));
    QString weekPart, yearPart;
    if (slash < 0) {
        // "1224" is read as "12/24". With four characters it is accepted, but the field is not
        // left by itself, as that takes more than four.
        if (n == 4 && digitsOnly(t)) {
            // "wwyy": the week in two digits, then the year's two.
            weekPart = t.left(2);
            yearPart = t.mid(2);
            slash = 2;
        } else if (n >= 4) {
            formatError(index, t);
            return;
        } else {
            // Three digits are still open: "124" counts as week 12 of the start draw year, and its
            // third digit takes effect once a fourth arrives.
            weekPart = t.left(2);
            yearPart = c.StartDrawYearText.trimmed();
        }
        // "12" becomes "12/" and is tested again as such, with the start year filled in. That
        // nested run does the evaluation, so this one ends here.
        if (n == 2 && !FinalCheck) {
            CursorToEnd = true;
            PutWeekText(index, t + QStringLiteral("/"), true);
            return;
        }
        // A single "0" is the start of a week 01 to 09, not yet a week.
        if (!FinalCheck && weekPart == QLatin1String("0")) {
            showDate(index, false);
            return;
        }
    } else {
        weekPart = t.left(slash);
        yearPart = t.mid(slash + 1);
        // With "12/" in the field a further "/" makes "12//", which is written back as "12/". If
        // the field did not hold "12/" before, the text goes on to the refusal below.
        if (!FinalCheck && yearPart.startsWith(QLatin1Char('/')) &&
            !yearPart.mid(1).contains(QLatin1Char('/')) &&
            LastWeekText[index] == weekPart + QLatin1Char('/')) {
            // The slash typed after the one the field put in already: the week typed as it is shown.
            CursorToEnd = true;
            PutWeekText(index, weekPart + QLatin1Char('/') + yearPart.mid(1), true);
            return;
        }
        if (yearPart.contains(QLatin1Char('/'))) {
            formatError(index, t);
            // Replaces the initial text set by formatError(), so the order of these lines matters:
            // "12/2/" goes back to "12/2", not to the text the dialog opened with.
            CorrectedWeekText = t.left(n - 1);
            CursorToEnd = true;
            return;
        }
        if (weekPart.isEmpty()) {
            if (FinalCheck)
                formatError(index, t);
            else
                showDate(index, false);
            return;
        }
        // "12/" means the start draw year. "12/2" and "12/202" are unfinished and wait while
        // typing. "12/199" passes as stored year 199, and yearComplete() keeps the field open in
        // case a full year is meant.
        if (yearPart.isEmpty()) {
            yearPart = c.StartDrawYearText.trimmed();
        } else if (yearPart.size() == 1 || yearPart.size() > 4 ||
                   (yearPart.size() == 4 && !fullYear(yearPart)) ||
                   (yearPart.size() == 3 && yearPart.startsWith(QLatin1String("20")))) {
            if (FinalCheck && !(deleting && yearPart.size() >= 3)) {
                formatError(index, t);
                return;
            }
            if (!FinalCheck && !deleting) return;
        }
    }
    // An empty field arrives here while typing: its date line is cleared and the last accepted
    // week stays in the shared state.
    if (weekPart.isEmpty()) {
        if (FinalCheck)
            formatError(index, t);
        else
            showDate(index, false);
        return;
    }

    // Evaluation.
    const int32_t week = numberOf(weekPart);
    const int32_t year = yearOf(yearPart);
    // Written before the range tests, so a refused week also stands in the shared state until a
    // correction or another entry replaces it.
    c.CurrentWeekNumber = static_cast<int16_t>(week);
    c.CurrentWeekYear = static_cast<int16_t>(year);
    draws::serviceState().CurrentIndex = core::GetAbsWeek(year, c.IndexBaseYear, week, c.IndexBaseWeek);
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.WeeksInYear = core::GetWeeksInYear(year);

    // The range test; it repeats after the base moved.
    ServiceState& g = serviceState();
    const tickets::State& tk = tickets::state();
    draws::ServiceState& d = draws::serviceState();
    const bool extraLottery = core::state().ChangeExtraLotteryMode;
    bool tooEarly = false, extraEarly = false, baseMoved = false, toStartDraw = false;
    QString title = core::gameMenus().GameTitle;
    int32_t targetWeek = c.IndexBaseWeek, targetYear = c.IndexBaseYear;
    // A continue means that the base has moved and the entry is tested against the new one; the
    // other paths leave the loop. The conditions on baseMoved and on the history start prevent a
    // move from repeating, so the pass count is just an upper limit.
    for (int pass = 0; pass < 3; ++pass) {
        // While typing, an earlier year is not reported yet. With base week 10 of 124, "5/24" is
        // early at once, being four characters long and in the base year, whereas "5/23" is found
        // at the final check.
        const bool baseEarly = (FinalCheck && year < c.IndexBaseYear) ||
                               ((FinalCheck || n >= 4) && year == c.IndexBaseYear && week < c.IndexBaseWeek);
        extraEarly = extraLottery &&
                     core::CheckExtraGamesWeek(tk.ExtraLotteryStartYear, tk.ExtraLotteryStartWeek) == 0;
        tooEarly = baseEarly || extraEarly;
        targetWeek = c.IndexBaseWeek;
        targetYear = c.IndexBaseYear;
        title = baseMoved ? c.ProgramName : core::gameMenus().GameTitle;
        // Week 0 is refused as a range error after the loop and must not move the base first.
        if (!tooEarly || week < 1) break;
        if (g.NoWeekLowerBound && baseEarly) {
            // No stored weeks bind the entry: the history start serves as the base.
            const bool inHistory =
                year > tk.HistoryStartYear || (year == tk.HistoryStartYear && week >= tk.HistoryStartWeek);
            if (inHistory &&
                (c.IndexBaseYear != tk.HistoryStartYear || c.IndexBaseWeek != tk.HistoryStartWeek)) {
                c.IndexBaseYear = tk.HistoryStartYear;
                c.IndexBaseWeek = tk.HistoryStartWeek;
                continue;
            }
            if (!inHistory) {
                // The entry lies before the history start: the base stays, and the correction
                // leads to the start draw week.
                toStartDraw = true;
                targetWeek = c.StartDrawWeek;
                targetYear = c.StartDrawYear;
            }
            break;
        }
        if (baseEarly && !baseMoved) {
            // The draw or payout history reaches further back than the stored weeks.
            const bool drawHistory =
                c.DrawHistoryAvailable &&
                (core::state().DrawCompareMode || extraLottery ||
                 (core::state().PrintGeneratedMode && core::state().HypotheticalEvaluation));
            const bool payoutHistory = c.PayoutHistoryAvailable && core::state().QuotenEditCommand;
            if (drawHistory || payoutHistory) {
                // Base and bounds switch together, because CheckFirstWeek() and CheckLastWeek()
                // compare an index counted from this base with those bounds. The draw history
                // takes precedence when both histories would serve. The switch outlasts this call.
                c.IndexBaseYear = drawHistory ? d.HisFirstYear : d.QuoFirstYear;
                c.IndexBaseWeek = drawHistory ? d.HisFirstWeek : d.QuoFirstWeek;
                g.WeekLowerBound = drawHistory ? d.HisFirstIndex : d.QuoFirstIndex;
                g.WeekUpperBound = drawHistory ? d.HisLastIndex : d.QuoLastIndex;
                WeekCheckLower = g.WeekLowerBound;
                WeekCheckUpper = g.WeekUpperBound;
                baseMoved = true;
                continue;
            }
        }
        if (extraEarly && !baseEarly) {
            title = c.ExtraLottery1Name;
            targetWeek = tk.ExtraLotteryStartWeek;
            targetYear = tk.ExtraLotteryStartYear;
        }
        break;
    }
    // An index counts weeks from the base, so the value taken before the loop is out of date once
    // the base has moved.
    d.CurrentIndex = core::GetAbsWeek(year, c.IndexBaseYear, week, c.IndexBaseWeek);
    // No correction is requested here. While typing, the message leaves the field as it is; at the
    // final check CheckLegalDate() requests it, and LastWeekText is written back.
    if (week < 1) {
        core::SetWeekRangeMessage(c.WeeksInYear, c.CurrentYearDigits);
        CorrectedWeekText = LastWeekText[index];
        PostWeekError(fieldName(index), 1);
        return;
    }
    // While typing, week 53 of a year with 52 weeks goes on to the accepted part, with an empty
    // date line instead of a message.
    if (!tooEarly && FinalCheck && week > c.WeeksInYear) {
        core::SetWeekRangeMessage(c.WeeksInYear, c.CurrentYearDigits);
        CorrectedWeekText = LastWeekText[index];
        PostWeekError(fieldName(index), 1);
        return;
    }
    if (tooEarly) {
        const QString baseWeek = QString::number(targetWeek);
        const QString baseYear = core::shownYearText(targetYear);
        core::SetStartWeekCorrectedMessage(title, baseWeek, baseYear);
        // Before the extra lottery's start, typing only reports; the final check corrects.
        const bool reportOnly =
            extraEarly && !FinalCheck && !baseMoved && !toStartDraw && title == c.ExtraLottery1Name;
        if (!reportOnly) {
            CorrectedWeekText = baseWeek + QStringLiteral("/") + baseYear;
            CorrectionPending = true;
        }
        PostWeekError(fieldName(index), 1);
        return;
    }
    if (g.NoWeekLowerBound) {
        // The typed week becomes the base and both bounds, unless the dialog starts again.
        if (g.DialogRestartRequest) {
            // The request covers one accepted entry; the next one moves the base again.
            g.DialogRestartRequest = false;
        } else {
            c.IndexBaseWeek = static_cast<int16_t>(week);
            c.IndexBaseYear = static_cast<int16_t>(year);
            d.CurrentIndex = core::GetAbsWeek(year, c.IndexBaseYear, week, c.IndexBaseWeek);
            g.WeekLowerBound = g.WeekUpperBound = d.CurrentIndex;
        }
    }
    // CurrentWeekText still holds the first field's week, so a period from week 20 to week 15 gets
    // week 20 as its end. Equal ends are allowed.
    if (FinalCheck && index == 1 && draws::serviceState().CurrentIndex < sh.RunFirstIndex) {
        core::SetWeekOrderMessage();
        CorrectedWeekText = c.CurrentWeekText;
        CorrectionPending = true;
        PostWeekError(fieldName(index), 1);
        return;
    }
    if (FinalCheck) {
        int32_t record = draws::serviceState().CurrentIndex;
        bool corrected = false;
        CheckFirstWeek(index, static_cast<int16_t>(n), record, corrected);
        // Skipped after a correction by CheckFirstWeek(), which has already posted its message and
        // changed record.
        if (!corrected) CheckLastWeek(index, static_cast<int16_t>(n), record, corrected);
        if (corrected) return;
    }

    // Accepted.
    showDate(index, week <= c.WeeksInYear && !t.isEmpty());
    const QString text = core::shownWeekText(week, year);
    // The period texts go into fixed fields of the statistics files: the year's two digits there.
    const QString period = QString::number(week) + QStringLiteral("/") + core::recordYearText(year);
    shell::State& shw = shell::state();
    // This happens while typing too, so period texts and run indices follow the field before it is
    // left.
    if (index == 0) {
        c.PeriodFromText = period;
        c.CurrentWeekText = text;
        shw.RunFirstIndex = draws::serviceState().CurrentIndex;
    } else {
        c.PeriodToText = period;
        shw.RunLastIndex = draws::serviceState().CurrentIndex;
    }
    // What follows is for typing. sendTab() itself leads to a final check, so going on from one
    // would start the round again.
    if (FinalCheck) return;
    // Has to be read before LastWeekText is replaced: shortening "12/245" to "12/24" gives a
    // complete week, yet the field must stay open for more editing.
    const bool notShorter = n >= LastWeekText[index].size();
    LastWeekText[index] = t;
    // "12/24" leaves the field, "12/12" waits for a possible "12/124", and "5/24" stays because it
    // has just four characters.
    const bool complete = n > 4 && slash > 0 && yearComplete(t.mid(slash + 1)) && notShorter;
    if (!complete) return;
    // Set by messageTick() before it writes a correction. The corrected week is complete, but the
    // focus is to stay on it once, so the flag is used up instead of sending a Tab.
    if (core::input().EntryErrorPending) {
        core::input().EntryErrorPending = false;
        return;
    }
    if (!MessagePending) sendTab(index);
}

// Acts as if Tab had been pressed: the final check for leaving the field runs first, and the focus
// moves on just when it posted no error. The first field leads to the second if a period is asked
// for, otherwise to the Ok button.
void WeekInputController::sendTab(int index) {
    core::state().KeysSent = true;
    ++tabsSent;
    weekFieldLostFocus(index);
    if (!NoEntryError || MessagePending) return;
    if (index == 0 && PeriodRows)
        weekFieldFocus(1);
    else
        focused = QStringLiteral("OkButton");
}

// Lifts an index that lies before the first permitted week. record goes in as the entered index
// and comes back as the limit if it was too low; myError then tells the caller that a message has
// been posted.
void WeekInputController::CheckFirstWeek(int16_t /*index*/, int16_t lens, int32_t& record, bool& myError) {
    const core::State& c = core::state();
    const ServiceState& g = serviceState();
    myError = false;
    if (core::state().GenerateMode || core::state().ChangeExtraLotteryMode || core::state().DeleteDrawMode ||
        core::state().DrawCompareMode || core::state().PrintCommandMode)
        return;
    if (g.NoWeekLowerBound || core::state().MultiTicketRun) return;
    // StepWeekField() passes a length of 4, which gets past this line without a final check.
    if (lens < 3 && !FinalCheck) return;
    const bool statisticsGroup = core::state().CommandGroup == 5000;
    const bool historyServes =
        (c.DrawHistoryAvailable &&
         (statisticsGroup || core::state().DrawCompareMode || core::state().ChangeExtraLotteryMode)) ||
        (c.PayoutHistoryAvailable && (core::state().QuotenEditCommand || core::state().DrawCompareMode)) ||
        core::state().StatisticsEditMode;
    QString title, startWeek;
    // The draw history's limit comes first: with WeekCheckLower at 100, index 95 becomes 100. The
    // limit of the stored weeks applies when none of the histories above serves the command.
    if (c.DrawHistoryAvailable && record < WeekCheckLower) {
        title = c.GameFormName;
        startWeek = draws::serviceState().HisFirstWeekText;
        record = WeekCheckLower;
    } else if (!historyServes && record < g.WeekLowerBound) {
        title = core::gameMenus().GameTitle;
        startWeek = tickets::state().TicketBaseWeekText;
        record = g.WeekLowerBound;
    } else {
        return;
    }
    core::state().MessageLines[1] = QStringLiteral("Gewünschte Woche kleiner als '") + title +
                                    QStringLiteral("' Startwoche ") + core::shownWeekText(startWeek);
    core::state().MessageLines[2] = QStringLiteral("Wird korrigiert zu ");
    draws::serviceState().CurrentIndex = record;
    QString newDate;
    bool done = false;
    WeekErrMessage(fieldName(CurrentWeekField), 2, newDate, done);
    CorrectionPending = true;
    myError = true;
}

void WeekInputController::CheckLastWeek(int16_t /*index*/, int16_t /*lens*/, int32_t& record, bool& myError) {
    const ServiceState& g = serviceState();
    myError = false;
    if (core::state().GenerateMode || core::state().DrawCompareMode || core::state().PrintCommandMode ||
        core::state().StatisticsEditMode)
        return;
    // An index has to exceed both limits to be refused. With WeekUpperBound 200 and WeekCheckUpper
    // 210, index 205 passes and 212 becomes 210.
    if (g.NoWeekLowerBound || record <= g.WeekUpperBound || record <= WeekCheckUpper) return;
    record = WeekCheckUpper;
    core::SetWeekBeyondEndMessage();
    draws::serviceState().CurrentIndex = record;
    QString newDate;
    bool done = false;
    WeekErrMessage(fieldName(CurrentWeekField), 2, newDate, done);
    CorrectionPending = true;
    myError = true;
}

// Runs the parser with the strict rules on the field tested last; if no field has been current
// yet, there is nothing to refuse. FinalCheck must be off again afterwards, or the next keystroke
// would be judged as a finished entry.
bool WeekInputController::CheckLegalDate() {
    core::State& c = core::state();
    if (CurrentWeekField < 0) return true;
    FinalCheck = true;
    GetDateInput(CurrentWeekField);
    // Makes a correction of refusals that request none themselves, such as week 0.
    if (MessagePending) CorrectionPending = true;
    FinalCheck = false;
    if (!NoEntryError && c.ContinueFlag != 0) {
        // Set after the parser has run, because PostWeekError() clears it. It lets
        // weekFieldFocus() pass over one focus event when the focus is put back.
        c.SkipNextEvent = true;
        focused = fieldName(CurrentWeekField);
    }
    return NoEntryError;
}

// Converts CurrentIndex back into a week and appends it to line dLines, which must already hold
// its sentence. The same text goes to newDate and becomes the correction.
void WeekInputController::WeekErrMessage(const QString& control, int16_t dLines, QString& newDate,
                                         bool& done) {
    core::State& c = core::state();
    QString yearText, weekText;
    core::WeekToYearWeek(draws::serviceState().CurrentIndex, c.IndexBaseYear, c.IndexBaseWeek, yearText,
                         weekText);
    newDate = core::shownWeekText(weekText, yearText);
    CorrectedWeekText = newDate;
    c.MessageLines[dLines] += QStringLiteral(" ") + CorrectedWeekText + QStringLiteral(".");
    PostWeekError(control, dLines);
    done = false;
}

void WeekInputController::weekFieldFocus(int index) {
    core::State& c = core::state();
    // The two skip flags are used up by one focus event, and CurrentWeekField then stays on the
    // earlier field. FocusByMouse is read but not cleared.
    if (WeekCheckSkip || c.SkipNextEvent || core::input().FocusByMouse) {
        WeekCheckSkip = false;
        c.SkipNextEvent = false;
        return;
    }
    CurrentWeekField = static_cast<int16_t>(index);
    WeekFieldTouched[index] = true;
    core::input().FieldMaxDigits = kWeekDigits;
    focused = fieldName(index);
}

// Leaving a field is its final check. It is left out while an error is pending, so a refused text
// is not tested a second time, and for a hidden field, since an empty one would be refused as a
// format error.
void WeekInputController::weekFieldLostFocus(int index) {
    const core::State& c = core::state();
    if (core::input().FocusByMouse || core::input().EntryErrorPending || c.SuppressFieldCheck) return;
    if (!controls_.visible(fieldName(index))) return;
    if (CheckLegalDate() && c.ContinueFlag != 0) {
        WeekFieldTouched[index] = false;
        // The week is taken: the focus goes where the person moved it, not back into this field.
        if (focused == fieldName(index)) focused.clear();
    }
}

// CurrentWeekField is set before the step because a limit message is placed under that field.
// SpinChanging keeps typed() from parsing the written text; it is off again before the message
// tick, as PutWeekText() writes nothing while it is set.
void WeekInputController::spinWeek(int index, int16_t step) {
    core::InputState& in = core::input();
    WeekFieldFocused = true;
    SpinUpPending = step > 0;
    CurrentWeekField = static_cast<int16_t>(index);
    focused = fieldName(index);
    in.SpinChanging = true;
    StepWeekField(index, step);
    in.SpinChanging = false;
    in.KeepSelection = false;
    if (tickets::state().MemberMode) KeepMemberPeriodLength(index);
}

// Key 38 steps one week up and 40 one week down. False tells the caller that the key was not used.
bool WeekInputController::weekFieldKey(int index, int16_t keyCode) {
    if (keyCode != 38 && keyCode != 40) return false;
    spinWeek(index, keyCode == 38 ? int16_t(1) : int16_t(-1));
    return true;
}

void WeekInputController::writeWeek(int index, int32_t week, int32_t year) {
    core::State& c = core::state();
    const QString text = core::shownWeekText(week, year);
    // The earlier value is restored instead of false, so a write within a larger update does not
    // end that update's protection.
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    texts_[index] = text;
    cursors_[index] = static_cast<int>(text.size());
    controls_.set(fieldName(index), ControlProp::Value, text);
    c.ControlsUpdating = updating;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    ShowWeekDateText(index);
}

// Reads the field leniently, since a spin has to work on half-typed text. The new week is written
// first and tested afterwards; a week past a limit therefore shows until the message tick replaces
// it.
void WeekInputController::StepWeekField(int index, int16_t step) {
    core::State& c = core::state();
    const QString t = leftTrimmed(texts_[index]);
    const int slash = static_cast<int>(t.indexOf(QLatin1Char('/')));
    const QString weekPart = slash < 0 ? t : t.left(slash);
    const QString yearPart = slash < 0 ? QString() : t.mid(slash + 1);
    // An empty or unreadable part keeps the current week or year.
    int32_t week = weekPart.isEmpty() ? c.CurrentWeekNumber : numberOf(weekPart);
    int32_t year =
        yearPart.isEmpty() || yearPart.contains(QLatin1Char('/')) ? c.CurrentWeekYear : yearOf(yearPart);
    // A week the field holds beyond its year (refused, not yet mended) steps from the year's last.
    week = std::clamp<int32_t>(week, 0, core::GetWeeksInYear(year));
    // A step down from week 1 gives 0 and a step up from the last week gives one too many;
    // NormalizeWeekYear() receives both week and year to settle this.
    week += step;
    NormalizeWeekYear(week, year);
    writeWeek(index, week, year);
    c.CurrentWeekNumber = static_cast<int16_t>(week);
    c.CurrentWeekYear = static_cast<int16_t>(year);
    int32_t record = core::GetAbsWeek(year, c.IndexBaseYear, week, c.IndexBaseWeek);
    draws::serviceState().CurrentIndex = record;
    bool corrected = false;
    if (step > 0)
        CheckLastWeek(static_cast<int16_t>(index), 4, record, corrected);
    else
        CheckFirstWeek(static_cast<int16_t>(index), 4, record, corrected);
    // record now holds the limit. Week and year follow it at once, while the field's text waits
    // for the message.
    if (corrected) {
        int32_t y = 0, w = 0;
        core::weekOfIndex(record, c.IndexBaseYear, y, w);
        c.CurrentWeekNumber = static_cast<int16_t>(w);
        c.CurrentWeekYear = static_cast<int16_t>(y);
    }
}

// Moves the other end so that the period keeps its length, both ends counted: with 4 weeks, a
// start at index 100 puts the end at 103, and an end at 103 puts the start at 100. With the base
// at 102 that start becomes 102 and the period is shorter.
void WeekInputController::KeepMemberPeriodLength(int index) {
    const core::State& c = core::state();
    const int32_t weeks = tickets::state().CurrentSyndicateHeader.ChargePeriodWeeks;
    const int32_t current = draws::serviceState().CurrentIndex;
    // Neither end goes before the base week.
    const int32_t base = core::GetAbsWeek(c.IndexBaseYear, c.IndexBaseYear, c.IndexBaseWeek);
    const int other = index == 0 ? 1 : 0;
    const int32_t target = std::max(index == 0 ? current + weeks - 1 : current - (weeks - 1), base);
    int32_t y = 0, w = 0;
    core::weekOfIndex(target, c.IndexBaseYear, y, w);
    // writeWeek() replaces the shared digits with those of the other field; they are put back so
    // that they still describe the field that was spun.
    const QString digits = c.CurrentWeekDigits, yearDigits = c.CurrentYearDigits;
    writeWeek(other, w, y);
    core::state().CurrentWeekDigits = digits;
    core::state().CurrentYearDigits = yearDigits;
}

// The flags are set before closing, so a check that still arrives finds ContinueFlag at 0 and does
// nothing.
void WeekInputController::esc() {
    core::state().ContinueFlag = 0;
    accepted = false;
    CloseWeekInput();
}

// Queues a message. The caller fills MessageLines from 1 to lines beforehand, and the lines are
// copied because another check may overwrite them before the tick. The delay also lets the caller
// finish setting CorrectedWeekText and CorrectionPending. A second call before the tick replaces
// the first message.
void WeekInputController::PostWeekError(const QString& control, int16_t lines) {
    core::State& c = core::state();
    MessageLineCount = lines;
    messageLines_.clear();
    for (int i = 1; i <= lines; ++i) messageLines_ << c.MessageLines[i];
    // GetMessageTop and the message placement each add the output window's top; the dialog's
    // screen top less both puts the message just below the field.
    messageTop_ = core::GetMessageTop({controls_.get(control, ControlProp::Top).toInt(),
                                       controls_.get(control, ControlProp::Height).toInt()},
                                      {dialogTop - 2 * c.OutputFormTop, 0});
    core::input().EntryErrorPending = true;
    c.SkipNextEvent = false;
    NoEntryError = false;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    MessagePending = true;
    platform::startDeferredTick(timer_, [this] { messageTick(); });
}

void WeekInputController::messageTick() {
    core::State& c = core::state();
    if (timer_) timer_->stop();
    if (!MessagePending) return;
    // Cleared before the message is shown and the correction written, since the recheck may post a
    // new message whose flag must survive.
    MessagePending = false;
    // The lines posted with this message: a check of another field since may have reset the count.
    for (int i = 0; i < messageLines_.size(); ++i) c.MessageLines[i + 1] = messageLines_[i];
    MessageLineCount = static_cast<int16_t>(messageLines_.size());
    core::ShowMessage(messageTop_, MessageLineCount, QStringLiteral("FEHLER"), -1, 2, -1);
    // Posting set ContinueFlag to -1, so a 0 here was set since then and ends the dialog.
    if (c.ContinueFlag == 0) {
        esc();
        return;
    }
    if (CorrectionPending && !CorrectedWeekText.isEmpty()) {
        core::input().EntryErrorPending = true;
        // Copied and cleared before the write: the recheck inside PutWeekText() may request a
        // correction of its own, which clearing afterwards would lose.
        const QString corrected = CorrectedWeekText;
        CorrectedWeekText.clear();
        CorrectionPending = false;
        PutWeekText(CurrentWeekField, corrected, true);
        // Typing on replaces what the message corrected.
        SetDateSelection();
    } else {
        CorrectionPending = false;
        core::input().EntryErrorPending = false;
    }
    focused = fieldName(CurrentWeekField);
    if (shown) shown();
}

// Writes a text into the field by program and, with recheck, has it parsed like typed text. During
// a spin it does nothing.
void WeekInputController::PutWeekText(int index, const QString& text, bool recheck) {
    core::State& c = core::state();
    if (core::input().SpinChanging) return;
    // Read before typed() runs, because the recheck sets NoEntryError to true again.
    const bool errorPosted = !NoEntryError;
    int cursor = cursors_[index];
    if (CursorToEnd) {
        cursor = static_cast<int>(text.size());
        CursorToEnd = false;
    }
    // Set before typed(), so the recheck sees a text that is not shorter than the last, and the
    // rule for a deleted slash cannot apply.
    LastWeekText[index] = text;
    if (errorPosted) {
        // The written week becomes the current one, split at its "/".
        const int slash = static_cast<int>(text.indexOf(QLatin1Char('/')));
        // A text without a slash, or with nothing before it, is written but not taken as the
        // current week.
        if (slash > 0) {
            const int32_t week = numberOf(text.left(slash));
            const int32_t year = yearOf(text.mid(slash + 1));
            c.CurrentWeekNumber = static_cast<int16_t>(week);
            c.CurrentWeekYear = static_cast<int16_t>(year);
            c.CurrentWeekDigits = core::weekFieldText(week);
            c.CurrentYearDigits = core::weekFieldText(year);
            showDate(index, week >= 1 && week <= core::GetWeeksInYear(year));
            draws::serviceState().CurrentIndex =
                core::GetAbsWeek(year, c.IndexBaseYear, week, c.IndexBaseWeek);
            if (index == 0)
                shell::state().RunFirstIndex = draws::serviceState().CurrentIndex;
            else
                shell::state().RunLastIndex = draws::serviceState().CurrentIndex;
        }
    }
    // The Change event of this write is tested only with recheck.
    WeekCheckSkip = !recheck;
    typed(index, text, std::min(cursor, static_cast<int>(text.size())));
}

}  // namespace numaris::generation
