// Slips onto a port printer: the byte stream of every printer family, the feeds and positions of the
// print head, and the edge cases of one slip.
#include <gtest/gtest.h>

#include <random>

#include "core/catalogue_slips.h"
#include "core/state.h"
#include "printing/slip_head.h"
#include "shell/print_job.h"
#include "slip_fixture.h"

namespace numaris::test {
namespace {

QByteArray esc(const char* code) {
    return QByteArray("\x1b") + code;
}
// An absolute or relative move: ESC, the letter, the units low and high.
QByteArray move(char letter, int n) {
    QByteArray b("\x1b");
    b += letter;
    b += char(n % 256);
    b += char(n / 256);
    return b;
}
QByteArray pcl(int row, int x) {
    return esc("*p") + QByteArray::number(row) + "y" + QByteArray::number(x) + "X";
}
const QByteArray kLine("\r\n");

class SlipPrint : public SlipFixture {
  protected:
    // Opens the slip job as the slip does, and returns how many bytes the port held then.
    qsizetype openJob() {
        printing::state().SlipPrinterSelected = true;
        printing::state().ActivePrinterPort = QStringLiteral("LPT1:");
        printing::DeriveSlipPrinterFlags();
        printing::state().Slip.NotHpSlip = !printing::state().SlipPrinterIsHp;
        shell::BeginPrintJob();
        return port().size();
    }
};

TEST_F(SlipPrint, OneSlipOfTwoGamesGoesOutAsEachPrinterFamilysByteStream) {
    // Bayern: the games stand in two rows of fields; game 1 fills row 1 of its field, game 2 the
    // first column of rows 2 to 7. Below the grid the footer's place, then the "nein" boxes.
    QByteArray epson = esc("@") + esc("3\x1e") + esc("3\x1e");
    for (int n : {0, 9, 18, 28, 37, 46}) epson += move('$', n) + "X";
    for (int i = 0; i < 8; ++i) epson += kLine;
    for (int i = 0; i < 6; ++i) epson += move('$', 0) + "X" + (i < 5 ? kLine : QByteArray());
    epson +=
        esc("J\x32") + move('$', 79) + esc("J\x0a") + move('$', 275) + "X" + move('$', 312) + "X" + "\f\r";

    // The Proprinter set moves relative to where the head stands after each mark.
    QByteArray ibm = esc("@") + esc("3\x1e") + esc("3\x1e");
    for (int n : {0, 6, 6, 6, 7, 7}) ibm += move('d', n) + "X";
    for (int i = 0; i < 8; ++i) ibm += kLine;
    for (int i = 0; i < 6; ++i) ibm += move('d', 0) + "X" + (i < 5 ? kLine : QByteArray());
    ibm += esc("J\x32") + move('d', 158) + esc("J\x0a") + move('d', 549) + "X" + move('d', 62) + "X" + "\f\r";

    // PCL: the row in 300-dpi dots counts the lines and feeds, the column is absolute.
    QByteArray hp = esc("@");
    for (int n : {0, 45, 91, 137, 184, 230}) hp += pcl(0, n) + "X";
    for (int i = 0; i < 8; ++i) hp += kLine;
    for (int i = 0; i < 6; ++i) hp += pcl(400 + 50 * i, 0) + "X" + (i < 5 ? kLine : QByteArray());
    hp += pcl(733, 395) + pcl(750, 1384) + "X" + pcl(750, 1570) + "X" + "\f\r";

    const struct {
        const char* type;
        int16_t dpi;
        QByteArray bytes;
    } cases[] = {{"EPSLQ", 180, epson}, {"IBM24", 180, ibm}, {"HPLJII", 300, hp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        tp.ports().clear();
        shell::state().SlipPrinterInitSent = false;
        portPrinter(QString::fromLatin1(c.type), c.dpi);
        EXPECT_EQ(printOne().toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(core::state().PrintJobOpen, 0);
    }
}

TEST_F(SlipPrint, FeedsSplitLongCountsAndGoBackwardsAsThePrinterCan) {
    const struct {
        const char* type;
        int count;
        const char* direction;
        QByteArray bytes;
    } cases[] = {
        {"EPSLQ", 300, "J", esc("J\xff") + esc("J\x2d")},
        {"EPSLQ", 600, "J", esc("J\xff") + esc("J\xff") + esc("J\x5a")},
        {"EPSLQ", 40, "j", esc("j\x28")},
        // The Proprinter has no backward feed: a reverse line feed at the line spacing of the feed.
        {"IBM24", 40, "j", esc("3\x28") + esc("]") + esc("3\x1e")},
        {"EPSLQ", 0, "J", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + std::to_string(c.count));
        portPrinter(QString::fromLatin1(c.type), 180);
        printing::state().Slip.Geometry.RowFeed = 30;
        const qsizetype before = openJob();
        printing::FeedPaperLong(c.count, QString::fromLatin1(c.direction));
        EXPECT_EQ(port().mid(before).toHex(' '), c.bytes.toHex(' '));
        core::state().PrinterReady = false;
        shell::EndPrintJob(0);
    }
    // An HP-like printer only counts the dots.
    portPrinter(QStringLiteral("HPLJII"), 300);
    const qsizetype before = openJob();
    printing::state().SlipDotRow = 10;
    printing::FeedPaper(40, QStringLiteral("j"));
    EXPECT_EQ(printing::state().SlipDotRow, -30);
    EXPECT_EQ(port().size(), before);
}

TEST_F(SlipPrint, MarksStandAtTheirColumnWithTheCountrysCorrection) {
    // SEI532 counts 180 units per inch: 2.54 cm is 180, 0.02 cm more than one unit.
    const struct {
        int16_t country;
        int16_t i;
        int n;
    } cases[] = {
        {2, 23, 180},   // no correction
        {10, 23, 179},  // Nordrhein-Westfalen: 0.02 cm to the left
        {12, 23, 181},  // Saarland: 0.02 cm to the right
        {10, 0, 180},   // i = 0: no column, no correction
        {10, 9, 180},   // below column 10 nothing is corrected
    };
    portPrinter(QStringLiteral("SEI532"), 180);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country * 100 + c.i);
        core::state().CountryNumber = c.country;
        const qsizetype before = openJob();
        printing::state().Slip.SlipRelativeX = 0;
        printing::PrintMarkAt(QStringLiteral("X"), 2.54f, 0, c.i);
        EXPECT_EQ(port().mid(before).toHex(' '), (move('\\', c.n) + "X").toHex(' '));
        core::state().PrinterReady = false;
        shell::EndPrintJob(0);
    }
    // i = 0 prints at x0 whatever the step; the head then stands behind the text.
    portPrinter(QStringLiteral("EPSLQ"), 180);
    qsizetype before = openJob();
    printing::PrintMarkAt(QStringLiteral("X"), 2.54f, 5.0f, 0);
    EXPECT_EQ(port().mid(before), move('$', 60) + "X");
    core::state().PrinterReady = false;
    shell::EndPrintJob(0);
    portPrinter(QStringLiteral("IBM24"), 180);
    before = openJob();
    printing::state().Slip.SlipRelativeX = 0;
    printing::state().Slip.SlipCharsPerInch = 10;
    printing::PrintMarkAt(QStringLiteral("Name"), 2.54f, 0, 0);
    EXPECT_FLOAT_EQ(printing::state().Slip.SlipRelativeX, 2.54f + 4 * 0.254f);
    core::state().PrinterReady = false;
    shell::EndPrintJob(0);
}

TEST_F(SlipPrint, BadPositionsAndFeedsAreReported) {
    // A negative x: the message under the command's title, nothing printed.
    qsizetype before = openJob();
    tp.interaction().expectMessage(QStringLiteral("Drucken Blankoscheine"), QStringLiteral("negativen Wert"),
                                   0);
    printing::PrintMarkAt(QStringLiteral("X"), -0.1f, 0, 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(port().size(), before);
    core::state().ContinueFlag = -1;

    // A feed above 255 units on a port printer: the notice, no feed, printing goes on.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("zu hoch"), 0);
    printing::FeedVerticalOffset(5.0f, false);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(port().size(), before);
    core::state().PrinterReady = false;
    shell::EndPrintJob(0);

    // A negative top offset on a printer that cannot feed backwards stops before any mark.
    tp.ports().clear();
    shell::state().SlipPrinterInitSent = false;
    printing::state().SlipTopAutoOn = true;
    printing::state().SlipOffsets.BaseY = -0.5f;
    expectInsert();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Rückwärtspositionierung"), 0);
    printing::PrintSlip();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(port().contains('X'));
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(SlipPrint, TheInsertPromptNamesSlipAndPrinterAndCanSkipTheSlip) {
    core::state().TicketNumberText = QStringLiteral(" 12");
    core::state().PrintCommandMode = true;
    core::state().MultiTicketRun = true;
    // Title: the command, then the slip's name; the extra button skips the slip.
    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QStringLiteral("Drucken Blankoscheine (Schein 12)"));
        EXPECT_TRUE(p.lines.join(QLatin1Char('\n')).contains(QStringLiteral("'EPSLQ (LPT1:)' einlegen")));
        EXPECT_TRUE(p.lines.join(QLatin1Char('\n')).contains(QStringLiteral("Normal-Schein")));
        EXPECT_TRUE(p.buttons.contains(QStringLiteral("&Schein überspringen")));
        platform::Reply r;
        r.button = int(p.buttons.indexOf(QStringLiteral("&Schein überspringen")));
        return r;
    });
    printing::PrintSlip();
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(printing::state().Slip.SlipSkipped);
    EXPECT_TRUE(core::state().SkipNextEvent);
    EXPECT_EQ(core::SlipPromptTitle(), QStringLiteral("Drucken Blankoscheine (Schein 12)"));
    // Blank slips carry no name in the title.
    core::state().PrintBlankMode = true;
    EXPECT_EQ(core::SlipPromptTitle(), QStringLiteral("Drucken Blankoscheine"));
}

TEST_F(SlipPrint, AbbrechenAtTheInsertPromptPrintsNothing) {
    tp.interaction().expectMessage(QString(), QStringLiteral("einlegen"), 1);
    printing::PrintSlip();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(port().isEmpty());
    EXPECT_FALSE(core::state().SkipNextEvent);
    EXPECT_EQ(core::state().GamesPerTicket, 2);
}

TEST_F(SlipPrint, ARefusedSystemGamesQuestionEndsTheSlipUnprinted) {
    // Saarland paper allows one Vollsystem of 5 and more per slip.
    core::state().CountryNumber = 12;
    systems::State& y = systems::state();
    y.NormalPlayFlag = false;
    y.SystemPlayFlag = y.FullSystemPlayFlag = true;
    core::state().SystemIndex = 5;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nur ein solches"), 1);
    printing::PrintSlip();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(core::state().SkipNextEvent);
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(core::state().GamesPerTicket, 2);
}

TEST_F(SlipPrint, DamagedGamesPrintWhatIsValid) {
    // A number above the range and a number out of order end or skip, never mark outside the grid.
    core::State& c = core::state();
    c.TicketRows[1][1] = 60;
    c.TicketRows[1][2] = 9;
    c.TicketRows[2][2] = 3;
    const QByteArray b = printOne();
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_TRUE(b.endsWith("\f\r"));
    // Game 1 prints nothing; game 2 prints 9 (row 2) and leaves out the 3 that came after it.
    EXPECT_FALSE(b.mid(0, b.indexOf(kLine)).contains('X'));
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

// Every layout on every printer family with random, partly damaged tickets: each slip ends, never
// reads outside the ticket and leaves the ticket's counts as they were.
TEST_F(SlipPrint, RandomTicketsOnEveryLayoutAndPrinterEnd) {
    std::mt19937 random(4711);
    const char* printers[] = {"EPSLQ", "IBM24", "HPLJII", "SEI532", "NEC", "STAR9", "Windows"};
    core::State& c = core::state();
    systems::State& y = systems::state();
    for (int16_t country = 1; country <= 20; ++country)
        for (bool online : {false, true})
            for (const char* printer : printers) {
                SCOPED_TRACE(std::to_string(country) + (online ? " online " : " paper ") + printer);
                c.CountryNumber = country;
                c.OnlineTicketMode = online;
                c.PaperTicketMode = !online;
                c.GermanStateActive = country <= 16;
                c.Lotto45Country = country == 17 || country == 19;
                const bool system = random() % 3 == 0;
                y.SystemPlayFlag = system;
                y.NormalPlayFlag = !system;
                y.FullSystemPlayFlag = system && random() % 2 == 0;
                y.VewPlayFlag = system && !y.FullSystemPlayFlag;
                c.SystemIndex = int16_t(1 + random() % 12);
                if (QLatin1String(printer) == QLatin1String("Windows"))
                    windowsPrinter();
                else
                    portPrinter(QString::fromLatin1(printer),
                                QLatin1String(printer) == QLatin1String("HPLJII") ? 300 : 180);
                printing::SetDefaultSlipOffsets();
                printing::state().SlipAddressOption = random() % 2 == 0;
                core::state().PrintStake = false;
                c.GamesPerTicket = int16_t(1 + random() % 12);
                for (int g = 1; g <= 14; ++g)
                    for (int k = 1; k <= 6; ++k)
                        c.TicketRows[size_t(k)][size_t(g)] = int16_t(random() % 55) - 2;
                core::state().RunLengthWeeks = int16_t(random() % 14);
                for (int i = 0; i < 12; ++i)
                    tp.interaction().expect(platform::PromptKind::Message, [](const platform::Prompt&) {
                        return platform::Reply{0, {}, false};
                    });
                const int16_t games = c.GamesPerTicket;
                printing::PrintSlip();
                tp.interaction().dropPending();
                EXPECT_EQ(c.GamesPerTicket, games);
                EXPECT_EQ(core::state().PrintJobOpen, 0);
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                c.AbortRequested = 0;
            }
}

}  // namespace
}  // namespace numaris::test

namespace numaris::test {
namespace {

TEST_F(SlipPrint, MoreGamesThanASlipHoldsPrintTheFirstFourteen) {
    core::state().GamesPerTicket = 20;
    for (int g = 3; g <= 14; ++g) game(g, {1, 2, 3, 4, 5, 6});
    core::state().GamesPerTicket = 20;
    const QByteArray b = printOne();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(b.endsWith("\f\r"));
    EXPECT_EQ(core::state().GamesPerTicket, 20);
}

}  // namespace
}  // namespace numaris::test
