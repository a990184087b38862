#pragma once
// This program copy as lock files and temporary files name it: its machine and its process.
#include <QString>
#include <cstdint>

namespace numaris::rt {

// The machine's host name, kept to ASCII letters, digits, '-' and '.' (never empty).
QString machineName();
int64_t processId();
// A process with this id runs on this machine.
bool processRunning(int64_t pid);

}  // namespace numaris::rt
