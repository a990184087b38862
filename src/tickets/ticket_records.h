#pragma once
// The ticket-names file LOSNAMEN.DAT (file 6, 500 bytes a record; ticket n is record n + 1) and the
// operations that load and save the current record. In MemberMode the same operations read and
// write the members of the open member file (member m is record m + 1).
#include <QString>
#include <cstdint>

namespace numaris::tickets {

inline constexpr const char* kTicketNameFileName = "LOSNAMEN.DAT";

// The folder of ticket n below the data folder, as stored: five digits and "\" ("00007\").
QString ticketFolderOf(int32_t n);

void OpenTicketNameFile();
void CloseTicketNameFile();
// Reads ticket (member) n into the current record; sets RecordValid and SyndicateTicket.
void LoadTicket(int32_t n, int16_t buildAddress);
// Marks the current record valid and writes it as record n + 1; the record in memory stays as it
// was. With DeleteMode the record is written exactly as prepared.
void SaveTicket(int32_t n);
// Writes the current record unchanged as record n + 1.
void PutTicketRecord(int32_t n);
void BackupTicketRecord();
void RestoreTicketRecord();
int16_t IsSyndicateTicket();
void MarkSyndicateTicket();
// CountryId when CountryMarker is 12345, else the active CountryNumber.
int16_t GetTicketCountry();
// The current ticket into WINPAR.DAT; always != 0 (or a higher n) also sets the highest number.
void SetTicketCount(int16_t always, int32_t n);
void ClearGameFormSlots();
void ConvertTicketTextToOem();
void ConvertTicketTextToAnsi();
// Repairs the Land text of the current record and saves record n when it changed.
void NormalizeCountryCode(int32_t n);

}  // namespace numaris::tickets
