// The draw comparison commands 4001 to 4009 run through the command frame against a data folder with
// a week file, the draw and payout histories and a ticket with tips.
#include "draws/draw_comparison.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QVariantList>
#include <QVariantMap>
#include <cstring>
#include <optional>

#include "core/calendar.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/draw_week_record.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/quoten_form.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/number_grid_callers.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "platform/recording_surface.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/navigation.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"
#include "tickets/week_file.h"

using namespace numaris;
using core::state;
using draws::serviceState;
using platform::PromptKind;
using platform::Reply;

namespace {

// Years are counted from 1900, so 126 is 2026. The dialogs show it with two digits, as in "52/26",
// while the tests type the long form "52/126".
constexpr int16_t kYear = 126;
// The files are built from the same function, so a test can work out the draw it expects for a
// week instead of repeating its numbers.
std::array<uint8_t, 7> drawOf(int16_t w) {
    return test::fixtureDraw(w);
}
// Six numbers and the additional number 12 at the end. The ticket's game 3, 9, 17, 25, 38, 45
// shares five of the six and does not hold 12, so it wins a plain five.
const std::array<int16_t, 7> kNewDraw{3, 9, 17, 25, 38, 44, 12};

draws::DrawWeekRecord weekRecord(int16_t week, bool withDraw) {
    return test::fixtureWeekRecord(week, kYear, withDraw);
}

// Lotto am Samstag in Nordrhein-Westfalen, today 27.12.26 (week 52): a week file from week 1 of
// 2026 whose weeks 1..weekFileLast hold draws, histories of weeks 1..historyLast with draws and
// payouts, statistics up to weekFileLast, ticket 1 with one game for week 52 (tipWeeks more).
class DrawComparison : public ::testing::Test {
  protected:
    // Both files end one week before the current one, which makes week 52 the next to be entered.
    void SetUp() override { build(51, 51); }

    // Sets up the game, writes all files anew and opens them. A test may call it again to start
    // from other files or to undo what an earlier round has stored. Different last weeks for the
    // week file and the history give the cases in which only one of them knows a draw.
    void build(int16_t weekFileLast, int16_t historyLast, bool twoDraw = false,
               int16_t historyFirstYear = kYear, int16_t historyFirstWeek = 1) {
        test::enterHistoryGame(kYear, 52);
        // The game setup above is kept as it is for country 10. For another country the game form
        // and the current week are set again after the change of country.
        if (country_ != 10) {
            test::enterCountry(country_);
            core::SelectGameForm(1, 1);
            test::makeCurrentWeek(kYear, 52);
        }
        if (twoDraw) core::SelectGameForm(2, 1);
        auto& c = state();
        c.GameSelected = true;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.HighestTicketNumber = 1;
        c.AskQuotasOption = true;
        // With both extra lotteries off, no question about them gets between the expected dialogs.
        // The Spiel 77 test switches the first one on again after the build.
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        c.InternalVersion = QStringLiteral("3.1.0");
        // The statistics and filter loaders of an opening are not what is tested here.
        serviceState().LoadHistoryExtras = false;
        // The command opens the ticket's files itself; the frame's opening is not what is tested.
        shell::frameHooks().OpenTicketFiles = [](int16_t) {};
        // Empty hooks keep the command frame from calling into the play form and the edit modes,
        // which these tests do not set up.
        shell::frameHooks().SetSpielformSystem = [] {};
        shell::frameHooks().ResetSystemFileFlags = shell::frameHooks().ResetEditModes = [] {};
        core::priceHooks().TipBase = [] { return core::TipFileBase{}; };
        core::priceHooks().TicketWeekEvalMarker = [] { return int16_t(0); };
        // An earlier build in the same test may have left these files open. They are closed before
        // the removal, since an open file cannot be deleted on Windows and elsewhere the old
        // handle would go on reading the old contents.
        rt::FileTable::instance().close(tickets::kParFileNo);
        rt::FileTable::instance().close(tickets::kTipFileNo);
        QFile::remove(test::dataPath(par()));
        QFile::remove(test::dataPath(tipName()));
        writeWeekFile(weekFileLast);
        test::HistoryFixture his(historyFirstYear, historyFirstWeek, kYear, historyLast, twoDraw);
        for (int16_t w = 1; w <= historyLast; ++w) {
            // In a two-draw game the second draw of week w is the first draw of week w + 1, so the
            // two differ and a mix-up shows. With one draw it stays all zero.
            his.addDraw(kYear, w, drawOf(w), 0, 0,
                        twoDraw ? drawOf(int16_t(w + 1)) : std::array<uint8_t, 7>{});
            his.addPayouts(kYear, w, {7000, 6000, 5000, 4000, 3000, 2000, 1000}, 0,
                           {7000, 6000, 5000, 4000, 3000, 2000, 1000});
        }
        // The weeks of the year before hold draws without payouts.
        if (historyFirstYear < kYear)
            for (int16_t w = historyFirstWeek; w <= 52; ++w) his.addDraw(historyFirstYear, w, drawOf(w));
        // Kept for the stored... readers below, which take the file names and record numbers from
        // it.
        his_ = his;
        writeTicket({52});
        // Comes last because it reads the week file, the history and the tip file written above.
        open();
    }

    void writeWeekFile(int16_t last) {
        test::writeWeekFile(par(), kYear, last, [](int16_t w) { return weekRecord(w, true); });
    }

    // A tip file based on week 40 of 2026 with one game (the new draw's first six numbers but one)
    // in each of the weeks given.
    void writeTicket(std::initializer_list<int16_t> weeks, int16_t lastIndex = 52,
                     const QString& folder = QStringLiteral("00001")) {
        // The sixth number is 45 where the new draw has 44, so the game wins with five hits and
        // not six.
        test::TipGame game;
        const uint8_t row[6] = {3, 9, 17, 25, 38, 45};
        std::copy(std::begin(row), std::end(row), game.row.begin());
        test::writeTipFile(folder, kYear, 40, lastIndex, weeks, game);
    }

    // Loads the files as they now stand on disk. A test that changes a file after build calls this
    // again, otherwise the program goes on with what it read before. The week file comes first,
    // then the history cache, then the ticket's tip file.
    void open() {
        auto& c = state();
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        // A failed assertion leaves only this helper, not the test that called it; the steps below
        // are skipped and the test body goes on.
        ASSERT_EQ(c.ContinueFlag, -1);
        draws::LoadHisCache();
        tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        tickets::OpenTipFile(c.TicketFolder, 0);
        ASSERT_TRUE(c.TipRangeValid);
    }

