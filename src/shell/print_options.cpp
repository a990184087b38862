/*
 * Runs the modal dialog that asks where and how a listing is to appear, with its controls held in
 * a table. ShowPrintOptions calls load, which derives visibility, places and form height from the
 * mode flags, and then hands the controller to the interaction seam. While the dialog is up,
 * activate, the key handlers, step and fieldChanged look after the number field, guarded by
 * ControlsUpdating and SpinChanging against reacting to their own writes. ok puts the answers into
 * the shared state, and esc sets ContinueFlag to 0. Both set closed, from which ShowPrintOptions
 * sees that the dialog has already been settled.
 */
#include "shell/print_options.h"

#include <algorithm>

#include "core/captions.h"
#include "core/slots.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::shell {

namespace {

using core::ControlProp;
using core::ControlTable;

const QString kOutputFrame = QStringLiteral("OutputFrame");
const QString kPrinter = QStringLiteral("PrinterOutputOption");
const QString kScreen = QStringLiteral("ScreenOutputOption");
const QString kOptionFrame = QStringLiteral("OptionFrame");
const QString kGraphic = QStringLiteral("OptionGraphic");
const QString kNumeric = QStringLiteral("OptionNumeric");
const QString kGames = QStringLiteral("GamesPerSchein");
const QString kSpielLabel = QStringLiteral("SpielLabel");
const QString kSpielPanel = QStringLiteral("SpielPanel");
const QString kSpielFeld = QStringLiteral("SpielFeld");
const QString kSpin = QStringLiteral("SpielSpin");
const QString kWinFrame = QStringLiteral("WinOptionFrame");
const QString kAll = QStringLiteral("AllScheineOption");
const QString kWin = QStringLiteral("WinScheineOption");
const QString kCompact = QStringLiteral("CompactOption");

// One row of the start layout. name refers to a constant above instead of copying it. option
// selects the property set with a Value, which starts at 0; the text field SpielFeld is entered
// this way too.
struct Design {
    const QString& name;
    const char* caption;
    int left, top, width, height;
    bool visible;
    bool option;
};

int intOf(const ControlTable& t, const QString& control, ControlProp p) {
    return t.get(control, p).toInt();
}

bool statistics() {
    return core::state().StatisticsCommand;
}

}  // namespace

bool PrintOptionsController::checked(const QString& control) const {
    return controls_.checked(control);
}

void PrintOptionsController::setChecked(const QString& control, bool on) {
    controls_.setChecked(control, on);
}

bool PrintOptionsController::visible(const QString& control) const {
    return controls_.visible(control);
}

bool PrintOptionsController::ownSystemStepping() const {
    return core::state().OwnSystemListMode;
}

// Writes text into the field and the table without setting off the Change handling. The former
// ControlsUpdating is put back instead of false, so a caller that has already set it stays
// protected.
void PrintOptionsController::showField(const QString& text) {
    core::State& c = core::state();
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    field.Text = text;
    controls_.set(kSpielFeld, ControlProp::Value, text);
    c.ControlsUpdating = updating;
}

