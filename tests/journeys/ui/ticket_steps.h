#pragma once
// The steps the ticket-run journeys share: the week records a run left in the tip files, and the
// run dialog's fields and boxes as a person fills them.
#include <QString>
#include <QWidget>
#include <vector>

#include "generation/ticket_week_record.h"

namespace numaris::journey::ticket {

// The week records with stored games in the tip files below `folder` (its ticket folders too).
std::vector<generation::TicketWeekRecord> storedWeeks(const QString& folder);
// Clicks into the line edit `name` of `w`, clears it and types `text` (a failure when there is none).
void retype(QWidget& w, const QString& name, const QString& text);
// Ticks the box `caption` of `w` unless it is ticked (a failure when there is none).
void tick(QWidget& w, const QString& caption);

}  // namespace numaris::journey::ticket
