/*
 * Checks how copies of the program lock tickets in one data folder, with a single test process
 * playing the copies in turn. The fixture stores four tickets, and as() or the test platform's
 * setCopy changes who is running. A test then takes, checks or frees locks and judges the outcome
 * by the flag and owner text in the service state and by the stored record, read back through
 * lockOf and ownerOf. Steps build on the locks that earlier steps left, so their order matters.
 */
#include "tickets/ticket_locks.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"

using namespace numaris;

namespace {

class TicketLocks : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
        test::enterTicketGame();
        core::CloseWinPar();
        auto& c = core::state();
        c.MultiUserLocking = true;
        c.HighestTicketNumber = 4;
        for (int n = 1; n <= 4; ++n)
            test::putTicketRecord(n, test::ticketRecord(QStringLiteral("Schein %1").arg(n)));
        as(QStringLiteral("Max Mustermann"), QString());
    }
    // The identity of the program copy that runs next.
    void as(const QString& owner, const QString& organisation) {
        core::state().WindowsOwner = owner;
        core::state().WindowsOrganization = organisation;
    }
    // A lock state counts only together with the marker 12345. A record with marker 4711 and state
    // -1 therefore reads as 0 here, the same as an unlocked one.
    static int16_t lockOf(int n) {
        const auto r = test::storedTicketRecord(n);
        return r.LockMarker == 12345 ? r.LockState : int16_t(0);
    }
    // Reads the owner text whether or not the marker is set, so an empty result after unlocking
    // shows that the text itself was cleared.
    static QString ownerOf(int n) { return rt::getTrimmedText(test::storedTicketRecord(n).LockOwner, 43); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketLocks, TwoCopiesOnOneDataFolder) {
    auto& s = tickets::serviceState();
    tickets::LockTicket(2);
    EXPECT_EQ(lockOf(2), -1);
    EXPECT_EQ(ownerOf(2), QStringLiteral("Max Mustermann/@TESTHOST:4711"));
    EXPECT_FALSE(s.TicketInUseByOther);
    // The same identity again: nothing is written.
    const QByteArray before = test::fileRecord("LOSNAMEN.DAT", 500, 3);
    tickets::LockTicket(2);
    EXPECT_FALSE(s.TicketInUseByOther);
    EXPECT_EQ(test::fileRecord("LOSNAMEN.DAT", 500, 3), before);
    // The other copy learns who holds it and leaves the record as it is.
    as(QStringLiteral("Erika Muster"), QStringLiteral("Tippgemeinschaft Köln"));
    tickets::LockTicket(2);
    EXPECT_TRUE(s.TicketInUseByOther);
    EXPECT_EQ(s.LockOwnerText, QStringLiteral("Max Mustermann/@TESTHOST:4711"));
    EXPECT_EQ(test::fileRecord("LOSNAMEN.DAT", 500, 3), before);
    tickets::LockTicket(3);
    // The part before the @ is shortened and the copy's mark stays whole: 12 characters of
    // account, the slash and 16 of organisation make 29, and @TESTHOST:4711 adds 14, which fills
    // the 43.
    EXPECT_EQ(ownerOf(3), QStringLiteral("Erika Muster/Tippgemeinschaft@TESTHOST:4711")) << "cut to 43";
    // Checking reports and changes nothing; unlocking clears whoever holds it.
    int16_t was = 0;
    // The third argument picks the action: -1 only looks, 0 unlocks. Either way was receives the
    // state found on entry, which is why it is still -1 after the unlock below.
    tickets::UnlockTicket(2, was, -1);
    EXPECT_EQ(was, -1);
    EXPECT_EQ(lockOf(2), -1);
    tickets::UnlockTicket(2, was, 0);
    EXPECT_EQ(was, -1);
    EXPECT_EQ(lockOf(2), 0);
    EXPECT_EQ(ownerOf(2), QString());
    tickets::UnlockTicket(4, was, 0);
    EXPECT_EQ(was, 0);
    EXPECT_EQ(test::storedTicketRecord(4).Marker, 12345);
    EXPECT_EQ(rt::getTrimmedText(test::storedTicketRecord(4).Name, 22), QStringLiteral("Schein 4"));
}

