#pragma once
// What a ticket holds, lottery by lottery: the play forms whose tips are stored with the weeks they
// cover, its standard games per play form and whether it has own system files. Written below the
// ticket's entry of the ticket list, or put into MessageLines (from line 3 on) for the questions of
// switching and deleting tickets.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace numaris::tickets {

// currentFormOnly: only GameForm; messageMode: into MessageLines, lineCount = lines added;
// allGameTypes: every game type and the standard games. The ticket is the loaded record, its number
// TicketCount. The game state is restored at the end.
void ListTicketContents(int16_t currentFormOnly, int16_t selectMode, int16_t messageMode, int16_t& lineCount,
                        int16_t allGameTypes);
// "Normal (8)", "6 aus 10 (2)", "VEW 12 (3) [10]", "Kombi-Plus 01 (2)".
QString FormatPlayFormText(int32_t games, int16_t systemCode, int16_t systemNumber, int16_t withRunWeeks);
// On the screen: texts[k] at column positions[k] of the last written line, in `colour`.
void DrawColouredSegments(int32_t colour, const std::vector<int16_t>& positions, const QStringList& texts);

}  // namespace numaris::tickets
