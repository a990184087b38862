// The printer set-up dialogs driven through their controllers: the slip printer's list, options,
// offset editor and test print, the list printer's codes and page, and what OK and Abbrechen leave
// in WINPAR.DAT.
#include "printing/printer_setup.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/entry_field.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "printing/printer_settings.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "shell/menu_handlers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using core::ControlProp;
using printing::ListPrinterForm;
using printing::SlipPrinterForm;
using printing::state;

// Opens the printer set-up dialogs for real and plays the user inside them: a scripted handler
// receives the dialog's controller, clicks and types through its methods, and ends with ok or esc.
// A test writes a record and loads it, runs one dialog or several, and then compares the controls,
// the printer state and WINPAR.DAT. Controls are looked at while the dialog is open, the file
// after it has closed. ContinueFlag is shared by all of this: esc leaves it at 0, so a test that
// goes on with another command puts it back to -1.
QString esc(const char* rest) {
    return QString(QChar(27)) + QString::fromLatin1(rest);
}

// Starts each test with a valid WINPAR.DAT for country 10 and with that country's game parameters
// in the state. The file is not open at that point, and the dialogs are reached through run().
class PrinterSetup : public ::testing::Test {
  protected:
    PrinterSetup() {
        numaris::installSlots();
        // An ASSERT cannot stand in a constructor, since it returns from the function, so a failed
        // write is reported with EXPECT.
        EXPECT_TRUE(writeWinPar(countryWinParRecord(10)));
        setCountry(10);
    }
    ~PrinterSetup() override {
        if (core::state().WinParOpen) core::CloseWinPar();
    }
    void setCountry(int16_t country) {
        core::state().CountryNumber = country;
        // The number alone is not enough: the game parameters are worked out from it, and they
        // decide among other things which offset pairs a dialog lets the user open.
        core::SetCountryGameParams();
    }
    // The record as WINPAR.DAT, loaded as the program start does.
    void load(const core::WinParRecord& r) {
        ASSERT_TRUE(writeWinPar(r));
        core::CloseWinPar();
        ASSERT_TRUE(core::OpenWinPar());
        printing::LoadPrinterSettings();
        // The file is closed again after the load, so each dialog starts from a closed file and
        // from the settings held in memory.
        core::CloseWinPar();
    }
    // Opens the dialog of `kind` through ShowPrinterSetup; `act` drives its controller.
    template <class Form>
    void run(int16_t kind, std::function<void(Form&)> act) {
        tp.interaction().expectDialog(QString::fromLatin1(Form::kDialogName),
                                      [act](const platform::Prompt& p) {
                                          Form* form = std::any_cast<Form*>(p.context);
                                          act(*form);
                                          // The reply is built after act has returned, so accepted
                                          // already says how the controller was left: button 0
                                          // after ok, button 1 after esc.
                                          return platform::Reply{form->accepted ? 0 : 1, {}, form->accepted};
                                      });
        if (kind == 0)
            shell::DoSetSysParams(2, 0);  // the menu item "&Spielscheindrucker"
        else
            printing::ShowPrinterSetup(kind);
        // A dialog that did not open would leave its expectation standing, and the checks inside
        // act would never have run. This line turns that into a failure.
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    // Looks in the table the open dialog has filled last, so it is called from inside the handler,
    // after any change between port and Windows printers. For an unknown code the test is marked
    // as failed and goes on with row 0.
    static int rowOf(const QString& code) {
        const auto& rows = state().PrinterTypeTable;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Code == code) return int(i);
        ADD_FAILURE() << "no row " << code.toStdString();
        return 0;
    }
    static QString text(const core::ControlTable& t, const char* control) {
        return t.get(QString::fromLatin1(control), ControlProp::Value).toString();
    }
    TestPlatform tp;
};

// A slip printer on the second port. LPT2: differs from the first box, so a dialog that failed to
// read the port would be noticed.
core::WinParRecord slipRecord(const char* type) {
    core::WinParRecord r = countryWinParRecord(10);
    rt::putFixed(r.SlipPrinterType, QString::fromLatin1(type));
    rt::putFixed(r.SlipPrinterPort, QStringLiteral("LPT2:"));
    return r;
}

// The record of an installed Windows slip printer, whose name, driver and port make up one text
// with commas.
core::WinParRecord windowsSlipRecord() {
    core::WinParRecord r = countryWinParRecord(10);
    r.SlipPrinterWindows = -1;
    rt::putFixed(r.SlipPrinterWindowsName, QStringLiteral("Testdrucker,Standard,lokal"));
    return r;
}

