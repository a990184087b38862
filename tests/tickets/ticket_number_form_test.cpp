/*
 * Drives the dialog that asks for a ticket number, in part on a TicketNumberForm created in the
 * test, in part through SelectTicketNumber with the user's actions scripted. In the scripted case
 * the test platform hands the form to a handler, which fills and closes it, and the answer comes
 * back in a reference argument. Command, list request and mode flags live in shared state and are
 * set before the form loads, since captions, buttons and proposal depend on them. The last two
 * tests feed random values to the number search and the country code clean-up.
 */
#include "tickets/ticket_number_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <random>

#include "core/country.h"
#include "core/entry_field.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using core::ControlProp;
using tickets::TicketNumberForm;

namespace {

class NumberDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        core::state().HighestTicketNumber = 5;
        for (int n = 1; n <= 5; ++n) addTicket(n, QStringLiteral("Schein %1").arg(n));
    }
    // A ticket needs both its record and its folder: the number search skips one whose folder is
    // missing. The folder name is the number padded to five digits, so 3 becomes 00003.
    void addTicket(int n, const QString& name) {
        test::putTicketRecord(n, test::ticketRecord(name));
        QDir().mkpath(test::dataPath(QString::number(n).rightJustified(5, u'0')));
    }
    // Runs SelectTicketNumber with the dialog scripted by `act`.
    QString select(const QString& proposal, std::function<void(TicketNumberForm&)> act) {
        // The reply stays empty: what act does to the form, such as ok() or esc(), decides the
        // outcome. any_cast throws if the prompt's context is not a form pointer.
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [act](const platform::Prompt& p) {
            act(*std::any_cast<TicketNumberForm*>(p.context));
            return platform::Reply{};
        });
        QString result;
        tickets::SelectTicketNumber(proposal, result);
        return result;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(NumberDialog, CaptionsAndButtonsOfTheThreeLevels) {
    auto& t = tickets::state();
    struct Case {
        bool syndicate, member;
        const char* caption;
        const char* label;
        const char* select;
        const char* newButton;
    } cases[] = {
        {false, false, "Spielschein-Nummer eingeben", "Spielschein-Nummer", "Scheinaus&wahl",
         "&Neuer Schein"},
        {true, true, "Mitspieler-Nummer eingeben", "Mitspieler-Nummer", "&Auswahl", "&Neuer Spieler"},
        {true, false, "Nummer der Tipp-Gemeinschaft eingeben", "Tipp-Gemeinschaft", "&Auswahl",
         "&Neue Gruppe"},
    };
    // Both flags must be set before load(), which chooses the captions from them.
    for (const Case& k : cases) {
        core::state().SyndicateCommand = k.syndicate;
        t.MemberMode = k.member;
        core::state().CommandId = 6001;
        TicketNumberForm f;
        f.load();
        EXPECT_EQ(f.controls.caption(QString()), QString::fromUtf8(k.caption));
        EXPECT_EQ(f.controls.caption("ScheinText"), QString::fromUtf8(k.label));
        EXPECT_EQ(f.controls.caption("SelectButton"), QString::fromUtf8(k.select));
        EXPECT_EQ(f.controls.caption("NewScheinButton"), QString::fromUtf8(k.newButton));
        EXPECT_EQ(f.controls.caption("OkButton"), QStringLiteral("&Ok"));
        EXPECT_EQ(f.controls.caption("EscButton"), QStringLiteral("&Abbrechen"));
        EXPECT_FALSE(f.controls.get("Digit(10)", ControlProp::Visible).toBool());
        EXPECT_FALSE(f.controls.get("Digit(11)", ControlProp::Visible).toBool());
        EXPECT_TRUE(f.controls.get("Digit(9)", ControlProp::Visible).toBool());
        EXPECT_TRUE(core::input().KeypadFormOpen);
    }
    // The loop ends with SyndicateCommand on, so it is switched off before the delete dialog for
    // plain tickets is loaded.
    t.MemberMode = false;
    core::state().SyndicateCommand = false;
    // The new-number button only below 6003; the delete scope in delete mode.
    core::state().CommandId = 6003;
    t.DeleteMode = true;
    TicketNumberForm d;
    d.load();
    EXPECT_FALSE(d.controls.get("NewScheinButton", ControlProp::Visible).toBool());
    EXPECT_TRUE(d.controls.get("TypeFrame", ControlProp::Visible).toBool());
    EXPECT_EQ(d.controls.caption("CountryOption(1)"), QString::fromUtf8("&Alle Länder"));
    // The options work as a group: choosing TypeOption(1) clears TypeOption(0). The delete scope
    // is checked in the shared state after ok().
    d.optionClick("TypeOption(1)", true);
    d.optionClick("CountryOption(1)", true);
    d.ok();
    EXPECT_TRUE(t.DeleteAllGameTypes);
    EXPECT_TRUE(t.DeleteAllCountries);
    EXPECT_FALSE(d.controls.get("TypeOption(0)", ControlProp::Value).toBool());
}

