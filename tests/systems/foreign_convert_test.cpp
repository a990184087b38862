// The conversion command over fixture files: the file chosen, the own system written and renamed, the
// question before an existing system is replaced.
#include <gtest/gtest.h>

#include <QDir>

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

// Queues the part of the user for the next GetFiles dialog. The handler runs later, inside
// ConvertForeignSystem, so `stored` is captured by value and offer() must be called before the
// command.
void offer(test::TestPlatform& tp, const QString& stored) {
    tp.interaction().expectDialog("GetFiles", [stored](const platform::Prompt& p) {
        auto* d = std::any_cast<systems::FileDialogController*>(p.context);
        auto& y = systems::state();
        core::state().SystemPath = stored;
        // "00001\TAB.CSV" has its backslash at 5, so mid(6) gives "TAB.CSV". Without a backslash
        // lastIndexOf returns -1 and the whole string is kept.
        y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
        y.BinaryFormat = false;
        // -1 marks the choice as made. It and the path are stored before CloseDialog(), so the
        // state is complete when the dialog ends.
        core::state().ContinueFlag = -1;
        d->CloseDialog();
        return platform::Reply{};
    });
}

// The command's evaluation preparation asks for the game unless one is chosen.
void convertSetUp() {
    test::systemSearchFolders();
    core::state().GameSelected = true;  // no quick selection
}

QByteArray table(int rows) {
    QByteArray b;
    // The empty field between 2 and 3 must not count, which leaves six numbers per row. The last
    // one runs from 6 to 45 and starts again at i = 40, so 120 rows contain each combination three
    // times.
    for (int i = 0; i < rows; ++i) b += "1;2;;3;4;5;" + QByteArray::number(6 + i % 40) + "\r\n";
    return b;
}

}  // namespace