    static QString par() { return core::GetDataFileName(QStringLiteral("PAR")); }
    static QString tipName() {
        return QStringLiteral("00001/") + core::GetDataFileName(QStringLiteral("STD"));
    }
    // Reads from the disk and not from the program's state, so it shows what was really written.
    // Week w is record w + 2 of 250 bytes: week 52 is record 54 and starts at 53 * 250 = 13250.
    draws::DrawWeekRecord storedWeek(int16_t week) const {
        return rt::recordFromBytes<draws::DrawWeekRecord>(test::readFile(par()).mid((week + 1) * 250, 250));
    }
    // Statistics records lie in the same file and have the same size as the week records. The
    // number counts from 1, so record 1 starts at byte 0.
    statistics::StatisticsRecord storedStatistics(int record) const {
        return rt::recordFromBytes<statistics::StatisticsRecord>(
            test::readFile(par()).mid((record - 1) * 250, 250));
    }
    // The fixture gives the record number counted from 1, hence the - 1 for the offset. The year
    // is fixed to kYear; a week of another year has to be read by hand.
    draws::HisRecord storedHis(int16_t week) const {
        return rt::recordFromBytes<draws::HisRecord>(
            test::readFile(his_->hisName()).mid((his_->recordOf(kYear, week) - 1) * 28, 28));
    }
    // The header takes the place of the first record and has the same 28 bytes.
    draws::HistoryHeader storedHisHeader() const {
        return rt::recordFromBytes<draws::HistoryHeader>(test::readFile(his_->hisName()).left(28));
    }
    // Payout records use the same numbering as the draw history but are 44 bytes long.
    draws::QuoRecord storedQuo(int16_t week) const {
        return rt::recordFromBytes<draws::QuoRecord>(
            test::readFile(his_->quoName()).mid((his_->recordOf(kYear, week) - 1) * 44, 44));
    }

    // The week dialog: `week` typed ("" keeps the proposal), the payout question ticked; over a range
    // the first and last ticket and game type.
    void expectWeek(const QString& week, QString* proposed = nullptr, bool payouts = true,
                    QVariantList tickets = {}, QVariantList gameTypes = {}) {
        // The handler runs only when the command opens the dialog. Its arguments are captured by
        // value, but proposed is a pointer, so the string behind it must still exist at that time.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt& p) {
            // The first line of the prompt is the proposed week; the lines after it are the
            // captions of the options.
            if (proposed) *proposed = p.lines.value(0);
            QVariantMap answer;
            answer.insert(QStringLiteral("week"), week.isEmpty() ? p.lines.value(0) : week);
            if (!tickets.isEmpty()) answer.insert(QStringLiteral("tickets"), tickets);
            if (!gameTypes.isEmpty()) answer.insert(QStringLiteral("gameTypes"), gameTypes);
            QVariantList options;
            // One flag goes back for each option, in the order of the captions. Screen output is
            // ticked in every case, the payout question on request, and any other option is
            // cleared.
            for (int i = 1; i < p.lines.size(); ++i) {
                const QString& o = p.lines[i];
                options << (o == QStringLiteral("Ausgabe auf Bildschi&rm") ||
                            (payouts && o == QStringLiteral("&Gewinnquotenabfrage")));
            }
            answer.insert(QStringLiteral("options"), options);
            return Reply{0, answer, true};
        });
    }
    void expectGrid(const std::array<int16_t, 7>& numbers) {
        tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"), [=](const platform::Prompt&) {
            QVariantList draw;
            for (int16_t n : numbers) draw << n;
            draw << 5;  // Superzahl
            // The answer is a list of draws. The draw is wrapped as a single element, so its eight
            // numbers arrive as one inner list.
            return Reply{0, QVariantList{QVariant(draw)}, true};
        });
    }
    // The payout dialog with class 1 .. 7 amounts typed.
    void expectPayouts(std::vector<QString> amounts = {"1.000.000", "50.000", "5.000", "1.000", "100", "20",
                                                       "10"}) {
        tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [=](const platform::Prompt& p) {
            // The context has to hold exactly an EntryDialog pointer; any other type makes the
            // cast throw.
            auto* form = std::any_cast<draws::EntryDialog*>(p.context);
            // Stops at the shorter of the two lists, so a dialog with fewer rows than amounts is
            // filled as far as it goes.
            for (size_t i = 0; i < amounts.size() && i < form->rows.size(); ++i) {
                // Each field gets the focus, its text and the loss of focus in the order a person
                // typing would cause, so that the form's handlers for these events run too.
                form->gotFocus(int(i));
                form->rows[i].field.Text = amounts[i];
                form->lostFocus(int(i));
            }
            form->click(QStringLiteral("OkButton"));
            return Reply{0, {}, true};
        });
    }
    // The compare options as they stand, the new draw and the default payouts.
    // The compare options with "Gewinnauswertung anzeigen" cleared (the screen shows the overview
    // only), the week's new draw and its payouts.
    void expectDefaultOptionsDrawAndPayouts() {
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt& p) {
            if (auto* o = std::any_cast<draws::CompareOptionsController*>(p.context)) {
                // The check mark alone would leave the options that depend on it as they were, so
                // they are switched along with it.
                o->setChecked(QStringLiteral("ShowWinOption"), false);
                o->EnableWinOptions(false);
            }
            return Reply{0, {}, true};
        });
        // The expectations stand in the order in which the command asks: options first, then the
        // numbers, then the payouts.
        expectGrid(kNewDraw);
        expectPayouts();
    }
    // The text of the output window's boxes.
    static QStringList screenText() {
        QStringList lines;
        const auto& form = core::state().OutputForm;
        // Without an output window there is nothing to read, and the list stays empty.
        if (!form) return lines;
        for (int i = 0; i < int(form->OutputBox.size()); ++i) {
            const auto* box = dynamic_cast<const platform::RecordingSurface*>(form->box(i));
            if (!box) continue;
            for (int pg = 0; pg < box->pageCount(); ++pg) lines << box->page(pg).textLines();
        }
        // The highlighted lines are kept for redrawing.
        for (const auto& kept : shell::state().ScreenLineBuffer) lines << kept.Text;
        return lines;
    }
    // The screen page: its text into `lines`, then the next page.
    void expectPages(QStringList* lines = nullptr) {
        // The text is taken while the page waits for its key, since the listing goes on and may
        // replace it afterwards. A later call with the same list overwrites it.
        tp.interaction().expect(PromptKind::PageWait, [=](const platform::Prompt& p) {
            if (lines) *lines = screenText();
            return test::pageKey(shell::nav_key::PageDown)(p);
        });
    }
    // One ticket compared on the screen: its page is shown after its lottery lines, then once more
    // when the listing ends.
    void expectTicketPages(QStringList* lines = nullptr) {
        // Only the first of the two waits fills lines; the second belongs to the end of the
        // listing.
        expectPages(lines);
        expectPages();
    }
    // The week's new draw in the grid, its payouts and the ticket's pages.
    void expectNewDrawCompared(QStringList* page = nullptr) {
        expectGrid(kNewDraw);
        expectPayouts();
        expectTicketPages(page);
    }
    // The closing notice of a ticket whose tips end with the week.
    void expectNoTipsLeft() {
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Keine Tipps mehr vorhanden!"), 0);
    }
    // The win overview of a run over several tickets or games, its lines into `lines`.
    void expectOverview(QStringList* lines = nullptr) {
        tp.interaction().expect(PromptKind::Message, [=](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QString::fromUtf8("Gewinnübersicht -- Gesamt"));
            // The lines are copied out because the prompt is only at hand during the call.
            if (lines) *lines = p.lines;
            return Reply{0, {}, false};
        });
    }

    // Runs a command to its end and demands that each expected question was really asked. On
    // failure it prints what is still pending and what was asked instead. Tests in which questions
    // may be left over call RunCommandById themselves and drop the rest.
    void run(int16_t id) {
        shell::RunCommandById(id, 0);
        QStringList seen;
        for (const auto& p : tp.interaction().asked()) seen << test::describePrompt(p);
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending()) << "\nasked:\n"
                                                    << qPrintable(seen.join(u'\n')) << "\n"
                                                    << qPrintable(shell::standInWorkers().join(u','));
    }

    test::TestPlatform tp;
    std::optional<test::HistoryFixture> his_;
    // Read by build only. A test for another country sets it and then builds again, because SetUp
    // has already run with 10.
    int16_t country_ = 10;
};

