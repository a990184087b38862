#pragma once
// The texts that name the current ticket or member: address fields, the one-line address, the
// ticket title, the list line of a ticket, the printed address block, and the conversion between the
// Windows character set and the OEM code page (850).
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// The fields of the current record (member record in MemberMode), trailing blanks kept.
void GetAddressFields(QString& name, QString& street, QString& land, QString& postCode, QString& town);
void GetBankFields(QString& phone, QString& bank, QString& bankCode, QString& account);
// AddressName, TicketStreet, TicketTownLine and TicketAddressLine from GetAddressFields.
void BuildAddressLine();
// build 0 does nothing. Otherwise text = name, street, land postcode town; then a pending
// TicketTitleStale is served (BuildAddressLine, FormatTicketTitle(TicketNumberText)).
void FormatAddressLine(int16_t build, QString& text);
// TicketTitle of CurrentTicketRecord; the fields are cut by the length of numberText.
void FormatTicketTitle(const QString& numberText);
// The entry of ticket n in the main window's ticket list; loads ticket n first.
void FormatTicketLine(int32_t n, QString& text);
// Name, street, an empty line, land postcode town through PrintLine, indented 14 blanks on a
// graphic device and 6 on the raw character printer.
void PrintTicketAddress();

// Windows text to its OEM code page form and back (CharToOem / OemToChar). In memory an OEM text
// holds one character per OEM byte, as the Windows set reads that byte.
void ConvertToOem(QString& text);
void ConvertToAnsi(QString& text);

}  // namespace numaris::tickets
