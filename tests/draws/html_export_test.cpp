/*
 * Runs the HTML result export against a data folder that each test fills itself. A test writes a
 * history and a template, calls ExportHtmlResults and reads back the page and its copy, as raw
 * bytes where these must survive and as decoded text where wording counts. Expected messages have
 * to be queued before the call that shows them. The last tests check the text helpers, the shipped
 * histories and the visibility of the menu.
 */
#include "draws/html_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "core/game.h"
#include "core/slots.h"
#include "core/startup.h"
#include "core/state.h"
#include "draws/history_test_setup.h"
#include "draws/shipped_history.h"
#include "platform/setting_keys.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// GoogleTest builds a new fixture for each test, so the platform and the counter of program ends
// start afresh. The platform is a member and therefore stands before SetUp touches the state.
class HtmlExport : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterCountry(7);
        core::SelectGameForm(1, 1);
        test::makeCurrentWeek(126, 52);
        // Has to follow makeCurrentWeek, which sets the fake clock to the Saturday of the week.
        // The page's date line is checked against this Sunday at 10:30.
        tp.clock().set(QDateTime(QDate(2026, 12, 27), QTime(10, 30)));
        // The export ends the program through this hook. Counting the calls keeps the test process
        // alive and shows whether an export ran to its end.
        shell::programEndHooks().EndApplication = [this] { ++ended; };
        QDir().mkpath(templates());
        QDir().mkpath(web() + QStringLiteral("/BrenvikSystems/KAVENDO"));
    }
    static QString templates() { return rt::dataFolder() + QStringLiteral("/HTML/VORLAGEN"); }
    static QString web() { return rt::dataFolder() + QStringLiteral("/HTML/WEB"); }
    static QString page(char letter) {
        return web() + QStringLiteral("/BrenvikSystems/KAVENSRV/") + QChar::fromLatin1(letter) +
               QStringLiteral("RESULTS.HTM");
    }
    // The copy has the same file name as the page but lies directly in the web folder.
    static QString copy(char letter) {
        return web() + u'/' + QChar::fromLatin1(letter) + QStringLiteral("RESULTS.HTM");
    }
    // Creates the missing folders on the way. A failed open marks the test as failed but returns
    // only from this helper.
    static void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // The marker text tells a missing file from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Weeks 41 to 50 of 2026 in Österreich, draws in weeks 41, 46 and 50, payouts for the last two.
    static void austrianHistory() {
        // Replaces the country chosen in SetUp; the history fixture comes after it, so that its
        // files belong to the Austrian game. The tests read these files after the fixture object
        // is gone.
        test::enterCountry(17);
        core::SelectGameForm(1, 1);
        test::HistoryFixture h(126, 41, 126, 50);
        h.addDraw(126, 41, {7, 8, 9, 10, 11, 12, 13});
        h.addDraw(126, 46, {3, 11, 19, 27, 35, 44, 8});
        h.addDraw(126, 50, {1, 2, 13, 24, 40, 45, 30});
        // Amounts are in tenths, and a negative one marks a jackpot: -98765430 appears as
        // 9.876.543,00 with the word Jackpot, 1234565 as 123.456,50.
        h.addPayouts(126, 46, {-98765430, 1234565, 50000, 1000, 100, 0, 0});
        h.addPayouts(126, 50, {10000000, 500000, 40000, 2000, 200, 0, 0});
    }
    static QByteArray austrianTemplate() {
        QByteArray t = "<html><a name=\"Austria\"></a>Stand: #Datum#\r\n";
        t += "<!--#WEBBOTHEADER#-->\r\n";
        t += "Naechste: #ASZIEHUNG#\r\n#ASTIP#\r\n#ASRANGE#\r\n";
        // Ten numbers are offered for only three draws, so the test can see which placeholders are
        // filled and which stay.
        for (int i = 1; i <= 10; ++i)
            t += "#LASWEEK" + QByteArray::number(i).rightJustified(2, '0') + "#\r\n";
        for (int i = 1; i <= 10; ++i) t += "#ASWEEK" + QByteArray::number(i).rightJustified(2, '0') + "#\r\n";
        t += "Ergebnis der Ziehung: " + rt::toCp1252(QStringLiteral(" für Ziehung")) + "\r\n";
        // The length is given because the zero byte would otherwise end the string. 0x81 and 0x8D
        // have no character in code page 1252, so they would be at risk if the whole page were
        // decoded and encoded again.
        t += QByteArray("raw \x81\x8d\xff\x00 bytes\r\n", 17);
        t += "<!--#WEBBOTFOOTER#--></html>";
        return t;
    }
    test::TestPlatform tp;
    int ended = 0;
};

}  // namespace

