#include "tickets/tip_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_services.h"

using namespace numaris;
using core::state;
using tickets::TipFileHeader;

namespace {

const QString kTipFile = QStringLiteral("00001/LO49STDS.GER");

TipFileHeader header(const QString& baseWeek, const QString& baseYear, int16_t first, int16_t last) {
    TipFileHeader h;
    std::memset(&h, ' ', sizeof h);
    rt::putFixed(h.FileTag, QStringLiteral("49STDS"));
    h.Reserved6 = 0;
    h.FirstIndex = first;
    h.LastIndex = last;
    h.CheckedMarker = 0;
    rt::putFixed(h.BaseWeekText, baseWeek);
    rt::putFixed(h.BaseYearText, baseYear);
    return h;
}

TipFileHeader storedHeader() {
    return rt::recordFromBytes<TipFileHeader>(test::fileRecord(kTipFile, 320, 1));
}

class TipFile : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        tickets::state().TipFilePath = tickets::GetTicketFilePath(state().TicketFolder);
    }
    void writeTipFile(const TipFileHeader& h, int32_t records = 2) {
        test::putRecord(kTipFile, 320, 1, rt::recordToBytes(h));
        if (records > 1) test::putRecord(kTipFile, 320, records, QByteArray(320, ' '));
    }
    void open(int16_t create) { tickets::OpenTipFile(state().TicketFolder, create); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TipFile, PathFollowsTheGameAndTheStateNumber) {
    EXPECT_EQ(tickets::state().TipFilePath, QStringLiteral("00001\\LO49STDS.GER"));
    state().StateFileNames = true;
    EXPECT_EQ(tickets::GetTicketFilePath(QStringLiteral("00007\\")), QStringLiteral("00007\\LO49STDS.G10"));
}

TEST_F(TipFile, CreateMakesTheFolderAndAFreshHeader) {
    open(-1);
    auto& t = tickets::state();
    EXPECT_TRUE(t.TipFileOpen);
    EXPECT_FALSE(state().TipRangeValid);
    EXPECT_FALSE(t.NoTicketRecord);
    EXPECT_EQ(t.TipBaseWeek, 52);
    EXPECT_EQ(t.TipBaseYear, 126);
    EXPECT_EQ(t.TipFirstIndex, 52);
    EXPECT_EQ(t.TipLastIndex, 52);
    EXPECT_EQ(t.TipRecordOffset, 3 - 52);
    EXPECT_EQ(test::fileSize(kTipFile), 320);
    const TipFileHeader h = storedHeader();
    EXPECT_EQ(QByteArray(h.FileTag, 6), QByteArray("49STDS"));
    EXPECT_EQ(h.FirstIndex, 1000);
    EXPECT_EQ(h.LastIndex, 0);
    EXPECT_EQ(h.CheckedMarker, 0);
    EXPECT_EQ(QByteArray(h.BaseWeekText, 4), QByteArray("0000"));
    EXPECT_EQ(QByteArray(h.CreatedDate, 10), QByteArray("27.12.26  "));
}

TEST_F(TipFile, OpenWithoutCreateDeletesAHeaderOnlyFile) {
    writeTipFile(header(QStringLiteral("10"), QStringLiteral("26"), 10, 12), 1);
    ASSERT_EQ(test::fileSize(kTipFile), 320);
    state().TipRangeValid = true;
    open(0);
    EXPECT_EQ(test::fileSize(kTipFile), -1);
    EXPECT_FALSE(tickets::state().TipFileOpen);
    EXPECT_FALSE(state().TipRangeValid);
    EXPECT_TRUE(tickets::state().NoTicketRecord);

    // A missing folder without create: the caller sees the failure.
    tickets::state().TipFilePath = QStringLiteral("00009\\LO49STDS.GER");
    tickets::OpenTipFile(QStringLiteral("00009\\"), 0);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_FALSE(tickets::state().TipFileChecked);
    EXPECT_FALSE(QDir(test::dataPath(QStringLiteral("00009"))).exists());
}