TEST_F(TicketLocks, ALockNamesTheCopyNotOnlyTheAccount) {
    auto& s = tickets::serviceState();
    tickets::LockTicket(1);
    ASSERT_EQ(ownerOf(1), QStringLiteral("Max Mustermann/@TESTHOST:4711"));
    // Each case starts from a lock on ticket 1 held by process 4711 on TESTHOST. firstRuns is what
    // the platform answers when asked whether 4711 is alive; refused is whether LockTicket must
    // report the ticket as taken.
    const struct {
        const char* what;
        QString machine;
        int64_t pid;
        bool firstRuns;
        bool refused;
    } cases[] = {
        {"a second copy of the same account on this machine", QStringLiteral("TESTHOST"), 4712, true, true},
        {"a copy of the same account on another machine", QStringLiteral("ANDERER"), 4711, true, true},
        {"the same account after the first copy ended without unlocking", QStringLiteral("TESTHOST"), 4712,
         false, false},
    };
    for (const auto& c : cases) {
        tp.system().setProcessRunning(4711, c.firstRuns);
        tp.system().setCopy(c.machine, c.pid);
        tickets::LockTicket(1);
        EXPECT_EQ(s.TicketInUseByOther, c.refused) << c.what;
        // A refused copy leaves the old owner text in place. In the last case process 4711 is
        // gone, so the lock is taken over and rewritten with 4712.
        EXPECT_EQ(ownerOf(1), c.refused ? QStringLiteral("Max Mustermann/@TESTHOST:4711")
                                        : QStringLiteral("Max Mustermann/@TESTHOST:4712"))
            << c.what;
        // Back to the first copy's lock.
        tp.system().setCopy(QStringLiteral("TESTHOST"), 4711);
        int16_t was = 0;
        // Unlocking comes first because the last case leaves the lock in the name of 4712;
        // LockTicket then writes 4711 again.
        tickets::UnlockTicket(1, was, 0);
        tickets::LockTicket(1);
    }
    // A lock of an earlier version names the account only: still the same user's.
    auto r = test::storedTicketRecord(2);
    r.LockMarker = 12345;
    r.LockState = -1;
    rt::putFixed(r.LockOwner, QStringLiteral("Max Mustermann/"));
    test::putTicketRecord(2, r);
    // Accepted on the account alone, and the owner text is then completed with the running copy's
    // machine and process.
    tickets::LockTicket(2);
    EXPECT_FALSE(s.TicketInUseByOther);
    EXPECT_EQ(ownerOf(2), QStringLiteral("Max Mustermann/@TESTHOST:4711"));
    // A long account name leaves room for the copy.
    as(QString(50, u'N'), QStringLiteral("Verein"));
    tickets::LockTicket(3);
    // 43 places less the 14 of @TESTHOST:4711 leave 29 for the account, so slash and organisation
    // drop out entirely.
    EXPECT_EQ(ownerOf(3), QString(29, u'N') + QStringLiteral("@TESTHOST:4711"));
}

TEST_F(TicketLocks, TheLockFileLetsOnlyOneTakerIn) {
    auto& s = tickets::serviceState();
    const QString lockFile = rt::dataFolder() + QStringLiteral("/LOSNAMEN.LCK");
    // The other copy is in the middle of taking ticket 2: it holds the lock file and has read the
    // record as free.
    tp.fileLocks().setHeldByOther(lockFile, true);
    // With the lock file denied the ticket counts as taken, although its record still shows no
    // lock.
    tickets::LockTicket(2);
    EXPECT_TRUE(s.TicketInUseByOther);
    EXPECT_EQ(lockOf(2), 0) << "no write without the lock file";
    ASSERT_FALSE(tp.fileLocks().attempts().empty());
    EXPECT_EQ(tp.fileLocks().attempts().back().path, lockFile);
    EXPECT_FALSE(tp.fileLocks().attempts().back().granted);
    // It writes its lock and lets go; this copy then finds the ticket taken.
    auto r = test::storedTicketRecord(2);
    r.LockMarker = 12345;
    r.LockState = -1;
    rt::putFixed(r.LockOwner, QStringLiteral("Erika Muster/"));
    test::putTicketRecord(2, r);
    tp.fileLocks().setHeldByOther(lockFile, false);
    // Now the lock file is granted and the refusal comes from the record, so LockOwnerText can
    // name the holder.
    tickets::LockTicket(2);
    EXPECT_TRUE(s.TicketInUseByOther);
    EXPECT_EQ(s.LockOwnerText, QStringLiteral("Erika Muster/"));
    EXPECT_EQ(ownerOf(2), QStringLiteral("Erika Muster/"));
    // The lock file must be let go after a refusal too, or this copy would keep the others out.
    EXPECT_FALSE(tp.fileLocks().heldHere(lockFile));
}

