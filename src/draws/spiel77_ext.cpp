/*
 * Runs the dialog that sets the games per slip and how lottery numbers are counted, confirmed and
 * stored. The form is a table of control properties plus two field objects: load() rebuilds and
 * lays it out for the current mode, the event methods change it, and ok() or esc() ends it.
 * RunSpiel77Ext needs a loaded form, hands it to the installed presenter and finishes it from the
 * reply if the presenter has not. The results go into the shared core and systems state; a valid
 * edit of the games field is written there at once, the other choices only in ok().
 */
#include "draws/spiel77_ext.h"

#include <algorithm>
#include <cmath>

#include "core/captions.h"
#include "core/entry_field.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/companions.h"
#include "systems/state.h"

namespace numaris::draws {

namespace {

using core::ControlProp;
using core::ControlTable;

// Key of the form's own entries in the control table, such as its size and title.
const QString kForm;
const QString kCount = QStringLiteral("CountMode");
const QString kConfirm = QStringLiteral("ConfirmMode");
const QString kStore = QStringLiteral("StoreOption");
const QString kGames = QStringLiteral("GamesPerSchein");
const QString kLabel = QStringLiteral("SpielLabel");
const QString kPanel = QStringLiteral("SpielPanel");
const QString kField = QStringLiteral("SpielFeld");
const QString kSpin = QStringLiteral("SpielSpin");
const QString kOptions = QStringLiteral("OptionFrame");
const QString kSpiel77 = QStringLiteral("Spiel77Option");
const QString kSuper6 = QStringLiteral("Super6Option");
const QString kOk = QStringLiteral("OkButton");
const QString kEsc = QStringLiteral("EscButton");

QString countOption(int i) {
    return core::indexed(QStringLiteral("CountOption"), i);
}
QString confirmOption(int i) {
    return core::indexed(QStringLiteral("ConfirmOption"), i);
}

struct Design {
    QString name;
    const char* caption;
    int left, top, width, height;
    // True for check boxes and option buttons, which start with Value 0, that is, not chosen.
    bool option;
};

int prop(const ControlTable& t, const QString& control, ControlProp p) {
    return t.get(control, p).toInt();
}

}  // namespace

Spiel77ExtForm::~Spiel77ExtForm() {
    // The focused field must not outlive its dialog.
    if (core::input().FocusedField == &SpielFeld) core::input().FocusedField = nullptr;
}

bool Spiel77ExtForm::checked(const QString& control) const {
    return controls.get(control, ControlProp::Value).toInt() != 0;
}
void Spiel77ExtForm::setChecked(const QString& control, bool on) {
    // True is stored as -1 in the VB manner; checked() takes any nonzero value as set.
    controls.set(control, ControlProp::Value, on ? -1 : 0);
}
bool Spiel77ExtForm::visible(const QString& control) const {
    return controls.get(control, ControlProp::Visible).toBool();
}
bool Spiel77ExtForm::enabled(const QString& control) const {
    return controls.get(control, ControlProp::Enabled).toBool();
}
void Spiel77ExtForm::setEnabled(const QString& control, bool on) {
    controls.set(control, ControlProp::Enabled, on);
}
// Hiding the frame leaves the field's own Visible entry true, so both are asked.
bool Spiel77ExtForm::gamesShown() const {
    return visible(kGames) && visible(kField);
}

// Starts from a fresh table, so nothing of an earlier run survives. The fixed design is laid down
// first and then adjusted: LosEditMode adds the games and options frames, a run with neither
// LosEditMode nor PrintCommandMode shows the games frame alone, and PrintCommandMode alone keeps
// the two upper frames and the store box.
void Spiel77ExtForm::load() {
    const core::State& c = core::state();
    const systems::State& y = systems::state();
    controls = ControlTable();
    controls.set(kForm, ControlProp::Width, 7560);
    controls.set(kForm, ControlProp::Height, 3600);
    // The design: both frames on the left one above the other, the store box below them.
    // Controls inside a frame are placed in its coordinates.
    const Design designs[] = {
        {kCount, "", 120, 120, 5160, 1095, false},
        {countOption(0), "", 120, 300, 4380, 255, true},
        {countOption(1), "", 120, 660, 4380, 255, true},
        {kConfirm, "", 2760, 1335, 5160, 1095, false},
        {confirmOption(0), "", 120, 300, 4380, 255, true},
        {confirmOption(1), "", 120, 660, 4380, 255, true},
        {kStore, "", 120, 2550, 5160, 255, true},
        {kGames, "Spiele &pro Schein", 120, 2550, 2160, 1095, false},
        {kLabel, "", 120, 300, 0, 0, false},
        {kPanel, "", 120, 360, 780, 375, false},
        {kField, "", 180, 420, 660, 255, false},
        {kSpin, "", 1020, 330, 420, 420, false},
        {kOptions, "", 3060, 2550, 2220, 1095, false},
        {kSpiel77, "", 120, 300, 2000, 255, true},
        {kSuper6, "", 120, 660, 2000, 255, true},
    };
    for (const Design& d : designs) {
        controls.add(d.name, {ControlProp::Caption, ControlProp::Visible, ControlProp::Value,
                              ControlProp::ForeColor, ControlProp::Left, ControlProp::Top, ControlProp::Width,
                              ControlProp::Height, ControlProp::Enabled});
        controls.setCaption(d.name, QString::fromUtf8(d.caption));
        controls.set(d.name, ControlProp::Left, d.left);
        controls.set(d.name, ControlProp::Top, d.top);
        controls.set(d.name, ControlProp::Width, d.width);
        controls.set(d.name, ControlProp::Height, d.height);
        controls.set(d.name, ControlProp::Visible, true);
        controls.set(d.name, ControlProp::Enabled, true);
        if (d.option) controls.set(d.name, ControlProp::Value, 0);
    }
    for (const QString& b : {kOk, kEsc}) {
        controls.add(b, ControlTable::buttonProps());
        controls.set(b, ControlProp::Left, 5580);
        controls.set(b, ControlProp::Top, b == kOk ? 180 : 900);
        controls.set(b, ControlProp::Width, 1500);
        controls.set(b, ControlProp::Height, 600);
        controls.set(b, ControlProp::Visible, true);
    }
    SpielFeld = core::EntryField{};
    SpielFeld.Name = kField;
    SpielPanel = core::EntryField{};
    SpielPanel.Kind = core::ControlKind::Panel;
    SpielPanel.Name = kPanel;
    closed = accepted = false;

    // 1.
    controls.set(kGames, ControlProp::Visible, y.LosEditMode);
    controls.set(kOptions, ControlProp::Visible, y.LosEditMode);
    controls.set(kStore, ControlProp::Visible, core::state().PrintCommandMode);
    // The design places this frame at 2760; here it moves under the count frame, to 120.
    controls.set(kConfirm, ControlProp::Left, prop(controls, kCount, ControlProp::Left));
    // Distance from one frame to the next, 1335 - 120 = 1215 in this design; the options frame
    // follows at the same step.
    const int frameStep =
        prop(controls, kConfirm, ControlProp::Top) - prop(controls, kCount, ControlProp::Top);
    if (y.LosEditMode) {
        // 2.
        const int optionsTop = prop(controls, kConfirm, ControlProp::Top) + frameStep;
        // With the design's numbers this is 1335 + 1215 = 2550. The left edge set next is 120 +
        // 5160 - 2220 = 3060, which lines the frame up with the right edge of the confirm frame.
        controls.set(kOptions, ControlProp::Top, optionsTop);
        controls.set(kOptions, ControlProp::Left,
                     prop(controls, kConfirm, ControlProp::Left) +
                         prop(controls, kConfirm, ControlProp::Width) -
                         prop(controls, kOptions, ControlProp::Width));
        controls.set(kGames, ControlProp::Left, prop(controls, kCount, ControlProp::Left));
        int gamesTop = optionsTop;
        int height = optionsTop + prop(controls, kOptions, ControlProp::Height) + 500;
        // The games frame moves below the store box here: 2550 + 255 + 100 = 2905. The form then
        // needs 2905 + 1095 + 500 = 4500 instead of 4145.
        if (core::state().PrintOwnSystemsMode) {
            gamesTop =
                prop(controls, kStore, ControlProp::Top) + prop(controls, kStore, ControlProp::Height) + 100;
            height = std::max(height, gamesTop + prop(controls, kGames, ControlProp::Height) + 500);
        }
        controls.set(kGames, ControlProp::Top, gamesTop);
        controls.set(kForm, ControlProp::Height, height);
        setChecked(kSpiel77, c.ExtraLottery1Played);
        // Where the second extra lottery is hidden it is also cleared, and ok() stores it as not
        // played.
        controls.set(kSuper6, ControlProp::Visible, !c.Lotto45Country);
        setChecked(kSuper6, !c.Lotto45Country && c.ExtraLottery2Played);
        core::SetExtraLotteryCaptions(controls);
    } else if (!core::state().PrintCommandMode) {
        // 3.
        controls.set(kConfirm, ControlProp::Visible, false);
        controls.set(kCount, ControlProp::Visible, false);
        controls.set(kGames, ControlProp::Visible, true);
        controls.set(kGames, ControlProp::Left, prop(controls, kCount, ControlProp::Left));
        controls.set(kGames, ControlProp::Top, prop(controls, kCount, ControlProp::Top));
        // The games frame has taken the count frame's place at 120, so the store box moves to 120
        // + 1095 + 120 = 1335 and the form's height becomes 1935, although the box itself is
        // hidden in this mode.
        controls.set(
            kStore, ControlProp::Top,
            prop(controls, kGames, ControlProp::Top) + prop(controls, kGames, ControlProp::Height) + 120);
        controls.set(kForm, ControlProp::Height, prop(controls, kStore, ControlProp::Top) + 100 + 500);
        core::State& cs = core::state();
        // The flag keeps spielChanged from treating this text as user input. The earlier value is
        // put back, so a load inside a larger update does not end that update's guard.
        const bool updating = cs.ControlsUpdating;
        cs.ControlsUpdating = true;
        SpielFeld.Text = rt::Str(int32_t(c.MaxTipsPerTicket)).trimmed();
        cs.ControlsUpdating = updating;
    }
    // 4.
    core::SetStandardButtons(controls);
}

void Spiel77ExtForm::activate() {
    if (gamesShown()) {
        SpielFeld.HasFocus = true;
        spielGotFocus();
    }
}

// Accepts 1 to MaxTipsPerTicket. Anything else goes through CheckFieldMaximum and returns false
// whatever that check reports, with the focus back on the field.
bool Spiel77ExtForm::gamesValid() {
    const core::State& c = core::state();
    const int32_t value = core::FieldLong(SpielFeld.Text);
    if (value >= 1 && value <= c.MaxTipsPerTicket) return true;
    // Fewer than one game per slip leaves no slips to count.
    bool exceeded = false;
    // Just below the games frame: with the frame at 120, 1095 high and dialogTop 0 it is 100 + 120
    // + 1095 + 325 = 1640. The clamp keeps the sum within int16_t before the cast.
    const int16_t position =
        static_cast<int16_t>(std::clamp(100 + dialogTop + prop(controls, kGames, ControlProp::Top) +
                                            prop(controls, kGames, ControlProp::Height) + 325,
                                        100, 32767));
    // The check is to run as for a visible field outside a spin step, so both flags are changed
    // for the call and put back after it.
    const bool spin = core::input().SpinChanging;
    core::input().SpinChanging = false;
    const bool visibleBefore = SpielFeld.Visible;
    SpielFeld.Visible = true;
    core::CheckFieldMaximum(SpielFeld, c.MaxTipsPerTicket, exceeded, position, true);
    SpielFeld.Visible = visibleBefore;
    core::input().SpinChanging = spin;
    SpielFeld.HasFocus = true;
    return false;
}

void Spiel77ExtForm::ok() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    // 1.
    if (gamesShown()) {
        // Checked before anything is written: a refused count leaves the shared state alone and
        // the form open, which RunSpiel77Ext reads from closed.
        if (!gamesValid()) return;
        c.GamesPerTicket = static_cast<int16_t>(core::FieldLong(SpielFeld.Text));
    }
    // 2.
    if (y.LosEditMode) {
        // This mode stores without asking the store box.
        y.StoreLosNumbers = true;
        c.ExtraLottery1Played = checked(kSpiel77);
        c.ExtraLottery2Played = visible(kSuper6) && checked(kSuper6);
    } else if (visible(kStore)) {
        // The box is consulted only while shown; its table value exists even when hidden.
        y.StoreLosNumbers = checked(kStore);
    } else if (!core::state().PrintCommandMode) {
        y.StoreLosNumbers = false;
    }
    // 3.
    y.LosNumberCountStep = 0;
    if (y.StoreLosNumbers) {
        // 1 for the first option and -1 otherwise, also when neither is chosen; the 0 set above
        // stays when nothing is stored.
        y.LosNumberCountStep = checked(countOption(0)) ? 1 : -1;
        y.AutoLosNumbers = checked(confirmOption(0));
    } else {
        y.AutoLosNumbers = false;
    }
    accepted = true;
    CloseForm();
}

