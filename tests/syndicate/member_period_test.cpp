// The member's period and payment dialog through the real draw-week dialog: the receipt and the
// cancellation booked by its change button, the period edited with its options, typed years of two
// and three digits, Esc.
#include "syndicate/member_period.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <functional>

#include "core/state.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "syndicate/collection_run.h"
#include "syndicate/member_charge.h"
#include "syndicate/state.h"
#include "syndicate_fixture.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using generation::WeekInputController;
using platform::Prompt;
using platform::Reply;
using tickets::MemberRecord;

namespace {

// A limited member, period 1/97 to 9/97, with an open charge of 48,00 for 10/97 to 22/97.
MemberRecord chargedMember() {
    // syndicateMember() returns a member with an unlimited period and no charge, so the unlimited
    // marker has to be cleared before the week fields below can count as a period.
    MemberRecord m = test::syndicateMember(QStringLiteral("Anna Albers"), 2, QStringLiteral("30050110"),
                                           QStringLiteral("98-7654"));
    m.UnlimitedMarker = 0;
    m.PeriodMarker = tickets::kValidMarker;
    m.BeginWeek = 1;
    m.BeginYear = 97;
    m.EndWeek = 9;
    m.EndYear = 97;
    m.ChargeMarker = tickets::kValidMarker;
    m.ChargeCents = 4800;
    m.ChargedWeek = 10;
    m.ChargedYear = 97;
    // The charged range follows the period without a gap, week 9 and then week 10, and covers 22 -
    // 10 + 1 = 13 weeks. The receipt and cancellation cases below get their expected weeks from
    // this.
    m.ChargeFromWeek = 10;
    m.ChargeFromYear = 97;
    m.ChargeToWeek = 22;
    m.ChargeToYear = 97;
    return m;
}

// Runs the commands against queued dialog answers. A handler must be queued before the call that
// opens its dialog, and in the order in which the dialogs appear. The commands work on state
// reached through free functions, so the fixture sets the flags they read and takes them back
// afterwards.
class MemberPeriod : public test::SyndicateFixture {
  protected:
    MemberPeriod() {
        // -1 stands for "go on". The tests rely on this start value: OK leaves it at -1, while Esc
        // in the period dialog turns it to 0.
        core::state().ContinueFlag = -1;
        // As every command start leaves it: the dialog shows the period it is given.
        core::state().WeekInHistoryRange = true;
        generation::LoadWeekInput();
    }
    // The flags live outside the fixture object. Clearing them here also covers a test that leaves
    // early through a fatal assertion.
    ~MemberPeriod() override {
        core::state().PaymentCommand = false;
        shell::CommandMapState& m = shell::commandMap();
        m.BookPaymentsCommand = m.CancelChargeCommand = false;
        core::state().SyndicateCommand = false;
    }
    void answerNumber(const QString& number) {
        tp.interaction().expectDialog("ScheinNummer", [number](const Prompt& p) {
            // The prompt carries a pointer to the live form. The cast names exactly that pointer
            // type, as std::any_cast throws for any other.
            auto* form = std::any_cast<tickets::TicketNumberForm*>(p.context);
            form->setField(number);
            form->ok();
            return Reply{0, {}, true};
        });
    }
    // The next draw-week dialog is driven by `act` (nothing: Esc).
    void expectWeekInput(const std::function<void(WeekInputController&)>& act) {
        // The function is copied into the handler because the handler runs later, inside the
        // command. Whatever the function itself captured by reference must still exist at that
        // time.
        tp.interaction().expectDialog("WeekInput", [act](const Prompt& p) {
            auto* w = std::any_cast<WeekInputController*>(p.context);
            if (act) act(*w);
            return Reply{};
        });
    }
    // Syndicate 5 with the charged member 1 and an unlimited member 2 without a charge, current.
    void writeMembers(const MemberRecord& first) {
        // Two files of the same name are involved: this call writes the member file in the
        // syndicate's folder, and the code below writes the ticket file in the data folder itself.
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(2),
                       {first, test::syndicateMember(QStringLiteral("Bernd Bauer"), 1)});
        closeSyndicate();
        tickets::TicketNameRecord records[6];
        std::memset(records, 0, sizeof records);
        // The position in the file is the ticket number, so syndicate 5 needs six records. Records
        // 0 to 4 stay zeroed and carry no valid marker.
        records[5] = test::senderTicket();
        QFile f(dataFile(QStringLiteral("LOSNAMEN.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const tickets::TicketNameRecord& r : records) f.write(rt::recordToBytes(r));
        // Closing flushes the buffered records, which LoadTicket() needs to find on disk.
        f.close();
        core::State& c = core::state();
        c.HighestTicketNumber = 5;
        c.TicketFolder = QStringLiteral("00005\\");
        // With member mode off and the ticket level on, the 5 passed to LoadTicket() means ticket
        // 5 and not the fifth member.
        tickets::state().MemberMode = false;
        c.TicketLevel = true;
        tickets::LoadTicket(5, 0);
    }
    // The payment command of the menu over syndicate 5, all members.
    void paymentRun(bool cancel, const std::function<void(WeekInputController&)>& act) {
        shell::CommandMapState& m = shell::commandMap();
        // Exactly one of the two flags is set, and it decides whether the dialog's change button
        // books the receipt or the cancellation.
        m.BookPaymentsCommand = !cancel;
        m.CancelChargeCommand = cancel;
        core::state().PaymentCommand = true;
        core::state().SyndicateCommand = true;
        answerNumber(QStringLiteral("5"));
        answerNumber(QStringLiteral("Alle"));
        // One week dialog is queued although the run covers all members: member 2 has no charge
        // and so opens none. The check for consumed answers below fails if member 1 opens none
        // either.
        expectWeekInput(act);
        syndicate::RunCollection();
        core::state().PaymentCommand = false;
        m.BookPaymentsCommand = m.CancelChargeCommand = false;
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
};

TEST_F(MemberPeriod, TheChangeButtonOfThePaymentDialogBooksTheReceiptOrTheCancellation) {
    const struct {
        const char* name;
        bool cancel;
        const char* button;
        const char* caption;
        // A receipt makes the charged weeks the member's period, 1 to 9 becoming 10 to 22, and
        // keeps the charged range. A cancellation keeps the period and sets the charged range back
        // by its 13 weeks: 22 becomes 9, and 10 becomes 49 of the year before, since weeks 49 to
        // 52 and 1 to 9 make 4 + 9 = 13.
        uint8_t beginWeek, endWeek;            // the member's period afterwards
        uint8_t chargeFromWeek, chargeToWeek;  // the charged period afterwards
    } cases[] = {
        {"receipt", false, "&Zahlungseing.", "Zahlungseingang für Mitspieler 1/(Anna Albers)", 10, 22, 10,
         22},
        {"cancellation", true, "&Stornieren", "Belastung stornieren für Mitspieler 1/(Anna Albers)", 1, 9, 49,
         9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        writeMembers(chargedMember());
        // Record 0 is the header, so index 2 is the second member. It is read from disk before the
        // run, to show later that the booking for member 1 left its bytes alone.
        const MemberRecord untouched = storedMember(5, 2);
        QString button, caption;
        // Starts as true so that the check for disabled rows fails if the handler never runs.
        bool rowsEnabled = true;
        paymentRun(k.cancel, [&](WeekInputController& w) {
            // The captions and the row state are read before the button is pressed, so they show
            // the dialog as it opened.
            button = w.controls().caption(QStringLiteral("ChangeButton"));
            caption = w.controls().caption(QString());
            rowsEnabled = w.controls().enabled(QStringLiteral("WeekFeld(0)"));
            // No OK follows: the change button alone has to book and end the dialog.
            w.changeButton();
        });
        EXPECT_EQ(button, QString::fromUtf8(k.button));
        EXPECT_EQ(caption, QString::fromUtf8(k.caption));
        EXPECT_FALSE(rowsEnabled);
        const MemberRecord r = storedMember(5, 1);
        EXPECT_EQ(r.ChargeMarker, 0);
        EXPECT_EQ(r.ChargeCents, 0);
        EXPECT_EQ(r.BeginWeek, k.beginWeek);
        EXPECT_EQ(r.BeginYear, 97);
        EXPECT_EQ(r.EndWeek, k.endWeek);
        EXPECT_EQ(r.EndYear, 97);
        EXPECT_EQ(r.ChargeFromWeek, k.chargeFromWeek);
        EXPECT_EQ(r.ChargeToWeek, k.chargeToWeek);
        const MemberRecord other = storedMember(5, 2);
        EXPECT_EQ(std::memcmp(&untouched, &other, sizeof untouched), 0);
        EXPECT_EQ(core::state().CommandId, 0);
    }
}

TEST_F(MemberPeriod, AbbrechenInThePaymentDialogWritesNothingAndEndsTheRun) {
    writeMembers(chargedMember());
    // The whole file is compared, so a write to the header or to the other member would show as
    // well.
    const QByteArray before = memberFileBytes(5);
    paymentRun(false, nullptr);
    EXPECT_EQ(memberFileBytes(5), before);
}

TEST_F(MemberPeriod, ThePeriodDialogStoresWhatWasChosen) {
    const struct {
        const char* name;
        const char* from;  // typed; nullptr keeps the shown period
        const char* to;
        bool unlimited, stop;
        // Years count from 1900: a typed 26 is stored as 126, a typed 126 stays 126 and a typed 98
        // stays 98. Both options store zero weeks and years, and locking after the period sets the
        // unlimited marker together with the stop marker.
        uint8_t beginWeek, beginYear, endWeek, endYear;
        int16_t unlimitedMarker, stopMarker;
    } cases[] = {
        {"two-digit years from 2000 on", "10/26", "22/26", false, false, 10, 126, 22, 126, 0, 0},
        {"three-digit years", "10/126", "22/126", false, false, 10, 126, 22, 126, 0, 0},
        {"years of the 1990s", "10/98", "22/98", false, false, 10, 98, 22, 98, 0, 0},
        {"the shown period", nullptr, nullptr, false, false, 5, 126, 17, 126, 0, 0},
        {"unlimited", nullptr, nullptr, true, false, 0, 0, 0, 0, tickets::kValidMarker, 0},
        {"locked after the period", nullptr, nullptr, false, true, 0, 0, 0, 0, tickets::kValidMarker,
         tickets::kValidMarker},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        MemberRecord m = test::syndicateMember(QStringLiteral("Anna Albers"), 2);
        m.UnlimitedMarker = 0;
        m.PeriodMarker = tickets::kValidMarker;
        m.BeginWeek = 5;
        m.BeginYear = 97;
        m.EndWeek = 17;
        m.EndYear = 97;
        if (k.from) m.BeginYear = m.EndYear = 97;
        // Only the row that keeps the shown period starts in 126. The others start with 5/97 to
        // 17/97, so typed text or an option that had no effect would leave 97 behind.
        if (!k.from && !k.unlimited && !k.stop) m.BeginYear = m.EndYear = 126;
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
        // EditMemberPeriod() works on the current member record, so the member must be loaded
        // first. The results are also read from that record, not from the file.
        loadMember(1);
        core::state().SyndicateCommand = true;
        bool rowsEnabled = true;
        QStringList options;
        expectWeekInput([&](WeekInputController& w) {
            options << w.controls().caption(QStringLiteral("WO(0)"))
                    << w.controls().caption(QStringLiteral("WO(1)"));
            if (k.from) {
                // The end first: a begin after the old end would be refused as out of order.
                for (int i = 1; i >= 0; --i) {
                    // Row 0 is the begin and row 1 the end. Typing 10/26 first would set a begin
                    // of 10/126 against the old end 17/97.
                    const QString text = QString::fromLatin1(i == 0 ? k.from : k.to);
                    // The three calls follow a user's steps: enter the field, type, leave it. The
                    // last argument is the text length, 5 for "22/26" and 6 for "22/126".
                    w.weekFieldFocus(i);
                    w.typed(i, text, static_cast<int>(text.size()));
                    w.weekFieldLostFocus(i);
                }
            }
            if (k.unlimited) w.optionClicked(0, true);
            if (k.stop) w.optionClicked(1, true);
            // Read after the options were clicked and before OK. Joined by "or", the value is
            // false only when both rows are disabled.
            rowsEnabled = w.controls().enabled(QStringLiteral("WeekFeld(0)")) ||
                          w.controls().enabled(QStringLiteral("WeekFeld(1)"));
            w.ok();
        });
        syndicate::EditMemberPeriod();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(options,
                  (QStringList{"&Unbegrenzte Teilnahme", "&Nach Ablauf des aktuellen Zeitraums sperren"}));
        EXPECT_EQ(rowsEnabled, !k.unlimited && !k.stop);
        const MemberRecord& r = tickets::state().CurrentMemberRecord;
        EXPECT_EQ(r.PeriodMarker, tickets::kValidMarker);
        EXPECT_EQ(r.UnlimitedMarker, k.unlimitedMarker);
        EXPECT_EQ(r.StopMarker, k.stopMarker);
        EXPECT_EQ(r.BeginWeek, k.beginWeek);
        EXPECT_EQ(r.BeginYear, k.beginYear);
        EXPECT_EQ(r.EndWeek, k.endWeek);
        EXPECT_EQ(r.EndYear, k.endYear);
        // These two choices outlive the dialog, so without the reset one row's option would carry
        // over into the next.
        tickets::state().PeriodUnlimited = tickets::state().StopAfterPeriod = false;
    }
}

TEST_F(MemberPeriod, EscLeavesTheMemberAsItWasAndTheIndexBaseAsTheCommandHadIt) {
    MemberRecord m = test::syndicateMember(QStringLiteral("Anna Albers"), 2);
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
    loadMember(1);
    core::State& c = core::state();
    c.IndexBaseYear = 97;
    c.IndexBaseWeek = 1;
    // A copy, not a reference: the command works on this same record, and a reference would
    // compare it with itself.
    const MemberRecord before = tickets::state().CurrentMemberRecord;
    expectWeekInput(nullptr);
    syndicate::EditMemberPeriod();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(std::memcmp(&before, &tickets::state().CurrentMemberRecord, sizeof before), 0);
    EXPECT_EQ(c.IndexBaseYear, 97);
    EXPECT_EQ(c.IndexBaseWeek, 1);
}

}  // namespace
