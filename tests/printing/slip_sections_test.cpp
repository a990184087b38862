// A slip on a Windows printer: every mark at its centimetre position (mirrored on an upside-down
// slip), and the sections below the grid of the layouts.
#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "printing/slip_head.h"
#include "slip_fixture.h"

namespace numaris::test {
namespace {

struct Mark {
    double x, y;  // cm
    QString text;
};

class SlipSections : public SlipFixture {
  protected:
    SlipSections() { windowsPrinter(); }

    // The texts the slip's job drew, in cm; the blanks of the job's start left out.
    std::vector<Mark> marks() {
        std::vector<Mark> out;
        const auto& jobs = tp.printers().jobs();
        if (jobs.empty()) return out;
        for (const auto& page : jobs.back().recording->pages)
            for (const auto& r : page.runs)
                if (!r.text.trimmed().isEmpty())
                    out.push_back({r.x / printing::kTwipsPerCm, r.y / printing::kTwipsPerCm, r.text});
        return out;
    }
    // The marks at x (cm).
    std::vector<Mark> at(double x) {
        std::vector<Mark> out;
        for (const Mark& m : marks())
            if (std::abs(m.x - x) < 0.005) out.push_back(m);
        return out;
    }
    static const printing::SlipGeometry& geometry() { return printing::state().Slip.Geometry; }
    static float base() { return printing::state().Slip.SlipBaseX; }
    static double dots(int n) { return n / 300.0 * 2.54; }

