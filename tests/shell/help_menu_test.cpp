// The Hilfe menu: the help file in the viewer and the program information.
#include "shell/help_menu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/startup.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/menu_handlers.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

using platform::Help;
using platform::PromptKind;

// Three messages are expected for the three items run in the first loop, so allConsumed proves one
// notice per item, and the empty request list proves that the viewer stayed out. The file is
// written only after that, so the second loop runs the same items against a data folder that now
// has it.
TEST(HelpMenu, ItemsReachTheViewerOnlyWithAHelpFile) {
    TestPlatform tp;
    // Without the file each item says so once, and the viewer is not asked.
    for (int i = 0; i < 3; ++i)
        tp.interaction().expectMessage("HINWEIS", "VODIR.IRE ist im Datenordner nicht", 0);
    // A known value set before the loop, so that the check after it can tell whether a notice
    // changed the flag.
    core::state().ContinueFlag = -1;
    for (int16_t item : {0, 1, 3}) shell::RunMenuItem("HelpSub", item);
    EXPECT_TRUE(tp.help().requests().empty());
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.interaction().asked().at(0).buttons, QStringList{"&Ok"});
    EXPECT_EQ(core::state().ContinueFlag, -1) << "the notice ends nothing";

    // Found whatever the case of its name, inside the data folder only.
    ASSERT_TRUE(writeFile("vodir.ire", "Inhalt\n"));
    for (int16_t item : {0, 1, 3}) shell::RunMenuItem("HelpSub", item);
    // ASSERT, because the loop below indexes up to 2. The requests come in the order of the items:
    // 0 gives Contents, 1 PartialKey and 3 HelpOnHelp.
    ASSERT_EQ(tp.help().requests().size(), 3u);
    const int commands[] = {Help::Contents, Help::PartialKey, Help::HelpOnHelp};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tp.help().requests()[i].command, commands[i]);
        EXPECT_EQ(QFileInfo(tp.help().requests()[i].file).fileName(), "vodir.ire");
        EXPECT_TRUE(tp.help().requests()[i].key.isEmpty());  // the search starts with an empty key
    }
    EXPECT_TRUE(core::state().HelpFileSet);
}

// The link has the right name and lies in the data folder, but its target is in another temporary
// folder, so a look at the name alone would accept it. The result must be a notice and no request.
TEST(HelpMenu, AHelpFileLinkedFromOutsideIsNotShown) {
    TestPlatform tp;
    QTemporaryDir outside;
    const QString target = outside.filePath("secret.txt");
    {
        // The inner scope closes the file, so its content is written before the link is made.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geheim");
    }
    ASSERT_TRUE(QFile::link(target, QDir(rt::dataFolder()).filePath("VODIR.IRE")));
    tp.interaction().expectMessage("HINWEIS", "nicht vorhanden", 0);
    shell::RunMenuItem("HelpSub", 0);
    EXPECT_TRUE(tp.help().requests().empty());
}

TEST(HelpMenu, ProgramInformation) {
    EXPECT_EQ(core::VersionText(3, 1, 6), "3.1.6");
    EXPECT_EQ(core::VersionText(3, 10, 6), "3.10.6");
    struct Case {
        int minor;
        QDateTime date;
        const char* text;
    } cases[] = {
        {1, QDateTime(QDate(2026, 12, 3), QTime(14, 5)), "Version 3.1.6 vom 03.12.26"},
        {10, QDateTime(QDate(2026, 12, 3), QTime(14, 5)), "Version 3.10.6 vom 03.12.26"},
        {1, QDateTime(), "Version 3.1.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new platform for each case keeps the file date and the About expectation of one case
        // out of the next.
        TestPlatform tp;
        core::state().ProgramTitle = "Numaris 3.1b";
        core::state().InternalVersion = core::VersionText(3, c.minor, 6);
        // A null date, as in the third case, drops the part from "vom" on. A valid one appears
        // without its time.
        tp.system().setProgramFileDate(c.date);
        QStringList lines;
        QString title;
        tp.interaction().expect(PromptKind::About, [&](const platform::Prompt& p) {
            title = p.title;
            lines = p.lines;
            return platform::Reply{0, {}, true};
        });
        shell::RunMenuItem("HelpSub", 5);
        EXPECT_EQ(title, "Numaris 3.1b");
        EXPECT_EQ(lines, QStringList{QString::fromUtf8(c.text)});
    }
}

}  // namespace
}  // namespace numaris::test
