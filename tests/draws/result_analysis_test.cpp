// The result analysis commands 4021 to 4025 (and the list commands' way through the same run) through
// the command frame against a data folder with a week file, the draw and payout histories and a ticket
// with tips.
#include "draws/result_analysis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <random>

#include "core/calendar.h"
#include "core/dialog_controls.h"
#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/draw_week_record.h"
#include "draws/evaluation_setup.h"
#include "draws/history_files.h"
#include "draws/history_records.h"
#include "draws/history_test_setup.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "platform/recording_surface.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/menu_handlers.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "systems/file_dialog.h"
#include "systems/state.h"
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

constexpr int16_t kYear = 126;
std::array<uint8_t, 7> drawOf(int16_t w) {
    return test::fixtureDraw(w);
}

draws::DrawWeekRecord weekRecord(int16_t week) {
    return test::fixtureWeekRecord(week, kYear);
}

// A row of week w's draw with `hits` of its main numbers, the rest numbers never drawn that week.
std::array<char, 6> rowWithHits(int16_t w, int hits) {
    const auto n = drawOf(w);
    std::array<char, 6> row{};
    int k = 0;
    for (; k < hits; ++k) row[size_t(k)] = char(n[size_t(k)]);
    for (int v = 1; k < 6 && v <= 49; ++v) {
        if (std::find(n.begin(), n.end(), uint8_t(v)) != n.end()) continue;
        row[size_t(k++)] = char(v);
    }
    std::sort(row.begin(), row.end());
    return row;
}

// Wins of the rows over the fixture draws of weeks 1..last, by hits and Zusatzzahl (column 1 only
// below six hits), counted one row and week at a time.
using ClassCounts = std::array<std::array<int, 2>, 7>;
ClassCounts bruteForceCounts(const std::vector<std::vector<int>>& rows, int16_t last) {
    ClassCounts counts{};
    for (int16_t w = 1; w <= last; ++w) {
        const auto n = drawOf(w);
        for (const auto& r : rows) {
            int hits = 0;
            for (int v : r) hits += std::find(n.begin(), n.begin() + 6, uint8_t(v)) != n.begin() + 6;
            const bool z = std::find(r.begin(), r.end(), int(n[6])) != r.end();
            if (hits >= 3) ++counts[size_t(hits)][z && hits < 6];
        }
    }
    return counts;
}

// Lotto am Samstag in Nordrhein-Westfalen, today 27.12.26 (week 52): a week file from week 1 of 2026
// with draws in weeks 1..weekFileLast, histories of the same weeks, ticket 1 with tips from week 40.
class ResultAnalysis : public ::testing::Test {
  public:
    void SetUp() override { build(51); }

    void build(int16_t weekFileLast) {
        test::enterHistoryGame(kYear, 52);
        auto& c = state();
        c.GameSelected = true;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.HighestTicketNumber = 1;
        c.AskQuotasOption = true;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        c.InternalVersion = QStringLiteral("3.1.0");
        c.GraphicViewFlag = c.GraphicDisplaySetting = true;
        serviceState().LoadHistoryExtras = false;
        // The command opens the ticket's files itself; the frame's opening is not what is tested.
        shell::frameHooks().OpenTicketFiles = [](int16_t) {};
        shell::frameHooks().SetSpielformSystem = [] {};
        shell::frameHooks().ResetSystemFileFlags = shell::frameHooks().ResetEditModes = [] {};
        core::priceHooks().TipBase = [] { return core::TipFileBase{}; };
        core::priceHooks().TicketWeekEvalMarker = [] { return int16_t(0); };
        // Nor is the listing of the ticket's games: the pages hold the results alone.
        generation::printFormHooks().ShowTipsGraphic = [](int16_t) {};
        generation::printFormHooks().ShowTipsNumeric = [](bool, bool) {};
        rt::FileTable::instance().close(tickets::kParFileNo);
        rt::FileTable::instance().close(tickets::kTipFileNo);
        QFile::remove(test::dataPath(par()));
        QFile::remove(test::dataPath(tipName()));
        writeWeekFile(weekFileLast);
        test::HistoryFixture his(kYear, 1, kYear, weekFileLast, false);
        for (int16_t w = 1; w <= weekFileLast; ++w) {
            his.addDraw(kYear, w, drawOf(w));
            his.addPayouts(kYear, w, {7000, 6000, 5000, 4000, 3000, 2000, 1000});
        }
        his_ = his;
    }

    void writeWeekFile(int16_t last) { test::writeWeekFile(par(), kYear, last, weekRecord); }

    // A tip file based on week 40 of 2026 up to lastIndex; week w holds the row of `hits(w)` hits.
    void writeTicket(std::initializer_list<int16_t> weeks, std::function<int(int16_t)> hits,
                     int16_t lastIndex = 52) {
        const QString tip = tipName();
        test::writeTipHeader(tip, QStringLiteral("49STDS"), kYear, 40, lastIndex);
        for (int16_t w : weeks) {
            generation::TicketWeekRecord r = test::tipWeekRecord(kYear, w);
            r.NumbersPerTip = 6;
            r.SystemNumber = 0;
            const auto row = rowWithHits(w, hits(w));
            std::memcpy(r.Rows, row.data(), 6);
            test::putRecordBytes(tip, 320, w - 40 + 3, rt::recordToBytes(r));
        }
    }

    void open() {
        auto& c = state();
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        ASSERT_EQ(c.ContinueFlag, -1);
        draws::LoadHisCache();
        tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        tickets::OpenTipFile(c.TicketFolder, 0);
    }

    static QString par() { return core::GetDataFileName(QStringLiteral("PAR")); }
    static QString tipName() {
        return QStringLiteral("00001/") + core::GetDataFileName(QStringLiteral("STD"));
    }

    // The week dialog: the period typed (empty: the one proposed), the output choices; the boxes
    // "Alle ..." cleared (this ticket, game form and game type) unless `more` gives ranges.
    void expectWeeks(const QString& from, const QString& to, bool screen = true, bool printer = false,
                     QStringList* proposed = nullptr, QVariantMap more = {}) {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt& p) {
            if (proposed) *proposed = p.lines.mid(0, 2);
            QVariantMap answer;
            answer.insert(QStringLiteral("weeks"),
                          from.isEmpty() ? p.value : QVariant(QStringList{from, to}));
            answer.insert(QStringLiteral("screen"), screen);
            answer.insert(QStringLiteral("printer"), printer);
            for (const char* range : {"tickets", "gameForms", "gameTypes"})
                answer.insert(QString::fromLatin1(range), QVariantList{1, 1});
            answer.insert(more);
            return Reply{0, answer, true};
        });
    }
    // The own system file EIGEN.DAT of ticket 1's folder, the only system folder.
    void writeOwnSystem(const std::vector<std::vector<int>>& rows);
    // Ticket 40 with tips in every week, opened, and a four-row own system beside it: its rows.
    std::vector<std::vector<int>> openWithOwnSystem();
    // The file dialog of 4025 choosing that system.
    void expectOwnSystemChosen() {
        tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
            auto* d = std::any_cast<systems::FileDialogController*>(p.context);
            state().SystemPath = QStringLiteral("00001\\EIGEN.DAT");
            systems::state().CurrentFileName = QStringLiteral("EIGEN.DAT");
            state().SystemName = QStringLiteral("EIGEN");
            systems::state().SchemeSystem = false;
            state().ContinueFlag = -1;
            d->CloseDialog();
            return Reply{};
        });
    }

    // The compare options: "Gewinnauswertung anzeigen" as given, the threshold field as typed.
    void expectOptions(bool showWins, const QString& threshold = QString(), bool winList = false) {
        tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [=](const platform::Prompt& p) {
            auto* o = std::any_cast<draws::CompareOptionsController*>(p.context);
            if (o && !showWins) {
                o->setChecked(QStringLiteral("ShowWinOption"), false);
                o->EnableWinOptions(false);
            }
            if (o && winList) o->setChecked(QStringLiteral("MakeWinlistOption"), true);
            Reply r{0, {}, true};
            if (!threshold.isEmpty()) r.value = threshold;
            return r;
        });
    }
    void expectPages(int count = 1) {
        for (int i = 0; i < count; ++i)
            tp.interaction().expect(PromptKind::PageWait, test::pageKey(shell::nav_key::PageDown));
    }
    // A run that finds nothing: its overview box (lines into `lines`), then the notice.
    void expectNothingFound(QStringList* lines) {
        tp.interaction().expect(PromptKind::Message, [=](const platform::Prompt& p) {
            *lines = p.lines;
            return Reply{0, {}, false};
        });
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Keine Daten mit dieser Selektion vorhanden!"), 0);
    }
    // The overview box, its lines into `lines`.
    void expectOverview(QStringList* lines = nullptr) {
        tp.interaction().expect(PromptKind::Message, [=](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QString::fromUtf8("Gewinnübersicht -- Gesamt"));
            if (lines) *lines = p.lines;
            return Reply{0, {}, false};
        });
    }

    QStringList seen() {
        QStringList out;
        for (const auto& p : tp.interaction().asked()) out << test::describePrompt(p);
        return out;
    }
    void run(int16_t id) {
        shell::RunCommandById(id, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending()) << "\nasked:\n"
                                                    << qPrintable(seen().join(u'\n'));
    }

    test::TestPlatform tp;
    std::optional<test::HistoryFixture> his_;
};

