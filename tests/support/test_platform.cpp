/*
 * Stands in for the platform services with fakes that a test can script, steer and inspect,
 * installed for the life of one TestPlatform. Its constructor wires them up, remembers the
 * previous platform and data folder and resets the program's state; its destructor checks that the
 * scripted prompts came and restores what was remembered. Timers and clock move together when the
 * timers are advanced. Timers, file locks, print surfaces and port buffers stay linked to state
 * shared with their fake, so settings made later still reach objects already handed out.
 */
#include "support/test_platform.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTimeZone>
#include <algorithm>

#include "platform/font_map.h"
#include "runtime/data_paths.h"
#include "shell/program_end.h"
#include "shell/reset_all.h"

namespace numaris::test {

using platform::Prompt;
using platform::PromptKind;
using platform::Reply;

// The switch has no default, so a compiler that checks enum switches can point out a new kind; a
// value outside the enum gives "?".
QString kindName(PromptKind kind) {
    switch (kind) {
        case PromptKind::Message:
            return QStringLiteral("Message");
        case PromptKind::Dialog:
            return QStringLiteral("Dialog");
        case PromptKind::PageWait:
            return QStringLiteral("PageWait");
        case PromptKind::Color:
            return QStringLiteral("Color");
        case PromptKind::File:
            return QStringLiteral("File");
        case PromptKind::Folder:
            return QStringLiteral("Folder");
        case PromptKind::About:
            return QStringLiteral("About");
        case PromptKind::Popup:
            return QStringLiteral("Popup");
    }
    return QStringLiteral("?");
}

QString describePrompt(const Prompt& p) {
    QString s = kindName(p.kind);
    if (!p.name.isEmpty()) s += QStringLiteral(" name \"%1\"").arg(p.name);
    s += QStringLiteral(" title \"%1\"").arg(p.title);
    if (!p.lines.isEmpty())
        s += QStringLiteral(" lines [\"%1\"]").arg(p.lines.join(QStringLiteral("\" | \"")));
    if (!p.buttons.isEmpty()) s += QStringLiteral(" buttons [%1]").arg(p.buttons.join(QStringLiteral(", ")));
    return s;
}

// ---- ScriptedInteraction ----

QString ScriptedInteraction::Step::describe() const {
    // An empty title or line text is shown as *, because matches() lets it fit anything.
    QString s = kindName(kind);
    if (kind == PromptKind::Message) {
        s += QStringLiteral(" title \"%1\" line containing \"%2\" -> button %3")
                 .arg(title.isEmpty() ? QStringLiteral("*") : title,
                      lineContains.isEmpty() ? QStringLiteral("*") : lineContains)
                 .arg(button);
    } else if (kind == PromptKind::Dialog) {
        s += QStringLiteral(" name \"%1\"").arg(name);
    }
    return s;
}

ScriptedInteraction& ScriptedInteraction::expectMessage(const QString& title, const QString& lineContains,
                                                        int button) {
    Step s{PromptKind::Message, QString(), title, lineContains, button, nullptr};
    steps_.push_back(std::move(s));
    return *this;
}

// An empty name accepts any dialog. Without an action the step answers with a default reply.
ScriptedInteraction& ScriptedInteraction::expectDialog(const QString& name, Action action) {
    steps_.push_back(Step{PromptKind::Dialog, name, QString(), QString(), 0, std::move(action)});
    return *this;
}

// The step fits on its kind alone. For a Message without an action this means button 0.
ScriptedInteraction& ScriptedInteraction::expect(PromptKind kind, Action action) {
    steps_.push_back(Step{kind, QString(), QString(), QString(), 0, std::move(action)});
    return *this;
}

std::vector<int> ScriptedInteraction::openNotes() const {
    return {open_.begin(), open_.end()};
}

// One line per step still waiting, in the order expected; empty when the script is used up.
QString ScriptedInteraction::pending() const {
    QStringList out;
    for (const Step& s : steps_) out << s.describe();
    return out.join(QLatin1Char('\n'));
}

bool ScriptedInteraction::matches(const Step& step, const Prompt& p) const {
    if (step.kind != p.kind) return false;
    switch (step.kind) {
        case PromptKind::Message: {
            // The title must be equal in full, while the line text need only occur somewhere
            // within one line.
            if (!step.title.isEmpty() && step.title != p.title) return false;
            if (step.lineContains.isEmpty()) return true;
            return std::any_of(p.lines.begin(), p.lines.end(),
                               [&](const QString& l) { return l.contains(step.lineContains); });
        }
        case PromptKind::Dialog:
            return step.name.isEmpty() || step.name == p.name;
        default:
            return true;
    }
}

// Compares the prompt with the front step alone: the script is a strict sequence, and a later step
// that would fit is not looked for.
Reply ScriptedInteraction::ask(const Prompt& prompt) {
    // Recorded before the comparison, so unexpected prompts are in the list too.
    asked_.push_back(prompt);
    // A step that does not fit stays in the queue. It can still meet a later prompt, and otherwise
    // shows up as pending at the end.
    if (steps_.empty() || !matches(steps_.front(), prompt)) {
        const QString expected = steps_.empty() ? QStringLiteral("nothing") : steps_.front().describe();
        ADD_FAILURE() << "Unexpected prompt: " << describePrompt(prompt).toStdString()
                      << "\n  expected: " << expected.toStdString();
        Reply r;
        if (prompt.kind == PromptKind::Message && !prompt.buttons.isEmpty()) {
            // The last button is pressed so that the program gets a valid answer and can go on
            // after the failure: of three buttons, index 2.
            r.button = static_cast<int>(prompt.buttons.size()) - 1;
        }
        r.accepted = false;
        return r;
    }
    // Taken off the queue before its action runs, so an action that raises another prompt meets
    // the next step and may also add new ones.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.action) return step.action(prompt);
    Reply r;
    if (step.kind == PromptKind::Message) {
        // The default button is known only from the prompt, so kEnter is resolved here and not
        // when the step is queued.
        if (step.button == kEnter) step.button = prompt.defaultButton;
        if (step.button < 0 || step.button >= prompt.buttons.size()) {
            ADD_FAILURE() << "Scripted button " << step.button << " does not exist in "
                          << describePrompt(prompt).toStdString();
        }
        r.button = step.button;
        r.accepted = true;
    }
    return r;
}

// The id ties this note to its closing. It comes from a rising counter, so two equal notes remain
// distinct.
int ScriptedInteraction::noteShown(const Prompt& prompt) {
    const int id = nextId_++;
    notes_.push_back(prompt);
    noteIds_.push_back(id);
    open_.insert(id);
    return id;
}

// Removes the id from the open ones only; the prompt stays in notes_. An id already closed is
// ignored.
void ScriptedInteraction::noteClosed(int id) {
    open_.erase(id);
}

// ---- FakeClock ----

// The clock is in the program's own zone, so that a seed taken from it (epoch milliseconds) is the
// same under any TZ the tests run with.
FakeClock::FakeClock() {
    set(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0)));
}

