/*
 * Checks how a row's hits become a win class, how a class is turned back into hits and a suffix,
 * and when a six reaches the Superzahl class. A test enters an era, which selects the game rules,
 * sets the modes or ticket data it needs and then asks for the class. Hits travel as one signed
 * number, negative when the Zusatzzahl marks the row, and class 0 means no win. Prompts are
 * scripted on the test platform beforehand, because a six may ask the user for the ticket's
 * number.
 */
#include "draws/win_classes.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using test::Era;

namespace {

// The class of a plain row (normal game) with `hits` main hits, the Zusatzzahl marking it or not.
int16_t plainClass(int hits, bool z) {
    // 5 hits with the Zusatzzahl are passed as -5. No hits at all cannot carry the mark, since -0
    // is 0. The hits handed back in h are not needed for a plain row.
    int16_t h = 0;
    return draws::GetWinClass(1, static_cast<int16_t>(z ? -hits : hits), h);
}

// Entry i of classes belongs to entry i of the hits array in the test below. The three entries
// with Z are skipped for Poland and SwissTotoNew.
struct EraCase {
    Era era;
    int16_t winClassCount;
    // Classes of 3, 3 + Z, 4, 4 + Z, 5, 5 + Z, 6.
    int16_t classes[7];
};

}  // namespace

TEST(WinClasses, PlainRowsOfEveryEra) {
    test::TestPlatform tp;
    core::state().HypotheticalEvaluation = true;  // no Superzahl question here
    const EraCase cases[] = {
        {Era::NewLotto, 10, {3, 4, 5, 5, 6, 7, 8}},    {Era::OldLotto, 8, {3, 3, 4, 4, 5, 6, 7}},
        {Era::EarlyLotto, 8, {3, 3, 4, 4, 5, 6, 6}},   {Era::NewAuswahl, 9, {3, 4, 5, 5, 6, 7, 8}},
        {Era::OldAuswahl, 8, {3, 3, 4, 4, 5, 6, 7}},   {Era::Austria, 8, {3, 3, 4, 4, 5, 6, 7}},
        {Era::Poland, 8, {3, 3, 4, 4, 5, 5, 6}},       {Era::SwissTotoNew, 7, {3, 3, 4, 4, 5, 5, 6}},
        {Era::SwissTotoOld, 8, {3, 3, 4, 4, 5, 6, 7}},
    };
    for (const EraCase& k : cases) {
        SCOPED_TRACE(test::eraName(k.era));
        test::enterEra(k.era);
        // Checked before InitWinClassRules, as the count has to be right from entering the era.
        EXPECT_EQ(core::state().WinClassCount, k.winClassCount);
        draws::InitWinClassRules();
        const int hits[] = {3, 3, 4, 4, 5, 5, 6};
        for (int i = 0; i < 7; ++i) {
            // Polen and the newer TOTO-X draw no Zusatzzahl, so no row carries it.
            const bool z = i == 1 || i == 3 || i == 5;
            if (z && (k.era == Era::Poland || k.era == Era::SwissTotoNew)) continue;
            // Two kinds of row may share a class: in NewLotto 4 and 4 + Z both give 5, while 3
            // gives 3 and 3 + Z gives 4.
            EXPECT_EQ(plainClass(hits[i], z), k.classes[i]) << hits[i] << (z ? " + Z" : "");
        }
        // Two hits win nothing in these eras, even with the Zusatzzahl.
        EXPECT_EQ(plainClass(2, true), 0);
        EXPECT_EQ(plainClass(0, false), 0);
    }
}

TEST(WinClasses, ZusatzzahlCountsFromWeek25Of1956OutsidePolenInADrawEvaluation) {
    test::TestPlatform tp;
    // Weeks 24 and 25 of 1956 stand on either side of the limit. Week 1 of 1957 shows that the
    // year counts before the week: 1 is less than 25, yet the Zusatzzahl is drawn.
    struct Case {
        Era era;
        int16_t year, week;
        bool drawEvaluation;
        bool drawn;
    } cases[] = {
        {Era::OldLotto, 56, 24, true, false},    {Era::OldLotto, 56, 25, true, true},
        {Era::OldLotto, 57, 1, true, true},      {Era::OldLotto, 90, 10, false, false},
        {Era::Poland, 126, 10, true, false},     {Era::SwissTotoNew, 126, 10, true, false},
        {Era::SwissTotoOld, 95, 10, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << test::eraName(k.era) << " " << k.week << "/" << k.year);
        test::enterEra(k.era);
        auto& c = core::state();
        c.CurrentWeekYear = k.year;
        c.CurrentWeekNumber = k.week;
        core::state().DrawEvaluationMode = k.drawEvaluation;
        // The answer comes back as -1 or 0 and is also kept in ZusatzzahlDrawn. DrawSize follows
        // it: the count of drawn numbers with the Zusatzzahl, otherwise the numbers of the game
        // form.
        EXPECT_EQ(draws::CheckZusatzzahlDraw(), k.drawn ? -1 : 0);
        EXPECT_EQ(draws::serviceState().ZusatzzahlDrawn, k.drawn);
        EXPECT_EQ(draws::serviceState().DrawSize, k.drawn ? c.DrawnNumberCount : c.GameFormNumbers);
    }
}

