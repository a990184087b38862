/*
 * Builds the bytes of small system files, stores them below the data folder and prepares the game
 * state for them. In text form a number takes two characters and a comma stands between numbers;
 * in binary form it takes one byte. Header records are padded to the length of a row.
 */
#include "support/system_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/game.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "support/game_setup.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/system_dirs.h"

namespace numaris::test {

QString writeDataFile(const QString& stored, const QByteArray& bytes) {
    const QString path = rt::resolvePath(stored);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(bytes);
    return path;
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray readDataFile(const QString& stored) {
    QFile f(rt::resolvePath(stored));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Longer text is cut, so the length is exact: w = 6 gives 17 characters and CR LF, as long as a
// textRow of six numbers.
QByteArray textRecord(const QByteArray& text, int w) {
    return text.leftJustified(3 * w - 1, ' ', true) + "\r\n";
}

QByteArray binaryRecord(const QByteArray& text, int w) {
    return text.leftJustified(w, ' ', true);
}

QByteArray textRow(std::initializer_list<int> numbers) {
    QByteArray out;
    for (int n : numbers) {
        if (!out.isEmpty()) out += ',';
        out += QByteArray::number(n).rightJustified(2, ' ');
    }
    return out + "\r\n";
}

QByteArray binaryRow(std::initializer_list<int> numbers) {
    QByteArray out;
    // One byte per number, so values must lie within 0 to 255 to survive.
    for (int n : numbers) out += char(n);
    return out;
}

QByteArray textSystem(const QByteArray& type, const QByteArray& range, const QByteArray& selection,
                      const QByteArray& count, int w, int rows) {
    QByteArray out =
        textRecord(type, w) + textRecord(range, w) + textRecord(selection, w) + textRecord(count, w);
    QByteArray row;
    for (int i = 1; i <= w; ++i) {
        if (i > 1) row += ',';
        row += QByteArray::number(i).rightJustified(2, ' ');
    }
    row += "\r\n";
    for (int r = 0; r < rows; ++r) out += row;
    return out;
}

void enterSystemGame(int16_t country, int16_t gameType, int16_t systemIndex) {
    systems::InitPatternTables();
    systems::InitSystemTables(QString());
    enterCountry(country);
    auto& c = core::state();
    c.GameForm = 1;
    core::SetGameFormFlags();
    c.NumbersPerGame = 6;
    c.GameType = gameType;
    c.SystemIndex = systemIndex;
    // Takes no arguments and so depends on the state filled above; it has to come last.
    systems::SetSpielformSystem();
}

}  // namespace numaris::test
