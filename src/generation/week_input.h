#pragma once
// The draw-week and period dialog "WeekInput": the controller over its control table. It stays
// loaded between uses; the set-up per use fills the rows and bounds, then the view (or a test)
// drives the week fields with typing, keys and leaving the field. Every entry error is posted and
// shown by a 1 ms single-shot timer after the event that found it, titled "FEHLER" with OK (the
// correction is written and tested again) and "Abbrechen" (the dialog and the command end).
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/dialog_controls.h"
#include "core/entry_field.h"
#include "core/keypad.h"

namespace numaris::platform {
class Timer;
struct Reply;
}  // namespace numaris::platform

namespace numaris::generation {

class WeekInputController {
  public:
    WeekInputController();
    ~WeekInputController();
    WeekInputController(const WeekInputController&) = delete;
    WeekInputController& operator=(const WeekInputController&) = delete;

    // Declares the controls (once; the form variables keep their values afterwards).
    void load();

    // The text of week row `index` as the program writes it (no check) and as the row starts a use.
    void setInitialWeekText(int index, const QString& text);
    QString weekText(int index) const { return texts_[index]; }
    int cursor(int index) const { return cursors_[index]; }
    QString dateLine(int index) const;

    // The person typed into week field `index`: its new text and cursor position; `keyCode` is the
    // key that made the change (8 Backspace, 46 Delete, 0 any other).
    void typed(int index, const QString& text, int cursor, int16_t keyCode = 0);
    // The week field gets or loses the focus.
    void weekFieldFocus(int index);
    void weekFieldLostFocus(int index);
    // SpinUp (+1) and SpinDown (-1) of week row `index`'s spinner; the Up and Down keys in the field
    // do the same (weekFieldKey returns true when it took the key).
    void spinWeek(int index, int16_t step);
    bool weekFieldKey(int index, int16_t keyCode);
    // Esc or "Abbrechen": ContinueFlag cleared, the dialog hidden.
    void esc();
    // The on-screen keypad in CalcFrame: the mouse went down on key `key` (0..17), and its click,
    // which sends the key to the focused field.
    void keypadKeyDown(int key);
    void keypadKey(int key);
    core::Keypad keypad;
    // The message an entry error posted, shown now (as its timer would after the event).
    void showPendingMessage() { messageTick(); }

    // Sets the dialog up for the running command (asPeriod -1 a period, 0 one week and the run's
    // parameters); false when the person cancelled the period notice and nothing is shown.
    bool setUp(int16_t asPeriod);
    // After the dialog closed: the rules of the chosen week, the date style back.
    void afterClose();
    // The form's Activate handler: buttons of the use, the ticket rows following "Alle &Scheine ",
    // the focus into the first field.
    void activate();
    // OkButton: the final check, the results of the use into shared state, the dialog closed;
    // an entry error keeps it open.
    void ok();
    // ChangeButton in its role: "&Wechseln"/"&Übergehen" close with DialogRestartRequest,
    // "&Gesamtbereich" writes the whole range, in a payment command the member's payment reset.
    void changeButton();
    // SpielformButton: the Spielform menu as a pop-up; a new form or type sets the dialog up again.
    void spielformButton();
    // FilterButton: the filter editor (command 2013) and the options built again.
    void filterButton();
    // Click of WO(index) with its new value.
    void optionClicked(int index, bool value);
    void ApplyOptionDependencies(int index, bool value);
    void CheckPermanentGameWeek(bool& okay);
    // GraphModeOption(index) or StandardOption(index) selected; StandardStore ticked.
    void graphOptionClicked(int index);
    void standardOptionClicked(int index);
    void standardStoreClicked(bool value);
    // PartnerOption(index) (1..4 game forms, 5..8 game types of the selected form): mouse down, click.
    void partnerMouseDown(int index);
    void partnerClicked(int index, bool value);
    void partnerLostFocus(int index, int nextFormBox);

