#pragma once
// Folders of the system search for the tests: ticket 00001 as folder 0, the data folder as folder 1,
// normal games of Lotto am Samstag in Bayern.
#include <QByteArray>
#include <QString>

#include "core/state.h"
#include "support/system_files.h"
#include "systems/state.h"

namespace numaris::test {

inline void systemSearchFolders() {
    enterSystemGame(1, 1, 1);
    auto& c = core::state();
    c.TicketFolder = QStringLiteral("00001\\");
    c.TicketDataPath = QStringLiteral("00001\\");
    c.TicketNumberText = QStringLiteral("00001");
    c.SystemDirList[0] = QStringLiteral("00001\\");
    c.SystemDirList[1] = QString();
    c.SystemDirCount = 1;
    c.ContinueFlag = -1;
}

// An own ready system of normal games (text form, four header records) with `rows` rows.
inline QByteArray normalSystem(int rows) {
    return textSystem("NORMAL", "NUM49", "AUSW00", QByteArray::number(rows), 6, rows);
}
// An own scheme of `selection` positions whose type record names the full system 6 aus selection.
inline QByteArray schemeSystem(int selection, int rows, const QByteArray& type = "NORMAL") {
    return textSystem(type, "NUM49", "AUSW" + QByteArray::number(selection).rightJustified(2, '0'),
                      QByteArray::number(rows), 6, rows);
}
// A library guarantee file of `rows` binary rows behind its H header records.
inline QByteArray guaranteeFile(int headerRecords, int rows) {
    QByteArray b(6 * headerRecords, ' ');
    for (int r = 0; r < rows; ++r) b += QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    return b;
}

}  // namespace numaris::test
