#pragma once
// The systems ready for play in one folder: own ready systems, schemes with their selection numbers
// and library guarantee systems whose companion lies there; for the system file dialog (dialog mode)
// and for the runs over the systems of every ticket (ticket mode).
#include <QString>
#include <cstdint>

namespace numaris::systems {

void BuildSystemList(int32_t& lastIndex, int32_t& listLastIndex, bool ticketMode, bool& firstCall,
                     bool lastCall);
void SortSystemList(int32_t lastIndex, bool ticketMode);
void CopySortedEntry(int32_t target, int32_t source, bool ticketMode);
// Opens SystemPath for the list; a guarantee system takes its header values from its name.
void OpenListedSystem(bool binary = false);
void IsLockedName();
void GuaranteeNameFromCompanion(QString& path);

}  // namespace numaris::systems