// Takes over the date and time of day but not the zone of `t`: 10:00 UTC becomes 10:00 in Berlin.
void FakeClock::set(const QDateTime& t) {
    static const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    now_ = QDateTime(t.date(), t.time(), berlin);
}

// ---- FakeTimers ----

struct FakeTimers::Shared {
    struct Entry {
        bool active = false;
        int interval = 0;
        // In milliseconds on the scale of `now`, which starts at 0.
        qint64 due = 0;
        bool singleShot = false;
        // Points at the handler member of the FakeTimer, so a handler assigned after creation is
        // found. The timer's destructor erases the entry, so the pointer does not outlive its
        // target.
        std::function<void()>* onTimeout = nullptr;
        // Position in the sequence of starts; it decides between timers due at the same
        // millisecond.
        int order = 0;
    };
    std::map<int, Entry> timers;  // by id
    qint64 now = 0;
    // Feeds both the timer ids and the start order; only uniqueness and growth matter, not gaps.
    int nextId = 1;
};

namespace {
// Holds the shared state weakly: a timer that outlives its FakeTimers finds nothing to lock, and
// its calls then have no effect on any schedule.
class FakeTimer : public platform::Timer {
  public:
    FakeTimer(std::weak_ptr<FakeTimers::Shared> shared, int id) : shared_(std::move(shared)), id_(id) {
        if (auto s = shared_.lock()) s->timers[id_].onTimeout = &onTimeout;
    }
    ~FakeTimer() override {
        if (auto s = shared_.lock()) s->timers.erase(id_);
    }
    void setInterval(int ms) override {
        // A running timer keeps its due time. Started at 0 with 100 and set to 50 at time 30, it
        // fires at 100 and then at 150.
        interval_ = ms;
        if (auto s = shared_.lock()) s->timers[id_].interval = ms;
    }
    int interval() const override { return interval_; }
    void start() override {
        if (auto s = shared_.lock()) {
            auto& e = s->timers[id_];
            e.active = true;
            e.interval = interval_;
            // Copied at the start, so a change of singleShot on a running timer counts only from
            // the next start.
            e.singleShot = singleShot;
            // At least 1 ms ahead: with an interval of 0 the time still moves on, and advance()
            // comes to an end.
            e.due = s->now + std::max(interval_, 1);
            // A restart takes a new place, behind timers already started for the same due time.
            e.order = s->nextId++;
        }
    }
    void stop() override {
        if (auto s = shared_.lock()) s->timers[id_].active = false;
    }
    // A single-shot timer reads as inactive from just before its handler runs.
    bool isActive() const override {
        if (auto s = shared_.lock()) {
            auto it = s->timers.find(id_);
            return it != s->timers.end() && it->second.active;
        }
        return false;
    }

