/*
 * Drives the system-parameter dialog as a model without drawing: either five tabbed pages, or one
 * page alone when a page number was asked for. ShowSystemParameters runs the whole life cycle:
 * load builds the wanted pages and the layout, activate shows the first page, and ok or esc ends
 * in close. Page changes go through pageSwitch, which hides the old page and shows the new one
 * with ShowHideCurrentRegister. The event handlers pass keys, clicks and focus moves to the page
 * models. They share the global ControlsUpdating, ContinueFlag and FocusedField, so the order in
 * which these are set matters.
 */
#include "core/sysparam_form.h"

#include <algorithm>

#include "core/control_texts.h"
#include "core/state.h"
#include "core/status_line.h"
#include "core/sysparam_store.h"
#include "core/utilities.h"
#include "core/winpar.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "statistics/filter_settings.h"
#include "tickets/state.h"

namespace numaris::core {

// Indexed by page number. Entry 0 is a blank because page 0 stands for the tabbed dialog, and
// entry 6 carries no caption because pageSwitch takes that page's title from the filter model. The
// letter after each & must agree with the key list in keyDown.
const std::array<SysParamPageDef, 7> kSysParamPages = {{
    {"", "", "", "", 0, true},
    {"P&arameter", "Allgemeine Systemparameter ändern", "i1", "Optionframe", 8001, false},
    {"&Preise", "Kosten für Spiele ändern", "i2", "PriceInputFrame", 80012, true},
    {"&Laufzeiten", "Standard-Laufzeiten für Spielscheine ändern", "i3", "RuntimeInputFrame", 80013, true},
    {"&Tipp-Anzahl", "Standard Tipp-Anzahl für Spielscheine festlegen", "i4", "RuntimeInputFrame", 80014,
     true},
    {"&Blinkrate", "Blinkfrequenz der Anzeige ändern", "i5", "BlinkFrame", 80011, false},
    {"", "", "", "FilterOptionFrame", 2013, false},
}};

namespace {

// Design sizes of the page frames and rows (twips).
constexpr int32_t kFrameWidth = 7335;
constexpr int32_t kRowPanelHeight = 360;
constexpr int32_t kRowDistance = 396;  // panel height x 1.1
constexpr int32_t kRowsTop = 300;
constexpr int32_t kBlinkFrameHeight = 2000;

// "Tipp-Gemeinschaft" + the ticket number + " (" + the name + ")".
QString syndicateTitle() {
    const tickets::State& t = tickets::state();
    // The name is a fixed-size character field, so the length is passed explicitly and the text is
    // cut at the first NUL; a name that fills the field needs no terminator.
    const QString name = QString::fromLatin1(t.CurrentTicketRecord.Name, sizeof t.CurrentTicketRecord.Name)
                             .section(QChar(0), 0, 0);
    return QStringLiteral("Tipp-Gemeinschaft ") +
           QString::number(static_cast<int>(rt::Val(state().TicketFolder))) + QStringLiteral(" (") +
           name.trimmed() + QStringLiteral(")");
}

}  // namespace

// Row numbers start at 0. Row 2, for example, starts at 300 + 2 * 396 = 1092, with its field 30
// twips lower and 300 high inside the 360 panel.
SystemParameterForm::RowPlace SystemParameterForm::rowPlace(int i) {
    const int32_t top = kRowsTop + i * kRowDistance;
    RowPlace p;
    p.caption = {120, top, 4860, kRowPanelHeight};
    p.panel = {5040, top, 1800, kRowPanelHeight};
    // The field sits centred in its panel.
    p.field = {p.panel.left + 150, top + 30, 1500, kRowPanelHeight - 60};
    return p;
}

// Besides placing the frame, this raises dialogContentHeight to the tallest frame so far, which
// load later uses for the form height. In the single-page dialog the frame stays at the left edge
// and its width is kept for placing the buttons. tabClient and pageFrameTop must be set before the
// call.
Rect SystemParameterForm::centerFrame(int32_t frameWidth, int32_t frameHeight) {
    int32_t x = pageFrameLeft;
    if (fullDialog)
        x = pageFrameLeft + (tabClient.width - frameWidth) / 2;
    else
        pageFrameWidth = frameWidth;
    dialogContentHeight = std::max(dialogContentHeight, frameHeight);
    return {x, pageFrameTop, frameWidth, frameHeight};
}

void SystemParameterForm::load() {
    State& s = state();
    fullDialog = core::state().SysParamPage == 0;
    core::state().SysParamFullDialog = fullDialog;
    OpenWinPar();
    // Kept here because the global page number is reset to 0 further down for a single page.
    requestedPage = core::state().SysParamPage;
    // Starting from the lowest button keeps the dialog at least tall enough for the buttons when a
    // page is short.
    dialogContentHeight = standardButton.bottom();
    pageFrameLeft = tabStrip.left;
    if (fullDialog) {
        tabClient = {tabStrip.left + 45, tabStrip.top + 345, tabStrip.width - 90, tabStrip.height - 390};
        pageFrameLeft = tabClient.left;
        pageFrameTop = tabClient.top + 300;
    } else {
        pageFrameTop = tabStrip.top;
        core::state().SysParamPage = 0;
    }
    standardCaption = QStringLiteral("&Standard");
    auto wanted = [&](int page) { return fullDialog || requestedPage == page; };
    if (wanted(2)) {
        prices.BuildInputRows();
        setUp[2] = true;
        frames[2] = centerFrame(kFrameWidth, prices.tableCount * kRowDistance + kRowsTop);
    }
    rows.fullDialog = fullDialog;
    const bool isWeeks = requestedPage == 3 || fullDialog;
    if (wanted(4)) {
        rows.FillRowMaxima(false);
        rows.BuildInputRows(4);
        setUp[4] = true;
        frames[4] = centerFrame(kFrameWidth, rows.tipRowCount * kRowDistance + kRowsTop);
    }
    if (isWeeks) {
        rows.FillRowMaxima(true);
        rows.BuildInputRows(3);
        setUp[3] = true;
        frames[3] = centerFrame(kFrameWidth, rows.runRowCount * kRowDistance + kRowsTop);
    }
    if (wanted(5)) {
        // The flag is saved and put back rather than cleared, so that a caller which had already
        // set it keeps its state.
        const bool was = s.ControlsUpdating;
        s.ControlsUpdating = true;
        blink.SetupBlinkPage();
        s.ControlsUpdating = was;
        setUp[5] = true;
        frames[5] = centerFrame(kFrameWidth, kBlinkFrameHeight);
    }
    if (wanted(1)) {
        options.SetupOptionPage();
        setUp[1] = true;
        frames[1] = centerFrame(kFrameWidth, options.frameHeight);
    }
    // The filter page is built only when asked for directly; the tabbed dialog covers pages 1 to
    // 5.
    if (requestedPage == 6) {
        filter.Setup();
        setUp[6] = true;
        frames[6] = centerFrame(FilterPage::kFrameWidth, filter.frameHeight);
    }
    tabStripVisible = fullDialog;
    int32_t bottom;
    if (fullDialog) {
        tabStrip.height = pageFrameTop + dialogContentHeight + 50;
        bottom = tabStrip.bottom();
    } else {
        // Without tabs the buttons form a column 200 twips right of the frame, and the form width
        // follows from that column.
        const int32_t x = pageFrameLeft + pageFrameWidth + 200;
        okButton.left = escButton.left = standardButton.left = x;
        width = x + okButton.width + 2 * pageFrameLeft;
        bottom = pageFrameTop + dialogContentHeight;
    }
    // Pages 3 and 4 share one frame, as high as the longer of them.
    if (setUp[3] && setUp[4]) {
        frames[3].height = frames[4].height = std::max(frames[3].height, frames[4].height);
        frames[4] = frames[3];
    }
    optimizeLevelLabel = {okButton.left, standardButton.bottom() + 300, width - okButton.left, 255};
    optimizeLevelFrame = {okButton.left, optimizeLevelLabel.bottom() + 30, okButton.width, 420};
    height = bottom + 500;
    // The keypad serves only the pages with number fields, 2 to 4. It is built after the height is
    // known because that height is passed to it.
    if (fullDialog || (requestedPage >= 2 && requestedPage <= 4)) {
        keypad.frame.width = escButton.width;
        BuildKeypad(keypad, escButton, {}, standardButton.top, height);
        keypad.keys[11].visible = false;
        keypadShown = true;
    }
    input().KeypadFormOpen = keypadShown;
    // Stays set after load returns: activate runs only while it is on, and rowFieldChanged and
    // rowClicked ignore events until the first page is up.
    s.ControlsUpdating = true;
    s.CurrentDrawNo = 1;
}

void SystemParameterForm::activate() {
    State& s = state();
    // Lets only the first activation through; once a page is current, later calls do nothing.
    if (!s.ControlsUpdating || currentPage != 0) return;
    // The full dialog opens on its first tab.
    pageSwitch(fullDialog ? 1 : requestedPage, true);
    s.ControlsUpdating = false;
}

void SystemParameterForm::selectTab(int page) {
    if (fullDialog && page >= 1 && page <= 5) pageSwitch(page, false);
}

// Does nothing unless ContinueFlag is -1, so once Esc has cleared it no page can change. A
// single-page dialog passes only once, with first set.
void SystemParameterForm::pageSwitch(int page, bool first) {
    State& s = state();
    InputState& in = input();
    if (s.ContinueFlag != -1) return;
    if (!fullDialog && !first) return;
    if (fullDialog) {
        if (page == selectedTab) return;
        selectedTab = page;
        // The old page must be hidden before currentPage changes, because ShowHideCurrentRegister
        // works on currentPage. The new page is passed along so that a move between 3 and 4 can
        // keep their shared fields.
        if (!first && currentPage != 0) {
            const bool was = s.ControlsUpdating;
            s.ControlsUpdating = true;
            ShowHideCurrentRegister(false, s.BlinkRate, page);
            s.ControlsUpdating = was;
        }
    } else {
        selectedTab = page;
    }
    currentPage = page;
    keypadVisible = page >= 2 && page <= 4;
    decimalKeyVisible = false;
    in.PriceDecimals = 0;
    standardVisible = page == 5 || page == 6;
    rows.isWeeks = page == 3;
    // The row that last had the focus on this page, so coming back to a tab returns to it. Page 5
    // replaces it with the blink rate, since the same variable is handed on to
    // ShowHideCurrentRegister.
    int f = pageFocusIndex[static_cast<size_t>(page)];
    switch (page) {
        case 2:
            in.PriceDecimals = core::state().SyndicateCommand ? 2 : 3;
            in.FieldFormat = prices.priceFormat;
            decimalKeyVisible = true;
            // The remembered row is capped at the last price row; with no rows the focused field
            // is left as it was.
            if (!prices.rows.empty())
                in.FocusedField =
                    &prices.rows[static_cast<size_t>(std::min<int>(f, int(prices.rows.size()) - 1))].field;
            break;
        case 3:
        case 4:
            rows.SetRowFieldFormat(page == 3);
            rows.FillRowMaxima(page == 3);
            rows.SetRuntimeInputFieldsData(page == 3);
            // These rows are stored from index 1 while the remembered focus counts from 0: focus 0
            // gives row 1, and anything past the end gives row 5.
            in.FocusedField = &rows.rows[static_cast<size_t>(std::clamp(f + 1, 1, 5))].field;
            break;
        case 5:
            f = s.BlinkOn ? s.BlinkRate : 0;
            standardCaption = QStringLiteral("&Standard");
            break;
        case 6:
            filter.SetFilterPageCaption();
            standardCaption = filter.standardCaption;
            break;
        default:
            break;
    }
    helpContext = kSysParamPages[static_cast<size_t>(page)].helpContext;
    ShowHideCurrentRegister(true, f);
    if (page != 6) {
        // The tab caption without its access key becomes the title: "&Preise" gives "Preise
        // ändern", or "Anteil-Preise für ..." with the syndicate's number and name.
        QString tab = QString::fromUtf8(kSysParamPages[static_cast<size_t>(page)].caption);
        tab.remove(QLatin1Char('&'));
        if (core::state().SyndicateCommand)
            caption = QStringLiteral("Anteil-") + tab + QStringLiteral(" für ") + syndicateTitle() +
                      QStringLiteral(" ändern");
        else
            caption = tab + QStringLiteral(" ändern");
    } else {
        caption = filter.formCaption;
    }
    if (keypadShown) {
        // Three places plus the decimals: 6 characters for prices with three decimals, 5 with two,
        // and 3 on the pages without decimals.
        in.FieldMaxLength = static_cast<int16_t>(in.PriceDecimals + 3);
        keypad.keys[10].visible = page == 2;
    }
}

// Shows or hides the parts of currentPage. For page 5, blinkVal is the rate to show; nextPage
// matters only when pages 3 or 4 are being hidden.
void SystemParameterForm::ShowHideCurrentRegister(bool status, int blinkVal, int nextPage) {
    const size_t page = static_cast<size_t>(currentPage);
    switch (currentPage) {
        case 1:
        case 2:
            // Pages 1 and 2 share this branch, so the price fields can be visible only while page
            // 2 is current.
            for (auto& r : prices.rows) r.field.Visible = status && currentPage == 2;
            frameVisible[page] = status;
            break;
        case 3:
        case 4: {
            // Pages 3 and 4 use the same five fields, so switching between them is not a real
            // departure. Going from 3 to 4, the hide call leaves the fields visible and turns
            // frame 4 on; the show call that follows clears both frames and sets frame 4 alone.
            const bool left =
                status || (currentPage == 3 && nextPage != 4) || (currentPage == 4 && nextPage != 3);
            if (left || status)
                for (int r = 1; r <= 5; ++r) rows.rows[static_cast<size_t>(r)].field.Visible = status;
            rows.ShowLastRunWeeksRow(currentPage == 3);
            if (left) {
                frameVisible[3] = frameVisible[4] = false;
                frameVisible[page] = status;
            } else {
                frameVisible[static_cast<size_t>(nextPage)] = true;
            }
            break;
        }
        case 5:
            // pageSwitch passes the current rate even when hiding, so it is forced to 0 here, and
            // the timer is stopped so that it does not run on behind another page.
            if (!status) blinkVal = 0;
            blink.BlinkSample(blinkVal, status);
            if (blink.timer && !status) blink.timer->stop();
            frameVisible[page] = status;
            break;
        case 6:
            filter.ShowFilterControls(status);
            frameVisible[page] = status;
            break;
        default:
            break;
    }
}

// Returns false only when a letter was used up to choose a tab; its pending key code is then
// cleared. Digits, editing keys and, in a single-page dialog, all other keys return true. In the
// tabbed dialog an unknown key beeps but still returns true.
bool SystemParameterForm::keyDown(int16_t key) {
    core::state().PendingKeyCode = key;
    if (key == keys::NumLock) {
        SaveNumLock();
        return true;
    }
    if (key == keys::Backspace || key == keys::Enter || (key >= keys::Left && key <= keys::Down) ||
        key == keys::Delete || key == keys::Slash || !fullDialog)
        return true;
    if ((key >= keys::Digit0 && key <= keys::Digit9) || (key >= keys::Pad0 && key <= keys::Pad9) ||
        key == keys::PadDecimal || key == keys::Comma)
        return true;
    // In page order, so the index plus 1 is the page: T is at index 3 and opens page 4.
    const int pages[] = {'A', 'P', 'L', 'T', 'B'};
    for (int i = 0; i < 5; ++i) {
        if (key == pages[i]) {
            if (currentPage != i + 1) selectTab(i + 1);
            core::state().PendingKeyCode = 0;
            return false;
        }
    }
    BeepIfEnabled();
    return true;
}

void SystemParameterForm::keypadKey(int key) {
    generation::MarkDigitKeyDown(static_cast<int16_t>(key));
    // Keypad input goes to whichever field pageSwitch or a focus handler last registered; with
    // none registered the press has no target.
    if (EntryField* f = input().FocusedField) PressKeypadKey(*f, key);
}

bool SystemParameterForm::changed() const {
    return options.changed || prices.changed || rows.runWeeksChanged || rows.tipCountsChanged ||
           blink.changed || filter.qualitativeChanged || filter.quantitativeChanged;
}

// Stores the pages that were built and closes. Each early return leaves the dialog open, so
// callers must look at hidden to learn whether it closed.
void SystemParameterForm::ok() {
    State& s = state();
    const bool any = changed();
    if (any) OpenWinPar();
    // A price that does not fit its field keeps the dialog open before anything is stored.
    if (setUp[2] && prices.changed && !prices.StorePrices()) return;
    // Run weeks and tip counts are handed over whenever either page was built, without looking at
    // the change flags here.
    if (setUp[3] || setUp[4]) {
        rows.StoreRunWeeks();
        rows.StoreTipCounts();
    }
    if (any) {
        if (setUp[1] && options.changed) options.StoreOptions();
        if (setUp[6] && filter.changed()) filter.StoreFilterParams();
        if (setUp[5] && blink.changed) blink.StoreBlinkSettings();
        // Comes last because it has to write what the Store calls above have put in place. If
        // writing fails the dialog stays open with those values already stored.
        if (s.OutsideSyndicateCommand && !WriteSystemParameters()) return;
    }
    close();
}

void SystemParameterForm::esc() {
    State& s = state();
    // The filter page is never built together with pages 3 and 4, so taking this branch skips no
    // row restore.
    if (s.ExtendedFunctions && setUp[6] && filter.changed()) {
        filter.RestoreFilterSettings();
    } else {
        if (setUp[3]) rows.RestoreRunWeeks(true);
        if (setUp[4]) rows.RestoreTipCounts(true);
    }
    s.ContinueFlag = 0;
    close();
}

// The common end of ok and esc. It closes the file opened by load, resets the shared input flags
// and sets hidden, which ShowSystemParameters reads as finished.
void SystemParameterForm::close() {
    State& s = state();
    CloseWinPar();
    input().FocusLeaving = false;
    input().KeypadFormOpen = false;
    // The fields go with the form: nothing may reach them afterwards.
    input().FocusedField = nullptr;
    s.ControlsUpdating = false;
    core::state().SysParamFullDialog = false;
    if (blink.timer) blink.timer->stop();
    hidden = true;
}

// Runs on the press, before the click. Clearing the active-field marks lets a filter field that
// loses the focus to the button still apply its value, since a marked field does not.
void SystemParameterForm::okMouseDown() {
    input().FocusLeaving = true;
    filter.weeksFieldActive = false;
    filter.activeNumbersIndex = -1;
}

void SystemParameterForm::escMouseDown() {
    okMouseDown();
    // Set already on the press so that leaveRowField, which needs -1, skips checking a half-typed
    // value that is about to be dropped.
    state().ContinueFlag = 0;
}

void SystemParameterForm::standardMouseDown() {
    input().FocusLeaving = true;
}

void SystemParameterForm::standardClick() {
    if (currentPage == 6) {
        filter.SwitchFilterKind();
        caption = filter.formCaption;
        standardCaption = filter.standardCaption;
    } else if (currentPage == 5) {
        blink.StandardButtonAction();
    }
    // The dialog stays open after this button, so the mark set on the press has to be taken back.
    input().FocusLeaving = false;
}

void SystemParameterForm::hover(const QString& control, int index) {
    if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (control == QLatin1String("Digit") && index >= 0 && index < kKeypadKeyCount)
        shell::ExplainDigitKey(static_cast<int16_t>(index));
    else if (control == QLatin1String("Optionframe"))
        shell::ShowDefaultStatus();
}

// Takes a row counted from 0 and returns its field, or null while controls are updating, for a row
// out of range or on a page without rows. Price rows are stored from 0, the others from 1, hence
// the added 1.
EntryField* SystemParameterForm::rowClicked(int row) {
    if (state().ControlsUpdating || row < 0) return nullptr;
    EntryField* f = nullptr;
    if (currentPage == 2 && row < static_cast<int>(prices.rows.size()))
        f = &prices.rows[static_cast<size_t>(row)].field;
    else if ((currentPage == 3 || currentPage == 4) && row < rows.rowCount(currentPage == 3))
        f = &rows.rows[static_cast<size_t>(row + 1)].field;
    if (f) f->HasFocus = true;
    return f;
}

// Returns the row that should get the focus, or -1 when the key does not move it.
int SystemParameterForm::arrowInRow(int row, int16_t key) {
    if (key == keys::Slash) {
        core::state().PendingKeyCode = key;
        return -1;
    }
    if (key != keys::Up && key != keys::Down) return -1;
    const int count = currentPage == 2
                          ? static_cast<int>(prices.rows.size())
                          : (currentPage == 3 || currentPage == 4 ? rows.rowCount(currentPage == 3) : 0);
    if (count <= 0) return -1;
    // The focus stays inside the row list: past either end it wraps to the other.
    const int next = ((key == keys::Up ? row - 1 : row + 1) % count + count) % count;
    core::state().KeysSent = true;
    core::state().PendingKeyCode = 0;
    return next;
}

void SystemParameterForm::enterPriceField(int row) {
    prices.EnterPriceField(row);
    pageFocusIndex[2] = row;
}

void SystemParameterForm::leavePriceField(int row) {
    if (input().FocusByMouse || row < 0 || row >= static_cast<int>(prices.rows.size())) return;
    RestoreFieldColors(prices.rows[static_cast<size_t>(row)].field);
}

void SystemParameterForm::enterRowField(int row) {
    if (state().SuppressFieldCheck) return;
    rows.EnterRowField(row);
    if (currentPage == 3 || currentPage == 4) pageFocusIndex[static_cast<size_t>(currentPage)] = row;
}

void SystemParameterForm::rowFieldChanged(int row) {
    if (state().ControlsUpdating || row < 0 || row >= 5) return;
    // The maxima are indexed from 0 like row, unlike the fields. The last argument is false while
    // typing and true when the field is left.
    rows.CheckRowInput(row, rows.isWeeks, rows.rowMaxima[static_cast<size_t>(row)], false);
}

void SystemParameterForm::leaveRowField(int row) {
    State& s = state();
    if (input().FocusByMouse || s.ContinueFlag != -1 || row < 0 || row >= 5) return;
    const bool was = s.ControlsUpdating;
    // Keeps rowFieldChanged from reacting if the check changes the field's text.
    s.ControlsUpdating = true;
    rows.CheckRowInput(row, rows.isWeeks, rows.rowMaxima[static_cast<size_t>(row)], true);
    s.ControlsUpdating = was;
    RestoreFieldColors(rows.rows[static_cast<size_t>(row + 1)].field);
}

void SystemParameterForm::enterOptionBox(int box) {
    if (box < 0 || box > 18) return;
    pageFocusIndex[1] = box;
    options.boxes[static_cast<size_t>(box)].foreColor = state().FocusForeColor;
}

void SystemParameterForm::leaveOptionBox(int box) {
    if (box < 0 || box > 18) return;
    options.boxes[static_cast<size_t>(box)].foreColor = state().InputTextColor;
}

void ShowSystemParameters() {
    SystemParameterForm form;
    form.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(SystemParameterForm::kDialogName);
    prompt.title = form.caption;
    prompt.value = form.requestedPage;
    // The presenter works on this local form through the pointer, so it must not keep it once ask
    // returns.
    prompt.context = &form;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (form.hidden) return;
    // A presenter that only answered: its answer is the button it stands for.
    if (reply.accepted) {
        // Has no effect if the presenter already activated the form; otherwise it brings up the
        // page before ok runs.
        form.activate();
        form.ok();
        if (form.hidden) return;
    }
    // Reached on a refusal and also when ok could not finish, so the form is closed on every path
    // out of here.
    form.esc();
}

}  // namespace numaris::core
