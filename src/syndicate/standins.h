#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::syndicate {

// The participation period of the current member, edited in the week dialog "WeekInput". Stand-in:
// shows the dialog set up as the member period (Esc clears ContinueFlag) and leaves the member
// record as it is.
void EditMemberPeriod();

}  // namespace numaris::syndicate
