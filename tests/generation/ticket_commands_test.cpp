// The ticket commands of "Tippen" and "Drucken" run through the command frame against a data folder
// with ticket 1 of Lotto am Samstag: deleting a week's games keeps the tip file's and the ticket's
// week range right.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QVariantList>
#include <QVariantMap>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "core/calendar.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "draws/entry_dialog.h"
#include "draws/spiel77_ext.h"
#include "draws/state.h"
#include "generation/number_grid.h"
#include "generation/number_grid_callers.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "support/game_setup.h"
#include "support/synthetic_listing.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "systems/choose_system.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

using namespace numaris;
using platform::PromptKind;
using platform::Reply;

namespace {

constexpr int16_t kYear = 126;
constexpr int16_t kBase = 40;  // the tip file's base week: week w is record w - 37

// One scene per case: its own data folder and program state.
class Scene {
  public:
    Scene() {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        test::setCurrentWeek(kYear, 52);
        auto& c = core::state();
        // The draw week of the program's start, as the start-up keeps it.
        c.StartDrawWeekText = QStringLiteral("52");
        c.StartDrawYearText = QStringLiteral("26");
        c.TodayText = QStringLiteral("27.12.26");
        c.GameSelected = true;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        // The statistics and filter loaders of an opening are not what is tested here.
        draws::serviceState().LoadHistoryExtras = false;
        auto& f = statistics::filterState();
        f.FilterFileValid = f.FilterSettingsLoaded = true;
        test::writeTicketNames(1);
        QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
    }

    // Games in the weeks given (of 2026), the tip file's range and the ticket's range first..last.
    void writeTicket(const std::vector<int16_t>& weeks, int16_t first, int16_t last, int16_t runWeeks = 1,
                     float lotteryNumber = 0) {
        test::TipGame game;
        const uint8_t row[6] = {3, 9, 17, 25, 38, 45};
        std::copy(std::begin(row), std::end(row), game.row.begin());
        test::writeTipFile(QStringLiteral("00001"), kYear, kBase, last, {}, game);
        QByteArray bytes = test::readFile(tipName());
        for (int16_t w : weeks) {
            // A stored run of one week, as the program writes it.
            generation::TicketWeekRecord r = test::tipWeekRecord(kYear, w);
            rt::putFixed(r.GameTypeCode, QStringLiteral("STD"));
            r.NumbersPerTip = 6;
            r.SystemNumber = 0;
            std::memcpy(r.Rows, row, 6);
            r.RunMarker = 12345;
            r.RunWeeks = runWeeks;
            r.Factor1 = lotteryNumber;
            r.FactorsMarker = r.ThirdMarker = 12345;
            const qsizetype at = (w - kBase + 2) * 320;
            if (bytes.size() < at + 320) bytes.resize(at + 320, ' ');
            bytes.replace(at, 320, rt::recordToBytes(r));
        }
        const int16_t firstIndex = first;
        std::memcpy(bytes.data() + offsetof(tickets::TipFileHeader, FirstIndex), &firstIndex, 2);
        test::writeFile(tipName(), bytes);
        setRange(tickets::slotWeekText(first, kYear), tickets::slotWeekText(last, kYear),
                 tickets::kValidMarker);
        auto& c = core::state();
        c.TicketBaseWeekValid = true;
        tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        tickets::OpenTipFile(c.TicketFolder, 0);
        ASSERT_TRUE(c.TipRangeValid);
    }
    void setRange(const QString& first, const QString& last, int16_t marker) {
        auto& c = core::state();
        tickets::LoadTicket(1, 0);
        tickets::GetGameFormSuffix(first, last, marker, c.GameTypeCode, c.DrawWeekday, c.NumberRange);
        tickets::SaveTicket(1);
    }
    // The ticket's stored range "first-last" of the current game form, "" when it has none.
    QString range() {
        auto& c = core::state();
        rt::FileTable::instance().close(tickets::kTipFileNo);
        tickets::state().TipFileOpen = false;
        tickets::LoadTicket(1, 0);
        QString first, last;
        int16_t marker = 0, value = 0;
        tickets::GetGameFormFileName(first, last, marker, c.GameTypeCode, c.DrawWeekday, c.NumberRange,
                                     value);
        return marker == tickets::kValidMarker ? first + u'-' + last : QString();
    }
    static QString tipName() {
        return QStringLiteral("00001/") + core::GetDataFileName(QStringLiteral("STD"));
    }
    tickets::TipFileHeader header() const {
        return rt::recordFromBytes<tickets::TipFileHeader>(test::readFile(tipName()).left(320));
    }
    generation::TicketWeekRecord week(int16_t w) const {
        return rt::recordFromBytes<generation::TicketWeekRecord>(
            test::readFile(tipName()).mid((w - kBase + 2) * 320, 320));
    }
    bool hasGames(int16_t w) const {
        return test::readFile(tipName()).size() >= (w - kBase + 3) * 320 &&
               week(w).GamesMarker == generation::kGamesMarker;
    }

