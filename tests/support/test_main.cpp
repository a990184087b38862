// Test entry: offscreen Qt, German locale, a temporary data folder per test program. Logic tests get a
// QGuiApplication (fonts, images, no widgets); only the view tests, built with NUMARIS_TEST_WIDGETS,
// get a QApplication.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "runtime/data_paths.h"

#if NUMARIS_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever Qt or the program keeps in the user's config and runtime folders stays out of the real
    // ones.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    int code = 0;
    {
        TestApplication app(argc, argv);
        QTemporaryDir home;
        qputenv("NUMARIS_HOME", home.path().toUtf8());
        numaris::rt::setDataFolder(home.path());
        ::testing::InitGoogleTest(&argc, argv);
        code = RUN_ALL_TESTS();
    }
    return code;
}
