#pragma once
// The start of the program: one pass that prepares the shared state of every subsystem, loads and
// repairs the system parameters and ends either with "show the main window" or with the program end.
// The splash window (core/ui/startup_window) is a thin view over this.
#include <QString>
#include <cstdint>
#include <functional>

namespace numaris::core {

enum class StartupResult {
    ShowMainWindow,  // the program runner creates and shows the main window
    SecondInstance,  // another copy runs: the process ends at once
    Ended,           // a step cleared ContinueFlag; EndProgram has run
};

// What the window layer adds to the start; empty hooks are skipped (tests, no display).
struct StartupHooks {
    std::function<void()> showSplash;     // centre and show the splash with its picture
    std::function<void()> processEvents;  // let pending window events run once
    std::function<void()> busyCursor;     // the hourglass until the splash goes away
};

// The start-up sequence up to the selection of the first game.
StartupResult RunStartup(const StartupHooks& hooks = {});
// Its last steps, once RunStartup asked for the main window and the window is built (its load has
// drawn the address block): MainFormLoaded, the game menus, the help file, then `showMainWindow`
// and the menu items that depend on the current ticket.
void CompleteStartup(const std::function<void()>& showMainWindow);

// True when `switchText` ("/UL") occurs anywhere in CommandLineText.
bool HasSwitch(const QString& switchText);
// CommandLineText from the platform's command line, in capitals.
void ReadCommandLine();
// WindowsOwner and WindowsOrganization from the registry; unreadable values stay as they are.
void ReadWindowsUser();
// The program's version as "major.minor.revision" ("3.1.6", "3.10.6"): InternalVersion.
QString VersionText(int major, int minor, int revision);
inline constexpr int kVersionMajor = 3, kVersionMinor = 1, kVersionRevision = 0;
// ProductRegistryKey = "Numaris Version 3".
void GetProgramTitle();
void HideWindowByTitle(const QString& title);
// Empties the count arrays of the ticket's games.
void ResetCountArrays();
// The menu visibility and Halvo captions that the main window takes over.
void SetStartupMenus();
// Paint handler of the start-up window: ends the wait for an external program whose window is gone.
void OnStartupPaint();

}  // namespace numaris::core