// Starts from an empty table, so places moved by an earlier load are not inherited. Later steps
// read back places that earlier ones may have changed, so their order matters.
void PrintOptionsController::load() {
    const core::State& c = core::state();
    controls_ = ControlTable();
    controls_.set(QString(), ControlProp::Width, 6030);
    controls_.set(QString(), ControlProp::Height, 3225);
    const Design designs[] = {
        {kOutputFrame, "Ausgabe&gerät", 225, 180, 3735, 855, true, false},
        {kPrinter, "Ausgabe auf &Drucker", 90, 270, 3000, 255, true, true},
        {kScreen, "Ausgabe auf &Bildschirm", 90, 540, 3000, 255, true, true},
        {kOptionFrame, "Darstellungs&art", 180, 1200, 3735, 615, true, false},
        {kGraphic, "&Graphisch", 240, 240, 1500, 255, true, true},
        {kNumeric, "&Numerisch", 1920, 240, 1500, 255, true, true},
        {kGames, "", 3195, 1170, 2850, 645, true, false},
        {kSpielLabel, "Spiele &pro Schein", 90, 180, 1590, 315, true, false},
        {kSpielPanel, "", 1710, 180, 585, 315, true, false},
        {kSpielFeld, "", 1800, 225, 405, 225, true, true},
        {kSpin, "", 2340, 180, 255, 315, true, false},
        {kWinFrame, "", 180, 1980, 3195, 1095, false, false},
        {kAll, "&Alle Scheine anzeigen", 120, 300, 2900, 255, true, true},
        {kWin, "Nur &Gewinnscheine anzeigen", 120, 660, 2900, 255, true, true},
        {kCompact, "Tabelle detailliert darstellen", 3150, 2385, 2800, 255, false, true},
    };
    for (const Design& d : designs) {
        controls_.add(d.name, d.option ? ControlTable::optionProps() : ControlTable::labelProps());
        controls_.setCaption(d.name, QString::fromUtf8(d.caption));
        controls_.set(d.name, ControlProp::Left, d.left);
        controls_.set(d.name, ControlProp::Top, d.top);
        controls_.set(d.name, ControlProp::Width, d.width);
        controls_.set(d.name, ControlProp::Height, d.height);
        controls_.set(d.name, ControlProp::Visible, d.visible);
        if (d.option) controls_.set(d.name, ControlProp::Value, 0);
    }
    // The first option of each group is selected at design.
    setChecked(kAll, true);
    // SpielFeld got the number 0 in the loop like the option buttons, but its Value is text and
    // starts empty.
    controls_.set(kSpielFeld, ControlProp::Value, QString());
    controls_.add(QStringLiteral("OkButton"), ControlTable::buttonProps());
    controls_.add(QStringLiteral("EscButton"), ControlTable::buttonProps());
    for (const char* b : {"OkButton", "EscButton"}) {
        const QString name = QString::fromLatin1(b);
        controls_.set(name, ControlProp::Left, 4425);
        controls_.set(name, ControlProp::Top, name == QLatin1String("OkButton") ? 240 : 945);
        controls_.set(name, ControlProp::Width, 1500);
        controls_.set(name, ControlProp::Height, 750);
        controls_.set(name, ControlProp::Visible, true);
    }
    field = core::EntryField{};
    field.Name = kSpielFeld;
    panel = core::EntryField{};
    panel.Kind = core::ControlKind::Panel;
    panel.Name = kSpielPanel;
    closed = accepted = false;
    spinValue = 1;

    // 1. Standard buttons; the command's title as caption.
    core::SetStandardButtons(controls_);
    controls_.setCaption(QString(), core::state().CommandTitle);
    // 2.
    setChecked(kScreen, true);
    setChecked(kPrinter, false);
    // 3.
    const bool pattern = c.PatternSystemFlag;
    // The number field serves three cases: own-system lists, statistics outside list output mode,
    // and pattern systems in a draw evaluation.
    gamesField = core::state().OwnSystemListMode ||
                 (core::state().StatisticsCommand && !core::state().ListOutputMode) ||
                 (pattern && core::state().DrawEvaluationMode);
    controls_.set(kGames, ControlProp::Visible, gamesField);
    controls_.set(kOptionFrame, ControlProp::Visible, !core::state().DistributionAnalysisMode);
    // 4.
    compactTable = core::state().StatisticsCommand && core::state().ListOutputMode;
    if (compactTable) {
        setChecked(kCompact, true);
        controls_.set(kCompact, ControlProp::Left, intOf(controls_, kOutputFrame, ControlProp::Left));
        controls_.set(kCompact, ControlProp::Top, intOf(controls_, kOptionFrame, ControlProp::Top));
        controls_.set(kCompact, ControlProp::Visible, true);
    }
    // 5.
    controls_.set(kWinFrame, ControlProp::Visible,
                  core::state().DrawEvaluationMode && !pattern && !core::state().StatisticsCommand);
    // The form height unless a branch below replaces it: 1980 + 325 = 2305 with the start layout.
    int h = intOf(controls_, kWinFrame, ControlProp::Top) + 325;
    controls_.set(kOptionFrame, ControlProp::Left, intOf(controls_, kOutputFrame, ControlProp::Left));
    // 6.
    if (gamesField) {
        controls_.set(kGames, ControlProp::Left, intOf(controls_, kOutputFrame, ControlProp::Left));
        if (core::state().StatisticsCommand) {
            maxValue = c.HighestNumber;
            controls_.setCaption(kSpielLabel, QStringLiteral("Auswahl-Zahlen"));
        } else {
            maxValue = c.MaxTipsPerTicket;
            controls_.setCaption(kSpielLabel, QStringLiteral("&Spiele pro Schein"));
        }
        // The games frame keeps its top of 1170, so the option frame moves down from 1200 to the
        // place of the win frame at 1980 and the two do not overlap.
        controls_.set(kOptionFrame, ControlProp::Top, intOf(controls_, kWinFrame, ControlProp::Top));
        if (pattern) {
            controls_.set(kOptionFrame, ControlProp::Visible, false);
            if (core::state().DrawEvaluationMode) {
                // 0 means that the form keeps the height of 3225 set at the start.
                h = 0;
                if (core::state().ListOutputMode) {
                    // Measured before either frame moves: 1980 - 1170 = 810. With the output frame
                    // hidden, the games frame goes up to 180 and the win frame follows to 180 +
                    // 810 = 990.
                    const int gap = intOf(controls_, kWinFrame, ControlProp::Top) -
                                    intOf(controls_, kGames, ControlProp::Top);
                    controls_.set(kOutputFrame, ControlProp::Visible, false);
                    controls_.set(kGames, ControlProp::Top, intOf(controls_, kOutputFrame, ControlProp::Top));
                    controls_.set(kWinFrame, ControlProp::Top,
                                  intOf(controls_, kGames, ControlProp::Top) + gap);
                    // Ends below the moved win frame: 990 + 1095 + 525 = 2610.
                    h = intOf(controls_, kWinFrame, ControlProp::Top) +
                        intOf(controls_, kWinFrame, ControlProp::Height) + 525;
                }
                // The option frame is hidden here, but its left edge and width still serve as the
                // measure, 225 and 3735.
                controls_.set(kWinFrame, ControlProp::Left,
                              intOf(controls_, kOptionFrame, ControlProp::Left));
                controls_.set(kWinFrame, ControlProp::Width,
                              intOf(controls_, kOptionFrame, ControlProp::Width));
                controls_.set(kWinFrame, ControlProp::Visible, true);
                setChecked(kWin, true);
                setChecked(kAll, false);
            }
        } else {
            // Uses the top assigned above: 1980 + 615 + 525 = 3120.
            h = intOf(controls_, kOptionFrame, ControlProp::Top) +
                intOf(controls_, kOptionFrame, ControlProp::Height) + 525;
        }
    } else if (!core::state().DistributionAnalysisMode && core::state().StandardListMode) {
        // 7.
        h = intOf(controls_, QStringLiteral("EscButton"), ControlProp::Top) +
            intOf(controls_, QStringLiteral("EscButton"), ControlProp::Height) + 600;
        // A standard list does not ask for the output device, so the option frame moves up to 180.
        // The height follows the Esc button instead: 945 + 750 + 600 = 2295.
        controls_.set(kOutputFrame, ControlProp::Visible, false);
        controls_.set(kOptionFrame, ControlProp::Top, intOf(controls_, kOutputFrame, ControlProp::Top));
    }
    // 8.
    const bool graphic = c.GraphicViewFlag || c.HalvoSystemActive;
    setChecked(kGraphic, graphic);
    setChecked(kNumeric, !graphic);
    if (h != 0) controls_.set(QString(), ControlProp::Height, h);
    optionFrameEnabled = c.NotHalvoSystem;
    if (core::state().OutputForm) helpContext = core::state().OutputForm->helpContext;
}

