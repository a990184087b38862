// The draw-week dialog for each use: the set-up of rows, options, frames and buttons for the running
// command, the Activate handler, the number rows, the option dependencies, the participation boxes,
// the buttons and what OK leaves for the caller.
#include <QPoint>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/catalogue_tickets.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/messagebox.h"
#include "core/startup.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/entry_locks.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "generation/week_texts.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/function_flags.h"
#include "shell/game_choice.h"
#include "shell/menu_handlers.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/choose_system.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/member_file.h"
#include "tickets/personal_data.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

using core::ControlProp;
using core::ControlTable;

// Top of the first row. setUp() starts y here and returns to it when standard output hides the
// week row, so the number rows then begin at the dialog's top edge.
constexpr int kHalfPitch = 202;  // CInt(405 / 2), halves to the even number
constexpr int kButtonLeft = 4200, kButtonWidth = 1215, kButtonHeight = 375, kButtonStep = 495;
// With kOkTop 240 and kButtonStep 495, the third button place is 240 + 2 * 495 = 1230.
// SpielformButton moves up to that place when ChangeButton is hidden and otherwise keeps its own
// 2115.
constexpr int kOkTop = 240, kSpielformDesignTop = 2115, kFormWidth = 5700;
constexpr int kFrameWidth = 2400;

QString at(const char* name, int index) {
    return core::indexed(QString::fromLatin1(name), index);
}
// Joins a row name and a part to make the control's name: "Duration" and "Feld" give
// "DurationFeld". The handlers and ok() look the controls up by these joined names, so a renamed
// row or part has to change everywhere.
QString rowPart(const QString& row, const char* part) {
    return row + QString::fromLatin1(part);
}

// The three number rows share one build: Label, Panel, Feld and Spin. Dummy is the third row; its
// meaning (games, stake factor or run length) is chosen anew in step 12 of setUp().
const char* const kRows[] = {"Duration", "Runs", "Dummy"};

// The '&' that marks the access key is removed before measuring, because it takes no room in the
// drawn caption.
int textWidth(const QString& caption) {
    return static_cast<int>(std::lround(
        core::messageTextWidth(QStringLiteral("MS Sans Serif"), 8.25, true, QString(caption).remove(u'&'))));
}

// A typed number: its digits read as Val does, held in the range of a 16-bit field.
int32_t fieldValue(const QString& text) {
    // The clamp works on the double, before the narrowing, so a long entry cannot wrap round:
    // "70000" gives 32767. Text without leading digits reads as 0. Because the result fits 16
    // bits, ok() can cast it to int16_t without a further check.
    return static_cast<int32_t>(std::clamp(rt::Val(text.trimmed()), -32768.0, 32767.0));
}

}  // namespace

// Builds the controller on first use and hands out the same one afterwards. Since it lives on from
// one dialog to the next, setUp() has to put back whatever the last use left in controls and
// flags. The reference stays good only while somebody holds the shared pointer; filterButton()
// swaps it for a time.
WeekInputController& weekInput() {
    ServiceState& g = serviceState();
    if (!g.WeekInputForm) {
        g.WeekInputForm = std::make_shared<WeekInputController>();
        g.WeekInputForm->load();
    }
    return *g.WeekInputForm;
}

void LoadWeekInput() {
    weekInput();
    serviceState().WeekInputLoaded = true;
}

// Any non-zero value counts as ticked; setBox() writes -1 for on and 0 for off, the values the
// option arrays use too.
bool WeekInputController::checked(const QString& control) const {
    return controls_.get(control, ControlProp::Value).toInt() != 0;
}

// Stores the tick and leaves the dependencies alone. A click goes through optionClicked(), which
// stores the tick here and then lets ApplyOptionDependencies() adjust the other controls.
void WeekInputController::setBox(const QString& control, bool on) {
    controls_.set(control, ControlProp::Value, on ? -1 : 0);
}

// Finds an option by its whole caption, '&' included, because its position changes with the
// command. OptionCount is the index of the last entry, not a number of entries: -1 means no
// options, 2 means entries 0 to 2. A caption reworded in the option table but not here returns -1
// and so counts as not offered.
int WeekInputController::optionEntry(const QString& caption) {
    for (int i = 0; i <= core::state().OptionCount && i < kOptionBoxes; ++i)
        if (core::state().OptionCaptions.at(i) == caption) return i;
    return -1;
}

// An option that is not in the list reads as unticked. Visibility plays no part here; ok() has its
// own shownEntry for the cases where a hidden box must not count.
bool WeekInputController::entryTicked(const QString& caption) const {
    const int i = optionEntry(caption);
    return i >= 0 && checked(at("WO", i));
}

// Returns the text as typed, blanks included and possibly empty; fieldValue() and CheckChange()
// trim it themselves.
QString WeekInputController::numberText(const QString& row) const {
    return controls_.get(rowPart(row, "Feld"), ControlProp::Value).toString();
}

// Writes caption and value straight into the controls, so no range check runs. The row's limit
// (DurationMax, RunsMax or ThirdFieldMax) is separate and has to be set by the caller along with
// the value.
void WeekInputController::setNumberRow(const char* row, const QString& caption, int value) {
    const QString r = QString::fromLatin1(row);
    controls_.setCaption(rowPart(r, "Label"), caption);
    controls_.set(rowPart(r, "Feld"), ControlProp::Value, QString::number(value));
}

// Places the four parts of a row at top and moves top on by one row step, so the order of the
// calls is the order on screen: Dummy, then Duration, then Runs. A row that is not placed leaves
// no gap. The entry field sits kInset below its panel's edge.
void WeekInputController::placeNumberRow(const char* row, int& top) {
    const QString r = QString::fromLatin1(row);
    const core::State& c = core::state();
    controls_.set(rowPart(r, "Label"), ControlProp::Top, top);
    controls_.set(rowPart(r, "Panel"), ControlProp::Top, top);
    controls_.set(rowPart(r, "Feld"), ControlProp::Top, top + kInset);
    controls_.set(rowPart(r, "Spin"), ControlProp::Top, top);
    controls_.set(rowPart(r, "Label"), ControlProp::ForeColor, c.FocusForeColor);
    controls_.set(rowPart(r, "Feld"), ControlProp::ForeColor, c.InputTextColor);
    top += kNumberRowStep;
}

