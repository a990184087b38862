// The number grid's row editing: clicks on the cells and typed numbers enter and leave the row,
// which stays ordered and gap-free with a cross on each of its numbers; the messages of a full, an
// out-of-range, a duplicate and an incomplete row; what a completed row moves on to.
#include "generation/number_grid_rows.h"

#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "draws/state.h"
#include "generation/grid_scene.h"
#include "generation/number_grid.h"
#include "generation/number_grid_games.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "systems/state.h"

using namespace numaris;
using generation::GridArea;
using generation::GridMode;

namespace {

using GridRows = test::GridScene;

// Has to be called before the grid is opened or loaded, like drawEntry(), as the grid takes its
// mode from the shared state.
void standardGames() {
    core::state().StandardGameMode = true;
}

// A draw has seven numbers to a row but six to a game; the seventh is the Zusatzzahl. With two
// draws the row holds 14 positions, seven for each.
void drawEntry(bool twoDraws = false) {
    auto& c = core::state();
    core::state().DrawEvaluationMode = true;
    c.NumbersPerTip = 7;
    c.NumbersPerGame = 6;
    c.DoubleDrawGame = twoDraws;
}

}  // namespace

TEST_F(GridRows, ClickedNumbersStandAscendingAndACompletedRowMovesOnOnce) {
    standardGames();
    open();
    click({30, 5, 49, 17, 23});
    // The texts of the six fields are joined by commas, so the comma at the end stands for the
    // empty sixth field.
    EXPECT_EQ(fields(), QStringLiteral("5,17,23,30,49,"));
    EXPECT_EQ(crossed(), (std::set<int>{5, 17, 23, 30, 49}));
    EXPECT_EQ(grid.Rows.CrossColor[17], core::state().TipNumberColor);
    // The sixth completes game 1: it is kept and entry goes on in game 2.
    click({6});
    EXPECT_EQ(grid.shownGame(), 2);
    EXPECT_EQ(grid.gameField().Text, QStringLiteral("2"));
    // An ASSERT, because games()[0] on an empty list would be undefined behaviour. Index 0 holds
    // game 1.
    ASSERT_GE(grid.games().size(), 1u);
    EXPECT_EQ(grid.games()[0], (std::vector<int16_t>{5, 6, 17, 23, 30, 49}));
    EXPECT_EQ(fields(), QStringLiteral(",,,,,"));
    EXPECT_TRUE(crossed().empty());
    // Back in game 1 a change that completes the row again stays in the game.
    key(core::keys::PageDown);
    EXPECT_EQ(grid.shownGame(), 1);
    EXPECT_EQ(crossed(), (std::set<int>{5, 6, 17, 23, 30, 49}));
    // Clicking a crossed number takes it out again, and the numbers behind it move up: 23 goes
    // from the fourth field to the third.
    click({17});
    EXPECT_EQ(fields(), QStringLiteral("5,6,23,30,49,"));
    EXPECT_FALSE(grid.Rows.CrossedNumbers[17]);
    click({18});
    // Moving on happens on the first completion alone; a game already kept can be corrected
    // without being left.
    EXPECT_EQ(grid.shownGame(), 1);
    EXPECT_EQ(fields(), QStringLiteral("5,6,18,23,30,49"));
    // A seventh number is refused after the click's event, and changes nothing.
    click({8});
    // The refusal is not shown within the click but by a timer after it, so the message is queued
    // only now and the clock moved on.
    EXPECT_TRUE(tp.interaction().asked().empty());
    tp.interaction().expectMessage("FEHLER", "Es sind schon 6 Lotto-Zahlen vorhanden!", 0);
    tp.timers().advance(1);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(fields(), QStringLiteral("5,6,18,23,30,49"));
    EXPECT_FALSE(grid.Rows.CrossedNumbers[8]);
    EXPECT_EQ(grid.EnteredCount[0], 6);
    // A flag left standing here would mark an error as still open after its message has been
    // answered.
    EXPECT_FALSE(core::input().EntryErrorPending);
}

