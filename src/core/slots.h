#pragma once
// The seams by which logic reaches a part it may not include, in one place. Two kinds:
//
// - MainView: what the main window does when logic asks it to (captions, cursor, tool bar, ...).
//   The window attaches itself while it lives (MainViewAttachment) and detaches when it goes, so a
//   destroyed window is never called. Without a view the calls are skipped.
// - Slots (std::function): a service of a folder that comes later in the include direction
//   (docs/ARCHITECTURE.md), a view or the application, or a fault a test injects. A call whose
//   target the caller may include is a direct call, never a slot. Services are filled by their
//   owner's installSlots(); numaris::installSlots() (shell/reset_all.h) runs them all, for the
//   program and for every test (test::TestPlatform). A service is called through required(): empty,
//   it is a program error. Only the slots of views and the application (CreateOutputWindow,
//   CreateGraphicsForm, EndApplication) and injected test faults (CopyStepFails, WorkerRan) may be
//   empty, and are then skipped. Next to each slot: its owner.
//
// Callers keep the namespace of the folder whose step a slot is. Not global, so not here:
// StartupHooks (core/startup.h) are passed to RunStartup per call; the MainWindowController's
// callbacks belong to its window; MessageForm::changed to its form's view.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/currency.h"

namespace numaris {

// A slot that its owner's installSlots() always fills is a service: empty, it is a wiring fault,
// raised as internal error 51 naming the slot, never a silently skipped step.
[[noreturn]] void missingSlot(const char* name);

template <class F>
const F& required(const F& slot, const char* name) {
    if (!slot) missingSlot(name);
    return slot;
}

}  // namespace numaris

namespace numaris::shell {

// ---- the main window, as the logic sees it --------------------------------------------------------

// Defaults do nothing, so a test's fake overrides only what it watches.
class MainView {
  public:
    // The caption of the output form.
    virtual void SetCommandCaption(const QString& /*caption*/) {}
    // Hides the explanation pop-up.
    virtual void HideXplain() {}
    // The hourglass on / off.
    virtual void SetBusyCursor(bool /*on*/) {}
    // Lets pending window events run.
    virtual void ProcessEvents() {}
    // A country change: lay out the tool bar again.
    virtual void LayoutToolBar() {}
    // Shows or hides the separator and "&Länderumstellung" in the "&Einstellungen" menu.
    virtual void ShowCountryConversionItems(bool /*visible*/) {}
    // The status bar's country panel shows CountryName; at the end of every country application.
    virtual void ShowCountryName() {}
    // The main window's caption after a country change.
    virtual void SetMainCaption(bool /*flag*/, const QString& /*text*/) {}
    // The program end unloads the windows.
    virtual void UnloadWindows() {}
    // An error raised while the error report is composed: its first line alone on the main window.
    virtual void ShowErrorLine(const QString& /*line*/) {}
    // Gives ExitCommand the focus (so that F1 opens the help of a hovered tool-bar button).
    virtual void FocusExitCommand() {}
    // Shows or hides the menu item that runs command `commandId` (the start's position ids).
    virtual void SetMenuItemVisible(int16_t /*commandId*/, bool /*visible*/) {}
    // The menu model (core/menu_state.h) changed: visibility, enabled state or captions.
    virtual void MenuStateChanged() {}
    // The ticket's address block is drawn anew (after a colour change).
    virtual void RedrawAddressBlock() {}

  protected:
    ~MainView() = default;
};

// The attached view, nullptr while there is none.
MainView* mainView();

// Attaches a view for as long as the attachment lives (or until detach()).
class MainViewAttachment {
  public:
    MainViewAttachment() = default;
    explicit MainViewAttachment(MainView* view) { attach(view); }
    ~MainViewAttachment() { detach(); }
    MainViewAttachment(const MainViewAttachment&) = delete;
    MainViewAttachment& operator=(const MainViewAttachment&) = delete;

    void attach(MainView* view);
    // Detaches only if this attachment's view is still the attached one.
    void detach();

