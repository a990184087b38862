/*
 * Runs the program start on a test platform and checks its result, the global state it fills and
 * the bytes it leaves in WINPAR.DAT. A test usually writes the parameter file, sets the command
 * line, calls RunStartup and then reads the state and the file back. The state is global, so a
 * test that starts more than once calls restart() in between, which clears memory but keeps the
 * data folder. Messages the start will show are announced to the platform beforehand. The last
 * tests cover what follows a start: CompleteStartup, the paint handler and EndProgram.
 */
#include "core/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/first_start.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/program_copy.h"
#include "runtime/record_file.h"
#include "shell/program_end.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "tickets/records.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

using namespace numaris;
using core::StartupResult;
using core::WinParRecord;

namespace {

// Fixture that owns the test platform and counts program ends. The platform is a member, so it is
// ready before the constructor body sets the hook and still there when the destructor body runs.
class Startup : public ::testing::Test {
  protected:
    Startup() {
        shell::setProgramEndHook([this] { ++ends; });
    }
    // Closes the parameter file while tp, and with it the data folder, still exists; members are
    // destroyed only after this body.
    ~Startup() override { core::CloseWinPar(); }
    // What a new start of the program finds: nothing of the last run but its files.
    void restart() {
        // The file is closed first, while the state still knows that it is open; after the reset
        // that knowledge is gone.
        core::CloseWinPar();
        resetAllState();
        // Slots and end hook are set again after the reset, so the next start finds its services
        // and is still counted. The counter itself is not put back to 0: ends adds up over all
        // restarts of a test. Settings made on tp, such as held locks or fonts, also outlive a
        // restart.
        installSlots();
        shell::setProgramEndHook([this] { ++ends; });
    }
    // Writes r over whatever WINPAR.DAT held, so values stored by an earlier start are lost. A
    // test that needs them, like the one on the start count, calls RunStartup directly. The write
    // is checked with EXPECT because a fatal ASSERT cannot be used in a function that returns a
    // value.
    StartupResult start(const QString& commandLine, const WinParRecord& r = test::repairedWinParRecord()) {
        EXPECT_TRUE(test::writeWinPar(r));
        tp.system().setCommandLine(commandLine);
        return core::RunStartup();
    }
    test::TestPlatform tp;
    int ends = 0;
};

}  // namespace

