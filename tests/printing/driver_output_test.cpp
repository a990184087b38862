// Lines through a printer driver: bold runs, page breaks, options of the job, the real PDF printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/state.h"
#include "print_fixture.h"
#include "shell/print_job.h"
#include "shell/printer_output.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using shell::BeginPrintJob;
using shell::EndPrintJob;

// Holds just text and weight. The defaulted comparison lets a whole vector of expected runs be
// checked in one EXPECT_EQ, with positions left out.
struct Piece {
    QString text;
    bool bold = false;
    bool operator==(const Piece&) const = default;
};

// The runs of one page without the blanks the job prints at its start.
std::vector<Piece> pieces(const platform::RecordedPage& page, double y) {
    // The recorded runs keep their printing order, so the result can be compared with an expected
    // list. An y at which nothing was printed gives an empty vector.
    std::vector<Piece> out;
    // The height is matched with an exact double comparison, so the caller has to arrive at y by
    // the same steps as the printer, adding one LineHeight per line. A run that is exactly one
    // blank is dropped, while a blank inside a longer run such as "eins " stays.
    for (const platform::TextRun& r : page.runs)
        if (r.y == y && r.text != QStringLiteral(" ")) out.push_back(Piece{r.text, r.bold});
    return out;
}

class DriverOutput : public PrintFixture {
  protected:
    // The printer is chosen in the constructor, before a test body runs, because BeginPrintJob has
    // to find the driver printer already set up.
    DriverOutput() { useWindowsPrinter(); }
};

TEST_F(DriverOutput, BoldCodesBecomeBoldRunsFromTheMargin) {
    BeginPrintJob();
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    EXPECT_TRUE(core::state().GraphicOutput);
    const shell::State& s = shell::state();
    ASSERT_GT(s.LineHeight, 0);
    ASSERT_GT(s.CharWidth, 0);
    // The literal is split after \x1b because B is a hexadecimal digit: written in one piece, the
    // escape would read on and swallow it.
    line(
        QStringLiteral("eins \x1b"
                       "Bzwei\x1b"
                       "n drei"));
    line(QStringLiteral("vier"));
    const auto& job = tp.printers().jobs()[0];
    const auto& runs = job.page(0).runs;
    // The pointers refer to the recording itself, so they are collected after both lines are out.
    // Printing more while they are in use could move the runs they point to.
    std::vector<const platform::TextRun*> words;
    for (const auto& r : runs)
        if (r.text != QStringLiteral(" ")) words.push_back(&r);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[0]->text, QStringLiteral("eins "));
    EXPECT_FALSE(words[0]->bold);
    // Text starts two character widths from the left. With a CharWidth of 100 the first word would
    // stand at x = 200, and "vier" on the next line has to come back to the same place.
    EXPECT_DOUBLE_EQ(words[0]->x, 2.0 * s.CharWidth);
    EXPECT_EQ(words[1]->text, QStringLiteral("zwei"));
    EXPECT_TRUE(words[1]->bold);
    EXPECT_EQ(words[2]->text, QStringLiteral(" drei"));
    EXPECT_FALSE(words[2]->bold);
    EXPECT_DOUBLE_EQ(words[1]->y, words[0]->y);
    EXPECT_GT(words[1]->x, words[0]->x);
    EXPECT_GT(words[2]->x, words[1]->x);
    EXPECT_EQ(words[3]->text, QStringLiteral("vier"));
    // One call of line() moves down by exactly one LineHeight, however many runs the line was cut
    // into.
    EXPECT_DOUBLE_EQ(words[3]->y, words[0]->y + s.LineHeight);
    EXPECT_DOUBLE_EQ(words[3]->x, 2.0 * s.CharWidth);
    EXPECT_FALSE(words[3]->bold);
    EndPrintJob(0);
    EXPECT_TRUE(job.recording->ended);
}

TEST_F(DriverOutput, CodesAreCleanedBeforeTheRunsAreCut) {
    const QString on = QStringLiteral(
                      "\x1b"
                      "B"),
                  off = QStringLiteral(
                      "\x1b"
                      "n");
    // Builds off w0 on w1 off w2 and so on up to w29. Every word gets a code in front, so weight
    // changes at each word and 30 separate runs are due: even numbers plain, odd ones bold. The
    // off before w0 has nothing to end and must leave no trace.
    QString many;
    std::vector<Piece> manyRuns;
    for (int i = 0; i < 30; ++i) {
        const QString word = QStringLiteral("w%1").arg(i);
        many += (i % 2 ? on : off) + word;
        manyRuns.push_back(Piece{word, i % 2 == 1});
    }
    struct Case {
        const char* name;
        QString text;
        std::vector<Piece> runs;
    };
    // Where codes cancel out or have no effect, the text on both sides has to merge into a single
    // run. For a, on, off, b the expected list is one plain "ab", not "a" and "b" with the same
    // weight.
    const std::vector<Case> cases = {
        {"on then off is nothing bold",
         QStringLiteral("a") + on + off + QStringLiteral("b"),
         {{"ab", false}}},
        {"a doubled on counts once",
         on + on + QStringLiteral("x") + off + QStringLiteral("y"),
         {{"x", true}, {"y", false}}},
        {"stray offs vanish", QStringLiteral("a") + off + QStringLiteral("b") + off + off, {{"ab", false}}},
        {"carriage returns go", QStringLiteral("a\rb"), {{"ab", false}}},
        {"a code at the end opens nothing",
         QStringLiteral("x") + on + QStringLiteral("y") + off,
         {{"x", false}, {"y", true}}},
        {"more than twenty runs all print", many, manyRuns},
    };
    BeginPrintJob();
    const auto& job = tp.printers().jobs()[0];
    // The start of the job leaves a blank run on the page, and the first line is printed at that
    // same height. That is why y can be taken from the last run here, and why pieces() has to
    // filter blanks. Without such a run, back() would be undefined.
    double y = job.page(0).runs.back().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line(c.text);
        EXPECT_EQ(pieces(job.page(0), y), c.runs);
        // Advances in step with the printer, so each case looks at its own line only and earlier
        // cases stay out of the comparison.
        y += shell::state().LineHeight;
    }
    EndPrintJob(0);
}

