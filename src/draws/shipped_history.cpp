/*
 * Turns a draw list into the bytes of a history file and an empty payout file, and writes
 * whichever of the two the data folder lacks. InstallShippedHistories reads a game's list from the
 * program resources, BuildShippedHistory checks it row by row and keys the draws by week, and
 * putRecord places each draw at the record its week gives. Rows of other games are passed over,
 * but a bad row fails the build before anything of that game is written.
 */
#include "draws/shipped_history.h"

#include <QFile>
#include <QList>
#include <array>
#include <cstring>
#include <map>

#include "core/calendar.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "runtime/data_paths.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"

namespace numaris::draws {

namespace {

// The digit counts from this week on: in year 91, week 48 leaves the Superzahl at 0 and week 49
// keeps it.
constexpr int16_t kGermanSuperzahlYear = 91, kGermanSuperzahlWeek = 49;

// Draws of the Austrian list that took the place of a Sunday draw: (date, Sunday it replaced).
struct Replacement {
    // The Sunday may lie before or after the actual date, so a fixed offset would not do: 1
    // January 1987 maps three days forward, 3 January 1995 two days back.
    QDate date, sunday;
};
const std::array<Replacement, 6>& austrianReplacements() {
    static const std::array<Replacement, 6> table{{
        {QDate(1987, 1, 1), QDate(1987, 1, 4)},
        {QDate(1989, 12, 25), QDate(1989, 12, 24)},
        {QDate(1995, 1, 3), QDate(1995, 1, 1)},
        {QDate(1995, 12, 23), QDate(1995, 12, 24)},
        {QDate(2000, 12, 23), QDate(2000, 12, 24)},
        {QDate(2001, 12, 29), QDate(2001, 12, 30)},
    }};
    return table;
}

// The date whose draw week a row of the game takes; invalid for a row of another game.
QDate drawDateOf(const ShippedGame& game, const QDate& date) {
    const int day = date.dayOfWeek();  // 1 Monday .. 7 Sunday
    if (game.austria) {
        if (day == 7) return date;
        for (const auto& r : austrianReplacements())
            if (r.date == date) return r.sunday;
        return QDate();
    }
    if (day == 6 || day == 7) return date;
    // The holiday draws of the Sunday years take the week of the Sunday before.
    if (day == 1 || day == 2) return date.addDays(-day);
    // Monday has stepped back one day and Tuesday two, both to Sunday; Wednesday to Friday have no
    // week here and the caller skips them.
    return QDate();
}

struct Draw {
    int32_t year = 0, week = 0;
    std::array<uint8_t, 7> numbers{};
    int16_t superzahl = 0;
};

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Records count from 1, so record 3 of length n starts at byte 2n. The file grows with blanks as
// needed; length must be at least sizeof r, or the copy would run past the record.
template <class R>
void putRecord(QByteArray& file, int length, int64_t record, const R& r) {
    const qsizetype at = static_cast<qsizetype>((record - 1) * length);
    if (file.size() < at + length) file.resize(at + length, ' ');
    std::memcpy(file.data() + at, &r, sizeof r);
}

}  // namespace

const ShippedGame& germanSaturdayGame() {
    static const ShippedGame g{QStringLiteral(":/draws/de_lotto_6aus49.csv"),
                               QStringLiteral("LO49HISS.GER"),
                               QStringLiteral("LO49QUOS.GER"),
                               49,
                               false,
                               false};
    return g;
}

const ShippedGame& austrianGame() {
    static const ShippedGame g{QStringLiteral(":/draws/at_lotto_6aus45.csv"),
                               QStringLiteral("LO45HISS.AUS"),
                               QStringLiteral("LO45QUOS.AUS"),
                               45,
                               true,
                               true};
    return g;
}

// his and quo are assigned only after the whole list has passed, so a failed build leaves the
// caller's arrays as they were.
bool BuildShippedHistory(const ShippedGame& game, const QByteArray& list, QByteArray& his, QByteArray& quo,
                         QString* error) {
    std::vector<Draw> draws;
    std::map<int32_t, size_t> byWeek;  // year * 100 + week
    const QList<QByteArray> lines = list.split('\n');
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QByteArray line = lines[n].trimmed();
        if (line.isEmpty()) continue;
        const QString where = QStringLiteral("Zeile %1: ").arg(n + 1);
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != 8) return fail(error, where + QStringLiteral("keine Ziehung"));
        const QDate date = QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
        if (!date.isValid()) return fail(error, where + QStringLiteral("kein Datum"));
        const QDate drawDate = drawDateOf(game, date);
        if (!drawDate.isValid()) continue;  // a draw of another game
        Draw d;
        core::drawWeekOfDate(drawDate, d.year, d.week);
        uint64_t seen = 0;
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            const int v = fields[i + 1].toInt(&ok);
            // The range test comes first so that the shift stays below 64; seen holds one bit per
            // number and so catches a number repeated within the row.
            if (!ok || v < 1 || v > game.highestNumber || (seen >> v & 1u))
                return fail(error, where + QStringLiteral("Zahl außerhalb des Zahlenbereichs"));
            seen |= uint64_t{1} << v;
            d.numbers[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
        }
        const QByteArray extra = fields[7].trimmed();
        // An empty last field is accepted and leaves the Zusatzzahl or Superzahl at 0.
        if (!extra.isEmpty()) {
            bool ok = false;
            const int v = extra.toInt(&ok);
            if (game.withZusatzzahl) {
                if (!ok || v < 1 || v > game.highestNumber || (seen >> v & 1u))
                    return fail(error, where + QStringLiteral("Zusatzzahl außerhalb des Zahlenbereichs"));
                d.numbers[6] = static_cast<uint8_t>(v);
            } else {
                if (!ok || v < 0 || v > 9) return fail(error, where + QStringLiteral("keine Superzahl"));
                const bool superzahlEra = d.year > kGermanSuperzahlYear ||
                                          (d.year == kGermanSuperzahlYear && d.week >= kGermanSuperzahlWeek);
                if (superzahlEra) d.superzahl = static_cast<int16_t>(v);
            }
        }
        const int32_t key = d.year * 100 + d.week;
        // Two rows can meet here through drawDateOf, as when a replacement draw is listed beside
        // one on the Sunday it replaced.
        if (byWeek.count(key)) return fail(error, where + QStringLiteral("zweite Ziehung derselben Woche"));
        byWeek[key] = draws.size();
        draws.push_back(d);
    }
    if (draws.empty()) return fail(error, QStringLiteral("keine Ziehung"));
    // The ends come from the sorted map, not from the list's order, so the rows may stand in any
    // order.
    const Draw& first = byWeek.empty() ? draws.front() : draws[byWeek.begin()->second];
    const Draw& last = draws[byWeek.rbegin()->second];
    HistoryHeader h{};
    h.FirstWeek = static_cast<uint8_t>(first.week);
    h.FirstYear = static_cast<uint8_t>(first.year);
    h.FirstYearNew = static_cast<uint8_t>(first.year);
    h.FormatMarker = kDrawMarker;
    h.LastWeek = static_cast<uint8_t>(last.week);
    h.LastYear = static_cast<uint8_t>(last.year);
    const int32_t lastIndex = core::GetAbsWeek(last.year, first.year, last.week);
    h.LastIndex = static_cast<int16_t>(lastIndex);

    // The first two records carry the header and start as zeros; the resize adds blanks up to the
    // last draw's week, and weeks without a draw keep them.
    his = QByteArray(kHisRecordLength * 2, '\0');
    std::memcpy(his.data(), &h, sizeof h);
    his.resize(static_cast<qsizetype>(lastIndex + 3 - first.week) * kHisRecordLength, ' ');
    for (const Draw& d : draws) {
        HisRecord r{};
        r.Week = static_cast<uint8_t>(d.week);
        r.Year = static_cast<uint8_t>(d.year);
        r.Marker = kDrawMarker;
        std::memcpy(r.DrawA, d.numbers.data(), sizeof r.DrawA);
        r.SuperzahlDigits = d.superzahl;
        // Index first.week maps to record 3, right behind the header; a draw with index first.week
        // + 5 goes to record 8.
        putRecord(his, kHisRecordLength, core::GetAbsWeek(d.year, first.year, d.week) + 3 - first.week, r);
    }

    quo = QByteArray(kQuoRecordLength * 3, '\0');
    std::memcpy(quo.data(), &h, sizeof h);
    QuoRecord q{};
    q.Week = h.FirstWeek;
    q.Year = h.FirstYear;
    putRecord(quo, kQuoRecordLength, 3, q);
    return true;
}

