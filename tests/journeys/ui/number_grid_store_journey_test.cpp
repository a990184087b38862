// The number grid's storing as a person meets it: the tips of ticket 2 clicked into the grid's cells,
// the ticket's Superzahl asked before anything is stored, and the standard-game file holding the
// games afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

namespace {}  // namespace

// Only one game is entered here, in a single visit to the grid, and the file is checked after the
// run has ended. The handler fills the local variables while the windows are open, and the
// expectations at the end read them.
TEST(Journey, TipsClickedIntoTheGridAreStoredAfterTheTicketsSuperzahl) {
    journey::Install install;
    QStringList seen;
    QString shown;
    bool gridShown = false, superzahlAsked = false;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        // The title and text of each modal window are collected only so that a failing expectation
        // can print the way the run took.
        seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
        if (w.objectName() == QLatin1String("VorzugsStandardZahlen") && w.isVisible()) {
            gridShown = true;
            for (int n : {3, 9, 17, 25, 38}) clickCell(w, n);
            // Read before the sixth click, while game 1 is still shown: the sixth field is empty,
            // so the joined text ends in a comma, "3,9,17,25,38,".
            shown = fieldTexts(w, 6);
            journey::shot(w.grab().toImage(), "number_grid_clicked_tips.png");
            // The sixth number completes the game, and the grid moves on to the next.
            clickCell(w, 45);
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        if (w.objectName() == QLatin1String("Spiel77")) {
            superzahlAsked = true;
            typeInto(field(w, QStringLiteral("Spiel77Feld")), QStringLiteral("5"));
            journey::shot(w.grab().toImage(), "number_grid_ticket_superzahl.png");
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return answerOnTheWay(w);
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            // The flag alone would end the wait too early, since it is set while the grid is still
            // open; the Superzahl window after it must be answered and closed as well.
            openStandardGamesOfTicketTwo(main, answer,
                                         [&] { return gridShown && !QApplication::activeModalWidget(); });
        },
        120);
    EXPECT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(superzahlAsked) << seen.join(u'\n').toStdString();
    EXPECT_EQ(shown, QStringLiteral("3,9,17,25,38,"));
    const QByteArray stored = install.read(QStringLiteral("00002/LD49STDS.GER"));
    // The size has to be asserted, not just expected: the test stops here on a short or absent
    // file, and the index 179 below stays within the array.
    ASSERT_EQ(stored.size(), 300)
        << QDir(install.path(QStringLiteral("00002"))).entryList().join(u' ').toStdString();
    // One game, one byte a number; bit 7 of the flag byte: the ticket's own lottery entry was made.
    EXPECT_EQ(stored.mid(2, 2), QByteArray::fromHex("0100"));
    // In hex the six numbers 3, 9, 17, 25, 38, 45 are 03 09 11 19 26 2d.
    EXPECT_EQ(stored.mid(22, 6), QByteArray::fromHex("03091119262d"));
    EXPECT_EQ(uint8_t(stored[179]) & 0x80, 0x80);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// Pads with blanks to 17 characters and adds CR LF, so "NORMAL" gives 19 bytes. A longer text is
// not cut and would make a longer record.
QByteArray headerRecord(const QByteArray& text) {
    return text.leftJustified(17, ' ') + "\r\n";
}

// Each number takes two places, with a comma before all but the first: {1, 2, 3, 4, 5, 6} gives "
// 1, 2, 3, 4, 5, 6" and CR LF. Six numbers of up to two digits thus make 19 bytes, the same length
// as a header record.
QByteArray row(std::initializer_list<int> numbers) {
    QByteArray out;
    for (int n : numbers) out += (out.isEmpty() ? "" : ",") + QByteArray::number(n).rightJustified(2, ' ');
    return out + "\r\n";
}

}  // namespace

TEST(Journey, ARowDeletedInAnOwnSystemLeavesTheRowsContiguousInItsFile) {
    journey::Install install;
    // No number occurs in two rows, so the file shows clearly which row went and which ones
    // stayed.
    const QByteArray rows[3] = {row({1, 2, 3, 4, 5, 6}), row({7, 8, 9, 10, 11, 12}),
                                row({13, 14, 15, 16, 17, 18})};
    QStringList seen;
    int fileDialogs = 0;
    bool gridShown = false;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.objectName() + QStringLiteral(" ") + w.windowTitle() + QStringLiteral(": ") +
                    journey::shownText(w).simplified();
        if (w.objectName() == QLatin1String("GetFiles")) {
            // The folder of ticket 1 holds the one system: chosen the first time, then left.
            auto* files = w.findChild<QListWidget*>(QStringLiteral("FileList"));
            if (files) seen << QStringLiteral("files: ") + QString::number(files->count());
            // The count goes up first in the condition, so a dialog without a usable list is
            // counted too and the wait below can still end.
            if (++fileDialogs == 1 && files && files->count() == 1) {
                files->setCurrentRow(0);
                journey::click(w, QStringLiteral("Ok"));
            } else {
                journey::click(w, QStringLiteral("Abbrechen"));
            }
            return true;
        }
        if (w.objectName() == QLatin1String("VorzugsStandardZahlen") && w.isVisible()) {
            gridShown = true;
            // Row 2: "+" steps to it, "Löschen" marks it; Esc closes the editor.
            QTest::mouseClick(field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
            // The click before this puts the focus into the grid at row 1; the key goes to
            // whichever widget has the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
            journey::shot(w.grab().toImage(), "number_grid_own_system.png");
            journey::click(w, QStringLiteral("Löschen"));
            // Leaving with "Abbrechen" does not bring the row back: the file is expected without
            // it afterwards.
            journey::click(w, QStringLiteral("Abbrechen"));
            return true;
        }
        if (journey::button(w, QStringLiteral("Ok"))) {
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return false;
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            // The own system lies in the folder of ticket 1.
            QDir().mkpath(install.path(QStringLiteral("00001")));
            QFile f(install.path(QStringLiteral("00001/06-00000003.DAT")));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // The fourth header record is the number of rows and has to match the rows that
            // follow.
            f.write(headerRecord("NORMAL") + headerRecord("NUM49") + headerRecord("AUSW00") +
                    headerRecord("3") + rows[0] + rows[1] + rows[2]);
            // Closed before the menu command, because QFile buffers what is written and the
            // program must find the complete file.
            f.close();
            journey::onAnyWindow(answer);
            journey::chooseMenu(main,
                                {QStringLiteral("Bearbeiten"), QStringLiteral("Eigene System bearbeiten"),
                                 QStringLiteral("Spielfertiges System")});
            // Two file dialogs are awaited: the first opens the system, the second comes after the
            // editor and is cancelled.
            journey::waitUntil([&] { return fileDialogs >= 2 && !QApplication::activeModalWidget(); }, 20000);
            journey::onAnyWindow(nullptr);
        },
        120);
    EXPECT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    // Row 3 moves up into the place of row 2, the count falls from 3 to 2, and a "***DEL" record
    // fills the place left at the end. The file keeps its length: seven records of 19 bytes, 133
    // in all, before and after.
    EXPECT_EQ(install.read(QStringLiteral("00001/06-00000003.DAT")),
              headerRecord("NORMAL") + headerRecord("NUM49") + headerRecord("AUSW00") + headerRecord("2") +
                  rows[0] + rows[2] + headerRecord("***DEL"))
        << seen.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
