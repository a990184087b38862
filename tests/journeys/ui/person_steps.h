#pragma once
// What the long journeys share: a log of every window the person met, a command run from the menu
// with one answer for every window on its way, and small acts on fields and boxes by name.
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "generation/ticket_week_record.h"
#include "journeys/ui/driver.h"

class QWidget;

namespace numaris::journey::person {

// A window as the log keeps it: title, name, and each shown field, box and button with its text.
QString describe(QWidget& w);

// The windows met on the way, in order.
struct Log {
    QStringList lines;
    void add(QWidget& w, const QString& step);
    void note(const QString& line) { lines << line; }
    std::string str() const;
};

// Chooses the menu item `path` and serves each window on the way with `answer`, which returns false
// for a window it does not expect (logged with its fields, then closed as unexpected). Waits until
// no modal window is left and `done` holds (or a window came that nobody expected); false when that
// did not come within `ms`.
bool command(shell::ui::MainWindow& main, const QStringList& path, Log& log,
             std::function<bool(QWidget&)> answer, std::function<bool()> done = {}, int ms = 20000);

// Clicks into the line edit `name` of `w`, clears it and types `text`; false when there is none.
bool fill(QWidget& w, const QString& name, const QString& text);
// Sets the check box or radio button `name` (object name or caption) of `w` to `on` by a click on
// its box (a second click where the first one only made it the current box); false when there is
// none or it is covered.
bool setBox(QWidget& w, const QString& name, bool on = true);
// The text of the line edit `name`, or "<none>".
QString text(QWidget& w, const QString& name);
// The notices and statistics a fresh install asks for on the way to a first generation or
// comparison: the statistics computed, each notice taken note of with "Ok".
bool answerFreshInstall(QWidget& w);
// A notice on the way taken note of: "Ok" for a HINWEIS that asks no Ja or Nein.
bool okNotice(QWidget& w);

// A generation run as a person asks for it in the run dialog.
struct Generation {
    QString item = QStringLiteral("Spielschein generieren");  // the item of "Tippen"
    QString startWeek = {};                                   // "3526"; empty keeps the week shown
    int weeks = 1;
    int runs = 1;
    bool throughFilter = false;  // "Filter ändern" once on the way, its page taken with Ok
};
// The run from the menu: the dialog filled and confirmed, the question beside the listing whether
// to store answered "Ja" (its text in `question` when given), printing declined; the dialog that
// comes back after the run is cancelled. False when the command did not end.
bool generate(shell::ui::MainWindow& main, Log& log, const Generation& run, QString* question = nullptr);

// The PDFs of the data folder, each with its time and size.
QMap<QString, QString> pdfsOf(const Install& install);
// The text of the PDF that a step printed: the one that is new or changed since `before`.
QString newPdfText(const Install& install, const QMap<QString, QString>& before);

// The games of a stored week as rows of six, and a row as a listing shows it ("3, 9,17").
std::vector<std::vector<int>> gamesOf(const generation::TicketWeekRecord& r);
QString rowText(const std::vector<int>& row);
// The counts of the "Gesamtgewinne" line of a printed comparison, by class (1..7): each count
// stands under its class's numeral in the line "Gewinnklasse:".
std::map<int, int> classCountsListed(const QString& pdf);
// An amount as a listing shows it ("1.300,00").
QString money(int64_t units);

}  // namespace numaris::journey::person
