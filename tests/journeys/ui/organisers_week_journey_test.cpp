// The week of a syndicate's organiser, from a fresh installation through the real windows: the
// syndicate and its members, the week's tips, slips and listings, the draw and its evaluation, the
// debit run, a payment and the members' statements, and a backup brought back after a file was
// damaged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "core/winpar.h"
#include "dtaus_reader.h"
#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"
#include "journeys/ui/performance_table_steps.h"
#include "journeys/ui/person_steps.h"
#include "journeys/ui/ticket_steps.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"
#include "tickets/records.h"

using namespace numaris;
using journey::click;
namespace person = journey::person;

namespace {

// The syndicate is ticket 2; ticket 1 is the one every install has.
const QString kSyndicate = QStringLiteral("2");

struct Member {
    QString name, bankCode, account;
    int shares;
    bool normal, vew;  // the game types of Lotto am Samstag taken part in
};
const Member kMembers[] = {
    {QStringLiteral("Anna Albers"), QStringLiteral("30050110"), QStringLiteral("987654"), 3, true, true},
    {QStringLiteral("Bernd Bauer"), QStringLiteral("37040044"), QStringLiteral("532013000"), 2, true, false},
    {QStringLiteral("Clara Conrad"), QStringLiteral("37050198"), QStringLiteral("1111111"), 5, false, true},
};
// Price of one share for one week: Normalspiel, Vollsystem, VEW-System.
const QStringList kSharePrices{QStringLiteral("1,25"), QStringLiteral("1,75"), QStringLiteral("1,15")};
const double kPriceCents[] = {125, 175, 115};
constexpr int kChargeWeeks = 13;

const QString kMenuSyndicates = QStringLiteral("Tipp-Gemeinschaften");

bool answerNumber(QWidget& w, const QString& number) {
    if (w.objectName() != QLatin1String("ScheinNummer")) return false;
    person::fill(w, QStringLiteral("ScheinFeld"), number);
    click(w, QStringLiteral("Ok"));
    return true;
}

bool answerJa(QWidget& w) {
    if (w.windowTitle() != QLatin1String("HINWEIS") || !journey::button(w, QStringLiteral("Ja")))
        return false;
    click(w, QStringLiteral("Ja"));
    return true;
}

QByteArray memberBytes(const journey::Install& install, int m) {
    return install.read(QStringLiteral("0000%1/LOSNAMEN.DAT").arg(kSyndicate))
        .mid(tickets::kMemberRecordLength * m, tickets::kMemberRecordLength);
}

tickets::MemberRecord storedMember(const journey::Install& install, int m) {
    return rt::recordFromBytes<tickets::MemberRecord>(memberBytes(install, m));
}

// The syndicate made through "Tipp-Gemeinschaft wechseln" with a new number, its data typed in,
// then its share prices.
void makeSyndicate(shell::ui::MainWindow& main, person::Log& log) {
    person::command(main, {kMenuSyndicates, QStringLiteral("Tipp-Gemeinschaft wechseln")}, log,
                    [&](QWidget& w) {
                        if (answerNumber(w, kSyndicate) || answerJa(w)) return true;
                        if (w.objectName() != QLatin1String("PersonalData")) return false;
                        const QStringList rows{QStringLiteral("TG Köln"),
                                               QStringLiteral("Domplatz 1"),
                                               QStringLiteral("D-"),
                                               QStringLiteral("50667"),
                                               QStringLiteral("Köln"),
                                               QStringLiteral("0221 123456"),
                                               QStringLiteral("Sparkasse KölnBonn"),
                                               QStringLiteral("37050198"),
                                               QStringLiteral("1234567"),
                                               QStringLiteral("10")};
                        for (int i = 0; i < rows.size(); ++i)
                            person::fill(w, QStringLiteral("PersDataFeld%1").arg(i), rows[i]);
                        person::fill(w, QStringLiteral("ChargeOptionFeld0"), QString::number(kChargeWeeks));
                        person::fill(w, QStringLiteral("ChargeOptionFeld1"), QStringLiteral("2"));
                        click(w, QStringLiteral("Ok"));
                        return true;
                    });
    person::command(main, {kMenuSyndicates, QStringLiteral("Anteilpreise für Tipp-Gemeinschaft festlegen")},
                    log, [&](QWidget& w) {
                        if (answerNumber(w, kSyndicate)) return true;
                        if (w.objectName() != QLatin1String("SystemParameterForm")) return false;
                        for (int i = 0; i < kSharePrices.size(); ++i)
                            person::fill(w, QStringLiteral("PriceInputField(%1)").arg(i), kSharePrices[i]);
                        log.note(QStringLiteral("  prices typed: %1, %2, %3")
                                     .arg(person::text(w, QStringLiteral("PriceInputField(0)")),
                                          person::text(w, QStringLiteral("PriceInputField(1)")),
                                          person::text(w, QStringLiteral("PriceInputField(2)"))));
                        click(w, QStringLiteral("Ok"));
                        return true;
                    });
}

// Member m (from 1) with address, bank data and shares; its period and games in the participation
// window behind the member dialog's summary.
void addMember(shell::ui::MainWindow& main, person::Log& log, int m, QString& summary) {
    const Member& k = kMembers[m - 1];
    int dialogs = 0;
    person::command(main, {kMenuSyndicates, QStringLiteral("Mitspieler aktuelle Tipp-Gemeinschaft ändern")},
                    log, [&](QWidget& w) {
                        if (answerNumber(w, QString::number(m)) || answerJa(w)) return true;
                        if (w.objectName() == QLatin1String("WeekInput")) {
                            person::setBox(w, QStringLiteral("PartnerOption(1)"));
                            person::setBox(w, QStringLiteral("PartnerOption(5)"), k.normal);
                            person::setBox(w, QStringLiteral("PartnerOption(7)"), k.vew);
                            log.note(QStringLiteral("  ticked:\n") + person::describe(w));
                            click(w, QStringLiteral("Ok"));
                            return true;
                        }
                        if (w.objectName() != QLatin1String("PersonalData")) return false;
                        if (++dialogs > 2) {
                            click(w, QStringLiteral("Abbrechen"));
                            return true;
                        }
                        const QStringList rows{k.name,
                                               QStringLiteral("Weg %1").arg(m),
                                               QStringLiteral("D-"),
                                               QStringLiteral("50667"),
                                               QStringLiteral("Köln"),
                                               QString(),
                                               QStringLiteral("Volksbank"),
                                               k.bankCode,
                                               k.account,
                                               QString::number(k.shares)};
                        auto* participation = w.findChild<QLabel*>(QStringLiteral("PartnershipData"));
                        if (dialogs == 1) {
                            for (int i = 0; i < rows.size(); ++i)
                                person::fill(w, QStringLiteral("PersDataFeld%1").arg(i), rows[i]);
                            journey::click(participation);
                        }
                        // Back from the participation window the summary names the games.
                        if (participation) summary = participation->text();
                        click(w, QStringLiteral("Ok"));
                        return true;
                    });
}

// The two tips of the grid: the first clicked into its cells, the second typed.
const int kGridTips[2][6] = {{3, 9, 17, 25, 38, 45}, {2, 4, 8, 16, 32, 44}};

bool answerGrid(QWidget& w, person::Log& log) {
    if (!journey::grid::isGrid(w)) return false;
    for (int n : kGridTips[0]) journey::grid::clickCell(w, n);
    log.note(QStringLiteral("  after the clicks: game ") + person::text(w, QStringLiteral("SpielFeld")) +
             QStringLiteral(", fields ") + journey::grid::fieldTexts(w, 6));
    QTest::mouseClick(journey::grid::field(w, QStringLiteral("ZahlFeld(0)")), Qt::LeftButton);
    for (int n : kGridTips[1]) {
        QTest::keyClicks(QApplication::focusWidget(), QString::number(n));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    log.note(QStringLiteral("  after typing: game ") + person::text(w, QStringLiteral("SpielFeld")) +
             QStringLiteral(", fields ") + journey::grid::fieldTexts(w, 6));
    click(w, QStringLiteral("Ok"));
    return true;
}

// The ticket's Superzahl, asked before the standard games are stored.
bool answerSuperzahl(QWidget& w) {
    if (w.objectName() != QLatin1String("Spiel77")) return false;
    person::fill(w, QStringLiteral("Spiel77Feld"), QStringLiteral("5"));
    click(w, QStringLiteral("Ok"));
    return true;
}

void enterGridTips(shell::ui::MainWindow& main, person::Log& log) {
    journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                               QStringLiteral("Normalspiel")});
    journey::waitActs();
    person::command(main, {QStringLiteral("Tippen"), journey::grid::standardGamesItem(main)}, log,
                    [&](QWidget& w) {
                        if (answerGrid(w, log) || answerSuperzahl(w)) return true;
                        return w.isModal() && journey::grid::answerOnTheWay(w);
                    });
}

