#pragma once
// The general options page and the blink-rate page of the system-parameter dialog, as models that
// the dialog's view mirrors.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace numaris::core {

// Options without another home yet.
struct OptionGlobals {
    bool SlipPrintingOn = false;
};
OptionGlobals& optionGlobals();
void resetOptionGlobals();

inline constexpr int kSysOptionCount = 19;

struct OptionBox {
    QString caption;
    bool value = false;
    bool shown = false;
    bool enabled = true;
    int32_t top = 0, left = 0;
    int32_t foreColor = 0;
};

class OptionsPage {
  public:
    std::array<OptionBox, 20> boxes;
    bool changed = false;  // OptionsChanged
    bool highResolutionListsChoice = false;
    int32_t frameHeight = 0;

    void SetupOptionPage(int32_t firstTop = 300, int32_t left = 120, int32_t step = 300);
    void SetOptionCaptions();
    void OptionClicked(int index, bool value);
    void StoreOptions();
};

class BlinkPage {
  public:
    int sliderValue = 0;  // 0..1,000; v stands for the rate 1,000 - v, 0 for none
    bool sliderEnabled = true;
    bool blinkOption = false;
    bool changed = false;  // BlinkChanged
    int16_t savedBlinkRate = 0;
    bool sampleBlinkPhase = false;
    int32_t sampleBackColor = 0xC0C0C0;
    int32_t sampleForeColor = 0;
    QString sampleCaption;
    QString standardCaption;
    std::unique_ptr<platform::Timer> timer;  // MyTimer

    void SetupBlinkPage();
    void BlinkSample(int interval, bool visible);
    // While the slider is moved.
    void ApplyBlinkRate();
    // When the slider's value has changed (also when the program sets it).
    void SliderChanged(int value);
    void SetBlinkOption(bool value);
    // StandardButton on the blink page.
    void StandardButtonAction();
    void StoreBlinkSettings();

  private:
    void ensureTimer();
};

}  // namespace numaris::core