TEST_F(TipFile, HeaderRangeAndTheEmptyWeekMarks) {
    struct Case {
        QString week, year;
        int16_t first, last;
        bool valid;
        int32_t tipFirst, tipLast;
    };
    const Case cases[] = {
        {"10", "26", 12, 0, true, 12, 12},
        {"10", "26", 1000, 0, true, 1000, 0},
        {"10", "26", 3, 20, true, 10, 20},
        {"00", "26", 12, 20, false, 52, 52},
        {QString(2, QChar(0xFF)), "26", 12, 20, false, 52, 52},
        {QString(2, QChar(0xFA)), "26", 12, 20, false, 52, 52},
        {"ab", "26", 12, 20, false, 52, 52},  // no week: no range, never an index from it
        {"10", "x", 12, 20, false, 52, 52},
        {"54", "26", 12, 20, false, 52, 52},
    };
    for (const Case& c : cases) {
        test::TestPlatform local;
        test::enterTicketGame();
        tickets::state().TipFilePath = tickets::GetTicketFilePath(state().TicketFolder);
        writeTipFile(header(c.week, c.year, c.first, c.last), 4);
        open(-1);
        const auto& t = tickets::state();
        EXPECT_EQ(state().TipRangeValid, c.valid) << c.week.toStdString();
        EXPECT_EQ(t.TipFirstIndex, c.tipFirst) << c.week.toStdString() << " " << c.first;
        EXPECT_EQ(t.TipLastIndex, c.tipLast) << c.week.toStdString() << " " << c.first;
        if (c.valid) {
            EXPECT_EQ(t.TipBaseWeek, 10);
            EXPECT_EQ(t.TipBaseYear, 126);
            EXPECT_EQ(t.TipRecordOffset, -7);
        }
    }
}

TEST_F(TipFile, YearsFromTwoThousandAreStoredWithTwoDigits) {
    EXPECT_EQ(tickets::slotWeekText(5, 126), QStringLiteral(" 526"));
    EXPECT_EQ(tickets::slotWeekText(12, 97), QStringLiteral("1297"));
    int16_t week = 0;
    int16_t year = 0;
    ASSERT_TRUE(tickets::slotWeekOfText(QStringLiteral(" 526"), week, year));
    EXPECT_EQ(week, 5);
    EXPECT_EQ(year, 126);
    EXPECT_FALSE(tickets::slotWeekOfText(QStringLiteral("****"), week, year));
    EXPECT_FALSE(tickets::slotWeekOfText(QStringLiteral("x526"), week, year));

    // The first week of a new range writes the base week into the header.
    open(-1);
    auto& t = tickets::state();
    t.TipBaseWeek = 5;
    t.TipBaseYear = 126;
    t.TipRecordOffset = -2;
    t.TipFirstIndex = t.TipLastIndex = 5;
    generation::serviceState().TicketWeekIndex = 5;
    test::putRecord(kTipFile, 320, 3, rt::recordToBytes(test::tipWeek(126, 5)));
    tickets::UpdateTipFileWeek(5, 0);
    const TipFileHeader h = storedHeader();
    EXPECT_EQ(QByteArray(h.BaseWeekText, 4), QByteArray(" 526"));
    EXPECT_EQ(h.FirstIndex, 5);
    EXPECT_EQ(h.LastIndex, 5);
    open(-1);
    EXPECT_TRUE(state().TipRangeValid);
    EXPECT_EQ(t.TipBaseYear, 126);
    EXPECT_EQ(t.TipBaseWeek, 5);
}

TEST_F(TipFile, FirstWeekOfARangeBlanksTheRecordsBeforeIt) {
    open(-1);
    auto& t = tickets::state();
    t.TipBaseWeek = 50;
    t.TipBaseYear = 126;
    t.TipRecordOffset = -47;
    generation::serviceState().TicketWeekIndex = 52;
    tickets::UpdateTipFileWeek(52, 0);
    EXPECT_EQ(test::fileRecord(kTipFile, 320, 3), QByteArray(320, ' '));
    EXPECT_EQ(test::fileRecord(kTipFile, 320, 4), QByteArray(320, ' '));
    EXPECT_EQ(generation::serviceState().LoopIndex, 5);
    EXPECT_EQ(storedHeader().FirstIndex, 52);
}

TEST_F(TipFile, LostTipsAtTheEndShrinkTheRangeAndTheFile) {
    TipFileHeader h = header(QStringLiteral("10"), QStringLiteral("26"), 10, 14);
    writeTipFile(h);
    for (int16_t w = 10; w <= 14; ++w) {
        generation::TicketWeekRecord r = test::tipWeek(126, w);
        if (w >= 13) r.GamesMarker = 0;
        test::putRecord(kTipFile, 320, w - 7, rt::recordToBytes(r));
    }
    open(-1);
    tickets::UpdateTipFileWeek(14, -1);
    EXPECT_EQ(tickets::state().TipLastIndex, 12);
    EXPECT_EQ(storedHeader().LastIndex, 12);
    EXPECT_EQ(storedHeader().CheckedMarker, 12345);
    EXPECT_EQ(test::fileSize(kTipFile), 5 * 320) << "the file ends with week 12";
    EXPECT_TRUE(tickets::state().TipFileOpen);
    EXPECT_EQ(tickets::state().TipLastWeek, 12);

    // A week whose record names another week does not count either.
    generation::TicketWeekRecord wrong = test::tipWeek(126, 3);
    test::putRecord(kTipFile, 320, 5, rt::recordToBytes(wrong));
    tickets::UpdateTipFileWeek(12, -1);
    EXPECT_EQ(tickets::state().TipLastIndex, 11);
    EXPECT_EQ(test::fileSize(kTipFile), 4 * 320);
}

