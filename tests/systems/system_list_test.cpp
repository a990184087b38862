// The systems ready for play of a folder, in dialog mode and ticket mode.
#include "systems/system_list.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

using namespace numaris;

namespace {

// Fills a temporary data folder with system files and selection files, runs BuildSystemList over
// it and compares the names, their order and the side data left in systems::state(). The dialog
// helper makes two passes and reads the list from slot 0; the ticket helper makes one pass and
// reads from slot 1. The choices that filter the dialog list are fields of the same shared state,
// so they have to be set before the list is built. The last test checks the name rules that tell
// locked files and pair selection files with their systems.
const QByteArray kSeven = "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n\r\n";

// The dialog's two calls: the data folder, then the ticket folder.
QStringList dialogList() {
    auto& c = core::state();
    auto& y = systems::state();
    const QString kept = c.TicketFolder;
    core::state().GameTypeRangeRun = true;
    // Both passes share these counters, so the second appends behind the entries of the first.
    // With -1 for nothing found, an empty result gives the read loop no turn.
    int32_t last = -1, listLast = -1;
    bool first = true;
    c.TicketFolder = QString();
    systems::BuildSystemList(last, listLast, false, first, false);
    c.TicketFolder = c.TicketDataPath;
    systems::BuildSystemList(last, listLast, false, first, true);
    c.TicketFolder = kept;
    core::state().GameTypeRangeRun = false;
    y.FoundSystemLast = listLast;
    QStringList out;
    for (int32_t i = 0; i <= listLast; ++i) out << y.FoundSystemNames[size_t(i)];
    return out;
}

QStringList ticketList() {
    auto& y = systems::state();
    // Ticket mode counts from 1: listLast starts at 0 for nothing found, and slot 0 is left out of
    // the result.
    int32_t last = -1, listLast = 0;
    bool first = true;
    systems::BuildSystemList(last, listLast, true, first, true);
    QStringList out;
    for (int32_t i = 1; i <= listLast; ++i) out << y.FoundSystemNames[size_t(i)];
    return out;
}

void allChoices() {
    auto& y = systems::state();
    y.AllSelectionCounts = true;
    y.SelectionFilterOn = false;
    y.ChosenSelectionCount = 0;
    y.GuaranteeWanted = y.AnyGuaranteeClass = true;
    y.BankCountChosen = false;
    y.SystemFamilyPattern = "*.*";
    y.GarFamilyPattern = "*.?*";
}

}  // namespace

TEST(SystemList, SchemesFoundThroughTheirSelectionNumbers) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    allChoices();
    test::writeDataFile("07-00120.PLH", test::schemeSystem(7, 5));
    test::writeDataFile("00001\\07-00120.EZA", kSeven);
    test::writeDataFile("READY.DAT", test::normalSystem(4));
    test::writeDataFile("00001\\00-00008.DAT", test::normalSystem(8));
    // The mark before a name tells where the system lies: = for the data folder, + for the ticket
    // folder. The selection file itself gets no entry.
    EXPECT_EQ(dialogList(), (QStringList{"+00-00008.DAT", "=07-00120.PLH", "=READY.DAT"}));
    EXPECT_EQ(systems::state().FoundSystemDirIndex[1], 1);

    // Only the locked scheme is there: it is listed with its own name.
    QFile::rename(rt::resolvePath("07-00120.PLH"), rt::dataFolder() + "/07-00120.PLS");
    EXPECT_EQ(dialogList(), (QStringList{"+00-00008.DAT", "=07-00120.PLS", "=READY.DAT"}));

    // A guarantee class chosen: no ready systems, and no own schemes either.
    auto& y = systems::state();
    y.AnyGuaranteeClass = false;
    y.SystemFamilyPattern = "07.3_4";
    y.GarFamilyPattern = "*.B07";
    test::writeDataFile("GAR_0.B07", test::guaranteeFile(2, 9));
    test::writeDataFile("00001\\EZA_0.B07", kSeven);
    EXPECT_EQ(dialogList(), (QStringList{"=GAR_0.B07"}));
}