TEST_F(Startup, FreshDataFolderIsSeededRepairedAndReachesTheMainWindow) {
    // The rest of the test depends on a folder without installed data; with files already there
    // the seeding would not run.
    ASSERT_TRUE(core::dataFolderIsFresh());
    int splash = 0;
    core::StartupHooks hooks;
    hooks.showSplash = [&] { ++splash; };
    EXPECT_EQ(core::RunStartup(hooks), StartupResult::ShowMainWindow);
    EXPECT_EQ(splash, 1);
    EXPECT_EQ(ends, 0);
    const QByteArray bytes = test::readFile(QStringLiteral("WINPAR.DAT"));
    ASSERT_EQ(bytes.size(), 1108);
    const WinParRecord r = test::readWinPar();
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.NewRecordMarker, 12345);
    EXPECT_EQ(r.ColorsMarker, 12345);
    // A new installation lists on the PDF printer, which is always there.
    EXPECT_EQ(r.ListPrinterWindows, -1);
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterWindowsName, 40), QStringLiteral("PDF-Datei"));
    auto& c = core::state();
    EXPECT_TRUE(c.StartupDone);
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_EQ(c.CountryNumber, 10);
    EXPECT_EQ(c.GameForm, 1);
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(c.WindowsOwner, QStringLiteral("Max Mustermann"));
    EXPECT_EQ(c.TodayText, QStringLiteral("21.12.26"));
    // The year is counted from 1900, so a start on 21.12.26 gives 2026 - 1900 = 126.
    EXPECT_EQ(c.StartDrawYear, 126);
    EXPECT_EQ(c.StartDrawWeek, c.CurrentWeekNumber);
    EXPECT_TRUE(c.Rules1997);
    EXPECT_EQ(c.TicketDataPath, QStringLiteral("00001\\"));
    EXPECT_EQ(c.SystemDirList[0], QStringLiteral("00001\\"));
    EXPECT_EQ(c.SystemDirCount, 1);
    EXPECT_EQ(c.GameTypeCodes[2], QStringLiteral("SYS"));
    EXPECT_EQ(c.GameTypeListNames[1], QStringLiteral("Normalspiel"));
    EXPECT_EQ(c.GameTypeListNames[3], QStringLiteral("VEW-System"));
    // The place of this name depends on KombiPlusOffered: index 4 where the type is offered,
    // otherwise index 0. The check holds for both.
    EXPECT_EQ(c.GameTypeListNames[c.KombiPlusOffered ? 4 : 0], QStringLiteral("Kombi-Plus-System"));
    EXPECT_EQ(c.CrFormFeed, QString(QChar(12)) + QChar(13));
    EXPECT_TRUE(c.ExtendedFunctions);
    EXPECT_FALSE(c.HelpFileSet);
    EXPECT_EQ(systems::state().SystemPatterns.size(), 19313);
    EXPECT_EQ(systems::state().GuaranteeClasses[11], QStringLiteral("6_7"));
    EXPECT_TRUE(generation::serviceState().WeekInputLoaded);
    EXPECT_EQ(tickets::serviceState().CurrentTicketNumber, 1);
    EXPECT_EQ(c.TicketRows.size(), 50u);
    EXPECT_EQ(c.MessageFormStack.size(), 2u) << "the message window and its second instance";
    // Two message windows exist, but none is in use: -1 is the top of an empty stack, as 0 would
    // already be the first window.
    EXPECT_EQ(c.MessageStackTop, -1);

    // The output shell's first values.
    EXPECT_EQ(c.TitleLine, QStringLiteral("Lotto am Samstag (Normalspiel)"));
    EXPECT_EQ(core::state().ScreenPageLines, c.BoxLines);
    EXPECT_TRUE(core::state().PrinterReady);
    EXPECT_TRUE(c.ScreenDeviceActive);
    EXPECT_TRUE(c.GraphicOutput);
    // Red is the low byte and blue the third one, so blue 255 is 255 * 65536 = 0xFF0000.
    EXPECT_EQ(c.PageLineColor, 0xFF0000) << "RGB(0, 0, 255)";
    // A twip is 1/1440 inch; at 96 pixels per inch that makes 1440 / 96 = 15.
    EXPECT_EQ(c.TwipsPerPixelX, 15);
    EXPECT_EQ(c.OutputWindowStack, QStringList{QStringLiteral("MainWindow")});
    // The depth is the index of the top window, so one window on the stack gives 0.
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().OutputLineCapacity, -1);
    EXPECT_EQ(core::state().OutputLineCount, 0);
    const auto& t = tickets::state();
    EXPECT_EQ(t.EmptyWeekMarkZero, QStringLiteral("00"));
    EXPECT_EQ(t.EmptyWeekMarkLow, QString(2, QChar(250)));
    EXPECT_EQ(t.EmptyWeekMarkHigh, QString(2, QChar(255)));
    EXPECT_EQ(t.EmptyWeekValue, 0);

    // Seeding happens only once: an installed folder is never overwritten.
    EXPECT_FALSE(core::dataFolderIsFresh());
    // The result is true although there is nothing to seed, so true does not mean that files were
    // copied. The record is read back to show that it survived the call.
    EXPECT_TRUE(core::SeedDataFolder());
    EXPECT_EQ(test::readWinPar().Marker, 12121);
}

