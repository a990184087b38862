#pragma once
// The steps the number-grid journeys share: typing into a field, ticket 2 made new with a name, the
// item of command 2010, the grid's fields and cells.
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace numaris::shell::ui {
class MainWindow;
}

namespace numaris::journey::grid {

// The line edit `name` of `w` (a failure when there is none).
QLineEdit* field(QWidget& w, const QString& name);
// Clicks into `e`, clears it and types `text`.
void typeInto(QLineEdit* e, const QString& text);
// Ticket 2, made new with a name.
void switchToTicketTwo(shell::ui::MainWindow& main);
// The number grid while it is shown.
bool isGrid(QWidget& w);
// The item of command 2010 in "Tippen": its caption names the country's extra lotteries.
QString standardGamesItem(shell::ui::MainWindow& main);
// The texts of the first `count` number fields, separated by ",".
QString fieldTexts(QWidget& w, int count);
// A click on the cell of number n.
void clickCell(QWidget& w, int n);
// The windows on the way to and from the grid, answered as a person who wants on: the choice of
// the game parameters with Ok, a refusal with "Neu eingeben", any other window with an Ok button
// with Ok. False for a window none of these fits.
bool answerOnTheWay(QWidget& w);
// Lotto am Samstag, Normalspiel, on ticket 2 (made new); command 2010 with `answer` for every window
// until `done`.
void openStandardGamesOfTicketTwo(shell::ui::MainWindow& main, std::function<bool(QWidget&)> answer,
                                  const std::function<bool()>& done);

// The file dialog of the own systems, answered: the first time the file whose name holds `name` is
// chosen by a double click (`listed` set), afterwards the dialog is left with Abbrechen. Nothing when
// `w` shows no file list.
std::optional<bool> chooseSystemFile(QWidget& w, bool& listed, const QString& name);
// Lotto am Samstag, Normalspiel; the own system `bytes` written to `file` (a path in the data
// folder) and opened through "Eigene System bearbeiten", with `answer` for every window until
// `done` (at most `timeoutMs`).
void openOwnSystem(shell::ui::MainWindow& main, const QString& file, const QByteArray& bytes,
                   std::function<bool(QWidget&)> answer, const std::function<bool()>& done, int timeoutMs);

}  // namespace numaris::journey::grid
