#pragma once
// The program as a whole: application object, platform, data folder, start-up sequence, event loop.
#include <QString>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/real_platform.h"

class QWidget;

namespace numaris::app {

struct ProgramOptions {
    QString dataFolder;                      // empty = $NUMARIS_HOME, else the user's data location
    platform::Platform* platform = nullptr;  // nullptr = the real platform
    platform::qt::RealPlatformOptions real;  // files of the real platform (tests point them elsewhere)
};

// Registers every window the program has for a prompt with the real interaction, and the notice
// shown for a dialog that has none yet.
void registerWindows(platform::qt::QtInteraction& interaction);

// main(): builds the QApplication ("Numaris", German locale) and runs the program. Exit code.
int runProgram(int argc, char** argv);
int runProgram(int argc, char** argv, const ProgramOptions& options);

// Runs the program inside an existing QApplication until the event loop ends: installs the
// platform, creates the data folder (a "FEHLER" message and exit code 1 when that fails), runs the
// start-up sequence and the event loop.
int execProgram(const ProgramOptions& options = {});

// The start-up sequence. Returns the window it showed, or nullptr when the program must end at once
// (with *exitCode set).
std::unique_ptr<QWidget> startSequence(int* exitCode);

}  // namespace numaris::app