// Rebuilds the whole dialog for the running command; asPeriod other than 0 asks for a from and a
// to week. It returns false when the person stops at the period notice, and then the dialog must
// not be shown. On true, ControlsUpdating is still set: activate() clears it, and a caller that
// does not go on to activate() has to clear it itself.
bool WeekInputController::setUp(int16_t asPeriod) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& g = serviceState();
    const draws::ServiceState& d = draws::serviceState();
    tickets::State& t = tickets::state();
    ++setUps;
    // The controller is reused, so the result of the last dialog must go. The callers read closed
    // to see whether the presenter already finished the dialog, and accepted to decide whether the
    // command goes on.
    closed = accepted = false;
    // 1.
    ResetRunRanges();
    shell::HideXplain();
    DrawDateWithWord = true;
    core::state().WeekInputPeriodMode = asPeriod != 0;
    // While this is set, numberTyped() only stores its text and ApplyOptionDependencies() returns
    // at once, so filling the controls does not set off checks on a half-built dialog.
    c.ControlsUpdating = true;
    if (core::state().GenerateMode || core::state().DrawCompareMode ||
        (core::state().AnalysisMode && !core::state().HypotheticalEvaluation))
        core::ResetCountArrays();
    const bool period = asPeriod != 0;
    const bool analysisRange =
        (core::state().GameListMode || core::state().AnalysisMode) && !core::state().HypotheticalEvaluation;
    // These commands work on one given week: the generation options are withheld, the Runs row is
    // hidden, and the run length shown is the stored RunLengthWeeks instead of the default.
    const bool singleWeekEdit = core::state().ChangeExtraLotteryMode || core::state().QuotenEditCommand ||
                                core::state().DeleteGameMode || core::state().DeleteDrawMode;
    const bool standardOutput = core::state().PrintStandardMode || core::state().StandardListMode;
    // When this holds, step 10 jumps past the row layout, Duration stays hidden, and the third row
    // is off as well, since thirdRow includes the negation of this flag.
    const bool noRunRows = core::state().DeleteDrawMode || core::state().CommandId == 4009 || c.WeekOnlyInput;
    const bool thirdRow = (core::state().PrintStandardMode || core::state().OwnSystemsOnly ||
                           (c.SaarlandActive && c.OnlineTicketMode && core::state().GenerateMode)) &&
                          !noRunRows;
    // The third row can be visible yet locked. In the run-length case it then shows 1 with a limit
    // of 1, so value and limit agree.
    const bool thirdEnabled =
        thirdRow && !(c.OnlineTicketMode && c.AuswahlwetteGame &&
                      (c.CountryNumber == 1 || c.CountryNumber == 3 || c.SaarlandActive));
    const bool participation = core::state().SyndicateCommand && !core::state().PaymentCommand;
    // The commands for which the Duration and Runs rows make sense at all. Both rows are tied to
    // it in steps 10 and 14, next to their own conditions.
    const bool hasRun = core::state().GenerateMode || core::state().PrintCommandMode ||
                        core::state().StandardListMode || core::state().CompareStandardGames ||
                        core::state().WinExpectationMode || core::state().PreferredCalcMode ||
                        core::state().OwnSystemEvalMode || core::state().OwnSystemListMode ||
                        sh.FilterTestMode || core::state().DeleteGameMode ||
                        core::state().ChangeExtraLotteryMode || (period && analysisRange);
    // Decides what the two number rows mean in step 10: first and last ticket when true, otherwise
    // run length in weeks and number of rows. ok() has to read the fields back in the same sense.
    const bool ticketRange = core::state().PrintCommandMode || core::state().CompareStandardGames ||
                             core::state().OwnSystemsOnly || analysisRange;
    // Here Duration and Runs carry the two percentage thresholds instead of weeks, rows or
    // tickets.
    const bool percents = core::state().WinExpectationMode || core::state().PreferredCalcMode;
    PeriodRows = period;
    // 2.
    for (const char* part : {"Label", "Panel", "Feld", "Spin"}) {
        controls_.set(rowPart(QStringLiteral("Dummy"), part), ControlProp::Visible, thirdRow);
        controls_.set(rowPart(QStringLiteral("Dummy"), part), ControlProp::Enabled, thirdEnabled);
    }
    // 3.
    g.RunsFieldIsGames =
        core::state().OwnSystemEvalMode || core::state().OwnSystemListMode || sh.FilterTestMode;
    // 5.
    for (int i = 0; i < kOptionBoxes; ++i) {
        // Clears the traces of the last use: ApplyOptionDependencies() may have locked boxes, and
        // another command may have shown more of them.
        controls_.set(at("WO", i), ControlProp::Enabled, true);
        controls_.set(at("WO", i), ControlProp::Visible, false);
        setBox(at("WO", i), false);
    }
    // Box 7 is lent to the extra choice "Prüf-&Zeitraum ändern", which ApplyOptionDependencies()
    // captions, places and shows when the historical wins are ticked. An old caption must not
    // survive into the next command.
    controls_.setCaption(at("WO", 7), QString());
    controls_.set(QStringLiteral("PartnershipModeFrame"), ControlProp::Visible, participation);
    controls_.set(QStringLiteral("PartnershipTypeFrame"), ControlProp::Visible, participation);
    // 6.
    // The own-system menu's comparison offers the details from the start.
    const bool detailsFollowPrinter = core::state().DrawEvaluationMode && !core::state().WinAnalysisMode &&
                                      !c.GluecksspiraleGame && !core::state().HypotheticalEvaluation &&
                                      !(core::state().OwnSystemsOnly && shell::state().ForceFinalPageBreak);
    // 7.
    int y = kHalfPitch;
    ShowWeekRow(0, !standardOutput, y);
    bool runsShown = !period || percents || g.RunsFieldIsGames;
    // Where the Runs row holds games per ticket there is no run length to ask for, so Duration is
    // dropped unless the command works on own systems.
    bool durationShown = runsShown && !(g.RunsFieldIsGames && !core::state().OwnSystemsOnly);
    bool changeShown = false;
    controls_.set(QStringLiteral("ChangeButton"), ControlProp::Visible, false);
    // Where the layout goes on after the week rows. Run leads through steps 9 and 10, Labels
    // straight to the row layout from step 11, and Weeks past the number rows to step 15. Step 10
    // itself turns Run into Labels or sets reachedRuns.
    enum class Next { Run, Labels, Weeks };
    Next next = Next::Run;
    // 8.
    if (period) {
        ShowWeekRow(1, true, y);
        controls_.set(QStringLiteral("StandardFrame"), ControlProp::Visible, false);
        // changeButton() tells its two jobs apart by these texts: empty means close and let the
        // caller start the dialog again, filled means type this period into the week fields. A
        // text from an earlier command would lead it the wrong way.
        c.FullRangeFromText.clear();
        c.FullRangeToText.clear();
        PeriodNoticeShown = false;
        if (core::state().PaymentCommand) {
            // For payments the button is offered without a notice; changeButton() then resets the
            // member's period and closes.
            changeShown = true;
        } else if (((core::state().StatisticsDisplayMode || core::state().MultipleAnalysisMode ||
                     core::state().PartnerAnalysisMode || percents) &&
                    core::state().CommandId != 5013) ||
                   (core::state().AnalysisMode && core::state().HypotheticalEvaluation) ||
                   core::state().StatisticsEditMode) {
            int16_t shown = 0;
            // The notice's "Statistik &berechnen" may ask for the statistics period again: no
            // second notice inside the first.
            if (!PeriodNoticeRunning) {
                PeriodNoticeRunning = true;
                core::SetPeriodDiffMessage(shown);
                PeriodNoticeRunning = false;
            }
            // The person stopped at the notice. activate() will not run now, so the updating flag
            // is taken back here; left set, it would block the option and number handlers later.
            if (c.ContinueFlag == 0) {
                c.ControlsUpdating = false;
                return false;
            }
            changeShown = shown != 0;
            PeriodNoticeShown = changeShown;
        }
        controls_.set(QStringLiteral("ChangeButton"), ControlProp::Visible, changeShown);
        const int16_t id = core::state().CommandId;
        const bool graph = ((core::state().StatisticsDisplayMode && id != 5013) ||
                            (core::state().AnalysisMode && core::state().HypotheticalEvaluation)) &&
                           core::state().StatisticsGroup && !c.ThresholdOnlyOptions && id != 5004 &&
                           id != 5005 && id != 5007 && id != 5008;
        controls_.set(QStringLiteral("GraphModeFrame"), ControlProp::Visible, graph);
        // The two boxes act as a pair and have to be opposites; graphOptionClicked() keeps them
        // so. The starting choice is the one last stored in GraphicViewFlag by ok().
        setBox(at("GraphModeOption", 0), c.GraphicViewFlag);
        setBox(at("GraphModeOption", 1), !c.GraphicViewFlag);
        g.GraphModeOption0 = c.GraphicViewFlag;
        controls_.set(QStringLiteral("GraphModeFrame"), ControlProp::Left, kLeftMargin);
        // Leaves one pitch for each option above the frame. With OptionCount 2 there are three
        // options, so the frame starts three pitches below y.
        controls_.set(QStringLiteral("GraphModeFrame"), ControlProp::Top,
                      y + (core::state().OptionCount + 1) * kPitch);
        if (analysisRange) {
            next = Next::Run;
        } else if (percents) {
            // Duration takes the threshold for 'Hoch' and Runs the one for 'Sehr hoch'. ok()
            // writes them back in the same order to WeakTieThreshold and StrongTieThreshold, so
            // swapping the rows here would swap the stored values.
            setNumberRow("Duration", QStringLiteral("%-Anteil für Wertung 'Hoch'"), c.WeakTieThreshold);
            DurationMax = 100;
            setNumberRow("Runs", QStringLiteral("%-Anteil für Wertung 'Sehr hoch'"), c.StrongTieThreshold);
            RunsMax = 100;
            durationShown = true;
            next = Next::Labels;
        } else if (g.RunsFieldIsGames) {
            // The filter test proposes DefaultTipCount, the other uses a full ticket; the limit is
            // MaxTipsPerTicket for both.
            setNumberRow("Runs", QStringLiteral("Spiele &pro Schein"),
                         sh.FilterTestMode ? c.DefaultTipCount : c.MaxTipsPerTicket);
            RunsMax = c.MaxTipsPerTicket;
            next = Next::Labels;
        } else {
            durationShown = runsShown = false;
            next = Next::Weeks;
        }
    } else {
        controls_.set(QStringLiteral("GraphModeFrame"), ControlProp::Visible, false);
        ShowWeekRow(1, false, y);
        // The week row is hidden in this case, so the rows below it start again at the top.
        if (standardOutput) y = kHalfPitch;
    }
    if (next == Next::Run) {
        // 9.
        GenerationOptionsShown =
            !c.WeekOnlyInput && !singleWeekEdit &&
            !(core::state().DrawEvaluationMode && !core::state().CompareStandardGames && !standardOutput) &&
            !g.RunsFieldIsGames;
        // Commands outside this list have no number rows, so the layout goes straight on to the
        // week fields.
        if (!(core::state().GenerateMode || core::state().PrintCommandMode ||
              core::state().ChangeExtraLotteryMode || core::state().DeleteGameMode ||
              core::state().DrawEvaluationMode || analysisRange))
            next = Next::Weeks;
    }
    bool reachedRuns = false;
    if (next == Next::Run) {
        // 10.
        controls_.set(QStringLiteral("StandardFrame"), ControlProp::Visible,
                      GenerationOptionsShown && core::state().GenerateWithStandardMode);
        setBox(QStringLiteral("StandardStore"), false);
        // Switching makes sense only with more than one ticket, and only for the commands named
        // here. Editing quotas never offers it, whatever the other conditions say.
        const bool change = c.HighestTicketNumber > 1 && !core::state().QuotenEditCommand &&
                            (core::state().CommandId == 2007 || core::state().GenerateMode ||
                             (core::state().DrawEvaluationMode && !core::state().MultiTicketRun &&
                              !core::state().DeleteDrawMode && core::state().CommandId != 4009 &&
                              !systems::state().GenerateSystemMode));
        // Without a period this decides alone about ChangeButton and its caption. With a period
        // the button may already be shown by step 8, so the other branch can only add it and never
        // takes it away.
        if (!period) {
            controls_.set(QStringLiteral("ChangeButton"), ControlProp::Visible, change);
            controls_.setCaption(QStringLiteral("ChangeButton"), c.WeekOnlyInput
                                                                     ? QStringLiteral("&Übergehen")
                                                                     : QStringLiteral("&Wechseln"));
            changeShown = change;
        } else if (change && !core::state().PaymentCommand) {
            controls_.set(QStringLiteral("ChangeButton"), ControlProp::Visible, true);
            changeShown = true;
        }
        durationShown = !noRunRows && hasRun && !(g.RunsFieldIsGames && !core::state().OwnSystemsOnly);
        if (!noRunRows) {
            if (ticketRange) {
                // The proposed last ticket is also the limit for both fields. In a run over many
                // tickets it is the highest ticket there is, otherwise the last one used: with
                // RunLastTicket 12 neither field goes beyond 12.
                const int32_t last =
                    core::state().MultiTicketRun ? c.HighestTicketNumber : core::state().RunLastTicket;
                setNumberRow("Duration", QStringLiteral("&Anfangsschein"), core::state().RunFirstTicket);
                setNumberRow("Runs", QStringLiteral("&Endschein"), last);
                // The limits are 16-bit fields while the ticket number is 32-bit, so it is clamped
                // before the cast; 40000 becomes 32767 and not a negative limit.
                DurationMax = RunsMax = static_cast<int16_t>(std::clamp<int32_t>(last, 0, 32767));
            } else {
                // A command on an existing week shows the run length already stored; a new game
                // gets the default.
                setNumberRow("Duration", QStringLiteral("&Laufzeit (Wochen)"),
                             singleWeekEdit ? core::state().RunLengthWeeks : c.DefaultRunWeeks);
                DurationMax = c.MaxRunWeeks;
                if (!singleWeekEdit) {
                    RunsMax = c.MaxTipsPerTicket;
                    if (g.RunsFieldIsGames)
                        setNumberRow("Runs", QStringLiteral("Spiele &pro Schein"), c.MaxTipsPerTicket);
                    else
                        setNumberRow("Runs", QStringLiteral("&Anzahl Spielreihen"), c.DefaultTipCount);
                }
            }
            next = Next::Labels;
        } else {
            // Goes to step 14 without steps 11 to 13: there is no caption to measure and neither
            // Dummy nor Duration to place.
            reachedRuns = true;
        }
    }
    // The design top of SpielformButton, or the place of a hidden ChangeButton.
    const int changeTop = kOkTop + 2 * kButtonStep;
    // Depends on the final visibility of ChangeButton, so it has to stay behind steps 8 and 10,
    // which both can change it. activate() hangs FilterButton below this top.
    controls_.set(QStringLiteral("SpielformButton"), ControlProp::Top,
                  controls_.visible(QStringLiteral("ChangeButton")) ? kSpielformDesignTop : changeTop);
    if (next == Next::Labels || reachedRuns) {
        if (!reachedRuns) {
            // 11.
            int w = std::max(textWidth(controls_.caption(QStringLiteral("DurationLabel"))),
                             textWidth(controls_.caption(QStringLiteral("RunsLabel"))));
            // The third row gets its caption only in step 12, so its long text is measured here in
            // advance; otherwise the common label width could be too small for it.
            if (thirdRow) w = std::max(w, textWidth(QStringLiteral("&Laufzeit (Wochen)")));
            const int panelRight = kLeftMargin + kWeekPanelOffset + kWeekPanelWidth;
            // The percentage captions are long, so their panels follow the text: with w = 2000
            // they start at 2200 plus the left margin. In the other cases the panels end flush
            // with the week panel, 690 wide up to panelRight.
            const int panelLeft =
                percents && !thirdRow ? static_cast<int>(rt::CInt(1.1 * w)) + kLeftMargin : panelRight - 690;
            for (const char* row : kRows) {
                const QString r = QString::fromLatin1(row);
                controls_.set(rowPart(r, "Label"), ControlProp::Width, w);
                controls_.set(rowPart(r, "Label"), ControlProp::Left, kLeftMargin);
                controls_.set(rowPart(r, "Panel"), ControlProp::Left, panelLeft);
                controls_.set(rowPart(r, "Feld"), ControlProp::Left, panelLeft + kInset);
                // The spin starts 765 right of the panel's left edge. For panels that begin at
                // panelRight - 690 this is 75 beyond the week panel's right edge.
                controls_.set(rowPart(r, "Spin"), ControlProp::Left, panelLeft + 765);
            }
            // 12.
            if (thirdRow) {
                if (g.RunsFieldIsGames || core::state().PrintOwnSystemsMode) {
                    const int16_t games = sh.FilterTestMode ? c.DefaultTipCount : c.MaxTipsPerTicket;
                    setNumberRow("Dummy", QStringLiteral("Spiele &pro Schein"), games);
                    ThirdFieldMax = games;
                    g.RunsFieldIsGames = true;
                } else if (core::state().GenerateMode && core::state().SaarlandOnlineTicket) {
                    // The stake factor runs from 1 to 4. ok() puts StakeFactor back to 1 first and
                    // reads this field only while it is visible, so a factor from an earlier
                    // ticket does not carry over.
                    setNumberRow("Dummy", QStringLiteral("Einsatz&faktor"), 1);
                    ThirdFieldMax = 4;
                } else {
                    setNumberRow("Dummy", QStringLiteral("&Laufzeit (Wochen)"), 1);
                    // A locked row keeps the limit 1 that matches its fixed value; an open one
                    // allows the game's full run length.
                    ThirdFieldMax = thirdEnabled ? c.MaxRunWeeks : int16_t(1);
                }
                // Placed before Duration and Runs, so the third row stands on top of the other two
                // although it is named last in kRows.
                placeNumberRow("Dummy", y);
            }
            // 13.
            if (durationShown) placeNumberRow("Duration", y);
        }
        // 14.
        runsShown = (!c.GluecksspiraleGame || core::state().PrintCommandMode ||
                     core::state().DrawEvaluationMode || analysisRange || core::state().MultiTicketRun) &&
                    !singleWeekEdit && !c.WeekOnlyInput && hasRun;
        if (runsShown) placeNumberRow("Runs", y);
    }
    // Visibility is written only now because durationShown and runsShown can change up to step 14.
    // Enabled is set back to true because the first option may have locked both rows in the last
    // use; activate() applies that dependency again from the stored value.
    for (const char* part : {"Label", "Panel", "Feld", "Spin"}) {
        controls_.set(rowPart(QStringLiteral("Duration"), part), ControlProp::Visible, durationShown);
        controls_.set(rowPart(QStringLiteral("Runs"), part), ControlProp::Visible, runsShown);
        controls_.set(rowPart(QStringLiteral("Duration"), part), ControlProp::Enabled, true);
        controls_.set(rowPart(QStringLiteral("Runs"), part), ControlProp::Enabled, true);
    }
    // 15.
    const bool weekFields = !(core::state().StatisticsDisplayMode && !c.DrawHistoryAvailable) &&
                            !standardOutput &&
                            !(core::state().WinExpectationMode && core::state().PreferredCalcMode);
    // Only the rows in use are touched: one week, or from and to. Each panel's caption is emptied,
    // since step 20 writes text there only when the field is locked.
    for (int i = 0; i <= (period ? 1 : 0); ++i) {
        controls_.set(at("WeekFeld", i), ControlProp::Visible, weekFields);
        EnableWeekRow(i, weekFields);
        controls_.set(at("WeekText", i), ControlProp::ForeColor, c.InputTextColor);
        controls_.setCaption(at("WeekPanel", i), QString());
    }
    if (standardOutput)
        for (const char* n : {"WeekText", "WeekLabel", "WeekPanel", "WeekSpin"})
            controls_.set(at(n, 0), ControlProp::Visible, false);
    // 16.
    int lastTop = 0;
    if (GenerationOptionsShown || core::state().DrawEvaluationMode || core::state().EvalMenuCommand ||
        core::state().StatisticsGroup || participation) {
        // The flag is lowered for the layout call, as the option handlers return at once while it
        // is set, and raised again for the rest of the set-up.
        c.ControlsUpdating = false;
        LayoutOptionBoxes(y, lastTop);
        c.ControlsUpdating = true;
    } else {
        // Without options the last number row stands in for the last option, so b below is
        // measured from a sensible place.
        lastTop = controls_.get(QStringLiteral("RunsFeld"), ControlProp::Top).toInt();
    }
    // The details box is locked until the printer option is ticked; ApplyOptionDependencies() then
    // unlocks and ticks it, and locks and clears it again with the printer.
    if (detailsFollowPrinter) {
        const int details = optionEntry(QStringLiteral("Beim Druck Auswertungs&details zeigen"));
        if (details >= 0) controls_.set(at("WO", details), ControlProp::Enabled, false);
    }
    // From here b is the lower edge the content needs. Steps 17 and 18 may push it down, and step
    // 19 compares it with the lower edge of the buttons.
    int b = lastTop + kPitch;
    // A frame that reaches into the keypad's column starts below the keypad (step 21 builds it at
    // the frame's place), so that no key covers its options.
    const auto clearOfKeypad = [&](int top, int right) {
        const bool keypadShown =
            controls_.enabled(at("WeekFeld", 0)) || durationShown || runsShown || thirdEnabled;
        const QString calc = QStringLiteral("CalcFrame");
        // A frame that ends left of the keypad's column cannot be covered and keeps its place, as
        // does a frame in a dialog without keypad.
        if (!keypadShown || right <= controls_.get(calc, ControlProp::Left).toInt()) return top;
        // The height of the keypad is known only after building it. A throw-away keypad is built
        // at the same place and width to get its lower edge, without touching the real one, which
        // step 21 builds.
        core::Keypad probe;
        probe.frame = {controls_.get(calc, ControlProp::Left).toInt(),
                       controls_.get(calc, ControlProp::Top).toInt(),
                       controls_.get(calc, ControlProp::Width).toInt(), 0};
        int32_t height = 0;
        core::BuildKeypad(probe, core::Rect{}, core::KeypadAnchor{}, 0, height);
        // Moves the frame down only when needed: with the keypad ending at 3000, a top of 2500
        // becomes 3000 plus a quarter pitch, while a top of 5000 stays.
        return std::max(top, probe.frame.bottom() + kPitch / 4);
    };
    // 17.
    CurrentPartnerForm = 0;
    if (participation) {
        // The two frames stand side by side, 100 apart, so the right edge passed here is the left
        // margin + 2 * 2400 + 100.
        b = clearOfKeypad(b, kLeftMargin + 2 * kFrameWidth + 100);
        for (const char* f : {"PartnershipModeFrame", "PartnershipTypeFrame"}) {
            controls_.setCaption(QString::fromLatin1(f), QStringLiteral(" Teilnahme bei ... "));
            controls_.set(QString::fromLatin1(f), ControlProp::ForeColor, c.FocusForeColor);
            controls_.set(QString::fromLatin1(f), ControlProp::Top, b);
        }
        controls_.set(QStringLiteral("PartnershipModeFrame"), ControlProp::Left, kLeftMargin);
        controls_.set(QStringLiteral("PartnershipTypeFrame"), ControlProp::Left,
                      kLeftMargin + kFrameWidth + 100);
        int16_t forms = 0, types = 0;
        tickets::GetSyndicateGameCounts(forms, types);
        // Boxes 1 to 4 are the game forms and 5 to 8 the game types. The controls exist for four
        // of each; the counts from GetSyndicateGameCounts() only decide which are visible.
        for (int i = 1; i <= 4; ++i) {
            const QString box = at("PartnerOption", i);
            controls_.set(box, ControlProp::Visible, i <= forms);
            controls_.setCaption(box, shell::menuCaption(QStringLiteral("Spielmode"), i - 1));
            setBox(box, g.MemberGameForms[size_t(i)] != 0);
            controls_.set(box, ControlProp::ForeColor, c.InputTextColor);
            controls_.set(box, ControlProp::Enabled, true);
            const QString type = at("PartnerOption", 4 + i);
            controls_.set(type, ControlProp::Visible, i <= types);
            controls_.set(type, ControlProp::Enabled, true);
            controls_.setCaption(type, shell::menuCaption(QStringLiteral("SpielTypeSat"), i - 1));
            setBox(type, false);
        }
        // The first form the member takes part in is opened at once, so that its types show.
        // CurrentPartnerForm is still 0, so the call selects the form and does not toggle it.
        // ControlsUpdating has to be off for the call, or partnerClicked() would leave out the
        // type boxes.
        for (int i = 1; i <= std::min<int>(forms, 4); ++i) {
            if (g.MemberGameForms[size_t(i)] == 0) continue;
            setBox(at("PartnerOption", i), false);
            c.ControlsUpdating = false;
            partnerClicked(i, true);
            c.ControlsUpdating = true;
            break;
        }
        b = b + 4 * kPitch + kPitch;
    } else if (changeShown && !core::state().GenerateWithStandardMode) {
        // Keeps the content clear of ChangeButton, whose lower edge lies at 240 + 2 * 495 + 375 =
        // 1605.
        b = std::max(b, kOkTop + 2 * kButtonStep + kButtonHeight);
    } else if (core::state().GenerateWithStandardMode) {
        // With the change button too the standard games get their frame below the options.
        if (changeShown) b = std::max(b, kOkTop + 2 * kButtonStep + kButtonHeight);
        // Taking over the stored games is the starting choice. Storing goes only with new entry,
        // so StandardStore begins locked until standardOptionClicked() opens it.
        setBox(at("StandardOption", 0), true);
        setBox(at("StandardOption", 1), false);
        controls_.setCaption(at("StandardOption", 0),
                             QStringLiteral("Gespeicherte Standardspiele &übernehmen"));
        controls_.setCaption(at("StandardOption", 1),
                             QStringLiteral("Standardspiele für diesen Schein &neu eingeben"));
        controls_.setCaption(QStringLiteral("StandardStore"),
                             QStringLiteral("Standardspiele für diesen Schein &speichern"));
        controls_.set(QStringLiteral("StandardStore"), ControlProp::Enabled, false);
        // GenerateWithStandardMode alone is not enough: step 10 hides the frame when the
        // generation options are withheld, and then it must not add to the height. With no options
        // OptionCount is -1, so box 0 serves as the anchor.
        if (controls_.visible(QStringLiteral("StandardFrame"))) {
            const int top = clearOfKeypad(
                controls_.get(at("WO", std::max<int>(core::state().OptionCount, 0)), ControlProp::Top)
                        .toInt() +
                    kPitch,
                kLeftMargin + controls_.get(QStringLiteral("StandardFrame"), ControlProp::Width).toInt());
            controls_.set(QStringLiteral("StandardFrame"), ControlProp::ForeColor, c.FocusForeColor);
            controls_.set(QStringLiteral("StandardFrame"), ControlProp::Left, kLeftMargin);
            controls_.set(QStringLiteral("StandardFrame"), ControlProp::Top, top);
            b = top + controls_.get(QStringLiteral("StandardFrame"), ControlProp::Height).toInt();
        }
        b += kPitch / 2;
    } else if (singleWeekEdit) {
        // The content has no say in the height here; the buttons alone decide it in step 19.
        b = 0;
    }
    // 18.
    QString caption;
    if (core::state().StatisticsEditMode) {
        caption = QStringLiteral("Gültigkeitsbereich der Ziehungsstatistik");
        b += kPitch;
    } else if (t.MemberMode) {
        QString title;
        QString x = QStringLiteral("Mitspielzeitraum");
        if (core::state().PaymentCommand) {
            x = shell::commandMap().BookPaymentsCommand ? QStringLiteral("Zahlungseingang")
                                                        : QStringLiteral("Belastung stornieren");
            tickets::GetMemberTitle(title);
        } else {
            tickets::GetSyndicateTitle(title);
        }
        // Str puts a blank before a number that is not negative, which is why the word before it
        // has none after it: number 12 gives "... für Mitspieler 12/" and then the title.
        caption = x + QStringLiteral(" für Mitspieler") + rt::Str(rt::Val(t.SelectedNumberText)) +
                  QStringLiteral("/") + title;
    } else if (core::state().OptionCount == -1 && core::state().GenerateMode &&
               !core::state().DeleteGameMode) {
        // Same test as weekOnly in ok(): a generation without options asks only for a week.
        caption = QStringLiteral("Daten für Prüf-Zeitraum festlegen");
    } else {
        caption = QStringLiteral("Parametereingabe (") + core::state().CommandTitle + QStringLiteral(")");
    }
    controls_.setCaption(QString(), caption);
    // 19.
    int cBottom = 0;
    if (core::state().StatisticsGroup) {
        const int16_t id = core::state().CommandId;
        const bool others = id == 5004 || id == 5005 || id == 5007 || id == 5008;
        const QString graph = QStringLiteral("GraphModeFrame");
        if (weekFields && !core::state().StatisticsEditMode && !others) {
            cBottom = controls_.get(graph, ControlProp::Top).toInt() +
                      controls_.get(graph, ControlProp::Height).toInt();
        } else {
            // The index is held between 0 and the last box, because OptionCount may be -1.
            const QString last = at("WO", std::clamp<int>(core::state().OptionCount, 0, kOptionBoxes - 1));
            cBottom = controls_.get(last, ControlProp::Top).toInt() +
                      controls_.get(last, ControlProp::Height).toInt();
            if (id != 5008) {
                // In these cases the graph frame does not lie under the options; it moves to the
                // button column, level with the first option.
                controls_.set(graph, ControlProp::Top, controls_.get(at("WO", 0), ControlProp::Top));
                controls_.set(graph, ControlProp::Left, kButtonLeft);
            }
        }
        cBottom += kPitch / 2;
    } else {
        // Where ChangeButton may be in use, three buttons have to fit: 240 + 2 * 495 + 375 = 1605
        // plus a pitch. Otherwise two are enough, 1110 plus a pitch.
        const bool fromChange =
            singleWeekEdit || (core::state().EvalMenuCommand && core::state().CommandId > 4003);
        cBottom = (fromChange ? kOkTop + 2 * kButtonStep : kOkTop + kButtonStep) + kButtonHeight + kPitch;
    }
    controls_.set(QString(), ControlProp::Width, kFormWidth);
    // The taller of content and buttons wins. This is only the height needed so far; step 21 may
    // enlarge it for the keypad or cut it to the screen.
    controls_.set(QString(), ControlProp::Height, kPitch + std::max(b, cBottom) + 400);
    // 20.
    if (standardOutput) {
        sh.RunFirstIndex = sh.RunLastIndex = 1;
    } else {
        if ((core::state().StatisticsGroup || core::state().HypotheticalEvaluation) &&
            c.DrawHistoryAvailable) {
            // The limits a typed week is held against come from the draw history for statistics,
            // from the ticket file's own range for evaluations and single-week edits, and
            // otherwise from the bounds the caller put into the service state.
            WeekCheckUpper = d.HisLastIndex;
            WeekCheckLower = d.HisFirstIndex;
        } else if (core::state().StatisticsGroup || core::state().HypotheticalEvaluation ||
                   core::state().DrawEvaluationMode || singleWeekEdit) {
            WeekCheckUpper = t.Fend1;
            WeekCheckLower = t.Fbeg1;
        } else {
            WeekCheckUpper = g.WeekUpperBound;
            WeekCheckLower = g.WeekLowerBound;
        }
        sh.RunFirstIndex = g.WeekLowerBound;
        sh.RunLastIndex = g.WeekUpperBound;
        const int rows = period ? 2 : 1;
        for (int i = 0; i < rows; ++i) {
            // CurrentDrawNo counts the week rows from 1 while i counts from 0; it is set before
            // the row's text and date are built.
            c.CurrentDrawNo = static_cast<int16_t>(i + 1);
            QString text;
            if (core::state().WeekInHistoryRange) {
                // The first row gets the lower bound and the second the upper. CurrentIndex
                // follows along, so after the loop it stands on the last row handled: the upper
                // bound for a period, the lower one for a single week.
                const int32_t index = i == 0 ? g.WeekLowerBound : g.WeekUpperBound;
                draws::serviceState().CurrentIndex = index;
                QString yearText, weekText;
                core::WeekToYearWeek(index, c.IndexBaseYear, c.IndexBaseWeek, yearText, weekText);
                c.CurrentWeekDigits = weekText;
                c.CurrentYearDigits = yearText;
                c.CurrentWeekText = core::shownWeekText(weekText, yearText);
                // Week and two-digit year, as the period texts are stored ("5/97", "1/26").
                int32_t year = 0, week = 0;
                core::weekOfIndex(index, c.IndexBaseYear, year, week);
                text = QString::number(week) + QStringLiteral("/") + core::recordYearText(year);
                (i == 0 ? c.PeriodFromText : c.PeriodToText) = text;
            } else {
                // Outside the history range the caller's DefaultAnswerKey is the proposal, for
                // both rows if there are two. It is cleared after the loop, so it serves this one
                // dialog.
                text = c.DefaultAnswerKey;
                SplitWeekYear(text);
            }
            const bool enabled = controls_.enabled(at("WeekFeld", i));
            if (enabled)
                setInitialWeekText(i, text);
            else {
                // A locked field does not show its text itself; the panel behind it carries the
                // text as its caption.
                controls_.setCaption(at("WeekPanel", i), text);
                InitialWeekText[size_t(i)] = text;
            }
            InitialWeekText[size_t(i)] = text;
            controls_.setCaption(at("WeekText", i), QString());
            ShowWeekDateText(i);
        }
        // Cleared only after the loop, since the second row may still need it.
        c.DefaultAnswerKey.clear();
    }
    // 21.
    WeekCheckSkip = false;
    // Tells activate() that the dialog is new. activate() clears it again, so coming back to the
    // open dialog later does not reset flags, options or focus.
    NewTableFlag = true;
    core::state().LastOutputBoxIndex = 0;
    // The same condition as keypadShown in clearOfKeypad. The two have to stay alike, or the
    // frames make room for a keypad that is not there or lie under one that is.
    const bool keypad = controls_.enabled(at("WeekFeld", 0)) || durationShown || runsShown || thirdEnabled;
    controls_.set(QStringLiteral("CalcFrame"), ControlProp::Visible, keypad);
    if (keypad) {
        // The keypad keeps the frame's design width and place; the dialog grows to hold it.
        const QString frame = QStringLiteral("CalcFrame");
        this->keypad.frame = {controls_.get(frame, ControlProp::Left).toInt(),
                              controls_.get(frame, ControlProp::Top).toInt(),
                              controls_.get(frame, ControlProp::Width).toInt(),
                              controls_.get(frame, ControlProp::Height).toInt()};
        const QString esc = QStringLiteral("EscButton");
        const core::Rect escPlace{
            controls_.get(esc, ControlProp::Left).toInt(), controls_.get(esc, ControlProp::Top).toInt(),
            controls_.get(esc, ControlProp::Width).toInt(), controls_.get(esc, ControlProp::Height).toInt()};
        const int32_t needed = controls_.get(QString(), ControlProp::Height).toInt();
        // BuildKeypad gets the height as a reference and may change it, so the height needed by
        // the content is kept apart in needed.
        int32_t height = needed;
        core::BuildKeypad(this->keypad, escPlace, core::KeypadAnchor{}, 0, height);
        this->keypad.keys[10].visible = false;
        controls_.set(frame, ControlProp::Height, this->keypad.frame.height);
        // A frame below the keypad may make the dialog taller than a small output window, never
        // taller than the screen.
        const platform::SystemInfo* sys = platform::installed() ? platform::get().system : nullptr;
        // Without a platform service for the screen the limit is the height from the keypad, so
        // the dialog does not grow beyond it.
        const int32_t screen = sys ? sys->screenHeightTwips() - 10 : height;
        // With height 4000, needed 9000 and a screen limit of 7190 the dialog becomes 7190; with
        // needed 3000 it stays at 4000, so the keypad is not cut off in favour of a short content.
        controls_.set(QString(), ControlProp::Height, std::max(height, std::min(needed, screen)));
    }
    core::input().KeypadFormOpen = true;
    core::state().OutputLineCount = 0;
    core::state().OutputBoxIndex = 0;
    // 22.
    SetWeekRowLabels();
    c.SkipNextEvent = false;
    // 23.
    if (core::state().PaymentCommand || (t.MemberMode && t.OpenCharge)) {
        // Comes last because step 15 enables the week rows afresh. For booked payments and open
        // charges the period is only shown: both rows are locked. An open charge also locks the
        // first two options and hides the keypad, as there is nothing to type.
        if ((shell::commandMap().BookPaymentsCommand || t.OpenCharge) && controls_.enabled(at("WeekFeld", 0)))
            for (int i = 0; i < 2; ++i) EnableWeekRow(i, false);
        for (int i = 0; i < 2; ++i) controls_.set(at("WO", i), ControlProp::Enabled, !t.OpenCharge);
        if (t.OpenCharge) controls_.set(QStringLiteral("CalcFrame"), ControlProp::Visible, false);
    }
    return true;
}

