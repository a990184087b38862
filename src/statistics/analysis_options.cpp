/*
 * Holds the options form of the number analyses as a controller without widgets, and shows it
 * through the platform's interaction. ShowAnalysisOptions() creates and loads the controller on
 * first use, activates it and asks the presenter; ok() or esc() then settles the result. The form
 * has two shapes, chosen by the command: one for partner numbers, with number fields, keypad and
 * device choice, and one with just the option buttons. Results go to the shared state:
 * AnalysisVariant, the number texts, the output flags and ContinueFlag. The controller survives
 * between calls until UnloadAnalysisOptions() destroys it.
 */
#include "statistics/analysis_options.h"

#include <algorithm>

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/number_analysis.h"
#include "statistics/store.h"

namespace numaris::statistics {

namespace {

using core::ControlProp;
using core::ControlTable;

const QString kOptionFrame = QStringLiteral("OptionFrame");
const QString kZahlFrame = QStringLiteral("ZahlFrame");
const QString kCalcFrame = QStringLiteral("CalcFrame");
const QString kGraphFrame = QStringLiteral("GraphModeFrame");
const QString kDeviceFrame = QStringLiteral("DeviceFrame");
const QString kOk = QStringLiteral("OkButton");
const QString kEsc = QStringLiteral("EscButton");
constexpr int32_t kFormWidth = 6870;
constexpr int32_t kOptionHeight = 195;

QString option(int i) {
    return core::indexed(QStringLiteral("OptionButton"), i);
}
QString zahlLabel(int i) {
    return core::indexed(QStringLiteral("ZahlLabel"), i);
}
QString zahlPanel(int i) {
    return core::indexed(QStringLiteral("ZahlPanel"), i);
}
QString zahlFeld(int i) {
    return core::indexed(QStringLiteral("ZahlFeld"), i);
}
QString graphOption(int i) {
    return core::indexed(QStringLiteral("GraphModeOption"), i);
}
QString deviceOption(int i) {
    return core::indexed(QStringLiteral("DeviceOption"), i);
}

// Command 5004 gets the form for partner numbers; any other command gets the one for Mehrlinge.
bool partnerCommand() {
    return core::state().CommandId == 5004;
}

// Start values of a control. The caption is UTF-8 and is decoded when the control is declared.
struct Design {
    QString name;
    const char* caption;
    int32_t left, top, width, height;
};

}  // namespace

bool AnalysisOptionsController::checked(const QString& control) const {
    return controls_.checked(control);
}

void AnalysisOptionsController::setChecked(const QString& control, bool on) {
    controls_.setChecked(control, on);
}

bool AnalysisOptionsController::visible(const QString& control) const {
    return controls_.visible(control);
}

// OptionCount is the highest index, not the number of buttons, so the loop includes it. The result
// is -1 when nothing is ticked.
int AnalysisOptionsController::selectedOption() const {
    for (int i = 0; i <= OptionCount; ++i)
        if (checked(option(i))) return i;
    return -1;
}

QString AnalysisOptionsController::optionCaption(int index) const {
    return controls_.caption(option(index));
}

void AnalysisOptionsController::place(const QString& control, int32_t left, int32_t top) {
    controls_.set(control, ControlProp::Left, left);
    controls_.set(control, ControlProp::Top, top);
}

int32_t AnalysisOptionsController::bottomOf(const QString& control) const {
    return controls_.get(control, ControlProp::Top).toInt() +
           controls_.get(control, ControlProp::Height).toInt();
}

// Builds the control table from scratch and lays the form out from top to bottom. Places further
// down are computed from the ones above, so the order of the steps matters. The form ends up
// hidden and not accepted; activate() has to follow before it is used.
void AnalysisOptionsController::load() {
    const auto& c = core::state();
    core::state().ControlsUpdating = true;
    controls_ = ControlTable();
    controls_.add(QString(), {ControlProp::Caption, ControlProp::Width, ControlProp::Height});
    controls_.set(QString(), ControlProp::Width, kFormWidth);
    const bool partner = partnerCommand();
    // 1. The option buttons for the command.
    RowStep = rt::CInt(1.5 * kOptionHeight);
    QStringList captions;
    if (partner) {
        captions = {QString::fromUtf8("Zahlenpaare &größter Häufigkeit"),
                    QString::fromUtf8("&Kurz-Information über beliebige Zahlenpaare"),
                    QString::fromUtf8("&Detail-Informationen über beliebige Zahl")};
    } else {
        captions = {QStringLiteral("&Alle Mehrlinge"), QStringLiteral("&Zwillinge"),
                    QStringLiteral("&Drillinge"),      QStringLiteral("&Vierlinge"),
                    QString::fromUtf8("&Fünflinge"),   QStringLiteral("&Sechslinge"),
                    QStringLiteral("S&iebenlinge")};
    }
    // This is the index of the last button. With 6 numbers per game it is 5, so the list ends at
    // Sechslinge; with the Zusatzzahl it becomes 6 and adds Siebenlinge. The clamp below keeps it
    // within the captions: 7 numbers with Zusatzzahl would give 7 and is cut to 6.
    int count = partner ? 2 : c.NumbersPerGame - 1;
    if (!partner && c.NumbersPerGame > 5 && serviceState().WithZusatzzahl) ++count;
    OptionCount = static_cast<int16_t>(std::clamp<int>(count, 0, static_cast<int>(captions.size()) - 1));
    // Left, top, width and height, in that order. Controls inside a frame are placed relative to
    // it. Several of these values are just a start: the option frame's height and the places of
    // the frames below it are computed again further down.
    const std::vector<Design> designs = {
        {kOptionFrame, "Analysiere...", 315, 180, 4605, 2760},
        {kZahlFrame, "Details anzeigen für Partnerzahl(en)...", 315, 3060, 4605, 1095},
        {zahlLabel(0), "1. Zahl", 90, 270, 825, 285},
        {zahlLabel(1), "2. Zahl", 90, 630, 825, 285},
        {zahlPanel(0), "", 1035, 225, 555, 375},
        {zahlPanel(1), "", 1035, 585, 555, 375},
        {zahlFeld(0), "", 90, 90, 375, 195},
        {zahlFeld(1), "", 90, 90, 375, 195},
        {kCalcFrame, "", 5220, 1530, 1500, 1815},
        {kGraphFrame, "Darstellung", 360, 4365, 1680, 960},
        {graphOption(0), "\tGraphisch", 135, 270, 1380, 195},
        {graphOption(1), "\tNumerisch", 135, 585, 1380, 195},
        {kDeviceFrame, "Ausgabe auf ...", 3240, 4365, 1680, 960},
        {deviceOption(0), "&Drucker", 180, 315, 1230, 195},
        {deviceOption(1), "&Bildschirm", 180, 630, 1230, 195},
    };
    // Makes a control visible, enabled and with value 0, so anything that should start hidden or
    // hold text must be set after this.
    const auto declare = [this](const Design& d) {
        controls_.add(d.name, {ControlProp::Caption, ControlProp::Visible, ControlProp::Value,
                               ControlProp::ForeColor, ControlProp::Left, ControlProp::Top,
                               ControlProp::Width, ControlProp::Height, ControlProp::Enabled});
        controls_.setCaption(d.name, QString::fromUtf8(d.caption));
        place(d.name, d.left, d.top);
        controls_.set(d.name, ControlProp::Width, d.width);
        controls_.set(d.name, ControlProp::Height, d.height);
        controls_.set(d.name, ControlProp::Visible, true);
        controls_.set(d.name, ControlProp::Enabled, true);
        controls_.set(d.name, ControlProp::Value, 0);
    };
    for (const Design& d : designs) declare(d);
    for (int i = 0; i <= OptionCount; ++i) {
        // Row i lies i steps below 315, so the option frame's height can be derived from
        // OptionCount alone.
        declare({option(i), "", 135, 315 + i * RowStep, 4335, kOptionHeight});
        controls_.setCaption(option(i), captions.at(i));
        controls_.set(option(i), ControlProp::ForeColor, c.InputTextColor);
    }
    // Replaces the 0 from the declaration, and therefore has to come after it.
    controls_.set(zahlFeld(0), ControlProp::Value, QStringLiteral("Alle"));
    controls_.set(zahlFeld(1), ControlProp::Value, QStringLiteral("Alle"));
    // The number text is kept twice, in the entry field and as the control's Value; setFieldText()
    // changes both together.
    for (int row = 0; row < 2; ++row) {
        fields[static_cast<size_t>(row)] = core::EntryField{};
        fields[static_cast<size_t>(row)].Name = zahlFeld(row);
        fields[static_cast<size_t>(row)].Text = QStringLiteral("Alle");
        fields[static_cast<size_t>(row)].BackColor = c.FieldBackColor;
        fields[static_cast<size_t>(row)].ForeColor = c.InputTextColor;
        panels[static_cast<size_t>(row)] = core::EntryField{};
        panels[static_cast<size_t>(row)].Kind = core::ControlKind::Panel;
        panels[static_cast<size_t>(row)].Name = zahlPanel(row);
        panels[static_cast<size_t>(row)].BackColor = c.FieldBackColor;
    }
    if (!core::state().PrinterRequested && !core::state().ScreenOutput)
        controls_.setCaption(kDeviceFrame, QStringLiteral("Ausgabe auf..."));
    for (const QString& b : {kOk, kEsc}) {
        controls_.add(b, ControlTable::buttonProps());
        place(b, 5355, b == kOk ? 270 : 900);
        controls_.set(b, ControlProp::Width, 1500);
        controls_.set(b, ControlProp::Height, 750);
        controls_.set(b, ControlProp::Visible, true);
    }
    // 2.
    controls_.set(kOptionFrame, ControlProp::ForeColor, c.FocusForeColor);
    // OptionCount + 1 rows plus one and a half steps for the frame's own edge: with three buttons,
    // OptionCount is 2 and the height 4.5 steps. It must be set before the first bottomOf() of
    // this frame.
    controls_.set(kOptionFrame, ControlProp::Height, rt::CInt((OptionCount + 2.5) * RowStep));
    controls_.set(kDeviceFrame, ControlProp::Visible, partner);
    controls_.set(kCalcFrame, ControlProp::Visible, false);
    controls_.set(kZahlFrame, ControlProp::Visible, false);
    const int32_t optionLeft = controls_.get(kOptionFrame, ControlProp::Left).toInt();
    const int32_t optionRight = optionLeft + controls_.get(kOptionFrame, ControlProp::Width).toInt();
    if (!partner) {
        // 3.
        core::state().CommandHelpContext = 5005;
        controls_.set(kGraphFrame, ControlProp::Visible, false);
        controls_.set(QString(), ControlProp::Height, bottomOf(kOptionFrame) + 325);
    } else {
        // 4.
        core::state().CommandHelpContext = 5004;
        // The frames form a chain: the number frame goes below the options, the graph frame below
        // the number frame, and the device frame takes the graph frame's top. Each step reads what
        // the one before has written.
        place(kZahlFrame, optionLeft, bottomOf(kOptionFrame) + RowStep);
        place(kGraphFrame, controls_.get(kGraphFrame, ControlProp::Left).toInt(),
              bottomOf(kZahlFrame) + RowStep);
        controls_.set(kGraphFrame, ControlProp::Visible, false);
        // Aligned with the right edge of the option frame: 315 + 4605 - 1680 gives 3240.
        place(kDeviceFrame, optionRight - controls_.get(kDeviceFrame, ControlProp::Width).toInt(),
              controls_.get(kGraphFrame, ControlProp::Top).toInt());
        for (const QString& f : {kZahlFrame, kGraphFrame, kDeviceFrame})
            controls_.set(f, ControlProp::ForeColor, c.FocusForeColor);
        setChecked(deviceOption(1), true);
        controls_.set(QString(), ControlProp::Height, bottomOf(kGraphFrame) + 325);
        keypad.frame = {5220, 1530, 1500, 1815};
        int32_t height = controls_.get(QString(), ControlProp::Height).toInt();
        const core::Rect escPlace{5355, 900, 1500, 750};
        // The calculator frame and the form's height are taken from keypad.frame and height after
        // this call, so it has to run before them, and after the form's height is known.
        core::BuildKeypad(keypad, escPlace, core::KeypadAnchor{}, 0, height);
        keypad.keys[10].visible = keypad.keys[11].visible = false;
        place(kCalcFrame, keypad.frame.left, keypad.frame.top);
        controls_.set(kCalcFrame, ControlProp::Width, keypad.frame.width);
        controls_.set(kCalcFrame, ControlProp::Height, keypad.frame.height);
        controls_.set(QString(), ControlProp::Height, height);
        // Set for the partner form alone; UnloadAnalysisOptions() takes it back.
        core::input().KeypadFormOpen = true;
    }
    // 5.
    controls_.setCaption(QString(),
                         QStringLiteral("Parameter ") + (partner ? QStringLiteral("Partnerzahlenanalyse")
                                                                 : QStringLiteral("Mehrlingsanalyse")));
    core::SetStandardButtons(controls_);
    for (int row = 0; row < 2; ++row) showNumberRow(row, partner);
    // -1 means that no number row is active.
    ActiveRow = -1;
    hidden = true;
    accepted = false;
}

// The entry field has its own Visible flag besides the one in the table, because fieldFocus()
// tests it and refuses a hidden row.
void AnalysisOptionsController::showNumberRow(int row, bool on) {
    controls_.set(zahlLabel(row), ControlProp::Visible, on);
    controls_.set(zahlPanel(row), ControlProp::Visible, on);
    controls_.set(zahlFeld(row), ControlProp::Visible, on);
    fields[static_cast<size_t>(row)].Visible = on;
}

void AnalysisOptionsController::showKeypad(bool on) {
    controls_.set(kCalcFrame, ControlProp::Visible, on);
}

// Gives the active row its normal colours back and hides the keypad. With no active row it just
// hides the keypad. FocusedField is left alone; otherFocus() deals with that.
void AnalysisOptionsController::leaveNumberRow() {
    const auto& c = core::state();
    if (ActiveRow >= 0) {
        auto& f = fields[static_cast<size_t>(ActiveRow)];
        auto& p = panels[static_cast<size_t>(ActiveRow)];
        f.BackColor = p.BackColor = c.FieldBackColor;
        f.ForeColor = p.ForeColor = c.InputTextColor;
        f.HasFocus = false;
    }
    ActiveRow = -1;
    showKeypad(false);
}

// Rows other than 0 and 1 are ignored.
void AnalysisOptionsController::setFieldText(int row, const QString& text) {
    if (row < 0 || row > 1) return;
    fields[static_cast<size_t>(row)].Text = text;
    controls_.set(zahlFeld(row), ControlProp::Value, text);
}

// Makes the form ready for a showing. The first time it picks option 0 and sets the view and
// device choices; later the chosen option stays, but the number texts go back to "Alle" if their
// frame is visible.
void AnalysisOptionsController::activate() {
    auto& c = core::state();
    auto& n = numberAnalysisState();
    // Has to be cleared before optionClick(0) below, which would otherwise just clear the flag and
    // return without choosing anything.
    c.ControlsUpdating = false;
    hidden = false;
    accepted = false;
    if (n.OptionsFirstShow) {
        n.OptionsFirstShow = false;
        setChecked(graphOption(0), c.GraphicViewFlag);
        setChecked(graphOption(1), !c.GraphicViewFlag);
        setChecked(deviceOption(1), true);
        optionClick(0);
        return;
    }
    if (visible(kZahlFrame)) {
        setFieldText(0, QStringLiteral("Alle"));
        setFieldText(1, QStringLiteral("Alle"));
        showKeypad(true);
        fieldFocus(0);
    } else {
        otherFocus(kOk, false);
    }
}

// Ticks one option and arranges the frames for it. In the partner form, option 0 needs no numbers,
// option 1 shows two number rows, and option 2 shows one row and the graph choice.
void AnalysisOptionsController::optionClick(int index) {
    auto& c = core::state();
    if (index < 0 || index > OptionCount) return;
    // A click that comes while the controls are being filled is swallowed once, and clears the
    // flag.
    if (c.ControlsUpdating) {
        c.ControlsUpdating = false;
        return;
    }
    for (int i = 0; i <= OptionCount; ++i) setChecked(option(i), i == index);
    const int32_t optionLeft = controls_.get(kOptionFrame, ControlProp::Left).toInt();
    const int32_t optionRight = optionLeft + controls_.get(kOptionFrame, ControlProp::Width).toInt();
    const int32_t deviceWidth = controls_.get(kDeviceFrame, ControlProp::Width).toInt();
    const int32_t graphTop = controls_.get(kGraphFrame, ControlProp::Top).toInt();
    if (!partnerCommand() || index == 0) {
        controls_.set(kZahlFrame, ControlProp::Visible, false);
        controls_.set(kGraphFrame, ControlProp::Visible, false);
        leaveNumberRow();
        // With the number frame hidden, the device frame moves up into its place directly below
        // the options.
        place(kDeviceFrame, optionLeft, bottomOf(kOptionFrame) + RowStep);
        showNumberRow(0, false);
        showNumberRow(1, false);
        otherFocus(option(index), false);
        return;
    }
    controls_.set(kZahlFrame, ControlProp::Visible, true);
    showKeypad(true);
    showNumberRow(0, true);
    showNumberRow(1, index == 1);
    controls_.setCaption(zahlLabel(0), index == 1 ? QStringLiteral("1. Zahl") : QStringLiteral("Zahl"));
    controls_.set(kGraphFrame, ControlProp::Visible, index == 2);
    // Option 1 hides the graph frame, so the device frame can stand at the left; for option 2 it
    // moves to the right edge to leave room for it.
    place(kDeviceFrame, index == 1 ? optionLeft : optionRight - deviceWidth, graphTop);
    // Must come after the rows are shown, because fieldFocus() does nothing for a hidden field.
    fieldFocus(0);
}

void AnalysisOptionsController::optionDoubleClick(int index) {
    optionClick(index);
    ok();
}

// Checks the input and stores the choice in the shared state. True means the form is finished, by
// acceptance or by esc(); false means it stays open for a correction.
bool AnalysisOptionsController::ok() {
    auto& c = core::state();
    auto& n = numberAnalysisState();
    // 1.
    const int chosen = selectedOption();
    if (chosen < 0) {
        core::SetChooseFunctionMessage();
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        // An answer other than -1 to the message ends the form as if it had been cancelled;
        // otherwise it stays open.
        if (c.ContinueFlag != -1) esc();
        return hidden;
    }
    // 2.
    n.AnalysisVariant = static_cast<int16_t>(chosen + 1);
    // 3.
    if (visible(kZahlFrame)) {
        const int highest = c.HighestNumber;
        for (int row = 0; row < 2; ++row) {
            const QString text = fields[static_cast<size_t>(row)].Text.trimmed();
            // Accepts "Alle" in any case, or a whole number from 1 to the highest. With 49 as the
            // highest, " 7 " passes because it is trimmed, while "0", "50" and an empty text are
            // refused.
            bool numeric = false;
            const int value = text.toInt(&numeric);
            if (text.compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0 ||
                (numeric && value >= 1 && value <= highest))
                continue;
            core::SetRangeMessage(1, highest);
            // The panel's top is relative to its frame, so the frame's top is added. Taking 375,
            // the panel's height, from its bottom gives that top: 225 + 375 - 375 is 225 for the
            // first row.
            const core::ControlPlace panel{
                controls_.get(kZahlFrame, ControlProp::Top).toInt() + bottomOf(zahlPanel(row)) - 375, 375};
            // While this is set, fieldLostFocus() returns at once, so the row stays active if the
            // message takes the focus away.
            c.SuppressFieldCheck = true;
            core::ReportFieldError({dialogTop, 0}, panel, 1);
            c.SuppressFieldCheck = false;
            if (c.ContinueFlag != -1) {
                esc();
                return hidden;
            }
            fieldFocus(row);
            return hidden;
        }
        // Stored as text and not as numbers, so that "Alle" stays possible.
        n.FirstNumberText = fields[0].Text.trimmed();
        n.SecondNumberText = fields[1].Text.trimmed();
    }
    // 4.
    if (visible(kGraphFrame)) c.GraphicViewFlag = checked(graphOption(0));
    // A hidden frame leaves the earlier output choice untouched. If neither device is ticked, the
    // screen is taken.
    if (visible(kDeviceFrame)) {
        core::state().PrinterRequested = checked(deviceOption(0));
        core::state().ScreenOutput = checked(deviceOption(1)) || !core::state().PrinterRequested;
    }
    // 5.
    leaveNumberRow();
    hidden = true;
    accepted = true;
    return hidden;
}

// Cancels the form. ContinueFlag 0 and variant 0 tell the caller that no analysis was chosen.
void AnalysisOptionsController::esc() {
    core::state().ContinueFlag = 0;
    numberAnalysisState().AnalysisVariant = 0;
    leaveNumberRow();
    hidden = true;
    accepted = false;
}

// Makes a visible row the target of input. FocusedField is set even if the row is already active,
// but colours and selection are not repeated then, so a second call does not select the text
// again.
void AnalysisOptionsController::fieldFocus(int row) {
    if (row < 0 || row > 1 || !fields[static_cast<size_t>(row)].Visible) return;
    core::input().FocusedField = &fields[static_cast<size_t>(row)];
    fields[static_cast<size_t>(row)].HasFocus = true;
    if (ActiveRow == row) return;
    if (ActiveRow >= 0) fields[static_cast<size_t>(ActiveRow)].HasFocus = false;
    ActiveRow = row;
    core::HighlightField(panels[static_cast<size_t>(row)]);
    core::HighlightField(fields[static_cast<size_t>(row)]);
    core::SelectAllText(fields[static_cast<size_t>(row)]);
    showKeypad(true);
}

// When the focus leaves by mouse or during an error message, the row stays active. keypadKey()
// relies on this, since it needs an active row to type into.
void AnalysisOptionsController::fieldLostFocus(int row) {
    if (row < 0 || row > 1) return;
    if (core::input().FocusByMouse || core::state().SuppressFieldCheck) return;
    core::RestoreFieldColors(panels[static_cast<size_t>(row)]);
    core::RestoreFieldColors(fields[static_cast<size_t>(row)]);
    fields[static_cast<size_t>(row)].HasFocus = false;
    if (ActiveRow == row) ActiveRow = -1;
}

void AnalysisOptionsController::rowClick(int row) {
    fieldFocus(row);
}

// A mouse click on OK or Esc keeps FocusedField; any other change of focus clears it. The number
// row is left in both cases.
void AnalysisOptionsController::otherFocus(const QString& control, bool byMouse) {
    const bool button = control == kOk || control == kEsc;
    if (!button || !byMouse) core::input().FocusedField = nullptr;
    leaveNumberRow();
}

// Without an active row the key is dropped.
void AnalysisOptionsController::keypadKey(int key) {
    if (ActiveRow < 0) return;
    core::PressKeypadKey(fields[static_cast<size_t>(ActiveRow)], key);
}

AnalysisOptionsController* analysisOptions() {
    return numberAnalysisState().Options.get();
}

// FocusedField may point into the fields of the controller destroyed here, so it must not outlive
// it.
void UnloadAnalysisOptions() {
    numberAnalysisState().Options.reset();
    core::input().KeypadFormOpen = false;
    if (core::input().FocusedField) core::input().FocusedField = nullptr;
}

// Runs the form once. Afterwards AnalysisVariant is the option index plus 1, or 0 if cancelled,
// and CommandTitle holds the chosen caption.
void ShowAnalysisOptions() {
    auto& c = core::state();
    auto& n = numberAnalysisState();
    n.AnalysisVariant = -1;
    c.ControlsUpdating = true;
    // An existing controller is used again with its last option; load() runs for a new one alone.
    if (!n.Options) {
        n.Options = std::make_unique<AnalysisOptionsController>();
        n.Options->load();
    }
    AnalysisOptionsController& dialog = *n.Options;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(AnalysisOptionsController::kDialogName);
    prompt.title = dialog.controls().caption(QString());
    for (int i = 0; i <= dialog.OptionCount; ++i) prompt.lines << dialog.optionCaption(i);
    prompt.context = &dialog;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    dialog.activate();
    // A presenter that works the form itself has already called ok() or esc(), which leaves hidden
    // set, and the block below is skipped.
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // A presenter that only answers gives the option index as the reply's value.
    if (!dialog.hidden && reply.accepted) {
        if (reply.value.isValid()) dialog.optionClick(reply.value.toInt());
        dialog.ok();
    }
    // Also reached when ok() has refused the numbers, so a form that was not accepted ends as
    // cancelled.
    if (!dialog.accepted) {
        dialog.esc();
        return;
    }
    // Variant 2 leads back to option 1; removing the shortcut mark turns "&Zwillinge" into
    // "Zwillinge".
    QString caption = dialog.optionCaption(n.AnalysisVariant - 1);
    caption.remove(QLatin1Char('&'));
    core::state().CommandTitle = caption;
}

}  // namespace numaris::statistics