TEST_F(PrinterSetup, TheSlipDialogSelectsTheConfiguredPrinterOrRowZero) {
    const struct {
        const char* type;
        // STAR24 stands in row 9 of the slip table. The code GIBTS is not in the table, and the
        // dialog then selects row 0 without a message.
        int row;
    } cases[] = {{"STAR24", 9}, {"GIBTS", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        load(slipRecord(k.type));
        run<SlipPrinterForm>(2, [&k](SlipPrinterForm& f) {
            const core::ControlTable& t = f.controls();
            // The empty control name stands for the form itself, so this is the title of the
            // window.
            EXPECT_EQ(t.caption(QString()), "Druckersteuerung Lottoscheindrucker");
            EXPECT_EQ(t.get("lstPrinters", ControlProp::Value).toInt(), k.row);
            EXPECT_EQ(t.items("lstPrinters").value(0), "EPSON LQ");
            // The port of the record; a port printer has no Windows options.
            EXPECT_TRUE(t.checked("IfControl(1)"));
            EXPECT_TRUE(t.checked("PrinterTypeOption(1)"));
            EXPECT_TRUE(t.enabled("InterfaceFrame"));
            EXPECT_FALSE(t.visible("CheckUpsideDown"));
            EXPECT_EQ(t.caption("Margins(0)"),
                      QString::fromUtf8("Spielschein&ränder Samstag (Zum Ändern anklicken)"));
            f.esc();
        });
    }
}

TEST_F(PrinterSetup, AnExportEntryShowsOnlyTheListAndTheTwoButtons) {
    core::State& c = core::state();
    c.ExportTargetOffered = true;
    c.ExportTargetName = QStringLiteral("Orlimber");
    load(slipRecord("EPSLQ"));
    const QStringList hidden{"Interface",   "Options",    "Setup",      "InterfaceFrame",
                             "OptionFrame", "InputFrame", "TestButton", "GameSelectButton"};
    run<SlipPrinterForm>(2, [&](SlipPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        // The controls are checked as visible first, so that the click on the export entry is what
        // hides them.
        for (const QString& name : hidden) EXPECT_TRUE(t.visible(name)) << name.toStdString();
        f.clickPrinter(rowOf(QStringLiteral("Orlimber,Orlimber,A:")));
        for (const QString& name : hidden) EXPECT_FALSE(t.visible(name)) << name.toStdString();
        for (const char* name : {"lstPrinters", "OkButton", "EscButton"})
            EXPECT_TRUE(t.visible(name)) << name;
        // The click changes the shared state at once, before anything is saved. Leaving by esc
        // therefore has to bring back the stored printer, as the checks after the dialog show.
        EXPECT_TRUE(c.SlipExportMode);
        f.clickPrinter(0);
        for (const QString& name : hidden) EXPECT_TRUE(t.visible(name)) << name.toStdString();
        f.esc();
    });
    // Abbrechen: the stored printer again.
    EXPECT_EQ(state().SlipPrinterTypeCode, "EPSLQ");
    EXPECT_FALSE(c.SlipExportMode);
}

TEST_F(PrinterSetup, LandscapeAndUpsideDownExcludeEachOther) {
    load(windowsSlipRecord());
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        EXPECT_TRUE(t.checked("PrinterTypeOption(0)"));
        EXPECT_FALSE(t.enabled("InterfaceFrame"));
        EXPECT_TRUE(t.visible("CheckUpsideDown"));
        EXPECT_TRUE(t.enabled("CheckLandscape"));
        // The box clicked last wins, in both directions: landscape clears upside down, and the
        // second click on upside down clears landscape. The dialog is left with upside down
        // ticked, and the record holds -1 and 0.
        f.clickUpsideDown(true);
        f.clickLandscape(true);
        EXPECT_TRUE(t.checked("CheckLandscape"));
        EXPECT_FALSE(t.checked("CheckUpsideDown"));
        f.clickUpsideDown(true);
        EXPECT_TRUE(t.checked("CheckUpsideDown"));
        EXPECT_FALSE(t.checked("CheckLandscape"));
        f.ok();
    });
    const core::WinParRecord stored = readWinPar();
    EXPECT_EQ(stored.SlipUpsideDown, -1);
    EXPECT_EQ(stored.SlipLandscape, 0);
}

TEST_F(PrinterSetup, APrinterWithoutLandscapeOrBothBinsDisablesThoseBoxes) {
    // The abilities are set before the dialog opens. Testdrucker loses landscape and gets no bins,
    // while PDF-Datei gets both, so one click on the other printer has to enable the two boxes.
    tp.printers().setPortraitOnly(QStringLiteral("Testdrucker"));
    tp.printers().setPaperBins(QStringLiteral("PDF-Datei"), {1, 2});
    load(windowsSlipRecord());
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        EXPECT_FALSE(t.enabled("CheckLandscape"));
        EXPECT_FALSE(t.enabled("CheckDoppel"));
        EXPECT_FALSE(t.enabled("CheckLq"));
        f.clickPrinter(1);  // the PDF printer
        EXPECT_TRUE(t.enabled("CheckLandscape"));
        EXPECT_TRUE(t.enabled("CheckDoppel"));
        f.esc();
    });
}

TEST_F(PrinterSetup, ABoxWithoutHandlerFollowsTheStoredSettingOnAnotherPrinter) {
    load(slipRecord("EPSLQ"));
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        f.setBox(QStringLiteral("CheckBold"), true);
        EXPECT_TRUE(f.controls().checked("CheckBold"));
        // The tick was made in the control alone and not stored. Choosing another printer fills
        // the boxes from the settings again, so the tick is lost.
        f.clickPrinter(3);
        EXPECT_FALSE(f.controls().checked("CheckBold"));
        f.esc();
    });
}