// Puts back the state the dialog changed for its own time. The callers run it after the answer,
// accepted or not, and before they read accepted; it does not run when setUp() returned false.
void WeekInputController::afterClose() {
    core::State& c = core::state();
    if (core::state().DrawEvaluationMode &&
        c.CurrentWeekNumber != draws::serviceState().LastEnteredSpiel77Week)
        core::ResetTicketCounters();
    core::state().NewRulesEra = false;
    core::SetRulesForDrawWeek(0);
    c.RulesSwitchPending = false;
    // setUp() assigns this flag only on the path through step 9, but step 16 reads it on all
    // paths. Left true, it would lay out generation options for a later command that has none.
    GenerationOptionsShown = false;
    DrawDateWithWord = c.LargeScreen && c.HighResolution;
}

// Runs each time the dialog becomes active. The first part, buttons and focus flags, is repeated;
// the rest is done once after each setUp(), guarded by NewTableFlag.
void WeekInputController::activate() {
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    // 1.-3.
    AnalysisRangeRun =
        core::state().GameListMode || (core::state().AnalysisMode && !core::state().HypotheticalEvaluation);
    const bool spielform = core::state().OptionCount >= 0 && core::state().GenerateMode;
    controls_.set(QStringLiteral("SpielformButton"), ControlProp::Visible, spielform);
    const bool filter = c.FilterFeatureAvailable && (spielform || sh.FilterTestMode);
    controls_.set(QStringLiteral("FilterButton"), ControlProp::Visible, filter);
    // FilterButton goes one step below SpielformButton: 2115 + 495 = 2610, or 1230 + 495 = 1725
    // when that has moved up. In the filter test SpielformButton is hidden, so the filter takes
    // the third place, 1230.
    const int filterTop =
        (sh.FilterTestMode ? kOkTop + kButtonStep
                           : controls_.get(QStringLiteral("SpielformButton"), ControlProp::Top).toInt()) +
        kButtonStep;
    controls_.set(QStringLiteral("FilterButton"), ControlProp::Top, filterTop);
    // Number of digits numberFieldFocus() allows in Duration and Runs; the third row has its own
    // fixed limit of 2.
    RunsFieldDigits = core::state().PrintStandardMode || core::state().StandardGamesOnly ? 8 : 2;
    RunsFieldActive = OptionFocused = CursorToEnd = FinalCheck = TabOrDownPressed = false;
    // 4.
    if (!NewTableFlag) return;
    c.IgnoreTicketCountry = false;
    NewTableFlag = false;
    controls_.set(QStringLiteral("OkButton"), ControlProp::Visible, true);
    controls_.set(QStringLiteral("EscButton"), ControlProp::Visible, true);
    DurationFieldActive = ThirdFieldActive = WeekFieldFocused = false;
    WeekFieldTouched = {};
    // 5.
    if (core::state().OptionCount >= 0 &&
        (core::state().DrawEvaluationMode || core::state().PrintCommandMode || AnalysisRangeRun)) {
        // setUp() left ControlsUpdating set, and with it ApplyOptionDependencies() would do
        // nothing. It is lowered for the call and then put back. The stored value of the first
        // option thus locks or frees the number rows before the person sees them.
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = false;
        ApplyOptionDependencies(0, !core::state().OptionValues.empty() && core::state().OptionValues[0] != 0);
        c.ControlsUpdating = updating;
    }
    if (c.ThresholdOnlyOptions) {
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = false;
        // Starts as if box 2 were unticked, which locks boxes 0 and 1 until it is ticked, unless a
        // partner analysis is running.
        ApplyOptionDependencies(2, false);
        c.ControlsUpdating = updating;
    }
    // 6.
    core::input().EntryErrorPending = false;
    controls_.set(QStringLiteral("DurationLabel"), ControlProp::ForeColor, c.FocusForeColor);
    controls_.set(QStringLiteral("RunsLabel"), ControlProp::ForeColor, c.FocusForeColor);
    // Must be cleared before the focus is set below, because numberFieldFocus() returns without
    // effect while SkipNextEvent or FocusByMouse is set.
    WeekCheckSkip = c.SkipNextEvent = c.SuppressFieldCheck = false;
    core::input().FocusByMouse = false;
    // 7.
    c.ControlsUpdating = false;
    // The first case that fits gets the focus: run length or games for standard printing,
    // ChangeButton for payments, the first week field if it can be used, and OK as the last
    // resort.
    if (core::state().PrintStandardMode) {
        numberFieldFocus(QStringLiteral("Dummy"));
    } else if (core::state().PaymentCommand) {
        focused = QStringLiteral("ChangeButton");
    } else if (controls_.enabled(at("WeekFeld", 0)) && controls_.visible(at("WeekFeld", 0))) {
        weekFieldFocus(0);
        SetDateSelection();
    } else {
        focused = QStringLiteral("OkButton");
    }
    if (PeriodRows) {
        controls_.set(at("WeekPanel", 1), ControlProp::ForeColor, c.InputTextColor);
        controls_.set(at("WeekFeld", 1), ControlProp::ForeColor, c.InputTextColor);
    }
}

