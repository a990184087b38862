/*
 * Holds the process-wide platform pointer, converts registry values to and from their stored
 * bytes, and turns incomplete port writes into printer error numbers. The pointer is not owned:
 * install() must come before get(), and the platform must outlive its use.
 */
#include "platform/platform.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cassert>

namespace numaris::platform {

namespace {
Platform* g_platform = nullptr;
}

Platform& get() {
    assert(g_platform && "platform::install() was not called");
    return *g_platform;
}

void install(Platform* p) {
    g_platform = p;
}

bool installed() {
    return g_platform != nullptr;
}

RegistryValue RegistryValue::fromString(const QString& text) {
    QStringEncoder enc("windows-1252");
    // Latin-1 steps in when Qt offers no windows-1252 codec; text() falls back the same way.
    QByteArray b = enc.isValid() ? QByteArray(enc.encode(text)) : text.toLatin1();
    b.append('\0');
    return RegistryValue{Type::String, b};
}

RegistryValue RegistryValue::fromDword(uint32_t v) {
    QByteArray b(4, '\0');
    // Lowest byte first on any host: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return RegistryValue{Type::Dword, b};
}

std::optional<QString> RegistryValue::text() const {
    if (type != Type::String) return std::nullopt;
    QByteArray b = data;
    const auto nul = b.indexOf('\0');
    if (nul >= 0) b.truncate(nul);
    QStringDecoder dec("windows-1252");
    return dec.isValid() ? QString(dec.decode(b)) : QString::fromLatin1(b);
}

std::optional<uint32_t> RegistryValue::dword() const {
    if (type != Type::Dword || data.size() < 4) return std::nullopt;
    uint32_t v = 0;
    // Without the unsigned char cast, a byte from 0x80 up could sign-extend and set the higher
    // bits.
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<unsigned char>(data[i])) << (8 * i);
    return v;
}

bool Ports::isPortName(const QString& name) {
    const QString n = name.trimmed().toUpper();
    return n == QLatin1String("LPT1") || n == QLatin1String("LPT2") || n == QLatin1String("LPT3");
}

int portWriteError(const QIODevice& device, qint64 written, qint64 wanted) {
    if (written == wanted) return 0;
    bool ok = false;
    const int reported = device.property(PortErrorProperty).toInt(&ok);
    if (ok && reported > 0) return reported;
    // Reached without a positive report from the device: -1 gives 57, while 3 of 10 bytes gives
    // 24.
    return written < 0 ? printer_error::DeviceIO : printer_error::DeviceTimeout;
}

}  // namespace numaris::platform