    // The run dialog with `week` typed ("" keeps the proposal, which goes to `proposed`); `more`
    // adds to the answer (the ranges of a print).
    void expectWeek(const QString& week, QString* proposed = nullptr, const QVariantMap& more = {}) {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt& p) {
            auto* dialog = std::any_cast<generation::WeekInputController*>(p.context);
            if (proposed) *proposed = dialog->weekText(0);
            QVariantMap answer = more;
            if (!week.isEmpty()) answer.insert(QStringLiteral("week"), week);
            return Reply{0, answer, true};
        });
    }
    void expectCancelledWeek() {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            return Reply{-1, {}, false};
        });
    }
    void run(int16_t id) {
        if (id / 1000 == 3) {
            // The print menu runs its items after the menu bar opened it.
            shell::TopLevel_Click(2);
            shell::RunMenuItem(QStringLiteral("DruckenSub"), int16_t(id - 3001));
        } else {
            shell::RunCommandById(id, 0);
        }
        QStringList seen;
        for (const auto& p : tp.interaction().asked()) seen << test::describePrompt(p);
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending()) << "\nasked:\n"
                                                    << qPrintable(seen.join(u'\n')) << "\n"
                                                    << qPrintable(shell::standInWorkers().join(u','));
    }

    // Three standard games in the ticket's folder: 1..6, 2..7, 3..8.
    void writeStandardGames() {
        tickets::StandardGameRecord r;
        std::memset(&r, 0, sizeof r);
        r.Magic = tickets::kValidMarker;
        std::memset(r.GameMarks, ' ', sizeof r.GameMarks);
        for (int k = 0; k < 14; ++k) r.GameMarks[k] = k < 3 ? 1 : 0;
        for (int k = 0; k < 3; ++k)
            for (int p = 0; p < 6; ++p) r.Rows[k * 6 + p] = static_cast<char>(k + p + 1);
        rt::RecordFile f;
        ASSERT_TRUE(f.open(test::dataPath(QStringLiteral("00001/LD49STDS.GER")), 300) && f.put(1, r));
    }
    // The lottery-number dialog: `number` typed, OK or Esc.
    void expectLotteryNumber(const QString& number, bool ok) {
        tp.interaction().expectDialog(QStringLiteral("Spiel77"), [number, ok](const platform::Prompt& p) {
            auto* form = std::any_cast<draws::EntryDialog*>(p.context);
            form->rows[0].field.Text = number;
            form->click(ok ? QStringLiteral("OkButton") : QStringLiteral("EscButton"));
            Reply r;
            r.accepted = ok;
            return r;
        });
    }

    test::TestPlatform tp;
};

// 2006 on the week the dialog proposes: the deletion question, Ja, the dialog again, cancelled.
TEST(TicketCommands, DeletingAWeekMendsTheTipFileAndTheTicketsRange) {
    struct Case {
        const char* what;
        std::vector<int16_t> stored;
        int16_t first, last;  // the ranges before
        const char* week;     // typed, "" the proposal
        int16_t tipLast;      // the tip file's last week after
        const char* range;    // the ticket's range after
        std::vector<int16_t> left;
        int16_t runWeeks = 1;  // of the stored records
    };
    const Case cases[] = {
        {"the last week", {48, 49, 51}, 48, 51, "", 49, "4826-4926", {48, 49}},
        {"the only week", {51}, 51, 51, "", 51, "", {}},
        // The last week of a stored run of 3: the weeks before it keep their games and stay in the file.
        {"the last week of a run", {49, 50, 51}, 49, 51, "", 50, "4926-5026", {49, 50}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        s.writeTicket(k.stored, k.first, k.last, k.runWeeks);
        QString proposed;
        s.expectWeek(QString::fromLatin1(k.week), &proposed);
        s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("löschen?"), 0);
        s.expectCancelledWeek();
        s.run(2006);
        if (QString::fromLatin1(k.week).isEmpty()) {
            EXPECT_EQ(proposed, QStringLiteral("51/26"));
        }
        EXPECT_EQ(s.header().LastIndex, k.tipLast);
        EXPECT_EQ(s.range(), QString::fromLatin1(k.range));
        for (int16_t w = 44; w <= 52; ++w) {
            const bool expected = std::find(k.left.begin(), k.left.end(), w) != k.left.end();
            EXPECT_EQ(s.hasGames(w), expected) << "week " << w;
        }
        EXPECT_LE(test::readFile(s.tipName()).size(), (k.tipLast - kBase + 3) * 320)
            << "nothing past the last week";
    }
}

// A deleted week whose record stays in the tip file (the ticket's only week) holds no games: its
// rows are blanks, not the filler of a record never written.
TEST(TicketCommands, ADeletedWeekThatStaysInTheFileHasBlankRows) {
    Scene s;
    s.writeTicket({51}, 51, 51);
    s.expectWeek(QString());
    s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Woche 51/26 löschen?"), 0);
    s.expectCancelledWeek();
    s.run(2006);
    ASSERT_GE(test::readFile(s.tipName()).size(), (51 - kBase + 3) * 320);
    const generation::TicketWeekRecord r = s.week(51);
    EXPECT_NE(r.GamesMarker, generation::kGamesMarker);
    EXPECT_EQ(QByteArray(r.Rows, sizeof r.Rows), QByteArray(sizeof r.Rows, ' '));
}

