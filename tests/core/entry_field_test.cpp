/*
 * Tests the typing logic of the entry fields without any widgets: an EntryField stands in for the
 * control, and the shared input() and state() hold the format, the limits and the pending key. A
 * key first passes a filter such as FilterNumberKey or MoneyFieldKey, which may handle it itself;
 * otherwise the text changes and ParseNumberField judges the result, formatting it or restoring
 * the previous text. Other tests cover the stepping of number ranges, focus colours, the tagged
 * clipboard and length checks. Limits and modes must be set before the call that uses them.
 */
#include "core/entry_field.h"

#include <gtest/gtest.h>

#include <random>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::EntryField;
using core::input;
using core::state;
namespace keys = core::keys;

namespace {

// A money field showing `text` that the user has just focused.
EntryField moneyField(const QString& text, const QString& format = QStringLiteral("#,##0.00"),
                      int decimals = 2) {
    // The settings of the focused field live in the global input(), so a test that wants another
    // length or limit sets it after this call. PreviousFieldText is what a refused edit falls back
    // to and must match the text shown.
    core::InputState& in = input();
    in.FieldFormat = format;
    in.PriceDecimals = static_cast<int16_t>(decimals);
    in.FieldMaxLength = 10;
    in.PreviousFieldText = text;
    EntryField f;
    f.Text = text;
    return f;
}

// The user's edit: the widget shows `after` with the caret at `caret`, the key was `key`.
rt::Currency edit(EntryField& f, const QString& after, int caret, int16_t key) {
    // Same order as in a real field: by the time of parsing, the text has already changed and the
    // caret stands behind the change. The parser needs the key as well, since "1250" alone does
    // not tell whether Delete or Backspace removed the comma.
    core::state().PendingKeyCode = key;
    f.Text = after;
    f.SelStart = caret;
    return core::ParseNumberField(f);
}

}  // namespace

// The x stands at index 3 with the caret behind it at 4. Refusing it restores the old text and
// also moves the caret back to 3; leaving it at 4 would make it creep on with each wrong key.
TEST(MoneyField, LetterIsRefusedWithCaretAndTextKept) {
    test::TestPlatform tp;
    EntryField f = moneyField(QStringLiteral("1.234,50"));
    edit(f, QStringLiteral("1.2x34,50"), 4, 88);
    EXPECT_EQ(f.Text, QStringLiteral("1.234,50"));
    EXPECT_EQ(f.SelStart, 3);
    EXPECT_EQ(tp.beeper().count(), 1);
}

// The key code comes back as 0 so that no second comma is typed. The comma is at index 5, so the
// caret goes to 6. Not accepted without a beep means that the filter has dealt with the key
// itself.
TEST(MoneyField, SeparatorKeyMovesCaretBehindTheComma) {
    test::TestPlatform tp;
    EntryField f = moneyField(QStringLiteral("1.234,50"));
    int16_t key = keys::Comma;
    const core::KeyFilterResult r = core::FilterNumberKey(f, key, 0, 0);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(f.Text, QStringLiteral("1.234,50"));
    EXPECT_EQ(f.SelStart, 6);
    EXPECT_EQ(core::state().PendingKeyCode, 0);
    EXPECT_EQ(tp.beeper().count(), 0);
}