    void played(bool first, bool second) {
        core::State& c = core::state();
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
        auto& week = generation::serviceState().CurrentTicketWeek;
        week.Factor1 = first ? 1.0f : 0.0f;
        week.Factor2 = second ? 1.0f : 0.0f;
    }
};

TEST_F(SlipSections, AWindowsPrinterDrawsEveryMarkAtItsCentimetrePosition) {
    printOne();
    const std::vector<Mark> m = marks();
    ASSERT_EQ(m.size(), 14u);  // twelve numbers and the two "nein" boxes
    const auto& g = geometry();
    // Game 1: row 1, columns 1 to 6.
    for (int col = 1; col <= 6; ++col) {
        SCOPED_TRACE(col);
        EXPECT_NEAR(m[size_t(col - 1)].x, (g.MarkPitch + col * g.ColumnDrift) * (col - 1), 0.002);
        EXPECT_NEAR(m[size_t(col - 1)].y, 0, 0.002);
        EXPECT_EQ(m[size_t(col - 1)].text, QStringLiteral("X"));
    }
    // Game 2 stands in the second row of fields, rows 2 to 7 one line step apart.
    EXPECT_NEAR(m[6].y, dots(8 * g.RowFeed), 0.002);
    EXPECT_NEAR(m[11].y - m[6].y, dots(5 * g.RowFeed), 0.002);
    // The "nein" boxes after the grid's end and the extra-lottery feed.
    EXPECT_NEAR(m[12].x, g.Spiel77BoxX[1], 0.002);
    EXPECT_NEAR(m[13].x, g.Super6BoxX[1], 0.002);
    EXPECT_GT(m[12].y, m[11].y);
    EXPECT_EQ(tp.printers().jobs().back().printer, QStringLiteral("Testdrucker"));
}

TEST_F(SlipSections, AnUpsideDownSlipIsMirroredAtTheSlipsExtent) {
    printOne();
    const std::vector<Mark> upright = marks();
    printing::State& p = printing::state();
    p.SlipUpsideDownOn = true;
    p.SlipExtentX = 16;
    p.SlipExtentY = 10.7f;
    printOne();
    std::vector<Mark> mirrored = marks();
    ASSERT_EQ(mirrored.size(), upright.size());
    // Printed from the last mark to the first, each at the extent less its position.
    for (size_t i = 0; i < upright.size(); ++i) {
        SCOPED_TRACE(i);
        const Mark& m = mirrored[mirrored.size() - 1 - i];
        EXPECT_NEAR(m.x, 16 - upright[i].x, 0.002);
        EXPECT_NEAR(m.y, 10.7 - upright[i].y, 0.002);
    }
}

// Texts of more than one character print turned by 180 degrees on an upside-down slip; single marks
// and every text of an upright slip keep the slip font's angle.
TEST_F(SlipSections, AnUpsideDownSlipTurnsItsTextsButNotItsMarks) {
    printing::state().SlipAddressOption = true;
    tickets::State& t = tickets::state();
    t.AddressName = QStringLiteral("Erika Muster");
    t.TicketStreet = QStringLiteral("Hauptstraße 1");
    t.TicketTownLine = QStringLiteral("8000 Neustadt");
    const auto angles = [this](bool longTexts) {
        std::vector<double> out;
        for (const auto& page : tp.printers().jobs().back().recording->pages)
            for (const auto& r : page.runs)
                if (!r.text.trimmed().isEmpty() && (r.text.size() > 1) == longTexts) out.push_back(r.angle);
        return out;
    };
    printOne();
    ASSERT_FALSE(angles(true).empty());
    for (const double a : angles(true)) EXPECT_LT(std::abs(a), 2.0);
    printing::state().SlipUpsideDownOn = true;
    printOne();
    const std::vector<double> texts = angles(true), marks = angles(false);
    ASSERT_FALSE(texts.empty());
    ASSERT_FALSE(marks.empty());
    for (const double a : texts) EXPECT_EQ(a, 180.0);
    for (const double a : marks) EXPECT_LT(std::abs(a), 2.0);
}

TEST_F(SlipSections, ExtraLotteryBoxesFollowWhatIsPlayed) {
    // Baden-Württemberg paper: two lines of boxes; line 1 takes the played, line 2 the unplayed.
    core::state().CountryNumber = 1;
    played(true, false);
    printOne();
    const auto& g = geometry();
    const std::vector<Mark> m = marks();
    ASSERT_EQ(m.size(), 14u);
    EXPECT_NEAR(m[12].x, base() + g.Spiel77BoxX[0], 0.002);
    EXPECT_NEAR(m[13].x, base() + g.Super6BoxX[1], 0.002);
    EXPECT_NEAR(m[13].y - m[12].y, dots(g.RowFeed), 0.002);

    // SkipNoMarks: the unplayed lottery gets no mark, the played its "ja".
    core::state().CountryNumber = 2;
    printing::state().Slip.SkipNoMarks = true;
    printOne();
    EXPECT_EQ(at(base() + geometry().Spiel77BoxX[0]).size(), 1u);
    EXPECT_TRUE(at(base() + geometry().Super6BoxX[1]).empty());
    EXPECT_TRUE(at(base() + geometry().Super6BoxX[0]).empty());
}

TEST_F(SlipSections, TheRunTimeBoxOfOnlineSlips) {
    const struct {
        int16_t country;
        int16_t weeks;
        int box;  // in mark pitches from DurationX
    } cases[] = {
        {7, 13, 8},  // Hessen: box 5, two pitches a box
        {1, 10, 6},  // Baden-Württemberg: box 7
        {1, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country * 100 + c.weeks);
        core::state().CountryNumber = c.country;
        core::state().OnlineTicketMode = true;
        core::state().PaperTicketMode = false;
        printing::SetDefaultSlipOffsets();
        core::state().RunLengthWeeks = c.weeks;
        printOne();
        EXPECT_EQ(at(base() + geometry().DurationX + c.box * geometry().MarkPitch).size(), 1u);
        // The next slip starts from the run time the run began with.
        EXPECT_EQ(core::state().RunLengthWeeks, c.weeks);
    }
}

TEST_F(SlipSections, TheNameTextAndTheAddressBlock) {
    core::State& c = core::state();
    c.TicketNumberText = QStringLiteral(" 12");
    c.TicketFolder = QStringLiteral("00012\\");
    // Ticket 12 in an unattended run outside a print command: no name text.
    draws::serviceState().UnattendedRun = true;
    core::state().PrintCommandMode = false;
    EXPECT_EQ(printing::MakeSlipNameText(), QString());
    core::state().PrintCommandMode = true;
    EXPECT_EQ(printing::MakeSlipNameText(), QStringLiteral(" (12)"));
    core::state().PrintOwnSystemsMode = true;
    EXPECT_EQ(printing::MakeSlipNameText(), QStringLiteral(" (00012\\)"));
    core::state().PrintOwnSystemsMode = false;
    draws::serviceState().UnattendedRun = false;

    // The town line as each country's slip has it.
    printing::state().SlipAddressOption = true;
    tickets::State& t = tickets::state();
    t.AddressName = QStringLiteral("Erika Muster");
    t.TicketStreet = QStringLiteral("Hauptstraße 1");
    t.TicketTownLine = QStringLiteral("8000 Neustadt");
    const struct {
        int16_t country;
        const char* town;
    } cases[] = {
        {2, " 8000 Neustadt"},
        {3, "8000    Neustadt"},
        {7, " 8000 Neustadt"},
        {1, "8000 Neustadt"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.country);
        c.CountryNumber = k.country;
        printing::SetDefaultSlipOffsets();
        printOne();
        QStringList texts;
        for (const Mark& m : marks()) texts << m.text;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(k.town))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Hauptstraße 1")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Erika Muster (12)")) ||
                    texts.contains(QStringLiteral("Erika Muster")));
    }
}