TEST_F(TipFile, AFailedCopyKeepsTheOldFileWhole) {
    writeTipFile(header(QStringLiteral("10"), QStringLiteral("26"), 10, 14));
    for (int16_t w = 10; w <= 14; ++w)
        test::putRecord(kTipFile, 320, w - 7, rt::recordToBytes(test::tipWeek(126, w)));
    const QByteArray before = test::readFile(kTipFile);
    open(-1);
    tickets::rebuildHooks().CopyStepFails = [](int64_t record) { return record == 3; };
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("LO49STDS.GER"), 0);
    tickets::CompactTipFile(4);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(test::readFile(kTipFile), before);
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_TRUE(tickets::state().TipFileOpen) << "the old file is open again";
    EXPECT_EQ(QDir(test::dataPath(QStringLiteral("00001"))).entryList(QDir::Files).size(), 1)
        << "no copy left";

    tickets::rebuildHooks().CopyStepFails = nullptr;
    state().ContinueFlag = -1;
    tickets::CompactTipFile(4);
    EXPECT_EQ(test::fileSize(kTipFile), 4 * 320);
    EXPECT_EQ(test::readFile(kTipFile), before.left(4 * 320)) << "the old header replaces the new one";
}

TEST_F(TipFile, SlotValuesAreCheckedByGameType) {
    struct Case {
        const char* code;
        int16_t games;
        int16_t systemCode;
        int16_t value;
    };
    const Case cases[] = {
        {"STD", 10, 0, 0},  {"STD", 11, 0, -1}, {"SYS", 1, 15, 15}, {"SYS", 1, 16, -1},
        {"SYS", 1, 0, -1},  {"VEW", 1, 12, 12}, {"VEW", 1, 13, -1}, {"VEW", 1, 132, 132},
        {"KOM", 1, 11, 11}, {"KOM", 1, 6, -1},  {"KOM", 1, 0, -1},
    };
    systems::InitPatternTables();
    state().MaxTipsPerTicket = 10;
    test::putRecord(kTipFile, 320, 1,
                    rt::recordToBytes(header(QStringLiteral("10"), QStringLiteral("26"), 10, 12)));
    test::putRecord(kTipFile, 320, 5, rt::recordToBytes(test::tipWeek(126, 12)));
    // The tip files are checked only while none is open; keep one open here.
    open(-1);
    for (const Case& c : cases) {
        auto& r = tickets::state().CurrentTicketRecord;
        r = test::ticketRecord(QStringLiteral("Slot"));
        const QString code = QString::fromLatin1(c.code);
        r.FormValuesMarker = 12345;
        const int i = code == "STD" ? 0 : code == "SYS" ? 1 : code == "VEW" ? 2 : 3;
        r.FormSlotsA[i].Marker = 12345;
        r.FormValuesA[i] = static_cast<int16_t>(c.games * 256 + c.systemCode);
        QString first, last;
        int16_t marker = 0;
        int16_t value = 0;
        tickets::GetGameFormFileName(first, last, marker, code, 6, QStringLiteral("49"), value);
        EXPECT_EQ(marker, 12345);
        EXPECT_EQ(value, c.value) << c.code << " " << c.systemCode;
        EXPECT_EQ(state().GamesPerTicket, c.games);
    }
}

