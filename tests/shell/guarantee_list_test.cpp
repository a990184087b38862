// The printed list of the guarantee systems, from small fixture files.
#include "shell/guarantee_list.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "printing/print_fixture.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "systems/guarantee_file.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

// The literal is split in two because E is a hex digit: written in one piece, "\x1bE" would be
// read as a single longer escape. The same holds for the F below.
const QByteArray kOn(
    "\x1b"
    "E");
const QByteArray kOff(
    "\x1b"
    "F");

// Prints a list with the settings made here and compares the bytes at the port, or the text at the
// driver printer.
class GuaranteeList : public PrintFixture {
  protected:
    GuaranteeList() {
        core::State& c = core::state();
        c.TodayText = QStringLiteral("27.12.26");
        c.ListPageLength = 16;  // 8 lines under the heading of 5
        core::state().CommandTime = QStringLiteral("10:00");
        core::state().CommandTitle = QStringLiteral("Liste Garantiesysteme drucken");
        // Latin-1 maps each byte to one character, so the escape codes reach the port unchanged.
        printing::state().BoldOnCode = QString::fromLatin1(kOn);
        printing::state().BoldOffCode = QString::fromLatin1(kOff);
    }
    // A bold line as it appears at the port: the line end comes after the code that switches bold
    // off.
    static QByteArray bold(const QByteArray& b) { return kOn + b + kOff + "\r\n"; }
    // Prints the document and then checks that the shared state is back as other commands expect
    // it. Since the checks sit here, they also hold after an empty file, a junk file and an abort.
    void run() {
        shell::PrintTextDocument(0);
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_FALSE(printing::state().SlipPrinterSelected);
        EXPECT_FALSE(systems::state().GarFamilyName);
        EXPECT_FALSE(systems::state().SystemFamilyName);
        EXPECT_TRUE(core::state().TicketHeadVisible);
        EXPECT_EQ(core::state().ListLeftMargin, 2);
        EXPECT_EQ(core::state().PrintJobOpen, 0);
    }
};

TEST_F(GuaranteeList, WinsysBreaksOnlyAtItsFormFeeds) {
    // Code page 850 bytes: "ä" is 0x84, byte 0xB4 is a box joint.
    ASSERT_TRUE(writeFile(
        "winsys.txt", "Seite 1\r\nSystem A\r\nZeile \xb4 \x84\r\n\x0c\r\nSeite 2\r\nSystem B\r\n\x0c\r\n"));
    // The first two lines of each page are expected in bold and the third plain. Each form feed
    // line of the file comes out as "\f\r", and the OEM bytes pass through unchanged.
    run();
    EXPECT_EQ(port(), bold("Seite 1") + bold("System A") + "Zeile \xb4 \x84\r\n\f\r" + bold("Seite 2") +
                          bold("System B") + "\f\r")
        << "the last form feed is not ejected again";

    // Without a form feed at the end the last page is ejected with a plain form feed.
    tp.ports().clear();
    ASSERT_TRUE(writeFile("winsys.txt", "Seite 1\r\nSystem A\r\nZeile\r\n"));
    run();
    EXPECT_EQ(port(), bold("Seite 1") + bold("System A") + "Zeile\r\n\f\r");
}

TEST_F(GuaranteeList, GarsysGoesFirstWithBoldBlocksAndPagesOfItsOwn) {
    ASSERT_TRUE(writeFile("WINSYS.TXT", "Seite 1\r\n"));
    QByteArray garsys;
    // Each block has 3 head lines and 9 numbered ones, 12 in all. With 8 lines to a page that
    // makes 8 and 4, so two pages per block and four for the file.
    for (int block = 1; block <= 2; ++block) {
        garsys += "Bankzahlen " + QByteArray::number(block) + "\r\nGarantie 3er\r\nReihen 12\r\n";
        for (int i = 1; i <= 9; ++i) garsys += "Zeile " + QByteArray::number(block * 100 + i) + "\r\n";
    }
    ASSERT_TRUE(writeFile("GARSYS.TXT", garsys));
    run();
    const QByteArray out = port();
    EXPECT_FALSE(out.contains(bold("Seite 1"))) << "the WINSYS list is not printed";
    // Three bold lines from each "Bankzahlen" line on.
    for (const char* b : {"Bankzahlen 1", "Garantie 3er", "Reihen 12", "Bankzahlen 2"})
        EXPECT_TRUE(out.contains(bold(b))) << b;
    // Bold has to end after the third line of a block, so no numbered line may follow the code
    // that switches it on.
    EXPECT_FALSE(out.contains(kOn + "Zeile"));
    // Every page starts with the heading; block 2 begins a page of its own, and the long block
    // breaks at the page length.
    const QList<QByteArray> pages = out.split('\f');
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains("Bankzahlen 1"));
    // Splitting at four form feeds gives five pieces. The last is only what follows the final
    // feed, has no heading, and is left out.
    for (int i = 0; i + 1 < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pages[i].contains("Verf\x81gbare Garantiesysteme")) << pages[i].toStdString();
    }
    const int block2 = static_cast<int>(out.indexOf("Bankzahlen 2"));
    const int lastFeed = static_cast<int>(out.lastIndexOf('\f', block2));
    // The text between the last form feed before block 2 and the block itself. Only the heading
    // may stand there.
    const QByteArray beforeBlock2 = out.mid(lastFeed, block2 - lastFeed);
    EXPECT_FALSE(beforeBlock2.contains("Zeile")) << "block 2 opens its page";
    EXPECT_EQ(pages.size() - 1, 4) << out.toStdString();  // two pages per block, the last one ejected
}

