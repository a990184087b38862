// The program end: once only, the multi-user count given back, the user's files kept whole, and
// errors inside commands and window handlers ending in the report.
#include "shell/program_end.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <stdexcept>

#include "core/catalogue_fatal.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/setting_keys.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "shell/error_guard.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/records.h"
#include "tickets/service_state.h"
#include "tickets/tip_file.h"

using namespace numaris;

namespace {

// Follows a run to its end, either by a direct shell::EndProgram() or by a program error that a
// guard turns into the report. The fixture counts the calls of the program end hook, EndingView
// stands in for the main window and calls the end a second time from within, and FailingSettings
// makes the report itself fail. Scripted messages play the user, and the data files are read back
// from disk to see what was really written. A TestPlatform comes first in a test, because it
// resets the state that hooks, views and flags are then set in.
class ProgramEnd : public ::testing::Test {
  protected:
    // The hook is set after the platform's reset of the state.
    void countEnds() {
        shell::setProgramEndHook([this] { ++ends; });
    }
    // The hook is global and its lambda holds this fixture's address. Replacing it here keeps a
    // program end in a later test from counting into a destroyed object.
    ~ProgramEnd() override { shell::setProgramEndHook({}); }
    int ends = 0;
};

// A main window that ends the program again while it unloads, and keeps the error lines.
class EndingView : public shell::MainView {
  public:
    // Calls EndProgram() from inside the unloading that EndProgram() itself started. Without its
    // once-only rule the two would call each other without end.
    void UnloadWindows() override {
        ++unloads;
        shell::EndProgram();
    }
    void ShowErrorLine(const QString& line) override { errorLines << line; }
    int unloads = 0;
    QStringList errorLines;
};

// Settings whose reading fails, as a broken settings store would.
class FailingSettings : public platform::Settings {
  public:
    // Throws in place of returning a value. The number 7 differs from the number of the error
    // being reported, so a test can tell the two apart.
    QVariant value(const QString&, const QVariant&) const override {
        rt::RaiseProgramError(7, QStringLiteral("Settings"));
    }
    void setValue(const QString&, const QVariant&) override {}
};

}  // namespace

// The end is asked for three times, twice here and once by the view while it unloads, but the
// windows are unloaded once and the hook runs once.
TEST_F(ProgramEnd, RunsOnceEvenWhenTheWindowsEndItAgain) {
    test::TestPlatform tp;
    countEnds();
    EndingView view;
    shell::MainViewAttachment attach(&view);
    shell::EndProgram();
    shell::EndProgram();
    EXPECT_EQ(view.unloads, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(core::state().MaxOutputDepth, -1);
}

namespace {

// Ticket n's name record in LOSNAMEN.DAT (record n + 1), locked by this copy when locked is set.
void putTicket(int32_t n, bool locked) {
    tickets::TicketNameRecord r;
    // The record goes to disk as raw bytes, so fields not set below, and any padding, must hold
    // zeros and not whatever was on the stack.
    std::memset(&r, 0, sizeof r);
    r.Marker = tickets::kValidMarker;
    if (locked) {
        r.LockMarker = tickets::kValidMarker;
        r.LockState = -1;
    }
    QFile f(test::dataPath(QStringLiteral("LOSNAMEN.DAT")));
    // An ASSERT in a helper leaves the helper and not the test: the failure is recorded and the
    // calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Records are 500 bytes long and counted from 1, so record n + 1 starts at byte n * 500;
    // ticket 4 is at byte 2000. Opening for reading and writing creates the file if there is none.
    ASSERT_TRUE(f.seek(qint64(n) * 500));
    ASSERT_EQ(f.write(rt::recordToBytes(r)), 500);
}

// Reads the file afresh, so it sees what is on disk and not what the program holds in memory. A
// lock needs both the valid marker and a state other than 0; a file that cannot be opened counts
// as not locked.
bool ticketLocked(int32_t n) {
    QFile f(test::dataPath(QStringLiteral("LOSNAMEN.DAT")));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(n) * 500)) return false;
    const auto r = rt::recordFromBytes<tickets::TicketNameRecord>(f.read(500));
    return r.LockMarker == tickets::kValidMarker && r.LockState != 0;
}

}  // namespace

