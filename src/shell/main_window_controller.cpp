/*
 * Holds the behaviour of the main window apart from its widgets: it places the tool bar, turns
 * button clicks into command ids or pop-up menus, feeds the hover explanations and composes
 * caption, status text and address block. The view passes in mouse, key, size and activation
 * events and learns of results through optional callbacks. Modifier keys are latched at mouse down
 * and used up by the following click. Layout and choices depend on flags in the shared core state.
 * load() comes first: it arms the one-time part of activate() and lets resized() take effect.
 */
#include "shell/main_window_controller.h"

#include <algorithm>
#include <exception>

#include "core/catalogue_fatal.h"
#include "core/catalogue_files.h"
#include "core/commands.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/lines.h"
#include "core/name_tables.h"
#include "core/output_form.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/sysparam_form.h"
#include "core/utilities.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/game_choice.h"
#include "shell/main_explanations.h"
#include "shell/menu_handlers.h"
#include "shell/output_device.h"
#include "shell/output_levels.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::shell {

namespace {

constexpr int kXplainDelay = 1000;
// Holds only until the first Num Lock request, which sets the interval to 1 and leaves it there.
constexpr int kMenuTimerDesign = 250;
constexpr int kClockInterval = 1000;

// Compares the full 32 bits, so a white with anything in its high byte does not count.
// DrawAddressBlock shows the logo only when this is true.
bool surfaceIsWhite() {
    return static_cast<uint32_t>(core::state().SurfaceBackColor) == 0xFFFFFFu;
}

}  // namespace

QString toolButtonName(ToolButton b) {
    // Indexed by the enum value, so the order here must follow ToolButton; a new button needs its
    // name at the same position. Values outside the range give a null string instead of reading
    // past the array.
    static const char* names[] = {"StandardCommand",   "GenerateCommand", "PrintCommand",    "CompareCommand",
                                  "QuotenCommand",     "Command77",       "JokerCommand",    "ListenCommand",
                                  "StatistikCommand",  "OwnSysCommand",   "LeistungCommand", "FilterCommand",
                                  "GroupCommand",      "CountryCommand",  "ColorCommand",    "ParamCommand",
                                  "StdPrinterCommand", "BackupCommand",   "ExitCommand"};
    const int i = static_cast<int>(b);
    return i >= 0 && i < kToolButtonCount ? QString::fromLatin1(names[i]) : QString();
}

// Creates the three timers and binds them to this object, but starts none: the clock starts in
// load() and the menu timer on a Num Lock request. Since the callbacks capture this, the
// destructor has to undo the bindings held by shared state.
MainWindowController::MainWindowController() {
    platform::TimerFactory* f = platform::get().timers;
    xplainTimer_ = f->create();
    menuTimer_ = f->create();
    clockTimer_ = f->create();
    xplainTimer_->setInterval(kXplainDelay);
    menuTimer_->setInterval(kMenuTimerDesign);
    clockTimer_->setInterval(kClockInterval);
    xplainTimer_->onTimeout = [this] { xplainTimerTick(); };
    // The main window's pop-up timer is its form's XplainTimer.
    mainForm().XplainTimer = xplainTimer_;
    menuTimer_->onTimeout = [this] { menuTimerTick(); };
    // The number-field services switch Num Lock on again through this window's MenuTimer.
    core::input().StartMenuTimer = [this] { requestNumLockRestore(); };
    // Tests the callback at each tick, so the view may attach it after construction.
    clockTimer_->onTimeout = [this] {
        if (onClockTick) onClockTick();
    };
}

MainWindowController::~MainWindowController() {
    // This hook lives in shared state and captures this; left in place, it would call into a
    // destroyed controller.
    core::input().StartMenuTimer = nullptr;
    // The form outlives this controller; its timer must not call back into it.
    xplainTimer_->onTimeout = nullptr;
    xplainTimer_->stop();
    // Clears the form's timer only if it is still this controller's own, so a timer that someone
    // else has put there since stays.
    if (core::state().MainForm && core::state().MainForm->XplainTimer == xplainTimer_)
        core::state().MainForm->XplainTimer.reset();
}

