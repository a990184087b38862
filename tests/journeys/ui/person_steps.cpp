/*
 * Drives menu commands the way a person would and logs the windows met on the way. Everything runs
 * through one window handler that command() registers: it describes each modal window, passes it
 * to the caller's answer function and reports the ones nobody answered. generate() supplies such
 * an answer function for a whole generation run and falls back on answerFreshInstall(). The
 * remaining helpers fill fields, set boxes and read back results from stored records and from
 * PDFs. For PDFs, pdfsOf() must be called before the printing step, because newPdfText() finds the
 * new file by comparing with that earlier state.
 */
#include "journeys/ui/person_steps.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "shell/ui/main_window.h"

namespace numaris::journey::person {

QString describe(QWidget& w) {
    // Passing all values in one arg() call replaces the markers in a single pass, so a title or
    // text that itself contains "%1" is left as it is.
    QStringList parts{QStringLiteral("[%1] \"%2\"").arg(w.objectName(), w.windowTitle())};
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!c->isVisible()) continue;
        const QString name = c->objectName();
        if (name.startsWith(QLatin1String("Digit("))) continue;  // the keypad
        if (auto* e = qobject_cast<QLineEdit*>(c)) {
            parts
                << QStringLiteral("  edit %1=\"%2\"%3").arg(name, e->text(), e->isEnabled() ? "" : " (off)");
        } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            parts << QStringLiteral("  %1 %2 \"%3\"%4%5")
                         .arg(b->isCheckable() ? "box" : "button", name, b->text(),
                              b->isCheckable() && b->isChecked() ? " [x]" : "",
                              b->isEnabled() ? "" : " (off)");
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            if (!l->text().isEmpty())
                parts << QStringLiteral("  label %1 \"%2\"").arg(name, l->text().simplified());
        } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
            parts << QStringLiteral("  combo %1 \"%2\"").arg(name, cb->currentText());
        } else if (auto* list = qobject_cast<QListWidget*>(c)) {
            QStringList items;
            // Twelve entries are enough to recognise a list; longer ones are cut off without a
            // mark.
            for (int i = 0; i < list->count() && i < 12; ++i) items << list->item(i)->text();
            parts << QStringLiteral("  list %1 {%2}").arg(name, items.join(QStringLiteral(" | ")));
        }
    }
    if (w.objectName() == QLatin1String("MessageForm"))
        parts << QStringLiteral("  text: ") + shownText(w).simplified();
    return parts.join(u'\n');
}

void Log::add(QWidget& w, const QString& step) {
    lines << step + QStringLiteral(": ") + describe(w);
}

std::string Log::str() const {
    return lines.join(u'\n').toStdString();
}

// Returns true once no modal window is open and `done`, if given, holds. A new unexpected window
// also ends the wait with true, so true alone does not mean the command succeeded. `answer`
// returns whether it dealt with the window; `ms` limits the wait.
bool command(shell::ui::MainWindow& main, const QStringList& path, Log& log,
             std::function<bool(QWidget&)> answer, std::function<bool()> done, int ms) {
    const QString step = path.last();
    onAnyWindow([&log, step, answer = std::move(answer)](QWidget& w) {
        // Logged before answering, since the answer may change or close the window.
        if (w.isModal()) log.add(w, step);
        if (answer(w)) return true;
        if (!w.isModal()) return true;  // the command's output window beside the main window
        log.note(QStringLiteral("  not expected:\n") + describe(w));
        return false;
    });
    // Earlier steps may have left entries in this list, so only growth counts: with 2 entries now,
    // the wait ends at 3.
    const qsizetype unexpected = unexpectedWindows().size();
    chooseMenu(main, path);
    // A window nobody expected ends the wait: what comes after it is not the step's any more.
    const bool ended = waitUntil(
        [&] {
            return !QApplication::activeModalWidget() &&
                   (!done || done() || unexpectedWindows().size() > unexpected);
        },
        ms);
    // The handler refers to the caller's log and, through `answer`, often to the caller's locals,
    // so it must not outlive this call.
    onAnyWindow(nullptr);
    if (!ended) log.note(QStringLiteral("  ") + step + QStringLiteral(" did not end"));
    return ended;
}

// Enters the value with real mouse and key events, so the field's own input handling takes part.
// The old content is deleted first, which means an empty `value` just clears the field. True says
// that the typing was done, not that the field accepted it.
bool fill(QWidget& w, const QString& name, const QString& value) {
    auto* e = w.findChild<QLineEdit*>(name);
    if (!e) {
        ADD_FAILURE() << "no field " << name.toStdString() << " in\n" << describe(w).toStdString();
        return false;
    }
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    typeText(e, value);
    return true;
}

