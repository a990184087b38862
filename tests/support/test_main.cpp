// Test entry: offscreen Qt, German locale, a temporary data folder per test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "runtime/datapaths.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("NUMARIS_HOME", home.path().toUtf8());
    numaris::rt::setDataFolder(home.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