TEST_F(NumberDialog, TheProposal) {
    auto& c = core::state();
    struct Case {
        int16_t command;
        const char* proposal;
        const char* shown;
    } cases[] = {
        {6001, "2", "3"},     // upwards from the number itself: the next one
        {6002, "2", "2"},     // below 6004: the number itself when it exists
        {4001, "4", "4"},     // other menus alike
        {4001, "9", "1"},     // beyond the highest: downwards, which wraps to the lowest at once
        {6004, "3", "Alle"},  // lists: all
    };
    for (const Case& k : cases) {
        core::state().CommandId = k.command;
        c.ListRequest = k.command >= 6004;
        QString shown;
        select(QString::fromLatin1(k.proposal), [&](TicketNumberForm& f) {
            shown = f.field();
            f.ok();
            f.ok();
        });
        EXPECT_EQ(shown, QString::fromLatin1(k.shown)) << k.command;
    }
    // Without tickets no search runs.
    c.ListRequest = false;
    c.HighestTicketNumber = 0;
    core::state().CommandId = 6001;
    QString shown;
    select(QStringLiteral("7"), [&](TicketNumberForm& f) {
        shown = f.field();
        f.esc();
    });
    EXPECT_EQ(shown, QStringLiteral("7"));
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST_F(NumberDialog, SpinAndArrowKeys) {
    auto& c = core::state();
    tickets::state().CurrentTicketRecord = {};
    core::state().CommandId = 6004;
    c.ListRequest = true;
    // In list mode "Alle" sits between the highest number and 1: down from 1 reaches it, up from
    // it gives 1, and up from 5 reaches it again. Key code 38 steps like spinUp.
    TicketNumberForm list;
    list.load();
    list.setField("1");
    list.spinDown();
    EXPECT_EQ(list.field(), QStringLiteral("Alle"));
    list.spinUp();
    EXPECT_EQ(list.field(), QStringLiteral("1"));
    list.setField("5");
    list.fieldKeyDown(38);
    EXPECT_EQ(list.field(), QStringLiteral("Alle"));
    // Outside list mode past the highest number comes the first again; with Ctrl during 6001 the
    // number of a new ticket.
    c.ListRequest = false;
    core::state().CommandId = 6001;
    TicketNumberForm f;
    f.load();
    f.setField("5");
    f.spinUp();
    EXPECT_EQ(f.field(), QStringLiteral("1"));
    f.setField("5");
    f.formKeyDown(65);  // the first key only clears the first-key mark
    // 17 is Ctrl and must be the second key, since the first is used up. While it is held, 5 steps
    // to 6 and then 7, though neither ticket exists; formKeyUp(17) ends that before the next part.
    f.formKeyDown(17);
    f.spinUp();
    EXPECT_EQ(f.field(), QStringLiteral("6"));
    f.spinUp();
    EXPECT_EQ(f.field(), QStringLiteral("7"));
    f.formKeyUp(17);
    // A ticket without its folder does not count.
    QDir(test::dataPath("00003")).removeRecursively();
    // Ticket 3 still has its valid record; only the folder is gone, and 2 steps straight to 4.
    f.setField("2");
    f.spinUp();
    EXPECT_EQ(f.field(), QStringLiteral("4"));
}

TEST_F(NumberDialog, AnswersAndTheErrorLoop) {
    auto& c = core::state();
    core::state().CommandId = 6002;
    struct Case {
        const char* typed;
        const char* result;
    } cases[] = {{"*", "Alle"}, {"alle", "alle"}, {"Mei", "Mei"}, {" 4", "4"}};
    // Text that is not a number passes through as typed, "*" turns into "Alle", and blanks around
    // a number are cut: " 4" gives "4".
    for (const Case& k : cases) {
        const QString r = select("1", [&](TicketNumberForm& f) {
            f.setField(QString::fromUtf8(k.typed));
            f.ok();
        });
        EXPECT_EQ(r, QString::fromUtf8(k.result)) << k.typed;
        EXPECT_EQ(c.AnswerFlag, -1);
    }
    // Numbers below 1, blanks, signs, paths and numbers beyond 32 bits are refused; OK shows the
    // dialog again with the wrong answer, Abbrechen ends with an empty result.
    for (const char* bad : {"0", "", " ", "-4", "..", "0/../x", "99999999999", "\x01"}) {
        SCOPED_TRACE(bad);
        QString again;
        // Prompts are scripted in the order they must appear: dialog, message, dialog. The
        // handlers may capture by reference because SelectTicketNumber runs them before this round
        // of the loop ends.
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [&](const platform::Prompt& p) {
            auto& f = *std::any_cast<TicketNumberForm*>(p.context);
            f.setField(QString::fromLatin1(bad));
            f.ok();
            return platform::Reply{};
        });
        tp.interaction().expectMessage("FEHLER", "Spielschein-Nummer muss mindestens '1' sein!", 0);
        tp.interaction().expectDialog(TicketNumberForm::kDialogName, [&](const platform::Prompt& p) {
            auto& f = *std::any_cast<TicketNumberForm*>(p.context);
            again = f.field();
            f.setField("3");
            f.ok();
            return platform::Reply{};
        });
        QString result;
        tickets::SelectTicketNumber("1", result);
        // The second dialog offers the refused text again without its outer blanks, so " " comes
        // back empty and "-4" as it was.
        EXPECT_EQ(again, QString::fromLatin1(bad).trimmed());
        EXPECT_EQ(result, QStringLiteral("3"));
    }
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
        std::any_cast<TicketNumberForm*>(p.context)->setField("0");
        std::any_cast<TicketNumberForm*>(p.context)->ok();
        return platform::Reply{};
    });
    // Answer 1 is "Abbrechen", where the 0 above was OK and led back to the dialog.
    tp.interaction().expectMessage("FEHLER", "mindestens '1'", 1);
    QString result = "x";
    tickets::SelectTicketNumber("1", result);
    EXPECT_EQ(result, QString());
    EXPECT_EQ(c.ContinueFlag, 0);
}

