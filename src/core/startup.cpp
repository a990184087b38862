/*
 * Runs the program start in two halves around the building of the main window. RunStartup prepares
 * the data folder, messages, instance lock, switches, parameters, menus and first game, and its
 * result tells the caller whether to go on; CompleteStartup then finishes the menus, finds the
 * help file and shows the window. The steps pass their results on through the shared state(), so
 * their order matters: many read fields that an earlier one has set. Platform services are
 * optional, and a missing one leads to a default or a skipped step.
 */
#include "core/startup.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/entry_field.h"
#include "core/first_start.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/registry.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "runtime/combinations.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "systems/patterns.h"
#include "systems/service_state.h"
#include "systems/system_dirs.h"
#include "tickets/service_state.h"
#include "tickets/tip_file.h"

namespace numaris::core {

namespace {

const QString kWindowsKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

// Null while no platform is installed. Callers also test the single service they need, since a
// platform may come without it.
platform::Platform* plat() {
    return platform::installed() ? &platform::get() : nullptr;
}

bool settingDeveloperMode() {
    auto* p = plat();
    if (!p || !p->settings) return false;
    return p->settings->value(QStringLiteral("DeveloperMode"), false).toBool();
}

// The start week is the current draw week that ConvertDrawDate derived from today.
void copyStartWeek() {
    auto& s = state();
    s.StartDrawWeek = s.CurrentWeekNumber;
    s.StartDrawYear = s.CurrentWeekYear;
    s.StartDrawWeekText = s.CurrentWeekDigits;
    s.StartDrawYearText = s.CurrentYearDigits;
}

void setTodayText(const QString& text) {
    state().TodayText = text;
}

// Needs the draw week and DeveloperMode to be set already. Week 2 of year 97 counts as after the
// change; week 1 of 97 does not, and then the rules apply only in developer mode.
void setRules1997() {
    auto& s = state();
    const bool after = s.CurrentWeekYear > 97 || (s.CurrentWeekYear == 97 && s.CurrentWeekNumber > 1);
    s.Rules1997 = after ? true : s.DeveloperMode;
}

}  // namespace

// A plain substring search in text that ReadCommandLine has put in capitals, so switchText must be
// in capitals too. A switch is also found as the start of a longer one: "/D" matches "/DX", which
// matters when choosing new names.
bool HasSwitch(const QString& switchText) {
    return state().CommandLineText.contains(switchText);
}

// Without a system service the text is empty, so no switch is found.
void ReadCommandLine() {
    auto* p = plat();
    state().CommandLineText = (p && p->system) ? p->system->commandLine().toUpper() : QString();
}

void ReadWindowsUser() {
    auto& c = state();
    auto read = [](const QString& name, QString& target) {
        uint32_t key = 0;
        // If the key does not open, the target keeps its earlier value. Each value opens and
        // closes the key for itself.
        if (OpenRegKey(HKEY_LOCAL_MACHINE, kWindowsKey, key) == 0) return;
        ReadRegString(key, name, target);
        CloseRegKey(key);
    };
    read(QStringLiteral("RegisteredOrganization"), c.WindowsOrganization);
    read(QStringLiteral("RegisteredOwner"), c.WindowsOwner);
}

// Needs ProgramName, which prepareMessages sets: "Numaris" gives "Numaris Version 3".
void GetProgramTitle() {
    state().ProductRegistryKey = state().ProgramName + QStringLiteral(" Version 3");
}

void HideWindowByTitle(const QString& title) {
    if (auto* p = plat(); p && p->processes) p->processes->hideWindow(title);
}

// Leaves 50 empty ticket rows, dropping the contents of any earlier ones.
void ResetCountArrays() {
    auto& c = state();
    c.TicketRows.assign(50, {});
    c.FilledGames.fill(0);
    c.CurrentRow.fill(0);
    c.NumberPool.fill(0);
}

// Turns switches and function level into menu visibility. DeveloperMode, the extended-function
// flags, LetterListsEnabled, MultiUserLocking and HalvoMenuSwitch must be final before this runs,
// as their values are copied here and later changes do not reach the menus by themselves.
void SetStartupMenus() {
    auto& c = state();
    auto& m = c.MenuItemVisible;
    m[4012] = c.LetterListsEnabled;
    m[4014] = c.LetterListsEnabled;
    m[6008] = true;
    m[6009] = true;
    c.SyndicateMenuVisible = true;
    c.HtmlMenuVisible = c.DeveloperMode;
    for (int id : {2012, 2013, 2014}) m[id] = c.ExtendedFunctions;
    m[2004] = true;
    m[2003] = c.NotExtendedFunctions;
    m[5015] = true;
    for (int id : {5012, 5013, 5014, 5016}) m[id] = c.ExtendedFunctions;
    // Separator 6024 and the six Halvo items.
    c.HalvoMenuVisible = c.HalvoMenuSwitch;
    for (int id = 6024; id <= 6030; ++id) m[id] = c.HalvoMenuSwitch;
    if (c.HalvoMenuSwitch) {
        for (int i = 0; i < 6; ++i) {
            // The six items are two groups of three: the pool size runs 8, 9, 10 within a group,
            // and the pick size is 3 in the first group and 4 in the second. Item i = 4 gets 4 % 3
            // + 8 = 9 and 4 / 3 + 3 = 4.
            c.HalvoPoolSize[i] = static_cast<int16_t>(i % 3 + 8);
            c.HalvoPickSize[i] = static_cast<int16_t>(i / 3 + 3);
            // The menu shows HalvoAutoFilterCaptions followed by this suffix.
            c.HalvoCaptionSuffix[i] =
                QStringLiteral(" Filter-Zahlen (") +
                QString::number(rt::exactCombinations(c.HalvoPoolSize[i], c.HalvoPickSize[i])) +
                QStringLiteral(" Kombinationen)");
        }
    }
    c.LockedTicketMenusVisible = c.MultiUserLocking;
    for (int id : {6005, 6006, 6007}) m[id] = c.MultiUserLocking;
}

// Ends the wait for an external program once its window is gone. Without a process service the
// window cannot be looked up, so the wait ends at once instead of lasting forever.
void OnStartupPaint() {
    auto& c = state();
    if (!c.WaitForExternalProgram) return;
    auto* p = plat();
    if (!p || !p->processes || !p->processes->windowExists(c.ExternalWindowTitle)) c.WaitActive = false;
}

namespace {

// The steps of RunStartup, in their order.

void prepareMessages(const StartupHooks& hooks) {
    // Message form 0 must be on the stack before claimInstance, which may already have to show a
    // message. ContinueFlag starts at -1, the value RunStartup takes as leave to go on.
    auto& c = state();
    c.MessageFormStack.clear();
    c.CurrentRow.fill(0);
    c.NumberPool.fill(0);
    c.ProgramName = QStringLiteral("Numaris");
    c.ProgramTitle = c.ProgramName + QStringLiteral(" 3.1b");
    HideWindowByTitle(QStringLiteral("Graphics Server"));
    if (hooks.busyCursor) hooks.busyCursor();
    c.FocusBackColor = kDefaultColors.focusBack;  // until LoadColors takes the stored colours
    c.FocusForeColor = kDefaultColors.focusFore;
    c.MessageFormStack.push_back(std::make_shared<MessageForm>(0));
    c.ContinueFlag = -1;
    c.MessageStackTop = -1;
}

// Developer mode is the installation's setting DeveloperMode (default off), never a probe of drives
// or folders; it lets a second copy run. False when another copy holds the instance lock, or, without
// "/UL", the lock of the data folder: then the folder is one user's, whoever the other copy's user
// and machine are. With "/UL" the ticket locks decide.
bool claimInstance() {
    auto& c = state();
    auto* p = plat();
    c.DeveloperMode = settingDeveloperMode();
    // Read here already because the lock test below asks for "/UL"; readProgramSwitches reads the
    // same line again later.
    ReadCommandLine();
    if (c.DeveloperMode || !p || !p->instanceLock) return true;
    // The order counts: the folder lock is tried only after the instance lock is held and only
    // without "/UL". If either attempt fails, the message follows and the start is refused.
    if (p->instanceLock->tryLock() &&
        (HasSwitch(QStringLiteral("/UL")) || p->instanceLock->tryLockFolder(rt::dataFolder())))
        return true;
    SetSecondInstanceMessage();
    ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    return false;
}

void showSplash(const StartupHooks& hooks) {
    auto& c = state();
    if (hooks.showSplash) hooks.showSplash();
    if (hooks.processEvents) hooks.processEvents();
    // Form 1 is added only if the stack is still short of it, so a form that the splash hooks have
    // put there is not doubled.
    if (c.MessageFormStack.size() < 2) c.MessageFormStack.push_back(std::make_shared<MessageForm>(1));
    c.MessageStackCapacity = std::max<int16_t>(c.MessageStackCapacity, 1);
    core::state().TicketHeadVisible = true;
}

void readProgramSwitches() {
    auto& c = state();
    ReadCommandLine();
    c.ExtendedGenerationSwitch = HasSwitch(QStringLiteral("/EX"));
    c.DiagnosticSwitch = HasSwitch(QStringLiteral("/D"));
    // This switch works the other way round: the layout is on unless "/AS" is given.
    c.PrintLayoutSwitch = !HasSwitch(QStringLiteral("/AS"));
    c.SkipFontCheck = HasSwitch(QStringLiteral("/NS"));
    c.FlatLookSwitch = HasSwitch(QStringLiteral("/NM"));
    c.ButtonRoundedCorners = false;
    c.ButtonBevelWidth = c.FlatLookSwitch ? 0 : 1;
    c.ButtonOutline = !c.FlatLookSwitch;
    // The program folder is the data folder, and stored paths are relative to it, so the folder
    // itself is the empty prefix (never the launch directory, never in capitals).
    c.TicketDataPath = QString();
}

void initTables() {
    auto& c = state();
    systems::InitPatternTables();
    c.CrChar = QString(rt::Chr(13));
    c.CrLf = QString(rt::Chr(13)) + rt::Chr(10);
    c.QuoteChar = QString(rt::Chr(34));
    // The system tables take the command line, so ReadCommandLine must have run before.
    systems::InitSystemTables(c.CommandLineText);
    InitCalendarTables();
}

}  // namespace

// Numbers are not padded: 3, 1 and 2 give "3.1.2".
QString VersionText(int major, int minor, int revision) {
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QString::number(revision);
}

namespace {

void readPlatform() {
    auto& c = state();
    auto* p = plat();
    c.InternalVersion = VersionText(kVersionMajor, kVersionMinor, kVersionRevision);
    // Bit 1 stands for NT and bit 2 for Windows 95, and either makes it Win32. Code 2 therefore
    // sets Win32Platform and Windows95Platform; without a system service code 1 is assumed, which
    // means NT.
    const int code = (p && p->system) ? p->system->winPlatform() : 1;
    c.Win32Platform = (code & 3) != 0;
    c.WindowsNtPlatform = (code & 1) != 0;
    c.Windows95Platform = (code & 2) != 0;
    c.EscChar = QString(rt::Chr(27));
    c.NulChar = QString(QChar(0));
    c.TallButtons = true;
}

void initDates() {
    auto& c = state();
    auto* p = plat();
    // The platform's clock goes before the system date, so a test can start the program on a
    // chosen day.
    const QDate today = (p && p->clock) ? p->clock->now().date() : QDate::currentDate();
    setTodayText(today.toString(QStringLiteral("dd.MM.yy")));
    // Must come before the next two calls, which read the draw week it leaves in the state.
    ConvertDrawDate(-1);
    copyStartWeek();
    setRules1997();
    c.OutsideSyndicateCommand = true;
    c.TicketLevel = true;
}

void readMultiUserSwitches() {
    auto& c = state();
    c.StateFileSwitch = HasSwitch(QStringLiteral("/ML"));
    c.TicketStateSwitch = HasSwitch(QStringLiteral("/LZ"));
    c.MultiUserLocking = HasSwitch(QStringLiteral("/UL"));
    c.ClearLocksSwitch = HasSwitch(QStringLiteral("/CS"));
    // The ticket's country counts only when both "/ML" and "/LZ" are given; one of them alone
    // still ignores it.
    c.IgnoreTicketCountry = !(c.StateFileSwitch && c.TicketStateSwitch);
    c.DefaultParamsMode = true;
}

// Poland and Euro-Lotto have no extended functions.
void setFunctionLevel() {
    auto& c = state();
    c.RowCountDigits = 8;
    c.ExtendedFunctionsAllowed = !c.PolandOrEuroActive;
    c.ExtendedFunctions = c.ExtendedFunctionsAllowed;
    c.NotExtendedFunctions = !c.ExtendedFunctionsAllowed;
    c.LetterListsEnabled = c.DeveloperMode;
}

void setSystemFolders() {
    auto& c = state();
    // Entry 1 takes the bare prefix before the ticket folder is appended, entry 0 the path after
    // it. With an empty prefix these are "" and the ticket folder. The step may run only once per
    // start, since a second run would append the folder again.
    c.SystemDirList[1] = c.TicketDataPath;
    c.TicketDataPath = c.TicketDataPath + c.TicketFolder;
    c.SystemDirList[0] = c.TicketDataPath;
    c.SystemDirCount = 1;
}

// The lists are laid out for "Courier New" and "MS Sans Serif": without them the user is told, and
// the start goes on whatever the answer.
void checkFonts() {
    auto& c = state();
    auto* p = plat();
    if (c.SkipFontCheck || !p || !p->fonts) return;
    // Both families must be present, compared without regard to case; one missing font is enough
    // for the message.
    bool courier = false, sans = false;
    for (const QString& family : p->fonts->families()) {
        if (family.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0) courier = true;
        if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) sans = true;
    }
    if (courier && sans) return;
    SetMissingFontsMessage(rt::flag(courier), QStringLiteral("Courier New"), rt::flag(sans),
                           QStringLiteral("MS Sans Serif"));
    ShowMessage(-1, c.LineCount, QStringLiteral("FEHLER"), -1, 2, -1);
    // Clears what the message and its answer left behind; otherwise a refusal in ContinueFlag or
    // BreakFlag could carry over into later steps.
    c.LineCount = 0;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

void setGameTypeCodes() {
    auto& c = state();
    // "/EX" has an effect only where extended functions are allowed, so setFunctionLevel has to
    // run first.
    c.ExtendedGenerationSwitch = c.ExtendedGenerationSwitch && c.ExtendedFunctions;
    c.ControlsUpdating = true;
    // The codes are indexed by GameType, which counts from 1; the start's game type 1 is thus
    // "STD".
    c.GameTypeCodes[1] = QStringLiteral("STD");
    c.GameTypeCodes[2] = QStringLiteral("SYS");
    c.GameTypeCodes[3] = QStringLiteral("VEW");
    c.ResetMainCaption = true;
}

void readMenuSwitches() {
    auto& c = state();
    c.SystemLibrarySwitch = HasSwitch(QStringLiteral("/SWS"));
    c.SystemFileVewSwitch = HasSwitch(QStringLiteral("/SL"));
    c.SyndicateTitleFormSwitch = !HasSwitch(QStringLiteral("/NDG"));
    // Must be read before SetStartupMenus, which builds the Halvo items from it.
    c.HalvoMenuSwitch = HasSwitch(QStringLiteral("/BR"));
    SetStartupMenus();
}

void initCharCodes() {
    auto& c = input();
    tickets::InitEmptyWeekMarks();
    c.DigitZeroCode = static_cast<int16_t>(rt::Asc(QStringLiteral("0")));
    c.DigitNineCode = static_cast<int16_t>(rt::Asc(QStringLiteral("9")));
    c.SlashCode = static_cast<int16_t>(rt::Asc(QStringLiteral("/")));
    SetGameTypeListNames();
}

void initOutput() {
    auto& c = state();
    auto* p = plat();
    core::state().ScreenPageLines = c.BoxLines;
    core::state().PrinterReady = true;
    core::state().TicketHeadVisible = true;
    c.TitleLine = c.ProgramTitle;
    c.ScreenDeviceActive = true;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    c.GraphicDisplaySetting = c.GraphicViewFlag;

    ResetCountArrays();
    // The main window is the bottom entry of the stack, at index 0, which matches the depth of 0
    // set below.
    c.OutputWindowStack = QStringList{QStringLiteral("MainWindow")};
    core::state().OutputWindowDepth = 0;
    c.CrFormFeed = QString(rt::Chr(12)) + rt::Chr(13);
    // Without a system service the platform's constant is used, so the value is set in either
    // case.
    c.TwipsPerPixelX =
        static_cast<int16_t>((p && p->system) ? p->system->twipsPerPixelX() : platform::TwipsPerPixel);
    c.GraphicOutput = true;
    core::state().OutputLineCapacity = -1;
    core::state().OutputLineCount = 0;
}

void selectFirstGame() {
    auto& c = state();
    generation::LoadWeekInput();
    c.TallButtons = true;
    c.GameForm = 1;
    c.PreviousGameForm = 1;
    c.GameType = 1;
    // Red sits in the lowest byte of such a colour and blue in the highest, the reverse of the
    // usual web notation.
    c.PageLineColor = 0xFF0000;  // RGB(0, 0, 255)
    // Comes last, when the week input is loaded and the form, previous form and type are all set
    // to 1.
    SelectGameForm(c.GameForm, c.GameType);
}

}  // namespace

// Leaves by one of three results. SecondInstance returns before any switches or parameters are
// loaded, Ended after the orderly program end has been called, and ShowMainWindow tells the caller
// to build the window and then call CompleteStartup.
StartupResult RunStartup(const StartupHooks& hooks) {
    auto& c = state();
    // A fresh installation gets its shipped files before anything looks into the folder.
    SeedDataFolder();
    prepareMessages(hooks);
    if (!claimInstance()) return StartupResult::SecondInstance;
    // What an earlier run's rebuild left half-way goes; with other copies possibly at work, only what
    // this machine's gone copies left.
    const auto* p = plat();
    // The flag is true only if claimInstance has taken both the instance lock and the folder lock.
    // It relies on the command line and DeveloperMode that claimInstance has just read.
    rt::removeLeftRebuildFiles(rt::dataFolder(),
                               p && p->instanceLock && !c.DeveloperMode && !HasSwitch(QStringLiteral("/UL")));
    ReadWindowsUser();
    if (c.ContinueFlag == -1) {
        showSplash(hooks);
        readProgramSwitches();
        initTables();
        readPlatform();
        initDates();
        readMultiUserSwitches();
        // Last in this block, after the switches, tables and dates are in place. The check below
        // then catches a start that was broken off in these steps.
        LoadSystemParameters();
    }
    if (c.ContinueFlag != -1 || c.ProgramEnding) {
        // EndProgram is a required service: if the output shell has not installed it, this raises
        // internal error 51 instead of returning quietly.
        required(outputServices().EndProgram, "EndProgram")();
        return StartupResult::Ended;
    }
    // From here the order is fixed by the data: the function level feeds the game type codes and
    // the menus, and initOutput copies the program title and clears the count arrays before the
    // first game is selected.
    setFunctionLevel();
    setSystemFolders();
    checkFonts();
    setGameTypeCodes();
    readMenuSwitches();
    initCharCodes();
    initOutput();
    selectFirstGame();
    // The rest follows in CompleteStartup once the program runner has built the main window.
    c.StartupDone = true;
    return StartupResult::ShowMainWindow;
}

// Call it only after RunStartup returned ShowMainWindow and the main window has been built. The
// callback may be empty; it runs last, so the window appears with its game menus already updated
// and the help file looked up.
void CompleteStartup(const std::function<void()>& showMainWindow) {
    auto& c = state();
    // The main window's load has drawn its address block.
    core::state().MainFormLoaded = true;
    UpdateGameMenus();

    c.HelpFilePath = rt::resolvePath(QStringLiteral("VODIR.IRE"));
    // An empty path counts as no help file, and a missing file only clears the flag; the start
    // goes on.
    c.HelpFileSet = !c.HelpFilePath.isEmpty() && QFileInfo::exists(c.HelpFilePath);
    if (showMainWindow) showMainWindow();
    // The menu items that depend on the current ticket follow once the window is shown; the
    // program runner updates them (shell::UpdateCommandMenus).
}

}  // namespace numaris::core
