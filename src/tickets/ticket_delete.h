#pragma once
// "Spielschein l&öschen": the data files of a ticket for the active or all game types and the
// active or all countries; everything also removes the folder and marks the record deleted. In a
// syndicate command a whole syndicate ticket, or in MemberMode one member.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::tickets {

// numberText in: the ticket; out: the number to propose next, or empty when declined or nothing
// was there to delete.
void DeleteTicket(QString& numberText);
// The plain names in `names` (the files of a ticket folder) that the deletion of the given scope
// removes; typeFileName is the data file name of the current game type ("LO49STDS.GER").
QStringList namesToDelete(const QStringList& names, bool allGameTypes, bool allCountries,
                          const QString& typeFileName);

}  // namespace numaris::tickets
