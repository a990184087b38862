#pragma once
// A number grid over Lotto 6 aus 49 in a German state, week 52/126, driven as a person does: cells
// clicked, fields typed and left, keys pressed. Shared by the row and the game tests.
#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "core/state.h"
#include "generation/number_grid.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

namespace numaris::test {

class GridScene : public ::testing::Test {
  protected:
    void SetUp() override { prepare(); }
    static void prepare() {
        enterCountry(1);
        auto& c = core::state();
        c.HighestNumber = 49;
        c.NumbersPerTip = c.NumbersPerGame = 6;
        c.RowWidth = 6;
        c.DrawnNumberCount = 7;
        c.MaxTipsPerTicket = 3;
        c.MaxRunWeeks = 5;
        c.DefaultRunWeeks = 1;
        c.CurrentWeekYear = 126;
        c.CurrentWeekNumber = 52;
        c.TicketNumberText = QStringLiteral(" 2");
        core::state().CommandTitle = QStringLiteral("Standardspiele");
        core::state().OutputFormWidth = 12000;
        core::state().OutputFormHeight = 9000;
        shell::state().LineHeight = 195;
    }
    // Loads the grid, lets its first timer tick run and puts the focus into the first number field,
    // as the shown window does.
    void open() {
        ASSERT_TRUE(grid.load());
        grid.activate();
        grid.myTimerTick();
        if (grid.positionCount() > 0 && grid.mode() != generation::GridMode::PreferredNumbers)
            grid.fieldFocus(0);
    }
    // The texts of number fields from..from + count - 1, joined by ",".
    QString fields(int from = 0, int count = 6) {
        QStringList texts;
        for (int i = from; i < from + count; ++i) texts << grid.numberField(i).Text;
        return texts.join(QLatin1Char(','));
    }
    std::set<int> crossed() const {
        std::set<int> out;
        for (int n = 1; n <= 49; ++n)
            if (grid.Rows.CrossedNumbers[size_t(n)]) out.insert(n);
        return out;
    }
    // The numbers of positions from..from + count - 1 of the row.
    std::set<int> rowSet(int from = 1, int count = 6) const {
        std::set<int> out;
        for (int i = from; i < from + count; ++i)
            if (core::state().CurrentRow[size_t(i)] != 0) out.insert(core::state().CurrentRow[size_t(i)]);
        return out;
    }
    void click(std::initializer_list<int> numbers) {
        for (int n : numbers) grid.cellClicked(n);
    }
    // Types `text` into number field i and leaves it.
    void typeAndLeave(int i, const QString& text) {
        grid.fieldFocus(i);
        grid.fieldChanged(i, text);
        grid.fieldLostFocus(i);
    }
    void key(int16_t k) {
        bool consumed = false;
        grid.keyDown(k, consumed);
    }
    TestPlatform tp;
    generation::NumberGridController grid;
};

}  // namespace numaris::test
