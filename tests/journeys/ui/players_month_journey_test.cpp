// A player's month in Bayern and a statistics user's evening in Österreich, from fresh installations
// through the real windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <map>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "journeys/ui/person_steps.h"
#include "journeys/ui/ticket_steps.h"
#include "shell/ui/main_window.h"

using namespace numaris;
using journey::click;
namespace person = journey::person;

namespace {

// The country chosen in its list by a click.
void chooseCountry(shell::ui::MainWindow& main, person::Log& log, const QString& country) {
    person::command(main, {QStringLiteral("Einstellungen"), QStringLiteral("Länderauswahl")}, log,
                    [&](QWidget& w) {
                        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstCountries"));
                        if (!list) return journey::person::okNotice(w);
                        const QList<QListWidgetItem*> found = list->findItems(country, Qt::MatchStartsWith);
                        if (found.isEmpty()) return false;
                        list->scrollToItem(found.first());
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                          list->visualItemRect(found.first()).center());
                        click(w, QStringLiteral("Ok"));
                        return true;
                    });
}

// Spiel 77, SUPER 6 and the question for the payouts ticked in the system parameters.
void tickSystemParameters(shell::ui::MainWindow& main, person::Log& log) {
    person::command(
        main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")}, log, [&](QWidget& w) {
            auto* tabs = w.findChild<QTabBar*>();
            if (!tabs) return false;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).remove(u'&') == QLatin1String("Parameter"))
                    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
            for (int box : {6, 7, 8}) person::setBox(w, QStringLiteral("Sysparamscontrol(%1)").arg(box));
            click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
            return true;
        });
}

// Spiel 77 and SUPER 6 on ticket 1, in the ticket data's lottery window.
void playExtraLotteries(shell::ui::MainWindow& main, person::Log& log) {
    person::command(
        main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielscheindaten ändern")}, log,
        [&](QWidget& w) {
            if (w.objectName() == QLatin1String("ScheinNummer")) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.windowTitle() == QLatin1String("HINWEIS") && journey::button(w, QStringLiteral("Ja"))) {
                click(w, QStringLiteral("Ja"));  // ticket 1 is new
                return true;
            }
            if (w.objectName() == QLatin1String("PersonalData")) {
                const QStringList rows{QStringLiteral("Josef Müller"), QStringLiteral("Marienplatz 1"),
                                       QStringLiteral("D-"), QStringLiteral("80331"),
                                       QStringLiteral("München")};
                for (int i = 0; i < rows.size(); ++i)
                    person::fill(w, QStringLiteral("PersDataFeld%1").arg(i), rows[i]);
                click(w.findChild<QAbstractButton*>(QStringLiteral("LotterieButton")));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.objectName() == QLatin1String("Spiel77Print")) {
                person::setBox(w, QStringLiteral("Spiel77Option"));
                person::setBox(w, QStringLiteral("Super6Option"));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            return person::okNotice(w);
        });
}

const QString kLos = QStringLiteral("7654321");

struct Draw {
    std::vector<int> numbers;
    int extra = 0, super = 0;
    QString spiel77, super6;
};

// A row of six in Bayern, and the fee of a system ticket for a week, in cents.
constexpr int64_t kRowCents = 125, kSystemFeeCents = 50;

// Payouts of classes 1 to 7 as typed.
const char* const kPayouts[] = {"8000000", "500000", "50000", "2000", "100", "20", "10"};

