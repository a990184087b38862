// The shipped list of the guarantee systems, made from the built-in systems.
#include "systems/guarantee_file.h"

#include <gtest/gtest.h>

#include <QFile>

#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

namespace numaris::systems {
namespace {

TEST(GuaranteeFile, EveryBuiltInSystemKeepsTheGuaranteeItsNameGives) {
    test::TestPlatform tp;
    InitSystemTables(QString());
    const std::vector<GuaranteeEntry> entries = BuiltInGuarantees();
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0].name, "VEW 12");
    EXPECT_EQ(entries[0].numbers, 9);
    EXPECT_EQ(entries[0].rows, 12);
    for (size_t i = 0; i < entries.size(); ++i) {
        // "09.4_4": 9 numbers, 4 right when 4 of them are drawn.
        const QString name = state().VewSystemNames[i + 1];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(entries[i].numbers, name.left(2).toInt());
        const QString stated = name.mid(3, 1) + " aus " + name.mid(5, 1);
        EXPECT_TRUE(entries[i].guarantees.contains(stated)) << entries[i].guarantees.join(", ").toStdString();
        // Never more right than drawn.
        for (const QString& g : entries[i].guarantees) EXPECT_LE(g.left(1).toInt(), g.right(1).toInt());
    }
}

TEST(GuaranteeFile, IsWrittenWhenNoListIsThereAndNeverReplacesOne) {
    test::TestPlatform tp;
    ASSERT_TRUE(InstallGuaranteeSystemList());
    const QByteArray text = test::readFile("GARSYS.TXT");
    EXPECT_EQ(text, BuildGuaranteeSystemList());
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GT(lines.size(), 12);
    // The page key opens the list; code page 850 and CR LF.
    EXPECT_TRUE(lines[0].contains("Bankzahlen"));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(text.contains(rt::toCp850(QString::fromUtf8("über"))));
    EXPECT_TRUE(text.contains("VEW 132"));

    // A list of the user's stays as it is, whichever of the two it is.
    ASSERT_TRUE(test::writeFile("GARSYS.TXT", "Bankzahlen: meine\r\n"));
    ASSERT_TRUE(InstallGuaranteeSystemList());
    EXPECT_EQ(test::readFile("GARSYS.TXT"), "Bankzahlen: meine\r\n");
    QFile::remove(rt::resolvePath("GARSYS.TXT"));
    ASSERT_TRUE(test::writeFile("winsys.txt", "Seite 1\r\n"));
    ASSERT_TRUE(InstallGuaranteeSystemList());
    EXPECT_TRUE(rt::existingDataFile("GARSYS.TXT").isEmpty()) << "the user's WINSYS list is the one printed";
}

}  // namespace
}  // namespace numaris::systems
