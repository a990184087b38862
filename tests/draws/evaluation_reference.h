#pragma once
// The loops of the ticket evaluation as the system describes them, number by number and character
// by character, on the same state as the program: the reference the mask-based engine is held to.
#include <array>
#include <cstdint>
#include <span>

namespace numaris::test::reference {

void CompareRowWithDraw(int16_t row, std::array<int16_t, 50>& buffer);
void CalcReducedSystemWins(int16_t row, std::span<int32_t> counts);
void CalcFullSystemWins(std::span<int32_t> levels, std::span<int32_t> classes);
void EvaluateTicketRows();

}  // namespace numaris::test::reference