// Marks the part the person is most likely to overwrite. Lists, analyses and statistics mark the
// whole text; the others only the week before the slash, so "12/97" gets 2 characters marked and
// typing keeps the year. Without a slash everything is marked. CurrentWeekField may be -1, which
// is taken as the first field. selectionSerial goes up with each call, even if the marked range is
// the same.
void WeekInputController::SetDateSelection() {
    const int index = std::max<int>(CurrentWeekField, 0);
    const QString& text = texts_[size_t(index)];
    ++selectionSerial;
    selStart_[size_t(index)] = 0;
    if (core::state().HistoryListMode || core::state().AnalysisMode || core::state().GameListMode ||
        core::state().HypotheticalEvaluation || core::state().StatisticsGroup) {
        selLength_[size_t(index)] = static_cast<int>(text.size());
    } else {
        const int slash = static_cast<int>(text.indexOf(u'/'));
        selLength_[size_t(index)] = slash < 0 ? static_cast<int>(text.size()) : slash;
    }
}

void WeekInputController::SetFieldFocus(const QString& panel, const QString& feld) {
    const core::State& c = core::state();
    controls_.set(panel, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(feld, ControlProp::BackColor, c.FocusBackColor);
    controls_.set(feld, ControlProp::ForeColor, c.FocusForeColor);
    focused = feld;
}

// Does nothing without a draw history.
void WeekInputController::SetWeekFeldFocus(int index) {
    if (!core::state().DrawHistoryAvailable) return;
    weekFieldFocus(index);
    SetDateSelection();
}

// ---- Number rows ----

void WeekInputController::numberFieldFocus(const QString& row) {
    core::State& c = core::state();
    // A skip request is used up by this one call. A focus that came by the mouse is ignored
    // without clearing FocusByMouse, so numberFieldLostFocus() can still see it.
    if (c.SkipNextEvent || core::input().FocusByMouse) {
        c.SkipNextEvent = false;
        return;
    }
    core::input().FieldMaxDigits = row == QLatin1String("Dummy") ? int16_t(2) : RunsFieldDigits;
    // At most one of the three rows is active, and never together with a week field. CheckChange()
    // relies on this to find out whether the typed number is a run length.
    DurationFieldActive = row == QLatin1String("Duration");
    RunsFieldActive = row == QLatin1String("Runs");
    ThirdFieldActive = row == QLatin1String("Dummy");
    WeekFieldFocused = false;
    SetFieldFocus(rowPart(row, "Panel"), rowPart(row, "Feld"));
}

// Skipped for a mouse focus or while field checks are suppressed: the row then stays active and
// keeps its focus colours.
void WeekInputController::numberFieldLostFocus(const QString& row) {
    const core::State& c = core::state();
    if (core::input().FocusByMouse || c.SuppressFieldCheck) return;
    if (row == QLatin1String("Duration")) DurationFieldActive = false;
    if (row == QLatin1String("Runs")) RunsFieldActive = false;
    if (row == QLatin1String("Dummy")) ThirdFieldActive = false;
    controls_.set(rowPart(row, "Panel"), ControlProp::BackColor, c.FieldBackColor);
    controls_.set(rowPart(row, "Feld"), ControlProp::BackColor, c.FieldBackColor);
    controls_.set(rowPart(row, "Feld"), ControlProp::ForeColor, c.InputTextColor);
}

// The text is stored even while ControlsUpdating is set; only the check and the recount are left
// out. spinNumber() makes use of that.
void WeekInputController::numberTyped(const QString& row, const QString& text) {
    controls_.set(rowPart(row, "Feld"), ControlProp::Value, text);
    if (core::state().ControlsUpdating) return;
    const int32_t max = row == QLatin1String("Duration") ? DurationMax
                        : row == QLatin1String("Runs")   ? RunsMax
                                                         : ThirdFieldMax;
    CheckChange(row, max);
    // Games per ticket affect the number of tickets, so it is counted anew with each typed change
    // and not only on OK.
    if (row == QLatin1String("Runs") && serviceState().RunsFieldIsGames) {
        core::state().GamesPerTicket = static_cast<int16_t>(fieldValue(numberText(row)));
        systems::CalcTicketCount();
    }
}

// Checks a typed number in two stages: CheckNumberRange may correct the text, and if it did, the
// corrected text is stored and the check ends. Only unchanged text goes on to CheckFieldMaximum,
// which knows the row's limit. An empty field passes, so the person can clear it before typing a
// new number.
void WeekInputController::CheckChange(const QString& row, int32_t maxVal) {
    core::State& c = core::state();
    const QString feld = rowPart(row, "Feld");
    QString text = numberText(row).trimmed();
    if (text.isEmpty()) return;
    if (c.SkipNextEvent) {
        c.SkipNextEvent = false;
        return;
    }
    // Which row holds the run length depends on the command: the third for standard games and own
    // systems, Duration for other printing and generating. It is passed on as kind -1 instead of
    // 0.
    bool runLength = false;
    if (core::state().PrintCommandMode || core::state().GenerateMode || core::state().OwnSystemsOnly)
        runLength = (core::state().PrintStandardMode || core::state().PrintOwnSystemsMode ||
                     core::state().OwnSystemsOnly)
                        ? ThirdFieldActive
                        : DurationFieldActive;
    const QString before = text;
    int16_t step = 0;
    int16_t kind = runLength ? int16_t(-1) : int16_t(0);
    core::CheckNumberRange(text, step, static_cast<int16_t>(std::clamp<int32_t>(maxVal, 0, 32767)),
                           DurationFieldActive, kind);
    if (text != before) {
        // Raised round the write, so that a change event coming from it is skipped and the
        // corrected text is not checked a second time.
        c.SkipNextEvent = true;
        controls_.set(feld, ControlProp::Value, text);
        c.SkipNextEvent = false;
        return;
    }
    core::EntryField field;
    field.Name = feld;
    field.Text = text;
    bool exceeded = false;
    const int16_t top = core::GetMessageTop(
        {controls_.get(feld, ControlProp::Top).toInt(), controls_.get(feld, ControlProp::Height).toInt()},
        {0, 0});
    core::CheckFieldMaximum(field, maxVal, exceeded, top, TabOrDownPressed);
    if (field.Text != before.trimmed()) controls_.set(feld, ControlProp::Value, field.Text);
}

// Moves a row's value by one step and gives it the focus first, so a click on the arrows behaves
// like typing in that field. The step is applied with the range check in CheckNumberRange.
void WeekInputController::spinNumber(const QString& row, int16_t step) {
    core::State& c = core::state();
    core::InputState& in = core::input();
    numberFieldFocus(row);
    const int16_t max = row == QLatin1String("Duration") ? DurationMax
                        : row == QLatin1String("Runs")   ? RunsMax
                                                         : ThirdFieldMax;
    in.SpinChanging = true;
    QString text = numberText(row);
    const bool runLength = (core::state().PrintCommandMode || core::state().GenerateMode) &&
                           !serviceState().RunsFieldIsGames &&
                           (row == QLatin1String("Duration") ||
                            (row == QLatin1String("Dummy") && core::state().PrintStandardMode));
    int16_t kind = runLength ? int16_t(-1) : int16_t(0);
    int16_t s = step;
    core::CheckNumberRange(text, s, max, false, kind);
    const bool updating = c.ControlsUpdating;
    // The stepped value has been through the range check already, so numberTyped() is to store it
    // and nothing more. The former state of the flag is put back, since the caller may have set
    // it.
    c.ControlsUpdating = true;
    numberTyped(row, text);
    c.ControlsUpdating = updating;
    in.SpinChanging = false;
    in.KeepSelection = false;
}

// Key codes 38 and 40 are the up and down arrows, 9 is Tab. Up adds one and Down takes one off;
// true means the key is used up. Tab and Down are noted in TabOrDownPressed, which CheckChange()
// hands to the maximum check.
bool WeekInputController::numberFieldKey(const QString& row, int16_t keyCode) {
    TabOrDownPressed = keyCode == 9 || keyCode == 40;
    if (keyCode != 38 && keyCode != 40) return false;
    spinNumber(row, keyCode == 38 ? int16_t(1) : int16_t(-1));
    return true;
}

// ---- Options ----

void WeekInputController::optionClicked(int index, bool value) {
    // The tick is stored before the dependencies run, because they may take it back, as for a
    // permanent game whose week is refused.
    setBox(at("WO", index), value);
    ApplyOptionDependencies(index, value);
}

// Carries one option's state over to the controls that hang on it. The printer rule comes first
// for evaluations; after it just one branch applies, for generating, syndicates, threshold lists
// or the remaining commands. Options are known by caption where their place varies and by index
// where the command fixes it. It does nothing while ControlsUpdating is set or without options.
void WeekInputController::ApplyOptionDependencies(int index, bool value) {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    if (c.ControlsUpdating || core::state().OptionCount < 0) return;
    const QString caption = core::state().OptionCaptions.at(index);
    if (core::state().DrawEvaluationMode && !core::state().WinAnalysisMode && !c.GluecksspiraleGame &&
        caption == QLatin1String("Ausgabe auf &Drucker")) {
        const int details = optionEntry(QStringLiteral("Beim Druck Auswertungs&details zeigen"));
        if (details >= 0) {
            // The details box follows the printer in both ways: ticking the printer unlocks and
            // ticks it, unticking locks and clears it. The person can still untick it while the
            // printer is on.
            controls_.set(at("WO", details), ControlProp::Enabled, value);
            setBox(at("WO", details), value);
        }
    }
    if (core::state().GenerateMode) {
        if (caption == QLatin1String("Historische &Gewinne ermitteln")) {
            // The box for changing the test period appears only with the historical wins. It
            // stands in the button column level with box 5, or 1000 further right beside the
            // standard frame when that is in use.
            controls_.setCaption(at("WO", 7), QStringLiteral("Prüf-&Zeitraum ändern"));
            controls_.set(at("WO", 7), ControlProp::Visible, value);
            controls_.set(at("WO", 7), ControlProp::Left,
                          kButtonLeft + (core::state().GenerateWithStandardMode ? 1000 : 0));
            controls_.set(
                at("WO", 7), ControlProp::Top,
                controls_.get(
                    core::state().GenerateWithStandardMode ? QStringLiteral("StandardFrame") : at("WO", 5),
                    ControlProp::Top));
        }
        if (caption == QStringLiteral("&Immer gültiges Spiel erstellen") && value && GenerationOptionsShown) {
            bool okay = true;
            CheckPermanentGameWeek(okay);
            if (!okay) {
                // The person's tick is refused after the message. The flag is raised for this
                // write so that unticking is not handled as another click.
                c.ControlsUpdating = true;
                setBox(at("WO", index), false);
                c.ControlsUpdating = false;
            }
        }
    } else if (core::state().SyndicateCommand) {
        // Without an end to the participation there is no period to enter, so both week rows are
        // locked and the choice goes to PeriodUnlimited at once, not only on OK.
        if (index == 0) {
            for (int i = 0; i < 2; ++i) EnableWeekRow(i, !value);
            t.PeriodUnlimited = value;
        } else if (index == 1) {
            t.StopAfterPeriod = value;
            controls_.set(at("WO", 0), ControlProp::Enabled, !value);
            controls_.set(QStringLiteral("PartnershipModeFrame"), ControlProp::Enabled, !value);
            controls_.set(QStringLiteral("PartnershipTypeFrame"), ControlProp::Enabled, !value);
            if (!t.PeriodUnlimited) {
                for (int i = 0; i < 2; ++i) EnableWeekRow(i, !value);
                t.PeriodUnlimited = value;
            }
        }
    } else if (c.ThresholdOnlyOptions) {
        // Box 2 opens boxes 0 and 1; ok() reads the screen output in this mode only while box 0 is
        // enabled.
        if (!core::state().PartnerAnalysisMode && index == 2) {
            controls_.set(at("WO", 0), ControlProp::Enabled, value);
            controls_.set(at("WO", 1), ControlProp::Enabled, value);
        }
    } else if (!core::state().HypotheticalEvaluation) {
        // The first option decides about the range, so the first and last ticket can be edited
        // only while it is ticked. The country option is meaningful only for such a range and is
        // locked with it.
        if (index == 0 &&
            (core::state().DrawEvaluationMode || core::state().PrintCommandMode || AnalysisRangeRun)) {
            for (const char* row : {"Duration", "Runs"})
                for (const char* part : {"Label", "Panel", "Feld", "Spin"})
                    controls_.set(rowPart(QString::fromLatin1(row), part), ControlProp::Enabled, value);
            if (c.StateFileNames && (core::state().PrintOwnSystemsMode || core::state().OwnSystemsOnly)) {
                const int country = optionEntry(QStringLiteral("&Länderzuordnung ignorieren"));
                if (country >= 0) controls_.set(at("WO", country), ControlProp::Enabled, value);
            }
        }
    }
    WeekCheckSkip = false;
}

// A permanently valid game may not begin before the last week already in the tip file. With
// TipLastIndex 120 a chosen index of 118 is refused and 120 passes. On refusal CurrentIndex is
// moved to TipLastIndex before the message, so it no longer holds the person's week afterwards.
// Outside generating, or without a valid tip range, any week passes.
void WeekInputController::CheckPermanentGameWeek(bool& okay) {
    const core::State& c = core::state();
    const tickets::State& t = tickets::state();
    okay = true;
    if (!(core::state().GenerateMode && c.TipRangeValid)) return;
    auto& d = draws::serviceState();
    if (d.CurrentIndex >= t.TipLastIndex) return;
    core::SetPermanentGameLastMessage();
    d.CurrentIndex = t.TipLastIndex;
    QString newDate;
    bool done = false;
    WeekErrMessage(at("WO", 1), 2, newDate, done);
    okay = false;
}

void WeekInputController::graphOptionClicked(int index) {
    setBox(at("GraphModeOption", 0), index == 0);
    setBox(at("GraphModeOption", 1), index == 1);
}

// Storing belongs to newly entered standard games. Going back to the stored ones locks the store
// box and unticks it, so an old tick does not come back when the box opens again.
void WeekInputController::standardOptionClicked(int index) {
    setBox(at("StandardOption", 0), index == 0);
    setBox(at("StandardOption", 1), index == 1);
    controls_.set(QStringLiteral("StandardStore"), ControlProp::Enabled, index == 1);
    if (index != 1) setBox(QStringLiteral("StandardStore"), false);
}

void WeekInputController::standardStoreClicked(bool value) {
    setBox(QStringLiteral("StandardStore"), value);
}

// ---- Participation ----

void WeekInputController::partnerMouseDown(int index) {
    // Boxes above 4 are game types, 1 to 4 are game forms.
    PartnerTypeClicked = index > 4;
    PartnerMouseDown = true;
    // partnerClicked() swallows a form click while SkipNextEvent is set, so a real press of the
    // mouse clears it first.
    core::state().SkipNextEvent = false;
}

// The four type boxes are shared by the game forms and show those of one form at a time.
// MemberGameTypes is indexed by type first, then by form. A form the member does not take shows no
// types, even if some are still stored.
void WeekInputController::showPartnerTypes(int form) {
    const ServiceState& g = serviceState();
    int16_t forms = 0, types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    const bool takes = g.MemberGameForms[size_t(form)] != 0;
    for (int j = 1; j <= std::min<int>(types, 4); ++j)
        setBox(at("PartnerOption", 4 + j), takes && g.MemberGameTypes[size_t(j)][size_t(form)] != 0);
}

// Takes the tick off the box of a form that is being left without changing the stored choice. The
// colour keeps the information: FocusForeColor marks a form that is taken, InputTextColor one that
// is not.
void WeekInputController::ClearPartnerOption(int index) {
    const core::State& c = core::state();
    const bool takes = serviceState().MemberGameForms[size_t(index)] != 0;
    controls_.set(at("PartnerOption", index), ControlProp::ForeColor,
                  takes ? c.FocusForeColor : c.InputTextColor);
    setBox(at("PartnerOption", index), false);
}

// Handles both groups. For a type box, value is the new tick; for a form box value is not used, as
// the new state comes from the stored one. A first click on a form only selects it and shows its
// types; a click on the form already selected toggles it.
void WeekInputController::partnerClicked(int index, bool value) {
    core::State& c = core::state();
    ServiceState& g = serviceState();
    const tickets::State& t = tickets::state();
    if (index < 1 || index > 8) return;
    if (index > 4) {
        const int j = index - 4, f = CurrentPartnerForm;
        // With no form selected a type would belong to nothing, so the tick is taken back.
        if (f < 1) {
            setBox(at("PartnerOption", index), false);
            return;
        }
        // With an open charge the boxes are read-only: the box goes back to the stored value.
        // Otherwise a type can be ticked only for a form the member takes.
        if (t.OpenCharge)
            setBox(at("PartnerOption", index), g.MemberGameTypes[size_t(j)][size_t(f)] != 0);
        else if (g.MemberGameForms[size_t(f)] != 0) {
            setBox(at("PartnerOption", index), value);
            g.MemberGameTypes[size_t(j)][size_t(f)] = value ? -1 : 0;
        } else
            setBox(at("PartnerOption", index), false);
        return;
    }
    if (c.SkipNextEvent) {
        c.SkipNextEvent = false;
        return;
    }
    bool taken = g.MemberGameForms[size_t(index)] != 0;
    // Not toggled on the first click, so looking at another form's types does not end the
    // participation in it. The set-up and an open charge do not toggle either.
    if (CurrentPartnerForm == index && !c.ControlsUpdating && !t.OpenCharge) taken = !taken;
    if (CurrentPartnerForm != index) {
        if (CurrentPartnerForm > 0) ClearPartnerOption(CurrentPartnerForm);
        int16_t forms = 0, types = 0;
        tickets::GetSyndicateGameCounts(forms, types);
        // The fourth type is not valid everywhere: with BayernActive it shows for form 1 only,
        // with PolandActive for each form.
        if (types > 3)
            controls_.set(at("PartnerOption", 8), ControlProp::Visible,
                          (index == 1 && c.BayernActive) || c.PolandActive);
    }
    controls_.set(at("PartnerOption", index), ControlProp::ForeColor, c.FocusBackColor);
    setBox(at("PartnerOption", index), taken);
    g.MemberGameForms[size_t(index)] = taken ? -1 : 0;
    // Set after the old form has been cleared and before its types are shown; later type clicks
    // are stored under this form.
    CurrentPartnerForm = static_cast<int16_t>(index);
    if (!c.ControlsUpdating) showPartnerTypes(index);
}

// Acts only when the focus goes from one form box to another. The shared type boxes still show the
// old form then, so their ticks are saved under it before they are filled for the next one. Going
// to a type box must not do this, since the form stays selected.
void WeekInputController::partnerLostFocus(int index, int nextFormBox) {
    if (index < 1 || index > 4 || nextFormBox < 1 || nextFormBox > 4 || nextFormBox == index) return;
    ServiceState& g = serviceState();
    const bool takes = g.MemberGameForms[size_t(index)] != 0;
    for (int j = 1; j <= 4; ++j)
        g.MemberGameTypes[size_t(j)][size_t(index)] =
            takes && checked(at("PartnerOption", 4 + j)) ? int16_t(-1) : int16_t(0);
    ClearPartnerOption(index);
}

// ---- Buttons and results ----

void WeekInputController::ok() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& g = serviceState();
    tickets::State& t = tickets::state();
    // While a message is still open OK has no effect, so the dialog cannot close under it.
    if (MessagePending) return;
    // 1.-2.
    core::state().StakeFactor = 1;
    // Only a week was asked for, so there are no options or number rows to read and the work goes
    // straight to FinishWeekInput().
    const bool weekOnly = core::state().OptionCount == -1 && core::state().GenerateMode;
    if (!weekOnly) {
        // 3.
        if (core::state().OptionValues.size() < size_t(kOptionBoxes))
            core::state().OptionValues.resize(size_t(kOptionBoxes), 0);
        // Values are stored under the option's index as -1 or 0, the form in which activate() and
        // the next set-up read them.
        for (int i = 0; i <= core::state().OptionCount && i < kOptionBoxes; ++i)
            core::state().OptionValues[size_t(i)] = checked(at("WO", i)) ? -1 : 0;
        if (core::state().SyndicateCommand) {
            // 4.
            if (!t.OpenCharge) {
                // A form that was given up may still have types stored under it. They are cleared
                // before StoreMemberGames() runs, so they do not reach the file. With an open
                // charge nothing is stored.
                if (!core::state().PaymentCommand) {
                    int16_t forms = 0, types = 0;
                    tickets::GetSyndicateGameCounts(forms, types);
                    for (int f = 1; f <= std::min<int>(forms, 4); ++f)
                        if (g.MemberGameForms[size_t(f)] == 0)
                            for (int j = 1; j <= std::min<int>(types, 4); ++j)
                                g.MemberGameTypes[size_t(j)][size_t(f)] = 0;
                }
                tickets::StoreMemberGames();
            }
        } else {
            // 5.
            if (core::state().HypotheticalEvaluation) core::state().ScreenOutput = checked(at("WO", 0));
            // The two fields are read once here and interpreted further down: first and last
            // ticket, weeks and rows, games per ticket or percentages, just as setUp() captioned
            // them.
            const int32_t runs = fieldValue(numberText(QStringLiteral("Runs")));
            const int32_t duration = fieldValue(numberText(QStringLiteral("Duration")));
            const int32_t current = static_cast<int32_t>(rt::Val(c.TicketFolder.left(5)));
            // Stays true unless the Runs field holds games per ticket; then the pause, storing and
            // output options are not read.
            bool common = true;
            if (core::state().PrintCommandMode || core::state().DrawEvaluationMode || AnalysisRangeRun) {
                // 6.
                const bool scope = (core::state().CompareStandardGames || core::state().PrintCommandMode ||
                                    core::state().OwnSystemsOnly || AnalysisRangeRun) &&
                                   !core::state().DistributionAnalysisMode;
                // Gives the index only if the box is visible too. An option that is listed but
                // hidden was not put to the person, so its value must not count.
                const auto shownEntry = [this](const QString& caption) {
                    const int i = optionEntry(caption);
                    return i >= 0 && controls_.visible(at("WO", i)) ? i : -1;
                };
                // Shared end of the two range branches. PrintStake is put to false here and gets
                // its real value in step 7 if the option is offered, so a tick from an earlier run
                // cannot remain.
                const auto runTail = [&] {
                    if (!core::state().HypotheticalEvaluation && !c.WeekOnlyInput)
                        core::state().PrintStake = false;
                    if (core::state().PrintStandardMode)
                        core::state().RunLengthWeeks =
                            static_cast<int16_t>(fieldValue(numberText(QStringLiteral("Dummy"))));
                };
                int scopeEnd = -1;
                if (scope) {
                    // Searched by the beginning of the caption, because the rest of the text
                    // varies. If several match, the last one counts. When the option is hidden or
                    // not listed, TicketRangeRun keeps the value it had before the dialog.
                    int i = -1;
                    for (int k = 0; k <= core::state().OptionCount; ++k)
                        if (core::state().OptionCaptions.at(k).startsWith(QLatin1String("Alle &Scheine ")))
                            i = k;
                    if (i >= 0 && controls_.visible(at("WO", i))) {
                        core::state().TicketRangeRun = checked(at("WO", i));
                        scopeEnd = std::max(scopeEnd, i);
                    }
                    if (core::state().TicketRangeRun) {
                        // The person may enter the two tickets in either order, and a first ticket
                        // below 1 is raised to 1: 9 and 4 give the run 4 to 9, 0 and 5 give 1 to
                        // 5.
                        core::state().RunFirstTicket = std::max<int32_t>(1, std::min(duration, runs));
                        core::state().RunLastTicket = std::max(duration, runs);
                        g.KeptFirstTicket = core::state().RunFirstTicket;
                        g.KeptLastTicket = core::state().RunLastTicket;
                    } else {
                        // Without a range the run covers just the current ticket, whatever the two
                        // fields still show.
                        core::state().RunFirstTicket = core::state().RunLastTicket = current;
                    }
                    core::state().MultiTicketRun = core::state().TicketRangeRun;
                    if (!c.GluecksspiraleGame) {
                        int k = -1;
                        for (int e = 0; e <= core::state().OptionCount; ++e)
                            if (core::state().OptionCaptions.at(e).startsWith(
                                    QLatin1String("Alle S&ysteme ")))
                                k = e;
                        if (k >= 0 && controls_.visible(at("WO", k))) {
                            // Ticked, the run goes over types 1 to GameTypeLimit; unticked, first
                            // and last are both the current type, so the loop over the types runs
                            // once.
                            core::state().GameTypeRangeRun = checked(at("WO", k));
                            core::state().RunFirstGameType =
                                core::state().GameTypeRangeRun ? int16_t(1) : c.GameType;
                            core::state().RunLastGameType =
                                core::state().GameTypeRangeRun ? c.GameTypeLimit : c.GameType;
                            scopeEnd = std::max(scopeEnd, k);
                        }
                    }
                    // Cleared beforehand, because only an analysis can set it; the other commands
                    // must not inherit it. Ticked, it means the forms 1 to 4.
                    core::state().GameFormRangeRun = false;
                    int f = -1;
                    for (int e = 0; e <= core::state().OptionCount; ++e)
                        if (core::state().OptionCaptions.at(e).startsWith(
                                QLatin1String("Alle Spiel&formen ")))
                            f = e;
                    if (AnalysisRangeRun && f >= 0 && controls_.visible(at("WO", f))) {
                        core::state().GameFormRangeRun = checked(at("WO", f));
                        core::state().RunFirstGameForm =
                            core::state().GameFormRangeRun ? int16_t(1) : c.GameForm;
                        core::state().RunLastGameForm =
                            core::state().GameFormRangeRun ? int16_t(4) : c.GameForm;
                    }
                    // A run over several systems counts as a multi-ticket run even if only one
                    // ticket is chosen. RunFirstTicket and RunLastTicket have been set already and
                    // stay as they are, so only the flags change.
                    core::state().TicketRangeRun =
                        core::state().TicketRangeRun || core::state().GameTypeRangeRun;
                    core::state().MultiTicketRun = core::state().TicketRangeRun;
                    runTail();
                } else if (g.RunsFieldIsGames) {
                    c.GamesPerTicket = static_cast<int16_t>(runs);
                    common = false;
                } else {
                    runTail();
                }
                if (common) {
                    if (core::state().PrintCommandMode) {
                        const int pause = shownEntry(QStringLiteral("Vor jedem Schein &pausieren"));
                        const int store = shownEntry(c.ExtraLotteryName + QStringLiteral(" &speichern"));
                        // An export of slips runs without pauses and without storing, whatever was
                        // ticked.
                        if (c.SlipExportMode) {
                            c.PauseBeforeTicket = false;
                            systems::state().StoreLosNumbers = false;
                        } else {
                            // The pause is kept only if it was offered, ticked, and the slip
                            // printer is the printer in use.
                            c.PauseBeforeTicket = pause >= 0 && checked(at("WO", pause)) &&
                                                  systems::state().SlipPrinterIsPrinter;
                            systems::state().StoreLosNumbers = store >= 0 && checked(at("WO", store));
                        }
                        if (core::state().PrintStandardMode)
                            core::state().IgnoreTicketRunTimes =
                                entryTicked(QStringLiteral("Spielschein &Laufzeiten ignorieren"));
                    } else {
                        // Screen and printer are changed only if their option was on offer;
                        // otherwise the earlier setting remains.
                        if (shownEntry(QStringLiteral("Ausgabe auf Bildschi&rm")) >= 0)
                            core::state().ScreenOutput =
                                entryTicked(QStringLiteral("Ausgabe auf Bildschi&rm"));
                        if (shownEntry(QStringLiteral("Ausgabe auf &Drucker")) >= 0)
                            core::state().PrinterRequested =
                                entryTicked(QStringLiteral("Ausgabe auf &Drucker"));
                    }
                }
                (void)scopeEnd;
            } else if ((core::state().GenerateMode && !c.WeekOnlyInput) ||
                       core::state().ChangeExtraLotteryMode || core::state().StatisticsGroup) {
                // Options are read by position in this branch, so the order of the entries in the
                // option tables matters. A position beyond the last entry reads as unticked.
                const auto entry = [&](int i) {
                    return i <= core::state().OptionCount && checked(at("WO", i));
                };
                if (sh.FilterTestMode) {
                    core::state().ListOutputMode = entry(0);
                    g.ShowFilterReport = entry(1);
                    // The third entry is read only in the case where preferred numbers are used
                    // without quantitative filters; otherwise RecalcPreferredWeekly keeps its
                    // value.
                    if (c.UsePreferredNumbers && !c.QuantitativeFiltersOn) g.RecalcPreferredWeekly = entry(2);
                    c.GamesPerTicket = static_cast<int16_t>(runs);
                } else {
                    if (core::state().OptionCount >= 0) core::state().PrinterRequested = entry(0);
                    if (core::state().StatisticsDisplayMode) {
                        g.GraphModeOption0 = checked(at("GraphModeOption", 0));
                        c.GraphicViewFlag = g.GraphModeOption0;
                    }
                    if (core::state().WinExpectationMode || core::state().PreferredCalcMode) {
                        // Takes up what step 8 put in: Duration is the threshold for 'Hoch', Runs
                        // the one for 'Sehr hoch'. The values are held to 0 to 100 once more, so
                        // 250 is stored as 100.
                        c.WeakTieThreshold = static_cast<int16_t>(std::clamp(duration, 0, 100));
                        c.StrongTieThreshold = static_cast<int16_t>(std::clamp(runs, 0, 100));
                    }
                    if (c.ThresholdOnlyOptions && controls_.enabled(at("WO", 0)))
                        core::state().ScreenOutput = entry(1);
                    if (!core::state().StatisticsGroup) {
                        // A hidden field may still hold a number from another command, so it is
                        // read only while visible.
                        if (controls_.visible(QStringLiteral("DurationFeld")))
                            core::state().RunLengthWeeks = static_cast<int16_t>(duration);
                        if (!core::state().ChangeExtraLotteryMode && !core::state().DeleteGameMode)
                            c.GamesPerTicket = static_cast<int16_t>(runs);
                        core::state().PermanentTip =
                            entryTicked(QStringLiteral("&Immer gültiges Spiel erstellen"));
                        auto& dd = draws::serviceState();
                        if (c.GluecksspiraleGame) {
                            // None of these choices applies to the Glücksspirale, so they are
                            // switched off and not left as the last lottery game set them.
                            c.UsePreferredNumbers = false;
                            g.ExcludeDrawnRows = false;
                            dd.FindHistoricalWins = false;
                            core::state().KeepExistingGame = false;
                        } else {
                            if (controls_.visible(QStringLiteral("DummyFeld")) &&
                                core::state().GenerateMode && core::state().SaarlandOnlineTicket)
                                core::state().StakeFactor =
                                    static_cast<int16_t>(fieldValue(numberText(QStringLiteral("Dummy"))));
                            // Here an option that is not offered leaves the setting alone. The two
                            // below differ: they turn false when their option is not listed or the
                            // draw cache is not open.
                            if (optionEntry(QStringLiteral("&Vorzugszahlen nutzen")) >= 0)
                                c.UsePreferredNumbers = entryTicked(QStringLiteral("&Vorzugszahlen nutzen"));
                            g.ExcludeDrawnRows =
                                dd.DrawCacheOpen &&
                                entryTicked(QStringLiteral("Schon gezogene Spielreihen &ausschließen"));
                            dd.FindHistoricalWins =
                                dd.DrawCacheOpen &&
                                entryTicked(QStringLiteral("Historische &Gewinne ermitteln"));
                            // Needs the historical wins as well as a visible box, since box 7
                            // keeps its tick when it is hidden again.
                            g.ChangeTestPeriod = dd.FindHistoricalWins && controls_.visible(at("WO", 7)) &&
                                                 checked(at("WO", 7));
                            const int keep = optionEntry(QStringLiteral("Bestehendes Spiel &übernehmen"));
                            core::state().KeepExistingGame = core::state().CommandId == 2001 && keep >= 0 &&
                                                             controls_.visible(at("WO", keep)) &&
                                                             checked(at("WO", keep));
                            // A game taken over as it stands is not generated, so drawn rows
                            // cannot be excluded from it; taking over wins over the exclusion.
                            g.ExcludeDrawnRows = g.ExcludeDrawnRows && !core::state().KeepExistingGame;
                        }
                        if (core::state().GenerateWithStandardMode) {
                            g.TakeStoredStandardGames = checked(at("StandardOption", 0));
                            g.EnterNewStandardGames = checked(at("StandardOption", 1));
                            g.StoreStandardGames = controls_.enabled(QStringLiteral("StandardStore")) &&
                                                   checked(QStringLiteral("StandardStore"));
                            // With neither standard choice ticked the command falls back to plain
                            // generating, 2001. Title and title line follow, and
                            // SetFunctionFlags() comes last because it has to see the new command
                            // number.
                            if (!g.TakeStoredStandardGames && !g.EnterNewStandardGames) {
                                core::state().CommandId = 2001;
                                core::state().CommandTitle =
                                    shell::menuCaption(QStringLiteral("GenerateSub"), 0).remove(u'&');
                                c.TitleLine = core::state().CommandTitle + QStringLiteral("  ---  ") +
                                              core::gameMenus().GameSystemTitle;
                                shell::SetFunctionFlags();
                            }
                        }
                    }
                }
            }
            // 7.
            if (c.StateFileNames && core::state().TicketRangeRun &&
                (core::state().PrintOwnSystemsMode || core::state().OwnSystemsOnly))
                c.IgnoreTicketCountry = entryTicked(QStringLiteral("&Länderzuordnung ignorieren"));
            // Only a listed option overwrites PrintStake; otherwise the value from step 6 or from
            // before stands.
            if ((core::state().PrintCommandMode || core::state().GenerateMode) &&
                optionEntry(QStringLiteral("Spieleinsatz &drucken")) >= 0)
                core::state().PrintStake = entryTicked(QStringLiteral("Spieleinsatz &drucken"));
            if (!core::state().PrintCommandMode && !c.WeekOnlyInput &&
                (core::state().OwnSystemsOnly || core::state().OwnSystemListMode ||
                 core::state().OwnSystemAnalysisMode))
                systems::CloseSystemFiles();
        }
    }
    FinishWeekInput();
}

