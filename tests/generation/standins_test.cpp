/*
 * Exercises the ticket lock check, the blanking of tip file records and the conversion of a
 * history draw index to a week. The functions report through the shared program state, the message
 * shown or the tip file, so each test sets its inputs there, makes the call and reads the outcome
 * back. A message's answer has to be queued before the call that asks for it.
 */
#include <gtest/gtest.h>

#include "core/output_form.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/run_notices.h"
#include "generation/state.h"
#include "generation/week_records.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/service_state.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;

TEST(TicketInUse, InactiveLockAsksNothing) {
    test::TestPlatform tp;
    // Starts from 0 so that the -1 expected below can only come from the call.
    state().AnswerFlag = 0;
    generation::CheckTicketInUse(-1, 0);
    EXPECT_EQ(state().AnswerFlag, -1);
    EXPECT_TRUE(tp.interaction().asked().empty());
}

TEST(TicketInUse, TellsWhoHoldsTheTicketAndAsksOrRefuses) {
    struct Case {
        int16_t ask;
        int button;
        int16_t answer;
        QString last;
    };
    // The button counts only when the user is asked: button 0 then gives -1 (go on) and button 1
    // gives 0. A refusal gives 0 whichever button closes it.
    const Case cases[] = {
        {-1, 0, -1, "Gleichzeitiges Arbeiten an denselben Daten kann zu Datenverlust führen!!!!"},
        {-1, 1, 0, "Gleichzeitiges Arbeiten an denselben Daten kann zu Datenverlust führen!!!!"},
        {0, 0, 0, "Die Funktion 'Spielschein generieren' kann nicht ausgeführt werden!"},
        {0, 1, 0, "Die Funktion 'Spielschein generieren' kann nicht ausgeführt werden!"},
    };
    for (const Case& c : cases) {
        test::TestPlatform tp;
        // The stored number has a leading blank, which the message text "Schein 7" must not show.
        state().TicketNumberText = QStringLiteral(" 7");
        core::state().CommandTitle = QStringLiteral("Spielschein generieren");
        tickets::serviceState().LockOwnerText = QStringLiteral("Firma/Max");
        tp.interaction().expectMessage(QStringLiteral("Spielschein generieren"),
                                       QStringLiteral("Schein 7 wird von einem anderen Anwender benutzt!"),
                                       c.button);
        generation::CheckTicketInUse(c.ask, -1);
        ASSERT_TRUE(tp.interaction().allConsumed());
        const QStringList lines = tp.interaction().asked().back().lines;
        EXPECT_EQ(lines.value(1), QStringLiteral("(Firma/Max)"));
        EXPECT_EQ(lines.last(), c.last);
        EXPECT_EQ(lines.size(), c.ask ? 6 : 4);
        if (c.ask) {
            EXPECT_EQ(lines.value(3),
                      QStringLiteral("Funktion 'Spielschein generieren' trotzdem weiter ausführen?"));
        }
        EXPECT_EQ(state().AnswerFlag, c.answer) << c.ask << " " << c.button;
    }
}

TEST(ClearTicketRecords, BlanksTheRecordsBeforeTheFirstWeek) {
    test::TestPlatform tp;
    rt::RecordFile* f = rt::FileTable::instance().open(tickets::kTipFileNo, test::dataPath("TIP.DAT"), 320);
    ASSERT_NE(f, nullptr);
    generation::ClearTicketRecords(6);
    EXPECT_EQ(f->sizeBytes(), 5 * 320);
    // Filled with 'x' so that a read that delivers nothing cannot pass for a blank record.
    QByteArray r(320, 'x');
    f->get(5, r.data());
    EXPECT_EQ(r, QByteArray(320, ' '));
    f->get(1, r.data());
    EXPECT_EQ(r, QByteArray(320, '\0')) << "the header is left alone";
    // The index ends one past the last blanked record, 5. With an argument of 2 there is nothing
    // to blank and it stays at 3.
    EXPECT_EQ(generation::serviceState().LoopIndex, 6);
    generation::ClearTicketRecords(2);
    EXPECT_EQ(generation::serviceState().LoopIndex, 3);
}

TEST(WeekFromIndex, HistoryDrawsBecomeTheCurrentWeek) {
    struct Case {
        bool twoDraws;
        int32_t draw;
        int16_t week, year;
        const char* text;
    };
    // Draw 1 is week 50 of 2024 (years count from 1900). With one draw a week, draw 4 is three
    // weeks on, and 53 wraps to 1/25 because 2024 has 52 weeks. With two draws, the offset is
    // (draw - 1) / 2, so draws 1 and 2 share week 50 and draw 8 also reaches 1/25.
    const Case cases[] = {
        {false, 1, 50, 124, "50/24"}, {false, 3, 52, 124, "52/24"}, {false, 4, 1, 125, "1/25"},
        {true, 1, 50, 124, "50/24"},  {true, 2, 50, 124, "50/24"},  {true, 3, 51, 124, "51/24"},
        {true, 8, 1, 125, "1/25"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.draw);
        test::TestPlatform tp;
        auto& d = draws::serviceState();
        d.HisFirstYear = 124;
        d.HisFirstWeek = 50;
        d.HisFirstIndex = 50;
        state().DoubleDrawGame = k.twoDraws;
        generation::SetWeekFromIndex(k.draw);
        EXPECT_EQ(state().CurrentWeekNumber, k.week);
        EXPECT_EQ(state().CurrentWeekYear, k.year);
        EXPECT_EQ(state().CurrentWeekText, QString::fromLatin1(k.text));
    }
}
