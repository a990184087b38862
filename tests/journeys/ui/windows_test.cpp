// Every dialog the logic can ask for has a window in the program, but for the listed ones that a later
// piece of work builds.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "app/program.h"
#include "platform/qt/qt_interaction.h"
#include "platform/qt/real_platform.h"

using namespace numaris;

namespace {

// The dialog names in the logic's sources: the controllers' kDialogName and the names that prompts are
// given literally.
QSet<QString> dialogNamesAskedFor() {
    static const QRegularExpression named(QStringLiteral(
        R"re((?:kDialogName\s*=\s*"|\b(?:prompt|p)\.name\s*=\s*QStringLiteral\(")([A-Za-z0-9_]+)")re"));
    QSet<QString> names;
    QDirIterator it(QStringLiteral(NUMARIS_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/ui/")) || path.contains(QLatin1String("/platform/qt/"))) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = named.globalMatch(text); m.hasNext();) names << m.next().captured(1);
    }
    return names;
}

}  // namespace

TEST(JourneyWindows, EveryDialogTheLogicAsksForHasAWindowButTheListedOnes) {
    // Still without a window, with the work that builds it.
    const QMap<QString, QString> missing = {};
    QTemporaryDir tmp;
    platform::qt::RealPlatformOptions options;
    options.registryFile = tmp.filePath(QStringLiteral("registry.ini"));
    options.settingsFile = tmp.filePath(QStringLiteral("numaris.ini"));
    options.runtimeFolder = tmp.path();
    platform::qt::RealPlatform real(options);
    app::registerWindows(real.interaction());

    const QSet<QString> asked = dialogNamesAskedFor();
    // The scan finds the dialogs it must: a controller's name and a literal prompt name.
    EXPECT_TRUE(asked.contains(QStringLiteral("PersonalData")));
    EXPECT_TRUE(asked.contains(QStringLiteral("GraphicsForm")));
    for (const QString& name : asked) {
        if (missing.contains(name)) {
            EXPECT_FALSE(real.interaction().hasDialog(name))
                << name.toStdString() << " has a window now: take it off the list";
            continue;
        }
        EXPECT_TRUE(real.interaction().hasDialog(name)) << "no window for the dialog " << name.toStdString();
    }
    for (auto it = missing.begin(); it != missing.end(); ++it)
        EXPECT_TRUE(asked.contains(it.key())) << it.key().toStdString() << " is asked for no more";
}