// What every way out of the run leaves as it found it.
struct Before {
    int16_t gameForm, gameType;
    bool graphic, graphicSetting, play1, play2;
    QString folder;
    static Before take() {
        const auto& c = state();
        return {c.GameForm,          c.GameType,          c.GraphicViewFlag, c.GraphicDisplaySetting,
                c.PlayExtraLottery1, c.PlayExtraLottery2, c.TicketFolder};
    }
    void expectSame() const {
        const auto& c = state();
        EXPECT_EQ(c.GameForm, gameForm);
        EXPECT_EQ(c.GameType, gameType);
        EXPECT_EQ(c.GraphicViewFlag, graphic);
        EXPECT_EQ(c.GraphicDisplaySetting, graphicSetting);
        EXPECT_EQ(c.PlayExtraLottery1, play1);
        EXPECT_EQ(c.PlayExtraLottery2, play2);
        EXPECT_EQ(c.TicketFolder, folder);
        EXPECT_FALSE(core::state().WinAnalysisMode);
        EXPECT_FALSE(c.LetterOutput);
    }
};

TEST_F(ResultAnalysis, WinAnalysisOverTheTicketsWeeksCountsTheirClasses) {
    // Weeks 40..51: 3 hits in weeks 40..45, 4 hits in 46..49, none in 50 and 51.
    writeTicket({40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
                [](int16_t w) { return w <= 45 ? 3 : (w <= 49 ? 4 : 0); });
    open();
    const Before before = Before::take();
    QStringList proposed, overview;
    expectWeeks(QString(), QString(), true, false, &proposed);
    expectOptions(false);
    expectOverview(&overview);
    run(4021);
    EXPECT_EQ(proposed, (QStringList{"40/26", "51/26"}));
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 12 Ziehungen analysiert"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("6 mal 3"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("4 mal 4"))) << qPrintable(text);
    // The won classes earn the week's payouts: 6 x 100,00 and 4 x 300,00.
    EXPECT_TRUE(text.contains(QStringLiteral("Gewinnsumme        = 1.800,00 DM"))) << qPrintable(text);
    // The win analysis lists no ticket: no screen page waits, only the progress and the summary.
    for (const auto& p : tp.interaction().asked()) EXPECT_NE(p.kind, PromptKind::PageWait);
    EXPECT_GT(statistics::rebuildState().ProgressBar.Updates, 0);
    EXPECT_FALSE(statistics::rebuildState().ProgressBar.Visible);
    EXPECT_EQ(core::state().CommandId, 0);
    before.expectSame();
}

// The draw-week dialog of each command shows the command's scope and output boxes with their
// defaults, whatever option list the command before left.
TEST_F(ResultAnalysis, TheDialogShowsTheOptionsOfTheCommand) {
    writeTicket({40, 41}, [](int16_t) { return 3; });
    open();
    struct Case {
        int16_t id;
        QStringList boxes;
    };
    // A run that may cover several tickets starts on the current ticket, system and game form only.
    const QStringList scope{"Alle &Scheine bearbeiten off", "Alle S&ysteme bearbeiten off",
                            "Alle Spiel&formen bearbeiten off", "Ausgabe auf Bildschi&rm on",
                            "Ausgabe auf &Drucker off"};
    const Case cases[] = {
        {4021, scope + QStringList{"Beim Druck Auswertungs&details zeigen off"}},
        {4023, scope},
        {4011, scope},
        {4017, {"Ausgabe auf Bildschi&rm on", "Ausgabe auf &Drucker off"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // A list of another command's options is there before.
        core::state().OptionCount = 0;
        core::state().OptionCaptions[0] = QStringLiteral("&Zusatzzahl berücksichtigen");
        QStringList shown;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&shown](const platform::Prompt& p) {
            auto* w = std::any_cast<generation::WeekInputController*>(p.context);
            for (int i = 0; i < generation::WeekInputController::kOptionBoxes; ++i) {
                const QString box = core::indexed(QStringLiteral("WO"), i);
                if (w->controls().visible(box))
                    shown << w->controls().caption(box) +
                                 (w->checked(box) ? QStringLiteral(" on") : QStringLiteral(" off"));
            }
            w->esc();
            return Reply{};
        });
        run(k.id);
        EXPECT_EQ(shown, k.boxes);
        state().ContinueFlag = -1;
    }
}

TEST_F(ResultAnalysis, EveryCancelAndTheMissingDataEndTheRunWithTheStateAsBefore) {
    writeTicket({40, 41, 42}, [](int16_t) { return 3; });
    open();
    struct Case {
        const char* name;
        std::function<void(ResultAnalysis&)> script;
    };
    const Case cases[] = {
        {"week dialog",
         [](ResultAnalysis& f) {
             f.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
                 return Reply{0, {}, false};
             });
         }},
        {"compare options",
         [](ResultAnalysis& f) {
             f.expectWeeks(QString(), QString());
             f.tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt&) {
                 return Reply{0, {}, false};
             });
         }},
        {"win notice",
         [](ResultAnalysis& f) {
             f.expectWeeks(QString(), QString());
             f.expectOptions(false);
             // The overview box's Abbrechen.
             f.tp.interaction().expect(PromptKind::Message, [](const platform::Prompt& p) {
                 return Reply{int(p.buttons.size()) - 2, {}, false};
             });
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Before before = Before::take();
        k.script(*this);
        run(4021);
        before.expectSame();
        EXPECT_FALSE(core::state().CombinedTicketReport);
        tp.interaction().dropPending();
    }
    // Without tips and draws WarnNoData ends the run before anything is shown.
    const Before before = Before::take();
    state().TipRangeValid = false;
    state().TicketBaseWeekValid = false;
    state().DrawHistoryAvailable = false;
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Noch keine"), 1);
    run(4022);
    before.expectSame();
}

TEST_F(ResultAnalysis, NoOutputChosenAsksAgainAndAPeriodWithoutTicketWeeksFindsNothing) {
    writeTicket({40, 41}, [](int16_t) { return 3; });
    open();
    expectWeeks(QString(), QString(), false, false);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QString::fromUtf8("Sie müssen schon eine Ausgabeoption wählen!"), 0);
    // Again, now over weeks without a record of the ticket.
    expectWeeks(QStringLiteral("45/126"), QStringLiteral("48/126"));
    expectOptions(false);
    QStringList overview;
    expectNothingFound(&overview);
    run(4021);
    EXPECT_TRUE(overview.join(u'\n').contains(QStringLiteral("Keine Daten mit dieser Selektion vorhanden!")))
        << qPrintable(overview.join(u'\n'));
}

TEST_F(ResultAnalysis, OneAnalysedWeekHasAnOverviewOnlyForWinningGamesAndTheWinAnalysis) {
    writeTicket({40, 41, 42}, [](int16_t) { return 4; });
    open();
    const struct {
        int16_t id;
        bool showWins;
        int pages;
        bool overview;
    } cases[] = {
        {4021, true, 1, false}, {4022, true, 2, true}, {4023, false, 0, true}, {4021, false, 0, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        expectWeeks(QStringLiteral("40/126"), QStringLiteral("40/126"));
        expectOptions(k.showWins);
        expectPages(k.pages);
        QStringList overview;
        if (k.overview) expectOverview(&overview);
        run(k.id);
        if (k.overview) {
            EXPECT_TRUE(overview.join(u'\n').contains(QStringLiteral("1 mal 4")))
                << qPrintable(overview.join(u'\n'));
        }
        tp.interaction().dropPending();
    }
}

// The overview sums the stakes and wins of the classes it counts, also when the week's page was
// left with a key (4022 shows the ticket's page before the overview): one game at 1,00 with a class V
// win of 300,00.
TEST_F(ResultAnalysis, TheOverviewSumsStakeAndWinOfTheClassesItCounts) {
    state().GamePrice = rt::Currency::fromInt(1);
    writeTicket({40, 41, 42}, [](int16_t) { return 4; });
    open();
    for (const int16_t id : {int16_t(4021), int16_t(4022), int16_t(4023)}) {
        SCOPED_TRACE(id);
        expectWeeks(QStringLiteral("40/126"), QStringLiteral("40/126"));
        expectOptions(id != 4023);
        expectPages(id == 4022 ? 2 : (id == 4021 ? 1 : 0));
        QStringList overview;
        if (id != 4021) expectOverview(&overview);
        run(id);
        tp.interaction().dropPending();
        if (id == 4021) continue;  // one week: no overview
        const QString text = overview.join(u'\n');
        EXPECT_TRUE(text.contains(QStringLiteral("1 mal 4"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Spieleinsatz += +1,00 DM"))))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Gewinnsumme += +300,00 DM"))))
            << qPrintable(text);
    }
}