// A decimal key goes behind the separator, also in a field that is empty or wholly selected (where
// it starts from zero); Ctrl+A selects the whole amount.
TEST(MoneyField, DecimalKeysAndSelectAllInEveryState) {
    test::TestPlatform tp;
    // One row is a field before the key, with its caret and selection, and the same field after
    // it. The leading zero depends on the format: "#,##0.00" gives "0,00" with the caret at 2,
    // "###,###.000" gives ",000" with the caret at 1.
    struct Case {
        const char* what;
        QString text, format;
        int decimals, selStart, selLength;
        int16_t key, shift;
        QString textAfter;
        int caret, selected;
    } const cases[] = {
        {"comma in an amount", "1.234,50", "#,##0.00", 2, 2, 0, keys::Comma, 0, "1.234,50", 6, 0},
        {"comma in an empty field", "", "#,##0.00", 2, 0, 0, keys::Comma, 0, "0,00", 2, 0},
        {"pad decimal over a selected amount", "12,50", "#,##0.00", 2, 0, 5, keys::PadDecimal, 0, "0,00", 2,
         0},
        {"period in an empty price", "", "###,###.000", 3, 0, 0, keys::Period, 0, ",000", 1, 0},
        {"Ctrl+A", "12,50", "#,##0.00", 2, 3, 0, 'A', 2, "12,50", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryField f = moneyField(c.text, c.format, c.decimals);
        f.SelStart = c.selStart;
        f.SelLength = c.selLength;
        EXPECT_TRUE(core::MoneyFieldKey(f, c.key, c.shift));
        EXPECT_EQ(f.Text, c.textAfter);
        EXPECT_EQ(f.SelStart, c.caret);
        EXPECT_EQ(f.SelLength, c.selected);
    }
    // The payout dialog's key filter takes them the same way; a plain "A" is still refused.
    EntryField f = moneyField(QString());
    int16_t key = keys::Comma;
    core::FilterNumberKey(f, key, 0, 0);
    EXPECT_EQ(f.Text, QStringLiteral("0,00"));
    EXPECT_EQ(f.SelStart, 2);
    EntryField g = moneyField(QStringLiteral("5,00"));
    // False means that the key was not handled here; it makes no sound, so a caller may still
    // decide about it.
    EXPECT_FALSE(core::MoneyFieldKey(g, 'A', 0));
    EXPECT_EQ(tp.beeper().count(), 0);
}

// A field cleared down to "0,00" takes the next digit in place of the zero, wherever the caret is:
// 5 is 5,00, not 50,00, and the next digits follow it.
TEST(MoneyField, ADigitBesideALoneZeroTakesItsPlace) {
    test::TestPlatform tp;
    {
        EntryField f = moneyField(QStringLiteral("0,00"));
        // The returned value counts hundredths: 5,00 comes back as 500.
        EXPECT_EQ(edit(f, QStringLiteral("50,00"), 1, 53), rt::Currency::fromInt(500));
        EXPECT_EQ(f.Text, QStringLiteral("5,00"));
        EXPECT_EQ(f.SelStart, 1);
        EXPECT_EQ(edit(f, QStringLiteral("53,00"), 2, 51), rt::Currency::fromInt(5300));
        EXPECT_EQ(f.Text, QStringLiteral("53,00"));
    }
    {
        EntryField f = moneyField(QStringLiteral("0,00"));
        // The caret is behind the zero this time, so the text reads "07,00". Dropping the zero
        // shortens it by one, and the caret moves from 2 to 1 with it.
        EXPECT_EQ(edit(f, QStringLiteral("07,00"), 2, 55), rt::Currency::fromInt(700));
        EXPECT_EQ(f.Text, QStringLiteral("7,00"));
        EXPECT_EQ(f.SelStart, 1);
    }
    {
        // Backspace over "1,00" leaves the zero; the digit typed in front of it replaces it.
        EntryField f = moneyField(QStringLiteral("1,00"));
        edit(f, QStringLiteral(",00"), 0, keys::Backspace);
        EXPECT_EQ(f.Text, QStringLiteral("0,00"));
        EXPECT_EQ(edit(f, QStringLiteral("40,00"), 1, 52), rt::Currency::fromInt(400));
        EXPECT_EQ(f.Text, QStringLiteral("4,00"));
    }
    {
        // A zero typed beside the zero is still zero; a true 10 keeps its zero.
        EntryField f = moneyField(QStringLiteral("0,00"));
        edit(f, QStringLiteral("00,00"), 1, 48);
        EXPECT_EQ(f.Text, QStringLiteral("0,00"));
        // The text "10,00" is not enough to decide: typed into "1,00" its zero is wanted, typed in
        // front of a lone zero it would mean 1,00. What stood there before and the caret settle
        // it.
        EntryField g = moneyField(QStringLiteral("1,00"));
        EXPECT_EQ(edit(g, QStringLiteral("10,00"), 2, 48), rt::Currency::fromInt(1000));
        EXPECT_EQ(g.Text, QStringLiteral("10,00"));
    }
}

// Above the largest amount the field takes, the typing is refused and the person is told the limit,
// also when the text grew past the field's length; the dialog stays open.
TEST(MoneyField, AnAmountAboveTheLimitIsRefusedWithAMessage) {
    test::TestPlatform tp;
    EntryField f = moneyField(QStringLiteral("99,00"));
    // The limit is given in whole units of money, not in the hundredths that ParseNumberField
    // returns: fromInt(100) allows 100,00, whose value is 10000.
    input().FieldMaxAmount = rt::Currency::fromInt(100);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Wert muß zwischen 0 und 100,00 sein!"), 0);
    EXPECT_EQ(edit(f, QStringLiteral("199,00"), 1, 49), rt::Currency{});
    EXPECT_EQ(f.Text, QStringLiteral("99,00"));
    EXPECT_EQ(state().ContinueFlag, -1);
    // The limit itself is taken.
    EXPECT_EQ(edit(f, QStringLiteral("100,00"), 3, 48), rt::Currency::fromInt(10000));
    EXPECT_EQ(f.Text, QStringLiteral("100,00"));
    // Too long for the field and too large: the same message; too long only by its decimals: a beep.
    input().FieldMaxAmount = rt::Currency::fromInt(214748364) + rt::Currency::fromDouble(0.7);
    input().FieldMaxLength = 14;
    input().PreviousFieldText = f.Text = QStringLiteral("100.000.000,00");
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8("214.748.364,70"), 0);
    edit(f, QStringLiteral("1000.000.000,00"), 4, 48);
    EXPECT_EQ(f.Text, QStringLiteral("100.000.000,00"));
    EXPECT_TRUE(tp.interaction().allConsumed());
    const int beeps = tp.beeper().count();
    // The opposite case: "12,505" has 6 characters for a length of 5, but the amount is well below
    // 100, so a message about the limit would be misleading.
    input().FieldMaxAmount = rt::Currency::fromInt(100);
    input().FieldMaxLength = 5;
    input().PreviousFieldText = f.Text = QStringLiteral("12,50");
    edit(f, QStringLiteral("12,505"), 6, 53);
    EXPECT_EQ(f.Text, QStringLiteral("12,50"));
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
}

