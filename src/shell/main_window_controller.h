#pragma once
// The logic of the main window: tool-bar layout in twips, the commands of the tool-bar buttons and
// ticket panels per modifier combination, keyboard handling, the two window timers, the status
// panels with the clock, the address block and the captions. The Qt window is a thin view over it.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/commands.h"
#include "platform/platform.h"

namespace numaris::shell {

// The tool-bar buttons in the order of the window's controls.
enum class ToolButton {
    Standard,
    Generate,
    Print,
    Compare,
    Quoten,
    Command77,
    Joker,
    Listen,
    Statistik,
    OwnSys,
    Leistung,
    Filter,
    Group,
    Country,
    Color,
    Param,
    StdPrinter,
    Backup,
    Exit,
    Count
};
constexpr int kToolButtonCount = static_cast<int>(ToolButton::Count);
QString toolButtonName(ToolButton b);  // "StandardCommand", ...

struct ToolPlace {
    bool visible = false;
    int left = 0;  // twips
    int tabIndex = 0;
};

// What a tool-bar click does.
struct ToolAction {
    enum Kind { None, Run, Popup, Beep, Exit } kind = None;
    int16_t id = 0;                    // Run: the command; Popup: the group the menu's items get
    QString menu;                      // Popup: the menu to show
    int firstItem = 0, lastItem = -1;  // Popup: the items shown (-1 = to the end)
};

class MainWindowController {
  public:
    // Design metrics (twips).
    static constexpr int kDesignWidth = 9510;
    static constexpr int kDesignHeight = 6270;
    static constexpr int kButtonTop = 45;
    static constexpr int kButtonSize = 450;
    static constexpr int kRibbonLeft = 90;
    static constexpr int kMenuBoxHeight = 555;
    static constexpr int kStatusBarHeight = 600;
    static constexpr int kPanelWidths[3] = {6630, 2040, 630};

    MainWindowController();
    ~MainWindowController();

    // Load: window-level state and the output form set-up. An error on the way is reported as a
    // program error.
    void load();
    // The window became active (the first time: the ticket header and the address block).
    void activate();
    // The window's client area changed size (twips).
    void resized(int width, int height);
    // A click or double-click on the window itself.
    void windowClicked();
    // Game form 1 as a normal game, as if its ribbon were pressed without modifiers.
    void SelectFirstGameForm();
    // Layout of ribbons and buttons for the current country, game and window width.
    void LayoutToolBar();
    const ToolPlace& place(ToolButton b) const { return places_[static_cast<size_t>(b)]; }
    const ToolPlace& ribbon(int i) const { return ribbons_[static_cast<size_t>(i)]; }
    int windowWidth() const;  // twips

    // Modifier value of a mouse-down (VB shift value: 1 Shift, 2 Ctrl, 4 Alt).
    void toolMouseDown(ToolButton b, int shiftState);
    // The Click of a tool-bar button: what it does for the recorded modifiers (and resets them).
    ToolAction toolClick(ToolButton b);
    // Runs a click: a command through the frame, a beep, or the end of the program. A pop-up waits
    // for its choice through the interaction seam and runs the item chosen.
    void runToolClick(ToolButton b);
    int16_t clickModifiers() const { return clickModifiers_; }

    // Ticket panels: double-click on the number / the name with the modifiers held at mouse-down.
    void ticketNumberDoubleClick(int shiftState);
    void ticketNameDoubleClick(int shiftState);
    // A click on the country panel of the status bar.
    void countryPanelClick(const QString& panelText);

    // Keyboard preview: Qt key code and the modifier value.
    void keyPressed(int qtKey, int shiftState);
    bool ctrlAtTicketClick() const { return ctrlAtTicketClick_; }

    // The pointer came onto a tool-bar button, a ribbon (0..3), or one of "ScheinNummer",
    // "ScheinName", "Panel(2)", "StatusBar", "Logo": its explanation.
    void explainTool(ToolButton b);
    void explainRibbon(int index);
    void explainControl(const QString& control);