// Fills the number field, which ok reads later, so it has to run before ok. Statistics starts at
// the smallest count above NumbersPerGame, for example 7 when that is 6; the other cases start at
// the maximum.
void PrintOptionsController::activate() {
    const core::State& c = core::state();
    if (gamesField) {
        field.HasFocus = true;
        // Written with ControlsUpdating set, so the Change handling leaves it alone.
        if (statistics()) {
            spinValue = c.NumbersPerGame + 1;
            // Str puts a blank before a number that is not negative, hence the trimming.
            showField(rt::Str(spinValue).trimmed());
        } else {
            showField(rt::Str(int32_t(c.MaxTipsPerTicket)).trimmed());
        }
        fieldFocus();
    }
    if (MainView* view = mainView()) view->SetBusyCursor(false);
}

void PrintOptionsController::fieldFocus() {
    // Two characters are enough for the counts typed here; in statistics, fieldChanged acts when
    // the second one arrives.
    core::input().FieldMaxLength = 2;
    core::HighlightField(panel);
    core::HighlightField(field);
    core::SelectAllText(field);
    core::RestoreNumLock();
}

// The focus colours stay while a step is running, after a focus set by mouse, or while a message
// is up, since in these cases the field is not really being left. step sets the first two flags
// itself.
void PrintOptionsController::fieldLostFocus() {
    const core::InputState& in = core::input();
    if (in.SpinChanging || in.FocusByMouse || core::state().MessageStackTop >= 0) return;
    core::RestoreFieldColors(panel);
    core::RestoreFieldColors(field);
}

