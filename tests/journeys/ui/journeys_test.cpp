// Journeys through the running program, each from a fresh installation, as a person makes them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "core/state.h"
#include "journeys/ui/driver.h"
#include "printing/grid_marks.h"
#include "shell/state.h"
#include "shell/ui/main_window.h"
#include "support/ui/text_fit.h"

using namespace numaris;
using journey::click;
using journey::onModal;
using journey::onWindow;

namespace {

// A missing label gives a marker text in place of a null access, so a later comparison fails with
// the label's name in its message: for "ScheinNummer" the result is "<kein ScheinNummer>".
QString labelText(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text().trimmed() : QStringLiteral("<kein %1>").arg(QString::fromLatin1(name));
}

// A missing field is recorded as a failure together with the text the window shows, but the
// journey goes on: null is returned, and typeInto() does nothing with it, so the caller can still
// close its dialog.
QLineEdit* field(QWidget& w, const QString& name) {
    auto* e = w.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name.toStdString() << " in " << journey::shownText(w).toStdString();
    return e;
}

// Clicks into a field, replaces its text by typing, as a person does.
void typeInto(QLineEdit* e, const QString& text) {
    // Null comes from field(), which has already recorded the failure.
    if (!e) return;
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    // The selection is deleted by a key of its own, so that an empty `text` leaves the field
    // empty; typing nothing over a selection would keep the old text.
    QTest::keyClick(e, Qt::Key_Backspace);
    journey::typeText(e, text);
}

}  // namespace

// The answers are queued before the menu command is chosen, in the order in which the windows come
// up: number, question, data, contents. The values are gathered while the program runs and
// compared after the run has ended.
TEST(Journey, NewTicketWithItsAddressIsShownAgainAfterARestart) {
    journey::Install install;
    QString asked, caption, numberShown, nameShown;
    int32_t highest = 0;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QString(), [](QWidget& w) {
            typeInto(field(w, QStringLiteral("ScheinFeld")), QStringLiteral("2"));
            click(w, QStringLiteral("Ok"));
        });
        onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
            asked = journey::shownText(w);
            click(w, QStringLiteral("Ja"));
        });
        // The handler runs while the main test function still waits in waitActs(), so what it sees
        // is kept in variables that outlive the window.
        onModal(QStringLiteral("Spielschein-Daten"), [&](QWidget& w) {
            caption = w.windowTitle();
            const QStringList rows{QStringLiteral("Erika Mustermann"), QStringLiteral("Hauptstr. 5"),
                                   QStringLiteral("D"), QStringLiteral("50667"), QStringLiteral("Köln")};
            for (int i = 0; i < rows.size(); ++i)
                typeInto(field(w, QStringLiteral("PersDataFeld%1").arg(i)), rows[i]);
            click(w, QStringLiteral("Ok"));
        });
        // What the new ticket holds: nothing yet.
        onModal(QStringLiteral("Spielschein wechseln"), [](QWidget& w) { click(w, QStringLiteral("Ok")); });
        journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
        EXPECT_TRUE(journey::waitActs());
        // The panel and the state have to be read inside the run; the main window is only at hand
        // there.
        numberShown = labelText(main, "ScheinNummer");
        nameShown = labelText(main, "ScheinName");
        highest = core::state().HighestTicketNumber;
    });
    EXPECT_EQ(highest, 2) << "the new ticket is the highest one";
    EXPECT_TRUE(asked.contains(QStringLiteral("Neuen Spielschein mit Nummer 2 anlegen?")))
        << asked.toStdString();
    EXPECT_EQ(caption, QStringLiteral("Spielschein-Daten ändern (Schein 2)"));
    EXPECT_EQ(numberShown, QStringLiteral("2")) << "the panel follows the switch";
    EXPECT_TRUE(nameShown.contains(QStringLiteral("Erika Mustermann"))) << nameShown.toStdString();
    EXPECT_TRUE(install.read(QStringLiteral("LOSNAMEN.DAT")).contains("Erika Mustermann"));

    // After a restart the program is on ticket 2, with its name.
    install.run([&](shell::ui::MainWindow& main) {
        // The second run writes over the values of the first, so the expectations below speak of
        // the restarted program.
        numberShown = labelText(main, "ScheinNummer");
        nameShown = labelText(main, "ScheinName");
        highest = core::state().HighestTicketNumber;
    });
    EXPECT_EQ(numberShown, QStringLiteral("2"));
    EXPECT_EQ(highest, 2);
    EXPECT_TRUE(nameShown.contains(QStringLiteral("Erika Mustermann"))) << nameShown.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// Finds the tab by its caption without the mnemonic sign, so a tab "&Preise" matches "Preise". The