TEST_F(SlipSections, PolishSlipsMarkTheSideColumn) {
    core::State& c = core::state();
    c.CountryNumber = 18;
    c.GermanStateActive = false;
    c.PolandActive = true;
    c.NotPolandActive = false;
    c.TicketNumberText = QStringLiteral("12");
    core::state().PrintCommandMode = true;
    printing::SetDefaultSlipOffsets();
    // One game a row of fields: the side column stands one field pitch right of game 1's field.
    const struct {
        const char* range;
        int16_t weeks;
        int gameRow;  // row of the game mark
    } cases[] = {{"49", 3, 1}, {"45", 3, 3}, {"49", 1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.range) + " " + std::to_string(k.weeks));
        c.NumberRange = QString::fromLatin1(k.range);
        core::state().RunLengthWeeks = k.weeks;
        printOne();
        const auto& g = geometry();
        const float side = base() + g.FieldPitch;
        const std::vector<Mark> game = at(side);
        ASSERT_EQ(game.size(), 1u);
        EXPECT_NEAR(game[0].y, dots((k.gameRow - 1) * g.RowFeed), 0.002);
        // 3 weeks: row (3 - 2) mod 5 + 7 = 8, column 2, in the second row of fields; 1 week none.
        const std::vector<Mark> weeks = at(side + g.MarkPitch);
        ASSERT_EQ(weeks.size(), k.weeks > 1 ? 1u : 0u);
        if (k.weeks > 1) {
            EXPECT_GT(weeks[0].y, dots(6 * g.RowFeed));
        }
        // The slip name text in column 11 of the last row.
        const std::vector<Mark> name = at(side + 10 * g.MarkPitch);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].text, QStringLiteral(" (12)"));
        if (k.weeks > 1) {
            EXPECT_GT(name[0].y, weeks[0].y);
        }
    }
    // A system of 8 numbers: the system mark in column 7 of row 8 - 3.
    systems::state().SystemPlayFlag = true;
    systems::state().NormalPlayFlag = false;
    c.NumbersPerTip = 8;
    game(1, {1, 2, 3, 4, 5, 6, 7, 8});
    printOne();
    const std::vector<Mark> sys = at(base() + geometry().FieldPitch + 6 * geometry().MarkPitch);
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_NEAR(sys[0].y, dots(4 * geometry().RowFeed), 0.002);
    EXPECT_EQ(sys[0].text, QStringLiteral("X"));
}

}  // namespace
}  // namespace numaris::test
