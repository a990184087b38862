#pragma once
// Tip-count and run-time limits of the current ticket: from the ticket record, else from the
// defaults of WINPAR.DAT; the defaults move between the country file and WINPAR.DAT.
#include <cstdint>

namespace numaris::tickets {

void LoadRunsDefaults(int16_t useDefaults);
void LoadRangeDefaults(int16_t useDefaults);
// target = value when value is not 0 and at most 1000.
void TakeLimitValue(int16_t& target, int16_t value);
void SetRunsValues(int16_t normal, int16_t system, int16_t vew, int16_t kombi);
void SetRangeValues(int16_t normal, int16_t system, int16_t vew, int16_t spirale, int16_t kombi);
// The system-parameter pages' values (core TipCountInput, RunWeeksInput) into the current limits; with
// storeDefaults also into WinParRecord (the caller writes it).
void TakeRunsInput(int16_t kombiOffered, int16_t storeDefaults);
void TakeRangeInput(int16_t kombiOffered, int16_t storeDefaults);
// store 0 loads the defaults of record `country` of LAND.DAT (a missing block is filled from the
// current limits and written); otherwise stores the edit values as that record's defaults.
void LoadCountryTicketDefaults(int16_t country, int16_t store);

}  // namespace numaris::tickets
