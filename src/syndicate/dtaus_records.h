#pragma once
// The records of the direct-debit file DTAUS1 (the published DTAUS layout for DM payments): the
// header A, one payment C per member, the trailer E. All fields are OEM text: numbers right-aligned
// with zeros, texts left-aligned with blanks, cut at the field's width.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::syndicate {

inline constexpr int kDtausARecordLength = 128;
inline constexpr int kDtausCRecordLength = 256;
inline constexpr int kDtausERecordLength = 128;

#pragma pack(push, 1)
struct DtausARecord {
    char Length[4];       // 0   "0128"
    char Kind[1];         // 4   "A"
    char Order[2];        // 5   "LK" debit, "GK" credit
    char BankCode[8];     // 7
    char Zero8[8];        // 15
    char SenderName[27];  // 23
    char Date[6];         // 50  ddmmyy
    char Blank4[4];       // 56
    char Account[10];     // 60
    char Reference[10];   // 70
    char Blank48[48];     // 80  the last blank is the currency mark (DM)
};

struct DtausCRecord {
    char Length[4];           // 0   "0216", "0187" without extension
    char Kind[1];             // 4   "C"
    char FirstBankCode[8];    // 5
    char MemberBankCode[8];   // 13
    char MemberAccount[10];   // 21
    char InternalNumber[13];  // 31
    char TextKey[2];          // 44  "04" Abbuchung, "05" Einzug, "51" credit
    char TextKeyExt[3];       // 46
    char Blank1[1];           // 49
    char AmountPfennig[11];   // 50
    char SenderBankCode[8];   // 61
    char SenderAccount[10];   // 69
    char AmountEuro[11];      // 79
    char Blank3[3];           // 90
    char MemberName[27];      // 93
    char Blank8[8];           // 120 end of block 1
    char SenderName[27];      // 128
    char Purpose1[27];        // 155
    char Currency3[3];        // 182
    char ExtCount[2];         // 185
    char ExtType[2];          // 187 "02" a further purpose line
    char Purpose2[27];        // 189
    char Blank2[2];           // 216
    char Blank27[27];         // 218
    char Blank11[11];         // 245 end of block 2
};

struct DtausERecord {
    char Length[4];         // 0   "0128"
    char Kind[1];           // 4   "E"
    char Blank5[5];         // 5
    char CCount[7];         // 10
    char SumPfennig[13];    // 17
    char SumAccounts[17];   // 30
    char SumBankCodes[17];  // 47
    char SumEuro[13];       // 64
    char Blank51[51];       // 77
};
#pragma pack(pop)

static_assert(sizeof(DtausARecord) == kDtausARecordLength);
static_assert(offsetof(DtausARecord, Account) == 60);
static_assert(sizeof(DtausCRecord) == kDtausCRecordLength);
static_assert(offsetof(DtausCRecord, AmountPfennig) == 50);
static_assert(offsetof(DtausCRecord, MemberName) == 93);
static_assert(offsetof(DtausCRecord, SenderName) == 128);
static_assert(offsetof(DtausCRecord, Purpose2) == 189);
static_assert(offsetof(DtausCRecord, Blank11) == 245);
static_assert(sizeof(DtausERecord) == kDtausERecordLength);
static_assert(offsetof(DtausERecord, SumBankCodes) == 47);

// `text` right-aligned in `field` with "0" on the left; false (field untouched) when it is wider or
// holds anything but digits.
bool ZeroFill(char* field, int width, const QString& text);
template <int N>
inline bool ZeroFill(char (&field)[N], const QString& text) {
    return ZeroFill(field, N, text);
}
// "Ä" -> "AE", "Ö" -> "OE", "Ü" -> "UE", "ß" -> "SS", in this order.
QString ReplaceUmlauts(const QString& text);
// A text as the bank file may hold it: capitals, the umlauts spelt out, accents dropped, and
// anything but capitals, digits, blank and ". , & - / + * $ %" a blank.
QString bankText(const QString& text);
// An account or bank code as typed, without its blanks and "-".
QString bankNumber(const QString& text);
// 1 to 10 digits, not 0.
bool validAccount(const QString& account);
// Exactly 8 digits.
bool validBankCode(const QString& bankCode);

// The sender of a file, its texts already prepared (bankText, bankNumber).
struct DtausSender {
    bool debit = true;
    QString bankCode, account, name, date;  // date ddmmyy
};
// One payment; texts as typed (the record prepares them), numbers cleaned.
struct DtausPayment {
    QString bankCode, account, name, purpose1, purpose2;
    QString textKey;
    int64_t amountCents = 0;
};

// False when a value does not fit its field (the record is not to be written then).
bool makeARecord(const DtausSender& sender, DtausARecord& record);
bool makeCRecord(const DtausSender& sender, const DtausPayment& payment, DtausCRecord& record);
bool makeERecord(int32_t count, int64_t sumCents, int64_t sumAccounts, int64_t sumBankCodes,
                 DtausERecord& record);

template <typename R>
QByteArray dtausBytes(const R& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace numaris::syndicate