// `name` is tried as an object name first; if that finds nothing visible, button() looks it up.
bool setBox(QWidget& w, const QString& name, bool on) {
    QAbstractButton* b = w.findChild<QAbstractButton*>(name);
    if (!b || !b->isVisible()) b = button(w, name);
    if (!b) {
        ADD_FAILURE() << "no box " << name.toStdString() << " in\n" << describe(w).toStdString();
        return false;
    }
    // Near the left edge and at half height, where the box itself is drawn: (8, 10) for a height
    // of 20. A click in the middle of a wide widget could land beside its caption.
    const QPoint at(8, b->height() / 2);
    // What a person clicks there: the box, unless another widget lies over it.
    QWidget* top = b->window();
    // childAt() gives the topmost child at that point, or null if there is none. The button's own
    // children count as a hit; null ends in the failure below.
    QWidget* hit = top->childAt(b->mapTo(top, at));
    if (hit != b && !b->isAncestorOf(hit)) {
        ADD_FAILURE() << "the box " << name.toStdString() << " is covered by "
                      << (hit ? (hit->metaObject()->className() + (" " + hit->objectName().toStdString()))
                              : "nothing");
        return false;
    }
    // A box that first becomes the current one takes the second click, as a person sees.
    for (int i = 0; i < 2 && b->isChecked() != on; ++i)
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(b->isChecked(), on) << name.toStdString();
    return b->isChecked() == on;
}

QString text(QWidget& w, const QString& name) {
    auto* e = w.findChild<QLineEdit*>(name);
    return e ? e->text() : QStringLiteral("<none>");
}

bool okNotice(QWidget& w) {
    // A "Nein" button makes the window a question, which must not be confirmed in passing.
    if (w.windowTitle() != QLatin1String("HINWEIS") || !button(w, QStringLiteral("Ok")) ||
        button(w, QStringLiteral("Nein")))
        return false;
    click(w, QStringLiteral("Ok"));
    return true;
}

// `dialogs` counts how often the run dialog appeared. The first time it is filled in and
// confirmed, the second time it is cancelled, and the count of 2 is also what tells command() that
// the run is over. `question` may be null; otherwise it receives the text of the save question.
bool generate(shell::ui::MainWindow& main, Log& log, const Generation& run, QString* question) {
    int dialogs = 0;
    bool filtered = !run.throughFilter;
    return command(
        main, {QStringLiteral("Tippen"), run.item}, log,
        [&](QWidget& w) {
            // The save question is looked for beside the non-modal output window; that window
            // itself is accepted whether or not a question is there.
            if (!w.isModal()) {
                if (QWidget* q = questionBeside(QStringLiteral("speichern?"), QStringLiteral("Ja"))) {
                    if (question) *question = shownText(*q);
                    click(*q, QStringLiteral("Ja"));
                }
                return true;
            }
            const QString title = w.windowTitle();
            if (title.startsWith(QStringLiteral("Parametereingabe")) &&
                title.contains(QStringLiteral("generieren"))) {
                // The run dialog comes back when the run is done.
                if (++dialogs > 1) {
                    click(w, QStringLiteral("Abbrechen"));
                    return true;
                }
                // An empty start week leaves the dialog's preset in place.
                if (!run.startWeek.isEmpty()) fill(w, QStringLiteral("WeekFeld(0)"), run.startWeek);
                fill(w, QStringLiteral("DurationFeld"), QString::number(run.weeks));
                fill(w, QStringLiteral("RunsFeld"), QString::number(run.runs));
                if (!filtered) {
                    filtered = true;
                    click(w, QStringLiteral("Filter ändern"));
                }
                log.note(QStringLiteral("  run dialog before Ok:\n") + describe(w));
                click(w, QStringLiteral("Ok"));
                return true;
            }
            // Must follow the check for "generieren", as the run dialog's title has the same
            // beginning and would be confirmed here without being filled in.
            if (title.startsWith(QStringLiteral("Parametereingabe")) ||
                title == QStringLiteral("Qualitative Filter ändern")) {
                click(w, QStringLiteral("Ok"));
                return true;
            }
            if (shownText(w).contains(QStringLiteral("drucken?"))) {
                click(w, QStringLiteral("Nein"));
                return true;
            }
            return answerFreshInstall(w);
        },
        [&] { return dialogs > 1; }, 40000);
}

// Maps each file name to its modification time and size, so a PDF written again under the same
// name is recognised as new.
QMap<QString, QString> pdfsOf(const Install& install) {
    QMap<QString, QString> stamps;
    for (const QFileInfo& f :
         QDir(install.dataFolder()).entryInfoList({QStringLiteral("*.PDF")}, QDir::Files))
        stamps.insert(f.fileName(),
                      f.lastModified().toString(Qt::ISODateWithMs) + u'/' + QString::number(f.size()));
    return stamps;
}

