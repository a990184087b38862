#pragma once
// The writer of one entry of the ticket or member list: the page check and page head, the page
// index of the screen page, the entry line and, in a two-line list, the lines below it (the bank
// line, the ticket contents). The member statement lines of the accounting, the open amounts and
// the totals are not written here yet.
#include <QString>
#include <cstdint>

namespace numaris::syndicate {

// The page head of a list entry's page: "Spielschein-Daten", in syndicate commands "Mitspieler-Daten".
QString memberStatementHead();
// The bank line of the loaded record: bank, bank code and account.
QString memberBankLine();
void PrintMemberStatement(int16_t spare, int16_t flag, int16_t selectMode, int16_t contentsMode,
                          int16_t listMode, const QString& line);

}  // namespace numaris::syndicate
