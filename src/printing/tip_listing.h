#pragma once
// The numeric tip listing: the games of the current ticket as rows of numbers, with their hits,
// the winning rows' class cells and, in the performance table of a full system, count and share of
// every hit category.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// withHits: the evaluation flag (DrawEvaluationMode); filledOnly: only games with a complete row.
void ShowTipsNumeric(bool withHits, bool filledOnly);

}  // namespace numaris::printing