// Sets the start values and then prepares the output window. An exception skips the remaining
// steps: if SetupOutputWindow throws, this method neither sets MainFormLoaded nor starts the
// clock, and the error is reported instead of reaching the caller.
void MainWindowController::load() {
    core::State& c = core::state();
    try {
        const MenuDef* own = findMenu(QStringLiteral("BearbeitenSubSub"));
        // Index of the last entry but one, counted from zero: a menu of 12 items gives 10. Adding
        // or removing entries at the end of that menu shifts which one is meant.
        HalvoAutoFilterIndex = static_cast<int16_t>(own->items.size() - 2);
        c.RefreshCaptionOnSelect = c.AustriaActive;
        // Makes the next activate() that gets past its early return do the first-time work.
        ActivatePending = true;
        c.GameSelectionCleared = true;
        gameChoice().RibbonPressed[0] = -1;
        c.LineCount = 0;
        // The flat look drops both bevel and outline; otherwise buttons have a bevel of 1 and an
        // outline.
        ButtonBevelWidth = c.FlatLookSwitch ? 0 : 1;
        ButtonOutline = !c.FlatLookSwitch;
        ButtonRoundedCorners = 0;
        InitOutputMetrics();
        core::state().MainFormIsOutput = true;
        core::state().OutputWindowOpen = false;
        SetupOutputWindow();
        c.ControlsUpdating = false;
        // Until this flag is set, resized() ignores size events, so none of them works on a window
        // that is still being set up.
        core::state().MainFormLoaded = true;
        // Only fills a gap: lines that were set before load() are kept, and the same goes for the
        // status text below.
        if (AddressLines.isEmpty())
            AddressLines = {c.ProgramTitle, QStringLiteral("Lotto-Verwaltung für Spielscheine, Systeme"),
                            QStringLiteral("und Tipp-Gemeinschaften"), QString(),
                            QStringLiteral("Viel Glück beim Lottospiel!")};
        if (core::state().DefaultStatusText.isEmpty())
            core::state().DefaultStatusText =
                QStringLiteral("Bitte wählen Sie eine Funktion aus dem Menü oder der Symbolleiste.");
        setStatusText(core::state().DefaultStatusText);
        clockTimer_->start();
    } catch (const rt::RecordFileError& e) {
        // A data file that cannot be used stops only what needed it.
        core::ReportRecordFileError(e);
    } catch (const rt::ProgramError& e) {
        c.MessageLines[1] = QString();
        core::ReportProgramError(e);
    } catch (const std::exception&) {
        // Handlers are tried in order, so this general one must stay last. It wraps any other
        // standard exception in a ProgramError to reach the same report as the case above.
        c.MessageLines[1] = QString();
        core::ReportProgramError(rt::ProgramError(51, QStringLiteral("MainWin")));
    }
}

// Runs on each activation of the window. It first renews the caption if that is due, then does
// either the one-time start work or the adjustments of a later activation, and finally moves the
// focus and hides the explanation. While the program is ending, or with MaxOutputDepth at -1, it
// does nothing.
void MainWindowController::activate() {
    core::State& c = core::state();
    if (core::state().MaxOutputDepth == -1 || c.ProgramEnding) return;
    // As long as no game is selected, each activation goes back to the main title, even if no
    // refresh was requested.
    if (!c.GameSelected) c.ResetMainCaption = true;
    if (core::state().CaptionRefreshPending || c.ResetMainCaption) {
        QString text;
        // A reset wins over a pending refresh: the main title is used and TitleLine is ignored.
        if (c.ResetMainCaption) {
            text = core::GetMainTitle();
            c.ResetMainCaption = false;
        } else {
            text = core::state().TitleLine;
        }
        // With MaxOutputDepth 0 or a pending country change the text worked out above is not used;
        // choosing the first game form takes its place.
        if (core::state().MaxOutputDepth != 0 && !c.CountryChangedPending)
            SetMainCaption(!c.GameSelected, text);
        else
            SelectFirstGameForm();
        setStatusText(core::state().DefaultStatusText);
        if (onStatusChanged) onStatusChanged();
        core::state().CaptionRefreshPending = false;
    }
    if (ActivatePending) {
        // Cleared before the callbacks and the event processing below, so an activation arriving
        // during them takes the other branch and does not repeat the start work.
        ActivatePending = false;
        if (onShowTicketHeader) onShowTicketHeader();
        if (MainView* view = mainView()) view->ProcessEvents();
        if (!AddressBlockDrawn) {
            AddressBlockDrawn = true;
            c.RefreshCaptionOnSelect = true;
            if (onDrawAddressBlock) onDrawAddressBlock();
            PlaceAddressBox();
        }
        // The start-up window is gone by now; the status font and the pointer are the view's.
        if (onFirstActivation) onFirstActivation();
    } else {
        if (core::state().FullScreenChanged) {
            const platform::SystemInfo* sys = platform::get().system;
            // Sizes are in twips; 9600 by 7200 is 640 by 480 pixels at 15 twips each. A width
            // above 9600 already counts as large, so switching full screen on leaves a window of
            // 12000 at its size, and switching it off brings that window back to 9600.
            if (c.FullScreenOption && core::state().OutputFormWidth <= 9600 && sys) {
                core::state().OutputFormWidth = sys->screenWidthTwips();
                core::state().OutputFormHeight = sys->screenHeightTwips();
            } else if (!c.FullScreenOption && core::state().OutputFormWidth > 9600) {
                core::state().OutputFormWidth = 9600;
                core::state().OutputFormHeight = 7200;
            }
            if (onMoveWindow) onMoveWindow();
            core::state().FullScreenChanged = false;
        }
        HelpContextId = 10;
        core::state().CommandHelpContext = 10;
        // resized() renews WideScreen alone, so after a size change WideLayout can lag behind
        // until the next activation.
        core::state().WideLayout = core::state().WideScreen = core::state().OutputFormWidth > 9600;
    }
    if (onFocusExit) onFocusExit();
    HideXplain();
}