TEST(TicketCommands, DeletingAWeekWithoutGamesSaysSoAndNeinOrACancelWritesNothing) {
    struct Case {
        const char* what;
        std::vector<int16_t> stored;
        int answer;        // to the deletion question; -1: the week has no games
        bool dialogAgain;  // the run dialog comes again after it
    };
    const Case cases[] = {
        {"no games", {48}, -1, true},
        {"Nein", {48, 51}, 1, true},
        {"Abbrechen", {48, 51}, 2, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Scene s;
        s.writeTicket(k.stored, 48, 51);
        const QByteArray tip = test::readFile(s.tipName()),
                         names = test::readFile(QStringLiteral("LOSNAMEN.DAT"));
        s.expectWeek(QString());
        if (k.answer < 0)
            s.tp.interaction().expectMessage(QStringLiteral("Spiel Löschen"),
                                             QStringLiteral("Für diese Woche gibt es noch kein Spiel!"), 0);
        else
            s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                             QStringLiteral("Spiele für Woche 51/26 löschen?"), k.answer);
        if (k.dialogAgain) s.expectCancelledWeek();
        s.run(2006);
        if (k.answer < 0) {
            // The week without a record got the blank one; the stored week and the range stay.
            EXPECT_EQ(test::readFile(s.tipName()).left(tip.size()), tip);
            EXPECT_FALSE(s.hasGames(51));
        } else {
            EXPECT_EQ(test::readFile(s.tipName()), tip);
        }
        EXPECT_EQ(test::readFile(QStringLiteral("LOSNAMEN.DAT")), names);
    }
}

// 2007 on the proposed last week of the tip file: its Spiel 77 number is rewritten, the weeks before
// keep theirs and nothing is written past the last week; Esc writes nothing.
TEST(TicketCommands, ChangingTheLotteryNumberRewritesTheLastWeekOnly) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Esc");
        Scene s;
        core::state().PlayExtraLottery1 = true;
        s.writeTicket({49}, 49, 51, 1, 1111111);
        s.writeTicket({50, 51}, 49, 51, 2, 2222222);
        const QByteArray before = test::readFile(s.tipName());
        s.expectWeek(QString());
        s.expectLotteryNumber(QStringLiteral("7654321"), ok);
        s.run(2007);
        if (!ok) {
            EXPECT_EQ(test::readFile(s.tipName()), before);
            continue;
        }
        EXPECT_FLOAT_EQ(s.week(51).Factor1, 7654321.0f);
        EXPECT_FLOAT_EQ(s.week(50).Factor1, 2222222.0f);
        EXPECT_EQ(test::readFile(s.tipName()).size(), before.size());
        // Only the lottery numbers and the date of the change are new.
        const generation::TicketWeekRecord after = s.week(51);
        auto expected =
            rt::recordFromBytes<generation::TicketWeekRecord>(before.mid((51 - kBase + 2) * 320, 320));
        expected.Factor1 = after.Factor1;
        expected.Factor3 = after.Factor3;
        std::memcpy(expected.DateText, "27.12.26", 8);
        EXPECT_EQ(rt::recordToBytes(after), rt::recordToBytes(expected));
    }
}

// The games of a generated week as the week record packs them: six numbers a game.
std::vector<std::vector<int>> gamesOf(const generation::TicketWeekRecord& r, int count) {
    std::vector<std::vector<int>> games;
    for (int k = 0; k < count; ++k) {
        std::vector<int> row;
        for (int p = 0; p < 6; ++p) row.push_back(uint8_t(r.Rows[k * 6 + p]));
        games.push_back(row);
    }
    return games;
}

// 2002 and 2004 generate the current week, store it (Ja) and come back to the
// dialog (cancelled): the standard games stand first, or every game holds the frequent combination.
TEST(TicketCommands, GeneratingWithStandardGamesOrAFrequentCombination) {
    for (const int16_t id : {2002, 2004}) {
        SCOPED_TRACE(id);
        Scene s;
        s.writeTicket({48}, 48, 48);
        if (id == 2002) {
            s.writeStandardGames();
        } else {
            tickets::state().ParFilePath = QStringLiteral("LO49PARS.GER");
            QByteArray file;
            for (const char* line :
                 {"Analyse der 3-er Kombinationen mit höchster Häufigkeit",
                  "Basis: 7 Ziehungen von 1/25 bis 7/25", "", "21.12.26 | 10:00:00 --  Start",
                  " 9,10,11  --   2 mal", " 7,19,32  --   3 mal", "21.12.26 | 10:00:01 --  Ende"})
                file += rt::toCp1252(QString::fromUtf8(line)) + "\r\n";
            test::writeFile(QStringLiteral("AN49003S.GER"), file);
        }
        s.expectWeek(QString());
        if (id == 2004) {
            // The size of the combination, then the question whether to use the analysis.
            s.tp.interaction().expectDialog(QStringLiteral("CompareOptions"), [](const platform::Prompt&) {
                Reply r;
                r.accepted = true;
                r.value = 3;
                return r;
            });
            s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("verwenden?"), 0);
        }
        QString question;
        // The store question waits beside the listing.
        s.tp.interaction().expect(PromptKind::PageWait, [&question](const platform::Prompt& p) {
            question = core::state().MessageLines[1];
            return test::answerQuestion(0)(p);
        });
        s.expectCancelledWeek();
        s.run(id);
        EXPECT_TRUE(question.startsWith(QStringLiteral("Spiele speichern?"))) << qPrintable(question);
        // The dialog proposed the current week.
        ASSERT_TRUE(s.hasGames(52));
        const generation::TicketWeekRecord r = s.week(52);
        const int count = r.GameCount;
        ASSERT_GE(count, 4);
        const auto games = gamesOf(r, count);
        if (id == 2002) {
            EXPECT_EQ(games[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(games[1], (std::vector<int>{2, 3, 4, 5, 6, 7}));
            EXPECT_EQ(games[2], (std::vector<int>{3, 4, 5, 6, 7, 8}));
            EXPECT_NE(games[3], games[2]);
        } else {
            for (const auto& game : games)
                for (int n : {7, 19, 32}) EXPECT_NE(std::find(game.begin(), game.end(), n), game.end()) << n;
        }
        for (const auto& game : games)
            for (int n : game) EXPECT_TRUE(n >= 1 && n <= 49) << n;
    }
}

// "&Hist. Analyse" beside the store question computes the hypothetical wins of the listed games,
// draws the listing again and asks again; only the Ja after it stores the week.
TEST(TicketCommands, HistAnalyseBesideTheStoreQuestionAsksAgainAndWritesNothing) {
    Scene s;
    s.writeTicket({48}, 48, 48);
    s.writeStandardGames();
    s.expectWeek(QString());
    QStringList captions;
    bool storedMeanwhile = true;
    int asked = 0;
    s.tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
        ++asked;
        return test::answerQuestion(3, &captions)(p);
    });
    s.tp.interaction().expect(PromptKind::PageWait, [&](const platform::Prompt& p) {
        ++asked;
        storedMeanwhile = s.hasGames(52);
        EXPECT_TRUE(core::state().MessageLines[1].startsWith(QStringLiteral("Spiele speichern?")));
        return test::answerQuestion(0)(p);
    });
    s.expectCancelledWeek();
    s.run(2002);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(captions.contains(QStringLiteral("&Hist. Analyse"))) << qPrintable(captions.join(u'|'));
    EXPECT_FALSE(storedMeanwhile);
    EXPECT_TRUE(s.hasGames(52));
}