TEST_F(ProgramEnd, MultiUserCountGoesBackOnlyWithTheSwitch) {
    for (const bool multiUser : {false, true}) {
        SCOPED_TRACE(multiUser);
        test::TestPlatform tp;
        core::WinParRecord rec = test::countryWinParRecord();
        // The count on disk is 3, while the copy in memory is set to 1 further down. The two must
        // differ, or the test could not tell which one the program end counts down from.
        rec.StartCount = 3;
        ASSERT_TRUE(test::writeWinPar(rec));
        QFile file(tp.dataDir() + QStringLiteral("/WINPAR.DAT"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        auto& c = core::state();
        c.MultiUserLocking = multiUser;
        // The folder name carries the number of the ticket in use, here 4, the same ticket whose
        // lock is written next.
        c.TicketFolder = QStringLiteral("00004\\");
        putTicket(4, true);
        // This copy started first and still holds the count it saw then.
        ASSERT_TRUE(core::OpenWinPar());
        c.WinParRecord.StartCount = 1;
        shell::EndProgram();
        EXPECT_FALSE(c.WinParOpen);
        if (multiUser) {
            // 3 on disk less this copy gives 2. Counting down the value in memory would write 1 -
            // 1 = 0 and lose the copies started since, so the end has to take the count from the
            // file.
            EXPECT_EQ(test::readWinPar().StartCount, 2);
            EXPECT_FALSE(ticketLocked(4));
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Without the switch the end must leave the parameter file alone: it is compared byte
            // for byte, and the ticket's lock stays as it was.
            EXPECT_EQ(file.readAll(), before);
            EXPECT_TRUE(ticketLocked(4));
        }
    }
}

TEST_F(ProgramEnd, AnErrorInsideACommandEndsInTheReportAndKeepsTheFiles) {
    test::TestPlatform tp;
    countEnds();
    auto& c = core::state();
    // The ticket's work file is open with its record in memory; another record file holds two
    // records written before.
    const QString stakePath = tp.dataDir() + QStringLiteral("/STAKE.DAT");
    // Opens the work file under the number the state keeps for it, with records of 80 bytes.
    // Nothing is put into it here.
    ASSERT_NE(rt::FileTable::instance().open(c.StakeFileNo, stakePath, 80), nullptr);
    c.StakeFileOpen = true;
    // Fills the record in memory only. The 80 bytes of 'S' found in the file at the end can
    // therefore come only from a write-back during the program end.
    c.CurrentStakeRecord.fill('S');
    const QString otherPath = tp.dataDir() + QStringLiteral("/REC.DAT");
    rt::RecordFile* other = rt::FileTable::instance().open(7, otherPath, 4);
    ASSERT_TRUE(other->put(1, "abcd") && other->put(2, "efgh"));
    c.GameSelected = true;
    // The error comes while the command asks its first question.
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt&) -> platform::Reply {
        rt::RaiseProgramError(61, QStringLiteral("Generator"));
    });
    // Expectations are used up in order: the command's question throws first, and this report must
    // be the next message shown.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler 61 aufgetreten."), 0);
    shell::RunCommandById(2004);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(ends, 1);
    const QStringList lines = tp.interaction().asked().back().lines;
    EXPECT_EQ(lines.value(1), rt::ErrorText(61));
    EXPECT_EQ(lines.value(3), QStringLiteral("Aktive Funktion = 2004 (Generator)"));
    EXPECT_FALSE(c.StakeFileOpen);
    // The program end also closes files it did not open itself: number 7 is gone from the table,
    // and its two records of 4 bytes are complete on disk.
    EXPECT_EQ(rt::FileTable::instance().file(7), nullptr);
    QFile stake(stakePath), back(otherPath);
    ASSERT_TRUE(stake.open(QIODevice::ReadOnly) && back.open(QIODevice::ReadOnly));
    EXPECT_EQ(stake.readAll(), QByteArray(80, 'S'));
    EXPECT_EQ(back.readAll(), QByteArray("abcdefgh"));
}

