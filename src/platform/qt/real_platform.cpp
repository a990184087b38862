/*
 * Builds all devices in one Parts object, publishes them as plain pointers in platform_ and makes
 * that the installed platform. The pointers are good only as long as this object lives. install()
 * remembers the platform it displaces, and the destructor puts it back.
 */
#include "platform/qt/real_platform.h"

#include "platform/qt/file_locks.h"
#include "platform/qt/file_ports.h"
#include "platform/qt/ini_registry.h"
#include "platform/qt/ini_settings.h"
#include "platform/qt/instance_lock.h"
#include "platform/qt/printer_surface.h"
#include "platform/qt/qt_devices.h"
#include "platform/qt/qt_interaction.h"
#include "platform/qt/standard.h"

namespace numaris::platform::qt {

struct RealPlatform::Parts {
    // The callbacks capture this, so a Parts object must stay at its address; it is created on the
    // heap and not moved.
    explicit Parts(const RealPlatformOptions& o)
        : settings(o.settingsFile),
          registry(o.registryFile, [this] { return system.accountFullName(); }),
          lock(o.runtimeFolder),
          ports(&settings),
          processes(&settings),
          help([this](const QString& path, int command, const QString& key) {
              viewer.show(path, command, key);
          }) {}
    // Members are built in this order and destroyed in reverse. Keep settings before ports and
    // processes, which receive its address, and system and viewer before registry and help, whose
    // callbacks use them.
    HostSystemInfo system;
    IniSettings settings;
    IniRegistry registry;
    SystemClock clock;
    LockFileInstanceLock lock;
    QtFileLocks fileLocks;
    QtInteraction interaction;
    QtTimerFactory timers;
    QtKeyboard keyboard;
    QtPrinters printers;
    FilePorts ports;
    QtFonts fonts;
    ProcessLauncher processes;
    HelpViewer viewer;
    FileHelp help;
    QtBeeper beeper;
    StdRandom random;
};

RealPlatform::RealPlatform(const RealPlatformOptions& options) : parts_(std::make_unique<Parts>(options)) {
    Parts& p = *parts_;
    platform_.clock = &p.clock;
    platform_.instanceLock = &p.lock;
    platform_.fileLocks = &p.fileLocks;
    platform_.registry = &p.registry;
    platform_.interaction = &p.interaction;
    platform_.timers = &p.timers;
    platform_.keyboard = &p.keyboard;
    platform_.printers = &p.printers;
    platform_.ports = &p.ports;
    platform_.fonts = &p.fonts;
    platform_.processes = &p.processes;
    platform_.help = &p.help;
    platform_.system = &p.system;
    platform_.beeper = &p.beeper;
    platform_.settings = &p.settings;
    platform_.random = &p.random;
}

RealPlatform::~RealPlatform() {
    // If another platform was installed on top, it is left alone. This runs before parts_ is
    // freed, so the installed platform does not point to dead devices.
    if (installed_ && platform::installed() && &platform::get() == &platform_) platform::install(previous_);
}

void RealPlatform::install() {
    // Only the first call saves the predecessor; a second one would otherwise store this platform
    // as its own predecessor.
    if (!installed_) previous_ = platform::installed() ? &platform::get() : nullptr;
    platform::install(&platform_);
    installed_ = true;
}

QtInteraction& RealPlatform::interaction() {
    return parts_->interaction;
}

QtPrinters& RealPlatform::printers() {
    return parts_->printers;
}

}  // namespace numaris::platform::qt
