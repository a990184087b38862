// Test entry: offscreen Qt, German locale, a temporary data folder per test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "runtime/data_paths.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever Qt or the program keeps in the user's config folder stays out of the real one.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    int code = 0;
    {
        QApplication app(argc, argv);
        QTemporaryDir home;
        qputenv("NUMARIS_HOME", home.path().toUtf8());
        numaris::rt::setDataFolder(home.path());
        ::testing::InitGoogleTest(&argc, argv);
        code = RUN_ALL_TESTS();
    }
    return code;
}