// The comparison of week `week` ("3526") of the current ticket: its draw typed into the grid, its
// payouts into the payout form, the result to the screen and the printer. A draw that is `known`
// already is taken as stored.
void compareWeek(shell::ui::MainWindow& main, person::Log& log, const QString& week, const Draw& d,
                 bool known = false) {
    bool gridShown = false;
    person::command(
        main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")}, log,
        [&](QWidget& w) {
            if (!w.isModal()) {
                if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                return true;
            }
            const QString title = w.windowTitle();
            if (title.startsWith(QStringLiteral("Parametereingabe")) &&
                title.contains(QStringLiteral("Ziehungsvergleich"))) {
                person::fill(w, QStringLiteral("WeekFeld(0)"), week);
                journey::ticket::tick(w, QStringLiteral("Ausgabe auf Drucker"));
                journey::ticket::tick(w, QStringLiteral("Gewinnquotenabfrage"));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.objectName() == QLatin1String("ScheinNummer")) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (known && journey::shownText(w).contains(QStringLiteral("sind schon vorhanden")) &&
                journey::button(w, QStringLiteral("Nein"))) {
                click(w, QStringLiteral("Nein"));
                return true;
            }
            if (journey::grid::isGrid(w)) {
                log.note(QStringLiteral("  grid:\n") + person::describe(w));
                if (gridShown) {
                    click(w, QStringLiteral("Abbrechen"));
                    return true;
                }
                gridShown = true;
                for (int i = 0; i < 6; ++i)
                    person::fill(w, QStringLiteral("ZahlFeld(%1)").arg(i),
                                 QString::number(d.numbers[size_t(i)]));
                person::fill(w, QStringLiteral("ZahlFeld(6)"), QString::number(d.extra));
                person::fill(w, QStringLiteral("SuperFeld(0)"), QString::number(d.super));
                person::fill(w, QStringLiteral("Spiel77Feld(0)"), d.spiel77);
                person::fill(w, QStringLiteral("Spiel77Feld(1)"), d.super6);
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.objectName() == QLatin1String("QuotenForm")) {
                log.note(QStringLiteral("  payouts:\n") + person::describe(w));
                for (int i = 0; i < 7; ++i)
                    person::fill(w, QStringLiteral("QuotenAFeld(%1)").arg(i),
                                 QString::fromLatin1(kPayouts[i]));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (title.startsWith(QStringLiteral("Gewinnübersicht"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            // A draw of a week before the one the statistics reach is typed all the same.
            if (journey::shownText(w).contains(QStringLiteral("Trotzdem eingeben?"))) {
                click(w, QStringLiteral("Ja"));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

int winClass(const std::vector<int>& tip, const Draw& d) {
    int hits = 0;
    for (int n : tip) hits += std::count(d.numbers.begin(), d.numbers.end(), n);
    const bool extra = std::count(tip.begin(), tip.end(), d.extra) > 0;
    if (hits == 6) return 2;
    if (hits == 5) return extra ? 3 : 4;
    if (hits == 4) return 5;
    if (hits == 3) return extra ? 6 : 7;
    return 0;
}

// The ten numbers of a stored full system of ten.
std::vector<int> systemNumbers(const generation::TicketWeekRecord& r) {
    std::vector<int> numbers;
    for (int p = 0; p < 10; ++p) numbers.push_back(uint8_t(r.Rows[p]));
    return numbers;
}

int64_t choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The classes the rows of six of a full system play in `d`: of the system's n numbers, h are drawn;
// C(h, j) * C(n - h, 6 - j) rows have j hits, and where the Zusatzzahl is one of the n - h others,
// C(h, j) * C(n - h - 1, 5 - j) of them hold it.
std::map<int, int> systemClasses(const std::vector<int>& numbers, const Draw& d) {
    const int n = int(numbers.size());
    int h = 0;
    for (int x : numbers) h += int(std::count(d.numbers.begin(), d.numbers.end(), x));
    const bool extra = std::count(numbers.begin(), numbers.end(), d.extra) > 0;
    std::map<int, int> classes;
    const auto add = [&](int c, int64_t rows) {
        if (rows > 0) classes[c] += int(rows);
    };
    for (int j = 3; j <= 6; ++j) {
        const int64_t rows = choose(h, j) * choose(n - h, 6 - j);
        const int64_t withExtra = extra ? choose(h, j) * choose(n - h - 1, 5 - j) : 0;
        if (j == 6) add(2, rows);
        if (j == 5) add(3, withExtra), add(4, rows - withExtra);
        if (j == 4) add(5, rows);
        if (j == 3) add(6, withExtra), add(7, rows - withExtra);
    }
    return classes;
}

// Ticket `number` made the current one through "Spielschein wechseln".
void switchTicket(shell::ui::MainWindow& main, person::Log& log, const QString& number) {
    person::command(main, {QStringLiteral("Bearbeiten"), QStringLiteral("Spielschein wechseln")}, log,
                    [&](QWidget& w) {
                        if (w.objectName() == QLatin1String("ScheinNummer")) {
                            person::fill(w, QStringLiteral("ScheinFeld"), number);
                            click(w, QStringLiteral("Ok"));
                            return true;
                        }
                        if (w.isModal() && w.windowTitle().contains(QStringLiteral("Spielschein wechseln"))) {
                            click(w, QStringLiteral("Ja"));
                            return true;
                        }
                        return person::okNotice(w);
                    });
}

// The game menu's choice: Lotto am Samstag, Normalspiel or the full system 6 aus 10. An item of
// the system sub-menu clicked at once after it opened shows the systems again as a pop-up menu;
// the same item is chosen there.
void chooseGame(shell::ui::MainWindow& main, person::Log& log, bool fullSystemTen) {
    const QString ten = QStringLiteral("6 aus 10  (10 Tipp-Zahlen…");
    QStringList path{QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag")};
    if (fullSystemTen)
        path << QStringLiteral("Vollsystem") << ten;
    else
        path << QStringLiteral("Normalspiel");
    person::command(main, path, log, [&](QWidget& w) {
        if (fullSystemTen && qobject_cast<QMenu*>(&w)) {
            journey::chooseItem(w, ten);
            return true;
        }
        return person::answerFreshInstall(w);
    });
}

// The Lose of ticket 1 for four weeks from 35/26, SUPER 6 with them.
void enterLose(shell::ui::MainWindow& main, person::Log& log) {
    person::command(main, {QStringLiteral("Tippen"), QStringLiteral("SPIEL 77/SUPER 6 ändern (Spielschein)")},
                    log, [&](QWidget& w) {
                        if (w.objectName() == QLatin1String("ScheinNummer")) {
                            click(w, QStringLiteral("Ok"));
                            return true;
                        }
                        if (w.objectName() == QLatin1String("WeekInput")) {
                            person::fill(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                            person::fill(w, QStringLiteral("DurationFeld"), QStringLiteral("4"));
                            click(w, QStringLiteral("Ok"));
                            return true;
                        }
                        if (w.objectName() == QLatin1String("Spiel77")) {
                            person::fill(w, QStringLiteral("Spiel77Feld"), kLos);
                            person::setBox(w, QStringLiteral("Super6Option"));
                            click(w, QStringLiteral("Ok"));
                            return true;
                        }
                        return person::okNotice(w);
                    });
}

// The statistics user's evening in Österreich on a fresh install: the draw statistics built from
// week `from` ("1707") to the end of the shipped history, the frequencies and the partner pairs
// printed; their PDFs' texts.
void austrianEvening(const QString& from, QString& stats, QString& partners, person::Log& log) {
    journey::Install install;
    int rebuilds = 0, partnerDialogs = 0;
    const auto answer = [&](QWidget& w) {
        if (!w.isModal()) {
            if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
            return true;
        }
        const QString shown = journey::shownText(w);
        if (w.windowTitle().startsWith(QStringLiteral("Gültigkeitsbereich"))) {
            if (from.isEmpty())
                click(w, QStringLiteral("Gesamtbereich"));
            else
                person::fill(w, QStringLiteral("WeekFeld(0)"), from);
            click(w, QStringLiteral("Ok"));
            return true;
        }
        if (shown.contains(QStringLiteral("rekonstruieren?"))) {
            click(w, ++rebuilds > 3 ? QStringLiteral("Abbrechen") : QStringLiteral("Ja"));
            return true;
        }
        if (w.objectName() == QLatin1String("MessageForm") &&
            shown.contains(QStringLiteral("Gesamtbereich"))) {
            click(w, QStringLiteral("Ok"));
            return true;
        }
        if (w.objectName() == QLatin1String("MultPartParameter")) {
            // The analysis comes back to its parameters when it is done.
            if (++partnerDialogs > 1) {
                click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            person::setBox(w, QStringLiteral("DeviceOption(0)"));
            person::setBox(w, QStringLiteral("DeviceOption(1)"), false);
            click(w, QStringLiteral("Ok"));
            return true;
        }
        if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
            if (journey::button(w, QStringLiteral("Ausgabe auf Drucker"))) {
                person::setBox(w, QStringLiteral("Ausgabe auf Drucker"));
                person::setBox(w, QStringLiteral("Ausgabe auf Bildschirm"), false);
            }
            click(w, QStringLiteral("Ok"));
            return true;
        }
        return person::answerFreshInstall(w);
    };
    install.run([&](shell::ui::MainWindow& main) {
        chooseCountry(main, log, QStringLiteral("Österreich"));
        person::command(main,
                        {QStringLiteral("Statistik"), QStringLiteral("Ziehungsstatistik aktualisieren")}, log,
                        answer, {}, 40000);
        auto before = person::pdfsOf(install);
        person::command(main, {QStringLiteral("Statistik"), QStringLiteral("Ziehungsstatistik anzeigen")},
                        log, answer, {}, 40000);
        stats = person::newPdfText(install, before);
        before = person::pdfsOf(install);
        person::command(main, {QStringLiteral("Statistik"), QStringLiteral("Partnerzahlenanalyse")}, log,
                        answer, {}, 40000);
        partners = person::newPdfText(install, before);
    });
}

// The shipped Austrian Sunday draws from `from` to `to` (dates), counted here from the list itself: how
// often each number came, how often each pair came together, and the number of draws.
struct AustrianCount {
    std::map<int, int> frequency;
    std::map<std::pair<int, int>, int> pairs;
    int draws = 0;
};

AustrianCount countShippedAustrianDraws(const QDate& from, const QDate& to) {
    AustrianCount c;
    QFile f(QStringLiteral(NUMARIS_SOURCE_DIR "/data/draws/at_lotto_6aus45.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QSet<QDate> days;
    for (const QByteArray& line : lines)
        days.insert(QDate::fromString(QString::fromLatin1(line.left(10)), Qt::ISODate));
    // The list holds the Wednesday draws and extra draws too. A draw of another weekday counts
    // when it took the place of a Sunday draw: no Sunday within three days of it had one.
    const auto isSundayDraw = [&](const QDate& day) {
        if (day.dayOfWeek() == Qt::Sunday) return true;
        if (day.dayOfWeek() == Qt::Wednesday) return false;
        for (int k = -3; k <= 3; ++k)
            if (day.addDays(k).dayOfWeek() == Qt::Sunday && days.contains(day.addDays(k))) return false;
        return true;
    };
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QList<QByteArray> fields = lines[n].trimmed().split(',');
        if (fields.size() < 7) continue;
        const QDate day = QDate::fromString(QString::fromLatin1(fields[0]), Qt::ISODate);
        if (day < from || day > to || !isSundayDraw(day)) continue;
        ++c.draws;
        std::vector<int> numbers;
        for (int i = 1; i <= 6; ++i) numbers.push_back(fields[i].toInt());
        for (int a : numbers) {
            ++c.frequency[a];
            for (int b : numbers)
                if (a != b) ++c.pairs[{a, b}];
        }
    }
    return c;
}

// The frequencies of the first table of the statistics ("In der Reihenfolge der Zahlen"): rows of
// a first number and the counts of it and the five after it.
std::map<int, int> frequenciesListed(const QString& stats) {
    std::map<int, int> listed;
    const qsizetype at = stats.indexOf(QStringLiteral("insgesamt gezogen"));
    const qsizetype end = stats.indexOf(QStringLiteral("(In der Reihenfolge der Häufigkeit)"), at);
    if (at < 0 || end < 0) return listed;
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)((?:\\s+\\d+){1,6})\\s*$"));
    for (const QString& line : stats.mid(at, end - at).split(u'\n')) {
        const auto m = row.match(line);
        if (!m.hasMatch()) continue;
        int n = m.captured(1).toInt();
        for (const QString& count : m.captured(2).split(u' ', Qt::SkipEmptyParts))
            listed[n++] = count.toInt();
    }
    return listed;
}

}  // namespace

TEST(Journey, PlayersMonth) {
    journey::Install install;
    person::Log log;
    std::vector<generation::TicketWeekRecord> weeks;
    std::vector<Draw> draws;
    QStringList compared;
    QString tipList;
    QByteArray historyAtStart;
    QString analysis;
    std::vector<generation::TicketWeekRecord> system;
    QStringList systemCompared;
    QString systemQuestion;
    bool ticketOneWins[4] = {true, true, true, true};
    install.run(
        [&](shell::ui::MainWindow& main) {
            chooseCountry(main, log, QStringLiteral("Bayern"));
            chooseGame(main, log, false);
            tickSystemParameters(main, log);
            playExtraLotteries(main, log);
            person::generate(main, log, {.startWeek = QStringLiteral("3526"), .weeks = 4, .runs = 4});
            enterLose(main, log);
            weeks = journey::ticket::storedWeeks(install.path(QStringLiteral("00001")));
            ASSERT_EQ(weeks.size(), 4u) << log.str();
            // Ticket 2: the full system 6 aus 10 for the same four weeks.
            journey::grid::switchToTicketTwo(main);
            chooseGame(main, log, true);
            person::generate(main, log, {.startWeek = QStringLiteral("3526"), .weeks = 4, .runs = 1},
                             &systemQuestion);
            system = journey::ticket::storedWeeks(install.path(QStringLiteral("00002")));
            ASSERT_EQ(system.size(), 4u) << log.str();
            const std::vector<int> ten = systemNumbers(system[0]);
            const auto inSystem = [&](int n) { return std::count(ten.begin(), ten.end(), n) > 0; };
            switchTicket(main, log, QStringLiteral("1"));
            chooseGame(main, log, false);
            historyAtStart = install.read(QStringLiteral("LO49HISS.GER"));
            // The draws of the four weeks: in week k, 3 + k of ticket 1's game k's numbers; week 35
            // adds three of the system's and its Zusatzzahl is one of them. Week 37 is the system's:
            // five of its numbers, first those of ticket 1's game that has most of them, and one more
            // of that game. The rest are numbers neither ticket plays.
            for (int k = 0; k < 4; ++k) {
                const std::vector<std::vector<int>> games = person::gamesOf(weeks[size_t(k)]);
                Draw d;
                const auto drawn = [&](int n) {
                    return std::count(d.numbers.begin(), d.numbers.end(), n) > 0;
                };
                const auto systemHits = [&] { return int(std::count_if(ten.begin(), ten.end(), drawn)); };
                const auto unused = [&](int n) {
                    if (drawn(n) || inSystem(n)) return false;
                    for (const auto& g : games)
                        if (std::count(g.begin(), g.end(), n)) return false;
                    return true;
                };
                std::vector<int> game = games[size_t(k) % games.size()];
                if (k == 2) {
                    const auto shared = [&](const std::vector<int>& g) {
                        return std::count_if(g.begin(), g.end(), inSystem);
                    };
                    game = *std::max_element(games.begin(), games.end(), [&](const auto& a, const auto& b) {
                        return shared(a) < shared(b);
                    });
                    ticketOneWins[k] = shared(game) >= 2;
                    for (int n : game)
                        if (inSystem(n) && systemHits() < 5) d.numbers.push_back(n);
                    for (int n : ten)
                        if (!drawn(n) && systemHits() < 5) d.numbers.push_back(n);
                    for (int n : game)
                        if (!drawn(n) && d.numbers.size() < 6) d.numbers.push_back(n);
                } else {
                    // Week 35 takes the game's numbers outside the system first.
                    std::stable_partition(game.begin(), game.end(),
                                          [&](int n) { return k != 0 || !inSystem(n); });
                    for (int i = 0; i < std::min(3 + k, 6); ++i) d.numbers.push_back(game[size_t(i)]);
                    if (k == 0)
                        for (int n : ten)
                            if (!drawn(n) && systemHits() < 3) d.numbers.push_back(n);
                }
                for (int n = 49; d.numbers.size() < 6; --n)
                    if (unused(n)) d.numbers.push_back(n);
                if (k == 0) {
                    for (int n : ten)
                        if (!drawn(n)) d.extra = n;
                } else {
                    d.extra = k == 2 || drawn(game[5]) ? 0 : game[5];
                    for (int n = 1; d.extra == 0; ++n)
                        if (unused(n)) d.extra = n;
                }
                d.super = k;
                d.spiel77 = QStringLiteral("123456") + QString::number(k);
                d.super6 = QStringLiteral("23456") + QString::number(k);
                draws.push_back(d);
                const auto before = person::pdfsOf(install);
                compareWeek(main, log, QStringLiteral("%1 26").arg(35 + k).remove(u' '), d);
                compared << person::newPdfText(install, before);
            }
            // Ticket 2's system in each week, the draws as stored.
            switchTicket(main, log, QStringLiteral("2"));
            chooseGame(main, log, true);
            for (int k = 0; k < 4; ++k) {
                const auto beforeSystem = person::pdfsOf(install);
                compareWeek(main, log, QStringLiteral("%1 26").arg(35 + k).remove(u' '), draws[size_t(k)],
                            true);
                systemCompared << person::newPdfText(install, beforeSystem);
            }
            switchTicket(main, log, QStringLiteral("1"));
            chooseGame(main, log, false);
            const auto before = person::pdfsOf(install);
            person::command(
                main,
                {QStringLiteral("Auswerten"), QStringLiteral("Spiel- und Ziehungslisten"),
                 QStringLiteral("Spieleliste, generierte Spiele")},
                log,
                [&](QWidget& w) {
                    if (!w.isModal()) {
                        if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                        return true;
                    }
                    if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
                        person::fill(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                        person::fill(w, QStringLiteral("WeekFeld(1)"), QStringLiteral("3826"));
                        person::setBox(w, QStringLiteral("Ausgabe auf Drucker"));
                        person::setBox(w, QStringLiteral("Ausgabe auf Bildschirm"), false);
                        click(w, QStringLiteral("Ok"));
                        return true;
                    }
                    return person::answerFreshInstall(w);
                },
                {}, 30000);
            tipList = person::newPdfText(install, before);
            // The month's results analysed, 35/26 to 38/26, printed.
            const auto beforeAnalysis = person::pdfsOf(install);
            person::command(
                main,
                {QStringLiteral("Auswerten"), QStringLiteral("Ergebnisanalyse"),
                 QStringLiteral("Ergebnisanalyse")},
                log,
                [&](QWidget& w) {
                    if (!w.isModal()) {
                        if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                        return true;
                    }
                    if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
                        person::fill(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3526"));
                        person::fill(w, QStringLiteral("WeekFeld(1)"), QStringLiteral("3826"));
                        if (journey::button(w, QStringLiteral("Ausgabe auf Drucker"))) {
                            person::setBox(w, QStringLiteral("Ausgabe auf Drucker"));
                            person::setBox(w, QStringLiteral("Ausgabe auf Bildschirm"), false);
                        }
                        click(w, QStringLiteral("Ok"));
                        return true;
                    }
                    if (w.objectName() == QLatin1String("ScheinNummer")) {
                        click(w, QStringLiteral("Ok"));
                        return true;
                    }
                    // The compare options: each week's wins shown.
                    if (journey::button(w, QStringLiteral("Gewinnauswertung anzeigen"))) {
                        person::setBox(w, QStringLiteral("Gewinnauswertung anzeigen"));
                        click(w, QStringLiteral("Ok"));
                        return true;
                    }
                    return person::answerFreshInstall(w);
                },
                {}, 30000);
            analysis = person::newPdfText(install, beforeAnalysis);
        },
        180);
    const std::string seen = log.str();
    ASSERT_EQ(weeks.size(), 4u) << seen;
    ASSERT_EQ(compared.size(), 4) << seen;

    // Four weeks of the same four tips, each with Spiel 77 and SUPER 6.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(35 + k);
        EXPECT_EQ(QByteArray(weeks[size_t(k)].WeekText, 2), QByteArray::number(35 + k));
        EXPECT_EQ(person::gamesOf(weeks[size_t(k)]), person::gamesOf(weeks[0]));
        EXPECT_EQ(weeks[size_t(k)].GameCount, 4);
    }

    // Each week's evaluation: each tip's hits, every class count and the win sum as counted here.
    int64_t monthWins = 0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(35 + k);
        const QString& pdf = compared[k];
        const std::vector<std::vector<int>> games = person::gamesOf(weeks[size_t(k)]);
        std::map<int, int> classes;
        int64_t wins = 0;
        for (size_t g = 0; g < games.size(); ++g) {
            int hits = 0;
            for (int n : games[g])
                hits += std::count(draws[size_t(k)].numbers.begin(), draws[size_t(k)].numbers.end(), n);
            const bool extra = std::count(games[g].begin(), games[g].end(), draws[size_t(k)].extra) > 0;
            const QString line =
                QStringLiteral("Spiel %1: ").arg(g + 1, 3) + person::rowText(games[g]).trimmed() +
                QStringLiteral(" (%1%2)").arg(hits).arg(extra ? QStringLiteral("+Z") : QString());
            EXPECT_TRUE(pdf.simplified().contains(line.simplified())) << line.toStdString() << "\n"
                                                                      << pdf.toStdString();
            if (const int c = winClass(games[g], draws[size_t(k)])) {
                ++classes[c];
                wins += QByteArray(kPayouts[c - 1]).toLongLong();
            }
        }
        if (ticketOneWins[k]) {
            EXPECT_FALSE(classes.empty());
        }
        monthWins += wins;
        EXPECT_EQ(person::classCountsListed(pdf), classes) << pdf.toStdString();
        EXPECT_TRUE(pdf.simplified().contains(QStringLiteral("Gewinnsumme = ") + person::money(wins)))
            << person::money(wins).toStdString() << "\n"
            << pdf.toStdString();
    }

    // Ticket 2's full system of ten numbers: its 210 rows of six in each week, counted here.
    ASSERT_EQ(system.size(), 4u) << seen;
    ASSERT_EQ(systemCompared.size(), 4) << seen;
    const std::vector<int> ten = systemNumbers(system[0]);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(35 + k);
        EXPECT_EQ(QByteArray(system[size_t(k)].GameTypeCode, 3), QByteArray("SYS"));
        EXPECT_EQ(systemNumbers(system[size_t(k)]), ten);
        const QString& pdf = systemCompared[k];
        const std::map<int, int> classes = systemClasses(ten, draws[size_t(k)]);
        EXPECT_EQ(person::classCountsListed(pdf), classes) << pdf.toStdString();
        int64_t wins = 0;
        for (const auto& [c, count] : classes) wins += count * QByteArray(kPayouts[c - 1]).toLongLong();
        // After a percentage with a third decimal the listing shows its amounts with three.
        const QRegularExpression sum(
            QStringLiteral("Gewinnsumme = %1(0)? DM").arg(QRegularExpression::escape(person::money(wins))));
        EXPECT_TRUE(sum.match(pdf.simplified()).hasMatch()) << sum.pattern().toStdString() << "\n"
                                                            << pdf.toStdString();
        // The week's stake: the system's C(10, 6) rows and the week's fee, as stored.
        EXPECT_EQ(system[size_t(k)].WeekStake, choose(10, 6) * kRowCents + kSystemFeeCents);
        const QRegularExpression stake(
            QStringLiteral("Spieleinsatz = %1(0)? DM")
                .arg(QRegularExpression::escape(person::money(system[size_t(k)].WeekStake / 100))));
        EXPECT_TRUE(stake.match(pdf.simplified()).hasMatch()) << pdf.toStdString();
    }
    // The four weeks' stake as the question to store the games named it.
    EXPECT_TRUE(systemQuestion.contains(
        QStringLiteral("Einsatz: %1 DM")
            .arg(QLocale(QLocale::German)
                     .toString(4 * (choose(10, 6) * kRowCents + kSystemFeeCents) / 100.0, 'f', 2))))
        << systemQuestion.toStdString();
    // The weeks of three hits with the Zusatzzahl and of five hits are there to be counted.
    EXPECT_TRUE(systemClasses(ten, draws[0]).count(6)) << "3+Z in week 35";
    EXPECT_TRUE(systemClasses(ten, draws[2]).count(4)) << "5 hits in week 37";

    // The month analysed: a page for each week, then the period's totals with the wins of the four
    // weeks as counted here.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(analysis.contains(QStringLiteral("%1/26: Samstag").arg(35 + k)))
            << analysis.toStdString();
    const QString totals =
        analysis.mid(analysis.indexOf(QStringLiteral("Gewinnübersicht -- Gesamt"))).simplified();
    EXPECT_TRUE(totals.contains(QStringLiteral("Ergebnisse von 4 Ziehungen analysiert")))
        << analysis.toStdString();
    EXPECT_TRUE(totals.contains(person::money(monthWins) + QStringLiteral(" DM")))
        << person::money(monthWins).toStdString();

    // The tip listing holds each tip of each week.
    for (int k = 0; k < 4; ++k)
        for (const auto& game : person::gamesOf(weeks[size_t(k)]))
            EXPECT_TRUE(tipList.contains(person::rowText(game).trimmed())) << tipList.toStdString();

    // After a restart the tips and the Lose are there, and the week 36 comparison finds its draw.
    const QByteArray history = install.read(QStringLiteral("LO49HISS.GER"));
    std::vector<generation::TicketWeekRecord> again;
    bool drawAsked = false;
    QString week36;
    QStringList stored;
    install.run([&](shell::ui::MainWindow& main) {
        again = journey::ticket::storedWeeks(install.path(QStringLiteral("00001")));
        const auto before = person::pdfsOf(install);
        person::command(
            main, {QStringLiteral("Auswerten"), QStringLiteral("Ziehungsvergleich")}, log,
            [&](QWidget& w) {
                if (!w.isModal()) {
                    if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                    return true;
                }
                if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
                    person::fill(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("3626"));
                    journey::ticket::tick(w, QStringLiteral("Ausgabe auf Drucker"));
                    click(w, QStringLiteral("Ok"));
                    return true;
                }
                // The stored draw and payouts are not typed again.
                if (journey::shownText(w).contains(QStringLiteral("sind schon vorhanden")) &&
                    journey::button(w, QStringLiteral("Nein"))) {
                    stored << journey::shownText(w).simplified();
                    click(w, QStringLiteral("Nein"));
                    return true;
                }
                if (journey::grid::isGrid(w) || w.objectName() == QLatin1String("QuotenForm")) {
                    drawAsked = true;
                    click(w, QStringLiteral("Abbrechen"));
                    return true;
                }
                return person::answerFreshInstall(w);
            },
            {}, 30000);
        week36 = person::newPdfText(install, before);
    });
    ASSERT_EQ(again.size(), 4u) << log.str();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(35 + k);
        EXPECT_EQ(person::gamesOf(again[size_t(k)]), person::gamesOf(weeks[size_t(k)]));
        EXPECT_EQ(again[size_t(k)].Factor1, kLos.toFloat()) << "the Los of Spiel 77";
        EXPECT_NE(again[size_t(k)].Factor2, 0.0f) << "SUPER 6 played";
        EXPECT_FALSE(compared[k].contains(QStringLiteral("SUPER 6: Kein Los"))) << compared[k].toStdString();
        EXPECT_TRUE(compared[k].contains(QStringLiteral("%1/26: Samstag").arg(35 + k)))
            << "the year's last two digits";
    }
    EXPECT_GT(history.size(), historyAtStart.size()) << "the four draws are in the history";
    EXPECT_FALSE(drawAsked) << "the draw of week 36 is known";
    EXPECT_TRUE(
        stored.join(u'\n').contains(QStringLiteral("Die Ziehungsdaten für Woche 36/26 sind schon vorhanden")))
        << stored.join(u'\n').toStdString();
    std::vector<int> sorted = draws[1].numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(week36.contains(QStringLiteral("Zahlen: ") + person::rowText(sorted).trimmed()))
        << week36.toStdString();
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString() << "\n"
        << seen;

    // Österreich: the statistics over the whole shipped history, three frequencies and the pair the
    // partner analysis lists first, against a count of the shipped list.
    QString stats, partners;
    austrianEvening(QString(), stats, partners, log);
    const AustrianCount counted = countShippedAustrianDraws(QDate(1986, 9, 7), QDate(2026, 8, 16));
    EXPECT_TRUE(stats.contains(
        QStringLiteral("Basis: %1 Ziehungen von Runde 36/86 bis Runde 33/26").arg(counted.draws)))
        << counted.draws << "\n"
        << stats.toStdString();
    const std::map<int, int> listed = frequenciesListed(stats);
    ASSERT_EQ(listed.size(), 45u) << stats.toStdString();
    for (int n : {1, 23, 45}) EXPECT_EQ(listed.at(n), counted.frequency.at(n)) << n;
    static const QRegularExpression pair(QStringLiteral("(\\d+)/\\s*(\\d+) -- (\\d+) mal"));
    const auto first = pair.match(partners);
    ASSERT_TRUE(first.hasMatch()) << partners.toStdString();
    const std::pair<int, int> numbers{first.captured(1).toInt(), first.captured(2).toInt()};
    EXPECT_EQ(first.captured(3).toInt(), counted.pairs.at(numbers)) << numbers.first << "/" << numbers.second;
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString() << "\n"
        << log.str();
}