TEST_F(Startup, SecondCopyIsRefusedWithoutWriting) {
    // A record of zeros lacks the markers that a start puts in. Had the refused copy got as far as
    // the repair, the bytes compared below would differ.
    ASSERT_TRUE(test::writeWinPar(test::zeroWinParRecord()));
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    tp.instanceLock().setHeldByOther(true);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Es ist schon eine Kopie des Programmes aktiv!"), 0);
    EXPECT_EQ(core::RunStartup(), StartupResult::SecondInstance);
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
    // A refused copy has taken nothing that would have to be given back, so neither the end hook
    // nor ProgramEnding is touched.
    EXPECT_EQ(ends, 0) << "the second copy ends without the program end";
    EXPECT_FALSE(core::state().ProgramEnding);
}

TEST_F(Startup, WithoutMultiUserTheDataFolderIsOneCopys) {
    // Another copy, of any user or machine, works on this data folder.
    ASSERT_TRUE(test::writeWinPar(test::zeroWinParRecord()));
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    // This lock is separate from the one set by setHeldByOther: it belongs to the data folder, not
    // to the running program.
    tp.instanceLock().setFolderHeldByOther(true);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Es ist schon eine Kopie des Programmes aktiv!"), 0);
    EXPECT_EQ(core::RunStartup(), StartupResult::SecondInstance);
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(ends, 0);

    // With "/UL" there is no folder lock: the ticket locks decide.
    restart();
    // The folder is still held by the other copy, since restart() leaves the platform alone. The
    // start gets through only because "/UL" does not ask for that lock.
    EXPECT_EQ(start(QStringLiteral("/UL")), StartupResult::ShowMainWindow);
    EXPECT_FALSE(tp.instanceLock().folderLocked());

    // Alone on the folder, a copy without "/UL" holds its lock.
    restart();
    // The other copy has to let go first; without "/UL" the start would be refused as in the first
    // part.
    tp.instanceLock().setFolderHeldByOther(false);
    EXPECT_EQ(start(QString()), StartupResult::ShowMainWindow);
    EXPECT_TRUE(tp.instanceLock().folderLocked());
    EXPECT_EQ(tp.instanceLock().lockedFolder(), tp.dataDir());
}

TEST_F(Startup, AnEmptyOrMissingParameterFileEndsOneStartAndTheNextStartsFromTheDefaults) {
    for (const bool empty : {true, false}) {
        // The second pass works on the folder the first one left, so a repaired WINPAR.DAT is
        // there and can be removed for the missing-file case.
        restart();
        // These two files stand for the user's own data. A folder that has lost its parameter file
        // must not be taken for a new one and seeded over them.
        ASSERT_TRUE(test::writeFile(QStringLiteral("NOTIZ.TXT"), "bleibt"));
        ASSERT_TRUE(test::writeFile(QStringLiteral("00001/LOTIPS.DAT"), QByteArray(40, '\x07')));
        if (empty)
            ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), QByteArray()));
        else
            QFile::remove(test::dataPath(QStringLiteral("WINPAR.DAT")));
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Unzulässige Systemparameter -Datei gefunden!"), 0);
        EXPECT_EQ(core::RunStartup(), StartupResult::Ended) << empty;
        restart();
        // No parameter file is written here: this start lives on the defaults that the ended start
        // left behind.
        EXPECT_EQ(core::RunStartup(), StartupResult::ShowMainWindow) << empty;
        EXPECT_EQ(test::readWinPar().Marker, 12121) << "repaired as in a new data folder";
        EXPECT_EQ(test::readFile(QStringLiteral("NOTIZ.TXT")), QByteArray("bleibt"));
        EXPECT_EQ(test::readFile(QStringLiteral("00001/LOTIPS.DAT")), QByteArray(40, '\x07'));
        EXPECT_TRUE(tp.interaction().allConsumed());
    }
}