TEST_F(GridRows, TypedNumbersAreCheckedWhenTheFieldIsLeft) {
    struct Case {
        QString text;
        QString message;  // empty: no message, nothing added
    };
    // 50 lies just above the highest number and 17 is already in the row. A zero and an empty text
    // are no errors: they add nothing and ask nothing.
    const Case cases[] = {
        {"50", "Wert muß zwischen 1 und 49 sein!"},
        {"17", "Zahl 17 ist schon vorhanden!"},
        {"0", ""},
        {"", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        // Resetting also wipes the slots and the game settings, so both are set up again before
        // the mode is chosen and a new controller loaded. The order matters for each of the cases.
        numaris::resetAllState();
        numaris::installSlots();
        prepare();
        standardGames();
        generation::NumberGridController g;
        ASSERT_TRUE(g.load());
        g.activate();
        g.fieldFocus(0);
        g.fieldChanged(0, QStringLiteral("17"));
        g.fieldLostFocus(0);
        g.fieldFocus(1);
        g.fieldChanged(1, k.text);
        // Queued before the field is left, because this check runs inside fieldLostFocus and not
        // from a timer as after a click.
        if (!k.message.isEmpty()) tp.interaction().expectMessage("FEHLER", k.message, 0);
        g.fieldLostFocus(1);
        EXPECT_TRUE(tp.interaction().allConsumed());
        // CurrentRow counts from 1: field 0 belongs to position 1, and the refused field 1 leaves
        // position 2 at zero.
        EXPECT_EQ(core::state().CurrentRow[1], 17);
        EXPECT_EQ(core::state().CurrentRow[2], 0);
        EXPECT_EQ(g.EnteredCount[0], 1);
        if (!k.message.isEmpty()) {
            // The refused text is removed and the focus set back, so the user can type again in
            // the same field.
            EXPECT_EQ(g.numberField(1).Text, QString());
            EXPECT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(1)"));
        }
        tp.timers().advance(1);
    }
    // "Abbrechen" on the message closes the editor as Esc does.
    standardGames();
    open();
    grid.fieldFocus(0);
    grid.fieldChanged(0, QStringLiteral("77"));
    tp.interaction().expectMessage("FEHLER", "Wert muß zwischen 1 und 49 sein!", 1);
    grid.fieldLostFocus(0);
    EXPECT_TRUE(grid.hidden());
    // Cancelling the message sets ContinueFlag to 0, so the caller sees the editor as left and not
    // as finished.
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

// Enter after a refused number (twice, or outside the game) keeps the focus in its field, also when
// the message timer ticks while the message is open; the next number typed goes there and the
// numbers before it stay.
TEST_F(GridRows, EnterOnARefusedNumberKeepsTheFocusInItsField) {
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& k :
         {Case{"11", "Zahl 11 ist schon vorhanden!"}, Case{"50", "Wert muß zwischen 1 und 49 sein!"}}) {
        SCOPED_TRACE(k.typed);
        numaris::resetAllState();
        numaris::installSlots();
        prepare();
        standardGames();
        generation::NumberGridController g;
        ASSERT_TRUE(g.load());
        g.activate();
        g.myTimerTick();
        g.fieldFocus(0);
        // Types into whichever field has the focus, so the sequence also checks that Enter moved
        // the focus to the right place.
        const auto enter = [&](const char* text) {
            g.fieldChanged(g.focusIndex(), QString::fromLatin1(text));
            bool consumed = false;
            g.keyDown(core::keys::Enter, consumed);
        };
        const auto texts = [&] {
            QStringList t;
            for (int i = 0; i < 6; ++i) t << g.numberField(i).Text;
            return t.join(u',');
        };
        enter("11");
        enter("27");
        ASSERT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(2)"));
        QStringList shown;
        // A handler in place of expectMessage, because the clock has to move while the message is
        // open. This lets the message timer tick at the moment when it could disturb the focus.
        tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
            shown = p.lines;
            tp.timers().advance(1);
            platform::Reply ok;
            ok.button = 0;
            ok.accepted = true;
            return ok;
        });
        enter(k.typed);
        EXPECT_TRUE(tp.interaction().allConsumed());
        EXPECT_TRUE(shown.join(u'|').contains(QString::fromUtf8(k.message)))
            << shown.join(u'|').toStdString();
        EXPECT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(2)"));
        tp.timers().advance(1);
        // The focus event for the field is delivered again after the message has closed; the next
        // number is then typed there.
        g.fieldFocus(2);
        enter("12");
        EXPECT_EQ(rowSet(), (std::set<int>{11, 12, 27}));
        // 12 is typed in field 2 but sorted between 11 and 27, so 27 moves into field 2 and the
        // focus goes on to field 3.
        EXPECT_EQ(texts(), QStringLiteral("11,12,27,,,"));
        EXPECT_EQ(g.focusControl(), QStringLiteral("ZahlFeld(3)"));
    }
}

