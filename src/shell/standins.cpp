#include "shell/standins.h"

#include <algorithm>

#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/hooks.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::shell {

void PrintTextDocument(int16_t flag) {
    recordStandIn(QStringLiteral("PrintTextDocument"), flag);
}
void ListFullSystemPerformance() {
    recordStandIn(QStringLiteral("ListFullSystemPerformance"));
}
void HelpSub_Click(int16_t index) {
    recordStandIn(QStringLiteral("HelpSub_Click"), index);
}
void ChooseGameFromMenu(const QString& menuName, int16_t index) {
    recordStandIn(menuName + QStringLiteral("_Click"), index);
}
void ModeButtons_Click(int16_t index, int16_t value) {
    recordStandIn(QStringLiteral("ModeButtons_Click"), index);
    (void)value;
}
void CheckMenuSelected() {
    recordStandIn(QStringLiteral("CheckMenuSelected"));
}

}  // namespace numaris::shell