// Stores the new size in the shared state and in the form before ResizeOutputWindow works on that
// form. The tool bar is not laid out again here; that takes a separate call of LayoutToolBar.
void MainWindowController::resized(int width, int height) {
    if (!core::state().MainFormLoaded) return;
    core::state().OutputFormWidth = width;
    core::state().OutputFormHeight = height;
    FormControls& form = mainForm();
    form.width = width;
    form.height = height;
    core::state().LineCount = 0;
    double ratioX = 1, ratioY = 1;
    ResizeOutputWindow(form, ratioY, ratioX, -1, resizeSkip_);
    core::state().WideScreen = core::state().OutputFormWidth > 9600;
}

void MainWindowController::windowClicked() {
    if (gameChoice().TitleResetPending || core::state().GameMenuPending) CheckMenuSelected();
}

// Imitates a plain click on ribbon 0. Modifiers left over from an earlier mouse down are dropped
// in both places that hold them, and the country flag is cleared first so that it does not force
// the same choice at the next activation.
void MainWindowController::SelectFirstGameForm() {
    core::state().CountryChangedPending = false;
    core::state().ControlsUpdating = false;
    clickModifiers_ = 0;
    gameChoice().ClickModifiers = 0;
    gameChoice().RibbonPressed[1] = 1;
    if (ribbonClick)
        ribbonClick(0, -1);
    else
        ModeButtons_Click(0, -1);
}

int MainWindowController::windowWidth() const {
    return core::state().OutputFormWidth;
}

// A hidden button uses up neither slot nor tab index, so the following buttons close the gap. Its
// left keeps the value of an earlier layout and must not be read while it is hidden.
void MainWindowController::placeLeft(ToolButton b, bool shown) {
    ToolPlace& p = places_[static_cast<size_t>(b)];
    p.visible = shown;
    if (shown) placeAt(p);
}

// Puts the place at base plus step times slot, then advances slot and tab index for the next one.
// With base 1000 and step 400, slot 3 lands at 2200.
void MainWindowController::placeAt(ToolPlace& p) {
    p.left = toolButtonBase_ + ToolButtonStep * toolButtonSlot_;
    p.tabIndex = toolTabIndex_;
    ++toolTabIndex_;
    ++toolButtonSlot_;
}

void MainWindowController::placeRight(ToolButton b) {
    ToolPlace& p = places_[static_cast<size_t>(b)];
    p.visible = true;
    p.left = toolButtonBase_ - ToolButtonStep * toolButtonSlot_;
    // Buttons are placed from the right edge inwards, but the tab key should go from left to
    // right. With six buttons, slot 0 gets the highest index (+5) and slot 5 the lowest (+0).
    // toolTabIndex_ itself stays put, so the 5 must change with the number of buttons.
    p.tabIndex = toolTabIndex_ + 5 - toolButtonSlot_;
    ++toolButtonSlot_;
}

