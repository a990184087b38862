#pragma once
// Captions that dialogs get at load because they depend on the running command, the country's
// extra lotteries, syndicate mode or the kind of system edited, and the uniform look of the
// standard buttons. Each procedure works on the named controls of the dialog it is given.
#include <QString>
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::core {

// The six standard buttons a dialog has get their caption and look; missing ones are skipped.
void SetStandardButtons(DialogControls& form);
// Caption, corners, bevel, outline, arrow pointer, 600 or 400 high, 1,400 wide, InputTextColor;
// each assignment on its own, a property the control lacks is skipped.
void SetButtonStyle(DialogControls& form, const QString& button, const QString& caption);
// A caption from a lottery name with the access key on the last letter of its first word.
QString MakeAccelCaption(const QString& name, const QString& suffix);

void SetSkipButtonCaption(DialogControls& form);
// Returns the caption in `text`; without a form only the text.
void SetCountryOptionCaption(DialogControls* form, QString& text);
void SetGenerateModeCaptions();
void SetExtraLotteryCaptions(DialogControls& form);
void SetSortOptionCaptions(DialogControls& form);
void SetStandardOptionCaptions(DialogControls& form);
void SetSortFrameCaptions(DialogControls& form);
void SetExtraLotteryFrameCaptions(DialogControls& form);
void FillColorElementList(DialogControls& form);
void SetRangeOptionCaptions(DialogControls& form, int16_t choice);
void SetFileDialogCaptions(DialogControls& form);
void SetDeleteScopeCaptions(DialogControls& form);
void SetWinOptionCaptions(DialogControls& form);
// The threshold label's caption in `text`; with withWinOption the "vollständig auswerten" option
// of `compareOptions` (when given) is captioned too.
void SetCompareOptionCaptions(DialogControls* compareOptions, QString& text, bool withWinOption);
void SetBlankTicketCaptions(DialogControls& form);
void SetPrinterOptionCaptions(DialogControls& form, bool withCaptions);
// Sets up the lot-number options dialog "Spiel77Ext" and shows it modally; nothing without an extra
// lottery in play.
void SetLosNumberCaptions(const QString& lotteryText);
// QualFilterNames 1..18 and QuantitativeFilterCaptions 1..6.
void SetAnalysisOptionCaptions();

}  // namespace numaris::core
