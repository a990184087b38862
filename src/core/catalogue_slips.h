#pragma once
// Catalogue entries of the messages of slip printing, written as catalogue.h describes.
#include <QString>
#include <cstdint>

namespace numaris::core {

// The states' limits on system games per slip before a print run. games (in: the games per slip)
// gets the limit, or 0 for none; permanentSlip -1 when Berlin's permanent slip is used. With ask set
// a limit is asked ("HINWEIS"); any answer but "&Ja" sets ContinueFlag 0 and leaves both untouched.
void SetSystemGamesLimitMessage(int16_t systemIndex, int16_t& games, int16_t ask, int16_t& permanentSlip);
// Lines 1-3: insert the slip into the printer.
void AskInsertTicket(const QString& prefix, const QString& slipKind, const QString& printerName,
                     const QString& port);
void AskTicketPrinted();  // line 1; "&Ja" the default answer
// The title of the two slip prompts: CommandTitle and the slip's name text (printing).
QString SlipPromptTitle();
// Line 1: mark the extra-lottery fields (second: the second extra lottery too).
void AskMarkFields(int16_t secondLottery);
void SetFeedTooHighMessage();       // line 1
void SetNoReverseFeedMessage();     // line 1
void SetNegativePositionMessage();  // lines 1-4
// Status texts of the slip view.
void SetGameNotPlayedText(int32_t game, QString& text);
void SetPointOutsideMessage(QString& text);

}  // namespace numaris::core
