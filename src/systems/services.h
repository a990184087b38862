#pragma once
// What the start-up uses of the lottery systems. Stand-ins until the system subsystem is built: they
// only mark the tables as built; the subsystem replaces the bodies.
#include <QString>

namespace numaris::systems {

struct ServiceState {
    bool PatternTablesBuilt = false;
    bool SystemTablesBuilt = false;
    QString SystemTablesCommandLine;
};
ServiceState& serviceState();
void resetServiceState();

// The built-in system pattern tables; once at start, before InitSystemTables.
void InitPatternTables();
// The program's system tables; sets KombiFilePresent.
void InitSystemTables(const QString& commandLineText);

}  // namespace numaris::systems
