// The Qt implementations: PDF printer, port files, fonts, the interaction dispatch, the screen surface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "platform/qt/file_ports.h"
#include "platform/qt/printer_surface.h"
#include "platform/qt/qt_devices.h"
#include "platform/qt/qt_interaction.h"
#include "platform/qt/screen_surface.h"
#include "platform/qt/standard.h"
#include "platform/recording_surface.h"
#include "platform/setting_keys.h"
#include "runtime/data_paths.h"
#include "support/test_platform.h"

using namespace numaris;
using namespace numaris::platform;

namespace {
// The "-" sends the text to standard output and -layout keeps it placed as on the page. If the
// program cannot be started the result is empty, which the caller's checks then report.
QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

TEST(QtPrinters, PdfPrinterIsLastAndWritesAReadablePdfIntoTheDataFolder) {
    test::TestPlatform tp;
    qt::QtPrinters printers;
    EXPECT_EQ(printers.names().last(), QStringLiteral("PDF-Datei"));
    {
        auto s = printers.open(QStringLiteral("PDF-Datei"), PrinterOptions{},
                               QStringLiteral("Gewinnliste 12/126"));
        ASSERT_NE(s, nullptr);
        // A4 is about 11906 by 16838 twips, so the limits leave room for margins of some 2900
        // across and 2800 down.
        EXPECT_GT(s->scaleWidth(), 9000);  // A4 less margins, in twips
        EXPECT_GT(s->scaleHeight(), 14000);
        s->setFontName(QStringLiteral("Courier New"));
        s->setFontSize(12);
        s->print(QStringLiteral("Numaris Gewinnübersicht"));
        s->setFontBold(true);
        s->print(QStringLiteral("Summe 1.234,50"));
        const double y = s->currentY();
        // Two printed lines move Y down by two line heights, so switching to bold must not change
        // the height.
        EXPECT_DOUBLE_EQ(y, 2 * s->textHeight());
        s->line(0, y, s->scaleWidth(), y, Qt::black);
        s->newPage();
        s->print(QStringLiteral("Seite 2"));
        s->endDoc();
    }
    const QString file = printers.lastPdfFile();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(tp.dataDir()).absoluteFilePath());
    // The blank and the slash of the document name become underscores; a slash left in would be
    // taken for a folder.
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Gewinnliste_12_126.PDF"));
    ASSERT_TRUE(QFileInfo(file).size() > 0);

    // A second job with the same name does not overwrite the first.
    printers.open(QStringLiteral("PDF-Datei"), PrinterOptions{}, QStringLiteral("Gewinnliste 12/126"))
        ->endDoc();
    // The number goes between name and extension. The job needs no printed text to receive its
    // file.
    EXPECT_EQ(QFileInfo(printers.lastPdfFile()).fileName(), QStringLiteral("Gewinnliste_12_126_2.PDF"));

    // Only the reading of the text depends on the tool; the checks of file name, place and size
    // have already run.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Numaris Gewinnübersicht"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Summe 1.234,50")));
    // pdftotext ends each page with a form feed, so the count of them is the count of pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 2) << "two pages";
    EXPECT_LT(text.indexOf(QStringLiteral("Summe")), text.indexOf(QStringLiteral("Seite 2")));
}

TEST(QtPrinters, UnknownPrinterIsRefused) {
    test::TestPlatform tp;
    qt::QtPrinters printers;
    EXPECT_EQ(printers.open(QStringLiteral("Gibt es nicht 4711"), PrinterOptions{}, QString()), nullptr);
}

