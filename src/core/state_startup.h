#pragma once
// Shared state set up by the start-up sequence; part of core::State (core/state.h).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace numaris::core {

struct StartupState {
    // Fixed texts of the program.
    QString ProgramName = QStringLiteral("Numaris");
    QString ProgramTitle = QStringLiteral("Numaris 3.1b");
    QString InternalVersion;     // "3.1.0"
    QString ProductRegistryKey;  // "Numaris Version 3"

    // Command line and its switches.
    QString CommandLineText;                // the command line in capitals
    bool ClearLocksSwitch = false;          // "/CS" (with "/UL")
    bool FlatLookSwitch = false;            // "/NM"
    bool MultiUserLocking = false;          // "/UL"
    bool StateFileSwitch = false;           // "/ML"
    bool TicketStateSwitch = false;         // "/LZ"
    bool PrintLayoutSwitch = true;          // not "/AS"
    bool ExtendedGenerationSwitch = false;  // "/EX", only with ExtendedFunctions
    bool DiagnosticSwitch = false;          // "/D"
    bool SystemLibrarySwitch = false;       // "/SWS"
    bool SystemFileVewSwitch = false;       // "/SL"
    bool SyndicateTitleFormSwitch = true;   // not "/NDG"
    bool HalvoMenuSwitch = false;           // "/BR"
    bool IgnoreTicketCountry = true;        // Not ("/ML" And "/LZ")
    bool SkipFontCheck = false;             // "/NS"

    bool DeveloperMode = false;
    bool LetterListsEnabled = false;
    bool ExtendedFunctionsAllowed = true;
    bool ExtendedFunctions = true;
    bool NotExtendedFunctions = false;

    QString WindowsOwner;
    QString WindowsOrganization;

    // Characters and codes.
    QString CrChar, CrLf, QuoteChar, EscChar, NulChar, CrFormFeed;

    // Platform flags.
    bool Win32Platform = true;
    bool WindowsNtPlatform = true;
    bool Windows95Platform = false;

    bool TallButtons = true;
    bool ControlsUpdating = false;
    bool ResetMainCaption = false;
    bool NotHalvoSystem = true;
    bool OutsideSyndicateCommand = false;
    bool TicketLevel = true;  // tickets are worked on (false while the members of a syndicate are)
    bool DefaultParamsMode = false;
    int16_t RowCountDigits = 8;
    bool GraphicDisplaySetting = false;

    // Start week (copies of the current draw week at start-up).
    QString StartDrawYearText, StartDrawWeekText;
    int16_t StartDrawYear = 0, StartDrawWeek = 0;

    // Folders: all end in "\" in the stored form; relative to the data folder.
    QString TicketDataPath;  // program folder followed by TicketFolder
    // (0) ticket folder, (1) program folder, (2) and (3) external folders, (4..) picked for a search
    std::array<QString, 16> SystemDirList;
    int16_t SystemDirCount = 0;
    QString HelpFilePath;  // "VODIR.IRE" in the data folder (absolute)
    bool HelpFileSet = false;

    std::array<QString, 4> GameTypeCodes;  // 1..3: "STD", "SYS", "VEW"
    // Game-type words of the listings: 1..3, and "Kombi-Plus-System" at 4 where Kombi-Plus is
    // offered (else at 0, which nothing reads).
    std::array<QString, 5> GameTypeListNames;

    // Menu items of the main window that the start decides on, by command id (1000 x menu + item +
    // 1); the main window applies them when it is built.
    std::map<int, bool> MenuItemVisible;
    bool HtmlMenuVisible = false;      // top-level "&Html-Formulare"
    bool SyndicateMenuVisible = true;  // top-level "&Tipp-Gemeinschaften"
    bool HalvoMenuVisible = false;     // separator and the six Halvo items
    // The six automatic-filter items; with "/BR" each caption gets HalvoCaptionSuffix appended.
    std::array<QString, 6> HalvoAutoFilterCaptions{QStringLiteral("3 aus &8"),  QStringLiteral("3 aus &9"),
                                                   QStringLiteral("3 aus &10"), QStringLiteral("4 aus &8"),
                                                   QStringLiteral("4 aus &9"),  QStringLiteral("4 aus &10")};
    std::array<QString, 6> HalvoCaptionSuffix;  // " Filter-Zahlen (56 Kombinationen)"
    std::array<int16_t, 6> HalvoPoolSize{};
    std::array<int16_t, 6> HalvoPickSize{};
    bool LockedTicketMenusVisible = false;  // 6005..6007

    // Count arrays of the ticket's games (ResetCountArrays).
    std::vector<std::array<int16_t, 15>> TicketRows;  // positions 0..49 by games 0..14
    std::array<int16_t, 15> FilledGames{};
    std::array<int16_t, 50> CurrentRow{};
    std::array<int16_t, 50> NumberPool{};

    // Wait hook for an external program (paint handler of the start-up window).
    bool WaitForExternalProgram = false;
    QString ExternalWindowTitle;
    bool WaitActive = false;

    // Output shell globals that the start gives their first values (the output devices and
    // levels read and change them later).
    QString TitleLine;                 // title of the current work; ProgramTitle at start
    int16_t BoxLines = 0;              // lines of an output box; set by the output metrics
    bool ScreenDeviceActive = true;    // an output box is the device
    bool GraphicOutput = true;         // the device draws graphically
    int32_t PageLineColor = 0xFF0000;  // RGB(0, 0, 255)
    int16_t TwipsPerPixelX = 15;       // the screen's twips per pixel
    QStringList OutputWindowStack;     // output window instance per depth; (0) "MainWindow"

    bool StartupDone = false;    // the start reached the main window
    bool ProgramEnding = false;  // EndProgram has started; later calls return at once
};

}  // namespace numaris::core
