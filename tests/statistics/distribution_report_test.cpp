// The distribution report (command 5013) over a small history and over the shipped history: the
// period dialog, the eighteen tables on the screen, the printer and in VERTEILG.TXT, the filter file
// and the interval file, and the run without a listing for the filter code.
#include "statistics/distribution_report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QVariantMap>

#include "core/calendar.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/menu.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;

// VERTEILG.TXT of the small history, screen pass (lines end in CR LF on disk).
const char* const kSmallReport = R"(                 Gewinnzahlen Verteilungsanalysen  ---  27.12.26 10:00
                Basis: 10 Ziehungen von 1/25 bis 10/25 (Ohne Zusatzzahl)

                              1. Verteilung der Quersummen

         0 -  49     50 -  99    100 - 149    150 - 199    200 - 249      >=250    
          0,0%        10,0%        70,0%        20,0%         0,0%         0,0%    


                        2. Verteilung der Endziffern-Quersummen

        0 - 14    15 - 19    20 - 24    25 - 29    30 - 34    35 - 39     >=40    
        10,0%      10,0%      10,0%      30,0%      30,0%      10,0%       0,0%   


                      3. Verteilung auf verschiedene 5-er Klassen

                          1      2      3      4      5      6   
                         0,0%   0,0%   0,0%  20,0%  10,0%  70,0% 


                             4. Verteilung auf 5-er Klassen

            1      2      3      4      5      6      7      8      9     10   
          13,3%  13,3%  10,0%  10,0%  11,7%   8,3%   8,3%   8,3%  10,0%   6,7% 


                      5. Verteilung auf verschiedene 8-er Klassen

                     1        2        3        4        5        6    
                    0,0%     0,0%     0,0%    20,0%    50,0%    30,0%  


                            6. Verteilung auf  8-er Klassen

                     1        2        3        4        5        6    
                   20,0%    18,3%    18,3%    13,3%    13,3%    16,7%  


                      7. Verteilung auf verschiedene 10-er Klassen

                         1        2        3        4        5    
                        0,0%     0,0%    10,0%    20,0%    70,0%  


                            8. Verteilung auf 10-er Klassen

                         1        2        3        4        5    
                       26,7%    20,0%    20,0%    16,7%    16,7%  


                    9. Anzahl von Zahlen aus vorhergehender Ziehung

                0        1        2        3        4        5        6    
              90,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  


                     10. Anzahl gleiche Endziffern in einer Ziehung

                         0        2        3        4        5    
                       30,0%    60,0%    10,0%     0,0%     0,0%  


                         11. Anzahl Mehrlinge in einer Ziehung

                     0        2        3        4        5        6    
                   60,0%    30,0%    10,0%     0,0%     0,0%     0,0%  


             12. Verteilung der Hohen/Tiefen Zahlen (Zahlen 1-24 und 25-49)

               0/6      1/5      2/4      3/3      4/2      5/1      6/0   
               0,0%     0,0%     0,0%    70,0%    20,0%    10,0%     0,0%  


                      13. Verteilung der Geraden/Ungeraden Zahlen

               0/6      1/5      2/4      3/3      4/2      5/1      6/0   
               0,0%    10,0%    10,0%    60,0%    10,0%    10,0%     0,0%  


                   14. Verteilung der Endziffernbereiche 0-4 und 5-9

               0/6      1/5      2/4      3/3      4/2      5/1      6/0   
               0,0%     0,0%    20,0%    50,0%    20,0%     0,0%    10,0%  


                              15. Verteilung der Favoriten

               0/6      1/5      2/4      3/3      4/2      5/1      6/0   
               0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  


                             16. Verteilung der Ausbleiber

               0/6      1/5      2/4      3/3      4/2      5/1      6/0   
               0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  


              17. Verteilung der Geraden/Ungeraden bei Hohen/Tiefen Zahlen

                 0/6      1/5      2/4      3/3      4/2      5/1      6/0   
          0/6    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          1/5    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          2/4    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          3/3    0,0%    10,0%    10,0%    40,0%     0,0%    10,0%     0,0%  
          4/2    0,0%     0,0%     0,0%    20,0%     0,0%     0,0%     0,0%  
          5/1    0,0%     0,0%     0,0%     0,0%    10,0%     0,0%     0,0%  
          6/0    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  

            Anteil der '2/4, 3/3, 4/2 - 2/4, 3/3, 4/2'-Kombinationen: 70,0%


             18. Verteilung der Endziffernbereiche bei Hohen/Tiefen Zahlen

                 0/6      1/5      2/4      3/3      4/2      5/1      6/0   
          0/6    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          1/5    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          2/4    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  
          3/3    0,0%     0,0%    20,0%    30,0%    20,0%     0,0%     0,0%  
          4/2    0,0%     0,0%     0,0%    20,0%     0,0%     0,0%     0,0%  
          5/1    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%    10,0%  
          6/0    0,0%     0,0%     0,0%     0,0%     0,0%     0,0%     0,0%  

            Anteil der '2/4, 3/3, 4/2 - 2/4, 3/3, 4/2'-Kombinationen: 90,0%
)";

