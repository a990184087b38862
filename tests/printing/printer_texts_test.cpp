// The printer error lines and the progress box text.
#include <gtest/gtest.h>

#include "core/printer_message.h"
#include "core/progress_text.h"
#include "core/state.h"
#include "print_fixture.h"
#include "shell/program_end.h"

namespace numaris::test {
namespace {

// Checks the German texts that core::GetPrinterStateText and core::ShowProgressText leave in the
// shared core::state(), and for the progress box also its geometry and what is drawn on a
// recording surface. The tests set flags in the global states, call the function, then compare
// MessageLines, the output parameters and the recorded text runs. Because those flags outlive a
// call, the order of steps inside a test matters: a later call sees what an earlier one set.
class PrinterTexts : public PrintFixture {};

TEST_F(PrinterTexts, EveryErrorRowForBothKindsOfPrinter) {
    struct Case {
        int error;
        bool windows;
        QStringList lines;
    };
    // With ListPrinterViaWindows off the printer is named with its port, with it on by name alone.
    // The table relies on this for error 71, where the flag also selects a different hint in the
    // third line.
    const QString port = QStringLiteral("Drucker: Epson (LPT1:)");
    const QString win = QStringLiteral("Drucker: Epson");
    const std::vector<Case> cases = {
        {24, false, {QString()}},
        {27, false, {QStringLiteral("Kein Papier im ") + port}},
        {57, false, {port + QStringLiteral(" nicht eingeschaltet")}},
        {68, true, {win + QStringLiteral(" nicht verfügbar")}},
        {71,
         false,
         {port + QStringLiteral(" nicht bereit"), QString(),
          QStringLiteral("Sie sollten die Druckerüberwachung ausschalten '(MODE LPT1,,B)'.")}},
        {71,
         true,
         {win + QStringLiteral(" nicht bereit"), QString(),
          QStringLiteral("Sie sollten das 'Zeitlimit' des Druckers in der Druckersteuerung erhöhen.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        printing::state().ListPrinterViaWindows = c.windows;
        core::state().MessageLines[1] = QStringLiteral("alt");
        int16_t count = 0;
        core::GetPrinterStateText(c.error, QStringLiteral("LPT1:"), QStringLiteral("Slipper"),
                                  QStringLiteral("Epson"), count);
        // A wrong count has to stop the test here, since the loop below uses count to index
        // c.lines. MessageLines counts from 1 and c.lines from 0, hence the i + 1.
        ASSERT_EQ(count, c.lines.size());
        for (int i = 0; i < count; ++i) EXPECT_EQ(core::state().MessageLines.at(i + 1), c.lines[i]);
    }
    // The slip printer when it is selected.
    printing::state().SlipPrinterSelected = true;
    int16_t count = 0;
    // ListPrinterViaWindows is still true from the last table row, yet the port is expected in the
    // text: the selected slip printer is shown as name and port in this mode too. The name now
    // comes from the third argument instead of the fourth.
    core::GetPrinterStateText(68, QStringLiteral("LPT2:"), QStringLiteral("Slipper"), QStringLiteral("Epson"),
                              count);
    EXPECT_EQ(core::state().MessageLines.at(1), QStringLiteral("Drucker: Slipper (LPT2:) nicht verfügbar"));

    // A printer never shows as an empty name: a port without a type is named by the port, and with
    // neither the text says that none is set up.
    printing::state().SlipPrinterSelected = false;
    struct Named {
        bool windows;
        const char* port;
        const char* name;
        const char* line;
    } named[] = {
        {false, "", "", "Drucker: (kein Drucker eingerichtet) nicht verfügbar"},
        {true, "", "", "Drucker: (kein Drucker eingerichtet) nicht verfügbar"},
        {false, "LPT1:", "", "Drucker: LPT1: nicht verfügbar"},
        {true, "", "PDF-Datei", "Drucker: PDF-Datei nicht verfügbar"},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.line);
        printing::state().ListPrinterViaWindows = n.windows;
        core::GetPrinterStateText(68, QString::fromUtf8(n.port), QString(), QString::fromUtf8(n.name), count);
        EXPECT_EQ(core::state().MessageLines.at(1), QString::fromUtf8(n.line));
    }
}

TEST_F(PrinterTexts, AnUnknownErrorIsReportedAsAProgramError) {
    // The hook is global. An empty one lets the call return so that ProgramEnding can be checked,
    // and it is removed again at the end of the test.
    shell::setProgramEndHook([] {});
    // The expected message must be registered before the call that raises it.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Epson (LPT1:)-Fehler 52"), 0);
    int16_t count = 0;
    core::GetPrinterStateText(52, QStringLiteral("LPT1:"), QString(), QStringLiteral("Epson"), count);
    EXPECT_TRUE(core::state().ProgramEnding);
    shell::setProgramEndHook(nullptr);
}

// Gives the tests a progress box on a 6000 by 1200 recording surface inside a 9000 by 6000 form,
// the sizes from which the expected centred positions are worked out.
class ProgressText : public PrintFixture {
  protected:
    ProgressText() {
        box.box.surface = std::make_shared<platform::RecordingSurface>(6000, 1200);
        box.box.height = 1200;
        box.formWidth = 9000;
        box.formHeight = 6000;
        box.hasButton = true;
    }
    platform::RecordingSurface& surface() {
        // The cast holds only while the box keeps the RecordingSurface that the constructor put
        // there.
        return static_cast<platform::RecordingSurface&>(*box.box.surface);
    }
    core::ProgressBox box;
};

TEST_F(ProgressText, GenerationTextsCountPatternAndPlaces) {
    QString what = QStringLiteral("Spielreihen"), label, pattern;
    core::ShowProgressText(box, rt::Currency::fromInt(1234), what, label, pattern);
    const core::State& c = core::state();
    EXPECT_EQ(c.MessageLines.at(1), QStringLiteral("Spielreihen generiert."));
    EXPECT_EQ(c.MessageLines.at(2), QStringLiteral("Generiere Spiel ") + QString(6, QLatin1Char(' ')) +
                                        QStringLiteral(" von ") + QStringLiteral(" 1.234"));
    EXPECT_EQ(what, QStringLiteral(" 1.234"));
    EXPECT_EQ(label, QStringLiteral("Generiere Spiel "));
    EXPECT_EQ(pattern, QStringLiteral("@@@@@@"));
    EXPECT_EQ(c.ProgressBoxTexts.Label, label);

    platform::RecordingSurface& s = surface();
    // The box width follows the first line plus four blanks, not the second line. The tolerance of
    // 1 allows for the box storing whole numbers.
    const double width = s.textWidth(QStringLiteral("Spielreihen generiert.    "));
    EXPECT_NEAR(box.box.width, width, 1);
    EXPECT_EQ(box.box.left, (9000 - box.box.width) / 2);
    EXPECT_EQ(box.box.top, (6000 - 1200) / 2);
    EXPECT_TRUE(box.box.inFront && box.box.visible);
    EXPECT_EQ(box.button.caption, QStringLiteral("&Abbrechen"));
    EXPECT_EQ(box.button.top, 4 * 230);
    ASSERT_EQ(s.page(0).runs.size(), 2u);
    const platform::TextRun& line1 = s.page(0).runs[0];
    const platform::TextRun& line2 = s.page(0).runs[1];
    EXPECT_DOUBLE_EQ(line1.y, 50);
    EXPECT_NEAR(line1.x, (box.box.width - s.textWidth(line1.text)) / 2, 0.01);
    EXPECT_EQ(line2.text, c.MessageLines.at(2));  // nothing to trim
    EXPECT_DOUBLE_EQ(line2.y, 280);
    EXPECT_EQ(c.XplainCurrentY, 280);
    EXPECT_NEAR(c.XplainCurrentX, line2.x + s.textWidth(label), 1);

    // A redraw shows the same lines in the same place and computes nothing.
    const auto before = s.page(0).runs;
    const int32_t left = box.box.left;
    core::state().RedrawMode = true;
    // Changing the message line shows that a redraw does not read it: the recorded runs must still
    // carry the old text. There must also be two runs, not four, so the earlier ones may not
    // remain on the page.
    core::state().MessageLines[1] = QStringLiteral("etwas anderes");
    QString w2 = QStringLiteral("x"), l2, p2;
    core::ShowProgressText(box, rt::Currency::fromInt(5), w2, l2, p2);
    core::state().RedrawMode = false;
    EXPECT_EQ(w2, QStringLiteral("x"));
    EXPECT_EQ(l2, label);
    ASSERT_EQ(s.page(0).runs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(s.page(0).runs[i].text, before[i].text);
        EXPECT_DOUBLE_EQ(s.page(0).runs[i].x, before[i].x);
        EXPECT_DOUBLE_EQ(s.page(0).runs[i].y, before[i].y);
    }
    EXPECT_EQ(box.box.left, left);
}

TEST_F(ProgressText, HalvoDuplicateAndFilterVariants) {
    core::State& c = core::state();
    struct Case {
        const char* name;
        bool halvo;
        bool duplicates;
        int16_t commandId;
        QString line1;
        QString label;
    };
    // For the Halvo rows the command id decides the wording; the duplicates row is chosen by its
    // flag with command id 0. The 3 in the bank numbers text comes from BankNumberCount, set
    // below.
    const std::vector<Case> cases = {
        {"sum", true, false, 6029, QStringLiteral("Häufigkeit der verwendeten Zahlen wird aufsummiert."),
         QStringLiteral("Summiere Spiel ")},
        {"bank numbers", true, false, 6027,
         QStringLiteral("Spielreihen werden auf 3 Filter-Zahl(en) geprüft."), QStringLiteral("Prüfe Spiel ")},
        {"cross sums", true, false, 6026, QStringLiteral("Spielreihen werden auf Filter-Quersummen geprüft."),
         QStringLiteral("Prüfe Spiel ")},
        {"duplicates", false, true, 0, QStringLiteral("Tipps geprüft."), QStringLiteral("Vergleiche Spiel ")},
    };
    core::state().BankNumberCount = 3;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.HalvoSystemActive = k.halvo;
        c.DuplicateSearch = k.duplicates;
        core::state().CommandId = k.commandId;
        // The box is shared by all rows and a Halvo row leaves it at 1430, which is 1200 plus one
        // line of 230. Starting again from 1200 keeps the expected heights independent of the row
        // before.
        box.box.height = 1200;
        QString what = QStringLiteral("Tipps"), label, pattern;
        core::ShowProgressText(box, rt::Currency::fromInt(7), what, label, pattern);
        EXPECT_EQ(c.MessageLines.at(1), k.line1);
        EXPECT_EQ(label, k.label);
        EXPECT_EQ(what, QStringLiteral(" 7"));
        EXPECT_EQ(pattern, QStringLiteral("@@"));
        // The Halvo box grows by a line and its button sits a line lower.
        EXPECT_EQ(box.box.height, k.halvo ? 1430 : 1200);
        EXPECT_EQ(box.button.top, (k.halvo ? 5 : 4) * 230);
    }
}

TEST_F(ProgressText, FiltersMakeTheBoxWider) {
    QString what = QStringLiteral("Tipps"), label, pattern;
    core::ShowProgressText(box, rt::Currency::fromInt(10), what, label, pattern);
    const int32_t plain = box.box.width;
    core::state().QualitativeFiltersOn = true;
    what = QStringLiteral("Tipps");
    core::ShowProgressText(box, rt::Currency::fromInt(10), what, label, pattern);
    EXPECT_EQ(box.box.width, plain + 2000);
    // Not in a Halvo command.
    core::state().NotHalvoSystem = false;
    what = QStringLiteral("Tipps");
    core::ShowProgressText(box, rt::Currency::fromInt(10), what, label, pattern);
    EXPECT_EQ(box.box.width, plain);
}

}  // namespace
}  // namespace numaris::test