// Removing the comma would turn 12,50 into 1250. It is put back instead, and the key acts on the
// digit beyond it: Delete takes the 5 and leaves 12,00 with the caret behind the comma, Backspace
// takes the 2 and leaves 1,50.
TEST(MoneyField, DeletingTheCommaKeepsIt) {
    test::TestPlatform tp;
    {
        EntryField f = moneyField(QStringLiteral("12,50"));
        const rt::Currency v = edit(f, QStringLiteral("1250"), 2, keys::Delete);
        EXPECT_EQ(f.Text, QStringLiteral("12,00"));
        EXPECT_EQ(f.SelStart, 3);
        EXPECT_EQ(v, rt::Currency::fromInt(1200));
    }
    {
        EntryField f = moneyField(QStringLiteral("12,50"));
        const rt::Currency v = edit(f, QStringLiteral("1250"), 2, keys::Backspace);
        EXPECT_EQ(f.Text, QStringLiteral("1,50"));
        EXPECT_EQ(f.SelStart, 1);
        EXPECT_EQ(v, rt::Currency::fromInt(150));
    }
    EXPECT_EQ(tp.beeper().count(), 0);
}

TEST(MoneyField, TypingFormatsAndSeparatorOverSeparatorMovesOn) {
    test::TestPlatform tp;
    EntryField f = moneyField(QStringLiteral("1,250"), QStringLiteral("###,###.000"), 3);
    // "11,250" fills these six characters exactly, so the digit typed in front must still be
    // taken.
    input().FieldMaxLength = 6;
    // A digit typed in front: 11,250.
    EXPECT_EQ(edit(f, QStringLiteral("11,250"), 1, 49), rt::Currency::fromInt(1125));
    EXPECT_EQ(f.Text, QStringLiteral("11,250"));
    EXPECT_EQ(f.SelStart, 1);
    // The comma typed on the comma: the caret passes it.
    input().FieldCaretPositions[1] = 2;
    edit(f, QStringLiteral("11,,250"), 3, keys::Comma);
    EXPECT_EQ(f.Text, QStringLiteral("11,250"));
    EXPECT_EQ(f.SelStart, 3);
    EXPECT_TRUE(input().KeepSelection);
}

