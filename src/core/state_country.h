#pragma once
// Shared state of this topic; part of core::State (core/state.h).
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/country.h"

namespace numaris::core {

struct CountryState {
    // The LAND.DAT record read last; a store writes it whole.
    ::numaris::core::CountryRecord CountryRecord = zeroCountryRecord();
    int CountryFileNo = 0;
    bool CountryFileOpen = false;
    std::array<QString, kCountryCount + 1> CountryNames{};  // 1..20
    QString CountryName;
    bool ExportTargetOffered = false;
    QString ExportTargetName;
    // Set by a country change; the main window's activation then selects the first game form.
    bool CountryChangedPending = false;

    static ::numaris::core::CountryRecord zeroCountryRecord() {
        ::numaris::core::CountryRecord r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

}  // namespace numaris::core