TEST_F(TicketLocks, GarbageLockFieldsAndNoMultiUser) {
    auto r = test::storedTicketRecord(3);
    r.LockMarker = 4711;  // not the marker: unlocked, whatever the state says
    r.LockState = -1;
    test::putTicketRecord(3, r);
    tickets::LockTicket(3);
    EXPECT_FALSE(tickets::serviceState().TicketInUseByOther);
    EXPECT_EQ(lockOf(3), -1);
    // r is still the copy read at the start, so writing it back replaces the lock just taken.
    r.LockMarker = 12345;
    r.LockState = 7;  // any state but 0 is a lock
    std::memset(r.LockOwner, 0x01, sizeof r.LockOwner);
    test::putTicketRecord(3, r);
    tickets::LockTicket(3);
    EXPECT_TRUE(tickets::serviceState().TicketInUseByOther);
    // A ticket that does not exist does not come to exist by a lock.
    tickets::LockTicket(9);
    EXPECT_EQ(test::storedTicketRecord(9).Marker, 0);

    core::state().MultiUserLocking = false;
    const QByteArray before = test::fileRecord("LOSNAMEN.DAT", 500, 2);
    // 5 is neither 0 nor the state 7 stored in ticket 3, so finding it unchanged shows that
    // UnlockTicket returned without filling it in.
    int16_t was = 5;
    tickets::LockTicket(1);
    tickets::UnlockTicket(3, was, 0);
    tickets::FreeLockedTickets(-1);
    EXPECT_EQ(was, 5);
    EXPECT_EQ(lockOf(3), 7);
    EXPECT_EQ(test::fileRecord("LOSNAMEN.DAT", 500, 2), before);
}

TEST_F(TicketLocks, TheCountCheckAndFreeingAllLocks) {
    auto& c = core::state();
    // FreeLockedTickets(-1) compares the number of locks with this count and shows its message on
    // a mismatch.
    c.UserCount = 2;
    tickets::LockTicket(1);
    as(QStringLiteral("Erika Muster"), QString());
    tickets::LockTicket(3);
    // Two copies, two locks: no message.
    tickets::FreeLockedTickets(-1);
    EXPECT_TRUE(tp.interaction().asked().empty());
    tickets::LockTicket(4);
    // Three locks: the message; in developer mode its extra button frees them.
    c.DeveloperMode = true;
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("FEHLER"));
        EXPECT_EQ(p.lines.value(1),
                  QStringLiteral("Scheine (3) entspricht nicht der Anzahl der eingetragenen Benutzer (2)!"));
        platform::Reply r;
        // The button is found by its caption, not by a fixed position; indexOf gives -1 if it is
        // not offered, and the next check fails.
        r.button = static_cast<int>(p.buttons.indexOf(QStringLiteral("Scheine &freigeben")));
        EXPECT_GE(r.button, 0);
        return r;
    });
    as(QStringLiteral("Max Mustermann"), QString());
    tickets::FreeLockedTickets(-1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(lockOf(3), 0);
    EXPECT_EQ(lockOf(4), 0);
    EXPECT_EQ(lockOf(1), -1) << "the current ticket keeps its lock";
    // One lock is left, and the count follows it from 2 to 1; the stored WinPar record agrees.
    EXPECT_EQ(c.UserCount, 1);
    EXPECT_EQ(test::readWinPar().StartCount, 1);
    // The menu command asks first; "Nein" frees nothing.
    as(QStringLiteral("Erika Muster"), QString());
    tickets::LockTicket(2);
    EXPECT_EQ(lockOf(2), -1);
    tp.interaction().expectMessage("HINWEIS", "Alle gesperrten Scheine freigeben?", 1);
    tickets::FreeLockedTickets(0);
    EXPECT_EQ(lockOf(2), -1);
    // Enter answers "Ja".
    tp.interaction().expectMessage("HINWEIS", "Alle gesperrten Scheine freigeben?",
                                   test::ScriptedInteraction::kEnter);
    tickets::FreeLockedTickets(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(lockOf(2), 0);
}