// Clears ContinueFlag as the sign that the dialog was cancelled. Values that spielChanged has
// already written are not taken back.
void Spiel77ExtForm::esc() {
    core::state().ContinueFlag = 0;
    accepted = false;
    CloseForm();
}

// Only marks the form as finished; RunSpiel77Ext and the presenter's side go by this flag, and the
// object stays usable.
void Spiel77ExtForm::CloseForm() {
    closed = true;
}

// Counting and confirming matter only when numbers are stored, so both frames and their options
// follow the box. RunSpiel77Ext calls this at the start only if the box is visible; otherwise the
// frames stay enabled as load() left them.
void Spiel77ExtForm::storeClicked(bool value) {
    setChecked(kStore, value);
    for (const QString& frame : {kCount, kConfirm}) setEnabled(frame, value);
    for (int i = 0; i < 2; ++i) {
        setEnabled(countOption(i), value);
        setEnabled(confirmOption(i), value);
    }
}

void Spiel77ExtForm::optionClicked(const QString& control, bool value) {
    if (control.startsWith(QLatin1String("CountOption")) ||
        control.startsWith(QLatin1String("ConfirmOption"))) {
        // Option buttons of one frame exclude each other.
        if (!value) return;
        // CountOption(1) gives the base CountOption; the loop then clears index 0 and sets index
        // 1. A click with value false was ignored above, so a chosen button cannot be switched off
        // by itself.
        const QString base = control.left(control.indexOf(u'('));
        for (int i = 0; i < 2; ++i) setChecked(core::indexed(base, i), core::indexed(base, i) == control);
        return;
    }
    // Check boxes take their value directly. For the store box this would change the tick alone;
    // storeClicked also switches the frames.
    setChecked(control, value);
}