TEST_F(Startup, TheStartRemovesWhatAnEarlierRebuildLeft) {
    // The name carries the process number and the machine of the copy that made the file.
    // 2147480000 fits a 32-bit number but lies far above the numbers a system gives out, so that
    // copy counts as gone.
    const QString left =
        QStringLiteral("CO49HISS.GER.~2147480000-") + rt::machineName() + QStringLiteral(".aB3dE9");
    // The parent process is alive as long as this test runs, which makes it a dependable example
    // of a copy still at work.
    const QString running = QStringLiteral("CO49HISS.GER.~") + QString::number(::getppid()) + u'-' +
                            rt::machineName() + QStringLiteral(".aB3dE9");
    ASSERT_TRUE(test::writeFile(left, "x"));
    ASSERT_TRUE(test::writeFile(running, "x"));
    // With "/UL" another copy may be rebuilding: only the file of a gone copy goes.
    ASSERT_EQ(start(QStringLiteral("/UL")), StartupResult::ShowMainWindow);
    EXPECT_FALSE(QFile::exists(test::dataPath(left)));
    EXPECT_TRUE(QFile::exists(test::dataPath(running)));
    restart();
    ASSERT_EQ(start(QString()), StartupResult::ShowMainWindow);
    // Without "/UL" the start holds the folder lock, so no other copy can be rebuilding here and
    // even the file of a living process is a leftover.
    EXPECT_FALSE(QFile::exists(test::dataPath(running)));
}

TEST_F(Startup, DeveloperModeAllowsASecondCopy) {
    // Both locks are held, the program's and the folder's, so the start succeeds only if developer
    // mode passes over each of them.
    tp.instanceLock().setHeldByOther(true);
    tp.instanceLock().setFolderHeldByOther(true);
    tp.settings().setValue(QStringLiteral("DeveloperMode"), true);
    EXPECT_EQ(start(QString()), StartupResult::ShowMainWindow);
    auto& c = core::state();
    EXPECT_TRUE(c.DeveloperMode);
    EXPECT_TRUE(c.HtmlMenuVisible);
    // The quick own-system analysis is never offered, in developer mode neither.
    EXPECT_FALSE(c.MenuItemVisible[4026]);
    EXPECT_TRUE(c.MenuItemVisible[4012]);
}

TEST_F(Startup, SwitchesAreFoundAnywhereInAnyCase) {
    struct Case {
        QString line;
        // The expected state, not the switches given: as and ndg are true by default and "/AS" and
        // "/NDG" turn them off. ignoreCountry becomes false only in the row that has both "/ML"
        // and "/LZ"; one of them alone leaves it true. "x/ULy" shows that a switch needs no blank
        // around it.
        bool ul, cs, as, ndg, ignoreCountry, ml, lz;
    } cases[] = {
        {"", false, false, true, true, true, false, false},
        {"/ul/cs", true, true, true, true, true, false, false},
        {"x/ULy", true, false, true, true, true, false, false},
        {"/AS /NDG", false, false, false, false, true, false, false},
        {"/ml", false, false, true, true, true, true, false},
        {"/LZ", false, false, true, true, true, false, true},
        {"/ML/lz", false, false, true, true, false, true, true},
    };
    for (const Case& k : cases) {
        restart();
        ASSERT_EQ(start(k.line), StartupResult::ShowMainWindow) << k.line.toStdString();
        auto& c = core::state();
        const std::string where = k.line.toStdString();
        EXPECT_EQ(c.MultiUserLocking, k.ul) << where;
        EXPECT_EQ(c.ClearLocksSwitch, k.cs) << where;
        EXPECT_EQ(c.PrintLayoutSwitch, k.as) << where;
        EXPECT_EQ(c.SyndicateTitleFormSwitch, k.ndg) << where;
        EXPECT_EQ(c.IgnoreTicketCountry, k.ignoreCountry) << where;
        EXPECT_EQ(c.StateFileSwitch, k.ml) << where;
        EXPECT_EQ(c.TicketStateSwitch, k.lz) << where;
        // Both menu items belong to multi-user work and follow "/UL" alone; "/CS" has no part in
        // them.
        EXPECT_EQ(c.MenuItemVisible[6006], k.ul) << where;
        EXPECT_EQ(c.MenuItemVisible[6007], k.ul) << where;
    }
}

