#pragma once
// A member's participation: the period text, what the member takes part in (the summary of the
// member data dialog and the table of the statement), and the period and payment dialog.
#include <QString>
#include <cstdint>

namespace numaris::syndicate {

// "Mitspielzeitraum: " and "Unbekannt!", "Unbegrenzt!" or "ww/yy bis ww/yy." (the year as stored).
void FormatMemberPeriod(QString& text);
// printMode -1: prints the member's participation per lottery with the weekly price of the shares;
// otherwise SyndicateInfoText = "Teilnahme an: " and the lotteries taken part in.
void ShowParticipation(int16_t printMode);
// The period dialog of the loaded member, or during a payment command the payment dialog whose
// change button books the receipt or the cancellation. The caller writes the record back.
void EditMemberPeriod();

// The lottery's name as the statement shows it: the game form's caption in capitals, without "&".
QString lotteryName(int form);
// The game type's caption of the main window's game-type menu, without "&".
QString gameTypeCaption(int type);

}  // namespace numaris::syndicate
