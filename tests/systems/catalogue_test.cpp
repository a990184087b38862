// The system catalogue: own files and the guarantee families of the system folders.
#include "systems/catalogue.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"

using namespace numaris;

namespace {

// Hands the patterns kept in the state to the search and returns the entries in list order. The
// state must be prepared first, by systemSearchFolders and then everything. An empty result leaves
// last at -1, so the loop does not run.
QStringList search(bool all = true, QString dir = QString()) {
    auto& y = systems::state();
    int32_t last = -1;
    systems::SearchSystemCatalogue(dir, last, all, y.SystemFamilyPattern, y.GarFamilyPattern);
    // The search reports its last index only through the argument; it is stored here for the tests
    // that read FoundSystemLast. The vector of names can be longer than the list, so its size says
    // nothing about the number of entries.
    y.FoundSystemLast = last;
    QStringList out;
    for (int32_t i = 0; i <= last; ++i) out << y.FoundSystemNames[size_t(i)];
    return out;
}

// Opens the filters as wide as possible: a file then missing from the list was refused for its
// name, its folder or its content. Tests narrow single fields afterwards and search again.
void everything() {
    auto& y = systems::state();
    y.SearchExtensions = {".DAT", ".SPF", ".PL*"};
    y.AllSelectionCounts = true;
    y.GuaranteeWanted = y.AnyGuaranteeClass = true;
    y.BankCountChosen = false;
    y.BankCountText = "*";
    y.SystemFamilyPattern = "*.*";
    y.GarFamilyPattern = "*.?*";
    y.SchemeSystem = true;
}

}  // namespace

TEST(SystemCatalogue, NothingFoundAndTheOrderOfTheFolders) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    everything();
    EXPECT_TRUE(search().isEmpty());
    EXPECT_EQ(systems::state().FoundSystemLast, -1);

    test::writeDataFile("B.DAT", test::normalSystem(3));
    test::writeDataFile("00001\\A.DAT", test::normalSystem(3));
    test::writeDataFile("EXT\\C.DAT", test::normalSystem(3));
    test::writeDataFile("00001\\c.dat", test::normalSystem(3));  // differs from C.DAT only in case
    auto& c = core::state();
    c.SystemDirList[2] = "EXT\\";
    c.SystemDirList[3] = "EXT\\";  // the same folder twice: searched once
    c.SystemDirCount = 3;
    // The ticket folder gives "+", the data folder "=" and the further folder "@". The lower case
    // c.dat is listed in capitals, and the two files named C.DAT stay separate entries because
    // their folders differ.
    EXPECT_EQ(search(), (QStringList{"+A.DAT", "+C.DAT", "=B.DAT", "@C.DAT"}));
    // "@C.DAT" keeps index 2, the first place of EXT in the folder list, and not index 3 of its
    // repetition.
    EXPECT_EQ(systems::state().FoundSystemDirIndex[3], 2);
    // One folder alone, under its own index.
    EXPECT_EQ(search(false, "EXT\\"), (QStringList{"@C.DAT"}));
    EXPECT_EQ(systems::state().FoundSystemDirIndex[0], 2);
}

TEST(SystemCatalogue, GrowsByFiftyAndShowsTheNoticeOnce) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    everything();
    const QByteArray file = test::normalSystem(2);
    // The padding to three digits gives S000 to S100, 101 files, which fill the 101 places of the
    // list exactly, so no notice is due yet.
    for (int i = 0; i < 101; ++i) test::writeDataFile(QString("S%1.DAT").arg(i, 3, 10, QChar('0')), file);
    EXPECT_EQ(search().size(), 101);
    EXPECT_EQ(systems::state().FoundSystemNames.size(), 101u);
    EXPECT_TRUE(tp.interaction().notes().empty());
    // The 102nd file is the first one without a place: the list grows by 50 to 151 and the notice
    // appears.
    test::writeDataFile("S101.DAT", file);
    EXPECT_EQ(search().size(), 102);
    EXPECT_EQ(systems::state().FoundSystemNames.size(), 151u);
    ASSERT_EQ(tp.interaction().notes().size(), 1u);
    for (int i = 102; i < 153; ++i) test::writeDataFile(QString("S%1.DAT").arg(i, 3, 10, QChar('0')), file);
    EXPECT_EQ(search().size(), 153);
    // 153 entries exceed 151 places, so the size becomes 151 + 50 = 201. The notes count all
    // searches so far: one from the search before and one from this.
    EXPECT_EQ(systems::state().FoundSystemNames.size(), 201u);
    ASSERT_EQ(tp.interaction().notes().size(), 2u);
    EXPECT_EQ(tp.interaction().notes()[0].lines.value(0), "Lese verfügbare Systeme");
    // Inside the shown dialog the notice goes to its explanation box.
    QStringList shown;
    systems::state().ShowDialogNotice = [&](const QString& t) { shown << t; };
    search();
    EXPECT_EQ(shown, QStringList{"Lese verfügbare Systeme"});
    // Still two notes: with the callback set, the notice no longer reaches the prompts.
    EXPECT_EQ(tp.interaction().notes().size(), 2u);
}