TEST_F(GridRows, ChangingAFieldFrom17To23TakesOut17AndItsCrossFirst) {
    standardGames();
    open();
    typeAndLeave(0, QStringLiteral("17"));
    typeAndLeave(1, QStringLiteral("40"));
    EXPECT_EQ(crossed(), (std::set<int>{17, 40}));
    grid.fieldFocus(0);
    grid.fieldChanged(0, QStringLiteral("23"));
    // The old number has to go as soon as the text changes, not when the field is left. Otherwise
    // 17 would stay crossed although no field shows it.
    EXPECT_FALSE(grid.Rows.CrossedNumbers[17]);
    EXPECT_EQ(rowSet(), (std::set<int>{40}));
    grid.fieldLostFocus(0);
    // On leaving the field 23 enters the row, and it is sorted in before 40.
    EXPECT_EQ(fields(), QStringLiteral("23,40,,,,"));
    EXPECT_EQ(crossed(), (std::set<int>{23, 40}));
}

TEST_F(GridRows, AnIncompleteRowIsNotLeftAndTheGameNumberStays) {
    standardGames();
    open();
    click({3, 9, 27});
    // PageUp asks for the next game, while PageDown goes back. With three of six numbers the
    // request has to be refused.
    key(core::keys::PageUp);
    tp.interaction().expectMessage("FEHLER", "Sie müssen 6 Lotto-Zahlen eingeben!", 0);
    tp.timers().advance(1);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Both the game shown and the text of the game field are checked, since the field must not run
    // ahead of a move that was refused.
    EXPECT_EQ(grid.shownGame(), 1);
    EXPECT_EQ(grid.gameField().Text, QStringLiteral("1"));
    EXPECT_EQ(fields(), QStringLiteral("3,9,27,,,"));
    EXPECT_EQ(crossed(), (std::set<int>{3, 9, 27}));
}

TEST_F(GridRows, TheSeventhNumberOfADrawIsItsZusatzzahlAndStaysInPlace) {
    drawEntry();
    open();
    ASSERT_TRUE(grid.ZusatzzahlLine);
    click({40, 3, 27, 11, 35, 19, 8});
    // The first six are sorted among themselves, while 8 stays last although it is smaller than
    // 11: the seventh position belongs to the Zusatzzahl and is left out of the sorting.
    EXPECT_EQ(fields(0, 7), QStringLiteral("3,11,19,27,35,40,8"));
    EXPECT_EQ(grid.Rows.CrossColor[8], core::state().ZusatzzahlColor);
    EXPECT_EQ(grid.Rows.CrossColor[40], core::state().TipNumberColor);
    EXPECT_EQ(grid.numberField(6).ForeColor, core::state().ZusatzzahlColor);
    EXPECT_TRUE(grid.Rows.ZusatzEntered);
    // The complete draw moves on (no Superzahl, no extra lottery: to OK).
    EXPECT_EQ(grid.focusControl(), QStringLiteral("OkButton"));
    // One of the six replaced: the new number goes among the six, the Zusatzzahl stays last.
    click({27, 1});
    // Taking out 27 leaves a gap among the six. The next number, 1, fills that gap and is sorted
    // to the front, and 8 is not drawn into it.
    EXPECT_EQ(fields(0, 7), QStringLiteral("1,3,11,19,35,40,8"));
    EXPECT_EQ(grid.Rows.CrossColor[8], core::state().ZusatzzahlColor);
    // The Zusatzzahl itself taken out and another one clicked.
    click({8, 44});
    EXPECT_EQ(fields(0, 7), QStringLiteral("1,3,11,19,35,40,44"));
    EXPECT_EQ(grid.Rows.CrossColor[44], core::state().ZusatzzahlColor);
}