TEST_F(TipFile, SlotsByRangeAndWeekdayAndTheirValueWords) {
    auto& r = tickets::state().CurrentTicketRecord;
    r = test::ticketRecord(QStringLiteral("Slot"));
    state().GamesPerTicket = 3;
    state().SystemNumber = 9;
    tickets::GetGameFormSuffix(QStringLiteral(" 526"), QStringLiteral("****"), 12345, QStringLiteral("SYS"),
                               6, QStringLiteral("49"));
    EXPECT_EQ(r.FormSlotsA[1].Marker, 12345);
    EXPECT_EQ(QByteArray(r.FormSlotsA[1].Text1, 8), QByteArray(" 526****"));
    EXPECT_EQ(r.FormValuesA[1], 3 * 256 + 9);
    EXPECT_EQ(r.FormValuesMarker, 12345);
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("STD"),
                               3, QStringLiteral("49"));
    EXPECT_EQ(r.FormSlotsB[0].Marker, 12345) << "another draw day";
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("KOM"),
                               6, QStringLiteral("45"));
    EXPECT_EQ(r.FormSlotKombiC.Marker, 12345);
    EXPECT_EQ(r.FormValuesC[3], 3 * 256 + 9);
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("SPR"),
                               6, QStringLiteral("GL"));
    EXPECT_EQ(r.SpiraleFormMarker, 12345);
    EXPECT_EQ(QByteArray(r.SpiraleFormText1, 8), QByteArray(" 126 226"));
    // No slot: only the values marker.
    const tickets::TicketNameRecord before = r;
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("SPR"),
                               3, QStringLiteral("49"));
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("STD"),
                               6, QStringLiteral("99"));
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);

    // Kombi-Plus takes the system code of the current system.
    systems::InitPatternTables();
    auto& sys = systems::state();
    sys.KombiPlusPlayFlag = true;
    sys.SystemCodeTable[7] = sys.PatternSystemCodes[7][8];
    state().SystemIndex = 7;
    tickets::GetGameFormSuffix(QStringLiteral(" 126"), QStringLiteral(" 226"), 12345, QStringLiteral("KOM"),
                               6, QStringLiteral("49"));
    EXPECT_EQ(r.FormValuesA[3], 3 * 256 + 12);
}

TEST_F(TipFile, StaleSlotIsClearedAndSaved) {
    tickets::TicketNameRecord rec = test::ticketRecord(QStringLiteral("Alt"));
    rec.FormSlotsA[2].Marker = 12345;
    rec.FormValuesMarker = 12345;
    rec.FormValuesA[2] = 256 + 12;
    test::putTicketRecord(1, rec);
    tickets::LoadTicket(1, 0);
    tickets::state().SelectedNumberText = QStringLiteral("1");
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
    // Its tip file holds only the header.
    state().GameTypeCode = QStringLiteral("VEW");
    tickets::state().TipFilePath = tickets::GetTicketFilePath(state().TicketFolder);
    test::putRecord(QStringLiteral("00001/LO49VEWS.GER"), 320, 1,
                    rt::recordToBytes(header(QStringLiteral("00"), QStringLiteral("00"), 1000, 0)));
    state().GameTypeCode = QStringLiteral("STD");
    QString first, last;
    int16_t marker = -7;
    int16_t value = -1;
    tickets::GetGameFormFileName(first, last, marker, QStringLiteral("VEW"), 6, QStringLiteral("49"), value);
    EXPECT_EQ(marker, 0);
    EXPECT_EQ(test::storedTicketRecord(1).FormSlotsA[2].Marker, 0) << "cleared and saved";
    EXPECT_EQ(test::fileSize(QStringLiteral("00001/LO49VEWS.GER")), -1) << "the header-only file is gone";
    EXPECT_EQ(state().GameTypeCode, QStringLiteral("STD"));
    tickets::LoadTicket(1, 0);
    value = -1;
    tickets::GetGameFormFileName(first, last, marker, QStringLiteral("VEW"), 6, QStringLiteral("49"), value);
    EXPECT_EQ(marker, 0);

    // A ticket of another state shows no slot.
    state().TicketStateMode = true;
    tickets::state().CurrentTicketRecord.FormSlotsA[0].Marker = 12345;
    tickets::state().CurrentTicketRecord.CountryMarker = 12345;
    tickets::state().CurrentTicketRecord.CountryId = 3;
    tickets::GetGameFormFileName(first, last, marker, QStringLiteral("STD"), 6, QStringLiteral("49"), value);
    EXPECT_EQ(marker, 0);
}

TEST_F(TipFile, HeaderLinesOfATicketInTheComparison) {
    int16_t lines = -1;
    tickets::GetTicketHeaderLines(lines);
    EXPECT_EQ(lines, 2) << "standard games not compared";
    core::state().CompareStandardGames = true;
    tickets::GetTicketHeaderLines(lines);
    EXPECT_EQ(lines, 7);
    core::state().NewPagePerTicket = true;
    tickets::GetTicketHeaderLines(lines);
    EXPECT_EQ(lines, 4);
    draws::serviceState().ListedTicketCount = 1;
    tickets::GetTicketHeaderLines(lines);
    EXPECT_EQ(lines, 0);
    draws::serviceState().ListedTicketCount = 0;

    // All game types: one block per stored game form.
    core::state().GameTypeRangeRun = true;
    open(-1);  // an open tip file: the slots are not checked against their files
    auto& r = tickets::state().CurrentTicketRecord;
    r = test::ticketRecord(QStringLiteral("Zwei"));
    r.FormSlotsA[0].Marker = 12345;
    r.FormSlotsA[2].Marker = 12345;
    r.FormSlotsB[1].Marker = 12345;  // another draw day
    int16_t count = 0;
    tickets::CountStoredGameForms(QStringLiteral("49"), count);
    EXPECT_EQ(count, 2);
    tickets::GetTicketHeaderLines(lines);
    EXPECT_EQ(lines, 6);
}

