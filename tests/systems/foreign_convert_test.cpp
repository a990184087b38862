// The conversion command over fixture files: the file chosen, the own system written and renamed, the
// question before an existing system is replaced.
#include <gtest/gtest.h>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/foreign_systems.h"
#include "systems/state.h"

using namespace numaris;

namespace {

void offer(test::TestPlatform& tp, const QString& stored) {
    tp.interaction().expectDialog("GetFiles", [stored](const platform::Prompt& p) {
        auto* d = std::any_cast<systems::FileDialogController*>(p.context);
        auto& y = systems::state();
        core::state().SystemPath = stored;
        y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
        y.BinaryFormat = false;
        core::state().ContinueFlag = -1;
        d->CloseDialog();
        return platform::Reply{};
    });
}

QByteArray table(int rows) {
    QByteArray b;
    for (int i = 0; i < rows; ++i) b += "1;2;;3;4;5;" + QByteArray::number(6 + i % 40) + "\r\n";
    return b;
}

}  // namespace

TEST(ForeignConvert, CsvRowsBecomeAnOwnSystemAndAskBeforeReplacing) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    test::writeDataFile("00001\\TAB.CSV", table(120));
    offer(tp, "00001\\TAB.CSV");
    tp.interaction().expectMessage("HINWEIS", "wurde konvertiert zu:", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QByteArray own = test::readDataFile("00001\\00-00000120.DAT");
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(own.startsWith(test::textRecord("NORMAL", 6)));
    EXPECT_TRUE(own.contains(test::textRecord("120", 6)));
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\TAB.DAT")));
    EXPECT_FALSE(systems::state().ConvertMode);

    // The same table again: "Nein" keeps the existing system, the new one keeps its first name.
    test::writeDataFile("00001\\00-00000120.DAT", "alt");
    offer(tp, "00001\\TAB.CSV");
    tp.interaction().expectMessage("HINWEIS", "Vorhandene System-Datei löschen?", 1);
    tp.interaction().expectMessage("HINWEIS", "wurde konvertiert zu:", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(test::readDataFile("00001\\00-00000120.DAT"), QByteArray("alt"));
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("00001\\TAB.DAT")));
}

TEST(ForeignConvert, RefusedFilesAreReported) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    test::writeDataFile("00001\\BLANK.CSV", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 2 3 4 5 7\r\n");
    offer(tp, "00001\\BLANK.CSV");
    tp.interaction().expectMessage("FEHLER", "Unzulässiges Trennzeichen in System-Datei gefunden.", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();

    test::writeDataFile("00001\\BAD.ASC", "1,2,3,4,5,6\r\n4,300,6,7,8,9\r\n");
    offer(tp, "00001\\BAD.ASC");
    tp.interaction().expectMessage("FEHLER", " hat falsche Struktur!", 1);
    systems::ConvertForeignSystem(2);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\BAD.DAT")));
}
