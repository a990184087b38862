/*
 * Holds the visibility, enabled state and caption of every menu item touched so far, and applies
 * the rules that derive them from the game and the options. An item enters the map the first time
 * it is asked for, with its design values, and the setters and rules then change that entry.
 * Changes to existing items are reported to the main window, if there is one, which reads the new
 * state from the model. Items are addressed by menu name and index or by command id, and the id is
 * first translated into a menu position.
 */
#include "core/menu_state.h"

#include "core/commands.h"
#include "core/slots.h"
#include "core/state.h"

namespace numaris::shell {

namespace {

// System sub-menus are recognised by name alone: "SpielType" in front and one of three endings.
// Their items have no design entry, so menuItem creates them hidden.
bool isSystemMenu(const QString& menu) {
    return menu.startsWith(QLatin1String("SpielType")) &&
           (menu.endsWith(QLatin1String("Sys")) || menu.endsWith(QLatin1String("Vew")) ||
            menu.endsWith(QLatin1String("Kombi")));
}

// Without a main window the model still changes; only the notification is skipped.
void changed() {
    if (MainView* v = mainView()) v->MenuStateChanged();
}

void layoutTools() {
    if (MainView* v = mainView()) v->LayoutToolBar();
}

}  // namespace

MenuState& menuState() {
    static MenuState s;
    return s;
}

// Even a plain query stores the item in the map. An unknown menu or index returns nullptr and
// stores nothing. The pointer stays valid while other items are added, because std::map does not
// move its nodes, but MenuState::reset() invalidates it.
MenuItemState* menuItem(const QString& menu, int index) {
    auto& items = menuState().items;
    const auto key = std::make_pair(menu, index);
    if (auto it = items.find(key); it != items.end()) return &it->second;
    const MenuDef* def = findMenu(menu);
    if (!def) return nullptr;
    MenuItemState st;
    if (isSystemMenu(menu)) {
        if (index < 0 || index >= kSystemMenuItems) return nullptr;
        st.visible = false;
    } else {
        const MenuItemDef* item = def->item(index);
        if (!item) return nullptr;
        st.visible = item->visible;
        st.caption = item->caption;
        // What the start decided stays until a rule sets it.
        const core::State& c = core::state();
        // Only menus that run their own commands look up MenuItemVisible; it is keyed by position
        // id and overrides the design visibility.
        if (runsOwnCommands(*def)) {
            const auto v = c.MenuItemVisible.find(positionId(*def, index));
            if (v != c.MenuItemVisible.end()) st.visible = v->second;
        }
    }
    return &items.emplace(key, st).first->second;
}

MenuItemState* menuItemOfId(int16_t id) {
    // By position, so that separators are reached too; menus that borrow ids have none of their own.
    for (const MenuDef& m : menuTable()) {
        if (!runsOwnCommands(m) || m.group == 0) continue;
        // A separator matches by position alone, while a normal item must also carry the id as its
        // command id.
        for (const MenuItemDef& it : m.items)
            if (positionId(m, it.index) == id && (it.separator || it.commandId == id))
                return menuItem(m.name, it.index);
    }
    return nullptr;
}

// The three getters treat a missing item as hidden, disabled and without caption.
bool menuVisible(const QString& menu, int index) {
    const MenuItemState* m = menuItem(menu, index);
    return m && m->visible;
}
bool menuEnabled(const QString& menu, int index) {
    const MenuItemState* m = menuItem(menu, index);
    return m && m->enabled;
}
QString menuCaption(const QString& menu, int index) {
    const MenuItemState* m = menuItem(menu, index);
    return m ? m->caption : QString();
}

void setMenuVisible(const QString& menu, int index, bool visible) {
    if (MenuItemState* m = menuItem(menu, index)) {
        m->visible = visible;
        // The mark tells the window that a rule decided the visibility; enabled states have no
        // such mark.
        m->visibilitySet = true;
        changed();
    }
}
void setMenuEnabled(const QString& menu, int index, bool enabled) {
    if (MenuItemState* m = menuItem(menu, index)) {
        m->enabled = enabled;
        changed();
    }
}
void setMenuCaption(const QString& menu, int index, const QString& caption) {
    if (MenuItemState* m = menuItem(menu, index)) {
        m->caption = caption;
        m->captionSet = true;
        changed();
    }
}
void setIdEnabled(int16_t id, bool enabled) {
    if (MenuItemState* m = menuItemOfId(id)) {
        m->enabled = enabled;
        changed();
    }
}
void setIdVisible(int16_t id, bool visible) {
    if (MenuItemState* m = menuItemOfId(id)) {
        m->visible = visible;
        m->visibilitySet = true;
        changed();
    }
}
bool idEnabled(int16_t id) {
    const MenuItemState* m = menuItemOfId(id);
    return m && m->enabled;
}
bool idVisible(int16_t id) {
    const MenuItemState* m = menuItemOfId(id);
    return m && m->visible;
}

// Switches the items that need a ticket, then runs the narrower rules, which have the last word on
// the ids they share with this one.
void EnableTicketMenus(bool flag) {
    const core::State& c = core::state();
    for (int16_t id : {2002, 2003, 2009, 2011, 3002, 3004, 4003, 4025, 4013, 4015, 4018})
        setIdEnabled(id, flag);
    setIdEnabled(4006, flag || c.PlayExtraLottery1);
    // The letter lists are for a developer installation only.
    setIdEnabled(4012, flag && c.DeveloperMode);
    setIdEnabled(4014, flag && c.DeveloperMode);
    setMenuVisible(QStringLiteral("TopLevel"), 4, flag);
    setMenuEnabled(QStringLiteral("BearbeitenSub"), 7, flag);
    setMenuEnabled(QStringLiteral("BearbeitenSub"), 8, flag);
    UpdateCommandMenus();
    EnableFilterTools(flag);
    // The buttons and the place of GroupCommand follow the game in the tool-bar layout.
    layoutTools();
}

// Sets 4006 and 4018 from the quota option, whatever they held before; 4018 stays off for the
// Glücksspirale game in any case.
void UpdateCommandMenus() {
    const core::State& c = core::state();
    setIdEnabled(4006, c.AskQuotasOption);
    setIdEnabled(4018, c.AskQuotasOption && !c.GluecksspiraleGame);
    layoutTools();
}

void EnableFilterMenus(bool flag) {
    for (int16_t id : {2013, 2014, 5013}) setIdEnabled(id, flag);
    layoutTools();
}

void EnableFilterTools(bool flag) {
    // Without ExtendedFunctions 2013 and 2014 keep their present state; they are not switched off.
    if (!core::state().ExtendedFunctions) return;
    setIdEnabled(2013, flag);
    setIdEnabled(2014, flag);
}

void ShowStatistikMenus(bool flag) {
    const core::State& c = core::state();
    const bool history = c.DrawHistoryAvailable;
    // Without a draw history and outside PolandOrEuroActive nothing changes. `flag` matters only
    // when there is no history: then 5003 to 5008 are hidden and 5009 to 5011 follow it.
    if (!(c.PolandOrEuroActive || history)) return;
    for (int16_t id = 5003; id <= 5008; ++id) setIdVisible(id, history);
    for (int16_t id = 5009; id <= 5011; ++id) setIdVisible(id, history || flag);
    for (int16_t id : {5012, 5013}) setIdVisible(id, c.ExtendedFunctions && (history || flag));
}

// Covers the items from `first` up to 14; a negative start counts as 0, and one above 14 does
// nothing.
void ShowGameFormMenus(int16_t first, bool visible) {
    for (int i = std::max<int>(first, 0); i <= 14; ++i)
        setMenuVisible(QStringLiteral("Spielmode"), i, visible);
}

// NextMenuVisible and NextMenuCaption must be set before the call. A hidden item keeps its old
// caption.
void SetMenuItem(const QString& menu, int index) {
    const MenuState& ms = menuState();
    MenuItemState* m = menuItem(menu, index);
    if (!m) return;
    m->visible = ms.NextMenuVisible;
    m->visibilitySet = true;
    if (ms.NextMenuVisible) {
        m->caption = ms.NextMenuCaption;
        m->captionSet = true;
    }
    changed();
}

// Swaps one word in the current caption, so repeating a call changes nothing more, and a caption
// without that word keeps its text.
void SwapOwnHistoric(int16_t index, bool historic) {
    const QString menu = QStringLiteral("CompareSublis");
    MenuItemState* m = menuItem(menu, index);
    if (!m) return;
    if (historic)
        m->caption.replace(QStringLiteral("eigenen"), QStringLiteral("historischen"));
    else
        m->caption.replace(QStringLiteral("historischen"), QStringLiteral("eigenen"));
    m->captionSet = true;
    changed();
}

void ShowStatistikItems(bool visible, bool upToTables) {
    // The last index is inclusive, so 14 items are switched with upToTables and three without.
    const int last = upToTables ? 13 : 2;
    for (int i = 0; i <= last; ++i) setMenuVisible(QStringLiteral("StatistikSub"), i, visible);
}

void ShowSyndicateItems(int16_t first, int16_t last, bool visible) {
    for (int i = first; i <= last; ++i) setMenuVisible(QStringLiteral("Partnershipsub"), i, visible);
}

}  // namespace numaris::shell
