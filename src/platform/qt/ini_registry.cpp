/*
 * Maps registry paths to INI groups and typed values to tagged text, so that QSettings can store
 * both. Reads and writes first normalise the path with group() and the name with valueKey(); an
 * empty result from either means refused, and nothing is read or written. Values pass through
 * encode() on the way in and decode() on the way out. Writes are synced at once, so the returned
 * flag covers the file as well as the memory copy.
 */
#include "platform/qt/ini_registry.h"

#include <QDir>
#include <QStandardPaths>

namespace numaris::platform::qt {

namespace {
// Must stay in the form group() produces, lower case with slashes, because it is compared with its
// results directly.
const QString kCurrentVersion =
    QStringLiteral("hkey_local_machine/software/microsoft/windows/currentversion");
// Entry that marks a key as existing, since an INI group without entries is not stored.
const QString kMarker = QStringLiteral(".key");

// "HKEY_LOCAL_MACHINE\SOFTWARE\X" -> "hkey_local_machine/software/x"; empty when not a usable path.
QString group(const QString& keyPath) {
    QStringList parts;
    for (const QString& p : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed().toLower();
        // QSettings uses the slash as its group separator, so a part containing one would silently
        // become two levels.
        if (t.isEmpty() || t.contains(QLatin1Char('/'))) return QString();
        parts << t;
    }
    return parts.join(QLatin1Char('/'));
}

// Empty means refused here, so the default value needs a visible name of its own: "@".
QString valueKey(const QString& name) {
    // The default value of a key has an empty name.
    const QString n = name.trimmed().toLower();
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\'))) return QString();
    return n.isEmpty() ? QStringLiteral("@") : n;
}

// The letter before the colon keeps the type, which INI text would lose: the number 255 becomes
// "D:255", the bytes 01 FF become "B:01ff".
QString encode(const RegistryValue& v) {
    switch (v.type) {
        case RegistryValue::Type::String:
            return QStringLiteral("S:") + v.text().value_or(QString());
        case RegistryValue::Type::Dword:
            return QStringLiteral("D:") + QString::number(v.dword().value_or(0));
        case RegistryValue::Type::Binary:
            return QStringLiteral("B:") + QString::fromLatin1(v.data.toHex());
    }
    return QString();
}

std::optional<RegistryValue> decode(const QString& s) {
    if (s.size() < 2 || s[1] != QLatin1Char(':')) return std::nullopt;
    const QString body = s.mid(2);
    switch (s[0].unicode()) {
        case 'S':
            return RegistryValue::fromString(body);
        case 'D': {
            bool ok = false;
            // Rejects text that is no unsigned 32-bit number, such as "D:-1" or "D:4294967296",
            // instead of reading it as 0.
            const uint v = body.toUInt(&ok);
            if (!ok) return std::nullopt;
            return RegistryValue::fromDword(v);
        }
        case 'B':
            return RegistryValue{RegistryValue::Type::Binary, QByteArray::fromHex(body.toLatin1())};
        default:
            return std::nullopt;
    }
}
}  // namespace

QString IniRegistry::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Numaris/registry.ini"));
}

IniRegistry::IniRegistry(const QString& path, std::function<QString()> ownerName)
    : ini_(std::make_unique<QSettings>(path.isEmpty() ? defaultPath() : path, QSettings::IniFormat)),
      ownerName_(std::move(ownerName)) {}

IniRegistry::~IniRegistry() = default;

QString IniRegistry::fileName() const {
    return ini_->fileName();
}

bool IniRegistry::keyExists(const QString& keyPath) const {
    const QString g = group(keyPath);
    if (g.isEmpty()) return false;
    // Exists without a marker, because value() answers for it even when nothing is stored.
    if (g == kCurrentVersion) return true;
    return ini_->contains(g + QLatin1Char('/') + kMarker);
}

bool IniRegistry::createKey(const QString& keyPath) {
    const QString g = group(keyPath);
    if (g.isEmpty()) return false;
    ini_->setValue(g + QLatin1Char('/') + kMarker, true);
    ini_->sync();
    return ini_->status() == QSettings::NoError;
}

std::optional<RegistryValue> IniRegistry::value(const QString& keyPath, const QString& name) const {
    const QString g = group(keyPath);
    const QString n = valueKey(name);
    if (g.isEmpty() || n.isEmpty()) return std::nullopt;
    const QString full = g + QLatin1Char('/') + n;
    // A stored entry decides the answer even if it cannot be decoded; the built-in values below
    // apply only when there is none.
    if (ini_->contains(full)) return decode(ini_->value(full).toString());
    if (g == kCurrentVersion) {
        if (n == QLatin1String("registeredowner")) {
            return RegistryValue::fromString(ownerName_ ? ownerName_() : QString());
        }
        if (n == QLatin1String("registeredorganization")) return RegistryValue::fromString(QString());
    }
    return std::nullopt;
}

bool IniRegistry::setValue(const QString& keyPath, const QString& name, const RegistryValue& value) {
    const QString g = group(keyPath);
    const QString n = valueKey(name);
    if (g.isEmpty() || n.isEmpty()) return false;
    // Storing a value also creates its key, so keyExists() finds it without an earlier
    // createKey().
    ini_->setValue(g + QLatin1Char('/') + kMarker, true);
    ini_->setValue(g + QLatin1Char('/') + n, encode(value));
    ini_->sync();
    return ini_->status() == QSettings::NoError;
}

}  // namespace numaris::platform::qt
