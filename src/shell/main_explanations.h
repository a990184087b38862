#pragma once
// What the tool bar, the game-form ribbons, the ticket panels, the country panel and the logo of the
// main window say about themselves: each names every click variant of its control and goes to the
// pop-up (ShowXplain) and the status line (ShowStatus) under the control's id.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::shell {

void ExplainStandardCommand();
void ExplainGenerateCommand();
void ExplainPrintCommand();
void ExplainCompareCommand();
void ExplainQuotenCommand();
void ExplainExtraLotteryCommand();
void ExplainListenCommand();
void ExplainStatistikCommand();
void ExplainOwnSysCommand();
void ExplainCountryCommand();
void ExplainColorCommand();
void ExplainParamCommand();
void ExplainStdPrinterCommand();
void ExplainExitCommand();
void ExplainTicketNumberPanel();
void ExplainTicketNamePanel();
void ExplainCountryPanel();
void ExplainLeistungCommand();
void ExplainBackupCommand();
// The logo names the first non-empty line of the address block from line 2 on.
void ExplainLogo(const QStringList& addressLines);
void ExplainGroupCommand();
void ExplainFilterCommand();
// The game-form ribbon ModeButtons(button), 0..3.
void ExplainGameFormButton(int16_t button);

}  // namespace numaris::shell
