/*
 * Holds the state of an input window in which a value per number is edited, first the frequencies
 * and then the gaps, or the gaps alone in halvo mode. begin copies the values in and opens the
 * first page; keys and clicks then edit the page's texts, and OK turns these back into numbers.
 * selected_ steers the keyboard: above 0 digits go to that cell, at 0 they go to the entry field
 * that picks a cell. Once the outcome is no longer Open, keys and clicks change nothing until
 * begin runs again.
 */
#include "statistics/statistics_input.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"

namespace numaris::statistics {

namespace {

constexpr int kValueDigits = 3;
constexpr int kNumberDigits = 2;

// Falls back to the typed text, so a key with another code that still produces a digit counts as
// one. Returns -1 for anything else.
int digitOf(int qtKey, const QString& text) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey - Qt::Key_0;
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') return text[0].unicode() - u'0';
    return -1;
}

// These keys return early in key(), before the beep that unhandled keys get.
bool ignored(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_CapsLock:
        case Qt::Key_Print:
        case Qt::Key_NumLock:
        case Qt::Key_Meta:
            return true;
        default:
            return false;
    }
}

bool navigation(int qtKey) {
    return qtKey == Qt::Key_Left || qtKey == Qt::Key_Right || qtKey == Qt::Key_Up || qtKey == Qt::Key_Down ||
           qtKey == Qt::Key_Home || qtKey == Qt::Key_End;
}

}  // namespace

void StatisticsInput::begin(int highest, int columns, const std::vector<int32_t>& frequency,
                            const std::vector<int32_t>& gap, bool halvo) {
    highest_ = std::clamp(highest, 1, 49);
    // Needs highest_ clamped first. At least one column also keeps the divisions in navigate
    // valid.
    columns_ = std::clamp(columns, 1, highest_);
    halvo_ = halvo;
    // Slot 0 stays unused so that a number is its own index. Numbers missing from a shorter input
    // vector keep 0.
    frequency_.assign(static_cast<size_t>(highest_) + 1, 0);
    gap_.assign(static_cast<size_t>(highest_) + 1, 0);
    for (int i = 1; i <= highest_; ++i) {
        if (static_cast<size_t>(i) < frequency.size())
            frequency_[static_cast<size_t>(i)] = frequency[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < gap.size()) gap_[static_cast<size_t>(i)] = gap[static_cast<size_t>(i)];
    }
    // showPage counts up before it fills the cells, so 0 here opens page 1.
    page_ = 0;
    outcome_ = Outcome::Open;
    showPage();
}

QString StatisticsInput::title() const {
    if (halvo_) return QStringLiteral("Aktuelle Filterwerte");
    return QString::fromUtf8("Häufigkeit in der die Zahlen ") +
           (page_ == 1 ? QStringLiteral("insgesamt") : QStringLiteral("hintereinander nicht")) +
           QStringLiteral(" gezogen wurden");
}

void StatisticsInput::showPage() {
    ++page_;
    texts_.assign(static_cast<size_t>(highest_) + 1, QString());
    // start_ keeps the values as shown, the baseline that changed() compares with.
    start_.assign(static_cast<size_t>(highest_) + 1, 0);
    const std::vector<int32_t>& values = page_ == 1 && !halvo_ ? frequency_ : gap_;
    for (int i = 1; i <= highest_; ++i) {
        start_[static_cast<size_t>(i)] = values[static_cast<size_t>(i)];
        texts_[static_cast<size_t>(i)] = QString::number(values[static_cast<size_t>(i)]);
    }
    select(1);
    entry_ = QStringLiteral("1");
}

QString StatisticsInput::cellText(int number) const {
    return number >= 1 && number <= highest_ ? texts_[static_cast<size_t>(number)] : QString();
}

bool StatisticsInput::changed(int number) const {
    if (number < 1 || number > highest_) return false;
    // Compares as numbers: "007" equals 7, and an emptied cell counts as 0.
    return texts_[static_cast<size_t>(number)].toInt() != start_[static_cast<size_t>(number)];
}

void StatisticsInput::select(int number) {
    selected_ = number;
    // The next digit overwrites the old content instead of being appended to it.
    replaceNext_ = true;
    if (number > 0) entry_ = QString::number(number);
}

// Moves wrap within the row or column. With 49 numbers in 10 columns there are 5 rows: Right from
// 49 goes to 41, Left from 41 to 49, Down from 49 to 9.
int StatisticsInput::navigate(int e, int qtKey) const {
    const int c = columns_, h = highest_;
    const int rows = (h + c - 1) / c;
    const int first = (e - 1) / c * c + 1;
    switch (qtKey) {
        case Qt::Key_Right:
            return (e % c == 0 || e == h) ? first : e + 1;
        case Qt::Key_Left:
            // The last row may not be full: its "last cell" is the highest number.
            return e == first ? std::min(first + c - 1, h) : e - 1;
        case Qt::Key_Up: {
            if (e - c >= 1) return e - c;
            int to = e + (rows - 1) * c;
            // The last row may lack this column, so the move ends one row higher: Up from 10 gives
            // 50, beyond 49, and lands on 40.
            if (to > h) to -= c;
            return to;
        }
        case Qt::Key_Down:
            return e + c <= h ? e + c : (e - 1) % c + 1;
        case Qt::Key_Home:
            return 1;
        case Qt::Key_End:
            return h;
        default:
            return e;
    }
}

