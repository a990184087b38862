/*
 * Converts numbers to and from fixed-width character fields and checks the unpacked ones against
 * the game's number range. Packing walks elements from 1 upward and joins the encoded fields
 * without separators, so unpacking relies on the same width, count and order. Tip numbers run game
 * by game, draws as one list. When a range check fails, both unpackers go through
 * ReportBadNumbers, which leaves its text in the shared message lines and shows it, and then or
 * beforehand the bad numbers are cleared.
 */
#include "core/packed.h"

#include <algorithm>
#include <limits>

#include "core/calendar.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

int fieldWidth(int16_t width) {
    return width == 2 ? 2 : 1;
}

// Reading past the end gives 0, so a text that is too short decodes to zeros and does not fail.
int codeAt(const QString& text, qsizetype index) {
    if (index < 0 || index >= text.size()) return 0;
    return rt::Asc(text.mid(index, 1));
}

bool isBlankOrFiller(const QString& field) {
    return std::all_of(field.begin(), field.end(),
                       [](QChar c) { return c == u' ' || rt::Asc(QString(c)) == kPackedFillerCode; });
}

// The game's cell in rows, growing the rows to hold the position.
int16_t& cell(TipRows& rows, int position, int game) {
    // Position 5 in empty rows grows them to six zero-filled entries. A later call that grows the
    // rows again invalidates the returned reference, so use it at once.
    if (rows.size() <= static_cast<size_t>(position)) rows.resize(static_cast<size_t>(position) + 1, {});
    return rows[static_cast<size_t>(position)][static_cast<size_t>(game)];
}
int16_t cellValue(const TipRows& rows, int position, int game) {
    if (position < 0 || static_cast<size_t>(position) >= rows.size()) return 0;
    return rows[static_cast<size_t>(position)][static_cast<size_t>(game)];
}

constexpr int kMaxGame = 14;  // games 1..14 of TipRows

// Keeps the game number inside the 15 columns of TipRows, whose column 0 is not used, whatever
// GamesPerTicket holds.
int gamesToWalk() {
    return std::clamp<int>(state().GamesPerTicket, 0, kMaxGame);
}

template <class T>
void unpackDraw(const QString& text, std::span<T> array, int count, int16_t width, bool check) {
    State& s = state();
    const int w = fieldWidth(width);
    // Element 0 is not filled, so a span of 7 takes at most 6 numbers; an empty span gives -1 and
    // the loops do not run.
    const int n = std::min<int>(count, static_cast<int>(array.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const QString field = text.mid(static_cast<qsizetype>(i - 1) * w, w);
        array[static_cast<size_t>(i)] = static_cast<T>(DecodeLongNumber(field, width));
    }
    if (!check) return;

    bool bad = false;
    // At width 1 a blank decodes to 32, which can pass the range test below, so blank fields need
    // a test of their own. It is left out while CommandId is 0.
    if (n >= 1 && core::state().CommandId != 0 && isBlankOrFiller(text.mid(0, w)) &&
        isBlankOrFiller(text.mid(1, w)))
        bad = true;
    for (int i = 1; i <= n; ++i) {
        if (i == s.DrawnNumberCount) continue;  // the Zusatzzahl may be 0
        const T v = array[static_cast<size_t>(i)];
        if (v <= 0 || v > s.HighestNumber) bad = true;
    }
    if (!bad) return;

    const int shown = std::min<int>(s.NumbersPerGame, n);
    for (int i = 1; i <= shown; ++i) {
        // The report takes its number row from TicketRows, so the bad draw is copied into game 1
        // there before its own numbers are cleared. Clamping keeps 32-bit values from wrapping.
        cell(s.TicketRows, i, 1) = static_cast<int16_t>(
            std::clamp<int64_t>(array[static_cast<size_t>(i)], std::numeric_limits<int16_t>::min(),
                                std::numeric_limits<int16_t>::max()));
        array[static_cast<size_t>(i)] = 0;
    }
    // ReportBadNumbers switches this mode off only while the row text is formatted; here it is off
    // for the whole report, message included, and then put back.
    const bool evaluating = core::state().DrawEvaluationMode;
    core::state().DrawEvaluationMode = false;
    ReportBadNumbers(1, 1, s.NumbersPerGame);
    core::state().DrawEvaluationMode = evaluating;
}

}  // namespace

// At width 2, 300 (0x012C) becomes the codes 44 and 1, and -2 becomes 254 and 255. At width 1 only
// the low byte survives, so 300 is stored as 44.
QString EncodeNumber(int16_t width, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    QString out(rt::Chr(bits & 0xFF));
    if (fieldWidth(width) == 2) out += rt::Chr(bits >> 8);
    return out;
}

QString EncodeLongNumber(int16_t width, int32_t value) {
    return EncodeNumber(width, rt::CInt(value));
}

// Reverses EncodeNumber: codes 44 and 1 give 1 x 256 + 44 = 300, and 254 and 255 give 65534, which
// reads as -2 in 16 bits. Width 1 has no sign, so a stored -1 comes back as 255.
int16_t DecodeNumber(const QString& text, int16_t width) {
    const int low = codeAt(text, 0);
    if (fieldWidth(width) == 1) return static_cast<int16_t>(low);
    const int high = codeAt(text, 1);
    return static_cast<int16_t>(static_cast<uint16_t>(high * 256 + low));
}

