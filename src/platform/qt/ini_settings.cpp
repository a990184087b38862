/*
 * Reads and writes settings through QSettings, with answers for keys that are not stored. A lookup
 * tries the stored value, then the caller's fallback, then a built-in default, and each write goes
 * to disk at once.
 */
#include "platform/qt/ini_settings.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/setting_keys.h"

namespace numaris::platform::qt {

QString IniSettings::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Numaris/numaris.ini"));
}

IniSettings::IniSettings(const QString& path)
    : ini_(std::make_unique<QSettings>(path.isEmpty() ? defaultPath() : path, QSettings::IniFormat)) {}

IniSettings::~IniSettings() = default;

QString IniSettings::fileName() const {
    return ini_->fileName();
}

QVariant IniSettings::value(const QString& key, const QVariant& fallback) const {
    if (ini_->contains(key)) {
        const QVariant v = ini_->value(key);
        // INI files hold text; a flag reads back as a bool.
        if (key == keys::DeveloperMode) return v.toBool();
        return v;
    }
    // Only a valid fallback counts; an invalid QVariant means none was given. Keys without a
    // built-in default then give an invalid QVariant.
    if (fallback.isValid()) return fallback;
    if (key == keys::DeveloperMode) return false;
    if (key == keys::ViewerProgram || key == keys::SupportContact ||
        key.startsWith(QLatin1String("Ports/"))) {
        return QString();
    }
    return QVariant();
}

void IniSettings::setValue(const QString& key, const QVariant& value) {
    ini_->setValue(key, value);
    // Without this, QSettings would delay the write until its next automatic sync or its
    // destruction.
    ini_->sync();
}

}  // namespace numaris::platform::qt
