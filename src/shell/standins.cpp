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
void PrintHeadLines(int16_t first, int16_t count) {
    recordStandInStep(QStringLiteral("PrintHeadLines"), count);
    (void)first;
}
void SetupOutputScrollBar(int16_t mode) {
    recordStandInStep(QStringLiteral("SetupOutputScrollBar"), mode);
}
void HandleOutputKey(int16_t keyCode, int16_t shift) {
    recordStandIn(QStringLiteral("HandleOutputKey"), keyCode);
    (void)shift;
}
void ScrollOutputToKey(int16_t index, bool mouseDown) {
    recordStandIn(QStringLiteral("ScrollOutputToKey"), index);
    (void)mouseDown;
}
void ScrollBarChanged() {
    recordStandIn(QStringLiteral("ScrollBarChanged"));
}
void ScrollBarTracking() {
    recordStandIn(QStringLiteral("ScrollBarTracking"));
}
void OutputBoxClick(int16_t index) {
    recordStandIn(QStringLiteral("OutputBox_Click"), index);
}
void OutputBoxDblClick(int16_t index) {
    recordStandIn(QStringLiteral("OutputBox_DblClick"), index);
}
void CheckUserAbort() {
    if (MainView* view = mainView()) view->ProcessEvents();
    core::State& c = core::state();
    if (!c.BreakFlag && !c.AbortRequested) return;
    recordStandIn(QStringLiteral("CheckUserAbort"));
    c.ContinueFlag = -1;
    AskAbortOperation(QStringLiteral("Bearbeitung"));
    const bool abort = c.AnswerFlag == -1 || c.ContinueFlag == 0;
    c.ContinueFlag = abort ? int16_t(0) : int16_t(-1);
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

void CheckNewPage(int16_t& lineNeeded, core::TextLines& heads, int16_t& count, int16_t& withHeads) {
    recordStandIn(QStringLiteral("CheckNewPage"), lineNeeded);
    (void)heads;
    (void)count;
    (void)withHeads;
}
void SetWideOutput(int16_t mode) {
    recordStandIn(QStringLiteral("SetWideOutput"), mode);
}
void AskAbortOperation(const QString& what) {
    recordStandIn(QStringLiteral("AskAbortOperation"));
    core::state().AnswerFlag = 0;
    if (standInHooks().AskAbortOperation) standInHooks().AskAbortOperation(what);
}

void UpdateProgressBox(int16_t flag) {
    recordStandIn(QStringLiteral("UpdateProgressBox"), flag);
}

void UpdateCommandMenus() {
    recordStandInStep(QStringLiteral("UpdateCommandMenus"));
}

}  // namespace numaris::shell