TEST_F(PrinterSetup, TheOffsetEditorTakesOverAndRestoresPairs) {
    // Two pairs are used: offsets 1 and 2 are pair 0 of the editor, offsets 5 and 6 are pair 3.
    // The second pair gets its markers, without which its values would load as 0.
    core::WinParRecord r = slipRecord("EPSLQ");
    r.SlipOffset1 = 15;  // 0.15 cm
    r.SlipOffset2 = 0;
    r.SlipOffset5Marker = r.SlipOffset6Marker = 12121;
    r.SlipOffset5 = -3;
    r.SlipOffset6 = 40;
    load(r);
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        EXPECT_FALSE(t.visible("VersatzFrame"));
        f.clickMargins(0);
        EXPECT_EQ(f.editedPair(), 0);
        EXPECT_TRUE(t.visible("VersatzFrame"));
        EXPECT_EQ(t.caption("VersatzFrame"), QString::fromUtf8("Spielscheinränder Samstag"));
        EXPECT_EQ(text(t, "LeftValue"), "15");
        EXPECT_EQ(text(t, "TopValue"), "0");
        EXPECT_EQ(f.focus, "LeftValue");
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("25"));
        // The editor shows hundredths, so 25 becomes 0.25 and -2.4 becomes -0.024 in the state.
        // The record has room for whole hundredths only, and -2.4 is stored there as -2.
        f.fieldChanged(QStringLiteral("TopValue"), QStringLiteral("-2.4"));
        // Another pair: pair 0 is taken over, the editor stays open for pair 3.
        f.clickMargins(3);
        EXPECT_FLOAT_EQ(state().SlipOffsets.BaseX, 0.25f);
        EXPECT_FLOAT_EQ(state().SlipOffsets.BaseY, -0.024f);
        EXPECT_EQ(f.editedPair(), 3);
        EXPECT_TRUE(t.visible("VersatzFrame"));
        EXPECT_EQ(text(t, "LeftValue"), "-3");
        EXPECT_EQ(text(t, "TopValue"), "40");
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("999"));
        f.fieldChanged(QStringLiteral("TopValue"), QStringLiteral("kein Wert"));
        // Cancelling the editor puts pair 3 back to -0.03 and 0.40, so neither 999 nor the text
        // reaches the state.
        f.versatzEsc();
        EXPECT_EQ(f.editedPair(), -1);
        EXPECT_FALSE(t.visible("VersatzFrame"));
        EXPECT_FLOAT_EQ(state().SlipOffsets.SystemX, -0.03f);
        EXPECT_FLOAT_EQ(state().SlipOffsets.SystemY, 0.40f);
        // The editor's own cancel leaves the dialog running and must not look like Abbrechen for
        // the whole set-up, so ContinueFlag stays at -1.
        EXPECT_EQ(core::state().ContinueFlag, -1);
        // A text that is no number counts as 0; OK with the editor open takes it over.
        f.clickMargins(3);
        // TopValue is left as it was opened, so the pair is stored as 0 and 40.
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("kein Wert"));
        f.ok();
    });
    const core::WinParRecord stored = readWinPar();
    EXPECT_EQ(stored.SlipOffset1, 25);
    EXPECT_EQ(stored.SlipOffset2, -2);
    EXPECT_EQ(stored.SlipOffset5, 0);
    EXPECT_EQ(stored.SlipOffset6, 40);
}

TEST_F(PrinterSetup, OffsetsShowInTenthsOfAMillimetre) {
    const struct {
        int16_t stored;
        const char* shown;
    } cases[] = {{15, "15"}, {-7, "-7"}, {0, "0"}, {1234, "1234"}};
    for (const auto& k : cases) {
        core::WinParRecord r = slipRecord("EPSLQ");
        r.SlipOffset1 = k.stored;
        load(r);
        run<SlipPrinterForm>(2, [&k](SlipPrinterForm& f) {
            f.clickMargins(0);
            EXPECT_EQ(text(f.controls(), "LeftValue"), QString::fromLatin1(k.shown));
            f.esc();
        });
    }
}

TEST_F(PrinterSetup, PairsOpenOnlyWhereTheCountryHasThoseSlips) {
    const struct {
        int16_t country;
        bool wednesday, selectionBet, kombi;
    } cases[] = {
        {10, true, true, false}, {2, true, true, true}, {17, false, false, false}, {19, false, true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.country);
        // The country is set before the load, because reading the offsets already depends on it.
        setCountry(k.country);
        core::WinParRecord r = countryWinParRecord(k.country);
        load(r);
        run<SlipPrinterForm>(2, [&k](SlipPrinterForm& f) {
            for (const auto& [pair, open] : {std::pair{1, k.wednesday}, {2, k.selectionBet}, {4, k.kombi}}) {
                f.clickMargins(pair);
                // Where the country lacks the slip, the click is ignored and the editor stays
                // closed with no pair, so the comparison gives false. The cancel after it closes
                // the editor before the next pair is tried.
                EXPECT_EQ(f.editedPair() == pair, open) << pair;
                f.versatzEsc();
            }
            f.esc();
        });
    }
    EXPECT_EQ(core::state().CountryNumber, 19);
}

