#pragma once
// The number-grid editor VorzugsStandardZahlen: one modal dialog for the preferred numbers and
// standard games of a ticket, the rows, selection numbers and banks of an own system, the week's
// draw and the tip check. The caller sets the mode flags in shared state and loads it; the load
// builds the controls and their layout for the mode (twips), fills the numbers and shows it. The
// view (ui/number_grid_dialog.*) shows the control table and hands events to this controller.
#include <QString>
#include <QStringList>
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/dialog_controls.h"
#include "core/entry_field.h"
#include "core/keypad.h"
#include "generation/number_grid_extra.h"
#include "generation/number_grid_rows.h"
#include "generation/number_grid_store.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "platform/surface.h"

namespace numaris::generation {

// The uses of the grid, as the callers combine the mode flags.
enum class GridMode : uint8_t {
    PreferredNumbers,
    StandardGames,
    RunStandardGames,  // the standard games of a generation run
    OwnSystemRows,
    SelectionOrScheme,
    FilterBanks,
    DrawEntry,
    TipCheck,
};

// What the load derives from the mode flags.
struct GridFlags {
    bool StandardEdit = false, TwoDrawEntry = false, SuperShown = false, ExtraShown = false;
    bool BankEntry = false, SpielShown = false, RangeShown = false, SpielFormShown = false;
    bool KeypadUsed = false;
};

// The seven entry areas; at most one has the focus.
enum class GridArea : uint8_t {
    None,
    NumberFields,
    GraphicGrid,
    GameField,
    StakeField,
    WeeksField,
    SuperField,
    ExtraField
};

// What the view does after a key or a field event.
enum class GridMove : uint8_t { None, NextField, PreviousField, Ok, Esc };

// The buttons of the column at the right, by their flag index.
inline constexpr std::array<const char*, 7> kGridButtons{"EscButton",      "DeleteButton",   "ChangeButton",
                                                         "ListButton",     "GenerateButton", "DoubleButton",
                                                         "SpielFormButton"};

// The grid's entry fields: the focus colours with the whole text selected, or the normal colours.
void ShowFocusColours(core::EntryField& f);
void ShowNormalColours(core::EntryField& f);

class NumberGridController {
  public:
    NumberGridController();

    // The load handler: mode, controls, layout, numbers. False when a load runs already (a nested
    // request changes nothing) or the numbers could not be loaded (the dialog is not shown then).
    bool load();
    // Shows the dialog modally as "VorzugsStandardZahlen" with `context` (the caller's session, or
    // this controller); the reply comes back.
    platform::Reply show(std::any context, const QVariant& value = {});
    // The activation handler: the first activation after the load puts the focus into the first
    // number field (focusIndex()).
    void activate();
    // The unload handler: in tip-check mode the output device goes back to the one before.
    void unload();

    GridMode mode() const { return mode_; }
    const GridFlags& flags() const { return flags_; }
    core::ControlTable& controls() { return table_; }
    const core::ControlTable& controls() const { return table_; }
    int32_t helpContext() const { return helpContext_; }
    bool loadBusy() const { return LoadBusy; }

    // Layout results (twips).
    int16_t positionCount() const { return positions_; }  // number positions of all draw frames
    int16_t columnCount() const { return ColumnCount; }
    int16_t boxLines() const { return boxLines_; }
    int16_t gridColumns() const { return gridColumns_; }
    int16_t gridRows() const { return gridRows_; }
    int32_t cellSize() const { return CellSize; }
    int32_t rowPitch() const { return rowPitch_; }
    bool gridCapped() const { return gridCapped_; }
    core::Keypad& keypad() { return keypad_; }

    // The number field of position i + 1 (its text and colours as the view mirrors them).
    core::EntryField& numberField(int i) { return fields_.at(size_t(i)); }
    core::EntryField& stakeField() { return stakeField_; }
    core::EntryField& weeksField() { return weeksField_; }
    core::EntryField& gameField() { return gameField_; }
    core::EntryField& extraField(int i) { return extraFields_.at(size_t(i)); }
    core::EntryField& superField(int i) { return superFields_.at(size_t(i)); }
    GridArea area() const { return area_; }
    int focusIndex() const { return FocusedIndex; }

