#pragma once
// The two reports of the generation filters: the corrections of the last ticket per filter, and the
// filters in force.
#include <QStringList>

namespace numaris::statistics {

// The lines of the correction report; empty when it shows nothing.
QStringList FilterCorrectionLines();
// Shows the correction report ("HINWEIS", fixed pitch, OK/Abbrechen; while ShowFilterReport is set
// the extra button switches the reports off). Abbrechen clears ContinueFlag.
void ReportFilterCorrections();
// The lines of the list of active filters.
QStringList ActiveFilterLines();
// Lists the filters in force: a fixed-pitch message titled CommandTitle, or on the printer below an
// empty line through ShowOutputBox.
void ListActiveFilters();

}  // namespace numaris::statistics