TEST_F(GuaranteeList, DriverPrinterGetsTheOemTextConverted) {
    useWindowsPrinter();
    // The port gets these bytes as they are, but the driver needs text: 0x84 becomes "ä", the
    // joint 0xB4 a "+", and 0xC4 stays a horizontal line.
    ASSERT_TRUE(writeFile("WINSYS.TXT", "Seite 1\r\nZ\x84hler \xb4 \xc4\r\n"));
    run();
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const QStringList lines = tp.printers().jobs()[0].recording->allTextLines();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Zähler + ─"))) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.join("|").contains("Seite 1"));
}

TEST_F(GuaranteeList, TheShippedListPrintsTheBuiltInSystems) {
    // Puts the list in place itself, where the other tests write a small file. The heading checked
    // below is the one that also appears over GARSYS.TXT.
    ASSERT_TRUE(systems::InstallGuaranteeSystemList());
    run();
    const QByteArray out = port();
    EXPECT_TRUE(out.contains(bold("Garantiesysteme ohne Bankzahlen (Lotto 6 aus 49)"))) << out.toStdString();
    EXPECT_TRUE(out.contains("VEW 12"));
    EXPECT_TRUE(out.contains("Verf\x81gbare Garantiesysteme"));
}

TEST_F(GuaranteeList, WithoutAListANoticeAndNothingPrinted) {
    // Cleared because the fixture has already set this title. Otherwise the last check could not
    // tell whether the menu item fills it in.
    core::state().CommandTitle.clear();
    tp.interaction().expectMessage("HINWEIS", "Liste der Garantiesysteme 'GARSYS.TXT' nicht vorhanden!", 0);
    shell::RunMenuItem("Spielmode", 8);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().CommandTitle, "Liste Garantiesysteme drucken");  // the item's caption
}

TEST_F(GuaranteeList, EmptyBinaryAndLongLinesPrintWhatTheyCan) {
    ASSERT_TRUE(writeFile("WINSYS.TXT", QByteArray()));
    run();
    // An empty file may give no output at all or a single ejected page; both are accepted.
    EXPECT_TRUE(port().isEmpty() || port() == "\f\r");
    tp.ports().clear();
    QByteArray junk(3000, 'x');
    // The length 5 is given because the bytes begin with a zero, at which a plain literal would
    // end. The text around them forms lines of 3000 and 20000 characters, which must come out
    // uncut.
    junk += QByteArray("\x00\x01\xff\x0c\x1b", 5) + "\n" + QByteArray(20000, '\xb4');
    ASSERT_TRUE(writeFile("WINSYS.TXT", junk));
    run();
    EXPECT_TRUE(port().startsWith(QByteArray(3000, 'x')));
    EXPECT_TRUE(port().contains(QByteArray(20000, '\xb4')));
}

TEST_F(GuaranteeList, AnAbortEndsThePagesPrintedSoFar) {
    QByteArray text;
    for (int i = 0; i < 5; ++i) text += "Zeile\r\n";
    ASSERT_TRUE(writeFile("WINSYS.TXT", text));
    // The flag is raised before printing starts, so the question comes before the first line and
    // no "Zeile" reaches the port.
    core::state().BreakFlag = -1;
    tp.interaction().expectMessage("", "abbrechen?", 0);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_FALSE(port().contains("Zeile"));
}

}  // namespace
}  // namespace numaris::test