// The common end of OK: check the week, work out its index and texts, read the output options,
// close. It can return with the dialog still open if the week is refused. accepted is set only at
// the very end, so a stop on the way counts as cancelled for the caller.
void WeekInputController::FinishWeekInput() {
    core::State& c = core::state();
    // 8.
    if (!(core::state().PrintStandardMode || core::state().PrintOwnSystemsMode ||
          core::state().StandardListMode)) {
        // CurrentWeekField is -1 when no week field is current, for example after changeButton()
        // has filled in a period; then there is no field to check here.
        if (CurrentWeekField >= 0 && !FinalCheck) {
            const bool okay = CheckLegalDate();
            // The check was answered with a stop: the dialog closes without accepted, and the
            // caller then sets ContinueFlag to 0 for the command.
            if (c.ContinueFlag == 0) {
                ReadOutputOptions();
                CloseWeekInput();
                return;
            }
            // The week is not allowed, so the dialog stays open for a correction.
            if (!okay) return;
        }
        // The order counts: the base week first, then the digits, then the absolute index from
        // week and year, and last the texts shown.
        tickets::SetBaseWeek();
        FormatWeekDigits();
        draws::serviceState().CurrentIndex =
            core::GetAbsWeek(c.CurrentWeekYear, c.IndexBaseYear, c.CurrentWeekNumber, c.IndexBaseWeek);
        c.CurrentWeekText = core::shownWeekText(c.CurrentWeekNumber, c.CurrentWeekYear);
        core::SetCurrentWeekChars();
        // The ticks are read again, after the week check. This function does not enlarge
        // OptionValues, so the loop also stops at its size.
        for (int i = 0; i <= core::state().OptionCount && i < kOptionBoxes &&
                        size_t(i) < core::state().OptionValues.size();
             ++i)
            core::state().OptionValues[size_t(i)] = checked(at("WO", i)) ? -1 : 0;
    }
    // 9.
    if (core::state().OptionCount >= 0 && !core::state().GenerateMode) ReadOutputOptions();
    // 10.
    accepted = true;
    CloseWeekInput();
}

