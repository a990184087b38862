#include "syndicate/member_period.h"

#include <QStringList>

#include "core/state.h"
#include "syndicate/state.h"
#include "tickets/member_file.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::syndicate {

namespace {

// As stored: the year counts from 1900, so 2026 reads 126 and never passes for 1926.
QString weekText(uint8_t week, uint8_t year) {
    return QString::number(week) + u'/' + QString::number(year);
}

}  // namespace

void FormatMemberPeriod(QString& text) {
    const auto& t = tickets::state();
    const tickets::MemberRecord& m = t.CurrentMemberRecord;
    text = QStringLiteral("Mitspielzeitraum") + QStringLiteral(": ");
    if (m.PeriodMarker != tickets::kValidMarker)
        text += QStringLiteral("Unbekannt!");
    else if (m.UnlimitedMarker == tickets::kValidMarker)
        text += QStringLiteral("Unbegrenzt!");
    else
        text += weekText(m.BeginWeek, m.BeginYear) + QStringLiteral(" bis ") +
                weekText(m.EndWeek, m.EndYear) + QStringLiteral(".");
}

void ShowParticipation(int16_t /*flag*/) {
    const auto& c = core::state();
    const tickets::MemberRecord& m = tickets::state().CurrentMemberRecord;
    int16_t forms = 0, types = 0;
    tickets::GetSyndicateGameCounts(forms, types);
    QStringList parts;
    for (int f = 1; f <= forms && f <= 4; ++f) {
        if (m.Lotteries[f - 1] == 0) continue;
        QStringList taken;
        for (int g = 1; g <= types && g <= 4; ++g)
            if (m.Takes[tickets::matrixIndex(g, f)] != 0) taken << c.GameTypeCodeList[static_cast<size_t>(g)];
        QString caption = c.GameFormCaptions[static_cast<size_t>(f)];
        caption.remove(u'&');
        parts << caption.trimmed() + QStringLiteral(" (") + taken.join(QStringLiteral(", ")) + u')';
    }
    serviceState().SyndicateInfoText = parts.join(QStringLiteral("; "));
}

}  // namespace numaris::syndicate
