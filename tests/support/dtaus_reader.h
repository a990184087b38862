#pragma once
// A reader of the published DTAUS layout (DM payments), written from the layout alone: it shares no
// code with the program's writer, so that a file the writer gets wrong is refused here.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace numaris::test {

struct DtausPaymentRead {
    QString bankCode, account, textKey, name, purpose1, purpose2;
    int64_t cents = 0;
};

struct DtausRead {
    QStringList errors;  // empty = the file is accepted
    QString order;       // "LK" or "GK"
    QString senderBankCode, senderAccount, senderName, date;
    std::vector<DtausPaymentRead> payments;
    int64_t sumCents = 0, sumAccounts = 0, sumBankCodes = 0;
    bool ok() const { return errors.isEmpty(); }
};

DtausRead readDtaus(const QByteArray& file);

}  // namespace numaris::test
