#pragma once
// What the handlers of the main window's menus set around their workers: the syndicate, member and
// payment flags, the Halvo filter size and the menu-help switch of the backup and Html commands.
#include <QString>
#include <cstdint>

namespace numaris::shell {

struct CommandMapState {
    bool MemberEditCommand = false;
    bool MemberListCommand = false;
    bool CollectContributionsCommand = false;
    bool PayOutWinsCommand = false;
    bool BookPaymentsCommand = false;
    bool CancelChargeCommand = false;
    bool OpenPaymentsCommand = false;
    bool SavedMenuHelp = false;
    int16_t HalvoPoolSize = 0;
    int16_t HalvoPickSize = 0;
    int16_t PaymentMenuIndex = 0;  // the Zahlungsverkehr item of the running payment
    void reset() { *this = CommandMapState{}; }
};
CommandMapState& commandMap();

}  // namespace numaris::shell
