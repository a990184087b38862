#pragma once
// The draw histories an installation ships: Lotto am Samstag of the German states (LO49HISS.GER)
// and Lotto in Österreich (LO45HISS.AUS), made from the draw lists compiled into the program, each
// with an empty payout history beside it.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::draws {

struct ShippedGame {
    QString resource;  // the draw list
    QString hisName, quoName;
    int16_t highestNumber = 49;
    bool withZusatzzahl = false;  // the list's seventh number is the Zusatzzahl, else the Superzahl
    bool austria = false;
};
const ShippedGame& germanSaturdayGame();
const ShippedGame& austrianGame();

// Both files of a game built from a draw list ("date,n1..n6,extra" with ISO dates): one record per
// week from the first draw's week to the last one's, a week without a draw left blank. False, with
// the reason in *error, for a row that is no draw of the game or a second draw for one week.
bool BuildShippedHistory(const ShippedGame& game, const QByteArray& list, QByteArray& his, QByteArray& quo,
                         QString* error = nullptr);

// The shipped file that could not be made, with the run-time number of the failure.
struct ShippedFileFailure {
    QString path;
    int number = 0;
};

// Writes the histories that are missing from the data folder; existing files stay as they are.
// False when a file cannot be written (that file in *failure).
bool InstallShippedHistories(QString* error = nullptr, ShippedFileFailure* failure = nullptr);

}  // namespace numaris::draws