TEST_F(GridRows, TheFirstDrawOfTwoMovesOnToTheSecondAndTheSecondToTheSuperzahl) {
    drawEntry(true);
    core::state().SuperzahlActive = true;
    open();
    click({1, 2, 3, 4, 5, 6, 7});
    // Draws count from 0, so 1 is the second draw, reached by completing the first seven numbers.
    EXPECT_EQ(grid.drawNo(), 1);
    EXPECT_EQ(fields(0, 7), QStringLiteral("1,2,3,4,5,6,7"));
    // Frame B starts empty; its numbers take positions 8 to 14.
    EXPECT_TRUE(crossed().empty());
    click({10, 20, 30, 40, 41, 42, 43});
    // The arguments are the first field and the number of fields: from index 7 on, seven fields,
    // which are positions 8 to 14 of the row.
    EXPECT_EQ(fields(7, 7), QStringLiteral("10,20,30,40,41,42,43"));
    EXPECT_EQ(grid.focusControl(), QStringLiteral("SuperFeld(0)"));
    // Filling the second draw must not touch the numbers of the first, as both stand in the same
    // row.
    EXPECT_EQ(fields(0, 7), QStringLiteral("1,2,3,4,5,6,7"));
}

TEST_F(GridRows, WithoutSortingTheSelectionNumbersKeepTheirOrderWithoutGaps) {
    auto& c = core::state();
    c.OwnSystemMode = systems::state().SelectionEditMode = true;
    c.NumbersPerTip = c.NumbersPerGame = c.RowWidth = 8;
    open();
    // Switched off after opening and before the first click, so the whole row is entered unsorted.
    grid.SortSelection = false;
    click({30, 5, 17, 44});
    EXPECT_EQ(fields(0, 8), QStringLiteral("30,5,17,44,,,,"));
    click({5});
    // Removing 5 from the middle closes the gap but does not sort: 17 and 44 move up behind 30.
    EXPECT_EQ(fields(0, 8), QStringLiteral("30,17,44,,,,,"));
    EXPECT_EQ(crossed(), (std::set<int>{17, 30, 44}));
}

TEST_F(GridRows, PreferredNumbersBoxesAndCrossesNeverDisagree) {
    core::state().PreferredNumbersMode = true;
    open();
    // The fixed seed repeats the same sequence in each run. The results of
    // uniform_int_distribution may differ between standard libraries, so a failing step may too.
    std::mt19937 random(7);
    for (int step = 0; step < 200; ++step) {
        const int n = std::uniform_int_distribution<int>(1, 49)(random);
        // Every third step goes through the check box, inverting its present state; the others
        // click the cell. Both ways in have to lead to the same result.
        if (step % 3 == 0)
            grid.preferredToggled(n, !grid.PreferredChecked[size_t(n)]);
        else
            grid.cellClicked(n);
        // After a single step the check boxes, crosses, control table and number pool are compared
        // for all 49 numbers. The boxes count from 0, so number 1 is "Vorzugzahl(0)".
        for (int m = 1; m <= 49; ++m) {
            ASSERT_EQ(grid.PreferredChecked[size_t(m)], grid.Rows.CrossedNumbers[size_t(m)]) << m;
            ASSERT_EQ(grid.controls().checked(core::indexed("Vorzugzahl", m - 1)),
                      grid.PreferredChecked[size_t(m)]);
            ASSERT_EQ(core::state().NumberPool[size_t(m)] != 0, grid.PreferredChecked[size_t(m)]);
        }
    }
}