    // Entry. A number field got the focus.
    void fieldFocus(int i);
    // The text of number field i changed to `text` (typed, pasted or sent by the keypad while
    // FocusByMouse is set); NextField when entry moves on to the next field.
    GridMove fieldChanged(int i, const QString& text);
    // Number field i lost the focus: its number is taken into the row (unless a keypad key that edits
    // text took the focus).
    void fieldLostFocus(int i);
    // A keypad key was pressed with the mouse (MarkDigitKeyDown) and released over the key (the
    // key's text goes to the focused field through the platform keyboard).
    void keypadDown(int key);
    GridMove keypadClick(int key);
    // Moves the focus along the tab chain (number fields, extra-lottery and Superzahl fields, OK,
    // game, stake and weeks fields), running the check of the field left.
    void move(GridMove m);
    void focusByName(const QString& name);
    // The control that has the focus ("ZahlFeld(3)", "OkButton", ...).
    const QString& focusControl() const { return focusControl_; }
    QStringList tabChain() const;
    // The draw frame being entered (0 = A, 1 = B) and its change by a click into frame `frame`.
    int16_t drawNo() const { return drawNo_; }
    void selectDrawFrame(int16_t frame);
    int drawFrameOf(int i) const;
    // The shown row goes back into its game before another is shown or the games are stored.
    void keepShownGame();
    // The row message: MessageLines(1..MessageLineCount) shown by MessageTimer after the current
    // event, below MessageTop; unlockOnly only clears the entry locks on the next tick.
    void armMessageTimer(bool unlockOnly);
    int16_t MessageLineCount = 1;
    int32_t MessageTop = 0;
    void startMyTimer();
    // "&Ok" of the real window was pressed (its results are in the controller).
    bool okPressed() const { return okPressed_; }
    // The form's key table; consumed = the key goes no further.
    GridMove keyDown(int16_t key, bool& consumed);
    // The single fields: focus, spin buttons and typing.
    void stakeFocus();
    void stakeSpin(int step);
    void stakeChanged(const QString& text);
    void weeksFocus();
    void weeksSpin(int step);
    void weeksChanged(const QString& text);
    void gameFocus();
    void singleFieldLostFocus();
    // The grid cell of number n was clicked; the preferred-number check box of n changed.
    void cellClicked(int n);
    void preferredToggled(int n, bool on);
    void rangeOptionClicked(int index);
    // The ticks of the two 1 ms timers (the view runs them through the platform's timer factory).
    void messageTimerTick();
    void myTimerTick();
    bool messageTimerArmed() const { return messageTimerOn_; }
    bool myTimerArmed() const { return myTimerOn_; }
    // "&Ok" and "&Abbrechen": the dialog hides itself; accepted tells the view which.
    bool okClicked();
    void escClicked();
    // The window's close box: with changes since markShownState, "Änderungen speichern?" decides
    // between storing as OK does (Ok), leaving as Esc does (Esc) and staying (None).
    GridMove closeBoxClicked();
    void markShownState();
    bool hidden() const { return hidden_; }
    // The other buttons of the column ("DeleteButton", "ChangeButton", "ListButton", ...).
    void buttonClicked(const QString& name);
    // The explanation for the mouse over `control` (status line).
    void mouseMoved(const QString& control);
    // The state of the button column and of the single-number fields.
    GridStoreState store;
    GridExtraState extra;
    // Hides the editor (OK, Esc, a listing or a change close it); markOk says OK closed it.
    void hide();
    void markOk() { okPressed_ = true; }
    // Sets the check box of number n, whatever the update state.
    void setPreferred(int n, bool on);
    bool escDown() const { return escDown_; }
    // The entry areas: `a` becomes the active one (its frame caption in the focus colour).
    void enterArea(GridArea a, const QString& frame);
    void leaveArea();
    // The extra-lottery or Superzahl field that has the focus loses it (its check runs).
    void extraFieldLostFocus();

    // The row of each game (standard games), the draw numbers, the preferred numbers.
    std::vector<std::vector<int16_t>>& games() { return games_; }
    int16_t shownGame() const { return int16_t(ShownGame); }
    // Shows game `game` (1-based) in the fields.
    void showGame(int32_t game);
    // The numbers of the current frame's row, from the fields.
    std::vector<int16_t> rowNumbers(int drawNo = 0) const;
    std::array<int16_t, 51> PositionNumbers{};
    std::array<bool, 51> PreferredChecked{};
    std::array<bool, 2> RowPresent{};
    std::array<int16_t, 2> EnteredCount{}, NextFieldIndex{};
    std::array<QString, 2> SuperzahlText{};
    QString Extra1Text, Extra2Text;
    int16_t RowOffset = 0, RowFirst = 1, RowLast = 6, RowEnd = 6, LastDrawIndex = 0;
    bool ZusatzzahlLine = false, RowsEditable = true, SortSelection = true, LocalScope = true;
    int32_t GameCountLimit = 1, ShownGame = 1;
    int16_t StandardRunWeeks = 1;
    // The row editing's state (number_grid_rows.h).
    GridRowState Rows;
    // For the row and game operations: the entry area, the focused control without an area change,
    // hiding the editor for its caller.
    void enterGridArea(GridArea a, const QString& frame) { enterArea(a, frame); }
    void leaveGridArea() { leaveArea(); }
    void setFocusControl(const QString& name, int index = -1) {
        focusControl_ = name;
        FocusedIndex = index;
    }
    void hideForCaller() {
        hidden_ = true;
        okPressed_ = false;
    }
    // The tip check (tip_check.*; its table belongs to the row shown while Rows.TipAnalysed): the
    // numbers it tested, NumbersPerGame at the load, the output box and the device it replaces.
    std::vector<int16_t> AnalysedRow;
    int16_t LoadNumbersPerGame = 0;
    std::shared_ptr<platform::Surface> XPlainBox;
    platform::Surface* SavedOutputDevice = nullptr;
    bool SavedScreenDevice = true, SavedGraphicOutput = true;
    // The row width kept while the bank numbers of a generation are entered.
    int16_t SavedNumbersPerTip = 0;
    // Called when the controls change (the view refreshes).
    std::function<void()> changed;
    // The view moves the focus to number field i (for the timers' deferred focus).
    std::function<void(int)> focusField;
    // The tip check's progress bar below the box took a new value (systems ProgressBarValue).
    std::function<void()> progressShown;