  private:
    std::weak_ptr<FakeTimers::Shared> shared_;
    int id_;
    int interval_ = 0;
};
}  // namespace

FakeTimers::FakeTimers() : shared_(std::make_shared<Shared>()) {}
FakeTimers::~FakeTimers() = default;

std::unique_ptr<platform::Timer> FakeTimers::create() {
    const int id = shared_->nextId++;
    return std::make_unique<FakeTimer>(shared_, id);
}

// Fires the timers due within the span one by one, by due time and then by start order. With a
// repeating timer of 100 and a single shot of 250, both started at 0, advance(300) fires at 100,
// 200, 250 and 300. A negative span counts as 0.
void FakeTimers::advance(qint64 ms) {
    const qint64 target = shared_->now + std::max<qint64>(ms, 0);
    // The search starts afresh after every handler, because a handler may start, stop or destroy
    // timers.
    for (;;) {
        int bestId = 0;
        const Shared::Entry* best = nullptr;
        for (const auto& [id, e] : shared_->timers) {
            if (!e.active || e.due > target) continue;
            if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) {
                best = &e;
                bestId = id;
            }
        }
        if (!best) break;
        // Clock and timer time reach the due time before the handler runs, so it reads the moment
        // at which it was due and timers it starts count from there.
        if (clock_) clock_->advance(best->due - shared_->now);
        shared_->now = best->due;
        Shared::Entry& e = shared_->timers[bestId];
        // Settled before the handler is called; done afterwards, it would undo a stop or restart
        // made by the handler.
        if (e.singleShot) {
            e.active = false;
        } else {
            // Counted from the old due time, so repetitions keep an even spacing.
            e.due += std::max(e.interval, 1);
        }
        // A copy: the handler may destroy its own timer.
        std::function<void()> handler = e.onTimeout ? *e.onTimeout : nullptr;
        if (handler) handler();
    }
    // Covers the rest of the span after the last timer fired, or all of it when none was due.
    if (clock_) clock_->advance(target - shared_->now);
    shared_->now = target;
}

int FakeTimers::activeCount() const {
    return static_cast<int>(std::count_if(shared_->timers.begin(), shared_->timers.end(),
                                          [](const auto& kv) { return kv.second.active; }));
}

// Includes stopped timers; an entry goes away only when its timer is destroyed.
int FakeTimers::count() const {
    return static_cast<int>(shared_->timers.size());
}

qint64 FakeTimers::elapsed() const {
    return shared_->now;
}

// ---- FakeRegistry ----

namespace {
const QString kCurrentVersion =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

// Gives the spellings of a path one map key, as registry paths ignore case: "A/B\" becomes "a\b".
QString normKey(const QString& k) {
    QString s = k.trimmed().toLower();
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (s.endsWith(QLatin1Char('\\'))) s.chop(1);
    return s;
}

// Strings are stored with their closing zero byte. Without a windows-1252 converter in Qt the text
// goes through Latin-1, which differs in 0x80 to 0x9F and has, for one, no euro sign.
QByteArray cp1252z(const QString& text) {
    QStringEncoder enc("windows-1252");
    QByteArray b = enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
    b.append('\0');
    return b;
}

// Reads up to the first zero byte; data without one is taken whole.
QString fromCp1252z(QByteArray b) {
    const int nul = static_cast<int>(b.indexOf('\0'));
    if (nul >= 0) b.truncate(nul);
    QStringDecoder dec("windows-1252");
    return dec.isValid() ? QString(dec.decode(b)) : QString::fromLatin1(b);
}
}  // namespace

