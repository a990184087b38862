#include "shell/standins.h"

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
void ExplainOutputBox(int16_t index) {
    recordStandIn(QStringLiteral("ExplainOutputBox"), index);
}

void ExplainParameterChange() {
    recordStandIn(QStringLiteral("ExplainParameterChange"));
}
void ExplainTicketSelection() {
    recordStandIn(QStringLiteral("ExplainTicketSelection"));
}
void ExplainSlipFieldNumber(int16_t index) {
    recordStandIn(QStringLiteral("ExplainSlipFieldNumber"), index);
}

void ExplainGameFormButton(int16_t button, const Control& control) {
    const int16_t id = static_cast<int16_t>(11 + button);
    recordStandIn(QStringLiteral("ExplainGameFormButton"), button);
    if (state().StatusId == id || button < 0 || button > 3) return;
    const QString caption = core::state().GameFormCaptions[static_cast<size_t>(button + 1)];
    QString text =
        QStringLiteral("Durch Anklicken wird die Spielform '") + caption + QStringLiteral("' gewählt.");
    ShowXplain(text, control, id);
    ShowStatus(text, id);
}

void ExplainToolCommand(ToolButton b, const Control& control, const QString& title) {
    struct Text {
        const char* procedure;
        int16_t id;
    };
    // In the order of ToolButton.
    static const Text texts[] = {
        {"ExplainStandardCommand", 10},     {"ExplainGenerateCommand", 11},
        {"ExplainPrintCommand", 12},        {"ExplainCompareCommand", 13},
        {"ExplainQuotenCommand", 14},       {"ExplainExtraLotteryCommand", 15},
        {"ExplainExtraLotteryCommand", 15}, {"ExplainListenCommand", 16},
        {"ExplainStatistikCommand", 17},    {"ExplainOwnSysCommand", 18},
        {"ExplainLeistungCommand", 111},    {"ExplainFilterCommand", 124},
        {"ExplainGroupCommand", 123},       {"ExplainCountryCommand", 19},
        {"ExplainColorCommand", 20},        {"ExplainParamCommand", 21},
        {"ExplainStdPrinterCommand", 22},   {"ExplainBackupCommand", 116},
        {"ExplainExitCommand", 23},
    };
    const int i = static_cast<int>(b);
    if (i < 0 || i >= kToolButtonCount) return;
    recordStandIn(QString::fromLatin1(texts[i].procedure), texts[i].id);
    QString text = QStringLiteral("Durch Anklicken wird '") + title + QStringLiteral("' gewählt.");
    ShowXplain(text, control, texts[i].id);
    ShowStatus(text, texts[i].id);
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

}  // namespace numaris::shell
