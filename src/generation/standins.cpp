#include "generation/standins.h"

#include <QVariantMap>
#include <cstring>

#include "core/calendar.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "tickets/standins.h"
#include "tickets/state.h"

namespace numaris::generation {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadWeekInput() {
    serviceState().WeekInputLoaded = true;
}

void SetupWeekInput(int16_t asPeriod) {
    shell::recordStandIn(QStringLiteral("SetupWeekInput"), asPeriod);
    if (asPeriod == 0) return;
    auto& c = core::state();
    auto& sh = shell::state();
    const auto& g = serviceState();
    // OK with the shown period gives the whole range.
    sh.RunFirstIndex = g.WeekLowerBound;
    sh.RunLastIndex = g.WeekUpperBound;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("WeekInput");
    prompt.lines = {c.PeriodFromText, c.PeriodToText};
    prompt.value = prompt.lines;
    // The options of the running command follow the two weeks.
    for (int i = 0; i <= sh.OptionCount; ++i) prompt.lines << sh.OptionCaptions.at(i);
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (!reply.accepted) {
        c.ContinueFlag = 0;
        return;
    }
    QStringList weeks = reply.value.toStringList();
    if (reply.value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap answer = reply.value.toMap();
        weeks = answer.value(QStringLiteral("weeks"), prompt.value).toStringList();
        const QVariantList options = answer.value(QStringLiteral("options")).toList();
        for (int i = 0; i <= sh.OptionCount && i < options.size(); ++i) {
            if (static_cast<size_t>(i) >= sh.OptionValues.size())
                sh.OptionValues.resize(static_cast<size_t>(i) + 1, 0);
            sh.OptionValues[static_cast<size_t>(i)] = options[i].toBool() ? -1 : 0;
        }
    }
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

void SplitWeekYear(const QString& text) {
    int16_t week = 0, year = 0;
    if (!core::parseTypedWeek(text, week, year)) return;
    auto& c = core::state();
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
}

void LoadNumberGridForm() {
    shell::recordStandIn(QStringLiteral("VorzugsStandardZahlen"));
}

void ClearTicketRecords(int32_t count) {
    auto& g = serviceState();
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    char blank[kTicketWeekRecordLength];
    std::memset(blank, ' ', sizeof blank);
    for (int32_t r = 3; r < count; ++r)
        if (f) f->put(r, blank);
    g.LoopIndex = count < 3 ? 3 : count;
}

void SetEntryLocks(int16_t value) {
    shell::recordStandInStep(QStringLiteral("SetEntryLocks"), value);
    core::InputState& in = core::input();
    in.EntryErrorPending = in.SkipLostFocusCheck = in.SkipFocusAction = in.EntryLock4 = value != 0;
}

void MarkDigitKeyDown(int16_t keyIndex) {
    shell::recordStandInStep(QStringLiteral("MarkDigitKeyDown"), keyIndex);
    core::input().FocusByMouse = keyIndex != 12 && keyIndex != 13;
}

void CheckTicketInUse(int16_t ask, int16_t active) {
    auto& c = core::state();
    if (active == 0) {
        c.AnswerFlag = -1;
        return;
    }
    const QString title = shell::state().CommandTitle;
    c.MessageLines[1] = QStringLiteral("Schein") + c.TicketNumberText + QStringLiteral(" wird") +
                        QStringLiteral(" von einem anderen Anwender benutzt!");
    c.MessageLines[2] = QStringLiteral("(") + tickets::serviceState().LockOwnerText + QStringLiteral(")");
    c.MessageLines[3] = QString();
    if (ask != 0) {
        c.MessageLines[4] = QStringLiteral("Funktion") + QStringLiteral(" '") + title +
                            QStringLiteral("' trotzdem weiter ausführen?");
        c.MessageLines[5] = QString();
        c.MessageLines[6] =
            QStringLiteral("Gleichzeitiges Arbeiten an denselben Daten kann zu Datenverlust führen!!!!");
        core::ShowMessage(-1, 6, title, -1, 1, -1);
    } else {
        c.MessageLines[4] = QStringLiteral("Die ") + QStringLiteral("Funktion") + QStringLiteral(" '") +
                            title + QStringLiteral("' kann nicht ausgeführt werden!");
        core::ShowMessage(-1, 4, title, -1, 2, -1);
    }
    c.AnswerFlag = static_cast<int16_t>(c.AnswerFlag & ask);
}

void RunTicketCommand(int16_t index) {
    // The print menu runs its generated and standard games through here as well.
    const bool print = shell::state().PrintCommandMode;
    shell::BeginMenuCommand(print ? QStringLiteral("DruckenSub") : QStringLiteral("GenerateSub"), index);
    shell::recordStandIn(QStringLiteral("RunTicketCommand"), index);
    shell::EndMenuCommand();
}

void LoadWeekRecord(int16_t flag, int32_t weekIndex, int16_t flag2) {
    shell::recordStandIn(QStringLiteral("LoadWeekRecord"), static_cast<int16_t>(weekIndex));
    (void)flag;
    (void)flag2;
}

}  // namespace numaris::generation