void StatisticsInput::testNumberEntry() {
    // An empty entry converts to 0 and is rejected like any number out of range.
    const int n = entry_.toInt();
    if (n < 1 || n > highest_) {
        core::State& s = core::state();
        s.MessageLines[1] = QStringLiteral("Zahl muss zwischen '1' und'") + u' ' + QString::number(highest_) +
                            QStringLiteral("' sein!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        // A message left with ContinueFlag at 0 closes the input as Escape does; both flags are
        // reset first so the cancellation does not linger in the shared state.
        if (!s.ContinueFlag) {
            s.ContinueFlag = -1;
            s.BreakFlag = 0;
            escClicked();
            return;
        }
        // The rejected entry stays visible until the next digit replaces it.
        replaceNext_ = true;
        return;
    }
    select(n);
}

void StatisticsInput::key(int qtKey, const QString& text) {
    if (outcome_ != Outcome::Open || ignored(qtKey)) return;
    if (qtKey == Qt::Key_Escape) {
        escClicked();
        return;
    }
    const int digit = digitOf(qtKey, text);
    QString& target = selected_ > 0 ? texts_[static_cast<size_t>(selected_)] : entry_;
    const int limit = selected_ > 0 ? kValueDigits : kNumberDigits;
    if (digit >= 0) {
        if (replaceNext_) {
            target.clear();
            replaceNext_ = false;
        }
        if (target.size() >= limit) {
            core::BeepIfEnabled();
            return;
        }
        target += QChar(u'0' + digit);
        // Two digits complete a number, so the entry is tested without Enter; a single digit waits
        // for it.
        if (selected_ == 0 && target.size() == kNumberDigits) testNumberEntry();
        return;
    }
    if (qtKey == Qt::Key_Backspace) {
        if (target.isEmpty()) {
            core::BeepIfEnabled();
            return;
        }
        target.chop(1);
        // Typing now continues the shortened text: "120", Backspace, 5 gives "125".
        replaceNext_ = false;
        return;
    }
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        if (selected_ == 0) testNumberEntry();
        return;
    }
    if (selected_ > 0 && navigation(qtKey)) {
        // A cell emptied by Backspace shows 0 once an arrow key, Home or End leaves it.
        if (texts_[static_cast<size_t>(selected_)].isEmpty())
            texts_[static_cast<size_t>(selected_)] = QStringLiteral("0");
        select(navigate(selected_, qtKey));
        return;
    }
    core::BeepIfEnabled();
}

void StatisticsInput::clickCell(int number) {
    if (outcome_ != Outcome::Open || number < 1 || number > highest_) return;
    select(number);
}

void StatisticsInput::clickNumberEntry() {
    if (outcome_ != Outcome::Open) return;
    selected_ = 0;
    entry_.clear();
    replaceNext_ = true;
}

void StatisticsInput::okClicked() {
    if (outcome_ != Outcome::Open) return;
    // Must be the same choice as in showPage, or the edits would land in the other list.
    std::vector<int32_t>& values = page_ == 1 && !halvo_ ? frequency_ : gap_;
    for (int i = 1; i <= highest_; ++i)
        values[static_cast<size_t>(i)] = texts_[static_cast<size_t>(i)].toInt();
    if (halvo_ || page_ >= 2) {
        outcome_ = Outcome::Ok;
        return;
    }
    // The texts had to be stored before this call, which overwrites them with the gaps. Escape on
    // the second page therefore leaves the edited frequencies in frequency_, and only the outcome
    // tells that the input was cancelled.
    showPage();
}

void StatisticsInput::escClicked() {
    if (outcome_ == Outcome::Open) outcome_ = Outcome::Escape;
}

void StatisticsInput::deleteClicked() {
    if (outcome_ != Outcome::Open || halvo_) return;
    core::State& s = core::state();
    s.MessageLines[1] = QString::fromUtf8("Ziehungsstatistik löschen?");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    // The answer is read before the flags are reset. Declining or cancelling the question leaves
    // the window open with its edits intact.
    const bool yes = s.ContinueFlag && s.AnswerFlag == -1;
    s.ContinueFlag = -1;
    s.BreakFlag = 0;
    if (yes) outcome_ = Outcome::Delete;
}

}  // namespace numaris::statistics
