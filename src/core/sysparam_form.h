#pragma once
// The system-parameter dialog: the five general pages under a tab strip, or one page alone (the
// filter page only alone), with the keypad, OK and Esc. The controller holds the pages' models; the
// view mirrors them.
#include <QString>
#include <array>
#include <cstdint>

#include "core/keypad.h"
#include "core/sysparam_filter_page.h"
#include "core/sysparam_options.h"
#include "core/sysparam_rows.h"

namespace numaris::core {

struct SysParamPageDef {
    const char* caption;
    const char* toolTip;
    const char* key;
    const char* frame;
    int32_t helpContext;
    bool keypad;
};
// Pages 1..6 (index 0 is the full dialog).
extern const std::array<SysParamPageDef, 7> kSysParamPages;

class SystemParameterForm {
  public:
    static constexpr const char* kDialogName = "SystemParameterForm";

    OptionsPage options;
    PricePage prices;
    RowPage rows;
    BlinkPage blink;
    FilterPage filter;
    Keypad keypad;

    bool fullDialog = false;
    int requestedPage = 0;
    int currentPage = 0;
    int selectedTab = 0;
    bool keypadShown = false, keypadVisible = false, decimalKeyVisible = false;
    bool standardVisible = false, tabStripVisible = false;
    QString caption = QStringLiteral("Form1");
    QString standardCaption;
    int32_t helpContext = 0;
    std::array<bool, 7> setUp{};
    std::array<bool, 7> frameVisible{};  // by page (3 and 4 share one frame)
    std::array<int, 7> pageFocusIndex{};
    Rect tabStrip{135, 180, 7575, 5550};
    Rect okButton{7920, 225, 1395, 750}, escButton{7920, 945, 1395, 750},
        standardButton{7920, 1710, 1395, 750};
    int32_t width = 9480, height = 5820;
    int32_t pageFrameLeft = 0, pageFrameTop = 0, pageFrameWidth = 0, dialogContentHeight = 0;
    Rect tabClient;                // the tab strip's client rectangle (full dialog)
    std::array<Rect, 7> frames{};  // each page's frame as placed at load (3 and 4 share one)
    Rect optimizeLevelLabel, optimizeLevelFrame;
    bool hidden = false;

    // Twips of row `i` (from 0) inside the price or row frame: caption panel, value panel, field.
    struct RowPlace {
        Rect caption, panel, field;
    };
    static RowPlace rowPlace(int i);

    void load();
    // The first activation shows the first page.
    void activate();
    // A click on the tab strip (full dialog).
    void selectTab(int page);
    void ShowHideCurrentRegister(bool status, int blinkVal, int nextPage = 0);
    // The form sees every key first; false when the key is dropped (PendingKeyCode 0).
    bool keyDown(int16_t key);
    void keypadKey(int key);
    void ok();
    void esc();
    bool changed() const;

    // Mouse down on a button, before its click: the check of the field being left is skipped
    // (for Esc entirely).
    void okMouseDown();
    void escMouseDown();
    void standardMouseDown();
    // StandardButton: the blink page's standard rate, or the other filter kind on page 6.
    void standardClick();
    // The pointer came onto a control ("OkButton", "EscButton", "Digit" with its index, "Optionframe").
    void hover(const QString& control, int index = -1);
    // A click on a row's caption or value panel, or on a price field: the row's field to focus
    // (nullptr while the controls are updated).
    EntryField* rowClicked(int row);
    // Up or Down in price or row field `row` (from 0): the row to focus, wrapping within the rows
    // shown; -1 for any other key.
    int arrowInRow(int row, int16_t key);
    // Focus and change events of the fields; the row pages check their fields here.
    void enterPriceField(int row);
    void leavePriceField(int row);
    void enterRowField(int row);
    void rowFieldChanged(int row);
    void leaveRowField(int row);
    // Focus of an option box: it becomes the page's focus index and takes the focus colour.
    void enterOptionBox(int box);
    void leaveOptionBox(int box);
    // The control of the shown page that takes the focus (the page's focus index).
    int focusIndex() const { return pageFocusIndex[static_cast<size_t>(currentPage)]; }

  private:
    void pageSwitch(int page, bool first);
    Rect centerFrame(int32_t frameWidth, int32_t frameHeight);
    void close();
};

// Shows the dialog on the page of SysParamPage (0 = all general pages, 6 = the filter page alone).
void ShowSystemParameters();

}  // namespace numaris::core
