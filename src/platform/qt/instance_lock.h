#pragma once
// Refuses a second running copy of the same user on the same machine: a lock file "NUMARIS.LCK" in
// the user's runtime folder. Copies of other users, or on other machines, that share a data folder
// ("/UL") each have their own. A lock left behind by a copy that no longer runs is taken over.
#include <QLockFile>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform::qt {

class LockFileInstanceLock : public InstanceLock {
  public:
    // folder: where the lock file lives; empty = the user's runtime folder.
    explicit LockFileInstanceLock(const QString& folder = QString());
    ~LockFileInstanceLock() override;
    bool tryLock() override;
    void unlock() override;
    QString lockPath() const;
    static QString defaultFolder();

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace numaris::platform::qt
