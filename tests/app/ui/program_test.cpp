// The program starts offscreen and ends by itself.
#include "app/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "core/startup.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "shell/program_end.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;

namespace {
// Polls until the main window is shown, then ends the event loop. A modal window that comes up on
// the way is noted and closed, so the test can never hang on it. `seen` looks at the shown window.
void watchForMainWindow(QTimer& timer, QString& title, QStringList& unexpected,
                        std::function<void(QMainWindow*)> seen = {}) {
    // The timer can fire only once execProgram runs its event loop, so this is called before it.
    // timer, title and unexpected are held by reference and must live until the program has ended;
    // seen is copied, since the parameter is gone by then.
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&timer, &title, &unexpected, seen] {
        // A modal window is dealt with first and alone, because it can hold up the start; the next
        // tick, 10 ms later, looks for the main window again.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            unexpected << modal->windowTitle();
            modal->close();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
                title = w->windowTitle();
                if (seen) seen(qobject_cast<QMainWindow*>(w));
                timer.stop();
                QCoreApplication::quit();
                return;
            }
        }
    });
    timer.start();
}
}  // namespace

// Runs on the real platform, since options.platform is not set. Neither Numaris nor Daten exists
// in the temporary folder, so both levels have to be created. The earlier data folder is kept and
// put back at the end, because the setting is shared by the whole test process.
TEST(Program, StartsOnAnEmptyDataFolderCreatesItAndQuits) {
    QTemporaryDir tmp;
    const QString previous = rt::dataFolder();
    app::ProgramOptions options;
    options.dataFolder = tmp.filePath(QStringLiteral("Numaris/Daten"));
    // Both settings files are placed in the temporary folder, so that the test leaves those of the
    // user alone.
    options.real.registryFile = tmp.filePath(QStringLiteral("config/registry.ini"));
    options.real.settingsFile = tmp.filePath(QStringLiteral("config/numaris.ini"));

    QString title;
    QStringList unexpected;
    QTimer watcher;
    watchForMainWindow(watcher, title, unexpected);
    EXPECT_EQ(app::execProgram(options), 0);
    EXPECT_TRUE(QDir(options.dataFolder).exists());
    EXPECT_EQ(title, QStringLiteral("Numaris 3.1b  ---  Lotto am Samstag"));
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(platform::installed()) << "the real platform stays installed after the end";
    rt::setDataFolder(previous);
}