// "Bestehendes Spiel &übernehmen" in 2001: the dialog for one week asks which stored week to take;
// a week without games says so and asks again; the taken games (two, as stored) are listed, stored
// for the run's week and priced as two, and the record holds their count and rows.
TEST(TicketCommands, TakingOverAStoredGameStoresItsRowsForTheNewWeek) {
    Scene s;
    s.writeTicket({48}, 48, 48);
    {
        QByteArray bytes = test::readFile(s.tipName());
        auto r = rt::recordFromBytes<generation::TicketWeekRecord>(bytes.mid((48 - kBase + 2) * 320, 320));
        r.GameCount = 2;
        const uint8_t rows[12] = {3, 9, 17, 25, 38, 45, 1, 2, 10, 20, 30, 40};
        std::memcpy(r.Rows, rows, sizeof rows);
        bytes.replace((48 - kBase + 2) * 320, 320, rt::recordToBytes(r));
        test::writeFile(s.tipName(), bytes);
    }
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        auto* dialog = std::any_cast<generation::WeekInputController*>(p.context);
        bool found = false;
        for (int i = 2; i < p.lines.size(); ++i)
            if (p.lines[i] == QStringLiteral("Bestehendes Spiel &übernehmen")) {
                dialog->optionClicked(i - 2, true);
                found = true;
            }
        EXPECT_TRUE(found) << qPrintable(p.lines.join(u'|'));
        return Reply{0, {}, true};
    });
    bool weekOnly = false;
    QString title;
    // First a week without games, then week 48.
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&](const platform::Prompt&) {
        weekOnly = core::state().WeekOnlyInput;
        title = core::state().CommandTitle;
        return Reply{0, QVariantMap{{QStringLiteral("weeks"), QStringList{QStringLiteral("47/26")}}}, true};
    });
    s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("gibt es"), 0);
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        return Reply{0, QVariantMap{{QStringLiteral("weeks"), QStringList{QStringLiteral("48/26")}}}, true};
    });
    QString question;
    s.tp.interaction().expect(PromptKind::PageWait, [&question](const platform::Prompt& p) {
        question = core::state().MessageLines[1];
        return test::answerQuestion(0)(p);
    });
    s.expectCancelledWeek();
    s.run(2001);
    EXPECT_TRUE(weekOnly);
    EXPECT_EQ(title, QStringLiteral("Übernahme eines vorhandenen Spielscheines"));
    EXPECT_TRUE(question.startsWith(QStringLiteral("Spiele speichern?"))) << qPrintable(question);
    ASSERT_TRUE(s.hasGames(52));
    const generation::TicketWeekRecord r = s.week(52);
    EXPECT_EQ(r.GameCount, 2);
    EXPECT_EQ(r.CountMarker, 12121);
    EXPECT_EQ(r.NumbersPerTip, 6);
    EXPECT_EQ(gamesOf(r, 2), (std::vector<std::vector<int>>{{3, 9, 17, 25, 38, 45}, {1, 2, 10, 20, 30, 40}}));
    EXPECT_EQ(QString::fromLatin1(r.WeekText, sizeof r.WeekText).trimmed(), QStringLiteral("52"));
    // The stored week it came from stays as it was.
    EXPECT_EQ(s.week(48).GameCount, 2);
}

