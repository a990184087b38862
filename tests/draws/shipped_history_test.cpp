/*
 * Builds the draw and payout histories from the lists in the program's resources and checks them,
 * first in memory and then as files in the data folder. The in-memory tests cut single records out
 * of the built bytes and compare counts, headers, known draws and refused rows. The folder tests
 * install the files, open them through the normal history code, and repeat the installation after
 * a change, a deletion or a failed write. Both histories share one layout: a header in record 1
 * and the first week in record 3, with 28 bytes per draw record and 44 per payout record.
 */
#include "draws/shipped_history.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "core/calendar.h"
#include "core/catalogue_files.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;
using draws::serviceState;

namespace {

// A resource that cannot be opened comes back as an empty array, with no error of its own.
QByteArray resource(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts out one record by its number, counted from 1: record 3 of a 28-byte file is bytes 56 to 83.
// Past the end mid() yields fewer bytes, so callers must stay within the file.
template <class R>
R recordOf(const QByteArray& file, int length, int64_t record) {
    return rt::recordFromBytes<R>(file.mid(static_cast<qsizetype>((record - 1) * length), length));
}

struct Counts {
    int weeks = 0, draws = 0;
};
// Starts at record 3, the first week, and counts complete records only: a file of 84 bytes holds
// one week, since 3 * 28 fits and 4 * 28 does not. A week whose marker is not 12121 counts as a
// week but not as a draw.
Counts countWeeks(const QByteArray& his) {
    Counts n;
    for (int64_t r = 3; r * 28 <= his.size(); ++r) {
        ++n.weeks;
        if (recordOf<draws::HisRecord>(his, 28, r).Marker == 12121) ++n.draws;
    }
    return n;
}

// Joins all seven places of the first draw. A game that stores no seventh number there shows a
// trailing 0.
QString numbersOf(const draws::HisRecord& r) {
    QStringList l;
    for (uint8_t v : r.DrawA) l << QString::number(v);
    return l.join(u' ');
}

}  // namespace

TEST(ShippedHistory, TheGermanSaturdayHistoryHoldsEveryWeekFrom1955) {
    test::TestPlatform tp;
    QByteArray his;
    QByteArray quo;
    QString error;
    ASSERT_TRUE(draws::BuildShippedHistory(draws::germanSaturdayGame(),
                                           resource(draws::germanSaturdayGame().resource), his, quo, &error))
        << error.toStdString();
    const Counts n = countWeeks(his);
    // The calendar gives Sunday 30.12.1956, the week without a draw, no week of its own (it lies in
    // week 1 of 1957 with 06.01.1957), so every week holds a draw.
    EXPECT_EQ(n.weeks, 3698);
    EXPECT_EQ(n.draws, 3698);
    const auto h = recordOf<draws::HistoryHeader>(his, 28, 1);
    EXPECT_EQ(h.FormatMarker, 12121);
    EXPECT_EQ(h.FirstYearNew, 55);
    EXPECT_EQ(h.LastWeek, 34);
    EXPECT_EQ(h.LastYear, 126);
    const auto first = recordOf<draws::HisRecord>(his, 28, 3);
    EXPECT_EQ(first.Week, h.FirstWeek);
    EXPECT_EQ(numbersOf(first), QStringLiteral("3 12 13 16 23 41 0"));
    // Two records precede the weeks, so the last of 3698 weeks is record 3700.
    const auto last = recordOf<draws::HisRecord>(his, 28, 2 + 3698);
    EXPECT_EQ(last.Week, 34);
    EXPECT_EQ(numbersOf(last), QStringLiteral("7 16 22 28 30 31 0")) << "the Saturday, not the Wednesday";
    EXPECT_EQ(last.SuperzahlDigits, 4);
    // The list has no column for Spiel 77, so the field stays 0.
    EXPECT_EQ(last.Spiel77Number, 0.0f);
    // Monday 02.04.1956 lies in the week of Sunday 01.04.1956, not in the next one.
    int32_t y = 0;
    int32_t w = 0;
    // Finds the record of a date's week. GetAbsWeek counts weeks from base year 55, so subtracting
    // the first week and adding 3 puts the opening week at record 3. It overwrites y and w.
    const auto recordOfDate = [&](const QDate& date) {
        core::drawWeekOfDate(date, y, w);
        return recordOf<draws::HisRecord>(his, 28, core::GetAbsWeek(y, 55, w) + 3 - h.FirstWeek);
    };
    EXPECT_EQ(numbersOf(recordOfDate(QDate(1956, 4, 1))), QStringLiteral("7 10 22 25 32 43 0"));
    // The following week is checked too, because a draw sorted one week late would turn up there.
    EXPECT_EQ(numbersOf(recordOfDate(QDate(1956, 4, 8))), QStringLiteral("2 19 25 30 32 39 0"));
    // The Superzahl from week 49 of 1991 only.
    core::drawWeekOfDate(QDate(1991, 12, 7), y, w);
    EXPECT_EQ(w, 49);
    // The payout file does not grow with the weeks: it has 3 * 44 = 132 bytes, while its header
    // already names the same last index as the draw history. Its single week record carries marker
    // 0, meaning no payouts.
    EXPECT_EQ(quo.size(), 3 * 44);
    EXPECT_EQ(recordOf<draws::HistoryHeader>(quo, 44, 1).LastIndex, h.LastIndex);
    EXPECT_EQ(recordOf<draws::QuoRecord>(quo, 44, 3).Week, h.FirstWeek);
    EXPECT_EQ(recordOf<draws::QuoRecord>(quo, 44, 3).Marker, 0);
}

TEST(ShippedHistory, TheAustrianHistoryTakesTheSundaysAndTheirReplacements) {
    test::TestPlatform tp;
    QByteArray his;
    QByteArray quo;
    QString error;
    ASSERT_TRUE(draws::BuildShippedHistory(draws::austrianGame(), resource(draws::austrianGame().resource),
                                           his, quo, &error))
        << error.toStdString();
    const Counts n = countWeeks(his);
    // Two of the weeks have a record without a draw, hence the difference of 2 between the counts.
    EXPECT_EQ(n.weeks, 2085);
    EXPECT_EQ(n.draws, 2083);
    const auto first = recordOf<draws::HisRecord>(his, 28, 3);
    EXPECT_EQ(numbersOf(first), QStringLiteral("1 20 22 24 27 40 12"));
    const auto h = recordOf<draws::HistoryHeader>(his, 28, 1);
    int32_t y = 0;
    int32_t w = 0;
    core::drawWeekOfDate(QDate(2026, 8, 16), y, w);
    EXPECT_EQ(h.LastWeek, w);
    // The weeks start at record 3, so the last one is 3 + 2085 - 1 = 2087.
    EXPECT_EQ(recordOf<draws::HisRecord>(his, 28, 3 + n.weeks - 1).DrawA[0], 5);
    EXPECT_EQ(recordOf<draws::HisRecord>(his, 28, 3 + n.weeks - 1).SuperzahlDigits, 0);
}

TEST(ShippedHistory, BadRowsAreRefused) {
    test::TestPlatform tp;
    // Each row is the valid draw 7, 16, 22, 28, 30, 31 with Superzahl 4, spoilt in one respect, so
    // the refusal can be traced to that one defect.
    const struct {
        const char* row;
        const char* what;
    } cases[] = {
        {"2026-08-22,7,16,22,28,30,50,4", "a number above 49"},
        {"2026-08-22,0,16,22,28,30,31,4", "a number 0"},
        {"2026-08-22,7,7,22,28,30,31,4", "a number twice"},
        {"2026-08-22,7,16,22,28,30,31,12", "a Superzahl of two digits"},
        {"2026-08-22,7,16,22,28,30", "a short row"},
        {"2026-13-22,7,16,22,28,30,31,4", "no date"},
        {"2026-08-22,x,16,22,28,30,31,4", "no number"},
    };
    for (const auto& k : cases) {
        QByteArray his;
        QByteArray quo;
        const QByteArray list = QByteArray("date,n1,n2,n3,n4,n5,n6,superzahl\n") + k.row + '\n';
        EXPECT_FALSE(draws::BuildShippedHistory(draws::germanSaturdayGame(), list, his, quo)) << k.what;
    }
    QByteArray his;
    QByteArray quo;
    QString error;
    // Both rows are valid on their own, but Saturday the 22nd and Sunday the 23rd fall into the
    // same week, which can hold one draw of this game.
    const QByteArray twice(
        "date,n1,n2,n3,n4,n5,n6,superzahl\n2026-08-22,1,2,3,4,5,6,1\n2026-08-23,1,2,3,4,5,7,1\n");
    EXPECT_FALSE(draws::BuildShippedHistory(draws::germanSaturdayGame(), twice, his, quo, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("zweite Ziehung"))) << error.toStdString();
}

TEST(ShippedHistory, AFreshFolderGetsTheFourFilesAndAnExistingOneIsLeftAlone) {
    test::TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    for (const char* name : {"LO49HISS.GER", "LO49QUOS.GER", "LO45HISS.AUS", "LO45QUOS.AUS"})
        EXPECT_TRUE(QFile::exists(test::dataPath(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(rt::listFiles(rt::dataFolder(), QStringLiteral("LO49*")).size(), 2) << "nothing for Wednesday";

    // The files open as valid histories of their games, the payout histories without payouts.
    test::enterHistoryGame(126, 34);
    EXPECT_EQ(core::GetDataFileName(QStringLiteral("HIS")), QStringLiteral("LO49HISS.GER"));
    // Must be scripted before OpenHistoryFiles, which raises the message while it runs.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"),
                                   0);  // no order yet
    draws::OpenHistoryFiles(0);
    EXPECT_TRUE(state().DrawHistoryAvailable);
    EXPECT_TRUE(state().PayoutHistoryAvailable);
    auto& d = serviceState();
    EXPECT_EQ(d.HisDrawCount, 3698);
    // The count comes out as 3698 although the payout file stores a single week record, so weeks
    // beyond the end of the file have to read as weeks without payouts.
    EXPECT_EQ(d.QuoCount, 3698);
    d.HisReadIndex = d.HisLastIndex;
    draws::ReadHisRecord();
    EXPECT_TRUE(core::state().DrawPresent);
    EXPECT_EQ(d.CurrentDrawWeek.SuperzahlA, 4.0f);
    d.QuoReadIndex = d.QuoLastIndex;
    int16_t valid = 0;
    draws::ReadQuoRecord(valid, -1);
    EXPECT_EQ(valid, 0);

    // An existing file stays byte for byte; a missing one is added.
    QByteArray changed = test::readFile(QStringLiteral("LO49HISS.GER"));
    // Alters the last byte of record 3, the first week, and leaves the size as it was. A second
    // installation that rewrote the file would undo this.
    changed[3 * 28 - 1] = 'x';
    // The histories were opened above, so the file table is closed before the file is rewritten
    // from outside.
    rt::FileTable::instance().closeAll();
    test::writeFile(QStringLiteral("LO49HISS.GER"), changed);
    // Only one file of the Austrian pair is removed, which shows that each file is judged by
    // itself and not together with its partner.
    QFile::remove(test::dataPath(QStringLiteral("LO45QUOS.AUS")));
    const QByteArray austria = test::readFile(QStringLiteral("LO45HISS.AUS"));
    ASSERT_TRUE(draws::InstallShippedHistories());
    EXPECT_EQ(test::readFile(QStringLiteral("LO49HISS.GER")), changed);
    EXPECT_EQ(test::readFile(QStringLiteral("LO45HISS.AUS")), austria);
    EXPECT_EQ(test::readFile(QStringLiteral("LO45QUOS.AUS")).size(), 3 * 44);
}

// A full disk at the first start: the file that could not be made is named (and left out, never
// half written), and the next start completes the folder.
TEST(ShippedHistory, AFileThatCannotBeMadeIsNamedAndTheNextStartMakesIt) {
    test::TestPlatform tp;
    // Lets every operation pass with 0 except writes to the Austrian draw history, which fail with
    // error number 61.
    rt::setRecordFaultHook([](const QString& path, rt::RecordOp op, int64_t) {
        return op == rt::RecordOp::Write && path.endsWith(QStringLiteral("LO45HISS.AUS")) ? 61 : 0;
    });
    draws::ShippedFileFailure failed;
    EXPECT_FALSE(draws::InstallShippedHistories(nullptr, &failed));
    // The hook has to be cleared before the second installation, or the same write would fail
    // again.
    rt::setRecordFaultHook({});
    EXPECT_EQ(failed.path, test::dataPath(QStringLiteral("LO45HISS.AUS")));
    // The number from the hook arrives unchanged, and SetShippedFileMessage turns it into the text
    // about the full disk.
    EXPECT_EQ(failed.number, 61);
    EXPECT_FALSE(QFile::exists(failed.path));
    core::SetShippedFileMessage(failed.path, failed.number);
    auto& lines = core::state().MessageLines;
    EXPECT_EQ(lines[1], QStringLiteral("Fehler in der Datei 'LO45HISS.AUS':"));
    EXPECT_EQ(lines[2], QStringLiteral("Der Datenträger ist voll."));
    EXPECT_EQ(lines[4], QStringLiteral("Die Datei wird beim nächsten Start angelegt."));

    ASSERT_TRUE(draws::InstallShippedHistories());
    for (const char* name : {"LO49HISS.GER", "LO49QUOS.GER", "LO45HISS.AUS", "LO45QUOS.AUS"})
        EXPECT_TRUE(QFile::exists(test::dataPath(QString::fromLatin1(name)))) << name;
}
