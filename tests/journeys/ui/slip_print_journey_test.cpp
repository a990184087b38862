// A person chooses which extra lotteries a ticket plays in the window of the extra-lottery choice,
// and finds the choice kept when the ticket's data are opened again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <cstddef>

#include "core/winpar.h"
#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// The ticket-number dialog answered with its number shown, then the ticket's data dialog, in
// which the extra-lottery button opens the choice; `choose` acts in the choice's window.
void openChoice(shell::ui::MainWindow& main, const std::function<void(QWidget&)>& choose) {
    onModal(QString(), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
    onModal(QStringLiteral("Spielschein-Daten"), [choose](QWidget& w) {
        onModal(QStringLiteral("für Schein wählen"), choose);
        // The command then offers the next ticket; the person is done.
        onModal(QStringLiteral("Spielschein-Nummer"),
                [](QWidget& n) { click(n, QStringLiteral("Abbrechen")); });
        click(w, QStringLiteral("SPIEL 77"));
        click(w, QStringLiteral("Ok"));
    });
    journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielscheindaten ändern")});
    EXPECT_TRUE(journey::waitActs());
}

// SPIEL 77 switched on in the parameter file, as its option stores it.
void playSpiel77(journey::Install& install) {
    QFile f(install.path(QStringLiteral("WINPAR.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offsetof(core::WinParRecord, Spiel77Option)));
    f.write(QByteArray("\xff\xff", 2));
}

QCheckBox* box(QWidget& w, const char* name) {
    return w.findChild<QCheckBox*>(QString::fromLatin1(name));
}

}  // namespace

TEST(Journey, TheExtraLotteriesOfATicketAreChosenInTheirWindow) {
    journey::Install install;
    bool shown = false, firstTicked = false, firstAfter = true;
    QString caption;
    install.run([](shell::ui::MainWindow&) {});  // the first start brings the parameter file
    playSpiel77(install);
    install.run([&](shell::ui::MainWindow& main) {
        // Ticket 2, with a name.
        onModal(QString(), [](QWidget& w) {
            auto* field = w.findChild<QLineEdit*>(QStringLiteral("ScheinFeld"));
            ASSERT_NE(field, nullptr);
            field->selectAll();
            journey::typeText(field, QStringLiteral("2"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { click(w, QStringLiteral("Ja")); });
        onModal(QStringLiteral("Spielschein-Daten"), [](QWidget& w) {
            journey::typeText(w.findChild<QLineEdit*>(QStringLiteral("PersDataFeld0")),
                              QStringLiteral("Erika"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("Spielschein wechseln"), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
        EXPECT_TRUE(journey::waitActs());

        // SPIEL 77 is no longer played on this ticket.
        openChoice(main, [&](QWidget& w) {
            QCheckBox* spiel77 = box(w, "Spiel77Option");
            ASSERT_NE(spiel77, nullptr) << journey::shownText(w).toStdString();
            shown = spiel77->isVisible();
            firstTicked = spiel77->isChecked();
            caption = spiel77->text();
            journey::shot(w.grab().toImage(), "spiel77_print_dialog.png");
            if (spiel77->isChecked()) click(spiel77);
            click(w, QStringLiteral("Ok"));
        });
        // Opened again: the box shows the ticket's choice.
        openChoice(main, [&](QWidget& w) {
            firstAfter = box(w, "Spiel77Option")->isChecked();
            click(w, QStringLiteral("Abbrechen"));
        });
    });
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join(", ").toStdString();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(firstTicked);
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" spielen")) || caption.endsWith(QStringLiteral(" drucken")))
        << caption.toStdString();
    EXPECT_FALSE(firstAfter);
}
