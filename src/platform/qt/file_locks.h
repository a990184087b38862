#pragma once
// File locks between program copies on QLockFile. A lock whose process is gone, or older than the
// stale time, is taken over.
#include <QString>

#include "platform/platform.h"

namespace numaris::platform::qt {

class QtFileLocks : public FileLocks {
  public:
    explicit QtFileLocks(int staleLockMs = 60 * 1000) : staleLockMs_(staleLockMs) {}
    std::unique_ptr<FileLock> create(const QString& path) override;

  private:
    int staleLockMs_;
};

}  // namespace numaris::platform::qt
