/*
 * Answers the clicks of the help menu. HelpSub_Click sends three items to showHelp, which looks up
 * the help file and opens it in the platform's viewer, and one to ShowProgramInfo, which asks an
 * About prompt with the version line. Without an installed platform nothing is shown.
 */
#include "shell/help_menu.h"

#include <QDateTime>

#include "core/notice.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"

namespace numaris::shell {

namespace {

const QString kHelpFile = QStringLiteral("VODIR.IRE");

void showHelp(int command) {
    // Looked up at every click, so a help file added later is found; never outside the data folder.
    const QString path = rt::existingDataFile(kHelpFile);
    core::State& c = core::state();
    // Path and flag are renewed before the platform is tested, so the state follows the data
    // folder even when nothing can be shown.
    c.HelpFilePath = path;
    c.HelpFileSet = !path.isEmpty();
    if (!platform::installed()) return;
    if (path.isEmpty()) {
        // Without the file the help items say so rather than doing nothing.
        core::ShowNotice({QStringLiteral("Die Hilfe-Datei ") + kHelpFile +
                              QStringLiteral(" ist im Datenordner nicht vorhanden;"),
                          QStringLiteral("die Hilfe ist darum nicht verfügbar.")});
        return;
    }
    // The help service may be absent; the click then ends without a viewer.
    if (platform::get().help) platform::get().help->show(path, command, QString());
}

}  // namespace

QStringList ProgramInfoLines() {
    const core::State& c = core::state();
    QString text = QStringLiteral("Version ") + c.InternalVersion;
    // Without a platform, its system service or a valid file date, the line ends after the version
    // number.
    const QDateTime date = platform::installed() && platform::get().system
                               ? platform::get().system->programFileDate()
                               : QDateTime();
    if (date.isValid())
        text += QStringLiteral(" vom ") + rt::FormatDateTime(date, QStringLiteral("dd.mm.yy"));
    return {text};
}

void ShowProgramInfo() {
    // The prompt needs the interaction service; its answer is not used.
    if (!platform::installed() || !platform::get().interaction) return;
    platform::Prompt p;
    p.kind = platform::PromptKind::About;
    p.title = core::state().ProgramTitle;
    p.lines = ProgramInfoLines();
    platform::get().interaction->ask(p);
}

// The indices are menu positions, so they have gaps: 2, 4 and unknown values do nothing.
void HelpSub_Click(int16_t index) {
    switch (index) {
        case 0:
            showHelp(platform::Help::Contents);
            break;
        case 1:
            showHelp(platform::Help::PartialKey);
            break;
        case 3:
            showHelp(platform::Help::HelpOnHelp);
            break;
        case 5:
            ShowProgramInfo();
            break;
        default:
            break;
    }
}

}  // namespace numaris::shell