TEST(FilePorts, OnlyLpt1To3AndBytesLandInTheirFilesExactly) {
    test::TestPlatform tp;
    qt::FilePorts ports(&tp.settings());
    // A port name leads to a file name, so anything beyond the three ports is refused, including
    // paths that begin with a valid name.
    for (const char* bad : {"LPT0", "LPT4", "COM1", "PRN", "../LPT1", "/tmp/x", "LPT1/../x"}) {
        EXPECT_EQ(ports.open(QString::fromLatin1(bad)), nullptr) << bad;
    }
    QByteArray all;
    // Every byte value once, with zero, CR, LF and those above 127, so that a conversion of text
    // or line ends would change the file.
    for (int byte = 0; byte < 256; ++byte) all.append(static_cast<char>(byte));
    {
        auto dev = ports.open(QStringLiteral("LPT1"));
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(dev->write(all), 256);
    }
    {
        // Lower case and a trailing blank still name the same port, and its bytes are added behind
        // the 256 already there.
        auto dev = ports.open(QStringLiteral("lpt1 "));
        ASSERT_NE(dev, nullptr);
        dev->write("\f\r");
    }
    EXPECT_EQ(test::readFile(QStringLiteral("LPT1.PRN")), all + QByteArray("\f\r"));

    const QString target = tp.dataDir() + QStringLiteral("/drucker.raw");
    // The target is set after the ports object was made and still counts, so it is read from the
    // settings when needed and not fixed at construction.
    tp.settings().setValue(keys::portTarget(3), target);
    // The device is a temporary that is destroyed at the end of this statement, which closes the
    // file before it is read.
    ports.open(QStringLiteral("LPT3"))->write("ESC");
    EXPECT_EQ(test::readFile(QStringLiteral("drucker.raw")), QByteArray("ESC"));
    // A port with a target of its own writes there instead of to its default file, not in addition
    // to it.
    EXPECT_FALSE(QFile::exists(tp.dataDir() + QStringLiteral("/LPT3.PRN")));
}