TEST_F(TipFile, BaseWeekOfANewRangeAndTheStakeFileOnClose) {
    auto& g = generation::serviceState();
    auto& t = tickets::state();
    g.WeekLowerBound = 52;
    g.WeekUpperBound = 56;
    core::state().GenerateMode = true;
    state().TipRangeValid = false;
    tickets::SetBaseWeek();
    EXPECT_EQ(t.TipBaseWeek, 52);
    EXPECT_EQ(t.TipRecordOffset, -49);
    EXPECT_EQ(t.TipLastIndex, 56);
    core::state().StatisticsGroup = true;
    t.TipBaseWeek = 0;
    tickets::SetBaseWeek();
    EXPECT_EQ(t.TipBaseWeek, 0) << "nothing during a statistics command";
    core::state().StatisticsGroup = false;
    core::state().GenerateMode = false;
    core::state().DrawCompareMode = true;
    state().TicketBaseWeekValid = false;
    tickets::SetBaseWeek();
    EXPECT_EQ(t.WeekFileBaseWeek, 52);
    EXPECT_EQ(t.File1Offset, -49);
    EXPECT_EQ(t.Fend1, 56);

    // The stake file: record 1 is written during a generation only.
    for (bool generating : {false, true}) {
        test::putRecord(QStringLiteral("00001/LO49STD7.GER"), 80, 1, QByteArray(80, 'x'));
        auto& c = state();
        ASSERT_TRUE(rt::FileTable::instance().open(c.StakeFileNo,
                                                   test::dataPath(QStringLiteral("00001/LO49STD7.GER")), 80));
        c.StakeFileOpen = true;
        c.CurrentStakeRecord.fill('s');
        core::state().GenerateMode = generating;
        tickets::CloseWorkFile();
        EXPECT_FALSE(c.StakeFileOpen);
        EXPECT_EQ(rt::FileTable::instance().file(c.StakeFileNo), nullptr);
        EXPECT_EQ(test::fileRecord(QStringLiteral("00001/LO49STD7.GER"), 80, 1),
                  QByteArray(80, generating ? 's' : 'x'));
    }
}

TEST_F(TipFile, OpenTicketFilesThroughTheFrameHookOpensBothFiles) {
    tickets::installSlots();
    state().ReopenParFile = true;
    shell::frameHooks().OpenTicketFiles(-1);
    const auto& t = tickets::state();
    EXPECT_TRUE(t.TipFileOpen);
    EXPECT_TRUE(t.ParFileOpen);
    EXPECT_EQ(t.ParFilePath, QStringLiteral("LO49PARS.GER"));
    EXPECT_EQ(test::fileSize(QStringLiteral("LO49PARS.GER")), 500);
    EXPECT_FALSE(state().ReopenParFile);
    EXPECT_EQ(t.HistoryStartWeek, 42);
    EXPECT_EQ(t.HistoryStartYear, 55);
    EXPECT_TRUE(state().SystemChanged);
    const core::TipFileBase base = core::priceHooks().TipBase();
    EXPECT_EQ(base.tipFilePath, QStringLiteral("00001\\LO49STDS.GER"));
    EXPECT_EQ(base.baseWeek, 52);
    generation::serviceState().CurrentTicketWeek.EvalMarker = 77;
    EXPECT_EQ(core::priceHooks().TicketWeekEvalMarker(), 77);

    // Nothing changed: nothing is opened again.
    rt::FileTable::instance().close(tickets::kTipFileNo);
    tickets::state().TipFileOpen = false;
    shell::frameHooks().OpenTicketFiles(-1);
    EXPECT_FALSE(tickets::state().TipFileOpen);
}

TEST_F(TipFile, OpeningTheTicketFilesLoadsTheHistoriesWithTheirExtras) {
    tickets::installSlots();
    state().ReopenParFile = true;
    test::HistoryFixture h(126, 1, 126, 10);
    shell::standInLog().clear();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Quersummen"), 0);
    shell::frameHooks().OpenTicketFiles(-1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(state().DrawHistoryAvailable);
    EXPECT_TRUE(state().PayoutHistoryAvailable);
    EXPECT_TRUE(draws::serviceState().DrawCacheOpen);
}