TEST(SystemCatalogue, GuaranteeFamiliesAndTheirNames) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    everything();
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    test::writeDataFile("SYSTEM1A.3_3", test::guaranteeFile(1, 7));
    test::writeDataFile("GAR_0.A12", test::guaranteeFile(2, 22));
    test::writeDataFile("GAR_X.A12", test::guaranteeFile(2, 22));
    // A scheme needs its selection numbers in the ticket folder.
    for (const char* n :
         {"00001\\EZA___07.3_4", "00001\\EZA___1A.3_3", "00001\\EZA_0.A12", "00001\\EZA_X.A12"})
        test::writeDataFile(n, "1\r\n2\r\n");
    // All four files have their selection numbers, so SYSTEM1A and GAR_X are missing because of
    // their names alone: a letter stands where the listed files have a digit.
    EXPECT_EQ(search(), (QStringList{"=GAR_0.A12", "=SYSTEM07.3_4"}));
    EXPECT_TRUE(systems::state().GarFamilyFound);
    EXPECT_TRUE(systems::state().SystemFamilyFound);

    // Without selection numbers the scheme is passed over.
    test::writeDataFile("SYSTEM08.3_3", test::guaranteeFile(1, 7));
    // Cleared first, so that the check below sees the value set by this search and not one left by
    // an earlier search.
    systems::state().SchemeWithoutSelection = false;
    EXPECT_FALSE(search().contains("=SYSTEM08.3_3"));
    EXPECT_TRUE(systems::state().SchemeWithoutSelection);

    // "Keine": no family at all.
    systems::state().GuaranteeWanted = false;
    EXPECT_TRUE(search().isEmpty());
}

TEST(SystemCatalogue, OwnSchemesOnlyWithoutAParticularClass) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    everything();
    test::writeDataFile("07-00120.PLH", test::schemeSystem(7, 3));
    // The selection numbers of an own scheme lie in the ticket folder under the name of the scheme
    // with the ending .EZA; those of SYSTEM07.3_4 lie in EZA___07.3_4, which keeps the ending.
    test::writeDataFile("00001\\07-00120.EZA", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n\r\n");
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    test::writeDataFile("00001\\EZA___07.3_4", "1\r\n");
    EXPECT_EQ(search(), (QStringList{"=07-00120.PLH", "=SYSTEM07.3_4"}));
    auto& y = systems::state();
    // Both files and their selection numbers are still there; only the choice of one class removes
    // the own scheme from the list.
    y.AnyGuaranteeClass = false;  // "3_4"
    y.SystemFamilyPattern = "07.3_4";
    EXPECT_EQ(search(), (QStringList{"=SYSTEM07.3_4"}));
}

TEST(SystemCatalogue, OwnFileRules) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    everything();
    const QByteArray ready = test::normalSystem(2);
    // The five files hold the same valid system, so each of them can be refused only for its name
    // or its folder.
    for (const char* n : {"QUARNELO\\A.DAT", "LOSNAMEN.DAT", "LO49PARS.DAT", "TABELL07.DAT", "KOMBI01.DAT"})
        test::writeDataFile(n, ready);
    test::writeDataFile("FULL.DAT", test::textSystem("6AUS08", "NUM49", "AUSW00", "28", 8, 28));
    // Two rows without header records. This file is listed, as it has no type or range record that
    // could contradict the game.
    test::writeDataFile("NOHEAD.DAT",
                        test::textRow({1, 2, 3, 4, 5, 6}) + test::textRow({7, 8, 9, 10, 11, 12}));
    test::writeDataFile("R45.DAT", test::textSystem("NORMAL", "NUM45", "AUSW00", "2", 6, 2));
    auto& c = core::state();
    // The folder stands at index 2, where EXT has its .DAT file listed in the test of the folder
    // order; the index is therefore not the reason for the refusal.
    c.SystemDirList[2] = "QUARNELO\\";
    c.SystemDirCount = 2;
    // A foreign folder's .DAT, the program's own files, another game type, another range: never.
    EXPECT_EQ(search(), (QStringList{"=NOHEAD.DAT"}));
}

TEST(SystemCatalogue, RowCountBandsAndTheFilter) {
    test::TestPlatform tp;
    auto& y = systems::state();
    struct Case {
        // The band narrows as the count grows: 40 percent up to 100, 30 percent at 101, 20 percent
        // at 5000 and 10 percent at 20000. The limits themselves are cut to whole numbers: 101
        // gives 70.7 and 131.3, so 70 and 131, and 7 gives 4.2 and 9.8, so 4 and 9.
        int64_t n, min, max;
    } const cases[] = {{100, 60, 140}, {101, 70, 131}, {5000, 4000, 6000}, {20000, 18000, 22000}, {7, 4, 9}};
    y.RowCountFilter = true;
    for (const Case& k : cases) {
        y.WantedRowCount = k.n;
        systems::CalcRowCountBand();
        EXPECT_EQ(y.RowCountMin, k.min) << k.n;
        EXPECT_EQ(y.RowCountMax, k.max) << k.n;
    }
    test::systemSearchFolders();
    everything();
    test::writeDataFile("R10.DAT", test::normalSystem(10));
    test::writeDataFile("R30.DAT", test::normalSystem(30));
    test::writeDataFile("GAR_0.A12", test::guaranteeFile(2, 22));
    test::writeDataFile("00001\\EZA_0.A12", "1\r\n");
    y.RowCountFilter = true;
    // 20 rows give the band 12 to 28, which holds only the guarantee file with its 22 rows. The
    // search works out the band itself; the one left over from the cases above is 4 to 9. With 10
    // wanted the band is 6 to 14.
    y.WantedRowCount = 20;
    EXPECT_EQ(search(), (QStringList{"=GAR_0.A12"}));
    y.WantedRowCount = 10;
    EXPECT_EQ(search(), (QStringList{"=R10.DAT"}));
}
