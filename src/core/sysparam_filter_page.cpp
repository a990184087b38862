/*
 * Runs the filter page of the system parameters, where one set of boxes shows either the
 * qualitative or the quantitative filters, chosen by `quantitative`. Setup loads the settings,
 * takes a copy for RestoreFilterSettings and builds the list from the shared state. Edits change
 * only the page's own fields and mark the list as changed; StoreFilterParams later carries a
 * marked list into the filter state and the WINPAR record. ControlsUpdating keeps the handlers
 * quiet while the code itself sets controls, and the active-field marks together with FocusLeaving
 * decide whether a checked field keeps the focus.
 */
#include "core/sysparam_filter_page.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "core/sysparam_store.h"
#include "core/winpar.h"
#include "runtime/format.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

constexpr const char* kMasterCaption = "Filterbedingungen &anwenden";
constexpr const char* kStatisticsCaption = "Filterstatistik bei Generierung &anzeigen";

statistics::FilterState& filters() {
    return statistics::filterState();
}

// Clamped first, so that a value outside 16 bits ends at the limit: 40000 gives 32767.
int16_t toInt(double v) {
    return rt::CInt(std::clamp(v, -32768.0, 32767.0));
}

// The parameter record holds switches as -1 for on and 0 for off.
int16_t flagOf(bool b) {
    return b ? int16_t(-1) : int16_t(0);
}

}  // namespace

// Numbers below 10 get two leading blanks: box 5 gives "  5. " and box 12 gives "12. ".
QString FilterPage::NumberedCaption(int box, const QString& text) {
    QString number = rt::Format(static_cast<double>(box), QStringLiteral("#0"));
    number = number.rightJustified(2, QLatin1Char(' '));
    if (box < 10) number.prepend(QLatin1Char(' '));
    return number + QStringLiteral(". ") + text;
}

// The "#" in quantitative caption 3 stands for the word that follows the chosen option. While the
// captions are not filled yet, only the number and "&" remain.
QString FilterPage::FrequentFilterCaption(bool most) const {
    const auto& caps = state().QuantitativeFilterCaptions;
    QString text = caps.size() > 3 ? caps[3] : QString();
    text.replace(QLatin1Char('#'), most ? QStringLiteral("Häufigste") : QStringLiteral("Seltenste"));
    return NumberedCaption(3, QStringLiteral("&") + text);
}

// Returns a reference, so that this one mapping serves both BuildFilterList for reading and
// StoreFilterParams for writing. Box 0 is the master switch, and the last box of either list (6 or
// 18) is the statistics switch.
bool& FilterPage::boxGlobal(int box) {
    statistics::FilterState& f = filters();
    if (quantitative) {
        switch (box) {
            case 0:
                return core::state().QuantitativeFiltersOn;
            case 1:
                return f.FilterLastDrawn;
            case 2:
                return f.FilterLastNotDrawn;
            case 3:
                return f.FilterFrequent;
            case 4:
                return f.FilterSameNumbers;
            case 5:
                return f.FilterPreferredDelete;
            default:
                return f.ShowQuantCorrections;
        }
    }
    if (box == 0) return core::state().QualitativeFiltersOn;
    if (box >= 18) return f.FilterStatisticsQualitative;
    return statistics::QualitativeSwitch(box);
}

// Only boxes 1 to 5 of the quantitative list have a number; callers must stay in that range before
// they dereference the result.
int16_t* FilterPage::numberGlobal(int box) {
    statistics::FilterState& f = filters();
    switch (box) {
        case 1:
            return &f.FilterLastDrawnCount;
        case 2:
            return &f.FilterLastNotDrawnCount;
        case 3:
            return &f.FilterFrequentCount;
        case 4:
            return &f.FilterSameNumbersCount;
        case 5:
            return &f.FilterPreferredDeleteWeeks;
        default:
            return nullptr;
    }
}

// Box 3 also governs the weeks field and the number-type options, which must follow its state.
void FilterPage::enableNumber(int box, bool on) {
    numbersEnabled[static_cast<size_t>(box)] = on;
    numbers[static_cast<size_t>(box)].Enabled = on;
    if (box == 3) {
        weeks.Enabled = on;
        numberTypeEnabled = on;
    }
}