    // The number rows "Duration", "Runs", "Dummy": typing (Change), focus, spinners and arrow keys.
    void numberTyped(const QString& row, const QString& text);
    void numberFieldFocus(const QString& row);
    void numberFieldLostFocus(const QString& row);
    void spinNumber(const QString& row, int16_t step);
    bool numberFieldKey(const QString& row, int16_t keyCode);
    QString numberText(const QString& row) const;
    void CheckChange(const QString& row, int32_t maxVal);
    // The week part of the focused week field (or its whole text in the period uses) selected.
    void SetDateSelection();
    void SetFieldFocus(const QString& panel, const QString& feld);
    void SetWeekFeldFocus(int index);
    int selectionStart(int index) const { return selStart_[index]; }
    int selectionLength(int index) const { return selLength_[index]; }
    // Counts the selections made, so that a view applies each one once.
    int selectionSerial = 0;
    // Called after a posted message was shown and its correction written (the view shows them).
    std::function<void()> shown;

    // A box's state as the view shows it.
    bool checked(const QString& control) const;
    // The place of `caption` in this use's option list, -1 when the list has no such entry.
    static int optionEntry(const QString& caption);
    // Whether entry `caption` is ticked in its box.
    bool entryTicked(const QString& caption) const;

    // Parses and checks week field `index` (FinalCheck: a complete entry, not a partial one).
    void GetDateInput(int16_t index);
    // Lower and upper bound checks of the week index `record`; `myError` is true when they corrected.
    void CheckFirstWeek(int16_t index, int16_t lens, int32_t& record, bool& myError);
    void CheckLastWeek(int16_t index, int16_t lens, int32_t& record, bool& myError);
    // Final check of CurrentWeekField; false when an error was found.
    bool CheckLegalDate();
    // Completes message line `dLines` with the corrected week (CurrentIndex) and posts the message.
    void WeekErrMessage(const QString& control, int16_t dLines, QString& newDate, bool& done);

    // Set-up helpers of each use (week_input_setup.cpp).
    // Presets the ticket, game-type and game-form ranges of the run for the command.
    static void ResetRunRanges();
    // Shows or hides week row `index` and places it at `top`, which moves past the row.
    void ShowWeekRow(int index, bool visible, int& top);
    void EnableWeekRow(int index, bool enabled);
    // The date line of row `index` from CurrentWeekDigits / CurrentYearDigits.
    void ShowWeekDateText(int index);
    void SetWeekRowLabels();
    // The option boxes WO(0..OptionCount) from the option list, one pitch apart from `top`;
    // `lastTop` receives the top of the last box.
    void LayoutOptionBoxes(int top, int& lastTop);

    // Design metrics in twips: row pitch, number-row step, field inset, left margin, the offsets of
    // the week row's panel and spinner.
    static constexpr int kPitch = 405, kNumberRowStep = 506, kInset = 90, kLeftMargin = 270;
    // The week panel holds "ww/yyyy" whole; the spinner follows it.
    static constexpr int kWeekPanelWidth = 1140, kWeekFieldWidth = kWeekPanelWidth - 2 * kInset;
    static constexpr int kWeekPanelOffset = 1485, kWeekSpinOffset = kWeekPanelWidth + 75, kOptionBoxes = 8;

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }

    // Value limits of the number fields and the generation options of this use.
    int16_t DurationMax = 0, RunsMax = 0, ThirdFieldMax = 0;
    bool GenerationOptionsShown = false;
    bool DrawDateWithWord = false;
    bool AnalysisRangeRun = false;
    bool RunsFieldActive = false, ThirdFieldActive = false, DurationFieldActive = false;
    bool OptionFocused = false, TabOrDownPressed = false;
    int16_t RunsFieldDigits = 2;
    int16_t CurrentPartnerForm = 0;
    bool PartnerMouseDown = false, PartnerTypeClicked = false;
    bool NewTableFlag = false;
    bool accepted = false;
    bool PeriodNoticeShown = false, PeriodNoticeRunning = false;
    int setUps = 0;