// Computes positions, visibility and tab order in three runs that share base, slot and tab
// counter: ribbons, left group, right group. The order of the calls is the order on screen, so
// moving a line moves a button. Call it again after a change of game, country or window width.
void MainWindowController::LayoutToolBar() {
    core::State& c = core::state();
    // Remembered and put back at the end rather than cleared, so a caller that is already updating
    // controls keeps its flag.
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    toolTabIndex_ = 0;

    if (!ToolBarMeasured) {
        ToolBarMeasured = true;
        ToolButtonStep = kButtonSize;  // the width of ExitCommand
        // Centres the picture in the button and then sets it 30 lower; the left offset below is
        // centred without such a shift.
        ModeCodeLabelTop = kButtonTop + (kButtonSize - kModePictureSize) / 2 + 30;
        ModePictureLeftOffset = (kButtonSize - kModePictureSize) / 2;
        ModeCodeFontSize = kModeCodeFont;
        // CInt rounds as in Visual Basic, so 1.5 becomes 2 and the small size is about half the
        // normal one: 18 gives 9.
        ModeCodeSmallFontSize = rt::CInt(rt::CInt(kModeCodeFont) / static_cast<double>(rt::CInt(1.5)));
        ModePictureWidth = ModePictureHeight = kModePictureSize;
    }

    // Ribbons: each visible one takes the slot of its game form and its code letter.
    toolButtonBase_ = kRibbonLeft;
    for (int i = 0; i < 4; ++i) {
        ToolPlace& r = ribbons_[static_cast<size_t>(i)];
        // The visibility list is read from entry 1 on: ribbon 0 belongs to entry 1, ribbon 3 to
        // entry 4.
        r.visible = c.GameFormVisible[static_cast<size_t>(i + 1)];
        if (!r.visible) continue;
        // The slot is set from the index, so unlike the buttons further on, a hidden ribbon leaves
        // its space empty. The tab index still runs on without a gap.
        toolButtonSlot_ = i;
        placeAt(r);
    }
    // The code pictures and the ribbon pop-ups read where the ribbons are.
    core::GameMenuState& gm = core::gameMenus();
    // Hidden ribbons are copied too, with the position from an earlier layout.
    for (int i = 0; i < 4; ++i) gm.RibbonLeft[static_cast<size_t>(i)] = ribbons_[static_cast<size_t>(i)].left;
    gm.ModeCodeLabelTop = ModeCodeLabelTop;
    gm.ModePictureLeftOffset = ModePictureLeftOffset;
    gm.ModePictureWidth = ModePictureWidth;
    gm.ModePictureHeight = ModePictureHeight;
    gm.ModeCodeFontSize = ModeCodeFontSize;
    gm.ModeCodeSmallFontSize = ModeCodeSmallFontSize;

    // The first button uses slot 1, so taking off 0.65 of a step leaves a gap of 0.35 after the
    // ribbons. With a left edge of 0, four forms and a step of 400, the ribbons end at 1600, the
    // base is 1340 and the first button stands at 1740.
    toolButtonBase_ = kRibbonLeft + c.GameFormCount * ToolButtonStep - rt::CInt(0.65 * ToolButtonStep);
    toolButtonSlot_ = 1;
    const bool wide = windowWidth() > 9600;
    // Decides whether Group and Filter get a place at all: they need a window wider than 9600
    // unless one of the two country conditions holds.
    const bool room = wide || c.AustriaActive || (c.SwitzerlandActive && !c.Rules1997);
    placeLeft(ToolButton::Standard, c.NotGluecksspirale);
    placeLeft(ToolButton::Generate, true);
    placeLeft(ToolButton::Print, !c.EuroLottoActive);
    placeLeft(ToolButton::Compare, true);
    placeLeft(ToolButton::Quoten, c.AskQuotasOption);
    // Command77 and Joker are never shown together and share one slot; with PolandOrEuroActive
    // both are hidden and Listen moves up.
    if (c.PolandOrEuroActive) {
        placeLeft(ToolButton::Command77, false);
        placeLeft(ToolButton::Joker, false);
    } else if (c.Lotto45Country) {
        placeLeft(ToolButton::Command77, false);
        placeLeft(ToolButton::Joker, true);
    } else {
        placeLeft(ToolButton::Joker, false);
        placeLeft(ToolButton::Command77, true);
    }
    placeLeft(ToolButton::Listen, true);
    placeLeft(ToolButton::Statistik, c.NotGluecksspirale);
    placeLeft(ToolButton::OwnSys, c.NotGluecksspirale);
    placeLeft(ToolButton::Leistung, c.NotGluecksspirale);
    placeLeft(ToolButton::Group, room);
    if (room) GroupButtonLeft = place(ToolButton::Group).left;
    placeLeft(ToolButton::Filter, room && c.ExtendedFunctions && c.NotGluecksspirale);
    // Like GroupButtonLeft, this is renewed only while the button shows; otherwise the last value
    // stays.
    if (place(ToolButton::Filter).visible) FilterButtonLeft = place(ToolButton::Filter).left;

    // Leaves half a step free at the right edge. With a width of 9600 and a step of 400, Exit
    // stands at 9000 and ends at 9400, and Backup follows at 8600.
    toolButtonBase_ = windowWidth() - rt::CInt(1.5 * ToolButtonStep);
    toolButtonSlot_ = 0;
    for (ToolButton b : {ToolButton::Exit, ToolButton::Backup, ToolButton::StdPrinter, ToolButton::Param,
                         ToolButton::Color, ToolButton::Country})
        placeRight(b);

    c.ControlsUpdating = updating;
    if (onLayoutChanged) onLayoutChanged();
}