    // The layout, step by step (the load runs them; tests call them over prepared state).
    void layoutColumns();
    void layoutForm();
    void layoutPositions();
    void layoutFramesBelow();
    void placeButtons();
    // The week's draw into the fields (draw entry).
    void LoadGridDraw();

    // The row of the current draw frame: SetGameRange.
    void SetGameRange(int16_t drawNo);
    void SetRowNumbersPerGame();
    bool ShowStandardLockOption();
    void ShowExtraLotteryLine(int line, bool show);
    void PlaceCaptionedControl(const QString& control, const QString& caption, int32_t top, int32_t left);
    void SetScopeCaption(bool localScope);
    void StepSpinField(core::EntryField& field, int step, int max);

  private:
    void deriveMode();
    void declareControls();
    void setButtons();
    void setFrameCaptions();
    void setVisible(const QString& name, bool on) { table_.set(name, core::ControlProp::Visible, on); }
    void place(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height);
    int32_t left(const QString& n) const { return table_.get(n, core::ControlProp::Left).toInt(); }
    int32_t top(const QString& n) const { return table_.get(n, core::ControlProp::Top).toInt(); }
    int32_t width(const QString& n) const { return table_.get(n, core::ControlProp::Width).toInt(); }
    int32_t height(const QString& n) const { return table_.get(n, core::ControlProp::Height).toInt(); }
    int32_t bottom(const QString& n) const { return top(n) + height(n); }
    bool shown(const QString& n) const { return table_.visible(n); }
    core::EntryField* focusedEntry();
    int16_t c_ownSystemDigits() const;
    int32_t labelTextHeight() const;
    void notify();
    void takeFieldNumber(int i);
    void CheckRunWeeks(int step);

    GridMode mode_ = GridMode::StandardGames;
    GridFlags flags_{};
    core::ControlTable table_;
    core::Keypad keypad_{};
    int32_t helpContext_ = 30010;
    bool LoadBusy = false;
    int16_t positions_ = 6, boxLines_ = 6, ColumnCount = 1, gridColumns_ = 7, gridRows_ = 7;
    int16_t lines_ = 10;
    int32_t rowPitch_ = 342, CellSize = 0, labelWidth_ = 960, columnPitch_ = 1395;
    int32_t numberFrameWidth_ = 0, numberFrameLeft_ = 0, gridWidth_ = 0, formWidth_ = 8160;
    int32_t gap_ = 72, buttonLeft_ = 0;
    double heightFactor_ = 1.5;
    bool morePositionsThanLines_ = false, gridCapped_ = false;
    QString noun_;
    std::vector<core::EntryField> fields_;
    core::EntryField stakeField_, weeksField_, gameField_;
    std::array<core::EntryField, 2> extraFields_{}, superFields_{};
    std::vector<std::vector<int16_t>> games_;
    GridArea area_ = GridArea::None;
    int FocusedIndex = -1;
    int16_t drawNo_ = 0;  // the draw frame being entered (0 = A, 1 = B)
    bool FieldChanged = false, firstActivation_ = true, hidden_ = false;
    QByteArray shownState_;
    bool checkRefused_ = false;  // the last field check refused its number
    QByteArray editState() const;
    bool messageTimerOn_ = false, myTimerOn_ = false, UnlockPending = false;
    bool SkipNextEvent = false, StakeSpinning = false, WeeksSpinning = false;
    bool SavedGenerateMode = false, savedDrawEvaluation_ = false;
    int16_t savedGamesPerBlock_ = 0;
    bool tipCheckOutput_ = false;
    bool escDown_ = false, okDown_ = false, okPressed_ = false;
    QString focusControl_, activeFrame_;
    std::array<int16_t, 50> tabOrder_{};
    int16_t tabCounter_ = 0;
    std::unique_ptr<platform::Timer> messageTimer_, myTimer_;
};

// The one grid of the program run, made by LoadVorzugsStandardZahlen and dropped by its unload.
NumberGridController* numberGridForm();
// The grid a prompt "VorzugsStandardZahlen" carries: the controller itself, or the caller's
// session that holds it.
NumberGridController* numberGridOf(const platform::Prompt& prompt);

// The layout's label of number position u: "  &5. Zahl " (with the noun), "  &5. " (three or more
// columns) or the check box's "Zahl  &5".
QString positionLabel(int u, const QString& noun, int columnCount);
QString preferredLabel(int n);

}  // namespace numaris::generation