FakeRegistry::FakeRegistry() {
    clear();
}

// Returns to the starting contents, not to an empty registry: both values under kCurrentVersion
// are set again.
void FakeRegistry::clear() {
    keys_.clear();
    setString(kCurrentVersion, QStringLiteral("RegisteredOwner"), QStringLiteral("Max Mustermann"));
    setString(kCurrentVersion, QStringLiteral("RegisteredOrganization"), QString());
}

bool FakeRegistry::keyExists(const QString& keyPath) const {
    return keys_.count(normKey(keyPath)) > 0;
}

bool FakeRegistry::createKey(const QString& keyPath) {
    if (failWrites_) return false;
    // The lookup itself inserts a missing key and leaves the values of an existing one alone.
    // Parent keys get no entry, so keyExists() does not report them on that account.
    keys_[normKey(keyPath)];
    return true;
}

// A missing key and a missing value give the same empty result. Value names ignore case, as the
// paths do.
std::optional<platform::RegistryValue> FakeRegistry::value(const QString& keyPath,
                                                           const QString& name) const {
    auto k = keys_.find(normKey(keyPath));
    if (k == keys_.end()) return std::nullopt;
    auto v = k->second.find(name.toLower());
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

bool FakeRegistry::setValue(const QString& keyPath, const QString& name,
                            const platform::RegistryValue& value) {
    // A refused write leaves the old value in place.
    if (failWrites_) return false;
    keys_[normKey(keyPath)][name.toLower()] = value;
    return true;
}

// Does not look at failWrites_, so a test can prepare values while the program's own writes are
// being refused.
void FakeRegistry::setString(const QString& keyPath, const QString& name, const QString& text) {
    keys_[normKey(keyPath)][name.toLower()] =
        platform::RegistryValue{platform::RegistryValue::Type::String, cp1252z(text)};
}

void FakeRegistry::setDword(const QString& keyPath, const QString& name, uint32_t v) {
    QByteArray b(4, '\0');
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    keys_[normKey(keyPath)][name.toLower()] =
        platform::RegistryValue{platform::RegistryValue::Type::Dword, b};
}

std::optional<QString> FakeRegistry::stringValue(const QString& keyPath, const QString& name) const {
    auto v = value(keyPath, name);
    // A value of another type counts as absent; a Dword is not converted to text.
    if (!v || v->type != platform::RegistryValue::Type::String) return std::nullopt;
    return fromCp1252z(v->data);
}

// ---- FakeProcesses ----

bool FakeProcesses::start(const QString& program, const QStringList& arguments) {
    // Logged before the result is decided, so attempts that are told to fail can be checked as
    // well.
    started_.push_back(Started{program, arguments});
    return !failStart_;
}

bool FakeProcesses::openFile(const QString& path) {
    opened_ << path;
    return !failStart_;
}

bool FakeProcesses::windowExists(const QString& title) const {
    return windows_.contains(title);
}

void FakeProcesses::bringToFront(const QString& title) {
    front_ << title;
}

void FakeProcesses::hideWindow(const QString& title) {
    hidden_ << title;
}

// ---- FakePrinters ----

bool FakePrinters::Failure::take() {
    // A negative count fails without limit, a positive one is used up: with 2, two calls fail and
    // the third succeeds. An error of 0 turns failing off.
    if (error == 0 || count == 0) return false;
    if (count > 0) --count;
    return true;
}

namespace {
// Hands out a recording surface while the fake keeps its recording; fails as told.
class JobSurface : public platform::RecordingSurface {
  public:
    JobSurface(double w, double h, std::shared_ptr<FakePrinters::Failure> failure)
        : RecordingSurface(w, h), failure_(std::move(failure)) {}
    void print(const QString& text, bool newLine = true) override {
        // A failed print leaves no text in the recording; only the error remains, to be fetched by
        // takePrinterError().
        if (fail()) return;
        RecordingSurface::print(text, newLine);
    }
    void newPage() override {
        if (fail()) return;
        RecordingSurface::newPage();
    }
    // Reading clears the error, so it is reported once. Of two failures without a read between
    // them the later one remains.
    int takePrinterError() override {
        const int e = pending_;
        pending_ = 0;
        return e;
    }

  private:
    bool fail() {
        if (!failure_->take()) return false;
        pending_ = failure_->error;
        return true;
    }
    // The same object that the fake holds, so surfaces that are already open follow a later
    // failPrints().
    std::shared_ptr<FakePrinters::Failure> failure_;
    int pending_ = 0;
};

// A port buffer whose writes fail as told, reporting the error as a port device does.
class PortBuffer : public QBuffer {
  public:
    PortBuffer(QByteArray* data, std::shared_ptr<FakePrinters::Failure> failure)
        : QBuffer(data), failure_(std::move(failure)) {}

  protected:
    qint64 writeData(const char* data, qint64 len) override {
        // The error is put into the property before -1 is returned, so the caller can read it at
        // once. Nothing reaches the buffer.
        if (failure_->take()) {
            setProperty(platform::PortErrorProperty, failure_->error);
            return -1;
        }
        return QBuffer::writeData(data, len);
    }

  private:
    std::shared_ptr<FakePrinters::Failure> failure_;
};
}  // namespace

int FakePrinters::colorMode(const QString&) const {
    return colorMode_;
}

// Changes the shared object in place; a new pointer would not reach surfaces handed out earlier.
void FakePrinters::failPrints(int error, int count) {
    *failure_ = Failure{error, count};
}

void FakePorts::failWrites(int error, int count) {
    *failure_ = FakePrinters::Failure{error, count};
}

FakePrinters::FakePrinters() : names_{QStringLiteral("Testdrucker")} {}

// The PDF entry is added at each call, so it remains, and open() accepts it, even after setNames()
// with an empty list.
QStringList FakePrinters::names() const {
    return names_ + QStringList{QStringLiteral("PDF-Datei")};
}

void FakePrinters::setNames(const QStringList& printers) {
    names_ = printers;
}

std::unique_ptr<platform::Surface> FakePrinters::open(const QString& name,
                                                      const platform::PrinterOptions& options,
                                                      const QString& documentName) {
    if (failOpen_ || !names().contains(name)) return nullptr;
    // Landscape swaps the page sides.
    const bool landscape = options.orientation == 2;
    auto surface =
        std::make_unique<JobSurface>(landscape ? 16838 : 11906, landscape ? 11906 : 16838, failure_);
    // The job is logged with the surface's recording, which gives the test access to the output
    // after the surface has been passed on.
    jobs_.push_back(Job{name, options, documentName, surface->recording()});
    return surface;
}

// ---- FakePorts ----

std::unique_ptr<QIODevice> FakePorts::open(const QString& portName) {
    if (failOpen_ || !isPortName(portName)) return nullptr;
    // Trimmed and in capitals, as in bytes() and openCount(), so " lpt1" and "LPT1" are one port.
    const QString key = portName.trimmed().toUpper();
    ++opens_[key];
    auto buffer = std::make_unique<PortBuffer>(&data_[key], failure_);
    // Append mode keeps what earlier openings of the port wrote; bytes() returns it all in
    // sequence.
    if (!buffer->open(QIODevice::WriteOnly | QIODevice::Append)) return nullptr;
    return buffer;
}

QByteArray FakePorts::bytes(const QString& portName) const {
    auto it = data_.find(portName.trimmed().toUpper());
    return it == data_.end() ? QByteArray() : it->second;
}

int FakePorts::openCount(const QString& portName) const {
    auto it = opens_.find(portName.trimmed().toUpper());
    return it == opens_.end() ? 0 : it->second;
}

// ---- FakeFonts ----

FakeFonts::FakeFonts()
    : families_{QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif"),
                QStringLiteral("Times New Roman"), QStringLiteral("Arial")} {}

bool FakeFonts::has(const QString& windowsName) const {
    return families_.contains(windowsName.trimmed(), Qt::CaseInsensitive);
}

QString FakeFonts::mapFamily(const QString& windowsName) const {
    return platform::substituteFamily(windowsName);
}

// ---- FakeHelp ----

bool FakeHelp::show(const QString& helpFile, int command, const QString& key) {
    requests_.push_back(Request{helpFile, command, key});
    return true;
}

// ---- FakeRandom ----

double FakeRandom::next() {
    // Queued values come first and leave the generator untouched, so its sequence continues where
    // it stood once the queue is empty.
    if (!queued_.empty()) {
        const double v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // Dividing by 2 to the power of 32 keeps a 32-bit result below 1: 2147483648 gives 0.5.
    return static_cast<double>(gen_()) / 4294967296.0;
}

void FakeRandom::seed(uint32_t s) {
    // Queued values survive a new seed and are still handed out first.
    gen_.seed(s);
    ++seeds_;
}

// ---- FakeInstanceLock ----

bool FakeInstanceLock::tryLock() {
    if (heldByOther_) return false;
    locked_ = true;
    return true;
}

bool FakeInstanceLock::tryLockFolder(const QString& folder) {
    // A refusal leaves folder_ and folderLocked_ as they were.
    if (folderHeldByOther_) return false;
    folderLocked_ = true;
    folder_ = folder;
    return true;
}

// ---- FakeFileLocks ----

struct FakeFileLocks::Shared {
    // Paths are compared as the text given, without any clean-up, so a test must name a file just
    // as the program does.
    std::set<QString> heldByOther;
    std::set<QString> heldHere;
    std::vector<Attempt> attempts;
};

namespace {
class FakeFileLock : public platform::FileLock {
  public:
    FakeFileLock(std::shared_ptr<FakeFileLocks::Shared> shared, const QString& path)
        : shared_(std::move(shared)), path_(path) {}
    // Gives up the lock on destruction. The lock shares ownership of the state, so this works even
    // after the FakeFileLocks is gone.
    ~FakeFileLock() override { unlock(); }
    bool tryLock(int timeoutMs) override {
        // Asking again on a lock already held succeeds at once and is not logged as an attempt.
        if (locked_) return true;
        // A second lock object for the same path is refused while the first holds it, just as if
        // another program held it.
        const bool granted = !shared_->heldByOther.count(path_) && !shared_->heldHere.count(path_);
        // The timeout is only logged: a refusal comes back at once, without waiting.
        shared_->attempts.push_back(FakeFileLocks::Attempt{path_, timeoutMs, granted});
        if (granted) shared_->heldHere.insert(path_);
        locked_ = granted;
        return granted;
    }
    void unlock() override {
        // Only the holder may remove the path; a refused lock object would otherwise release the
        // lock of another.
        if (locked_) shared_->heldHere.erase(path_);
        locked_ = false;
    }
    bool isLocked() const override { return locked_; }

  private:
    std::shared_ptr<FakeFileLocks::Shared> shared_;
    QString path_;
    bool locked_ = false;
};
}  // namespace

FakeFileLocks::FakeFileLocks() : shared_(std::make_shared<Shared>()) {}

std::unique_ptr<platform::FileLock> FakeFileLocks::create(const QString& path) {
    return std::make_unique<FakeFileLock>(shared_, path);
}

// Affects attempts made from now on; a lock already granted stays with its holder.
void FakeFileLocks::setHeldByOther(const QString& path, bool held) {
    if (held) {
        shared_->heldByOther.insert(path);
    } else {
        shared_->heldByOther.erase(path);
    }
}

bool FakeFileLocks::heldHere(const QString& path) const {
    return shared_->heldHere.count(path) > 0;
}

const std::vector<FakeFileLocks::Attempt>& FakeFileLocks::attempts() const {
    return shared_->attempts;
}

void FakeFileLocks::clearAttempts() {
    shared_->attempts.clear();
}

// ---- TestPlatform ----

TestPlatform::TestPlatform() {
    // Links the clock so that FakeTimers::advance() moves both; without it handlers would see a
    // clock that stands still.
    timers_.linkClock(&clock_);
    platform_.clock = &clock_;
    platform_.instanceLock = &lock_;
    platform_.fileLocks = &fileLocks_;
    platform_.registry = &registry_;
    platform_.interaction = &interaction_;
    platform_.timers = &timers_;
    platform_.keyboard = &keyboard_;
    platform_.printers = &printers_;
    platform_.ports = &ports_;
    platform_.fonts = &fonts_;
    platform_.processes = &processes_;
    platform_.help = &help_;
    platform_.system = &system_;
    platform_.beeper = &beeper_;
    platform_.settings = &settings_;
    platform_.random = &random_;
    // Null when no platform was installed. Remembering the old one lets TestPlatform objects nest,
    // provided they end in reverse order.
    previous_ = platform::installed() ? &platform::get() : nullptr;
    platform::install(&platform_);
    previousDataFolder_ = rt::dataFolder();
    EXPECT_TRUE(dir_.isValid()) << "no temporary data folder";
    rt::setDataFolder(dir_.path());
    // Runs after the fakes and the temporary folder are in place, so whatever the reset touches is
    // theirs and not the previous ones'.
    resetAllState();
    // Tests run the program as wired; one that must do without a service installs a fake.
    installSlots();
    // EndProgram must never quit the test program's application: once told to exit, every later
    // modal window of the run would return at once. Tests that count the ends install their own.
    shell::setProgramEndHook([] {});
}

TestPlatform::~TestPlatform() {
    // EXPECT notes the failure without leaving the destructor, so the restoring below still takes
    // place.
    EXPECT_TRUE(interaction_.allConsumed()) << "Expected prompts that never came:\n"
                                            << interaction_.pending().toStdString();
    // Before the data folder goes: its files are closed and no slot outlives the test's lambdas.
    resetAllState();
    // Put back only after the reset, which can still use the fakes.
    platform::install(previous_);
    rt::setDataFolder(previousDataFolder_);
}

// ---- fixture files ----

QString dataPath(const QString& relativeName) {
    QString rel = relativeName;
    // Stored names may use backslashes; they become the separators that QDir understands on every
    // platform.
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir(rt::dataFolder()).filePath(rel);
}

bool writeFile(const QString& relativeName, const QByteArray& content) {
    const QString path = dataPath(relativeName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write counts as a failure, not just a file that would not open.
    return f.write(content) == content.size();
}

QByteArray readFile(const QString& relativeName) {
    QFile f(dataPath(relativeName));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// The folder is made absolute and cleaned before it is compared, so setting a volume again under
// another spelling replaces it and adds no second one.
void FakeSystemInfo::setVolume(const QString& folder, int64_t capacity, int64_t allocationUnit,
                               bool readOnly) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (Volume& v : volumes_)
        if (v.folder == clean) {
            v = Volume{clean, capacity, allocationUnit, readOnly};
            return;
        }
    volumes_.push_back(Volume{clean, capacity, allocationUnit, readOnly});
}

// The longest folder that contains the path wins: with volumes /d and /d/x, the file /d/x/f
// belongs to /d/x. The slash added for the comparison keeps /d/xy out of /d/x.
const FakeSystemInfo::Volume* FakeSystemInfo::volumeOf(const QString& path) const {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const Volume* best = nullptr;
    for (const Volume& v : volumes_)
        if ((clean == v.folder || clean.startsWith(v.folder + QLatin1Char('/'))) &&
            (!best || v.folder.size() > best->folder.size()))
            best = &v;
    return best;
}

int64_t FakeSystemInfo::freeSpace(const QString& path) const {
    const Volume* v = volumeOf(path);
    if (!v) return freeSpace_;
    int64_t used = 0;
    // Hidden and system files take up space too and are counted; the folders themselves are not.
    QDirIterator it(v->folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const int64_t size = it.fileInfo().size();
        // Rounds a file up to whole units: with a unit of 4096, 5000 bytes take 8192, and an empty
        // file takes 0.
        used += (size + v->unit - 1) / v->unit * v->unit;
    }
    // Never below 0, even when the files outgrow the capacity that was set.
    return std::max<int64_t>(0, v->capacity - used);
}

int64_t FakeSystemInfo::totalSpace(const QString& path) const {
    const Volume* v = volumeOf(path);
    return v ? v->capacity : totalSpace_;
}

int64_t FakeSystemInfo::allocationUnit(const QString& path) const {
    const Volume* v = volumeOf(path);
    return v ? v->unit : 4096;
}

bool FakeSystemInfo::readOnly(const QString& path) const {
    const Volume* v = volumeOf(path);
    // A path outside the volumes that were set counts as writable.
    return v && v->readOnly;
}

}  // namespace numaris::test