TEST_F(NumberDialog, ListModeSelectButtonAndNewNumber) {
    auto& c = core::state();
    auto& t = tickets::state();
    // List mode: the sort options from the start, so the first OK closes.
    core::state().CommandId = 6004;
    c.ListRequest = true;
    bool closed = false;
    select("1", [&](TicketNumberForm& f) {
        EXPECT_TRUE(f.SortOptionsShown);
        EXPECT_TRUE(f.controls.get("SortSchein", ControlProp::Value).toBool());
        EXPECT_EQ(f.controls.caption("SelectButton"), QStringLiteral("&Akt. Schein"));
        f.optionClick("SortName", true);
        f.ok();
        closed = f.hidden;
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(t.SortByName);
    // Ctrl on the select button: the list by number at once.
    c.ListRequest = false;
    core::state().CommandId = 6001;
    // 2 is the Ctrl state of the click. SortByName was left on by the step before, so finding it
    // off shows that the click reset it; the number itself stays unconfirmed.
    select("1", [](TicketNumberForm& f) { f.selectClick(2); });
    EXPECT_TRUE(shell::state().ListSelectRequested);
    EXPECT_FALSE(t.SortByName);
    EXPECT_FALSE(t.TicketNumberConfirmed);
    // The new-number button: 6 with tickets 1 to 5; 3 when ticket 3 is not valid.
    shell::state().ListSelectRequested = false;
    QString proposed;
    select("1", [&](TicketNumberForm& f) {
        f.newScheinClick();
        proposed = f.field();
    });
    EXPECT_EQ(proposed, QStringLiteral("6"));
    EXPECT_FALSE(t.TicketNumberConfirmed);
    // Clearing the marker makes ticket 3 invalid while its folder and the highest number 5 remain.
    // The gap is taken before a number past the end, so 3 is offered and not 6.
    auto r = test::storedTicketRecord(3);
    r.Marker = 0;
    test::putTicketRecord(3, r);
    select("1", [&](TicketNumberForm& f) {
        f.newScheinClick();
        proposed = f.field();
    });
    EXPECT_EQ(proposed, QStringLiteral("3"));
}

TEST_F(NumberDialog, ThePreview) {
    auto& c = core::state();
    TicketNumberForm f;
    // No dialog is run here: setField on a loaded form is enough to refresh NameDisplay.
    f.load();
    f.setField("2");
    EXPECT_EQ(f.controls.caption("NameDisplay"), QStringLiteral("Schein 2\rHauptstr. 1\rD-50667 Köln"));
    f.setField("9");
    EXPECT_EQ(f.controls.caption("NameDisplay"), QStringLiteral("Nicht  vorhanden!"));
    f.setField("0");
    EXPECT_EQ(f.controls.caption("NameDisplay"), QString());
    // With the state in the file names: a ticket of another state shows its country.
    c.StateFileNames = true;
    c.TicketStateMode = true;
    c.IgnoreTicketCountry = false;
    auto r = test::ticketRecord(QStringLiteral("Huber & Söhne"));
    r.CountryMarker = 12345;
    r.CountryId = 2;
    test::putTicketRecord(4, r);
    f.setField("4");
    // The & in the name is doubled because a caption would take a single one as an access-key
    // mark. The country line comes from CountryId 2.
    EXPECT_EQ(f.controls.caption("NameDisplay"),
              QStringLiteral("Huber && Söhne\rHauptstr. 1\rD-50667 Köln\r(Land: Bayern)"));
    EXPECT_EQ(f.controls.get("NameDisplay", ControlProp::ForeColor).toInt(), c.FocusBackColor);
    f.setField("9");
    // The same 9 gave "Nicht  vorhanden!" before the state went into the file names; now the
    // preview stays empty.
    EXPECT_EQ(f.controls.caption("NameDisplay"), QString());
}

TEST_F(NumberDialog, FindTicketNumberNeverLeavesItsRange) {
    auto& c = core::state();
    std::mt19937 rnd(20);
    for (int round = 0; round < 300; ++round) {
        c.HighestTicketNumber = static_cast<int32_t>(rnd() % 8);
        int32_t n = static_cast<int32_t>(rnd());
        // Two rounds in three use any 32-bit value, negative ones included; every third takes -3
        // to 8, close to the limits, as the highest number is 0 to 7.
        if (round % 3 == 0) n = static_cast<int32_t>(rnd() % 12) - 3;
        const int32_t lowest = static_cast<int32_t>(rnd() % 2);
        int16_t found = 0;
        tickets::FindTicketNumber(static_cast<int16_t>(1 + rnd() % 2), n, lowest, 0, found);
        // n is passed in and changed by the call, and its range is checked only when found is not
        // 0. The limit is the larger of highest and lowest, since highest 0 with lowest 1 may
        // still give 1.
        if (found != 0) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, std::max(c.HighestTicketNumber, lowest));
        }
    }
}

TEST_F(NumberDialog, NormalizeCountryCodeTakesAnyLandText) {
    std::mt19937 rnd(21);
    for (int round = 0; round < 300; ++round) {
        auto r = test::ticketRecord(QStringLiteral("Schein"));
        for (char& ch : r.Land) ch = static_cast<char>(rnd());
        test::putTicketRecord(2, r);
        tickets::LoadTicket(2, 0);
        // Filled with random bytes a second time, so that the normalising step also meets text
        // that loading has not touched.
        for (char& ch : tickets::state().CurrentTicketRecord.Land) ch = static_cast<char>(rnd());
        tickets::NormalizeCountryCode(2);
        const QString land = rt::getTrimmedText(tickets::state().CurrentTicketRecord.Land, 3);
        // At most three characters are looked at, and an empty code passes because the loop then
        // has nothing to check.
        for (QChar ch : land) EXPECT_TRUE(ch.isLetter() || ch == u'-') << land.toStdString();
    }
}
