// Every kind of system game stored as the ticket run stores it, then compared with a draw, printed
// on slips and listed: each command reads the rows with the week's own system.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <set>

#include "core/game.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "draws/entry_dialog.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "platform/recording_surface.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "support/game_setup.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "systems/patterns.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

using namespace numaris;
using platform::PromptKind;
using platform::Reply;

namespace {

constexpr int16_t kYear = 126;
using Row = std::vector<int>;
// Class counts by label: "3" for three hits, "3+Z" with the Zusatzzahl.
using Counts = std::map<QString, int>;

// Ticket 1 of Lotto am Samstag in `country`, today in week 52 of 2026, with a week file and
// histories holding the draws of weeks 1..51.
struct Scene {
    explicit Scene(int16_t country) {
        systems::InitPatternTables();
        systems::InitSystemTables(QString());
        test::enterHistoryGame(kYear, 52);
        if (country != 10) {
            test::enterCountry(country);
            core::SelectGameForm(1, 1);
            test::makeCurrentWeek(kYear, 52);
        }
        auto& c = core::state();
        c.StartDrawWeekText = QStringLiteral("52");
        c.StartDrawYearText = QStringLiteral("26");
        c.GameSelected = true;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.HighestTicketNumber = 1;
        c.AskQuotasOption = true;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        draws::serviceState().LoadHistoryExtras = false;
        auto& f = statistics::filterState();
        f.FilterFileValid = f.FilterSettingsLoaded = true;
        test::writeTicketNames(1);
        QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
        const QString par = core::GetDataFileName(QStringLiteral("PAR"));
        test::writeWeekFile(par, kYear, 51,
                            [](int16_t w) { return test::fixtureWeekRecord(w, kYear, true); });
        test::HistoryFixture his(kYear, 1, kYear, 51);
        for (int16_t w = 1; w <= 51; ++w) {
            his.addDraw(kYear, w, test::fixtureDraw(w));
            his.addPayouts(kYear, w, {7000, 6000, 5000, 4000, 3000, 2000, 1000});
        }
    }

    // The play form as the game menu chooses it.
    void choose(int16_t type, int16_t systemIndex) {
        core::SelectGameType(int16_t(type - 1), 0);
        systems::SetSpielformSystem();
        core::SelectSystem(int16_t(systemIndex - 1));
    }

    void run(int16_t id) {
        if (id / 1000 == 3) {
            shell::TopLevel_Click(2);
            shell::RunMenuItem(QStringLiteral("DruckenSub"), int16_t(id - 3001));
        } else {
            shell::RunCommandById(id, 0);
        }
        QStringList seen;
        for (const auto& p : tp.interaction().asked()) seen << test::describePrompt(p);
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending()) << "\nasked:\n"
                                                    << qPrintable(seen.join(u'\n'));
        tp.interaction().dropPending();
    }