namespace {
// Tickets 1..5 in LOSNAMEN.DAT; those in `locked` carry the lock of another copy.
void putTickets(std::initializer_list<int> locked) {
    rt::RecordFile f;
    ASSERT_TRUE(f.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500));
    for (int n = 1; n <= 5; ++n) {
        tickets::TicketNameRecord r{};
        r.Marker = 12345;
        r.ConvertedMarker = 12345;
        for (int l : locked) {
            // Only listed tickets get lock fields; the others keep the zeros of the fresh record
            // and count as free.
            if (l != n) continue;
            r.LockMarker = 12345;
            r.LockState = -1;
            rt::putFixed(r.LockOwner, QStringLiteral("Erika Muster/"));
        }
        // Ticket n is stored in record n + 1, so ticket 1 is in record 2 and record 1 stays
        // unwritten here. storedLock() has to use the same shift.
        ASSERT_TRUE(f.put(n + 1, r));
    }
}
// Returns the stored lock state of ticket n: -1 for locked, 0 for free. LockState counts only when
// LockMarker is 12345. A file that cannot be opened also gives 0, so a test should check for a -1
// as well.
int16_t storedLock(int n) {
    rt::RecordFile f;
    tickets::TicketNameRecord r{};
    if (f.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500, true)) f.get(n + 1, r);
    return r.LockMarker == 12345 ? r.LockState : int16_t(0);
}
}  // namespace

TEST_F(Startup, ClearLocksOnlyWithMultiUser) {
    WinParRecord r = test::repairedWinParRecord();
    // Matches the five records that putTickets() writes.
    r.HighestTicketNumber = 5;
    r.StartCountMarker = 12345;
    r.StartCount = 1;
    putTickets({3, 5});
    ASSERT_EQ(start(QStringLiteral("/CS"), r), StartupResult::ShowMainWindow);
    EXPECT_EQ(storedLock(3), -1) << "/CS alone frees nothing";
    EXPECT_EQ(storedLock(1), 0);
    // Without "/UL" the start is not counted either, so the 1 from the record stays.
    EXPECT_EQ(test::readWinPar().StartCount, 1);

    // With "/UL" the start only checks: two copies registered, but three tickets locked.
    restart();
    tp.interaction().expectMessage("FEHLER", "Inkonsistente Information gefunden!", 0);
    // r is written again with StartCount 1, and this start raises it to 2. It also locks its own
    // ticket 1, which with 3 and 5 makes three locks against two users, hence the message. The
    // start goes on and the foreign locks stay.
    ASSERT_EQ(start(QStringLiteral("/UL/CS"), r), StartupResult::ShowMainWindow);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // value(1) is the second line of the message; it gives an empty string if there is none, so a
    // shorter message fails the check without a crash.
    EXPECT_EQ(tp.interaction().asked().back().lines.value(1),
              QStringLiteral("Scheine (3) entspricht nicht der Anzahl der eingetragenen Benutzer (2)!"));
    EXPECT_EQ(storedLock(1), -1);
    EXPECT_EQ(storedLock(3), -1);
    EXPECT_EQ(core::state().UserCount, 2);
    EXPECT_EQ(ends, 0);
}

TEST_F(Startup, ExtendedGenerationNeedsExtendedFunctions) {
    // "/EX" is given for each country, but it counts only where the extended functions exist. 17
    // and 18 test both sides of a change.
    const std::pair<int16_t, bool> cases[] = {{10, true}, {2, true}, {17, true}, {18, false}, {20, false}};
    for (auto [country, extended] : cases) {
        restart();
        ASSERT_EQ(start(QStringLiteral("/EX"), test::repairedWinParRecord(country)),
                  StartupResult::ShowMainWindow);
        auto& c = core::state();
        EXPECT_EQ(c.ExtendedFunctions, extended) << country;
        EXPECT_EQ(c.NotExtendedFunctions, !extended) << country;
        EXPECT_EQ(c.ExtendedGenerationSwitch, extended) << country;
        EXPECT_EQ(c.MenuItemVisible[2013], extended) << country;
        // Item 2003 is the counterpart of 2013: exactly one of the two is visible.
        EXPECT_EQ(c.MenuItemVisible[2003], !extended) << country;
        EXPECT_EQ(c.MenuItemVisible[5016], extended) << country;
    }
}

