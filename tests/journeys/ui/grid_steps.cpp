/*
 * Drives the program's windows by simulated clicks and keys, so that the number-grid journeys can
 * share their way in and their common answers. The two functions that open a grid first bring the
 * program to Saturday's normal game, then install the caller's handler, choose the menu item and
 * wait for the caller's condition, and at last remove the handler, which refers to the caller's
 * locals. Small helpers find widgets by object name and are meant to be called from such handlers.
 * The handlers' bool says whether a window was dealt with.
 */
#include "journeys/ui/grid_steps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

namespace numaris::journey::grid {

// EXPECT_NE records the failure but does not stop, so the result can be null; typeInto accepts
// that.
QLineEdit* field(QWidget& w, const QString& name) {
    auto* e = w.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e;
}

void typeInto(QLineEdit* e, const QString& text) {
    if (!e) return;
    // The click gives the field the focus, and Backspace on the whole selection empties it by
    // keyboard, as a person would.
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    journey::typeText(e, text);
}

// The acts are registered before the menu is chosen, because the windows they answer open as a
// result of that choice. waitActs at the end keeps the caller from going on too early.
void switchToTicketTwo(shell::ui::MainWindow& main) {
    journey::onModal(QString(), [](QWidget& w) {
        typeInto(field(w, QStringLiteral("ScheinFeld")), QStringLiteral("2"));
        journey::click(w, QStringLiteral("Ok"));
    });
    journey::onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { journey::click(w, QStringLiteral("Ja")); });
    journey::onModal(QStringLiteral("Spielschein-Daten"), [](QWidget& w) {
        typeInto(field(w, QStringLiteral("PersDataFeld0")), QStringLiteral("Erika Mustermann"));
        journey::click(w, QStringLiteral("Ok"));
    });
    journey::onModal(QStringLiteral("Spielschein wechseln"),
                     [](QWidget& w) { journey::click(w, QStringLiteral("Ok")); });
    journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
    EXPECT_TRUE(journey::waitActs());
}

bool isGrid(QWidget& w) {
    return w.objectName() == QLatin1String("VorzugsStandardZahlen") && w.isVisible();
}

bool answerOnTheWay(QWidget& w) {
    if (w.windowTitle().contains(QStringLiteral("Auswahl Spielparameter"))) {
        journey::click(w, QStringLiteral("Ok"));
        return true;
    }
    // The order decides for a window with both buttons: "Neu eingeben" is tried first, so a
    // refusal is not confirmed with Ok.
    for (const QString& caption : {QStringLiteral("Neu eingeben"), QStringLiteral("Ok")}) {
        if (journey::button(w, caption)) {
            journey::click(w, caption);
            return true;
        }
    }
    return false;
}

// Compares captions without "&" and by their ending, because the beginning varies. The caption is
// returned without "&" too, and hidden items are passed over. If nothing fits, a failure is
// recorded and the result is empty.
QString standardGamesItem(shell::ui::MainWindow& main) {
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->menu() || top->text().remove(QLatin1Char('&')) != QLatin1String("Tippen")) continue;
        for (QAction* a : top->menu()->actions()) {
            const QString text = a->text().remove(QLatin1Char('&'));
            if (a->isVisible() && text.endsWith(QStringLiteral(" ändern (Standardspiele)"))) return text;
        }
    }
    ADD_FAILURE() << "no item of command 2010";
    return QString();
}

QString fieldTexts(QWidget& w, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        auto* e = w.findChild<QLineEdit*>(QStringLiteral("ZahlFeld(%1)").arg(i));
        // A missing field gives "?", an empty one nothing: six empty fields read ",,,,,", so the
        // two cases stay apart.
        texts << (e ? e->text() : QStringLiteral("?"));
    }
    return texts.join(u',');
}

void clickCell(QWidget& w, int n) {
    // Cells are named from zero: number 1 is Vzahl(0), number 49 is Vzahl(48).
    auto* cell = w.findChild<QPushButton*>(QStringLiteral("Vzahl(%1)").arg(n - 1));
    EXPECT_NE(cell, nullptr) << n;
    if (cell) QTest::mouseClick(cell, Qt::LeftButton);
}

void openStandardGamesOfTicketTwo(shell::ui::MainWindow& main, std::function<bool(QWidget&)> answer,
                                  const std::function<bool()>& done) {
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("Normalspiel")});
    journey::waitActs();
    switchToTicketTwo(main);
    // Installed only after the change of ticket, whose windows have acts of their own.
    journey::onAnyWindow(std::move(answer));
    journey::chooseMenu(main, {QStringLiteral("Tippen"), standardGamesItem(main)});
    // Running into the time limit is not reported here; callers see it by the flags their handler
    // did not set.
    journey::waitUntil(done, 20000);
    journey::onAnyWindow(nullptr);
}

std::optional<bool> chooseSystemFile(QWidget& w, bool& listed, const QString& name) {
    auto* files = w.findChild<QListWidget*>(QStringLiteral("FileList"));
    if (!files) return std::nullopt;
    // The dialog returns after the system is closed; opening the file again would never let the
    // journey end.
    if (listed) {
        journey::click(w, QStringLiteral("Abbrechen"));
        return true;
    }
    for (int i = 0; i < files->count(); ++i) {
        if (!files->item(i)->text().contains(name)) continue;
        // Set before the double click, which may open further windows and lead back here before it
        // returns.
        listed = true;
        QTest::qWait(100);
        // visualItemRect gives viewport coordinates, so both clicks go to the viewport and not to
        // the list widget.
        const QPoint at = files->visualItemRect(files->item(i)).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
        return true;
    }
    // No entry fits: `listed` stays false, and the caller gets a refusal instead of an empty
    // result.
    return false;
}

void openOwnSystem(shell::ui::MainWindow& main, const QString& file, const QByteArray& bytes,
                   std::function<bool(QWidget&)> answer, const std::function<bool()>& done, int timeoutMs) {
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("Normalspiel")});
    journey::waitActs();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    // A failed assertion leaves only this function; the caller goes on and finds its flags unset.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before the menu is chosen, so that the buffered bytes are in the file when the
    // program opens it.
    f.close();
    journey::onAnyWindow(std::move(answer));
    journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Eigene System bearbeiten"),
                               QStringLiteral("Spielfertiges System")});
    journey::waitUntil(done, timeoutMs);
    journey::onAnyWindow(nullptr);
}

}  // namespace numaris::journey::grid
