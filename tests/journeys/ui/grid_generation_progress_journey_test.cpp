// A person generates the rows of an own ready system from the number grid: the progress box stands
// centred in the grid's window with its texts and "&Abbrechen"; pressing it and answering the
// break-off question stops the generation, the system keeps the rows written so far and its header
// declares them, the box goes and the grid shows game 1 of that count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using namespace numaris::journey::grid;

namespace {

// Pads to 17 characters and adds CR LF, so a record is 19 bytes: "NUM49" gets 12 blanks. A longer
// text would not be cut, and the offset 4 * 19 used below would no longer hold.
QByteArray headerRecord(const QByteArray& text) {
    return text.leftJustified(17, ' ') + "\r\n";
}

// Numbers are two wide and joined by commas: {1, 2, 3, 4, 5, 6} becomes " 1, 2, 3, 4, 5, 6" with
// CR LF. Six numbers make 6 * 2 + 5 = 17 characters, the same 19 bytes as a header record.
QByteArray textRow(std::initializer_list<int> numbers) {
    QByteArray out;
    for (int n : numbers) out += (out.isEmpty() ? "" : ",") + QByteArray::number(n).rightJustified(2, ' ');
    return out + "\r\n";
}

// What the person saw of the progress box while the generation ran.
struct SeenBox {
    // Filled once, at the first timer tick that finds the box visible. `button` is read from the
    // widget, while `description` and `label` come from the program's state; that the texts are
    // really painted is judged by `darkPixels`.
    bool shown = false, centred = false, inside = false;
    int darkPixels = 0;
    QString button, description, label;
};

}  // namespace