int32_t DecodeLongNumber(const QString& text, int16_t width) {
    return DecodeNumber(text, width);
}

QString HexPad(int32_t value, int width) {
    // -1 gives "FFFF". Digits beyond the width are kept, so 0x12345 at width 4 still has five.
    const uint32_t bits = value < 0 ? static_cast<uint32_t>(value) & 0xFFFFu : static_cast<uint32_t>(value);
    const QString hex = QString::number(bits, 16).toUpper();
    return hex.size() < width ? QString(width - hex.size(), u'0') + hex : hex;
}

int16_t IsBlankOrSame(const QString& text, const QString& other) {
    const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
    return rt::flag(blank || text == other);
}

// Stops at the end of the array, so the text is shorter than count fields when the array holds
// fewer elements.
QString PackIntArray(std::span<const int16_t> array, int count, int16_t width) {
    QString out;
    for (int i = 1; i <= count && static_cast<size_t>(i) < array.size(); ++i)
        out += EncodeNumber(width, array[static_cast<size_t>(i)]);
    return out;
}

QString PackLongArray(std::span<const int32_t> array, int count, int16_t width) {
    QString out;
    for (int i = 1; i <= count && static_cast<size_t>(i) < array.size(); ++i)
        out += EncodeLongNumber(width, array[static_cast<size_t>(i)]);
    return out;
}

// Positions that the rows lack are written as 0, so the length depends only on games, positions
// and width, and each game starts at a fixed place.
QString PackTipArray(const TipRows& rows, int positions, int16_t width) {
    QString out;
    const int games = gamesToWalk();
    for (int g = 1; g <= games; ++g)
        for (int p = 1; p <= positions; ++p) out += EncodeNumber(width, cellValue(rows, p, g));
    return out;
}

void UnpackTipNumbers(const QString& text, TipRows& rows, int positions, int16_t width) {
    State& s = state();
    const int w = fieldWidth(width);
    const bool standardOnly = core::state().PrintStandardMode || core::state().StandardGameMode;
    const int games = gamesToWalk();
    qsizetype at = 0;
    for (int g = 1; g <= games; ++g) {
        // In the standard modes only games marked 1 in FilledGames are decoded; the others are set
        // to 0.
        const bool decode = !standardOnly || s.FilledGames[static_cast<size_t>(g)] == 1;
        bool bad = false;
        // The text position advances for skipped games too. With 6 positions at width 1, game 3
        // starts at character 12 whether or not game 2 was decoded.
        for (int p = 1; p <= positions; ++p, at += w) {
            if (!decode) {
                cell(rows, p, g) = 0;
                continue;
            }
            const int16_t v = DecodeNumber(text.mid(at, w), width);
            cell(rows, p, g) = v;
            // Zero is accepted here, unlike in a draw.
            if (v < 0 || v > s.HighestNumber) bad = true;
        }
        if (!bad) continue;
        ReportBadNumbers(0, static_cast<int16_t>(g), static_cast<int16_t>(positions));
        // Leaving here keeps the bad game's numbers in the rows, and later games keep what the
        // rows held before.
        if (s.ContinueFlag == 0) return;
        for (int p = 1; p <= positions; ++p) cell(rows, p, g) = 0;
    }
}

void UnpackDrawNumbers(const QString& text, std::span<int16_t> array, int count, int16_t width, bool check) {
    unpackDraw(text, array, count, width, check);
}

void UnpackNumbers32(const QString& text, std::span<int32_t> array, int count, int16_t width, bool check) {
    unpackDraw(text, array, count, width, check);
}

// Callers read ContinueFlag afterwards if they need the user's answer; nothing is cleared here.
void ReportBadNumbers(int16_t kind, int16_t game, int16_t count) {
    State& s = state();
    const QString word = kind == 1 ? QStringLiteral("Ziehungs") : QStringLiteral("Spiel");
    QString line1 = QStringLiteral("Unzulässige ") + word + QStringLiteral("zahlen in Woche ") +
                    s.CurrentWeekDigits + u'/' + shownYearText(s.CurrentYearDigits);
    if (kind != 1) line1 += QStringLiteral(", Spiel") + rt::Str(game);
    if (s.DoubleDrawGame) {
        const QString letter = s.CurrentDrawNo == 2 ? QStringLiteral("B") : QStringLiteral("A");
        line1 += QStringLiteral(" in ") + (GetDrawWord() + u' ' + letter).toUpper();
    }
    line1 += u'!';

    const bool evaluating = core::state().DrawEvaluationMode;
    core::state().DrawEvaluationMode = false;
    const QString row = required(packedHooks().FormatTipRowText, "FormatTipRowText")(game, count);
    core::state().DrawEvaluationMode = evaluating;

    s.MessageLines[1] = line1;
    s.MessageLines[2] = row;
    s.MessageLines[3] = QStringLiteral("Bitte ") + word + QStringLiteral("zahlen korrrigieren");

    UpdateCommandTitle(-1);
    ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 2, -1);
}

}  // namespace numaris::core
