// The pieces from which each use of the draw-week dialog is set up: run ranges, week rows, their
// labels and date lines, and the option boxes.
#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/state.h"

namespace numaris::generation {

namespace {

using core::ControlProp;

QString rowControl(const char* name, int index) {
    return core::indexed(QString::fromLatin1(name), index);
}

}  // namespace

// Writes only to shared state, so it can run without a dialog. The three range flags are cleared
// even when the ranges set below span several tickets or game types.
void WeekInputController::ResetRunRanges() {
    const core::State& c = core::state();
    core::state().TicketRangeRun = false;
    core::state().GameTypeRangeRun = false;
    core::state().GameFormRangeRun = false;
    const bool ownSystems = core::state().OwnSystemsOnly || core::state().PrintOwnSystemsMode;
    // More than one ticket must exist, and the command must be one that works across tickets;
    // otherwise first and last both become the current ticket.
    const bool allTickets =
        c.HighestTicketNumber > 1 &&
        (core::state().CompareStandardGames || ownSystems || core::state().PrintCommandMode ||
         (core::state().GameListMode && !core::state().OwnSystemListMode) ||
         (core::state().AnalysisMode && !core::state().HypotheticalEvaluation &&
          !core::state().OwnSystemAnalysisMode));
    if (allTickets) {
        const auto& g = serviceState();
        // The kept range counts only if it lies wholly within 1 to HighestTicketNumber and is not
        // reversed. With 6 tickets, a kept 2 to 4 is used, while 3 to 8 is dropped and gives 1 to
        // 6.
        const bool kept = g.KeptFirstTicket >= 1 && g.KeptFirstTicket <= g.KeptLastTicket &&
                          g.KeptLastTicket <= c.HighestTicketNumber;
        core::state().RunFirstTicket = kept ? g.KeptFirstTicket : 1;
        core::state().RunLastTicket = kept ? g.KeptLastTicket : c.HighestTicketNumber;
        const bool currentType = c.GluecksspiraleGame || ownSystems;
        core::state().RunFirstGameType = currentType ? c.GameType : int16_t(1);
        core::state().RunLastGameType = currentType ? c.GameType : c.GameTypeLimit;
    } else {
        // The ticket number comes from the first five characters of the folder name, so "00012"
        // gives 12.
        const auto ticket = static_cast<int32_t>(rt::Val(c.TicketFolder.left(5)));
        core::state().RunFirstTicket = ticket;
        core::state().RunLastTicket = ticket;
        core::state().RunFirstGameType = c.GameType;
        core::state().RunLastGameType = c.GameType;
    }
    core::state().RunFirstGameForm = c.GameForm;
    core::state().RunLastGameForm = c.GameForm;
}

// `top` is a running position shared by the rows: a hidden row leaves it alone, so the next one
// moves up into its place. A shown row adds 405 + 506 = 911 twips.
void WeekInputController::ShowWeekRow(int index, bool visible, int& top) {
    for (const char* n : {"WeekLabel", "WeekPanel", "WeekFeld", "WeekSpin", "WeekText"})
        controls_.set(rowControl(n, index), ControlProp::Visible, visible);
    if (!visible) return;
    // The panel starts at 270 + 1485 = 1755, the field inside it at 1845 and the spinner at 2970,
    // 75 past the panel's right edge.
    const int panelLeft = kLeftMargin + kWeekPanelOffset;
    const auto place = [&](const char* n, int left, int at) {
        controls_.set(rowControl(n, index), ControlProp::Left, left);
        controls_.set(rowControl(n, index), ControlProp::Top, at);
    };
    place("WeekLabel", kLeftMargin, top);
    place("WeekPanel", panelLeft, top);
    place("WeekFeld", panelLeft + kInset, top + kInset);
    place("WeekSpin", panelLeft + kWeekSpinOffset, top);
    top += kPitch;
    place("WeekText", kLeftMargin, top);
    top += kNumberRowStep;
}

void WeekInputController::EnableWeekRow(int index, bool enabled) {
    for (const char* n : {"WeekPanel", "WeekLabel", "WeekSpin", "WeekText", "WeekFeld"})
        controls_.set(rowControl(n, index), ControlProp::Enabled, enabled);
}

// `index` only picks the caption. The week comes from the shared digits, so they must hold this
// row's week before the call.
void WeekInputController::ShowWeekDateText(int index) {
    core::State& c = core::state();
    int16_t week = 0, year = 0;
    bool okWeek = false, okYear = false;
    week = static_cast<int16_t>(c.CurrentWeekDigits.trimmed().toInt(&okWeek));
    year = static_cast<int16_t>(c.CurrentYearDigits.trimmed().toInt(&okYear));
    // A failure leaves the caption as it was.
    if (!okWeek || !okYear || week < 1 || week > core::GetWeeksInYear(year)) return;
    // Written only after the checks, so a rejected entry such as week 0 leaves the shared week
    // unchanged. The conversion is not handed the week, and its result is read back from WorkText.
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    core::ConvertDrawDate(0);
    controls_.setCaption(rowControl("WeekText", index), c.WorkText + QStringLiteral(" "));
}

// Outside period mode the second row's label and the ChangeButton caption stay as they are, so
// that caption must be set before this call, because the width below is measured from it.
void WeekInputController::SetWeekRowLabels() {
    const core::State& c = core::state();
    const bool period = core::state().WeekInputPeriodMode;
    controls_.setCaption(rowControl("WeekLabel", 0), period ? QStringLiteral("&Beginn: ") : c.DrawWeekLabel);
    if (period) {
        controls_.setCaption(rowControl("WeekLabel", 1), QStringLiteral("&Ende: "));
        QString change = QStringLiteral("&Gesamtbereich");
        if (core::state().PaymentCommand)
            change = shell::commandMap().BookPaymentsCommand ? QStringLiteral("&Zahlungseing.")
                                                             : QStringLiteral("&Stornieren");
        controls_.setCaption(QStringLiteral("ChangeButton"), change);
    }
    // The change button is as wide as the column, or as its caption needs ("&Gesamtbereich").
    const QString changeCaption = controls_.caption(QStringLiteral("ChangeButton"));
    // The "&" marks the access key and is not drawn, so it is left out of the measurement.
    const int captionWidth = static_cast<int>(std::lround(core::messageTextWidth(
        QStringLiteral("MS Sans Serif"), 8.25, true, QString(changeCaption).remove(u'&'))));
    controls_.set(
        QStringLiteral("ChangeButton"), ControlProp::Width,
        std::max(controls_.get(QStringLiteral("OkButton"), ControlProp::Width).toInt(), captionWidth + 180));
    for (int i = 0; i < 2; ++i)
        controls_.set(rowControl("WeekLabel", i), ControlProp::ForeColor, c.FocusForeColor);
}

// OptionCount is the highest index, not a count: 2 shows three boxes, and -1 shows none and leaves
// `lastTop` at `top`. OptionCaptions needs an entry for every shown box.
void WeekInputController::LayoutOptionBoxes(int top, int& lastTop) {
    int width = 0;
    lastTop = top;
    for (int i = 0; i < kOptionBoxes; ++i) {
        const QString box = rowControl("WO", i);
        const bool shown = i <= core::state().OptionCount;
        controls_.set(box, ControlProp::Visible, shown);
        if (!shown) continue;
        const QString caption = core::state().OptionCaptions.at(i);
        // The value list may be shorter than the captions; a missing value leaves the box cleared.
        const int16_t value = i < static_cast<int>(core::state().OptionValues.size())
                                  ? core::state().OptionValues[i]
                                  : int16_t(0);
        controls_.set(box, ControlProp::Value, value != 0 ? -1 : 0);
        controls_.setCaption(box, caption);
        const int textWidth = static_cast<int>(std::lround(core::messageTextWidth(
            QStringLiteral("MS Sans Serif"), 8.25, true, QString(caption).remove('&'))));
        // The maximum carries on from box to box: text widths 900, 1400 and 1100 give boxes of
        // 1050, 1550 and 1550.
        width = std::max(textWidth + 150, width);
        controls_.set(box, ControlProp::Width, width);
        controls_.set(box, ControlProp::Left, kLeftMargin);
        controls_.set(box, ControlProp::Top, top + i * kPitch);
        // This is the last box's top, not its lower edge: three boxes from 1000 end with 1810.
        lastTop = top + i * kPitch;
    }
}

}  // namespace numaris::generation