// A plain file named DATEI stands where a parent folder is needed, so creation fails whatever the
// access rights are. The message has to carry the folder as its second line, and the platform
// passed in must stay installed.
TEST(Program, DataFolderThatCannotBeCreatedEndsWithAMessageAndCode1) {
    test::TestPlatform tp;
    QFile blocker(tp.dataDir() + QStringLiteral("/DATEI"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString folder = tp.dataDir() + QStringLiteral("/DATEI/Numaris");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Der Datenordner kann nicht angelegt werden:"), 0);

    app::ProgramOptions options;
    options.platform = &tp.platform();
    options.dataFolder = folder;
    EXPECT_EQ(app::execProgram(options), 1);
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(tp.interaction().asked()[0].lines.value(1), folder);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
    EXPECT_EQ(&platform::get(), &tp.platform());
}

TEST(Program, FirstStartSeedsAndRepairsTheParametersAndShowsTheMainWindow) {
    test::TestPlatform tp;
    app::ProgramOptions options;
    options.platform = &tp.platform();
    options.dataFolder = tp.dataDir() + QStringLiteral("/neu");

    QString title;
    QStringList unexpected;
    QTimer watcher;
    watchForMainWindow(watcher, title, unexpected);
    EXPECT_EQ(app::execProgram(options), 0);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Numaris 3.1b"))) << title.toStdString();

    // The file is read from disk after the program has ended, so the test sees what was really
    // stored and not the record in memory.
    QFile par(options.dataFolder + QStringLiteral("/WINPAR.DAT"));
    ASSERT_TRUE(par.open(QIODevice::ReadOnly));
    const QByteArray bytes = par.readAll();
    EXPECT_EQ(bytes.size(), 1108);
    EXPECT_NE(bytes, QByteArray(1108, '\0'))
        << "the first start repairs the seeded record and writes it back";
    EXPECT_EQ(&platform::get(), &tp.platform());
}

// The menu entries are collected inside the watcher, while the main window is shown, and compared
// only after the program has ended.
TEST(Program, SwitchesReachTheMenusOfTheShownMainWindow) {
    test::TestPlatform tp;
    tp.system().setCommandLine(QStringLiteral("numaris /br/UL"));
    app::ProgramOptions options;
    options.platform = &tp.platform();
    options.dataFolder = tp.dataDir() + QStringLiteral("/neu");

    QString title;
    QStringList unexpected, halvo;
    bool lockedItems = false, loaded = false;
    QTimer watcher;
    watchForMainWindow(watcher, title, unexpected, [&](QMainWindow* w) {
        auto* main = dynamic_cast<shell::ui::MainWindow*>(w);
        // A failed ASSERT_NE leaves only this lambda; the watcher still stops the timer and quits,
        // so the test fails without hanging.
        ASSERT_NE(main, nullptr);
        // A missing action adds no text, so the list comes out shorter and the comparison below
        // fails.
        for (int i = 0; i < 6; ++i)
            if (QAction* a = main->action(QStringLiteral("HalvoAutoFilter"), i)) halvo << a->text();
        QAction* locked = main->action(QStringLiteral("BearbeitenSub"), 5);
        lockedItems = locked && locked->isVisible();
        loaded = core::state().MainFormLoaded;
    });
    EXPECT_EQ(app::execProgram(options), 0);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(" | ")).toStdString();
    // The counts are the ways to pick 3 or 4 numbers from the filter numbers: 3 out of 8 gives
    // 8*7*6 / 6 = 56, 4 out of 10 gives 210.
    EXPECT_EQ(halvo, (QStringList{QStringLiteral("3 aus &8 Filter-Zahlen (56 Kombinationen)"),
                                  QStringLiteral("3 aus &9 Filter-Zahlen (84 Kombinationen)"),
                                  QStringLiteral("3 aus &10 Filter-Zahlen (120 Kombinationen)"),
                                  QStringLiteral("4 aus &8 Filter-Zahlen (70 Kombinationen)"),
                                  QStringLiteral("4 aus &9 Filter-Zahlen (126 Kombinationen)"),
                                  QStringLiteral("4 aus &10 Filter-Zahlen (210 Kombinationen)")}));
    EXPECT_TRUE(lockedItems) << "/UL shows the locked-ticket items";
    EXPECT_TRUE(loaded);
    EXPECT_EQ(core::state().UserCount, 1);
}

// In multi-user mode copies of other users or on other machines share one data folder. Each has its
// own runtime folder and so its own instance lock: both run, and the start count counts them. A
// further copy with a runtime folder already in use is refused.
TEST(Program, MultiUserCopiesWithTheirOwnRuntimeFoldersBothRunOnOneDataFolder) {
    test::TestPlatform tp;
    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    tp.system().setCommandLine(QStringLiteral("numaris /UL"));
    QTemporaryDir tmp;

    // A copy's own process state: everything but the shared data folder starts afresh.
    auto startCopy = [&](const QString& name) {
        // The parameter file is closed before the state is reset, so that the reset does not meet
        // an open file. The empty end hook lets a program end come back to the test.
        core::CloseWinPar();
        resetAllState();
        installSlots();
        shell::setProgramEndHook([] {});
        platform::qt::RealPlatformOptions o;
        o.registryFile = tmp.filePath(name + QStringLiteral("/registry.ini"));
        o.settingsFile = tmp.filePath(name + QStringLiteral("/numaris.ini"));
        // The name decides the runtime folder and with it the instance lock: the same name twice
        // means the same lock.
        o.runtimeFolder = tmp.filePath(name + QStringLiteral("/run"));
        auto copy = std::make_unique<platform::qt::RealPlatform>(o);
        // What a person would see and the command line stay with the test.
        copy->platform().interaction = &tp.interaction();
        copy->platform().system = &tp.system();
        copy->platform().fonts = &tp.fonts();
        copy->install();
        return copy;
    };

    auto first = startCopy(QStringLiteral("erika"));
    ASSERT_EQ(core::RunStartup(), core::StartupResult::ShowMainWindow);
    EXPECT_EQ(core::state().UserCount, 1);
    auto second = startCopy(QStringLiteral("max"));
    ASSERT_EQ(core::RunStartup(), core::StartupResult::ShowMainWindow);
    // The state was reset between the two starts, so the 2 has to come from what the copies share
    // and not from memory.
    EXPECT_EQ(core::state().UserCount, 2);
    EXPECT_EQ(test::readWinPar().StartCount, 2);
    // The lock must not lie in the shared data folder, where it would shut out the second copy.
    EXPECT_FALSE(QFile::exists(test::dataPath(QStringLiteral("NUMARIS.LCK"))));

    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Es ist schon eine Kopie des Programmes aktiv!"), 0);
    // The first copy is still alive and holds the lock of this runtime folder, so this start is
    // refused and must leave StartCount at 2.
    auto third = startCopy(QStringLiteral("erika"));
    EXPECT_EQ(core::RunStartup(), core::StartupResult::SecondInstance);
    EXPECT_EQ(test::readWinPar().StartCount, 2);

    // The copies are taken down in reverse order of their installation; afterwards the test
    // platform has to be the installed one again.
    third.reset();
    second.reset();
    first.reset();
    core::CloseWinPar();
    EXPECT_EQ(&platform::get(), &tp.platform());
}
