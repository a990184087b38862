/*
 * Fills the fixed-width records A, C and E of the direct-debit file. Each make function blanks the
 * record, writes the constants and texts, then checks and fills the numbers in one && chain that
 * stops at the first bad value. A false result therefore leaves a half-filled record, which must
 * be dropped. Texts pass through bankText on their way into a field, while numbers go through
 * ZeroFill, which refuses what it would otherwise have to cut.
 */
#include "syndicate/dtaus_records.h"

#include <cstring>

#include "runtime/code_page.h"

namespace numaris::syndicate {

namespace {

void blank(char* field, int width) {
    std::memset(field, ' ', static_cast<size_t>(width));
}

template <int N>
void putText(char (&field)[N], const QString& text) {
    blank(field, N);
    // Cut after bankText, since spelling out an umlaut lengthens the text: 27 typed characters
    // with one "Ä" become 28, and the last is lost.
    const QByteArray bytes = rt::charToOem(bankText(text).left(N));
    std::memcpy(field, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), N)));
}

template <int N>
void putRaw(char (&field)[N], const char* text) {
    // Takes exactly N characters, so the literal must have at least the field's width; its
    // terminating zero stays out of the record.
    std::memcpy(field, text, N);
}

template <typename R>
void blankAll(R& record) {
    std::memset(&record, ' ', sizeof record);
}

bool allDigits(const QString& text) {
    for (const QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

}  // namespace

bool ZeroFill(char* field, int width, const QString& text) {
    // An empty text passes and gives a field of zeros, so callers that need a value test it first,
    // with validAccount or the date's length. Example: "12345" in a field of 11 becomes
    // "00000012345".
    if (text.size() > width || !allDigits(text)) return false;
    const QByteArray digits = text.toLatin1();
    std::memset(field, '0', static_cast<size_t>(width));
    std::memcpy(field + (width - digits.size()), digits.constData(), static_cast<size_t>(digits.size()));
    return true;
}

QString ReplaceUmlauts(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("Ä"), QStringLiteral("AE"));
    s.replace(QStringLiteral("Ö"), QStringLiteral("OE"));
    s.replace(QStringLiteral("Ü"), QStringLiteral("UE"));
    s.replace(QStringLiteral("ß"), QStringLiteral("SS"));
    return s;
}

QString bankText(const QString& text) {
    // Umlauts first, so that the accents' removal below does not turn "Ä" into "A".
    QString upper;
    for (const QChar ch : text) upper += ch == u'ß' ? QString(ch) : QString(ch).toUpper();
    const QString spelt = ReplaceUmlauts(upper).normalized(QString::NormalizationForm_D);
    static const QString allowed = QStringLiteral(" .,&-/+*$%");
    QString out;
    for (const QChar ch : spelt) {
        // The decomposition split "É" into "E" and a combining accent; skipping the accent keeps
        // the letter. A character without such a base letter ends up as a blank.
        if (ch.category() == QChar::Mark_NonSpacing) continue;
        const bool ok = (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || allowed.contains(ch);
        out += ok ? ch : QChar(u' ');
    }
    return out;
}

QString bankNumber(const QString& text) {
    QString s = text;
    s.remove(u' ');
    s.remove(u'-');
    return s;
}

bool validAccount(const QString& account) {
    if (account.isEmpty() || account.size() > 10 || !allDigits(account)) return false;
    // Ten digits fit a 64-bit number, so the conversion can't overflow; it is there to refuse
    // accounts made up of zeros.
    return account.toLongLong() != 0;
}

bool validBankCode(const QString& bankCode) {
    return bankCode.size() == 8 && allDigits(bankCode);
}

bool makeARecord(const DtausSender& sender, DtausARecord& r) {
    blankAll(r);
    putRaw(r.Length, "0128");
    putRaw(r.Kind, "A");
    putRaw(r.Order, sender.debit ? "LK" : "GK");
    putText(r.BankCode, sender.bankCode);
    putRaw(r.Zero8, "00000000");
    putText(r.SenderName, sender.name);
    putRaw(r.Reference, "0000000000");
    // The length test on the date comes first because ZeroFill would pad a shorter one to six
    // digits and accept it.
    return validBankCode(sender.bankCode) && sender.date.size() == 6 && ZeroFill(r.Date, sender.date) &&
           validAccount(sender.account) && ZeroFill(r.Account, sender.account);
}

bool makeCRecord(const DtausSender& sender, const DtausPayment& p, DtausCRecord& r) {
    blankAll(r);
    const bool extension = !p.purpose2.isEmpty();
    // The length counts the fields in use: 187 up to the end of ExtCount, plus 2 for ExtType and
    // 27 for Purpose2 makes 216. The record itself stays 256 bytes either way.
    putRaw(r.Length, extension ? "0216" : "0187");
    putRaw(r.Kind, "C");
    putText(r.FirstBankCode, sender.bankCode);
    putText(r.MemberBankCode, p.bankCode);
    putRaw(r.InternalNumber, "0000000000000");
    putRaw(r.TextKeyExt, "000");
    putText(r.SenderBankCode, sender.bankCode);
    putRaw(r.AmountEuro, "00000000000");
    putText(r.MemberName, p.name);
    putText(r.SenderName, sender.name);
    putText(r.Purpose1, p.purpose1);
    putRaw(r.ExtCount, extension ? "01" : "00");
    if (extension) {
        putRaw(r.ExtType, "02");
        putText(r.Purpose2, p.purpose2);
    }
    const bool keyOk = p.textKey == QStringLiteral("04") || p.textKey == QStringLiteral("05") ||
                       p.textKey == QStringLiteral("51");
    if (keyOk) putText(r.TextKey, p.textKey);
    return keyOk && validBankCode(sender.bankCode) && validAccount(sender.account) &&
           ZeroFill(r.SenderAccount, sender.account) && validBankCode(p.bankCode) &&
           validAccount(p.account) && ZeroFill(r.MemberAccount, p.account) && p.amountCents >= 1 &&
           ZeroFill(r.AmountPfennig, QString::number(p.amountCents));
}

bool makeERecord(int32_t count, int64_t sumCents, int64_t sumAccounts, int64_t sumBankCodes,
                 DtausERecord& r) {
    blankAll(r);
    putRaw(r.Length, "0128");
    putRaw(r.Kind, "E");
    putRaw(r.SumEuro, "0000000000000");
    // Sums wider than their fields fail here too: a count of 10000000 has eight digits and CCount
    // holds seven.
    return count >= 0 && sumCents >= 0 && sumAccounts >= 0 && sumBankCodes >= 0 &&
           ZeroFill(r.CCount, QString::number(count)) && ZeroFill(r.SumPfennig, QString::number(sumCents)) &&
           ZeroFill(r.SumAccounts, QString::number(sumAccounts)) &&
           ZeroFill(r.SumBankCodes, QString::number(sumBankCodes));
}

}  // namespace numaris::syndicate