// Latches the modifier keys for the click that follows, keeping only the bits this button tells
// apart. Bit 2 is Ctrl. A state of 6 on Print becomes 2, while OwnSys and Param keep all three
// bits. In the Gluecksspirale game Generate ignores modifiers and Compare keeps bit 1 alone.
void MainWindowController::toolMouseDown(ToolButton b, int shiftState) {
    const core::State& c = core::state();
    int mask = 3;
    if (b == ToolButton::OwnSys || b == ToolButton::Param) mask = 7;
    if (b == ToolButton::Generate && c.GluecksspiraleGame) mask = 0;
    if (b == ToolButton::Compare && c.GluecksspiraleGame) mask = 1;
    clickModifiers_ = static_cast<int16_t>(shiftState & mask);
}

// Translates button and latched modifiers into an action without running it; toolHelpContext
// relies on that when it asks for the plain click. For a pop-up, id carries the command group
// instead of a command.
ToolAction MainWindowController::toolClick(ToolButton b) {
    const core::State& c = core::state();
    const int m = clickModifiers_;
    // Used up here, so a click with no mouse down before it counts as a plain one.
    clickModifiers_ = 0;
    auto run = [](int16_t id) { return ToolAction{ToolAction::Run, id, {}, 0, -1}; };
    auto popup = [](const char* menu, int16_t group, int first = 0, int last = -1) {
        return ToolAction{ToolAction::Popup, group, QString::fromLatin1(menu), first, last};
    };
    const ToolAction beep{ToolAction::Beep, 0, {}, 0, -1};
    switch (b) {
        case ToolButton::Standard:
            return m == 0 ? run(2009) : m == 2 ? run(2011) : beep;
        case ToolButton::Generate:
            if (m == 0) return run(2001);
            if (m == 1) return run(2002);
            if (m == 2) return run(c.ExtendedFunctions ? 2004 : 2003);
            return beep;
        case ToolButton::Print:
            return m == 2 ? run(8003) : popup("DruckenSub", 3000);
        case ToolButton::Compare: {
            // Indexed by the modifier bits and not in ascending order: 2 gives 4004, and 1 and 2
            // together give 4003.
            static const int16_t ids[] = {4001, 4002, 4004, 4003};
            return run(ids[m & 3]);
        }
        case ToolButton::Quoten:
            return run(4006);
        case ToolButton::Command77:
        case ToolButton::Joker: {
            static const int16_t ids[] = {2007, 4009, 2010, 6016};
            return run(ids[m & 3]);
        }
        case ToolButton::Listen:
            if (m == 0) return popup("CompareSubres", 4000);
            if (m == 1) return popup("CompareSublis", 4000);
            if (m == 2) return popup("StatistikSub", 5000, 3);
            return beep;
        case ToolButton::Statistik:
            if (m == 0) return run(5001);
            if (m == 1) return popup("StatistikSub", 5000, 3);
            if (m == 2) return run(5002);
            return c.DrawHistoryAvailable ? run(5010) : ToolAction{};
        case ToolButton::OwnSys: {
            if (m == 0) return popup("BearbeitenSubSub", 6000);
            // Entry 0 is a filler, because the plain click has already returned the menu. The mask
            // for this button lets values up to 7 through, so combinations above 4 must be caught
            // before the array is read.
            static const int16_t ids[] = {0, 6013, 6014, 6015, 6011};
            return m <= 4 ? run(ids[m]) : beep;
        }
        case ToolButton::Leistung:
            // Tested ahead of the modifiers, so without the extended functions each click runs
            // 5015 whatever keys are held.
            if (c.NotExtendedFunctions) return run(5015);
            if (m == 0) return popup("StatistikSub", 5000, 14, 15);
            if (m == 1) return run(5015);
            if (m == 2) return run(5016);
            return beep;
        case ToolButton::Group:
            if (m == 0) return popup("Partnershipsub", 7000, 0, 7);
            if (m == 1) return popup("Partnershipsub", 7000, 11, 13);
            if (m == 2) return popup("Zahlungsverkehr", 7000);
            return beep;
        case ToolButton::Filter: {
            static const int16_t ids[] = {2013, 2014, 5013};
            return m <= 2 ? run(ids[m]) : beep;
        }
        case ToolButton::Country:
            return run(8004);
        case ToolButton::Color:
            return run(8005);
        case ToolButton::Param:
            // The modifier value travels as text in the menu field; runToolClick turns it back
            // into the argument of command 8001.
            return m <= 4 ? ToolAction{ToolAction::Run, 8001, QString::number(m), 0, -1} : beep;
        case ToolButton::StdPrinter:
            return run(8002);
        case ToolButton::Backup:
            return run(m == 0 ? 9001 : 9002);
        case ToolButton::Exit:
            return ToolAction{ToolAction::Exit, 0, {}, 0, -1};
        case ToolButton::Count:
            break;
    }
    return {};
}