TEST_F(Startup, HalvoCaptionsCarryTheirCombinations) {
    ASSERT_EQ(start(QString()), StartupResult::ShowMainWindow);
    EXPECT_FALSE(core::state().HalvoMenuVisible);
    EXPECT_FALSE(core::state().MenuItemVisible[6025]);
    // The captions are filled even without "/br"; the switch decides only whether the menu shows.
    EXPECT_EQ(core::state().HalvoAutoFilterCaptions[0], QStringLiteral("3 aus &8"));

    restart();
    ASSERT_EQ(start(QStringLiteral("/br")), StartupResult::ShowMainWindow);
    auto& c = core::state();
    EXPECT_TRUE(c.HalvoMenuVisible);
    EXPECT_TRUE(c.MenuItemVisible[6030]);
    // The number of ways to pick 3, then 4, out of 8, 9 and 10 numbers: 8 * 7 * 6 / 6 = 56 for 3
    // out of 8, and 10 * 9 * 8 * 7 / 24 = 210 for 4 out of 10. Entry 5 is therefore the one with
    // pool 10 and pick 4 checked below.
    const int counts[6] = {56, 84, 120, 70, 126, 210};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c.HalvoCaptionSuffix[i],
                  QStringLiteral(" Filter-Zahlen (%1 Kombinationen)").arg(counts[i]));
    }
    EXPECT_EQ(c.HalvoAutoFilterCaptions[0] + c.HalvoCaptionSuffix[0],
              QStringLiteral("3 aus &8 Filter-Zahlen (56 Kombinationen)"));
    EXPECT_EQ(c.HalvoAutoFilterCaptions[5], QStringLiteral("4 aus &10")) << "the menu adds the suffix itself";
    EXPECT_EQ(c.HalvoPoolSize[5], 10);
    EXPECT_EQ(c.HalvoPickSize[5], 4);
}

TEST_F(Startup, EmptyParameterFileEndsTheStart) {
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), QByteArray()));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("kann nicht starten."), 0);
    EXPECT_EQ(core::RunStartup(), StartupResult::Ended);
    // Unlike a refused second copy, this way out runs the program end, once.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(core::state().StartupDone);
    // The ended start has already put the defaults in place of the empty file, which is what lets
    // the next start succeed.
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), test::newFolderWinParBytes()) << "a new folder's";
}

TEST_F(Startup, MissingFontIsReportedAndTheStartGoesOn) {
    // The program needs more than these two families, so the font check has something to report.
    tp.fonts().setFamilies({QStringLiteral("Arial"), QStringLiteral("Courier New")});
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString(), 1);
    EXPECT_EQ(start(QString()), StartupResult::ShowMainWindow);
    EXPECT_EQ(core::state().LineCount, 0);
    // -1 means carry on; a report that stopped the start would leave 0.
    EXPECT_EQ(core::state().ContinueFlag, -1);

    restart();
    // No family at all would fail the check even more surely, so a start without a message shows
    // that it did not run.
    tp.fonts().setFamilies({});
    EXPECT_EQ(start(QStringLiteral("/NS")), StartupResult::ShowMainWindow) << "/NS skips the check";
}

