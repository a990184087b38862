#include "tickets/ticket_locks.h"

#include <QStringList>
#include <memory>

#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/output_levels.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::tickets {

namespace {

// How long a copy waits for another that is changing a lock. Never long: the GUI thread waits.
constexpr int kLockFileWaitMs = 200;

// Holds the lock file of the ticket-names file for one read-modify-write of a record's lock.
class RecordLockGuard {
  public:
    RecordLockGuard() {
        if (!platform::installed() || !platform::get().fileLocks) {
            taken_ = true;
            return;
        }
        lock_ = platform::get().fileLocks->create(rt::dataFolder() + QStringLiteral("/LOSNAMEN.LCK"));
        taken_ = lock_ && lock_->tryLock(kLockFileWaitMs);
    }
    ~RecordLockGuard() {
        if (lock_ && taken_) lock_->unlock();
    }
    RecordLockGuard(const RecordLockGuard&) = delete;
    RecordLockGuard& operator=(const RecordLockGuard&) = delete;
    bool taken() const { return taken_; }

  private:
    std::unique_ptr<platform::FileLock> lock_;
    bool taken_ = false;
};

int16_t lockStateOf(const TicketNameRecord& r) {
    return r.LockMarker == kValidMarker ? r.LockState : int16_t(0);
}

void setBusy(bool on) {
    if (core::state().MainFormLoaded)
        if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(on);
}

}  // namespace

namespace {

constexpr int kLockOwnerLength = 43;
constexpr int kMachineLength = 16;

// "@machine:process" of this copy; empty without a platform.
QString copySuffix() {
    if (!platform::installed() || !platform::get().system) return {};
    const platform::SystemInfo& system = *platform::get().system;
    QString machine;
    for (const QChar ch : system.machineName())
        if (ch != u'@' && ch != u':' && ch != u' ') machine += ch;
    return u'@' + machine.left(kMachineLength) + u':' + QString::number(system.processId());
}

QString userPart() {
    const auto& c = core::state();
    return c.WindowsOwner + QStringLiteral("/") + c.WindowsOrganization;
}

// A lock text "user@machine:process" split; false for a text without the copy (an older lock).
bool splitLockText(const QString& text, QString& user, QString& machine, int64_t& pid) {
    const qsizetype at = text.lastIndexOf(u'@');
    const qsizetype colon = text.lastIndexOf(u':');
    if (at < 0 || colon < at) return false;
    bool ok = false;
    pid = text.mid(colon + 1).toLongLong(&ok);
    if (!ok) return false;
    user = text.left(at);
    machine = text.mid(at + 1, colon - at - 1);
    return true;
}

// The lock text names this copy, or a copy of the same user on this machine that no longer runs, or
// (an older lock without the copy) the same user.
bool isOwnLock(const QString& text) {
    const QString identity = lockIdentity();
    if (text == identity) return true;
    QString user, machine, ownUser, ownMachine;
    int64_t pid = 0, ownPid = 0;
    if (!splitLockText(identity, ownUser, ownMachine, ownPid)) return text == userPart();
    if (!splitLockText(text, user, machine, pid)) return text == ownUser;
    return user == ownUser && machine == ownMachine &&
           (pid == ownPid || !platform::get().system->processRunning(pid));
}

}  // namespace

QString lockIdentity() {
    // The copy, not only the account: two copies under one account name are two users.
    const QString copy = copySuffix();
    return userPart().left(kLockOwnerLength - static_cast<int>(copy.size())) + copy;
}

void LockTicket(int32_t n) {
    auto& c = core::state();
    if (!c.MultiUserLocking) return;
    State& t = state();
    auto& s = serviceState();
    const QString identity = lockIdentity();
    RecordLockGuard guard;
    LoadTicket(n, 0);
    TicketNameRecord& r = t.CurrentTicketRecord;
    const int16_t lockState = lockStateOf(r);
    s.TicketInUseByOther = lockState != 0;
    if (lockState != 0) {
        s.LockOwnerText = rt::getFixed(r.LockOwner);
        while (s.LockOwnerText.endsWith(QLatin1Char(' '))) s.LockOwnerText.chop(1);
        s.TicketInUseByOther = !isOwnLock(s.LockOwnerText);
        // This copy's own lock stays as it is; one its user left behind becomes this copy's.
        if (s.TicketInUseByOther || s.LockOwnerText == identity || !guard.taken()) return;
    }
    if (!guard.taken()) {
        // Another copy is changing a lock right now; it may be taking this ticket.
        s.TicketInUseByOther = true;
        s.LockOwnerText.clear();
        return;
    }
    // A ticket that does not exist is not made to exist by its lock.
    if (r.Marker != kValidMarker) return;
    r.LockMarker = kValidMarker;
    r.LockState = -1;
    rt::putFixed(r.LockOwner, identity.left(kLockOwnerLength));
    SaveTicket(n);
}

