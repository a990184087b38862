// The number-combination analysis: the counting against a literal enumeration over the draw text,
// the AN and AD files of command 5011 over a small history, the summary and the frequency list.
#include "statistics/combination_analysis.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariantMap>
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "core/calendar.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/state.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/output_levels.h"
#include "shell/state.h"
#include "statistics/combination_count.h"
#include "statistics/menu.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "systems/performance_table.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using platform::Reply;
using statistics::CombinationRun;

// ---- the literal enumeration: draws as texts, combinations as texts, frequencies by search -------

struct Literal {
    // Combinations in the order in which they reached the highest frequency so far, each with that
    // frequency.
    std::vector<std::pair<QByteArray, int>> lines;
    std::vector<QByteArray> tables;  // by frequency, k-character entries
    int highest = 0;
    // Counts visits, not different combinations: a triple drawn twice counts twice in the
    // draw-driven way.
    int64_t tested = 0;
};

// Calls f with each choice of k out of the indices 0 to m-1, ascending and in lexicographic order;
// k must not exceed m. For m = 4 and k = 2 the calls are 01, 02, 03, 12, 13, 23.
void subsets(int m, int k, const std::function<void(const std::vector<int>&)>& f) {
    std::vector<int> idx(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) idx[size_t(i)] = i;
    for (;;) {
        f(idx);
        // Looks for the last position that can still grow; position p ends at m-k+p. From 03 (m =
        // 4, k = 2) the 3 is at its end, so the 0 becomes 1 and the position after it restarts at
        // 2: 12.
        int p = k - 1;
        while (p >= 0 && idx[size_t(p)] == m - k + p) --p;
        if (p < 0) return;
        ++idx[size_t(p)];
        for (int q = p + 1; q < k; ++q) idx[size_t(q)] = idx[size_t(q - 1)] + 1;
    }
}

// draws: the main numbers of each draw, ascending, as characters.
Literal literal(const std::vector<QByteArray>& draws, int n, int k, int highest, bool drawDriven) {
    // Works the result out by plain search, slowly but without bit masks, as the yardstick for
    // CountCombinations. Draw-driven it visits the subsets of each draw, otherwise the subsets of
    // all numbers from 1 to `highest`.
    Literal out;
    std::set<QByteArray> recorded;
    auto freq = [&](const QByteArray& c) {
        int f = 0;
        for (const QByteArray& d : draws) {
            bool all = true;
            // A number counts when it is among the first n characters of the draw; indexOf gives
            // -1 for an absent one.
            for (char x : c) all = all && d.indexOf(x) >= 0 && d.indexOf(x) < n;
            f += all;
        }
        return f;
    };
    auto visit = [&](const QByteArray& c) {
        ++out.tested;
        const int f = freq(c);
        // The table index is the frequency, so the list grows to the highest frequency met and may
        // hold empty tables between.
        if (size_t(f) >= out.tables.size()) out.tables.resize(size_t(f) + 1);
        QByteArray& t = out.tables[size_t(f)];
        bool there = false;
        // Steps of k keep the comparison on entry borders; a plain search could match the end of
        // one entry joined to the start of the next.
        for (qsizetype at = 0; at < t.size() && !there; at += k) there = t.mid(at, k) == c;
        // The full enumeration meets a combination once and appends it; draw-driven it comes up
        // again in each draw that holds it and must be stored once.
        if (!drawDriven || !there) t += c;
        // A line is due when the frequency reaches or raises the highest so far, and from 2 on.
        // Frequency 1 raises the mark without giving a line, and `recorded` keeps a second visit
        // from repeating one.
        if (f >= out.highest) {
            out.highest = f;
            if (f >= 2 && recorded.insert(c).second) out.lines.emplace_back(c, f);
        }
    };
    if (drawDriven) {
        for (const QByteArray& d : draws)
            subsets(n, k, [&](const std::vector<int>& idx) {
                QByteArray c;
                for (int i : idx) c += d[i];
                visit(c);
            });
    } else {
        subsets(highest, k, [&](const std::vector<int>& idx) {
            QByteArray c;
            for (int i : idx) c += char(i + 1);
            visit(c);
        });
    }
    return out;
}

// Puts a mask into the same form as the literal entries, one character per number, so that both
// sides can be compared as byte strings.
QByteArray textOf(uint64_t mask) {
    QByteArray t;
    for (int16_t v : statistics::combinationNumbers(mask)) t += char(v);
    return t;
}

// Cuts a table into its entries and sorts them, because the literal search stores them in the
// order of finding.
std::vector<QByteArray> sortedEntries(const QByteArray& table, int k) {
    std::vector<QByteArray> v;
    for (qsizetype at = 0; at < table.size(); at += k) v.push_back(table.mid(at, k));
    std::sort(v.begin(), v.end());
    return v;
}