void FilterPage::Setup() {
    State& s = state();
    statistics::FilterState& f = filters();
    if (!f.FilterFileValid) statistics::LoadFilterFile();
    statistics::LoadFilterSettings(false);
    // The copy must be taken after loading and before any edit, as it is what
    // RestoreFilterSettings goes back to.
    SaveFilterSettings();
    // BuildFilterList puts back the value it found, so the flag is still set when Setup returns.
    s.ControlsUpdating = true;
    qualitativeChanged = quantitativeChanged = false;
    boxes[0].foreColor = s.FocusForeColor;
    boxes[0].caption = QString::fromUtf8(kMasterCaption);
    optimizeLevel.Kind = ControlKind::TextBox;
    optimizeLevel.Text = QString::number(f.CorrectionLevel);
    for (int i = 1; i <= 5; ++i) numbers[static_cast<size_t>(i)].Kind = ControlKind::TextBox;
    weeks.Kind = ControlKind::TextBox;
    quantitative = false;
    BuildFilterList(true);
    optimizeVisible = false;
    setUp = true;
    // The page opens with the qualitative list unless only the quantitative filters are on. Both
    // change flags are still false here, so this switch stores nothing.
    if (core::state().QuantitativeFiltersOn && !core::state().QualitativeFiltersOn) SwitchFilterKind();
}

void FilterPage::BuildFilterList(bool /*load*/) {
    State& s = state();
    statistics::FilterState& f = filters();
    // The highest box that depends on the master switch. Boxes above it, such as 4 to 6 of the
    // quantitative list, can be used with the master off.
    int governed;
    if (quantitative) {
        boxCount = 6;
        quantitativeChanged = false;
        activeNumbersIndex = -1;
        weeksFieldActive = false;
        governed = 3;
    } else {
        boxCount = 18;
        qualitativeChanged = false;
        governed = 17;
    }
    rowStep = quantitative ? static_cast<int32_t>(std::lround(kRowPitch * 1.5)) : kRowPitch;
    int32_t rowTop = kBoxTop;
    // Setup calls this with the flag already set, so the old value is restored at the end rather
    // than cleared.
    const bool was = s.ControlsUpdating;
    s.ControlsUpdating = true;
    const bool master = boxGlobal(0);
    for (int i = 0; i <= boxCount; ++i) {
        FilterBox& b = boxes[static_cast<size_t>(i)];
        b.value = boxGlobal(i);
        b.top = rowTop;
        if (i == boxCount) {
            b.foreColor = s.FocusForeColor;
            b.caption = QString::fromUtf8(kStatisticsCaption);
        } else if (i > 0) {
            b.foreColor = s.InputTextColor;
            const auto& names = quantitative ? s.QuantitativeFilterCaptions : s.QualFilterNames;
            const QString text =
                static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : QString();
            b.caption = NumberedCaption(i, text);
        }
        if (quantitative && i >= 1 && i <= 5) {
            // Fields 4 and 5 can be edited at any time; fields 1 to 3 need both the master and
            // their own box marked.
            const bool on = i >= 4 || (master && b.value);
            enableNumber(i, on);
            numbers[static_cast<size_t>(i)].Text = QString::number(*numberGlobal(i));
            numbers[static_cast<size_t>(i)].Visible = true;
            if (i == 3) {
                // Zero weeks means the whole history and is shown as "Alle"; StoreFilterParams
                // turns the word back into 0.
                weeks.Text = f.FilterFrequentWeeks < 1 ? QStringLiteral("Alle")
                                                       : QString::number(f.FilterFrequentWeeks);
                weeks.Visible = true;
                frequentMost = f.FilterFrequentMost;
                frequentZusatz = f.FilterFrequentZusatz;
                b.caption = FrequentFilterCaption(frequentMost);
                // The number-type options take a line of their own below the box.
                rowTop += static_cast<int32_t>(std::lround(rowStep * 0.85));
                numberTypeTop = rowTop;
            }
        } else if (i >= 1 && i <= 5) {
            numbers[static_cast<size_t>(i)].Visible = false;
        }
        if (i >= 1) b.enabled = master || i > governed;
        rowTop += rowStep;
    }
    // The frame holds the longer list.
    frameHeight = std::max(frameHeight, rowTop + static_cast<int32_t>(std::lround(rowStep * 0.5)));
    if (!quantitative) weeks.Visible = false;
    // The boxes are shared by both lists, so after a change from 18 to 6 the boxes from 7 on must
    // be hidden.
    for (int i = boxCount + 1; i < static_cast<int>(boxes.size()); ++i)
        boxes[static_cast<size_t>(i)].visible = false;
    s.ControlsUpdating = was;
}

