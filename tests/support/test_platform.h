#pragma once
// Fakes of every platform facility and the TestPlatform that installs them for one test.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_surface.h"

namespace numaris::test {

// Human-readable form of a prompt for failure texts: kind, name, title and lines.
QString describePrompt(const platform::Prompt& prompt);
QString kindName(platform::PromptKind kind);

class ScriptedInteraction : public platform::Interaction {
  public:
    using Action = std::function<platform::Reply(const platform::Prompt&)>;

    // The button of expectMessage that presses Enter: the prompt's default button.
    static constexpr int kEnter = -1;
    // Expect a modal message whose title equals `title` (empty = any) and one of whose lines contains
    // `lineContains` (empty = any); answer by pressing button index `button` (kEnter: the default).
    ScriptedInteraction& expectMessage(const QString& title, const QString& lineContains, int button);
    // Expect a modal dialog by window name; `action` may drive the controller (std::any_cast on
    // prompt.context) and returns the reply.
    ScriptedInteraction& expectDialog(const QString& name, Action action);
    // Expect a prompt of this kind (PageWait, Color, File, About, any Dialog, any Message, ...).
    ScriptedInteraction& expect(platform::PromptKind kind, Action action);

    const std::vector<platform::Prompt>& asked() const { return asked_; }  // every modal prompt seen
    const std::vector<platform::Prompt>& notes() const { return notes_; }  // every non-modal window
    std::vector<int> openNotes() const;                                    // ids shown and not yet closed
    bool allConsumed() const { return steps_.empty(); }
    // Forgets the steps still expected (a test whose last prompts may or may not come).
    void dropPending() { steps_.clear(); }
    // The steps still expected, one per line (for failure texts).
    QString pending() const;

    // Interaction. An unexpected prompt (or one that does not match the next step) fails the test with
    // a text naming kind, title and lines, and is answered with the last button / a rejected dialog;
    // the step stays expected.
    platform::Reply ask(const platform::Prompt& prompt) override;
    int noteShown(const platform::Prompt& prompt) override;
    void noteClosed(int id) override;

  private:
    struct Step {
        platform::PromptKind kind;
        QString name;   // dialogs
        QString title;  // messages, empty = any
        QString lineContains;
        int button = 0;
        Action action;
        QString describe() const;
    };
    bool matches(const Step& step, const platform::Prompt& prompt) const;

    std::deque<Step> steps_;
    std::vector<platform::Prompt> asked_;
    std::vector<platform::Prompt> notes_;
    std::vector<int> noteIds_;  // parallel to notes_
    std::set<int> open_;
    int nextId_ = 1;
};

class FakeClock : public platform::Clock {
  public:
    FakeClock();  // 2026-12-21 10:00:00 in Berlin
    QDateTime now() const override { return now_; }
    // The date and time of `t` as read on a clock in Berlin, whatever zone the test runs in.
    void set(const QDateTime& t);
    void advance(qint64 ms) { now_ = now_.addMSecs(ms); }

  private:
    QDateTime now_;
};

// Timers that only fire when the test advances their clock.
class FakeTimers : public platform::TimerFactory {
  public:
    FakeTimers();
    ~FakeTimers() override;
    std::unique_ptr<platform::Timer> create() override;
    // Moves the timers' clock by `ms` (and the linked FakeClock, when set) and fires every timer that
    // becomes due on the way, in time order; repeating timers fire once per interval.
    void advance(qint64 ms);
    int activeCount() const;
    int count() const;       // timers alive
    qint64 elapsed() const;  // the timers' clock, ms since creation
    void linkClock(FakeClock* clock) { clock_ = clock; }

    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
    FakeClock* clock_ = nullptr;
};

class FakeRegistry : public platform::Registry {
  public:
    // Starts with HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion holding
    // RegisteredOwner "Max Mustermann" and RegisteredOrganization "".
    FakeRegistry();
    bool keyExists(const QString& keyPath) const override;
    bool createKey(const QString& keyPath) override;
    std::optional<platform::RegistryValue> value(const QString& keyPath, const QString& name) const override;
    bool setValue(const QString& keyPath, const QString& name, const platform::RegistryValue& value) override;