TEST(CombinationCount, EqualsTheLiteralEnumeration) {
    struct Case {
        int highest, draws, k;
        // Which way is expected: the one with fewer visits. With the doubled draw there are 31
        // draws in the 15-number cases; size 3 means 31*20 = 620 visits against 455 triples, so
        // the full enumeration, and size 4 means 31*15 = 465 against 1365, so the draws.
        bool drawDriven;
    };
    // 15 numbers: sizes 3 (full), 4 to 6 (draw-driven); 49 numbers over 1,000 draws: size 3 full.
    for (const Case& cs : {Case{15, 30, 3, false}, Case{15, 30, 4, true}, Case{15, 30, 5, true},
                           Case{15, 30, 6, true}, Case{49, 1000, 3, false}, Case{49, 200, 4, true}}) {
        SCOPED_TRACE(testing::Message() << cs.highest << " " << cs.draws << " " << cs.k);
        // The seed depends on the case alone, so a failing case comes back in the next run.
        std::mt19937 gen(uint32_t(cs.highest * 100 + cs.k));
        std::vector<uint64_t> masks;
        std::vector<QByteArray> texts;
        for (int d = 0; d < cs.draws; ++d) {
            std::vector<int> pool(size_t(cs.highest));
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), gen);
            pool.resize(6);
            std::sort(pool.begin(), pool.end());
            uint64_t m = 0;
            QByteArray t;
            for (int v : pool) {
                m |= uint64_t{1} << v;
                t += char(v);
            }
            masks.push_back(m);
            texts.push_back(t);
        }
        // Two identical draws, so that size 6 has a line.
        masks.push_back(masks.front());
        texts.push_back(texts.front());
        const CombinationRun run = statistics::CountCombinations(masks, 6, cs.k, cs.highest, true);
        const Literal lit = literal(texts, 6, cs.k, cs.highest, cs.drawDriven);
        EXPECT_EQ(run.DrawDriven, cs.drawDriven);
        EXPECT_EQ(run.Tested, lit.tested);
        EXPECT_EQ(run.Tested, run.Total);
        EXPECT_EQ(run.Highest, lit.highest);
        ASSERT_EQ(run.Lines.size(), lit.lines.size());
        for (size_t i = 0; i < run.Lines.size(); ++i) {
            EXPECT_EQ(textOf(run.Lines[i].first), lit.lines[i].first);
            EXPECT_EQ(run.Lines[i].second, lit.lines[i].second);
        }
        ASSERT_EQ(run.Tables.size(), lit.tables.size());
        for (size_t g = 0; g < run.Tables.size(); ++g) {
            std::vector<QByteArray> mine;
            for (uint64_t m : run.Tables[g]) mine.push_back(textOf(m));
            // The program's tables have to come out sorted by themselves, so they are not sorted
            // here.
            EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << g;
            EXPECT_EQ(mine, sortedEntries(lit.tables[g], cs.k)) << g;
        }
        // At size 6 a combination is a whole draw: only the doubled first one reaches frequency 2.
        if (cs.k == 6) {
            ASSERT_EQ(run.Lines.size(), 1u);
            EXPECT_EQ(run.Lines[0].first, masks.front());
        }
    }
}

TEST(CombinationCount, OrderOfStoredNumbersAndEmptyWeeks) {
    // The same combination stored in two orders is one entry; a week without a draw is passed over.
    auto mask = [](std::initializer_list<int> v) {
        uint64_t m = 0;
        for (int x : v) m |= uint64_t{1} << x;
        return m;
    };
    const std::vector<uint64_t> draws{mask({3, 1, 2, 10, 20, 30}), 0, mask({2, 3, 1, 11, 21, 31})};
    const CombinationRun run = statistics::CountCombinations(draws, 6, 3, 49, true);
    EXPECT_TRUE(run.DrawDriven);
    // Two draws with 20 triples each; the zero mask between them adds none. The shared triple goes
    // to frequency 2, which leaves 19 of each draw, 38 together, at frequency 1.
    EXPECT_EQ(run.Total, 40);
    ASSERT_EQ(run.Lines.size(), 1u);
    EXPECT_EQ(statistics::combinationText(run.Lines[0].first), QStringLiteral(" 1, 2, 3"));
    EXPECT_EQ(run.Tables[2].size(), 1u);
    EXPECT_EQ(run.Tables[1].size(), 38u);
    // No combination twice: no line, and the run still ends.
    const CombinationRun single = statistics::CountCombinations({mask({1, 2, 3, 4, 5, 6})}, 6, 3, 49, false);
    EXPECT_TRUE(single.Lines.empty());
    EXPECT_EQ(single.Highest, 1);
    // An abort after the first hundred combinations.
    int calls = 0;
    // 200 equal draws stand for 4000 visits. The callback is asked at 100 and at 200, and its
    // false at 200 stops the run, hence two calls.
    const std::vector<uint64_t> same(200, draws[0]);
    const CombinationRun cut =
        statistics::CountCombinations(same, 6, 3, 49, false, [&](const CombinationRun& r) {
            ++calls;
            return r.Tested < 200;
        });
    EXPECT_TRUE(cut.Aborted);
    EXPECT_EQ(cut.Tested, 200);
    EXPECT_EQ(calls, 2);
}