// The screen shows the report without its empty lines; its first page ends before table 6.
QString firstScreenPage(const QString& report) {
    // Scans the text once. `in` opens the page at the title of table 1, so the two heading lines
    // of the file stay out, and the loop stops at the title of table 6.
    QStringList page;
    bool in = false;
    for (const QString& line : report.split(u'\n')) {
        const QString title = line.trimmed();
        if (title.startsWith(QLatin1String("1. "))) in = true;
        // The break stands before the append, so the title of table 6 does not get onto the page.
        // "16. " does not match, because the trimmed line must begin with the 6.
        if (title.startsWith(QLatin1String("6. "))) break;
        // The untrimmed line is tested: a line of blanks would be kept, and the lines keep their
        // indentation for the comparison with the screen.
        if (in && !line.isEmpty()) page << line;
    }
    return page.join(u'\n');
}

// Returns the record file so that a test can write to it directly; ForTheFilterCodeWithoutAListing
// overwrites record 1 with an empty one this way.
rt::RecordFile* openWeekFile() {
    return rt::FileTable::instance().open(tickets::kParFileNo, dataPath("LO49PARS.GER"), 250);
}

// The statistics range and both records rebuilt over the history's weeks.
void statisticsOver(int16_t firstYear, int16_t firstWeek, int16_t lastYear, int16_t lastWeek) {
    // The range is stored twice, as text and as numbers, and both forms have to name the same
    // weeks before the rebuild. Years count from 1900, so 125 is 2025 and 57 is 1957.
    auto& s = statistics::serviceState();
    s.StatisticsStartWeekText = QString::number(firstWeek);
    s.StatisticsStartYearText = core::recordYearText(firstYear);
    s.StatisticsEndWeekText = QString::number(lastWeek);
    s.StatisticsEndYearText = core::recordYearText(lastYear);
    s.StatisticsStartWeek = firstWeek;
    s.RangeStartYear = firstYear;
    s.StatisticsEndWeek = lastWeek;
    s.RangeEndYear = lastYear;
    statistics::RebuildStatistics();
    // Whatever the rebuild left in the flag, the test starts from -1, the value for going on; a
    // run that was broken off leaves 0.
    core::state().ContinueFlag = -1;
}

