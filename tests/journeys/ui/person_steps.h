#pragma once
// What the long journeys share: a log of every window the person met, a command run from the menu
// with one answer for every window on its way, and small acts on fields and boxes by name.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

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
// A notice on the way taken note of: "Ok" for a HINWEIS that asks no Ja or Nein.
bool okNotice(QWidget& w);

}  // namespace numaris::journey::person
