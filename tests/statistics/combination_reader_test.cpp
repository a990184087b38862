// The reader of the combination analysis: the size limit, files without results, unusable and
// garbage files, the choice among several top combinations and the frequency of three digits.
#include "statistics/combination_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "core/state.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

namespace numaris::test {
namespace {

using platform::Reply;
using statistics::SelectKombinationsForm;

// Builds a complete analysis file: three header lines and the start line, then the given result
// lines, then the end line and the closing lines. With one result line, that result is therefore
// the fifth line of the file.
QByteArray analysisFile(const QStringList& combinationLines) {
    QStringList lines{QString::fromUtf8("Analyse der 3-er Kombinationen mit höchster Häufigkeit"),
                      QStringLiteral("Basis: 7 Ziehungen von 1/25 bis 7/25"), QString(),
                      QStringLiteral("21.12.26 | 10:00:00 --  Start")};
    lines << combinationLines << QStringLiteral("21.12.26 | 10:00:01 --  Ende") << QString()
          << QStringLiteral("140 von 140 Kombinationen analysiert.")
          << QStringLiteral("Gesamtzeit: 00:00:01");
    QByteArray bytes;
    // Every line ends in CR LF, the last one too. firstLines() counts these pairs, and padding
    // appended to the bytes starts a line of its own.
    for (const QString& l : lines) bytes += rt::toCp1252(l) + "\r\n";
    return bytes;
}

// The first `count` lines with their line ends: a file cut off before its end line.
QByteArray firstLines(const QByteArray& bytes, int count) {
    // The count must not exceed the line ends present: a failed search gives -1, which would put
    // the position back to 1 instead of the end.
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) at = bytes.indexOf("\r\n", at) + 2;
    return bytes.left(at);
}

class CombinationReader : public ::testing::Test {
  protected:
    // The states are global, so each test starts by setting what an earlier one may have changed:
    // a game of 6 numbers from 49 and an empty row. The member tp is already constructed when this
    // body runs.
    CombinationReader() {
        core::State& c = core::state();
        c.NumbersPerGame = 6;
        c.HighestNumber = 49;
        c.ThresholdOnlyOptions = true;
        core::state().CommandGroup = 5000;
        tickets::state().ParFilePath = QStringLiteral("LO49PARS.GER");
        c.CurrentRow.fill(0);
    }
    // Opening for writing truncates, so each call replaces the previous file under the one name
    // used by all tests. The file is closed on return, before the reader is called. A failed
    // ASSERT leaves only this helper, not the test.
    void write(const QByteArray& bytes) {
        QFile f(dataPath(QStringLiteral("AN49003S.GER")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Registers the answer to the size question ahead of the load. The lambda runs after this
    // helper has returned, so k is captured by value.
    void size(int k) {
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [k](const platform::Prompt&) {
            Reply r;
            r.accepted = true;
            r.value = k;
            return r;
        });
    }
    // Expected only where the reader gets as far as offering the file: neither the file without
    // results nor the empty file leads to this question.
    void use() { tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("verwenden?"), 0); }
    // The row is read from index 1; slot 0 is skipped. The count must stay below the size of
    // CurrentRow.
    static std::vector<int16_t> row(int count) {
        const auto& r = core::state().CurrentRow;
        return {r.begin() + 1, r.begin() + 1 + count};
    }
    TestPlatform tp;
};

TEST_F(CombinationReader, TheSizeLimitAndAThreeDigitFrequency) {
    // Padded to exactly 65,535 bytes in a closing line; one byte more is refused.
    QByteArray bytes = analysisFile({" 7,19,32  --  99 mal", " 1, 2, 3  --  120 mal"});
    // The blanks follow the last line end and have none themselves. The fill length must not be
    // negative, so the results have to stay far below the limit.
    bytes += QByteArray(65535 - bytes.size(), ' ');
    ASSERT_EQ(bytes.size(), 65535);
    write(bytes);
    size(3);
    use();
    statistics::LoadCombinationAnalysis(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    // The size chosen in the dialog replaces the 6 set by the fixture.
    EXPECT_EQ(core::state().NumbersPerGame, 3);
    // 120 must beat 99 as a number; compared as texts, or cut to two digits, it would lose.
    EXPECT_EQ(row(3), (std::vector<int16_t>{1, 2, 3}));

    write(bytes + ' ');
    // Cleared because the first load left 1, 2, 3 here; otherwise the check for an untouched row
    // would prove nothing.
    core::state().CurrentRow.fill(0);
    size(3);
    use();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Analyse-Datei zu groß, kann damit nicht arbeiten!"), 0);
    statistics::LoadCombinationAnalysis(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(row(3), (std::vector<int16_t>{0, 0, 0}));
}

TEST_F(CombinationReader, NoResultsMissingAndUnusableFiles) {
    write(analysisFile({}));
    size(3);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Diese Kombinations-Analyse enthält keine Ergebnisse!"),
                                   0);
    statistics::LoadCombinationAnalysis(6);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(core::state().NumbersPerGame, 6);

    // A number outside the game, too many numbers, no end line, an empty file: "Noch keine Analyse"
    // and the size question again (here cancelled).
    for (const QByteArray& bad :
         {analysisFile({" 7,19,52  --   2 mal"}), analysisFile({" 1, 2, 3, 4, 5, 6, 7  --   2 mal"}),
          analysisFile({" 7, 7,19  --   2 mal"}), firstLines(analysisFile({" 7,19,32  --   2 mal"}), 5),
          QByteArray()}) {
        // The size tells which file failed. The third one repeats the 7 within a combination, and
        // the fourth keeps the four opening lines and its result but loses the end line.
        SCOPED_TRACE(bad.size());
        // The previous load left 0, so the flag is set to -1 to show that this load clears it.
        core::state().ContinueFlag = -1;
        write(bad);
        size(3);
        if (!bad.isEmpty()) use();
        tp.interaction().expectMessage(
            QStringLiteral("HINWEIS"),
            QString::fromUtf8("Noch keine Analyse für 3-er Kombinationen vorhanden!"), 0);
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"),
                                      [](const platform::Prompt&) { return Reply{}; });
        statistics::LoadCombinationAnalysis(6);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(core::state().ContinueFlag, 0);
    }
}

TEST_F(CombinationReader, SeveralTopCombinations) {
    write(analysisFile(
        {" 9,10,11  --   2 mal", " 7,19,32  --   3 mal", " 1, 2, 3  --   3 mal", " 4, 5, 6  --   3 mal"}));
    core::State& c = core::state();
    auto& order = statistics::analysisState().PreferredOrder;
    // Number n gets rank 50 - n, and the mapping is its own inverse. Rank sums: 7, 19, 32 gives 43
    // + 31 + 18 = 92; 4, 5, 6 gives 135; 1, 2, 3 gives 144. The 9, 10, 11 is out because it came
    // only 2 times.
    for (int i = 1; i <= 49; ++i) order[size_t(i)] = int16_t(50 - i);  // 49 most preferred
    // Without the choice dialog: the smallest rank sum, the most preferred numbers.
    c.PreferredOrderValid = false;
    size(3);
    use();
    statistics::LoadCombinationAnalysis(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(row(3), (std::vector<int16_t>{7, 19, 32}));

    // With the dialog: the candidates sorted as texts; the entry chosen, or at random.
    c.PreferredOrderValid = true;
    c.UsePreferredNumbers = true;
    c.QuantitativeFiltersOn = true;
    QStringList offered;
    QString label;
    size(3);
    use();
    // The handler plays the user: it copies out what the form offers for the checks after the
    // load, sets the choice and presses OK before the reply goes back.
    tp.interaction().expectDialog(QStringLiteral("SelectKombinations"), [&](const platform::Prompt& p) {
        auto* form = std::any_cast<SelectKombinationsForm*>(p.context);
        offered = form->Candidates;
        label = form->Label;
        // The index counts from 0 in the sorted list, so 1 means " 4, 5, 6", although the file
        // names 7, 19, 32 first.
        form->Selected = 1;
        form->ok();
        return Reply{0, {}, true};
    });
    statistics::LoadCombinationAnalysis(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(offered, (QStringList{" 1, 2, 3", " 4, 5, 6", " 7,19,32"}));
    EXPECT_EQ(label, QString::fromUtf8("Häufigste Kombinationen (3 mal)"));
    EXPECT_EQ(row(3), (std::vector<int16_t>{4, 5, 6}));
    EXPECT_FALSE(c.UsePreferredNumbers) << "the quantitative filters take the pool back";

    // The load before switched this off, so it is set again for the next dialog.
    c.UsePreferredNumbers = true;
    tp.random().push(0.9);  // 3 x 0.9 = 2.7 -> the third
    size(3);
    use();
    tp.interaction().expectDialog(QStringLiteral("SelectKombinations"), [&](const platform::Prompt& p) {
        auto* form = std::any_cast<SelectKombinationsForm*>(p.context);
        // Entry 0 would give 1, 2, 3. The expected 7, 19, 32 shows that the random option
        // overrides the list selection.
        form->Selected = 0;
        form->RandomOption = true;
        EXPECT_FALSE(form->listEnabled());
        form->ok();
        return Reply{0, {}, true};
    });
    statistics::LoadCombinationAnalysis(6);
    EXPECT_EQ(row(3), (std::vector<int16_t>{7, 19, 32}));

    // Esc in the dialog.
    c.UsePreferredNumbers = true;
    // Emptied so that the 7, 19, 32 of the previous load cannot hide a row written despite Esc.
    c.CurrentRow.fill(0);
    size(3);
    use();
    tp.interaction().expectDialog(QStringLiteral("SelectKombinations"), [&](const platform::Prompt& p) {
        std::any_cast<SelectKombinationsForm*>(p.context)->esc();
        return Reply{};
    });
    statistics::LoadCombinationAnalysis(6);
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(row(3), (std::vector<int16_t>{0, 0, 0}));
}

// The same two switches that go with the dialog above are on, but only one combination reaches the
// top frequency of 3, so it is taken directly and no choice is expected.
TEST_F(CombinationReader, ASingleTopCombinationOpensNoDialog) {
    write(analysisFile({" 9,10,11  --   2 mal", " 7,19,32  --   3 mal"}));
    core::state().PreferredOrderValid = true;
    core::state().UsePreferredNumbers = true;
    size(3);
    use();
    statistics::LoadCombinationAnalysis(6);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(row(3), (std::vector<int16_t>{7, 19, 32}));
}

TEST(CombinationFileParser, GarbageNeverCrashes) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 gen(7);
    const QByteArray good = analysisFile({" 7,19,32  --  12 mal", " 1, 2, 3  --  12 mal"});
    for (int i = 0; i < 2000; ++i) {
        QByteArray b = good;
        const int edits = 1 + int(gen() % 8);
        for (int e = 0; e < edits; ++e) {
            // The size cannot reach 0 here: eight edits remove at most 8 x 15 = 120 bytes, and the
            // good file is longer than that.
            const int at = int(gen() % uint32_t(b.size()));
            switch (gen() % 3) {
                case 0:
                    b[at] = char(gen() % 256);
                    break;
                case 1:
                    b.remove(at, int(gen() % 16));
                    break;
                default:
                    b.insert(at, QByteArray(int(gen() % 8), char(gen() % 256)));
                    break;
            }
        }
        // Refusing a damaged file is fine. If it is accepted, each line must still hold at least
        // one number, all from 1 to 49.
        if (const auto content = statistics::ParseCombinationFile(b, 49, 6)) {
            for (const auto& l : content->Lines) {
                ASSERT_FALSE(l.Values.empty());
                for (int16_t v : l.Values) ASSERT_TRUE(v >= 1 && v <= 49);
            }
        }
    }
    // The undamaged file must be accepted, or a parser that refuses everything would pass the
    // loop.
    ASSERT_TRUE(statistics::ParseCombinationFile(good, 49, 6).has_value());
}

}  // namespace
}  // namespace numaris::test