void FilterPage::ShowFilterControls(bool visible) {
    shown = visible;
    for (int i = 0; i <= boxCount; ++i) boxes[static_cast<size_t>(i)].visible = visible;
    optimizeVisible = visible && !quantitative;
}

// The title names the list shown and the button the other one: "Quantitative Filter ändern" goes
// with "&Qualitativ".
void FilterPage::SetFilterPageCaption() {
    const QString shownKind = quantitative ? QStringLiteral("Quant") : QStringLiteral("Qual");
    const QString other = quantitative ? QStringLiteral("Qual") : QStringLiteral("Quant");
    formCaption = shownKind + QStringLiteral("itative Filter") + QStringLiteral(" ändern");
    standardCaption = QStringLiteral("&") + other + QStringLiteral("itativ");
}

void FilterPage::ApplyFilterSwitch(int index, bool value) {
    State& s = state();
    if (s.ControlsUpdating || index < 0 || index > boxCount) return;
    boxes[static_cast<size_t>(index)].value = value;
    kindChanged() = true;
    if (quantitative) {
        activeNumbersIndex = -1;
        weeksFieldActive = false;
    }
    if (index == 0) {
        const int governed = quantitative ? 3 : 17;
        // The master changes only what can be used, not the marks, so turning it off and on again
        // brings back the same selection.
        for (int i = 1; i <= governed; ++i) boxes[static_cast<size_t>(i)].enabled = value;
        if (quantitative) {
            numberTypeEnabled = value;
            for (int i = 1; i <= 3; ++i) enableNumber(i, value && boxes[static_cast<size_t>(i)].value);
        }
        return;
    }
    if (!quantitative || index > 5) return;
    enableNumber(index, value || index >= 4);
    // Marking one of the boxes 1 to 5 unmarks boxes 1 to 3 except itself. Box 4 or 5 therefore
    // clears all three, while 4 and 5 leave each other alone.
    if (value) {
        // The check at the top returned if the flag was set, so it can simply be cleared after the
        // loop.
        s.ControlsUpdating = true;
        for (int i = 1; i <= 3; ++i) {
            if (i == index) continue;
            boxes[static_cast<size_t>(i)].value = false;
            enableNumber(i, false);
        }
        s.ControlsUpdating = false;
    }
    input().FocusedField = &numbers[static_cast<size_t>(index)];
}

// Index -1 is the weeks field, limited by the length of the draw history, or by 9999 when there is
// none. For a game of 6 out of 49, fields 1 to 3 run from 8 to 49, field 4 from 0 to 6 and field 5
// from 0 to 100.
void FilterPage::bounds(int index, double& least, double& most) const {
    const State& s = state();
    const double n = s.NumbersPerGame, h = s.HighestNumber;
    const int32_t weeks = statistics::HistoryDrawWeeks();
    least = 0;
    if (index == -1)
        most = weeks == 0 ? 9999 : weeks;
    else if (index <= 3) {
        least = n + 2;
        most = h;
    } else {
        most = index == 4 ? n : 100;
    }
}

// Values run round at both ends, as a spin button needs: with bounds 8 to 49, 50 becomes 8 and 7
// becomes 49. A typed number is treated alike, so 3 also becomes 49. A value that is not finite
// gives the lower bound.
double FilterPage::wrapped(int index, double value) const {
    double least = 0, most = 0;
    bounds(index, least, most);
    double v = std::isfinite(value) ? std::round(value) : least;
    if (v > most)
        v = least;
    else if (v < least)
        v = most;
    return v;
}

