// Random set-ups of the draw-week dialog driven by random typing, spinning, clicks and OK: the
// checks and corrections never crash, never overrun a field and always end with the dialog closed
// or waiting for a mended entry.
#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "core/calendar.h"
#include "core/game_menus.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "shell/function_flags.h"
#include "shell/option_tables.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using generation::WeekInputController;

namespace {

// Answers every message with a random button (OK takes the correction, "Abbrechen" ends the use).
class RandomAnswer : public platform::Interaction {
  public:
    // Keeps a reference to the caller's generator, so set-up values, entries and button choices
    // all draw from one sequence, and the generator must outlive this object.
    explicit RandomAnswer(std::mt19937& random) : random_(random) {}
    platform::Reply ask(const platform::Prompt& prompt) override {
        platform::Reply r;
        // A prompt without buttons counts as having one, since otherwise the last index below
        // would be -1.
        const int buttons = std::max<int>(1, static_cast<int>(prompt.buttons.size()));
        // One draw in five picks the last button, the rest pick button 0. With a single button
        // both come to 0.
        r.button = std::uniform_int_distribution<int>(0, 4)(random_) == 0 ? buttons - 1 : 0;
        return r;
    }
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}

  private:
    std::mt19937& random_;
};

QString randomText(std::mt19937& random) {
    // Of the 19 characters three are slashes and two are blanks, so texts shaped like a week turn
    // up more often than an even mix would give. The others are digits or characters that have no
    // place in a week.
    static const QString chars = QStringLiteral("0123456789///  ,x-ä");
    std::uniform_int_distribution<int> length(0, 9);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(chars.size()) - 1);
    QString text;
    // The length is drawn once, as the start value of the loop. A length of 0 leaves the text
    // empty, which is an entry worth trying too.
    for (int i = length(random); i > 0; --i) text += chars[pick(random)];
    return text;
}

const int16_t kUses[] = {2001, 2002, 2006, 2007, 3001, 3002, 3004, 4001, 4006, 4008,
                         4011, 4021, 4023, 5001, 5002, 5004, 5007, 5008, 5013};

}  // namespace

// Each round sets up the shared state, loads the dialog for one command and plays up to 40 random
// events on it. The only demands are that week texts keep their length limit and that the dialog
// can be closed at the end.
TEST(WeekInputFuzz, RandomUsesAndEntriesStayClean) {
    // The fixed seed makes a failing round come back on the next run, so the round number in the
    // failure text is enough to find it.
    std::mt19937 random(20261228);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 300; ++round) {
        test::TestPlatform tp;
        RandomAnswer answers(random);
        tp.platform().interaction = &answers;
        core::InitCalendarTables();
        auto& c = core::state();
        auto& g = generation::serviceState();
        auto& d = draws::serviceState();
        c.ContinueFlag = -1;
        // Years count from 1900, so 90 to 199 stands for 1990 to 2099.
        c.IndexBaseYear = static_cast<int16_t>(between(90, 199));
        c.IndexBaseWeek = static_cast<int16_t>(between(1, 52));
        c.StartDrawYearText = QString::number(between(90, 199));
        c.HighestTicketNumber = between(1, 5);
        c.TicketFolder = QStringLiteral("00001\\");
        c.MaxRunWeeks = static_cast<int16_t>(between(1, 99));
        c.MaxTipsPerTicket = static_cast<int16_t>(between(1, 99));
        c.DrawHistoryAvailable = between(0, 1) == 1;
        core::gameMenus().GameTitle = QStringLiteral("Lotto");
        // Bounds in any order, also below the base.
        g.WeekLowerBound = between(-60, 6000);
        // Drawn independently of the lower bound, so the range may be empty or reversed.
        g.WeekUpperBound = between(-60, 6000);
        g.NoWeekLowerBound = between(0, 3) == 0;
        d.HisFirstIndex = between(0, 3000);
        d.HisLastIndex = between(0, 6000);
        tickets::state().Fbeg1 = between(0, 3000);
        tickets::state().Fend1 = between(0, 6000);
        const int16_t id = kUses[between(0, static_cast<int>(std::size(kUses)) - 1)];
        core::state().CommandId = id;
        // The integer division drops the last three digits: 4023 / 1000 * 1000 gives 4000.
        core::state().CommandGroup = static_cast<int16_t>(id / 1000 * 1000);
        shell::SetFunctionFlags();
        core::state().CommandTitle = QStringLiteral("Befehl");
        core::state().WeekInHistoryRange = between(0, 1) == 1;
        // Option lists of any length, also longer than the eight boxes.
        core::state().OptionCount = static_cast<int16_t>(between(-1, 11));
        // Twelve values cover the largest count drawn: OptionCount is the highest index, not the
        // number of options, so 11 means entries 0 to 11 and -1 means none.
        core::state().OptionValues.assign(12, 0);
        for (int i = 0; i <= core::state().OptionCount; ++i)
            core::state().OptionCaptions[i] = QStringLiteral("Option %1").arg(i);
        generation::LoadWeekInput();
        WeekInputController& w = generation::weekInput();
        const int16_t asPeriod = between(0, 1) == 1 ? int16_t(-1) : int16_t(0);
        // Where setUp declines the use there is no dialog to drive, and the round ends without any
        // check.
        if (!w.setUp(asPeriod)) continue;
        w.activate();
        // Either a closed dialog or a ContinueFlag of 0 ends the steps early, as no event should
        // reach a dialog that has ended.
        for (int step = 0; step < 40 && !w.closed && c.ContinueFlag != 0; ++step) {
            // The second week field takes part only where the use asks for a period.
            const int field = w.PeriodRows ? between(0, 1) : 0;
            switch (between(0, 8)) {
                case 0:
                case 1: {
                    const QString text = randomText(random);
                    w.weekFieldFocus(field);
                    // The cursor may stand anywhere from before the first character to behind the
                    // last. One entry in four arrives as if the backspace key, code 8, had caused
                    // it.
                    w.typed(field, text, between(0, static_cast<int>(text.size())),
                            between(0, 3) == 0 ? 8 : 0);
                    break;
                }
                case 2:
                    w.weekFieldLostFocus(field);
                    break;
                case 3:
                    w.spinWeek(field, between(0, 1) ? 1 : -1);
                    break;
                case 4:
                    w.numberTyped(between(0, 1) ? QStringLiteral("Duration") : QStringLiteral("Runs"),
                                  randomText(random));
                    break;
                case 5:
                    w.spinNumber(QStringLiteral("Runs"), between(0, 1) ? 1 : -1);
                    break;
                case 6:
                    w.optionClicked(between(0, WeekInputController::kOptionBoxes - 1), between(0, 1) == 1);
                    break;
                case 7:
                    w.ok();
                    break;
                default:
                    // Lets a waiting message appear in the middle of the events. Without this step
                    // messages raised by one event would stay pending while the later ones run.
                    tp.timers().advance(1);
                    break;
            }
            // While the dialog is open a field never holds more than a week text.
            for (int i = 0; i < 2 && !w.closed; ++i)
                ASSERT_LE(w.weekText(i).size(), WeekInputController::kWeekDigits)
                    << "round " << round << " use " << id << ": " << w.weekText(i).toStdString();
        }
        // A message still pending is answered first, and that answer may already close the dialog.
        // Only if it stays open does esc have to close it.
        tp.timers().advance(1);
        if (!w.closed) w.esc();
        EXPECT_TRUE(w.closed);
    }
}