// A period of several weeks ends with its totals, "Weiter" at every page, also when only one of its
// weeks has a draw yet (week 50 has none).
TEST_F(ResultAnalysis, APeriodEndsWithItsTotalsEvenWithOneDrawnWeek) {
    state().GamePrice = rt::Currency::fromInt(1);
    test::writeWeekFile(par(), kYear, 51,
                        [](int16_t w) { return test::fixtureWeekRecord(w, kYear, w != 50); });
    writeTicket({40, 49, 50}, [](int16_t) { return 4; });
    open();
    expectWeeks(QStringLiteral("49/126"), QStringLiteral("50/126"));
    expectOptions(true);
    for (int i = 0; i < 2; ++i) tp.interaction().expect(PromptKind::PageWait, test::arrowClick(6));
    QStringList overview;
    expectOverview(&overview);
    run(4021);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("1 mal 4"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Gewinnsumme += +300,00 DM"))))
        << qPrintable(text);
}

// A ticket playing Spiel 77 and SUPER 6 with one Losnummer over two weeks whose Spiel 77 draws match
// its last four digits: the period's totals hold both lotteries' stakes and the fixed Spiel 77 amount
// of that class.
TEST_F(ResultAnalysis, ThePeriodsTotalsHoldTheExtraLotteriesStakesAndFixedWins) {
    auto& c = state();
    c.GamePrice = rt::Currency::fromInt(1);
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    c.ExtraLottery1Price = rt::Currency::fromDouble(2.5);
    c.ExtraLottery2Price = rt::Currency::fromDouble(1.25);
    test::writeWeekFile(par(), kYear, 51, [](int16_t w) {
        draws::DrawWeekRecord r = test::fixtureWeekRecord(w, kYear, true);
        r.Spiel77Number = 9874567.0f;
        r.Super6Number = 900000.0f;
        r.LotteryMarker = draws::kDrawMarker;
        return r;
    });
    writeTicket({40, 41}, [](int16_t) { return 0; });
    for (int16_t w : {int16_t(40), int16_t(41)}) {
        auto r = rt::recordFromBytes<generation::TicketWeekRecord>(
            test::readFile(tipName()).mid((w - 40 + 2) * 320, 320));
        r.Factor1 = r.Factor2 = 1234567.0f;
        r.FactorsMarker = 12345;
        test::putRecordBytes(tipName(), 320, w - 40 + 3, rt::recordToBytes(r));
    }
    open();
    expectWeeks(QStringLiteral("40/126"), QStringLiteral("41/126"));
    expectOptions(false);
    QStringList overview;
    expectOverview(&overview);
    run(4021);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Spieleinsatz += +9,50 DM"))))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Gewinnsumme += +1.554,00 DM"))))
        << qPrintable(text);
}

// The lines of output box `index` as its surface holds them; empty when the box is not loaded.
QStringList boxLines(int index) {
    const auto& form = core::state().OutputForm;
    const auto* box = form ? dynamic_cast<const platform::RecordingSurface*>(form->box(index)) : nullptr;
    QStringList lines;
    if (!box) return lines;
    // A line the blink step draws again over itself is one line.
    for (int pg = 0; pg < box->pageCount(); ++pg) {
        platform::RecordedPage page;
        for (const platform::TextRun& r : box->page(pg).runs) {
            const bool again = std::any_of(
                page.runs.begin(), page.runs.end(),
                [&](const platform::TextRun& o) { return o.x == r.x && o.y == r.y && o.text == r.text; });
            if (!again) page.runs.push_back(r);
        }
        lines << page.textLines();
    }
    return lines;
}

// 4021 over weeks 40 (4 hits), 41 (none) and 42 (3 hits) on the screen, one page each: from the
// second week on the page starts again in box 1 at the top with the week's result line; a week
// without a win lists its rows below it in the same box, a win block follows right below the line.
// No line of a week goes into a box hidden with the page before, and the boxes do not pile up.
TEST_F(ResultAnalysis, EachAnalysedWeekStartsItsPageInBoxOne) {
    writeTicket({40, 41, 42}, [](int16_t w) { return w == 40 ? 4 : (w == 41 ? 0 : 3); });
    open();
    expectWeeks(QStringLiteral("40/126"), QStringLiteral("42/126"));
    expectOptions(true);
    struct Page {
        int32_t week = 0;
        bool box1Shown = false, box1AtTop = false, box2Shown = false, box2BelowLine = false;
        int32_t box1Lines = 0;
        int16_t highest = 0;
        QStringList box1, box2;
    };
    std::vector<Page> pages;
    for (int i = 0; i < 4; ++i)
        tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            const auto& sh = shell::state();
            const auto* b1 = core::state().OutputForm->boxAt(1);
            const auto* b2 = core::state().OutputForm->boxAt(2);
            Page page;
            page.week = sh.LoopIndex;
            if (b1) {
                const int32_t line = int32_t(b1->surface->textHeight(QStringLiteral(" ")));
                page.box1Shown = b1->visible;
                page.box1AtTop = b1->top == sh.OutputBoxTop;
                page.box1Lines = line > 0 ? b1->height / line : 0;
                page.box2BelowLine = b2 && b2->top == b1->top + line;
            }
            page.box2Shown = b2 && b2->visible;
            page.highest = core::state().HighestLoadedBox;
            page.box1 = boxLines(1);
            page.box2 = boxLines(2);
            pages.push_back(page);
            return test::pageKey(shell::nav_key::PageDown)(p);
        });
    expectOverview();
    run(4021);
    ASSERT_GE(pages.size(), 3u);
    for (int w = 1; w < 3; ++w) {
        SCOPED_TRACE(40 + w);
        const Page& page = pages[size_t(w)];
        EXPECT_EQ(page.week, 40 + w);
        EXPECT_TRUE(page.box1Shown && page.box1AtTop);
        EXPECT_LE(page.highest, 2);
    }
    // Week 41: the result line and the ticket's balance, all in box 1, which has room for them (the
    // row goes through the tip listing, not wired here).
    const Page& none = pages[1];
    ASSERT_EQ(none.box1.size(), 4) << qPrintable(none.box1.join(u'\n'));
    EXPECT_TRUE(none.box1[1].trimmed().startsWith(QStringLiteral("Spieleinsatz")))
        << qPrintable(none.box1[1]);
    EXPECT_TRUE(none.box1[3].trimmed().startsWith(QStringLiteral("Gewinn/(Verlust)")))
        << qPrintable(none.box1[3]);
    EXPECT_GE(none.box1Lines, 5);
    EXPECT_FALSE(none.box2Shown);
    // Week 42: the result line alone in box 1, the win block in box 2 right below it.
    const Page& won = pages[2];
    EXPECT_EQ(won.box1, QStringList{won.box1.value(0)});
    EXPECT_EQ(won.box1.value(0).trimmed(), QStringLiteral("Sie haben im Lotto gewonnen!"));
    EXPECT_TRUE(won.box2Shown && won.box2BelowLine);
    EXPECT_TRUE(won.box2.join(u'\n').contains(QStringLiteral("1 mal 3 Richtige")))
        << qPrintable(won.box2.join(u'\n'));
}

// The text of the visible output boxes as the screen shows it: each line's place from the top of
// the output area, with the box that drew it. Lines past a box's height are not seen.
struct ScreenLine {
    int32_t top;
    int box;
    int32_t boxTop;
    QString text;
};
std::vector<ScreenLine> screenLines() {
    const auto& sh = shell::state();
    std::vector<ScreenLine> out;
    for (int i = 0; i <= core::state().HighestLoadedBox; ++i) {
        const auto* b = core::state().OutputForm->boxAt(i);
        const auto* rec = b ? dynamic_cast<const platform::RecordingSurface*>(b->surface.get()) : nullptr;
        if (!rec || !b->visible) continue;
        for (const auto& run : rec->page(rec->pageCount() - 1).runs) {
            const int32_t y = b->top + int32_t(run.y);
            bool covered = false;
            for (int j = i + 1; j <= core::state().HighestLoadedBox; ++j) {
                const auto* over = core::state().OutputForm->boxAt(j);
                covered =
                    covered || (over && over->visible && over->top <= y && y < over->top + over->height);
            }
            if (run.y < b->height && !covered && !run.text.trimmed().isEmpty())
                out.push_back({y - sh.OutputBoxTop, i, b->top - sh.OutputBoxTop, run.text});
        }
    }
    return out;
}

