#pragma once
// Games, rule eras, draws and ticket rows for the tests of the win evaluation.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace numaris::test {

enum class Era {
    NewLotto,      // Lotto am Samstag, NRW, 2026
    OldLotto,      // the same in 1990, a draw evaluation (the Zusatzzahl counts)
    EarlyLotto,    // 1956 week 24: the draw counts no Zusatzzahl
    NewAuswahl,    // Auswahlwette, NRW, 2026
    OldAuswahl,    // Auswahlwette, 1995
    Austria,       // Lotto 6 aus 45
    Poland,        // Lotto 6 aus 49 without Zusatzzahl
    SwissTotoNew,  // TOTO-X from 1996 week 25: six numbers drawn
    SwissTotoOld,  // TOTO-X before
};
const char* eraName(Era e);
inline constexpr Era kAllEras[] = {Era::NewLotto,   Era::OldLotto,     Era::EarlyLotto,
                                   Era::NewAuswahl, Era::OldAuswahl,   Era::Austria,
                                   Era::Poland,     Era::SwissTotoNew, Era::SwissTotoOld};

// Makes the era's game and week current with the rules of that week (SetRulesForDrawWeek,
// CheckZusatzzahlDraw); game type 1 (gameType 2 = Vollsystem, 3 = VEW, 4 = Kombi-Plus with
// systemIndex). GamesPerTicket 1.
void enterEra(Era era, int16_t gameType = 1, int16_t systemIndex = 1);
// The draw into CurrentRow: the numbers, then the Zusatzzahl at NumbersPerGame + 1 (when drawn).
void setDraw(std::initializer_list<int> numbers, int zusatzzahl = 0);
void setDraw(const std::vector<int>& numbers, int zusatzzahl);
// Row `row` (1..14) of TicketRows; GamesPerTicket is raised to the row.
void setRow(int row, const std::vector<int>& numbers);
// The ticket's lottery number (Factor3 with ThirdMarker 12345) and the drawn Superzahl of draw 1.
void setTicketNumber(double number);
void setDrawnSuperzahl(int digit);

}  // namespace numaris::test
