#pragma once
// The AKTDATA export of a developer installation: every newly stored draw, extra-lottery result and
// set of payouts as one comma-separated line in a text file of its kind in the folder AKTDATA of the
// data folder.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace numaris::draws {

// The name of the file of `kind` (1 class payouts, 2 draw, 3 lottery numbers and Superzahl, 4 lottery
// payout) for draw 1 (A) or 2 (B) of the current game, e.g. SA49QUOS.GER, MB49HISM.GER, SG77HISS.GER.
QString AktDataFileName(int16_t kind, int16_t draw);
// The line of `kind` without its line end; empty when the kind is not written for this game (kinds
// 3 and 4 outside the number ranges that have the extra lotteries).
QString AktDataLine(int16_t kind, int16_t draw);

// Where a new line goes in a file holding `content`: just behind the CR LF of the last line that has
// a character of 32 or more; trailing control bytes there are overwritten. `prefix` is a CR LF when
// that last line ends without one (or with a lone LF or CR), so the new line never joins it.
struct AktDataPosition {
    qint64 offset = 0;
    QByteArray prefix;
};
AktDataPosition aktDataPosition(const QByteArray& content);

// Appends the line of `kind` to its file (created, like the folder, when missing). Only in developer
// mode. A file that cannot be opened or written gives a FEHLER message naming it; the entry goes on.
void AppendAktData(int16_t kind, int16_t draw = 1);

}  // namespace numaris::draws