void FilterPage::ApplyFilterNumber(int index, double value) {
    EntryField* field =
        index == -1 ? &weeks : (index >= 1 && index <= 5 ? &numbers[static_cast<size_t>(index)] : nullptr);
    // Setup gives the fields their Kind; until then nothing is written to them.
    if (!field || field->Kind != ControlKind::TextBox) return;
    const bool active = index == -1 ? weeksFieldActive : activeNumbersIndex == index;
    const double v = wrapped(index, value);
    field->Text = (index == -1 && v == 0) ? QStringLiteral("Alle") : QString::number(static_cast<int>(v));
    // A field that is not active just gets its checked text. The active one also marks the list as
    // changed and takes the focus with its text selected, unless it is being left.
    if (active) {
        quantitativeChanged = true;
        InputState& in = input();
        if (in.FocusLeaving) {
            in.FocusLeaving = false;
        } else {
            field->HasFocus = true;
            field->SelStart = 0;
            field->SelLength = static_cast<int>(field->Text.size());
        }
    }
}

// Index -1 means the weeks field, and a step of 0 only checks the present value. "Alle" counts as
// 0, so one step down gives -1, which wraps to the longest period allowed.
void FilterPage::StepWeeksField(int index, int step) {
    EntryField* field = index == -1 ? &weeks : &numbers[static_cast<size_t>(std::clamp(index, 1, 5))];
    const double v = field->Text == QStringLiteral("Alle") ? 0 : rt::Val(field->Text);
    ApplyFilterNumber(index, std::clamp(v, -1.0e6, 1.0e6) + step);
}

// The level runs round from 1 to MaxCorrectionLevel: with a maximum of 5, 6 becomes 1 and 0
// becomes 5. An empty field reads as 0 and so gives the maximum. The qualitative list is marked as
// changed even if the level stays the same.
void FilterPage::ApplyOptimizeLevel(double value) {
    statistics::FilterState& f = filters();
    double v = std::isfinite(value) ? std::round(value) : 0;
    if (v > f.MaxCorrectionLevel)
        v = 1;
    else if (v <= 0)
        v = f.MaxCorrectionLevel;
    optimizeLevel.Text = QString::number(static_cast<int>(v));
    input().SpinChanging = false;
    qualitativeChanged = true;
    InputState& in = input();
    if (in.FocusLeaving)
        in.FocusLeaving = false;
    else
        optimizeLevel.HasFocus = true;
}

void FilterPage::StepOptimizeLevel(int step) {
    ApplyOptimizeLevel(std::clamp(rt::Val(optimizeLevel.Text), -100.0, 100.0) + step);
}

void FilterPage::NumbersTypeClicked(int option) {
    if (state().ControlsUpdating) return;
    frequentMost = option == 0;
    boxes[3].caption = FrequentFilterCaption(frequentMost);
    // The choice is stored with the list; unmarked, OK would drop it.
    quantitativeChanged = true;
}

void FilterPage::ZusatzClicked(bool value) {
    if (state().ControlsUpdating) return;
    frequentZusatz = value;
    quantitativeChanged = true;
}

// Typing only marks the list. The bounds are checked when the field is left or stored, since
// wrapping a half-typed number would replace the "1" of a "12".
void FilterPage::NumberFieldChanged(int /*index*/) {
    if (!state().ControlsUpdating) kindChanged() = true;
}

void FilterPage::WeeksFieldChanged() {
    State& s = state();
    if (!s.SkipNextEvent && !s.ControlsUpdating) {
        quantitativeChanged = true;
        weeksFieldActive = true;
        // StepWeeksField rewrites the text, which can raise this event again. The flag makes such
        // a nested call skip the check and only clear the flag, so the handler does not run in a
        // circle.
        s.SkipNextEvent = true;
        StepWeeksField(-1, 0);
    }
    s.SkipNextEvent = false;
}

// Index -1 is the weeks field, 0 the optimize level and 1 to 5 the number fields; other values are
// ignored.
void FilterPage::EnterField(int index) {
    EntryField* f = index == -1 ? &weeks
                    : index == 0
                        ? &optimizeLevel
                        : (index >= 1 && index <= 5 ? &numbers[static_cast<size_t>(index)] : nullptr);
    if (!f) return;
    InputState& in = input();
    // A mark left by the previous field would keep the next checked value from taking the focus.
    in.FocusLeaving = false;
    in.FocusedField = f;
    // A field that already has the focus colour is not highlighted a second time.
    if (f->BackColor != state().FocusBackColor) {
        HighlightField(*f);
        if (index != -1) RestoreNumLock();
    }
    SelectAllText(*f);
}