TEST(CombinationFiles, NamesAndFormats) {
    // The name is built from the parameter file's: AN, the 49, the size in three digits, the S
    // before the extension and the extension; a folder in front is dropped. AD instead of AN names
    // the data file.
    EXPECT_EQ(statistics::CombinationFileName(QStringLiteral("LO49PARS.GER"), 3),
              QStringLiteral("AN49003S.GER"));
    EXPECT_EQ(statistics::CombinationFileName(QStringLiteral("LOTTO\\PARLO\\LO45PARM.AUS"), 12),
              QStringLiteral("AN45012M.AUS"));
    EXPECT_EQ(statistics::CombinationDataFileName(QStringLiteral("AN49003S.GER")),
              QStringLiteral("AD49003S.GER"));
    EXPECT_EQ(systems::FormatDuration(86400 + 2 * 3600 + 3 * 60 + 4), QStringLiteral("1 T/02:03:04"));
    EXPECT_EQ(statistics::groupedCount(18424), QStringLiteral("18.424"));
    EXPECT_EQ(statistics::groupedCount(1234567), QStringLiteral("1.234.567"));
    // The data bytes: numbers and a frequency byte, highest frequency first; 255 at most.
    CombinationRun run;
    // The frequency has one byte, so 300 is written as 255, the byte after 7, 19 and 32. The empty
    // tables between 300 and 1 leave no trace in the data.
    run.Highest = 300;
    run.Tables.resize(301);
    run.Tables[300] = {(uint64_t{1} << 7) | (uint64_t{1} << 19) | (uint64_t{1} << 32)};
    run.Tables[1] = {(uint64_t{1} << 1) | (uint64_t{1} << 2) | (uint64_t{1} << 3)};
    EXPECT_EQ(statistics::CombinationDataBytes(run, 1), QByteArray("\x07\x13\x20\xff\x01\x02\x03\x01", 8));

    // The summary of a full enumeration: a line for frequency 0, blanks for a frequency without
    // combinations, counts right-aligned to the widest.
    CombinationRun full;
    full.Highest = 12;
    full.Tables.resize(13);
    full.Tables[12].resize(1);
    full.Tables[2].resize(1200);
    full.Tables[0].resize(5);
    const QStringList lines =
        statistics::CombinationSummaryLines(full, 0, QStringLiteral("3-er Kombinationen"));
    // Three head lines, thirteen for the frequencies 12 down to 0 and three closing ones.
    // Frequency g stands at index 3+12-g, so 2 is at 13 and 0 at 15. The widest count, 1.200, sets
    // the five characters for the rest.
    ASSERT_EQ(lines.size(), 3 + 13 + 3);
    EXPECT_EQ(lines[3], QString::fromUtf8("Häufigkeit '12':     1 mal"));
    EXPECT_EQ(lines[4], QString::fromUtf8("Häufigkeit '11':       mal"));
    EXPECT_EQ(lines[13], QString::fromUtf8("Häufigkeit ' 2': 1.200 mal"));
    EXPECT_EQ(lines[15], QString::fromUtf8("Häufigkeit ' 0':     5 mal"));
    EXPECT_EQ(lines.last(), QString::fromUtf8("Häufigkeit Sie die Liste anzeigen wollen."));
}

// ---- command 5011 over a small history -------------------------------------------------------

class CombinationCommand : public PrintFixture {
  protected:
    // Prepares the game for command 5011 and replaces the window by bare controls, so that the
    // pages can be read back from their boxes. The year 126 is 2026: week 52 gives the 21.12.26 in
    // the expected files.
    CombinationCommand() {
        enterCountry(10);
        core::SelectGameForm(1, 1);
        setCurrentWeek(126, 52);
        core::State& c = core::state();
        c.GameSelected = true;
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
        core::state().CommandTitle = QStringLiteral("Zahlen-Kombinationen analysieren");
        tickets::state().ParFilePath = QStringLiteral("LO49PARS.GER");
    }