TEST_F(DrawComparison, NextWeekIsEnteredComparedAndStoredEverywhere) {
    QString proposed;
    QStringList page;
    // An empty week accepts the proposal, which is handed out to be checked after the run.
    expectWeek(QString(), &proposed);
    expectNewDrawCompared(&page);
    expectNoTipsLeft();
    run(4001);
    EXPECT_EQ(proposed, QStringLiteral("52/26"));
    EXPECT_TRUE(page.join(u'\n').contains(QStringLiteral("Sie haben im Lotto gewonnen!")))
        << qPrintable(page.join(u'\n')) << qPrintable(shell::standInWorkers().join(u','));
    const draws::DrawWeekRecord w = storedWeek(52);
    EXPECT_EQ(w.DrawMarker, draws::kDrawMarker);
    // The first and the last number are checked: 3 opens the draw and 12 is the additional number
    // in seventh place.
    EXPECT_EQ(w.DrawA[0], 3);
    EXPECT_EQ(w.DrawA[6], 12);
    // Payouts are stored in tenths: "1.000.000" typed for class 1 becomes 10000000.
    EXPECT_EQ(w.PayoutsA[0], 10000000);
    const draws::HisRecord h = storedHis(52);
    EXPECT_EQ(h.Marker, draws::kDrawMarker);
    EXPECT_EQ(h.Week, 52);
    EXPECT_EQ(h.Year, kYear);
    const draws::QuoRecord q = storedQuo(52);
    EXPECT_EQ(q.Marker, draws::kDrawMarker);
    const statistics::StatisticsRecord s1 = storedStatistics(1);
    EXPECT_EQ(s1.LastWeek, 52);
    EXPECT_EQ(QByteArray(s1.EndWeekText, 2), QByteArray("52"));
    // The list starts at 0, so number n is counted at index n - 1.
    EXPECT_EQ(s1.Frequency[2], 6);  // number 3 was drawn
    EXPECT_EQ(s1.OutdatedMarker, 0);
    const auto& d = serviceState();
    // The history in memory holds seven characters per draw. Week 52 starts at 51 * 7 = 357 and
    // needs a length of at least 364. It must follow the entry too, not just the files.
    ASSERT_GE(d.DrawHistoryString.size(), 52 * 7);
    EXPECT_EQ(d.DrawHistoryString.at(51 * 7), char(3));
}

// A listing ended by the person ("Beenden", Esc) keeps the draw and payouts entered for its week: they
// are in the week file and both histories when the command ends, the history grown past its last
// record.
TEST_F(DrawComparison, AnEnteredDrawIsStoredHoweverTheListingEnds) {
    // Two ways out of the same page: a click on the fifth arrow and the Escape key. Each gets a
    // freshly built set of files, as the round before has already stored week 52.
    const struct {
        const char* name;
        test::PageAction page;
    } endings[] = {{"Beenden", test::arrowClick(5)}, {"Escape", test::pageKey(shell::nav_key::Escape)}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        build(51, 51);
        const qint64 before = test::readFile(his_->hisName()).size();
        expectWeek(QString());
        expectGrid(kNewDraw);
        expectPayouts();
        tp.interaction().expect(PromptKind::PageWait, e.page);
        // Called directly because a listing that is cut short may leave questions unasked. They
        // are dropped, so that the next round starts with an empty list.
        shell::RunCommandById(4001, 0);
        tp.interaction().dropPending();
        const draws::DrawWeekRecord w = storedWeek(52);
        EXPECT_EQ(w.DrawMarker, draws::kDrawMarker);
        EXPECT_EQ(w.DrawA[0], 3);
        const draws::HisRecord h = storedHis(52);
        EXPECT_EQ(h.Marker, draws::kDrawMarker);
        EXPECT_EQ(h.Week, 52);
        EXPECT_EQ(h.DrawA[0], 3);
        EXPECT_EQ(h.DrawA[6], 12);
        EXPECT_EQ(storedHisHeader().LastWeek, 52);
        // Week 52 lies behind the last record written by the fixture, so storing it has to make
        // the file longer.
        EXPECT_GT(test::readFile(his_->hisName()).size(), before);
        EXPECT_EQ(storedQuo(52).Marker, draws::kDrawMarker);
    }
    // The same for all tickets: Esc at the page after the week's overview.
    build(51, 51);
    test::writeTicketNames(5);
    // Tickets 3 to 5 each get a tip file for week 52; the current ticket 1 lies outside the range.
    for (int n = 3; n <= 5; ++n) writeTicket({52}, 52, test::ticketFolder(n));
    expectWeek(QString(), nullptr, true, {3, 5}, {1, 1});
    expectDefaultOptionsDrawAndPayouts();
    expectOverview();
    tp.interaction().expect(PromptKind::PageWait, test::pageKey(shell::nav_key::Escape));
    shell::RunCommandById(4002, 0);
    tp.interaction().dropPending();
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
    EXPECT_EQ(storedHis(52).Marker, draws::kDrawMarker);
    EXPECT_EQ(storedHisHeader().LastWeek, 52);
}

