/*
 * Checks the registry wrappers and the start of external programs against a test platform that
 * records what reaches it. The registry functions report success as -1 and failure as 0, and hand
 * back handles or text through reference parameters, which the tests preload to see whether a
 * failure leaves them alone. RunExternalProgram also works through a reference: the title goes in
 * as the program's name and comes back as the full window title. Its wait flag lives in the shared
 * core state, so the tests set the mode before the call.
 */
#include "core/registry.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::HKEY_LOCAL_MACHINE;

namespace {
const QString kX = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\X");
}

TEST(Registry, CreateKeyJoinsTheSubKeyWithoutItsLeadingBackslash) {
    test::TestPlatform tp;
    uint32_t h = 0;
    // The sub key brings its own backslash, yet the resulting path has just one between X and
    // Backup.
    ASSERT_EQ(
        core::CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\X"), QStringLiteral("\\Backup"), h),
        -1);
    EXPECT_TRUE(tp.registry().keyExists(kX + QStringLiteral("\\Backup")));
    ASSERT_EQ(core::WriteRegString(h, QStringLiteral("Ziel"), QStringLiteral("D:\\Sicherung")), -1);
    EXPECT_EQ(tp.registry().stringValue(kX + QStringLiteral("\\Backup"), QStringLiteral("Ziel")),
              QStringLiteral("D:\\Sicherung"));
    EXPECT_EQ(core::CloseRegKey(h), -1);

    uint32_t plain = 0;
    // With an empty sub key the handle refers to X itself, so Backup below becomes a value of X
    // and not a key under it.
    ASSERT_EQ(core::CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\X"), QString(), plain), -1);
    ASSERT_EQ(core::WriteRegString(plain, QStringLiteral("Backup"), QStringLiteral("A:\\")), -1);
    EXPECT_EQ(tp.registry().stringValue(kX, QStringLiteral("Backup")), QStringLiteral("A:\\"));

    // The 77 is a marker: a failed call must not overwrite the caller's handle. An empty parent
    // path fails even though a sub key is given.
    uint32_t untouched = 77;
    EXPECT_EQ(core::CreateRegKey(HKEY_LOCAL_MACHINE, QString(), QStringLiteral("Backup"), untouched), 0);
    EXPECT_EQ(untouched, 77u);
    // 0x1234 is not one of the root keys, so the call fails before a handle is produced.
    EXPECT_EQ(core::CreateRegKey(0x1234, QStringLiteral("SOFTWARE\\X"), QString(), untouched), 0);
    tp.registry().setFailWrites(true);
    EXPECT_EQ(core::CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Y"), QString(), untouched), 0);
}

TEST(Registry, ReadsOnlyStringValues) {
    test::TestPlatform tp;
    tp.registry().setDword(kX, QStringLiteral("Zahl"), 5);
    tp.registry().setString(kX, QStringLiteral("Ort"), QStringLiteral("Köln"));
    // The length is given explicitly because the data contains a NUL: 3 + 1 + 3 + 1 = 8 bytes.
    // Without it QByteArray would stop after abc and the cut made by the read would go untested.
    platform::RegistryValue withNul{platform::RegistryValue::Type::String, QByteArray("abc\0def\0", 8)};
    tp.registry().setValue(kX, QStringLiteral("Teil"), withNul);

    uint32_t h = 0;
    ASSERT_EQ(core::OpenRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\X"), h), -1);
    // The preset text shows that a value of another type, or a missing one, leaves the caller's
    // string unchanged.
    QString text = QStringLiteral("vorher");
    EXPECT_EQ(core::ReadRegString(h, QStringLiteral("Zahl"), text), 0);
    EXPECT_EQ(text, QStringLiteral("vorher"));
    EXPECT_EQ(core::ReadRegString(h, QStringLiteral("Fehlt"), text), 0);
    EXPECT_EQ(text, QStringLiteral("vorher"));
    EXPECT_EQ(core::ReadRegString(h, QStringLiteral("Ort"), text), -1);
    EXPECT_EQ(text, QStringLiteral("Köln"));
    // Reading ends at the first NUL, so only abc of the eight bytes arrives.
    EXPECT_EQ(core::ReadRegString(h, QStringLiteral("Teil"), text), -1);
    EXPECT_EQ(text, QStringLiteral("abc"));

    // A closed handle reads nothing any more.
    EXPECT_EQ(core::CloseRegKey(h), -1);
    EXPECT_EQ(core::ReadRegString(h, QStringLiteral("Ort"), text), 0);
    // Closing the same handle a second time reports failure.
    EXPECT_EQ(core::CloseRegKey(h), 0);

    uint32_t missing = 0;
    EXPECT_EQ(core::OpenRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Fehlt"), missing), 0);

    uint32_t windows = 0;
    // The test never creates this key; a new TestPlatform already provides it with its owner
    // value.
    ASSERT_EQ(core::OpenRegKey(HKEY_LOCAL_MACHINE,
                               QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion"), windows),
              -1);
    EXPECT_EQ(core::ReadRegString(windows, QStringLiteral("RegisteredOwner"), text), -1);
    EXPECT_EQ(text, QStringLiteral("Max Mustermann"));
}

TEST(Registry, WriteStoresTheTextWithItsNul) {
    test::TestPlatform tp;
    uint32_t h = 0;
    ASSERT_EQ(core::CreateRegKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\X"), QString(), h), -1);
    ASSERT_EQ(core::WriteRegString(h, QStringLiteral("Leer"), QString(), false), -1);
    const auto empty = tp.registry().value(kX, QStringLiteral("Leer"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->type, platform::RegistryValue::Type::String);
    // Even an empty text occupies one byte, its terminating NUL, so the value exists and differs
    // from a missing one.
    EXPECT_EQ(empty->data, QByteArray(1, '\0'));

    ASSERT_EQ(core::WriteRegString(h, QStringLiteral("Ort"), QStringLiteral("Köln")), -1);
    // The umlaut is stored as the single byte F6, which makes four characters plus NUL, 5 bytes;
    // UTF-8 would need 6. The hex escape ends at the l, since that is not a hex digit.
    EXPECT_EQ(tp.registry().value(kX, QStringLiteral("Ort"))->data, QByteArray("K\xF6ln\0", 5));

    EXPECT_EQ(core::WriteRegString(0, QStringLiteral("Ort"), QStringLiteral("x")), 0);
    // The handle is still open and valid, so the 0 comes from the failing write alone.
    tp.registry().setFailWrites(true);
    EXPECT_EQ(core::WriteRegString(h, QStringLiteral("Ort"), QStringLiteral("x")), 0);
}

TEST(Registry, RootKeyNames) {
    EXPECT_EQ(core::GetKeyName(0x80000000u), QStringLiteral("HKEY_CLASSES_ROOT"));
    EXPECT_EQ(core::GetKeyName(0x80000001u), QStringLiteral("HKEY_CURRENT_USER"));
    EXPECT_EQ(core::GetKeyName(0x80000002u), QStringLiteral("HKEY_LOCAL_MACHINE"));
    EXPECT_EQ(core::GetKeyName(0x80000003u), QStringLiteral("HKEY_USERS"));
    // Values outside the four known roots give an empty name instead of an error.
    EXPECT_EQ(core::GetKeyName(0x80000004u), QString());
    EXPECT_EQ(core::GetKeyName(0), QString());
}

TEST(ExternalProgram, StartsWithTheFileAsOneArgumentAndNamesItsWindow) {
    struct Case {
        bool win32;
        QString expected;
    };
    // The flag decides the order of the title: file name first on Win32, program name first
    // otherwise.
    const Case cases[] = {{true, QStringLiteral("VERTEILG.TXT - Editor")},
                          {false, QStringLiteral("Editor - VERTEILG.TXT")}};
    for (const Case& c : cases) {
        // Created anew for each case, so that exactly one started program and one raised window
        // are recorded.
        test::TestPlatform tp;
        core::state().Win32Platform = c.win32;
        core::state().GenerateMode = true;
        // The window is registered before the call because RunExternalProgram looks for it by the
        // finished title and brings it to the front.
        tp.processes().addWindow(c.expected);  // the started program's window
        QString title = QStringLiteral("Editor");
        core::RunExternalProgram(QStringLiteral("/usr/bin/editor"), QStringLiteral("C:\\LOTTO\\VERTEILG.TXT"),
                                 title);
        EXPECT_EQ(title, c.expected);
        ASSERT_EQ(tp.processes().started().size(), 1u);
        // The program receives the full path, while the title carries only the part after the last
        // separator.
        EXPECT_EQ(tp.processes().started()[0].program, QStringLiteral("/usr/bin/editor"));
        EXPECT_EQ(tp.processes().started()[0].arguments,
                  QStringList{QStringLiteral("C:\\LOTTO\\VERTEILG.TXT")});
        EXPECT_EQ(tp.processes().broughtToFront(), QStringList{c.expected});
        EXPECT_TRUE(core::state().WaitForExternalProgram);
        EXPECT_FALSE(core::state().SkipNextEvent);
    }
}

TEST(ExternalProgram, FileNamesWithShellCharactersStayOneArgument) {
    test::TestPlatform tp;
    // Blanks, a semicolon and $( ) would split or expand in a shell. The argument list must still
    // hold one unchanged entry, and the title keeps these characters too, cut here at a forward
    // slash.
    const QString file = tp.dataDir() + QStringLiteral("/a b; rm -rf x $(y).txt");
    QString title = QStringLiteral("Editor");
    core::RunExternalProgram(QStringLiteral("/usr/bin/editor"), file, title);
    ASSERT_EQ(tp.processes().started().size(), 1u);
    EXPECT_EQ(tp.processes().started()[0].arguments, QStringList{file});
    EXPECT_EQ(title, QStringLiteral("a b; rm -rf x $(y).txt - Editor"));
    EXPECT_FALSE(core::state().WaitForExternalProgram);  // not a generation command
}

TEST(ExternalProgram, WithoutProgramTheDesktopViewerOpensTheFile) {
    test::TestPlatform tp;
    QString title = QStringLiteral("Editor");
    // An empty program name selects the viewer: the file lands in opened(), nothing in started(),
    // and the title is still completed.
    core::RunExternalProgram(QString(), QStringLiteral("VERTEILG.TXT"), title);
    EXPECT_EQ(tp.processes().opened(), QStringList{QStringLiteral("VERTEILG.TXT")});
    EXPECT_TRUE(tp.processes().started().empty());
    EXPECT_EQ(title, QStringLiteral("VERTEILG.TXT - Editor"));
}

TEST(ExternalProgram, AFailedStartShowsTheErrorAndKeepsTheTitle) {
    test::TestPlatform tp;
    tp.processes().setFailStart(true);
    tp.interaction().expectMessage(
        QStringLiteral("FEHLER"),
        QStringLiteral("Fehler bei der Aktivierung von 'C:\\WINDOWS\\NOTEPAD.EXE'!"), 0);
    // With this mode on, a successful start would set the wait flag, so finding it false below is
    // due to the failed start.
    core::state().GenerateMode = true;
    QString title = QStringLiteral("Editor");
    core::RunExternalProgram(QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE"),
                             QStringLiteral("C:\\LOTTO\\VERTEILG.TXT"), title);
    EXPECT_EQ(title, QStringLiteral("Editor"));
    EXPECT_FALSE(core::state().WaitForExternalProgram);
    // No window is raised after a failure, and the single question asked is the error message.
    EXPECT_TRUE(tp.processes().broughtToFront().empty());
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(tp.interaction().asked()[0].buttons,
              (QStringList{QStringLiteral("&Ok"), QStringLiteral("&Abbrechen")}));
}
