// resetAllState() leaves nothing of an earlier run behind: state structs, stand-in states and log,
// open record files, registry handles, the parameter-file lock, every hook table and the main view.
#include "shell/reset_all.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>

#include "core/registry.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/data_paths.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "syndicate/state.h"
#include "systems/patterns.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

namespace numaris {
namespace {

// Checks that resetAllState() lets a second run start in the same process as if it were the first.
// The main test changes values in the state of many modules, opens files and a registry key, takes
// the parameter lock, fills the hooks and attaches a view, then resets and compares. hookSlots()
// is read before and after the reset, and fillEveryHook() provides the state in between. The view
// counts its unloads, which shows the window a program end reaches. The other tests cover a
// service left unset and windows destroyed late.
struct CountingView : shell::MainView {
    int unloads = 0;
    void UnloadWindows() override { ++unloads; }
};

// Every slot of every hook table, by name, and whether it is set.
std::vector<std::pair<const char*, bool>> hookSlots() {
    // The result is a snapshot of names and flags and does not follow the tables, so it has to be
    // taken again after the reset. A new hook needs an entry here, or nobody notices when the
    // reset forgets it.
    const shell::FrameHooks& f = shell::frameHooks();
    const core::GameHooks& g = core::gameHooks();
    const core::CountryServices& c = core::countryServices();
    const core::PriceHooks& p = core::priceHooks();
    // LoadCountryTicketDefaults is left out on purpose of the rule checked at the end: it must
    // still be set after the reset, while all slots listed here must be empty.
    return {
        {"ResetEditModes", bool(f.ResetEditModes)},
        {"SetSpielformSystem", bool(f.SetSpielformSystem)},
        {"OpenTicketFiles", bool(f.OpenTicketFiles)},
        {"EndApplication", bool(shell::programEndHooks().EndApplication)},
        {"SetSpielformFlags", bool(g.SetSpielformFlags)},
        {"EnableTicketMenus", bool(g.EnableTicketMenus)},
        {"EnableFilterMenus", bool(g.EnableFilterMenus)},
        {"SetCurrentSystem", bool(g.SetCurrentSystem)},
        {"ShowStatisticsMenus", bool(g.ShowStatisticsMenus)},
        {"BuildSystemTypeText", bool(g.BuildSystemTypeText)},
        {"SystemSize", bool(g.SystemSize)},
        {"SystemNumberOf", bool(g.SystemNumberOf)},
        {"LoadRangeDefaults", bool(c.LoadRangeDefaults)},
        {"LoadRunsDefaults", bool(c.LoadRunsDefaults)},
        {"SetDefaultSlipOffsets", bool(c.SetDefaultSlipOffsets)},
        {"LoadPrinterSettings", bool(c.LoadPrinterSettings)},
        {"ChangeTicketCountry", bool(c.ChangeTicketCountry)},
        {"EditedTicketCountry", bool(c.EditedTicketCountry)},
        {"TipBase", bool(p.TipBase)},
        {"TicketWeekEvalMarker", bool(p.TicketWeekEvalMarker)},
        {"FormatTipRowText", bool(core::packedHooks().FormatTipRowText)},
        {"RepaintOutputPage", bool(core::messageHooks().RepaintOutputPage)},
        {"CopyStepFails", bool(tickets::rebuildHooks().CopyStepFails)},
        {"EndProgram", bool(core::outputServices().EndProgram)},
        {"EndPrintJobOnError", bool(core::outputServices().EndPrintJobOnError)},
        {"ShowTitleLine", bool(core::outputServices().ShowTitleLine)},
    };
}

void fillEveryHook() {
    // Fills the slots that get no placeholder below, such as ChangeTicketCountry and the output
    // services. The test asserts that all listed slots are set, so a slot missed by both ways
    // shows up there.
    installSlots();
    shell::FrameHooks& f = shell::frameHooks();
    f.ResetEditModes = f.SetSpielformSystem = [] {};
    f.OpenTicketFiles = [](int16_t) {};
    shell::setProgramEndHook([] {});
    core::GameHooks& g = core::gameHooks();
    g.SetSpielformFlags = g.EnableTicketMenus = g.EnableFilterMenus = g.SetCurrentSystem =
        g.ShowStatisticsMenus = g.BuildSystemTypeText = [] {};
    g.SystemSize = g.SystemNumberOf = [](int16_t i) { return i; };
    core::CountryServices& c = core::countryServices();
    c.LoadCountryTicketDefaults = [](int, int) {};
    c.LoadRangeDefaults = c.LoadRunsDefaults = [](int) {};
    c.SetDefaultSlipOffsets = c.LoadPrinterSettings = [] {};
    c.EditedTicketCountry = [] { return 3; };
    core::PriceHooks& p = core::priceHooks();
    p.TipBase = [] { return core::TipFileBase{}; };
    p.TicketWeekEvalMarker = [] { return int16_t(-2); };
    core::packedHooks().FormatTipRowText = [](int16_t, int16_t) { return QString(); };
    core::messageHooks().RepaintOutputPage = [] {};
    tickets::rebuildHooks().CopyStepFails = [](int64_t) { return false; };
}

TEST(ResetAllState, LeavesNothingOfAnEarlierRunBehind) {
    test::TestPlatform tp;

    // A run that ended the program with a parameter file, a record file and a registry key open.
    core::State& c = core::state();
    // The values from here on are chosen to differ from the start values; one that equals its
    // default would pass even if the reset skipped it.
    c.ProgramEnding = true;
    c.ContinueFlag = 0;
    c.MultiUserLocking = true;
    c.CountryNumber = 17;
    c.CurrentWeekYear = 126;
    c.AnswerFlag = -1;
    // The start value of this one is white, 0xFFFFFF, so 0 is the changed value. Filling the state
    // with zeros would not be enough as a reset.
    c.SurfaceBackColor = 0;
    c.MessageLines[1] = QStringLiteral("Weiter?");
    core::state().MaxOutputDepth = -1;
    core::state().CommandId = 4001;
    core::state().OutputWindowTitles << QString() << QStringLiteral("Auswertung");
    core::state().TicketDataEditMode = true;
    core::state().RunFirstTicket = 7;
    shell::recordStandIn(QStringLiteral("RunBackup"));
    tickets::serviceState().TicketInUseByOther = true;
    tickets::serviceState().CurrentTicketNumber = 5;
    // These calls build whole tables and not single values; the tables must be empty again
    // afterwards, so that the next run builds its own.
    systems::InitSystemTables(QString());
    systems::InitPatternTables();
    systems::state().PlayedRowCount = 924;
    systems::state().CombinationsDone = true;
    generation::serviceState().WeekInputLoaded = true;
    generation::serviceState().TicketWeekIndex = 12;
    tickets::state().MemberMode = true;
    tickets::state().TipFilePath = QStringLiteral("00005\\LO49STDS.GER");
    draws::serviceState().CurrentIndex = 9;
    statistics::serviceState().MaxGap = 3;
    syndicate::serviceState().CancelChargeCommand = true;
    syndicate::serviceState().DtausOpen = true;
    syndicate::serviceState().HeldMembers.push_back({3, {}});

    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    ASSERT_TRUE(core::OpenWinPar());
    // Opening the parameter file also takes its lock. Without this check the later test for a free
    // lock could pass because it had never been held.
    ASSERT_TRUE(core::parameterLockHeld());
    ASSERT_NE(rt::FileTable::instance().open(9, test::dataPath(QStringLiteral("LISTE.DAT")), 16), nullptr);
    uint32_t key = 0;
    // These registry calls return -1 for success and 0 for failure, the reverse of the usual zero
    // for success.
    ASSERT_EQ(
        core::CreateRegKey(core::HKEY_CURRENT_USER, QStringLiteral("Software\\Numaris"), QString(), key), -1);
    EXPECT_EQ(core::openRegKeyCount(), 1);

    fillEveryHook();
    // Makes sure that all slots were really set; otherwise the check for empty slots after the
    // reset would prove nothing.
    for (const auto& [name, set] : hookSlots()) ASSERT_TRUE(set) << name;
    CountingView view;
    // This object lives until the end of the test, so it is the reset and not its destructor that
    // has to detach the view.
    shell::MainViewAttachment attachment(&view);
    ASSERT_EQ(shell::mainView(), &view);

    resetAllState();

    // c still refers to the same object as before, so the reset has to restore the state in place;
    // code that holds such a reference sees the new values.
    EXPECT_FALSE(c.ProgramEnding);
    // Compared with a newly built State and not with a number, so the check stays right when the
    // default changes.
    EXPECT_EQ(c.ContinueFlag, core::State{}.ContinueFlag);
    EXPECT_FALSE(c.MultiUserLocking);
    EXPECT_EQ(c.CountryNumber, core::State{}.CountryNumber);
    EXPECT_EQ(c.CurrentWeekYear, 0);
    EXPECT_EQ(c.AnswerFlag, 0);
    EXPECT_EQ(c.SurfaceBackColor, 0xFFFFFF);
    EXPECT_TRUE(c.MessageLines[1].isEmpty());
    EXPECT_FALSE(c.WinParOpen);
    EXPECT_EQ(core::state().MaxOutputDepth, 0);
    EXPECT_EQ(core::state().CommandId, 0);
    EXPECT_TRUE(core::state().OutputWindowTitles.isEmpty());
    EXPECT_FALSE(core::state().TicketDataEditMode);
    EXPECT_EQ(core::state().RunFirstTicket, 0);
    EXPECT_TRUE(shell::standInLog().empty());
    EXPECT_FALSE(tickets::serviceState().TicketInUseByOther);
    EXPECT_EQ(tickets::serviceState().CurrentTicketNumber, 0);
    EXPECT_TRUE(systems::state().GuaranteeClasses[2].isEmpty());
    EXPECT_TRUE(systems::state().SystemPatterns.isEmpty());
    // Another start value that is not 0: the count goes from 924 back to 1.
    EXPECT_EQ(systems::state().PlayedRowCount, 1);
    EXPECT_FALSE(systems::state().CombinationsDone);
    EXPECT_FALSE(generation::serviceState().WeekInputLoaded);
    EXPECT_EQ(generation::serviceState().TicketWeekIndex, 0);
    EXPECT_FALSE(tickets::state().MemberMode);
    EXPECT_TRUE(tickets::state().TipFilePath.isEmpty());
    EXPECT_EQ(draws::serviceState().CurrentIndex, 0);
    EXPECT_EQ(statistics::serviceState().MaxGap, 0);
    EXPECT_FALSE(syndicate::serviceState().CancelChargeCommand);
    EXPECT_FALSE(syndicate::serviceState().DtausOpen);
    EXPECT_TRUE(syndicate::serviceState().HeldMembers.empty());

    // The files are closed and the lock is free for the next run (or another program copy).
    EXPECT_FALSE(core::parameterLockHeld());
    EXPECT_EQ(rt::FileTable::instance().file(4), nullptr);
    EXPECT_EQ(rt::FileTable::instance().file(9), nullptr);
    // File numbers are given out from 1, so this answer shows that number 1 is free again as well.
    EXPECT_EQ(rt::FileTable::instance().freeFile(), 1);
    QLockFile other(rt::dataFolder() + QStringLiteral("/WINPAR.LCK"));
    // A second lock object on the same path acts as another program copy. A timeout of 0 means it
    // does not wait, so it succeeds only if the lock is free at this moment.
    EXPECT_TRUE(other.tryLock(0));
    EXPECT_EQ(core::openRegKeyCount(), 0);
    EXPECT_EQ(core::CloseRegKey(key), 0) << "the old handle is unknown now";

    for (const auto& [name, set] : hookSlots()) EXPECT_FALSE(set) << name;
    EXPECT_EQ(shell::mainView(), nullptr);
    // The country change keeps its ticket-store service.
    EXPECT_TRUE(core::countryServices().LoadCountryTicketDefaults);

    // A program end after the reset reaches no window of the earlier run.
    shell::setProgramEndHook([] {});
    shell::EndProgram();
    // The attachment object still exists here, yet the program end must not reach its view,
    // because the reset has detached it.
    EXPECT_EQ(view.unloads, 0);
}

// required() turns an empty slot into a ProgramError, the kind of error that the guards can
// report. Calling an empty std::function directly would throw std::bad_function_call.
TEST(ResetAllState, AnOutputServiceThatIsNotWiredIsAProgramError) {
    test::TestPlatform tp;
    core::outputServices().EndProgram = nullptr;
    EXPECT_THROW(required(core::outputServices().EndProgram, "EndProgram")(), rt::ProgramError);
    // The error is only raised: outside a guard nothing starts the program end.
    EXPECT_FALSE(core::state().ProgramEnding);
}

TEST(ResetAllState, AWindowGoneLateDoesNotDetachItsSuccessor) {
    test::TestPlatform tp;
    CountingView first, second, third;
    // The next window attaches before the old one is destroyed.
    auto old = std::make_unique<shell::MainViewAttachment>(&first);
    shell::MainViewAttachment next(&second);
    // Destroying the older attachment must leave the newer view in place. It may clear the main
    // view only while its own view is still the attached one.
    old.reset();
    EXPECT_EQ(shell::mainView(), &second);
    // A window that outlives a reset and goes after the next run attached its own.
    resetAllState();
    shell::MainViewAttachment after(&third);
    // The same rule across a reset: this attachment lost its place when the state was reset, so
    // detaching it now must not touch the third view.
    next.detach();
    EXPECT_EQ(shell::mainView(), &third);

    shell::EndProgram();
    // The program end reaches the attached view alone; the two earlier ones get no unload,
    // although the objects still exist.
    EXPECT_EQ(third.unloads, 1);
    EXPECT_EQ(first.unloads + second.unloads, 0);
}

}  // namespace
}  // namespace numaris