// 4021 over weeks 40 (4 hits), 41 (none), 42 (3 hits) and 43 (5 hits): on every page, the first
// week's included, the box of the win block starts below the week's result line (its first, empty
// line would cover it), no line of one box lies over a line of another, and the block shows only
// the week's own class, none left from a block of the week before in the same box.
TEST_F(ResultAnalysis, NoWeeksLinesLieOverEachOther) {
    const std::map<int16_t, int> hits = {{40, 4}, {41, 0}, {42, 3}, {43, 5}};
    writeTicket({40, 41, 42, 43}, [&](int16_t w) { return hits.at(w); });
    open();
    expectWeeks(QStringLiteral("40/126"), QStringLiteral("43/126"));
    expectOptions(true);
    std::vector<std::pair<int32_t, std::vector<ScreenLine>>> pages;
    for (int i = 0; i < 5; ++i)
        tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
            pages.emplace_back(shell::state().LoopIndex, screenLines());
            return test::pageKey(shell::nav_key::PageDown)(p);
        });
    expectOverview();
    run(4021);
    ASSERT_GE(pages.size(), 4u);
    const int32_t line = shell::state().LineHeight;
    ASSERT_GT(line, 0);
    for (const auto& [week, lines] : pages) {
        if (week > 43) continue;
        SCOPED_TRACE(week);
        QStringList shown;
        for (const auto& l : lines)
            shown << QStringLiteral("%1 box %2: %3").arg(l.top).arg(l.box).arg(l.text);
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = i + 1; j < lines.size(); ++j) {
                if (lines[i].box == lines[j].box) continue;
                EXPECT_GE(std::abs(lines[i].top - lines[j].top), line / 2) << qPrintable(shown.join(u'\n'));
            }
        QStringList classes;
        for (const auto& l : lines)
            if (l.text.contains(QStringLiteral("Richtige"))) classes << l.text.trimmed();
        const int h = hits.at(int16_t(week));
        if (h < 3) {
            EXPECT_TRUE(classes.isEmpty()) << qPrintable(shown.join(u'\n'));
            continue;
        }
        EXPECT_EQ(classes, QStringList{QStringLiteral("1 mal %1 Richtige").arg(h)})
            << qPrintable(shown.join(u'\n'));
        const auto result = std::find_if(lines.begin(), lines.end(), [](const ScreenLine& l) {
            return l.text.contains(QStringLiteral("Sie haben im Lotto gewonnen!"));
        });
        const auto block = std::find_if(lines.begin(), lines.end(), [&](const ScreenLine& l) {
            return l.text.contains(QStringLiteral("Richtige"));
        });
        ASSERT_TRUE(result != lines.end() && block != lines.end()) << qPrintable(shown.join(u'\n'));
        EXPECT_NE(block->box, result->box);
        EXPECT_GT(block->boxTop, result->top + line / 2) << qPrintable(shown.join(u'\n'));
    }
}

TEST_F(ResultAnalysis, AScrollBarJumpGivesNoTotals) {
    writeTicket({40, 41, 42}, [](int16_t) { return 4; });
    open();
    expectWeeks(QStringLiteral("40/126"), QStringLiteral("42/126"));
    expectOptions(true);
    tp.interaction().expect(PromptKind::PageWait, [](const platform::Prompt& p) {
        shell::state().ScrollJumpMode = true;  // the user moved the slider
        return test::pageKey(shell::nav_key::PageDown)(p);
    });
    expectPages(3);
    QStringList overview;
    expectOverview(&overview);
    run(4022);
    EXPECT_EQ(overview,
              (QStringList{"Wegen der Beeinflussung der Analysenfolge mit dem Schieberegler",
                           QString::fromUtf8("kann kein gültiges Gesamtergebnis mehr erstellt werden!")}));
}

// The ticket run's hypothetical check of three rows in memory over the whole draw history, as the
// win analysis: its classes are a brute-force count of the rows' hits, the same by masks and week by
// week, and carry no amounts.
TEST_F(ResultAnalysis, HypotheticalCheckCountsTheHistoryAndShowsNoAmounts) {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    const std::vector<std::vector<int>> rows = {
        {2, 9, 16, 3, 10, 17}, {2, 9, 16, 23, 4, 11}, {1, 2, 3, 4, 5, 6}};
    const ClassCounts expected = bruteForceCounts(rows, 51);
    ASSERT_GT(expected[3][0] * expected[3][1] * expected[4][0], 0);
    QStringList byMasks, byWeeks;
    for (bool masks : {true, false}) {
        SCOPED_TRACE(masks);
        serviceState().Analysis.MaskEvaluation = masks;
        for (int r = 0; r < 3; ++r) test::setRow(r + 1, rows[size_t(r)]);
        state().GamesPerTicket = 3;
        expectWeeks(QString(), QString());
        expectOptions(false);
        expectOverview(masks ? &byMasks : &byWeeks);
        shell::standInLog().clear();
        shell::BeginMenuCommand(QStringLiteral("GenerateSub"), 0);
        generation::RunHistoricalWinCheck(-1);
        shell::EndMenuCommand();
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(seen().join(u'\n'));
        EXPECT_EQ(core::state().CommandId, 0);
    }
    EXPECT_EQ(byMasks, byWeeks);
    const QString text = byMasks.join(u'\n');
    for (int h = 3; h <= 6; ++h)
        for (int z = 0; z < 2; ++z) {
            if (expected[size_t(h)][size_t(z)] == 0) continue;
            const QString line = QString::number(expected[size_t(h)][size_t(z)]) + QStringLiteral(" mal ") +
                                 QString::number(h) + (z ? QStringLiteral(" mit Zus.") : QStringLiteral(" "));
            EXPECT_TRUE(text.contains(line)) << qPrintable(line) << "\n" << qPrintable(text);
        }
    EXPECT_TRUE(text.contains(QStringLiteral("Gewinnsumme        = 0,00"))) << qPrintable(text);
}

// What the ticket run's win check changes for the result analysis comes back afterwards.
TEST_F(ResultAnalysis, TheHistoricalWinCheckPutsBackWhatItChanged) {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    for (int r = 0; r < 2; ++r) test::setRow(r + 1, {1 + r, 9, 16, 23, 30, 37});
    auto& c = state();
    auto& sh = shell::state();
    auto& g = generation::serviceState();
    c.GamesPerTicket = 2;
    shell::BeginMenuCommand(QStringLiteral("GenerateSub"), 0);
    struct Value {
        const char* name;
        std::function<QString()> read;
    };
    const std::vector<Value> values = {
        {"GamesPerTicket", [&] { return QString::number(c.GamesPerTicket); }},
        {"CommandId", [&] { return QString::number(core::state().CommandId); }},
        {"CommandTitle", [&] { return core::state().CommandTitle; }},
        {"CurrentWeek",
         [&] {
             return QStringLiteral("%1/%2 %3")
                 .arg(c.CurrentWeekNumber)
                 .arg(c.CurrentWeekYear)
                 .arg(c.CurrentWeekText);
         }},
        {"RunRange", [&] { return QStringLiteral("%1..%2").arg(sh.RunFirstIndex).arg(sh.RunLastIndex); }},
        {"HeadLines", [&] { return core::state().HeadLines[1] + u'|' + core::state().HeadLines[2]; }},
        {"StakeFactor", [&] { return QString::number(core::state().StakeFactor); }},
        {"Buffer",
         [&] {
             const auto& b = g.CurrentTicketWeek;
             return QStringLiteral("%1 %2 %3 %4")
                 .arg(b.RunWeeks)
                 .arg(b.StakeFactorMarker)
                 .arg(b.StakeFactor)
                 .arg(b.SystemNumber);
         }},
        {"TicketWeekIndex", [&] { return QString::number(g.TicketWeekIndex); }},
        {"MultiTicketRun", [&] { return QString::number(core::state().MultiTicketRun); }},
        {"PrinterRequested", [&] { return QString::number(core::state().PrinterRequested); }},
        {"Lines",
         [&] { return QStringLiteral("%1 %2 %3").arg(sh.OutputLine).arg(c.LineCount).arg(sh.CurrentLine); }},
        {"ExtraLotteries",
         [&] { return QStringLiteral("%1 %2").arg(c.PlayExtraLottery1).arg(c.PlayExtraLottery2); }},
        {"FilledGames",
         [&] { return QString::number(c.FilledGames[1]) + QString::number(c.FilledGames[2]); }},
        {"Flags",
         [&] {
             return QStringLiteral("%1%2%3%4")
                 .arg(core::state().HypotheticalEvaluation)
                 .arg(core::state().AnalysisMode)
                 .arg(core::state().WinningGamesOnly)
                 .arg(tickets::state().NoTicketRecord);
         }},
    };
    sh.RunFirstIndex = 3;
    sh.RunLastIndex = 7;
    core::state().HeadLines[1] = QStringLiteral("Kopf 1");
    core::state().HeadLines[2] = QStringLiteral("Kopf 2");
    core::state().StakeFactor = 3;
    g.CurrentTicketWeek.RunWeeks = 5;
    g.CurrentTicketWeek.StakeFactorMarker = 255;
    g.CurrentTicketWeek.StakeFactor = 3;
    g.TicketWeekIndex = 40;
    c.FilledGames[1] = 1;
    std::vector<QString> before;
    for (const Value& v : values) before.push_back(v.read());
    expectWeeks(QString(), QString());
    expectOptions(false);
    expectOverview();
    generation::RunHistoricalWinCheck(-1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(seen().join(u'\n'));
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].read(), before[i]) << values[i].name;
    EXPECT_EQ(c.ContinueFlag, -1);
    shell::EndMenuCommand();
}

