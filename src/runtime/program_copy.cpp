/*
 * Names this program copy by machine and process, and finds out with a null signal whether a given
 * process id is alive here.
 */
#include "runtime/program_copy.h"

#include <signal.h>
#include <unistd.h>

#include <QSysInfo>
#include <cerrno>

namespace numaris::rt {

QString machineName() {
    QString name;
    for (const QChar ch : QSysInfo::machineHostName())
        if ((ch.unicode() < 128 && ch.isLetterOrNumber()) || ch == u'-' || ch == u'.') name += ch;
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

int64_t processId() {
    return static_cast<int64_t>(::getpid());
}

bool processRunning(int64_t pid) {
    // kill takes 0 and negative ids as process groups, so those never reach it; larger ids would
    // not survive the cast.
    if (pid <= 0 || pid > INT32_MAX) return false;
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace numaris::rt
