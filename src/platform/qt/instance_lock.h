#pragma once
// Refuses a second running copy of the same user on the same machine: a lock file "NUMARIS.LCK" in
// the user's runtime folder. Copies of other users, or on other machines, that share a data folder
// ("/UL") each have their own. A lock left behind by a copy that no longer runs is taken over.
// Without "/UL" the data folder is locked too ("PROGRAMM.LCK" in it), against copies of every user
// and machine: a lock of this machine is taken over when its process is gone, one of another machine
// when its holder has not renewed it for kFolderLockStaleMs.
#include <QLockFile>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/platform.h"

namespace numaris::platform::qt {

class LockFileInstanceLock : public InstanceLock {
  public:
    // How often the holder renews its data-folder lock, and after how long without renewal a lock
    // of another machine counts as left behind.
    static constexpr int kFolderLockRenewMs = 60 * 1000;
    static constexpr int kFolderLockStaleMs = 10 * 60 * 1000;

    // folder: where the lock file lives; empty = the user's runtime folder.
    explicit LockFileInstanceLock(const QString& folder = QString());
    ~LockFileInstanceLock() override;
    bool tryLock() override;
    bool tryLockFolder(const QString& folder) override;
    void unlock() override;
    QString lockPath() const;
    static QString defaultFolder();
    static QString folderLockPath(const QString& folder);

  private:
    void stopRenewing();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLockFile> folderLock_;
    QString folderLockFile_;
    std::thread renewer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

}  // namespace numaris::platform::qt
