#pragma once
// The colour dialog " Farbeinstellung Programm " (frmUserControlPanel): the eight colour elements,
// each picked through the platform's colour prompt with its 16 custom colours, the defaults, and
// the painting of a window in the colour globals.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::shell {
struct FormControls;
}

namespace numaris::core {

class ColorSettingsController {
  public:
    static constexpr int kElements = 8;
    enum Which { Text = 0, Background = 1 };

    // Load: the element colours from the globals, the list, the standard buttons.
    void load();
    // The first Paint shows the selected element.
    void paint();
    // Click of the element list (0-based entry).
    void selectEntry(int entry);
    // The list got the focus.
    void listFocus();
    // A click on a colour frame or its label: the colour prompt. False when it closed the dialog.
    bool PickColor(int which);
    void standard();
    void ok();
    void esc();
    void hover(const QString& control);

    // The element that list entry `entry` names (without "Zusatzzahl" the entries after "Tippzahl"
    // are elements 6 and 7).
    int elementOfEntry(int entry) const;
    ControlTable& controls() { return controls_; }
    const ControlTable& controls() const { return controls_; }

    // Form state: colours by element and text / background (-1 = the element has none).
    std::array<std::array<int32_t, 2>, kElements> ElementColors{};
    int SelectedElement = 0;
    int selectedEntry = 0;
    QByteArray CustomColorBytes;  // 16 x (red, green, blue, 0)
    bool ShowElementOnPaint = false;
    // What the sample panel and the two frames show (&HBBGGRR).
    int32_t sampleFore = 0, sampleBack = 0xFFFFFF;
    int32_t frameFore = 0, frameBack = 0xFFFFFF;
    bool closed = false, accepted = false;

    static constexpr const char* kDialogName = "frmUserControlPanel";
    static constexpr const char* kCaption = " Farbeinstellung Programm ";

  private:
    void showElement();
    ControlTable controls_;
};

// Grey (&HC0C0C0) cannot be a text colour: notice, refused = true; "&Abbrechen" there clears
// ContinueFlag.
void ValidateForeColor(int32_t color, bool& refused);

// Loads the colour dialog, shows it modally through the interaction seam and unloads it.
// "&Abbrechen" leaves ContinueFlag = 0. After OK the open output windows take the new colours.
void ShowColorSettings();

// The window's colours from the colour globals; FormColorsChanged = -1 when its own text or
// background colour changed. Controls the window lacks are skipped.
void ApplyFormColors(shell::FormControls& form);
// The same for OutputForm.
void ApplyFormColors();

}  // namespace numaris::core
