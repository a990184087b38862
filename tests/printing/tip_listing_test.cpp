// The numeric tip listing on the screen and on a port printer.
#include "printing/tip_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "print_fixture.h"
#include "runtime/code_page.h"
#include "shell/print_job.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

class TipListing : public TicketFixture {
  protected:
    TipListing() { portBoldCodes(); }

    // A draw 3 9 17 25 33 41, Zusatzzahl 5, with three games: 6 hits and the Superzahl, 3 hits with
    // the Zusatzzahl, 2 hits.
    void evaluatedTicket() {
        game(1, {3, 9, 17, 25, 33, 41});
        game(2, {3, 5, 9, 17, 20, 21});
        game(3, {3, 9, 10, 11, 12, 13});
        const int16_t drawn[] = {0, 3, 9, 17, 25, 33, 41, 5};
        std::copy(std::begin(drawn), std::end(drawn), core::state().CurrentRow.begin());
        auto& d = draws::serviceState();
        d.RowHits[1] = 6;
        d.RowHits[2] = -3;
        d.RowHits[3] = 2;
        d.SuperzahlHit = true;
        d.ClassCountsByRow[6][1] = 1;
        d.ClassCountsByRow[3][2] = 1;
        core::state().DrawEvaluationMode = true;
        core::state().TicketAboveThreshold = true;
    }

    // The port bytes as text: box characters and marks go out unconverted, plain text in code page 850.
    QStringList portLines(bool unconverted = true) {
        QString text = unconverted ? QString::fromLatin1(port()) : rt::fromCp850(port());
        text.remove(printing::state().BoldOnCode);
        text.remove(printing::state().BoldOffCode);
        return text.split(QStringLiteral("\r\n"));
    }

    // Every output box of the form records on one surface.
    std::shared_ptr<platform::RecordingSurface> screen() {
        auto box = std::make_shared<platform::RecordingSurface>(9000, 4800);
        auto& boxes = core::state().OutputForm->OutputBox;
        boxes.resize(14);
        for (auto& b : boxes) b = shell::PictureBox{box, 0, 0, 9000, 4800};
        core::state().HighestLoadedBox = 13;
        shell::SelectScreenOutput(0);
        return box;
    }

    static QString lineWith(const QStringList& lines, const QString& part) {
        for (const QString& l : lines)
            if (l.contains(part)) return l;
        return QString();
    }
};

TEST_F(TipListing, HitsArrowsAndTheZusatzzahlOnAPortPrinter) {
    evaluatedTicket();
    shell::BeginPrintJob();
    pageBegun();
    printing::ShowTipsNumeric(true, false);
    shell::EndPrintJob(0);
    const QStringList lines = portLines();
    const QString one = lineWith(lines, QStringLiteral("Spiel  1:"));
    const QString two = lineWith(lines, QStringLiteral("Spiel  2:"));
    const QString three = lineWith(lines, QStringLiteral("Spiel  3:"));
    EXPECT_TRUE(one.contains(QStringLiteral("-->Spiel  1:  3, 9,17,25,33,41 (6+S)"))) << qPrintable(one);
    // The Zusatzzahl goes last on a character printer; "+Z" before "+S" only with it.
    EXPECT_TRUE(two.contains(QStringLiteral("-->Spiel  2:  3, 9,17,20,21, 5 (3+Z)"))) << qPrintable(two);
    EXPECT_TRUE(three.contains(QStringLiteral("   Spiel  3:  3, 9,10,11,12,13 (2)"))) << qPrintable(three);
    // The winning rows carry their class counts in the box-drawn table, the others empty cells.
    EXPECT_TRUE(one.contains(QChar(0xB3))) << qPrintable(one);
    EXPECT_TRUE(one.contains(QStringLiteral("   1") + QChar(0xB3)));
    EXPECT_FALSE(three.contains(QStringLiteral("1") + QChar(0xB3)));
    // Drawn numbers are bold: one pair per drawn number, one for the label of a winning row, one
    // for the count in its class cell.
    const QByteArray raw = port();
    const QByteArray row1 = raw.mid(raw.indexOf("Spiel  1"),
                                    raw.indexOf("\r\n", raw.indexOf("Spiel  1")) - raw.indexOf("Spiel  1"));
    EXPECT_EQ(row1.count("\x1b"
                         "E"),
              7)
        << row1.toStdString();
}