// The whole generation, with its questions and the progress box, runs inside the one click on
// "Generieren". The handler is therefore entered again for the inner windows while its grid branch
// is still waiting, and a timer watches the box, which is part of the grid and no window of its
// own.
TEST(Journey, TheProgressBoxOfAGridGenerationBreaksOffWithAbbrechen) {
    journey::Install install;
    QStringList seen;
    SeenBox box;
    QString overwrite, breakOff, gameAfter, countAfter;
    bool gridShown = false, listed = false, boxGone = false, boxHiddenBefore = false;
    // Four header records and three rows, 7 * 19 = 133 bytes. The fourth record holds the row
    // count, and the same 3 is expected in the question about overwriting.
    const QByteArray before = headerRecord("NORMAL") + headerRecord("NUM49") + headerRecord("AUSW00") +
                              headerRecord("3") + textRow({1, 2, 3, 4, 5, 6}) +
                              textRow({7, 8, 9, 10, 11, 12}) + textRow({13, 14, 15, 16, 17, 18});
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.objectName() + QStringLiteral(" ") + w.windowTitle() + QStringLiteral(": ") +
                    journey::shownText(w).simplified().left(160);
        if (isGrid(w)) {
            // The grid's second serving only leaves it, so a generation is never started twice.
            if (gridShown) {
                journey::click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            gridShown = true;
            auto* xplain = w.findChild<QWidget*>(QStringLiteral("XPlain"));
            EXPECT_NE(xplain, nullptr);
            if (!xplain) return true;
            // Taken before the start: a box that was visible from the beginning would make the
            // timer report a progress box without any generation.
            boxHiddenBefore = !xplain->isVisible();
            // The generation holds the event loop and lets it run between its steps: a timer looks
            // for the box there and presses its button once.
            QTimer watch;
            watch.setInterval(5);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                // `shown` is set before the button is pressed. Ticks that arrive while the
                // break-off question is open then return at once and cannot press again.
                if (box.shown || !xplain->isVisible()) return;
                box.shown = true;
                const QRect g = xplain->geometry();
                box.inside = w.rect().contains(g);
                // Only the horizontal middle is compared, with two pixels left for rounding. In a
                // window 800 wide, a box 300 wide at x = 250 has its centre at 399, one away from
                // 400, and passes.
                box.centred = std::abs(g.center().x() - w.width() / 2) <= 2;
                auto* esc = xplain->findChild<QPushButton*>(QStringLiteral("XPlainEscButton"));
                const QImage drawn = xplain->grab().toImage();
                // Counting stops at the top of the button, so its caption cannot pass for the
                // description or the label. Without a button the whole height is counted.
                const int textBottom = esc ? esc->y() : drawn.height();
                for (int y = 0; y < textBottom; ++y)
                    for (int x = 0; x < drawn.width(); ++x)
                        if (drawn.pixelColor(x, y).lightness() < 100) ++box.darkPixels;
                box.description = core::state().ProgressBoxTexts.Description;
                box.label = core::state().ProgressBoxTexts.Label;
                journey::shot(w.grab().toImage(), "grid_generation_progress.png");
                // If the button is missing or hidden, `button` stays empty and nothing breaks the
                // generation off.
                if (esc && esc->isVisible()) {
                    box.button = esc->text();
                    QTest::mouseClick(esc, Qt::LeftButton);
                }
            });
            // Must run before the click, which returns only after the generation; started later,
            // the timer would find no box.
            watch.start();
            journey::click(w, QStringLiteral("Generieren"));
            watch.stop();
            // The box may go a moment after the click returns, so it gets up to three seconds. The
            // fields are read after that, when they show the state the generation left.
            boxGone = journey::waitUntil([&] { return !xplain->isVisible(); }, 3000);
            gameAfter = field(w, QStringLiteral("SpielFeld"))->text();
            if (auto* of = w.findChild<QLabel*>(QStringLiteral("SpielText(1)"))) countAfter = of->text();
            journey::shot(w.grab().toImage(), "grid_generation_broken_off.png");
            journey::click(w, QStringLiteral("Abbrechen"));
            return true;
        }
        // An empty result means that `w` has no file list and the tests below go on; otherwise the
        // bool inside is the answer, and it may be false.
        if (const auto chosen = chooseSystemFile(w, listed, QStringLiteral("EIGEN"))) return *chosen;
        const QString text = journey::shownText(w);
        // This question and the windows below are recognised before the general Ok branch, which
        // would otherwise confirm the row-count dialog before a number is typed.
        if (text.contains(QStringLiteral("Spielreihen überschreiben?"))) {
            overwrite = text.simplified();
            journey::click(w, QStringLiteral("Ja"));
            return true;
        }
        if (w.objectName() == QLatin1String("SystemGenerate")) {
            // A million rows out of the full system: far more than the break-off lets it write.
            typeInto(field(w, QStringLiteral("GamesFeld")), QStringLiteral("1000000"));
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        if (journey::button(w, QStringLiteral("Aus Vollsystem generieren"))) {
            journey::click(w, QStringLiteral("Aus Vollsystem generieren"));
            return true;
        }
        if (text.contains(QStringLiteral("Bearbeitung abbrechen?"))) {
            breakOff = text.simplified();
            journey::click(w, QStringLiteral("Ja"));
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
            // The file dialog comes back after the grid is closed and is left by chooseSystemFile,
            // so the end is reached only when no modal window remains.
            openOwnSystem(
                main, install.path(QStringLiteral("00001/EIGEN.DAT")), before, answer,
                [&] { return gridShown && listed && !QApplication::activeModalWidget(); }, 60000);
        },
        120);
    ASSERT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(overwrite.contains(QStringLiteral("Wollen Sie die vorhandenen 3 Spielreihen überschreiben?")))
        << overwrite.toStdString();
    EXPECT_TRUE(boxHiddenBefore);
    ASSERT_TRUE(box.shown) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(box.inside);
    EXPECT_TRUE(box.centred);
    EXPECT_GT(box.darkPixels, 20);
    EXPECT_EQ(box.button, QStringLiteral("&Abbrechen"));
    EXPECT_EQ(box.description, QStringLiteral("Die Zahlen werden aus dem Vollsystem generiert."));
    EXPECT_EQ(box.label, QStringLiteral("Generiere Spiel "));
    EXPECT_TRUE(breakOff.contains(QStringLiteral("Bearbeitung abbrechen?")))
        << seen.join(u'\n').toStdString();
    EXPECT_TRUE(boxGone);
    // The rows written before the break-off stay; the grid shows game 1 of them.
    EXPECT_EQ(gameAfter, QStringLiteral("1"));
    // The row count is worked out from the file itself: the text after the last line break is an
    // empty piece, and four lines are header. With 500 rows split() gives 505 pieces, and 505 - 1
    // - 4 = 500.
    const QByteArray after = install.read(QStringLiteral("00001/EIGEN.DAT"));
    const QList<QByteArray> lines = after.split('\n');
    const int rows = int(lines.size()) - 1 - 4;
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 1000000);
    // The German locale groups thousands with a dot, so 1234 rows read " von 1.234".
    EXPECT_EQ(countAfter, QStringLiteral(" von ") + QLocale(QLocale::German).toString(rows))
        << seen.join(u'\n').toStdString();
    // Four records of 19 bytes put the first row at byte 76, provided the rewritten header kept
    // its width.
    EXPECT_TRUE(after.mid(4 * 19).startsWith(textRow({1, 2, 3, 4, 5, 6})));
    // The header declares the rows the file holds, not the million asked for.
    ASSERT_GT(lines.size(), 4);
    // trimmed() takes off both the padding and the CR that split() leaves at the end of the line.
    EXPECT_EQ(lines[3].trimmed(), QByteArray::number(rows));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