    // Set-up inputs of a use.
    std::array<QString, 2> InitialWeekText, LastWeekText;
    int32_t WeekCheckLower = 0, WeekCheckUpper = 0;
    bool PeriodRows = false;  // week row 1 (the end of a period) is shown

    // Form variables.
    int16_t CurrentWeekField = 0;
    QString CorrectedWeekText;
    bool CorrectionPending = false, FinalCheck = false, NoEntryError = true, CursorToEnd = false;
    bool WeekCheckSkip = false;
    bool WeekFieldFocused = false, SpinUpPending = false;
    std::array<bool, 2> WeekFieldTouched{};
    bool MessagePending = false;
    int16_t MessageLineCount = 0;
    // Where the focus went: "WeekFeld(0)", "WeekFeld(1)", "OkButton", ...; tabs sent by the dialog.
    QString focused;
    int tabsSent = 0;
    bool closed = false;
    // Screen top of the dialog's client area in twips (the view keeps it), so that an entry error
    // is shown below its field.
    int dialogTop = 0;

    static constexpr const char* kDialogName = "WeekInput";
    // Characters a week field takes ("ww/yyyy").
    static constexpr int kWeekDigits = 7;

  private:
    void PostWeekError(const QString& control, int16_t lines);
    void PutWeekText(int index, const QString& text, bool recheck);
    void messageTick();
    void formatError(int index, const QString& t);
    void acceptWeek(int index, const QString& t, int n);
    void showDate(int index, bool show);
    void sendTab(int index);
    void StepWeekField(int index, int16_t step);
    void KeepMemberPeriodLength(int index);
    void writeWeek(int index, int32_t week, int32_t year);

    void CloseWeekInput();
    void FinishWeekInput();
    void ReadOutputOptions();
    void setBox(const QString& control, bool on);
    void setNumberRow(const char* row, const QString& caption, int value);
    void placeNumberRow(const char* row, int& top);
    void showPartnerTypes(int form);
    void ClearPartnerOption(int index);

    core::ControlTable controls_;
    core::EntryField keypadTarget_;
    std::array<int, 2> selStart_{}, selLength_{};
    std::array<QString, 2> texts_;
    std::array<int, 2> cursors_{};
    std::unique_ptr<platform::Timer> timer_;
    QStringList messageLines_;
    int16_t messageTop_ = -1;
};

// The one draw-week dialog of the program run; LoadWeekInput makes it.
WeekInputController& weekInput();

// Loads the draw-week and period dialog WeekInput without showing it.
void LoadWeekInput();
// Sets up and shows the week dialog WeekInput for the running command (asPeriod -1 a period, 0 one
// week and the run's parameters) and returns when it was closed; Esc clears ContinueFlag.
void SetupWeekInput(int16_t asPeriod);
// The option list of the ticket run and of printing own systems, then SetupWeekInput(0).
void PresetWeekInputChecks();
// The week dialog of the draw comparison commands; afterwards the chosen week's rules apply and
// NumbersPerTip = DrawnNumberCount.
void AskDrawCompareWeek();

// A presenter that shows no window may only answer the dialog (tests, scripts): then the reply is
// what a person enters, typed into the fields and boxes and checked as in the window, and OK is
// pressed (an entry error shows its message, then OK once more). SetupWeekInput: two week texts, or
// a map of "weeks", "options" (one click per box whose state differs), "percents" ([Sehr hoch, Hoch]
// of 5007 and 5008), "graphic" ("Graphisch"), "games" (the back-test's games per ticket) and
// "tickets", "gameForms", "gameTypes" ([first, last], a range ticks its "Alle ..." entry), "screen",
// "printer" (their entries). AskDrawCompareWeek: a week text or a map of "week", "options",
// "tickets", "gameTypes" and "restart" (ChangeButton). Not accepted: Abbrechen.
void answerWeekInput(WeekInputController& w, const platform::Reply& reply);
void answerCompareWeek(WeekInputController& w, const platform::Reply& reply);
void proposeCompareWeek(int32_t& index);

}  // namespace numaris::generation