// Reads screen and printer for the commands that are not named here; for those named, the settings
// made in ok() must stay. An option not in the list gives false for its output.
void WeekInputController::ReadOutputOptions() {
    const core::State& c = core::state();
    if (core::state().HypotheticalEvaluation || core::state().StatisticsGroup ||
        core::state().QuotenEditCommand || core::state().ChangeExtraLotteryMode ||
        core::state().DeleteGameMode || core::state().DeleteDrawMode || core::state().PreferredCalcMode ||
        core::state().PrintCommandMode || core::state().SyndicateCommand)
        return;
    core::state().PrinterRequested = entryTicked(QStringLiteral("Ausgabe auf &Drucker"));
    core::state().ScreenOutput = entryTicked(QStringLiteral("Ausgabe auf Bildschi&rm"));
    auto& d = draws::serviceState();
    if (core::state().DrawEvaluationMode &&
        (!core::state().WinAnalysisMode || (c.GluecksspiraleGame && core::state().MultiTicketRun))) {
        const int quota = optionEntry(QStringLiteral("&Gewinnquotenabfrage"));
        // Without the quota option there is nobody to ask, so the entry of payouts counts as
        // skipped.
        core::state().PayoutEntrySkipped = quota >= 0 ? !checked(at("WO", quota)) : true;
    }
    if (core::state().DrawEvaluationMode && !c.GluecksspiraleGame)
        d.PrintWithoutDetails = core::state().PrinterRequested &&
                                !entryTicked(QStringLiteral("Beim Druck Auswertungs&details zeigen"));
}