// A damaged week that claims games (marker set, count 0xFAFA, rows of zeros) is no game to take over
// into a stored week: the store is refused with a message and the run's week stays without games.
TEST(TicketCommands, TakingOverADamagedWeekStoresNothing) {
    Scene s;
    s.writeTicket({48}, 48, 48);
    {
        QByteArray bytes = test::readFile(s.tipName());
        auto r = rt::recordFromBytes<generation::TicketWeekRecord>(bytes.mid((48 - kBase + 2) * 320, 320));
        std::memset(&r.GameCount, 0xFA, sizeof r.GameCount);
        std::memset(r.Rows, 0, sizeof r.Rows);
        bytes.replace((48 - kBase + 2) * 320, 320, rt::recordToBytes(r));
        test::writeFile(s.tipName(), bytes);
    }
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        auto* dialog = std::any_cast<generation::WeekInputController*>(p.context);
        for (int i = 2; i < p.lines.size(); ++i)
            if (p.lines[i] == QStringLiteral("Bestehendes Spiel &übernehmen"))
                dialog->optionClicked(i - 2, true);
        return Reply{0, {}, true};
    });
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        return Reply{0, QVariantMap{{QStringLiteral("weeks"), QStringList{QStringLiteral("48/26")}}}, true};
    });
    s.tp.interaction().expect(PromptKind::PageWait, test::answerQuestion(0));
    s.tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("nicht gespeichert"), 0);
    s.expectCancelledWeek();
    s.run(2001);
    EXPECT_FALSE(s.hasGames(52));
}

// 2009 and 2011 open the number grid on the ticket's standard games or its preferred numbers; Esc
// ends the command without a run dialog.
TEST(TicketCommands, TheStandardGamesAndThePreferredNumbersOpenInTheGrid) {
    struct Case {
        int16_t id;
        generation::GridMode mode;
    };
    for (const Case& k : {Case{2009, generation::GridMode::StandardGames},
                          Case{2011, generation::GridMode::PreferredNumbers}}) {
        SCOPED_TRACE(k.id);
        Scene s;
        s.writeTicket({48}, 48, 48);
        s.writeStandardGames();
        bool asked = false;
        s.tp.interaction().expectDialog(
            QStringLiteral("VorzugsStandardZahlen"), [&](const platform::Prompt& p) {
                asked = true;
                auto* session = std::any_cast<generation::NumberGridSession*>(p.context);
                EXPECT_EQ(session->PreferredNumbers, k.id == 2011);
                EXPECT_EQ(session->Grid->mode(), k.mode);
                EXPECT_EQ(core::state().CommandId, k.id);
                return Reply{-1, {}, false};
            });
        s.run(k.id);
        EXPECT_TRUE(asked);
        EXPECT_EQ(core::state().CommandId, 0);
    }
}

// A scene for printing: slip printing on, Thursday 24.12.26 (before the Saturday draw of week 52),
// Spiel 77 played; every slip handed to the slip printing is counted with the first game it holds.
struct PrintScene : Scene {
    PrintScene() {
        tp.clock().set(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
        core::optionGlobals().SlipPrintingOn = true;
        core::state().PlayExtraLottery1 = true;
        generation::printFormHooks().PrintSlipConfirmed = [this](int16_t, int16_t&, int16_t&, int16_t&) {
            std::vector<int> game;
            for (int p = 1; p <= 6; ++p) game.push_back(core::state().TicketRows[size_t(p)][1]);
            slips.push_back(game);
        };
    }
    // The print of the current ticket and game type only ("Alle Scheine" and "Alle Systeme" off).
    static QVariantMap oneTicketOnly() {
        const int type = core::state().GameType;
        return {{QStringLiteral("tickets"), QVariantList{1, 1}},
                {QStringLiteral("gameTypes"), QVariantList{type, type}}};
    }
    void expectSuperzahlNotice() {
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("empfohlene Superzahl"), 0);
    }
    std::vector<std::vector<int>> slips;
};

// 3001 on the run of this week and the next (52 and 53): one slip with the stored games, then the
// Spiel 77 number is asked and written into both weeks of the run; the week before keeps its own.
TEST(TicketCommands, PrintingTheStoredGamesHandsTheSlipOverAndTakesTheLotteryNumber) {
    PrintScene s;
    s.writeTicket({51}, 51, 53, 1, 1111111);
    s.writeTicket({52, 53}, 51, 53, 2, 2222222);
    QString proposed;
    s.expectWeek(QString(), &proposed);
    s.expectSuperzahlNotice();
    s.expectLotteryNumber(QStringLiteral("7654321"), true);
    s.run(3001);
    EXPECT_EQ(proposed, QStringLiteral("52/26"));
    ASSERT_EQ(s.slips.size(), 1u);
    EXPECT_EQ(s.slips[0], (std::vector<int>{3, 9, 17, 25, 38, 45}));
    EXPECT_FLOAT_EQ(s.week(52).Factor1, 7654321.0f);
    EXPECT_FLOAT_EQ(s.week(53).Factor1, 7654321.0f);
    EXPECT_FLOAT_EQ(s.week(51).Factor1, 1111111.0f);
}

