// What a presenter that only answers gives the draw-week dialog (no window drove it): its reply is
// what a person enters, typed into the controller's fields and boxes and checked as in the window;
// then OK is pressed (see week_input.h).
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

#include "core/calendar.h"
#include "core/dialog_controls.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::generation {

namespace {

using core::ControlProp;

// A person can only work a control that is shown and enabled.
bool usable(const WeekInputController& w, const QString& control) {
    return w.controls().visible(control) && w.controls().enabled(control);
}

bool ended(const WeekInputController& w) {
    return w.closed || core::state().ContinueFlag == 0;
}

// The messages the entry posted, shown in turn as after the event (a correction may post again).
void settle(WeekInputController& w) {
    for (int i = 0; i < 4 && w.MessagePending && !w.closed; ++i) w.showPendingMessage();
}

void typeWeek(WeekInputController& w, int index, const QString& text) {
    const QString field = core::indexed(QStringLiteral("WeekFeld"), index);
    if (!usable(w, field) || ended(w)) return;
    w.weekFieldFocus(index);
    w.typed(index, text, static_cast<int>(text.size()));
    settle(w);
    if (ended(w) || w.focused != field) return;
    w.weekFieldLostFocus(index);
    settle(w);
}

void typeNumber(WeekInputController& w, const QString& row, int value) {
    if (!usable(w, row + QStringLiteral("Feld")) || ended(w)) return;
    w.numberFieldFocus(row);
    w.numberTyped(row, QString::number(value));
    w.numberFieldLostFocus(row);
}

// The box of the entry whose caption begins with `caption`, ticked or cleared by a click.
void tickEntry(WeekInputController& w, const QString& caption, bool on) {
    for (int i = 0; i <= core::state().OptionCount && i < WeekInputController::kOptionBoxes; ++i) {
        if (!core::state().OptionCaptions.at(i).startsWith(caption)) continue;
        const QString box = core::indexed(QStringLiteral("WO"), i);
        if (usable(w, box) && w.checked(box) != on) w.optionClicked(i, on);
        return;
    }
}

void tickOptions(WeekInputController& w, const QVariantList& options) {
    for (int i = 0;
         i <= core::state().OptionCount && i < WeekInputController::kOptionBoxes && i < options.size(); ++i) {
        const QString box = core::indexed(QStringLiteral("WO"), i);
        const bool on = options[i].toBool();
        if (usable(w, box) && w.checked(box) != on) w.optionClicked(i, on);
    }
}

// "tickets", "gameForms", "gameTypes" as [first, last]: a range of more than one ticks the entry
// "Alle ..." of its kind; the tickets' range goes into the rows "&Anfangsschein" and "&Endschein".
void takeRanges(WeekInputController& w, const QVariantMap& answer) {
    const auto range = [&answer](const char* key, int& first, int& last) {
        const QVariantList v = answer.value(QString::fromLatin1(key)).toList();
        if (v.size() != 2) return false;
        first = v[0].toInt();
        last = v[1].toInt();
        return true;
    };
    int first = 0, last = 0;
    if (range("tickets", first, last)) {
        tickEntry(w, QStringLiteral("Alle &Scheine "), first != last);
        if (first != last) {
            typeNumber(w, QStringLiteral("Duration"), first);
            typeNumber(w, QStringLiteral("Runs"), last);
        }
    }
    if (range("gameForms", first, last)) tickEntry(w, QStringLiteral("Alle Spiel&formen "), first != last);
    if (range("gameTypes", first, last)) tickEntry(w, QStringLiteral("Alle S&ysteme "), first != last);
}

// OK as a person presses it; after a message that corrected the entry, once more.
void pressOk(WeekInputController& w) {
    for (int i = 0; i < 3 && !ended(w); ++i) {
        w.ok();
        settle(w);
    }
    if (!w.closed) w.esc();
}

void makeWeekCurrent(int16_t week, int16_t year) {
    auto& c = core::state();
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = core::shownWeekText(week, year);
    core::SetCurrentWeekChars();
}

}  // namespace

