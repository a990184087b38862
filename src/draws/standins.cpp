#include "draws/standins.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/draw_numbers.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "printing/standins.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::draws {

void SetupGameList() {
    shell::recordStandInStep(QStringLiteral("SetupGameList"));
}

StepEnd GameListWeekStep() {
    shell::recordStandInStep(QStringLiteral("GameListWeekStep"));
    return StepEnd::NextWeek;
}

void EndGameListPass() {
    shell::recordStandInStep(QStringLiteral("EndGameListPass"));
}

void SetGameListOverview() {
    shell::recordStandInStep(QStringLiteral("SetGameListOverview"));
}

bool OpenStandardGameFile() {
    shell::recordStandInStep(QStringLiteral("OpenStandardGameFile"));
    return true;
}

void EndStandardListPage() {
    shell::recordStandInStep(QStringLiteral("EndStandardListPage"));
}

void SetupHistoryList() {
    shell::recordStandInStep(QStringLiteral("SetupHistoryList"));
}

void BeginHistoryListPasses() {
    shell::recordStandInStep(QStringLiteral("BeginHistoryListPasses"));
}

void BeginHistoryListPass() {
    shell::recordStandInStep(QStringLiteral("BeginHistoryListPass"));
}

StepEnd HistoryListWeekStep() {
    shell::recordStandInStep(QStringLiteral("HistoryListWeekStep"));
    return StepEnd::NextWeek;
}

void CheckOutputPort() {
    shell::recordStandInStep(QStringLiteral("CheckOutputPort"));
}

void PrintReportHeadline(int16_t lines, const QString& text, int16_t kind, int16_t headCount) {
    shell::recordStandIn(QStringLiteral("PrintReportHeadline"), kind);
    shell::State& s = shell::state();
    core::State& c = core::state();
    if (s.FirstPagePending || s.PageLastLine < s.CurrentLine + lines) {
        int16_t target = c.ScreenDeviceActive || s.FirstPagePending
                             ? static_cast<int16_t>(s.PageLastLine + 1)
                             : static_cast<int16_t>(s.CurrentLine + lines);
        int16_t count = headCount, withHeads = -1;
        shell::CheckNewPage(target, s.HeadLines, count, withHeads);
        if (c.ContinueFlag != -1) return;
    }
    if (c.SkipNextEvent || (kind == 2 && !s.NewPageStarted)) return;
    if (kind == 1 && c.ScreenDeviceActive) {
        ++s.PageStartCount;
        if (s.PageStartTable.size() <= static_cast<size_t>(s.PageStartCount))
            s.PageStartTable.resize(static_cast<size_t>(s.PageStartCount) + 1);
        s.PageStartTable[static_cast<size_t>(s.PageStartCount)] = s.LoopIndex;
    }
    platform::Surface* device = s.OutputDevice;
    const auto colour = [](int32_t bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); };
    QString line = text;
    if (s.PrinterOutput) line = printing::state().BoldOnCode + line + printing::state().BoldOffCode;
    if (c.GraphicOutput && device)
        device->setForeColor(colour(kind == 3 ? c.TipNumberColor : c.HighlightColor));
    shell::PrintLine(s.OutputLine, s.OutputColumnX, line);
    s.CurrentLine = s.OutputLine;
    if (c.GraphicOutput && device) device->setForeColor(colour(c.SurfaceForeColor));
    s.NewPageStarted = false;
}

}  // namespace numaris::draws
