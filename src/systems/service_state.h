#pragma once
// What the main window reads of the lottery systems' work in progress.
#include <QString>
#include <cstdint>

namespace numaris::systems {

struct ServiceState {
    bool ShowingSearchNotice = false;  // "Suche eigene Systeme..." is shown
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::systems
