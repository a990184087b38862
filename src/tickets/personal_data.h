#pragma once
// The logic of the ticket and member data dialog: labels, caption, the rows shown and their texts,
// the checks of a row that is left, the spin fields of a syndicate, and the share prices of a
// syndicate through the system-parameter dialog. The Qt view only shows what these leave in
// tickets::state().
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// Which controls the dialog shows in the current mode.
struct PersonalDataLayout {
    int16_t rowCount = 0;
    bool shorten = false, remarks = false, selectButton = false, rangeAndRuns = false, landButton = false,
         lotteryButton = false, partnership = false, payPanel = false, chargeFrame = false,
         offsetWins = false, debitFrame = false;
};
// The load of the dialog without the window: modes, kept limits, OtherTicket, labels, caption and rows,
// the remarks text and the syndicate fields.
PersonalDataLayout SetupPersonalData(QString& remarks);

// The member's participation as -1/0 flags in MemberGameForms and MemberGameTypes.
void LoadMemberGames();
// The caption of the participation link: period, participation and " (Zum Ändern anklicken)".
QString ShowPartnershipCaption();

// "Tipp-Gemeinschaft 12 (Meier)".
void GetSyndicateTitle(QString& text);
void EditSharePrices();

void SetPersonalDataLabels();
void BuildPersonalDataCaption(QString& text);
// DataFieldCount by the mode; shorten is set for an unattended run.
int16_t personalDataRowCount(bool& shorten);
void FillPersonalDataFields(int16_t rowCount);
// The maximum length of row index 0..9.
int16_t personalDataMaxLength(int index);
// A row that is left: the postcode and shares rows need a number above 0 (else a beep, false); the
// name row takes over ticket n when it holds a plain number n. text is the row's text.
bool CheckNumberInput(int index, const QString& text);
// With the country "D-" (any case) the bank code holds 8 digits or nothing; else the message.
bool CheckBankCode(const QString& land, const QString& bankCode);
// The country row's text when it gets the focus: "D-" for an empty row.
QString proposedCountryText(const QString& text);
// One step of a syndicate's spin field (0 period, 1 lead, 2 payout); the value wraps within its
// bounds.
void SpinChargeOption(int index, int16_t step, QString& text);
// The default of a charge field left with no value above 0.
QString chargeOptionDefault(int index, const QString& periodText);

}  // namespace numaris::tickets
