#include "systems/standins.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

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

namespace {
// The delete question for a system file: line 1 names the system by its kind, line 2 asks. The
// system messages will word it once they exist.
void systemFileQuestion(int16_t kindCode) {
    auto& s = core::state();
    QString lead;
    QString second;
    switch (kindCode) {
        case 6015:
            lead = QStringLiteral("Auswahl-Zahlen für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6016:
            lead = s.ExtraLotteryName + QStringLiteral(" für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6014:
            lead = QStringLiteral("Auswahl- ");
            break;
        default:
            lead = QStringLiteral("Spielfertiges  ");
            break;
    }
    s.MessageLines[1] = lead + QStringLiteral("System '") + s.SystemName + QStringLiteral("'");
    s.MessageLines[2] = second + QStringLiteral(" ") + QStringLiteral("löschen?");
}

// The file a stored system path names: an absolute one as stored, a relative one inside the data
// folder (empty when it would leave it).
QString systemFileOnDisk(const QString& stored) {
    if (stored.trimmed().isEmpty()) return QString();
    const QString native = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(native).isAbsolute()) return native;
    return rt::resolvePath(stored);
}
}  // namespace

void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode) {
    systemFileQuestion(kindCode);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    auto& s = core::state();
    if (s.ContinueFlag != -1 || s.AnswerFlag != -1) return;
    const QString path = systemFileOnDisk(s.SystemPath);
    if (!path.isEmpty() && rt::fileExists(path)) {
        rt::FileTable::instance().close(fileNumber);
        rt::deleteFile(path);
    }
    openFlag = 0;
}

namespace {
constexpr int16_t kVewRowCounts[] = {12, 15, 22, 30, 66, 77, 112, 130, 132};
constexpr int16_t kKombiCodes[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15};
}  // namespace

bool IsBuiltInVewRowCount(int16_t code) {
    return code != 0 &&
           std::find(std::begin(kVewRowCounts), std::end(kVewRowCounts), code) != std::end(kVewRowCounts);
}

bool IsBuiltInKombiCode(int16_t code) {
    return code != 0 &&
           std::find(std::begin(kKombiCodes), std::end(kKombiCodes), code) != std::end(kKombiCodes);
}

bool KombiPlusPlayActive() {
    const auto& s = core::state();
    return s.KombiPlusTypeIndex > 0 && s.GameType == s.KombiPlusTypeIndex;
}

int16_t CurrentKombiSystemCode() {
    const int16_t i = core::state().SystemIndex;
    return i >= 1 && i <= 10 ? kKombiCodes[i - 1] : int16_t(0);
}

void ReadPrintRows(int32_t ticketIndex) {
    shell::recordStandIn(QStringLiteral("ReadPrintRows"),
                         int16_t(std::clamp<int32_t>(ticketIndex, INT16_MIN, INT16_MAX)));
}

}  // namespace numaris::systems
