// A person sets up the printers through "Einstellungen": the list printer dialog offers the installed
// printers and "PDF-Datei", a port printer chosen there gets the next listing and is still the list
// printer after a restart; the slip printer dialog edits an offset pair and prints its test slip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "core/winpar.h"
#include "journeys/ui/driver.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

const QString kListDialog = QStringLiteral("Druckersteuerung Systemdrucker");
const QString kSlipDialog = QStringLiteral("Druckersteuerung Lottoscheindrucker");

// Gives the row texts in list order. Without a list widget the result is empty, so a missing list
// shows up as a failed expectation in the test and not as a crash here.
QStringList listed(QWidget& w) {
    QStringList rows;
    if (auto* list = w.findChild<QListWidget*>(QStringLiteral("lstPrinters")))
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

// Picks a row as a person would, with a mouse click at the centre of the row whose text is exactly
// `row`. The ASSERT macros return from this helper only: after a failure the calling handler goes
// on with its next click.
void choose(QWidget& w, const QString& row) {
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstPrinters"));
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << row.toStdString();
    // The click below is given in viewport coordinates, so a row further down the list has to be
    // scrolled into view first or the click would miss it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found.first()).center());
}

// Reads the record back from WINPAR.DAT on disk, so the tests check what the program has written
// and not what a dialog displayed.
core::WinParRecord stored(const journey::Install& install) {
    return rt::recordFromBytes<core::WinParRecord>(install.read(QStringLiteral("WINPAR.DAT")));
}

}  // namespace