// A field made active by its spin button or by a press counts as still in use, so it keeps its
// colours and its text is not checked here.
void FilterPage::LeaveNumbersField(int index) {
    if (index < 1 || index > 5 || activeNumbersIndex == index) return;
    EntryField& f = numbers[static_cast<size_t>(index)];
    RestoreFieldColors(f);
    input().FocusLeaving = true;
    input().FocusedField = &f;
    ApplyFilterNumber(index, rt::Val(f.Text));
}

void FilterPage::LeaveWeeksField() {
    if (weeksFieldActive) return;
    RestoreFieldColors(weeks);
    input().FocusLeaving = true;
    input().FocusedField = &weeks;
    ApplyFilterNumber(-1, weeks.Text == QStringLiteral("Alle") ? 0 : rt::Val(weeks.Text));
}

void FilterPage::LeaveOptimizeLevelField() {
    RestoreFieldColors(optimizeLevel);
    // Must be set before the call: ApplyOptimizeLevel then leaves HasFocus alone and clears the
    // mark.
    input().FocusLeaving = true;
    ApplyOptimizeLevel(rt::Val(optimizeLevel.Text));
}

void FilterPage::NumbersSpin(int index, int step) {
    if (index < 1 || index > 5) return;
    // The field becomes active before the step, as ApplyFilterNumber marks the list and keeps the
    // focus only for an active field.
    activeNumbersIndex = index;
    weeksFieldActive = false;
    input().FocusedField = &numbers[static_cast<size_t>(index)];
    numbers[static_cast<size_t>(index)].HasFocus = true;
    StepWeeksField(index, step);
}

void FilterPage::WeeksSpin(int step) {
    weeksFieldActive = true;
    activeNumbersIndex = -1;
    input().FocusedField = &weeks;
    weeks.HasFocus = true;
    StepWeeksField(-1, step);
}

void FilterPage::OptimizeLevelSpin(int step) {
    input().FocusedField = &optimizeLevel;
    optimizeLevel.HasFocus = true;
    StepOptimizeLevel(step);
}

void FilterPage::PressNumbersField(int index) {
    activeNumbersIndex = index;
    weeksFieldActive = false;
}

void FilterPage::PressWeeksField() {
    weeksFieldActive = true;
    activeNumbersIndex = -1;
}

// With no field active, the leave handlers run in full and check the number of the field being
// left.
void FilterPage::PressFilterBox() {
    activeNumbersIndex = -1;
    weeksFieldActive = false;
}

