/*
 * Small helpers that turn counts, number rows and string arrays into the text, sums and order the
 * system screens need. Apart from the parsing and the sort they work on the shared state:
 * CurrentRow, BankNumbers, NumbersPerTip and the XplainCurrent position have to be set before the
 * call. CheckListNotEmpty answers through ContinueFlag and not through a return value.
 */
#include "systems/system_rows.h"

#include <algorithm>

#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/registry.h"
#include "core/state.h"
#include "platform/surface.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::systems {

int64_t countValue(const QString& text) {
    // Zero, negative and non-numeric text gives 0. The cap is applied while the value is still a
    // double, because converting one beyond the int64_t range is undefined.
    const double v = rt::Val(text);
    return v > 0 ? int64_t(std::min(v, 1e12)) : 0;
}

int16_t smallValue(const QString& text) {
    return int16_t(std::clamp(rt::Val(text), -32768.0, 32767.0));
}

void SetCountFormats(int64_t n) {
    auto& c = core::state();
    auto& y = state();
    // The digits are counted on the decimal text: 1234 gives 4, "####" and "@@@@". A negative
    // count is treated as 0 and gives one digit.
    const int digits = int(QString::number(std::max<int64_t>(0, n)).size());
    y.CountDigitCount = int16_t(digits);
    c.FieldFormat = QString(digits, u'#');
    y.CountTextFormat = QString(digits, u'@');
}

void PrintRowNumbers(std::span<const int16_t> row, int perLine, QString& text, int lines,
                     const QString& prefix) {
    const auto& c = core::state();
    // Element 0 of the row is not printed, so a span of 7 holds at most 6 numbers; an empty span
    // gives n = -1 and the loop does not run.
    const int n = std::min<int>(c.NumbersPerTip, int(row.size()) - 1);
    perLine = std::max(1, perLine);
    QStringList out;
    QString line;
    for (int i = 1; i <= n; ++i) {
        if (!line.isEmpty()) line += u',';
        line += rt::Format(rt::Format(double(row[size_t(i)]), QStringLiteral("#0")), QStringLiteral("@@"));
        if (i % perLine == 0 && i < n) {
            out << line;
            line.clear();
        }
    }
    // A row without numbers still yields one empty line, so the prefix is printed in that case
    // too.
    if (!line.isEmpty() || out.isEmpty()) out << line;
    if (lines <= 1) {
        text = out.join(u',');
        return;
    }
    for (int k = 0; k < out.size(); ++k)
        shell::PrintLine(shell::state().OutputLine, shell::state().OutputColumnX,
                         (k == 0 ? prefix : QString(prefix.size(), u' ')) + out[k]);
    text.clear();
}

void CheckListNotEmpty(int64_t length, int64_t count) {
    auto& c = core::state();
    if (length != 0 && count != 0) return;
    QString title = core::state().CommandTitle;
    // The blank before "bearbeiten" stays and separates the title from the text added next.
    title.remove(QStringLiteral("bearbeiten"));
    c.MessageLines[1] = title + QStringLiteral("noch nicht definiert!");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = 0;
}

void PrintCountLine(int64_t n, const QString& format) {
    const auto& c = core::state();
    const QString text = rt::Format(rt::Format(double(n), QStringLiteral("#,##0")), format);
    shell::FormControls* form = core::state().OutputForm.get();
    if (!form) return;
    if (platform::Surface* box = form->XPlain.surface.get()) {
        box->setCurrentX(c.XplainCurrentX);
        box->setCurrentY(c.XplainCurrentY);
        box->print(text, false);
    }
    form->XPlainLines = QStringList{text};
}

void SumRowValues(int32_t& sum) {
    const auto& c = core::state();
    const auto& y = state();
    sum = 0;
    for (int i = 1; i <= c.RowWidth && size_t(i) < c.CurrentRow.size(); ++i) {
        const int n = c.CurrentRow[size_t(i)];
        // Numbers outside the BankNumbers table add nothing to the sum.
        if (n >= 0 && size_t(n) < y.BankNumbers.size()) sum += y.BankNumbers[size_t(n)];
    }
}

void SortStrings(std::vector<QString>& array, int32_t low, int32_t high, bool descending, bool withCompanion,
                 std::vector<int32_t>& companion) {
    // An invalid or one-element range leaves the array as it is; a companion that is too short is
    // left out of the swaps instead of being read past its end.
    if (low < 0 || high >= int32_t(array.size()) || low >= high) return;
    if (withCompanion && high >= int32_t(companion.size())) withCompanion = false;
    // For 0..3 the middle 1.5 becomes 2, for 0..5 the middle 2.5 becomes 2 as well.
    const QString pivot = array[size_t(rt::RoundHalfEven(double(low + high) / 2.0))];
    auto before = [&](const QString& a, const QString& b) {
        const int cmp = QString::compare(a, b);
        return descending ? cmp > 0 : cmp < 0;
    };
    int32_t i = low, j = high;
    while (i <= j) {
        while (before(array[size_t(i)], pivot)) ++i;
        while (before(pivot, array[size_t(j)])) --j;
        // Elements equal to the pivot are swapped too and both indexes move on, so runs of
        // duplicates cannot stall the loop. Equal strings may change places.
        if (i <= j) {
            std::swap(array[size_t(i)], array[size_t(j)]);
            if (withCompanion) std::swap(companion[size_t(i)], companion[size_t(j)]);
            ++i;
            --j;
        }
    }
    if (low < j) SortStrings(array, low, j, descending, withCompanion, companion);
    if (i < high) SortStrings(array, i, high, descending, withCompanion, companion);
}

void OpenInEditor(const QString& path) {
    QString title = QStringLiteral("Editor");
    core::state().WaitForExternalProgram = false;
    // The desktop's viewer, or the program the installation names; the path is one argument.
    core::RunExternalProgram(QString(), path, title);
}

void SetProgressValue(int32_t value) {
    state().ProgressBarValue = value;
}

}  // namespace numaris::systems