// Each text fails for a reason of its own: an exponent that a general number parser would accept,
// two commas, 11 characters where 10 are allowed, a tab, a sign and a zero character. Each must
// cost one beep and give back the old text.
TEST(MoneyField, GarbageIsRefused) {
    test::TestPlatform tp;
    const QString garbage[] = {QStringLiteral("1e9"),         QStringLiteral("12,5,0"),
                               QStringLiteral("12345678901"), QStringLiteral("1\t2"),
                               QStringLiteral("-5"),          QString(QChar(0)) + QStringLiteral("12")};
    int beeps = 0;
    for (const QString& g : garbage) {
        EntryField f = moneyField(QStringLiteral("12,50"));
        edit(f, g, 1, 49);
        EXPECT_EQ(f.Text, QStringLiteral("12,50")) << g.toStdString();
        EXPECT_EQ(tp.beeper().count(), ++beeps) << g.toStdString();
    }
}

// While payouts are edited the factor is 10 and not 100, so 2,00 gives 20. While the program
// itself updates the controls, the value is empty but the new text stays, unlike with a refused
// entry.
TEST(MoneyField, ValueIsTimesTenWhilePayoutsAreEdited) {
    test::TestPlatform tp;
    EntryField f = moneyField(QStringLiteral("1,00"));
    core::state().QuotenEditCommand = true;
    EXPECT_EQ(edit(f, QStringLiteral("2,00"), 1, 50), rt::Currency::fromInt(20));
    core::state().QuotenEditCommand = false;
    state().ControlsUpdating = true;
    EXPECT_EQ(edit(f, QStringLiteral("3,00"), 1, 51), rt::Currency{});
    EXPECT_EQ(f.Text, QStringLiteral("3,00"));
}

// A copy puts the tag in front of the text, and a paste works only if the clipboard starts with
// the tag of the asking dialog, which is then cut off. Amounts of one dialog thus cannot land in
// another.
TEST(ClipboardKeys, TaggedCopyAndPaste) {
    test::TestPlatform tp;
    EntryField a;
    a.Text = QStringLiteral("12,50");
    input().FocusedField = &a;
    int16_t key = 67, shift = 2;
    core::HandleClipboardKeys(key, shift, QStringLiteral("Gewinnquoten"));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(input().ClipboardText, QStringLiteral("Gewinnquoten12,50"));

    EntryField b;
    input().FocusedField = &b;
    // Key and shift are passed by reference and a handled key comes back as 0, so both are set
    // anew before each call.
    key = keys::Insert, shift = 1;
    core::HandleClipboardKeys(key, shift, QStringLiteral("Glücksspirale"));
    EXPECT_EQ(b.Text, QString());
    EXPECT_EQ(tp.beeper().count(), 1);
    key = keys::Insert, shift = 1;
    core::HandleClipboardKeys(key, shift, QStringLiteral("Gewinnquoten"));
    EXPECT_EQ(b.Text, QStringLiteral("12,50"));

    EntryField button;
    // A button has no text to copy, so Ctrl+C on it beeps. Ctrl+A is no clipboard key and passes
    // through with its code unchanged.
    button.Kind = core::ControlKind::CommandButton;
    input().FocusedField = &button;
    key = 67, shift = 2;
    core::HandleClipboardKeys(key, shift, QStringLiteral("Gewinnquoten"));
    EXPECT_EQ(tp.beeper().count(), 2);
    key = 65, shift = 2;
    core::HandleClipboardKeys(key, shift, QStringLiteral("Gewinnquoten"));
    EXPECT_EQ(key, 65);
}