TEST_F(DriverOutput, APageEndingLineIsPrintedAndStartsThePage) {
    BeginPrintJob();
    // The flag is raised just for the line that carries the form feed and lowered before "Kopf",
    // which goes out as an ordinary line.
    core::state().ControlCodeWrite = true;
    shell::WriteOutputLine(QStringLiteral("Fuss") + core::state().CrFormFeed);
    core::state().ControlCodeWrite = false;
    line(QStringLiteral("Kopf"));
    const auto& job = tp.printers().jobs()[0];
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.page(0).textLines().join(u'/').contains(QStringLiteral("Fuss")))
        << job.page(0).textLines().join(u'/').toStdString();
    // The whole page is compared, so neither a rest of the form feed nor an empty line may come
    // before "Kopf".
    EXPECT_EQ(job.page(1).textLines(), QStringList{QStringLiteral("Kopf")});
    EndPrintJob(0);
}

TEST_F(DriverOutput, FormFeedStartsAPageAndPrintsNothing) {
    BeginPrintJob();
    line(QStringLiteral("Seite 1"));
    core::state().ControlCodeWrite = true;
    shell::WriteOutputLine(core::state().CrFormFeed);
    core::state().ControlCodeWrite = false;
    const auto& job = tp.printers().jobs()[0];
    // The form feed alone opens the second page, before anything is written to it. That page has
    // no runs, not even a blank.
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.page(1).runs.empty());
    // A forced end is a page break on a driver printer too.
    pageBegun();
    // The argument -1 asks for the forced end, which takes the count from 2 to 3. The other tests
    // pass 0.
    EndPrintJob(-1);
    EXPECT_EQ(job.pageCount(), 3);
}

TEST_F(DriverOutput, JobOptionsFontsAndPaperBins) {
    printing::State& p = printing::state();
    BeginPrintJob();
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    // The options are recorded per job. These values belong to a list job and are the contrast for
    // the slip job below. The jobs are indexed afresh each time, as a reference to one might not
    // outlive the start of another.
    EXPECT_EQ(tp.printers().jobs()[0].options.paperBin, 2);
    EXPECT_EQ(tp.printers().jobs()[0].options.orientation, 1);
    EXPECT_EQ(tp.printers().jobs()[0].options.printQuality, -4);
    EXPECT_EQ(tp.printers().jobs()[0].documentName, QStringLiteral("Gewinnliste"));
    EndPrintJob(0);

    // A system slip with double feed takes bin 1, landscape and the slip font.
    p.SlipPrinterViaWindows = true;
    p.SlipPrinterIndex = 0;
    p.SlipLandscapeOn = true;
    p.SlipDoubleFeedOn = true;
    p.SlipBoldOn = true;
    core::state().PrintCommandMode = true;
    // Decides the bin while double feed stays on: true gives bin 1 here, false gives bin 2 in the
    // third job.
    systems::state().SystemPlayFlag = true;
    p.SlipPrinterSelected = true;
    BeginPrintJob();
    ASSERT_EQ(tp.printers().jobs().size(), 2u);
    EXPECT_EQ(tp.printers().jobs()[1].options.paperBin, 1);
    EXPECT_EQ(tp.printers().jobs()[1].options.orientation, 2);
    ASSERT_NE(shell::state().Printer, nullptr);
    EXPECT_TRUE(shell::state().Printer->fontBold());
    EXPECT_DOUBLE_EQ(shell::state().Printer->fontSize(), 10);
    EndPrintJob(0);

    // Without the system it is bin 2.
    systems::state().SystemPlayFlag = false;
    // Set again before the job starts, so that this case does not depend on what the previous job
    // left in the flag.
    p.SlipPrinterSelected = true;
    BeginPrintJob();
    EXPECT_EQ(tp.printers().jobs()[2].options.paperBin, 2);
    EndPrintJob(0);
}

TEST_F(DriverOutput, APrinterIndexOutsideTheListIsNotAvailable) {
    printing::state().ListPrinterIndex = 999;
    // The message has to be announced before BeginPrintJob, which asks for it while it runs.
    // Afterwards no job may be recorded or marked open, and ContinueFlag at 0 stops the running
    // command.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Testdrucker nicht verfügbar"), 1);
    BeginPrintJob();
    EXPECT_TRUE(tp.printers().jobs().empty());
    EXPECT_EQ(core::state().PrintJobOpen, 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(DriverOutput, ADriverFailureIsReportedOnce) {
    BeginPrintJob();
    // Switched on after the job has begun, so the opening succeeds and only the printing of lines
    // fails.
    tp.printers().failPrints(platform::printer_error::DeviceIO);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Drucker: Testdrucker nicht eingeschaltet"), 0);
    line(QStringLiteral("a"));
    line(QStringLiteral("b"));
    // Two lines failed, but the user was asked once: the second failure stays silent.
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    // The failure does not close the job. Once the device works again, "c" lands in the same
    // recording, and the lost "a" is not printed later.
    tp.printers().failPrints(0);
    line(QStringLiteral("c"));
    EndPrintJob(0);
    const QStringList lines = tp.printers().jobs()[0].recording->allTextLines();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("c")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("a")));
}

}  // namespace
}  // namespace numaris::test
