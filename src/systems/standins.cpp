#include "systems/standins.h"

#include <QFileInfo>
#include <algorithm>

#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::systems {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void InitSystemTables(const QString& commandLineText) {
    auto& s = serviceState();
    s.SystemTablesBuilt = true;
    s.SystemTablesCommandLine = commandLineText;
    core::state().KombiFilePresent = false;  // no scheme files known yet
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

void ShowXPlainText(const QString& text) {
    shell::recordStandIn(QStringLiteral("ShowXPlainText"));
    shell::FormControls* form = shell::state().OutputForm.get();
    if (!form) return;
    QString t = text;
    t.remove(QLatin1Char('\n'));
    form->XPlainLines = t.split(QLatin1Char('\r'));
    if (platform::Surface* box = form->XPlain.surface.get()) {
        box->cls();
        for (const QString& line : form->XPlainLines) box->print(line, true);
    }
}

void FinishTicketSystem(const QString& ticketFolder) {
    shell::recordStandInStep(QStringLiteral("FinishTicketSystem"));
    (void)ticketFolder;
}

void BuildSystemTypeText() {
    shell::recordStandInStep(QStringLiteral("BuildSystemTypeText"));
    const core::State& c = core::state();
    const State& y = state();
    const auto i = static_cast<size_t>(std::clamp<int>(c.SystemIndex, 0, kMaxKindSystems));
    QString& t = serviceState().SystemTypeText;
    if (y.NormalPlayFlag || c.GluecksspiraleGame)
        t = QStringLiteral("NORMAL");
    else if (y.FullSystemPlayFlag)
        t = QString::number(c.NumbersPerGame) + QStringLiteral("AUS") +
            QStringLiteral("%1").arg(y.SystemSizeTable[i], 2, 10, QLatin1Char('0'));
    else if (y.VewPlayFlag)
        t = QStringLiteral("VEW") + QStringLiteral("%1").arg(y.SystemNumberTable[i], 3, 10, QLatin1Char('0'));
    else
        t = QStringLiteral("KOMB") + QStringLiteral("%1").arg(y.SystemCodeTable[i], 2, 10, QLatin1Char('0'));
}

void GetSubSystemInfo(QString& text, int16_t& flag) {
    shell::recordStandIn(QStringLiteral("GetSubSystemInfo"));
    text.clear();
    flag = -1;
}

}  // namespace numaris::systems
