#include "platform/qt/instance_lock.h"

#include <sys/time.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <chrono>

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

QString LockFileInstanceLock::folderLockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("PROGRAMM.LCK"));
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

bool LockFileInstanceLock::tryLockFolder(const QString& folder) {
    if (folderLock_ && folderLock_->isLocked()) return true;
    const QString path = folderLockPath(folder);
    auto lock = std::make_unique<QLockFile>(path);
    // Never stale by age on this machine, where a gone process is seen as such.
    lock->setStaleLockTime(0);
    qint64 pid = 0;
    QString host, application;
    if (lock->getLockInfo(&pid, &host, &application) && !host.isEmpty() &&
        host != QSysInfo::machineHostName()) {
        // Another machine's copy renews its lock while it runs.
        const QDateTime renewed = QFileInfo(path).lastModified();
        if (renewed.isValid() &&
            qAbs(renewed.msecsTo(QDateTime::currentDateTime())) > static_cast<qint64>(kFolderLockStaleMs))
            QFile::remove(path);
    }
    if (!lock->tryLock(0)) return false;
    folderLock_ = std::move(lock);
    folderLockFile_ = path;
    stop_ = false;
    renewer_ = std::thread([this] {
        const QByteArray file = QFile::encodeName(folderLockFile_);
        std::unique_lock<std::mutex> guard(mutex_);
        while (
            !wake_.wait_for(guard, std::chrono::milliseconds(kFolderLockRenewMs), [this] { return stop_; }))
            (void)::utimes(file.constData(), nullptr);
    });
    return true;
}

void LockFileInstanceLock::stopRenewing() {
    if (!renewer_.joinable()) return;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    renewer_.join();
}

void LockFileInstanceLock::unlock() {
    stopRenewing();
    if (folderLock_) folderLock_->unlock();
    folderLock_.reset();
    if (lock_) lock_->unlock();
    lock_.reset();
}

}  // namespace numaris::platform::qt
