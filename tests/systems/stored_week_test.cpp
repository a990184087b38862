// Adopting the stored play form of a ticket week: the question, the refusals, the repair written
// into the tip file and the check of a week of another country.
#include "systems/stored_week.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>

#include "core/state.h"
#include "draws/game_selection.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

using namespace numaris;

namespace {

// Goes through the game setup first because GameTypeCodeList and the current system must exist
// before the code is looked up. The selection is saved last, so each test starts with the saved
// play form equal to the active one.
void play(int16_t country, int16_t type, int16_t index) {
    test::enterSystemGame(country, type, index);
    auto& c = core::state();
    c.GameTypeCode = c.GameTypeCodeList[size_t(type)];
    draws::SaveGameSelection();
}

// Fills the shared CurrentTicketWeek in place and returns a reference to it, so a second call
// overwrites the first week. Call it after play(), since it takes over the current country.
// Exactly four characters are copied without a terminator, which is why codes are padded, as in
// "VEW ".
generation::TicketWeekRecord& week(const char* code, int16_t systemNumber, int16_t numbersPerTip = 12) {
    auto& w = generation::serviceState().CurrentTicketWeek;
    std::memcpy(w.GameTypeCode, code, 4);
    w.SystemNumber = systemNumber;
    w.NumbersPerTip = numbersPerTip;
    w.GameCount = 2;
    w.SystemMarker = 12345;
    w.CountryNumber = core::state().CountryNumber;
    return w;
}

// Both values are handed to ChangeTicketSystem by reference and read back afterwards; -1 stands
// for true.
struct Result {
    int16_t skip = 0;
    int16_t force = 0;
};

Result change(int16_t force = 0) {
    Result r;
    r.force = force;
    systems::ChangeTicketSystem(r.skip, r.force);
    return r;
}

// Searches the tables of the play form set last, so a VEW form must be active. Entries count from
// 1, which leaves 0 free to mean that no system has this number of rows.
int16_t vewIndexOf(int16_t rows) {
    const auto& y = systems::state();
    for (int i = 1; i <= core::state().SystemCount; ++i)
        if (y.SystemNumberTable[size_t(i)] == rows) return int16_t(i);
    return 0;
}

}  // namespace

TEST(StoredWeek, NothingToAdopt) {
    test::TestPlatform tp;
    play(4, 3, 7);  // VEW 132 in Bremen
    auto& c = core::state();
    auto& d = draws::serviceState();
    week("VEW ", 132);
    const Result r = change(0);
    EXPECT_EQ(r.skip, 0);
    EXPECT_EQ(r.force, 0);
    EXPECT_EQ(d.SavedSystemNumber, 132);
    EXPECT_EQ(d.SavedGameType, 3);
    // Glücksspirale: nothing is adopted even with forceCheck; the saved play form is updated.
    c.GluecksspiraleGame = true;
    // Differs from the 132 saved above, so the check for -1 below proves that the saved form was
    // written again.
    c.SystemNumber = -1;
    week("SYS ", 10);
    // The force flag goes in as -1 and must come back as 0, while the full-system week leaves game
    // type 3 active.
    const Result g = change(-1);
    EXPECT_EQ(g.force, 0);
    EXPECT_EQ(d.SavedSystemNumber, -1);
    EXPECT_EQ(c.GameType, 3);
}

TEST(StoredWeek, InteractiveQuestionBeforeTheStoredSystem) {
    test::TestPlatform tp;
    // Any VEW system will do here: this call only fills the table in which the index of VEW 66 is
    // then looked up.
    play(4, 3, 1);
    auto& c = core::state();
    const int16_t vew66 = vewIndexOf(66);
    ASSERT_GT(vew66, 0);
    play(4, 3, vew66);
    core::state().CurrentTicketCompare = true;
    core::state().CommandTitle = QStringLiteral("Ziehungsvergleich");
    week("VEW ", 132);
    // The expected message and its answer must be queued before change() runs. Answer 0 accepts,
    // and the active system goes from 66 to 132.
    tp.interaction().expectMessage(QStringLiteral("Ziehungsvergleich"),
                                   QStringLiteral("Gespeicherter Systemtyp:  VEW 132"), 0);
    const Result r = change();
    EXPECT_EQ(r.skip, 0);
    EXPECT_EQ(c.SystemNumber, 132);
    EXPECT_EQ(c.SystemIndex, 7);
    EXPECT_EQ(c.NumbersPerTip, 12);
    EXPECT_EQ(systems::state().PlayedRowCount, 132);
    EXPECT_TRUE(c.SystemChanged);
    EXPECT_FALSE(c.ReopenTipFile);
    // value(3) reads the fourth line and yields an empty string if the message is shorter, so the
    // test fails instead of reading out of range.
    EXPECT_EQ(tp.interaction().asked().back().lines.value(3),
              QStringLiteral("Gegenwärtiger Systemtyp:  VEW 66"));
    // "Nein" ends the command and changes nothing.
    play(4, 3, vew66);
    // The accepted answer made 132 the active system, so VEW 66 is selected again to make the week
    // differ once more.
    week("VEW ", 132);
    tp.interaction().expectMessage(QString(), QStringLiteral("Aktiven Systemtyp ändern?"), 1);
    change();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(c.SystemNumber, 66);
    EXPECT_EQ(draws::serviceState().SavedSystemNumber, 66);
}

