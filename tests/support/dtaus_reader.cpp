/*
 * Checks a DTAUS file field by field and takes the values out on the way. readDtaus first settles
 * the length, then walks the A header, the C payments and the E trailer through one Reader, whose
 * base offset it moves from record to record. Failed checks go into one error list and the reading
 * goes on, so a bad field does not hide later ones; only a wrong length ends it at once. The
 * sender data of the header are the measure for each payment, and the payments are summed along
 * the way for comparison with the trailer.
 */
#include "dtaus_reader.h"

namespace numaris::test {

namespace {

// Holds references to the file and the result, so both must outlive it. Offsets given to its
// methods are zero-based and count from the start of the current record.
class Reader {
  public:
    Reader(const QByteArray& bytes, DtausRead& out) : b_(bytes), out_(out) {}

    QByteArray at(qsizetype from, qsizetype width) const { return b_.mid(base_ + from, width); }
    void setBase(qsizetype base) { base_ = base; }
    // The prefix is the start of the record in the file, not of the field, so errors of the first
    // payment begin with @128.
    void error(const QString& what) { out_.errors << QStringLiteral("@%1: %2").arg(base_).arg(what); }

    bool digits(qsizetype from, qsizetype width, const char* field) {
        const QByteArray f = at(from, width);
        for (char ch : f)
            if (ch < '0' || ch > '9') {
                error(
                    QStringLiteral("%1 not digits: '%2'").arg(QLatin1String(field), QString::fromLatin1(f)));
                return false;
            }
        return f.size() == width;
    }
    void exact(qsizetype from, const char* want, const char* field) {
        const QByteArray w(want);
        if (at(from, w.size()) != w)
            error(QStringLiteral("%1 is '%2', not '%3'")
                      .arg(QLatin1String(field), QString::fromLatin1(at(from, w.size())),
                           QString::fromLatin1(w)));
    }
    void blanks(qsizetype from, qsizetype width, const char* field) {
        if (at(from, width) != QByteArray(width, ' '))
            error(QStringLiteral("%1 not blank").arg(QLatin1String(field)));
    }
    // The character set of DTAUS text fields.
    QString text(qsizetype from, qsizetype width, const char* field) {
        const QByteArray f = at(from, width);
        for (char ch : f) {
            const bool ok =
                (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || QByteArray(" .,&-/+*$%").contains(ch);
            if (!ok) {
                error(QStringLiteral("%1 holds byte %2").arg(QLatin1String(field)).arg(int(uint8_t(ch))));
                break;
            }
        }
        return QString::fromLatin1(f).trimmed();
    }
    int64_t number(qsizetype from, qsizetype width, const char* field) {
        // -1 cannot come from a field of digits, so it stands for a failed one. The caller still
        // adds it to its sums, so the trailer comparison can report a follow-up error.
        if (!digits(from, width, field)) return -1;
        return at(from, width).toLongLong();
    }

  private:
    const QByteArray& b_;
    DtausRead& out_;
    qsizetype base_ = 0;
};

}  // namespace

DtausRead readDtaus(const QByteArray& file) {
    DtausRead out;
    Reader r(file, out);
    // 256 bytes, a header and a trailer without payments, pass. The offsets below all rest on this
    // length, so nothing is read if it is wrong.
    if (file.size() < 256 || (file.size() - 256) % 256 != 0) {
        out.errors << QStringLiteral("length %1 is not 128 + 256 n + 128").arg(file.size());
        return out;
    }
    const qsizetype cCount = (file.size() - 256) / 256;
    // A: the data-carrier header.
    r.exact(0, "0128", "A length");
    r.exact(4, "A", "A kind");
    out.order = QString::fromLatin1(r.at(5, 2));
    if (out.order != QStringLiteral("LK") && out.order != QStringLiteral("GK"))
        r.error(QStringLiteral("order ") + out.order);
    r.digits(7, 8, "A bank code");
    out.senderBankCode = QString::fromLatin1(r.at(7, 8));
    r.exact(15, "00000000", "A zeros");
    out.senderName = r.text(23, 27, "A name");
    r.digits(50, 6, "A date");
    out.date = QString::fromLatin1(r.at(50, 6));
    r.blanks(56, 4, "A reserved");
    r.digits(60, 10, "A account");
    out.senderAccount = QString::fromLatin1(r.at(60, 10));
    r.digits(70, 10, "A reference");
    r.blanks(80, 48, "A reserved end");
    // C: one payment of two blocks each.
    int64_t sum = 0, accounts = 0, codes = 0;
    for (qsizetype i = 0; i < cCount; ++i) {
        // For a file of 768 bytes cCount is 2: the payments start at 128 and 384 and the trailer
        // at 640.
        r.setBase(128 + 256 * i);
        DtausPaymentRead p;
        const QByteArray length = r.at(0, 4);
        // The length tells whether a second purpose line follows: 0216 is 0187 plus 29 bytes, two
        // for the extension type and 27 for the text.
        const bool withExtension = length == "0216";
        if (!withExtension && length != "0187")
            r.error(QStringLiteral("C length ") + QString::fromLatin1(length));
        r.exact(4, "C", "C kind");
        if (r.at(5, 8) != QByteArray(out.senderBankCode.toLatin1()))
            r.error(QStringLiteral("C first bank code"));
        r.digits(13, 8, "C bank code");
        p.bankCode = QString::fromLatin1(r.at(13, 8));
        const int64_t account = r.number(21, 10, "C account");
        p.account = QString::fromLatin1(r.at(21, 10));
        if (account == 0) r.error(QStringLiteral("C account 0"));
        r.exact(31, "0000000000000", "C internal");
        p.textKey = QString::fromLatin1(r.at(44, 2));
        const bool debitKey = p.textKey == QStringLiteral("04") || p.textKey == QStringLiteral("05");
        // Debits (LK) take the text keys 04 and 05, credits (GK) take 51. With any other order
        // neither test applies, as the header check has already reported it.
        if ((out.order == QStringLiteral("LK") && !debitKey) ||
            (out.order == QStringLiteral("GK") && p.textKey != QStringLiteral("51")))
            r.error(QStringLiteral("text key ") + p.textKey + QStringLiteral(" in ") + out.order);
        r.exact(46, "000", "C key ext");
        r.blanks(49, 1, "C reserved");
        p.cents = r.number(50, 11, "C amount");
        // Also catches the -1 of an amount that is not digits.
        if (p.cents <= 0) r.error(QStringLiteral("C amount not above 0"));
        if (r.at(61, 8) != QByteArray(out.senderBankCode.toLatin1()))
            r.error(QStringLiteral("C sender bank code"));
        if (r.at(69, 10) != QByteArray(out.senderAccount.toLatin1()))
            r.error(QStringLiteral("C sender account"));
        r.exact(79, "00000000000", "C euro");
        r.blanks(90, 3, "C reserved 3");
        p.name = r.text(93, 27, "C name");
        r.blanks(120, 8, "C end of block 1");
        // Both names have lost their padding blanks in text(), so only the content is compared.
        if (r.text(128, 27, "C sender name") != out.senderName) r.error(QStringLiteral("C sender name"));
        p.purpose1 = r.text(155, 27, "C purpose");
        r.blanks(182, 3, "C currency");
        const QByteArray ext = r.at(185, 2);
        if (withExtension) {
            if (ext != "01")
                r.error(QStringLiteral("extension count ") + QString::fromLatin1(ext) +
                        QStringLiteral(" for 0216"));
            r.exact(187, "02", "C extension type");
            p.purpose2 = r.text(189, 27, "C extension");
        } else {
            if (ext != "00")
                r.error(QStringLiteral("extension count ") + QString::fromLatin1(ext) +
                        QStringLiteral(" for 0187"));
            r.blanks(187, 29, "C extension area");
        }
        // With or without an extension the fields end at 216, and 40 blanks fill the second block
        // up to 256.
        r.blanks(216, 40, "C rest of block 2");
        sum += p.cents;
        accounts += account;
        // A bank code that is not digits adds 0 here; digits() has reported it already.
        codes += p.bankCode.toLongLong();
        out.payments.push_back(p);
    }
    // E: the trailer, its sums recomputed here.
    r.setBase(file.size() - 128);
    r.exact(0, "0128", "E length");
    r.exact(4, "E", "E kind");
    r.blanks(5, 5, "E reserved");
    if (r.number(10, 7, "E count") != cCount) r.error(QStringLiteral("E count"));
    out.sumCents = r.number(17, 13, "E sum");
    out.sumAccounts = r.number(30, 17, "E accounts");
    out.sumBankCodes = r.number(47, 17, "E bank codes");
    if (out.sumCents != sum) r.error(QStringLiteral("E sum %1, payments %2").arg(out.sumCents).arg(sum));
    if (out.sumAccounts != accounts) r.error(QStringLiteral("E account sum"));
    if (out.sumBankCodes != codes) r.error(QStringLiteral("E bank-code sum"));
    r.exact(64, "0000000000000", "E euro");
    r.blanks(77, 51, "E reserved end");
    return out;
}

}  // namespace numaris::test