TEST_F(PrinterSetup, OkWritesTheSlipSettingsAndAbbrechenLeavesTheFileAsItWas) {
    load(slipRecord("EPSLQ"));
    const QByteArray before = readFile(QStringLiteral("WINPAR.DAT"));
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        // The first run and the second make the same changes and differ in how they end, so any
        // difference in the file and in the state comes from esc or ok.
        f.clickPrinter(rowOf(QStringLiteral("STAR24")));
        f.clickPort(2);
        f.setBox(QStringLiteral("CheckBold"), true);
        f.clickTop(true);
        f.fieldChanged(QStringLiteral("MarkValue"), QStringLiteral("O"));
        // The offset editor is open when the dialog is cancelled. Its 50 must not get into the
        // state either, so BaseX is expected to be 0 afterwards.
        f.clickMargins(0);
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("50"));
        f.esc();
    });
    EXPECT_EQ(readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(state().SlipPrinterTypeCode, "EPSLQ");
    EXPECT_FLOAT_EQ(state().SlipOffsets.BaseX, 0);
    EXPECT_FALSE(state().SlipTopAutoOn);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    core::state().ContinueFlag = -1;  // as the next command starts

    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        f.clickPrinter(rowOf(QStringLiteral("STAR24")));
        f.clickPort(2);
        f.clickTop(true);
        f.setBox(QStringLiteral("CheckBold"), true);
        f.fieldChanged(QStringLiteral("MarkValue"), QStringLiteral("O"));
        f.clickMargins(0);
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("50"));
        // The offset editor is still open here, and OK takes its value over before the settings
        // are written: the record gets 50 for offset 1.
        f.ok();
    });
    EXPECT_EQ(core::state().ContinueFlag, -1);
    const core::WinParRecord stored = readWinPar();
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterType, 6), "STAR24");
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterPort, 5), "LPT3:");
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterBoldCodes, 70), "\\027G");  // the notation
    EXPECT_EQ(stored.SlipTopAuto, -1);
    EXPECT_EQ(stored.SlipOffset1, 50);
    EXPECT_EQ(rt::getTrimmedText(stored.SlipMarkChar, 1), "O");
    EXPECT_EQ(state().SlipPrinterTypeCode, "STAR24");
    EXPECT_EQ(state().SlipBoldCode, esc("G"));
}

TEST_F(PrinterSetup, AWindowsPrinterChosenForTheMissingOneEndsTheNotice) {
    core::WinParRecord r = countryWinParRecord(10);
    // The name Weg belongs to no installed printer, which is what brings up the notice. The
    // answers are scripted by hand because LoadPrinterSettings opens the set-up itself, and run()
    // would open another one.
    r.SlipPrinterWindows = -1;
    rt::putFixed(r.SlipPrinterWindowsName, QStringLiteral("Weg,Standard,lokal"));
    ASSERT_TRUE(writeWinPar(r));
    core::CloseWinPar();
    ASSERT_TRUE(core::OpenWinPar());
    auto& script = tp.interaction();
    script.expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Unbekannter Spielschein-Drucker"), 0);
    // Abbrechen in the set-up brings the notice back.
    script.expectDialog(QString::fromLatin1(SlipPrinterForm::kDialogName), [](const platform::Prompt& p) {
        std::any_cast<SlipPrinterForm*>(p.context)->esc();
        return platform::Reply{1, {}, false};
    });
    // The stored printer is still gone after the first set-up was cancelled, so the notice
    // returns. This second round ends with a printer that exists, and the load can finish.
    script.expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Unbekannter Spielschein-Drucker"), 0);
    script.expectDialog(QString::fromLatin1(SlipPrinterForm::kDialogName), [](const platform::Prompt& p) {
        auto* f = std::any_cast<SlipPrinterForm*>(p.context);
        // The printer that is gone is not offered. The list holds the two installed ones, and the
        // selection falls to row 0.
        EXPECT_EQ(f->controls().get("lstPrinters", ControlProp::Value).toInt(), 0);
        EXPECT_EQ(f->controls().items("lstPrinters"), QStringList({QStringLiteral("Testdrucker an lokal"),
                                                                   QStringLiteral("PDF-Datei an lokal")}));
        f->clickPrinter(1);
        f->ok();
        return platform::Reply{0, {}, true};
    });
    printing::LoadPrinterSettings();
    EXPECT_TRUE(script.allConsumed()) << script.pending().toStdString();
    // The notice had to be answered twice, but the program goes on, since the second set-up stored
    // a usable printer.
    EXPECT_FALSE(core::state().ProgramEnding);
    EXPECT_EQ(rt::getTrimmedText(readWinPar().SlipPrinterWindowsName, 40), "PDF-Datei,Standard,lokal");
}

// ---- the test print -------------------------------------------------------------------------------