void Spiel77ExtForm::spielGotFocus() {
    core::InputState& in = core::input();
    in.FieldMaxDigits = 2;
    // A raw pointer into this form. spielLostFocus and the destructor clear it only while it still
    // points here, so a field focused since then is not disturbed.
    in.FocusedField = &SpielFeld;
    core::HighlightField(SpielPanel);
    core::HighlightField(SpielFeld);
    core::SelectAllText(SpielFeld);
    core::RestoreNumLock();
}

void Spiel77ExtForm::spielLostFocus() {
    const core::InputState& in = core::input();
    // During a spin step or a mouse focus change the field stays the current one, with its
    // highlight and FocusedField kept.
    if (in.SpinChanging || in.FocusByMouse) return;
    core::RestoreFieldColors(SpielPanel);
    core::RestoreFieldColors(SpielFeld);
    if (in.FocusedField == &SpielFeld) core::input().FocusedField = nullptr;
}

void Spiel77ExtForm::spielChanged(const QString& text) {
    core::State& c = core::state();
    // The text is taken over even while ControlsUpdating is set; only the check and the recount
    // below are skipped.
    SpielFeld.Text = text;
    if (c.ControlsUpdating) return;
    const bool visibleBefore = SpielFeld.Visible;
    // The check sees the field as visible only if its frame is shown too; the field's own flag
    // returns afterwards.
    SpielFeld.Visible = gamesShown();
    bool exceeded = false;
    if (!text.trimmed().isEmpty()) {
        const int16_t position =
            static_cast<int16_t>(std::clamp(100 + dialogTop + prop(controls, kGames, ControlProp::Top) +
                                                prop(controls, kGames, ControlProp::Height) + 325,
                                            100, 32767));
        core::CheckFieldMaximum(SpielFeld, c.MaxTipsPerTicket, exceeded, position, true);
    }
    SpielFeld.Visible = visibleBefore;
    if (exceeded) return;
    const int32_t games = core::FieldLong(SpielFeld.Text);
    // An empty field or a refused 0 leaves the slip count as it was.
    if (games < 1 || games > c.MaxTipsPerTicket) return;
    c.GamesPerTicket = static_cast<int16_t>(games);
    const int64_t rows = std::max<int64_t>(systems::state().SystemRowCount, 0);
    // A negative row count is treated as 0, which gives 0 slips. The next line rounds up: 25 rows
    // at 12 games give (25 + 11) / 12 = 3 slips. The sum is formed in 64 bits so it cannot
    // overflow.
    core::state().TicketCount = static_cast<int32_t>((rows + games - 1) / games);
    systems::BuildSystemHeadline(-1);
}

