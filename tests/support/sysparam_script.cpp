/*
 * Writes the parameter record and marks the filter file valid before it queues the dialog step,
 * whose action logs the prompt's value once the dialog is asked for.
 */
#include "support/sysparam_script.h"

#include "core/standin_log.h"
#include "statistics/filter_settings.h"
#include "support/winpar_fixture.h"

namespace numaris::test {

void expectSystemParameters(TestPlatform& tp) {
    writeWinPar(repairedWinParRecord());
    statistics::filterState().FilterFileValid = true;
    tp.interaction().expectDialog(QStringLiteral("SystemParameterForm"), [](const platform::Prompt& p) {
        shell::recordStandIn(QStringLiteral("ShowSystemParameters"), static_cast<int16_t>(p.value.toInt()));
        return platform::Reply{};
    });
}

}  // namespace numaris::test