TEST_F(PrinterSetup, TheTestPrintMarksTheCornersOfTheGridInEveryGame) {
    load(slipRecord("EPSLQ"));
    core::State& c = core::state();
    c.GameSelected = true;
    const struct {
        bool linear;
        QList<int> row;
    } cases[] = {{false, {1, 7, 22, 28, 43, 49}}, {true, {1, 10, 20, 30, 40, 49}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.linear);
        c.LinearGridLayout = k.linear;
        run<SlipPrinterForm>(2, [this, &c, &k](SlipPrinterForm& f) {
            // The slip printer asks for the slip; Abbrechen there leaves the games as filled.
            tp.interaction().expectMessage(QStringLiteral("Druckersteuerung Lottoscheindrucker"),
                                           QStringLiteral("einlegen"), 1);
            f.testPrint();
            // The rows count from 1, so six numbers need seven entries. Without this check the
            // loop below could read past the end.
            ASSERT_GE(c.TicketRows.size(), 7u);
            for (int g = 1; g <= c.MaxTipsPerTicket; ++g) {
                QList<int> row;
                // The first index is the place of the number in the game and the second is the
                // game, so the loop gathers one game across six rows.
                for (int i = 1; i <= 6; ++i) row << c.TicketRows[size_t(i)][size_t(g)];
                EXPECT_EQ(row, k.row) << g;
            }
            EXPECT_EQ(c.GamesPerTicket, c.MaxTipsPerTicket);
            EXPECT_FALSE(core::state().ListOutputMode);
            // Refusing the slip cancels the test print alone: the flag is back at -1 and the
            // dialog goes on. The esc that follows sets it to 0, which is why it is raised again
            // before the next case.
            EXPECT_EQ(c.ContinueFlag, -1);
            f.esc();
        });
        c.ContinueFlag = -1;
    }
}

