/*
 * Runs a callable and turns whatever it throws into a report and a false result, with separate
 * handlers for record-file errors, program errors and everything else.
 */
#include "shell/error_guard.h"

#include "core/catalogue_fatal.h"
#include "core/catalogue_files.h"
#include "core/slots.h"
#include "core/state.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"

namespace numaris::shell {

namespace {
void report(const rt::ProgramError& error) {
    // Emptied first, so that text left by an earlier message is not there when the report is made.
    core::state().MessageLines[1] = QString();
    core::ReportProgramError(error);
}
}  // namespace

bool RunGuarded(const QString& source, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const rt::RecordFileError& e) {
        // A data file failed: the operation has stopped, the program goes on.
        if (MainView* view = mainView()) view->SetBusyCursor(false);
        core::ReportRecordFileError(e);
    } catch (const rt::ProgramError& e) {
        report(e);
    } catch (...) {
        report(rt::ProgramError(51, source));
    }
    return false;
}

}  // namespace numaris::shell