TEST_F(GridRows, ASystemThatCannotBeChangedShowsTheLockNoticeOnceAndKeepsItsRow) {
    standardGames();
    open();
    // Set after opening, so the same rows are shown but any change to them is refused.
    grid.RowsEditable = false;
    tp.interaction().expectMessage("HINWEIS", "Garantie-Systeme können nicht geändert werden!", 0);
    click({12});
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(grid.focusControl(), QStringLiteral("SpielFeld"));
    EXPECT_TRUE(crossed().empty());
    EXPECT_EQ(rowSet(), std::set<int>{});
    // A number field sends the focus to the game field with the notice once, not again.
    tp.interaction().expectMessage("HINWEIS", "Garantie-Systeme", 0);
    grid.fieldFocus(0);
    // The second field finds the notice already given. No further message is queued, and the count
    // of two below confirms it: one from the click and one from the first field.
    grid.fieldFocus(1);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(tp.interaction().asked().size(), 2u);
}

TEST_F(GridRows, ClearDisplayErasesRowCrossesAndFields) {
    standardGames();
    open();
    click({4, 8, 15});
    // Called directly on the grid, without a button or key, so the checks show the effect of this
    // one function.
    generation::ClearDisplay(grid);
    EXPECT_TRUE(crossed().empty());
    EXPECT_EQ(fields(), QStringLiteral(",,,,,"));
    EXPECT_EQ(grid.EnteredCount[0], 0);
    EXPECT_FALSE(grid.RowPresent[0]);
    // NumberPool is indexed by the number itself, and 8 was one of the three clicked.
    EXPECT_EQ(core::state().NumberPool[8], 0);
}

namespace {

// Answers every message with a random button.
class AnyAnswer : public platform::Interaction {
  public:
    // Shares the test's generator by reference, so the answers belong to the same repeatable
    // sequence. The generator has to outlive this object.
    explicit AnyAnswer(std::mt19937& random) : random_(random) {}
    platform::Reply ask(const platform::Prompt& prompt) override {
        platform::Reply r;
        // At least one button is assumed, so the index of the last one cannot become -1 for a
        // prompt that lists none.
        const int buttons = std::max<int>(1, int(prompt.buttons.size()));
        // One draw in six presses the last button and the rest press the first. With two buttons
        // that gives 1 in a sixth of the cases and 0 otherwise.
        r.button = std::uniform_int_distribution<int>(0, 5)(random_) == 0 ? buttons - 1 : 0;
        return r;
    }
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}

  private:
    std::mt19937& random_;
};

}  // namespace