TEST_F(HtmlExport, TheAustrianPageHasItsWeeksRoundsAndSunday) {
    austrianHistory();
    put(templates() + QStringLiteral("/ARESULTS.HTM"), austrianTemplate());
    put(web() + QStringLiteral("/BrenvikSystems/KAVENDO/HEADER.HTM"),
        "<div>Kopf</div><!Ignore Start>intern<!Ignore End>");
    put(web() + QStringLiteral("/BrenvikSystems/KAVENDO/FOOTER.HTM"), "<div>Fuss</div>");
    draws::ExportHtmlResults(2);
    EXPECT_EQ(ended, 1);
    // The argument 2 writes the A page alone.
    EXPECT_FALSE(QFile::exists(page('D')));
    EXPECT_FALSE(QFile::exists(page('C')));
    const QByteArray bytes = read(page('A'));
    ASSERT_NE(bytes, "<missing>");
    EXPECT_EQ(read(copy('A')), bytes);
    const QString text = rt::fromCp1252(bytes);
    // Three weeks with a draw: three blocks; the other block numbers stay.
    for (const char* p : {"#ASWEEK01#", "#ASWEEK02#", "#ASWEEK03#", "#LASWEEK03#"})
        EXPECT_FALSE(text.contains(QLatin1String(p))) << p;
    // Blocks are numbered by draws and not by weeks: the history spans ten weeks, yet number 4
    // already finds no draw.
    EXPECT_TRUE(text.contains(QStringLiteral("#ASWEEK04#")));
    EXPECT_TRUE(text.contains(QStringLiteral("#LASWEEK04#")));
    EXPECT_EQ(text.count(QStringLiteral(" (Ohne Gewähr)")), 3);
    EXPECT_EQ(text.count(QStringLiteral("Noch keine Gewinnquoten vorhanden")),
              1 + 3);  // week 41 and the lottery
    EXPECT_TRUE(text.contains(QStringLiteral("für Runde 50/26")) ||
                text.contains(QStringLiteral("für Runde 50/26")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("Runden von 41/26: Sonntag, 11.10.26 bis 50/26: Sonntag, 13.12.26")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sonntag")));
    // The template's own wording changes too: its " für Ziehung" outside the placeholders becomes
    // " für Runde" on this page.
    EXPECT_TRUE(text.contains(QStringLiteral(" für Runde\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("für Ziehung")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stand: Sonntag, den 27.12.26, 10:30")));
    // The jackpot of week 46 in red, its absolute amount.
    EXPECT_TRUE(text.contains(QStringLiteral("<font COLOR=\"#FF0000\"> 9.876.543,00 ÖS Jackpot</font>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Klasse 2:    123.456,50 ÖS")));
    // Header without its ignored part, footer as it is; bytes outside the placeholders kept.
    EXPECT_TRUE(bytes.contains("<div>Kopf</div>\r\n"));
    // The text between the two ignore marks is dropped together with the marks.
    EXPECT_FALSE(bytes.contains("intern"));
    EXPECT_FALSE(bytes.contains("WEBBOTHEADER"));
    EXPECT_TRUE(bytes.contains("<div>Fuss</div></html>"));
    EXPECT_TRUE(bytes.contains(QByteArray("raw \x81\x8d\xff\x00 bytes\r\n", 17)));
    // The tips of the next draw: one line per game of the ticket.
    EXPECT_EQ(text.count(QStringLiteral("<B>Spiel ")), core::state().GamesPerTicket);
    EXPECT_FALSE(text.contains(QStringLiteral("#ASTIP#")));
    EXPECT_FALSE(text.contains(QStringLiteral("#ASZIEHUNG#")));

    // Read as a browser would: the drawn numbers and payouts are those of the files.
    QTextDocument doc;
    // Parsing resolves entities and tags, so these checks hold for what a reader sees, however the
    // page spells it.
    doc.setHtml(text);
    const QString plain = doc.toPlainText();
    EXPECT_TRUE(plain.contains(QStringLiteral(" 1, 2,13,24,40,45"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral(" 3,11,19,27,35,44"))) << plain.toStdString();
    // The first payout of week 50, stored as 10000000 tenths.
    EXPECT_TRUE(plain.contains(QStringLiteral("1.000.000,00 ÖS")));
    EXPECT_TRUE(plain.contains(QStringLiteral("Zurück zum Anfang")));
}

TEST_F(HtmlExport, APageThatHoldsTheHeaderKeepsItsMarker) {
    austrianHistory();
    put(web() + QStringLiteral("/BrenvikSystems/KAVENDO/HEADER.HTM"), "<div>Kopf</div>");
    // The header's text already stands in the template, so the marker must not bring it in a
    // second time. The week placeholder shows that the rest of the page is still processed.
    put(templates() + QStringLiteral("/ARESULTS.HTM"), "<div>Kopf</div><!--#WEBBOTHEADER#-->#ASWEEK01#");
    draws::ExportHtmlResults(2);
    const QByteArray bytes = read(page('A'));
    EXPECT_TRUE(bytes.startsWith("<div>Kopf</div><!--#WEBBOTHEADER#-->")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("#ASWEEK01#"));
}

TEST_F(HtmlExport, AMissingTemplateLeavesTheOldPageAndCopyAsTheyWere) {
    austrianHistory();
    put(page('A'), "old page \x81");
    put(copy('A'), "old copy");
    tp.interaction().expectMessage("FEHLER", "ARESULTS.HTM", 0);
    draws::ExportHtmlResults(2);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(read(page('A')), "old page \x81");
    EXPECT_EQ(read(copy('A')), "old copy");
    // A missing template is reported, yet the run still goes on to its end.
    EXPECT_EQ(ended, 1);
}

TEST_F(HtmlExport, FolderSettingsThatPointNowhereAreNamed) {
    tp.settings().setValue(platform::keys::HtmlTemplateFolder, QStringLiteral("/nirgendwo/vorlagen"));
    tp.interaction().expectMessage("FEHLER", "/nirgendwo/vorlagen", 0);
    draws::ExportHtmlResults(0);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // Here the export stops before its end, unlike with a missing template file.
    EXPECT_EQ(ended, 0);
    // A relative path with parent steps is turned down as well, with a message that speaks of the
    // Vorlagen-Ordner.
    tp.settings().setValue(platform::keys::HtmlTemplateFolder, QStringLiteral("..\\..\\etc"));
    tp.interaction().expectMessage("FEHLER", "Vorlagen-Ordner", 0);
    draws::ExportHtmlResults(0);
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST_F(HtmlExport, TheCopyGoesToTheConfiguredCopyFolderOnly) {
    austrianHistory();
    const QString other = rt::dataFolder() + QStringLiteral("/SPIEGEL");
    QDir().mkpath(other);
    tp.settings().setValue(platform::keys::HtmlCopyFolder, other);
    put(templates() + QStringLiteral("/ARESULTS.HTM"), "#ASRANGE#");
    // Has the same name as page and copy but lies in neither of their folders, so it must not be
    // touched.
    put(rt::dataFolder() + QStringLiteral("/HTML/ARESULTS.HTM"), "stays");
    draws::ExportHtmlResults(2);
    EXPECT_EQ(read(other + QStringLiteral("/ARESULTS.HTM")), read(page('A')));
    EXPECT_FALSE(QFile::exists(copy('A')));
    EXPECT_EQ(read(rt::dataFolder() + QStringLiteral("/HTML/ARESULTS.HTM")), "stays");
}

TEST_F(HtmlExport, TemplatesOfAnyContentAreProcessedOrRefused) {
    austrianHistory();
    QByteArray binary(70000, '\0');
    // 131 is odd, so every run of 256 bytes holds each byte value once, zero and the unassigned
    // characters included.
    for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 131) & 0xFF);
    binary.insert(5000, "#ASWEEK01#");
    put(templates() + QStringLiteral("/ARESULTS.HTM"), binary);
    draws::ExportHtmlResults(2);
    const QByteArray bytes = read(page('A'));
    EXPECT_FALSE(bytes.contains("#ASWEEK01#"));
    EXPECT_TRUE(bytes.startsWith(binary.left(5000)));
    // The placeholder is ten characters long, so the bytes from 5010 on must follow the inserted
    // block unchanged, just as the first 5000 stand before it.
    EXPECT_TRUE(bytes.endsWith(binary.mid(5010)));
    // Too large to build in memory: refused with the message, the page stays.
    QFile big(templates() + QStringLiteral("/ARESULTS.HTM"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Setting the size is enough, as the content does not matter for the refusal.
    ASSERT_TRUE(big.resize(17 * 1024 * 1024));
    big.close();
    tp.interaction().expectMessage("FEHLER", "ARESULTS.HTM", 0);
    draws::ExportHtmlResults(2);
    EXPECT_EQ(read(page('A')), bytes);
}

TEST_F(HtmlExport, InsertedTextsAreEscaped) {
    core::state().CurrencyName = QStringLiteral("A&B");
    EXPECT_EQ(draws::htmlMoney(12345), QByteArray("     1.234,50 A&amp;B"));
    // Amounts are right-aligned to thirteen characters. Five tenths have no whole part, which
    // stays blank instead of showing a zero: ten blanks and ",50".
    EXPECT_EQ(draws::htmlMoney(-5),
              QByteArray("<font COLOR=\"#FF0000\">          ,50 A&amp;B Jackpot</font>"));
    EXPECT_EQ(draws::htmlText(QStringLiteral("<Lotto & \"Glück\">")),
              rt::toCp1252(QStringLiteral("&lt;Lotto &amp; &quot;Glück&quot;&gt;")));
    // The cut runs from the start mark to the first end mark after it; a further end mark is plain
    // text.
    EXPECT_EQ(draws::headerPart("a<!Ignore Start>b<!Ignore End>c<!Ignore End>d"),
              QByteArray("ac<!Ignore End>d"));
    // Without an end mark nothing is cut, so the header stays whole.
    EXPECT_EQ(draws::headerPart("a<!Ignore Start>b"), QByteArray("a<!Ignore Start>b"));
}

TEST_F(HtmlExport, AFreshDataFolderGivesSaturdayBlocksWithoutPayouts) {
    ASSERT_TRUE(draws::InstallShippedHistories());
    QByteArray t;
    // One set of ten placeholders for each of four letters; only those with S find draws in the
    // shipped histories, the others must stay.
    for (const char* g : {"S", "M", "A", "G"})
        for (int i = 1; i <= 10; ++i)
            t += QByteArray("#D") + g + "WEEK" + QByteArray::number(i).rightJustified(2, '0') + "#\r\n";
    t += "#DMZIEHUNG#\r\n";
    put(templates() + QStringLiteral("/DRESULTS.HTM"), t);
    core::state().HtmlExportCommand = true;  // as the menu command runs it: no notices
    draws::ExportHtmlResults(1);
    const QString text = rt::fromCp1252(read(page('D')));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("#DSWEEK01#"))) << text.left(2000).toStdString();
    for (const char* g : {"M", "A", "G"})
        EXPECT_TRUE(text.contains(QStringLiteral("#D%1WEEK01#").arg(QLatin1String(g)))) << g;
    const int blocks = int(text.count(QStringLiteral("Lotto am Samstag</font> für Ziehung")));
    EXPECT_GE(blocks, 1) << text.left(3000).toStdString();
    // Every block lacks its payouts once, and each SPIEL 77 line adds the same notice. Counting
    // those lines keeps the check right for blocks with and without the lottery.
    EXPECT_EQ(int(text.count(QStringLiteral("Noch keine Gewinnquoten vorhanden"))),
              blocks + int(text.count(QStringLiteral("SPIEL 77: <font"))));
    EXPECT_FALSE(text.contains(QStringLiteral("Klasse 1:")));
    // Without a Wednesday history the next Wednesday draw is that of the week current at the start.
    EXPECT_TRUE(text.contains(QStringLiteral("52/26: Mittwoch, 23.12.26"))) << text.right(300).toStdString();
}

TEST_F(HtmlExport, TheMenuIsOfferedOnlyInDeveloperMode) {
    for (const bool developer : {false, true}) {
        // The mode has to be set first, since SetStartupMenus derives the visibility from it on
        // each call.
        core::state().DeveloperMode = developer;
        core::SetStartupMenus();
        EXPECT_EQ(core::state().HtmlMenuVisible, developer);
    }
}
