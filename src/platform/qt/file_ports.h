#pragma once
// Port printers LPT1..LPT3: raw bytes appended to the device or file the settings name for the port,
// by default LPT1.PRN .. LPT3.PRN in the data folder.
#include "platform/platform.h"

namespace numaris::platform::qt {

class FilePorts : public Ports {
  public:
    explicit FilePorts(Settings* settings = nullptr) : settings_(settings) {}
    std::unique_ptr<QIODevice> open(const QString& portName) override;
    // Where a port's bytes go; empty for names other than LPT1..LPT3.
    QString target(const QString& portName) const;

  private:
    Settings* settings_;
};

}  // namespace numaris::platform::qt