// A history write that fails is reported and stores the week nowhere: the week record is as before,
// the draw is not counted into the statistics and the history's header does not claim the week.
TEST_F(DrawComparison, AFailedHistoryWriteIsReportedAndNothingIsCountedAsStored) {
    const QString his = QFileInfo(his_->hisName()).fileName();
    // The count is remembered before the command. The new draw holds a 3, so counting it would
    // raise this value.
    const int16_t threes = storedStatistics(1).Frequency[2];
    // Reports error 61 for a write to the draw history and 0, no error, for any other file. The
    // name is captured by value, because the hook is called long after this line.
    rt::setWriteFaultHook([his](const QString& path) { return QFileInfo(path).fileName() == his ? 61 : 0; });
    expectWeek(QString());
    expectGrid(kNewDraw);
    expectPayouts();
    // The listing still runs to its end; the message about the failed write comes after the
    // ticket's pages.
    expectTicketPages();
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Fehler in der Datei '") + his,
                                   0);
    shell::RunCommandById(4001, 0);
    rt::setRecordFaultHook({});
    tp.interaction().dropPending();
    // No place may claim the week: a header or a count that went ahead of the history would
    // disagree with the records from then on.
    EXPECT_NE(storedHis(52).Marker, draws::kDrawMarker);
    EXPECT_EQ(storedHisHeader().LastWeek, 51);
    EXPECT_NE(storedWeek(52).DrawMarker, draws::kDrawMarker);
    EXPECT_EQ(storedStatistics(1).LastWeek, 51);
    EXPECT_EQ(storedStatistics(1).Frequency[2], threes);
}

// The state a command must leave as it found it.
struct StartState {
    int16_t GameType, SystemIndex;
    bool Play1, Play2, Played1, Played2;
    QString Folder;
    // The values are filled in by position, so their order has to be that of the members above. A
    // new member needs its value in the same place.
    static StartState now() {
        const auto& c = state();
        return {c.GameType,          c.SystemIndex,         c.PlayExtraLottery1,
                c.PlayExtraLottery2, c.ExtraLottery1Played, c.ExtraLottery2Played,
                c.TicketFolder};
    }
    // The defaulted comparison covers all members, so one added later is compared without further
    // work.
    bool operator==(const StartState&) const = default;
};

TEST_F(DrawComparison, CancelAtAnyQuestionLeavesTicketGameAndPlayFlags) {
    const char* const questions[] = {"week dialog", "number grid", "payout dialog"};
    // k is the number of questions answered before the cancel: none, the week, or the week and the
    // numbers. Because nothing may be stored, the rounds can follow each other without a new
    // build.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(questions[k]);
        auto& c = state();
        // Unlike values are chosen on purpose: a system index of 3, and a play flag that differs
        // from its played flag. A command that resets or swaps them would be noticed.
        c.GameType = 1;
        c.SystemIndex = 3;
        c.PlayExtraLottery1 = true;
        c.ExtraLottery1Played = false;
        const StartState before = StartState::now();
        const QByteArray week52 = test::readFile(par()).mid(53 * 250, 250);
        if (k == 0) {
            tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                          [](const platform::Prompt&) { return Reply{}; });
        } else {
            expectWeek(QString());
            if (k == 1) {
                tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"),
                                              [](const platform::Prompt&) { return Reply{}; });
            } else {
                expectGrid(kNewDraw);
                tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [](const platform::Prompt& p) {
                    // The payout dialog acts through its own buttons, so its Escape button is
                    // clicked in addition to the empty reply.
                    std::any_cast<draws::EntryDialog*>(p.context)->click(QStringLiteral("EscButton"));
                    return Reply{};
                });
            }
        }
        run(4001);
        EXPECT_TRUE(StartState::now() == before);
        // Nothing of the week was stored.
        EXPECT_NE(storedWeek(52).DrawMarker, draws::kDrawMarker);
        EXPECT_NE(storedHis(52).Marker, draws::kDrawMarker);
        (void)week52;
    }
}

TEST_F(DrawComparison, DrawOfTheDeliveredHistoryIsTakenOverWithoutAsking) {
    // The history knows week 52 while the week file ends at 51, as after the delivery of a newer
    // history.
    build(51, 52);
    // The history holds this week already, so the dialog proposes the next one: week 52 is typed.
    expectWeek(QStringLiteral("52/126"), nullptr, true);
    // The payouts came with the draw: asked whether to enter them anew.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem neu eingeben?"), 1);
    expectTicketPages();
    expectNoTipsLeft();
    run(4001);
    const draws::DrawWeekRecord w = storedWeek(52);
    EXPECT_EQ(w.DrawMarker, draws::kDrawMarker);
    // The numbers come from the history, so they are the fixture's for week 52 and not kNewDraw.
    EXPECT_EQ(w.DrawA[0], drawOf(52)[0]);
    // The number grid must not have been opened, since the draw was already known.
    EXPECT_FALSE(shell::standInWorkers().contains(QStringLiteral("VorzugsStandardZahlen")));
    EXPECT_EQ(storedStatistics(1).LastWeek, 52);
}

TEST_F(DrawComparison, OutdatedStatisticsBringTheHintAfterATakenOverDraw) {
    build(51, 52);
    auto& st = statistics::serviceState();
    st.StatisticsOutdated = true;
    // With the payout question unticked, the question about entering the payouts anew does not
    // come up, unlike in the test before.
    expectWeek(QStringLiteral("52/126"), nullptr, false);
    expectTicketPages();
    // The hint comes after the ticket's pages and before the closing notice.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht mehr in Ordnung"), 1);
    expectNoTipsLeft();
    run(4001);
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
}

TEST_F(DrawComparison, DrawOnlyInTheWeekFileIsWrittenIntoTheHistory) {
    // The reverse case: the week file holds week 52, the history ends at 51.
    build(52, 51);
    writeTicket({52});
    expectWeek(QStringLiteral("52/126"));
    // The first question is about the draw that is there already, the second about its payouts.
    // Both are answered with 1.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem eingeben?"), 1);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem neu eingeben?"), 1);
    expectTicketPages();
    // The week was counted already: the statistics no longer fit.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht mehr in Ordnung"), 1);
    expectNoTipsLeft();
    run(4001);
    const draws::HisRecord h = storedHis(52);
    EXPECT_EQ(h.Marker, draws::kDrawMarker);
    // The draw comes from the week file, so the history must now show the fixture's numbers for
    // week 52.
    EXPECT_EQ(h.DrawA[0], drawOf(52)[0]);
    EXPECT_EQ(storedHisHeader().LastWeek, 52);
}

TEST_F(DrawComparison, HistoricalWeekGetsItsPayoutsComparesNothingAndProposesTheNextWeek) {
    // The history starts in week 40 of 2025 and the week file in week 1 of 2026. Week 45 of 2025
    // therefore exists in the history only, with a draw but without payouts.
    build(51, 51, false, 125, 40);
    QString second;
    expectWeek(QStringLiteral("45/125"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("(Eigene Ziehungsdaten sind erst ab 1/26 vorhanden!)"), 0);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem eingeben?"), 1);
    expectPayouts();
    // After the payouts the dialog comes back for the next week. The cancel ends the command,
    // which would otherwise go on asking.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&second](const platform::Prompt& p) {
        second = p.lines.value(0);
        return Reply{};
    });
    run(4001);
    EXPECT_EQ(second, QStringLiteral("46/25"));
    EXPECT_FALSE(shell::standInWorkers().contains(QStringLiteral("CompareTickets")));
    // Read by hand because storedQuo looks up weeks of kYear only, and this one belongs to 125.
    const auto q = rt::recordFromBytes<draws::QuoRecord>(
        test::readFile(his_->quoName()).mid((his_->recordOf(125, 45) - 1) * 44, 44));
    EXPECT_EQ(q.Marker, draws::kDrawMarker);
    EXPECT_EQ(q.PayoutsA[0], 10000000);
}

