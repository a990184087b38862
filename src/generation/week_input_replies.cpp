// What a presenter that only answers gives the draw-week dialog (no window drove it): the weeks
// and choices of its reply, taken as the reply describes them (see week_input.h).
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::generation {

namespace {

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

void takeCompareWeekReply(const platform::Reply& reply, int32_t index) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& g = serviceState();
    auto& d = draws::serviceState();
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    QVariantMap answer;
    if (reply.value.typeId() == QMetaType::QVariantMap)
        answer = reply.value.toMap();
    else if (reply.value.isValid())
        answer.insert(QStringLiteral("week"), reply.value.toString());
    g.DialogRestartRequest = answer.value(QStringLiteral("restart")).toBool();
    int16_t week = 0, year = 0;
    if (core::parseTypedWeek(answer.value(QStringLiteral("week")).toString(), week, year) && week >= 1 &&
        week <= core::GetWeeksInYear(year)) {
        // Also a week before the index base (a historical week).
        index = core::GetAbsWeek(year, c.IndexBaseYear, week);
        makeWeekCurrent(week, year);
    } else {
        core::SetCurrentDrawWeek(index);
    }
    d.CurrentIndex = index;
    // The options by their captions.
    const QVariantList options = answer.value(QStringLiteral("options")).toList();
    for (int i = 0; i <= sh.OptionCount; ++i) {
        if (static_cast<size_t>(i) >= sh.OptionValues.size()) sh.OptionValues.resize(size_t(i) + 1, 0);
        if (i < options.size()) sh.OptionValues[size_t(i)] = options[i].toBool() ? -1 : 0;
        const QString caption = sh.OptionCaptions.at(i);
        const bool on = sh.OptionValues[size_t(i)] != 0;
        if (caption == QStringLiteral("Ausgabe auf Bildschi&rm"))
            sh.ScreenOutput = on;
        else if (caption == QStringLiteral("Ausgabe auf &Drucker"))
            sh.PrinterRequested = on;
        else if (caption == QStringLiteral("Beim Druck Auswertungs&details zeigen"))
            d.PrintWithoutDetails = !on;
        else if (caption == QStringLiteral("&Gewinnquotenabfrage"))
            sh.PayoutEntrySkipped = !on;
        else if (caption.startsWith(QStringLiteral("Alle &Scheine")) && on)
            sh.RunFirstTicket = 1, sh.RunLastTicket = c.HighestTicketNumber;
        else if (caption.startsWith(QStringLiteral("Alle S&ysteme")) && on)
            sh.RunFirstGameType = 1, sh.RunLastGameType = c.GameTypeLimit;
    }
    const QVariantList tickets = answer.value(QStringLiteral("tickets")).toList();
    if (tickets.size() == 2) {
        sh.RunFirstTicket = tickets[0].toInt();
        sh.RunLastTicket = tickets[1].toInt();
    }
    const QVariantList types = answer.value(QStringLiteral("gameTypes")).toList();
    if (types.size() == 2) {
        sh.RunFirstGameType = static_cast<int16_t>(types[0].toInt());
        sh.RunLastGameType = static_cast<int16_t>(types[1].toInt());
    }
    sh.TicketRangeRun = sh.RunFirstTicket != sh.RunLastTicket;
    sh.GameTypeRangeRun = sh.RunFirstGameType != sh.RunLastGameType;
    sh.MultiTicketRun = sh.MultiTicketRun || sh.TicketRangeRun;
}

}  // namespace numaris::generation