// A week without a record says so in a print of the one ticket and prints nothing; with slip
// printing off the command says that first and ends.
TEST(TicketCommands, PrintingWithoutARecordOrWithSlipPrintingOffPrintsNothing) {
    {
        PrintScene s;
        s.writeTicket({48}, 48, 52);
        s.expectWeek(QString(), nullptr, s.oneTicketOnly());
        s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                         QStringLiteral("Kein Spielschein vorhanden!"), 0);
        s.run(3001);
        EXPECT_TRUE(s.slips.empty());
    }
    for (const int16_t id : {3001, 3002}) {
        SCOPED_TRACE(id);
        PrintScene s;
        core::optionGlobals().SlipPrintingOn = false;
        s.writeTicket({51}, 51, 51);
        const QByteArray before = test::readFile(s.tipName());
        // The message names the option that switches slip printing on.
        s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("'Spielscheindruck'"), 1);
        s.run(id);
        EXPECT_TRUE(s.slips.empty());
        EXPECT_EQ(test::readFile(s.tipName()), before);
    }
}

// 3001 over tickets 1 to 3: ticket 2 has no games for the week and is passed over without a word.
// With the lottery numbers stored, how they are numbered is asked once before the first ticket; the
// first slip's number is entered, the next ticket's counts on from it.
TEST(TicketCommands, PrintingAllTicketsPassesOverATicketWithoutGamesAndNumbersTheSlipsInOneGo) {
    PrintScene s;
    test::writeTicketNames(3);
    auto& c = core::state();
    c.ExtraLotteryActive = true;
    const auto tip = [](int n, std::initializer_list<int16_t> weeks, uint8_t first) {
        test::TipGame game;
        for (int p = 0; p < 6; ++p) game.row[size_t(p)] = uint8_t(first + p);
        test::writeTipFile(test::ticketFolder(n), kYear, kBase, 52, weeks, game);
    };
    tip(1, {52}, 1);
    tip(2, {51}, 20);
    tip(3, {52}, 40);
    c.TicketBaseWeekValid = c.TipRangeValid = true;
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
        auto* dialog = std::any_cast<generation::WeekInputController*>(p.context);
        // The lottery numbers are stored with the slips (the options follow the two week lines).
        for (int i = 2; i < p.lines.size(); ++i)
            if (p.lines[i].endsWith(QStringLiteral(" &speichern"))) dialog->optionClicked(i - 2, true);
        const int type = core::state().GameType;
        return Reply{0,
                     QVariantMap{{QStringLiteral("tickets"), QVariantList{1, 3}},
                                 {QStringLiteral("gameTypes"), QVariantList{type, type}}},
                     true};
    });
    int numbering = 0;
    s.tp.interaction().expectDialog(QStringLiteral("Spiel77Ext"), [&numbering](const platform::Prompt& p) {
        ++numbering;
        auto* form = std::any_cast<draws::Spiel77ExtForm*>(p.context);
        // Stored, counted upwards, generated without asking.
        form->storeClicked(true);
        form->ok();
        return Reply{0, {}, form->accepted};
    });
    s.expectSuperzahlNotice();
    // The first slip's number, into the Spiel 77 row of the lottery-number dialog (with the
    // Superzahl it asks for too).
    s.tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
        auto* form = std::any_cast<draws::EntryDialog*>(p.context);
        for (auto& row : form->rows)
            if (row.visible)
                row.field.Text = row.digits == 7 ? QStringLiteral("1234567") : QStringLiteral("5");
        form->click(QStringLiteral("OkButton"));
        Reply r;
        r.accepted = true;
        return r;
    });
    s.run(3001);
    EXPECT_EQ(numbering, 1);
    ASSERT_EQ(s.slips.size(), 2u);
    EXPECT_EQ(s.slips[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.slips[1], (std::vector<int>{40, 41, 42, 43, 44, 45}));
    for (const auto& p : s.tp.interaction().asked())
        EXPECT_FALSE(test::describePrompt(p).contains(QStringLiteral("Kein Spielschein")));
    const auto week = [](int n) {
        const QString name = test::ticketFolder(n) + u'/' + core::GetDataFileName(QStringLiteral("STD"));
        return rt::recordFromBytes<generation::TicketWeekRecord>(
            test::readFile(name).mid((52 - kBase + 2) * 320, 320));
    };
    EXPECT_FLOAT_EQ(week(1).Factor1, 1234567.0f);
    EXPECT_FLOAT_EQ(week(3).Factor1, 1234568.0f);
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));
}