// Steps the number and wraps at both ends: with a maximum of 12, 12 + 1 becomes 1 and 1 - 1
// becomes 12. ControlsUpdating is set around the assignment so that a change event is not handled
// as typing.
void Spiel77ExtForm::ChangeValue(core::EntryField& feld, int16_t value, int16_t maxValue) {
    core::State& c = core::state();
    int32_t v = core::FieldLong(feld.Text) + value;
    if (v > maxValue)
        v = 1;
    else if (v <= 0)
        v = maxValue;
    c.ControlsUpdating = true;
    feld.Text = QString::number(v);
    c.ControlsUpdating = false;
}

void Spiel77ExtForm::SpielSpinValue(int16_t value) {
    core::InputState& in = core::input();
    spielGotFocus();
    // Set only after the focus call and held just for the change, so that a focus loss in between
    // leaves the field's colors and focus as they are.
    in.SpinChanging = true;
    ChangeValue(SpielFeld, value, core::state().MaxTipsPerTicket);
    in.SpinChanging = false;
    core::SelectAllText(SpielFeld);
}

// Returns true when the key is used up. Up and Down step by one; Slash is only noted in
// PendingKeyCode and still passed on.
bool Spiel77ExtForm::spielKey(int16_t keyCode) {
    if (keyCode == core::keys::Up || keyCode == core::keys::Down) {
        SpielSpinValue(keyCode == core::keys::Up ? 1 : -1);
        return true;
    }
    if (keyCode == core::keys::Slash) core::state().PendingKeyCode = keyCode;
    return false;
}

void Spiel77ExtForm::hover(const QString& control) {
    if (control == kOk)
        shell::ExplainOkButton();
    else if (control == kEsc)
        shell::ExplainEscButton();
    else
        shell::ShowDefaultStatus();
}

void RunSpiel77Ext(Spiel77ExtForm& form) {
    // The frames follow the store box from the start.
    if (form.visible(kStore)) form.storeClicked(form.checked(kStore));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(Spiel77ExtForm::kDialogName);
    prompt.title = form.controls.caption(kForm);
    prompt.value = form.SpielFeld.Text;
    prompt.context = &form;
    // Without an installed platform or presenter a default Reply stands in, and its accepted value
    // decides like any other.
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // The presenter holds the form through prompt.context and may have called ok() or esc()
    // itself; running either again would repeat its effects.
    if (form.closed) return;
    if (!reply.accepted) {
        form.esc();
        return;
    }
    // A presenter that only answered: its value stands for the games field as it was left.
    form.activate();
    if (reply.value.isValid() && form.gamesShown()) form.spielChanged(reply.value.toString());
    form.ok();
    // Still open means ok() refused the games count. There is no further question to ask here, so
    // the dialog ends as cancelled.
    if (!form.closed) form.esc();
}

}  // namespace numaris::draws