    // Seven weeks of 2025; {1,2,3} and {7,8,9} drawn twice, week 7 repeats week 6; the Zusatzzahlen
    // would add {1,2,3} a third time.
    // `random` weeks of seeded draws instead of the seven fixed ones.
    void history(int16_t random = 0, int16_t firstYear = 125) {
        // The seven fixed draws are written to the year 125, so another firstYear goes together
        // with `random`.
        const int16_t weeks = random ? random : 7;
        // Week after week over the years' own lengths (52 or 53 weeks).
        std::vector<std::pair<int16_t, int16_t>> weekSlots;
        // The week counter starts again at 1 after the last week of a year, so the slots follow
        // each other without a gap.
        for (int16_t y = firstYear, w = 1; weekSlots.size() < size_t(weeks);) {
            weekSlots.emplace_back(y, w);
            if (++w > core::GetWeeksInYear(y)) w = 1, ++y;
        }
        const auto [lastYear, lastWeek] = weekSlots.back();
        // The year is written with two digits: 125 gives 1/25, 100 gives 1/00.
        periodStart = QStringLiteral("1/") + QString::number(firstYear - 100).rightJustified(2, u'0');
        periodEnd =
            QString::number(lastWeek) + u'/' + QString::number(lastYear - 100).rightJustified(2, u'0');
        HistoryFixture h(firstYear, 1, lastYear, lastWeek);
        std::mt19937 gen(9);
        for (int16_t w = 1; w <= random; ++w) {
            std::vector<uint8_t> pool(49);
            std::iota(pool.begin(), pool.end(), uint8_t(1));
            std::shuffle(pool.begin(), pool.end(), gen);
            // The seven are taken from the front of one shuffled pool and so are all different;
            // the seventh is the Zusatzzahl.
            std::array<uint8_t, 7> d{};
            std::copy_n(pool.begin(), 7, d.begin());
            h.addDraw(weekSlots[size_t(w - 1)].first, weekSlots[size_t(w - 1)].second, d);
        }
        // The last number of a row is the Zusatzzahl, as the 3 of the third row. The fifth and
        // seventh rows repeat earlier numbers in another order, so the stored order must not
        // matter.
        const std::array<uint8_t, 7> draws[] = {{1, 2, 3, 10, 20, 30, 40},   {1, 2, 3, 11, 21, 31, 5},
                                                {5, 2, 1, 12, 22, 32, 3},    {7, 8, 9, 13, 23, 33, 1},
                                                {9, 7, 8, 14, 24, 34, 2},    {40, 41, 42, 43, 44, 45, 10},
                                                {45, 44, 43, 42, 41, 40, 11}};
        for (int16_t w = 1; w <= 7 && !random; ++w) h.addDraw(125, w, draws[w - 1]);
        rt::FileTable::instance().open(tickets::kParFileNo, dataPath("LO49PARS.GER"), 250);
        // The draws are in place before the history is opened and cached, and the statistics are
        // rebuilt after both.
        draws::OpenHistoryFiles(0);
        draws::LoadHisCache();
        auto& s = statistics::serviceState();
        // The period is kept twice, as texts and as numbers, and both have to name the same weeks.
        s.StatisticsStartWeekText = QStringLiteral("1");
        s.StatisticsStartYearText = core::recordYearText(firstYear);
        s.StatisticsEndWeekText = QString::number(lastWeek);
        s.StatisticsEndYearText = core::recordYearText(lastYear);
        s.StatisticsStartWeek = 1;
        s.RangeStartYear = firstYear;
        s.StatisticsEndWeek = lastWeek;
        s.RangeEndYear = lastYear;
        statistics::RebuildStatistics();
        core::state().ContinueFlag = -1;
        // Replies left over from the preparation are dropped, so that allConsumed speaks of the
        // test's own prompts alone.
        tp.interaction().dropPending();
        // An ASSERT in a helper ends the helper and marks the test failed; the test itself goes
        // on.
        ASSERT_EQ(draws::serviceState().DrawMasks.size(), size_t(weeks));
    }
    // Queues the answer to the week dialog. The three options are copied, but periodStart and
    // periodEnd are read through `this` when the dialog comes up.
    void period(bool printer, bool screen, bool all) {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=, this](const platform::Prompt& p) {
            periodLines = p.lines;
            Reply r;
            r.accepted = true;
            r.value = QVariantMap{{"weeks", QStringList{periodStart, periodEnd}},
                                  {"options", QVariantList{printer, screen, all}}};
            return r;
        });
    }
    // Queues a CompareOptions answer. The command asks this dialog for the size first and, with
    // all combinations wanted, again for the display threshold, so the order of the calls decides
    // what k means; as a size, 0 stands for 3 to 5.
    void size(int k) {
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [k](const platform::Prompt&) {
            Reply r;
            r.accepted = true;
            r.value = k;
            return r;
        });
    }
    // Button 0 opens the written file, button 1 leaves it closed.
    void editor(int button) {
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Daten in Editor anzeigen?"),
                                       button);
    }
    // The file ends with a line break, so the last element is an empty string.
    static QStringList fileLines(const QString& name) {
        return rt::fromCp1252(readFile(name)).split(QStringLiteral("\r\n"));
    }
    // Reads the range that the run leaves in the shell state, so it is called after run().
    QString basis() const {
        QString b;
        draws::GetDataBasisText(b, shell::state().RunFirstIndex, shell::state().RunLastIndex);
        return b;
    }
    // Command 5011 through the Statistik menu, which opens the output window.
    static void run() { statistics::RunStatistikMenu(10, 0); }
    // `into` may be null when the text does not matter. Otherwise it is filled when the message
    // comes up and must live until then.
    void message(QStringList* into, int button = 0) {
        tp.interaction().expect(PromptKind::Message, [into, button](const platform::Prompt& p) {
            if (into) *into = p.lines;
            Reply r;
            r.button = button;
            return r;
        });
    }
    // Notes the last recorded page of box 0 and a "--" as page end, then ends the wait. With
    // another surface in the box the mark alone is added.
    void pageInto(QStringList& screen) {
        tp.interaction().expect(PromptKind::PageWait, [&screen](const platform::Prompt&) {
            auto* box = dynamic_cast<platform::RecordingSurface*>(core::state().OutputForm->box(0));
            if (box) screen << box->page(box->pageCount() - 1).textLines();
            screen << QStringLiteral("--");
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
    }
    QStringList periodLines;
    QString periodStart = QStringLiteral("1/25"), periodEnd = QStringLiteral("7/25");
};

TEST_F(CombinationCommand, TheFileOfOneSize) {
    history();
    period(false, true, false);
    size(3);
    editor(0);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(periodLines.mid(2), (QStringList{"Ausgabe auf &Drucker", "Ausgabe auf Bildschi&rm",
                                               "&Alle Kombinationen ermitteln"}));
    QStringList expected{QString::fromUtf8("Analyse der 3-er Kombinationen mit höchster Häufigkeit"),
                         basis(),
                         QString(),
                         "21.12.26 | 10:00:00 --  Start",
                         " 1, 2, 3  --   2 mal",
                         " 7, 8, 9  --   2 mal"};
    // Every triple of the repeated week, in enumeration order.
    for (int a = 40; a <= 45; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int d = b + 1; d <= 45; ++d)
                expected << QStringLiteral("%1,%2,%3  --   2 mal").arg(a).arg(b).arg(d);
    // 7 draws with 20 triples each make 140; a triple drawn twice is counted at both visits.
    expected << "21.12.26 | 10:00:00 --  Ende" << QString() << "140 von 140 Kombinationen analysiert."
             << "Gesamtzeit: 00:00:00" << QString();
    EXPECT_EQ(fileLines(QStringLiteral("AN49003S.GER")), expected);
    EXPECT_EQ(basis(), QStringLiteral("Basis: 7 Ziehungen von 1/25 bis 7/25"));
    EXPECT_EQ(tp.processes().opened(), QStringList{dataPath(QStringLiteral("AN49003S.GER"))});
    // What the run changed is back.
    EXPECT_EQ(core::state().NumbersPerGame, 6);
    EXPECT_EQ(core::state().HighestNumber, 49);
    EXPECT_FALSE(core::state().ThresholdOnlyOptions);
    EXPECT_FALSE(core::state().HypotheticalEvaluation);
}

TEST_F(CombinationCommand, TheMenuOpensTheTicketFilesWithTheTipFile) {
    history();
    // The path must be empty before the run, or the comparison below would prove nothing about it.
    ASSERT_TRUE(tickets::state().TipFilePath.isEmpty());
    period(false, true, false);
    size(3);
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Only an opening with the tip file names it; the parameter file is opened with it.
    EXPECT_EQ(tickets::state().TipFilePath, tickets::GetTicketFilePath(core::state().TicketFolder));
    EXPECT_TRUE(tickets::state().ParFileOpen);
}

TEST_F(CombinationCommand, SizeZeroRunsThreeToFiveAndSizeSixNeedsARepeatedDraw) {
    history();
    period(false, true, false);
    size(0);
    editor(0);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    for (const char* name : {"AN49003S.GER", "AN49004S.GER", "AN49005S.GER"})
        EXPECT_TRUE(QFile::exists(dataPath(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("AN49006S.GER"))));
    // The editor is offered once for all three sizes and opens the last file.
    EXPECT_EQ(tp.processes().opened(), QStringList{dataPath(QStringLiteral("AN49005S.GER"))});
    // Three head lines and the start line come first, so index 4 is the first combination found.
    EXPECT_EQ(fileLines(QStringLiteral("AN49005S.GER"))[4], QStringLiteral("40,41,42,43,44  --   2 mal"));

    period(false, true, false);
    size(6);
    editor(1);
    run();
    const QStringList six = fileLines(QStringLiteral("AN49006S.GER"));
    EXPECT_EQ(six[4], QStringLiteral("40,41,42,43,44,45  --   2 mal"));
    EXPECT_TRUE(six[5].endsWith(QStringLiteral(" --  Ende")));
    // At size 6 a draw is one combination, hence 7 from 7 draws.
    EXPECT_EQ(six[7], QStringLiteral("7 von 7 Kombinationen analysiert."));
}

TEST_F(CombinationCommand, APeriodWithoutARepeatAndAnAbort) {
    history();
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        Reply r;
        r.accepted = true;
        r.value = QVariantMap{{"weeks", QStringList{"1/25", "1/25"}},
                              {"options", QVariantList{false, true, false}}};
        return r;
    });
    size(3);
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QStringList lines = fileLines(QStringLiteral("AN49003S.GER"));
    // In a single week each triple occurs once, so the end line follows directly on the start
    // line.
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" --  Ende"))) << lines[4].toStdString();

    // A break during a run over several sizes ends after the current one, without the editor.
    period(false, true, false);
    tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt&) {
        // The flag is raised while the dialog is open, so it is already set when the counting
        // first asks, after 100 combinations.
        core::state().BreakFlag = -1;
        Reply r;
        r.accepted = true;
        r.value = 0;
        return r;
    });
    tp.interaction().expectMessage(QString(), QStringLiteral("Bearbeitung abbrechen?"), 0);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The first 100 come from the five draws that hold {1,2,3} and {7,8,9} twice, so two lines are
    // out. The start is at 3, those two at 4 and 5, the end at 6, a blank at 7 and the count at 8.
    EXPECT_EQ(fileLines(QStringLiteral("AN49003S.GER"))[8],
              QStringLiteral("100 von 140 Kombinationen analysiert."));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("AN49004S.GER"))));
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(core::state().BreakFlag, 0);
    EXPECT_TRUE(tp.processes().opened().empty());
}