TEST_F(DrawComparison, HistoricalWeekOfAllTicketsOrStandardGamesIsComparedAsForTheCurrentTicket) {
    // 4002 runs over all tickets and 4004 over the standard games. For a week before the week file
    // both have to turn into 4001.
    for (const int16_t id : {int16_t(4002), int16_t(4004)}) {
        SCOPED_TRACE(id);
        build(51, 51, false, 125, 40);
        // The start values are the opposite of what is expected, so the test also fails when the
        // message never appears and the handler does not run.
        int16_t during = 0;
        bool allTickets = true, standard = true;
        expectWeek(QStringLiteral("45/125"));
        tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
            // The state is read inside the command, while its question is open.
            during = core::state().CommandId;
            allTickets = core::state().AllTicketsCompare;
            standard = core::state().CompareStandardGames;
            EXPECT_TRUE(p.lines.join(u' ').contains(QStringLiteral("Trotzdem eingeben?")));
            return Reply{1, {}, false};
        });
        tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [](const platform::Prompt& p) {
            // Leaving the payout dialog is enough here, as the switch of the command has been seen
            // by then.
            std::any_cast<draws::EntryDialog*>(p.context)->click(QStringLiteral("EscButton"));
            return Reply{};
        });
        shell::RunCommandById(id, 0);
        EXPECT_EQ(during, 4001);
        EXPECT_FALSE(allTickets);
        EXPECT_FALSE(standard);
        tp.interaction().dropPending();
    }
}

TEST_F(DrawComparison, DeletingTheLastWeekAsksOnceAndMovesBothHeadersBack) {
    QString proposed;
    // For deleting, the dialog proposes the last week with a draw, 51, and not the current week.
    expectWeek(QString(), &proposed);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Ziehung für Woche 51/26 löschen?"), 0);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht mehr in Ordnung"), 1);
    run(4008);
    EXPECT_EQ(proposed, QStringLiteral("51/26"));
    EXPECT_NE(storedWeek(51).DrawMarker, draws::kDrawMarker);
    EXPECT_EQ(storedStatistics(1).LastWeek, 50);
    EXPECT_EQ(storedHisHeader().LastWeek, 50);
    // The year of the new last week from 2000 on, not 0.
    EXPECT_EQ(storedHisHeader().LastYear, 126);
    EXPECT_EQ(draws::serviceState().HisLastYear, 126);
    EXPECT_EQ(draws::serviceState().HisLastWeek, 50);
    // The stored statistics are marked as outdated. After a normal entry the same field is 0.
    EXPECT_EQ(storedStatistics(1).OutdatedMarker, 12345);
}