// Both cases throw plain standard exceptions and not a ProgramError. The guard reports those as
// error 51, and as they carry no source, the one in the report comes from the guarded call.
TEST_F(ProgramEnd, CommandsByIdAndWindowHandlersAreGuarded) {
    struct Case {
        const char* name;
        std::function<void(test::TestPlatform&)> run;
        const char* source;
    } const cases[] = {
        {"printer set-up by id",
         [](test::TestPlatform& tp) {
             ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(10)));
             tp.interaction().expectDialog(QStringLiteral("PrinterFormStandard"),
                                           [](const platform::Prompt&) {
                                               throw std::runtime_error("x");
                                               // Never reached, but it gives the lambda its return
                                               // type: with the throw alone that would be void,
                                               // which does not fit a handler that answers with a
                                               // Reply.
                                               return platform::Reply{};
                                           });
             tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                            QStringLiteral("Fehler 51 aufgetreten."), 0);
             shell::RunCommandById(8002);
         },
         "SysparamSub"},
        {"window handler",
         [](test::TestPlatform& tp) {
             tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                            QStringLiteral("Fehler 51 aufgetreten."), 0);
             // Guarded() does not run the handler but wraps it in a callable. The call with 3 runs
             // it, and the exception must not come out of that call.
             shell::Guarded(QStringLiteral("MainWin"), [](int) { throw std::logic_error("x"); })(3);
         },
         "MainWin"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestPlatform tp;
        core::state().GameSelected = true;
        k.run(tp);
        EXPECT_TRUE(tp.interaction().allConsumed());
        ASSERT_FALSE(tp.interaction().asked().empty());
        const QStringList lines = tp.interaction().asked().back().lines;
        EXPECT_EQ(lines.value(0), QStringLiteral("Fehler 51 aufgetreten."));
        // Only the end of the line is compared, because the number before the source is the active
        // command and differs between the cases.
        EXPECT_TRUE(
            lines.value(3).endsWith(QStringLiteral("(") + QString::fromUtf8(k.source) + QStringLiteral(")")))
            << lines.value(3).toStdString();
        EXPECT_TRUE(core::state().ProgramEnding);
    }
    // A handler's arguments reach it.
    int got = 0;
    shell::Guarded(QStringLiteral("x"), [&](int v) { got = v; })(5);
    EXPECT_EQ(got, 5);
}

// Two errors meet here: 53 is being reported when reading the settings raises 7. The second goes
// to the main window as a line and opens no message of its own, the first still gets its message,
// and the program ends once.
TEST_F(ProgramEnd, AnErrorWhileTheReportIsComposedGoesOntoTheMainWindow) {
    test::TestPlatform tp;
    countEnds();
    EndingView view;
    shell::MainViewAttachment attach(&view);
    FailingSettings failing;
    tp.platform().settings = &failing;
    core::state().MessageLines[1] = QString();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler 53 aufgetreten."), 0);
    core::ReportProgramError(rt::ProgramError(53, QStringLiteral("Tippdatei")));
    // The failing settings are declared after the platform and so are destroyed before it. Putting
    // the real ones back keeps the platform from pointing at a dead object.
    tp.platform().settings = &tp.settings();
    EXPECT_EQ(view.errorLines, QStringList{QStringLiteral("Fehler 7 aufgetreten.")});
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(tp.interaction().asked()[0].lines.value(3), QStringLiteral("Aktive Funktion = 0 (Tippdatei)"));
    // Back at 0, so the failure inside the report has not left it marked as running.
    EXPECT_EQ(core::state().ErrorReportActive, 0);
    EXPECT_EQ(ends, 1);
}

