// A person prints blank slips: the print menu's item opens the blank-slip dialog, the number of
// slips is typed there, and the run goes on to the slip printer, which asks for the first slip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "journeys/ui/driver.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
using journey::onModal;

TEST(Journey, BlankSlipsGoFromThePrintMenuThroughTheBlankSlipDialogToTheSlipPrinter) {
    journey::Install install;
    QString title, insertPrompt;
    bool addressShown = false, stakeAfterAddress = true;
    install.run([&](shell::ui::MainWindow& main) {
        journey::onAnyWindow([&](QWidget& w) {
            if (!w.isModal()) return true;
            const QString shown = journey::shownText(w);
            // The slip printer waits for the first slip: the run reached the printing.
            if (shown.contains(QStringLiteral("einlegen"))) {
                insertPrompt = shown;
                click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            // A fresh install computes what the tips of blank slips need.
            for (const char* b : {"Verteilungsanalyse berechnen", "Aktualisieren", "Ja", "Ok"})
                if (journey::button(w, QString::fromUtf8(b))) {
                    click(w, QString::fromUtf8(b));
                    return true;
                }
            return false;
        });
        journey::chooseMenu(main,
                            {QStringLiteral("Statistik"), QStringLiteral("Ziehungsstatistik aktualisieren")});
        journey::waitUntil([] { return false; }, 3000);
        onModal(QStringLiteral("Blankoscheinen"), [&](QWidget& w) {
            title = w.windowTitle();
            journey::shot(w.grab().toImage(), "blank_slips_dialog.png");
            auto* slips = w.findChild<QLineEdit*>(QStringLiteral("ScheineFeld"));
            ASSERT_NE(slips, nullptr);
            slips->setFocus();
            slips->selectAll();
            journey::typeText(slips, QStringLiteral("2"));
            // The stake and the address are never both printed.
            auto* stake = w.findChild<QCheckBox*>(QStringLiteral("EinsatzOption"));
            auto* address = w.findChild<QCheckBox*>(QStringLiteral("AdressOption"));
            ASSERT_TRUE(stake && address);
            addressShown = address->isVisible();
            click(stake);
            click(stake);
            stakeAfterAddress = stake->isChecked();
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Blankoscheine")});
        EXPECT_TRUE(journey::waitActs(20000));
        journey::waitUntil([&] { return !insertPrompt.isEmpty(); }, 20000);
    });
    EXPECT_EQ(title, QStringLiteral("Druck von Blankoscheinen"));
    EXPECT_TRUE(addressShown);
    EXPECT_FALSE(stakeAfterAddress);
    EXPECT_TRUE(insertPrompt.contains(QStringLiteral("Normal-Schein Lotto am Samstag")))
        << insertPrompt.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
