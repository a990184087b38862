#include "platform/qt/file_ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/setting_keys.h"
#include "runtime/data_paths.h"

namespace numaris::platform::qt {

namespace {
// A port target that reports why a write failed, in the numbers of the printer messages. The
// parallel-port driver answers "out of paper" with ENOSPC; for a plain file that means a full disk.
class PortFile : public QFile {
  public:
    using QFile::QFile;
    bool device = false;

  protected:
    qint64 writeData(const char* data, qint64 len) override {
        errno = 0;
        const qint64 n = QFile::writeData(data, len);
        if (n != len) setProperty(PortErrorProperty, errorFor(errno));
        return n;
    }

  private:
    int errorFor(int code) const {
        switch (code) {
            case ENOSPC:
                return device ? printer_error::OutOfPaper : printer_error::DeviceIO;
            case ETIMEDOUT:
            case EAGAIN:
            case EBUSY:
                return printer_error::DeviceTimeout;
            default:
                return printer_error::DeviceIO;
        }
    }
};
}  // namespace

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
    auto file = std::make_unique<PortFile>(path);
    const QFileInfo info(path);
    file->device = info.exists() && !info.isFile() && !info.isDir();
    // Unbuffered: a port gets each write as it comes.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return nullptr;
    return file;
}

}  // namespace numaris::platform::qt