// The hypothetical check with "Gewinnauswertung anzeigen" ticked but the threshold "Keine" lists no
// ticket block: it runs as the win analysis, with the brute-force classes in its summary.
TEST_F(ResultAnalysis, TheThresholdKeineRunsTheHypotheticalCheckAsTheWinAnalysis) {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    const std::vector<std::vector<int>> rows = {{2, 9, 16, 3, 10, 17}, {1, 2, 3, 4, 5, 6}};
    const ClassCounts expected = bruteForceCounts(rows, 51);
    for (int r = 0; r < 2; ++r) test::setRow(r + 1, rows[size_t(r)]);
    state().GamesPerTicket = 2;
    expectWeeks(QString(), QString());
    expectOptions(true, QStringLiteral("Keine"));
    QStringList overview;
    expectOverview(&overview);
    shell::BeginMenuCommand(QStringLiteral("GenerateSub"), 0);
    generation::RunHistoricalWinCheck(-1);
    shell::EndMenuCommand();
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(seen().join(u'\n'));
    for (const auto& p : tp.interaction().asked()) EXPECT_NE(p.kind, PromptKind::PageWait);
    EXPECT_GT(statistics::rebuildState().ProgressBar.Updates, 0);
    const QString text = overview.join(u'\n');
    int found = 0;
    for (int h = 3; h <= 6; ++h)
        for (int z = 0; z < 2; ++z) {
            if (expected[size_t(h)][size_t(z)] == 0) continue;
            ++found;
            const QString line = QString::number(expected[size_t(h)][size_t(z)]) + QStringLiteral(" mal ") +
                                 QString::number(h) + (z ? QStringLiteral(" mit Zus.") : QStringLiteral(" "));
            EXPECT_TRUE(text.contains(line)) << qPrintable(line) << "\n" << qPrintable(text);
        }
    EXPECT_GT(found, 0);
    EXPECT_FALSE(core::state().WinAnalysisMode);
}

// An own ready system of normal games with the given rows (text form, four header records).
QByteArray ownSystem(const std::vector<std::vector<int>>& rows) {
    const auto record = [](const QByteArray& text) { return text.leftJustified(17, ' ', true) + "\r\n"; };
    QByteArray out =
        record("NORMAL") + record("NUM49") + record("AUSW00") + record(QByteArray::number(rows.size()));
    for (const auto& r : rows) {
        QByteArray line;
        for (size_t i = 0; i < r.size(); ++i) {
            if (i > 0) line += ',';
            line += QByteArray::number(r[i]).rightJustified(2, ' ');
        }
        out += line + "\r\n";
    }
    return out;
}

void ResultAnalysis::writeOwnSystem(const std::vector<std::vector<int>>& rows) {
    test::writeDataFile("00001\\EIGEN.DAT", ownSystem(rows));
    state().SystemDirList[0] = QStringLiteral("00001\\");
    state().SystemDirCount = 1;
}

std::vector<std::vector<int>> ResultAnalysis::openWithOwnSystem() {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    const std::vector<std::vector<int>> rows = {
        {2, 9, 16, 3, 10, 17}, {2, 9, 16, 23, 4, 11}, {1, 2, 3, 4, 5, 6}, {5, 12, 19, 26, 6, 13}};
    writeOwnSystem(rows);
    return rows;
}

// 4025 for an own system over the fixture history as the win analysis: the system's head line as head
// line 2 of the summary, the classes of a brute-force count, the same by masks and week by week.
TEST_F(ResultAnalysis, OwnSystemAnalysisCountsTheHistoryUnderTheSystemHeadLine) {
    const std::vector<std::vector<int>> rows = openWithOwnSystem();
    const ClassCounts expected = bruteForceCounts(rows, 51);
    QStringList byMasks, byWeeks;
    QString headLine1, headLine2;
    for (bool masks : {true, false}) {
        SCOPED_TRACE(masks);
        serviceState().Analysis.MaskEvaluation = masks;
        const Before before = Before::take();
        expectOwnSystemChosen();
        expectWeeks(QString(), QString());
        expectOptions(false);
        tp.interaction().expect(PromptKind::Message, [&, masks](const platform::Prompt& p) {
            EXPECT_EQ(p.title, QString::fromUtf8("Gewinnübersicht -- Gesamt"));
            (masks ? byMasks : byWeeks) = p.lines;
            headLine1 = core::state().HeadLines[1];
            headLine2 = core::state().HeadLines[2];
            return Reply{0, {}, false};
        });
        run(4025);
        before.expectSame();
    }
    EXPECT_EQ(byMasks, byWeeks);
    EXPECT_TRUE(headLine2.startsWith(QStringLiteral("System: '")) &&
                headLine2.endsWith(QStringLiteral("' (4 Spiele/1 Schein(e))")))
        << qPrintable(headLine2);
    EXPECT_TRUE(headLine1.endsWith(QStringLiteral(" von 1/26"))) << qPrintable(headLine1);
    const QString text = byMasks.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 51 Spielscheinen analysiert")))
        << qPrintable(text);
    for (int h = 3; h <= 6; ++h)
        for (int z = 0; z < 2; ++z) {
            if (expected[size_t(h)][size_t(z)] == 0) continue;
            const QString line = QString::number(expected[size_t(h)][size_t(z)]) + QStringLiteral(" mal ") +
                                 QString::number(h) + (z ? QStringLiteral(" mit Zus.") : QStringLiteral(" "));
            EXPECT_TRUE(text.contains(line)) << qPrintable(line) << "\n" << qPrintable(text);
        }
}

// Answers every wait with its last button or a rejected dialog: the garbage below may ask anything.
struct Refusing : platform::Interaction {
    int asked = 0;
    Reply ask(const platform::Prompt& p) override {
        ++asked;
        return Reply{std::max(0, int(p.buttons.size()) - 1), {}, false};
    }
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}
};

// Garbage week-file, tip and history records through the analysis week step, hypothetical and not:
// each week is skipped or evaluated, never a crash (the sanitizer build runs this too).
TEST_F(ResultAnalysis, GarbageRecordsThroughTheWeekStepStayClean) {
    writeTicket({40, 41, 42}, [](int16_t) { return 3; });
    open();
    Refusing refusing;
    platform::Interaction* scripted = platform::get().interaction;
    platform::get().interaction = &refusing;
    std::mt19937 rng(35);
    const auto garbage = [&](int n) {
        QByteArray b(n, '\0');
        for (char& ch : b) ch = char(rng() & 0xff);
        return b;
    };
    auto& c = state();
    auto& sh = shell::state();
    for (int round = 0; round < 24; ++round) {
        for (int16_t w = 40; w <= 52; ++w) {
            if (rng() % 2) test::putRecordBytes(par(), 250, w + 2, garbage(250));
            if (rng() % 2) test::putRecordBytes(tipName(), 320, w - 40 + 3, garbage(320));
        }
        if (rng() % 3 == 0) test::putRecordBytes(his_->hisName(), 28, 40 + int(rng() % 14), garbage(28));
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        tickets::OpenTipFile(c.TicketFolder, 0);
        const bool hypothetical = round % 2 == 1;
        core::state().CommandId = 4022;
        core::state().AnalysisMode = core::state().DrawEvaluationMode = true;
        core::state().HypotheticalEvaluation = hypothetical;
        core::state().ShowWins = round % 3 != 0;
        core::state().MultiTicketRun = round % 4 == 0;
        c.IndexBaseYear = kYear;
        c.IndexBaseWeek = 0;
        for (sh.LoopIndex = 40; sh.LoopIndex <= 52; ++sh.LoopIndex) {
            c.ContinueFlag = -1;
            core::SetCurrentDrawWeek(sh.LoopIndex);
            core::SetRulesForDrawWeek(0);
            (void)draws::AnalysisWeekStep();
        }
        c.ContinueFlag = -1;
    }
    core::state().HypotheticalEvaluation = false;
    platform::get().interaction = scripted;
}

