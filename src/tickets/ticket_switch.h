#pragma once
// Switching to another ticket and creating one ("Spielschein &wechseln" and its relatives): the
// flow SelectTicket, the lower step ChangeTicket, the confirmation questions, the game-form pop-up
// on the way, the ticket data dialog and the reset of the edit modes.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// ask -1 shows the number dialog first; otherwise numberText is the number chosen.
void SelectTicket(int16_t ask, const QString& numberText);
void ChangeTicket(int32_t n, int16_t showDialog, int16_t buildAddress, QString& addressText,
                  int16_t createNew);
// startLine >= 0 writes the question from that line and asks Ja/Nein/Abbrechen; a negative one shows
// lines 1..-startLine with Ok/Abbrechen.
void ConfirmTicketAction(const QString& numberText, const QString& addressText, const QString& actionText,
                         int16_t startLine);
void ConfirmOtherCountryTicket(int16_t switching);
void ChooseGameFormPopup();
void RunTicketDataDialog();
void OfferTicketDataDialog(int32_t n);
void SetTicketFolder(const QString& numberText, int16_t rebuild);
void ResetEditModes();

}  // namespace numaris::tickets