QString newPdfText(const Install& install, const QMap<QString, QString>& before) {
    const QMap<QString, QString> now = pdfsOf(install);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // A file missing from `before` yields an empty string there, which never equals a stamp
        // because each stamp contains a slash.
        if (before.value(it.key()) == it.value()) continue;
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), install.path(it.key()), QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
        return QString::fromUtf8(text.readAllStandardOutput());
    }
    ADD_FAILURE() << "no new PDF: " << QStringList(now.keys()).join(u' ').toStdString();
    return QString();
}

// The games of the stored week as rows of six.
std::vector<std::vector<int>> gamesOf(const generation::TicketWeekRecord& r) {
    std::vector<std::vector<int>> games;
    for (int g = 0; g < r.GameCount; ++g) {
        std::vector<int> row;
        // Rows is flat with six numbers per game, so game 2 takes the indexes 12 to 17. The cast
        // reads each number as an unsigned byte.
        for (int p = 0; p < 6; ++p) row.push_back(uint8_t(r.Rows[g * 6 + p]));
        games.push_back(row);
    }
    return games;
}

// Pads each number to two places: 3 and 17 become " 3,17".
QString rowText(const std::vector<int>& row) {
    QStringList numbers;
    for (int n : row) numbers << QString::number(n).rightJustified(2);
    return numbers.join(u',');
}

// The counts of the "Gesamtgewinne" line of a comparison, by class (1..7): each count stands under
// its class's numeral in the line "Gewinnklasse:".
std::map<int, int> classCountsListed(const QString& pdf) {
    std::map<int, int> counts;
    const QStringList lines = pdf.split(u'\n');
    // The closing word boundary forces the whole numeral to match: in "III" the shorter "I" and
    // "II" are tried and rejected.
    static const QRegularExpression numeral(QStringLiteral("\\b(I|II|III|IV|V|VI|VII)\\b"));
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QStringList numerals{QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
                               QStringLiteral("IV"), QStringLiteral("V"),  QStringLiteral("VI"),
                               QStringLiteral("VII")};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype at = lines[i].indexOf(QStringLiteral("Gewinnklasse:"));
        if (at < 0) continue;
        std::vector<std::pair<qsizetype, int>> columns;  // end of the numeral, class
        for (auto m = numeral.globalMatch(lines[i], at); m.hasNext();) {
            const auto match = m.next();
            columns.push_back({match.capturedEnd(), int(numerals.indexOf(match.captured(1))) + 1});
        }
        // The totals are expected within the three lines below the heading.
        for (qsizetype j = i + 1; j < lines.size() && j < i + 4; ++j) {
            const qsizetype total = lines[j].indexOf(QStringLiteral("Gesamtgewinne:"));
            if (total < 0) continue;
            // Skips the 14 characters of "Gesamtgewinne:" and then takes every number on the line.
            for (auto m = number.globalMatch(lines[j], total + 14); m.hasNext();) {
                const auto match = m.next();
                int best = 0;
                // Compares right-hand ends, so counts of different lengths still find their
                // column. A count ending at 42 goes to the numeral ending at 40 rather than the
                // one at 48; on a tie the left one wins.
                qsizetype distance = 1000;
                for (const auto& [end, k] : columns)
                    if (std::abs(end - match.capturedEnd()) < distance)
                        distance = std::abs(end - match.capturedEnd()), best = k;
                // Adds up, so a comparison listed in several tables gives the sum for each class.
                counts[best] += match.captured().toInt();
            }
        }
    }
    return counts;
}

// `units` are whole currency units, not cents: 1234 gives "1.234,00".
QString money(int64_t units) {
    return QLocale(QLocale::German).toString(double(units), 'f', 2);
}

// Answers the windows that ask for missing statistics, an update, the game parameters or a plain
// Ok. False means that none of these fitted, and command() then notes a modal window as not
// expected.
bool answerFreshInstall(QWidget& w) {
    const QString title = w.windowTitle(), shown = shownText(w);
    if (title == QLatin1String("FEHLER") && shown.contains(QStringLiteral("neu berechnen"))) {
        // Both recalculation errors share the title and the words "neu berechnen"; only the
        // mention of "Verteilungsanalyse" decides which button to press.
        click(w, shown.contains(QStringLiteral("Verteilungsanalyse"))
                     ? QStringLiteral("Verteilungsanalyse berechnen")
                     : QStringLiteral("Ziehungsstatistik berechnen"));
        return true;
    }
    if (button(w, QStringLiteral("Aktualisieren"))) {
        click(w, QStringLiteral("Aktualisieren"));
        return true;
    }
    if (title.contains(QStringLiteral("Auswahl Spielparameter")) || okNotice(w)) {
        if (button(w, QStringLiteral("Ok"))) click(w, QStringLiteral("Ok"));
        return true;
    }
    return false;
}

}  // namespace numaris::journey::person
