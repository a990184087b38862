#pragma once
// What the start-up uses of tip generation and entry. Stand-in until the generation subsystem is
// built: loading the week dialog only marks it loaded; the subsystem replaces the body.
#include <QString>
#include <cstdint>

namespace numaris::generation {

struct ServiceState {
    bool WeekInputLoaded = false;
    // Generation and combination analysis leave out rows already drawn.
    bool ExcludeDrawnRows = false;
};
ServiceState& serviceState();
void resetServiceState();

// Loads the draw-week and period dialog WeekInput without showing it.
void LoadWeekInput();

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void RunTicketCommand(int16_t index);

}  // namespace numaris::generation
