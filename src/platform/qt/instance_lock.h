#pragma once
// Refuses a second running copy on the same data folder: a lock file "NUMARIS.LCK" in it. A lock left
// behind by a copy that no longer runs is taken over.
#include <QLockFile>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform::qt {

class LockFileInstanceLock : public InstanceLock {
  public:
    // folder: where the lock file lives; empty = the data folder at the time of tryLock().
    explicit LockFileInstanceLock(const QString& folder = QString());
    ~LockFileInstanceLock() override;
    bool tryLock() override;
    void unlock() override;
    QString lockPath() const;

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace numaris::platform::qt