// The disk fills up while the rows are written: the person is told, the system keeps its old rows
// byte for byte, nothing is left beside it, and the grid shows game 1 of the old rows.
TEST(Journey, AGridGenerationOnAFullDiskKeepsTheOldSystem) {
    // Takes the same way through the windows as the test above, but ends the generation by a
    // failing write instead of the button.
    journey::Install install;
    QStringList seen, errors;
    QString gameAfter, countAfter;
    bool gridShown = false, listed = false;
    const QByteArray before = headerRecord("NORMAL") + headerRecord("NUM49") + headerRecord("AUSW00") +
                              headerRecord("3") + textRow({1, 2, 3, 4, 5, 6}) +
                              textRow({7, 8, 9, 10, 11, 12}) + textRow({13, 14, 15, 16, 17, 18});
    // The fault hook counts here by reference, so the variable must outlive the hook.
    int writes = 0;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) return true;
        seen << w.objectName() + QStringLiteral(" ") + w.windowTitle() + QStringLiteral(": ") +
                    journey::shownText(w).simplified().left(160);
        if (isGrid(w)) {
            if (gridShown) {
                journey::click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            gridShown = true;
            // The 500th write of the system file finds the disk full.
            rt::setRecordFaultHook([&writes](const QString& path, rt::RecordOp op, int64_t) {
                // The conditions are evaluated from left to right, so reads and other files do not
                // advance the counter. Zero lets the operation through. Only write 500 fails; a
                // 501st would succeed, yet would show in the count checked at the end.
                return op == rt::RecordOp::Write && path.contains(QLatin1String("EIGEN.DAT")) &&
                               ++writes == 500
                           ? 61
                           : 0;
            });
            journey::click(w, QStringLiteral("Generieren"));
            // Taken out as soon as the click returns, so that closing the grid and whatever
            // follows works without the fault.
            rt::setRecordFaultHook({});
            gameAfter = field(w, QStringLiteral("SpielFeld"))->text();
            if (auto* of = w.findChild<QLabel*>(QStringLiteral("SpielText(1)"))) countAfter = of->text();
            journey::click(w, QStringLiteral("Abbrechen"));
            return true;
        }
        if (const auto chosen = chooseSystemFile(w, listed, QStringLiteral("EIGEN"))) return *chosen;
        const QString text = journey::shownText(w);
        if (text.contains(QStringLiteral("Spielreihen überschreiben?"))) {
            journey::click(w, QStringLiteral("Ja"));
            return true;
        }
        if (w.objectName() == QLatin1String("SystemGenerate")) {
            // Well above the 500 writes let through, so the fault strikes in the middle of the
            // rows.
            typeInto(field(w, QStringLiteral("GamesFeld")), QStringLiteral("2000"));
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        if (journey::button(w, QStringLiteral("Aus Vollsystem generieren"))) {
            journey::click(w, QStringLiteral("Aus Vollsystem generieren"));
            return true;
        }
        // Noted before the Ok below closes the window. The test expects exactly one entry, so a
        // second message about the same fault would fail it.
        if (w.windowTitle() == QLatin1String("FEHLER")) errors << text.simplified();
        if (journey::button(w, QStringLiteral("Ok"))) {
            journey::click(w, QStringLiteral("Ok"));
            return true;
        }
        return false;
    };
    install.run(
        [&](shell::ui::MainWindow& main) {
            openOwnSystem(
                main, install.path(QStringLiteral("00001/EIGEN.DAT")), before, answer,
                [&] { return gridShown && listed && !QApplication::activeModalWidget(); }, 60000);
        },
        120);
    // Emptied once more in case the run ended before the grid branch did so; a hook left behind
    // would refer to a counter that is gone.
    rt::setRecordFaultHook({});
    ASSERT_TRUE(gridShown) << seen.join(u'\n').toStdString();
    // Exactly 500 also shows that no further write to a path with EIGEN.DAT was tried after the
    // failure while the hook was in place.
    EXPECT_EQ(writes, 500);
    ASSERT_EQ(errors.size(), 1) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("EIGEN.DAT"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Der Datenträger ist voll."))) << errors[0].toStdString();
    // Holds 133 bytes as at the start. The listing that follows includes hidden files, so a
    // leftover whose name begins with EIGEN would appear there too.
    EXPECT_EQ(install.read(QStringLiteral("00001/EIGEN.DAT")), before);
    // Nothing of the system's name beside it (other files of the folder may come with the editor).
    EXPECT_EQ(QDir(install.path(QStringLiteral("00001")))
                  .entryList({QStringLiteral("EIGEN*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("EIGEN.DAT")});
    EXPECT_EQ(gameAfter, QStringLiteral("1"));
    EXPECT_EQ(countAfter, QStringLiteral(" von 3")) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