    // Conveniences for tests.
    void setString(const QString& keyPath, const QString& name, const QString& text);
    void setDword(const QString& keyPath, const QString& name, uint32_t v);
    std::optional<QString> stringValue(const QString& keyPath, const QString& name) const;
    void clear();
    void setFailWrites(bool fail) { failWrites_ = fail; }

  private:
    std::map<QString, std::map<QString, platform::RegistryValue>> keys_;  // lower-case paths and names
    bool failWrites_ = false;
};

class FakeBeeper : public platform::Beeper {
  public:
    void beep() override { ++count_; }
    int count() const { return count_; }
    void reset() { count_ = 0; }

  private:
    int count_ = 0;
};

class FakeProcesses : public platform::Processes {
  public:
    struct Started {
        QString program;
        QStringList arguments;
    };
    bool start(const QString& program, const QStringList& arguments) override;
    bool openFile(const QString& path) override;
    bool windowExists(const QString& title) const override;
    void bringToFront(const QString& title) override;
    void hideWindow(const QString& title) override;

    const std::vector<Started>& started() const { return started_; }
    const QStringList& opened() const { return opened_; }
    void setFailStart(bool fail) { failStart_ = fail; }
    void addWindow(const QString& title) { windows_ << title; }
    const QStringList& broughtToFront() const { return front_; }
    const QStringList& hidden() const { return hidden_; }

  private:
    std::vector<Started> started_;
    QStringList opened_;
    QStringList windows_;
    QStringList front_;
    QStringList hidden_;
    bool failStart_ = false;
};

class FakePrinters : public platform::Printers {
  public:
    struct Job {
        QString printer;
        platform::PrinterOptions options;
        QString documentName;
        std::shared_ptr<platform::Recording> recording;
        const platform::RecordedPage& page(int i) const {
            return recording->pages.at(static_cast<size_t>(i));
        }
        int pageCount() const { return static_cast<int>(recording->pages.size()); }
    };
    FakePrinters();  // "Testdrucker", then "PDF-Datei"
    QStringList names() const override;
    std::unique_ptr<platform::Surface> open(const QString& name, const platform::PrinterOptions& options,
                                            const QString& documentName) override;
    // Printers before the PDF printer, which always stays last.
    void setNames(const QStringList& printers);
    void setFailOpen(bool fail) { failOpen_ = fail; }
    const std::vector<Job>& jobs() const { return jobs_; }
    int colorMode(const QString& name) const override;
    void setColorMode(int mode) { colorMode_ = mode; }
    QString makeAndModel(const QString& name) const override { return details_.value(name).first; }
    QString location(const QString& name) const override { return details_.value(name).second; }
    QList<int> paperBins(const QString& name) const override { return bins_.value(name); }
    void setPaperBins(const QString& name, const QList<int>& bins) { bins_.insert(name, bins); }
    bool printsLandscape(const QString& name) const override { return !portraitOnly_.contains(name); }
    void setPortraitOnly(const QString& name) { portraitOnly_.insert(name); }
    void setDetails(const QString& name, const QString& makeAndModel, const QString& location) {
        details_.insert(name, {makeAndModel, location});
    }
    // The next `count` prints or page starts (-1 = all) on open jobs fail with printer error `error`
    // and draw nothing.
    void failPrints(int error, int count = -1);

    struct Failure {
        int error = 0;
        int count = 0;
        bool take();  // true when the next operation fails
    };

  private:
    QStringList names_;
    QSet<QString> portraitOnly_;
    QHash<QString, std::pair<QString, QString>> details_;
    QHash<QString, QList<int>> bins_;
    std::vector<Job> jobs_;
    bool failOpen_ = false;
    int colorMode_ = 1;
    std::shared_ptr<Failure> failure_ = std::make_shared<Failure>();
};

class FakePorts : public platform::Ports {
  public:
    std::unique_ptr<QIODevice> open(const QString& portName) override;
    QByteArray bytes(const QString& portName) const;  // everything written to that port so far
    int openCount(const QString& portName) const;
    void setFailOpen(bool fail) { failOpen_ = fail; }
    void clear() { data_.clear(); }
    // The next `count` writes (-1 = all) fail with printer error `error` and write nothing.
    void failWrites(int error, int count = -1);

