#pragma once
// The steps of the performance-table journeys: the table of the current game's full system listed
// on the screen and printed, and the printed PDF read back.
#include <QImage>
#include <QString>

#include "journeys/ui/driver.h"

namespace numaris::journey {

// Lists the performance table on the screen and to the printer (the PDF printer of a fresh
// install), the notices before it taken note of, and leaves its first page with "Weiter"; returns
// that page as shown.
QImage listPerformanceTableToScreenAndPrinter(shell::ui::MainWindow& main);

// One run of the program over `install`: the VEW system of Lotto am Samstag chosen, its performance
// table listed as above; returns the first page shown.
QImage listSaturdayPerformanceTable(Install& install);

// The text of the one PDF in the data folder (pdftotext -layout); a failure and empty without it.
QString pdfText(const Install& install);

}  // namespace numaris::journey