// ASSERT leaves only this function: the handler that called it carries on with its next step.
void clickTab(QWidget& dialog, const QString& caption) {
    auto* tabs = dialog.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).remove(QLatin1Char('&')) == caption) {
            // A tab is no widget of its own, so the click goes to the bar, at the middle of the
            // tab's rectangle in the bar's coordinates.
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// Reads the price without recording a failure; a missing field gives a marker text that equals no
// price, so the comparison at the end of the test fails and shows it.
QString priceShown(QWidget& dialog, int row) {
    auto* e = dialog.findChild<QLineEdit*>(QStringLiteral("PriceInputField(%1)").arg(row));
    return e ? e->text() : QStringLiteral("<kein Feld>");
}

}  // namespace

// The dialog is opened three times in one run: to change the price and confirm, to change it and
// leave with Escape, and to look at what is left. The stored file is read after each of the first
// two, so both the shown and the stored price are checked.
TEST(Journey, APriceChangedInTheSystemParametersIsThereWhenTheDialogOpensAgain) {
    journey::Install install;
    QString before, typed, after, afterEscape;
    QByteArray storedAfterOk, storedAfterEscape;
    install.run([&](shell::ui::MainWindow& main) {
        const QStringList item{QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")};
        onModal(QString(), [&](QWidget& w) {
            clickTab(w, QStringLiteral("Preise"));
            // Read before typing: only a price that was different at first proves that the later
            // one comes from this journey.
            before = priceShown(w, 0);
            QLineEdit* price = field(w, QStringLiteral("PriceInputField(0)"));
            typeInto(price, QStringLiteral("1,75"));
            // Read before OK, with the focus still in the field: "1,75" was typed and "1,750" is
            // expected, so the field itself fills up the third decimal.
            typed = priceShown(w, 0);
            click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
        });
        journey::chooseMenu(main, item);
        // An ASSERT in here ends the lambda, not the test: the expectations after the run are
        // still evaluated, on whatever was gathered up to then.
        ASSERT_TRUE(journey::waitActs());
        // Read while the program is still running, so the price has to be on disk once the dialog
        // is closed and not only at the program's end.
        storedAfterOk = install.read(QStringLiteral("WINPAR.DAT"));

        // Again: the price is there. Then a change left with Escape changes nothing.
        onModal(QString(), [&](QWidget& w) {
            clickTab(w, QStringLiteral("Preise"));
            after = priceShown(w, 0);
            // The 9 must really stand in the field when Escape comes, otherwise there would be no
            // change to throw away.
            typeInto(field(w, QStringLiteral("PriceInputField(0)")), QStringLiteral("9"));
            journey::key(w, Qt::Key_Escape);
        });
        journey::chooseMenu(main, item);
        ASSERT_TRUE(journey::waitActs());
        storedAfterEscape = install.read(QStringLiteral("WINPAR.DAT"));
        onModal(QString(), [&](QWidget& w) {
            clickTab(w, QStringLiteral("Preise"));
            afterEscape = priceShown(w, 0);
            journey::key(w, Qt::Key_Escape);
        });
        journey::chooseMenu(main, item);
        ASSERT_TRUE(journey::waitActs());
    });
    EXPECT_NE(before, QStringLiteral("1,750"));
    EXPECT_EQ(typed, QStringLiteral("1,750"));
    EXPECT_EQ(after, QStringLiteral("1,750"));
    EXPECT_EQ(afterEscape, QStringLiteral("1,750"));
    // The files are compared byte for byte, so a rewrite with any other value would show, not only
    // one of the price.
    EXPECT_EQ(storedAfterEscape, storedAfterOk) << "Escape stores nothing";
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// The pixels of `page` not in its background colour (the top left one).
QSet<int> inkOf(const QImage& page) {
    // A pixel is kept as y * width + x: on a page 800 wide, x 3 and y 2 give 1603. Sets can
    // therefore only be compared between pages of the same width.
    QSet<int> ink;
    if (page.isNull()) return ink;
    // The top left pixel has to be blank paper. If something were drawn there, the set would hold
    // the background in place of the writing.
    const QRgb back = page.pixel(0, 0);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != back) ink.insert(y * page.width() + x);
    return ink;
}

// The menu path both listing journeys choose; the caption of the top menu comes first, then that
// of the item.
const QStringList kPerformanceTable{QStringLiteral("Statistik"),
                                    QStringLiteral("Leistungstabelle Vollsystem erstellen")};

}  // namespace

