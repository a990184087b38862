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
#include <memory>

#include "core/dialog_controls.h"

namespace numaris::platform {
class Timer;
}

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
    static constexpr int kWeekPanelOffset = 1485, kWeekSpinOffset = 1035, kOptionBoxes = 8;

    core::ControlTable& controls() { return controls_; }
    const core::ControlTable& controls() const { return controls_; }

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

    static constexpr const char* kDialogName = "WeekInput";
    // Characters a week field takes ("ww/yyy").
    static constexpr int kWeekDigits = 6;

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

    core::ControlTable controls_;
    std::array<QString, 2> texts_;
    std::array<int, 2> cursors_{};
    std::unique_ptr<platform::Timer> timer_;
    QStringList messageLines_;
    int16_t messageTop_ = -1;
};

}  // namespace numaris::generation
