#include "core/sysparam_form.h"

#include <algorithm>

#include "core/state.h"
#include "core/sysparam_store.h"
#include "core/utilities.h"
#include "core/winpar.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "tickets/state.h"

namespace numaris::core {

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

// Design sizes of the page frames (twips).
constexpr int32_t kFrameWidth = 7335;
constexpr int32_t kRowDistance = 347;

// "Tipp-Gemeinschaft" + the ticket number + " (" + the name + ")".
QString syndicateTitle() {
    const tickets::State& t = tickets::state();
    const QString name = QString::fromLatin1(t.CurrentTicketRecord.Name, sizeof t.CurrentTicketRecord.Name)
                             .section(QChar(0), 0, 0);
    return QStringLiteral("Tipp-Gemeinschaft ") +
           QString::number(static_cast<int>(rt::Val(state().TicketFolder))) + QStringLiteral(" (") +
           name.trimmed() + QStringLiteral(")");
}

}  // namespace

void SystemParameterForm::centerFrame(int32_t frameWidth, int32_t frameHeight) {
    if (!fullDialog) pageFrameWidth = frameWidth;
    dialogContentHeight = std::max(dialogContentHeight, frameHeight);
}

void SystemParameterForm::load() {
    State& s = state();
    shell::State& sh = shell::state();
    fullDialog = sh.SysParamPage == 0;
    sh.SysParamFullDialog = fullDialog;
    OpenWinPar();
    requestedPage = sh.SysParamPage;
    dialogContentHeight = standardButton.bottom();
    pageFrameLeft = tabStrip.left;
    if (fullDialog) {
        pageFrameLeft = tabStrip.left + 45;
        pageFrameTop = tabStrip.top + 345 + 300;
    } else {
        pageFrameTop = tabStrip.top;
        sh.SysParamPage = 0;
    }
    standardCaption = QStringLiteral("&Standard");
    auto wanted = [&](int page) { return fullDialog || requestedPage == page; };
    if (wanted(2)) {
        prices.BuildInputRows();
        setUp[2] = true;
        centerFrame(kFrameWidth, prices.tableCount * kRowDistance + 300);
    }
    rows.fullDialog = fullDialog;
    const bool isWeeks = requestedPage == 3 || fullDialog;
    if (wanted(4)) {
        rows.FillRowMaxima(false);
        rows.BuildInputRows(4);
        setUp[4] = true;
        centerFrame(kFrameWidth, 5 * kRowDistance + 300);
    }
    if (isWeeks) {
        rows.FillRowMaxima(true);
        rows.BuildInputRows(3);
        setUp[3] = true;
        centerFrame(kFrameWidth, 5 * kRowDistance + 300);
    }
    if (wanted(5)) {
        const bool was = s.ControlsUpdating;
        s.ControlsUpdating = true;
        blink.SetupBlinkPage();
        s.ControlsUpdating = was;
        setUp[5] = true;
        centerFrame(kFrameWidth, 2000);
    }
    if (wanted(1)) {
        options.SetupOptionPage();
        setUp[1] = true;
        centerFrame(kFrameWidth, options.frameHeight);
    }
    if (requestedPage == 6) {
        filter.Setup();
        setUp[6] = true;
        centerFrame(kFrameWidth, 19 * 285 + 300);
    }
    tabStripVisible = fullDialog;
    int32_t bottom;
    if (fullDialog) {
        tabStrip.height = pageFrameTop + dialogContentHeight + 50;
        bottom = tabStrip.bottom();
    } else {
        const int32_t x = pageFrameLeft + pageFrameWidth + 200;
        okButton.left = escButton.left = standardButton.left = x;
        width = x + okButton.width + 2 * pageFrameLeft;
        bottom = pageFrameTop + dialogContentHeight;
    }
    height = bottom + 500;
    if (fullDialog || (requestedPage >= 2 && requestedPage <= 4)) {
        keypad.frame.width = escButton.width;
        BuildKeypad(keypad, escButton, {}, standardButton.top, height);
        keypad.keys[11].visible = false;
        keypadShown = true;
    }
    s.ControlsUpdating = true;
    s.CurrentDrawNo = 1;
}

void SystemParameterForm::activate() {
    State& s = state();
    if (!s.ControlsUpdating || currentPage != 0) return;
    pageSwitch(fullDialog ? 2 : requestedPage, true);
    s.ControlsUpdating = false;
}

void SystemParameterForm::selectTab(int page) {
    if (fullDialog && page >= 1 && page <= 5) pageSwitch(page, false);
}