TEST(Journey, APagedListingShowsOnEachPageOnlyItsOwnLines) {
    journey::Install install;
    QList<QImage> pages, again;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseVewSystem(main);
        journey::acceptNotices();
        // Twice over: the second run starts on a cleared window, not on what the first one left.
        for (QList<QImage>* shown : {&pages, &again}) {
            // All full systems, one below the other: more than one page.
            onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
                QLineEdit* e = field(w, QStringLiteral("SpielFeld"));
                QTest::mouseClick(e, Qt::LeftButton);
                // Arrow down in the field picks "Alle". The expectation after it guards the rest
                // of the test, since a listing of a single system need not fill the pages that the
                // handlers below wait for.
                QTest::keyClick(e, Qt::Key_Down);
                EXPECT_EQ(e->text(), QStringLiteral("Alle"));
                click(w, QStringLiteral("Ok"));
            });
            // Page 1, PgDn, then on with "Weiter" twice; "Beenden" ends the listing.
            onWindow(journey::waitingAtPage, [shown](QWidget& w) {
                *shown << journey::pageOf(w);
                // The picture is taken before the key is sent, as the key may replace the page.
                // The pointer `shown` is captured by value; the lists it points to live outside
                // the run.
                journey::key(w, Qt::Key_PageDown);
            });
            // Together with the PgDn handler before and the "Beenden" handler after it, this makes
            // four pictures for each run, the number asserted below.
            for (int i = 0; i < 2; ++i)
                onWindow(journey::waitingAtPage, [shown](QWidget& w) {
                    *shown << journey::pageOf(w);
                    click(w, QStringLiteral("Weiter"));
                });
            onWindow(journey::waitingAtPage, [shown](QWidget& w) {
                *shown << journey::pageOf(w);
                click(w, QStringLiteral("Beenden"));
            });
            journey::chooseMenu(main, kPerformanceTable);
            EXPECT_TRUE(journey::waitActs());
        }
    });
    // Assertions and not expectations, because the pages are read by index below and a shorter
    // list would be read past its end.
    ASSERT_EQ(pages.size(), 4);
    ASSERT_EQ(again.size(), 4);
    // pages: 1, after PgDn, after "Weiter", after "Weiter" again.
    const QSet<int> first = inkOf(pages[0]), afterKey = inkOf(pages[1]), second = inkOf(pages[2]),
                    third = inkOf(pages[3]);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_FALSE(second.isEmpty());
    // Three outcomes of PgDn are accepted: the page stayed, it is already the one "Weiter" shows
    // next, or at least some of page 1's writing is gone. Only a changed page that still holds all
    // of page 1's ink fails.
    EXPECT_TRUE(pages[1] == pages[0] || pages[1] == pages[2] || !afterKey.contains(first))
        << "the page after PgDn is drawn over page 1";
    // A page drawn over another keeps all its ink. With first {5, 9}, a second page {5, 7, 9}
    // contains it and fails, while {5, 7} passes: single pixels in common, as from a shared
    // heading, do no harm.
    EXPECT_FALSE(second.contains(first)) << "the next page is drawn over page 1";
    EXPECT_FALSE(third.contains(second)) << "the next page is drawn over the one before";
    EXPECT_EQ(again, pages) << "the next run shows the same pages: it starts on a cleared window";
    journey::shot(pages[0], "listing_page1.png");
    journey::shot(pages[2], "listing_page2.png");
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

