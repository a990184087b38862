/*
 * Chooses the data folder: one given to setDataFolder comes first, then NUMARIS_HOME, each made
 * absolute, and last the platform's standard place for application data.
 */
#include "runtime/datapaths.h"

#include <QDir>
#include <QStandardPaths>

namespace numaris::rt {

namespace {
QString g_dataFolder;
}

QString dataFolder() {
    if (!g_dataFolder.isEmpty()) return g_dataFolder;
    const QString env = qEnvironmentVariable("NUMARIS_HOME");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void setDataFolder(const QString& path) { g_dataFolder = path.isEmpty() ? QString() : QDir(path).absolutePath(); }

}  // namespace numaris::rt