  private:
    std::map<QString, QByteArray> data_;  // node addresses stay valid for open buffers
    std::map<QString, int> opens_;
    bool failOpen_ = false;
    std::shared_ptr<FakePrinters::Failure> failure_ = std::make_shared<FakePrinters::Failure>();
};

class FakeFonts : public platform::Fonts {
  public:
    FakeFonts();  // "Courier New", "MS Sans Serif", "Times New Roman", "Arial"
    QStringList families() const override { return families_; }
    bool has(const QString& windowsName) const override;
    QString mapFamily(const QString& windowsName) const override;
    void setFamilies(const QStringList& families) { families_ = families; }

  private:
    QStringList families_;
};

class FakeHelp : public platform::Help {
  public:
    struct Request {
        QString file;
        int command = 0;
        QString key;
    };
    bool show(const QString& helpFile, int command, const QString& key = QString()) override;
    const std::vector<Request>& requests() const { return requests_; }

  private:
    std::vector<Request> requests_;
};

class FakeSystemInfo : public platform::SystemInfo {
  public:
    int winPlatform() const override { return winPlatform_; }
    // Paths inside a simulated volume get its figures; others the free space set and 4096 bytes.
    int64_t freeSpace(const QString& path) const override;
    // A simulated volume's capacity; others the total set.
    int64_t totalSpace(const QString& path) const override;
    int64_t allocationUnit(const QString& path) const override;
    bool readOnly(const QString& path) const override;
    // A simulated medium: the folder and everything below it hold `capacity` bytes; the free space is
    // the capacity less the files below the folder, each rounded up to the allocation unit.
    void setVolume(const QString& folder, int64_t capacity, int64_t allocationUnit = 512,
                   bool readOnly = false);
    int screenWidthTwips() const override { return screenW_ * platform::TwipsPerPixel; }
    int screenHeightTwips() const override { return screenH_ * platform::TwipsPerPixel; }
    QString accountFullName() const override { return fullName_; }
    QString commandLine() const override { return commandLine_; }
    QDateTime programFileDate() const override { return programDate_; }
    void setProgramFileDate(const QDateTime& d) { programDate_ = d; }
    // This copy is process 4711 on "TESTHOST"; only the processes set run.
    QString machineName() const override { return machine_; }
    int64_t processId() const override { return pid_; }
    bool processRunning(int64_t pid) const override { return running_.contains(pid); }
    void setCopy(const QString& machine, int64_t pid) {
        machine_ = machine;
        pid_ = pid;
        running_.insert(pid);
    }
    void setProcessRunning(int64_t pid, bool running) {
        if (running)
            running_.insert(pid);
        else
            running_.remove(pid);
    }

    void setCommandLine(const QString& s) { commandLine_ = s; }
    void setWinPlatform(int p) { winPlatform_ = p; }
    void setFreeSpace(int64_t bytes) { freeSpace_ = bytes; }
    void setTotalSpace(int64_t bytes) { totalSpace_ = bytes; }
    void setAccountFullName(const QString& s) { fullName_ = s; }
    void setScreenPixels(int w, int h) {
        screenW_ = w;
        screenH_ = h;
    }

  private:
    struct Volume {
        QString folder;
        int64_t capacity = 0;
        int64_t unit = 512;
        bool readOnly = false;
    };
    const Volume* volumeOf(const QString& path) const;
    std::vector<Volume> volumes_;
    int winPlatform_ = 1;
    int64_t freeSpace_ = int64_t(10) * 1024 * 1024 * 1024;
    int64_t totalSpace_ = int64_t(20) * 1024 * 1024 * 1024;
    int screenW_ = 1024;
    int screenH_ = 768;
    QString fullName_ = QStringLiteral("Max Mustermann");
    QDateTime programDate_;
    QString commandLine_;
    QString machine_ = QStringLiteral("TESTHOST");
    int64_t pid_ = 4711;
    QSet<int64_t> running_{4711};
};

class FakeSettings : public platform::Settings {
  public:
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const override {
        return values_.value(key, fallback);
    }
    void setValue(const QString& key, const QVariant& value) override { values_.insert(key, value); }
    bool contains(const QString& key) const { return values_.contains(key); }

  private:
    QMap<QString, QVariant> values_;
};

class FakeRandom : public platform::Random {
  public:
    explicit FakeRandom(uint32_t seed = 1) : gen_(seed) {}
    // Values queued with push() come first, in order; then the seeded generator.
    double next() override;
    void seed(uint32_t s) override;
    void push(double v) { queued_.push_back(v); }
    int seedCount() const { return seeds_; }

