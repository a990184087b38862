#pragma once
// The program's recurring words: the name tables filled once (weekdays, game types, ratings), the
// words that follow the running mode, the main window's title and two number-text helpers.
#include <QString>
#include <cstdint>

namespace numaris::core {

void SetWeekdayNames();
void SetGameTypeListNames();
void SetRatingNames();

// The unit a list or message speaks of, with a blank on each side (" Schein ", " Spieler ", ...).
QString GetSyndicateTerm(bool singular);
// The numbers the current editor or listing handles: prefix and noun apart, result the plural word.
void GetNumberKindText(QString& prefix, QString& noun, QString& result);
// What a draw comparison still lacks: quotas ("Quoten" or the extra lottery) or numbers.
QString GetQuotaOrNumbersText(bool forQuotas);
// Sets SchemeSystem from the file name (or the guarantee system); "Schema" or "Spielfertig".
QString GetSystemKindText(const QString& fileName, const QString& schemeExt);
QString GetAnalysisTitle(bool partner);
QString GetConfirmModeText();
// The states whose slips can carry the stake.
bool IsStakePrintState();
// Appends "e" when count is above 1.
void AddPluralE(int32_t count, QString& text);
// Drops the thousands separators and makes the decimal separator "."; text is changed too.
QString StripNumberSeparators(QString& text);
QString GetWindowsVersionText(bool forTitle);
// The main window's title while no game is selected.
QString GetMainTitle();
// Points SystemIndex at SystemNumber in the current game type's table (0 and NumbersPerTip -1 when
// missing).
void FindSystemIndex();

}  // namespace numaris::core
