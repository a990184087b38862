#pragma once
// Opening a system file: the type record, the further header records, text or binary storage, the
// first row and the row count; an interactive opening adopts the file's play form.
#include <cstdint>

namespace numaris::systems {

void OpenSystem(int16_t& refused, int16_t requireRows, int16_t interactive);
void ReadTypeRecord(int16_t& quiet);
void CheckSystemHeader(int16_t& failed, int16_t& rowLike, int16_t showMessages);
void DetectQuotedRows();
void ProbeFirstRow();
void AdoptFileSystem();
void ReopenSystemQuietly();

}  // namespace numaris::systems