// The draw of the week: six numbers, the Zusatzzahl and the Superzahl.
struct Draw {
    std::vector<int> numbers;
    int extra = 0, super = 0;
};

// Payouts of classes 1 to 7 as typed, and in cents.
const char* const kPayouts[] = {"8000000", "500000", "50000", "1000", "300", "100", "10"};

// The win class of a six-number tip in `d` (1 to 7, 0 for none), with the ticket's Superzahl.
int winClass(const std::vector<int>& tip, const Draw& d, int ticketSuper) {
    int hits = 0;
    for (int n : tip) hits += std::count(d.numbers.begin(), d.numbers.end(), n);
    const bool extra = std::count(tip.begin(), tip.end(), d.extra) > 0;
    if (hits == 6) return ticketSuper == d.super ? 1 : 2;
    if (hits == 5) return extra ? 3 : 4;
    if (hits == 4) return 5;
    if (hits == 3) return extra ? 6 : 7;
    return 0;
}

// The VEW 12 of nine numbers: each of its twelve rows takes the numbers at the places marked 1,
// the places counted from the right (the last character is the lowest number).
const char* const kVew12Rows[12] = {"000111111", "011011011", "011100111", "101001111",
                                    "101110110", "101111001", "110011110", "110101101",
                                    "110110011", "111010101", "111101010", "011111100"};