// Carries out what toolClick decided. The explanation is hidden first, so it does not stay up over
// a pop-up menu or the command.
void MainWindowController::runToolClick(ToolButton b) {
    HideXplain();
    const ToolAction a = toolClick(b);
    switch (a.kind) {
        case ToolAction::Run:
            // Only 8001 uses the menu field as a number; other commands get 0.
            RunCommandById(a.id, a.id == 8001 ? static_cast<int16_t>(a.menu.toInt()) : 0);
            break;
        case ToolAction::Popup: {
            core::state().CommandId = 0;
            core::state().CommandGroup = a.id;
            // Below the button: x = Left, y = (Top + Height) x 1.1.
            const int x = place(b).left;
            const int y = rt::CInt((kButtonTop + kButtonSize) * 1.1);
            const int chosen = ShowPopupMenu(a.menu, x, y, a.firstItem, a.lastItem);
            // A negative result means that nothing was chosen, and then no command runs.
            if (chosen >= 0) RunMenuItem(a.menu, static_cast<int16_t>(chosen));
            break;
        }
        case ToolAction::Beep:
            core::BeepIfEnabled();
            break;
        case ToolAction::Exit:
            EndProgram();
            break;
        case ToolAction::None:
            break;
    }
}

void MainWindowController::ticketNumberDoubleClick(int shiftState) {
    ctrlAtTicketClick_ = (shiftState & 2) != 0;
    RunCommandById(ctrlAtTicketClick_ ? 6003 : 6001);
}

void MainWindowController::ticketNameDoubleClick(int shiftState) {
    const int m = shiftState & 3;
    // Shift and Ctrl together match neither test and run 6002, like a double click without keys.
    RunCommandById(m == 1 ? 6004 : m == 2 ? 6003 : 6002);
}

// While an output window is open, a click only restores the default status text. Otherwise the
// country command runs if the panel currently shows the country name; the comparison ignores
// blanks around it, and any other text there makes the click do nothing.
void MainWindowController::countryPanelClick(const QString& panelText) {
    if (core::state().OutputWindowOpen) {
        setStatusText(core::state().DefaultStatusText);
        return;
    }
    if (panelText.trimmed() == core::state().CountryName.trimmed()) RunCommandById(8004);
}

// Num Lock updates the remembered state from the keyboard and the help key hides the explanation.
// Any other key just records whether Ctrl is held, in the same flag that a double click on the
// ticket number sets.
void MainWindowController::keyPressed(int qtKey, int shiftState) {
    constexpr int kKeyNumLock = 0x01000025;  // Qt::Key_NumLock
    constexpr int kKeyHelp = 0x01000058;     // Qt::Key_Help
    if (qtKey == kKeyNumLock) {
        core::state().NumLockSaved = platform::get().keyboard->numLock() ? 1 : 0;
    } else if (qtKey == kKeyHelp) {
        HideXplain();
    } else {
        ctrlAtTicketClick_ = (shiftState & 2) != 0;
    }
}

void MainWindowController::requestNumLockRestore() {
    core::state().NumLockRestorePending = true;
    menuTimer_->setInterval(1);
    menuTimer_->start();
}

// After a Num Lock request this takes two ticks: the first switches Num Lock on and leaves the
// timer running, the second ends the pending ribbon choice and stops the timer. A pending choice
// therefore outlasts the first tick.
void MainWindowController::menuTimerTick() {
    if (core::state().NumLockRestorePending) {
        // Stays enabled; its next tick ends it.
        core::state().NumLockRestorePending = false;
        platform::get().keyboard->setNumLock(true);
        core::state().NumLockSaved = 1;
        return;
    }
    gameChoice().RibbonChoicePending = false;
    menuTimer_->stop();
}

bool MainWindowController::ribbonChoicePending() const {
    return gameChoice().RibbonChoicePending;
}

void MainWindowController::setRibbonChoicePending(bool on) {
    gameChoice().RibbonChoicePending = on;
}

// Asks toolClick what a plain click would do and uses that id for help: OwnSys gives its group
// 6000, Quoten 4006, Exit 0. The latched modifiers are put back afterwards, because the pointer
// may move between mouse down and click and the click still needs them.
int32_t MainWindowController::toolHelpContext(ToolButton b) {
    const int16_t held = clickModifiers_;
    clickModifiers_ = 0;
    const ToolAction a = toolClick(b);
    clickModifiers_ = held;
    return a.kind == ToolAction::Run || a.kind == ToolAction::Popup ? a.id : 0;
}

