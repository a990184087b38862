#pragma once
// Packed number strings: numbers stored in fixed-width text fields, one character per number (its low
// byte) or two (low byte first, then the high byte of the signed 16-bit value). Character codes are
// those of the Windows character set; an unused position holds the character of code 250.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/slots.h"

namespace numaris::core {

inline constexpr int kPackedFillerCode = 250;

// The games of a ticket as the shared state holds them: rows[position][game].
using TipRows = std::vector<std::array<int16_t, 15>>;

// Width 2 gives two characters, any other width one.
QString EncodeNumber(int16_t width, int16_t value);
// The value is first brought into the 16-bit range (values beyond it saturate).
QString EncodeLongNumber(int16_t width, int32_t value);
// Width 1: the code of the first character; width 2: the signed 16-bit value of second x 256 + first.
// Missing characters count as code 0.
int16_t DecodeNumber(const QString& text, int16_t width);
int32_t DecodeLongNumber(const QString& text, int16_t width);

// Hexadecimal digits (16-bit two's complement for negative values), left-padded with "0".
QString HexPad(int32_t value, int width);
// -1 when the text is empty or only blanks, or equals `other`.
int16_t IsBlankOrSame(const QString& text, const QString& other);

// Elements 1..count, each encoded with the width, in index order.
QString PackIntArray(std::span<const int16_t> array, int count, int16_t width);
QString PackLongArray(std::span<const int32_t> array, int count, int16_t width);
// Games 1..GamesPerTicket, each as its positions 1..positions.
QString PackTipArray(const TipRows& rows, int positions, int16_t width);
// The reverse of PackTipArray: a game holding a number below 0 or above HighestNumber is reported and
// cleared; "&Abbrechen" stops the unpacking at that game.
void UnpackTipNumbers(const QString& text, TipRows& rows, int positions, int16_t width);
// Decodes count numbers into array[1..count]; with `check` a bad draw is reported and its numbers
// 1..NumbersPerGame are cleared.
void UnpackDrawNumbers(const QString& text, std::span<int16_t> array, int count, int16_t width, bool check);
void UnpackNumbers32(const QString& text, std::span<int32_t> array, int count, int16_t width, bool check);

// The notice about out-of-range numbers; kind 1 is a draw, anything else a game of a ticket. Line 2
// holds the game's numbers from TicketRows.
void ReportBadNumbers(int16_t kind, int16_t game, int16_t count);

// PackedHooks and packedHooks(): core/slots.h.

}  // namespace numaris::core