std::vector<int> vewNumbers(const generation::TicketWeekRecord& r) {
    std::vector<int> numbers;
    for (int p = 0; p < r.NumbersPerTip; ++p) numbers.push_back(uint8_t(r.Rows[p]));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<std::vector<int>> vewRows(const std::vector<int>& numbers) {
    std::vector<std::vector<int>> rows;
    for (const char* pattern : kVew12Rows) {
        std::vector<int> row;
        for (size_t p = 0; p < numbers.size(); ++p)
            if (pattern[numbers.size() - 1 - p] == '1') row.push_back(numbers[p]);
        rows.push_back(row);
    }
    return rows;
}

// The week's draw: three numbers of the first game, those the VEW does not hold first, and as many
// of the VEW's own as make three of its nine drawn; a further one of the VEW as the Zusatzzahl. The
// first game and the VEW's rows win in the lower classes, and no row can reach six.
Draw drawFor(const std::vector<int>& first, const std::vector<int>& vew) {
    const auto in = [](const std::vector<int>& v, int n) { return std::count(v.begin(), v.end(), n) > 0; };
    Draw d;
    std::vector<int> vewOnly, firstOnly, shared;
    for (int n : vew)
        if (!in(first, n)) vewOnly.push_back(n);
    for (int n : first) (in(vew, n) ? shared : firstOnly).push_back(n);
    // The generated games may share more than three numbers with the VEW.
    std::vector<int> ofFirst(firstOnly.begin(), firstOnly.begin() + std::min<size_t>(3, firstOnly.size()));
    for (size_t i = 0; ofFirst.size() < 3 && i < shared.size(); ++i) ofFirst.push_back(shared[i]);
    int vewDrawn = 0;
    for (int n : ofFirst) {
        d.numbers.push_back(n);
        vewDrawn += in(vew, n) ? 1 : 0;
    }
    for (size_t i = 0; vewDrawn < 3 && i < vewOnly.size(); ++i, ++vewDrawn) d.numbers.push_back(vewOnly[i]);
    for (int n = 1; d.numbers.size() < 6; ++n)
        if (!in(vew, n) && !in(first, n) && !in(d.numbers, n)) d.numbers.push_back(n);
    d.extra = 0;
    for (int n : vewOnly)
        if (!in(d.numbers, n)) {
            d.extra = n;
            break;
        }
    for (int n = 1; d.extra == 0 || in(d.numbers, d.extra); ++n) d.extra = n;
    return d;
}

// A mark as the slip printer's port got it: its line (1/180 inch below the slip's first line),
// its place (1/60 inch from the head's left end) and its text.
struct SlipMark {
    int line = 0, units = 0;
    QByteArray text;
};

// The marks of each slip of the port's bytes, read as an Epson-like 24-pin printer reads them:
// ESC "3" n sets the line feed to n/180 inch, LF goes down by it, ESC "J"/"j" n feeds n/180 inch
// down or up, ESC "$" nL nH puts the head at nL + 256 nH, and the printable bytes up to the next
// control are the mark; a form feed ends the slip.
std::vector<std::vector<SlipMark>> slipMarks(const QByteArray& port) {
    std::vector<std::vector<SlipMark>> slips(1);
    int spacing = 30, line = 0;
    SlipMark* open = nullptr;
    for (qsizetype i = 0; i < port.size(); ++i) {
        const uint8_t b = uint8_t(port[i]);
        if (b == 0x1b && i + 1 < port.size()) {
            open = nullptr;
            const char code = port[++i];
            const auto arg = [&] { return i + 1 < port.size() ? int(uint8_t(port[++i])) : 0; };
            switch (code) {
                case '3':
                    spacing = arg();
                    break;
                case 'J':
                    line += arg();
                    break;
                case 'j':
                    line -= arg();
                    break;
                case '$': {
                    const int low = arg();
                    slips.back().push_back({line, low + 256 * arg(), {}});
                    open = &slips.back().back();
                    break;
                }
                case '!':
                case 'U':
                case 'C':
                    arg();
                    break;
                default:  // "@", "2", "6", "8": no argument
                    break;
            }
        } else if (b == '\n') {
            open = nullptr;
            line += spacing;
        } else if (b == '\f') {
            open = nullptr;
            slips.emplace_back();
            line = 0;
        } else if (b == '\r') {
            open = nullptr;
        } else if (open) {
            open->text += char(b);
        }
    }
    if (slips.back().empty()) slips.pop_back();
    return slips;
}

// The marks of a slip that print something, by line from the top.
std::map<int, std::vector<SlipMark>> markLines(const std::vector<SlipMark>& slip) {
    std::map<int, std::vector<SlipMark>> lines;
    for (const SlipMark& m : slip)
        if (!m.text.trimmed().isEmpty()) lines[m.line].push_back(m);
    return lines;
}

// Where the Nordrhein-Westfalen slip wants the mark of number n in a game's line, in 1/60 inch:
// the numbers 1 to 49 stand in one line 0.3 cm apart from the slip's base offset; from number 10
// on a port printer's head is set back 0.01 cm for each full ten.
int slipUnitsOf(int n, double baseCm) {
    const double cm = baseCm + 0.3 * (n - 1) - 0.01 * (n / 10);
    return int(std::lround(cm / 2.54 * 60));
}

// Whether the marks of a slip's line are those of `numbers`, each an "X" at its place (within a
// unit, the printer's rounding).
::testing::AssertionResult lineMarks(std::vector<SlipMark> marks, const std::vector<int>& numbers,
                                     double baseCm) {
    std::sort(marks.begin(), marks.end(),
              [](const SlipMark& a, const SlipMark& b) { return a.units < b.units; });
    QStringList seen, wanted;
    for (const SlipMark& m : marks) seen << QString::number(m.units) + QString::fromLatin1(m.text);
    for (int n : numbers) wanted << QString::number(slipUnitsOf(n, baseCm)) + u'X';
    bool same = marks.size() == numbers.size();
    for (size_t i = 0; same && i < marks.size(); ++i)
        same = marks[i].text == "X" && std::abs(marks[i].units - slipUnitsOf(numbers[i], baseCm)) <= 1;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "marks " << seen.join(u' ').toStdString() << ", wanted " << wanted.join(u' ').toStdString();
}

// The comparison of this week for all tickets and game types: its draw typed into the grid, its
// payouts into the payout form, the result to the printer.
void compareWeek(shell::ui::MainWindow& main, person::Log& log, const Draw& d) {
    bool gridShown = false;
    person::command(
        main, {QStringLiteral("Auswerten"), QStringLiteral("..., für alle Scheine/Systeme")}, log,
        [&](QWidget& w) {
            if (!w.isModal()) {
                if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                return true;
            }
            const QString title = w.windowTitle();
            if (title.startsWith(QStringLiteral("Parametereingabe")) &&
                title.contains(QStringLiteral("Ziehungsvergleich"))) {
                person::fill(w, QStringLiteral("WeekFeld(0)"), QStringLiteral("53/26"));
                // Every ticket and game type of the week, to the printer only.
                journey::ticket::tick(w, QStringLiteral("Alle Scheine bearbeiten"));
                journey::ticket::tick(w, QStringLiteral("Alle Systeme bearbeiten"));
                person::setBox(w, QStringLiteral("Ausgabe auf Drucker"));
                person::setBox(w, QStringLiteral("Ausgabe auf Bildschirm"), false);
                journey::ticket::tick(w, QStringLiteral("Gewinnquotenabfrage"));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (journey::grid::isGrid(w)) {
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
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.objectName() == QLatin1String("QuotenForm")) {
                for (int i = 0; i < 7; ++i)
                    person::fill(w, QStringLiteral("QuotenAFeld(%1)").arg(i),
                                 QString::fromLatin1(kPayouts[i]));
                log.note(QStringLiteral("  payouts typed:\n") + person::describe(w));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (w.objectName() == QLatin1String("CompareOptions")) {
                log.note(QStringLiteral("  compare options:\n") + person::describe(w));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (title.startsWith(QStringLiteral("Gewinnübersicht"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

// "Spielquoten abfragen" ticked in the system parameters: the comparison asks for the payouts.
void askForPayouts(shell::ui::MainWindow& main, person::Log& log) {
    person::command(
        main, {QStringLiteral("Einstellungen"), QStringLiteral("Systemparameter")}, log, [&](QWidget& w) {
            auto* tabs = w.findChild<QTabBar*>();
            if (!tabs) return false;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).remove(u'&') == QLatin1String("Parameter"))
                    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
            person::setBox(w, QStringLiteral("Sysparamscontrol(8)"));
            person::setBox(w, QStringLiteral("Sysparamscontrol(9)"));  // slip printing
            click(w.findChild<QPushButton*>(QStringLiteral("OkButton")));
            return true;
        });
}

// A listing of the menu `path` to the printer only, its dialog's other windows answered on the way.
void printListing(shell::ui::MainWindow& main, person::Log& log, const QStringList& path,
                  const QString& number = {}) {
    person::command(
        main, path, log,
        [&](QWidget& w) {
            if (!w.isModal()) {
                if (journey::waitingAtPage(w)) click(w, QStringLiteral("Weiter"));
                return true;
            }
            if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe")) ||
                w.objectName() == QLatin1String("ScheinNummer")) {
                if (!number.isEmpty() && w.objectName() == QLatin1String("ScheinNummer"))
                    person::fill(w, QStringLiteral("ScheinFeld"), number);
                if (journey::button(w, QStringLiteral("Ausgabe auf Drucker"))) {
                    person::setBox(w, QStringLiteral("Ausgabe auf Drucker"));
                    person::setBox(w, QStringLiteral("Ausgabe auf Bildschirm"), false);
                }
                click(w, QStringLiteral("Ok"));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

// The VEW system the game menu offers first, stored for this week through the run dialog.
void storeVewSystem(shell::ui::MainWindow& main, person::Log& log) {
    journey::chooseVewSystem(main);
    person::generate(main, log, {});
}

// The week's slips to the slip printer, a STAR on LPT2 whose port is a file.
void printSlips(shell::ui::MainWindow& main, person::Log& log) {
    person::command(main, {QStringLiteral("Einstellungen"), QStringLiteral("Spielscheindrucker")}, log,
                    [&](QWidget& w) {
                        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstPrinters"));
                        if (!list) return false;
                        const QList<QListWidgetItem*> found =
                            list->findItems(QStringLiteral("STAR (24 Nadeln)"), Qt::MatchExactly);
                        if (found.isEmpty()) return false;
                        list->scrollToItem(found.first());
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                          list->visualItemRect(found.first()).center());
                        click(w, QStringLiteral("LPT2:"));
                        click(w, QStringLiteral("Ok"));
                        return true;
                    });
    person::command(
        main, {QStringLiteral("Drucken"), QStringLiteral("Drucken Generierte Spiele")}, log,
        [&](QWidget& w) {
            if (!w.isModal()) return true;
            const QString shown = journey::shownText(w);
            if (shown.contains(QStringLiteral("Superzah&l"))) {
                for (QLineEdit* e : w.findChildren<QLineEdit*>())
                    if (e->isVisible()) {
                        person::fill(w, e->objectName(), QStringLiteral("7"));
                        break;
                    }
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (shown.contains(QStringLiteral("einlegen"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (shown.contains(QStringLiteral("In Ordnung?"))) {
                click(w, QStringLiteral("Ja"));
                return true;
            }
            if (w.windowTitle().startsWith(QStringLiteral("Parametereingabe"))) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

// The debit run of the syndicate, with its protocol; the file stays in the data folder.
void debitRun(shell::ui::MainWindow& main, person::Log& log, QString& kept) {
    person::command(
        main,
        {kMenuSyndicates, QStringLiteral("Zahlungsverkehr für Tipp-Gemeinschaften"),
         QStringLiteral("Beiträge einziehen (Lastschrift)")},
        log,
        [&](QWidget& w) {
            if (!w.isModal()) return true;
            if (answerNumber(w, kSyndicate)) return true;
            const QString text = journey::shownText(w);
            if (text.contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Ja"));
                return true;
            }
            if (text.contains(QStringLiteral("DTAUS1"))) kept = text;
            if (text.contains(QStringLiteral("einlegen")) || text.contains(QStringLiteral("Diskette"))) {
                click(w, QStringLiteral("Abbrechen"));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

// The payment of member 1 booked.
void bookPayment(shell::ui::MainWindow& main, person::Log& log, QString& dialog) {
    int numbers = 0;
    person::command(
        main,
        {kMenuSyndicates, QStringLiteral("Zahlungsverkehr für Tipp-Gemeinschaften"),
         QStringLiteral("Zahlungseingänge verbuchen")},
        log,
        [&](QWidget& w) {
            if (!w.isModal()) return true;
            if (answerNumber(w, ++numbers == 1 ? kSyndicate : QStringLiteral("1"))) return true;
            if (w.windowTitle().contains(QStringLiteral("für Mitspieler"))) {
                dialog = w.windowTitle() + u'\n' + journey::shownText(w);
                click(w, QStringLiteral("Zahlungseing."));
                return true;
            }
            return person::answerFreshInstall(w);
        },
        {}, 30000);
}

// The saving of the data folder into `target`.
void backUp(shell::ui::MainWindow& main, person::Log& log, const QString& target, QString& saved) {
    person::command(main, {QStringLiteral("Backup"), QStringLiteral("Sichern")}, log, [&](QWidget& w) {
        if (w.windowTitle() == QStringLiteral("Zielverzeichnis auswählen")) {
            person::fill(w, QStringLiteral("txtPath"), target);
            click(w, QStringLiteral("Ok"));
            return true;
        }
        if (w.windowTitle() == QLatin1String("HINWEIS")) {
            saved = journey::shownText(w);
            click(w, QStringLiteral("Ok"));
            return true;
        }
        return false;
    });
}

void restore(shell::ui::MainWindow& main, person::Log& log, QString& restored) {
    person::command(main, {QStringLiteral("Backup"), QStringLiteral("Restaurieren")}, log, [&](QWidget& w) {
        if (w.windowTitle().endsWith(QStringLiteral("verzeichnis auswählen"))) {
            click(w, QStringLiteral("Ok"));
            return true;
        }
        if (w.windowTitle() == QLatin1String("HINWEIS")) {
            restored += journey::shownText(w) + u'\n';
            click(w, journey::button(w, QStringLiteral("Ja")) ? QStringLiteral("Ja") : QStringLiteral("Ok"));
            return true;
        }
        return false;
    });
}

}  // namespace

TEST(Journey, OrganisersWeek) {
    journey::Install install;
    person::Log log;
    QStringList summaries, reopened;
    QString kept, paymentDialog;
    QByteArray slips, historyBefore, historyAfter;
    QMap<QString, QString> before;
    QString comparison, tipList, vewList, performance, statement, statements, saved, restored, question;
    QTemporaryDir medium;
    std::vector<generation::TicketWeekRecord> weeks, stored;
    Draw draw;
    generation::TicketWeekRecord vew{};
    int ticketSuper = -1;
    install.run(
        [&](shell::ui::MainWindow& main) {
            askForPayouts(main, log);
            makeSyndicate(main, log);
            for (int m = 1; m <= 3; ++m) {
                QString summary;
                addMember(main, log, m, summary);
                summaries << summary;
            }
            // Opened again, each member shows the games it takes part in.
            for (int m = 1; m <= 3; ++m)
                person::command(
                    main, {kMenuSyndicates, QStringLiteral("Mitspieler aktuelle Tipp-Gemeinschaft ändern")},
                    log, [&](QWidget& w) {
                        if (answerNumber(w, QString::number(m))) return true;
                        if (w.objectName() != QLatin1String("PersonalData")) return false;
                        auto* participation = w.findChild<QLabel*>(QStringLiteral("PartnershipData"));
                        reopened << (participation ? participation->text() : QString());
                        click(w, QStringLiteral("Abbrechen"));
                        return true;
                    });
            enterGridTips(main, log);
            // Six games generated with the two of the grid for this week, the filter changed once on
            // the way.
            person::generate(
                main, log,
                {.item = QStringLiteral("..., mit Standardspielen"), .runs = 6, .throughFilter = true},
                &question);
            weeks = journey::ticket::storedWeeks(install.dataFolder());
            ASSERT_EQ(weeks.size(), 1u) << log.str();
            // The ticket's Superzahl is the last digit of its Losnummer; the draw's is the same.
            ASSERT_EQ(weeks[0].ThirdMarker, 12345) << "the ticket has a Losnummer";
            ticketSuper = int(std::llround(double(weeks[0].Factor3)) % 10);
            storeVewSystem(main, log);
            for (const generation::TicketWeekRecord& r : journey::ticket::storedWeeks(install.dataFolder()))
                if (QByteArray(r.GameTypeCode, 3) == "VEW") vew = r;
            ASSERT_EQ(QByteArray(vew.GameTypeCode, 3), QByteArray("VEW")) << log.str();
            ASSERT_EQ(vew.NumbersPerTip, 9) << "the VEW 12 of nine numbers";
            ASSERT_EQ(vew.SystemNumber, 12);
            draw = drawFor(person::gamesOf(weeks[0]).at(0), vewNumbers(vew));
            draw.super = ticketSuper;
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();

            printSlips(main, log);
            slips = install.read(QStringLiteral("LPT2.PRN"));
            before = person::pdfsOf(install);
            printListing(main, log,
                         {QStringLiteral("Auswerten"), QStringLiteral("Spiel- und Ziehungslisten"),
                          QStringLiteral("Spieleliste, generierte Spiele")});
            tipList = person::newPdfText(install, before);
            journey::chooseVewSystem(main);
            before = person::pdfsOf(install);
            printListing(main, log,
                         {QStringLiteral("Auswerten"), QStringLiteral("Spiel- und Ziehungslisten"),
                          QStringLiteral("Spieleliste, generierte Spiele")});
            vewList = person::newPdfText(install, before);
            before = person::pdfsOf(install);
            journey::listPerformanceTableToScreenAndPrinter(main);
            performance = person::newPdfText(install, before);
            journey::chooseMenu(main, {QStringLiteral("Spielform"), QStringLiteral("Lotto am Samstag"),
                                       QStringLiteral("Normalspiel")});
            journey::waitActs();

            before = person::pdfsOf(install);
            historyBefore = install.read(QStringLiteral("LO49HISS.GER"));
            compareWeek(main, log, draw);
            comparison = person::newPdfText(install, before);
            historyAfter = install.read(QStringLiteral("LO49HISS.GER"));
            debitRun(main, log, kept);
            bookPayment(main, log, paymentDialog);

            before = person::pdfsOf(install);
            printListing(main, log, {kMenuSyndicates, QStringLiteral("Mitspieler Tipp-Gemeinschaft listen")});
            statement = person::newPdfText(install, before);
            // The statements of the syndicate's members, the syndicate chosen by its number.
            before = person::pdfsOf(install);
            printListing(main, log, {kMenuSyndicates, QStringLiteral("Mitspieler Tipp-Gemeinschaft listen")},
                         kSyndicate);
            statements = person::newPdfText(install, before);
            stored = journey::ticket::storedWeeks(install.dataFolder());
            backUp(main, log, medium.path() + u'/', saved);
        },
        120);
    const std::string seen = log.str();

    // The syndicate: its data, shares, charge period and share prices as typed.
    const QByteArray header = install.read(QStringLiteral("0000%1/LOSNAMEN.DAT").arg(kSyndicate));
    ASSERT_GE(header.size(), 4 * tickets::kMemberRecordLength) << seen;
    const auto h = rt::recordFromBytes<tickets::SyndicateHeader>(header.left(tickets::kMemberRecordLength));
    EXPECT_EQ(h.TotalShares, 10);
    EXPECT_EQ(h.ChargePeriodWeeks, kChargeWeeks);
    EXPECT_EQ(h.ChargeLeadWeeks, 2);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(h.SharePriceCents[t], kPriceCents[t]) << t;

    // Each member with address, bank data and shares.
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        const Member& k = kMembers[m - 1];
        const tickets::MemberRecord r = storedMember(install, m);
        EXPECT_EQ(rt::getFixed(r.Name).trimmed(), k.name);
        EXPECT_EQ(rt::getFixed(r.BankCode).trimmed(), k.bankCode);
        EXPECT_EQ(rt::getFixed(r.Account).trimmed(), k.account);
        EXPECT_EQ(r.Shares, k.shares);
        EXPECT_TRUE(statement.contains(QStringLiteral("Anteile: %1.").arg(k.shares)))
            << statement.toStdString();
        EXPECT_TRUE(statement.contains(QStringLiteral("BLZ: %1, Konto-Nr.: %2").arg(k.bankCode, k.account)));
    }

    // Each member takes part in the games ticked, as the dialog showed and the record keeps.
    ASSERT_EQ(summaries.size(), 3) << seen;
    ASSERT_EQ(reopened.size(), 3) << seen;
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        const Member& k = kMembers[m - 1];
        EXPECT_TRUE(summaries[m - 1].contains(QStringLiteral("Teilnahme an: LOTTO AM SAMSTAG")))
            << summaries[m - 1].toStdString();
        EXPECT_TRUE(summaries[m - 1].contains(QStringLiteral("Mitspielzeitraum: 53/26 bis 12/27")))
            << summaries[m - 1].toStdString();
        EXPECT_EQ(reopened[m - 1], summaries[m - 1]) << "the participation is kept";
        const tickets::MemberRecord r = storedMember(install, m);
        EXPECT_NE(r.Lotteries[0], 0);
        EXPECT_EQ(r.Takes[tickets::matrixIndex(1, 1)] != 0, k.normal);
        EXPECT_EQ(r.Takes[tickets::matrixIndex(3, 1)] != 0, k.vew);
    }

    // The grid's two tips are the ticket's standard games.
    const QByteArray standard = install.read(QStringLiteral("0000%1/LD49STDS.GER").arg(kSyndicate));
    EXPECT_EQ(standard.mid(2, 3), QByteArray::fromHex("010100")) << seen;
    EXPECT_EQ(standard.mid(22, 12), QByteArray::fromHex("030911192"
                                                        "62d0204081020"
                                                        "2c"));

    // Six games for this week, each listed in the tip listing.
    ASSERT_EQ(weeks.size(), 1u);
    EXPECT_EQ(QByteArray(weeks[0].WeekText, 2) + QByteArray(weeks[0].YearText, 2), QByteArray("5326"));
    const std::vector<std::vector<int>> games = person::gamesOf(weeks[0]);
    EXPECT_EQ(games.size(), 6u);
    for (size_t g = 0; g < games.size(); ++g)
        EXPECT_TRUE(tipList.simplified().contains(
            (QStringLiteral("Spiel %1: ").arg(g + 1) + person::rowText(games[g]).trimmed()).simplified()))
            << g << "\n"
            << tipList.toStdString();
    // The VEW's listing: its nine numbers as the week's one system.
    EXPECT_TRUE(vewList.contains(QStringLiteral("Lotto am Samstag (System VEW 12)")))
        << vewList.toStdString();
    EXPECT_TRUE(vewList.simplified().contains(QStringLiteral("Spiel 1: ") +
                                              person::rowText(vewNumbers(vew)).trimmed()))
        << vewList.toStdString();
    EXPECT_TRUE(performance.contains(QStringLiteral("Leistungstabelle Vollsystem '6 aus 7'")))
        << performance.toStdString();

    // The evaluation over both tickets and every game type: a page for the week's games, one for
    // the VEW, then the week's overview.
    QString normalPage, vewPage, overviewPage;
    for (const QString& page : comparison.split(u'\f')) {
        if (page.contains(QStringLiteral("(System VEW 12)")))
            vewPage += page;
        else if (page.contains(QStringLiteral("(Normalspiel)")))
            normalPage += page;
        else if (page.contains(QStringLiteral("Gewinnübersicht")))
            overviewPage += page;
    }
    EXPECT_FALSE(vewPage.isEmpty()) << "the VEW is evaluated\n" << comparison.toStdString();
    EXPECT_TRUE(overviewPage.contains(QStringLiteral("Ergebnisse von 2 Spielscheinen analysiert")))
        << comparison.toStdString();
    // A game's or system's line: its numbers and its hits ("(3+Z)").
    const auto hitLine = [&](int g, const std::vector<int>& numbers) {
        int hits = 0;
        for (int n : numbers) hits += std::count(draw.numbers.begin(), draw.numbers.end(), n);
        const bool extra = std::count(numbers.begin(), numbers.end(), draw.extra) > 0;
        return (QStringLiteral("Spiel %1: ").arg(g, 3) + person::rowText(numbers).trimmed() +
                QStringLiteral(" (%1%2%3)")
                    .arg(hits)
                    .arg(extra ? QStringLiteral("+Z") : QString())
                    .arg(hits == 6 ? QStringLiteral("+S") : QString()))
            .simplified();
    };
    // Each game's hits, every class count and the win sum as counted here.
    std::map<int, int> classes;
    int64_t wins = 0;
    for (size_t g = 0; g < games.size(); ++g) {
        const QString line = hitLine(int(g + 1), games[g]);
        EXPECT_TRUE(normalPage.simplified().contains(line)) << line.toStdString() << "\n"
                                                            << normalPage.toStdString();
        if (const int k = winClass(games[g], draw, ticketSuper)) {
            ++classes[k];
            wins += QByteArray(kPayouts[k - 1]).toLongLong();
        }
    }
    EXPECT_FALSE(classes.empty());
    EXPECT_EQ(person::classCountsListed(normalPage), classes) << normalPage.toStdString();
    EXPECT_TRUE(normalPage.simplified().contains(QStringLiteral("Gewinnsumme = ") + person::money(wins) +
                                                 QStringLiteral(" DM")))
        << person::money(wins).toStdString() << "\n"
        << normalPage.toStdString();
    // The VEW: its nine numbers with their hits, the classes of its twelve rows and their win sum.
    const std::vector<int> vewSet = vewNumbers(vew);
    // Its line breaks before the hits when the class counts stand beside it.
    const QString vewLine = hitLine(1, vewSet);
    const qsizetype hitsAt = vewLine.lastIndexOf(QStringLiteral(" ("));
    EXPECT_TRUE(vewPage.simplified().contains(vewLine.left(hitsAt)) &&
                vewPage.simplified().contains(vewLine.mid(hitsAt)))
        << vewLine.toStdString() << "\n"
        << vewPage.toStdString();
    std::map<int, int> vewClasses;
    int64_t vewWins = 0;
    for (const std::vector<int>& row : vewRows(vewSet))
        if (const int k = winClass(row, draw, ticketSuper)) {
            ++vewClasses[k];
            vewWins += QByteArray(kPayouts[k - 1]).toLongLong();
        }
    // Three of its numbers are drawn: at least two of its rows hold all three.
    int vewWinRows = 0;
    for (const auto& [k, count] : vewClasses) vewWinRows += count;
    EXPECT_GE(vewWinRows, 2);
    EXPECT_EQ(person::classCountsListed(vewPage), vewClasses) << vewPage.toStdString();
    EXPECT_TRUE(vewPage.simplified().contains(QStringLiteral("Gewinnsumme = ") + person::money(vewWins) +
                                              QStringLiteral(" DM")))
        << person::money(vewWins).toStdString() << "\n"
        << vewPage.toStdString();
    EXPECT_TRUE(overviewPage.simplified().contains(QStringLiteral("Gewinnsumme = ") +
                                                   person::money(wins + vewWins) + QStringLiteral(" DM")))
        << overviewPage.toStdString();

    // The entered draw is in the history.
    EXPECT_GT(historyAfter.size(), historyBefore.size()) << "the draw of 53/26 is stored";

    // The slips on the slip printer's port: one with the week's games, one with the VEW. Each game
    // takes a line of its own, 5.1 mm below the one before, its numbers marked where the slip wants
    // them from the base offset stored for the slip (and, for a system, the system offset).
    EXPECT_EQ(slips.count("\f\r"), 2) << slips.size() << "\n" << seen;
    const auto winPar = rt::recordFromBytes<core::WinParRecord>(install.read(QStringLiteral("WINPAR.DAT")));
    ASSERT_EQ(winPar.SlipResolution, 180) << "a 24-pin printer";
    const int pitch = int(5.1 / 25.4 * winPar.SlipResolution);
    const double baseCm = winPar.SlipOffset1 / 100.0;
    const double systemCm = baseCm + (winPar.SlipOffset5Marker == 12121 ? winPar.SlipOffset5 / 100.0 : 0.0);
    const std::vector<std::vector<SlipMark>> printed = slipMarks(slips);
    ASSERT_EQ(printed.size(), 2u) << slips.toHex(' ').toStdString();
    const std::map<int, std::vector<SlipMark>> normalLines = markLines(printed[0]);
    ASSERT_GE(normalLines.size(), games.size()) << slips.toHex(' ').toStdString();
    auto at = normalLines.begin();
    const int firstLine = at->first;
    for (size_t g = 0; g < games.size(); ++g, ++at) {
        SCOPED_TRACE(g + 1);
        EXPECT_EQ(at->first, firstLine + int(g) * pitch);
        std::vector<int> sorted = games[g];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(lineMarks(at->second, sorted, baseCm));
    }
    // The VEW: its nine numbers in the first line, the system's mark in the line below it (the first
    // VEW of the slip's system column: column 25).
    const std::map<int, std::vector<SlipMark>> vewLines = markLines(printed[1]);
    ASSERT_GE(vewLines.size(), 2u) << slips.toHex(' ').toStdString();
    EXPECT_TRUE(lineMarks(vewLines.begin()->second, vewNumbers(vew), systemCm));
    EXPECT_EQ(std::next(vewLines.begin())->first, vewLines.begin()->first + pitch);
    EXPECT_TRUE(lineMarks(std::next(vewLines.begin())->second, {25}, systemCm));

    // The debit run: each member's amount is its shares times the prices of its games for the
    // charge period, rounded to whole units after each game.
    const test::DtausRead file = test::readDtaus(install.read(QStringLiteral("DTAUS1.0000") + kSyndicate));
    EXPECT_TRUE(file.ok()) << file.errors.join(u'\n').toStdString() << "\n" << kept.toStdString();
    EXPECT_EQ(file.order, QStringLiteral("LK"));
    ASSERT_EQ(file.payments.size(), 3u) << seen;
    const auto feeOf = [](const Member& k) {
        double fee = 0;
        if (k.normal) fee = std::nearbyint(fee + k.shares * kPriceCents[0] / 100.0 * kChargeWeeks);
        if (k.vew) fee = std::nearbyint(fee + k.shares * kPriceCents[2] / 100.0 * kChargeWeeks);
        return fee;
    };
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        const Member& k = kMembers[m - 1];
        const double fee = feeOf(k);
        const test::DtausPaymentRead& pay = file.payments[size_t(m - 1)];
        EXPECT_EQ(pay.cents, int64_t(fee) * 100);
        EXPECT_EQ(pay.bankCode, k.bankCode);
        EXPECT_EQ(pay.account.toLongLong(), k.account.toLongLong());
        EXPECT_EQ(storedMember(install, m).ChargeCents, m == 1 ? 0 : int64_t(fee) * 100) << "member 1 paid";
    }
    EXPECT_TRUE(paymentDialog.contains(QStringLiteral("Mitspieler 1/"))) << paymentDialog.toStdString();

    // Each member's statement: name and bank, shares, period and bank mode, the charge still open
    // (member 1 paid it), and the games taken part in with their price for one week.
    EXPECT_TRUE(statements.contains(QStringLiteral("Mitspieler-Daten"))) << statements.toStdString();
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(m);
        const Member& k = kMembers[m - 1];
        const qsizetype from = statements.indexOf(k.name);
        ASSERT_GE(from, 0) << statements.toStdString();
        const qsizetype to = m < 3 ? statements.indexOf(kMembers[m].name, from) : statements.size();
        const QString block = statements.mid(from, to - from).simplified();
        QString base =
            QStringLiteral("Anteile: %1. Mitspielzeitraum: 53/26 bis 12/27. Bank-Einzug.").arg(k.shares);
        if (m != 1)
            base += QStringLiteral(" Offene Zahlung: ") + person::money(int64_t(feeOf(k))) +
                    QStringLiteral(" DM");
        EXPECT_TRUE(block.contains(QStringLiteral("BLZ: %1, Konto-Nr.: %2").arg(k.bankCode, k.account)))
            << block.toStdString();
        EXPECT_TRUE(block.contains(base)) << base.toStdString() << "\n" << block.toStdString();
        EXPECT_EQ(block.contains(QStringLiteral("Offene Zahlung")), m != 1) << block.toStdString();
        QStringList taken;
        double week = 0;
        if (k.normal) {
            taken << QStringLiteral("Normalspiel");
            week += kPriceCents[0];
        }
        if (k.vew) {
            taken << QStringLiteral("System VEW");
            week += kPriceCents[2];
        }
        const QString games =
            QStringLiteral("LOTTO AM SAMSTAG | ") + taken.join(QStringLiteral(", ")) + QStringLiteral(" (") +
            QLocale(QLocale::German).toString(k.shares * week / 100, 'f', 2) + QStringLiteral(" DM)");
        EXPECT_TRUE(block.contains(games)) << games.toStdString() << "\n" << block.toStdString();
    }

    // A damaged member file, the restore from the backup, and after the restart all is as before.
    EXPECT_TRUE(saved.contains(QStringLiteral("Dateien wurden gesichert!"))) << saved.toStdString();
    QMap<QString, QByteArray> files;
    for (const QString& name : {QStringLiteral("LOSNAMEN.DAT"), QStringLiteral("00002/LOSNAMEN.DAT"),
                                QStringLiteral("00002/LD49STDS.GER")})
        files.insert(name, install.read(name));
    {
        QFile damaged(install.path(QStringLiteral("00002/LOSNAMEN.DAT")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(100, '\xff'));
    }
    install.run([&](shell::ui::MainWindow& main) { restore(main, log, restored); });
    EXPECT_TRUE(restored.contains(QStringLiteral("Bitte starten Sie das Programm neu")))
        << restored.toStdString();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_EQ(install.read(it.key()), it.value()) << it.key().toStdString();
    QStringList names;
    std::vector<generation::TicketWeekRecord> weeksAfter;
    install.run([&](shell::ui::MainWindow& main) {
        for (int m = 1; m <= 3; ++m)
            person::command(main,
                            {kMenuSyndicates, QStringLiteral("Mitspieler aktuelle Tipp-Gemeinschaft ändern")},
                            log, [&](QWidget& w) {
                                if (answerNumber(w, QString::number(m))) return true;
                                if (w.objectName() != QLatin1String("PersonalData")) return false;
                                names << person::text(w, QStringLiteral("PersDataFeld0")) + u'/' +
                                             person::text(w, QStringLiteral("PersDataFeld9"));
                                click(w, QStringLiteral("Abbrechen"));
                                return true;
                            });
        weeksAfter = journey::ticket::storedWeeks(install.dataFolder());
    });
    EXPECT_EQ(names, QStringList({QStringLiteral("Anna Albers/3"), QStringLiteral("Bernd Bauer/2"),
                                  QStringLiteral("Clara Conrad/5")}))
        << log.str();
    // The week's games and its VEW system.
    ASSERT_EQ(stored.size(), 2u) << seen;
    const auto rowsOf = [](const std::vector<generation::TicketWeekRecord>& records) {
        std::map<QByteArray, QByteArray> byType;
        for (const auto& r : records)
            byType[QByteArray(r.GameTypeCode, 3)] = QByteArray(r.Rows, sizeof r.Rows);
        return byType;
    };
    EXPECT_EQ(rowsOf(stored).count("VEW"), 1u);
    EXPECT_EQ(rowsOf(weeksAfter), rowsOf(stored));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString() << "\n"
        << log.str();
}