TEST_F(TipListing, ScreenRowsKeepTheirOrderAndListTwoGamesALine) {
    evaluatedTicket();
    auto box = screen();
    printing::ShowTipsNumeric(true, false);
    QStringList lines = box->recording()->allTextLines();
    const QString two = lineWith(lines, QStringLiteral("Spiel  2:"));
    EXPECT_TRUE(two.contains(QStringLiteral("-->Spiel  2:  3, 5, 9,17,20,21 (3+Z)")))
        << qPrintable(lines.join('\n'));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Spiel  1:")).contains(QStringLiteral("\x1b")));

    // Eleven games of a generated ticket in the linear layout: two a line, 5 blanks apart.
    shell::State& sh = shell::state();
    core::state().DrawEvaluationMode = false;
    core::state().TicketAboveThreshold = false;
    core::State& c = core::state();
    c.GraphicDisplaySetting = true;
    c.LinearGridLayout = true;
    core::state().OutputFormWidth = 9510;
    sh.OutputBoxTop = 0;
    sh.NextBoxTop = 500;
    for (int k = 1; k <= 11; ++k) game(k, {int16_t(k), 20, 21, 22, 23, 24});
    box->cls();
    printing::ShowTipsNumeric(false, false);
    lines = box->recording()->allTextLines();
    const QString pair = lineWith(lines, QStringLiteral("Spiel  1:"));
    EXPECT_TRUE(pair.contains(QStringLiteral("Spiel  1:  1,20,21,22,23,24     Spiel  2:  2,20,21,22,23,24")))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Spiel 11:")).contains(QStringLiteral("Spiel 11: 11,20")));
}

// On the screen the winning rows' arrow and label and every drawn number are drawn again in their
// colours over the line, each over its own characters; the label stays for the page's redraws.
TEST_F(TipListing, ScreenDrawsLabelsAndDrawnNumbersAgainInTheirColours) {
    evaluatedTicket();
    core::State& c = core::state();
    // Grey levels read the same in either byte order.
    c.HighlightColor = 0x111111;
    c.WinNumberColor = 0x222222;
    c.TipNumberColor = 0x333333;
    c.ZusatzzahlColor = 0x444444;
    c.SurfaceForeColor = 0;
    auto box = screen();
    const int16_t buffered = core::state().OutputLineCount;
    printing::ShowTipsNumeric(true, false);

    const auto& runs = box->recording()->pages.back().runs;
    const double charWidth = box->textWidth(QStringLiteral(" "));
    auto grey = [](int32_t v) { return QColor(v & 0xFF, v & 0xFF, v & 0xFF); };
    std::map<QString, QStringList> coloured;  // base line -> "text@colour" of the runs over it
    for (const auto& r : runs) {
        if (r.color == grey(0)) continue;
        const platform::TextRun* base = nullptr;
        for (const auto& b : runs)
            if (b.y == r.y && b.color == grey(0) && b.text.contains(QStringLiteral("Spiel"))) base = &b;
        ASSERT_NE(base, nullptr) << qPrintable(r.text);
        const int at = int(std::lround((r.x - base->x) / charWidth));
        EXPECT_EQ(base->text.mid(at, r.text.size()), r.text) << "drawn over its own characters";
        const QString game = base->text.mid(base->text.indexOf(QStringLiteral("Spiel")), 8);
        coloured[game] << r.text.trimmed() + QLatin1Char('@') + QString::number(r.color.red(), 16);
    }
    EXPECT_EQ(coloured[QStringLiteral("Spiel  1")],
              (QStringList{"-->Spiel  1:@11", "3@22", "9@22", "17@22", "25@22", "33@22", "41@22"}));
    // The Zusatzzahl of a row whose class it did not raise in its own colour.
    EXPECT_EQ(coloured[QStringLiteral("Spiel  2")],
              (QStringList{"-->Spiel  2:@11", "3@22", "5@44", "9@22", "17@22"}));
    // A row of two hits: no label drawn again, its hits in the tip colour.
    EXPECT_EQ(coloured[QStringLiteral("Spiel  3")], (QStringList{"3@33", "9@33"}));
    // What the screen shows of each row is the row once, its numbers separated by commas.
    const QStringList lines = box->recording()->allTextLines();
    for (const char* row : {"-->Spiel  1:  3, 9,17,25,33,41 (6+S)", "-->Spiel  2:  3, 5, 9,17,20,21 (3+Z)",
                            "   Spiel  3:  3, 9,10,11,12,13 (2)"}) {
        const QString shown = lineWith(lines, QString::fromLatin1(row).mid(3, 8));
        EXPECT_TRUE(shown.contains(QString::fromLatin1(row))) << qPrintable(shown);
        EXPECT_EQ(shown.count(QStringLiteral("Spiel")), 1) << qPrintable(shown);
    }
    // The two labels went into the screen line buffer.
    const auto& sh = shell::state();
    ASSERT_EQ(core::state().OutputLineCount, buffered + 2);
    EXPECT_EQ(sh.ScreenLineBuffer[size_t(buffered + 1)].Text.trimmed(), QStringLiteral("-->Spiel  1:"));
    EXPECT_EQ(sh.ScreenLineBuffer[size_t(buffered + 1)].ForeColor, c.HighlightColor);

    // A Zusatzzahl that raised the class takes the winning colour.
    draws::serviceState().RowWithZusatzzahl[2] = -1;
    box->cls();
    printing::ShowTipsNumeric(true, false);
    bool zusatzWins = false;
    for (const auto& r : box->recording()->pages.back().runs)
        zusatzWins |= r.text == QStringLiteral(" 5") && r.color == grey(0x222222);
    EXPECT_TRUE(zusatzWins);
}