TEST_F(DrawComparison, DeletingAnotherWeekWarnsThatItIsNotTheLast) {
    expectWeek(QStringLiteral("50/126"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Ziehung für Woche 50/26 löschen?"), 0);
    // An additional warning compared with deleting the last week, between the question and the
    // hint about the statistics.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("ist nicht die letzte Ziehung!"),
                                   0);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht mehr in Ordnung"), 1);
    run(4008);
    EXPECT_NE(storedWeek(50).DrawMarker, draws::kDrawMarker);
    EXPECT_EQ(storedWeek(51).DrawMarker, draws::kDrawMarker);
    // A gap inside the range does not move its end: both headers stay at 51, and week 51 keeps its
    // draw.
    EXPECT_EQ(storedStatistics(1).LastWeek, 51);
    EXPECT_EQ(storedHisHeader().LastWeek, 51);
}

TEST_F(DrawComparison, DeletingAWeekWithoutDrawSaysSoAndAsksAgain) {
    // Week 50 of the week file holds no draw; a week after the file's last is refused by the dialog.
    test::writeWeekFile(par(), kYear, 51, [](int16_t w) { return weekRecord(w, w != 50); });
    expectWeek(QStringLiteral("50/126"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Keine Ziehungszahlen für Woche 50/26 vorhanden!"), 0);
    // The second dialog is the repeated question; its cancel ends the command.
    tp.interaction().expectDialog(QStringLiteral("WeekInput"),
                                  [](const platform::Prompt&) { return Reply{}; });
    run(4008);
    EXPECT_EQ(storedStatistics(1).LastWeek, 51);
}

TEST_F(DrawComparison, PayoutEditingEntersThePayoutsAgain) {
    expectWeek(QString());
    expectPayouts({"2.000.000", "60.000", "6.000", "600", "60", "6", "5"});
    // The empty week accepts the proposal, and the checks show that it is the last week with a
    // draw, 51. The new amounts have to reach both the week file and the payout history.
    run(4006);
    EXPECT_EQ(storedWeek(51).PayoutsA[0], 20000000);
    EXPECT_EQ(storedQuo(51).PayoutsA[0], 20000000);
    // The draw stays as it was.
    EXPECT_EQ(storedWeek(51).DrawA[0], drawOf(51)[0]);
}

TEST_F(DrawComparison, TwoDrawGameKeepsBothDrawsAroundThePayoutDialog) {
    build(52, 51, true);
    // Week 52 holds draws A and B but no payouts.
    draws::DrawWeekRecord r = weekRecord(52, true);
    // With the payout markers cleared, the week counts as drawn but without payouts, so the payout
    // dialog opens without first asking whether to enter them anew.
    r.PayoutMarker = r.PayoutsAMarker = 0;
    // The second draw becomes 20 to 26, numbers that are easy to tell from the first draw if the
    // dialog should mix or clear them.
    for (int i = 0; i < 7; ++i) r.DrawB[i] = int16_t(20 + i);
    std::fill(std::begin(r.PayoutsA), std::end(r.PayoutsA), 0);
    // Record 54 is week 52, by the rule week + 2.
    test::putRecordBytes(par(), 250, 54, rt::recordToBytes(r));
    // The record was changed behind the program's back, so the files are opened again.
    open();
    writeTicket({52});
    expectWeek(QStringLiteral("52/126"));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem eingeben?"), 1);
    expectPayouts();
    expectTicketPages();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("nicht mehr in Ordnung"), 1);
    expectNoTipsLeft();
    run(4001);
    const draws::DrawWeekRecord w = storedWeek(52);
    EXPECT_EQ(w.DrawA[0], r.DrawA[0]);
    // The payout dialog works on the same week record; both draws must come out of it as they went
    // in.
    EXPECT_EQ(w.DrawB[0], 20);
    EXPECT_EQ(w.DrawB[6], 26);
    EXPECT_EQ(w.PayoutsA[0], 10000000);
}

TEST_F(DrawComparison, SpielSiebenundsiebzigChangeWritesWeekRecordAndHistory) {
    auto& c = state();
    // The build has switched this lottery off; the command needs it as played.
    c.PlayExtraLottery1 = true;
    expectWeek(QString());
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
        // The context holds a pointer to the base class and must be taken out as that type. The
        // cast down to the Spiel 77 form comes after it.
        auto* form = static_cast<draws::Spiel77Form*>(std::any_cast<draws::EntryDialog*>(p.context));
        form->rows[0].field.Text = QStringLiteral("7654321");
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    run(4009);
    // The number is stored as a float. 7654321 is below 2 to the power of 24, so it is held
    // without rounding.
    EXPECT_FLOAT_EQ(storedWeek(51).Spiel77Number, 7654321.0f);
    EXPECT_FLOAT_EQ(storedHis(51).Spiel77Number, 7654321.0f);
    EXPECT_EQ(storedWeek(51).DrawA[0], drawOf(51)[0]);
}

TEST_F(DrawComparison, PermanentTipEndsWithItsNotice) {
    // The ticket's last record is the permanent record "**" of week 52.
    generation::TicketWeekRecord r =
        rt::recordFromBytes<generation::TicketWeekRecord>(test::readFile(tipName()).mid(14 * 320, 320));
    // Week 52 is the ticket's record 15, which starts at 14 * 320 = 4480. Its week and year texts
    // become stars and both markers are set, so the record no longer names a week of its own.
    rt::putFixed(r.WeekText, QStringLiteral("**"));
    rt::putFixed(r.YearText, QStringLiteral("**"));
    r.PermanentMarker1 = r.PermanentMarker2 = 12345;
    test::putRecordBytes(tipName(), 320, 15, rt::recordToBytes(r));
    // Opens the changed tip file, so that the command sees the permanent record.
    open();
    expectWeek(QString());
    expectNewDrawCompared();
    // This notice takes the place of the one that no tips are left, as a permanent tip does not
    // run out.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Dauertipp aktiv!"), 0);
    run(4001);
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
}

TEST_F(DrawComparison, StandardGamesWithoutAnyGameSayThatThereIsNone) {
    expectWeek(QString());
    expectDefaultOptionsDrawAndPayouts();
    // The week's overview of the run tells that nothing was won; no ticket was compared.
    QStringList overview;
    expectOverview(&overview);
    // The empty overview still has its page, and the message about the missing games follows only
    // after it.
    expectPages();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Kein(e) Spiel(e) für diese Woche vorhanden!"), 0);
    run(4004);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Es gab Keine Gewinne"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("analysiert"))) << qPrintable(text);
    // The counter confirms what the missing line says: no ticket was analysed.
    EXPECT_EQ(serviceState().AnalysedCount, 0);
}

TEST_F(DrawComparison, BadInputEndsInAMessageOrASkippedWeekAndNeverWritesAnotherWeek) {
    {
        SCOPED_TRACE("a week record whose texts name another week");
        // A record for week 30 is put in the place of week 52. A program that trusted the texts in
        // the record would write the new draw over the real week 30.
        draws::DrawWeekRecord stray = weekRecord(30, true);
        test::putRecordBytes(par(), 250, 54, rt::recordToBytes(stray));
        const QByteArray week30 = test::readFile(par()).mid(31 * 250, 250);
        expectWeek(QStringLiteral("52/126"));
        expectNewDrawCompared();
        expectNoTipsLeft();
        run(4001);
        // Compared byte for byte, so any write to week 30 shows, not just a changed draw.
        EXPECT_EQ(test::readFile(par()).mid(31 * 250, 250), week30);
        const draws::DrawWeekRecord w = storedWeek(52);
        // The texts of the misplaced record must have been set right when week 52 was stored.
        EXPECT_EQ(QByteArray(w.WeekText, 2), QByteArray("52"));
        EXPECT_EQ(w.DrawA[0], 3);
    }
    {
        SCOPED_TRACE("a ticket without tip file");
        build(51, 51);
        QFile::remove(test::dataPath(tipName()));
        // The removed file is opened again, so that the state learns that the ticket has none.
        tickets::OpenTipFile(state().TicketFolder, 0);
        expectWeek(QString());
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("gibt es noch kein Spiel!"),
                                       2);
        run(4001);
        // The message comes before the numbers are asked for, so there is no draw to store.
        EXPECT_NE(storedWeek(52).DrawMarker, draws::kDrawMarker);
    }
    {
        SCOPED_TRACE("tip rows of garbage codes");
        build(51, 51);
        generation::TicketWeekRecord r =
            rt::recordFromBytes<generation::TicketWeekRecord>(test::readFile(tipName()).mid(14 * 320, 320));
        // Of these codes only the last, 3, is a number of 6 aus 49; 0, 50, 99, 200 and 255 lie
        // outside 1 to 49. They replace the first row of the week.
        const char garbage[6] = {char(200), char(0), char(99), char(255), char(50), char(3)};
        std::memcpy(r.Rows, garbage, 6);
        test::putRecordBytes(tipName(), 320, 15, rt::recordToBytes(r));
        expectWeek(QString());
        expectGrid(kNewDraw);
        expectPayouts();
        // The rows are refused with the games' message; "&Abbrechen" ends the command, the draw
        // entered before stays stored.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QString::fromUtf8("Unzulässige Spielzahlen in Woche 52/26, Spiel 1!"),
                                       1);
        run(4001);
        EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
        EXPECT_EQ(storedHis(52).Marker, draws::kDrawMarker);
        EXPECT_EQ(storedWeek(51).DrawA[0], drawOf(51)[0]);
    }
    {
        SCOPED_TRACE("a history shorter than its header says");
        build(51, 51);
        QByteArray his = test::readFile(his_->hisName());
        // Cuts the file off after the record of week 40, while the header still names week 51 as
        // the last.
        his.truncate(int(his_->recordOf(kYear, 40)) * 28);
        test::writeFile(his_->hisName(), his);
        // Refused with its message; the comparison goes on without the draw history.
        tp.interaction().expectMessage(
            QStringLiteral("FEHLER"),
            QStringLiteral("Die historischen Ziehungszahlen haben eine falsche Struktur!"), 0);
        open();
        // The history is switched off as a whole, and its remaining records are not used in part.
        EXPECT_FALSE(state().DrawHistoryAvailable);
        expectWeek(QString());
        expectNewDrawCompared();
        expectNoTipsLeft();
        run(4001);
        EXPECT_EQ(storedWeek(51).DrawA[0], drawOf(51)[0]);
        // The week file does not depend on the history: week 51 is unchanged and the new draw is
        // stored.
        EXPECT_EQ(storedWeek(52).DrawA[0], 3);
    }
}

