/*
 * Builds the explanation of one bar in the statistics graph and shows it in the status line and,
 * on request, as a popup. Page number, rank order and value tables come from the shared state that
 * the statistics pages fill.
 */
#include "statistics/graph_texts.h"

#include <algorithm>

#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "statistics/pages.h"

namespace numaris::statistics {

namespace {

// Gives 0 for an index outside the table, so a bar without data is explained with 0.
template <typename T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T{};
}

QString formatted(long long value) {
    return QLatin1Char(' ') + rt::Format(static_cast<double>(value), QStringLiteral("#,##0"));
}

}  // namespace

// index counts the bars from 0. Returns the popup text, or an empty string in edit mode, where
// only the input help is shown.
QString ExplainStatisticsGraph(const QString& control, int16_t index, bool showPopup) {
    const shell::State& s = shell::state();
    const core::State& c = core::state();
    if (core::state().StatisticsEditMode && c.NotHalvoSystem) {
        core::state().XplainFromTimer = true;
        core::state().StatusTextBuffer = shell::GetNumberFieldHelp();
        QString help = core::state().StatusTextBuffer;
        shell::ShowStatus(help, index);
        core::state().XplainFromTimer = false;
        return QString();
    }
    const int k = c.CurrentDrawNo;
    // Even pages show the bars by rank, odd ones by number.
    const bool ranking = k % 2 == 0;
    const QString v = k > 4 ? QStringLiteral("Barometerwert") : QString::fromUtf8("Häufigkeit");
    const bool gaps = k == 3 || k == 4;
    const std::vector<int16_t>& rankOrder = gaps ? c.GapRankOrder : c.FrequencyRankOrder;
    const std::vector<int32_t>& values = gaps ? c.NumberGap : c.NumberFrequency;
    const int p = index + 1;
    const bool partner = core::state().PartnerAnalysisMode;
    QString l1, l2, l3;
    if (ranking) {
        // The bar gives the rank, the rank the number, the number its value: index 2 is rank 3,
        // and if 17 stands there, values[17] is shown.
        const int number = at(rankOrder, p);
        l1 = QStringLiteral("Rangfolge:") + rt::Str(p);
        l2 = QStringLiteral("Zahl:") + formatted(number);
        l3 = v + QStringLiteral(":") + formatted(at(values, number));
        if (partner) {
            // In the partner analysis rank 1 is the analysed number itself. Its value stays blank
            // and the others move up: position 3 is shown as rank 2.
            if (p == 1)
                l3 = rt::Space(20);
            else
                l1 = QStringLiteral("Rangfolge:") + rt::Str(static_cast<int>(index));
        }
    } else {
        l1 = QStringLiteral("Aktuelle Zahl:") + rt::Str(p);
        l2 = v + QStringLiteral(":") + formatted(at(pagesState().BarometerValues, p));
        int rank = 0;
        // Searches the rank order backwards for the number; rank stays 0 if it is not listed.
        for (size_t r = 1; r < rankOrder.size(); ++r)
            if (rankOrder[r] == p) {
                rank = static_cast<int>(r);
                break;
            }
        if (partner) --rank;
        l3 = partner && p == s.LoopIndex ? rt::Space(20) : QStringLiteral("Rangfolge:") + rt::Str(rank);
    }
    const QString cr(QChar(13));
    const QString text = cr + QStringLiteral("  ") + l1 + QStringLiteral("  ") + cr + QStringLiteral("  ") +
                         l2 + rt::Space(10) + cr + QStringLiteral("  ") + l3 + rt::Space(10);
    core::state().StatusId = -1;
    if (showPopup) {
        core::state().XplainFromTimer = true;
        QString pop = text;
        shell::ShowXplain(pop, shell::hoveredControl(control), static_cast<int16_t>(-std::max(1, index + 1)));
    }
    // Trimming also removes a blank third line with its line break, so no separator is left at the
    // end.
    QString status = text.mid(1).trimmed();
    status.replace(cr, QStringLiteral("  ---  "));
    status.remove(rt::Space(10));
    core::state().StatusTextBuffer = status;
    shell::ShowStatus(status, index);
    core::state().XplainFromTimer = false;
    return text;
}

}  // namespace numaris::statistics