// A win analysis shown on the screen and printed: the printer pass evaluates nothing again and prints
// the screen pass's count in its summary.
TEST_F(ResultAnalysis, ThePrintedWinAnalysisTakesTheScreenPassCount) {
    writeTicket({40, 41, 42, 43, 44}, [](int16_t w) { return w % 2 ? 3 : 4; });
    open();
    // With the printer asked for, the win analysis shows no compare options.
    expectWeeks(QString(), QString(), true, true);
    QStringList overview;
    expectOverview(&overview);
    shell::standInLog().clear();
    run(4023);
    EXPECT_TRUE(overview.join(u'\n').contains(QStringLiteral("Ergebnisse von 5 Ziehungen analysiert")));
    // Each week was evaluated once, on the screen: the printed summary has each week's class once.
    ASSERT_FALSE(tp.printers().jobs().empty());
    QStringList printed;
    const auto& job = tp.printers().jobs().back();
    for (int i = 0; i < job.pageCount(); ++i) printed << job.page(i).textLines();
    EXPECT_TRUE(printed.join(u'\n').contains(QStringLiteral("Ergebnisse von 5 Ziehungen analysiert")))
        << qPrintable(printed.join(u'\n'));
    EXPECT_TRUE(printed.join(u'\n').contains(QStringLiteral("2 mal 3"))) << qPrintable(printed.join(u'\n'));
    EXPECT_TRUE(printed.join(u'\n').contains(QStringLiteral("3 mal 4"))) << qPrintable(printed.join(u'\n'));
}

// The letter variant runs as the plain list of generated games with the graphic view off, and gets
// the view back afterwards.
TEST_F(ResultAnalysis, TheLetterVariantRunsAsThePlainListWithoutTheGraphicView) {
    writeTicket({40, 41}, [](int16_t) { return 3; });
    open();
    state().LetterListsEnabled = true;
    state().MenuItemVisible[4012] = true;
    int16_t id = 0;
    bool graphic = true, letter = false;
    tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt& p) {
        id = core::state().CommandId;
        graphic = state().GraphicViewFlag;
        letter = state().LetterOutput;
        QVariantMap answer{{QStringLiteral("weeks"), p.value}};
        for (const char* range : {"tickets", "gameForms", "gameTypes"})
            answer.insert(QString::fromLatin1(range), QVariantList{1, 1});
        return Reply{0, answer, true};
    });
    // The plain list of generated games, on the screen, in letter form, with its overview.
    expectPages(2);
    tp.interaction().expectMessage(QStringLiteral("Spieleliste, generierte Spiele (Brief)"),
                                   QStringLiteral("Insgesamt Spiele für 2 Wochen ausgegeben."), 0);
    const Before before = Before::take();
    shell::standInLog().clear();
    run(4012);
    EXPECT_EQ(id, 4011);
    EXPECT_FALSE(graphic);
    EXPECT_TRUE(letter);
    before.expectSame();
    bool listed = false;
    for (const auto& p : tp.interaction().asked())
        if (p.kind == PromptKind::PageWait)
            listed = p.title == QStringLiteral("Spieleliste, generierte Spiele (Brief)");
    EXPECT_TRUE(listed);
}

// The period proposed for one ticket: it ends at the newest week of the week file (51) when the tips
// reach beyond it, at the tips' last week otherwise, and a permanent ticket reaches forward to it.
TEST_F(ResultAnalysis, TheTicketsPeriodEndsAtTheNewestWeekAndAPermanentTicketReachesIt) {
    const struct {
        int16_t lastIndex;
        bool permanent;
        const char* to;
    } cases[] = {{52, false, "51/26"}, {45, false, "45/26"}, {45, true, "51/26"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.lastIndex << (k.permanent ? " permanent" : ""));
        writeTicket(
            {40, 41, 42}, [](int16_t) { return 3; }, k.lastIndex);
        if (k.permanent) {
            generation::TicketWeekRecord r;
            std::memset(&r, ' ', sizeof r);
            std::memcpy(r.WeekText, "**", 2);
            std::memcpy(r.YearText, "**", 2);
            r.PermanentMarker1 = r.PermanentMarker2 = 12345;
            r.GamesMarker = generation::kGamesMarker;
            r.GameCount = 1;
            r.CountMarker = 12121;
            r.NumbersPerTip = 6;
            r.SystemNumber = 0;
            r.Factor1 = r.Factor2 = 0;
            const auto row = rowWithHits(45, 3);
            std::memcpy(r.Rows, row.data(), 6);
            test::putRecordBytes(tipName(), 320, k.lastIndex - 40 + 3, rt::recordToBytes(r));
        }
        open();
        QStringList proposed;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt& p) {
            proposed = p.lines.mid(0, 2);
            return Reply{0, {}, false};
        });
        run(4023);
        EXPECT_EQ(proposed, (QStringList{"40/26", QString::fromLatin1(k.to)}));
        QFile::remove(test::dataPath(tipName()));
    }
}

// A ticket without tips, with the draw history there: no warning (the draws are there), the period
// proposed is a real one (the week file's weeks; without a week file the current week), and the
// analysis over it finds nothing.
TEST_F(ResultAnalysis, ATicketWithoutTipsIsProposedARealPeriodAndFindsNothing) {
    for (bool weekFile : {true, false}) {
        SCOPED_TRACE(weekFile);
        if (!weekFile) {
            rt::FileTable::instance().close(tickets::kParFileNo);
            QFile::remove(test::dataPath(par()));
        }
        open();
        ASSERT_FALSE(state().TipRangeValid);
        QStringList proposed;
        expectWeeks(QString(), QString(), true, false, &proposed);
        expectOptions(true);
        QStringList overview;
        expectNothingFound(&overview);
        run(4021);
        const QStringList period = weekFile ? QStringList{"1/26", "51/26"} : QStringList{"52/26", "52/26"};
        EXPECT_EQ(proposed, period);
        EXPECT_TRUE(
            overview.join(u'\n').contains(QStringLiteral("Keine Daten mit dieser Selektion vorhanden!")))
            << qPrintable(overview.join(u'\n'));
        tp.interaction().dropPending();
    }
}

// A selection analysis repeated from the number grid takes the stored period and threshold without
// the week dialog and the compare options.
TEST_F(ResultAnalysis, ARepeatedSelectionAnalysisTakesTheStoredSettings) {
    writeTicket({40, 41, 42, 43, 44}, [](int16_t) { return 3; });
    open();
    // The grid's selection runs the analysis inside its own command.
    const auto analyse = [] {
        core::state().CommandGroup = 4000;  // the menu and sub-menu offsets, as the handlers set them
        core::state().CommandId = 20;
        shell::BeginMenuCommand(QStringLiteral("CompareSubres"), 2);
        shell::state().SelectionAnalysis = true;
        draws::RunResultAnalysis();
        shell::state().SelectionAnalysis = false;
        shell::EndMenuCommand();
    };
    expectWeeks(QStringLiteral("41/126"), QStringLiteral("43/126"));
    expectOptions(false, QStringLiteral("4"));
    QStringList first, second;
    expectOverview(&first);
    analyse();
    const int32_t threshold = core::state().CompareThreshold;
    core::state().CompareThreshold = 0;
    expectOverview(&second);
    analyse();
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(seen().join(u'\n'));
    EXPECT_EQ(core::state().CompareThreshold, threshold);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.join(u'\n').contains(QStringLiteral("Ergebnisse von 3 Ziehungen analysiert")))
        << qPrintable(first.join(u'\n'));
    serviceState().Analysis.ReuseAnalysisSettings = false;
}

