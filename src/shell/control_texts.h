#pragma once
// What the controls of the dialogs and output windows say about themselves in the status line when
// the pointer moves over them. Each procedure builds its sentence and shows it with its id through
// ShowStatus; a repeat of the id shown is not painted again.
#include <QString>
#include <cstdint>

#include "core/control_texts.h"  // the texts of the generic buttons, colours, countries and keypad

namespace numaris::shell {

// Generic buttons and fields.
void ExplainListButton();
void ExplainDeleteButton();
void ExplainGenerateButton();
void ExplainNumberEntry();
QString GetNumberFieldHelp();

// The system file dialog.
void ExplainNewSystemFile();
void ExplainRestoreDirectory();
void ExplainPrintPerformanceTable();
void ExplainFileNameEntry();
void ExplainFileList();

// Printer and comparison dialogs.
void ExplainTestPrint();
void ExplainWinAllTickets();
void ExplainWinTicketsOnly();
void ExplainWinDisplayToggle();
void ExplainConsolidatedList();
void ExplainPagePerTicket();
void ExplainMinHitsEntry();

// Week, ticket and system dialogs.
void ExplainRunTimeEntry();
void ExplainRowCountEntry();
void ExplainWeekEntry(bool period, int16_t index);
void ExplainDisplayMode(bool isOption, int16_t index);
void ExplainTicketScope();
void ExplainCountryOption(bool checked);
void ExplainTicketNumber();
void ExplainModeButton(bool lockStatus);
void ExplainExtraLotteryChange();
void ExplainRunTimeChange();
void ExplainTipCountChange();
void ExplainCountryAssign();

// Extra-lottery and payout entry.
void ExplainGameActivation();
void ExplainIgnoreExtraLottery();
void ExplainJackpotOption();

// The number grid.
void ExplainGameNumber();
void ExplainNumberSelect(int16_t index);
// preferredVisible: Vorzugzahl(0) is shown.
void ExplainPreferredNumberCheck(bool preferredVisible);
void ExplainExtraLotteryToggle();
void ExplainStandardGameInclude();
void ExplainSortOption();
void ExplainSchemaChange();
void ExplainHistoricAnalysis();

// Output windows.
void ExplainSlipFieldNumber();
void ExplainParameterChange();
void ExplainTicketSelection();
void ExplainPrintOnDoubleClick();
// The mouse-move handler of the output boxes; overSlipGraphic: the pointer is over a slip field.
void ExplainOutputBoxPointer(bool overSlipGraphic);
// The scroll arrows Arrow(0..6).
void ExplainOutputBox(int16_t arrow);

// The number information button of the statistics window.
void ExplainNumberInfo();

}  // namespace numaris::shell
