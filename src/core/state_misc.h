#pragma once
// Shared state of this topic; part of core::State (core/state.h).
#include <QString>
#include <cstdint>

namespace numaris::core {

struct MiscState {
    // The shared work text: results of text procedures (the draw-date text of ConvertDrawDate, ...).
    QString WorkText;
    // Suppresses exactly one following event of an entry field.
    bool SkipNextEvent = false;

    // Read by the core services, set by subsystems that keep them here until they have their own
    // state. Each starts with the value its owner starts with.
    bool RedrawMode = false;            // screen output: the shown page is drawn again
    bool GridClickPending = false;      // screen output: a click on the number grid waits
    bool OwnSystemMode = false;         // lottery systems: an own system is being worked on
    bool ThresholdOnlyOptions = false;  // draw evaluation: options offer only the threshold
    QString SystemName;                 // lottery systems: display name of the current system
    QString SystemPath;                 // lottery systems: stored path of the current system file
    int16_t CurrentDrawNo = 1;          // game entry: draw of a two-draw game (1 = A, 2 = B)
    bool TicketBaseWeekValid = false;   // ticket store: the ticket's data file has a start week
    bool TipRangeValid = false;         // ticket store: the ticket's tip file has a week range
};

}  // namespace numaris::core
