#pragma once
// What the start-up uses of tip generation and entry. Stand-in until the generation subsystem is
// built: loading the week dialog only marks it loaded; the subsystem replaces the body.

namespace numaris::generation {

struct ServiceState {
    bool WeekInputLoaded = false;
};
ServiceState& serviceState();
void resetServiceState();

// Loads the draw-week and period dialog WeekInput without showing it.
void LoadWeekInput();

}  // namespace numaris::generation