// A print of tickets 1 and 2 of three goes on with the dialog for the tickets after them, from the
// ticket the command began with; a print that reached the last ticket ends (the test above).
TEST(TicketCommands, PrintingSomeTicketsOffersTheRestAfterwards) {
    PrintScene s;
    test::writeTicketNames(3);
    for (int n = 1; n <= 3; ++n) {
        test::TipGame game;
        for (int p = 0; p < 6; ++p) game.row[size_t(p)] = uint8_t(10 * n + p);
        test::writeTipFile(test::ticketFolder(n), kYear, kBase, 52, {52}, game);
    }
    auto& c = core::state();
    c.TicketBaseWeekValid = c.TipRangeValid = true;
    const int type = c.GameType;
    s.expectWeek(QString(), nullptr,
                 {{QStringLiteral("tickets"), QVariantList{1, 2}},
                  {QStringLiteral("gameTypes"), QVariantList{type, type}}});
    s.expectSuperzahlNotice();
    // Each slip's numbers, asked after it.
    for (int n = 1; n <= 2; ++n)
        s.tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
            auto* form = std::any_cast<draws::EntryDialog*>(p.context);
            for (auto& row : form->rows)
                if (row.visible)
                    row.field.Text = row.digits == 7 ? QStringLiteral("1234567") : QStringLiteral("5");
            form->click(QStringLiteral("OkButton"));
            Reply r;
            r.accepted = true;
            return r;
        });
    QString ticketThen;
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [&ticketThen](const platform::Prompt&) {
        ticketThen = core::state().TicketFolder;
        return Reply{-1, {}, false};
    });
    s.run(3001);
    ASSERT_EQ(s.slips.size(), 2u);
    EXPECT_EQ(s.slips[1], (std::vector<int>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(ticketThen, QStringLiteral("00001\\"));
}

// 3001 of a ticket that plays a built-in Kombi-Plus system (Bayern, Mittwoch): the ticket's numbers
// are spread over the pattern's rows, which go onto the slips as an own system's rows do, in the
// own-system print; afterwards the ticket's game is Kombi-Plus again.
TEST(TicketCommands, PrintingAKombiPlusTicketPutsThePatternsRowsOntoTheSlips) {
    PrintScene s;
    auto& c = core::state();
    auto& y = systems::state();
    test::enterSystemGame(2, 4, 1);
    core::SelectGameForm(2, 1);
    c.GameType = 4;
    c.GameTypeCode = c.GameTypeCodeList[4];
    c.SystemIndex = 1;
    systems::SetSpielformSystem();
    c.PlayExtraLottery1 = false;
    ASSERT_EQ(c.GameTypeCode, QStringLiteral("KOM"));
    ASSERT_FALSE(c.KombiFileVariant);
    const int16_t numbers = c.NumbersPerTip, rows = y.SystemNumberTable[1];
    ASSERT_GT(numbers, 6);
    ASSERT_LE(numbers, 12);
    test::TipGame game;
    for (int p = 0; p < numbers; ++p) game.row[size_t(p)] = uint8_t(3 * p + 1);
    game.numbers = numbers;
    game.systemNumber = c.SystemNumber;
    test::writeTipFile(QStringLiteral("00001"), kYear, kBase, 52, {52}, game);
    s.setRange(tickets::slotWeekText(52, kYear), tickets::slotWeekText(52, kYear), tickets::kValidMarker);
    c.TicketBaseWeekValid = true;
    tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
    tickets::OpenTipFile(c.TicketFolder, 0);
    ASSERT_TRUE(c.TipRangeValid);
    std::vector<std::vector<int>> printed;
    int slips = 0;
    int16_t commandInPrint = 0;
    generation::printFormHooks().PrintOwnSystemSlips = [&] {
        // The slips as the own-system print reads them, GamesPerTicket rows each.
        commandInPrint = core::state().CommandId;
        const int32_t games = std::max<int16_t>(c.GamesPerTicket, 1);
        slips = int((y.LastPrintGame + games - 1) / games);
        for (int32_t slip = 1; slip <= slips; ++slip) {
            systems::ReadPrintRows(slip);
            for (int g = 1; g <= games && (slip - 1) * games + g <= y.LastPrintGame; ++g) {
                std::vector<int> row;
                for (int p = 1; p <= 6; ++p) row.push_back(c.TicketRows[size_t(p)][size_t(g)]);
                printed.push_back(row);
            }
        }
    };
    s.expectWeek(QString(), nullptr, s.oneTicketOnly());
    s.run(3001);
    EXPECT_EQ(commandInPrint, 3004);
    ASSERT_EQ(int(printed.size()), rows);
    EXPECT_EQ(slips, (rows + c.MaxTipsPerTicket - 1) / c.MaxTipsPerTicket);
    std::set<std::vector<int>> distinct;
    for (const auto& row : printed) {
        distinct.insert(row);
        for (size_t p = 0; p < row.size(); ++p) {
            EXPECT_EQ((row[p] - 1) % 3, 0) << "not a number of the ticket: " << row[p];
            EXPECT_LE(row[p], 3 * numbers - 2);
            if (p > 0) {
                EXPECT_LT(row[p - 1], row[p]);
            }
        }
    }
    EXPECT_EQ(int(distinct.size()), rows);
    EXPECT_TRUE(s.slips.empty());
    EXPECT_EQ(c.GameType, 4);
    EXPECT_FALSE(c.PatternSystemFlag);
}

// 3002 puts the ticket's standard games onto one slip and stamps them with the week printed (the
// week's index in the week file); a ticket without standard games prints nothing.
TEST(TicketCommands, PrintingTheStandardGamesStampsThemWithTheWeek) {
    for (const bool withGames : {true, false}) {
        SCOPED_TRACE(withGames ? "standard games" : "none");
        PrintScene s;
        tickets::state().WeekFileBaseYear = kYear;
        s.writeTicket({51}, 51, 51);
        if (withGames) s.writeStandardGames();
        s.expectWeek(QString(), nullptr, s.oneTicketOnly());
        if (!withGames)
            s.tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                             QStringLiteral("Keine Standardspiele"), 0);
        s.run(3002);
        if (!withGames) {
            EXPECT_TRUE(s.slips.empty());
            continue;
        }
        ASSERT_EQ(s.slips.size(), 1u);
        EXPECT_EQ(s.slips[0], (std::vector<int>{1, 2, 3, 4, 5, 6}));
        const auto r = rt::recordFromBytes<tickets::StandardGameRecord>(
            test::readFile(QStringLiteral("00001/LD49STDS.GER")).left(300));
        EXPECT_EQ(r.NextPrintMarker, 12345);
        EXPECT_EQ(r.NextPrint, 52);
        EXPECT_EQ(QByteArray(r.Rows, 18),
                  QByteArray("\x01\x02\x03\x04\x05\x06\x02\x03\x04\x05\x06\x07\x03\x04\x05\x06\x07\x08", 18));
    }
}

}  // namespace