  private:
    MainView* view_ = nullptr;
};

// ---- slots of the shell ---------------------------------------------------------------------------

// Steps of the command frame (shell/command_frame.h) that later folders own.
struct FrameHooks {
    std::function<void()> ResetEditModes;          // tickets: the edit-mode flags
    std::function<void()> SetSpielformSystem;      // systems: the play form's system
    std::function<void()> ResetSystemFileFlags;    // systems: BinaryFormat, LosNumberCountStep
    std::function<void(int16_t)> OpenTicketFiles;  // tickets
};
FrameHooks& frameHooks();

// What a test lets a stand-in do besides recording its call (core/standin_log.h).
struct StandInHooks {
    // Tests: what a worker would have done, run when its stand-in records its call.
    std::function<void(const QString& worker)> WorkerRan;
};
StandInHooks& standInHooks();

struct FormControls;  // core/output_form.h

// The screen output windows (shell/output_levels.h).
struct OutputWindowHooks {
    // Creates the output-window instance of a new depth; the Qt window installs one that shows a
    // window over the model. Empty: a model without a window (recording boxes).
    std::function<std::shared_ptr<FormControls>(int16_t depth)> CreateOutputWindow;
};
OutputWindowHooks& outputWindowHooks();

// The program end (shell/program_end.h).
struct ProgramEndHooks {
    // What ends the application; empty: QCoreApplication::exit(0) when an application exists.
    // Tests install their own.
    std::function<void()> EndApplication;
};
ProgramEndHooks& programEndHooks();

}  // namespace numaris::shell

namespace numaris::statistics {

// Where the program gives the statistics window (statistics/graphics_form.h) its Qt view
// (installed by the view; empty in logic tests, which draw on recording surfaces).
struct GraphicsFormHooks {
    std::function<std::shared_ptr<shell::FormControls>()> CreateGraphicsForm;
};
GraphicsFormHooks& graphicsFormHooks();

}  // namespace numaris::statistics

namespace numaris::core {

// ---- slots of the core ----------------------------------------------------------------------------

// Steps of SelectGameForm / SelectGameType / SelectSystem (core/game.h) that belong to the main
// window's menus (shell) and the play form's system tables (systems).
struct GameHooks {
    std::function<void()> SetSpielformFlags;    // systems: play-form flags, with menus
    std::function<void()> EnableTicketMenus;    // shell: ticket menus after a Glücksspirale change
    std::function<void()> EnableFilterMenus;    // shell: Schweiz, filter items by draw day
    std::function<void()> SetCurrentSystem;     // systems: SetSpielformSystem
    std::function<void()> ShowStatisticsMenus;  // shell: history-dependent menu items and captions
    std::function<void()> BuildSystemTypeText;  // systems
    // Size and number of system `index` of the current game type (systems: the play form's tables).
    std::function<int16_t(int16_t)> SystemSize;
    std::function<int16_t(int16_t)> SystemNumberOf;
};
GameHooks& gameHooks();

// Services of other subsystems that the country change (core/country.h) calls. The core's own
// LoadCountryTicketDefaults (CountryTicketBlocks) is there after every reset until the ticket store
// installs its own, with LoadRangeDefaults, LoadRunsDefaults, ChangeTicketCountry and
// EditedTicketCountry; LoadPrinterSettings and SetDefaultSlipOffsets are the printing's. What the main window
// does on a country change is MainView's.
struct CountryServices {
    std::function<void(int country, int direction)> LoadCountryTicketDefaults;
    std::function<void(int flag)> LoadRangeDefaults;
    std::function<void(int flag)> LoadRunsDefaults;
    std::function<void()> SetDefaultSlipOffsets;
    std::function<void()> LoadPrinterSettings;
    // The country change of the ticket store, run by OK of the country dialog.
    std::function<void(int country)> ChangeTicketCountry;
    // The country stored in the ticket record being edited (0 when it carries none).
    std::function<int()> EditedTicketCountry;
};
CountryServices& countryServices();
// Back to the defaults (part of resetAllState()).
void resetCountryServices();

// The current ticket's tip file and its week base, as the ticket store keeps them.
struct TipFileBase {
    QString tipFilePath;       // relative to the data folder ("00007\LO49STDS.GER") or absolute
    int16_t baseYear = 0;      // TipBaseYear
    int16_t baseWeek = 0;      // TipBaseWeek
    int32_t recordOffset = 0;  // TipRecordOffset
};

// What the prices (core/prices.h) need of the ticket store.
struct PriceHooks {
    std::function<TipFileBase()> TipBase;  // tickets
    // EvalMarker of the current ticket-week record (tickets).
    std::function<int16_t()> TicketWeekEvalMarker;
};
PriceHooks& priceHooks();

// The row text of one game in the bad-numbers notice (core/packed.h) belongs to the slip printing.
struct PackedHooks {
    std::function<QString(int16_t game, int16_t count)> FormatTipRowText;
};
PackedHooks& packedHooks();

// What the core's error reports, parameter-file checks, start and game selection reach of the output
// shell; shell::installSlots() fills them.
struct OutputServices {
    std::function<void()> EndProgram;          // shell/program_end.h: the orderly end, once
    std::function<void()> EndPrintJobOnError;  // shell/print_job.h: an open job ends with a banner
    // shell/output_levels.h: the caption and head area from TitleLine (ShowOutputTitle); the game
    // selection and the game menus show a new title through it.
    std::function<void()> ShowTitleLine;
};
OutputServices& outputServices();

// What the screen output window adds to a message window's repaint (core/messagebox.h).
struct MessageHooks {
    // The output window's repaint policy, run by a message repaint that is not the first after
    // showing (it may close a waiting result message). Shell.
    std::function<void()> RepaintOutputPage;
};
MessageHooks& messageHooks();

}  // namespace numaris::core

