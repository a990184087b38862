#pragma once
// The printed win overview of an evaluation run: the printer takes over from the screen listing for
// one block and gives it back with its line position, page length and line width.
#include <array>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::systems {

void SwitchListOutput(bool& printing);
void SaveOutputSettings(int16_t lines);
void RestoreOutputSettings();
void PrintWinOverviewBlock(int16_t lines);
void OutputSystemRows(int16_t lines, int16_t blockLines, bool& done);
void SetListParameters(int16_t spiel77Class, int16_t super6Class, const std::array<int32_t, 12>& classCounts,
                       rt::Currency stake, rt::Currency lottoWin, rt::Currency spiel77Win,
                       rt::Currency super6Win);

}  // namespace numaris::systems