// An own system of several slips through the mask count: every slip's rows are counted.
TEST_F(ResultAnalysis, OwnSystemOfSeveralSlipsCountsEverySlip) {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < 25; ++i) {
        std::vector<int> r;
        for (int v : {1 + i, 8 + i, 15 + i, 2 * i % 49 + 1, 36, 49 - i})
            if (std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
        for (int v = 1; r.size() < 6; ++v)
            if (std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
        std::sort(r.begin(), r.end());
        rows.push_back(r);
    }
    writeOwnSystem(rows);
    int64_t expected = 0;
    for (const auto& byZusatz : bruteForceCounts(rows, 51))
        for (int n : byZusatz) expected += n;
    ASSERT_GT(expected, 0);
    expectOwnSystemChosen();
    expectWeeks(QString(), QString());
    expectOptions(false);
    QStringList overview;
    expectOverview(&overview);
    run(4025);
    const int32_t slips = core::state().TicketCount;
    EXPECT_GT(slips, 1);
    int64_t counted = 0;
    for (int32_t v : serviceState().WeekClassWinCounts) counted += v;
    EXPECT_EQ(counted, expected);
    EXPECT_TRUE(overview.join(u'\n').contains(QStringLiteral("Ergebnisse von ") +
                                              QString::number(51 * slips) +
                                              QStringLiteral(" Spielscheinen analysiert")))
        << qPrintable(overview.join(u'\n'));
}

// As a new user would: the shipped Lotto am Samstag history in place of the fixture's, a small own
// system chosen from the menu, weeks 1 to 30 of 2026; the classes are counted row by row over the
// shipped records of those weeks.
TEST_F(ResultAnalysis, OwnSystemFromTheMenuOverTheShippedHistoryCountsItsDraws) {
    ASSERT_EQ(his_->hisName(), draws::germanSaturdayGame().hisName);
    QFile::remove(test::dataPath(his_->hisName()));
    QFile::remove(test::dataPath(his_->quoName()));
    ASSERT_TRUE(draws::InstallShippedHistories());
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    const QByteArray his = test::readFile(his_->hisName());
    std::map<int, std::vector<int>> drawOfWeek;
    for (qsizetype at = 2 * 28; at + 28 <= his.size(); at += 28) {
        const auto r = rt::recordFromBytes<draws::HisRecord>(his.mid(at, 28));
        if (r.Year == kYear && r.Marker == 12121) drawOfWeek[r.Week] = {r.DrawA, r.DrawA + 6};
    }
    ASSERT_TRUE(drawOfWeek.count(5) && drawOfWeek.count(10) && drawOfWeek.count(20));
    // Week 5's draw itself, and three numbers each of weeks 10 and 20.
    std::vector<int> mixed;
    for (int v : drawOfWeek[10])
        if (mixed.size() < 3) mixed.push_back(v);
    for (int v : drawOfWeek[20])
        if (mixed.size() < 6 && std::find(mixed.begin(), mixed.end(), v) == mixed.end()) mixed.push_back(v);
    for (int v = 1; mixed.size() < 6; ++v)
        if (std::find(mixed.begin(), mixed.end(), v) == mixed.end()) mixed.push_back(v);
    std::vector<std::vector<int>> rows = {drawOfWeek[5], mixed};
    for (auto& r : rows) std::sort(r.begin(), r.end());
    writeOwnSystem(rows);
    std::array<int, 7> expected{};
    int drawn = 0;
    for (qsizetype at = 2 * 28; at + 28 <= his.size(); at += 28) {
        const auto r = rt::recordFromBytes<draws::HisRecord>(his.mid(at, 28));
        if (r.Year != kYear || r.Week < 1 || r.Week > 30 || r.Marker != 12121) continue;
        ++drawn;
        for (const auto& row : rows) {
            int hits = 0;
            for (int v : row) hits += std::find(r.DrawA, r.DrawA + 6, uint8_t(v)) != r.DrawA + 6;
            ++expected[size_t(hits)];
        }
    }
    ASSERT_EQ(drawn, 30);
    expectOwnSystemChosen();
    // The statistics cover less than the shipped history: the period dialog says so first.
    tp.interaction().expectMessage(QString(), QStringLiteral("unterscheidet sich"), 0);
    expectWeeks(QStringLiteral("1/126"), QStringLiteral("30/126"));
    expectOptions(false);
    QStringList overview;
    expectOverview(&overview);
    shell::TopLevel_Click(3);  // "&Auswerten"
    shell::RunMenuItem(QStringLiteral("CompareSubres"), 4);
    EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(seen().join(u'\n'));
    const auto& counts = serviceState().WeekClassWinCounts;
    int64_t counted = 0, wins = 0;
    for (int32_t v : counts) counted += v;
    for (int h = 3; h <= 6; ++h) wins += expected[size_t(h)];
    EXPECT_EQ(counted, wins);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnisse von 30 Spielscheinen analysiert")))
        << qPrintable(text);
    for (int h = 3; h <= 6; ++h) {
        if (expected[size_t(h)] == 0) continue;
        const QString line =
            QString::number(expected[size_t(h)]) + QStringLiteral(" mal ") + QString::number(h);
        EXPECT_TRUE(text.contains(line)) << qPrintable(line) << "\n" << qPrintable(text);
    }
}

// The rows of the win-class table among printed text lines (week or "Gesamt", then the stake),
// their blanks collapsed: the drawn rules leave only blanks between the cells.
QStringList tableRows(const QStringList& printed) {
    static const QRegularExpression row(QStringLiteral("^(\\d+/\\d+ *|Gesamt): \\d"));
    QStringList out;
    for (const QString& l : printed)
        if (row.match(l.trimmed()).hasMatch()) out << l.simplified();
    return out;
}

// 4025 with the consolidated win list over weeks 1 to 6: each winning week's line goes to the print
// job, then the line "Gesamt" with the run's classes, then the summary; on the screen only the
// summary, under the system's head line.
TEST_F(ResultAnalysis, OwnSystemWinListEndsWithTheConsolidatedLineUnderGesamt) {
    const std::vector<std::vector<int>> rows = openWithOwnSystem();
    const ClassCounts expected = bruteForceCounts(rows, 6);
    ASSERT_EQ(expected[3][0] + expected[3][1], 2);
    ASSERT_EQ(expected[4][0] + expected[4][1], 2);
    expectOwnSystemChosen();
    expectWeeks(QStringLiteral("1/126"), QStringLiteral("6/126"));
    expectOptions(false, QString(), true);
    QStringList overview;
    QString headLine2;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        EXPECT_EQ(p.title, QString::fromUtf8("Gewinnübersicht -- Gesamt"));
        overview = p.lines;
        headLine2 = core::state().HeadLines[2];
        return Reply{0, {}, false};
    });
    run(4025);
    EXPECT_EQ(headLine2, QStringLiteral("System: 'EIGEN' (4 Spiele/1 Schein(e))"));
    const QStringList summary = {
        "Ergebnisse von 6 Spielscheinen analysiert", "         Es gab folgende Gewinne         ",
        "                                         ", "        6 aus 49: 4                      ",
        "2 mal 3                      |   Richtige", "2 mal 4                      |   Richtige",
        "                  0,00 DM    | DM Einsatz", "                  0,00 DM    |  DM Gewinn",
        "                                         ", "=========================================",
        "                                         ", "      Spieleinsatz       = 0,00 DM       ",
        "      Gewinnsumme        = 0,00 DM       ", "      Gewinn/(Verlust)   = 0,00 DM       "};
    EXPECT_EQ(overview, summary);
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& job = tp.printers().jobs().back();
    QStringList printed;
    for (int i = 0; i < job.pageCount(); ++i) printed << job.page(i).textLines();
    // The list lines stand before the summary, which follows whole.
    QStringList list;
    qsizetype at = 0;
    for (; at < printed.size() && !printed[at].contains(QStringLiteral("Ergebnisse von")); ++at)
        if (printed[at].contains(u'|')) list << printed[at].trimmed();
    ASSERT_LT(at + qsizetype(summary.size()), printed.size()) << qPrintable(printed.join(u'\n'));
    for (qsizetype i = 0; i < summary.size(); ++i) EXPECT_EQ(printed[at + i].trimmed(), summary[i].trimmed());
    (void)list;
    EXPECT_EQ(tableRows(printed.mid(0, at)),
              (QStringList{"1/26 : 0,00 0,00 DM 1 1", "2/26 : 0,00 0,00 DM 1", "4/26 : 0,00 0,00 DM 1",
                           "Gesamt: 0,00 0,00 DM 2 2"}))
        << qPrintable(printed.join(u'\n'));
    EXPECT_FALSE(core::state().ListOutputMode);
}