    // "Spielschein generieren" for the proposed week, stored with Ja; the week record written.
    generation::TicketWeekRecord store() {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            return Reply{0, QVariantMap{}, true};
        });
        tp.interaction().expect(PromptKind::PageWait, test::answerQuestion(0));
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            return Reply{-1, {}, false};
        });
        run(2001);
        const QByteArray bytes =
            test::readFile(QStringLiteral("00001/") + core::GetDataFileName(core::state().GameTypeCode));
        return rt::recordFromBytes<generation::TicketWeekRecord>(bytes.mid(2 * 320, 320));
    }

    // "Ziehungsvergleich" of week 52 with `draw` (Zusatzzahl last) and payouts; the first page.
    QStringList compare(const std::array<int, 7>& draw) {
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt& p) {
            QVariantMap answer;
            answer.insert(QStringLiteral("week"), p.lines.value(0));
            QVariantList options;
            for (int i = 1; i < p.lines.size(); ++i)
                options << (p.lines[i] == QStringLiteral("Ausgabe auf Bildschi&rm") ||
                            p.lines[i] == QStringLiteral("&Gewinnquotenabfrage"));
            answer.insert(QStringLiteral("options"), options);
            return Reply{0, answer, true};
        });
        tp.interaction().expectDialog(QStringLiteral("VorzugsStandardZahlen"),
                                      [draw](const platform::Prompt&) {
                                          QVariantList d;
                                          for (int n : draw) d << n;
                                          d << 5;  // Superzahl
                                          return Reply{0, QVariantList{QVariant(d)}, true};
                                      });
        tp.interaction().expectDialog(QStringLiteral("QuotenForm"), [](const platform::Prompt& p) {
            auto* form = std::any_cast<draws::EntryDialog*>(p.context);
            const char* amounts[] = {"1.000.000", "50.000", "5.000", "1.000", "100", "20", "10"};
            for (size_t i = 0; i < 7 && i < form->rows.size(); ++i) {
                form->gotFocus(int(i));
                form->rows[i].field.Text = QString::fromLatin1(amounts[i]);
                form->lostFocus(int(i));
            }
            form->click(QStringLiteral("OkButton"));
            return Reply{0, {}, true};
        });
        QStringList page;
        tp.interaction().expect(PromptKind::PageWait, [&page](const platform::Prompt& p) {
            page = screenText();
            return test::pageKey(shell::nav_key::PageDown)(p);
        });
        tp.interaction().expect(PromptKind::PageWait, test::pageKey(shell::nav_key::PageDown));
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Noch Tipps"), 0);
        run(4001);
        return page;
    }

    // "Drucken Generierte Spiele" of this ticket and game type; the first game of each slip.
    std::vector<Row> print() {
        core::optionGlobals().SlipPrintingOn = true;
        std::vector<Row> slips;
        generation::printFormHooks().PrintSlipConfirmed = [&slips](int16_t, int16_t&, int16_t&, int16_t&) {
            Row game;
            for (int p = 1; p <= core::state().NumbersPerTip; ++p)
                game.push_back(core::state().TicketRows[size_t(p)][1]);
            slips.push_back(game);
        };
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
            const int type = core::state().GameType;
            QVariantMap answer;
            answer.insert(QStringLiteral("tickets"), QVariantList{1, 1});
            answer.insert(QStringLiteral("gameTypes"), QVariantList{type, type});
            return Reply{0, answer, true};
        });
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("empfohlene Superzahl"), 0);
        tp.interaction().expectDialog(QStringLiteral("Spiel77"), [](const platform::Prompt& p) {
            std::any_cast<draws::EntryDialog*>(p.context)->click(QStringLiteral("EscButton"));
            Reply r;
            r.accepted = false;
            return r;
        });
        run(3001);
        return slips;
    }

    // "Spieleliste, generierte Spiele" of this ticket over the game types first..last (0: the chosen
    // one), on the screen (every page's text is returned) or on the printer.
    QStringList list(int first = 0, int last = 0, bool printer = false) {
        QStringList text;
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt&) {
            QVariantMap answer;
            answer.insert(QStringLiteral("tickets"), QVariantList{1, 1});
            if (first > 0) answer.insert(QStringLiteral("gameTypes"), QVariantList{first, last});
            const QString output =
                printer ? QStringLiteral("Ausgabe auf &Drucker") : QStringLiteral("Ausgabe auf Bildschi&rm");
            QVariantList options;
            for (int i = 0; i <= core::state().OptionCount; ++i)
                options << (core::state().OptionCaptions.at(i) == output);
            answer.insert(QStringLiteral("options"), options);
            return Reply{0, answer, true};
        });
        // On the screen each game type's page, then its overview; the printer prints both.
        for (int k = first; k <= std::max(first, last) && !printer; ++k) {
            tp.interaction().expect(PromptKind::PageWait, [&text](const platform::Prompt& p) {
                text << screenText();
                return test::pageKey(shell::nav_key::PageDown)(p);
            });
            tp.interaction().expectMessage(QStringLiteral("Spieleliste, generierte Spiele"), QString(), 0);
        }
        run(4011);
        return text;
    }

    static QStringList screenText() {
        QStringList lines;
        const auto& form = core::state().OutputForm;
        if (!form) return lines;
        for (int i = 0; i < int(form->OutputBox.size()); ++i) {
            const auto* box = dynamic_cast<const platform::RecordingSurface*>(form->box(i));
            if (!box) continue;
            for (int pg = 0; pg < box->pageCount(); ++pg) lines << box->page(pg).textLines();
        }
        for (const auto& kept : shell::state().ScreenLineBuffer) lines << kept.Text;
        return lines;
    }

    test::TestPlatform tp;
};

std::vector<Row> gamesOf(const generation::TicketWeekRecord& r) {
    std::vector<Row> games;
    for (int g = 0; g < r.GameCount; ++g) {
        Row game;
        for (int p = 0; p < r.NumbersPerTip; ++p) game.push_back(uint8_t(r.Rows[g * r.NumbersPerTip + p]));
        games.push_back(game);
    }
    return games;
}

// Three numbers and the Zusatzzahl from the first game, three numbers that no game holds.
std::array<int, 7> drawFor(const std::vector<Row>& games) {
    std::set<int> used;
    for (const Row& g : games) used.insert(g.begin(), g.end());
    std::array<int, 7> draw{games[0][0], games[0][1], games[0][2], 0, 0, 0, games[0][3]};
    int n = 1;
    for (int i = 3; i < 6; ++i) {
        while (used.count(n)) ++n;
        draw[size_t(i)] = n++;
    }
    return draw;
}