TEST_F(DrawComparison, AllTicketsThreeToFiveAreComparedAndNamedInCaptionAndTitle) {
    auto& c = state();
    test::writeTicketNames(5);
    for (int n = 3; n <= 5; ++n) writeTicket({52}, 52, test::ticketFolder(n));
    expectWeek(QString(), nullptr, true, {3, 5}, {1, 4});
    expectDefaultOptionsDrawAndPayouts();
    QStringList overview;
    expectOverview(&overview);
    QString caption, title;
    // Caption and title are read while the page is shown, because they belong to the running
    // command.
    tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
        caption = core::state().OutputForm->caption;
        title = core::state().CommandTitle;
        return test::pageKey(shell::nav_key::PageDown)(p);
    });
    shell::RunCommandById(4002, 0);
    tp.interaction().dropPending();
    // Tickets 3, 4 and 5 with their normal games.
    const QString text = overview.join(u'\n');
    // The range of game types reaches to 4, but tip files exist for the normal game only. That
    // makes three results, one for each ticket.
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 3 Spielscheinen analysiert")))
        << qPrintable(text);
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" (Scheine 3 bis 5)"))) << qPrintable(caption);
    EXPECT_TRUE(title.endsWith(QStringLiteral(" (Scheine 3 bis 5)"))) << qPrintable(title);
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
    // The ticket of the start is current again.
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
}

TEST_F(DrawComparison, AllTicketsPassOverANumberWithoutTicket) {
    // Tickets 2 to 5, of which 2 and 4 have no record (a fresh install's first ticket, a deleted
    // one): the others are compared all the same and the week's overview counts them.
    test::writeTicketNames(5);
    {
        QFile names(test::dataPath(QStringLiteral("LOSNAMEN.DAT")));
        ASSERT_TRUE(names.open(QIODevice::ReadWrite));
        // Ticket n has its record at n * 500 in the name file. A record full of zero bytes stands
        // for a number without ticket.
        for (int n : {2, 4}) {
            ASSERT_TRUE(names.seek(qint64(n) * 500));
            names.write(QByteArray(500, '\0'));
        }
    }
    for (int n : {3, 5}) writeTicket({52}, 52, test::ticketFolder(n));
    expectWeek(QString(), nullptr, true, {2, 5}, {1, 1});
    expectDefaultOptionsDrawAndPayouts();
    QStringList overview;
    expectOverview(&overview);
    QString caption;
    tp.interaction().expect(PromptKind::PageWait, [&caption](const platform::Prompt& p) {
        caption = core::state().OutputForm->caption;
        return test::pageKey(shell::nav_key::PageDown)(p);
    });
    run(4002);
    const QString text = overview.join(u'\n');
    // Of the four numbers 2 to 5 only 3 and 5 count. The caption still names the range that was
    // asked for.
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 2 Spielscheinen analysiert")))
        << qPrintable(text);
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" (Scheine 2 bis 5)"))) << qPrintable(caption);
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
    EXPECT_EQ(state().TicketFolder, QStringLiteral("00001\\"));
}

TEST_F(DrawComparison, ARedrawRepeatsTheSameTicketAndCountsItOnce) {
    test::writeTicketNames(5);
    for (int n = 3; n <= 5; ++n) writeTicket({52}, 52, test::ticketFolder(n));
    expectWeek(QString(), nullptr, true, {3, 5}, {1, 1});
    // Every ticket's wins are shown.
    tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt& p) {
        auto* form = std::any_cast<draws::CompareOptionsController*>(p.context);
        // With the wins shown for all tickets, each one gets a page of its own, which the redraw
        // needs.
        form->setChecked(QStringLiteral("ShowWinOption"), true);
        form->EnableWinOptions(true);
        form->setChecked(QStringLiteral("AllScheineOption"), true);
        return Reply{0, {}, true};
    });
    expectGrid(kNewDraw);
    expectPayouts();
    // The first page loses its picture while it waits (a repaint without safe redraw).
    QStringList seen;
    // Four waits for three tickets, since the first ticket comes up twice.
    for (int k = 0; k < 4; ++k)
        tp.interaction().expect(PromptKind::PageWait, [&seen, k](const platform::Prompt& p) {
            seen << state().TicketFolder;
            // Asked for during the wait of the first page, so the listing has to build that page
            // again before it may go on to ticket 4.
            if (k == 0) shell::RepaintOutputPage();
            return test::pageKey(shell::nav_key::PageDown)(p);
        });
    expectPages();  // the end of the listing
    QStringList overview;
    expectOverview(&overview);
    expectPages();
    run(4002);
    // The repeated page shows ticket 3 again. A redraw that moved on would skip a ticket here.
    EXPECT_EQ(seen, (QStringList{"00003\\", "00003\\", "00004\\", "00005\\"}));
    const QString text = overview.join(u'\n');
    // Three and not four: the second pass over ticket 3 must not be added to the totals. The same
    // holds for the fives below, one for each ticket.
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 3 Spielscheinen analysiert")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("3 mal 5"))) << qPrintable(text);
    EXPECT_EQ(storedWeek(52).DrawMarker, draws::kDrawMarker);
}

TEST_F(DrawComparison, AllTicketsOverAllGameTypesCompareTheTipsOfEveryType) {
    // Bayern, where Kombi-Plus is game type 4; the built-in systems for the system types.
    systems::InitPatternTables();
    systems::InitSystemTables(QString());
    // Set before the build, which reads it. Game type 4 is needed for the range, and the limit is
    // checked before any file is written.
    country_ = 2;
    build(51, 51);
    auto& c = state();
    ASSERT_EQ(c.GameTypeLimit, 4);
    test::writeTicketNames(5);
    struct TypeTip {
        int16_t type, numbers, systemNumber;
    };
    // Normal game, full system 7, VEW 12 of 9 numbers, Kombi-Plus 52 of 12 numbers.
    const TypeTip tips[] = {{1, 6, 0}, {2, 7, 7}, {3, 9, 12}, {4, 12, 52}};
    // Twelve numbers serve the largest of the tips; the smaller ones use the front part. The first
    // five are in the new draw.
    const uint8_t numbers[12] = {3, 9, 17, 25, 38, 45, 1, 2, 4, 5, 6, 7};
    for (int n = 3; n <= 5; ++n)
        for (const TypeTip& k : tips) {
            // The tip file writer takes no game type of its own, so the current type and its code
            // are switched before each file.
            c.GameType = k.type;
            c.GameTypeCode = c.GameTypeCodeList[size_t(k.type)];
            test::TipGame game;
            std::copy(std::begin(numbers), std::end(numbers), game.row.begin());
            game.numbers = k.numbers;
            game.systemNumber = k.systemNumber;
            test::writeTipFile(test::ticketFolder(n), kYear, 40, 52, {52}, game);
        }
    // Back to the normal game, so that the command starts from type 1 and the last check has
    // something to compare with.
    c.GameType = 1;
    c.GameTypeCode = c.GameTypeCodeList[1];
    expectWeek(QString(), nullptr, true, {3, 5}, {1, 4});
    expectDefaultOptionsDrawAndPayouts();
    QStringList overview;
    expectOverview(&overview);
    QString caption;
    tp.interaction().expect(PromptKind::PageWait, [&caption](const platform::Prompt& p) {
        caption = core::state().OutputForm->caption;
        return test::pageKey(shell::nav_key::PageDown)(p);
    });
    run(4002);
    // Three tickets with a game of each of the four types.
    const QString text = overview.join(u'\n');
    // Each ticket counts once for each game type it plays: 3 * 4 = 12.
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 12 Spielscheinen analysiert")))
        << qPrintable(text);
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" (Scheine 3 bis 5)"))) << qPrintable(caption);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
    EXPECT_EQ(c.GameType, 1);
}

