#pragma once
// The menus of the main window as data: every menu with every item in its order, so that a command id
// (group + sub-menu offset + item index + 1) follows from a menu and an index, and the window builds
// its menu bar from the same table. Namespace shell, like the menu model (core/menu_state.h).
#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::shell {

struct MenuItemDef {
    int16_t index = 0;
    QString caption;  // with the access key "&"; empty for a separator
    bool separator = false;
    bool visible = true;      // at design; start-up and the state rules change it at run time
    QString subMenu;          // name of the menu this item opens; empty for a plain item
    int16_t commandId = 0;    // the command this item runs; 0 when it runs none of its own
    int32_t helpContext = 0;  // help topic of the command
    QString shortcut;         // key sequence in Qt's portable form ("Ctrl+H"), rarely set
};

struct MenuDef {
    QString name;     // the control array of the items ("GenerateSub")
    QString caption;  // the caption of the item that opens it
    QString parent;   // menu holding that item; empty for the menu bar itself
    int16_t parentIndex = -1;
    int16_t group = 0;          // thousands base of the commands (0 for menus without commands)
    int16_t subMenuOffset = 0;  // 10 or 20 for the sub-menus of "Auswerten" and "Bearbeiten"
    std::vector<MenuItemDef> items;
    const MenuItemDef* item(int index) const;
};

// The menu bar is the menu "TopLevel"; its item i opens the menu of group 1000 x (i + 1).
const std::vector<MenuDef>& menuTable();
const MenuDef* findMenu(const QString& name);
// The menu-bar menu of a command group (1000 -> "Spielmode", ..., 11000 -> "HelpSub").
const MenuDef* menuOfGroup(int16_t group);

struct CommandRef {
    const MenuDef* menu = nullptr;
    const MenuItemDef* item = nullptr;
    explicit operator bool() const { return item != nullptr; }
};
// The item whose position gives this id (the Bearbeiten item, not its syndicate alias); empty for
// separators, sub-menu parents and ids no item has.
CommandRef findCommand(int16_t id);

// group + offset + index + 1
int16_t positionId(const MenuDef& menu, int index);
// True when the menu's items run the commands their positions give. The conversions, the Halvo
// filter sizes and the syndicate menus run borrowed ids: their positions name nothing of theirs.
bool runsOwnCommands(const MenuDef& menu);

// Caption without its "&" marks.
QString StripAccessKeys(const QString& caption);
// The access key of a caption (the letter after the first single "&"), upper-case; null when none.
QChar AccessKey(const QString& caption);

}  // namespace numaris::shell