// Carries the list shown from the page to the shared state and from there to the record in memory.
// Writing the file is left to the caller, as in SwitchFilterKind.
void FilterPage::StoreFilterParams() {
    if (!kindChanged()) return;
    State& s = state();
    statistics::FilterState& f = filters();
    WinParRecord& w = s.WinParRecord;
    for (int i = 0; i <= boxCount; ++i) {
        const bool v = boxes[static_cast<size_t>(i)].value;
        boxGlobal(i) = v;
        if (!quantitative && i == 0 && v) statistics::LoadFilterFile();
    }
    if (quantitative) {
        // A field left by the mouse was never checked: its number is taken within its bounds.
        for (int i = 1; i <= 5; ++i)
            *numberGlobal(i) = toInt(wrapped(i, rt::Val(numbers[static_cast<size_t>(i)].Text)));
        f.FilterFrequentWeeks =
            weeks.Text == QStringLiteral("Alle") ? int16_t(0) : toInt(wrapped(-1, rt::Val(weeks.Text)));
        f.FilterFrequentMost = frequentMost;
        f.FilterFrequentZusatz = frequentZusatz;
        const int n = s.NumbersPerGame;
        // The fields accept numbers from n + 2, but the first two filters need at least 2 * n.
        // With 6 numbers per game a count of 8 to 11 is stored, yet its filter is switched off.
        if (f.FilterLastDrawnCount < 2 * n) f.FilterLastDrawn = false;
        if (f.FilterLastNotDrawnCount < 2 * n) f.FilterLastNotDrawn = false;
        if (f.FilterFrequentCount < n + 2) f.FilterFrequent = false;
        if (f.FilterSameNumbersCount < 0) f.FilterSameNumbers = false;
        w.FilterLastDrawn = flagOf(f.FilterLastDrawn);
        w.FilterLastDrawnCount = f.FilterLastDrawnCount;
        w.FilterLastNotDrawn = flagOf(f.FilterLastNotDrawn);
        w.FilterLastNotDrawnCount = f.FilterLastNotDrawnCount;
        w.FilterFrequent = flagOf(f.FilterFrequent);
        w.FilterFrequentCount = f.FilterFrequentCount;
        w.FilterFrequentWeeks = f.FilterFrequentWeeks;
        w.FilterFrequent1548 = 0;
        w.FilterFrequentMost = flagOf(f.FilterFrequentMost);
        w.FilterFrequentZusatz = flagOf(f.FilterFrequentZusatz);
        w.FilterSameNumbers = flagOf(f.FilterSameNumbers);
        w.FilterSameNumbersCount = f.FilterSameNumbersCount;
        w.FilterPreferredDelete = flagOf(f.FilterPreferredDelete);
        w.FilterPreferredDeleteWeeks = f.FilterPreferredDeleteWeeks;
        w.FilterStatisticsQuantitative = flagOf(f.ShowQuantCorrections);
        // The quantitative master holds only while one of filters 1 to 3 is on; filters 4 and 5 do
        // not count. If it holds, the qualitative master goes off, so the two kinds are never on
        // together after a store.
        core::state().QuantitativeFiltersOn = core::state().QuantitativeFiltersOn &&
                                              (f.FilterLastDrawn || f.FilterLastNotDrawn || f.FilterFrequent);
        core::state().QualitativeFiltersOn =
            core::state().QualitativeFiltersOn && !core::state().QuantitativeFiltersOn;
    } else {
        f.CorrectionLevel = toInt(rt::Val(optimizeLevel.Text));
        w.OptimizeLevel = f.CorrectionLevel;
        // The same exclusion the other way round: here the qualitative master wins.
        core::state().QuantitativeFiltersOn =
            core::state().QuantitativeFiltersOn && !core::state().QualitativeFiltersOn;
        for (int box = 1; box <= 17; ++box)
            statistics::QualitativeField(box) = flagOf(statistics::QualitativeSwitch(box));
        w.FilterStatisticsQualitative = flagOf(f.FilterStatisticsQualitative);
    }
    // Both masters are written in either case, because storing one list can switch off the other.
    w.QualitativeFiltersOn = flagOf(core::state().QualitativeFiltersOn);
    w.QuantitativeFiltersOn = flagOf(core::state().QuantitativeFiltersOn);
}

// Stores the list being left before the other is built, since BuildFilterList reads the shared
// state and would lose the edits. The page changes over even if writing fails; the result reports
// the failure.
bool FilterPage::SwitchFilterKind() {
    bool written = true;
    if (kindChanged()) {
        OpenWinPar();
        StoreFilterParams();
        written = WriteSystemParameters();
        CloseWinPar();
    }
    const bool wasShown = shown;
    // boxCount still belongs to the old list here. BuildFilterList changes it, so the loop below
    // covers the new one.
    for (int i = 1; i <= boxCount; ++i) boxes[static_cast<size_t>(i)].visible = false;
    quantitative = !quantitative;
    BuildFilterList(false);
    for (int i = 1; i <= boxCount; ++i) boxes[static_cast<size_t>(i)].visible = wasShown;
    boxes[0].visible = wasShown;
    SetFilterPageCaption();
    optimizeVisible = wasShown && !quantitative;
    return written;
}

void FilterPage::SaveFilterSettings() {
    copy_.values = filters();
}

void FilterPage::RestoreFilterSettings() {
    statistics::FilterState& f = filters();
    // `f` refers to the live state, so the loaders' values must be copied out before the
    // assignment overwrites them.
    const statistics::FilterState now = f;
    // Every value the page can change goes back, the depth and the two switches of the statistics
    // boxes included; what the loaders keep (the file state) stays as it is now.
    f = copy_.values;
    f.FilterFileValid = now.FilterFileValid;
    f.FilterSettingsLoaded = now.FilterSettingsLoaded;
    f.CaptionsFilled = now.CaptionsFilled;
    f.MaxCorrectionLevel = now.MaxCorrectionLevel;
    f.Record = now.Record;
}

}  // namespace numaris::core