// Describes the button under the pointer in the shared hover state first and asks for its
// explanation last.
void MainWindowController::toolMouseMove(ToolButton b, int xTwips) {
    state().MouseX = xTwips;
    const ToolPlace& p = place(b);
    Control c;
    c.present = true;
    c.name = toolButtonName(b);
    c.left = p.left;
    c.top = kButtonTop;
    c.width = c.height = kButtonSize;
    c.visible = p.visible;
    c.commandButton = true;
    c.helpContext = toolHelpContext(b);
    state().HoverControl = c;
    explainTool(b);
}

void MainWindowController::ribbonMouseMove(int i, int xTwips) {
    if (i < 0 || i > 3) return;
    state().MouseX = xTwips;
    const ToolPlace& p = ribbon(i);
    Control c;
    c.present = true;
    c.name = QStringLiteral("ModeButtons");
    c.index = static_cast<int16_t>(i);
    c.left = p.left;
    c.top = kButtonTop;
    c.width = c.height = kButtonSize;
    c.visible = p.visible;
    // Ribbons 0 to 3 have the help contexts 1001 to 1004.
    c.helpContext = 1001 + i;
    state().HoverControl = c;
    explainRibbon(i);
}

// Cancels a pending automatic hide and shows the default status. Over the menu box the help
// context stays as it is; elsewhere it goes back to 0.
void MainWindowController::backgroundMouseMove(bool menuBox) {
    core::state().XplainAutoHide = false;
    if (menuBox) {
        ShowDefaultStatus(false);
    } else {
        ShowDefaultStatus();
        HelpContextId = 0;
    }
}

void MainWindowController::xplainMouseMove() {
    HideXplain();
    // Cleared after HideXplain, so whatever that call leaves in the flag does not last.
    core::state().XplainAutoHide = false;
    ShowDefaultStatus(true);
}

QString MainWindowController::statusText() const {
    return mainForm().StatusText.caption;
}

void MainWindowController::setStatusText(const QString& text) {
    FormControls& f = mainForm();
    f.StatusText.caption = text;
    // Comes after the assignment, so whoever is notified finds the new caption.
    f.notify();
}

void MainWindowController::explainTool(ToolButton b) {
    switch (b) {
        case ToolButton::Standard:
            return ExplainStandardCommand();
        case ToolButton::Generate:
            return ExplainGenerateCommand();
        case ToolButton::Print:
            return ExplainPrintCommand();
        case ToolButton::Compare:
            return ExplainCompareCommand();
        case ToolButton::Quoten:
            return ExplainQuotenCommand();
        case ToolButton::Command77:
        case ToolButton::Joker:
            return ExplainExtraLotteryCommand();
        case ToolButton::Listen:
            return ExplainListenCommand();
        case ToolButton::Statistik:
            return ExplainStatistikCommand();
        case ToolButton::OwnSys:
            return ExplainOwnSysCommand();
        case ToolButton::Leistung:
            return ExplainLeistungCommand();
        case ToolButton::Filter:
            return ExplainFilterCommand();
        case ToolButton::Group:
            return ExplainGroupCommand();
        case ToolButton::Country:
            return ExplainCountryCommand();
        case ToolButton::Color:
            return ExplainColorCommand();
        case ToolButton::Param:
            return ExplainParamCommand();
        case ToolButton::StdPrinter:
            return ExplainStdPrinterCommand();
        case ToolButton::Backup:
            return ExplainBackupCommand();
        case ToolButton::Exit:
            return ExplainExitCommand();
        // Listed instead of a default branch, which lets compilers warn when a new button has no
        // explanation yet.
        case ToolButton::Count:
            break;
    }
}

void MainWindowController::explainRibbon(int index) {
    if (index >= 0 && index <= 3) ExplainGameFormButton(static_cast<int16_t>(index));
}

// Matches names exactly, including case; an unknown name leaves pop-up and status line alone.
void MainWindowController::explainControl(const QString& control) {
    if (control == QLatin1String("ScheinNummer"))
        ExplainTicketNumberPanel();
    else if (control == QLatin1String("ScheinName"))
        ExplainTicketNamePanel();
    else if (control == QLatin1String("Panel(2)") || control == QLatin1String("StatusBar"))
        ExplainCountryPanel();
    else if (control == QLatin1String("Logo"))
        ExplainLogo(AddressLines);
}

void MainWindowController::xplainTimerTick() {
    // Makes the timer fire once per start. Stopping it before the handler runs leaves the handler
    // free to start it again.
    xplainTimer_->stop();
    // Read before the handler, which works on the same shared state and could change the flag.
    const bool hiding = core::state().XplainAutoHide;
    XplainTimer_Timer();
    if (hiding && onHideXplain) onHideXplain();
}