// Prints instead of showing, then reads the text back out of the PDF, so the check covers what a
// reader of the file would find and not only that a file exists.
TEST(Journey, AListingPrintedOnAFreshInstallLandsInAPdfThatHoldsIt) {
    journey::Install install;
    install.run([&](shell::ui::MainWindow& main) {
        journey::chooseVewSystem(main);
        journey::acceptNotices();
        // The printer only: the list printer of a fresh install is the PDF printer.
        onModal(QStringLiteral("Leistungstabelle Vollsystem"), [](QWidget& w) {
            // Both clicks toggle a check box. The printer goes on before the screen goes off, so
            // one output is chosen at every moment.
            click(w, QStringLiteral("Ausgabe auf Drucker"));
            click(w, QStringLiteral("Ausgabe auf Bildschirm"));
            click(w, QStringLiteral("Ok"));
        });
        journey::chooseMenu(main, kPerformanceTable);
        EXPECT_TRUE(journey::waitActs());
        // The condition is never true, so this is a plain pause of 300 ms before the run ends.
        journey::waitUntil([] { return false; }, 300);
    });
    const QStringList pdfs = QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    // The single file proves that the listing was neither lost nor split, and it makes pdfs[0]
    // valid. On failure the whole folder is listed.
    ASSERT_EQ(pdfs.size(), 1) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    QProcess text;
    // "-layout" keeps the columns of a line side by side, and "-" as the target sends the text to
    // standard output, where it is read below.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), install.path(pdfs[0]), QStringLiteral("-")});
    // waitForFinished() also returns false when the tool could not be started, hence the hint
    // about the package.
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // The lines are taken from the top, the table and the end of the listing. The total can be
    // checked by hand: 7 out of 49 numbers gives 85,900,584 combinations, printed with German
    // thousands points.
    for (const char* line :
         {"Leistungstabelle Vollsystem '6 aus 7'", "6 aus 7 / 7 Spielreihen, 9,75 DM Spieleinsatz",
          "Kein Treffer", "83.241.808", "Insgesamt 85.900.584 mögliche Kombination(en) mit 7 aus 49 Zahlen."})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << "\n" << shown.toStdString();
    // The PDF is kept for a person to look at only if the variable names a folder; unset or empty,
    // nothing is copied.
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        QFile::copy(install.path(pdfs[0]), QString::fromLocal8Bit(to) + QStringLiteral("/listing.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

namespace {

// The caption is taken by value because remove() changes the string it works on: "&Statistik"
// becomes "Statistik".
QString bareText(QString caption) {
    return caption.remove(QLatin1Char('&')).trimmed();
}

// Every shown item of a menu and its sub-menus, as paths of captions; of the game menus' systems
// only the first.
void collectItems(QMenu* menu, const QStringList& path, QList<QStringList>& items) {
    // Kept for each menu of its own, since every sub-menu is a new call; so each system menu gives
    // one item.
    bool systemTaken = false;
    for (QAction* a : menu->actions()) {
        // A hidden or disabled entry is skipped with everything below it, because the descent into
        // its sub-menu comes only after this line.
        if (!a->isVisible() || a->isSeparator() || !a->isEnabled()) continue;
        const QStringList at = path + QStringList{bareText(a->text())};
        if (a->menu()) {
            collectItems(a->menu(), at, items);
        } else if (menu->objectName().startsWith(QLatin1String("SpielType")) &&
                   (menu->objectName().endsWith(QLatin1String("Sys")) ||
                    menu->objectName().endsWith(QLatin1String("Vew")) ||
                    menu->objectName().endsWith(QLatin1String("Kombi")))) {
            // The last part "*" stands in for the caption of the system. The menu is recognised by
            // its object name, not by its caption.
            if (!systemTaken) items << path + QStringList{QStringLiteral("*")};
            systemTaken = true;
        } else {
            items << at;
        }
    }
}

// Takes a window off the screen as a person would: Escape, else its cancel or end button.
bool dismiss(QWidget& w, QStringList& seen, QStringList* cut = nullptr) {
    // An output window at work is left alone; one that waits at a page is ended.
    if (!w.isModal() && !qobject_cast<QMenu*>(&w)) {
        // A listing that waits for a key would hold up its command for good, so it is ended here.
        // Its texts are measured first, while the page still stands.
        if (journey::waitingAtPage(w)) {
            if (cut) *cut << test::cutTexts(w);
            click(w, QStringLiteral("Beenden"));
        }
        return true;
    }
    // Measured before any key or click, which may close the window. Pop-up menus are left out of
    // the measuring.
    if (cut && !qobject_cast<QMenu*>(&w)) *cut << test::cutTexts(w);
    // Only the first 160 characters of a window's text are kept, after its title. The tests that
    // search `shownBy` for a message rely on its standing within them.
    seen << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified().left(160);
    if (qobject_cast<QMenu*>(&w)) {
        journey::key(w, Qt::Key_Escape);
        return true;
    }
    // Notices are answered by button, the first one present in this order: one with "Ok" is
    // confirmed, one with only "Ja" and "Nein" gets "Nein".
    for (const char* caption : {"Ok", "Abbrechen", "Beenden", "Nein"})
        if (journey::button(w, QString::fromLatin1(caption)) && w.windowTitle() == QLatin1String("HINWEIS")) {
            click(w, QString::fromLatin1(caption));
            return true;
        }
    journey::key(w, Qt::Key_Escape);
    // For windows that Escape does not close. Visibility is asked again before each button, as the
    // click before may already have closed the window.
    if (w.isVisible())
        for (const char* caption : {"Abbrechen", "Beenden", "Ok"})
            if (w.isVisible() && journey::button(w, QString::fromLatin1(caption)))
                click(w, QString::fromLatin1(caption));
    return true;
}

// Counts the windows that come up, also those that go again before anyone looks.
class ShownWindows : public QObject {
  public:
    // The filter sits on the application, so it sees the events of all its widgets; the
    // application object has to exist before and outlive the counter.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Menus do not count: the way to an item opens them, and then every item would seem to
        // have had an effect.
        if (event->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !qobject_cast<QMenu*>(w))
                ++count;
        // The events are only watched, never swallowed.
        return false;
    }
};

}  // namespace

// Walks the whole menu bar in one run, closes what each item brings up and sorts the items into
// lists; the lists are judged after the run, so one failure names all the items concerned.
TEST(Journey, EveryMenuItemOpensRunsOrSaysItIsNotThere) {
    journey::Install install;
    QStringList silent, notAvailable, hidden, cut;
    QMap<QString, QString> shownBy;
    int tried = 0;
    install.run(
        [&](shell::ui::MainWindow& main) {
            // Captions are collected up front and not the actions themselves, since the commands
            // run in between may change the menus.
            QList<QStringList> items;
            for (QAction* top : main.menuBar()->actions())
                if (top->isVisible() && top->menu())
                    collectItems(top->menu(), {bareText(top->text())}, items);
            // The game forms last: a game such as the Glücksspirale hides the menus it has no use for.
            std::stable_partition(items.begin(), items.end(), [](const QStringList& i) {
                // True puts an item in the front part. The stable partition keeps the order of the
                // menus within both parts.
                return i.first() != QLatin1String("Spielform");
            });
            for (const QStringList& item : items) {
                if (item.last() == QLatin1String("Beenden")) continue;  // ends the program: the run's end
                // Choosing the Glücksspirale changes the game but not yet the window's title, which
                // follows only on the window's next activation; the window-title work shows it.
                if (item.join(QStringLiteral(" > ")) == QStringLiteral("Spielform > Glücksspirale")) continue;
                QStringList seen;
                // Set anew for each item because it writes into this pass's own `seen`, which ends
                // with the pass.
                journey::onAnyWindow([&seen, &cut](QWidget& w) { return dismiss(w, seen, &cut); });
                const QString title = main.windowTitle();
                const QString status = main.statusLine()->text();
                // Created after the state before the command has been noted and before the item is
                // chosen; as a local of the loop it starts at 0 for each item.
                ShownWindows shown;
                // An item present at the collection can be gone by now through an earlier command.
                // It is noted as hidden and does not count as tried; up to four such items are
                // accepted below.
                if (!journey::chooseMenu(main, item, false)) {
                    hidden << item.join(QStringLiteral(" > "));
                    continue;
                }
                journey::waitUntil([&main] { return !QApplication::activeModalWidget() && main.isVisible(); },
                                   3000);
                ++tried;
                shownBy.insert(item.join(QStringLiteral(" > ")), seen.join(u'\n'));
                for (const QString& s : seen)
                    if (s.contains(QStringLiteral("ist in dieser Version noch nicht verfügbar")))
                        notAvailable << item.join(" > ");
                // A window counts even if it closed by itself before the handler saw it; a new
                // title or status line is an effect too. Only an item without any of these, and
                // with nothing dismissed, is silent.
                const bool changed =
                    shown.count > 0 || main.windowTitle() != title || main.statusLine()->text() != status;
                if (seen.isEmpty() && !changed) silent << item.join(QStringLiteral(" > "));
            }
            // The last handler still refers to a `seen` that no longer exists, so it is taken away
            // before the run goes on.
            journey::onAnyWindow(nullptr);
        },
        120);
    // Without a lower bound, an empty walk through the menus would pass all the checks on empty
    // lists.
    EXPECT_GT(tried, 40);
    EXPECT_LT(hidden.size(), 5) << "items the menus no longer showed:\n" << hidden.join("\n").toStdString();
    EXPECT_TRUE(silent.isEmpty()) << "without a visible effect:\n" << silent.join("\n").toStdString();
    // Every label, button and frame of the windows shows its whole text.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << "cut texts:\n" << cut.join("\n").toStdString();
    // The period of the combination analysis: the draw-week window first says that there are no
    // statistics yet and what the history's period is.
    EXPECT_TRUE(shownBy.value(QStringLiteral("Statistik > Zahlen-Kombinationen analysieren"))
                    .contains(QStringLiteral("Für die Statistiken ist noch kein Zeitraum gewählt")))
        << shownBy.value(QStringLiteral("Statistik > Zahlen-Kombinationen analysieren")).toStdString();
    EXPECT_TRUE(
        shownBy.value(QStringLiteral("Hilfe > Hilfethemen"))
            .contains(QStringLiteral("Die Hilfe-Datei VODIR.IRE ist im Datenordner nicht vorhanden")));
    // No item says it is not there; the ticket commands ask for their week (or say why they cannot).
    EXPECT_TRUE(notAvailable.isEmpty()) << "not available:\n" << notAvailable.join("\n").toStdString();
    // These items must have brought up a window. value() gives an empty string for an unknown
    // path, so an item that was not found fails here as well.
    for (const char* item :
         {"Tippen > ..., mit häufigsten Kombinationen", "Drucken > Drucken Generierte Spiele"})
        EXPECT_FALSE(shownBy.value(QString::fromUtf8(item)).isEmpty()) << item;
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

// Letters in number fields, an empty required field and Escape in the dialogs of the journeys: the
// field corrects itself or a German message says what is wrong, the dialog stays usable, and Escape
// stores nothing.
TEST(Journey, BadInputInTheDialogsIsRefusedAndEscapeStoresNothing) {
    journey::Install install;
    QStringList messages;
    QString priceTyped, priceShownAgain, numberAfter;
    int ticketDialogs = 0;
    install.run([&](shell::ui::MainWindow& main) {
        // Confirms the messages between the dialogs. False declines a window, so the dialogs
        // themselves are left to the answers queued with onModal().
        journey::onAnyWindow([&messages](QWidget& w) {
            if (!w.isModal()) return true;
            if (w.windowTitle() != QLatin1String("FEHLER") && w.windowTitle() != QLatin1String("HINWEIS"))
                return false;
            if (!journey::button(w, QStringLiteral("Ok"))) return false;
            // shownText() puts the buttons in brackets after the text, which is why the expected
            // messages end in "[Ok] [Abbrechen]".
            messages << w.windowTitle() + QStringLiteral(": ") + journey::shownText(w).simplified();
            click(w, QStringLiteral("Ok"));
            return true;
        });
        // The ticket number: letters, then nothing, each answered and the dialog shown again; Escape.
        const QString numberDialog = QStringLiteral("Spielschein-Nummer");
        // `typed` is copied into the handler, because the loop is over before the first dialog
        // comes up.
        for (const QString& typed : {QStringLiteral("ab"), QString()})
            onModal(numberDialog, [&, typed](QWidget& w) {
                ++ticketDialogs;
                typeInto(field(w, QStringLiteral("ScheinFeld")), typed);
                click(w, QStringLiteral("Ok"));
            });
        // The third showing of the dialog, after two refused entries, is left with Escape; that
        // closes the command and makes the count 3.
        onModal(numberDialog, [&](QWidget& w) {
            ++ticketDialogs;
            journey::key(w, Qt::Key_Escape);
        });
        journey::chooseMenu(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")});
        EXPECT_TRUE(journey::waitActs());
        numberAfter = labelText(main, "ScheinNummer");

        // A price: letters do not go in; emptied and OK, the field stands for a number again.
        const QStringList parameters{QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")};
        onModal(QString(), [&](QWidget& w) {
            clickTab(w, QStringLiteral("Preise"));
            QLineEdit* price = field(w, QStringLiteral("PriceInputField(0)"));
            QTest::mouseClick(price, Qt::LeftButton);
            // The old price stays and the letters are typed behind it, so they are tried on a
            // field that holds a valid number.
            QTest::keyClick(price, Qt::Key_End);
            journey::typeText(price, QStringLiteral("xy"));
            priceTyped = price->text();
            typeInto(price, QString());
            click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
            // OK on the emptied field may or may not close the dialog. If it stays, Escape takes
            // it away, so that the command can end.
            if (w.isVisible()) journey::key(w, Qt::Key_Escape);
        });
        journey::chooseMenu(main, parameters);
        EXPECT_TRUE(journey::waitActs());
        onModal(QString(), [&](QWidget& w) {
            clickTab(w, QStringLiteral("Preise"));
            priceShownAgain = priceShown(w, 0);
            journey::key(w, Qt::Key_Escape);
        });
        journey::chooseMenu(main, parameters);
        EXPECT_TRUE(journey::waitActs());
    });
    EXPECT_EQ(ticketDialogs, 3);
    // Letters are a name to search for; nothing is no number.
    EXPECT_EQ(messages,
              (QStringList{
                  QStringLiteral("HINWEIS: Kein Schein für Namen 'ab' gefunden! [Ok] [Abbrechen]"),
                  QStringLiteral("FEHLER: Spielschein-Nummer muss mindestens '1' sein! [Ok] [Abbrechen]")}));
    EXPECT_EQ(numberAfter, QStringLiteral("1")) << "Escape keeps the ticket";
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("00002"))));
    EXPECT_FALSE(priceTyped.contains(QLatin1Char('x')) || priceTyped.contains(QLatin1Char('y')))
        << priceTyped.toStdString();
    bool number = false;
    // A price may be shown without its leading zero, so ",500" is read as "0,500". An empty text
    // is no number and leaves the flag false.
    QLocale(QLocale::German)
        .toDouble(priceShownAgain.startsWith(u',') ? u'0' + priceShownAgain : priceShownAgain, &number);
    EXPECT_TRUE(number) << priceShownAgain.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