// The golden file was made by this code; the marks are counted independently below.
TEST_F(PrinterSetup, TheTestPrintOnAnEpsonGoesOutAsItsGoldenByteStream) {
    load(slipRecord("EPSLQ"));
    core::State& c = core::state();
    c.GameSelected = true;
    c.LinearGridLayout = false;
    c.CrFormFeed = QStringLiteral("\f\r");  // as the start sets it
    run<SlipPrinterForm>(2, [this](SlipPrinterForm& f) {
        // Button 0 confirms the slip, so this time the bytes are sent. They are collected under
        // the port's name without the colon, LPT2 for the LPT2: of the record.
        tp.interaction().expectMessage(QStringLiteral("Druckersteuerung Lottoscheindrucker"),
                                       QStringLiteral("einlegen"), 0);
        f.testPrint();
        f.esc();
    });
    const QByteArray out = tp.ports().bytes(QStringLiteral("LPT2"));
    // Init code first, the slip ejected at the end; six marks in every game of the slip.
    EXPECT_TRUE(out.startsWith(QByteArray("\x1b@"))) << out.toHex(' ').toStdString();
    EXPECT_TRUE(out.endsWith(QByteArray("\f\r"))) << out.toHex(' ').toStdString();
    // In Nordrhein-Westfalen a game is one line of the slip: the same six marks on every line.
    const qsizetype from = out.indexOf(QByteArray("\x1b$"));
    // Cuts out the line from that position to its line end, with 2 added so that CR and LF are
    // part of it. Counting this whole piece in the stream finds each game that is printed with the
    // same positions and marks.
    const QByteArray game = out.mid(from, out.indexOf(QByteArray("\r\n"), from) + 2 - from);
    EXPECT_EQ(game.count('X'), 6) << game.toHex(' ').toStdString();
    EXPECT_EQ(out.count(game), c.MaxTipsPerTicket);

    const QString goldenPath =
        QStringLiteral(NUMARIS_SOURCE_DIR "/tests/printing/golden/test_print_epslq.prn");
    QFile golden(goldenPath);
    // With the variable set, the file is written from the current output and then compared with
    // itself. Such a run proves only the checks above, so a rewritten file has to be looked at
    // before it is kept.
    if (qEnvironmentVariableIsSet("NUMARIS_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly)) {
        golden.write(out);
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath.toStdString();
    // Compared as hex text, so that a difference in control bytes can be read in the failure
    // message.
    EXPECT_EQ(out.toHex(' '), golden.readAll().toHex(' '));
}

TEST_F(PrinterSetup, NoKombiPlusTestPrintFromBuiltInPatterns) {
    load(slipRecord("EPSLQ"));
    core::State& c = core::state();
    c.GameSelected = true;
    // These two flags together describe Kombi-Plus play from the built-in patterns, and the
    // country has no slips for it. The country's name is set because it appears in the text of the
    // notice.
    systems::state().KombiPlusPlayFlag = true;
    c.PatternSystemFlag = true;
    c.CountryName = QStringLiteral("Nordrhein-Westfalen");
    QStringList notice;
    // The notice comes while the dialog is open.
    tp.interaction().expectDialog(QString::fromLatin1(SlipPrinterForm::kDialogName),
                                  [&c](const platform::Prompt& p) {
                                      auto* f = std::any_cast<SlipPrinterForm*>(p.context);
                                      // The log is cleared directly before the call, so the empty
                                      // worker list after it speaks for this test print and not
                                      // for the opening of the dialog.
                                      shell::standInLog().clear();
                                      f->testPrint();
                                      EXPECT_TRUE(shell::standInWorkers().isEmpty());
                                      EXPECT_EQ(c.ContinueFlag, -1);
                                      f->esc();
                                      return platform::Reply{1, {}, false};
                                  });
    // Queued after the dialog, because the notice comes up while the dialog's handler is running.
    // The lines are copied out and compared at the end, when both prompts have been used up.
    tp.interaction().expect(platform::PromptKind::Message, [&notice](const platform::Prompt& p) {
        notice = p.lines;
        EXPECT_EQ(p.title, "HINWEIS");
        return platform::Reply{1, {}, false};
    });
    printing::ShowPrinterSetup(2);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(
        notice,
        QStringList({QString::fromUtf8("Für Nordrhein-Westfalen gibt es keine Kombi-Plus-Schein(e)!"),
                     QStringLiteral("Diese Systeme werden auf Normal- oder Systemscheine umgesetzt.")}));
}

// ---- the list printer dialog ----------------------------------------------------------------------

core::WinParRecord listRecord(const char* type) {
    core::WinParRecord r = countryWinParRecord(10);
    rt::putFixed(r.ListPrinterType, QString::fromLatin1(type));
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT1:"));
    r.ListPrinterLeftMargin = 4;
    r.ListPrinterWidth = 76;
    r.ListPrinterLength = 60;
    return r;
}

TEST_F(PrinterSetup, TheListDialogShowsTheCodeFieldsOnlyForOther) {
    core::WinParRecord r = listRecord("OTHER");
    rt::putFixed(r.ListPrinterInitCodes, esc("@") + QChar(1));
    rt::putFixed(r.ListPrinterBoldCodes, esc("G"));
    // A backslash in the stored bytes would be mistaken for the start of an escape once it is
    // shown as text. The dialog therefore writes it as \092, its own code, and a\b appears as
    // a\092b.
    rt::putFixed(r.ListPrinterNormalCodes, QStringLiteral("a\\b"));
    load(r);
    const QStringList fields{"InitText", "InitValue", "BoldValue", "NormalValue", "OptionFrame"};
    run<ListPrinterForm>(1, [&](ListPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        EXPECT_EQ(t.caption(QString()), "Druckersteuerung Systemdrucker");
        // The focus depends on the printer type: the first code field where the codes can be
        // edited, otherwise the left margin.
        f.activate();
        EXPECT_EQ(f.focus, "InitValue");
        for (const QString& n : fields) EXPECT_TRUE(t.visible(n)) << n.toStdString();
        EXPECT_EQ(text(t, "InitValue"), "\\027@\\001");
        EXPECT_EQ(text(t, "BoldValue"), "\\027G");
        EXPECT_EQ(text(t, "NormalValue"), "a\\092b");
        EXPECT_EQ(text(t, "LeftValue"), "4");
        EXPECT_EQ(text(t, "WidthValue"), "76");
        EXPECT_EQ(text(t, "LengthValue"), "60");
        f.clickPrinter(rowOf(QStringLiteral("EPSLQ")));
        for (const QString& n : fields) EXPECT_FALSE(t.visible(n)) << n.toStdString();
        f.clickPrinter(rowOf(QStringLiteral("OTHER")));
        for (const QString& n : fields) EXPECT_TRUE(t.visible(n)) << n.toStdString();
        f.esc();
    });
    load(listRecord("EPSLQ"));
    run<ListPrinterForm>(1, [&](ListPrinterForm& f) {
        f.activate();
        EXPECT_EQ(f.focus, "LeftValue");
        for (const QString& n : fields) EXPECT_FALSE(f.controls().visible(n)) << n.toStdString();
        f.esc();
    });
}

TEST_F(PrinterSetup, EnterDownAndUpMoveBetweenTheListDialogsFields) {
    using core::keys::Down;
    using core::keys::Enter;
    using core::keys::Up;
    const struct {
        const char* type;
        const char* from;
        int16_t key;
        const char* to;  // "" the key is typed
    } cases[] = {
        {"OTHER", "InitValue", Enter, "BoldValue"},
        {"OTHER", "NormalValue", Down, "LeftValue"},
        {"OTHER", "LeftValue", Up, "NormalValue"},
        {"OTHER", "LengthValue", Enter, "OkButton"},
        {"OTHER", "WidthValue", '5', ""},
        // Without the code fields Up goes past their place to the printer kind.
        {"EPSLQ", "LeftValue", Up, "PrinterTypeOption(1)"},
        {"EPSLQ", "WidthValue", Down, "LengthValue"},
    };
    // The two types give different chains of fields. From the left margin, Up goes to NormalValue
    // for OTHER, but that field is hidden for EPSLQ and the focus goes to the printer kind
    // instead.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " " + k.from);
        load(listRecord(k.type));
        run<ListPrinterForm>(1, [&k](ListPrinterForm& f) {
            f.activate();
            // Activating the form has already set a focus. It is cleared so that a key that is
            // just typed, such as 5, can be seen to leave it empty.
            f.focus.clear();
            EXPECT_EQ(f.fieldKey(QString::fromLatin1(k.from), k.key), QString::fromLatin1(k.to));
            EXPECT_EQ(f.focus, QString::fromLatin1(k.to));
            f.esc();
        });
    }
    // Leaving the margin field by Enter checks it as leaving it by mouse does.
    load(listRecord("EPSLQ"));
    run<ListPrinterForm>(1, [](ListPrinterForm& f) {
        f.fieldFocus(QStringLiteral("LeftValue"));
        // The margin 90 is larger than the record's width of 76, so the check on leaving the field
        // sets it to 2. The key moves the focus first, and the check comes with the separate call
        // for the lost focus.
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("90"));
        EXPECT_EQ(f.fieldKey(QStringLiteral("LeftValue"), core::keys::Enter), QStringLiteral("WidthValue"));
        f.fieldLostFocus(QStringLiteral("LeftValue"));
        EXPECT_EQ(text(f.controls(), "LeftValue"), "2");
        f.esc();
    });
}