TEST(NumberKeyFilter, KeysOfThePayoutDialog) {
    test::TestPlatform tp;
    EntryField f;
    // Three fields make the indices 0 to 2. Down and Enter go from the last to the first and Up
    // from the first to the last, whereas Home and End beep when already there instead of moving.
    input().FrameFieldCount = 3;
    struct Case {
        int16_t key, shift, index;
        bool accepted, move;
        int16_t newIndex, keyAfter;
        int beeps;
    };
    // Accepted keys go on to the field; move asks the caller to set the focus to newIndex. The two
    // are never true together in this table. Shift with End stays in the field, where End alone
    // would look for the last one.
    const Case cases[] = {
        {keys::Backspace, 0, 1, true, false, 1, keys::Backspace, 0},
        {55, 1, 1, true, false, 1, 47, 0},
        {keys::Pad0 + 3, 0, 0, true, false, 0, keys::Pad0 + 3, 0},
        {keys::Tab, 0, 0, false, false, 0, keys::Tab, 1},
        {keys::Down, 0, 1, false, true, 2, keys::Down, 0},
        {keys::Enter, 0, 2, false, true, 0, keys::Enter, 0},
        {keys::Up, 0, 0, false, true, 2, keys::Up, 0},
        {keys::Home, 0, 0, false, false, 0, keys::Home, 1},
        {keys::Home, 0, 2, false, true, 0, keys::Home, 0},
        {keys::End, 0, 2, false, false, 2, keys::End, 1},
        {keys::End, 1, 2, true, false, 2, keys::End, 0},
        {65, 0, 0, false, false, 0, 65, 1},
    };
    int beeps = 0;
    for (const Case& c : cases) {
        int16_t key = c.key;
        const core::KeyFilterResult r = core::FilterNumberKey(f, key, c.shift, c.index);
        // The beeper count is never reset, so the expected total is carried along; a beep too many
        // also shows up in the rows after it.
        beeps += c.beeps;
        EXPECT_EQ(r.accepted, c.accepted) << c.key;
        EXPECT_EQ(r.move, c.move) << c.key;
        EXPECT_EQ(r.newIndex, c.newIndex) << c.key;
        EXPECT_EQ(key, c.keyAfter) << c.key;
        EXPECT_EQ(tp.beeper().count(), beeps) << c.key;
    }
    // Tab leaves the field group while draws are evaluated.
    core::state().DrawEvaluationMode = true;
    int16_t key = keys::Tab;
    EXPECT_TRUE(core::FilterNumberKey(f, key, 0, 0).move);
    // In this mode Down in the last field does not wrap to 0. It reports a move with the index
    // left at 2, so the caller can tell that the group is being left.
    key = keys::Down;
    const core::KeyFilterResult r = core::FilterNumberKey(f, key, 0, 2);
    EXPECT_TRUE(r.move);
    EXPECT_EQ(r.newIndex, 2);
    key = keys::Esc;
    core::FilterNumberKey(f, key, 0, 0);
    EXPECT_EQ(state().ContinueFlag, 0);
}

namespace {

// One press of a spin button: the value in the field, the step, and the country, ticket kind and
// maximum that decide which run times exist.
struct RangeCase {
    int16_t country;
    bool online;
    int16_t maximum;
    int16_t from, step;
    QString expected;
};

// CheckNumberRange rewrites the text it is given, so the step works on a copy. SwitzerlandActive
// is derived from the country to keep the two in agreement, and the kind of -1 marks a run time.
QString stepRange(const RangeCase& c) {
    state().CountryNumber = c.country;
    state().OnlineTicketMode = c.online;
    state().SwitzerlandActive = c.country == 19;
    state().Rules1997 = true;
    QString text = QString::number(c.from);
    int16_t step = c.step, kind = -1;
    core::CheckNumberRange(text, step, c.maximum, true, kind);
    return text;
}

}  // namespace

TEST(NumberRange, RunTimesOfTheSlips) {
    test::TestPlatform tp;
    // The step is added first, and a result that does not exist moves on in the same direction: in
    // Hessen 4 + 1 = 5 becomes 8, and 4 - 1 = 3 becomes 2. Past the maximum the value wraps, here
    // to "Keine" because zero is allowed. A step of 999 is not simply the reverse of 1001: 5
    // becomes 8 with either, while 3 becomes 2 with 999.
    const RangeCase cases[] = {
        // Hessen online, maximum 12: 4 -> 8 -> 12 -> wraps to the least value.
        {7, true, 12, 4, 1, "8"},
        {7, true, 12, 8, 1, "12"},
        {7, true, 12, 12, 1, "Keine"},
        {7, true, 12, 4, -1, "2"},
        {7, true, 12, 8, -1, "4"},
        {7, true, 12, 12, -1, "8"},
        // Baden-Württemberg and Berlin.
        {1, true, 12, 8, 1, "10"},
        {1, true, 12, 10, -1, "8"},
        {1, true, 12, 10, 1, "12"},
        {1, true, 12, 12, -1, "10"},
        {1, true, 12, 5, 1, "8"},
        {1, true, 12, 8, -1, "5"},
        {3, true, 12, 10, 1, "8"},
        {3, true, 12, 12, -1, "5"},
        // Hamburg: 1 to 5 and the maximum.
        {6, true, 10, 5, 1, "10"},
        {6, true, 10, 10, -1, "5"},
        {6, true, 10, 3, 1, "4"},
        // Saarland: 1 and the even numbers.
        {12, true, 12, 2, 1, "4"},
        {12, true, 12, 4, -1, "2"},
        {12, true, 12, 1, 1, "2"},
        // Schweiz with the 1997 rules: 1, 2, 5, 10, 20.
        {19, false, 20, 2, 1, "5"},
        {19, false, 20, 5, -1, "2"},
        {19, false, 20, 10, 1, "20"},
        {19, false, 20, 20, -1, "10"},
        // A paper ticket in Hessen steps one by one.
        {7, false, 12, 4, 1, "5"},
        // Step 1,001 is the direction up without adding.
        {7, true, 12, 5, 1001, "8"},
        {7, true, 12, 5, 999, "8"},
        {7, true, 12, 3, 999, "2"},
    };
    for (const RangeCase& c : cases)
        EXPECT_EQ(stepRange(c), c.expected) << c.country << " " << c.from << " " << c.step;
}

