// A short listing through the real "PDF-Datei" printer, read back with pdftotext.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/state.h"
#include "platform/qt/printer_surface.h"
#include "printing/print_fixture.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"

namespace numaris::test {
namespace {

using shell::BeginPrintJob;
using shell::EndPrintJob;

class PdfPrinter : public PrintFixture {
  protected:
    PdfPrinter() { useWindowsPrinter(); }
};

TEST_F(PdfPrinter, AListingReadsBack) {
    platform::qt::QtPrinters pdf;
    tp.platform().printers = &pdf;
    // The PDF printer is taken to be the last name in the list, so the index is the size less one.
    printing::state().ListPrinterIndex = static_cast<int16_t>(pdf.names().size() - 1);
    BeginPrintJob();
    ASSERT_EQ(core::state().PrintJobOpen, -1);
    line(QStringLiteral("Gewinnübersicht"));
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows:
    // "\x1bB1" would swallow the B and the 1.
    line(
        QStringLiteral("Summe \x1b"
                       "B1.234,50\x1b"
                       "n EUR"));
    pageBegun();
    EndPrintJob(-1);
    const QString file = pdf.lastPdfFile();
    // Checked before the search for pdftotext, so a missing or empty file fails even where the
    // tool is not installed.
    ASSERT_TRUE(QFileInfo(file).size() > 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QProcess proc;
    // The final "-" sends the text to standard output, where it is read once the process has
    // ended.
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    proc.waitForFinished(30000);
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Gewinnübersicht"))) << text.toStdString();
    // The amount sits between two escape sequences, yet must read as one piece with the words
    // around it.
    EXPECT_TRUE(text.contains(QStringLiteral("Summe 1.234,50 EUR"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(27)));
}

}  // namespace
}  // namespace numaris::test
