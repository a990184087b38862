#include "systems/standins.h"

#include <QFileInfo>
#include <algorithm>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

namespace numaris::systems {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void CalcPerformanceTable(int16_t flag) {
    shell::recordStandIn(QStringLiteral("CalcPerformanceTable"), flag);
}
void ListTicketSystems(int16_t flag) {
    shell::recordStandIn(QStringLiteral("ListTicketSystems"), flag);
}

void ShowSearchNotice(int16_t show) {
    shell::recordStandIn(QStringLiteral("ShowSearchNotice"), show);
    serviceState().ShowingSearchNotice = show != 0;
}

void EditOwnSystem(int16_t index) {
    shell::state().CommandGroup = 6000;
    shell::state().CommandId = 10;
    shell::BeginMenuCommand(QStringLiteral("BearbeitenSubSub"), index);
    shell::recordStandIn(QStringLiteral("EditOwnSystem"), index);
    shell::EndMenuCommand();
}

void ConvertForeignSystem(int16_t index) {
    // Every conversion runs as command 6023, whichever format was chosen.
    shell::state().CommandGroup = 6000;
    shell::state().CommandId = static_cast<int16_t>(22 - index);
    shell::BeginMenuCommand(QStringLiteral("ConvertSub"), index);
    shell::recordStandIn(QStringLiteral("ConvertForeignSystem"), index);
    shell::EndMenuCommand();
}

void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode) {
    core::SetSystemFileMessage(-1, kindCode);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    auto& s = core::state();
    if (s.ContinueFlag != -1 || s.AnswerFlag != -1) return;
    const QString path = systemPathOnDisk(s.SystemPath);
    if (!path.isEmpty() && rt::fileExists(path)) {
        rt::FileTable::instance().close(fileNumber);
        rt::deleteFile(path);
    }
    openFlag = 0;
}

void RemoveDuplicateRows(const int16_t* row, int32_t rowNumber, int16_t& notFound) {
    shell::recordStandIn(QStringLiteral("RemoveDuplicateRows"), rowNumber);
    auto& y = state();
    const int w = std::clamp<int>(core::state().RowWidth, 0, kMaxCombinationSize);
    std::array<int16_t, kMaxCombinationSize + 2> other{};
    notFound = -1;
    int32_t game = 1;
    for (; game <= y.SystemRowCount; ++game) {
        if (game == rowNumber) continue;
        int32_t index = game;
        int16_t ok = 0;
        QString invalid;
        ReadSystemRow(other, index, ok, invalid, 0);
        if (ok != -1) continue;
        bool equal = true;
        for (int i = 1; i <= w && equal; ++i) equal = other[size_t(i)] == row[i];
        if (equal) {
            notFound = 0;
            break;
        }
    }
    y.CurrentGame = static_cast<int16_t>(std::min<int32_t>(game, 32767));
}

}  // namespace numaris::systems
