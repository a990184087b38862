// The real port files report a failing device with the number of the printer message.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QIODevice>

#include "core/state.h"
#include "platform/qt/file_ports.h"
#include "platform/setting_keys.h"
#include "printing/print_fixture.h"
#include "shell/print_job.h"

namespace numaris::test {
namespace {

// Puts a real FilePorts object, built over the test settings, in the platform's port slot and
// prints one line through it. One target refuses the bytes, which must end in a message and a
// closed job; the other is a file read back byte by byte.
class PortDevice : public PrintFixture {};

TEST_F(PortDevice, AFullDeviceIsOutOfPaperAndReachesTheMessage) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    platform::qt::FilePorts ports(&tp.settings());
    tp.settings().setValue(platform::keys::portTarget(1), QStringLiteral("/dev/full"));
    auto device = ports.open(QStringLiteral("LPT1"));
    ASSERT_NE(device, nullptr);
    // The text is 3 bytes long, the count portWriteError gets next to the result of write.
    const qint64 n = device->write("x\r\n");
    EXPECT_EQ(platform::portWriteError(*device, n, 3), platform::printer_error::OutOfPaper);

    tp.platform().ports = &ports;
    shell::BeginPrintJob();
    // The expectation comes before line(), because the message appears while that line is printed.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Kein Papier im Drucker: Epson (LPT1:)"), 1);
    line(QStringLiteral("Summe"));
    EXPECT_EQ(core::state().PrintJobOpen, 0);
}

TEST_F(PortDevice, AFileTargetWritesTheBytesAndNeverAnotherName) {
    platform::qt::FilePorts ports(&tp.settings());
    tp.platform().ports = &ports;
    shell::BeginPrintJob();
    line(QStringLiteral("Summe"));
    shell::EndPrintJob(0);
    EXPECT_EQ(readFile(QStringLiteral("LPT1.PRN")), QByteArray("  Summe\r\n"));
    // A name with a path in it must not lead to a file.
    EXPECT_EQ(ports.target(QStringLiteral("..\\x")), QString());
    EXPECT_EQ(ports.open(QStringLiteral("LPT9")), nullptr);
}

}  // namespace
}  // namespace numaris::test
