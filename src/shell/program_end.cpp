#include "shell/program_end.h"

#include <QCoreApplication>

#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/printer_output.h"
#include "shell/state.h"
#include "tickets/service_state.h"
#include "tickets/ticket_locks.h"
#include "tickets/tip_file.h"

namespace numaris::shell {

void setProgramEndHook(std::function<void()> hook) {
    programEndHooks().EndApplication = std::move(hook);
}

void EndProgram() {
    auto& c = core::state();
    if (c.ProgramEnding) return;
    c.ProgramEnding = true;
    core::state().MaxOutputDepth = -1;
    // A failing step (a printer gone, a file already closed) is passed over; the files still close.
    const auto step = [](const auto& work) {
        try {
            work();
        } catch (...) {
        }
    };
    // The slip printer is put back to the list printer's state: the reset code, as a control string
    // with the margin; a port that is gone fails silently.
    if (shell::state().SlipPrinterInitSent) {
        step([] {
            auto& sh = shell::state();
            auto& p = printing::state();
            p.SlipPrinterSelected = true;
            sh.PrintJobEnding = true;
            core::state().ControlCodeWrite = true;
            // No abort question while the program ends.
            core::state().AbortRequested = 0;
            WriteOutputLine(p.ListInitCode.left(2));
        });
    }
    // The user's work file is written back before anything else is closed.
    step([] { tickets::CloseWorkFile(); });

    step([&c] {
        if (!c.MultiUserLocking) return;
        int16_t wasLocked = 0;
        tickets::UnlockTicket(static_cast<int32_t>(rt::Val(c.TicketFolder)), wasLocked, 0);
        // Read afresh: the other copies have counted since, and a record held open in memory may
        // carry settings nobody confirmed.
        core::CloseWinPar();
        if (core::OpenWinPar()) {
            c.WinParRecord.StartCount = static_cast<int16_t>(c.WinParRecord.StartCount - 1);
            if (!core::WriteWinPar()) core::ReportWinParWriteError();
        }
    });

    step([] { core::CloseWinPar(); });
    for (int n = 1; n <= 30; ++n) step([n] { rt::FileTable::instance().close(n); });

    step([] {
        if (MainView* view = mainView()) view->UnloadWindows();
    });

    if (c.HelpFileSet && platform::installed() && platform::get().help)
        platform::get().help->show(c.HelpFilePath, platform::Help::Quit);

    if (const auto& end = programEndHooks().EndApplication) {
        end();
    } else if (QCoreApplication::instance()) {
        QCoreApplication::exit(0);
    }
}

}  // namespace numaris::shell