TEST(QtFonts, ReportsWindowsNamesWhenTheSubstitutesAreInstalled) {
    qt::QtFonts fonts;
    EXPECT_EQ(fonts.mapFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(fonts.mapFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    // The mapping above is a plain table lookup and holds without the fonts; has() depends on what
    // is installed, so the rest is skipped when they are missing.
    if (!fonts.has(QStringLiteral("Courier New"))) GTEST_SKIP() << "fonts-liberation not installed";
    const QStringList families = fonts.families();
    for (const char* name : {"Courier New", "MS Sans Serif", "Times New Roman", "Arial"}) {
        EXPECT_TRUE(families.contains(QString::fromLatin1(name))) << name;
    }
}

TEST(QtInteraction, DispatchesByDialogNameThenKind) {
    qt::QtInteraction ui;
    QStringList calls;
    // A handler registered under a dialog's name goes before the presenter for its kind.
    // "WeekInput" ends here, while "Other" has no handler and falls through to the presenter for
    // dialogs.
    ui.registerDialog(QStringLiteral("WeekInput"), [&](const Prompt&) {
        calls << QStringLiteral("week");
        return Reply{0, QVariant(), true};
    });
    ui.registerPresenter(PromptKind::Dialog, [&](const Prompt& p) {
        calls << QStringLiteral("dialog ") + p.name;
        return Reply{};
    });
    ui.registerPresenter(PromptKind::Message, [&](const Prompt& p) {
        calls << QStringLiteral("message ") + p.title;
        return Reply{1, QVariant(), true};
    });
    Prompt d;
    d.kind = PromptKind::Dialog;
    d.name = QStringLiteral("WeekInput");
    EXPECT_TRUE(ui.ask(d).accepted);
    d.name = QStringLiteral("Other");
    EXPECT_FALSE(ui.ask(d).accepted);
    Prompt m;
    // The kind is left unset; a new Prompt is a message, so this reaches the message presenter.
    m.title = QStringLiteral("HINWEIS");
    EXPECT_EQ(ui.ask(m).button, 1);
    EXPECT_EQ(calls, (QStringList{"week", "dialog Other", "message HINWEIS"}));
}

TEST(QtInteraction, NotesStayUntilClosed) {
    qt::QtInteraction ui;
    ui.registerNotePresenter([](const Prompt& p) {
        // The widget has no parent. The interaction takes it over, shows it and deletes it when
        // the note is closed.
        auto* w = new QWidget;
        w->setWindowTitle(p.title);
        return w;
    });
    Prompt p;
    p.title = QStringLiteral("Bitte warten");
    const int id = ui.noteShown(p);
    // A QPointer turns null when its widget is destroyed, which is how the deletion is seen below.
    QPointer<QWidget> w = ui.note(id);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    ui.noteClosed(id);
    EXPECT_EQ(ui.note(id), nullptr);
    // The note is out of the list at once, but the widget is deleted through a posted event. No
    // event loop runs here, so that event has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST(ScreenSurface, SameMetricsAsTheRecordingSurfaceAndDrawsIntoItsImage) {
    qt::ScreenSurface screen(200, 100);
    RecordingSurface rec;
    for (Surface* s : {static_cast<Surface*>(&screen), static_cast<Surface*>(&rec)}) {
        s->setFontName(QStringLiteral("Courier New"));
        s->setFontSize(10);
    }
    // 200 pixels at 15 twips each.
    EXPECT_DOUBLE_EQ(screen.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(screen.textHeight(), rec.textHeight());
    EXPECT_DOUBLE_EQ(screen.textWidth(QStringLiteral("Lotto 6 aus 49")),
                     rec.textWidth(QStringLiteral("Lotto 6 aus 49")));
    screen.setBackColor(Qt::white);
    screen.cls();
    screen.line(0, 0, 600, 600, Qt::red, true, true);  // 40 x 40 px
    screen.print(QStringLiteral("X"));
    screen.flush();
    // The box covers pixels 0 to about 40 both ways, so 20, 20 lies inside it and 100, 80 lies
    // clear of both box and text.
    EXPECT_EQ(screen.image().pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(screen.image().pixelColor(100, 80), QColor(Qt::white));
    // Drawing the box moved the current position to its end point, so the X was printed from Y 600
    // and not from the top.
    EXPECT_DOUBLE_EQ(screen.currentY(), 600 + screen.textHeight());
}

// Turned by 180 degrees, text runs to the left of and above its point; level, to the right and below.
TEST(ScreenSurface, TextTurnedUpsideDownLiesLeftOfAndAboveItsPoint) {
    // Prints the same text at the given angle from the centre of a white image and returns the
    // smallest rectangle around all pixels that are no longer white.
    const auto inkOf = [](double angle) {
        qt::ScreenSurface screen(200, 100);
        screen.setFontName(QStringLiteral("Courier New"));
        screen.setFontSize(12);
        screen.setBackColor(Qt::white);
        screen.cls();
        screen.setFontAngle(angle);
        screen.setCurrentX(1500);  // the centre: 100, 50 px
        screen.setCurrentY(750);
        screen.print(QStringLiteral("WWWW"), false);
        screen.flush();
        // An empty QRect adds nothing to a union, so the first pixel found sets the rectangle; it
        // stays empty if nothing was drawn.
        QRect ink;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (screen.image().pixelColor(x, y) != QColor(Qt::white)) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const QRect level = inkOf(0), turned = inkOf(180);
    ASSERT_FALSE(level.isEmpty());
    ASSERT_FALSE(turned.isEmpty());
    // The point is at 100, 50. One pixel beyond it is allowed on either side, as smoothed edges
    // can spill over.
    EXPECT_GE(level.left(), 99);
    EXPECT_GE(level.top(), 49);
    EXPECT_LE(turned.right(), 101);
    EXPECT_LE(turned.bottom(), 51);
    // Turning by 180 degrees keeps the width, so a clear difference would mean that part of the
    // text was cut off or not turned.
    EXPECT_NEAR(turned.width(), level.width(), 3);
}

TEST(QtKeyboard, PostsKeysToTheFocusedWidget) {
    QLineEdit edit;
    edit.show();
    // The key goes to whichever widget has the focus, and a widget gets that only when shown in an
    // active window. Where the platform grants no focus, the test is skipped.
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    if (QApplication::focusWidget() != &edit) GTEST_SKIP() << "no focus on this platform";
    qt::QtKeyboard keyboard;
    EXPECT_TRUE(keyboard.numLock());
    keyboard.postKey(Qt::Key_7, QStringLiteral("7"));
    // postKey() only queues the key; the field receives it when the events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
}

TEST(QtInteraction, BuiltInMessageBoxAnswersWithTheIndexOfThePressedButton) {
    Prompt p;
    p.title = QStringLiteral("FRAGE");
    p.lines = QStringList{QStringLiteral("Soll die Liste gedruckt werden?")};
    p.buttons = QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("&Abbrechen")};
    const struct {
        const char* press;  // caption to click, or nullptr for Esc
        int expected;
    } cases[] = {{"&Nein", 1}, {"&Ja", 0}, {nullptr, 2}};
    for (const auto& c : cases) {
        QString shownText;
        // showMessageBox() does not return until the box is closed, so the answer is arranged
        // beforehand. The timer fires once the box's own event loop runs, when the box is the
        // active modal widget.
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownText = box->text();
            if (!c.press) {
                // Esc has no caption to click and must count as the last button, Abbrechen, with
                // index 2.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
                return;
            }
            for (QAbstractButton* b : box->buttons()) {
                // The button texts keep their "&", so the captions are compared with it.
                if (b->text() == QString::fromUtf8(c.press)) b->click();
            }
        });
        EXPECT_EQ(qt::QtInteraction::showMessageBox(p).button, c.expected) << (c.press ? c.press : "Esc");
        EXPECT_EQ(shownText, p.lines[0]);
    }
}

TEST(HelpViewer, ShowsAnExistingHelpFileAndNothingOtherwise) {
    test::TestPlatform tp;
    qt::HelpViewer viewer;
    // FileHelp decides whether the file may be shown and the viewer shows it, joined only by this
    // callback.
    qt::FileHelp help(
        [&](const QString& path, int command, const QString& key) { viewer.show(path, command, key); });
    EXPECT_FALSE(help.show(QStringLiteral("VODIR.IRE"), Help::Contents));
    // A refused call creates no window; the first accepted one does.
    EXPECT_EQ(viewer.window(), nullptr);
    ASSERT_TRUE(test::writeFile(QStringLiteral("VODIR.IRE"), "Inhalt\nSpielschein anlegen\n"));
    EXPECT_TRUE(help.show(QStringLiteral("VODIR.IRE"), Help::PartialKey, QStringLiteral("Spielschein")));
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    auto* text = viewer.window()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Spielschein anlegen")));
    // The key is searched for in the text, and the hit is left selected.
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Spielschein"));
    // Quit works without a file name. It hides the window but keeps it, so window() can still be
    // used on the next line.
    help.show(QString(), Help::Quit);
    EXPECT_FALSE(viewer.window()->isVisible());
}

TEST(HelpViewer, SearchWithAnEmptyKeyOpensTheSearchFieldAndHelpOnHelpExplainsTheViewer) {
    test::TestPlatform tp;
    qt::HelpViewer viewer;
    ASSERT_TRUE(
        test::writeFile(QStringLiteral("VODIR.IRE"),
                        "<html><body><h2>Numaris Hilfe</h2><p>Spielschein anlegen: ...</p>"
                        "<p>Ziehungen erfassen: ...</p><p>Spielschein drucken: ...</p></body></html>"));
    // The viewer is called directly here, without FileHelp in front, so it is given the full path.
    const QString path = rt::resolvePath(QStringLiteral("VODIR.IRE"));
    viewer.show(path, Help::Contents, QString());
    auto* search = viewer.window()->findChild<QLineEdit*>(QStringLiteral("HelpSearch"));
    auto* text = viewer.window()->findChild<QTextBrowser*>();
    ASSERT_NE(search, nullptr);
    ASSERT_NE(text, nullptr);
    // The search field exists from the start and is hidden until a search without a key asks for
    // it.
    EXPECT_FALSE(search->isVisible());
    viewer.show(path, Help::PartialKey, QString());
    EXPECT_TRUE(search->isVisible());
    search->setText(QStringLiteral("drucken"));
    // Setting the text does not start a search. Calling the signal by name runs what is connected
    // to it, as pressing Enter in the field would.
    QMetaObject::invokeMethod(search, "returnPressed");
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("drucken"));
    // A picture is saved only when NUMARIS_SHOTS names a folder; the checks do not depend on it.
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        viewer.window()->grab().save(QString::fromLocal8Bit(to) + "/help_viewer.png");
    viewer.show(path, Help::HelpOnHelp, QString());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Hilfe zur Hilfe")));
    // Showing another help page puts the search field away again.
    EXPECT_FALSE(search->isVisible());
    viewer.show(QString(), Help::Quit, QString());
}

TEST(QtInteraction, ProgramInformationShowsTitleAndVersion) {
    QString shown;
    // Set up before the call for the same reason as in the message box test: showAbout() blocks
    // until accept() closes the box.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->windowTitle() + "|" + box->text();
        if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
            box->grab().save(QString::fromLocal8Bit(to) + "/program_info.png");
        box->accept();
    });
    Prompt p;
    p.kind = PromptKind::About;
    p.title = QStringLiteral("Numaris 3.1b");
    p.lines = QStringList{QStringLiteral("Version 3.1.0 vom 27.12.26")};
    EXPECT_TRUE(qt::QtInteraction::showAbout(p).accepted);
    EXPECT_TRUE(shown.contains("Version 3.1.0 vom 27.12.26")) << shown.toStdString();
}

