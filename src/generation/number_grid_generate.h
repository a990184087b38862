#pragma once
// The number grid's generation in the own-system modes: "&Generieren" generates the rows of a ready
// system or the selection numbers of a scheme instead of typing them (the question before rows are
// overwritten, the generation dialog, the bank numbers it asks for, a filter system's run into its
// work file with the report and the take-over), and the grid shows the result.
#include <QString>

namespace numaris::generation {

class NumberGridController;

// The Click handler of GenerateButton outside the tip check.
void GenerateButtonClick(NumberGridController& grid);
// Switches the grid to the entry of BankNumberCount bank numbers (the filter numbers of a filter
// system); isBank keeps OK, Esc and the number frames as they are.
void StartBankEntry(NumberGridController& grid, bool isBank = true);
// The labels of the bank positions in the focus colour and the others disabled during bank entry;
// normal gives the row's colours and positions back.
void SetBankFieldState(NumberGridController& grid, bool normal);
// The captions of the number frame ("&" and the word) and of the grid frame (the word and
// " (graphisch)").
void SetFrameCaptions(NumberGridController& grid, const QString& word);
// OK during bank entry: takes the bank numbers; a filter system's caller goes on with them, a
// generation runs with them. True when the grid is to be hidden.
bool BankEntryOk(NumberGridController& grid);

}  // namespace numaris::generation