bool InstallShippedHistories(QString* error, ShippedFileFailure* failure) {
    for (const ShippedGame* game : {&germanSaturdayGame(), &austrianGame()}) {
        const QString hisPath = rt::resolvePath(game->hisName);
        const QString quoPath = rt::resolvePath(game->quoName);
        const bool hisMissing = !rt::fileExists(hisPath);
        const bool quoMissing = !rt::fileExists(quoPath);
        if (!hisMissing && !quoMissing) continue;
        QFile resource(game->resource);
        if (!resource.open(QIODevice::ReadOnly)) return fail(error, game->resource);
        QByteArray his;
        QByteArray quo;
        // failure is filled in just for a file that cannot be written; an unreadable resource or a
        // rejected list reports through error alone.
        if (!BuildShippedHistory(*game, resource.readAll(), his, quo, error)) return false;
        const auto failed = [error, failure](const QString& path, const QString& text, int number) {
            if (error) *error = path + QStringLiteral(": ") + text;
            // A zero from the error lookup is replaced, so a reported failure never carries number
            // 0.
            if (failure) *failure = ShippedFileFailure{path, number != 0 ? number : 57};
            return false;
        };
        const auto write = [&failed](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            // NewOnly refuses a file that appeared since the check above instead of overwriting
            // it.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return failed(path, f.errorString(), rt::FileErrorNumber(f.error(), QFile::exists(path)));
            const int injected = rt::injectedRecordFault(path, rt::RecordOp::Write, 1);
            // The flush counts too, since buffered bytes may fail only when they are handed to the
            // system.
            if (injected == 0 && f.write(bytes) == bytes.size() && f.flush()) return true;
            // Text and number are read before close and remove, which can replace the file's error
            // state.
            const QString text = injected != 0 ? rt::ErrorText(injected) : f.errorString();
            const int number = injected != 0 ? injected : rt::FileErrorNumber(f.error(), true);
            f.close();
            f.remove();  // never a half-written history
            return failed(path, text, number);
        };
        if (hisMissing && !write(hisPath, his)) return false;
        // If this write fails, a history just written stays; the next call then finds only the
        // payout file missing and makes that one.
        if (quoMissing && !write(quoPath, quo)) return false;
    }
    return true;
}

}  // namespace numaris::draws