TEST(QtInteraction, ColourDialogTakesAndGivesBackTheCallersCustomColours) {
    CustomColors custom;
    // The colours follow from the index, so each place can be recognised: number 3 is (48, 207,
    // 40), number 4 is (64, 191, 40) and number 5 is (80, 175, 40).
    for (int i = 0; i < 16; ++i) custom[static_cast<size_t>(i)] = QColor(i * 16, 255 - i * 16, 40);
    const struct { bool accept; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        QColor seenCustom3;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Qt keeps custom colours once for the whole application, not per dialog. Reading
            // number 3 while the dialog is open shows that the caller's colours were put there
            // first.
            seenCustom3 = QColorDialog::customColor(3);
            // What the person does in the dialog: a new custom colour, then a choice.
            QColorDialog::setCustomColor(5, QColor(1, 2, 3));
            dialog->setCurrentColor(QColor(10, 20, 30));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        Prompt p;
        p.kind = PromptKind::Color;
        p.value = QColor(Qt::red);
        // The context carries a pointer to the caller's array, which is read before the dialog
        // opens and written back after it closes.
        p.context = &custom;
        const Reply r = qt::QtInteraction::chooseColor(p);
        EXPECT_EQ(seenCustom3, QColor(48, 207, 40));
        EXPECT_EQ(r.accepted, c.accept);
        // A cancelled dialog gives back the colour it was opened with, here red.
        EXPECT_EQ(r.value.value<QColor>(), c.accept ? QColor(10, 20, 30) : QColor(Qt::red));
        // The changed custom colour reaches the caller after a cancel too; only the choice of
        // colour is dropped.
        EXPECT_EQ(custom[5], QColor(1, 2, 3));
        EXPECT_EQ(custom[4], QColor(64, 191, 40));
        // Put back to its first value, so that the second round has to deliver the change anew.
        custom[5] = QColor(80, 175, 40);
    }
}

