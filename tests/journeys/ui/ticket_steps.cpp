/*
 * Collects stored game weeks by scanning the tip files on disk, and fills dialog fields and boxes
 * through the shared grid and driver helpers.
 */
#include "journeys/ui/ticket_steps.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <cstring>

#include "journeys/ui/driver.h"
#include "journeys/ui/grid_steps.h"

namespace numaris::journey::ticket {

std::vector<generation::TicketWeekRecord> storedWeeks(const QString& folder) {
    std::vector<generation::TicketWeekRecord> weeks;
    // Directory order is unspecified, so weeks from different files come in no fixed order.
    for (QDirIterator it(folder, {QStringLiteral("LO*")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        // Skips two record lengths and drops a cut-off tail: of four and a half records, only the
        // third and fourth are read.
        for (qsizetype at = 2 * generation::kTicketWeekRecordLength;
             at + generation::kTicketWeekRecordLength <= bytes.size();
             at += generation::kTicketWeekRecordLength) {
            generation::TicketWeekRecord r;
            std::memcpy(&r, bytes.constData() + at, sizeof r);
            if (r.GamesMarker == generation::kGamesMarker) weeks.push_back(r);
        }
    }
    return weeks;
}

void retype(QWidget& w, const QString& name, const QString& text) {
    grid::typeInto(grid::field(w, name), text);
}

void tick(QWidget& w, const QString& caption) {
    QAbstractButton* b = button(w, caption);
    ASSERT_NE(b, nullptr) << caption.toStdString();
    // A click toggles, so clicking a ticked box would clear it.
    if (!b->isChecked()) click(b);
}

}  // namespace numaris::journey::ticket
