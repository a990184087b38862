#pragma once
// The filter page of the system-parameter dialog: the qualitative and the quantitative list of
// filters with their master switches, numbers and weeks, as a model that the dialog's view mirrors.
#include <QString>
#include <array>
#include <cstdint>

#include "core/entry_field.h"
#include "statistics/filter_settings.h"

namespace numaris::core {

struct FilterBox {
    QString caption;
    bool value = false;
    bool enabled = true;
    bool visible = false;
    int32_t foreColor = 0;
    int32_t top = 0;  // twips inside the frame
};

// The settings copied at set-up, put back by Esc.
struct FilterCopy {
    statistics::FilterState values;
};

class FilterPage {
  public:
    std::array<FilterBox, 19> boxes;
    std::array<EntryField, 6> numbers;  // 1..5
    std::array<bool, 6> numbersEnabled{};
    EntryField weeks;
    EntryField optimizeLevel;
    bool optimizeVisible = false;
    bool numberTypeEnabled = false;
    bool frequentMost = true;  // NumbersTypeOption(0) selected
    bool frequentZusatz = false;
    bool quantitative = false;  // QuantitativeFilterPage
    int boxCount = 18;          // FilterBoxCount
    bool qualitativeChanged = false, quantitativeChanged = false;
    int activeNumbersIndex = -1;
    bool weeksFieldActive = false;
    bool shown = false;
    QString formCaption, standardCaption;
    // Layout in twips inside the frame: the boxes' column, the row pitch, the line of the number-type
    // options below box 3 (quantitative list) and the frame's height.
    static constexpr int32_t kBoxLeft = 120, kBoxTop = 300, kBoxWidth = 5250, kRowPitch = 285;
    static constexpr int32_t kFrameWidth = 7800;  // the boxes, the number fields and the weeks
    int32_t rowStep = kRowPitch, numberTypeTop = 0, frameHeight = 0;
    // Called to write WINPAR.DAT when the kind is switched after a change; false when it failed.
    bool setUp = false;

    // Loads the settings (with the filter-value file), keeps the copies, builds the qualitative list or,
    // when only the quantitative filters are in force, the quantitative one.
    void Setup();
    void BuildFilterList(bool load);
    void ShowFilterControls(bool visible);
    void SetFilterPageCaption();
    // A click on box `index`.
    void ApplyFilterSwitch(int index, bool value);
    // Clamps and shows a number (index 1..5) or the weeks (-1).
    void ApplyFilterNumber(int index, double value);
    void StepWeeksField(int index, int step);
    void ApplyOptimizeLevel(double value);
    void StepOptimizeLevel(int step);
    void NumbersTypeClicked(int option);
    void ZusatzClicked(bool value);
    // Typing in a number, weeks or depth field.
    void NumberFieldChanged(int index);
    void WeeksFieldChanged();
    // Leaving a number, weeks or depth field applies its value (unless its spin button or a mouse
    // press made it the active one).
    // Entering a field (1..5 numbers, -1 weeks, 0 depth): focus colours, whole text selected.
    void EnterField(int index);
    void LeaveNumbersField(int index);
    void LeaveWeeksField();
    void LeaveOptimizeLevelField();
    // Spin buttons (step -1 or +1) and mouse presses.
    void NumbersSpin(int index, int step);
    void WeeksSpin(int step);
    void OptimizeLevelSpin(int step);
    void PressNumbersField(int index);
    void PressWeeksField();
    void PressFilterBox();
    // Store the kind shown, when changed, into the globals and WinParRecord.
    void StoreFilterParams();
    // StandardButton: stores a changed kind at once (WINPAR.DAT written), then shows the other kind.
    // False when the write failed.
    bool SwitchFilterKind();
    void SaveFilterSettings();
    void RestoreFilterSettings();
    bool changed() const { return qualitativeChanged || quantitativeChanged; }

    static QString NumberedCaption(int box, const QString& text);
    QString FrequentFilterCaption(bool most) const;

  private:
    FilterCopy copy_;
    // The bounds of number field `index` (1..5) or the weeks (-1), and a value wrapped into them.
    void bounds(int index, double& least, double& most) const;
    double wrapped(int index, double value) const;
    bool& kindChanged() { return quantitative ? quantitativeChanged : qualitativeChanged; }
    bool& boxGlobal(int box);
    int16_t* numberGlobal(int box);
    void enableNumber(int box, bool on);
};

}  // namespace numaris::core
