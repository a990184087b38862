#include "platform/qt/file_ports.h"

#include <QDir>
#include <QFile>

#include "platform/setting_keys.h"
#include "runtime/data_paths.h"

namespace numaris::platform::qt {

QString FilePorts::target(const QString& portName) const {
    if (!isPortName(portName)) return QString();
    const QString port = portName.trimmed().toUpper();
    const int n = port.right(1).toInt();
    const QString configured =
        settings_ ? settings_->value(keys::portTarget(n)).toString().trimmed() : QString();
    if (!configured.isEmpty()) return configured;
    return QDir(rt::dataFolder()).filePath(port + QStringLiteral(".PRN"));
}

std::unique_ptr<QIODevice> FilePorts::open(const QString& portName) {
    const QString path = target(portName);
    if (path.isEmpty()) return nullptr;
    auto file = std::make_unique<QFile>(path);
    // Unbuffered: a port gets each write as it comes.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return nullptr;
    return file;
}

}  // namespace numaris::platform::qt