TEST_F(PrinterSetup, TheSlipDialogsKeysAndStatusTexts) {
    using core::keys::Down;
    using core::keys::Enter;
    using core::keys::Up;
    load(slipRecord("EPSLQ"));
    run<SlipPrinterForm>(2, [](SlipPrinterForm& f) {
        // The mark field goes on to OK, and back past the boxes a port printer has no use for.
        EXPECT_EQ(f.fieldKey(QStringLiteral("MarkValue"), Enter), QStringLiteral("OkButton"));
        EXPECT_EQ(f.fieldKey(QStringLiteral("MarkValue"), Up), QStringLiteral("UseSmallFont"));
        EXPECT_EQ(f.fieldKey(QStringLiteral("MarkValue"), 'X'), QString());
        // The offset editor's fields move among themselves.
        f.clickMargins(0);
        EXPECT_EQ(f.fieldKey(QStringLiteral("LeftValue"), Down), QStringLiteral("TopValue"));
        EXPECT_EQ(f.fieldKey(QStringLiteral("TopValue"), Enter), QStringLiteral("VersatzOk"));
        // LeftValue is the editor's first field, so Up has nowhere to go and names the field
        // itself. The empty answer is kept for keys that are typed into the field.
        EXPECT_EQ(f.fieldKey(QStringLiteral("LeftValue"), Up), QStringLiteral("LeftValue"));
        f.versatzEsc();

        // Read through a lambda so that each check sees the caption as it is after the latest
        // hover.
        const auto status = [] { return core::state().OutputForm->StatusText.caption; };
        const struct {
            const char* control;
            const char* text;
        } hovers[] = {
            {"OkButton", "Durch Anklicken wird die Funktion oder Auswahl beendet."},
            {"EscButton", "Durch Anklicken wird die Funktion oder Auswahl abgebrochen."},
            {"TestButton", "Durch Anklicken wird ein Spielschein Testausdruck gestartet."},
            {"GameSelectButton",
             "Durch Anklicken wird kann die aktive Spielform geändert werden. (Normalspiel, Systemspiel)"},
        };
        for (const auto& h : hovers) {
            f.hover(QString::fromLatin1(h.control));
            EXPECT_EQ(status(), QString::fromUtf8(h.text)) << h.control;
        }
        core::state().DefaultStatusText = QStringLiteral("Bereit");
        // An empty control name means that the mouse has left the controls, and the default text
        // returns.
        f.hover(QString());
        EXPECT_EQ(status(), QStringLiteral("Bereit"));
        f.esc();
    });
}

TEST_F(PrinterSetup, AWidthBelowTheMarginResetsBoth) {
    load(listRecord("EPSLQ"));
    const struct {
        const char *left, *width, *leftAfter, *widthAfter;
    } cases[] = {
        {"90", "80", "2", "80"}, {"10", "80", "10", "80"}, {"5", "5", "5", "5"}, {"x", "-1", "2", "80"}};
    run<ListPrinterForm>(1, [&](ListPrinterForm& f) {
        for (const auto& k : cases) {
            for (const char* field : {"LeftValue", "WidthValue"}) {
                // Both fields are typed anew for each round, because the round before may have
                // reset them. Leaving either field has to give the same result.
                f.fieldChanged(QStringLiteral("LeftValue"), QString::fromLatin1(k.left));
                f.fieldChanged(QStringLiteral("WidthValue"), QString::fromLatin1(k.width));
                f.fieldLostFocus(QString::fromLatin1(field));
                EXPECT_EQ(text(f.controls(), "LeftValue"), k.leftAfter) << k.left << " " << field;
                EXPECT_EQ(text(f.controls(), "WidthValue"), k.widthAfter) << k.width << " " << field;
            }
        }
        f.esc();
    });
}

