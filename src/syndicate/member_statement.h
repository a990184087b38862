#pragma once
// The writer of one entry of the ticket or member list: the page check and page head, the page
// index of the screen page, the member letter, the entry line and, in a two-line list, the lines
// below it: the bank line, the accounting block of a syndicate or member (parameters, participation
// with its weekly prices, share prices, last wins), the ticket contents. In the list of open
// payments each member's open amount instead, and the syndicate's open total after its last entry.
#include <QString>
#include <cstdint>

namespace numaris::syndicate {

// The page head of a list entry's page: "Spielschein-Daten", in syndicate commands "Mitspieler-Daten".
QString memberStatementHead();
// The bank line of the loaded member or ticket ("       Bank: ..., BLZ: ..., Konto-Nr.: ...").
void GetEntryBankText(QString& text);
// The page check before an entry of `lines` lines; false when nothing is to be written (ended,
// picked). Between printed entries of one page (pageFlag above 1) a separator line of code 205.
bool CheckEntryPageBreak(int16_t lines, int16_t pageFlag, int16_t forceFlag);
// One list entry whose first line is `line`; pageFlag is the entry's place in the list, listMode
// asks for the bank line (and is passed on to the ticket contents with selectMode, contentsMode).
void PrintMemberStatement(int16_t pageFlag, int16_t flag, int16_t selectMode, int16_t contentsMode,
                          int16_t listMode, const QString& line);
// The accounting block of the current syndicate (ticket level) or member (MemberMode).
void ShowAccountingParameters();
// The share prices of the current syndicate.
void FormatSharePrices();
// The last wins per lottery and, for a member with offset wins, the balance left.
void ShowMemberBalance();
// Prints SyndicateInfoText over as many lines of OutputColumns as it needs: cut after the last
// breakChar, every further line InfoIndent + the rest.
void WrapInfoText(QChar breakChar);
// A heading line of the block: five blanks and the text, bold on the printer, after an empty line
// with letter output.
void printStatementHeading(const QString& text);

}  // namespace numaris::syndicate
