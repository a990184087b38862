#pragma once
// Win classes: the hits of one evaluated row into a win-class index (WinClassIndex) and back, under
// the rule era of the draw week being evaluated, with the ticket's Superzahl.
//
// The class of a row depends on few inputs: its main hits, whether the Zusatzzahl marks it, and a
// handful of rule values that are fixed for one draw. ClassTable holds that mapping for the draw
// (without the Superzahl step, which may ask), so that the row loops look the class up.
#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace numaris::draws {

// Rule values for the current draw week; the result is ZusatzMarkHits. Also sets SuperzahlHit.
int16_t InitWinClassRules();

// The class index of a row (1..14) with signed hits (negative: the Zusatzzahl marks the row);
// `hits` gets the absolute hit count. May ask for the ticket's Superzahl; the caller tests
// ContinueFlag afterwards.
int16_t GetWinClass(int16_t row, int16_t signedHits, int16_t& hits);
// Adds 1 to the slot of the row's class in `counts` (slots out of range are left alone). A caller
// sets LotteryKind to -1 before its first call of a run.
void CountWinClass(int16_t signedHits, int16_t hits, std::span<int32_t> counts);
// -1 when the ticket's Superzahl equals the drawn one.
int16_t CheckSuperzahlHit();
// Asks for the ticket's lottery number through the Spiel 77 dialog in its ticket form.
void EnterTicketSuperzahl();
// -1 when the week's draw counts a Zusatzzahl; sets ZusatzzahlDrawn and DrawSize.
int16_t CheckZusatzzahlDraw();
// The hits and the suffix text of a class index, for listings.
void DecodeWinClass(int16_t index, int16_t& hits, QString& suffix);

// ---- the class of a row as a table --------------------------------------------------------------

struct ClassTable {
    // [hits 0..15]: the index without and with the Zusatzzahl marking the row; raisedByZ: the
    // Zusatzzahl raised the class (RowWithZusatzzahl).
    std::array<int8_t, 16> plain{}, withZ{};
    std::array<bool, 16> raisedByZ{};
    // 6 hits go through GetWinClass itself (the Superzahl step may apply).
    bool superzahlStep = false;
    bool gluecksspirale = false;

    int16_t index(int hits, bool z) const {
        return static_cast<int16_t>((z ? withZ : plain)[static_cast<size_t>(hits & 15)]);
    }
};
// The table for the rule values in force (InitWinClassRules, FullSystemClasses, KombiSystemRows, the
// game type and era). Building it has no side effects.
ClassTable BuildClassTable();
// Whether the Superzahl step of GetWinClass applies to 6 hits under the current modes.
bool SuperzahlStepApplies();

}  // namespace numaris::draws
