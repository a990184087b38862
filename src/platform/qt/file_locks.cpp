/*
 * Adapts QLockFile to the FileLock interface: the factory passes its stale time to each lock it
 * creates, and the caller owns the result.
 */
#include "platform/qt/file_locks.h"

#include <QLockFile>
#include <algorithm>

namespace numaris::platform::qt {

namespace {
class QtFileLock : public FileLock {
  public:
    QtFileLock(const QString& path, int staleLockMs) : lock_(path) { lock_.setStaleLockTime(staleLockMs); }
    // Asking again while holding the lock succeeds at once. A negative timeout, which Qt takes as
    // waiting forever, becomes a single attempt.
    bool tryLock(int timeoutMs) override { return lock_.isLocked() || lock_.tryLock(std::max(timeoutMs, 0)); }
    void unlock() override { lock_.unlock(); }
    bool isLocked() const override { return lock_.isLocked(); }

  private:
    QLockFile lock_;
};
}  // namespace

std::unique_ptr<FileLock> QtFileLocks::create(const QString& path) {
    return std::make_unique<QtFileLock>(path, staleLockMs_);
}

}  // namespace numaris::platform::qt
