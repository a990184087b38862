#pragma once
// The run-time state of the main window's menus (visibility, enabled state, caption per item,
// including the system items of the game menus that only exist at run time) and the rules that set
// it from the current game, the options, the draw history and the country. The window follows the
// model through MainView::MenuStateChanged. The menus are the main window's (namespace shell); they
// live in core because core's game menus and option pages set them.
#include <QString>
#include <cstdint>
#include <map>
#include <utility>

namespace numaris::shell {

struct MenuItemState {
    bool visible = true;
    bool enabled = true;
    QString caption;  // with "&"
    // Set by the rules at run time (the window applies only what they set).
    bool visibilitySet = false;
    bool captionSet = false;
};

// Items a system sub-menu of the game menus can hold.
inline constexpr int kSystemMenuItems = 10;

struct MenuState {
    std::map<std::pair<QString, int>, MenuItemState> items;
    // The visibility and caption of the item being set by SetMenuItem.
    bool NextMenuVisible = true;
    QString NextMenuCaption;
    // The tool bar's print button shows the export picture (an export entry is the slip printer).
    bool PrintPictureExport = false;
    void reset() { *this = MenuState{}; }
};
MenuState& menuState();

// The item, created from the menu table's design on first use (system sub-menus: hidden, no
// caption). nullptr for a menu or index that does not exist.
MenuItemState* menuItem(const QString& menu, int index);
// The item of a command id (sub-menu offset taken into account); nullptr when no item has it.
MenuItemState* menuItemOfId(int16_t id);
bool menuVisible(const QString& menu, int index);
bool menuEnabled(const QString& menu, int index);
QString menuCaption(const QString& menu, int index);
// Setters; a missing item changes nothing. Each tells the window.
void setMenuVisible(const QString& menu, int index, bool visible);
void setMenuEnabled(const QString& menu, int index, bool enabled);
void setMenuCaption(const QString& menu, int index, const QString& caption);
void setIdEnabled(int16_t id, bool enabled);
void setIdVisible(int16_t id, bool visible);
bool idEnabled(int16_t id);
bool idVisible(int16_t id);

// The state rules.
void EnableTicketMenus(bool flag);
void UpdateCommandMenus();
void EnableFilterMenus(bool flag);
void EnableFilterTools(bool flag);
void ShowStatistikMenus(bool flag);
void ShowGameFormMenus(int16_t first, bool visible);
void SetMenuItem(const QString& menu, int index);
void SwapOwnHistoric(int16_t index, bool historic);
void ShowStatistikItems(bool visible, bool upToTables);
void ShowSyndicateItems(int16_t first, int16_t last, bool visible);

}  // namespace numaris::shell