// Returns true for a key that is used up here; the slash is noted and still passed on.
bool PrintOptionsController::fieldKey(int16_t keyCode) {
    if (keyCode == core::keys::Up) {
        step(1);
        return true;
    }
    if (keyCode == core::keys::Down) {
        step(-1);
        return true;
    }
    // "/" is only remembered, as every number field does.
    if (keyCode == core::keys::Slash) core::input().SlashCode = keyCode;
    return false;
}

bool PrintOptionsController::formKey(int16_t keyCode) {
    if (keyCode == core::keys::Esc) {
        esc();
        return true;
    }
    // The key is not consumed, so Num Lock keeps its normal effect.
    if (keyCode == core::keys::NumLock) core::SaveNumLock();
    return false;
}

// Moves the value by `by` and wraps at both ends. A step of 0 puts a typed statistics value
// through the same rules without moving it.
void PrintOptionsController::step(int16_t by) {
    core::InputState& in = core::input();
    const core::State& c = core::state();
    processPendingEvents();
    // Both flags stay set while the field is rewritten, so neither fieldChanged nor fieldLostFocus
    // takes the step for user input. They are cleared again at the end.
    in.FocusByMouse = true;
    field.HasFocus = true;
    in.SpinChanging = true;
    if (ownSystemStepping()) {
        const int32_t most = c.MaxTipsPerTicket;
        // The clamp comes before CLng, so a huge number in the field cannot overflow the
        // conversion. With a maximum of 12, stepping up from 12 gives 1 and stepping down from 1
        // gives 12; an empty field counts as 0.
        int32_t v = rt::CLng(std::clamp(rt::Val(field.Text), -1.0e6, 1.0e6)) + by;
        if (v > most) v = 1;
        if (v <= 0) v = most;
        showField(rt::Str(v).trimmed());
    } else {
        // The values run "Alle", NumbersPerGame + 1 .. HighestNumber, "Alle".
        const int32_t highest = std::max<int32_t>(c.HighestNumber, 1);
        int32_t v = spinValue + by;
        // A value out of range, or equal to NumbersPerGame, is replaced and tested again; the
        // others end the loop. With NumbersPerGame 6 and HighestNumber 49, stepping down from 7
        // reaches 6, which becomes 1 and shows "Alle", and stepping down again gives 0 and then
        // 49. Stepping up from "Alle" gives 2, which is raised to 7.
        for (;;) {
            if (v > highest) {
                v = 1;
            } else if (v <= 0) {
                v = highest;
            } else if (v == 1) {
                spinValue = 1;
                showField(QStringLiteral("Alle"));
                break;
            } else if (v == c.NumbersPerGame) {
                v = 1;
            } else {
                spinValue = std::max<int32_t>(v, c.NumbersPerGame + 1);
                showField(rt::Str(spinValue).trimmed());
                break;
            }
        }
    }
    in.SpinChanging = false;
    in.FocusByMouse = false;
    // With the whole text selected, the next typed character replaces the value.
    core::SelectAllText(field);
    in.KeepSelection = false;
}