namespace numaris::tickets {

// The ticket store's files (tip, week and member files) are rebuilt beside the old file
// (tickets/rebuild.h). Tests make a copy step fail here; empty: every step succeeds.
struct RebuildHooks {
    std::function<bool(int64_t record)> CopyStepFails;
};
RebuildHooks& rebuildHooks();

}  // namespace numaris::tickets

namespace numaris::generation {

// The list printer's fonts and control codes, as a letter head uses them.
struct LetterPrintStyle {
    QString CondensedPitchCode, NormalPitchCode, BoldOnCode, BoldOffCode;
    QString ListFontName = QStringLiteral("Courier New");
    double ListFontSize = 10;
    double ListSmallFontSize = 8.5;
};

// What tip generation needs of the slip printing (printing).
struct PrintFormHooks {
    // Loads the form Spiel77Print and unloads it again, so that its load handler runs.
    std::function<void()> LoadSpiel77Print;
    // The list printer's set-up.
    std::function<LetterPrintStyle()> LetterStyle;
    // The listing's amount format (printing::FormatQuota) and the ticket's games as text rows or as
    // slip grids (printing::ShowTipsNumeric, ShowTipsGraphic).
    std::function<void(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t kind,
                       bool withFactor)>
        FormatQuota;
    std::function<void(bool withHits, bool filledOnly)> ShowTipsNumeric;
    // The tip check's win-class table as a new table (printing::PrintWinClassTable; withRules: the
    // screen's column lines) and the caption of a dialog from CommandTitle and the command's context
    // (printing::SetOutputCaption: the week of a draw entry, the period of a tip check, the game).
    std::function<void(bool withRules)> PrintWinClassTable;
    std::function<void(QString& caption, int16_t withOwnCaption)> SetOutputCaption;
    std::function<void(int16_t withHits)> ShowTipsGraphic;
    // The legend of the hit marks (printing::DrawMarkLegend) and the line count of the ticket's
    // block that the last CountTipOutputLines left (shell::State::TipOutputLines).
    std::function<void()> DrawMarkLegend;
    std::function<int16_t()> TipOutputLineCount;
    // The ticket run's hand-over to the slip printing: the stake text of the run
    // (printing::MakeSlipCostText(-1)), the line count of the ticket block
    // (printing::CountTipOutputLines) and one slip printed until confirmed
    // (printing::PrintSlipConfirmed).
    std::function<QString()> SlipCostText;
    std::function<void(int16_t& headerFlag, int16_t& twoPerLine)> CountTipOutputLines;
    std::function<void(int16_t extraPlayed, int16_t& printed, int16_t& firstCall, int16_t& firstOfRun)>
        PrintSlipConfirmed;
    // The slips of a built-in pattern system prepared by systems::PrepareKombiSystem
    // (printing::PrintOwnSystemSlips).
    std::function<void()> PrintOwnSystemSlips;
};
PrintFormHooks& printFormHooks();

}  // namespace numaris::generation

namespace numaris {

// Empties every slot above (the country services back to their defaults) and detaches the main
// view.
void resetHooks();

}  // namespace numaris