TEST_F(TipListing, FilledOnlyAndEmptyRows) {
    game(1, {1, 2, 3, 4, 5, 6});
    game(2, {0, 0, 0, 0, 0, 0});
    game(3, {7, 8, 9, 10, 11, 12});
    core::state().FilledGames[3] = 0;
    auto box = screen();
    printing::ShowTipsNumeric(false, false);
    QStringList lines = box->recording()->allTextLines();
    EXPECT_EQ(lineWith(lines, QStringLiteral("Spiel  2:")).trimmed(), QStringLiteral("Spiel  2:"));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Spiel  3:")).isEmpty());
    box->cls();
    printing::ShowTipsNumeric(false, true);
    lines = box->recording()->allTextLines();
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Spiel  3:")).isEmpty()) << qPrintable(lines.join('\n'));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("Spiel  1:")).isEmpty());
}

// A row shorter than the tip (a group of a system display) lists its numbers only, without empty
// places after them.
TEST_F(TipListing, AShortRowListsNoEmptyPlaces) {
    game(1, {3, 9, 17});
    game(2, {1, 2, 3, 4, 5, 6});
    auto box = screen();
    printing::ShowTipsNumeric(false, false);
    const QStringList lines = box->recording()->allTextLines();
    EXPECT_EQ(lineWith(lines, QStringLiteral("Spiel  1:")).trimmed(), QStringLiteral("Spiel  1:  3, 9,17"))
        << qPrintable(lines.join('\n'));
    EXPECT_EQ(lineWith(lines, QStringLiteral("Spiel  2:")).trimmed(),
              QStringLiteral("Spiel  2:  1, 2, 3, 4, 5, 6"));
}

TEST_F(TipListing, GluecksspiraleTicketIsOneCentredLine) {
    core::State& c = core::state();
    c.GluecksspiraleGame = true;
    c.Spiel77DigitCount = 7;
    core::state().DrawEvaluationMode = true;
    auto& rows = generation::serviceState().CurrentTicketWeek.Rows;
    std::fill(std::begin(rows), std::end(rows), ' ');
    std::memcpy(rows, "  12345", 7);
    shell::BeginPrintJob();
    pageBegun();
    printing::ShowTipsNumeric(true, false);
    const int chars = shell::GetCharsPerLine();
    shell::EndPrintJob(0);
    const QString line = lineWith(portLines(false), QStringLiteral("Los"));
    EXPECT_EQ(line.trimmed(), QStringLiteral("Los Glücksspirale: 0012345"));
    const int lead = int(line.indexOf(u'L')) - 2;  // the margin
    EXPECT_NEAR(lead, (chars - 26) / 2, 1) << qPrintable(line);
}

}  // namespace
}  // namespace numaris::test
