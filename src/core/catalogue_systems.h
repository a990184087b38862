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

}  // namespace numaris::core

namespace numaris::core {

// Line 1: the selection count must lie between RowWidth + 1 and HighestNumber.
void SetSelectionCountRangeMessage();
// Line 1: a drive (a root folder of the drive list) could not be chosen.
void SetDriveErrorMessage(const QString& drive);
// Line 1: no file can be selected in this function.
void SetNoFileSelectMessage();
// Line 1 (2 during own-system functions): no system was chosen.
void SetNoSystemMessage(int16_t& lineCount);
// Line 1: the selection count must still be given.
void SetSelectionCountMessage();
// The reason "falsche Struktur"; the fourth line cleared.
void SetBadStructureMessage(QString& reason);
// Lines 1-3 (4): the system file and what is wrong with it; lineCount 3 or 4.
void SetSystemFileErrorMessage(const QString& reason, int16_t& lineCount);
// Line 1: the foreign file has the program's own format already.
void SetFormatPresentMessage();
// Line 1: a library guarantee system cannot be deleted.
void SetGuaranteeDeleteMessage(const QString& name);
// Line 1: the row count of a new system must be entered first.
void SetRowCountFirstMessage();
// Line 1: the typed system name cannot be used.
void SetBadSystemNameMessage();
// Line 1: a new system may not take the name of a library or built-in system.
void SetGuaranteeNameMessage();
// Lines 1-2: the typed name does not follow the naming convention; keep it?
void AskKeepSystemName();

}  // namespace numaris::core