    // The pointer over a tool-bar button, x in twips from the button's left: MouseX and the
    // button's explanation (with "Hilfe für Menü" its pop-up, and F1 its help context).
    void toolMouseMove(ToolButton b, int xTwips);
    // The pointer over game-form ribbon i: its explanation.
    void ribbonMouseMove(int i, int xTwips);
    // The pointer over the window or the head line (menuBox false), or over the tool-bar strip:
    // the default status text.
    void backgroundMouseMove(bool menuBox);
    // The pointer over the pop-up box: it goes.
    void xplainMouseMove();
    // The help context a tool-bar button hands to F1: the command of its plain click.
    int32_t toolHelpContext(ToolButton b);
    // Timers.
    platform::Timer& xplainTimer() { return *xplainTimer_; }
    platform::Timer& menuTimer() { return *menuTimer_; }
    platform::Timer& clockTimer() { return *clockTimer_; }
    // Starts the keypad's Num Lock restore (1 ms).
    void requestNumLockRestore();
    // The 150 ms window after a game-type choice (shell/game_choice.h).
    bool ribbonChoicePending() const;
    void setRibbonChoicePending(bool on);

    // Status bar.
    QString clockText() const;         // "hh:mm" of the platform clock
    QString countryPanelText() const;  // panel 2
    // The status line: the caption of the main window's StatusText.
    QString statusText() const;
    void setStatusText(const QString& text);

    // Address block: lines and their layout for a font with the given measures (twips).
    QStringList AddressLines;
    struct AddressLayout {
        QStringList printed;  // the lines as printed (with the blank line before line 2)
        int width = 0, height = 0;
        bool logoVisible = false;
        int logoX = 0, logoY = 0;
    };
    AddressLayout DrawAddressBlock(const std::function<int(const QString&)>& textWidth, int lineHeight,
                                   int logoWidth) const;

    // The menus as the start decided on them (SetStartupMenus): the visibility of a menu item, and
    // a caption the start composed; nullopt where the design stays.
    std::optional<bool> startupVisibility(const MenuDef& menu, const MenuItemDef& item) const;
    std::optional<QString> startupCaption(const MenuDef& menu, const MenuItemDef& item) const;

    // Captions of the output form.
    void SetMainCaption(bool flag, const QString& text);
    void SetCommandCaption(const QString& text);
    QString GetTitleSuffix() const;
    QString caption() const { return caption_; }

    // View hooks (installed by the window).
    std::function<void()> onLayoutChanged;
    std::function<void()> onCaptionChanged;
    std::function<void()> onClockTick;
    std::function<void()> onHideXplain;
    std::function<void()> onStatusChanged;
    std::function<void()> onShowTicketHeader;           // ShowScheinHeader
    std::function<void()> onDrawAddressBlock;           // draw the block and size its box
    std::function<void()> onFirstActivation;            // status-line font, normal pointer
    std::function<void()> onFocusExit;                  // focus to ExitCommand
    std::function<void()> onMoveWindow;                 // the output form's size changed (full-screen option)
    std::function<void(int16_t, int16_t)> ribbonClick;  // ribbon index, value

    // Window state.
    int16_t HalvoAutoFilterIndex = 0;
    bool ActivatePending = true;
    bool AddressBlockDrawn = false;
    int32_t HelpContextId = 0;  // the window's help context

    // Button look: flat with the "/NM" switch.
    int16_t ButtonBevelWidth = 1;
    bool ButtonOutline = true;
    int16_t ButtonRoundedCorners = 0;

    // Tool-bar metrics, measured on the first layout (twips; font sizes in points).
    bool ToolBarMeasured = false;
    int ToolButtonStep = kButtonSize;
    int ModeCodeLabelTop = 0, ModePictureLeftOffset = 0, ModePictureWidth = 0, ModePictureHeight = 0;
    double ModeCodeFontSize = 0, ModeCodeSmallFontSize = 0;
    int GroupButtonLeft = 0, FilterButtonLeft = 0;
    static constexpr int kModePictureSize = 350;
    static constexpr double kModeCodeFont = 27.75;

  private:
    void placeLeft(ToolButton b, bool shown);
    void placeAt(ToolPlace& p);
    void placeRight(ToolButton b);
    void menuTimerTick();
    void xplainTimerTick();

    std::array<ToolPlace, kToolButtonCount> places_{};
    std::array<ToolPlace, 4> ribbons_{};
    int16_t clickModifiers_ = 0;
    bool ctrlAtTicketClick_ = false;
    int toolButtonBase_ = 0, toolButtonSlot_ = 0, toolTabIndex_ = 0;
    QString caption_;
    std::shared_ptr<platform::Timer> xplainTimer_;
    std::unique_ptr<platform::Timer> menuTimer_, clockTimer_;
    bool resizeSkip_ = false;
};

}  // namespace numaris::shell
