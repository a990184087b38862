#pragma once
// The choice of the current game in the main window: the four game-form ribbons (with modifier
// keys for the game type and a pop-up menu of the systems) and the "Spiel&form" menu with its
// game-type and system sub-menus. Pop-up menus wait for the person through the interaction seam.
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace numaris::shell {

struct GameChoiceState {
    int16_t ClickModifiers = 0;                   // of the last ribbon mouse-down
    std::array<int16_t, 2> RibbonPressed{-1, 0};  // selected and last pressed ribbon, index + 1
    bool PopupOpen = false;
    bool TitleResetPending = false;
    bool RibbonChoicePending = false;
    bool SavedGameTypeChosen = false;
    QString PopupMenuTarget;
    std::unique_ptr<platform::Timer> MenuTimer;  // the 150 ms window after a game-type choice
    void reset();
};
GameChoiceState& gameChoice();

inline constexpr int kRibbonChoiceWindowMs = 150;

// Ribbon events (index 0..3 = game form 1..4; shiftState the VB shift value).
void RibbonMouseDown(int16_t index, int shiftState);
void ModeButtons_Click(int16_t index, int16_t value);
// The code picture over a ribbon: a Click on the ribbon with the opposite of its value.
void ModePictureClick(int16_t index);
void ChooseGameFromRibbon(int16_t index, int16_t form);
void RestoreModeButtons();
void SelectFirstGameForm();

// A game form, game type or system chosen in the "Spiel&form" menu.
void ChooseGameFromMenu(const QString& menuName, int16_t index);
void ChooseGameTypeFromMenu(int16_t index);
void ChooseSystemFromMenu(int16_t index, const QString& caption);
void SetTypePopupMenu(int16_t index);
void ShowTypePopupMenu(int16_t index, bool& chosen, int x, int y);
void CheckMenuSelected(bool& selected);
void CheckMenuSelected();
// Below ribbon `ribbon` (0..3): x = Left, y = (Top + Height) x 1.1 (twips).
void GetPopupPosition(int16_t ribbon, int& x, int& y);

// A shown item of a pop-up menu: its caption, its index in its own menu and, when it opens a
// sub-menu, the shown items of that sub-menu. A pop-up prompt carries its items as a PopupMenu in
// its context; the answer is the chosen item's index (int) or, for an item of a sub-menu, the path
// of indices to it from the top (QVariantList, one per level).
struct PopupItem {
    QString caption;
    int index = -1;
    bool subMenu = false;
    std::vector<PopupItem> items;
};
using PopupMenu = std::vector<PopupItem>;

// Shows menu `menu` as a pop-up at (x, y) and waits; the items first..last (-1: to the end) that are
// visible are offered. Returns the chosen item's index, -1 for none.
int ShowPopupMenu(const QString& menu, int x, int y, int first = 0, int last = -1);
// The same, right-aligned at the mouse (the prompt carries no place).
int ShowPopupMenuAtMouse(const QString& menu, int first = 0, int last = -1);

// Hides the "Spiel&form" entries from `first` on and says which of them were shown, so that
// ShowGameFormEntries brings back exactly those: entries the country never shows stay hidden.
std::vector<int> HideGameFormEntries(int16_t first);
void ShowGameFormEntries(const std::vector<int>& entries);
// Pops up the "Spiel&form" menu with its game-type and system sub-menus, as the main window shows
// them, at `place` (twips as ShowPopupMenu's; none: right-aligned at the mouse), and takes the item
// chosen as the clicks through the main window's menu take it. A form answered by its index alone
// is taken as that menu item. False when nothing was chosen.
bool ChooseGameFromFormPopup(const QVariant& place = QVariant());

}  // namespace numaris::shell
