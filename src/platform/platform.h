#pragma once
// What stands in for the Windows facilities. Logic reaches them only through platform::get(), which
// main() (or a test) wires up with install().
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/interaction.h"
#include "platform/surface.h"

class QIODevice;

namespace numaris::platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;  // local time
    // Milliseconds that only move forward, for measuring intervals; cheaper than now().
    virtual int64_t steadyMs() const { return now().toMSecsSinceEpoch(); }
};

// Refuses a second running copy of the same user on the same machine (a lock file in the user's
// runtime folder; stale locks are taken over). Copies of other users or machines are not its concern.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    virtual bool tryLock() = 0;  // false when another copy holds it
    // The lock of the data folder `folder` for the whole run, held against copies of any user or
    // machine; false while another copy holds it. A holder that is gone no longer holds it.
    virtual bool tryLockFolder(const QString& folder) = 0;
    virtual void unlock() = 0;  // both locks
};

// A lock file by which program copies sharing the data folder take turns with a file.
class FileLock {
  public:
    virtual ~FileLock() = default;
    // Waits at most `timeoutMs` for a copy that holds the lock; false when it is still held then.
    virtual bool tryLock(int timeoutMs) = 0;
    virtual void unlock() = 0;
    virtual bool isLocked() const = 0;
};
class FileLocks {
  public:
    virtual ~FileLocks() = default;
    // A lock on the lock file `path`, not yet taken.
    virtual std::unique_ptr<FileLock> create(const QString& path) = 0;
};

// The emulated registry: values under key paths ("HKEY_LOCAL_MACHINE\SOFTWARE\X").
struct RegistryValue {
    enum class Type { String, Dword, Binary };
    Type type = Type::String;
    QByteArray data;  // String: cp1252 bytes including the terminating NUL; Dword: 4 bytes little-endian

    static RegistryValue fromString(const QString& text);
    static RegistryValue fromDword(uint32_t v);
    // The text of a String value (up to its NUL); nullopt for other types.
    std::optional<QString> text() const;
    std::optional<uint32_t> dword() const;
};
class Registry {
  public:
    virtual ~Registry() = default;
    virtual bool keyExists(const QString& keyPath) const = 0;
    virtual bool createKey(const QString& keyPath) = 0;
    virtual std::optional<RegistryValue> value(const QString& keyPath, const QString& name) const = 0;
    virtual bool setValue(const QString& keyPath, const QString& name, const RegistryValue& value) = 0;
};

class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;  // (re)starts with the current interval
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    std::function<void()> onTimeout;
    bool singleShot = false;  // read by start(): fire once, then stop
};
class TimerFactory {
  public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> create() = 0;
};

// Keyboard state. Num Lock needs no repair here: the calls are kept and do nothing.
class Keyboard {
  public:
    virtual ~Keyboard() = default;
    virtual bool numLock() const { return true; }
    virtual void setNumLock(bool) {}
    // A simulated key press, posted to the focused widget (Qt key code, text).
    virtual void postKey(int qtKey, const QString& text = QString()) = 0;
};

// Printer failures, numbered as the printer messages know them.
namespace printer_error {
constexpr int DeviceTimeout = 24;  // no answer in time
constexpr int OutOfPaper = 27;
constexpr int DeviceIO = 57;           // write or driver failure
constexpr int DeviceUnavailable = 68;  // cannot be opened
constexpr int NotReady = 71;
}  // namespace printer_error
// Name of the dynamic property through which a port device reports the printer error of its last
// failed write (an int from printer_error).
inline constexpr char PortErrorProperty[] = "numarisPrinterError";
// The printer error of a port write that put `written` of `wanted` bytes (0 when all went out): the
// device's own report when it gives one, else 57 for a failed write and 24 for a short one.
int portWriteError(const QIODevice& device, qint64 written, qint64 wanted);