TEST(RecordFileErrors, FailuresCarryTheirRunTimeNumbers) {
    test::TestPlatform tp;
    const QString missing = tp.dataDir() + QStringLiteral("/FEHLT.DAT");
    const QString present = tp.dataDir() + QStringLiteral("/DA.DAT");
    {
        QFile f(present);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abcd");
    }
    rt::RecordFile f;
    char buffer[4] = {};
    // The cases share one RecordFile and depend on their order: the first get needs a file that is
    // not open, and the last three need the file that the fourth case opened read-only. A new case
    // must fit into that sequence.
    struct Case {
        const char* name;
        std::function<bool()> op;
        int number;
    } const cases[] = {
        {"missing read-only file", [&] { return f.open(missing, 4, true); }, 53},
        {"no name", [&] { return f.open(QString(), 4); }, 52},
        {"get without a file", [&] { return f.get(1, buffer); }, 52},
        {"read-only opened", [&] { return f.open(present, 4, true); }, 0},
        {"record 0", [&] { return f.get(0, buffer); }, 63},
        {"put into a read-only file", [&] { return f.put(1, "wxyz"); }, 54},
        {"get after", [&] { return f.get(1, buffer); }, 0},
    };
    // Number 0 stands for success. The last case also shows that a good operation clears the
    // number: after the 54 of the refused put, the get brings it back to 0.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.op(), k.number == 0);
        EXPECT_EQ(f.errorNumber(), k.number);
    }
    // The table answers a failed open with a null pointer, so the reason has to be fetched from
    // lastOpenError(). File number 0 is refused with 52 although the file itself exists.
    EXPECT_EQ(rt::FileTable::instance().open(0, present, 4), nullptr);
    EXPECT_EQ(rt::FileTable::instance().lastOpenError(), 52);
    EXPECT_EQ(rt::FileTable::instance().open(3, missing, 4, true), nullptr);
    EXPECT_EQ(rt::FileTable::instance().lastOpenError(), 53);
}

TEST_F(ProgramEnd, AFailedWriteOfTheWorkFileEndsInTheReport) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    test::TestPlatform tp;
    countEnds();
    auto& c = core::state();
    // A device that is always full: the write-back fails as on a full disk.
    rt::RecordFile full;
    ASSERT_TRUE(full.open(QStringLiteral("/dev/full"), 4));
    // RecordFile::put() reports a failure by its return value, whereas rt::PutRecord() throws, so
    // a command cannot carry on past a failed write unnoticed.
    EXPECT_THROW(rt::PutRecord(full, 1, "abcd", QStringLiteral("x")), rt::ProgramError);
    // A character device cannot even seek: the number is that of the failure, never 0.
    const int number = full.errorNumber();
    EXPECT_TRUE(number == 61 || number == 63) << number;

    // The same device now takes the place of the ticket's work file, so the write on closing fails
    // in the same way, and the number measured above is the one the report must show.
    ASSERT_NE(rt::FileTable::instance().open(c.StakeFileNo, QStringLiteral("/dev/full"), 80), nullptr);
    c.StakeFileOpen = true;
    core::state().GenerateMode = true;
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Fehler %1 aufgetreten.").arg(number), 0);
    // RunGuarded() returns false when its body ended in an error. The report names "Einsatzdatei",
    // the source given with the error, and not the "Test" passed to the guard.
    EXPECT_FALSE(shell::RunGuarded(QStringLiteral("Test"), [] { tickets::CloseWorkFile(); }));
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().back().lines.value(3),
              QStringLiteral("Aktive Funktion = 0 (Einsatzdatei)"));
    // Although the write failed, the flag is cleared and the table has let go of the file, so no
    // later step takes it for open.
    EXPECT_FALSE(c.StakeFileOpen);
    EXPECT_EQ(rt::FileTable::instance().file(c.StakeFileNo), nullptr);
    EXPECT_EQ(ends, 1);
}