void WeekInputController::keypadKeyDown(int key) {
    MarkDigitKeyDown(static_cast<int16_t>(key));
}

void WeekInputController::keypadKey(int key) {
    // The key goes to the field that has the focus; the keys themselves never take it.
    keypadTarget_ = core::EntryField{};
    // The target is made anew from the control that has the focus. "WeekFeld" with its index is
    // known by its beginning, "RunsFeld" and the other number fields by their end. With the focus
    // on a button the key is passed on with the kind of a button.
    keypadTarget_.Name = focused;
    const bool field =
        focused.startsWith(QLatin1String("WeekFeld")) || focused.endsWith(QLatin1String("Feld"));
    keypadTarget_.Kind = field ? core::ControlKind::TextBox : core::ControlKind::CommandButton;
    core::PressKeypadKey(keypadTarget_, key);
    core::state().SkipNextEvent = false;
}

void WeekInputController::CloseWeekInput() {
    core::State& c = core::state();
    // keypadTarget_ belongs to this controller, but the input state may still point to it after a
    // key press. The pointer is taken back here, because the controller can be released while the
    // input state lives on.
    if (core::input().FocusedField == &keypadTarget_) core::input().FocusedField = nullptr;
    c.FullRangeFromText.clear();
    c.FullRangeToText.clear();
    core::input().KeypadFormOpen = false;
    // The Esc press and a pending message end with the dialog: the entry dialogs opened later
    // would otherwise skip their field checks.
    core::input().EntryErrorPending = false;
    serviceState().NoWeekLowerBound = false;
    // Set last, and without touching accepted: whoever closes after success sets accepted
    // beforehand. The callers see closed and do not apply the reply a second time.
    closed = true;
}