// The same win list without screen output: the pass runs on the printer from its start, and each
// list line hands the output back to the printer, not to the screen. No page wait and no list line
// on the screen, only the closing overview box; the print job holds the week lines, "Gesamt" and the
// summary in that order.
TEST_F(ResultAnalysis, AWinListWithoutTheScreenStaysOnThePrinter) {
    const std::vector<std::vector<int>> rows = openWithOwnSystem();
    for (bool masks : {true, false}) {
        SCOPED_TRACE(masks);
        serviceState().Analysis.MaskEvaluation = masks;
        const size_t jobsBefore = tp.printers().jobs().size();
        expectOwnSystemChosen();
        expectWeeks(QStringLiteral("1/126"), QStringLiteral("6/126"), false, false);
        expectOptions(false, QString(), true);
        QStringList overview;
        expectOverview(&overview);
        run(4025);
        EXPECT_EQ(overview.value(0), QStringLiteral("Ergebnisse von 6 Spielscheinen analysiert"));
        for (const auto& p : tp.interaction().asked()) EXPECT_NE(p.kind, PromptKind::PageWait);
        ASSERT_EQ(tp.printers().jobs().size(), jobsBefore + 1);
        const auto& job = tp.printers().jobs().back();
        QStringList printed;
        for (int i = 0; i < job.pageCount(); ++i) printed << job.page(i).textLines();
        QStringList list;
        qsizetype summaryAt = -1;
        for (qsizetype i = 0; i < printed.size(); ++i) {
            if (summaryAt < 0 &&
                printed[i].contains(QStringLiteral("Ergebnisse von 6 Spielscheinen analysiert")))
                summaryAt = i;
            if (summaryAt < 0 && printed[i].contains(u'|')) list << printed[i].trimmed();
        }
        (void)list;
        EXPECT_EQ(tableRows(printed.mid(0, summaryAt)),
                  (QStringList{"1/26 : 0,00 0,00 DM 1 1", "2/26 : 0,00 0,00 DM 1", "4/26 : 0,00 0,00 DM 1",
                               "Gesamt: 0,00 0,00 DM 2 2"}))
            << qPrintable(printed.join(u'\n'));
        ASSERT_GE(summaryAt, 0) << qPrintable(printed.join(u'\n'));
        for (int i = 0; i <= core::state().HighestLoadedBox; ++i)
            EXPECT_FALSE(boxLines(i).join(QString()).contains(u'|')) << i;
        EXPECT_FALSE(core::state().ListOutputMode);
        tp.interaction().dropPending();
    }
}

// 4021 with the win list for a plain ticket over weeks 40 (4 hits), 41 (none) and 42 (3 hits), as
// the win analysis and with the wins shown on the screen: each winning week's line goes to the
// print job, then the line "Gesamt" with the run's classes.
TEST_F(ResultAnalysis, APlainTicketsWinListHasItsWeeksAndTheGesamtLine) {
    writeTicket({40, 41, 42}, [](int16_t w) { return w == 40 ? 4 : (w == 41 ? 0 : 3); });
    open();
    struct Case {
        bool showWins, screen;
        int pages;  // the three weeks and the list
    };
    for (const Case k : {Case{false, true, 0}, Case{true, true, 4}}) {
        SCOPED_TRACE(testing::Message() << "wins shown " << k.showWins << ", screen " << k.screen);
        const size_t jobsBefore = tp.printers().jobs().size();
        expectWeeks(QStringLiteral("40/126"), QStringLiteral("42/126"), k.screen, false);
        expectOptions(k.showWins, QString(), true);
        expectPages(k.pages);
        expectOverview();
        run(4021);
        ASSERT_EQ(tp.printers().jobs().size(), jobsBefore + 1);
        const auto& job = tp.printers().jobs().back();
        QStringList printed, list;
        for (int i = 0; i < job.pageCount(); ++i) printed << job.page(i).textLines();
        for (const QString& line : printed) {
            if (line.contains(QStringLiteral("  |   "))) list << line.trimmed();
            if (line.startsWith(QStringLiteral("Gesamt"))) break;
        }
        (void)list;
        // The weeks' wins are their classes' payouts: 4 Richtige 300,00, 3 Richtige 100,00.
        const QStringList rows = tableRows(printed);
        ASSERT_EQ(rows.size(), 3) << qPrintable(printed.join(u'\n'));
        EXPECT_EQ(rows.mid(0, 2), (QStringList{"40/26 : 0,00 300,00 DM 1", "42/26 : 0,00 100,00 DM 1"}))
            << qPrintable(printed.join(u'\n'));
        EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Gesamt: ")) &&
                    rows[2].endsWith(QStringLiteral(" DM 1 1")))
            << qPrintable(rows[2]);
        if (!k.showWins) {
            EXPECT_EQ(rows[2], QStringLiteral("Gesamt: 0,00 400,00 DM 1 1"));
        }
        EXPECT_FALSE(core::state().ListOutputMode);
        tp.interaction().dropPending();
    }
}

// The list of generated games over tickets 1 and 2 and game types 1 and 2: ticket 1 has games of
// type 1 in weeks 40 and 41 and a type-2 file without games, ticket 2 no files. Each type reads its
// own file; type 1 shows its overview, and after the last type one range overview counts the two
// tickets of the range, not the one listed.
TEST_F(ResultAnalysis, AListOverTicketsAndGameTypesEndsWithOneRangeOverview) {
    writeTicket({40, 41}, [](int16_t) { return 3; });
    test::writeTicketNames(2);
    // "Alle S&ysteme" runs over every game type of the game: files of the system types, without tips.
    for (const char* type : {"SYS", "VEW", "KOM"})
        test::writeTipHeader(QStringLiteral("00001/") + core::GetDataFileName(QString::fromLatin1(type)),
                             QStringLiteral("49") + QString::fromLatin1(type) + u'S', kYear, 40, 52);
    open();
    expectWeeks(QStringLiteral("40/126"), QStringLiteral("41/126"), true, false, nullptr,
                {{"tickets", QVariantList{1, 2}}, {"gameTypes", QVariantList{1, state().GameTypeLimit}}});
    expectPages(2);
    std::vector<QStringList> overviews;
    for (int i = 0; i < 2; ++i)
        tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
            overviews.push_back(p.lines);
            return Reply{0, {}, false};
        });
    run(4011);
    ASSERT_EQ(overviews.size(), 2u);
    EXPECT_EQ(overviews[0], (QStringList{QString::fromUtf8("Insgesamt Spiele für 2 Wochen ausgegeben."),
                                         QStringLiteral("Gesamteinsatz = 0,00 DM")}));
    EXPECT_EQ(overviews[1], (QStringList{QString::fromUtf8("Insgesamt Spiele für 2 Scheine ausgegeben."),
                                         QStringLiteral("Gesamteinsatz = 0,00 DM")}));
    EXPECT_EQ(state().TicketFolder, QStringLiteral("00001\\"));
    EXPECT_EQ(state().GameType, 1);
}

// The same win list when no week wins: the list opens its print job itself for the line "Gesamt"
// (no printer error), and the summary keeps its first line.
TEST_F(ResultAnalysis, AWinListWithoutWinsPrintsItsGesamtLineAndSummary) {
    writeTicket({40}, [](int16_t) { return 3; });
    open();
    const std::vector<std::vector<int>> rows = {{1, 2, 3, 4, 5, 6}};
    for (const auto& byZusatz : bruteForceCounts(rows, 2)) ASSERT_EQ(byZusatz[0] + byZusatz[1], 0);
    writeOwnSystem(rows);
    expectOwnSystemChosen();
    expectWeeks(QStringLiteral("1/126"), QStringLiteral("2/126"));
    expectOptions(false, QString(), true);
    QStringList overview;
    expectOverview(&overview);
    run(4025);
    ASSERT_FALSE(overview.isEmpty());
    EXPECT_EQ(overview[0], QStringLiteral("Ergebnisse von 2 Spielscheinen analysiert"));
    EXPECT_EQ(overview.value(1).trimmed(), QStringLiteral("Es gab Keine Gewinne"));
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& job = tp.printers().jobs().back();
    QStringList printed;
    for (int i = 0; i < job.pageCount(); ++i) printed << job.page(i).textLines();
    EXPECT_EQ(tableRows(printed), QStringList{QStringLiteral("Gesamt: 0,00 0,00 DM")})
        << qPrintable(printed.join(u'\n'));
    qsizetype gesamt = -1;
    for (qsizetype i = 0; i < printed.size() && gesamt < 0; ++i)
        if (printed[i].trimmed().startsWith(QStringLiteral("Gesamt: "))) gesamt = i;
    ASSERT_GE(gesamt, 0);
    EXPECT_EQ(printed.value(gesamt + 1).trimmed(), overview[0]);
}

}  // namespace

// The hypothetical week step takes each week's draw from the history, in every year to 2099.
TEST(HypotheticalWeekStep, TakesTheHistorysDrawInEveryYear) {
    for (int16_t year :
         {int16_t(126), int16_t(128), int16_t(129), int16_t(141), int16_t(159), int16_t(199)}) {
        SCOPED_TRACE(1900 + year);
        test::TestPlatform tp;
        test::enterHistoryGame(year, 2);
        auto& c = core::state();
        auto& sh = shell::state();
        test::HistoryFixture his(year, 1, year, 2, false);
        his.addDraw(year, 1, drawOf(1));
        his.addDraw(year, 2, drawOf(2));
        draws::OpenHistoryFiles(0);
        ASSERT_TRUE(draws::serviceState().HisFileOpen);
        c.IndexBaseYear = year;
        core::state().HypotheticalEvaluation = true;
        core::state().WinAnalysisMode = true;
        sh.LoopIndex = his.indexOf(year, 2);
        core::state().DrawPresent = false;
        draws::AnalysisWeekStep();
        EXPECT_TRUE(core::state().DrawPresent);
        EXPECT_EQ(draws::serviceState().CurrentHisRecord.Year, uint8_t(year));
    }
}