struct PrinterOptions {
    int orientation = 1;  // 1 portrait, 2 landscape
    int paperBin = 0;
    int printQuality = -4;
    int colorMode = 1;
};
class Printers {
  public:
    virtual ~Printers() = default;
    // Printer names; the last one is always the PDF printer "PDF-Datei".
    virtual QStringList names() const = 0;
    // Opens a print job on the named printer; nullptr when it cannot be opened.
    virtual std::unique_ptr<Surface> open(const QString& name, const PrinterOptions& options,
                                          const QString& documentName) = 0;
    // The printer's make and model and its location as the system reports them; empty when unknown.
    virtual QString makeAndModel(const QString& name) const {
        (void)name;
        return {};
    }
    virtual QString location(const QString& name) const {
        (void)name;
        return {};
    }
    // The paper bins the printer takes, numbered as Windows does (1 upper or only, 2 lower, 3 middle,
    // 4 manual, ...); empty when unknown (Qt names the bins of a
    // printer only on Windows).
    virtual QList<int> paperBins(const QString& name) const {
        (void)name;
        return {};
    }
    // Whether the printer prints landscape pages. Qt turns the page for every printer it drives.
    virtual bool printsLandscape(const QString& name) const {
        (void)name;
        return true;
    }
    // The printer's colour mode as its driver reports it: 1 monochrome, 2 colour.
    virtual int colorMode(const QString& name) const {
        (void)name;
        return 1;
    }
};

// Port printers LPT1..LPT3: raw bytes to a device or file from the settings (default LPTn.PRN in the
// data folder).
class Ports {
  public:
    virtual ~Ports() = default;
    static bool isPortName(const QString& name);                           // "LPT1".."LPT3", case-insensitive
    virtual std::unique_ptr<QIODevice> open(const QString& portName) = 0;  // nullptr when refused
};

class Fonts {
  public:
    virtual ~Fonts() = default;
    // The screen's font list under the Windows names that have an installed substitute.
    virtual QStringList families() const = 0;
    virtual bool has(const QString& windowsName) const = 0;
    virtual QString mapFamily(const QString& windowsName) const = 0;  // family to request from Qt
};

class Processes {
  public:
    virtual ~Processes() = default;
    // Starts a program with an argument list (never through a shell).
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    // Opens a file in the desktop's viewer.
    virtual bool openFile(const QString& path) = 0;
    virtual bool windowExists(const QString& title) const = 0;
    virtual void bringToFront(const QString& title) = 0;
    virtual void hideWindow(const QString& title) = 0;
};

class Help {
  public:
    virtual ~Help() = default;
    enum Command { Contents = 3, HelpOnHelp = 4, PartialKey = 0x105, Quit = 2 };
    virtual bool show(const QString& helpFile, int command, const QString& key = QString()) = 0;
};

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual int winPlatform() const { return 1; }  // bit 0 = Windows NT
    virtual int64_t freeSpace(const QString& path) const = 0;
    // The size of the whole volume that holds `path` (what can never fit there is larger).
    virtual int64_t totalSpace(const QString& path) const { return freeSpace(path); }
    // The allocation unit (bytes) and the read-only state of the volume that holds `path`.
    virtual int64_t allocationUnit(const QString& path) const {
        (void)path;
        return 4096;
    }
    virtual bool readOnly(const QString& path) const {
        (void)path;
        return false;
    }
    virtual int screenWidthTwips() const = 0;
    virtual int screenHeightTwips() const = 0;
    virtual int twipsPerPixelX() const { return TwipsPerPixel; }
    virtual QString accountFullName() const = 0;
    virtual QString commandLine() const = 0;  // the arguments joined by blanks
    // The date of the program file; invalid when it cannot be read.
    virtual QDateTime programFileDate() const { return {}; }
    // This machine's name and this program copy's process, and whether a process of this machine runs.
    virtual QString machineName() const = 0;
    virtual int64_t processId() const = 0;
    virtual bool processRunning(int64_t pid) const = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Installation settings (INI in the user's config folder): DeveloperMode, port targets, viewer program,
// support contact block, ...
class Settings {
  public:
    virtual ~Settings() = default;
    virtual QVariant value(const QString& key, const QVariant& fallback = QVariant()) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
};

// Rnd: uniform in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seed(uint32_t s) = 0;
};

struct Platform {
    Clock* clock = nullptr;
    InstanceLock* instanceLock = nullptr;
    FileLocks* fileLocks = nullptr;
    Registry* registry = nullptr;
    Interaction* interaction = nullptr;
    TimerFactory* timers = nullptr;
    Keyboard* keyboard = nullptr;
    Printers* printers = nullptr;
    Ports* ports = nullptr;
    Fonts* fonts = nullptr;
    Processes* processes = nullptr;
    Help* help = nullptr;
    SystemInfo* system = nullptr;
    Beeper* beeper = nullptr;
    Settings* settings = nullptr;
    Random* random = nullptr;
};

// The installed platform. Asserts that one was installed.
Platform& get();
void install(Platform* p);
bool installed();

}  // namespace numaris::platform
