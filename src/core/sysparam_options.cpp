/*
 * Carries the general options and the blink rate between the global State, the page models and the
 * WinParRecord. Each page has a set-up that fills its model from State, handlers for the user's
 * changes, and a store step that does nothing unless changed is set. Option boxes leave State
 * alone until StoreOptions, whereas the blink page writes its rate and switch to State at once.
 * State's ControlsUpdating is the shared guard: while it is set, the handlers take a new value as
 * the program's own and do not count it as a change.
 */
#include "core/sysparam_options.h"

#include <algorithm>

#include "core/captions.h"
#include "core/country.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/menu_state.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"

namespace numaris::core {

namespace {

// Slip printing is read and stored here and not in State, so a reset of State alone does not touch
// it.
OptionGlobals g_options;

// The record keeps switches as 16-bit Basic booleans: -1 for true, 0 for false.
int16_t flagOf(bool b) {
    return b ? int16_t(-1) : int16_t(0);
}

}  // namespace

OptionGlobals& optionGlobals() {
    return g_options;
}

void resetOptionGlobals() {
    g_options = OptionGlobals{};
}

// The position in the list is the box index. Entries 2 to 5 are empty because SetupOptionPage
// hides those boxes; 6 and 7 are filled below, since their names come from State.
void OptionsPage::SetOptionCaptions() {
    const State& s = state();
    const char* fixed[] = {"&Graphische Spieledarstellung",
                           "&Tonsignal an",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "Spiel&quoten abfragen",
                           "Spielschein&druck",
                           "&Standardspiele systemweit benutzen",
                           "&Vorzugzahlen nutzen",
                           "&Hohe Auflösung nutzen",
                           "Hohe Auflösung in Listen &nutzen",
                           "Sicherer Bildau&fbau",
                           "Voll&bild einstellen",
                           "&Hilfe für Menü anzeigen",
                           "&Online-Schein verwenden",
                           "Spielschein&preis drucken"};
    for (int i = 0; i <= 18; ++i) boxes[static_cast<size_t>(i)].caption = QString::fromUtf8(fixed[i]);
    boxes[6].caption = MakeAccelCaption(s.ExtraLottery1Name, QStringLiteral(" spielen"));
    boxes[7].caption = MakeAccelCaption(s.ExtraLottery2Name, QStringLiteral(" spielen"));
}

// Expects State to be settled for the country and screen, because that decides which boxes appear.
// Visibility must be fixed before the layout loop, which leaves no gap for a hidden box.
void OptionsPage::SetupOptionPage(int32_t firstTop, int32_t left, int32_t step) {
    State& s = state();
    changed = false;
    SetOptionCaptions();
    // Starts from everything shown and then takes boxes away, so a second set-up under another
    // country does not inherit old visibility.
    for (int i = 0; i <= 18; ++i) boxes[static_cast<size_t>(i)].shown = true;
    boxes[19].shown = false;
    for (int i = 2; i <= 5; ++i) boxes[static_cast<size_t>(i)].shown = false;
    if (s.PolandOrEuroActive) boxes[6].shown = false;
    if (!s.GermanStateActive) boxes[7].shown = false;
    if (!s.LargeScreen) boxes[12].shown = boxes[13].shown = boxes[15].shown = false;
    if (!s.OnlineTicketSelectable) boxes[17].shown = false;
    const bool values[] = {s.GraphicViewFlag,
                           s.BeepOn,
                           false,
                           false,
                           false,
                           false,
                           s.PlayExtraLottery1,
                           s.PlayExtraLottery2,
                           s.AskQuotasOption,
                           g_options.SlipPrintingOn,
                           s.StandardGamesSystemWide,
                           s.UsePreferredNumbers,
                           s.HighResolution,
                           s.HighResolutionLists,
                           s.SafeRedraw,
                           s.FullScreenOption,
                           s.MenuHelp,
                           s.OnlineTicketOptionSet,
                           s.SlipPricePrinting};
    for (int i = 0; i <= 18; ++i) boxes[static_cast<size_t>(i)].value = values[i];
    highResolutionListsChoice = s.HighResolutionLists;
    // The former value is put back at the end instead of false, so a set-up called inside a larger
    // update does not end that update's guard.
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    // Starts one step too high, so that the first shown box lands exactly on firstTop. With the
    // default 300 and 300, boxes 0 and 1 stand at 300 and 600, and the next shown box at 900.
    int32_t y = firstTop - step;
    for (int i = 0; i <= 18; ++i) {
        OptionBox& b = boxes[static_cast<size_t>(i)];
        if (!b.shown) continue;
        y += step;
        b.left = left;
        b.top = y;
        b.foreColor = s.InputTextColor;
    }
    // High resolution in lists can be chosen only while high resolution itself is on.
    boxes[13].enabled = boxes[12].value;
    s.ControlsUpdating = was;
    // Leaves a step and a quarter below the top of the last box, rounded to the nearest twip. With
    // the defaults and 15 boxes shown, y is 4500 and the height 4875.
    frameHeight = static_cast<int32_t>(y + step * 1.25 + 0.5);
}

// Changes the model only. A click during a program update, or on an index outside 0 to 18, has no
// effect.
void OptionsPage::OptionClicked(int index, bool value) {
    State& s = state();
    if (s.ControlsUpdating || index < 0 || index > 18) return;
    boxes[static_cast<size_t>(index)].value = value;
    changed = true;
    // Switching box 12 off clears box 13 but keeps the user's choice in highResolutionListsChoice.
    // If 13 was ticked, 12 off and on again brings the tick back.
    if (index == 12) {
        // Keeps an event raised by the change of box 13 from being taken as a click, which would
        // overwrite the remembered choice. Ending with false is right because the guard above has
        // already ruled out an outer update.
        s.ControlsUpdating = true;
        boxes[13].enabled = value;
        boxes[13].value = value && highResolutionListsChoice;
        s.ControlsUpdating = false;
    } else if (index == 13) {
        highResolutionListsChoice = value;
    }
}

// Takes each shown box into State, for immediate effect, and into the record.
void OptionsPage::StoreOptions() {
    if (!changed) return;
    State& s = state();
    WinParRecord& w = s.WinParRecord;
    bool extraChanged = false;
    for (int i = 0; i <= 18; ++i) {
        const OptionBox& b = boxes[static_cast<size_t>(i)];
        // A hidden box was never offered, so its setting in State and in the record stays as it
        // was.
        if (!b.shown) continue;
        const bool v = b.value;
        switch (i) {
            case 0:
                s.GraphicViewFlag = s.GraphicDisplaySetting = v;
                w.GraphicDisplayOption = flagOf(v);
                break;
            case 1:
                s.BeepOn = v;
                w.BeepOption = flagOf(v);
                break;
            case 6:
                // Compared first, because only a real change may set extraChanged and trigger the
                // work after the loop.
                if (v != s.PlayExtraLottery1) {
                    s.PlayExtraLottery1 = v;
                    w.Spiel77Option = flagOf(v);
                    extraChanged = true;
                }
                break;
            case 7:
                if (v != s.PlayExtraLottery2) {
                    s.PlayExtraLottery2 = v;
                    w.Super6Option = flagOf(v);
                    extraChanged = true;
                }
                break;
            case 8:
                // The menus and the tool bar are refreshed only on a real change, and after State
                // has the new value. There may be no main view, hence the test.
                if (v != s.AskQuotasOption) {
                    s.AskQuotasOption = v;
                    shell::UpdateCommandMenus();
                    if (shell::MainView* view = shell::mainView()) view->LayoutToolBar();
                    w.AskQuotasOption = flagOf(v);
                }
                break;
            case 9:
                g_options.SlipPrintingOn = v;
                w.SlipPrintingOption = flagOf(v);
                break;
            case 10:
                s.StandardGamesSystemWide = v;
                w.StandardGamesSystemWide = flagOf(v);
                break;
            case 11:
                s.UsePreferredNumbers = v;
                w.PreferredNumbersOption = flagOf(v);
                w.PreferredNumbersMarker = kMarkerInit;
                break;
            case 12:
                s.HighResolution = v;
                w.HighResolution = flagOf(v);
                w.HighResolutionMarker = kMarkerInit;
                break;
            case 13:
                s.HighResolutionLists = v;
                w.HighResolutionLists = flagOf(v);
                w.HighResolutionListsMarker = kMarkerInit;
                break;
            case 14:
                s.SafeRedraw = v;
                w.SafeRedrawOption = flagOf(v);
                break;
            case 15:
                // Must be worked out before the next line overwrites the old value.
                core::state().FullScreenChanged = v != s.FullScreenOption;
                s.FullScreenOption = v;
                w.FullScreenOption = flagOf(v);
                break;
            case 16:
                s.MenuHelpActive = s.MenuHelp = v;
                w.MenuHelpOption = flagOf(v);
                break;
            case 17: {
                // The old mode is kept because the printer block and the game parameters are
                // renewed only if the effective mode changes, not merely the option. Paper mode is
                // always set as the opposite of online mode.
                const bool before = s.OnlineTicketMode;
                s.OnlineTicketOptionSet = v;
                s.OnlineTicketMode = s.OnlineTicketSelectable && v;
                s.PaperTicketMode = !s.OnlineTicketMode;
                w.OnlineTicketOption = flagOf(v);
                if (s.OnlineTicketMode != before) {
                    CountryPrinterBlock(s.CountryNumber, -1);
                    // Online tickets have other run-time and tip-count limits.
                    SetCountryGameParams();
                }
                break;
            }
            case 18:
                s.SlipPricePrinting = v;
                // Unlike the other switches, on is stored as kMarkerValid and not as -1.
                w.SlipPricePrinting = v ? kMarkerValid : int16_t(0);
                break;
            default:
                break;
        }
    }
    // Runs after the loop, so both extra lotteries have their final values and the caption and
    // menus are renewed once even if both changed.
    if (extraChanged) {
        s.ExtraLottery1Played = s.PlayExtraLottery1;
        s.ExtraLottery2Played = s.PlayExtraLottery2;
        GetExtraNumberCaption();
        s.ExtraLotteryPlayed = s.PlayExtraLottery1 || s.PlayExtraLottery2;
        UpdateGameMenus();
    }
}

// Creates the timer on first need. Without an installed platform or its timers the pointer stays
// null, so users of it test it. The callback holds this page's address, so the page must not be
// moved once the timer exists.
void BlinkPage::ensureTimer() {
    if (timer || !platform::installed() || !platform::get().timers) return;
    timer = platform::get().timers->create();
    timer->onTimeout = [this] { BlinkSample(state().BlinkRate, true); };
}

void BlinkPage::SetupBlinkPage() {
    State& s = state();
    standardCaption = QStringLiteral("&Standard");
    changed = false;
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    blinkOption = s.BlinkOn;
    // The slider runs against the rate: a rate of 600 gives 400, a rate of 250 gives 750. Rate 0
    // means no blinking and is slider 0, not 1000.
    sliderValue = s.BlinkRate <= 0 ? 0 : std::clamp(1000 - s.BlinkRate, 0, 1000);
    s.ControlsUpdating = was;
    savedBlinkRate = s.BlinkRate;
    sampleCaption = QStringLiteral("Beispieltext");
    ensureTimer();
}

// Draws one phase of the sample and flips the phase for the next call; the timer calls it again at
// each timeout. In the hidden phase the text takes the background colour. With interval 0 it stays
// in the focus colour.
void BlinkPage::BlinkSample(int interval, bool visible) {
    sampleForeColor = (interval != 0 && sampleBlinkPhase) ? sampleBackColor : state().FocusForeColor;
    sampleCaption = QStringLiteral("Beispieltext");
    sampleBlinkPhase = !sampleBlinkPhase;
    ensureTimer();
    if (!timer) return;
    if (interval != 0) timer->setInterval(std::max(interval, 1));
    // Only interval 0 together with visible false stops the timer; a timer already running is not
    // started again.
    if (interval != 0 || visible) {
        if (!timer->isActive()) timer->start();
    } else {
        timer->stop();
    }
}

// Derives the rate from the slider, so sliderValue must be set first. Slider 400 gives 600, and
// 1000 gives 1 because 0 is reserved for no blinking.
void BlinkPage::ApplyBlinkRate() {
    State& s = state();
    if (s.ControlsUpdating) return;
    const int v = std::clamp(sliderValue, 0, 1000);
    s.BlinkRate = static_cast<int16_t>(std::max(1000 - v, 1));
    ensureTimer();
    if (v == 0) {
        s.BlinkRate = 0;
        sampleBlinkPhase = false;
        BlinkSample(0, false);
        if (timer) timer->stop();
        return;
    }
    if (timer) {
        timer->setInterval(std::max<int>(s.BlinkRate, 1));
        timer->start();
    }
}

// The model follows every change, but State and the changed mark follow only the user's.
void BlinkPage::SliderChanged(int value) {
    State& s = state();
    sliderValue = std::clamp(value, 0, 1000);
    // The set-up's own setting of the slider is no change by the user.
    if (s.ControlsUpdating) return;
    changed = true;
    s.BlinkRate = sliderValue == 0 ? int16_t(0) : static_cast<int16_t>(std::max(1000 - sliderValue, 1));
}

// Switching off parks the rate in savedBlinkRate, and switching on fetches it back, or takes 600
// if none was kept. From rate 250, off gives rate 0 and slider 0; on again gives 250 and 750.
void BlinkPage::SetBlinkOption(bool value) {
    State& s = state();
    if (s.ControlsUpdating) return;
    blinkOption = value;
    s.BlinkOn = value;
    changed = true;
    if (value) {
        s.BlinkRate = savedBlinkRate != 0 ? savedBlinkRate : int16_t(600);
        sliderValue = 1000 - s.BlinkRate;
    } else {
        savedBlinkRate = s.BlinkRate;
        s.BlinkRate = 0;
        sliderValue = 0;
    }
    sliderEnabled = s.BlinkOn;
    sampleBlinkPhase = false;
    BlinkSample(s.BlinkRate, false);
    // Recomputes the rate from the slider, which is why both were set to match above.
    ApplyBlinkRate();
    if (timer) {
        if (s.BlinkOn)
            timer->start();
        else
            timer->stop();
    }
}

// Slider 400 and rate 600 are the same setting in the two opposite scales.
void BlinkPage::StandardButtonAction() {
    sliderValue = 400;
    changed = true;
    state().BlinkRate = 600;
    ApplyBlinkRate();
    if (!blinkOption) SetBlinkOption(true);
}

// The rate has been in State since the user's change, so only the record still needs it.
void BlinkPage::StoreBlinkSettings() {
    if (!changed) return;
    State& s = state();
    s.BlinkOn = blinkOption;
    s.WinParRecord.BlinkOn = flagOf(s.BlinkOn);
    s.WinParRecord.BlinkRate = s.BlinkRate;
    s.WinParRecord.BlinkRateMarker = kMarkerInit;
}

}  // namespace numaris::core
