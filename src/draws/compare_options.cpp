/*
 * Runs the options dialog that comes before a comparison: it lays out the controls for the current
 * mode, takes the hit threshold and writes the answers into core::state(). ShowCompareOptions
 * drives one CompareOptionsController through load, the interaction seam and then ok or esc. The
 * mode flags in shared state are read again at each step, so they must stay the same from load to
 * ok. The threshold is held twice, in field.Text and in the control table, and the text can be a
 * word instead of a number. Changes made by the code are kept apart from typed ones through
 * SkipNextEvent.
 */
#include "draws/compare_options.h"

#include <algorithm>
#include <cmath>

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"

namespace numaris::draws {

namespace {

using core::ControlProp;
using core::ControlTable;

const QString kShowWin = QStringLiteral("ShowWinOption");
const QString kFrame = QStringLiteral("WinOptionFrame");
const QString kAll = QStringLiteral("AllScheineOption");
const QString kWin = QStringLiteral("WinScheineOption");
const QString kWinlist = QStringLiteral("MakeWinlistOption");
const QString kEject = QStringLiteral("EjectPageOption");
const QString kLabel = QStringLiteral("ThresholdLabel");
const QString kPanel = QStringLiteral("ThresholdPanel");
const QString kField = QStringLiteral("ThresholdFeld");
const QString kSpin = QStringLiteral("ThresholdSpin");
const QString kOk = QStringLiteral("OkButton");
const QString kEsc = QStringLiteral("EscButton");

// Layout measures taken from the design positions: rows are 540 - 180 = 360 apart, the middle of
// the Esc button is at 810 + 300 = 1110, and the field sits 60 below the top of its panel.
constexpr int kFirstTop = 180;
constexpr int kRowStep = 540 - kFirstTop;
constexpr int kEscMiddle = 810 + 600 / 2;
constexpr int kFieldOffset = 2520 - 2460;

// Design place of one control. The name is a reference, which holds because the names are
// constants of this namespace. With option set, the control starts with Value 0.
struct Design {
    const QString& name;
    const char* caption;
    int left, top, width, height;
    bool option;
};

// Decides three things about the threshold: its lowest value, its first value and upper limit in
// load, and whether ok raises a value below 3.
bool statisticsGroup() {
    return core::state().CommandGroup == 5000;
}

// Reads the leading number of a text; text without one, such as "Keine" or "Alle", gives 0. The
// clamp to 2e9 either way keeps the conversion inside 32 bits.
int32_t intOfText(const QString& text) {
    return rt::CLng(std::clamp(rt::Val(text.trimmed()), -2.0e9, 2.0e9));
}

int topOf(const ControlTable& t, const QString& control) {
    return t.get(control, ControlProp::Top).toInt();
}

}  // namespace

bool CompareOptionsController::checked(const QString& control) const {
    return controls_.checked(control);
}

void CompareOptionsController::setChecked(const QString& control, bool on) {
    controls_.setChecked(control, on);
}

bool CompareOptionsController::visible(const QString& control) const {
    return controls_.visible(control);
}

bool CompareOptionsController::enabled(const QString& control) const {
    return controls_.enabled(control);
}

// The field has an Enabled flag of its own beside the one in the table, so both are set here.
void CompareOptionsController::setEnabled(const QString& control, bool on) {
    controls_.set(control, ControlProp::Enabled, on);
    if (control == kField) field.Enabled = on;
}

void CompareOptionsController::showText(const QString& text) {
    field.Text = text;
    controls_.set(kField, ControlProp::Value, text);
}

// Builds the table afresh, then works in numbered steps: which rows the mode shows, where they
// move, the threshold's first value, and last the form height from the lowest row in use.
void CompareOptionsController::load() {
    const core::State& c = core::state();
    controls_ = ControlTable();
    controls_.set(QString(), ControlProp::Width, 7065);
    controls_.set(QString(), ControlProp::Height, 2910);
    const Design designs[] = {
        {kShowWin, "&Gewinnauswertung anzeigen", 240, 180, 4635, 255, true},
        {kFrame, "", 480, 540, 3195, 1095, false},
        {kAll, "Alle &Scheine anzeigen", 120, 300, 3015, 255, true},
        {kWin, "Nur &Gewinnscheine anzeigen", 120, 660, 3015, 255, true},
        {kWinlist, "&Konsolidierte Gewinnliste auf Drucker erstellen", 240, 1740, 4905, 255, true},
        {kEject, "Für jeden Schein &neue Seite beginnen", 240, 2100, 4935, 255, true},
        {kLabel, "", 240, 2460, 3855, 255, false},
        {kPanel, "", 4140, 2460, 600, 300, false},
        {kField, "", 4185, 2520, 510, 195, true},
        {kSpin, "", 4815, 2430, 375, 375, false},
    };
    for (const Design& d : designs) {
        controls_.add(d.name, {ControlProp::Caption, ControlProp::Visible, ControlProp::Value,
                               ControlProp::ForeColor, ControlProp::Left, ControlProp::Top,
                               ControlProp::Width, ControlProp::Height, ControlProp::Enabled});
        controls_.setCaption(d.name, QString::fromUtf8(d.caption));
        controls_.set(d.name, ControlProp::Left, d.left);
        controls_.set(d.name, ControlProp::Top, d.top);
        controls_.set(d.name, ControlProp::Width, d.width);
        controls_.set(d.name, ControlProp::Height, d.height);
        controls_.set(d.name, ControlProp::Visible, true);
        controls_.set(d.name, ControlProp::Enabled, true);
        if (d.option) controls_.set(d.name, ControlProp::Value, 0);
    }
    // Has to follow the loop, which gave the field the Value 0 like the option controls.
    showText(QStringLiteral("6"));
    for (const QString& b : {kOk, kEsc}) {
        controls_.add(b, ControlTable::buttonProps());
        controls_.set(b, ControlProp::Left, 5400);
        controls_.set(b, ControlProp::Top, b == kOk ? 135 : 810);
        controls_.set(b, ControlProp::Width, 1500);
        controls_.set(b, ControlProp::Height, 600);
        controls_.set(b, ControlProp::Visible, true);
    }
    // The fresh EntryField drops the text showText just put in, so the text is set again; the
    // table still has it.
    field = core::EntryField{};
    field.Name = kField;
    field.Text = QStringLiteral("6");
    panel = core::EntryField{};
    panel.Kind = core::ControlKind::Panel;
    panel.Name = kPanel;
    closed = accepted = false;

    // 1.
    core::SetStandardButtons(controls_);
    // Fixed here for the life of the dialog: activate and ShowCompareOptions ask thresholdRow
    // rather than the flags alone.
    thresholdRow = core::state().HypotheticalEvaluation || c.ThresholdOnlyOptions || c.HalvoSystemActive;
    for (const QString& n : {kLabel, kPanel, kField, kSpin})
        controls_.set(n, ControlProp::Visible, thresholdRow);
    // One more than a game has numbers, so 7 for a game of 6. In hypothetical mode that top value
    // is shown as "Keine". Step 4 lowers the limit for statistics.
    MaxThreshold = c.NumbersPerGame + 1;
    controls_.setCaption(QString(), core::state().CommandTitle);
    core::SetWinOptionCaptions(controls_);
    // The trailing blank of the design caption goes; " anzeigen" follows.
    controls_.setCaption(kAll, QStringLiteral("Alle &Scheine") + QStringLiteral(" anzeigen"));

    int lastTop = 0;
    int rowTop = kFirstTop;
    if (core::state().DrawEvaluationMode) {
        // 2.
        setChecked(kShowWin, !serviceState().PrintWithoutDetails);
        controls_.set(kWinlist, ControlProp::Visible, !c.GluecksspiraleGame);
        EnableWinOptions(checked(kShowWin));
        setChecked(kAll, true);
        setChecked(kWin, false);
        lastTop = topOf(controls_, kEject);
        // An analysis has no choice between all and winning tickets, so the frame goes and the win
        // list option moves up to the second row, 540.
        if (core::state().AnalysisMode) {
            controls_.set(kFrame, ControlProp::Visible, false);
            controls_.set(kShowWin, ControlProp::Visible,
                          !core::state().WinAnalysisMode &&
                              (core::state().ScreenOutput || core::state().PrinterRequested ||
                               core::state().HypotheticalEvaluation));
            controls_.set(kWinlist, ControlProp::Top, kFirstTop + kRowStep);
            lastTop = topOf(controls_, kWinlist);
        } else if (!core::state().CompareStandardGames && !core::state().OwnSystemsOnly) {
            lastTop = topOf(controls_, kWinlist);
        }
        // On the printer the page option takes the place of the win list option. This comes after
        // the analysis branch because it reads the top that branch may have changed: 1740
        // normally, 540 in an analysis.
        if (core::state().PrinterRequested) {
            controls_.set(kWinlist, ControlProp::Visible, false);
            controls_.set(kEject, ControlProp::Top, topOf(controls_, kWinlist));
            lastTop = topOf(controls_, kEject);
        }
        controls_.set(kEject, ControlProp::Visible,
                      core::state().CompareStandardGames || core::state().OwnSystemEvalMode);
        if (thresholdRow) {
            // The row gets a line of its own below the win option; what stood there moves down.
            rowTop = kFirstTop + kRowStep;
            // Rows at 540 or below move down by 360: the frame to 900, the win list from 1740 to
            // 2100, the page option from 2100 to 2460. The two ticket options keep their tops,
            // which count from the frame.
            for (const QString& n : {kFrame, kWinlist, kEject})
                if (topOf(controls_, n) >= rowTop)
                    controls_.set(n, ControlProp::Top, topOf(controls_, n) + kRowStep);
            lastTop += kRowStep;
        }
    } else {
        // 3.
        const systems::State& sys = systems::state();
        // Outside a draw evaluation the win option is offered just for this case. It then stands
        // at 720 with the threshold row above it at 360; otherwise the threshold row stays at 180.
        const bool winOption =
            generation::serviceState().ExcludeDrawnRows && !sys.NormalPlayFlag && !sys.FullSystemPlayFlag;
        controls_.set(kShowWin, ControlProp::Visible, winOption);
        if (winOption) {
            controls_.set(kShowWin, ControlProp::Top, 2 * kRowStep);
            setChecked(kShowWin, false);
            rowTop = kRowStep;
        }
        for (const QString& n : {kFrame, kWinlist, kEject}) controls_.set(n, ControlProp::Visible, false);
        // The buttons reach lower than the rows here, so they decide the height: 1110 + 360 + 600
        // = 2070.
        lastTop = kEscMiddle;
    }

    // 4.
    if (thresholdRow) {
        for (const QString& n : {kLabel, kPanel, kSpin}) {
            controls_.set(n, ControlProp::Top, rowTop);
            setEnabled(n, true);
        }
        controls_.set(kField, ControlProp::Top, rowTop + kFieldOffset);
        setEnabled(kField, true);
        // Statistics start at 4 in hypothetical mode, else at half the numbers, with halves going
        // to the even neighbour: 7 gives 4, 5 gives 2. Other runs start with the threshold of the
        // last comparison, or with the numbers per game when that is 0.
        int32_t value = 0;
        if (statisticsGroup() || core::state().FrequentCombinationsMode) {
            value =
                core::state().HypotheticalEvaluation ? 4 : int32_t(std::nearbyint(c.NumbersPerGame / 2.0));
            MaxThreshold = c.NumbersPerGame;
        } else {
            value = core::state().CompareThreshold != 0 ? core::state().CompareThreshold : c.NumbersPerGame;
        }
        SetThresholdText(value);
        QString label;
        // The captions depend on whether the win option is visible, so this waits until steps 2
        // and 3 have settled that.
        core::SetCompareOptionCaptions(&controls_, label, visible(kShowWin));
        controls_.setCaption(kLabel, label);
    }

    // 5.
    if (lastTop != 0)
        controls_.set(QString(), ControlProp::Height, std::max(lastTop, kEscMiddle) + kRowStep + 600);
}

// With the Halvo flag alone the row is shown but does not take the focus.
void CompareOptionsController::activate() {
    if (thresholdRow && (core::state().HypotheticalEvaluation || core::state().ThresholdOnlyOptions)) {
        field.HasFocus = true;
        fieldFocus();
    }
}

// Lowest value for stepping and typing. In threshold-only statistics the caller hands it over as
// text in CompareOptionsTag.
int32_t CompareOptionsController::GetThresholdMinimum() const {
    const core::State& c = core::state();
    if (statisticsGroup() && !core::state().HypotheticalEvaluation) {
        if (!c.ThresholdOnlyOptions) return 2;
        return intOfText(core::state().CompareOptionsTag);
    }
    return c.HalvoSystemActive ? 1 : 3;
}

// Below 3 the text is "Alle", except that threshold-only and Halvo runs show the number unless the
// mode is hypothetical. In a game of 6, the value 7 reads "Keine" in hypothetical mode and "7"
// otherwise.
void CompareOptionsController::SetThresholdText(int32_t value) {
    const core::State& c = core::state();
    const bool hypothetical = core::state().HypotheticalEvaluation;
    QString text;
    if (value < 3 && ((!c.ThresholdOnlyOptions && !c.HalvoSystemActive) || hypothetical))
        text = QStringLiteral("Alle");
    else if (value > c.NumbersPerGame && hypothetical)
        text = QStringLiteral("Keine");
    else
        text = rt::Str(value).trimmed();
    // A change event raised by showText is thereby ignored in thresholdChanged. The flag is
    // cleared afterwards as well, since a text that raises no event would leave it set and swallow
    // the next typed change.
    core::state().SkipNextEvent = true;
    showText(text);
    core::state().SkipNextEvent = false;
    core::SelectAllText(field);
}

// FocusByMouse stays set during the step so that fieldLostFocus leaves the colours alone.
void CompareOptionsController::StepThreshold(int16_t step) {
    core::InputState& in = core::input();
    shell::processPendingEvents();
    in.FocusByMouse = true;
    field.HasFocus = true;
    const int32_t lowest = GetThresholdMinimum();
    int32_t value = 0;
    // "Keine" has no number to count from, so the step is not applied and the lowest value
    // follows.
    if (core::state().HypotheticalEvaluation &&
        field.Text.trimmed().compare(QLatin1String("Keine"), Qt::CaseInsensitive) == 0)
        value = lowest;
    else
        value = std::max(intOfText(field.Text), lowest) + step;
    if (value > MaxThreshold)
        value = lowest;
    else if (value < lowest)
        value = MaxThreshold;
    SetThresholdText(value);
    in.FocusByMouse = false;
}

// Takes typed text into both copies first, then checks it. An empty field passes, so that a number
// can be deleted and typed anew.
void CompareOptionsController::thresholdChanged(const QString& text) {
    core::State& c = core::state();
    field.Text = text;
    controls_.set(kField, ControlProp::Value, text);
    if (c.SkipNextEvent) {
        c.SkipNextEvent = false;
        return;
    }
    const int32_t lowest = GetThresholdMinimum();
    if (!text.trimmed().isEmpty()) {
        const int32_t value = intOfText(text);
        if (value < lowest || value > MaxThreshold) {
            // The message takes a 16-bit lower limit, hence the clamp.
            core::SetRangeMessage(static_cast<int16_t>(std::clamp<int32_t>(lowest, INT16_MIN, INT16_MAX)),
                                  MaxThreshold);
            // Places the notice below the panel: with the row at 540 and a panel height of 300
            // this is 100 + 540 + 300 + 325 = 1265, plus the dialog's own top.
            const int position = 100 + topOf(controls_, kPanel) +
                                 controls_.get(kPanel, ControlProp::Height).toInt() + 325 + dialogTop;
            core::ShowMessage(static_cast<int16_t>(std::clamp(position, 100, 32767)), 1,
                              QStringLiteral("HINWEIS"), 0, 2, -1);
            // Falls back to the numbers per game, again with the change event suppressed so that
            // the check does not run on the code's own text.
            if (c.AnswerFlag == -1) {
                c.SkipNextEvent = true;
                showText(rt::Str(int32_t(c.NumbersPerGame)).trimmed());
                c.SkipNextEvent = false;
            }
        }
    }
    core::input().KeepSelection = true;
}

// In hypothetical mode the win option switches the threshold row and nothing else; otherwise it
// switches the two ticket options, which stay disabled in a win analysis.
void CompareOptionsController::EnableWinOptions(bool value) {
    if (core::state().HypotheticalEvaluation) {
        for (const QString& n : {kLabel, kPanel, kField, kSpin}) setEnabled(n, value);
        return;
    }
    const bool on = value && !core::state().WinAnalysisMode;
    setEnabled(kAll, on);
    setEnabled(kWin, on);
    if (core::state().CompareStandardGames) setEnabled(kEject, on);
}

// EnableWinOptions sets the same control, so whichever option was clicked last decides.
void CompareOptionsController::winlistClicked(bool value) {
    if (core::state().CompareStandardGames) setEnabled(kEject, value);
}

void CompareOptionsController::HighlightThresholdField() {
    const core::State& c = core::state();
    for (core::EntryField* f : {&field, &panel}) {
        f->BackColor = c.FocusBackColor;
        f->ForeColor = c.FocusForeColor;
    }
    field.HasFocus = true;
}

// After a click HighlightThresholdField has already set the colours, so just the text is selected.
void CompareOptionsController::fieldFocus() {
    const core::State& c = core::state();
    if (field.BackColor != c.FocusBackColor || field.ForeColor != c.FocusForeColor) {
        core::HighlightField(panel);
        core::HighlightField(field);
    }
    core::SelectAllText(field);
    core::RestoreNumLock();
}

void CompareOptionsController::fieldLostFocus() {
    const core::InputState& in = core::input();
    if (in.FocusByMouse || core::state().SuppressFieldCheck) return;
    core::RestoreFieldColors(panel);
    core::RestoreFieldColors(field);
}

bool CompareOptionsController::fieldKey(int16_t keyCode) {
    if (keyCode == core::keys::Up) {
        StepThreshold(1);
        return true;
    }
    if (keyCode == core::keys::Down) {
        StepThreshold(-1);
        return true;
    }
    if (keyCode == core::keys::Slash) core::input().SlashCode = keyCode;
    return false;
}

// Step 1 must come first, because step 2 tests the ShowWins it stores. A hidden win option leaves
// ShowWins as it was before the dialog.
void CompareOptionsController::ok() {
    const core::State& c = core::state();
    // 1.
    if (core::state().DrawEvaluationMode) {
        if (visible(kShowWin)) core::state().ShowWins = checked(kShowWin);
        core::state().AllTicketsOption = core::state().ShowWins && checked(kAll);
        core::state().NewPagePerTicket = visible(kEject) && checked(kEject);
        // A list option that is hidden or disabled counts as not chosen, even if its value is
        // still set.
        core::state().ListOutputMode =
            !core::state().PrinterRequested && visible(kWinlist) && enabled(kWinlist) && checked(kWinlist);
    }
    // 2. and 3.
    if ((core::state().HypotheticalEvaluation && (core::state().ShowWins || core::state().GenerateMode)) ||
        c.ThresholdOnlyOptions || c.HalvoSystemActive) {
        core::state().CompareThreshold = intOfText(field.Text);
        // "Keine" was read as 0 and becomes MaxThreshold here: 7 in a game of 6, which gives the
        // offset 7 - 3 = 4. Statistics keep a value below 3, so their offset can be negative.
        if (c.NotHalvoSystem) {
            if (!statisticsGroup() && core::state().CompareThreshold < 3)
                core::state().CompareThreshold = MaxThreshold;
            core::state().LotteryThresholdOffset = core::state().CompareThreshold - 3;
            if (visible(kShowWin)) core::state().FullSystemEvaluation = checked(kShowWin);
        }
    } else {
        // 0 stands for no threshold; the next load then proposes the numbers per game.
        core::state().CompareThreshold = 0;
        core::state().LotteryThresholdOffset = 0;
        core::state().FullSystemEvaluation = false;
    }
    closed = accepted = true;
}

// Leaves the earlier answers in shared state untouched; callers learn of the cancel from
// ContinueFlag.
void CompareOptionsController::esc() {
    core::state().ContinueFlag = 0;
    closed = true;
    accepted = false;
}

// The frame and the spin control have no text of their own and get the default status.
void CompareOptionsController::hover(const QString& control) {
    if (control == kField || control == kPanel || control == kLabel)
        shell::ExplainMinHitsEntry();
    else if (control == kShowWin)
        shell::ExplainWinDisplayToggle();
    else if (control == kWinlist)
        shell::ExplainConsolidatedList();
    else if (control == kEject)
        shell::ExplainPagePerTicket();
    else if (control == kAll)
        shell::ExplainWinAllTickets();
    else if (control == kWin)
        shell::ExplainWinTicketsOnly();
    else if (control == kOk)
        shell::ExplainOkButton();
    else if (control == kEsc)
        shell::ExplainEscButton();
    else
        shell::ShowDefaultStatus();
}

// When the dialog is skipped, the answers already in shared state and ContinueFlag stay as they
// are.
void ShowCompareOptions() {
    if (core::state().WinAnalysisMode && (core::state().PrinterRequested || core::state().GluecksspiraleGame))
        return;
    CompareOptionsController controller;
    controller.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(CompareOptionsController::kDialogName);
    prompt.title = controller.controls().caption(QString());
    prompt.value = intOfText(controller.field.Text);
    // The presenter works on this local controller through the pointer, which is valid until this
    // function returns.
    prompt.context = &controller;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // A presenter that called ok or esc itself has already stored the outcome; going on would
    // apply it a second time.
    if (controller.closed) return;
    if (!reply.accepted) {
        controller.esc();
        return;
    }
    controller.activate();
    // The reply's value stands for the field as the user left it.
    if (reply.value.isValid() && controller.thresholdRow) controller.field.Text = reply.value.toString();
    // Reads field.Text, so the reply's value has to be in place before this call.
    controller.ok();
}

}  // namespace numaris::draws