void proposeCompareWeek(int32_t& index) {
    auto& c = core::state();
    auto& g = serviceState();
    if (core::state().RunFirstGameType == 0)
        core::state().RunFirstGameType = core::state().RunLastGameType = c.GameType;
    // The week proposed; an index before the base year's first week is a week of an earlier year.
    if (!g.NoWeekLowerBound) {
        int32_t proposal = g.WeekLowerBound;
        int32_t proposalYear = c.IndexBaseYear;
        if (proposal >= 1) {
            core::SetCurrentDrawWeek(proposal);
        } else {
            while (proposal < 1 && proposalYear > 0) proposal += core::GetWeeksInYear(--proposalYear);
            makeWeekCurrent(int16_t(proposal), int16_t(proposalYear));
        }
    }
    index = core::GetAbsWeek(c.CurrentWeekYear, c.IndexBaseYear, c.CurrentWeekNumber);
}

void answerWeekInput(WeekInputController& w, const platform::Reply& reply) {
    if (!reply.accepted) {
        w.esc();
        return;
    }
    QVariantMap answer;
    if (reply.value.typeId() == QMetaType::QVariantMap)
        answer = reply.value.toMap();
    else if (reply.value.isValid())
        answer.insert(QStringLiteral("weeks"), reply.value.toStringList());
    const QStringList weeks = answer.value(QStringLiteral("weeks")).toStringList();
    for (int i = 0; i < weeks.size() && i < (w.PeriodRows ? 2 : 1); ++i) typeWeek(w, i, weeks[i]);
    if (ended(w)) return;
    tickOptions(w, answer.value(QStringLiteral("options")).toList());
    const QVariantList percents = answer.value(QStringLiteral("percents")).toList();
    if (core::state().WinExpectationMode || core::state().PreferredCalcMode) {
        // [Sehr hoch, Hoch]: the rows "Runs" and "Duration".
        if (percents.size() > 0) typeNumber(w, QStringLiteral("Runs"), percents[0].toInt());
        if (percents.size() > 1) typeNumber(w, QStringLiteral("Duration"), percents[1].toInt());
    }
    if (answer.contains(QStringLiteral("graphic")) && w.controls().visible(QStringLiteral("GraphModeFrame")))
        w.graphOptionClicked(answer.value(QStringLiteral("graphic")).toBool() ? 0 : 1);
    if (answer.contains(QStringLiteral("games")) && serviceState().RunsFieldIsGames)
        typeNumber(w, QStringLiteral("Runs"), answer.value(QStringLiteral("games")).toInt());
    takeRanges(w, answer);
    if (answer.contains(QStringLiteral("screen")))
        tickEntry(w, QStringLiteral("Ausgabe auf Bildschi&rm"),
                  answer.value(QStringLiteral("screen")).toBool());
    if (answer.contains(QStringLiteral("printer")))
        tickEntry(w, QStringLiteral("Ausgabe auf &Drucker"),
                  answer.value(QStringLiteral("printer")).toBool());
    if (ended(w)) return;
    pressOk(w);
}

void answerCompareWeek(WeekInputController& w, const platform::Reply& reply) {
    if (!reply.accepted) {
        w.esc();
        return;
    }
    QVariantMap answer;
    if (reply.value.typeId() == QMetaType::QVariantMap)
        answer = reply.value.toMap();
    else if (reply.value.isValid())
        answer.insert(QStringLiteral("week"), reply.value.toString());
    if (answer.contains(QStringLiteral("week")))
        typeWeek(w, 0, answer.value(QStringLiteral("week")).toString());
    if (ended(w)) return;
    tickOptions(w, answer.value(QStringLiteral("options")).toList());
    takeRanges(w, answer);
    if (ended(w)) return;
    if (answer.value(QStringLiteral("restart")).toBool() && usable(w, QStringLiteral("ChangeButton"))) {
        w.changeButton();
        return;
    }
    pressOk(w);
}

}  // namespace numaris::generation
