#pragma once
// The current country and game: country parameters and limits, game forms and types, the selection
// of a game form, and the names of the per-game data files. All results land in core::state().
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/slots.h"

namespace numaris::core {

inline constexpr int16_t kCountryBayern = 2;
inline constexpr int16_t kCountrySaarland = 12;
inline constexpr int16_t kCountryAustria = 17;
inline constexpr int16_t kCountryPoland = 18;
inline constexpr int16_t kCountrySwitzerland = 19;
inline constexpr int16_t kCountryEuroLotto = 20;

// GameHooks and gameHooks(): core/slots.h.

// Bounds a country number to 1..20 (outside values become 1).
int16_t BoundedCountry(int16_t country);

// Country flags of CountryNumber; returns true for Österreich and Schweiz.
bool SetCountryFlags();
void SetOnlineTicketMode();
void SetOnlineForCountry(int16_t country);
// All country parameters and flags for CountryNumber. A number outside 1..20 is replaced by 1.
void SetCountryGameParams();
// The Polen and extra-lottery flags of CountryNumber; the extra-lottery options from WinParRecord.
void SetExtraLotteryFlags();
// Fills the game-form and game-type tables; visible[1..GameFormCount] = true, the rest false.
void SetupGameForms(std::array<bool, 5>& visible);
void SetCountryFileExt();
void SetNumberKindName();
void SetGameFormFlags();
bool IsGameTypeOpen(int16_t gameForm);
// Makes (form, type) current. A form outside 1..GameFormCount or a type outside 1..GameTypeLimit
// (the Glücksspirale type aside) is bounded into its range.
void SelectGameForm(int16_t gameForm, int16_t gameType);
// Game type = itemIndex + 1; `menuFlag` true also updates the menu entries of the play forms.
void SelectGameType(int16_t itemIndex, int16_t menuFlag = 0);
void SelectSystem(int16_t itemIndex);
void SelectTipCountLimits();
// GamesPerTicket from the games field and the marker of the current ticket-week record.
void SetGamesPerTicket(int16_t gamesField, int16_t weekRecordMarker);

// "LO" + NumberRange + kind + GameFormLetter + CountryFileExt, e.g. LO49HISS.GER.
QString GetDataFileName(const QString& kind);
// With StateFileNames the last two characters of a ticket data file name (or path) become
// CountryNumberText: LO49STDS.GER -> LO49STDS.G10 in Nordrhein-Westfalen.
QString withStateNumber(const QString& name);
// The switches "/ML" and "/LZ" of the start-up.
bool stateFileSwitch();
bool ticketStateSwitch();

// CurrentFileName for the ticket paths: TicketFolder & ParFilePath while preferred numbers are
// edited, else TipFilePath; unless keepFlag is -1 every TicketFolder is removed from it.
QString SetTicketPath(int16_t keepFlag, const QString& parFilePath, const QString& tipFilePath,
                      const QString& ticketFolder, bool preferredNumbersMode);

// ExtraLotteryName and ExtraLotteryActive for the current country and extra lotteries.
void GetExtraNumberCaption();
// 0 below 1, else at most the number of `digits` nines.
int32_t ClampToDigits(int32_t value, int16_t digits);

}  // namespace numaris::core