TEST_F(DrawComparison, OverAllGameTypesInNordrheinWestfalenTheLottoColumnKeepsItsGame) {
    // The game types end at the Glücksspirale, after the Lotto types.
    build(51, 51);
    auto& c = state();
    // The range must reach beyond the normal game, otherwise the run would never get to the
    // Glücksspirale and the test would prove nothing.
    ASSERT_GT(c.GluecksspiraleTypeIndex, 1);
    test::writeTicketNames(4);
    const uint8_t numbers[12] = {3, 9, 17, 25, 38, 45, 1, 2, 4, 5, 6, 7};
    for (int n = 3; n <= 4; ++n) {
        test::TipGame game;
        std::copy(std::begin(numbers), std::end(numbers), game.row.begin());
        test::writeTipFile(test::ticketFolder(n), kYear, 40, 52, {52}, game);
    }
    expectWeek(QString(), nullptr, true, {3, 4}, {1, c.GluecksspiraleTypeIndex});
    expectDefaultOptionsDrawAndPayouts();
    QStringList overview;
    expectOverview(&overview);
    tp.interaction().expect(PromptKind::PageWait, test::pageKey(shell::nav_key::PageDown));
    run(4002);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("6 aus 49: "))) << qPrintable(text);
    // The run ends at the Glücksspirale, so a heading taken from the game current at the end would
    // carry the wrong name over the Lotto results.
    EXPECT_FALSE(text.contains(QString::fromUtf8("Glücksspirale"))) << qPrintable(text);
}

TEST_F(DrawComparison, OwnSystemsOfSeveralTicketsEndAtATicketWithoutSystems) {
    systems::InitPatternTables();
    systems::InitSystemTables(QString());
    auto& c = state();
    test::writeTicketNames(5);
    // Tickets 2, 3 and 5 play a guarantee system of seven rows on their seven numbers (the draw's
    // six among them); ticket 4 has no own system.
    QByteArray guarantee(6, ' ');
    // Six blanks are followed by seven equal rows of six positions. The positions point into the
    // player's own list of numbers and are not the numbers themselves.
    for (int r = 0; r < 7; ++r) guarantee += QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    test::writeDataFile(QStringLiteral("SYSTEM07.3_4"), guarantee);
    // Positions 1 to 6 give 3, 9, 17, 25, 38 and 44, the six numbers of the new draw, so all seven
    // rows of a ticket are sixes. The seventh number, 48, is not used by any row.
    const QByteArray seven = "3\r\n9\r\n17\r\n25\r\n38\r\n44\r\n48\r\n\r\n";
    // Ticket 4 is left out here and so becomes the point at which the run stops; ticket 5 has a
    // system but is not reached.
    for (int n : {2, 3, 5})
        test::writeDataFile(test::ticketFolder(n) + QStringLiteral("\\EZA___07.3_4"), seven);
    c.SystemDirList[0] = c.TicketFolder;
    c.SystemDirList[1] = QString();
    c.SystemDirCount = 1;
    expectWeek(QString(), nullptr, true, {2, 5}, {1, 1});
    expectDefaultOptionsDrawAndPayouts();
    // The overview of each ticket's system, then the week's.
    QStringList titles, week;
    // Each overview is followed by its page. The lines are overwritten every time, so week ends up
    // with those of the last one.
    for (int k = 0; k < 3; ++k) {
        tp.interaction().expect(PromptKind::Message, [&titles, &week](const platform::Prompt& p) {
            titles << p.title;
            week = p.lines;
            return Reply{0, {}, false};
        });
        expectPages();
    }
    run(4003);
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("Gewinnübersicht -- Gesamt (Spielschein 2)"),
                                   QString::fromUtf8("Gewinnübersicht -- Gesamt (Spielschein 3)"),
                                   QString::fromUtf8("Gewinnübersicht -- Gesamt")}));
    // Ticket 4 ended the run: two tickets with systems, seven rows of six each.
    const QString text = week.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 2 Spielscheinen analysiert")))
        << qPrintable(text);
    // Two tickets with seven winning rows each: 2 * 7 = 14.
    EXPECT_TRUE(text.contains(QStringLiteral("14 mal 6"))) << qPrintable(text);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
}

// On a large screen the listing widens its window; the summary of a range of tickets comes while the
// last page is still shown, and the window keeps the width that page was laid out for.
TEST_F(DrawComparison, TheSummaryOfATicketRangeComesInTheWindowTheListingHad) {
    auto& c = state();
    // The listing widens its window only when the screen has room for it, so a large one is set
    // before the command runs.
    tp.system().setScreenPixels(1280, 1024);
    c.LargeScreen = c.HighResolution = true;
    test::writeTicketNames(5);
    writeTicket({52}, 52, test::ticketFolder(3));
    expectWeek(QString(), nullptr, true, {3, 3}, {1, 4});
    tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt&) {
        return Reply{0, {}, true};
    });
    expectGrid(kNewDraw);
    expectPayouts();
    int32_t listed = 0, summarised = 0;
    const auto page = [&](const platform::Prompt& p) {
        // Only the first page sets the value, so later pages cannot hide a change of the width.
        if (listed == 0) listed = core::state().OutputForm->width;
        return test::pageKey(shell::nav_key::PageDown)(p);
    };
    // The ticket's page and the page of the range, then the summary over it.
    for (int i = 0; i < 2; ++i) tp.interaction().expect(PromptKind::PageWait, page);
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QString::fromUtf8("Gewinnübersicht -- Gesamt"));
        // Taken while the summary is open, the moment at which the window could already have gone
        // back to its normal size.
        summarised = core::state().OutputForm->width;
        return Reply{0, {}, false};
    });
    tp.interaction().expect(PromptKind::PageWait, page);
    shell::RunCommandById(4002, 0);
    tp.interaction().dropPending();
    // The width is counted in units of a fifteenth of a pixel, so the full 1280 pixels are 19200.
    EXPECT_EQ(listed, 1280 * 15) << "the listing went wide";
    EXPECT_EQ(summarised, listed);
}

// Needs no files or game, hence no fixture. The text begins with a blank because it is appended to
// a caption or title as it is.
TEST(DrawComparisonTexts, RangeOfTickets) {
    EXPECT_EQ(draws::TicketRangeText(3, 5), QStringLiteral(" (Scheine 3 bis 5)"));
    EXPECT_EQ(draws::TicketRangeText(1, 12), QStringLiteral(" (Scheine 1 bis 12)"));
}

}  // namespace