TEST(ForeignConvert, CsvRowsBecomeAnOwnSystemAndAskBeforeReplacing) {
    test::TestPlatform tp;
    convertSetUp();
    test::writeDataFile("00001\\TAB.CSV", table(120));
    offer(tp, "00001\\TAB.CSV");
    tp.interaction().expectMessage("HINWEIS", "wurde konvertiert zu:", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The name carries the row count: 120 rows give 00-00000120.
    const QByteArray own = test::readDataFile("00001\\00-00000120.DAT");
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(own.startsWith(test::textRecord("NORMAL", 6)));
    EXPECT_TRUE(own.contains(test::textRecord("120", 6)));
    // TAB.DAT is the name the system is first written under. It must be gone after the rename.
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
    convertSetUp();
    // The rows are well formed apart from the blanks, which command 3 does not accept as a CSV
    // separator.
    test::writeDataFile("00001\\BLANK.CSV", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 2 3 4 5 7\r\n");
    offer(tp, "00001\\BLANK.CSV");
    tp.interaction().expectMessage("FEHLER", "Unzulässiges Trennzeichen in System-Datei gefunden.", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();

    // Both rows have six fields, so only the 300 can cause the refusal. No BAD.DAT may remain from
    // the good first row.
    test::writeDataFile("00001\\BAD.ASC", "1,2,3,4,5,6\r\n4,300,6,7,8,9\r\n");
    offer(tp, "00001\\BAD.ASC");
    tp.interaction().expectMessage("FEHLER", " hat falsche Struktur!", 1);
    systems::ConvertForeignSystem(2);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\BAD.DAT")));
}

namespace {

// A Pennavo file of `rows` rows of 6 of 8 selection positions, written column by column.
QByteArray pennavoFile(int code, int rows) {
    // The 8 is the number of selection positions and must match the eight numbers written for code
    // 1. The padding brings the first line to the width that the reader expects.
    QByteArray head = QByteArray::number(rows) + ",0,0,8,0,\"Titel\"," + QByteArray::number(code);
    QByteArray b = head.leftJustified(90, ' ') + "\r\n";
    if (code == 1) b += "3,5,7,9,11,13,15,17\r\n";
    b += "0\r\n";
    for (int p = 1; p <= 6; ++p) {
        // Column p holds p, p+1, p+2 and then p again, so the largest value is 6 + 2 = 8, the last
        // selection position. The comma is left out after the final row.
        for (int r = 0; r < rows; ++r) b += QByteArray::number(p + (r % 3)) + (r + 1 < rows ? "," : "");
        b += "\r\n";
    }
    return b;
}

}  // namespace

TEST(ForeignConvert, PennavoFilesBecomeSystemsWithOrWithoutSelectionNumbers) {
    test::TestPlatform tp;
    convertSetUp();
    auto& c = core::state();
    // Set by hand to match the six columns pennavoFile() writes; the CSV tests get by without it.
    c.RowWidth = 6;
    c.SystemDir = QStringLiteral("00001\\");
    test::writeDataFile("00001\\PENNA.DAT", pennavoFile(1, 4));
    offer(tp, "00001\\PENNA.DAT");
    // Answer 0 brings up GetFiles once more, so a second dialog is queued and left by escape. The
    // tests that answer 1 end with the message.
    tp.interaction().expectMessage("HINWEIS", " und Auswahl-Zahlen-Datei '00001\\08-00004.EZA'", 0);
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        std::any_cast<systems::FileDialogController*>(p.context)->escClick();
        return platform::Reply{};
    });
    systems::ConvertForeignSystem(1);
    // ASSERT instead of EXPECT, since the file checks below mean little if the dialogue took
    // another course.
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // One selection number per line, right-aligned to two characters. The name 08-00004 joins 8
    // positions and 4 rows.
    EXPECT_EQ(test::readDataFile("00001\\08-00004.EZA"),
              QByteArray(" 3\r\n 5\r\n 7\r\n 9\r\n11\r\n13\r\n15\r\n17\r\n"));
    const QByteArray own = test::readDataFile("00001\\08-00004.SPF");
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(own.contains(test::textRecord("4", 6)));
    // Row 2 takes the second value of every column.
    EXPECT_TRUE(own.contains(" 2, 3, 4, 5, 6, 7\r\n")) << own.toStdString();
    EXPECT_EQ(core::state().CommandTitle, "'Pennavo'-Datei konvertieren");
    EXPECT_FALSE(systems::state().ConvertMode);

    // Code 3: no selection-number file, two result lines.
    test::writeDataFile("00001\\PENNB.DAT", pennavoFile(3, 5));
    offer(tp, "00001\\PENNB.DAT");
    tp.interaction().expectMessage("HINWEIS", "wurde konvertiert zu:", 1);
    systems::ConvertForeignSystem(1);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\08-00005.EZA")));
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("00001\\08-00005.SPF")));
    // back() is the closing message. It needs at least one recorded prompt, which the ASSERT on
    // allConsumed() has already made certain.
    EXPECT_EQ(tp.interaction().asked().back().lines.size(), 2);
}

TEST(ForeignConvert, TheConvertedSystemGoesIntoTheFolderOfTheDialog) {
    test::TestPlatform tp;
    convertSetUp();
    auto& c = core::state();
    QDir(rt::dataFolder()).mkpath(QStringLiteral("SYSTEME"));
    test::writeDataFile("SYSTEME\\TAB.CSV", table(12));
    // The dialog leaves its folder in SystemDir beside the chosen path.
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        // The lambda captures nothing, so it fetches the state itself; this `c` hides the outer
        // one.
        auto& c = core::state();
        c.SystemDir = QStringLiteral("SYSTEME\\");
        c.SystemPath = QStringLiteral("SYSTEME\\TAB.CSV");
        systems::state().CurrentFileName = QStringLiteral("TAB.CSV");
        c.ContinueFlag = -1;
        std::any_cast<systems::FileDialogController*>(p.context)->CloseDialog();
        return platform::Reply{};
    });
    // The quoted text includes the folder, so a system written to 00001 would fail here already.
    tp.interaction().expectMessage("HINWEIS", "'SYSTEME\\00-00000012.DAT'", 1);
    systems::ConvertForeignSystem(3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("SYSTEME/00-00000012.DAT")));
    EXPECT_FALSE(rt::fileExists(rt::resolvePath("SYSTEME/TAB.DAT")));
    // After the rename the path must name the new file, not the CSV table that was chosen.
    EXPECT_EQ(c.SystemPath, "SYSTEME\\00-00000012.DAT");
}
