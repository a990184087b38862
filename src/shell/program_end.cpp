#include "shell/program_end.h"

#include <QCoreApplication>

#include "core/state.h"
#include "core/winpar.h"
#include "platform/platform.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/hooks.h"
#include "shell/state.h"
#include "tickets/standins.h"

namespace numaris::shell {

void setProgramEndHook(std::function<void()> hook) {
    programEndHooks().EndApplication = std::move(hook);
}

void EndProgram() {
    auto& c = core::state();
    if (c.ProgramEnding) return;
    c.ProgramEnding = true;
    shell::state().MaxOutputDepth = -1;

    if (c.MultiUserLocking) {
        int16_t wasLocked = 0;
        tickets::UnlockTicket(static_cast<int32_t>(rt::Val(c.TicketFolder)), wasLocked, 0);
        if (core::OpenWinPar()) {
            c.WinParRecord.StartCount = static_cast<int16_t>(c.WinParRecord.StartCount - 1);
            core::WriteWinPar();
        }
    }

    core::CloseWinPar();
    for (int n = 1; n <= 30; ++n) rt::FileTable::instance().close(n);

    if (MainView* view = mainView()) view->UnloadWindows();

    if (c.HelpFileSet && platform::installed() && platform::get().help)
        platform::get().help->show(c.HelpFilePath, platform::Help::Quit);

    if (const auto& end = programEndHooks().EndApplication) {
        end();
    } else if (QCoreApplication::instance()) {
        QCoreApplication::exit(0);
    }
}

}  // namespace numaris::shell