QString MainWindowController::clockText() const {
    return rt::FormatDateTime(platform::get().clock->now(), QStringLiteral("hh:mm"));
}

// An empty result means that the start made no decision about this item. Top-level entries are
// decided by the name of their submenu, the others by position id.
std::optional<bool> MainWindowController::startupVisibility(const MenuDef& menu,
                                                            const MenuItemDef& item) const {
    const core::State& c = core::state();
    if (menu.name == QLatin1String("TopLevel")) {
        if (item.subMenu == QLatin1String("HtmlSub")) return c.HtmlMenuVisible;
        if (item.subMenu == QLatin1String("Partnershipsub")) return c.SyndicateMenuVisible;
        return std::nullopt;
    }
    // The start decides by position id; a menu that borrows ids would take another item's decision.
    if (!runsOwnCommands(menu)) return std::nullopt;
    const auto v = c.MenuItemVisible.find(positionId(menu, item.index));
    if (v == c.MenuItemVisible.end()) return std::nullopt;
    return v->second;
}

std::optional<QString> MainWindowController::startupCaption(const MenuDef& menu,
                                                            const MenuItemDef& item) const {
    // The Halvo filter sizes carry the number of their combinations.
    if (menu.name != QLatin1String("HalvoAutoFilter")) return std::nullopt;
    const core::State& c = core::state();
    const auto i = static_cast<size_t>(item.index);
    // Both lists need an entry for the item. A negative index has become a huge number in the cast
    // above and ends here as well.
    if (i >= c.HalvoAutoFilterCaptions.size() || i >= c.HalvoCaptionSuffix.size()) return std::nullopt;
    return c.HalvoAutoFilterCaptions[i] + c.HalvoCaptionSuffix[i];
}

QString MainWindowController::countryPanelText() const {
    return core::state().CountryName;
}

MainWindowController::AddressLayout MainWindowController::DrawAddressBlock(
    const std::function<int(const QString&)>& textWidth, int lineHeight, int logoWidth) const {
    AddressLayout out;
    const int n = static_cast<int>(AddressLines.size());
    int widest = 0;
    int logoOffset = 0;
    int rows = 0;
    for (int i = 1; i <= n; ++i) {
        const QString& line = AddressLines[i - 1];
        if (i >= 2) widest = std::max(widest, textWidth(line));
        // Sets a blank row between the title and the rest, so five lines with a non-empty second
        // one take six rows.
        if (i == 2 && !line.isEmpty()) {
            out.printed << QString();
            ++rows;
        }
        if (i >= 2 && i <= 5) logoOffset = widest;
        out.printed << line;
        ++rows;
    }
    // The title counts for the box width only; it is left out of the logo offset because the logo
    // starts two rows down.
    if (n >= 1) widest = std::max(widest, textWidth(AddressLines[0]));
    int logo = 0;
    if (surfaceIsWhite()) {
        out.logoVisible = true;
        out.logoX = rt::CInt(1.1 * logoOffset);
        out.logoY = 2 * lineHeight;
        logo = logoWidth;
    }
    out.width = rt::CInt((widest + logo) * 1.1);
    out.height = lineHeight * std::max(rows, n);
    return out;
}

QString MainWindowController::GetTitleSuffix() const {
    return core::state().ProgramTitle;
}

// With the flag set, puts the program title in front of the text, unless the text already contains
// it with the separator. With the flag clear, SetCommandCaption decides by output depth.
void MainWindowController::SetMainCaption(bool flag, const QString& text) {
    if (!flag) {
        SetCommandCaption(text);
        return;
    }
    const QString suffix = GetTitleSuffix() + QStringLiteral("  ---  ");
    caption_ = text.contains(suffix) ? text : suffix + text;
    if (onCaptionChanged) onCaptionChanged();
}

// With an output window open, the command title goes in front unless the text already contains it;
// at depth 0 the program title does. An empty text at depth 0 stays empty. The view is told in
// each case, even if the caption is unchanged.
void MainWindowController::SetCommandCaption(const QString& text) {
    const QString suffix = GetTitleSuffix() + QStringLiteral("  ---  ");
    if (core::state().OutputWindowDepth > 0 && !text.contains(core::state().CommandTitle))
        caption_ = core::state().CommandTitle + QStringLiteral(" -- ") + text;
    else if (core::state().OutputWindowDepth == 0 && !text.isEmpty() && !text.contains(suffix))
        // The main window keeps the program's name in front of the game, also after a command.
        caption_ = suffix + text;
    else
        caption_ = text;
    if (onCaptionChanged) onCaptionChanged();
}

}  // namespace numaris::shell
