#pragma once
// Every real platform facility, owned in one place. main() builds one and installs it.
#include <QString>
#include <memory>

#include "platform/platform.h"

namespace numaris::platform::qt {

class QtInteraction;
class QtPrinters;
class HelpViewer;

struct RealPlatformOptions {
    QString registryFile;   // empty = the user's config folder
    QString settingsFile;   // empty = the user's config folder
    QString runtimeFolder;  // the instance lock's folder; empty = the user's runtime folder
};

class RealPlatform {
  public:
    explicit RealPlatform(const RealPlatformOptions& options = {});
    ~RealPlatform();  // puts back the platform that was installed before, when this one is installed
    RealPlatform(const RealPlatform&) = delete;
    RealPlatform& operator=(const RealPlatform&) = delete;

    void install();
    Platform& platform() { return platform_; }
    QtInteraction& interaction();
    QtPrinters& printers();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Platform platform_;
    Platform* previous_ = nullptr;
    bool installed_ = false;
};

}  // namespace numaris::platform::qt
