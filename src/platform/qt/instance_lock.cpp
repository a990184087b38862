#include "platform/qt/instance_lock.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace numaris::platform::qt {

LockFileInstanceLock::LockFileInstanceLock(const QString& folder) : folder_(folder) {}

LockFileInstanceLock::~LockFileInstanceLock() {
    unlock();
}

QString LockFileInstanceLock::defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime;
    // No runtime folder: a per-user folder in the temporary folder, which other users share.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("numaris-%1").arg(getuid()));
}

QString LockFileInstanceLock::lockPath() const {
    return QDir(folder_.isEmpty() ? defaultFolder() : folder_).filePath(QStringLiteral("NUMARIS.LCK"));
}

bool LockFileInstanceLock::tryLock() {
    if (lock_ && lock_->isLocked()) return true;
    const QString path = lockPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    lock_ = std::make_unique<QLockFile>(path);
    // The program holds the lock for its whole run: never treat it as stale by age, only when the
    // process that wrote it is gone.
    lock_->setStaleLockTime(0);
    // tryLock itself removes a lock whose process no longer runs on this host.
    return lock_->tryLock(0);
}

void LockFileInstanceLock::unlock() {
    if (lock_) lock_->unlock();
    lock_.reset();
}

}  // namespace numaris::platform::qt