TEST(StoredWeek, KombiPlusWeekRepairedOnlyInteractively) {
    test::TestPlatform tp;
    QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
    auto& c = core::state();
    auto& t = tickets::state();
    auto* tip = rt::FileTable::instance().open(
        tickets::kTipFileNo, rt::resolvePath(QStringLiteral("00001\\TIP.DAT")), tickets::kTipRecordLength);
    ASSERT_NE(tip, nullptr);
    // The week's record is offset plus week index, 2 + 5 = 7, the number read back below.
    t.TipRecordOffset = 2;
    generation::serviceState().TicketWeekIndex = 5;

    play(2, 4, 1);  // Kombi-Plus 01 in Bayern
    const int16_t active = c.SystemNumber;
    core::state().CurrentTicketCompare = true;
    week("KOM ", 25);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Schein  so wiederherstellen?"),
                                   0);
    Result r = change();
    EXPECT_EQ(r.skip, 0);
    // Starts zeroed, so the system number compared below can only come from the file.
    generation::TicketWeekRecord stored{};
    ASSERT_TRUE(tip->get(7, stored));
    EXPECT_EQ(stored.SystemNumber, active);
    EXPECT_EQ(generation::serviceState().CurrentTicketWeek.SystemNumber, active);

    // In a comparison of all tickets the same week is reported without the repair and skipped.
    play(2, 4, 1);
    core::state().CurrentTicketCompare = false;
    core::state().DrawEvaluationMode = true;
    // The repair also changed the week in memory, so the wrong number 25 has to be put back.
    week("KOM ", 25);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Funktion kann so nicht ausgeführt werden!"), 0);
    r = change();
    EXPECT_EQ(r.skip, -1);
    EXPECT_EQ(tp.interaction().asked().back().lines.size() >= 9, true);
}

TEST(StoredWeek, RefusedWeeks) {
    test::TestPlatform tp;
    auto& c = core::state();
    struct Case {
        const char* code;
        int16_t number;
        bool interactive;
    } const cases[] = {
        {"SYS ", 10, true},   // a full-system week while VEW is active
        {"XYZ ", 10, false},  // an unknown code
        {"VEW ", 99, false},  // no such VEW
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // Selects VEW 132 again so that no case depends on what the one before left behind.
        play(4, 3, 7);
        core::state().CurrentTicketCompare = k.interactive;
        week(k.code, k.number, 0);
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("ist eine unzulässige System-Information"), 0);
        const Result r = change();
        EXPECT_EQ(r.skip, -1);
        // A refused week is skipped while the command itself runs on; only answer 1, below, sets
        // ContinueFlag to 0.
        EXPECT_EQ(c.ContinueFlag, -1);
    }
    // "Abbrechen" ends the command; the saved play form stays.
    play(4, 3, 7);
    // Replaces the 132 that play() just saved, so an unchanged 5 shows that nothing was saved on
    // the way out.
    draws::serviceState().SavedSystemNumber = 5;
    week("XYZ ", 10, 0);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString(), 1);
    change();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_EQ(draws::serviceState().SavedSystemNumber, 5);
}

TEST(StoredWeek, WeeksOfAnotherCountry) {
    test::TestPlatform tp;
    auto& c = core::state();
    play(4, 3, 7);
    core::state().DrawEvaluationMode = true;
    // week() enters the current country, 4, so the foreign country is set on the returned
    // reference afterwards.
    week("VEW ", 132).CountryNumber = 5;
    draws::serviceState().SavedSystemNumber = 0;
    const Result r = change();
    EXPECT_EQ(r.skip, 0);
    EXPECT_EQ(c.SystemNumber, 132);

    // ContinueFlag becomes -1 if the marker is 0 or the week's country is the current one, 4. With
    // marker 12345 and country 5 it keeps its earlier value, which is why that pair is tried with
    // both 0 and -1.
    const struct {
        int16_t marker, weekCountry, before;
        int16_t after;
    } cases[] = {{0, 5, 0, -1}, {12345, 4, 0, -1}, {12345, 5, 0, 0}, {12345, 5, -1, -1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.marker << " " << k.weekCountry << " " << k.before);
        auto& w = week("VEW ", 132);
        // Must follow week(), which resets marker and country; the reference carries both changes
        // into the shared week that CheckTicketCountry looks at.
        w.SystemMarker = k.marker;
        w.CountryNumber = k.weekCountry;
        c.ContinueFlag = k.before;
        systems::CheckTicketCountry();
        EXPECT_EQ(c.ContinueFlag, k.after);
    }
}
