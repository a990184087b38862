// The listings over folders of random files and names: nothing crashes, every entry is a plain name.
#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/catalogue.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_info.h"
#include "systems/system_list.h"

using namespace numaris;

namespace {

// The name is a stem, 0 to 7 characters from chars and an ending. Each table holds ten entries,
// the modulus of its draw, so an entry added to a table is reached only if that modulus grows with
// it.
QString randomName(std::mt19937& rng) {
    static const char* stems[] = {"GAR_", "SYSTEM", "EZA_",  "EZA___", "EZS_",
                                  "07-",  "00-",    "KOMBI", "KRZ6W",  ""};
    static const char* exts[] = {".DAT", ".PLH", ".PLS", ".EZA", ".SPF", ".3_4", ".A12", ".B10", ".VEW", ""};
    // The dot and the minus are in the alphabet, so a name can carry several dots or a second
    // hyphen: "07-" with "1.-" and ".PLH" gives "07-1.-.PLH".
    static const QString chars = "ABCXYZ0123456789_-.aé";
    QString n = QString::fromLatin1(stems[rng() % 10]);
    const int len = int(rng() % 8);
    for (int i = 0; i < len; ++i) n += chars[int(rng() % chars.size())];
    return n + QString::fromLatin1(exts[rng() % 10]);
}

QByteArray randomContent(std::mt19937& rng) {
    switch (rng() % 4) {
        case 0:
            // The cut at 0 to 399 bytes can end the text inside a header record or in the middle
            // of a row.
            return test::schemeSystem(7, int(rng() % 20)).left(int(rng() % 400));
        case 1:
            // Up to two blank header records and nine rows of six bytes, at most 66 bytes; with 0
            // and 0 the file is empty.
            return test::guaranteeFile(int(rng() % 3), int(rng() % 10));
        case 2: {
            QByteArray b;
            const int n = int(rng() % 300);
            for (int i = 0; i < n; ++i) b += char(rng() % 256);
            return b;
        }
        default:
            return QByteArray();
    }
}

}  // namespace

TEST(CatalogueFuzz, ListingsOfRandomFolders) {
    std::mt19937 rng(20261227);
    for (int round = 0; round < 30; ++round) {
        test::TestPlatform tp;
        test::systemSearchFolders();
        auto& c = core::state();
        // SystemDirCount is the highest index in use, not the number of folders: with folders 0, 1
        // and 2 it is 2.
        c.SystemDirList[2] = "EXT\\";
        c.SystemDirCount = 2;
        c.MaxTipsPerTicket = 12;
        for (const char* folder : {"", "00001\\", "EXT\\"})
            for (int i = 0; i < 12; ++i)
                test::writeDataFile(QString::fromLatin1(folder) + randomName(rng), randomContent(rng));
        auto& y = systems::state();
        y.SearchExtensions = {".DAT", ".SPF", ".PL*"};
        y.AllSelectionCounts = true;
        y.GuaranteeWanted = y.AnyGuaranteeClass = true;
        y.BankCountChosen = false;
        y.SchemeSystem = true;
        // A notice shown during the search goes to this empty function instead of the prompts of
        // the test platform.
        y.ShowDialogNotice = [](const QString&) {};
        QString dir;
        int32_t last = -1;
        systems::SearchSystemCatalogue(dir, last, true, "*.*", "*.?*");
        for (int32_t i = 0; i <= last; ++i) {
            // The first character of an entry is the sign of its folder, so "+A.DAT" stands for
            // the file A.DAT.
            const QString e = y.FoundSystemNames[size_t(i)];
            ASSERT_TRUE(rt::isPlainName(e.mid(1))) << e.toStdString();
            y.CurrentFileName = e.mid(1);
            // The folder comes from the index stored beside the entry, since the entry itself
            // holds only the sign and the name.
            c.SystemPath = c.SystemDirList[size_t(y.FoundSystemDirIndex[size_t(i)])] + e.mid(1);
            // The three flags are cleared for each entry, so that the kind of the entry before
            // does not carry over.
            y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
            int16_t missing = 0;
            systems::SystemInfoText(missing);
        }
        for (bool ticketMode : {false, true}) {
            int32_t l = -1, ll = -1;
            bool first = true;
            core::state().GameTypeRangeRun = true;
            c.TicketFolder = "00001\\";
            systems::BuildSystemList(l, ll, ticketMode, first, true);
        }
        tp.interaction().dropPending();
    }
}
