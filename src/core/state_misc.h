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
};

}  // namespace numaris::core
