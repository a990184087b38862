#include "printing/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::printing {

void DoPrintMenu(int16_t index) {
    shell::state().CommandGroup = 3000;
    shell::BeginMenuCommand(QStringLiteral("DruckenSub"), index);
    shell::recordStandIn(QStringLiteral("DoPrintMenu"), index);
    shell::EndMenuCommand();
}

void ShowPrinterSetup(int16_t index) {
    shell::recordStandIn(QStringLiteral("ShowPrinterSetup"), index);
}

}  // namespace numaris::printing
