#pragma once
// The check-box options a command offers before it runs (the boxes of the week and period dialog and
// of the output options): for each its caption, its status-line explanation and its preset value,
// chosen by the running command and the country.
#include <cstdint>

namespace numaris::shell {

// Shows the explanation of option `index` (id index + 1).
void ExplainOption(int16_t index);
// The whole table of the week and period dialog of print, list, evaluation and generation
// commands; entryCount is the number of entries.
void SetScopeOptionTexts(bool takeOverOffered, int16_t& entryCount);
// Appends the output and slip options.
void SetPrintOutputTexts();
// Appends the detail-print option of draw evaluations.
void AddDetailPrintOption();
void SetStatisticsOptionTexts(bool withGeneral);
void SetFilterTestOptionTexts();
// The period options of a syndicate member, from the index OptionCount the caller has set.
void SetMemberOptionTexts();

}  // namespace numaris::shell
