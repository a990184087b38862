// Journeys with the printers of the parameter file: a port list printer gets its type's codes, and a
// Windows printer that is not installed any more is noticed at the start.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <cstring>

#include "core/winpar.h"
#include "journeys/ui/driver.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// The parameter file of an installation whose printers were set up earlier.
void writeParameters(const journey::Install& install, const core::WinParRecord& r) {
    QDir().mkpath(install.dataFolder());
    QFile f(install.path(QStringLiteral("WINPAR.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rt::recordToBytes(r));
}

core::WinParRecord zeros() {
    core::WinParRecord r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// ESC @, ESC 2, ESC ! NUL, ESC 6, ESC x 1, ESC P: the list printer's start of an "EPSON LQ".
const QByteArray kEpsonLqInit(
    "\x1b@\x1b"
    "2\x1b!\0\x1b"
    "6\x1bx\x01\x1bP",
    14);

}  // namespace

TEST(Journey, AListingReachesThePortOfTheListPrinterWithItsTypesCodes) {
    journey::Install install;
    core::WinParRecord r = zeros();
    rt::putFixed(r.ListPrinterType, QStringLiteral("EPSLQ"));
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT1:"));
    // The codes as the set-up stores them for that type: the bytes that are sent.
    rt::putFixed(r.ListPrinterInitCodes, QString::fromLatin1(kEpsonLqInit));
    rt::putFixed(r.ListPrinterBoldCodes, QStringLiteral("\x1bG"));
    rt::putFixed(r.ListPrinterNormalCodes, QStringLiteral("\x1bH"));
    writeParameters(install, r);
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QString(), [](QWidget& popup) { journey::chooseItem(popup, QStringLiteral("*")); });
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("System VEW"), QStringLiteral("*")});
        EXPECT_TRUE(journey::waitActs());
        journey::onAnyWindow([](QWidget& w) {
            if (!w.isModal()) return true;  // the output window at work, the print job's note
            if (w.windowTitle() != QLatin1String("HINWEIS") || !journey::button(w, QStringLiteral("Ok")))
                return false;
            click(w, QStringLiteral("Ok"));
            return true;
        });
        onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
            click(w, QStringLiteral("Ausgabe auf Drucker"));
            click(w, QStringLiteral("Ausgabe auf Bildschirm"));
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(
            main, {QStringLiteral("Statistik"), QStringLiteral("Leistungstabelle Vollsystem erstellen")});
        EXPECT_TRUE(journey::waitActs());
        journey::waitUntil(
            [&install] { return install.read(QStringLiteral("LPT1.PRN")).contains("Kein Treffer"); }, 20000);
    });
    const QByteArray port = install.read(QStringLiteral("LPT1.PRN"));
    ASSERT_FALSE(port.isEmpty()) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    // The job begins with the type's codes behind the margin, then the listing's lines.
    EXPECT_TRUE(port.startsWith("  " + kEpsonLqInit)) << port.left(40).toHex(' ').toStdString();
    EXPECT_TRUE(port.contains("Leistungstabelle Vollsystem")) << port.left(400).toStdString();
    EXPECT_TRUE(port.contains("Kein Treffer"));
    EXPECT_TRUE(QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty());
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

TEST(Journey, AWindowsPrinterThatIsGoneIsNoticedAtTheStartAndAbbrechenEndsTheProgram) {
    journey::Install install;
    core::WinParRecord r = zeros();
    r.ListPrinterWindows = -1;
    rt::putFixed(r.ListPrinterWindowsName, QStringLiteral("PDF-Datei"));
    r.SlipPrinterWindows = -1;
    rt::putFixed(r.SlipPrinterWindowsName, QStringLiteral("Etikett 9,Zebra ZD,USB1"));
    writeParameters(install, r);
    QStringList notices;
    bool mainShown = false;
    const int code = install.run([&](shell::ui::MainWindow&) { mainShown = true; }, 60,
                                 [&notices] {
                                     // Ok opens the set-up; Abbrechen there brings the notice again.
                                     onModal(QStringLiteral("HINWEIS"), [&notices](QWidget& w) {
                                         notices << journey::shownText(w);
                                         journey::shot(w.grab().toImage(), "printer_missing_notice.png");
                                         click(w, QStringLiteral("Ok"));
                                     });
                                     onModal(QStringLiteral("Druckersteuerung Lottoscheindrucker"),
                                             [](QWidget& w) { click(w, QStringLiteral("Abbrechen")); });
                                     onModal(QStringLiteral("HINWEIS"), [&notices](QWidget& w) {
                                         notices << journey::shownText(w);
                                         click(w, QStringLiteral("Abbrechen"));
                                     });
                                 });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(mainShown) << "the program went on without a slip printer";
    ASSERT_EQ(notices.size(), 2);
    for (const QString& shown : notices) {
        EXPECT_TRUE(shown.contains(QStringLiteral("Unbekannter Spielschein-Drucker gefunden!")))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("(Etikett 9 an USB1)"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Definieren Sie bitte den Drucker jetzt neu!")));
    }
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