// Random clicks, keys and field texts in every mode: no crash, and outside the preferred numbers the
// crosses are exactly the numbers of the shown row, which stays without gaps and duplicates.
TEST_F(GridRows, RandomClicksKeysAndTextsKeepTheRowAndItsCrossesInStep) {
    std::mt19937 random(20261228);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Six entries, matching the between(0, 5) that picks one below; both have to change together.
    const int16_t keys[] = {
        core::keys::PageUp, core::keys::PageDown, core::keys::Enter, core::keys::Up, 107, 189};
    for (int round = 0; round < 80; ++round) {
        numaris::resetAllState();
        numaris::installSlots();
        prepare();
        AnyAnswer answers(random);
        // From here on prompts get random answers instead of scripted ones, as no fixed queue
        // could foresee what the random steps raise.
        tp.platform().interaction = &answers;
        auto& c = core::state();
        const int mode = between(0, 4);
        if (mode == 0) standardGames();
        if (mode == 1) drawEntry(between(0, 1) == 1);
        if (mode == 2) core::state().PreferredNumbersMode = true;
        if (mode == 3) c.OwnSystemMode = systems::state().SelectionEditMode = true;
        // Mode 4 combines standard games with generating; the other modes set one kind of entry
        // each.
        if (mode == 4) core::state().StandardGameMode = core::state().GenerateMode = true;
        generation::NumberGridController g;
        if (!g.load()) continue;
        g.activate();
        g.myTimerTick();
        // An answer or a key may close the editor, and a hidden grid gets no further events.
        for (int step = 0; step < 80 && !g.hidden(); ++step) {
            // 0 and 1 click a cell, 2 edits a field, 3 presses a key and 4 commits a game number.
            // Where 2 is not possible or 4 does not fit the mode, no event is sent.
            const int what = between(0, 4);
            if (what <= 1) {
                // The range reaches one beyond both ends, 0 and 50, so clicks outside the numbers
                // 1 to 49 are covered.
                g.cellClicked(between(0, 50));
            } else if (what == 2 && g.positionCount() > 0 && g.mode() != GridMode::PreferredNumbers) {
                const int i = between(0, g.positionCount() - 1);
                g.fieldFocus(i);
                // From -3 to 60, so negative, zero and too large values occur besides valid ones.
                g.fieldChanged(i, QString::number(between(-3, 60)));
                g.fieldLostFocus(i);
            } else if (what == 3) {
                bool consumed = false;
                g.keyDown(keys[between(0, 5)], consumed);
            } else if (g.mode() == GridMode::StandardGames) {
                g.gameField().Text = QString::number(between(0, 5));
                generation::CommitGameNumber(g);
            }
            // The 1 ms timers run before the next event, as the event loop runs them.
            tp.timers().advance(1);
            tp.timers().advance(1);
            // Preferred numbers do not form a row, so the checks for gaps and duplicates do not
            // apply to them.
            if (g.mode() == GridMode::PreferredNumbers) continue;
            const int per = c.NumbersPerTip;
            // Moves the check to the draw being shown: with an offset of 7 and seven numbers the
            // loop covers positions 8 to 14.
            const int off = g.RowOffset;
            std::set<int> row;
            bool gap = false;
            for (int p = off + 1; p <= off + per && p <= 49; ++p) {
                const int v = c.CurrentRow[size_t(p)];
                if (v == 0) gap = true;
                if (v == 0) continue;
                // The Zusatzzahl keeps its last position even when one of the six is missing: 3,
                // 11, 0, 0, 0, 0, 8 is allowed, while 3, 0, 11 is a gap.
                if (!(g.ZusatzzahlLine && p == off + per)) {
                    ASSERT_FALSE(gap) << "round " << round << " step " << step;
                }
                // insert() reports false in `second` if the number was already in the set, which
                // is how a duplicate shows.
                ASSERT_TRUE(row.insert(v).second) << "duplicate " << v;
            }
            // Checked in both directions: a number of the row without its cross fails, and so does
            // a cross left behind without its number.
            for (int n = 1; n <= 49; ++n)
                ASSERT_EQ(g.Rows.CrossedNumbers[size_t(n)], row.count(n) == 1)
                    << "round " << round << " mode " << mode << " step " << step << " what " << what
                    << " number " << n << " shown " << g.shownGame() << " draw " << g.drawNo() << " row " <<
                    [&] {
                        // Prints 14 positions, enough for both draws of seven, whichever of them
                        // is shown.
                        QStringList l;
                        for (int p = 1; p <= 14; ++p) l << QString::number(c.CurrentRow[size_t(p)]);
                        return l.join(',').toStdString();
                    }()
                    << " entered " << g.EnteredCount[0] << "/" << g.EnteredCount[1] << " z "
                    << g.Rows.ZusatzEntered;
        }
        g.unload();
        // `answers` lives for one round only, so the platform is pointed back to the scripted
        // interaction.
        tp.platform().interaction = &tp.interaction();
    }
}

TEST_F(GridRows, EnterWithTheGridActivePressesOk) {
    standardGames();
    open();
    click({4, 8});
    // After clicks the graphic grid is the active area, and it is there that Enter has to act as
    // OK.
    ASSERT_EQ(grid.area(), GridArea::GraphicGrid);
    // OK checks the row first: the incomplete row keeps the editor open with the row message.
    key(core::keys::Enter);
    tp.interaction().expectMessage("FEHLER", "Sie müssen 6 Lotto-Zahlen eingeben!", 0);
    tp.timers().advance(1);
    tp.timers().advance(1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FALSE(grid.hidden());
    // The refused OK kept 4 and 8, so four more numbers complete the row of six.
    click({15, 16, 23, 42});
    key(core::keys::Enter);
    EXPECT_TRUE(grid.hidden());
    EXPECT_TRUE(grid.okPressed());
}
