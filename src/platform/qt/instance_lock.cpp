#include "platform/qt/instance_lock.h"

#include <QDir>

#include "runtime/data_paths.h"

namespace numaris::platform::qt {

LockFileInstanceLock::LockFileInstanceLock(const QString& folder) : folder_(folder) {}

LockFileInstanceLock::~LockFileInstanceLock() {
    unlock();
}

QString LockFileInstanceLock::lockPath() const {
    return QDir(folder_.isEmpty() ? rt::dataFolder() : folder_).filePath(QStringLiteral("NUMARIS.LCK"));
}

bool LockFileInstanceLock::tryLock() {
    if (lock_ && lock_->isLocked()) return true;
    lock_ = std::make_unique<QLockFile>(lockPath());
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