// A value above the maximum starts again at the least value, and one below the least goes to the
// maximum: with 20 allowed, 25 gives 1 and 0 gives 20. Where zero is allowed, 0 becomes a word
// that depends on the kind.
TEST(NumberRange, LeastValueMaximumAndNoneTexts) {
    test::TestPlatform tp;
    auto check = [](const QString& from, int16_t step, int16_t maximum, bool zero, int16_t kind) {
        QString t = from;
        core::CheckNumberRange(t, step, maximum, zero, kind);
        return t;
    };
    EXPECT_EQ(check("0", 0, 10, true, -2), QStringLiteral("Keiner"));
    EXPECT_EQ(check("0", 0, 10, true, 0), QStringLiteral("Keine"));
    EXPECT_EQ(check("25", 0, 20, false, 0), QStringLiteral("1"));
    EXPECT_EQ(check("", 0, 20, false, 0), QStringLiteral("20"));
    EXPECT_EQ(check("0", 0, 20, false, 0), QStringLiteral("20"));
    // Without the 1997 rules a run time goes to 10 at most.
    state().Rules1997 = false;
    EXPECT_EQ(check("11", 0, 52, false, -1), QStringLiteral("1"));
    EXPECT_EQ(check("11", 0, 52, false, 0), QStringLiteral("11"));
    // A syndicate's count of numbers starts at 3.
    core::state().SyndicateCommand = true;
    EXPECT_EQ(check("2", 0, 6, false, 0), QStringLiteral("6"));
    EXPECT_EQ(check("7", 0, 6, false, 0), QStringLiteral("3"));
    // The exponent form counts as too large, like the 7 above, and so gives the least value.
    EXPECT_EQ(check("1e9", 0, 6, false, 0), QStringLiteral("3"));
}

// ChangeFieldFocus gives the field being left its normal colours back and then marks the new one,
// selecting its whole text so that typing replaces it. Null pointers stand for no previous field
// and for controls without a panel.
TEST(FieldFocus, ColoursSelectionAndCommandButtons) {
    test::TestPlatform tp;
    state().FocusBackColor = 0x800000;
    state().FocusForeColor = 0xFFFFFF;
    state().InputTextColor = 0x000080;
    EntryField a, panelA, b, panelB, ok;
    a.Text = QStringLiteral("12");
    b.Text = QStringLiteral("345");
    core::ChangeFieldFocus(nullptr, nullptr, nullptr, nullptr, a, &panelA);
    EXPECT_EQ(a.BackColor, 0x800000);
    EXPECT_EQ(panelA.ForeColor, 0xFFFFFF);
    EXPECT_EQ(a.SelLength, 2);
    core::ChangeFieldFocus(&a, &panelA, nullptr, nullptr, b, &panelB);
    EXPECT_EQ(a.BackColor, 0xC0C0C0);
    EXPECT_EQ(a.ForeColor, 0x000080);
    EXPECT_EQ(b.SelLength, 3);
    EXPECT_EQ(input().FocusedField, &b);
    // Typing keeps the selection from coming back.
    input().KeepSelection = true;
    b.SelLength = 0;
    core::SelectAllText(b);
    EXPECT_EQ(b.SelLength, 0);
    ok.Kind = core::ControlKind::CommandButton;
    // A button takes the focus without the focus colours; its background stays the normal grey.
    core::ChangeFieldFocus(&b, &panelB, nullptr, nullptr, ok, nullptr);
    EXPECT_EQ(input().FocusedField, &ok);
    EXPECT_EQ(ok.BackColor, 0xC0C0C0);
}