  private:
    std::mt19937 gen_;
    std::deque<double> queued_;
    int seeds_ = 0;
};

class FakeInstanceLock : public platform::InstanceLock {
  public:
    bool tryLock() override;
    bool tryLockFolder(const QString& folder) override;
    void unlock() override { locked_ = folderLocked_ = false; }
    void setHeldByOther(bool held) { heldByOther_ = held; }
    // Another copy, of any user or machine, holds the lock of the data folder.
    void setFolderHeldByOther(bool held) { folderHeldByOther_ = held; }
    bool locked() const { return locked_; }
    bool folderLocked() const { return folderLocked_; }
    QString lockedFolder() const { return folder_; }

  private:
    bool heldByOther_ = false;
    bool locked_ = false;
    bool folderHeldByOther_ = false;
    bool folderLocked_ = false;
    QString folder_;
};

// File locks that take no lock file. A path can be held by another copy; the program's own locks on
// one path exclude each other as real lock files do. Paths are compared as given.
class FakeFileLocks : public platform::FileLocks {
  public:
    struct Attempt {
        QString path;
        int timeoutMs = 0;
        bool granted = false;
    };
    FakeFileLocks();
    std::unique_ptr<platform::FileLock> create(const QString& path) override;
    void setHeldByOther(const QString& path, bool held);
    bool heldHere(const QString& path) const;  // by a lock of this program
    const std::vector<Attempt>& attempts() const;
    void clearAttempts();

    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;  // outlives the platform in locks the program keeps
};

class FakeKeyboard : public platform::Keyboard {
  public:
    struct Key {
        int key = 0;
        QString text;
    };
    void postKey(int qtKey, const QString& text = QString()) override { keys_.push_back(Key{qtKey, text}); }
    const std::vector<Key>& posted() const { return keys_; }
    void clear() { keys_.clear(); }
    bool numLock() const override { return numLock_; }
    void setNumLock(bool on) override { numLock_ = on; }

  private:
    std::vector<Key> keys_;
    bool numLock_ = true;
};

// One per test: installs every fake, gives the test a fresh temporary data folder and fresh shared
// state (resetAllState) with the program's slots filled (installSlots); at the end checks that the
// interaction script was used up, resets the state again and restores the platform and data folder that were
// before.
class TestPlatform {
  public:
    TestPlatform();
    ~TestPlatform();
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    ScriptedInteraction& interaction() { return interaction_; }
    FakeClock& clock() { return clock_; }
    FakeTimers& timers() { return timers_; }
    FakeRegistry& registry() { return registry_; }
    FakeBeeper& beeper() { return beeper_; }
    FakeProcesses& processes() { return processes_; }
    FakePrinters& printers() { return printers_; }
    FakePorts& ports() { return ports_; }
    FakeFonts& fonts() { return fonts_; }
    FakeHelp& help() { return help_; }
    FakeSystemInfo& system() { return system_; }
    FakeSettings& settings() { return settings_; }
    FakeRandom& random() { return random_; }
    FakeInstanceLock& instanceLock() { return lock_; }
    FakeFileLocks& fileLocks() { return fileLocks_; }
    FakeKeyboard& keyboard() { return keyboard_; }
    QString dataDir() const { return dir_.path(); }
    platform::Platform& platform() { return platform_; }

  private:
    QTemporaryDir dir_;
    ScriptedInteraction interaction_;
    FakeClock clock_;
    FakeTimers timers_;
    FakeRegistry registry_;
    FakeBeeper beeper_;
    FakeProcesses processes_;
    FakePrinters printers_;
    FakePorts ports_;
    FakeFonts fonts_;
    FakeHelp help_;
    FakeSystemInfo system_;
    FakeSettings settings_;
    FakeRandom random_;
    FakeInstanceLock lock_;
    FakeFileLocks fileLocks_;
    FakeKeyboard keyboard_;
    platform::Platform platform_;
    platform::Platform* previous_ = nullptr;
    QString previousDataFolder_;
};

// Fixture files relative to the current data folder ("/" or "\" separated; folders are created).
bool writeFile(const QString& relativeName, const QByteArray& content);
QByteArray readFile(const QString& relativeName);
// Absolute path of a name relative to the current data folder.
QString dataPath(const QString& relativeName);

}  // namespace numaris::test