TEST_F(CombinationCommand, AnUnwritableDataFileDoesNotStopTheList) {
    history();
    // A folder with the name of the data file makes it impossible to open that file for writing.
    ASSERT_TRUE(QDir(rt::dataFolder()).mkdir(QStringLiteral("AD49003S.GER")));
    period(false, true, true);
    size(3);
    message(nullptr);
    // This threshold lies above the highest frequency, 2, so the closing page is the only one.
    size(3);
    QStringList screen;
    pageInto(screen);
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("AD49003S.GER"))).isDir());
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("AN49003S.GER"))));
}

TEST_F(CombinationCommand, TheSortingNoticeAboveAThousandEntries) {
    // Sixty weeks of different draws: more than a thousand combinations drawn once, draw-driven.
    history(60);
    period(false, true, true);
    size(3);
    QStringList summary;
    message(&summary);
    size(99);  // no block: only the closing page
    QStringList panel;
    tp.interaction().expect(PromptKind::PageWait, [&panel](const platform::Prompt&) {
        panel = core::state().OutputForm->XPlainLines;
        core::state().WaitActive = false;
        return Reply{0, {}, true};
    });
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    ASSERT_EQ(panel.size(), 4) << panel.join('|').toStdString();
    // The count is above a thousand and at most 60*20 = 1200, so it begins with the thousands
    // digit 1 and a dot.
    EXPECT_TRUE(panel[1].startsWith(QStringLiteral("  Sortiere 1."))) << panel[1].toStdString();
    EXPECT_TRUE(panel[1].endsWith(QStringLiteral(" Kombinationen....")));
    EXPECT_EQ(panel[3], QStringLiteral("  Bitte einen Moment warten!"));
    EXPECT_TRUE(summary.join('|').contains(QString::fromUtf8("Häufigkeit '1':")));
}

