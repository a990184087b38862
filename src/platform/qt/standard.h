#pragma once
// The platform facilities that need no window: clock, timers, random numbers, processes, system
// information, help lookup. Used by the real platform; tests replace them with fakes.
#include <QString>
#include <functional>
#include <random>

#include "platform/platform.h"

namespace numaris::platform::qt {

class SystemClock : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    int64_t steadyMs() const override;
};

// Timers on QTimer; they fire from the event loop (also inside modal dialogs and the page wait).
class QtTimerFactory : public TimerFactory {
  public:
    std::unique_ptr<Timer> create() override;
};

class StdRandom : public Random {
  public:
    StdRandom();  // seeded from the system's entropy source
    explicit StdRandom(uint32_t seed) : gen_(seed) {}
    double next() override;
    void seed(uint32_t s) override { gen_.seed(s); }

  private:
    std::mt19937 gen_;
};

// Programs started with an argument list, files opened in the desktop's viewer (or in the program
// named by the "Viewer/Program" setting). Window operations reach only this program's own windows.
class ProcessLauncher : public Processes {
  public:
    explicit ProcessLauncher(Settings* settings = nullptr) : settings_(settings) {}
    bool start(const QString& program, const QStringList& arguments) override;
    bool openFile(const QString& path) override;
    bool windowExists(const QString& title) const override;
    void bringToFront(const QString& title) override;
    void hideWindow(const QString& title) override;

  private:
    Settings* settings_;
};

class HostSystemInfo : public SystemInfo {
  public:
    int64_t freeSpace(const QString& path) const override;
    int64_t totalSpace(const QString& path) const override;
    int64_t allocationUnit(const QString& path) const override;
    bool readOnly(const QString& path) const override;
    int screenWidthTwips() const override;
    int screenHeightTwips() const override;
    QString accountFullName() const override;  // the account's full name (GECOS), else its login name
    QString commandLine() const override;      // the program's arguments without the program
    QDateTime programFileDate() const override;
    QString machineName() const override;
    int64_t processId() const override;
    bool processRunning(int64_t pid) const override;
};

// The help file is shown only when it exists; the window itself comes from `viewer` (the UI layer).
class FileHelp : public Help {
  public:
    using Viewer = std::function<void(const QString& path, int command, const QString& key)>;
    explicit FileHelp(Viewer viewer = nullptr) : viewer_(std::move(viewer)) {}
    void setViewer(Viewer viewer) { viewer_ = std::move(viewer); }
    // helpFile: a stored name relative to the data folder or an absolute path.
    bool show(const QString& helpFile, int command, const QString& key = QString()) override;

  private:
    Viewer viewer_;
};

}  // namespace numaris::platform::qt