TEST(WinClasses, DecodeInvertsTheClassOfPlainRowsWhereTheZusatzzahlCounts) {
    test::TestPlatform tp;
    core::state().HypotheticalEvaluation = true;
    for (Era era : test::kAllEras) {
        if (era == Era::EarlyLotto) continue;  // its draws count no Zusatzzahl
        SCOPED_TRACE(test::eraName(era));
        test::enterEra(era);
        draws::InitWinClassRules();
        // An era has a Zusatzzahl when more numbers are drawn than a row plays.
        const bool hasZ = core::state().DrawnNumberCount > core::state().NumbersPerGame;
        for (int hits = 3; hits <= 6; ++hits)
            for (bool z : {false, true}) {
                // A row with six main hits has no number left that could match the Zusatzzahl.
                if (z && (!hasZ || hits == 6)) continue;
                const int16_t cls = plainClass(hits, z);
                int16_t decoded = 0;
                QString suffix;
                draws::DecodeWinClass(cls, decoded, suffix);
                // In NewLotto 3 + Z gives class 4, which decodes to 3 hits again. The hits come
                // back without a sign; the Zusatzzahl shows only in the suffix.
                EXPECT_EQ(decoded, hits) << "class " << cls;
                // The suffix tells a Zusatzzahl class apart exactly where the class differs.
                const bool zClass = cls != plainClass(hits, false);
                // In OldLotto 5 + Z has class 6 of its own and gets the suffix, while 4 + Z shares
                // class 4 with a plain 4 and gets none.
                EXPECT_EQ(suffix.contains(QStringLiteral("mit Zus.")), zClass) << "class " << cls;
            }
    }
}

TEST(WinClasses, SuffixesOfTheDecodedClasses) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    // The blanks belong to the expected text: in NewLotto the suffixes are filled up to 12
    // characters, the length of " mit Superz.", in OldLotto below to 9, the length of " mit Zus.".
    struct Case {
        int16_t index, hits;
        const char* suffix;
    } newer[] = {{3, 3, "            "}, {4, 3, " mit Zus.   "}, {5, 4, "            "},
                 {6, 5, "            "}, {7, 5, " mit Zus.   "}, {8, 6, "            "},
                 {9, 6, " mit Superz."}};
    for (const Case& k : newer) {
        int16_t hits = 0;
        QString suffix;
        draws::DecodeWinClass(k.index, hits, suffix);
        EXPECT_EQ(hits, k.hits) << k.index;
        EXPECT_EQ(suffix, QString::fromLatin1(k.suffix)) << k.index;
    }
    test::enterEra(Era::OldLotto);
    int16_t hits = 0;
    QString suffix;
    draws::DecodeWinClass(6, hits, suffix);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(suffix, QStringLiteral(" mit Zus."));
    draws::DecodeWinClass(7, hits, suffix);
    EXPECT_EQ(hits, 6);
    EXPECT_EQ(suffix, QStringLiteral("         "));
}

TEST(WinClasses, GluecksspiraleKeepsItsClassNumber) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    core::state().GluecksspiraleGame = true;
    // The second argument passes through as the class, and decoding returns the same number as the
    // hits. Classes 1 to 7 have no suffix, 8 and 9 name the two extra draws.
    for (int16_t cls = 1; cls <= 9; ++cls) {
        int16_t hits = 0;
        EXPECT_EQ(draws::GetWinClass(1, cls, hits), cls);
        QString suffix;
        draws::DecodeWinClass(cls, hits, suffix);
        EXPECT_EQ(hits, cls);
        const QString expected = cls == 8   ? QString::fromUtf8("1. Prämien-Ziehung")
                                 : cls == 9 ? QString::fromUtf8("2. Prämien-Ziehung")
                                            : QString();
        EXPECT_EQ(suffix, expected);
    }
}

TEST(WinClasses, SixWithTheTicketsSuperzahl) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    // The Superzahl of a ticket is the last digit of its number, here 7. It equals the drawn one,
    // which lifts the six from class 8 to class 9.
    test::setTicketNumber(1234567);
    test::setDrawnSuperzahl(7);
    draws::InitWinClassRules();
    EXPECT_TRUE(draws::serviceState().SuperzahlHit);
    EXPECT_EQ(plainClass(6, false), 9);
    EXPECT_TRUE(draws::serviceState().SuperzahlClassReached);
    // Changed without calling InitWinClassRules again: a hit remembered from the first digit would
    // still give class 9.
    test::setDrawnSuperzahl(3);
    // Still set from the six above; cleared so that the check below speaks for the new call alone.
    draws::serviceState().SuperzahlClassReached = false;
    EXPECT_EQ(plainClass(6, false), 8);
    EXPECT_FALSE(draws::serviceState().SuperzahlClassReached);
    // No Superzahl recorded for the draw.
    test::setDrawnSuperzahl(-1);
    EXPECT_EQ(plainClass(6, false), 8);
}

