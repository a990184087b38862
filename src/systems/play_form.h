#pragma once
// The play form of the current game: flags derived from GameType and GameForm, the system tables of
// the current game type, the current system, the games one tip plays and the play form's name.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// Derives the play-form flags; with showMenus also shows or hides the own-system menu items.
void SetSpielformFlags(bool showMenus);
// Flags, system tables, current system, PlayedRowCount, RowWidth and GamesPerBlock.
void SetSpielformSystem();
// Points SystemIndex at the system numbered SystemNumber; SystemNumber = -1 when there is none.
void FindSystemIndex();
// Recomputes PlayedRowCount.
void SetPlayedRowCount();
// The name of play form `gameType` (negative: the short form), with its leading blank.
QString GetSpielformName(int16_t gameType, bool inParentheses);
// The label of system `index` of the current game type (" 12", " 01"; empty for a normal game).
QString FormatSystemLabel(int16_t index);
// Shows or hides the main window's menu items that work on own system files.
void ShowOwnSystemMenus(bool visible);

// Fills the slots of core/slots.h that the play form serves (the game selection's system tables
// and flags, the command frame's play-form system).
void installSlots();

}  // namespace numaris::systems