void PrintOptionsController::fieldChanged(const QString& text) {
    core::InputState& in = core::input();
    const core::State& c = core::state();
    field.Text = text;
    controls_.set(kSpielFeld, ControlProp::Value, text);
    // The text is stored above in any case; checking stops here when the program wrote it, since
    // the check may change the field again.
    if (c.ControlsUpdating || in.SpinChanging) return;
    // Statistics waits for a second character, because one digit may be the start of a longer
    // number; "*" stands for "Alle" at once. With 6 numbers per game and 49 as the highest, "03"
    // becomes 7, while "06" and "60" become "Alle".
    if (statistics()) {
        const QString t = text.trimmed();
        if (t == QLatin1String("*")) {
            spinValue = 1;
            step(0);
        } else if (t.size() == 2) {
            spinValue = rt::CLng(std::clamp(rt::Val(t), -99.0, 99.0));
            step(0);
        }
    } else {
        bool exceeded = false;
        // Keeps the message 400 above the games frame but never higher than 100: a top of 1170
        // gives 770, and a top of 180 would give -220 and so yields 100.
        const int position = std::max(intOf(controls_, kGames, ControlProp::Top) - 400, 100);
        core::CheckFieldMaximum(field, maxValue, exceeded, static_cast<int16_t>(position), false);
        // The check can alter the text in field, so the table takes it over again.
        controls_.set(kSpielFeld, ControlProp::Value, field.Text);
    }
    in.KeepSelection = true;
}

// Hands over the answers. A hidden option or win frame leaves its flag as it was, so a command
// that does not ask for a setting does not change it.
void PrintOptionsController::ok() {
    State& s = state();
    core::State& c = core::state();
    // Reversed on purpose: the caption offers the detailed table, so a checked box means not
    // compact.
    if (compactTable) s.CompactTable = !checked(kCompact);
    if (visible(kOptionFrame)) c.GraphicViewFlag = checked(kGraphic);
    if (visible(kOutputFrame)) {
        core::state().PrinterRequested = checked(kPrinter);
        // With neither output chosen, the screen is used, except in the distribution analysis,
        // where both may stay off.
        core::state().ScreenOutput =
            checked(kScreen) || (!core::state().DistributionAnalysisMode && !core::state().PrinterRequested);
    } else if (!core::state().StandardListMode) {
        // With the output frame hidden, output goes to the screen. A standard list skips this
        // branch and keeps the printer and screen flags it came with.
        core::state().PrinterRequested = false;
        core::state().ScreenOutput = true;
    }
    if (visible(kWinFrame)) core::state().AllTicketsOption = checked(kAll);
    if (gamesField) {
        const QString t = field.Text.trimmed();
        // "Alle" is passed on as 0. Other text is limited twice, first so that CLng cannot
        // overflow and then to the range of int16_t.
        c.GamesPerTicket = t == QLatin1String("Alle")
                               ? 0
                               : static_cast<int16_t>(std::clamp(
                                     rt::CLng(std::clamp(rt::Val(t), -1.0e6, 1.0e6)), -32768, 32767));
        if (statistics())
            step(0);
        else
            c.GamesPerTicket = std::max<int16_t>(c.GamesPerTicket, 1);
    }
    helpContext = 0;
    closed = accepted = true;
}

void PrintOptionsController::esc() {
    // The sign of a cancel for the caller; the other answers in the shared state are not touched.
    core::state().ContinueFlag = 0;
    closed = true;
    accepted = false;
}

void PrintOptionsController::hover(const QString& control) {
    if (control == QLatin1String("OkButton"))
        ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        ExplainEscButton();
}

void ShowPrintOptions() {
    processPendingEvents();
    PrintOptionsController controller;
    controller.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(PrintOptionsController::kDialogName);
    prompt.title = controller.controls().caption(QString());
    // The seam gets a pointer to this local controller, so it is valid only until this function
    // returns.
    prompt.context = &controller;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // When the presenter has called ok or esc itself, the answers are in place, and going on would
    // apply them twice.
    if (controller.closed) return;
    // A presenter that only answered: OK takes the answers as loaded, anything else is Esc.
    if (reply.accepted) {
        // activate comes first because load leaves the number field empty, and ok would read that
        // as 0 instead of the start value.
        controller.activate();
        controller.ok();
    } else {
        controller.esc();
    }
}

}  // namespace numaris::shell