// Sets up country, game, current week and date for each test. period() and pages() only queue
// answers in tp.interaction(), so a test calls them before the command that asks, in the order in
// which the prompts will come: period dialog first, then the page waits.
class DistributionReport : public PrintFixture {
  protected:
    DistributionReport() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 52);
        core::State& c = core::state();
        c.GameSelected = true;
        // This date is printed in the first line of kSmallReport, so the comparison of the text
        // file depends on it.
        c.TodayText = QStringLiteral("27.12.26");
        // The report's window is built from these controls; pages() later takes box 0 of
        // OutputForm and reads the drawn lines back from it.
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
    }

    // Ten weeks of 2025 with fixed draws (the Zusatzzahl last).
    void smallHistory() {
        HistoryFixture h(125, 1, 125, 10);
        // The expected tables follow from these numbers. Week 1 sums to 66, the one draw in 50-99;
        // seven sums lie between 133 and 147, and weeks 8 and 9 give 163 and 157, hence 10, 70 and
        // 20 percent. No neighbouring weeks share one of their six numbers, so table 9 has 90,0%
        // under 0 and nothing else: the first draw has no predecessor. A changed number here moves
        // the percentages of kSmallReport.
        const std::array<uint8_t, 7> draws[] = {{1, 2, 3, 10, 20, 30, 40},    {5, 11, 17, 28, 36, 44, 2},
                                                {3, 9, 14, 22, 38, 49, 27},   {7, 8, 19, 25, 33, 41, 12},
                                                {2, 13, 24, 26, 35, 47, 6},   {4, 15, 21, 29, 31, 46, 39},
                                                {6, 12, 18, 27, 40, 42, 9},   {1, 16, 23, 32, 43, 48, 5},
                                                {10, 11, 20, 34, 37, 45, 14}, {8, 9, 21, 22, 39, 44, 3}};
        // Weeks count from 1 and the array from 0, hence w - 1.
        for (int16_t w = 1; w <= 10; ++w) h.addDraw(125, w, draws[w - 1]);
        // The order matters: the draws are in place and the files open before statisticsOver()
        // counts over them.
        openWeekFile();
        draws::OpenHistoryFiles(0);
        statisticsOver(125, 1, 125, 10);
        // Answers still queued from the setup are thrown away, so that allConsumed() in a test
        // speaks of the test's own expectations.
        tp.interaction().dropPending();
    }

    // The period dialog answered with these weeks and options (printer, screen, Zusatzzahl).
    void period(const QString& from, const QString& to, bool printer, bool screen, bool zusatz) {
        // The handler runs after period() has returned, so the weeks and options are captured by
        // value; `this` is captured to hand the dialog's lines to the test.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=, this](const platform::Prompt& p) {
            lines = p.lines;
            Reply r;
            r.accepted = true;
            // The three options are positional, in the order in which the dialog lists them:
            // printer, screen, Zusatzzahl.
            r.value = QVariantMap{{"weeks", QStringList{from, to}},
                                  {"options", QVariantList{printer, screen, zusatz}}};
            return r;
        });
    }
    // Every screen page's text lines, at most `count` pages.
    void pages(int count) {
        // Queues one answer per page wait. If the report shows fewer pages than `count`, the rest
        // stays pending and allConsumed() fails, so the number also checks the page count.
        for (int i = 0; i < count; ++i)
            tp.interaction().expect(PromptKind::PageWait, [this](const platform::Prompt&) {
                // The cast gives null for a surface that does not record; then only the separator
                // is stored and the comparison of the text fails instead of the test crashing
                // here.
                auto* box = dynamic_cast<platform::RecordingSurface*>(core::state().OutputForm->box(0));
                // The wait comes when a page is complete, so the last recorded page is the one now
                // on the screen.
                if (box) screen << box->page(box->pageCount() - 1).textLines();
                // Marks the end of a page; the first test cuts the list at the first such mark to
                // get page one alone.
                screen << QStringLiteral("--");
                core::state().WaitActive = false;
                return Reply{0, {}, true};
            });
    }
    static QString text() { return rt::fromCp1252(readFile(QStringLiteral("VERTEILG.TXT"))); }

    QStringList lines;   // of the period dialog
    // Grows with each page answered, whereas `lines` is replaced by each dialog.
    QStringList screen;  // of the screen pages
};

// Collects the numbered table titles from screen or printer text, in their order of appearance.
QStringList titles(const QString& text) {
    QStringList t;
    for (const QString& line : text.split(u'\n')) {
        const QString l = line.trimmed();
        // Rows of figures also begin with a digit, but they use a decimal comma ("10,0%") or a
        // slash ("0/6") and so lack the ". " of a title such as "1. Verteilung". The share lines
        // begin with a letter.
        if (!l.isEmpty() && l.at(0).isDigit() && l.contains(QStringLiteral(". "))) t << l;
    }
    return t;
}

