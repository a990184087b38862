/*
 * Supplies clock, timers, random numbers, process control, system information and help lookup from
 * Qt, the standard library and the POSIX account database. Most methods ask the system anew at
 * each call and return a usable fallback when it gives no answer. FileHelp only checks and
 * resolves the file, then hands it to the viewer callback.
 */
#include "platform/qt/standard.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMargins>
#include <QProcess>
#include <QScreen>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <chrono>

#include "platform/setting_keys.h"
#include "runtime/data_paths.h"
#include "runtime/program_copy.h"

namespace numaris::platform::qt {

int64_t SystemClock::steadyMs() const {
    using namespace std::chrono;
    // Not affected by changes to the system time. The starting point is arbitrary, so only
    // differences between two values mean something.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {
class QtTimer : public Timer {
  public:
    QtTimer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A copy: the handler may destroy this timer.
            auto handler = onTimeout;
            if (handler) handler();
        });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    // singleShot is read here, so a change to it takes effect at the next start. Starting a
    // running timer begins its interval again.
    void start() override {
        timer_.setSingleShot(singleShot);
        timer_.start();
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};

QWindow* findOwnWindow(const QString& title) {
    // Without a GUI application there are no windows to ask for. The title must match exactly, and
    // the first match wins.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->title() == title) return w;
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<Timer> QtTimerFactory::create() {
    return std::make_unique<QtTimer>();
}

StdRandom::StdRandom() : gen_(std::random_device{}()) {}

double StdRandom::next() {
    // The generator gives 0 to 4294967295, so the result is at least 0 and below 1; 2147483648
    // gives 0.5. A double holds each quotient exactly, whereas a float could round the largest up
    // to 1.
    return static_cast<double>(gen_()) / 4294967296.0;
}

bool ProcessLauncher::start(const QString& program, const QStringList& arguments) {
    if (program.trimmed().isEmpty()) return false;
    // No shell is involved, so arguments with spaces need no quotes. True means that the program
    // was started, not that it succeeded.
    return QProcess::startDetached(program, arguments);
}

bool ProcessLauncher::openFile(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    const QString viewer = settings_ ? settings_->value(keys::ViewerProgram).toString().trimmed() : QString();
    // The setting is taken whole as the program's name; options written after it would be read as
    // part of that name.
    if (!viewer.isEmpty()) return QProcess::startDetached(viewer, {path});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool ProcessLauncher::windowExists(const QString& title) const {
    return findOwnWindow(title) != nullptr;
}

void ProcessLauncher::bringToFront(const QString& title) {
    if (QWindow* w = findOwnWindow(title)) {
        w->raise();
        // raise() only changes the stacking order; this asks for the keyboard focus, which the
        // window manager may refuse.
        w->requestActivate();
    }
}

void ProcessLauncher::hideWindow(const QString& title) {
    if (QWindow* w = findOwnWindow(title)) w->hide();
}

namespace {
// QStorageInfo needs an existing path; walk up to the nearest one.
QStorageInfo volumeOf(const QString& path) {
    // With only "/data" present, "/data/new/a.txt" goes to "/data/new" and then "/data". The walk
    // ends at the root, which is its own parent.
    QFileInfo fi(path.isEmpty() ? rt::dataFolder() : path);
    while (!fi.exists() && fi.absoluteFilePath() != fi.absolutePath()) fi = QFileInfo(fi.absolutePath());
    return QStorageInfo(fi.absoluteFilePath());
}
}  // namespace

int64_t HostSystemInfo::freeSpace(const QString& path) const {
    const QStorageInfo info = volumeOf(path);
    // Counts what the current user may fill, which can be less than all free space.
    return info.isValid() ? info.bytesAvailable() : 0;
}

int64_t HostSystemInfo::totalSpace(const QString& path) const {
    const QStorageInfo info = volumeOf(path);
    return info.isValid() ? info.bytesTotal() : 0;
}

int64_t HostSystemInfo::allocationUnit(const QString& path) const {
    const QStorageInfo info = volumeOf(path);
    // The result is always positive, so callers can divide by it.
    return info.isValid() && info.blockSize() > 0 ? info.blockSize() : 4096;
}

bool HostSystemInfo::readOnly(const QString& path) const {
    const QStorageInfo info = volumeOf(path);
    // An unknown volume counts as writable.
    return info.isValid() && info.isReadOnly();
}

namespace {
// The frame a window manager puts around a window: that of a window shown now, else a usual one.
QMargins windowFrame() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->isExposed() && !w->frameMargins().isNull()) return w->frameMargins();
    // Left, top, right, bottom. An available area of 1920 by 1040 becomes 1912 by 1008 with this
    // frame.
    return QMargins(4, 28, 4, 4);
}

// What the program calls the screen is the largest client area a window can have on it: the screen
// without the desktop's panels and without the window's frame, so that no window is larger.
QSize screenPixels() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = QGuiApplication::primaryScreen())
            return s->availableGeometry().marginsRemoved(windowFrame()).size();
    }
    return QSize(1024, 768);
}
}  // namespace

// Worked out at each call, so the value can change once a window is shown and its real frame
// replaces the assumed one.
int HostSystemInfo::screenWidthTwips() const {
    return screenPixels().width() * TwipsPerPixel;
}

int HostSystemInfo::screenHeightTwips() const {
    return screenPixels().height() * TwipsPerPixel;
}

QString HostSystemInfo::accountFullName() const {
    // The record lies in static storage that a later lookup may overwrite, so its strings are
    // copied at once.
    if (const passwd* pw = getpwuid(getuid())) {
        // GECOS: "Full Name,room,phone,..."
        const QString gecos = QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : "")
                                  .section(QLatin1Char(','), 0, 0)
                                  .trimmed();
        // An entry such as ",,," has an empty first field and falls through to the login name.
        if (!gecos.isEmpty()) return gecos;
        if (pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    }
    return qEnvironmentVariable("USER");
}

QString HostSystemInfo::commandLine() const {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    // The bounds between arguments are lost: "a b" and "c" come out as "a b c".
    return args.join(QLatin1Char(' '));
}

QDateTime HostSystemInfo::programFileDate() const {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.exists() ? program.lastModified() : QDateTime();
}

QString HostSystemInfo::machineName() const {
    return rt::machineName();
}

int64_t HostSystemInfo::processId() const {
    return rt::processId();
}

bool HostSystemInfo::processRunning(int64_t pid) const {
    return rt::processRunning(pid);
}

bool FileHelp::show(const QString& helpFile, int command, const QString& key) {
    // Needs no file, so it comes before the name checks and succeeds even without a viewer.
    if (command == Quit) {
        if (viewer_) viewer_(QString(), command, key);
        return true;
    }
    const QString name = helpFile.trimmed();
    if (name.isEmpty()) return false;
    // A stored name is looked up like every stored name: case-insensitively and only inside the folder.
    const QString path = QDir::isAbsolutePath(name) ? name : rt::resolvePath(name);
    // isFile() also turns away folders.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    if (viewer_) viewer_(path, command, key);
    // Says that the file exists and was passed on; whether the viewer could show it is not
    // reported back.
    return true;
}

}  // namespace numaris::platform::qt