// Three jobs on one button. For payments it resets the member's period and closes. Without a
// stored full period it closes with DialogRestartRequest set, so that the caller can start over.
// With one it stays open and types that period into both week fields.
void WeekInputController::changeButton() {
    core::State& c = core::state();
    if (core::state().PaymentCommand) {
        tickets::ResetMemberPeriod();
        accepted = true;
        CloseWeekInput();
        return;
    }
    serviceState().DialogRestartRequest = true;
    if (c.FullRangeFromText.isEmpty()) {
        accepted = true;
        CloseWeekInput();
        return;
    }
    const QString from = c.FullRangeFromText, to = c.FullRangeToText;
    for (int i = 0; i < 2; ++i) {
        const QString& text = i == 0 ? from : to;
        // typed() is meant for the field the person is in, so the current field is moved along
        // with the loop. Afterwards it is -1, and OK does not check either of them as if it were
        // still being edited.
        CurrentWeekField = static_cast<int16_t>(i);
        typed(i, text, static_cast<int>(text.size()));
    }
    CurrentWeekField = -1;
}

// Lets the person choose another game from the popup while the dialog is open. If a different game
// form or type comes back, its files are opened and the dialog is built again for it; the same
// choice changes nothing.
void WeekInputController::spielformButton() {
    core::State& c = core::state();
    tickets::State& t = tickets::state();
    // The hidden entries are kept so that they can be shown again right after the popup, whether
    // or not a game was chosen.
    const std::vector<int> hidden = shell::HideGameFormEntries(3);
    core::state().GameMenuPending = true;
    const int16_t type = c.GameType, form = c.GameForm, system = c.SystemIndex;
    int x = 0, yy = 0;
    shell::GetPopupPosition(0, x, yy);
    shell::ChooseGameFromFormPopup(QPoint(x, yy));
    shell::ShowGameFormEntries(hidden);
    // The flag was raised before the popup; if it is still up, no game was chosen. Type, form and
    // system go back to the values kept above.
    if (core::state().GameMenuPending) {
        core::state().GameMenuPending = false;
        c.GameType = type;
        c.GameForm = form;
        c.SystemIndex = system;
        return;
    }
    c.ReopenParFile = c.GameForm != form && t.ParFileOpen;
    c.ReopenTipFile = c.GameType != type && t.TipFileOpen;
    if (!c.ReopenParFile && !c.ReopenTipFile) return;
    systems::SetSpielformSystem();
    tickets::OpenTicketFiles(-1);
    ServiceState& g = serviceState();
    if (core::state().GenerateMode)
        g.NoWeekLowerBound = !(t.TipLastIndex > 0 && c.TipRangeValid);
    else if (core::state().DrawCompareMode)
        g.NoWeekLowerBound = !(t.Fend1 > 0 && c.TicketBaseWeekValid);
    // The proposed week is the latest of three: the one after the last tip, the base week, and the
    // current week. With TipLastIndex 120 and the current week at 118 it is 121; with the current
    // week at 125 it is 125.
    const int32_t x2 =
        std::max(t.TipLastIndex + 1,
                 std::max<int32_t>(t.TipBaseWeek, core::GetAbsWeek(c.CurrentWeekYear, t.TipBaseYear,
                                                                   c.CurrentWeekNumber, t.TipBaseWeek)));
    g.WeekLowerBound = g.WeekUpperBound = x2;
    c.IndexBaseWeek = t.TipBaseWeek;
    c.IndexBaseYear = t.TipBaseYear;
    core::SaveTicketState();
    // The bounds and base week above must be set before this, since step 20 takes the proposal
    // from them. 0 means a single week.
    setUp(0);
    g.TicketWeekIndex = draws::serviceState().CurrentIndex + t.TipRecordOffset;
    weekFieldFocus(0);
    // setUp() leaves this flag set and activate() is not called here, so it is lowered by hand;
    // otherwise the option and number handlers would stay dead.
    c.ControlsUpdating = false;
}

// Opens the filter editor from within the running command and then brings the dialog back as it
// was. Everything the editor could change on its way (command, titles, flags, week, bounds, base
// week) is kept in locals first and written back afterwards.
void WeekInputController::filterButton() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const int16_t id = core::state().CommandId;
    const bool group = core::state().StatisticsGroup, generate = core::state().GenerateMode,
               filters = c.QuantitativeFiltersOn;
    const QString title = core::state().CommandTitle;
    const int16_t count = core::state().OptionCount;
    // The filter editor is item 13 of the generation menu (command 2013).
    core::state().CommandTitle = shell::menuCaption(QStringLiteral("GenerateSub"), 12).remove(u'&');
    // Inside the running command: a command frame of its own would close the run's output window
    // and ticket files under it.
    const bool fromRun = core::state().FilterEditFromRun;
    core::state().FilterEditFromRun = true;
    // A period dialog of a recomputation the filter page starts gets a controller of its own: this
    // one stays open with what the person entered.
    ServiceState& g = serviceState();
    draws::ServiceState& d = draws::serviceState();
    // This copy keeps the controller alive. WeekInputForm is emptied below while this method is
    // still running, and without a second owner the object could be destroyed under it.
    const std::shared_ptr<WeekInputController> self = g.WeekInputForm;
    const int32_t lower = g.WeekLowerBound, upper = g.WeekUpperBound, index = d.CurrentIndex;
    const bool noLower = g.NoWeekLowerBound;
    const int16_t baseYear = c.IndexBaseYear, baseWeek = c.IndexBaseWeek;
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    const QString weekText = c.CurrentWeekText, weekDigits = c.CurrentWeekDigits,
                  yearDigits = c.CurrentYearDigits;
    // With the pointer empty, weekInput() builds a fresh controller if a period dialog is needed
    // meanwhile. Afterwards the own one is put back and the other is released with its pointer.
    g.WeekInputForm.reset();
    shell::RunMenuItem(QStringLiteral("GenerateSub"), 12);
    g.WeekInputForm = self;
    g.WeekLowerBound = lower;
    g.WeekUpperBound = upper;
    g.NoWeekLowerBound = noLower;
    d.CurrentIndex = index;
    c.IndexBaseYear = baseYear;
    c.IndexBaseWeek = baseWeek;
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    c.CurrentWeekText = weekText;
    c.CurrentWeekDigits = weekDigits;
    c.CurrentYearDigits = yearDigits;
    core::state().FilterEditFromRun = fromRun;
    // The list of options depends on the filters, so it is rebuilt only if they were switched on
    // or off. GenerateMode is restored first, because the option texts are chosen for the running
    // command.
    if (c.QuantitativeFiltersOn != filters) {
        core::state().GenerateMode = generate;
        int16_t entries = 0;
        shell::SetScopeOptionTexts(true, entries);
        int lastTop = 0;
        LayoutOptionBoxes(controls_.get(at("WO", 0), ControlProp::Top).toInt(), lastTop);
        // The dialog grows or shrinks by one pitch for each option more or less: from OptionCount
        // 4 to 5 it gets one pitch taller.
        if (core::state().OptionCount != count)
            controls_.set(QString(), ControlProp::Height,
                          controls_.get(QString(), ControlProp::Height).toInt() +
                              (core::state().OptionCount - count) * kPitch);
    }
    // A stop inside the filter editor must not end the command that waits under it, so both flags
    // go back to carry on.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    core::state().StatisticsGroup = group;
    core::state().CommandTitle = title;
    if (!sh.FilterTestMode) {
        core::state().CommandId = id;
        shell::SetFunctionFlags();
    }
    weekFieldFocus(0);
}

// ---- The uses ----

void SetupWeekInput(int16_t asPeriod) {
    core::State& c = core::state();
    WeekInputController& w = weekInput();
    // The period its caller left, as a presenter that only answers is shown it.
    const QStringList period{c.PeriodFromText, c.PeriodToText};
    // On false the person has already stopped at the notice and ContinueFlag is 0, so there is
    // nothing left to clean up. Otherwise activate() must follow, as it ends the updating state
    // and sets the focus.
    if (!w.setUp(asPeriod)) return;
    w.activate();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(WeekInputController::kDialogName);
    prompt.title = w.controls().caption(QString());
    prompt.lines = period;
    // Taken before the captions are added below, so value holds just the two period texts while
    // lines goes on to list the options.
    prompt.value = prompt.lines;
    for (int i = 0; i <= core::state().OptionCount && i < WeekInputController::kOptionBoxes; ++i)
        prompt.lines << core::state().OptionCaptions.at(i);
    if (core::state().WinExpectationMode || core::state().PreferredCalcMode)
        prompt.lines << QStringLiteral("%-Anteil für Wertung 'Sehr hoch'")
                     << QString::number(c.StrongTieThreshold) << QStringLiteral("%-Anteil für Wertung 'Hoch'")
                     << QString::number(c.WeakTieThreshold);
    // A presenter with a real dialog works on the controller through this pointer and closes it
    // itself.
    prompt.context = &w;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    // Still open means the presenter only gave an answer; it is now applied to the controller as
    // if it had been entered. After that the clean-up runs, and without accepted the command is
    // told to stop.
    if (!w.closed) answerWeekInput(w, reply);
    w.afterClose();
    if (!w.accepted) c.ContinueFlag = 0;
}

void PresetWeekInputChecks() {
    if (core::state().HypotheticalEvaluation || core::state().DeleteGameMode ||
        core::state().ChangeExtraLotteryMode) {
        core::state().OptionCount = -1;
    } else {
        // The values are enlarged before they are preset. Printing starts with its first two
        // options ticked, the other commands with the first four unticked.
        if (core::state().OptionValues.size() < 4) core::state().OptionValues.resize(4, 0);
        const int last = core::state().PrintCommandMode ? 1 : 3;
        for (int i = 0; i <= last; ++i)
            core::state().OptionValues[size_t(i)] = core::state().PrintCommandMode ? -1 : 0;
        int16_t entries = 0;
        shell::SetScopeOptionTexts(core::state().PlainGenerateMode, entries);
    }
    SetupWeekInput(0);
}

void AskDrawCompareWeek() {
    core::State& c = core::state();
    // These commands offer no options, which is written as -1, since OptionCount is the last
    // index.
    if (core::state().ChangeExtraLotteryMode || core::state().QuotenEditCommand ||
        core::state().DeleteDrawMode) {
        core::state().OptionCount = -1;
    } else {
        int16_t entries = 0;
        shell::SetScopeOptionTexts(false, entries);
    }
    int32_t proposal = 0;
    // Comes before setUp(), which puts the proposed week into the field. The text is copied at
    // once, because setUp() sets CurrentWeekText again for its own rows.
    proposeCompareWeek(proposal);
    const QString proposed = c.CurrentWeekText;
    WeekInputController& w = weekInput();
    if (!w.setUp(0)) return;
    w.activate();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(WeekInputController::kDialogName);
    prompt.title = w.controls().caption(QString());
    prompt.lines = {proposed};
    for (int i = 0; i <= core::state().OptionCount && i < WeekInputController::kOptionBoxes; ++i)
        prompt.lines << core::state().OptionCaptions.at(i);
    // An answering presenter gets the week together with the ranges for tickets and game types, so
    // that it can return all of them in one reply.
    QVariantMap value;
    value.insert(QStringLiteral("week"), proposed);
    value.insert(QStringLiteral("tickets"),
                 QVariantList{core::state().RunFirstTicket, core::state().RunLastTicket});
    value.insert(QStringLiteral("gameTypes"),
                 QVariantList{core::state().RunFirstGameType, core::state().RunLastGameType});
    prompt.value = value;
    prompt.context = &w;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (!w.closed) answerCompareWeek(w, reply);
    w.afterClose();
    if (!w.accepted) c.ContinueFlag = 0;
    if (c.ContinueFlag == 0) return;
    core::SetRulesForDrawWeek(0);
    // Done only for an accepted week, after the rules for it are in force, so the count of numbers
    // per tip is taken from the draw just chosen.
    c.NumbersPerTip = c.DrawnNumberCount;
}

}  // namespace numaris::generation
