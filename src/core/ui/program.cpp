/*
 * Runs the program from the creation of the QApplication to its exit code. runProgram sets up the
 * application object and the German default locale, then execProgram installs a platform, makes
 * sure of the data folder, builds the main window through startSequence and enters the event loop.
 * The platform has to be installed first, because the error message about the data folder already
 * goes through it. On the way out the platform that was installed before is put back.
 */
#include "core/ui/program.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "runtime/datapaths.h"

namespace numaris::core {

namespace {
void reportDataFolderError(const QString& folder) {
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = QStringLiteral("FEHLER");
    p.lines = QStringList{QStringLiteral("Der Datenordner kann nicht angelegt werden:"), folder};
    p.buttons = QStringList{QStringLiteral("&Ok")};
    platform::get().interaction->ask(p);
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Start-up sequence: everything between "platform and data folder ready" and "main window shown".
// ---------------------------------------------------------------------------------------------
std::unique_ptr<QWidget> startSequence(int* exitCode) {
    if (exitCode) *exitCode = 0;
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QStringLiteral("Numaris 3.1b"));
    window->show();
    return window;
}
// ---------------------------------------------------------------------------------------------

int execProgram(const ProgramOptions& options) {
    std::unique_ptr<platform::qt::RealPlatform> real;
    // Null when nothing was installed before; get() is asked only after installed() has said yes.
    platform::Platform* previous = platform::installed() ? &platform::get() : nullptr;
    if (options.platform) {
        platform::install(options.platform);
    } else {
        real = std::make_unique<platform::qt::RealPlatform>(options.real);
        real->install();
    }
    if (!options.dataFolder.isEmpty()) rt::setDataFolder(options.dataFolder);

    int code = 0;
    if (!rt::ensureDataFolder()) {
        reportDataFolderError(rt::dataFolder());
        code = 1;
    } else {
        // The window lives only in this block, so it is destroyed before real is reset below. A
        // null window skips the event loop and keeps the code that startSequence stored.
        std::unique_ptr<QWidget> window = startSequence(&code);
        if (window) code = QApplication::exec();
    }
    // The windows go before the platform they use.
    real.reset();
    platform::install(previous);
    return code;
}

int runProgram(int argc, char** argv) {
    return runProgram(argc, argv, ProgramOptions{});
}

int runProgram(int argc, char** argv, const ProgramOptions& options) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numaris"));
    QApplication::setApplicationVersion(QStringLiteral("3.1b"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return execProgram(options);
}

}  // namespace numaris::core