TEST(QtInteraction, FolderChoiceStartsAtThePresetAndGivesBackTheFolderChosen) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("MEDIUM_A")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("MEDIUM_B")));
    const QString preset = QDir(root.path()).filePath(QStringLiteral("MEDIUM_A"));
    const QString other = QDir(root.path()).filePath(QStringLiteral("MEDIUM_B"));
    // The first round picks the other folder, the second cancels at the preset.
    for (bool accept : {true, false}) {
        QString shownAt;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownAt = dialog->directory().absolutePath();
            // A picture of the window for the record, when asked for.
            const QString shot = qEnvironmentVariable("NUMARIS_SCREENSHOT_DIR");
            if (!shot.isEmpty() && accept)
                dialog->grab().save(QDir(shot).filePath(QStringLiteral("folder_choice.png")));
            if (accept) {
                dialog->setDirectory(other);
                // Entering the folder and selecting it both point the dialog at the folder to be
                // given back.
                dialog->selectFile(other);
                // accept() is protected in QFileDialog but public in QDialog. The cast makes it
                // callable, and being virtual it still runs the file dialog's version.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        Prompt p;
        p.kind = PromptKind::Folder;
        p.title = QStringLiteral("Laufwerk 'A:'");
        p.value = preset;
        const Reply r = qt::QtInteraction::chooseFolder(p);
        EXPECT_EQ(shownAt, preset);
        EXPECT_EQ(r.accepted, accept);
        // Checks both ways at once: the result must be the other folder after accepting, and must
        // not be it after cancelling. Both sides are made absolute so that the spelling of the
        // path does not matter.
        EXPECT_EQ(QDir(r.value.toString()).absolutePath() == QDir(other).absolutePath(), accept)
            << r.value.toString().toStdString();
    }
}
