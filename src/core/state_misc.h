#pragma once
// Shared state of this topic; part of core::State (core/state.h).
#include <QString>
#include <cstdint>

namespace numaris::core {

// The two texts of the progress box, kept so that it can be drawn again after it was covered.
struct ProgressTexts {
    QString Label;        // the counting label, "Generiere Spiel "
    QString Description;  // the sentence above it
};

struct MiscState {
    // The shared work text: results of text procedures (the draw-date text of ConvertDrawDate, ...).
    QString WorkText;
    // Suppresses exactly one following event of an entry field.
    bool SkipNextEvent = false;

    // Set by the subsystems named and read by the core services, so they live here. Each starts with
    // the value its setter starts with.
    bool RedrawMode = false;            // screen output: the shown page is drawn again
    bool GridClickPending = false;      // screen output: a click on the number grid waits
    bool OwnSystemMode = false;         // lottery systems: an own system is being worked on
    bool StandardGameLocked = false;    // generation: the standard games are locked
    QString NumberKindText;             // number grid: the plural word of the numbers entered
    bool PoolRestricted = false;        // generation: only the preferred numbers are drawn from
    bool ThresholdOnlyOptions = false;  // draw evaluation: options offer only the threshold
    QString SystemName;                 // lottery systems: display name of the current system
    QString SystemPath;                 // lottery systems: stored path of the current system file
    int16_t CurrentDrawNo = 1;          // game entry: draw of a two-draw game (1 = A, 2 = B)
    bool TicketBaseWeekValid = false;   // ticket store: the ticket's data file has a start week
    bool TipRangeValid = false;         // ticket store: the ticket's tip file has a week range
    bool HalvoSystemActive = false;     // lottery systems: a Halvo filter command runs
    bool DuplicateSearch = false;       // tip generation: duplicates are searched

    // The progress box text and where the caller prints the running count (twips).
    ProgressTexts ProgressBoxTexts;
    int32_t XplainCurrentX = 0;
    int32_t XplainCurrentY = 0;
};

}  // namespace numaris::core