TEST_F(PrinterSetup, SwitchingToWindowsListsThePrintersAndTheirPage) {
    core::WinParRecord r = listRecord("OTHER");
    r.ListPrinterWindowsMarker = core::kMarkerValid;
    // The record holds a second set of page figures for Windows printers: 6, 70 and 66 against 4,
    // 76 and 60 for the port printer. Changing the kind of printer swaps the fields from one set
    // to the other.
    r.ListPrinterWindowsLeftMargin = 6;
    r.ListPrinterWindowsWidth = 70;
    r.ListPrinterWindowsLength = 66;
    load(r);
    run<ListPrinterForm>(1, [](ListPrinterForm& f) {
        const core::ControlTable& t = f.controls();
        EXPECT_TRUE(t.enabled("IfControl(0)"));
        f.clickKind(true);
        EXPECT_EQ(t.items("lstPrinters"), QStringList({QStringLiteral("Testdrucker an lokal"),
                                                       QStringLiteral("PDF-Datei an lokal")}));
        EXPECT_TRUE(t.checked("PrinterTypeOption(0)"));
        for (const char* n : {"IfControl(0)", "IfControl(1)", "IfControl(2)", "InterfaceFrame"})
            EXPECT_FALSE(t.enabled(n)) << n;
        for (const char* n : {"InitValue", "OptionFrame", "Options"}) EXPECT_FALSE(t.visible(n)) << n;
        EXPECT_EQ(text(t, "LeftValue"), "6");
        EXPECT_EQ(text(t, "WidthValue"), "70");
        EXPECT_EQ(text(t, "LengthValue"), "66");
        // Back to a port printer: the Windows printer's codes show in the notation.
        f.clickKind(false);
        f.clickPrinter(rowOf(QStringLiteral("OTHER")));
        EXPECT_EQ(text(t, "BoldValue"), "\\027B");
        EXPECT_EQ(text(t, "NormalValue"), "\\027N");
        // The kind is changed back once more before OK, so the stored printer is the second row of
        // the Windows list and not a row of the port printers.
        f.clickKind(true);
        f.clickPrinter(1);
        f.ok();
    });
    const core::WinParRecord stored = readWinPar();
    EXPECT_EQ(stored.ListPrinterWindows, -1);
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterWindowsName, 40), "PDF-Datei,Standard,lokal");
    EXPECT_EQ(state().ListPrinterDisplayName, "PDF-Datei an lokal");
}

TEST_F(PrinterSetup, OkStoresTheTypedListCodesAsBytes) {
    core::WinParRecord r = listRecord("EPSLQ");
    rt::putFixed(r.SlipPrinterBoldCodes, QStringLiteral("\\027G"));
    load(r);
    const QByteArray before = readFile(QStringLiteral("WINPAR.DAT"));
    run<ListPrinterForm>(1, [](ListPrinterForm& f) {
        f.clickPrinter(rowOf(QStringLiteral("OTHER")));
        f.fieldChanged(QStringLiteral("InitValue"), QStringLiteral("\\027@"));
        f.esc();
    });
    EXPECT_EQ(readFile(QStringLiteral("WINPAR.DAT")), before);
    core::state().ContinueFlag = -1;  // as the next command starts

    run<ListPrinterForm>(1, [](ListPrinterForm& f) {
        f.clickPrinter(rowOf(QStringLiteral("OTHER")));
        // The spaces around the entry are trimmed, and the rest is decoded to ESC @ ESC 6. As in
        // the slip codes, three digits make the byte and the 6 after them is a character of its
        // own.
        f.fieldChanged(QStringLiteral("InitValue"), QStringLiteral(" \\027@\\0276 "));
        f.fieldChanged(QStringLiteral("BoldValue"), QStringLiteral("\\027E"));
        // The record has room for 70 characters, so the 300 typed here are cut to that length
        // without spilling into the field behind it.
        f.fieldChanged(QStringLiteral("NormalValue"), QString(300, u'A'));
        f.clickPort(1);
        f.fieldChanged(QStringLiteral("LeftValue"), QStringLiteral("3"));
        f.fieldChanged(QStringLiteral("LengthValue"), QStringLiteral("99999999"));
        f.ok();
    });
    const core::WinParRecord stored = readWinPar();
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterType, 6), "OTHER");
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterInitCodes, 70), esc("@") + esc("6"));
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterBoldCodes, 70), esc("E"));
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterNormalCodes, 70), QString(70, u'A'));
    EXPECT_EQ(rt::getTrimmedText(stored.ListPrinterPort, 5), "LPT2:");
    EXPECT_EQ(stored.ListPrinterLeftMargin, 3);
    EXPECT_EQ(stored.ListPrinterLength, 32767);  // bounded to the record's field
    // The slip printer's codes keep their notation.
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterBoldCodes, 70), "\\027G");
    EXPECT_EQ(state().BoldOnCode, esc("E"));
}

TEST_F(PrinterSetup, TheSlipPrinterItemOfTheSettingsMenuOpensTheSlipDialog) {
    load(slipRecord("EPSLQ"));
    bool running = false;
    run<SlipPrinterForm>(0, [&running](SlipPrinterForm& f) {
        // The flag is copied while the dialog is open, since it is down again by the time run()
        // returns. Both values are checked afterwards.
        running = core::state().PrinterSetupRunning;
        // The record starts with LPT2:, so LPT1: in the file shows that a dialog opened from the
        // menu also saves.
        f.clickPort(0);
        f.ok();
    });
    EXPECT_TRUE(running);
    EXPECT_FALSE(core::state().PrinterSetupRunning);
    EXPECT_EQ(rt::getTrimmedText(readWinPar().SlipPrinterPort, 5), "LPT1:");
}

}  // namespace
}  // namespace numaris::test