TEST(Journey, ThePrinterSetUpChoosesTheListPrinterForTheNextListingAndKeepsIt) {
    journey::Install install;
    // Filled by the dialog handler and checked after the run; if the handler never gets its turn
    // they stay empty and the expectations below fail.
    QStringList windowsRows, portRows;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(kListDialog, [&](QWidget& w) {
            journey::shot(w.grab().toImage(), "printer_setup_list.png");
            // Both kinds of printer use the same list widget, so these rows must be read before
            // "Direktausgabe" replaces them with the port printers.
            windowsRows = listed(w);
            click(w, QStringLiteral("Direktausgabe"));
            portRows = listed(w);
            choose(w, QStringLiteral("EPSON LQ"));
            click(w, QStringLiteral("LPT1:"));
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemdrucker")});
        EXPECT_TRUE(journey::waitActs());

        // The next listing goes to that printer's port.
        onModal(QString(), [](QWidget& popup) { journey::chooseItem(popup, QStringLiteral("*")); });
        journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                   QStringLiteral("System VEW"), QStringLiteral("*")});
        EXPECT_TRUE(journey::waitActs());
        // This handler stays in force while the listing is printed. Windows that are not modal are
        // accepted untouched, a modal HINWEIS with an Ok button is confirmed, and for other modal
        // windows it returns false.
        journey::onAnyWindow([](QWidget& w) {
            if (!w.isModal()) return true;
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
        // Waits inside the run until the "Kein Treffer" row has reached the port file, with 20000
        // as the limit. The outcome is not tested here; the file's content is checked after the
        // run.
        journey::waitUntil(
            [&install] { return install.read(QStringLiteral("LPT1.PRN")).contains("Kein Treffer"); }, 20000);
        journey::onAnyWindow(nullptr);
    });
    // The installed printers and the PDF printer, each "<name> an <location>".
    QStringList expected;
    // With no printer installed this list is empty, the loop checks nothing and only the
    // "PDF-Datei" row is required.
    for (const QString& name : QPrinterInfo::availablePrinterNames()) expected << name;
    for (const QString& name : expected)
        EXPECT_TRUE(std::any_of(windowsRows.begin(), windowsRows.end(), [&name](const QString& row) {
            // The " an " belongs to the prefix so that a name which begins another one does not
            // match its row: "Laser" is not found in "Laser 2 an USB1".
            return row.startsWith(name + QStringLiteral(" an "));
        })) << name.toStdString();
    EXPECT_TRUE(windowsRows.contains(QStringLiteral("PDF-Datei an lokal")))
        << windowsRows.join(", ").toStdString();
    EXPECT_TRUE(portRows.contains(QStringLiteral("ANDERE")));
    const core::WinParRecord r = stored(install);
    // 0 stands for a port printer here. The row "EPSON LQ" is stored under the short type "EPSLQ",
    // one character less than the 6 read, hence the trimmed text.
    EXPECT_EQ(r.ListPrinterWindows, 0);
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterType, 6), "EPSLQ");
    EXPECT_TRUE(install.read(QStringLiteral("LPT1.PRN")).contains("Leistungstabelle Vollsystem"));

    // After a restart the dialog opens on that printer.
    bool portChosen = false;
    QString selected;
    // The same installation is started again, so the dialog can know the printer only from what
    // the first run stored.
    install.run([&](shell::ui::MainWindow& main) {
        onModal(kListDialog, [&](QWidget& w) {
            portChosen = w.findChild<QRadioButton*>(QStringLiteral("PrinterTypeOption(1)"))->isChecked();
            // Without a list or a current row `selected` stays empty, and the comparison with
            // "EPSON LQ" fails.
            if (auto* list = w.findChild<QListWidget*>(QStringLiteral("lstPrinters"));
                list && list->currentItem())
                selected = list->currentItem()->text();
            click(w, QStringLiteral("Abbrechen"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemdrucker")});
        EXPECT_TRUE(journey::waitActs());
    });
    EXPECT_TRUE(portChosen);
    EXPECT_EQ(selected, "EPSON LQ");
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

TEST(Journey, TheSlipPrinterSetUpEditsAnOffsetAndPrintsItsTestSlip) {
    journey::Install install;
    QString editor;
    int games = 0, prompts = 0;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(kSlipDialog, [&](QWidget& w) {
            choose(w, QStringLiteral("STAR (24 Nadeln)"));
            click(w, QStringLiteral("LPT2:"));
            click(w.findChild<QPushButton*>(QStringLiteral("Margins(3)")));
            QWidget* frame = w.findChild<QWidget*>(QStringLiteral("VersatzFrame"));
            // A failure here leaves only this handler; the checks after the run are still carried
            // out.
            ASSERT_TRUE(frame && frame->isVisible());
            auto* left = w.findChild<QLineEdit*>(QStringLiteral("LeftValue"));
            // Selecting the old value first makes the typed 25 replace it instead of being added
            // to its digits.
            left->selectAll();
            journey::typeText(left, QStringLiteral("25"));
            journey::shot(w.grab().toImage(), "printer_setup_slip_offsets.png");
            editor = left->text();
            // "OK" confirms the offset pair, while "Ok" further down confirms the whole dialog;
            // the two captions differ only in case.
            click(w, QStringLiteral("OK"));
            // The test print asks for its game first.
            onModal(QStringLiteral("Auswahl Spielparameter"), [&games](QWidget& choice) {
                ++games;
                click(choice, QStringLiteral("Ok"));
            });
            // Then for the slip, which goes to the printer's port.
            onModal(QStringLiteral("Lottoscheindrucker (Schein"), [&prompts](QWidget& prompt) {
                ++prompts;
                click(prompt, QStringLiteral("Ok"));
            });
            // The game choice and the slip prompt open out of this click while the set-up dialog
            // is still up, so their handlers had to be lined up before it.
            click(w, QStringLiteral("Testdruck"));
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Einstellungen"), QStringLiteral("Spielscheindrucker")});
        EXPECT_TRUE(journey::waitActs());
    });
    EXPECT_EQ(editor, "25");
    // Exactly one each: a second game choice or slip prompt would fail the test just as a missing
    // one would.
    EXPECT_EQ(games, 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(install.read(QStringLiteral("LPT2.PRN")).isEmpty());
    const core::WinParRecord r = stored(install);
    // "STAR24" and "LPT2:" take up the full 6 and 5 characters read, so nothing is left to trim.
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterType, 6), "STAR24");
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterPort, 5), "LPT2:");
    // The 25 typed behind Margins(3) is expected in SlipOffset5, and the marker beside it has to
    // hold 12121.
    EXPECT_EQ(r.SlipOffset5Marker, 12121);
    EXPECT_EQ(r.SlipOffset5, 25);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