// Follows one run from the dialog to everything it leaves behind: text file, screen pages, filter
// file, interval file and the restored window state.
TEST_F(DistributionReport, TheTextFileAndTheScreenOfASmallHistory) {
    smallHistory();
    period("1/25", "10/25", false, true, false);
    // One answer for each of the five screen pages; the period dialog is queued before them
    // because it is asked first.
    pages(5);
    statistics::RunStatistikMenu(12, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The period dialog offers the output and Zusatzzahl options.
    EXPECT_EQ(lines, (QStringList{"1/25", "10/25", "Ausgabe auf &Drucker", "Ausgabe auf Bildschi&rm",
                                  QString::fromUtf8("&Zusatzzahl berücksichtigen")}));
    // Read as raw bytes, so that the line ends and the column blanks are compared too.
    const QByteArray bytes = readFile(QStringLiteral("VERTEILG.TXT"));
    EXPECT_EQ(bytes, QByteArray(kSmallReport).replace("\n", "\r\n"));
    // Both halves must be false. The second makes the first meaningful: if the working directory
    // were the data folder, the file would be found there for a good reason.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("VERTEILG.TXT"))) ||
                 QDir::current().absolutePath() == rt::dataFolder())
        << "never in the launch folder";
    // Five screen pages; the first as shown, all eighteen tables in order.
    const QString shown = screen.join(u'\n');
    // The part of the list before the first "--" is page one, compared with tables 1 to 5 of the
    // expected text without its empty lines.
    EXPECT_EQ(screen.mid(0, screen.indexOf(QStringLiteral("--"))).join(u'\n'),
              firstScreenPage(QString::fromLatin1(kSmallReport)));
    const QStringList t = titles(shown);
    // An ASSERT, because the loop below indexes eighteen entries.
    ASSERT_EQ(t.size(), 18) << shown.toStdString();
    for (int i = 0; i < 18; ++i)
        EXPECT_TRUE(t[i].startsWith(QString::number(i + 1) + ". ")) << t[i].toStdString();
    // This is the share of table 17, the sum of its cells with both counts from 2 to 4: 10 + 10...
    // in row 3/3 only the columns 2/4 and 3/3 count, 10 + 40, and row 4/2 adds 20, which makes 70.
    EXPECT_TRUE(
        shown.contains(QStringLiteral("Anteil der '2/4, 3/3, 4/2 - 2/4, 3/3, 4/2'-Kombinationen: 70,0%")));
    // The filter values are saved from the counts.
    const auto& f = statistics::filterState();
    EXPECT_TRUE(f.FilterFileValid);
    EXPECT_EQ(f.Record.Marker, 12345);
    EXPECT_EQ(f.Record.Level, 3);
    // Index 1 holds the upper end and index 2 the lower. The two most frequent sum classes, with
    // 70 and 20 percent, are 100-149 and 150-199, which join to 100..199.
    EXPECT_EQ(f.Record.SumBounds[1], 199);  // classes 3 and 4
    EXPECT_EQ(f.Record.SumBounds[2], 100);
    // Class 1 stands for a draw without a run of neighbouring numbers, the most frequent case here
    // with 60 percent in table 11.
    EXPECT_EQ(f.Record.Mehrlinge[1], 1);
    EXPECT_TRUE(statistics::distributionState().DistributionAnalysisDone);
    // The size is fixed: the run over the shipped history expects the same 588 bytes.
    EXPECT_EQ(readFile(statistics::FilterFileName()).size(), 588);
    // Sixteen-bit cells, one row for each of the 49 numbers and MaxFrequency + 5 columns. With a
    // MaxFrequency of 3 that is 2 x 49 x 8 = 784 bytes.
    EXPECT_EQ(readFile(statistics::IntervalFileName()).size(),
              2 * 49 * (statistics::serviceState().MaxFrequency + 5));
    // The wide layout is back, the ticket head shown again.
    EXPECT_FALSE(core::state().WideLayout);
    EXPECT_TRUE(core::state().TicketHeadVisible);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

// Runs the analysis without and with the Zusatzzahl and reads the tables from memory, since no
// output is chosen.
TEST_F(DistributionReport, LabelsOfTheTables) {
    smallHistory();
    for (const bool zusatz : {false, true}) {
        SCOPED_TRACE(zusatz);
        period("1/25", "10/25", false, false, zusatz);
        statistics::RunStatistikMenu(12, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        const std::vector<statistics::DistributionTable> t = statistics::DistributionTables();
        // Eighteen tables and an entry 0, so that the index is the number printed in front of the
        // title.
        ASSERT_EQ(t.size(), 19u);
        // The classes of table 1 count from 1. The end iterator is exclusive, so this takes labels
        // 1 to 6.
        EXPECT_EQ(
            (QStringList{t[1].ColumnLabels.begin() + 1, t[1].ColumnLabels.begin() + 7}),
            (QStringList{"  0 -  49", " 50 -  99", "100 - 149", "150 - 199", "200 - 249", "  >=250  "}));
        EXPECT_EQ(t[12].Title, "Verteilung der Hohen/Tiefen Zahlen (Zahlen 1-24 und 25-49)");
        // The two blanks before the 8 are part of the title and also stand in kSmallReport; the
        // title of table 5 has one.
        EXPECT_EQ(t[6].Title, "Verteilung auf  8-er Klassen");
        EXPECT_EQ(t[5].Title, "Verteilung auf verschiedene 8-er Klassen");
        // The numbers judged per draw: the six, or seven with the Zusatzzahl.
        const int n = zusatz ? 7 : 6;
        // These tables split the n numbers of a draw into two groups, k/(n - k). k can be 0, so
        // the columns run from 0 to n, from "0/6" to "6/0" for six numbers.
        for (int table = 12; table <= 18; ++table) {
            EXPECT_EQ(t[size_t(table)].First, 0);
            EXPECT_EQ(t[size_t(table)].Last, n);
            EXPECT_EQ(t[size_t(table)].ColumnLabels[0], QStringLiteral("0/%1").arg(n));
            EXPECT_EQ(t[size_t(table)].ColumnLabels[size_t(n)], QStringLiteral("%1/0").arg(n));
        }
        // Tables of two splits have a row for each k as well. Their row labels start at index 1,
        // while the column labels start at index 0.
        EXPECT_EQ(t[17].Rows, n + 1);
        EXPECT_EQ(t[17].RowLabels[1], QStringLiteral("0/%1").arg(n));
        // The middle range is 2..4 of six numbers and 2..5 of seven, which gives four pairs
        // instead of three.
        const QString share = zusatz ? "2/5, 3/4, 4/3, 5/2" : "2/4, 3/3, 4/2";
        // Only the beginning of the line is compared; the percentage behind it differs between the
        // two passes.
        EXPECT_TRUE(statistics::DistributionShareLine(true).startsWith("Anteil der '" + share + " - " +
                                                                       share + "'-Kombinationen: "))
            << statistics::DistributionShareLine(true).toStdString();
        // The level tells the two kinds of filter values apart: 3 for six numbers, 4 with the
        // Zusatzzahl.
        EXPECT_EQ(statistics::filterState().Record.Level, zusatz ? 4 : 3);
        EXPECT_TRUE(statistics::filterState().FilterWithZusatzzahl == zusatz);
        EXPECT_FALSE(QFile::exists(dataPath("VERTEILG.TXT"))) << "no output chosen: no text file";
    }
}

// With both outputs chosen, the tables are written out twice. The numbering must start again at 1
// for the printer, and the second pass must not add to the text file.
TEST_F(DistributionReport, ThePrinterPassNumbersTheTablesAgain) {
    smallHistory();
    period("1/25", "10/25", true, true, false);
    // Still five waits: the printer pass asks for none.
    pages(5);
    statistics::RunStatistikMenu(12, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The printer receives code page 850, so its bytes are decoded differently from those of the
    // text file.
    const QString printed = rt::fromCp850(port());
    const QStringList p = titles(printed);
    ASSERT_EQ(p.size(), 18) << printed.toStdString();
    EXPECT_TRUE(p.first().startsWith("1. Verteilung der Quersummen"));
    EXPECT_TRUE(p.last().startsWith("18. Verteilung der Endziffernbereiche bei Hohen/Tiefen Zahlen"));
    // The share of table 18: 20 + 30 + 20 in row 3/3 and 20 in row 4/2 make 90.
    EXPECT_TRUE(printed.contains("Anteil der '2/4, 3/3, 4/2 - 2/4, 3/3, 4/2'-Kombinationen: 90,0%"));
    // The text holds the screen pass once.
    EXPECT_EQ(readFile(QStringLiteral("VERTEILG.TXT")), QByteArray(kSmallReport).replace("\n", "\r\n"));
    EXPECT_FALSE(core::state().PrintJobOpen);
}

// The filter code calls the analysis in the middle of other work. It has to produce the filter
// values without any listing and leave the caller's titles, line count, output flags and week as
// they were.
TEST_F(DistributionReport, ForTheFilterCodeWithoutAListing) {
    smallHistory();
    core::State& c = core::state();
    // These values are set so that an overwritten title, head line, counter or flag shows in the
    // comparisons after the call.
    core::state().CommandTitle = QStringLiteral("Tipps generieren");
    core::state().HeadLines[1] = QStringLiteral("Kopfzeile");
    c.LineCount = 3;
    core::state().ScreenOutput = true;
    core::state().PrinterRequested = true;
    setCurrentWeek(126, 52);
    period("1/25", "10/25", true, true, false);  // options ticked or not: no listing
    statistics::RecomputeFilterBasis(true);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(QFile::exists(dataPath("VERTEILG.TXT")));
    EXPECT_TRUE(statistics::filterState().FilterFileValid);
    EXPECT_EQ(readFile(statistics::FilterFileName()).size(), 588);
    // Nothing reached the printer although both the caller's flag and the dialog's option asked
    // for it.
    EXPECT_TRUE(port().isEmpty());
    // What the caller had comes back.
    EXPECT_EQ(core::state().CommandTitle, "Tipps generieren");
    EXPECT_EQ(core::state().HeadLines.at(1), "Kopfzeile");
    EXPECT_EQ(c.LineCount, 3);
    EXPECT_TRUE(core::state().ScreenOutput);
    EXPECT_TRUE(core::state().PrinterRequested);
    EXPECT_EQ(c.CurrentWeekNumber, 52);
    EXPECT_EQ(c.CurrentWeekYear, 126);
    EXPECT_FALSE(core::state().DistributionAnalysisMode);
    // The filter settings then find the values.
    statistics::LoadFilterSettings(false);
    // A value of -1 means that the settings were loaded without the run being broken off.
    EXPECT_EQ(c.ContinueFlag, -1);
    // The other form rebuilds the statistics, under its own title, and gives the caller's back.
    EXPECT_TRUE(openWeekFile()->put(1, statistics::StatisticsRecord{}));
    // Record 1 has just been blanked, so a MaxFrequency above 0 further down can only come from
    // this call's rebuild. No dialog answer is queued for this form.
    statistics::RecomputeFilterBasis(false);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    statistics::serviceState().WithZusatzzahl = false;
    // Loads the statistics again after the rebuild, so that the check reads what was stored.
    statistics::LoadDrawStatistics();
    EXPECT_GT(statistics::serviceState().MaxFrequency, 0) << "the statistics are there again";
    EXPECT_EQ(core::state().CommandTitle, "Tipps generieren");
    EXPECT_EQ(c.LineCount, 3);
}

// The way through the message: the old file is refused, the answer asks for a new computation, and
// the period dialog follows.
TEST_F(DistributionReport, AWrongFilterFileRecomputedThroughItsMessage) {
    smallHistory();
    // The record has the right size and is zero but for its marker, so it is the 4711 in place of
    // 12345 that makes the file unusable.
    statistics::FilterRecord old{};
    old.Marker = 4711;
    ASSERT_TRUE(
        writeFile(statistics::FilterFileName(), QByteArray(reinterpret_cast<const char*>(&old), sizeof old)));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Das Format der Filterdatei hat sich geändert!"), 2);
    // Queued after the message because it is asked after it. The screen option is ticked, and yet
    // there must be no listing.
    period("1/25", "10/25", false, true, false);
    statistics::LoadFilterFile();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(statistics::filterState().FilterFileValid);
    EXPECT_EQ(statistics::filterState().Record.Marker, 12345);
    EXPECT_FALSE(QFile::exists(dataPath("VERTEILG.TXT")));
}

// With a single draw each percentage of a table that counts draws is either 0 or 100, which shows
// that a draw falls into exactly one class.
TEST_F(DistributionReport, OneDrawGivesOneFullColumnPerTableOfDraws) {
    smallHistory();
    period("4/25", "4/25", false, false, false);
    statistics::RunStatistikMenu(12, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(statistics::distributionState().DrawsAnalysed, 1);
    const std::vector<statistics::DistributionTable> t = statistics::DistributionTables();
    // Tables 4, 6 and 8 are left out because they count numbers, not draws: 7 and 8 of this draw
    // share a 5-er class, which would give 33,3% there. Tables 17 and 18 are left out because they
    // have several rows. The one run, 7 8, keeps table 11 to one column.
    for (int table : {1, 2, 3, 5, 7, 10, 11, 12, 13, 14, 15, 16, 9}) {
        SCOPED_TRACE(table);
        int full = 0, zero = 0;
        for (float v : t[size_t(table)].Values[0]) {
            // Comparing floats exactly is possible here, since the share is one draw of one or
            // none.
            full += v == 100.0f;
            zero += v == 0.0f;
        }
        // The favourites and absentees count from the twelfth draw, the previous draw from the second.
        const bool none = table == 15 || table == 16 || table == 9;
        EXPECT_EQ(full, none ? 0 : 1);
        // Together with the count of full columns this excludes any value between 0 and 100.
        EXPECT_EQ(zero, int(t[size_t(table)].Values[0].size()) - (none ? 0 : 1));
    }
}

// Ends the run at three points, in the analysis, on the first screen page and in the dialog. None
// of them may touch the two files, so new contents must not be written before the run is complete.
TEST_F(DistributionReport, ABreakLeavesTheFilesAsTheyWere) {
    smallHistory();
    // Recognisable contents for both files; they are compared once, after the three runs.
    ASSERT_TRUE(writeFile(statistics::FilterFileName(), QByteArray(588, 'F')));
    ASSERT_TRUE(writeFile(QStringLiteral("VERTEILG.TXT"), QByteArray("alt\r\n")));
    {
        SCOPED_TRACE("in the analysis");
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            // Raised inside the accepted dialog, so the break is pending when the analysis begins.
            core::state().BreakFlag = -1;
            Reply r;
            r.accepted = true;
            r.value = QVariantMap{{"weeks", QStringList{"1/25", "10/25"}},
                                  {"options", QVariantList{false, true, false}}};
            return r;
        });
        // The program asks before it stops; answer 0 confirms.
        tp.interaction().expectMessage(QString(), QStringLiteral("abbrechen?"), 0);
        statistics::RunStatistikMenu(12, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    {
        SCOPED_TRACE("on the first screen page");
        // The break before left the flag at 0, which would stop the next run at its start.
        core::state().ContinueFlag = -1;
        period("1/25", "10/25", false, true, false);
        // By the time a page is shown the counts are complete. This is therefore the case that
        // shows the filter file is not saved before the output has ended. One answer is enough,
        // because no second page follows.
        tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) {
            core::state().BreakFlag = -1;
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
        tp.interaction().expectMessage(QString(), QStringLiteral("abbrechen?"), 0);
        statistics::RunStatistikMenu(12, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    {
        SCOPED_TRACE("Esc in the period dialog");
        core::state().ContinueFlag = -1;
        // A default Reply is not accepted, which stands for leaving the dialog with Esc.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                      [](const platform::Prompt&) { return Reply{}; });
        statistics::RunStatistikMenu(12, 0);
        EXPECT_TRUE(tp.interaction().allConsumed());
    }
    EXPECT_EQ(readFile(statistics::FilterFileName()), QByteArray(588, 'F'));
    EXPECT_EQ(readFile(QStringLiteral("VERTEILG.TXT")), QByteArray("alt\r\n"));
    // Stays false even after the second run, which had finished its counting.
    EXPECT_FALSE(statistics::distributionState().DistributionAnalysisDone);
    EXPECT_FALSE(core::state().WideLayout);
}

TEST_F(DistributionReport, TheEditorIsOfferedOnlyOnADeveloperMachine) {
    smallHistory();
    core::State& c = core::state();
    // The plain machine comes first, while the list of opened files is still empty; the list is
    // not cleared between the passes.
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        c.DeveloperMode = developer;
        c.ContinueFlag = -1;
        period("1/25", "10/25", true, false, false);
        // The question is queued only for the developer pass, where it must be asked; answer 0 is
        // yes.
        if (developer)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                           QStringLiteral("Daten in Editor anzeigen?"), 0);
        statistics::RunStatistikMenu(12, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(tp.processes().opened(),
                  developer ? QStringList{statistics::DistributionTextPath()} : QStringList{});
        EXPECT_TRUE(tp.processes().started().empty()) << "the viewer, never a shell";
    }
    // "Nein" opens nothing.
    c.ContinueFlag = -1;
    // DeveloperMode is still true from the last pass of the loop, so the question comes again.
    period("1/25", "10/25", true, false, false);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Daten in Editor anzeigen?"), 1);
    statistics::RunStatistikMenu(12, 0);
    EXPECT_TRUE(tp.interaction().allConsumed());
    // The one entry is from the "yes" in the loop; the answer 1 added none.
    EXPECT_EQ(tp.processes().opened().size(), 1);
}

// Repeats the fixture's setup by hand, since it runs over the installed history instead of fixed
// draws. The results are checked against a separate count, so no figures of the history are
// written into the test.
TEST(DistributionReportShipped, TheStatistikMenuOverTheShippedHistory) {
    TestPlatform tp;
    ASSERT_TRUE(draws::InstallShippedHistories());
    enterCountry(10);
    core::SelectGameForm(1, 1);
    setCurrentWeek(126, 34);
    core::state().GameSelected = true;
    shell::outputWindowHooks().CreateOutputWindow = [](int16_t) { return shell::makeOutputWindowControls(); };
    openWeekFile();
    // No preferred order computed yet: its notice, answered with Ok.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    draws::OpenHistoryFiles(0);
    const auto& d = draws::serviceState();
    // From the week of Sunday 06.01.1957, after the history's one gap, to its end.
    int32_t year = 0, week = 0;
    // The end of the period is derived from the last index, so the test follows the history when
    // it grows.
    core::weekOfIndex(d.HisLastIndex, d.HisFirstYear, year, week);
    statisticsOver(57, 1, static_cast<int16_t>(year), static_cast<int16_t>(week));
    tp.interaction().dropPending();
    const QString to = QString::number(week) + u'/' + core::recordYearText(static_cast<int16_t>(year));
    // `to` is captured by value for the handler, which answers later.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [to](const platform::Prompt&) {
        Reply r;
        r.accepted = true;
        r.value =
            QVariantMap{{"weeks", QStringList{"1/57", to}}, {"options", QVariantList{false, false, false}}};
        return r;
    });
    statistics::RunStatistikMenu(12, 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QByteArray fil = readFile(statistics::FilterFileName());
    // An ASSERT, because the next check reads the bytes at 152 and 153, the marker with its low
    // byte first.
    ASSERT_EQ(fil.size(), 588);
    EXPECT_EQ(static_cast<uint8_t>(fil[152]) | static_cast<uint8_t>(fil[153]) << 8, 12345);
    const int32_t maxFrequency = statistics::serviceState().MaxFrequency;
    ASSERT_GT(maxFrequency, 0);
    const QByteArray in = readFile(statistics::IntervalFileName());
    ASSERT_EQ(in.size(), 2 * 49 * (maxFrequency + 5));
    // The gap counts equal an independent count of the six numbers over the period.
    const int32_t first = core::GetAbsWeek(57, d.HisFirstYear, 1) - d.HisFirstIndex;
    // Fifty entries, so that a number is its own index.
    std::array<int, 50> count{};
    int draws = 0;
    for (size_t i = static_cast<size_t>(first); i < d.DrawMasks.size(); ++i) {
        // A mask of 0 is a week without a draw; it counts neither here nor in DrawsAnalysed.
        if (d.DrawMasks[i].Numbers == 0) continue;
        ++draws;
        // Number n is bit n of the mask, so bit 0 is not read.
        for (int n = 1; n <= 49; ++n) count[size_t(n)] += (d.DrawMasks[i].Numbers >> n) & 1u;
    }
    // A lower bound that makes sure the loop covered a long history; the exact figure is compared
    // with the analysis next.
    EXPECT_GT(draws, 3600);
    EXPECT_EQ(statistics::distributionState().DrawsAnalysed, draws);
    for (int n = 1; n <= 49; ++n) {
        // Column 2 holds the count of gaps, one for each time the number was drawn. The file is
        // stored column by column, so number 1 is at byte 2 x 49 = 98.
        const int at = 2 * ((2 - 1) * 49 + n - 1);
        EXPECT_EQ(static_cast<uint8_t>(in[at]) | static_cast<uint8_t>(in[at + 1]) << 8, count[size_t(n)])
            << n;
        // The frequencies in memory must agree with the interval file, as both come from the same
        // draws.
        EXPECT_EQ(core::state().NumberFrequency[size_t(n)], count[size_t(n)]) << n;
    }
}

}  // namespace
}  // namespace numaris::test
