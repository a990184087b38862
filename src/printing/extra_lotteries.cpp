/*
 * Asks which of the two extra lotteries are played and turns the answer into factors for the
 * current ticket week. LoadSpiel77Print() fills a form from the global state, hands it to the
 * interaction seam and lets ok() or esc() write the result back. StoreExtraGameChoices() reads the
 * same two flags, so it has to run after the dialog to pick up a new choice.
 */
#include "printing/extra_lotteries.h"

#include <algorithm>

#include "core/captions.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "printing/tip_formats.h"
#include "runtime/vb.h"
#include "shell/state.h"

namespace numaris::printing {

namespace {

using core::ControlProp;
using core::ControlTable;

const QString kForm;
const QString kSpiel77 = QStringLiteral("Spiel77Option");
const QString kSuper6 = QStringLiteral("Super6Option");
const QString kOk = QStringLiteral("OkButton");
const QString kEsc = QStringLiteral("EscButton");

constexpr int kFormWidth = 4020;
constexpr int kButtonWidth = 1215;
constexpr double kFontSize = 8.25;

}  // namespace

// Both factors are written on each call, so a lottery that is off overwrites a 1 left from an
// earlier run.
void StoreExtraGameChoices() {
    const auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    week.Factor1 = c.ExtraLottery1Played ? 1.0f : 0.0f;
    week.Factor2 = c.ExtraLottery2Played ? 1.0f : 0.0f;
    week.FactorsMarker = 12345;
}

void Spiel77PrintForm::load() {
    const core::State& c = core::state();
    // A fresh table and cleared flags let the same form be loaded again; LoadSpiel77Print()
    // depends on closed being false before it asks.
    controls = ControlTable();
    closed = accepted = false;
    controls.add(kForm, {ControlProp::Caption, ControlProp::Width, ControlProp::Height});
    controls.setCaption(kForm, QStringLiteral("Form1"));
    controls.set(kForm, ControlProp::Height, 1710);
    for (const QString& box : {kSpiel77, kSuper6}) {
        controls.add(box, {ControlProp::Caption, ControlProp::Visible, ControlProp::Value, ControlProp::Left,
                           ControlProp::Top, ControlProp::Width, ControlProp::Height, ControlProp::Enabled});
        controls.set(box, ControlProp::Left, 240);
        controls.set(box, ControlProp::Top, box == kSpiel77 ? 240 : 660);
        controls.set(box, ControlProp::Width, 2200);
        controls.set(box, ControlProp::Height, 255);
        controls.set(box, ControlProp::Enabled, true);
    }
    for (const QString& b : {kOk, kEsc}) {
        controls.add(b, ControlTable::buttonProps());
        controls.set(b, ControlProp::Top, b == kOk ? 120 : 780);
        controls.set(b, ControlProp::Width, kButtonWidth);
        controls.set(b, ControlProp::Height, 495);
        controls.set(b, ControlProp::Visible, true);
    }

    // 1. Wide enough for the title; the buttons at the right edge.
    const double titleWidth = core::messageTextWidth(QStringLiteral("MS Sans Serif"), kFontSize, false,
                                                     core::state().CommandTitle + QStringLiteral("    "));
    // The title was measured at 8.25 points and is scaled to 10: 3630 becomes 4400, which exceeds
    // the minimum of 4020 and is used.
    const int width = std::max(kFormWidth, int(rt::CInt(titleWidth * 10 / kFontSize)));
    controls.set(kForm, ControlProp::Width, width);
    // 1.3 button widths leave a margin at the right. At the minimum width this gives 4020 - 1579 =
    // 2441, just clear of the check boxes, which end at 240 + 2200 = 2440.
    const int okLeft = width - int(1.3 * kButtonWidth);
    controls.set(kOk, ControlProp::Left, okLeft);
    controls.set(kEsc, ControlProp::Left, okLeft);

    // 2. Caption and buttons.
    QString caption = controls.caption(kForm);
    SetOutputCaption(caption, 0);
    controls.setCaption(kForm, caption);
    core::SetStandardButtons(controls);

    // 3. The verb: a test print and an export play the lotteries, a print prints them.
    const bool play = core::state().CommandId > 6000 ||
                      generation::serviceState().Generation.TestPrintActive ||
                      (core::state().PrintCommandMode && c.SlipExportMode);
    const QString verb = play ? QStringLiteral(" spielen") : QStringLiteral(" drucken");

    // 4. One box per lottery switched on.
    controls.set(kSpiel77, ControlProp::Visible, c.PlayExtraLottery1);
    // -1 marks a checked box, here and in setChecked(); checked() takes any non-zero value.
    controls.set(kSpiel77, ControlProp::Value, c.ExtraLottery1Played ? -1 : 0);
    controls.setCaption(kSpiel77, core::MakeAccelCaption(c.ExtraLottery1Name, verb));
    controls.set(kSuper6, ControlProp::Visible, c.PlayExtraLottery2);
    controls.set(kSuper6, ControlProp::Value, c.ExtraLottery2Played ? -1 : 0);
    controls.setCaption(kSuper6, core::MakeAccelCaption(c.ExtraLottery2Name, verb));
    // Shown alone, the second box moves up from 660 to the first one's place at 240.
    if (c.PlayExtraLottery2 && !c.PlayExtraLottery1)
        controls.set(kSuper6, ControlProp::Top, controls.get(kSpiel77, ControlProp::Top));
}

void Spiel77PrintForm::setChecked(const QString& control, bool on) {
    controls.set(control, ControlProp::Value, on ? -1 : 0);
}

bool Spiel77PrintForm::checked(const QString& control) const {
    return controls.get(control, ControlProp::Value).toInt() != 0;
}

bool Spiel77PrintForm::visible(const QString& control) const {
    return controls.get(control, ControlProp::Visible).toBool();
}

void Spiel77PrintForm::ok() {
    core::State& c = core::state();
    // A box that is not shown counts as not played.
    c.ExtraLottery1Played = visible(kSpiel77) && checked(kSpiel77);
    c.ExtraLottery2Played = visible(kSuper6) && checked(kSuper6);
    accepted = true;
    HideSpiel77Print(*this);
}

void Spiel77PrintForm::esc() {
    // Cancelling leaves the two played flags as they were before the dialog.
    core::state().ContinueFlag = 0;
    accepted = false;
    HideSpiel77Print(*this);
}

void HideSpiel77Print(Spiel77PrintForm& form) {
    form.closed = true;
}

void LoadSpiel77Print() {
    Spiel77PrintForm form;
    form.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(Spiel77PrintForm::kDialogName);
    prompt.title = form.controls.caption(kForm);
    // Points to a local form, so it must not be used after this function returns.
    prompt.context = &form;
    platform::Interaction* seam = platform::installed() ? platform::get().interaction : nullptr;
    const platform::Reply reply = seam ? seam->ask(prompt) : platform::Reply{};
    // ok() or esc() may already have run on the form through prompt.context. Applying the reply as
    // well could undo that: esc() after ok() would clear ContinueFlag.
    if (form.closed) return;
    if (reply.accepted)
        form.ok();
    else
        form.esc();
}

}  // namespace numaris::printing