// The test does not touch the lock between saving and restoring, so there is nothing to put back:
// the sent-keys mark is cleared, the timer is not started and no restore stays pending.
TEST(NumLock, FlagsOnlyAndTimerWhenSwitchedOff) {
    test::TestPlatform tp;
    int started = 0;
    input().StartMenuTimer = [&] { ++started; };
    core::SaveNumLock();
    EXPECT_TRUE(core::state().NumLockWasOn);
    core::state().KeysSent = true;
    core::RestoreNumLock();
    EXPECT_FALSE(core::state().KeysSent);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(core::state().NumLockRestorePending);
}

TEST(FieldLength, TooLongAsksAndCuts) {
    test::TestPlatform tp;
    // The digit limit and the name used in the message both come from input() and must be set
    // before the check runs.
    input().FieldMaxDigits = 3;
    input().TempText = QStringLiteral("Laufzeit");
    EntryField f;
    f.Text = QStringLiteral("12345");
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Laufzeit = '12345'."), 0);
    // Starts as true, so that the false afterwards is seen to come from the call. The answer 0
    // keeps the entry and cuts it to its first three digits.
    bool cancelled = true;
    core::CheckFieldLength(f, state().NumericChars, cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(f.Text, QStringLiteral("123"));
    // The entry locks stay set; the error flag ends with the answered message.
    EXPECT_TRUE(input().SkipLostFocusCheck);
    EXPECT_TRUE(input().SkipFocusAction);
    EXPECT_FALSE(input().EntryErrorPending);
    const int beeps = tp.beeper().count();
    // Within the length, but with a character outside the allowed set. It is dropped with a beep
    // and no message, and the caret goes to the end of what is left.
    f.Text = QStringLiteral("1a2");
    core::CheckFieldLength(f, state().NumericChars, cancelled);
    EXPECT_EQ(f.Text, QStringLiteral("12"));
    EXPECT_EQ(f.SelStart, 2);
    EXPECT_EQ(tp.beeper().count(), beeps + 1);
}

// Runs 3000 random edits and range checks with a fixed seed and checks what must hold for any
// input: the caret stays within the text, and CheckNumberRange never leaves an empty field.
TEST(NumberFields, FuzzedTextsNeverBreakTheParsers) {
    test::TestPlatform tp;
    state().BeepOn = false;
    std::mt19937 rng(1322);
    // Mixes digits with what parsers tend to stumble over: separators, exponent and sign, white
    // space, the letters of "Keine", a zero character and an umlaut.
    const QString alphabet = QStringLiteral("0123456789,.,.e-+ \t\r\nKeine") + QChar(0) + QChar(0x00E4);
    const int16_t pending[] = {keys::Delete, keys::Backspace, 49, keys::Comma, 0};
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int len = static_cast<int>(rng() % 24);
        for (int k = 0; k < len; ++k) text += alphabet.at(static_cast<int>(rng() % alphabet.size()));
        EntryField f =
            moneyField(text.left(static_cast<int>(rng() % 12)),
                       i % 2 ? QStringLiteral("###,###.000") : QStringLiteral("#,##0.00"), i % 2 ? 3 : 2);
        input().FieldMaxLength = static_cast<int16_t>(rng() % 12);
        // Remembered positions from -5 to 24 include some before and behind the text, so the
        // parser may not use them as an index unchecked.
        input().FieldCaretPositions[1] = static_cast<int>(rng() % 30) - 5;
        // A widget keeps its caret within its text.
        edit(f, text, static_cast<int>(rng() % static_cast<unsigned>(text.size() + 1)), pending[rng() % 5]);
        EXPECT_GE(f.SelStart, 0);
        EXPECT_LE(f.SelStart, f.Text.size());

        QString range = text;
        // From -100 to 2099, which takes in the special steps around 1000. The inner casts come
        // first because rng() is unsigned and would wrap instead of going negative.
        int16_t step = static_cast<int16_t>(static_cast<int>(rng() % 2200) - 100);
        int16_t kind = static_cast<int16_t>(-static_cast<int>(rng() % 3));
        state().CountryNumber = static_cast<int16_t>(rng() % 21);
        state().OnlineTicketMode = rng() % 2;
        core::CheckNumberRange(range, step, static_cast<int16_t>(rng() % 60), rng() % 2, kind);
        EXPECT_FALSE(range.isEmpty());
    }
}
