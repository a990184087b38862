/*
 * Builds one comma-separated line from the current program state and adds it to a text file in the
 * AKTDATA folder. AppendAktData drives this: AktDataLine joins the field builders for the kind,
 * AktDataFileName gives the file, and aktDataPosition finds where its text ends. The builders read
 * the shared core and service state, so the week, game and draw must be set before the call.
 * Building a line can also change that state: payouts are loaded and partly zeroed, and a lottery
 * number that is not played is reset.
 */
#include "draws/akt_data.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_numbers.h"
#include "draws/lottery_evaluation.h"
#include "draws/lottery_payouts.h"
#include "draws/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "tickets/week_file.h"

namespace numaris::draws {

namespace {

// Pads on the left but does not cut: a text longer than `width` goes out whole and its column
// grows.
QString rightIn(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

// A formatted amount with "." as its decimal point and no thousands separator.
QString plainAmount(double value, const QString& pattern, int width) {
    // The separators go before the padding; dropping them afterwards could leave the field
    // narrower than `width`.
    QString text = rt::Format(value, pattern);
    core::StripNumberSeparators(text);
    return rightIn(text, width);
}

QString priceText(const rt::Currency& price) {
    return plainAmount(price.toDouble(), QStringLiteral("#0.##0"), 6);
}

// The gate for kinds 3 and 4: false makes AktDataLine return an empty line, for which
// AppendAktData writes nothing. With Lotto45Country set, every range but 38 passes.
bool extraLotteryRange() {
    const core::State& c = core::state();
    return c.NumberRange == QLatin1String("49") || c.NumberRange == QLatin1String("GL") ||
           (c.Lotto45Country && c.NumberRange != QLatin1String("38"));
}

// Year and week, the start of every line.
QString weekFields() {
    // CurrentWeekYear counts from 1900, so year 105 and week 7 give "2005, 7".
    const core::State& c = core::state();
    return rightIn(rt::Format(double(c.CurrentWeekYear) + 1900, QStringLiteral("###0")), 4) + u',' +
           rightIn(rt::Format(double(c.CurrentWeekNumber), QStringLiteral("#0")), 2);
}

// The number of the current week counted from the first week of the draw history (first = 1).
int32_t drawNumber() {
    const core::State& c = core::state();
    int16_t week = 0;
    int16_t year = 0;
    tickets::GetHistoryStartWeekYear(week, year);
    // A start year below 55 is taken as 2000 or later and put into the same count from 1900 as
    // CurrentWeekYear: 12 becomes 112, while 55 stays 1955.
    if (year < 55) year = static_cast<int16_t>(year + 100);
    // Both weeks are counted from the same base year, so the base drops out of the difference. A
    // history that starts in week 10 gives 3 for week 12 of the same year.
    return core::GetAbsWeek(c.CurrentWeekYear, year, c.CurrentWeekNumber) -
           core::GetAbsWeek(year, year, week) + 1;
}

// ConvertDrawDate leaves its result in the shared WorkText, so the caller's text is kept and put
// back.
QString dateField() {
    core::State& c = core::state();
    const QString saved = c.WorkText;
    core::ConvertDrawDate(0);
    const QString date = c.WorkText.right(8);
    c.WorkText = saved;
    return date;
}

QString drawFields(int16_t draw) {
    const core::State& c = core::state();
    const DrawWeekRecord& w = serviceState().CurrentDrawWeek;
    QString line;
    if (c.GluecksspiraleGame) {
        // Field i is min(i, 7) digits wide, so the widths run 1 to 7 and then stay at 7. Negative
        // stored numbers are written as 0.
        for (int i = 1; i <= 9; ++i)
            line += u',' + core::ZeroPad(QString::number(std::max<int32_t>(w.SpiralNumbers[i - 1], 0)),
                                         std::min(i, 7));
        // The value is stored as a float; NaN and infinity have no defined rounding to an integer
        // and are written as 0.
        const float z = w.SuperzahlA;
        line += u',' + QString::number(std::isfinite(z) ? qlonglong(std::llround(z)) : 0);
        return line;
    }
    const int count = std::clamp<int>(c.DrawnNumberCount, 0, 7);
    // The numbers must be loaded before the loop below reads them from CurrentRow, where they
    // stand from index 1 on.
    LoadDrawNumbers(draw, static_cast<int16_t>(count));
    const auto& row = c.CurrentRow;
    // Under these rules the seventh number is written as 0 rather than left out, so the line keeps
    // its number of columns.
    const bool totoNewRules =
        c.SwitzerlandActive && c.NumberRange == QLatin1String("38") && c.SwissNewRulesEra;
    for (int i = 1; i <= count; ++i) {
        const int n = (i == 7 && totoNewRules) ? 0 : row[size_t(i)];
        line += u',' + rightIn(rt::Format(double(n), QStringLiteral("#0")), 2);
    }
    return line;
}

QString payoutFields(int16_t draw) {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    QString line = u',' + priceText(c.GamePrice);
    if (!c.GluecksspiraleGame) {
        bool present = false;
        LoadClassPayouts(draw, present);
        // This has to follow LoadClassPayouts, which would otherwise bring the values back. The
        // zeros stay in the shared ClassPayouts after the line is built.
        if (c.SwitzerlandActive && c.NumberRange == QLatin1String("45")) {
            d.ClassPayouts[6] = rt::Currency{};
            if (c.SwissNewRulesEra) d.ClassPayouts[5] = rt::Currency{};
        }
    }
    // Class i takes the last widths[i] characters of the full pattern: width 9 gives "######.#0".
    // Entry 0 is only a filler, as classes count from 1, and the clamp to 9 keeps the index inside
    // the table.
    static const int widths[10] = {0, 12, 11, 9, 8, 7, 6, 5, 7, 7};
    const QString full = QString(12, u'#') + QStringLiteral(".#0");
    const int classes = std::clamp<int>(d.PayoutClassCount, 0, 9);
    for (int i = 1; i <= classes; ++i)
        line += u',' + plainAmount(d.ClassPayouts[size_t(i)].toDouble(), full.right(widths[i]), widths[i]);
    return line;
}

// A lottery that is not played leaves its field empty but keeps its comma, so the later fields
// stay in their columns.
QString lotteryNumberFields() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    QString line = QStringLiteral(",");
    if (c.PlayExtraLottery1) line += FormatLotteryNumber(d.LastEnteredSpiel77Draw, c.Spiel77DigitCount);
    // The two commas stand for the empty second lottery and the empty Superzahl.
    if (c.Lotto45Country) return line + QStringLiteral(",,");
    line += u',';
    if (c.PlayExtraLottery2)
        line += FormatLotteryNumber(d.LastEnteredSuper6Draw, c.Super6DigitCount);
    else
        d.CurrentDrawWeek.Super6Number = 0;
    line += u',' + QString::number(d.DrawnSuperzahl[1]);
    if (c.DoubleDrawGame) line += u',' + QString::number(d.DrawnSuperzahl[2]);
    return line;
}

// LotteryPayout is held in tenths: a stored 12345 stands for 1234.5.
QString lotteryPayoutFields() {
    const core::State& c = core::state();
    const DrawWeekRecord& w = serviceState().CurrentDrawWeek;
    return u',' + priceText(c.ExtraLottery1Price) + u',' +
           plainAmount(double(w.LotteryPayout) / 10.0, QString(10, u'#') + QStringLiteral(".#0"), 13);
}

void reportFileError(const QString& name) {
    core::State& c = core::state();
    const int16_t continueFlag = c.ContinueFlag;
    const int16_t answer = c.AnswerFlag;
    c.MessageLines[1] =
        QStringLiteral("Die Datei '") + name + QStringLiteral("' konnte nicht geschrieben werden!");
    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    // The entry that called goes on whatever was answered.
    c.ContinueFlag = continueFlag;
    c.AnswerFlag = answer;
}

}  // namespace

// The names of kinds 3 and 4 depend only on the game letter and the extension; weekday, number
// range and draw count only for kinds 1 and 2.
QString AktDataFileName(int16_t kind, int16_t draw) {
    const core::State& c = core::state();
    const QString letter = c.GameFormLetter;
    const QString ext = c.CountryFileExt;
    if (kind == 3) return letter + QStringLiteral("G77HIS") + letter + ext;
    if (kind == 4) return letter + QStringLiteral("G77QUO") + letter + ext;
    const int day = std::clamp<int>(c.DrawWeekday, 0, 7);
    QString prefix = c.WeekdayNames[size_t(day)].left(2).toUpper();
    // Filling up to two characters keeps the write to prefix[1] in range when the weekday name is
    // shorter or empty.
    if (prefix.size() < 2) prefix = prefix.leftJustified(2, u'X');
    // For a double draw the second letter tells the draws apart: "MI" becomes "MA" or "MB".
    if (c.DoubleDrawGame) prefix[1] = draw == 2 ? u'B' : u'A';
    return prefix + c.NumberRange + (kind == 1 ? QStringLiteral("QUO") : QStringLiteral("HIS")) + letter +
           ext;
}

QString AktDataLine(int16_t kind, int16_t draw) {
    switch (kind) {
        case 1:
        case 2: {
            const QString head = weekFields() + u',' +
                                 rightIn(rt::Format(double(drawNumber()), QStringLiteral("###0")), 4) + u',' +
                                 dateField();
            return head + (kind == 2 ? drawFields(draw) : payoutFields(draw));
        }
        case 3:
            return extraLotteryRange() ? weekFields() + lotteryNumberFields() : QString();
        case 4:
            return extraLotteryRange() ? weekFields() + lotteryPayoutFields() : QString();
        default:
            return QString();
    }
}

// "A", CR, LF and one more control byte give offset 3 with no prefix, so that byte is overwritten.
// "A" with a lone LF gives offset 1 and a CR LF prefix, which replaces the LF.
AktDataPosition aktDataPosition(const QByteArray& content) {
    AktDataPosition p;
    // The cast to uint8_t below makes characters from 128 on, such as umlauts, count as text; as
    // signed chars they would be negative and be passed over.
    qint64 last = content.size() - 1;
    while (last >= 0 && static_cast<uint8_t>(content[last]) < 32) --last;
    if (last < 0) return p;  // nothing but control bytes: written from the start
    const qint64 after = last + 1;
    if (after + 1 < content.size() && content[after] == '\r' && content[after + 1] == '\n') {
        p.offset = after + 2;
        return p;
    }
    // A last line without its CR LF (or with a lone LF or CR) gets one first.
    p.offset = after;
    p.prefix = QByteArrayLiteral("\r\n");
    return p;
}

void AppendAktData(int16_t kind, int16_t draw) {
    core::State& c = core::state();
    if (!c.DeveloperMode) return;
    // The line comes first, so that no folder or file is created for a kind this game does not
    // write.
    const QString line = AktDataLine(kind, draw);
    if (line.isEmpty()) return;
    const QString name = AktDataFileName(kind, draw);
    const QString folder = rt::resolvePath(QStringLiteral("AKTDATA"));
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    const QString path = rt::resolvePath(name, folder);
    QFile file(path);
    // ReadWrite creates a missing file and, unlike WriteOnly alone, leaves the content of an
    // existing one in place.
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite)) {
        reportFileError(QStringLiteral("AKTDATA\\") + name);
        return;
    }
    // Only the end of the file is read: these files grow by a line per stored item.
    AktDataPosition at;
    const qint64 size = file.size();
    // The window doubles until it holds text or reaches the start of the file. A file of 10000
    // bytes is first read from 5904, then from 1808.
    for (qint64 chunk = 4096;; chunk *= 2) {
        const qint64 from = std::max<qint64>(size - chunk, 0);
        if (!file.seek(from)) break;
        const QByteArray tail = file.read(size - from);
        at = aktDataPosition(tail);
        // The position is relative to the part read, so the start of that part is added.
        at.offset += from;
        const bool text = std::any_of(tail.begin(), tail.end(), [](char ch) { return uint8_t(ch) >= 32; });
        if (text || from == 0) break;
    }
    const QByteArray bytes = at.prefix + rt::toCp1252(line) + QByteArrayLiteral("\r\n");
    // The resize cuts off old control bytes that reach past the new line; without it they would
    // remain behind it.
    const bool ok = file.seek(at.offset) && file.write(bytes) == bytes.size() &&
                    file.resize(at.offset + bytes.size()) && file.flush();
    file.close();
    if (!ok) reportFileError(QStringLiteral("AKTDATA\\") + name);
}

}  // namespace numaris::draws