// The 6-number rows a game plays: every combination for a full system, the rows of the pattern
// for a built-in one.
std::vector<Row> playedRows(const Row& game, bool full, int16_t patternIndex, int16_t rowCount) {
    std::vector<Row> rows;
    if (full) {
        const int n = int(game.size());
        std::vector<bool> pick(size_t(n), false);
        std::fill(pick.begin(), pick.begin() + 6, true);
        do {
            Row r;
            for (int i = 0; i < n; ++i)
                if (pick[size_t(i)]) r.push_back(game[size_t(i)]);
            rows.push_back(r);
        } while (std::prev_permutation(pick.begin(), pick.end()));
        return rows;
    }
    const int16_t kind = systems::GetSystemTableIndex();
    for (int32_t row = 1; row <= rowCount; ++row) {
        Row r;
        for (int16_t p = 1; p <= int16_t(game.size()); ++p)
            if (systems::PatternRowHasPosition(patternIndex, kind, row, p)) r.push_back(game[size_t(p - 1)]);
        rows.push_back(r);
    }
    return rows;
}

// Winning rows by class under the newer rules: 3, 3+Z, 4, 5, 5+Z (no row of the draw has six).
Counts classCounts(const std::vector<Row>& rows, const std::array<int, 7>& draw) {
    Counts counts;
    for (const Row& r : rows) {
        int hits = 0;
        bool zusatz = false;
        for (int n : r) {
            hits += std::count(draw.begin(), draw.begin() + 6, n) ? 1 : 0;
            zusatz = zusatz || n == draw[6];
        }
        if (hits < 3) continue;
        ++counts[QString::number(hits) + ((zusatz && hits != 4) ? QStringLiteral("+Z") : QString())];
    }
    return counts;
}

// The counts of the comparison's summary lines ("15 mal 3 Richtige mit Zus.  20 mal 3 Richtige").
Counts listedCounts(const QStringList& page) {
    Counts counts;
    static const QRegularExpression item(QStringLiteral("([0-9.]+) mal (\\d) Richtige( mit Zus\\.)?"));
    for (const QString& line : page) {
        if (line.contains(QStringLiteral("Gewinnklasse"))) break;
        for (auto m = item.globalMatch(line); m.hasNext();) {
            const auto match = m.next();
            counts[match.captured(2) + (match.captured(3).isEmpty() ? QString() : QStringLiteral("+Z"))] +=
                QString(match.captured(1)).remove(u'.').toInt();
        }
    }
    return counts;
}

QString gameText(const Row& game) {
    QStringList parts;
    for (int n : game) parts << QString::number(n).rightJustified(2);
    return parts.join(u',');
}

struct Kind {
    const char* name;
    int16_t country, type, systemIndex;
    const char* code;
};

}  // namespace

TEST(StoredSystems, EveryKindIsComparedPrintedAndListedWithItsOwnSystem) {
    const Kind kinds[] = {
        {"Vollsystem 6 aus 10", 10, 2, 4, "SYS "},
        {"VEW", 10, 3, 1, "VEW "},
        {"Kombi-Plus", 2, 4, 1, "KOM "},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Scene s(k.country);
        s.choose(k.type, k.systemIndex);
        auto& c = core::state();
        const int16_t number = c.SystemNumber, width = c.NumbersPerTip;
        ASSERT_GT(number, 0);
        const generation::TicketWeekRecord week = s.store();
        ASSERT_EQ(week.GamesMarker, generation::kGamesMarker);
        EXPECT_EQ(QByteArray(week.GameTypeCode, 4), QByteArray(k.code));
        EXPECT_EQ(week.SystemNumber, number);
        EXPECT_EQ(week.NumbersPerTip, width);
        const std::vector<Row> games = gamesOf(week);
        ASSERT_FALSE(games.empty());

        // The comparison counts each game's rows of its system.
        const std::array<int, 7> draw = drawFor(games);
        Counts expected;
        for (const Row& g : games)
            for (const auto& [label, n] :
                 classCounts(playedRows(g, k.type == 2, k.systemIndex, number), draw))
                expected[label] += n;
        EXPECT_FALSE(expected.empty());
        const QStringList page = s.compare(draw);
        EXPECT_EQ(listedCounts(page), expected) << qPrintable(page.join(u'\n'));
        // Three hits and the Zusatzzahl in a full system of 10: 15 x 3+Z and 20 x 3.
        if (k.type == 2) {
            EXPECT_EQ(classCounts(playedRows(games[0], true, 0, 0), draw), (Counts{{"3", 20}, {"3+Z", 15}}));
        }

        // The slips carry the stored games; the listing shows them whole.
        const std::vector<Row> slips = s.print();
        ASSERT_FALSE(slips.empty());
        EXPECT_EQ(slips.front(), games.front());
        const QString listed = s.list().join(u'\n');
        EXPECT_TRUE(listed.contains(gameText(games.front()))) << qPrintable(listed);
    }
}

