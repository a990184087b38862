#include "core/first_start.h"

#include <QDir>
#include <QFile>

#include "core/winpar.h"
#include "runtime/data_paths.h"

namespace numaris::core {

bool dataFolderIsFresh() {
    const QDir dir(rt::dataFolder());
    if (!dir.exists()) return true;
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

bool SeedDataFolder(QString* error) {
    if (!dataFolderIsFresh()) return true;
    if (!rt::ensureDataFolder(error)) return false;
    return WriteDefaultParameterFile(error);
}

bool WriteDefaultParameterFile(QString* error) {
    const QString path = rt::dataFolder() + QLatin1Char('/') + QString::fromLatin1(kWinParFileName);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QByteArray zeros(kWinParRecordLength, '\0');
    if (f.write(zeros) != zeros.size() || !f.flush()) {
        if (error) *error = f.errorString();
        f.close();
        f.remove();
        return false;
    }
    return true;
}

}  // namespace numaris::core
