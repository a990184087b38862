#pragma once
// Catalogue entries of the messages of the lottery systems, written as catalogue.h describes.
#include <QString>
#include <cstdint>

namespace numaris::core {

// Lines 1-2: a folder of the own-system folder list does not exist.
void SetMissingSystemDirMessage(const QString& folder);
// A row holds a number outside the range. During an own-system function line 1 names the numbers
// text; otherwise lines 1-2 name `number` (and the slip and game). `number` is 0 afterwards.
void SetInvalidNumbersMessage(int16_t& number, const QString& numbersText, bool ownSystem);
// Line 1: too few selection numbers; `count` above 1 adds " (count - 1)".
void SetTooFewNumbersMessage(int16_t count);
// Lines 1-2: a system file of kind 6013..6016 asked to be deleted (ask -1) or reported missing.
void SetSystemFileMessage(int16_t ask, int16_t code);
// Lines 1-2: a system to be stored exists already.
void AskDeleteDuplicateSystem(const QString& otherName);
// Line 1: an existing lottery-number file of `kind` is to be deleted.
void AskDeleteExistingFile(const QString& kind);
// Lines 1-7: the stored system type differs from the active one.
void SetSystemTypeDiffMessage(const QString& current, const QString& stored);
// The stored system information of CurrentTicketWeek does not fit. Sets NumbersPerTip (and through
// the system lookup SystemIndex) as its text says; lineCount gets 4 (restorable) or 9.
void SetBadSystemInfoMessage(const QString& storedCode, const QString& guessedSystem, int16_t& restorable,
                             int16_t foundGameType, int16_t& lineCount);

// Lines 1-3 (4 with SystemFileNote, which is then cleared): the system file cannot be used; writes
// LineCount.
void SetSystemFileErrorMessage(const QString& problem);
// problem := "falsche Struktur"; SystemFileNote is cleared.
void SetBadStructureMessage(QString& problem);
// The progress box of a ready system generated from a selection system: the lines (LineCount), the
// counter text and its "@" pattern.
void SetGenerateSystemText(int16_t filterFlag, QString& counterText, QString& counterPattern);

// System file dialog and own systems; line 1 unless said.
void SetBadSystemNameMessage();
void SetRowCountFirstMessage();
void SetGuaranteeNameMessage();
void AskKeepSystemName();  // lines 1-2
void SetDriveErrorMessage(const QString& drive);
void SetNoFileSelectMessage();
void SetGuaranteeDeleteMessage(const QString& name);
void SetSelectionCountMessage();
void SetSelectionCountRangeMessage();
void SetNoSystemMessage();  // lines 1-2; writes LineCount
void SetNotDefinedMessage();
void SetNoExtraLotteryMessage();
void SetNoSelectionMessage();
void SetNoGamesMessage();
void SetFilterReducedMessage();  // lines 1-2
void SetBankNumberLimitMessage(double maximum);
void SetGenerateMethodMessage(const QString& kind);  // lines 1-4
void SetAvoidDuplicatesMessage();                    // lines 1-6
void SetCountryDiffMessage(int16_t countryNumber);   // lines 1-5

// Lottery numbers of the extra lotteries.
void AskGenerateLosNumbers();      // lines 1-2
void SetLosNumbersShortMessage();  // lines 1-2

// Conversion of system files of the other program.
void SetConvertingText(const QString& fileName);  // lines 1-2
void SetFormatPresentMessage();
void SetForeignSystemFileMessage(const QString& path);  // lines 1-2
void SetUnknownForeignCodeMessage(int32_t code);        // lines 1-2
// Lines 1-2, 3 with the selection flag; writes LineCount.
void SetSystemConvertedMessage(int16_t selectionFlag, const QString& oldPath, const QString& selectionPath,
                               int64_t rowCount);

}  // namespace numaris::core
