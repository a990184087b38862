#pragma once
// Catalogue entries of the messages of tickets, syndicates, tip entry and generation, written as
// catalogue.h describes. The syndicate term is GetSyndicateTerm(false) (" Schein ", " Mitspieler ",
// " Tipp-Gemeinschaft ").
#include <QString>
#include <cstdint>

namespace numaris::core {

// Tickets and syndicates.
void SetNotExistingMessage(const QString& numberText);     // line 1
void SetAlreadyDeletedMessage(const QString& numberText);  // line 1
void SetCannotDeleteMessage(int32_t number);               // line 1
// Line 1 and the last two lines; the caller writes the games from line 3 on.
void AskDeleteTicketGames(const QString& ticketText, int32_t activeGames, int16_t lastLine);
void SetMaxTicketNumberMessage();                  // line 1, reads HighestTicketNumber
void SetTicketNumberMinMessage();                  // line 1
void AskNoDataYet(const QString& ticketText);      // line 1
void AskOverwriteData(const QString& ticketText);  // lines 1-2
void AskCreateTicket(int32_t number);              // lines 1-2; "&Ja" the default answer
// lineCount gets 2 (asking "Neu anlegen?") or 1 when ask is -1.
void AskCreateSyndicate(const QString& ticketText, int16_t& lineCount, int16_t ask);
void SetNameNotFoundMessage(int16_t search, const QString& name);  // line 1
// Lines 1-2 (locked) or line 1 (none there); writes LineCount and the captions of the question;
// buttonSet gets the set to show it with (2 in a print command with nothing locked, else 1).
void AskUseLockedStandard(int16_t& buttonSet);
void AskUseLockedStandard();

// Tip entry, draw-week dialog, generation and the ticket run.
void SetMinThreeNumbersMessage();
void SetNoStandardGamesMessage();
void SetNumberPresentMessage(int32_t number);
void SetGuaranteeLockedMessage();
void SetMustEnterMessage();                          // reads NumbersPerTip, NumberKindText
void SetAlreadyPresentMessage(const QString& kind);  // reads NumbersPerTip
void SetEnterBankNumbersMessage();                   // lines 1-2
// Is the row just entered (numbers 1..RowWidth of `row`) already among the rows of the current
// system, leaving out row `rowNumber`? Shows the answer ("HINWEIS") unless the search was broken off;
// CurrentGame is kept.
void SetRowPresentMessage(const int16_t* row, int32_t rowNumber, int16_t& notFound);
void SetWeekOrderMessage();
void SetDateFormatMessage(const QString& text);
// Writes line 1 only when the current week is outside its year or before the installation year.
void SetWeekRangeMessage(int16_t weeksInYear, const QString& yearText);
void SetStartWeekCorrectedMessage(const QString& kind, const QString& weekText, const QString& yearText);
void SetWeekBeyondEndMessage();      // lines 1-2
void SetPermanentGameLastMessage();  // lines 1-2
// Shows that the statistics period differs from the whole draw history (shown -1), offering
// "Statistik &berechnen", which recomputes the statistics up to the history's last week.
void SetPeriodDiffMessage(int16_t& shown);
void SetNoGameForWeekMessage(const QString& text);
void SetNoGameMessage();          // reads WeekInHistoryRange
void SetTicketPrintOffMessage();  // lines 1-2
// Sixteen lines; shows them ("HINWEIS", Ok/Abbrechen). "&Abbrechen" ends the command.
void SetFirstInitMessage();
// Four lines and the three button captions of the question.
void SetDrawnRowsMessage(int16_t thresholdFlag);
// Six or eight lines (lineCount).
void SetGenerationFailedMessage(double attemptsMade, double attemptsOffered, int16_t& lineCount);

}  // namespace numaris::core
