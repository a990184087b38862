#pragma once
// Catalogue entries of the messages of draws, evaluation and statistics, written as catalogue.h
// describes. Some write single lines of the result summary that the analyses collect (at the index
// they are given or at LineCount) or progress texts.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace numaris::core {

// Two lines and "&Verteilungsanalyse berechnen" / "&Ziehungsstatistik berechnen" as the extra button;
// shows them ("FEHLER", Ok/Abbrechen). The caller recomputes after the extra button (ExtraAnswer -1).
void SetInconsistentStatsMessage(int16_t distributionFlag);
// The draw statistics no longer fit the draw data; writes LineCount and gives the button set (2
// without a draw history, else 1 with "Aktua&lisieren" / "&Überspringen", "&Ja" the default).
void SetStatisticsOutdatedMessage(int16_t& buttonSet);
// The draw data (statistics flag: the statistics) are already there; lineCount gets the last line.
void SetStatisticsCurrentMessage(int16_t& lineCount, int16_t statisticsFlag);
// Line 1: how long the ticket's tips last (permanent -1: "Dauertipp aktiv!"). Writes TicketWeekIndex
// and, with weeks left, the last tip week into CurrentWeekDigits/CurrentYearDigits and WorkText.
void SetPermanentTipMessage(int16_t permanentFlag, int32_t week, int32_t year);

// Draw entry, comparison and result analyses.
void SetDrawsPresentMessage(int16_t& lineIndex);                       // line lineIndex
void AskReenterHistoric(int16_t& lineIndex, const QString& dataWord);  // line lineIndex
void AskReenterQuotas();                                               // lines 1-4
void AskDeleteNotLastWeek();                                           // lines 1-3
void SetStatsNotUpdatedMessage();                                      // lines 1-5
void SetNoDrawMessage();                                               // lines 1-2
// The weeks of a statistics range that hold no draw (at most eight named), and that the statistics
// go over them.
void SetNoDrawWeeksMessage(const QStringList& weeks);                  // lines 1-2
void AskCancelAutoGeneration();                                        // line 1
void SetNoStartValueMessage();                                         // line 1
void SetHistoricStructureMessage(const QString& kind);                 // lines 1-4
void SetWinRecalcMessage();                                            // lines 1-5 and captions
void SetWinAnalysisText();                                             // line 1
void SetSliderResultMessage();                                         // lines 1-2, LineCount 2
void SetGamesOutputText(const QString& stakeText);                     // line 1, stake line 2
void SetTicketsOutputText(int32_t lastTicket, const QString& ending);  // line 1
void SetTotalStakeText(const QString& amountText);                     // line LineCount
void SetGamePlayedText(const QString& name, const QString& negation);  // line 2
void SetPermanentGameText();                                           // line LineCount
void SetWinCountText(int16_t& lineIndex, const QString& countText);    // line lineIndex
void SetQuotaMissingMessage(int16_t lotteryKind, int16_t summaryFlag, QString& text);

// Draw statistics and analyses; line 1 unless said.
void AskDeleteStatistics();
void AskRebuildStatistics();                        // "&Ja" the default answer
void SetStatisticsRecalcMessage(int16_t saveFlag);  // lines 1-2
void SetNoStatisticsMessage();
void SetPreferredOffMessage();    // lines 1-2
void SetPreferredOrderMessage();  // lines 1-10 and "&Vorzugszahlen berechnen"
void SetNoAnalysisMessage();
void SetAnalysisRunningText();
void AskRecalcPartnerAnalysis(QString& text);  // lines 1-3; text "Mit " or "Ohne "
void SetPartnerStatsSavedMessage();
void SetNoHighWinNumbersMessage();  // lines 1-2
void SetChooseFunctionMessage();    // line 1
// markAll marks every number 1..HighestNumber as preferred first (PreferredNumbers).
void AskPreferredScope(int16_t markAll, QString& kind, QString& question);
void AskOverwriteExisting(const QString& scopeWord, const QString& kind);
void AskSavePreferredNumbers();

}  // namespace numaris::core