TEST(SystemList, TicketModeSortsGuaranteeSystemsBySelectionCount) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    test::writeDataFile("SYSTEM10.3_3", test::guaranteeFile(1, 30));
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    test::writeDataFile("GAR_0.A08", test::guaranteeFile(2, 12));
    // All three selection files hold the same seven numbers, so the expected order 7, 8, 10 cannot
    // come from their content; it follows the counts in the names.
    for (const char* n : {"00001\\EZA___10.3_3", "00001\\EZA___07.3_4", "00001\\EZA_0.A08"})
        test::writeDataFile(n, kSeven);
    const QStringList list = ticketList();
    // A ticket entry joins the selection file and its system with @, the first with its folder,
    // the second without.
    EXPECT_EQ(list, (QStringList{"00001\\EZA___07.3_4@SYSTEM07.3_4", "00001\\EZA_0.A08@GAR_0.A08",
                                 "00001\\EZA___10.3_3@SYSTEM10.3_3"}));
    auto& y = systems::state();
    EXPECT_EQ(y.TicketSystemSelectionCounts[1], 7);
    EXPECT_EQ(y.TicketSystemRowCounts[2], 12);
    EXPECT_EQ(y.TicketSystemRowCounts[3], 30);
    EXPECT_TRUE(y.GarFamilyFound);
    EXPECT_EQ(y.TicketNumberFormat, "@");
}

TEST(SystemList, IncompleteHeadersAreRepairedOnlyInsideTheDataFolder) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    allChoices();
    QByteArray rows;
    for (int i = 0; i < 120; ++i) rows += test::textRow({1, 2, 3, 4, 5, 6});
    test::writeDataFile("00001\\07-00120.PLH", rows);
    test::writeDataFile("00001\\07-00120.EZA", kSeven);
    EXPECT_EQ(dialogList(), QStringList{"+07-00120.PLH"});
    const QByteArray now = test::readDataFile("00001\\07-00120.PLH");
    // A row of 6 numbers takes 3 * 6 + 1 = 19 bytes, so the four header records put in front fill
    // 4 * 19 = 76 bytes and the old rows must follow unchanged from there.
    EXPECT_EQ(now.left(4 * 19), test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                                    test::textRecord("AUSW07", 6) + test::textRecord("120", 6));
    EXPECT_EQ(now.mid(4 * 19), rows);

    // A folder outside the data folder is only read.
    QTemporaryDir outside;
    QFile f(outside.path() + "/07-00050.PLH");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rows.left(50 * 19));
    // Closing writes out the buffered rows; the listing opens the file on its own and must find
    // all 50.
    f.close();
    test::writeDataFile("00001\\07-00050.EZA", kSeven);
    auto& c = core::state();
    c.SystemDirList[2] = systems::storedDirPath(outside.path());
    c.SystemDirCount = 2;
    // The mark takes part in the order: 07-00050 comes after 07-00120 because + sorts before @.
    EXPECT_EQ(dialogList(), (QStringList{"+07-00120.PLH", "@07-00050.PLH"}));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), rows.left(50 * 19));
}

TEST(SystemList, NamesAndLocks) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    auto& y = systems::state();
    struct Case {
        const char* name;
        bool locked;
    } const cases[] = {{"07-00120.PLS", true}, {"07-00120.PLH", false}, {"X.DAS", true},
                       {"GAS_1.B10", true},    {"GAR_1.B10", false},    {"EZS_1.B10", true},
                       {"EZS___10.3_3", true}, {"EZA___10.3_3", false}, {"SYSTEM10.3_3", false}};
    // IsLockedName takes its input from CurrentFileName and leaves the answer in LockedName. An S
    // in the marked place means locked, as in PLS, DAS, GAS and EZS; the S that begins SYSTEM does
    // not count.
    for (const Case& k : cases) {
        y.CurrentFileName = k.name;
        systems::IsLockedName();
        EXPECT_EQ(y.LockedName, k.locked) << k.name;
    }
    QString p = "00001\\EZS_1.B10";
    // The path is changed in place and keeps its folder. A locked companion (EZS) also leads to
    // the released system name, GAR.
    systems::GuaranteeNameFromCompanion(p);
    EXPECT_EQ(p, "00001\\GAR_1.B10");
    p = "EZA___10.3_3";
    systems::GuaranteeNameFromCompanion(p);
    EXPECT_EQ(p, "SYSTEM10.3_3");
}
