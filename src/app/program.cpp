#include "app/program.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "backup/ui/backup_dialog.h"
#include "core/catalogue_files.h"
#include "core/first_start.h"
#include "core/menu_state.h"
#include "core/notice.h"
#include "core/startup.h"
#include "core/ui/color_dialog.h"
#include "core/ui/country_dialog.h"
#include "core/ui/message_window.h"
#include "core/ui/quick_select_dialog.h"
#include "core/ui/startup_window.h"
#include "core/ui/sysparam_dialog.h"
#include "draws/shipped_history.h"
#include "draws/ui/compare_options_dialog.h"
#include "draws/ui/entry_dialog_view.h"
#include "draws/ui/spiel77_ext_dialog.h"
#include "generation/ui/blank_slips_dialog.h"
#include "generation/ui/number_grid_dialog.h"
#include "generation/ui/week_input_dialog.h"
#include "platform/qt/qt_interaction.h"
#include "printing/ui/printer_setup_dialog.h"
#include "printing/ui/spiel77_print_dialog.h"
#include "runtime/data_paths.h"
#include "shell/error_guard.h"
#include "shell/reset_all.h"
#include "shell/ui/main_window.h"
#include "shell/ui/output_window.h"
#include "shell/ui/page_wait.h"
#include "shell/ui/popup_menu.h"
#include "shell/ui/print_options_dialog.h"
#include "statistics/ui/analysis_options_dialog.h"
#include "statistics/ui/graphics_window.h"
#include "statistics/ui/select_kombinations_dialog.h"
#include "systems/guarantee_file.h"
#include "systems/ui/file_dialog.h"
#include "systems/ui/generate_dialog.h"
#include "systems/ui/systems_enable_dialog.h"
#include "tickets/ui/personal_data_dialog.h"
#include "tickets/ui/ticket_number_dialog.h"

namespace numaris::app {

namespace {
// The last guard of every window's event handlers: what a handler lets escape ends in the error
// report instead of unwinding through the event loop.
class ProgramApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        bool result = false;
        if (!shell::RunGuarded(QStringLiteral("Fenster"),
                               [&] { result = QApplication::notify(receiver, event); }))
            return true;
        return result;
    }
};

void reportDataFolderError(const QString& folder) {
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = QStringLiteral("FEHLER");
    p.lines = QStringList{QStringLiteral("Der Datenordner kann nicht angelegt werden:"), folder};
    p.buttons = QStringList{QStringLiteral("&Ok")};
    platform::get().interaction->ask(p);
}

// Before the messages are set up: told through the interaction as the data-folder error is.
void reportShippedFileError(const draws::ShippedFileFailure& failed) {
    core::SetShippedFileMessage(failed.path, failed.number);
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = QStringLiteral("FEHLER");
    for (int i = 1; i <= core::state().LineCount; ++i) p.lines << core::state().MessageLines[i];
    p.buttons = QStringList{QStringLiteral("&Ok")};
    platform::get().interaction->ask(p);
}

// The function a dialog without a window stands for, as the person knows it.
QString missingDialogFunction(const platform::Prompt& prompt) {
    if (prompt.name == QLatin1String("WeekInput")) return QStringLiteral("Eingabe der Ziehungswoche");
    if (!prompt.title.isEmpty()) return prompt.title;
    return prompt.name;
}
}  // namespace

void registerWindows(platform::qt::QtInteraction& interaction) {
    core::registerMessageWindow(interaction);
    core::ui::registerCountryDialog(interaction);
    shell::ui::registerPageWait(interaction);
    shell::ui::registerPopupMenus(interaction);
    core::ui::registerQuickSelectDialog(interaction);
    core::ui::registerSystemParameterDialog(interaction);
    core::ui::registerColorDialog(interaction);
    shell::ui::registerPrintOptionsDialog(interaction);
    tickets::ui::registerTicketNumberDialog(interaction);
    tickets::ui::registerPersonalDataDialog(interaction);
    systems::ui::registerFileDialog(interaction);
    draws::ui::registerCompareOptionsDialog(interaction);
    draws::ui::registerEntryDialogs(interaction);
    draws::ui::registerSpiel77ExtDialog(interaction);
    statistics::ui::registerGraphicsForm(interaction);
    statistics::ui::registerAnalysisOptionsDialog(interaction);
    statistics::ui::registerSelectKombinations(interaction);
    systems::ui::registerGenerateDialog(interaction);
    systems::ui::registerSystemsEnableDialog(interaction);
    backup::ui::registerBackupDialog(interaction);
    generation::ui::registerWeekInputDialog(interaction);
    generation::ui::registerBlankSlipsDialog(interaction);
    printing::ui::registerSpiel77PrintDialog(interaction);
    printing::ui::registerPrinterSetupDialogs(interaction);
    generation::ui::registerNumberGridDialog(interaction);
    // A dialog whose window is not built yet says so and counts as cancelled.
    interaction.registerMissingDialog([](const platform::Prompt& prompt) {
        core::ShowNotAvailable(missingDialogFunction(prompt));
        return platform::Reply{};
    });
}

// Start-up sequence: everything between "platform and data folder ready" and "main window shown".
std::unique_ptr<QWidget> startSequence(int* exitCode) {
    if (exitCode) *exitCode = 0;
    QString error;
    if (!core::SeedDataFolder(&error)) {
        reportDataFolderError(error.isEmpty() ? rt::dataFolder() : error);
        if (exitCode) *exitCode = 1;
        return nullptr;
    }
    // Missing shipped histories are added; without them the program runs with no history, and the
    // user is told which one could not be made.
    draws::ShippedFileFailure failed;
    if (!draws::InstallShippedHistories(nullptr, &failed) && !failed.path.isEmpty())
        reportShippedFileError(failed);
    // And the list of the guarantee systems, made from the built-in systems.
    systems::InstallGuaranteeSystemList();
    installSlots();
    shell::ui::installOutputWindows();
    statistics::ui::installGraphicsFormView();
    core::StartupResult result;
    {
        core::ui::StartupWindow splash;
        result = splash.runStartup();
    }
    if (result != core::StartupResult::ShowMainWindow) return nullptr;

    auto window = shell::ui::createMainWindow();
    core::CompleteStartup([w = window.get()] { w->show(); });
    // The menu items that depend on the current ticket, once the window is shown.
    shell::UpdateCommandMenus();
    return window;
}

int execProgram(const ProgramOptions& options) {
    std::unique_ptr<platform::qt::RealPlatform> real;
    platform::Platform* previous = platform::installed() ? &platform::get() : nullptr;
    if (options.platform) {
        platform::install(options.platform);
    } else {
        real = std::make_unique<platform::qt::RealPlatform>(options.real);
        real->install();
        registerWindows(real->interaction());
    }
    if (!options.dataFolder.isEmpty()) rt::setDataFolder(options.dataFolder);
    // A run starts from a fresh state even when an earlier one in this process ended the program.
    resetAllState();

    int code = 0;
    if (!rt::ensureDataFolder()) {
        reportDataFolderError(rt::dataFolder());
        code = 1;
    } else {
        std::unique_ptr<QWidget> window = startSequence(&code);
        if (window) code = QApplication::exec();
    }
    // The windows go before the platform they use.
    real.reset();
    platform::install(previous);
    return code;
}

int runProgram(int argc, char** argv) {
    return runProgram(argc, argv, ProgramOptions{});
}

int runProgram(int argc, char** argv, const ProgramOptions& options) {
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numaris"));
    QApplication::setApplicationVersion(QStringLiteral("3.1b"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return execProgram(options);
}

}  // namespace numaris::app