// With Vollsystem 6 aus 10 chosen, a list over both game types lists the normal week's games with six
// numbers and the system week's with ten.
TEST(StoredSystems, AListOverGameTypesListsEachWeekByItsOwnType) {
    Scene s(10);
    s.choose(1, 1);
    const Row normal = gamesOf(s.store()).front();
    ASSERT_EQ(normal.size(), 6u);
    s.choose(2, 4);
    const Row full = gamesOf(s.store()).front();
    ASSERT_EQ(full.size(), 10u);
    const QStringList lines = s.list(1, 2);
    const QString screen = lines.join(u'\n');
    const auto listedAlone = [&lines](const Row& game) {
        const QString row = QStringLiteral("Spiel  1: ") + gameText(game);
        return std::any_of(lines.begin(), lines.end(),
                           [&row](const QString& l) { return l.trimmed().endsWith(row); });
    };
    EXPECT_TRUE(listedAlone(normal)) << qPrintable(screen);
    EXPECT_TRUE(screen.contains(QStringLiteral("Spiel  1: ") + gameText(full))) << qPrintable(screen);
    EXPECT_FALSE(screen.contains(QStringLiteral(",32,32"))) << qPrintable(screen);
    // The chosen play form is the user's again.
    EXPECT_EQ(core::state().GameType, 2);
    EXPECT_EQ(core::state().NumbersPerTip, 10);
}

// The printed list of a ticket's weeks: each type's block with its games under one head line.
TEST(StoredSystems, APrintedListHeadsEachBlockOnce) {
    Scene s(10);
    s.choose(1, 1);
    const Row normal = gamesOf(s.store()).front();
    s.choose(2, 4);
    const Row full = gamesOf(s.store()).front();
    s.list(1, 2, true);
    ASSERT_EQ(s.tp.printers().jobs().size(), 2u);
    int heads = 0;
    QStringList printed;
    for (const auto& job : s.tp.printers().jobs())
        for (int p = 0; p < job.pageCount(); ++p) printed << job.page(p).textLines();
    for (const QString& line : printed)
        heads += line.contains(QStringLiteral("Spiele für Wochen 52/")) ? 1 : 0;
    const QString text = printed.join(u'\n');
    EXPECT_EQ(heads, 2) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Spiel  1: ") + gameText(normal) + u'\n')) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Spiel  1: ") + gameText(full))) << qPrintable(text);
}

// A week whose stored system the tables do not hold is refused with one message in a list, however
// many blocks of it follow; the list goes on without them.
TEST(StoredSystems, AListReportsAnUnusableStoredSystemOnce) {
    Scene s(10);
    s.choose(2, 4);
    s.store();
    // Five weeks of the run with a system number no full system has, in five blocks.
    const QString tip = QStringLiteral("00001/") + core::GetDataFileName(core::state().GameTypeCode);
    QByteArray bytes = test::readFile(tip);
    for (int record = 2; record <= 6; ++record) {
        auto r = rt::recordFromBytes<generation::TicketWeekRecord>(bytes.mid(record * 320, 320));
        r.SystemNumber = 99;
        r.Rows[0] = char(r.Rows[0] + (record % 2));
        bytes.replace(record * 320, 320, rt::recordToBytes(r));
    }
    test::writeFile(tip, bytes);
    s.tp.interaction().expectDialog(QStringLiteral("WeekInput"), [](const platform::Prompt&) {
        QVariantMap answer;
        answer.insert(QStringLiteral("tickets"), QVariantList{1, 1});
        QVariantList options;
        for (int i = 0; i <= core::state().OptionCount; ++i)
            options << (core::state().OptionCaptions.at(i) == QStringLiteral("Ausgabe auf Bildschi&rm"));
        answer.insert(QStringLiteral("options"), options);
        return Reply{0, answer, true};
    });
    QStringList titles;
    for (int k = 0; k < 12; ++k)
        s.tp.interaction().expect(PromptKind::Message, [&titles](const platform::Prompt& p) {
            titles << p.title + QStringLiteral(": ") + p.lines.value(0);
            return Reply{0, {}, false};
        });
    shell::RunCommandById(4011, 0);
    s.tp.interaction().dropPending();
    EXPECT_EQ(titles.filter(QStringLiteral("FEHLER")).size(), 1) << qPrintable(titles.join(u'\n'));
    EXPECT_TRUE(titles.filter(QStringLiteral("Keine Daten")).size() >= 1) << qPrintable(titles.join(u'\n'));
}
