// A slip through the real "PDF-Datei" printer, and the window of the extra-lottery dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "core/state.h"
#include "platform/qt/printer_surface.h"
#include "printing/slip_fixture.h"
#include "printing/ui/spiel77_print_dialog.h"

namespace numaris::test {
namespace {

// Drives two ends of slip printing with real Qt parts: a slip goes to a PDF file whose text is
// read back, and the dialog for the extra lotteries is clicked like a user would. Both tests
// prepare the global state first, since the printing code and the form take their input from
// there.
class SlipPdf : public SlipFixture {};

TEST_F(SlipPdf, TheSlipPrintedToThePdfPrinterReadsBack) {
    platform::qt::QtPrinters pdf;
    tp.platform().printers = &pdf;
    windowsPrinter();
    // The PDF printer is the last name in the list, so its index is the size less one.
    printing::state().SlipPrinterIndex = static_cast<int16_t>(pdf.names().size() - 1);
    printing::state().SlipPrinterDisplayName = QStringLiteral("PDF-Datei");
    core::state().PlayExtraLottery1 = true;
    // A factor above zero means that the ticket itself plays the first extra lottery.
    generation::serviceState().CurrentTicketWeek.Factor1 = 1;
    printOne();
    ASSERT_EQ(core::state().ContinueFlag, -1);
    const QString file = pdf.lastPdfFile();
    // QFileInfo gives size 0 for a missing file, so this catches both no file and an empty one.
    ASSERT_TRUE(QFileInfo(file).size() > 0);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    proc.waitForFinished(30000);
    const QString text = QString::fromUtf8(proc.readAllStandardOutput());
    // Twelve number marks and the two extra-lottery boxes, on one page.
    EXPECT_EQ(text.count(QLatin1Char('X')), 14) << text.toStdString();
    // pdftotext ends a page with a form feed; an X right behind it would open a second page.
    EXPECT_FALSE(text.contains(QLatin1Char('\f') + QStringLiteral("X")));
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS");
        !to.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        QProcess::execute(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
             QStringLiteral("-singlefile"), file, QString::fromLocal8Bit(to) + QStringLiteral("/slip_pdf")});
    }
}

TEST_F(SlipPdf, TheExtraLotteryDialogShowsItsBoxesAndOkTakesThem) {
    core::State& c = core::state();
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    // The two flags differ, so boxes wired to the wrong flag would show.
    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    core::state().CommandTitle = QStringLiteral("Spielschein drucken");
    printing::Spiel77PrintForm form;
    form.load();
    printing::ui::Spiel77PrintDialog d(form);
    d.show();
    auto* spiel77 = qobject_cast<QCheckBox*>(d.control(QStringLiteral("Spiel77Option")));
    auto* super6 = qobject_cast<QCheckBox*>(d.control(QStringLiteral("Super6Option")));
    // qobject_cast gives null for a missing control or one of another class, and the test stops
    // before using it.
    ASSERT_TRUE(spiel77 && super6);
    // The ampersand marks the shortcut letter and stays part of text().
    EXPECT_EQ(spiel77->text(), QStringLiteral("SPIE&L 77 drucken"));
    EXPECT_TRUE(spiel77->isChecked());
    EXPECT_FALSE(super6->isChecked());
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Spielschein drucken")));
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        d.grab().save(QString::fromLocal8Bit(to) + "/spiel77_print.png");
    // Both boxes are flipped, so after OK each flag must hold the opposite of its starting value.
    QTest::mouseClick(super6, Qt::LeftButton);
    QTest::mouseClick(spiel77, Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton*>(d.control(QStringLiteral("OkButton"))), Qt::LeftButton);
    EXPECT_FALSE(c.ExtraLottery1Played);
    EXPECT_TRUE(c.ExtraLottery2Played);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace numaris::test