TEST_F(Startup, MultiUserEndGivesTheStartCountBack) {
    WinParRecord r = test::repairedWinParRecord();
    ASSERT_TRUE(test::writeWinPar(r));
    // Three starts without an end stand for three copies running at once. RunStartup is called
    // directly because start() would write r again and lose the count reached so far.
    for (int i = 0; i < 3; ++i) {
        restart();
        tp.system().setCommandLine(QStringLiteral("/UL"));
        ASSERT_EQ(core::RunStartup(), StartupResult::ShowMainWindow);
    }
    EXPECT_EQ(test::readWinPar().StartCount, 3);
    shell::EndProgram();
    EXPECT_EQ(test::readWinPar().StartCount, 2);
    EXPECT_EQ(ends, 1);
    // The count must be given back once per copy: a second subtraction would make 1 out of 2 and
    // hide a copy that is still running.
    shell::EndProgram();
    EXPECT_EQ(ends, 1) << "a second call returns at once";
    EXPECT_EQ(test::readWinPar().StartCount, 2);
}

TEST_F(Startup, EndWithoutMultiUserLeavesTheFileAlone) {
    ASSERT_EQ(start(QString()), StartupResult::ShowMainWindow);
    // Read after the start, which may itself write the file; only the end is under test. Without
    // "/UL" there is no count to give back.
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    shell::EndProgram();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(ends, 1);
}

TEST_F(Startup, LastStepsRunInOrderAroundShowingTheMainWindow) {
    ASSERT_EQ(start(QString()), StartupResult::ShowMainWindow);
    ASSERT_TRUE(test::writeFile(QStringLiteral("VODIR.IRE"), QByteArray("help")));
    // Drops what RunStartup logged, so that the check below sees only the calls made by
    // CompleteStartup.
    shell::standInLog().clear();
    // The game menus end their update by laying out the tool bar.
    struct MenuProbe : shell::MainView {
        QStringList steps;
        void LayoutToolBar() override {
            // Notes the state at the moment of the call, so the list proves the order: the main
            // form is marked as loaded before the menus are updated.
            steps << (core::state().MainFormLoaded ? QStringLiteral("menus after load")
                                                   : QStringLiteral("menus before load"));
        }
    } probe;
    shell::MainViewAttachment attachment(&probe);
    QStringList& steps = probe.steps;
    core::CompleteStartup([&] {
        // Likewise shows that the help file is already set when the main window appears.
        steps << (core::state().HelpFileSet ? QStringLiteral("show with help") : QStringLiteral("show"));
    });
    // Takes the probe out before the second CompleteStartup, so the steps checked here belong to
    // the first call alone.
    attachment.detach();
    EXPECT_EQ(steps, (QStringList{QStringLiteral("menus after load"), QStringLiteral("show with help")}));
    EXPECT_TRUE(shell::standInWorkers().isEmpty()) << shell::standInWorkers().join(u',').toStdString();
    EXPECT_EQ(core::state().HelpFilePath, test::dataPath(QStringLiteral("VODIR.IRE")));

    // Without the help file the help stays unset.
    ASSERT_TRUE(QFile::remove(test::dataPath(QStringLiteral("VODIR.IRE"))));
    shell::standInLog().clear();
    // An empty function is allowed for showing the window; the remaining steps still run.
    core::CompleteStartup({});
    EXPECT_FALSE(core::state().HelpFileSet);
    EXPECT_TRUE(shell::standInWorkers().isEmpty()) << shell::standInWorkers().join(u',').toStdString();
}

TEST_F(Startup, PaintEndsTheWaitWhenTheExternalWindowIsGone) {
    auto& c = core::state();
    c.WaitForExternalProgram = true;
    c.WaitActive = true;
    c.ExternalWindowTitle = QStringLiteral("Editor");
    tp.processes().addWindow(QStringLiteral("Editor"));
    // The awaited window is still open, so a paint leaves the wait alone.
    core::OnStartupPaint();
    EXPECT_TRUE(c.WaitActive);
    // No window has this title, which is the same to the handler as the awaited one having been
    // closed.
    c.ExternalWindowTitle = QStringLiteral("Anderes");
    core::OnStartupPaint();
    EXPECT_FALSE(c.WaitActive);
}