void UnlockTicket(int32_t n, int16_t& wasLocked, int16_t checkOnly) {
    if (!core::state().MultiUserLocking) return;
    State& t = state();
    RecordLockGuard guard;
    LoadTicket(n, 0);
    TicketNameRecord& r = t.CurrentTicketRecord;
    if (r.Marker != kValidMarker) {
        wasLocked = 0;
        return;
    }
    wasLocked = lockStateOf(r);
    if (checkOnly == -1 || !guard.taken()) return;
    r.LockMarker = 0;
    r.LockState = 0;
    rt::putFixed(r.LockOwner, QString());
    SaveTicket(n);
}

int16_t GetTicketLockState() {
    return lockStateOf(state().CurrentTicketRecord);
}

void FreeLockedTickets(int16_t checkOnly) {
    auto& c = core::state();
    if (!c.MultiUserLocking) return;
    if (checkOnly != 0) {
        c.AnswerFlag = -1;
    } else {
        c.MessageLines.clear();
        c.MessageLines[1] = QStringLiteral("Alle gesperrten Scheine freigeben?");
        c.DefaultAnswerKey = QStringLiteral("J");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) return;
    }
    const int32_t current = static_cast<int32_t>(rt::Val(c.TicketFolder));
    int16_t check = checkOnly;
    for (;;) {
        setBusy(true);
        int16_t count = 1;
        for (int32_t i = 1; i <= c.HighestTicketNumber; ++i) {
            if (i == current) continue;
            int16_t lockWasSet = 0;
            UnlockTicket(i, lockWasSet, check);
            if (lockWasSet != 0 && count < INT16_MAX) ++count;
        }
        setBusy(false);
        if (check == 0) break;
        CheckLockCount(count);
        if (c.ExtraAnswer == 0) return;
        c.ExtraAnswer = 0;
        check = 0;
        shell::processPendingEvents();
    }
    if (core::OpenWinPar()) {
        c.WinParRecord.StartCount = 1;
        c.UserCount = 1;
        if (!core::WriteWinPar()) core::ReportWinParWriteError();
        core::CloseWinPar();
    }
    LockTicket(current);
}

void CheckLockCount(int16_t count) {
    auto& c = core::state();
    if (count == c.UserCount) return;
    const bool mainLoaded = core::state().MainFormLoaded;
    c.MessageLines.clear();
    c.MessageLines[1] = QStringLiteral("Inkonsistente Information gefunden! Die Anzahl der gesperrten");
    c.MessageLines[2] = QStringLiteral("Scheine (") + QString::number(count) +
                        QStringLiteral(") entspricht nicht der Anzahl der eingetragenen Benutzer (") +
                        QString::number(c.UserCount) + QStringLiteral(")!");
    c.MessageLines[3] = QString();
    c.MessageLines[4] = QStringLiteral("Schließen Sie alle Anwendungen bis auf eine. Führen Sie damit");
    c.MessageLines[5] = QStringLiteral("die Funktion 'Bearbeiten/Gesperrte Scheine freigeben' aus!");
    int16_t lines = 5;
    if (mainLoaded) {
        c.MessageLines[6] = QString();
        c.MessageLines[7] = QStringLiteral("'") + c.ProgramName + QStringLiteral("'") +
                            QStringLiteral(" wird") + QStringLiteral(" beendet.");
        lines = 7;
    }
    if (c.DeveloperMode) c.ExtraButtonCaption = QStringLiteral("Scheine &freigeben");
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, lines, QStringLiteral("FEHLER"), -1, 2, -1);
    if (c.ExtraAnswer != 0) return;
    if (mainLoaded || c.ContinueFlag != -1) shell::EndProgram();
}

}  // namespace numaris::tickets
