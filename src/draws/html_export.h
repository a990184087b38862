#pragma once
// The HTML result pages of a developer installation ("&Html-Formulare"): for Deutschland, Österreich
// and Schweiz a page from the country's template with the results of the last ten draw weeks of
// every game, their titles for a table of contents, the range of weeks shown, the header of the next
// draw with random tips, and the site's header and footer. The folders are settings.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace numaris::draws {

struct HtmlFolders {
    QString templates;  // the templates #RESULTS.HTM
    QString web;        // the pages, header and footer in their sub-folders
    QString copy;       // the second copy of each page
    QString error;      // why the folders cannot be used; empty when they can
};
// The folders from the settings (relative to the data folder or absolute); defaults HTML\VORLAGEN,
// HTML\WEB and the web folder itself as copy folder.
HtmlFolders htmlFolders();

// Text for a page: HTML-escaped and in Windows-1252.
QByteArray htmlText(const QString& text);
// A payout in tenths as the pages show it: "#,###.00" right-aligned in 13, " " and the currency name;
// a jackpot (negative) in red, its absolute value followed by " Jackpot".
QByteArray htmlMoney(int64_t tenths);
// HEADER.HTM without its part from "<!Ignore Start>" to the end of the first "<!Ignore End>" after it.
QByteArray headerPart(const QByteArray& header);

// Writes the pages of all three countries (index 0) or of row 1..3 and ends the program.
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
