// The performance table of the full systems: the closed-form counts, the stake line and the listing
// on the screen and the printer.
#include "shell/performance_table.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "runtime/combinations.h"
#include "shell/menu_handlers.h"
#include "shell/print_options.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "systems/patterns.h"

namespace numaris::test {
namespace {

using platform::PromptKind;
using rt::Currency;

Currency n(int64_t v) {
    return Currency::fromInt(v);
}

// The classes of a game as GetTipsPerClass sees it.
void game(int16_t highest, int16_t k, bool zusatz, int16_t rowWidth) {
    core::State& c = core::state();
    c.HighestNumber = highest;
    // The drawn count below builds on k: 6 aus 49 draws six numbers, or seven with the Zusatzzahl.
    // The sum is formed in int and then narrowed, so k = 32767 with a Zusatzzahl gives -32768.
    c.GameFormNumbers = c.NumbersPerGame = k;
    c.DrawnNumberCount = static_cast<int16_t>(zusatz ? k + 1 : k);
    c.RowWidth = rowWidth;
    shell::state().ZusatzzahlClasses = zusatz;
}

// Copies the classes without element 0, since they count from 1. GetTipsPerClass must have filled
// the table first, because begin() + 1 is undefined on an empty vector. The copy stays valid when
// the next call refills the table.
std::vector<Currency> entries() {
    const auto& t = shell::state().TipsPerClass;
    return {t.begin() + 1, t.end()};
}

TEST(PerformanceCounts, SevenNumberSystemOfSixOutOf49) {
    TestPlatform tp;
    Currency wins;
    game(49, 6, false, 7);
    shell::GetTipsPerClass(wins);
    // The entries run from six hits down to none. With h hits a row takes h of the 6 drawn numbers
    // and 7 - h of the other 43, so five hits give 6 x C(43, 2) = 6 x 903 = 5418.
    EXPECT_EQ(entries(), (std::vector<Currency>{n(43), n(5418), n(185115), n(2468200), n(14438970),
                                                n(36578724), n(32224114)}));
    EXPECT_EQ(shell::state().FullSystemRowCount, n(85900584));  // C(49, 7), the sum of the entries
    // Only the first four entries, six hits down to three, count as wins: 2,658,776 in all.
    EXPECT_EQ(wins, n(43 + 5418 + 185115 + 2468200));
    EXPECT_EQ(shell::state().NoWinCombinations, n(85900584) - wins);
    EXPECT_EQ(shell::state().RowCountWidth, 11);  // "85.900.584" and one

    game(49, 6, true, 7);
    shell::GetTipsPerClass(wins);
    const std::vector<Currency> z = entries();
    // Seven hit counts, each with and without the Zusatzzahl, give 14 entries. The check has to
    // stop the test here, since the lines below index up to z[13].
    ASSERT_EQ(z.size(), 14u);
    // With the Zusatzzahl taken, the rest comes from 42 numbers. Five hits give 6 x 42 = 252 with
    // it and 6 x C(42, 2) = 6 x 861 = 5166 without it, together the 5418 from above.
    EXPECT_EQ((std::vector<Currency>{z.begin(), z.begin() + 6}),
              (std::vector<Currency>{n(1), n(42), n(252), n(5166), n(12915), n(172200)}));
    // The pairs split the counts without the Zusatzzahl classes.
    EXPECT_EQ(z[0] + z[1], n(43));
    EXPECT_EQ(z[12] + z[13], n(32224114));
    // The Zusatzzahl splits classes but turns no losing row into a winning one here, so the total
    // is unchanged.
    EXPECT_EQ(wins, n(43 + 5418 + 185115 + 2468200));

    // One tip row: no row has six hits and the Zusatzzahl; it wins in 260,624 of 13,983,816.
    game(49, 6, true, 6);
    shell::GetTipsPerClass(wins);
    EXPECT_EQ(entries().at(0), n(0));
    EXPECT_EQ(entries().at(1), n(1));
    // Three hits or more: 246,820 + 13,545 + 258 + 1.
    EXPECT_EQ(wins, n(260624));
    EXPECT_EQ(shell::state().FullSystemRowCount, n(13983816));
}

// Pascal's triangle (sums only), to check the running products against.
uint64_t binomial(int a, int b) {
    // Out-of-range choices count as zero ways, the same rule the tests below expect of
    // exactCombinations.
    if (b < 0 || b > a) return 0;
    std::vector<uint64_t> row(size_t(a) + 1, 0);
    row[0] = 1;
    // After step i, row[j] holds C(i, j). The inner loop must run downwards so that row[j - 1] is
    // still the value of step i - 1: from 1, 1 it makes 1, 2, 1. Running upwards would add values
    // already updated in the same step.
    for (int i = 1; i <= a; ++i)
        for (int j = i; j > 0; --j) row[size_t(j)] += row[size_t(j - 1)];
    return row[size_t(b)];
}

TEST(PerformanceCounts, EveryRowWidthOfEveryGameFormIsExact) {
    TestPlatform tp;
    struct Form {
        int16_t highest, k;
        bool zusatz;
    };
    for (const Form f : {Form{49, 6, true}, Form{49, 6, false}, Form{45, 6, true}, Form{42, 5, false},
                         Form{38, 6, false}, Form{45, 6, false}}) {
        // The widths start at a single tip row and go up to a row holding every number, where
        // exactly one combination is left.
        for (int16_t r = f.k; r <= f.highest; ++r) {
            SCOPED_TRACE(testing::Message() << f.k << " aus " << f.highest << ", " << r << " Zahlen");
            Currency wins;
            game(f.highest, f.k, f.zusatz, r);
            shell::GetTipsPerClass(wins);
            const auto all = static_cast<int64_t>(binomial(f.highest, r));
            ASSERT_EQ(shell::state().FullSystemRowCount, n(all));
            Currency sum;
            for (Currency e : entries()) {
                // Checked entry by entry, because a negative count could be cancelled by one too
                // large and the sum would still match.
                ASSERT_GE(e, Currency{});
                sum += e;
            }
            EXPECT_EQ(sum, n(all));
            // This must hold for each form, however its classes divide into winning and losing
            // ones.
            EXPECT_EQ(shell::state().NoWinCombinations + wins, n(all));
        }
    }
    // C(49, 24) passes 1.5e15 on the way in a running product of money values; here it is exact.
    EXPECT_EQ(rt::exactCombinations(49, 24), int64_t(63205303218876));
    // Choosing more numbers than there are, or a negative count, gives 0 and not an error.
    EXPECT_EQ(rt::exactCombinations(49, 50), 0);
    EXPECT_EQ(rt::exactCombinations(49, -1), 0);
}

TEST(PerformanceCounts, DamagedGameSettingsNeitherCrashNorOverflow) {
    TestPlatform tp;
    const int16_t values[] = {-32768, -1, 0, 1, 6, 7, 49, 64, 100, 1000, 32767};
    // All 11 x 11 x 11 combinations are tried, including rows wider than the number range and
    // negative sizes.
    for (int16_t highest : values)
        for (int16_t k : values)
            for (int16_t r : values) {
                Currency wins;
                // The lowest bit of r switches the Zusatzzahl, so both kinds of class table are
                // covered without a fourth loop; it works for negative values too, as -1 & 1 is 1.
                game(highest, k, (r & 1) != 0, r);
                core::state().DrawnNumberCount = static_cast<int16_t>(k + (r & 1));
                shell::GetTipsPerClass(wins);
                EXPECT_GE(shell::state().NoWinCombinations, Currency{});
            }
}

TEST(PerformanceCounts, Factorial) {
    // Arguments below 2 give the empty product, 1.
    EXPECT_EQ(shell::Factorial(-3), n(1));
    EXPECT_EQ(shell::Factorial(1), n(1));
    EXPECT_EQ(shell::Factorial(6), n(720));
    EXPECT_EQ(shell::Factorial(17), n(355687428096000));
    // 18! is 6,402,373,705,728,000. It would fit a plain 64-bit integer, but Currency spends part
    // of its raw range on decimal places, so the result stays at the largest raw value and does
    // not wrap.
    EXPECT_EQ(shell::Factorial(18), Currency::fromRaw(INT64_MAX));  // beyond the type: saturated
}

class PerformanceTable : public PrintFixture {
  protected:
    PerformanceTable() {
        systems::InitPatternTables();
        numaris::installSlots();
        enterCountry(1);
        core::state().GameFormPrice1 = Currency::fromDouble(1.25);
        core::SelectGameForm(1, 1);
        core::State& c = core::state();
        c.GameSelected = true;
        c.TodayText = QStringLiteral("27.12.26");
        // Set after SelectGameForm, so the tests see these prices whatever that call wrote: 1.25 a
        // row, 0.50 for a system slip and 0.25 for a normal one.
        c.GamePrice = Currency::fromDouble(1.25);
        c.SystemSlipFeeOneWeek = Currency::fromDouble(0.5);
        c.NormalSlipFeeOneWeek = Currency::fromDouble(0.25);
        c.CurrencyName = QStringLiteral("EUR");
        // The window's controls are made without the real window; page() later reads the text from
        // their surfaces.
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
    }