TEST_F(CombinationCommand, CancelledDialogsWriteNothing) {
    history();
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return Reply{}; });
    run();
    // The cancelled dialog ended the first run; the flag is put back so that the second starts as
    // the first did.
    core::state().ContinueFlag = -1;
    period(false, true, false);
    tp.interaction().expectDialog(QStringLiteral("CompareOptions"),
                                  [](const platform::Prompt&) { return Reply{}; });
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("AN49003S.GER"))));
    EXPECT_EQ(core::state().NumbersPerGame, 6);
}

// ---- all combinations: summary, threshold, list, AD file -----------------------------------------

TEST_F(CombinationCommand, SummaryListAndDataFileOfTheDrawDrivenRun) {
    history();
    period(false, true, true);
    size(3);
    QStringList summary;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        summary = p.lines;
        EXPECT_EQ(p.title, QStringLiteral("HINWEIS"));
        EXPECT_TRUE(p.buttons.contains(QStringLiteral("&Zusammenfassung ausdrucken")))
            << p.buttons.join('|').toStdString();
        Reply r;
        r.button = 0;
        return r;
    });
    size(2);  // the display threshold
    QStringList screen;
    for (int i = 0; i < 1; ++i)
        tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt&) {
            auto* box = dynamic_cast<platform::RecordingSurface*>(core::state().OutputForm->box(0));
            if (box) screen << box->page(box->pageCount() - 1).textLines();
            screen << QStringLiteral("--");
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    ASSERT_GE(summary.size(), 12);
    EXPECT_EQ(summary[4], QStringLiteral("Die Analyse der 3-er Kombinationen"));
    // {1,2,3}, {7,8,9} and the 20 triples of the repeated draw make 22. They take up 44 of the 140
    // visits, and the other 96 are triples drawn once.
    EXPECT_EQ(summary[7], QString::fromUtf8("Häufigkeit '2': 22 mal"));
    EXPECT_EQ(summary[8], QString::fromUtf8("Häufigkeit '1': 96 mal"));
    // Draw-driven, the run meets no combination that was not drawn, so there is no line for 0.
    EXPECT_FALSE(summary.join('\n').contains(QString::fromUtf8("Häufigkeit '0'")));
    const QString shown = screen.join(QLatin1Char(0x0a));
    // One block; each change of the first number puts a line of empty cells between.
    auto padded = [](QString line) { return line.leftJustified(88); };
    // A line has eight cells of 11 characters, 88 in all, and is filled up with blanks to that
    // width.
    EXPECT_EQ(
        screen,
        (QStringList{
            QString::fromUtf8("Insgesamt '22' 3-er Kombinationen mit Häufigkeit '2' (Ab Nr.:1)"),
            padded("   1, 2, 3"), padded(""), padded("   7, 8, 9"), padded(""),
            padded("  40,41,42   40,41,43   40,41,44   40,41,45   40,42,43   40,42,44   40,42,45   40,43,44"),
            padded("  40,43,45   40,44,45"), padded(""),
            padded("  41,42,43   41,42,44   41,42,45   41,43,44   41,43,45   41,44,45"), padded(""),
            padded("  42,43,44   42,43,45   42,44,45"), padded(""), padded("  43,44,45"), "--"}));
    EXPECT_TRUE(
        shown.contains(QString::fromUtf8("Insgesamt '22' 3-er Kombinationen mit Häufigkeit '2' (Ab Nr.:1)")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" 1, 2, 3")));
    EXPECT_FALSE(shown.contains(QString::fromUtf8("Häufigkeit '1'"))) << "below the threshold";
    // The data file has every frequency, the highest first.
    const QByteArray ad = readFile(QStringLiteral("AD49003S.GER"));
    // An entry is three number bytes and one frequency byte: 118 entries make 472 bytes.
    EXPECT_EQ(ad.size(), (22 + 96) * 4);
    EXPECT_EQ(ad.left(12), QByteArray("\x01\x02\x03\x02\x07\x08\x09\x02\x28\x29\x2a\x02", 12));

    // A threshold above the highest frequency: no block, the data file still complete.
    QFile::remove(dataPath(QStringLiteral("AD49003S.GER")));
    period(false, true, true);
    size(3);
    message(nullptr);
    size(3);
    screen.clear();
    pageInto(screen);
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(screen, QStringList{"--"});
    // The file was removed before this run, so equal bytes mean it was written anew in full.
    EXPECT_EQ(readFile(QStringLiteral("AD49003S.GER")), ad);
}