namespace {

// Answers whatever the run asks as a person who goes along: the first run dialog is confirmed, a question
// beside the listing gets its first button (Ja: store), a message its last (Nein, Abbrechen), every
// other dialog is closed. Past a bound the run is ended, so a loop that never ends fails instead.
class GoAlong : public platform::Interaction {
  public:
    int asked = 0, runs = 0;
    platform::Reply ask(const platform::Prompt& p) override {
        platform::Reply r;
        if (++asked > 200) {
            core::state().ContinueFlag = 0;
            core::state().WaitActive = false;
            return r;
        }
        switch (p.kind) {
            case PromptKind::Message:
                r.button = int(p.buttons.size()) - 1;
                r.accepted = true;
                return r;
            case PromptKind::Dialog:
                // The run dialog of the next run ends the command.
                r.accepted = p.name == QLatin1String("WeekInput") && ++runs == 1;
                r.button = r.accepted ? 0 : -1;
                return r;
            case PromptKind::PageWait:
                if (core::MessageForm* q = core::topMessageForm(); q && q->visible && !q->modal) {
                    const std::vector<int> used = q->usedButtons();
                    if (!used.empty()) q->answer(used.front());
                } else {
                    core::state().WaitActive = false;
                }
                r.accepted = true;
                return r;
            default:
                return r;
        }
    }
    int noteShown(const platform::Prompt&) override { return ++notes; }
    void noteClosed(int) override {}

  private:
    int notes = 0;
};

}  // namespace

// A damaged ticket gives a message or a skipped ticket, never a crash, and no week record is written
// from what the buffer held before: every stored week the run leaves holds whole games.
TEST(TicketCommands, ADamagedTicketNeverWritesARecordFromAStaleBuffer) {
    const struct {
        const char* damage;
        std::function<void()> apply;
    } cases[] = {
        {"none", [] {}},  // the run stores its week: the answers reach the store
        {"short tip file",
         [] { test::writeFile(Scene::tipName(), test::readFile(Scene::tipName()).left(500)); }},
        {"garbage week records",
         [] {
             QByteArray bytes = test::readFile(Scene::tipName());
             std::mt19937 rng(7);
             for (qsizetype i = 640; i < bytes.size(); ++i) bytes[i] = char(rng() & 0xFF);
             test::writeFile(Scene::tipName(), bytes);
         }},
        {"tip file of another game form",
         [] { test::writeTipHeader(Scene::tipName(), QStringLiteral("MIT"), kYear, kBase, 48); }},
        {"garbage name record",
         [] {
             QByteArray names = test::readFile(QString::fromLatin1(tickets::kTicketNameFileName));
             for (qsizetype i = 2 * 500 + 60; i < std::min<qsizetype>(names.size(), 3 * 500); ++i)
                 names[i] = '\x9F';
             test::writeFile(QString::fromLatin1(tickets::kTicketNameFileName), names);
         }},
        {"missing ticket folder", [] { QDir(test::dataPath(QStringLiteral("00001"))).removeRecursively(); }},
    };
    for (const auto& k : cases) {
        for (int16_t command : {2001, 2002}) {
            SCOPED_TRACE(std::string(k.damage) + " " + std::to_string(command));
            Scene s;
            s.writeTicket({48}, 48, 48);
            k.apply();
            GoAlong person;
            platform::Interaction* scripted = platform::get().interaction;
            platform::get().interaction = &person;
            shell::RunCommandById(command, 0);
            platform::get().interaction = scripted;
            EXPECT_LE(person.asked, 200) << "the run never ended";
            const QByteArray tip = test::readFile(Scene::tipName());
            int stored = 0;
            for (qsizetype at = 2 * 320; at + 320 <= tip.size(); at += 320) {
                const auto r = rt::recordFromBytes<generation::TicketWeekRecord>(tip.mid(at, 320));
                if (r.GamesMarker != generation::kGamesMarker) continue;
                ++stored;
                // Garbage that still reads as stored games was there before the run; what the run
                // writes holds games of six numbers from 1 to 49.
                if (k.damage == std::string("garbage week records") && at != (52 - kBase + 2) * 320) continue;
                EXPECT_EQ(r.NumbersPerTip, 6) << at / 320;
                EXPECT_GE(r.GameCount, 1) << at / 320;
                for (int i = 0; i < 6 * std::max<int>(r.GameCount, 0) && i < int(sizeof r.Rows); ++i) {
                    const int n = uint8_t(r.Rows[i]);
                    EXPECT_TRUE(n >= 1 && n <= 49) << at / 320 << ": " << n;
                }
            }
            if (k.damage == std::string("none") && command == 2001) {
                EXPECT_GE(stored, 2) << "week 48 and the run's week";
            }
        }
    }
}
