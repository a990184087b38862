#pragma once
// Folders of the system search for the tests: ticket 00001 as folder 0, the data folder as folder 1,
// normal games of Lotto am Samstag in Bayern.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <vector>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "support/system_files.h"
#include "systems/patterns.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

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

// 6 aus 49 with its pattern and name tables over the search folders, as the Halvo functions need it.
inline void halvoGame() {
    systemSearchFolders();
    systems::InitPatternTables();
    systems::InitSystemTables(QString());
    auto& c = core::state();
    c.GameSelected = true;
    c.MaxTipsPerTicket = 12;
    c.HighestNumber = 49;
    c.RowWidth = c.NumbersPerTip = c.NumbersPerGame = 6;
    c.NumberRange = QStringLiteral("49");
    c.GameFormLetter = QStringLiteral("S");
    c.CountryFileExt = QStringLiteral(".GER");
    QDir(rt::dataFolder()).mkpath(QStringLiteral("00001"));
}

// The full system 6 of 8 as a scheme of 8 selection positions (28 rows).
inline QByteArray schemeOfEight() {
    QByteArray b =
        textRecord("NORMAL", 6) + textRecord("NUM49", 6) + textRecord("AUSW08", 6) + textRecord("28", 6);
    for (int a = 1; a <= 8; ++a)
        for (int bb = a + 1; bb <= 8; ++bb) {
            std::vector<int> row;
            for (int v = 1; v <= 8; ++v)
                if (v != a && v != bb) row.push_back(v);
            b += textRow({row[0], row[1], row[2], row[3], row[4], row[5]});
        }
    return b;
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
// EIGEN.DAT of ticket 1 with `rows` normal rows, open in the system file as the editor opens it.
inline void openOwnSystemOf(int rows) {
    auto& c = core::state();
    auto& y = systems::state();
    writeDataFile("00001\\EIGEN.DAT", normalSystem(rows));
    c.SystemPath = "00001\\EIGEN.DAT";
    y.CurrentFileName = "EIGEN.DAT";
    systems::SetRecordGeometry();
    systems::SizeRecordBuffer();
    systems::OpenSystemFile();
    y.HeaderRecordCount = 4;
    y.SystemRowCount = rows;
}
// A library guarantee file of `rows` binary rows behind its H header records.
inline QByteArray guaranteeFile(int headerRecords, int rows) {
    QByteArray b(6 * headerRecords, ' ');
    for (int r = 0; r < rows; ++r) b += QByteArray("\x01\x02\x03\x04\x05\x06", 6);
    return b;
}

}  // namespace numaris::test