TEST_F(CombinationCommand, TheFullEnumerationOverAThousandDraws) {
    // 20 triples a draw: from 922 draws on the enumeration of all 18,424 triples is the shorter way.
    history(1000, 100);
    period(false, true, false);
    size(3);
    editor(1);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // 921 draws give 18420 visits, still fewer than 18424, and 922 give 18440; the 1000 draws here
    // would need 20000.
    const QStringList lines = fileLines(QStringLiteral("AN49003S.GER"));
    EXPECT_TRUE(lines.contains(QStringLiteral("18.424 von 18.424 Kombinationen analysiert.")))
        << lines.join('|').toStdString();
}

TEST_F(CombinationCommand, ADataFolderHoldingTheReplacedPartsKeepsItsPath) {
    const QString folder = QDir(rt::dataFolder()).filePath(QStringLiteral("LOTTO-PAR"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder is switched before history(), so that the data files are laid there. Its name
    // holds LOTTO and PAR, which also occur in parameter file paths; deriving the AN and AD names
    // must leave the folder as it is.
    rt::setDataFolder(folder);
    history();
    period(false, true, true);
    size(3);
    message(nullptr);
    size(2);
    QStringList screen;
    pageInto(screen);
    editor(0);
    run();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(tp.processes().opened(), QStringList{QDir(folder).filePath(QStringLiteral("AN49003S.GER"))});
    EXPECT_EQ(fileLines(QStringLiteral("AN49003S.GER"))[4], QStringLiteral(" 1, 2, 3  --   2 mal"));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("AD49003S.GER"))));
}