    // The print options: size `size` (0 = "Alle"), screen and/or printer.
    void options(int size, bool screen, bool printer) {
        // The handler runs only when the menu item opens the dialog, after options() has returned,
        // so it captures its arguments by value.
        tp.interaction().expectDialog("PrintOptions", [=](const platform::Prompt& p) {
            auto* o = std::any_cast<shell::PrintOptionsController*>(p.context);
            o->activate();
            EXPECT_TRUE(o->gamesField);
            if (size != 0)
                o->fieldChanged(QString::number(size));
            else
                o->step(-1);  // from the first size down to "Alle"
            EXPECT_EQ(o->field.Text, size == 0 ? QString("Alle") : QString::number(size));
            // Both outputs are set explicitly, so the result does not depend on what the dialog
            // had ticked before; ok() must come last because it takes over the choices.
            o->setChecked("ScreenOutputOption", screen);
            o->setChecked("PrinterOutputOption", printer);
            o->ok();
            return platform::Reply{0, {}, true};
        });
    }
    // A screen page: its text is kept, the wait ends.
    void page(QStringList* text = nullptr) {
        // The pointer is kept until the wait is answered, so the caller's list must outlive the
        // menu call. Without a list the handler just ends the wait.
        tp.interaction().expect(PromptKind::PageWait, [text](const platform::Prompt&) {
            // The lines of every box: the table's rows stand in the listing's own panel.
            if (text) {
                text->clear();
                // Only the last page of each box is read, and boxes whose surface does not record
                // are passed over.
                for (const auto& b : core::state().OutputForm->OutputBox)
                    if (auto* box = dynamic_cast<platform::RecordingSurface*>(b.surface.get()))
                        *text << box->page(box->pageCount() - 1).textLines();
            }
            // Ending the wait directly, without a key handler, leaves ContinueFlag alone, so a
            // table of several sizes goes on to its next page.
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
    }
};

TEST_F(PerformanceTable, StakeLineAndSlips) {
    core::State& c = core::state();
    // At most ten rows go on a slip, which decides below between one system slip and several
    // normal ones.
    c.MaxTipsPerTicket = 10;
    c.SystemIndex = 1;
    QString text = QStringLiteral("6 aus 7");
    // The text is both input and output: the call extends the system's name with rows and stake.
    shell::BuildSystemStakeLine(text);
    EXPECT_EQ(text.trimmed(), "6 aus 7 / 7 Spielreihen, 9,25 EUR Spieleinsatz");  // 7 x 1,25 + 0,50
    EXPECT_EQ(core::state().TicketCount, 1);
    // 28 rows above 10 per slip: three slips with the normal fee each.
    c.SystemIndex = 2;
    text = QStringLiteral("6 aus 8");
    shell::BuildSystemStakeLine(text);
    // 28 x 1.25 = 35.00, plus three normal slips at 0.25 each.
    EXPECT_EQ(text.trimmed(), "6 aus 8 / 28 Spielreihen, 35,75 EUR Spieleinsatz");
    EXPECT_EQ(core::state().TicketCount, 3);
    // Two draws a day double the rows' stake; no tip count at all still gives slips.
    c.DoubleDrawGame = true;
    // A limit of 0 acts like one row a slip: seven slips at 0.25 add 1.75 to the doubled stake of
    // 2 x 7 x 1.25 = 17.50.
    c.MaxTipsPerTicket = 0;
    c.SystemIndex = 1;
    text = QStringLiteral("6 aus 7");
    shell::BuildSystemStakeLine(text);
    EXPECT_EQ(text.trimmed(), "6 aus 7 / 7 Spielreihen, 19,25 EUR Spieleinsatz");
    EXPECT_EQ(core::state().TicketCount, 7);
}

TEST_F(PerformanceTable, ThroughTheStatistikMenuOnTheScreenAndPrinted) {
    core::State& c = core::state();
    options(7, true, true);
    QStringList shown;
    // Queued after the dialog, in the order the menu item asks for them. The printer output brings
    // no wait of its own.
    page(&shown);
    shell::RunMenuItem("StatistikSub", 14);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString screen = shown.join('\n');
    EXPECT_TRUE(screen.contains("Kein Treffer")) << screen.toStdString();
    // The categories list their count and share; the two summary rows end the table.
    auto rowOf = [](const QString& all, const QString& label) {
        // Takes the first line with the label and squeezes runs of blanks to one, so the checks do
        // not depend on column widths. A missing label gives an empty string, which fails the
        // endsWith checks.
        for (const QString& l : all.split('\n'))
            if (l.contains(label)) return l.simplified();
        return QString();
    };
    // 85,900,584 - 2,658,776 = 83,241,808 rows without a win, the figure GetTipsPerClass yields
    // for this system.
    EXPECT_TRUE(rowOf(screen, "Kein Treffer: ").endsWith("83.241.808 96,9048220")) << screen.toStdString();
    EXPECT_TRUE(rowOf(screen, "Gesamtreihen: ").endsWith("85.900.584 100,0000000")) << screen.toStdString();
    // The heads name the classes, the hits and the two columns on the right.
    EXPECT_TRUE(rowOf(screen, "Gewinnklasse: ").endsWith("I II III IV V VI VII Anzahl Reihen Anteil (%)"))
        << screen.toStdString();
    EXPECT_TRUE(rowOf(screen, "Anzahl Richtige: ").endsWith("6+S 6 5+Z 5 4 3+Z 3 mit X Treffern"))
        << screen.toStdString();
    EXPECT_TRUE(screen.contains("6 aus 7 / 7 Spielreihen")) << screen.toStdString();
    EXPECT_TRUE(screen.contains("Insgesamt 85.900.584 mögliche Kombination(en) mit 7 aus 49 Zahlen."))
        << screen.toStdString();
    EXPECT_TRUE(screen.contains("Der Einsatz ist jedoch 7 mal höher als bei einer Tipp-Reihe!"));
    EXPECT_TRUE(screen.contains("Die Chance auf 6 Richtige ist genauso groß wie bei 7 Einzelreihen."));
    // 2,658,776 of 85,900,584 win: 3.10 %, 1.66 times the chance of one row.
    EXPECT_TRUE(screen.contains("Insgesamt 2.658.776 Kombination(en) mit Gewinnen (entspricht 3,10 %)."))
        << screen.toStdString();
    // A single row wins in 260,624 of 13,983,816 cases, 1.86 %; 3.10 % is 1.66 times that.
    EXPECT_TRUE(screen.contains("Die Chance auf einen Gewinn ist 1,66 mal höher")) << screen.toStdString();

    // The printer receives code page 850 bytes, so they are decoded before umlauts and
    // line-drawing characters can be compared. Character 0x2502 below is the vertical rule between
    // columns, which squeezing blanks leaves in place.
    const QString printed = rt::fromCp850(port());
    EXPECT_TRUE(printed.contains("Leistungstabelle Vollsystem '6 aus 7'")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Kein Treffer"));
    EXPECT_TRUE(
        rowOf(printed, "Gesamtreihen: ").endsWith("85.900.584" + QString(QChar(0x2502)) + " 100,0000000"))
        << printed.toStdString();
    EXPECT_TRUE(printed.contains("Die beiden rechten Spalten zeigen die Reihen"));
    // The game is as before.
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(c.SystemIndex, 1);
    // The table was counted for rows of seven numbers, yet the player's own row width of six must
    // be back afterwards.
    EXPECT_EQ(c.RowWidth, 6);
    EXPECT_EQ(c.ContinueFlag, -1);
}

TEST_F(PerformanceTable, AllSizesGetAPageEach) {
    options(0, true, false);
    std::vector<QString> heads;
    // One wait is queued for each size from 7 to 49, which makes 43. If a size were skipped, a
    // wait would be left over and allConsumed() would fail.
    for (int i = 7; i <= 49; ++i) {
        tp.interaction().expect(PromptKind::PageWait, [&heads](const platform::Prompt&) {
            // Captured by reference, so heads is declared outside the loop and lives until the
            // menu call returns.
            heads.push_back(core::state().HeadLines[1]);
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
    }
    shell::RunMenuItem("StatistikSub", 14);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Must stop the test on a wrong count, since front() and back() are undefined on an empty
    // vector.
    ASSERT_EQ(heads.size(), 43u);
    EXPECT_EQ(heads.front(), "Leistungstabelle Vollsystem '6 aus 7'");
    EXPECT_EQ(heads.back(), "Leistungstabelle Vollsystem '6 aus 49'");
}

TEST_F(PerformanceTable, AStopRestoresTheGame) {
    core::State& c = core::state();
    // Sets the values compared after each stop, so the checks do not rest on what the fixture's
    // selection left.
    c.GameType = 1;
    c.SystemIndex = 1;
    c.RowWidth = 6;
    {
        SCOPED_TRACE("Esc in the print options");
        tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
            std::any_cast<shell::PrintOptionsController*>(p.context)->esc();
            return platform::Reply{};
        });
        shell::RunMenuItem("StatistikSub", 14);
    }
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(c.SystemIndex, 1);
    EXPECT_EQ(c.RowWidth, 6);
    // Starts the second part in the going-on state, so that a stop recorded by the first cannot
    // carry over into it.
    c.ContinueFlag = -1;
    {
        SCOPED_TRACE("the abort test after the first page");
        // All sizes are chosen so that 42 more pages would follow the first; only one wait is
        // queued, because the stop must come before the second.
        options(0, true, false);
        tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt&) {
            core::state().BreakFlag = -1;  // the user asked to break off
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
        // The break request alone does not end the table: it leads to a question, and the answer 0
        // confirms the stop.
        tp.interaction().expectMessage("", "abbrechen?", 0);
        shell::RunMenuItem("StatistikSub", 14);
    }
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // A stop halfway through the sizes must put back the same three values as a stop before the
    // first page.
    EXPECT_EQ(c.GameType, 1);
    EXPECT_EQ(c.SystemIndex, 1);
    EXPECT_EQ(c.RowWidth, 6);
}

}  // namespace
}  // namespace numaris::test
