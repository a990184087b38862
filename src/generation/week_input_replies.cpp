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
    const shell::State& sh = shell::state();
    for (int i = 0; i <= sh.OptionCount && i < WeekInputController::kOptionBoxes; ++i) {
        if (!sh.OptionCaptions.at(i).startsWith(caption)) continue;
        const QString box = core::indexed(QStringLiteral("WO"), i);
        if (usable(w, box) && w.checked(box) != on) w.optionClicked(i, on);
        return;
    }
}

void tickOptions(WeekInputController& w, const QVariantList& options) {
    const shell::State& sh = shell::state();
    for (int i = 0; i <= sh.OptionCount && i < WeekInputController::kOptionBoxes && i < options.size(); ++i) {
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

// ---- Until the period uses are answered through the controller ----

void makeWeekCurrent(int16_t week, int16_t year) {
    auto& c = core::state();
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = c.CurrentWeekDigits.trimmed() + u'/' + c.CurrentYearDigits;
    core::SetCurrentWeekChars();
}

// The result analysis's part of the week dialog: the current ticket, game form and game type, the
// screen as output.
void presetResultAnalysisChoices() {
    auto& c = core::state();
    auto& sh = shell::state();
    const int32_t ticket = std::max<int32_t>(1, static_cast<int32_t>(rt::Val(c.TicketNumberText)));
    sh.RunFirstTicket = sh.RunLastTicket = ticket;
    sh.RunFirstGameForm = sh.RunLastGameForm = c.GameForm;
    sh.RunFirstGameType = sh.RunLastGameType = c.GameType;
    sh.TicketRangeRun = sh.GameFormRangeRun = sh.GameTypeRangeRun = false;
    sh.ScreenOutput = true;
    sh.PrinterRequested = false;
    sh.ListOutputMode = false;
}

// From the reply's map: "tickets", "gameForms" and "gameTypes" as [first, last] (a range of more than
// one sets MultiTicketRun and its range flag), "screen", "printer" and "winList" as flags (the win
// list not in the standard-game list: argument 0).
void takeResultAnalysisChoices(const QVariantMap& answer, int16_t asPeriod) {
    auto& c = core::state();
    auto& sh = shell::state();
    const auto range = [&](const char* key, int32_t low, int32_t high, int32_t& first, int32_t& last) {
        const QVariantList v = answer.value(QString::fromLatin1(key)).toList();
        if (v.size() != 2) return false;
        const int32_t a = std::clamp<int32_t>(v[0].toInt(), low, high);
        const int32_t b = std::clamp<int32_t>(v[1].toInt(), a, high);
        first = a;
        last = b;
        return b > a;
    };
    int32_t first = sh.RunFirstTicket, last = sh.RunLastTicket;
    if (range("tickets", 1, std::max<int32_t>(c.HighestTicketNumber, 1), first, last))
        sh.TicketRangeRun = true;
    sh.RunFirstTicket = first;
    sh.RunLastTicket = last;
    first = sh.RunFirstGameForm;
    last = sh.RunLastGameForm;
    if (range("gameForms", 1, std::max<int16_t>(c.GameFormCount, 1), first, last)) sh.GameFormRangeRun = true;
    sh.RunFirstGameForm = static_cast<int16_t>(first);
    sh.RunLastGameForm = static_cast<int16_t>(last);
    first = sh.RunFirstGameType;
    last = sh.RunLastGameType;
    if (range("gameTypes", 1, std::max<int16_t>(c.GameTypeLimit, 1), first, last)) sh.GameTypeRangeRun = true;
    sh.RunFirstGameType = static_cast<int16_t>(first);
    sh.RunLastGameType = static_cast<int16_t>(last);
    sh.MultiTicketRun = sh.MultiTicketRun || sh.TicketRangeRun || sh.GameFormRangeRun || sh.GameTypeRangeRun;
    if (answer.contains(QStringLiteral("screen")))
        sh.ScreenOutput = answer.value(QStringLiteral("screen")).toBool();
    if (answer.contains(QStringLiteral("printer")))
        sh.PrinterRequested = answer.value(QStringLiteral("printer")).toBool();
    if (asPeriod != 0 && answer.contains(QStringLiteral("winList")))
        sh.ListOutputMode = answer.value(QStringLiteral("winList")).toBool();
}

}  // namespace

void proposeCompareWeek(int32_t& index) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& g = serviceState();
    if (sh.RunFirstGameType == 0) sh.RunFirstGameType = sh.RunLastGameType = c.GameType;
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

void takeWeekReply(int16_t asPeriod, const platform::Reply& reply, const QStringList& shown) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& g = serviceState();
    g.GraphModeOption0 = c.GraphicViewFlag;
    const int16_t id = sh.CommandId;
    const bool graphFrame =
        ((sh.StatisticsDisplayMode && id != 5013) || (sh.AnalysisMode && sh.HypotheticalEvaluation)) &&
        sh.StatisticsGroup && !c.ThresholdOnlyOptions && id != 5004 && id != 5005 && id != 5007 && id != 5008;
    // OK with the shown period gives the whole range (the set-up preset it).
    const bool resultAnalysis = sh.AnalysisMode || sh.GameListMode || sh.HistoryListMode;
    if (resultAnalysis) presetResultAnalysisChoices();
    const bool percents = sh.WinExpectationMode || sh.PreferredCalcMode;
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    QStringList weeks = reply.value.toStringList();
    if (reply.value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap answer = reply.value.toMap();
        weeks = answer.value(QStringLiteral("weeks"), shown).toStringList();
        const QVariantList options = answer.value(QStringLiteral("options")).toList();
        for (int i = 0; i <= sh.OptionCount && i < options.size(); ++i) {
            if (static_cast<size_t>(i) >= sh.OptionValues.size())
                sh.OptionValues.resize(static_cast<size_t>(i) + 1, 0);
            sh.OptionValues[static_cast<size_t>(i)] = options[i].toBool() ? -1 : 0;
        }
        const QVariantList values = answer.value(QStringLiteral("percents")).toList();
        // A value above 100 or below 0 keeps the field's value.
        const auto percent = [&values](int i, int16_t& target) {
            bool ok = false;
            const int v = i < values.size() ? values[i].toInt(&ok) : -1;
            if (ok && v >= 0 && v <= 100) target = static_cast<int16_t>(v);
        };
        if (percents) {
            percent(0, c.StrongTieThreshold);
            percent(1, c.WeakTieThreshold);
        }
        if (graphFrame && answer.contains(QStringLiteral("graphic")))
            g.GraphModeOption0 = answer.value(QStringLiteral("graphic")).toBool();
        if (g.RunsFieldIsGames && answer.contains(QStringLiteral("games")))
            c.GamesPerTicket =
                static_cast<int16_t>(std::clamp(answer.value(QStringLiteral("games")).toInt(), 1, 99));
    }
    // In filter-test mode the options are the run's: consolidated list, filter report, weekly
    // preferred numbers.
    if (sh.FilterTestMode) {
        auto flag = [&sh](int i) {
            return static_cast<size_t>(i) < sh.OptionValues.size() && i <= sh.OptionCount &&
                   sh.OptionValues[static_cast<size_t>(i)] != 0;
        };
        sh.ListOutputMode = flag(0);
        serviceState().ShowFilterReport = flag(1);
        serviceState().RecalcPreferredWeekly = flag(2);
    }
    if (sh.StatisticsDisplayMode) c.GraphicViewFlag = g.GraphModeOption0;
    if (resultAnalysis) takeResultAnalysisChoices(reply.value.toMap(), asPeriod);
    if (asPeriod == 0) return;
    int16_t fromWeek = 0, fromYear = 0, toWeek = 0, toYear = 0;
    if (weeks.size() != 2 || !core::parseTypedWeek(weeks[0], fromWeek, fromYear) ||
        !core::parseTypedWeek(weeks[1], toWeek, toYear))
        return;
    const int32_t first = core::GetAbsWeek(fromYear, c.IndexBaseYear, fromWeek);
    const int32_t last = core::GetAbsWeek(toYear, c.IndexBaseYear, toWeek);
    if (first > last || first < g.WeekLowerBound || last > g.WeekUpperBound) return;
    sh.RunFirstIndex = first;
    sh.RunLastIndex = last;
    c.PeriodFromText = QString::number(fromWeek) + u'/' + core::recordYearText(fromYear);
    c.PeriodToText = QString::number(toWeek) + u'/' + core::recordYearText(toYear);
}

void answerWeekInput(WeekInputController& w, const platform::Reply& reply) {
    const shell::State& sh = shell::state();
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
    if (sh.WinExpectationMode || sh.PreferredCalcMode) {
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