TEST(WinClasses, SuperzahlQuestionOncePerTicket) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    auto& week = generation::serviceState().CurrentTicketWeek;
    // Marker 0 means that the ticket has no number yet, which is what brings up the question.
    week.ThirdMarker = 0;
    test::setDrawnSuperzahl(4);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Bei der Analyse wurden 6 Richtige ermittelt."), 0);
    // The context holds an EntryDialog pointer. std::any_cast needs exactly the stored type, so
    // the cast to the Spiel 77 form comes as a second step.
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
        // The ticket's Superzahl is 1, the draw's is 4.
        auto* form = static_cast<draws::Spiel77Form*>(std::any_cast<draws::EntryDialog*>(p.context));
        form->rows[0].field.Text = QStringLiteral("1");
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    EXPECT_EQ(plainClass(6, false), 8);
    // The accepted entry sets the marker, and the marker keeps the second six from asking again.
    EXPECT_EQ(week.ThirdMarker, 12345);
    EXPECT_EQ(draws::serviceState().DrawnSuperzahl[1], 4);  // given back after the dialog
    // A second six of the same ticket asks no more.
    EXPECT_EQ(plainClass(6, false), 8);
    // Both scripted prompts must have been used up, so a question that never came would fail here
    // too.
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(WinClasses, CancellingTheSuperzahlQuestionStops) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    generation::serviceState().CurrentTicketWeek.ThirdMarker = 0;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("muß jetzt eingegeben werden."),
                                   1);
    auto& e = draws::serviceState();
    e.TopClassLevel = 0;
    // The reply 1 to the message cancels, where the 0 in the test above went on to the dialog. The
    // six still gets class 8, but ContinueFlag falls to 0 to stop the run.
    EXPECT_EQ(plainClass(6, false), 8);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(e.TopClassLevel, 0);
}

TEST(WinClasses, HypotheticalAndTipCheckModesNeverAsk) {
    test::TestPlatform tp;
    for (int mode = 0; mode < 4; ++mode) {
        test::enterEra(Era::NewLotto);
        // Without a ticket number a six would ask. Each pass switches on one of the four modes and
        // the others off, so each has to prevent the question by itself.
        generation::serviceState().CurrentTicketWeek.ThirdMarker = 0;
        core::state().HypotheticalEvaluation = mode == 0;
        core::state().TipCheckMode = mode == 1;
        generation::serviceState().ExcludeDrawnRows = mode == 2;
        draws::serviceState().FindHistoricalWins = mode == 3;
        EXPECT_EQ(plainClass(6, false), 8) << mode;  // no prompt is scripted
    }
}

TEST(WinClasses, SuperzahlDigitOfTheTicket) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    // Numbers shorter than seven digits count by their last digit too: 45 gives 5. The drawn 0 is
    // a real digit that 1234560 matches; a missing Superzahl is -1.
    struct Case {
        double number;
        int drawn;
        int16_t hit;
    } cases[] = {{1234567, 7, -1}, {1234567, 6, 0}, {45, 5, -1}, {3, 3, -1}, {1234560, 0, -1}};
    for (const Case& k : cases) {
        test::setTicketNumber(k.number);
        test::setDrawnSuperzahl(k.drawn);
        EXPECT_EQ(draws::CheckSuperzahlHit(), k.hit) << k.number;
    }
    // The last case leaves 1234560 and a drawn 0, which would match. With the marker at 0 the
    // number does not count, so there is no hit.
    generation::serviceState().CurrentTicketWeek.ThirdMarker = 0;
    EXPECT_EQ(draws::CheckSuperzahlHit(), 0);
}

TEST(WinClasses, CountWinClassOfPlainRows) {
    test::TestPlatform tp;
    test::enterEra(Era::NewLotto);
    draws::InitWinClassRules();
    // Preset to -1 after InitWinClassRules, so that the 0 at the end shows that the counting
    // itself reset it.
    draws::serviceState().LotteryKind = -1;
    std::vector<int32_t> counts(13, 0);
    // The signed value selects the class and the counter with that index goes up: -5 is 5 + Z and
    // raises counts[7], 6 raises counts[8], -3 raises counts[4] and 4 raises counts[5].
    draws::CountWinClass(-5, 5, counts);
    draws::CountWinClass(6, 6, counts);
    draws::CountWinClass(-3, 3, counts);
    draws::CountWinClass(4, 4, counts);
    EXPECT_EQ(counts[7], 1);
    EXPECT_EQ(counts[8], 1);
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[5], 1);
    EXPECT_EQ(draws::serviceState().LotteryKind, 0);
}
