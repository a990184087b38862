#pragma once
// Shared state of this topic; part of core::State (core/state.h).
#include <QString>
#include <cstdint>

namespace numaris::core {

struct CountryState {
};

}  // namespace numaris::core