void SystemParameterForm::pageSwitch(int page, bool first) {
    State& s = state();
    InputState& in = input();
    if (s.ContinueFlag != -1) return;
    if (!fullDialog && !first) return;
    if (fullDialog) {
        if (page == selectedTab) return;
        selectedTab = page;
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
    int f = pageFocusIndex[static_cast<size_t>(page)];
    switch (page) {
        case 2:
            in.PriceDecimals = shell::state().SyndicateCommand ? 2 : 3;
            in.FieldFormat = prices.priceFormat;
            decimalKeyVisible = true;
            if (!prices.rows.empty())
                in.FocusedField =
                    &prices.rows[static_cast<size_t>(std::min<int>(f, int(prices.rows.size()) - 1))].field;
            break;
        case 3:
        case 4:
            rows.SetRowFieldFormat(page == 3);
            rows.FillRowMaxima(page == 3);
            rows.SetRuntimeInputFieldsData(page == 3);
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
        QString tab = QString::fromUtf8(kSysParamPages[static_cast<size_t>(page)].caption);
        tab.remove(QLatin1Char('&'));
        if (shell::state().SyndicateCommand)
            caption = QStringLiteral("Anteil-") + tab + QStringLiteral(" für ") + syndicateTitle() +
                      QStringLiteral(" ändern");
        else
            caption = tab + QStringLiteral(" ändern");
    } else {
        caption = filter.formCaption;
    }
    if (keypadShown) {
        in.FieldMaxLength = static_cast<int16_t>(in.PriceDecimals + 3);
        keypad.keys[10].visible = page == 2;
    }
}

void SystemParameterForm::ShowHideCurrentRegister(bool status, int blinkVal, int nextPage) {
    const size_t page = static_cast<size_t>(currentPage);
    switch (currentPage) {
        case 1:
        case 2:
            for (auto& r : prices.rows) r.field.Visible = status && currentPage == 2;
            frameVisible[page] = status;
            break;
        case 3:
        case 4: {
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

bool SystemParameterForm::keyDown(int16_t key) {
    shell::State& sh = shell::state();
    sh.PendingKeyCode = key;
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
    const int pages[] = {'A', 'P', 'L', 'T', 'B'};
    for (int i = 0; i < 5; ++i) {
        if (key == pages[i]) {
            if (currentPage != i + 1) selectTab(i + 1);
            sh.PendingKeyCode = 0;
            return false;
        }
    }
    BeepIfEnabled();
    return true;
}

void SystemParameterForm::keypadKey(int key) {
    generation::MarkDigitKeyDown(static_cast<int16_t>(key));
    if (EntryField* f = input().FocusedField) PressKeypadKey(*f, key);
}

bool SystemParameterForm::changed() const {
    return options.changed || prices.changed || rows.runWeeksChanged || rows.tipCountsChanged ||
           blink.changed || filter.qualitativeChanged || filter.quantitativeChanged;
}

void SystemParameterForm::ok() {
    State& s = state();
    const bool any = changed();
    if (any) OpenWinPar();
    // A price that does not fit its field keeps the dialog open before anything is stored.
    if (setUp[2] && prices.changed && !prices.StorePrices()) return;
    if (setUp[3] || setUp[4]) {
        rows.StoreRunWeeks();
        rows.StoreTipCounts();
    }
    if (any) {
        if (setUp[1] && options.changed) options.StoreOptions();
        if (setUp[6] && filter.changed()) filter.StoreFilterParams();
        if (setUp[5] && blink.changed) blink.StoreBlinkSettings();
        if (s.OutsideSyndicateCommand && !WriteSystemParameters()) return;
    }
    close();
}

void SystemParameterForm::esc() {
    State& s = state();
    if (s.ExtendedFunctions && setUp[6] && filter.changed()) {
        filter.RestoreFilterSettings();
    } else {
        if (setUp[3]) rows.RestoreRunWeeks(true);
        if (setUp[4]) rows.RestoreTipCounts(true);
    }
    s.ContinueFlag = 0;
    close();
}

void SystemParameterForm::close() {
    State& s = state();
    CloseWinPar();
    input().FocusLeaving = false;
    s.ControlsUpdating = false;
    shell::state().SysParamFullDialog = false;
    if (blink.timer) blink.timer->stop();
    hidden = true;
}

void ShowSystemParameters() {
    SystemParameterForm form;
    form.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(SystemParameterForm::kDialogName);
    prompt.title = form.caption;
    prompt.value = form.requestedPage;
    prompt.context = &form;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (form.hidden) return;
    // A presenter that only answered: its answer is the button it stands for.
    if (reply.accepted) {
        form.activate();
        form.ok();
        if (form.hidden) return;
    }
    form.esc();
}

}  // namespace numaris::core