TEST_F(CombinationCommand, APageBreakInsideABlockRepeatsHeadingA) {
    // Sixty weeks of different draws: the block of frequency 2 runs over two screen pages.
    history(60);
    period(false, true, true);
    size(3);
    message(nullptr);
    size(1);
    QStringList screen;
    pageInto(screen);
    pageInto(screen);
    // The third page is noted and the list left there.
    tp.interaction().expect(PromptKind::PageWait, [&screen](const platform::Prompt&) {
        auto* box = dynamic_cast<platform::RecordingSurface*>(core::state().OutputForm->box(0));
        if (box) screen << box->page(box->pageCount() - 1).textLines();
        screen << QStringLiteral("--");
        // ContinueFlag 0 leaves the list at this page; the editor question may then stay unasked,
        // which is why pending replies are dropped below.
        core::state().ContinueFlag = 0;
        core::state().WaitActive = false;
        return Reply{0, {}, true};
    });
    editor(1);
    run();
    tp.interaction().dropPending();
    // Each page begins with heading A; its entry number follows the entries shown before (the
    // recorded page keeps the earlier page's text beside the new one: the last heading counts).
    QList<QStringList> pages{{}};
    for (const QString& l : screen) {
        // A mark opens the next page, so pages[0] to pages[2] are the three noted pages.
        if (l == QStringLiteral("--"))
            pages.append(QStringList{});
        else
            pages.last() << l;
    }
    ASSERT_GE(pages.size(), 3) << screen.join('|').toStdString();
    const QString head = QString::fromUtf8("3-er Kombinationen mit Häufigkeit '");
    const QRegularExpression entry(QStringLiteral("\\b\\d+, ?\\d+, ?\\d+"));
    const auto from = [&](const QString& line) {
        const qsizetype at = line.lastIndexOf(QStringLiteral("(Ab Nr.:"));
        // Takes the number between the 8 characters of the search text and the closing bracket and
        // removes the thousands dot: 1.021 gives 1021. A line without the text gives -1.
        return at < 0 ? -1 : line.mid(at + 8).chopped(1).remove(u'.').toInt();
    };
    ASSERT_FALSE(pages[0].isEmpty());
    EXPECT_TRUE(pages[0][0].startsWith(QStringLiteral("Insgesamt '")) && pages[0][0].contains(head));
    EXPECT_EQ(from(pages[0][0]), 1);
    int shown = 0;
    // Starts at 1 to pass over the heading. The entries counted here fix the next page's first
    // number: 40 shown would mean that it starts at 41.
    for (qsizetype i = 1; i < pages[0].size(); ++i)
        for (auto m = entry.globalMatch(pages[0][i]); m.hasNext(); m.next()) ++shown;
    ASSERT_FALSE(pages[1].isEmpty());
    EXPECT_TRUE(pages[1][0].contains(head)) << pages[1][0].toStdString();
    EXPECT_EQ(from(pages[1][0]), shown + 1) << pages[1][0].toStdString();
    EXPECT_GT(shown, 8) << "a page holds more than one line of entries";
    // The next block begins its own count.
    ASSERT_FALSE(pages[2].isEmpty());
    EXPECT_TRUE(pages[2][0].endsWith(QString::fromUtf8("Häufigkeit '1' (Ab Nr.:1)")))
        << pages[2][0].toStdString();
}

}  // namespace
}  // namespace numaris::test
