#pragma once
// The direct-debit file of a debit or credit run: DTAUS1 in the data folder for one syndicate, its
// protocol on the printer, the protocol of the members without data-carrier exchange (NONDTA.TXT),
// the copy to the medium folder and the slip that goes with it.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::syndicate {

// Works on the open syndicate (tickets::state().CurrentTicketRecord, the open member file) and the
// run state. Members' bookings reach the member file only with the finished file, or at the end
// of the syndicate when no payment record was written. Ends with member mode off; a cleared
// ContinueFlag on return ends the run.
void WriteDtaus();
// Finishes the open file: trailer, copy to the medium, slips, second protocol; or discards it when
// ContinueFlag is cleared or it holds no payment. Ends the print job.
void FinishDtaus();
void WriteDtausTrailer();

// "label ......: " for the slip: dots up to width - 1 characters when the label is shorter than
// width - 2.
QString PadLabel(const QString& label, int width);
void WriteBlankLines(int count);
void WriteFormFeed();
void ShowMemberProgress(int32_t member);
// At the top left of the output window's progress box.
void PrintProgressText(const QString& text);
void PrintBookingTotal(rt::Currency sum);

// Where the file is written, and where an uncopied one is kept for syndicate `number`.
QString dtausPath();
QString keptDtausPath(int32_t number);
QString nonDtaPath();

}  // namespace numaris::syndicate
