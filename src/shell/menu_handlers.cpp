#include "shell/menu_handlers.h"

#include "backup/standins.h"
#include "core/country.h"
#include "core/standins.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/standins.h"
#include "generation/standins.h"
#include "printing/standins.h"
#include "shell/command_frame.h"
#include "shell/commands.h"
#include "shell/error_guard.h"
#include "shell/output_levels.h"
#include "shell/program_end.h"
#include "shell/standins.h"
#include "shell/state.h"
#include "statistics/standins.h"
#include "syndicate/standins.h"
#include "systems/standins.h"
#include "tickets/member_file.h"
#include "tickets/standins.h"

namespace numaris::shell {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

QString ticketNumber() {
    return core::state().TicketNumberText;
}

void SpielMode_Click(int16_t index) {
    State& s = state();
    if (index < 6) {
        ChooseGameFromMenu(QStringLiteral("Spielmode"), index);
        return;
    }
    s.CommandGroup = 1000;
    s.CommandId = static_cast<int16_t>(1000 + index + 1);
    const MenuItemDef* item = findMenu(QStringLiteral("Spielmode"))->item(index);
    if (s.CommandId == 1009 && item) {
        s.CommandTitle = StripAccessKeys(item->caption);
        PrintTextDocument(0);
    } else if (s.CommandId == 1015) {
        EndProgram();
    }
}

void GenerateSub_Click(int16_t index) {
    State& s = state();
    if (index < 12) {
        if (s.CommandGroup == 0 && index == 0) index = 1;
        s.CommandGroup = 2000;
        generation::RunTicketCommand(index);
        return;
    }
    s.CommandGroup = 2000;
    BeginMenuCommand(QStringLiteral("GenerateSub"), index);
    if (go()) {
        if (s.CommandId == 2014) {
            statistics::TestGenerationFilters();
        } else {
            s.SysParamPage = 6;
            core::ShowSystemParameters();
            s.SysParamPage = 0;
        }
    }
    EndMenuCommand();
}

void CompareSub_Click(int16_t index) {
    State& s = state();
    if (index > 8) return;
    s.CommandGroup = 4000;
    BeginMenuCommand(QStringLiteral("CompareSub"), index);
    if (go()) {
        s.QuickSelectFunctionChoice = 0;
        s.QuickSelectShowsSystems =
            !(s.CompareStandardGames || s.ChangeExtraLotteryMode || s.QuotenEditCommand);
        PrepareEvaluation();
        if (go()) {
            s.HalvoAutoFilterRun = true;
            draws::RunDrawComparison();
            s.HalvoAutoFilterRun = false;
        }
    }
    EndMenuCommand();
}

void CompareSublis_Click(int16_t index) {
    State& s = state();
    s.CommandId = 10;
    BeginMenuCommand(QStringLiteral("CompareSublis"), index);
    if (go()) {
        s.QuickSelectShowsSystems = !(s.DrawListMode || s.QuotaListMode);
        s.StatisticsGroup = s.DrawListMode || s.QuotaListMode;
        PrepareEvaluation();
        if (go()) {
            s.StatisticsGroup = false;
            s.HalvoAutoFilterRun = true;
            draws::RunResultAnalysis();
            s.HalvoAutoFilterRun = false;
        }
    }
    EndMenuCommand();
}

void CompareSubRes_Click(int16_t index) {
    State& s = state();
    s.CommandId = 20;
    BeginMenuCommand(QStringLiteral("CompareSubres"), index);
    if (go()) {
        s.QuickSelectShowsSystems = true;
        s.StatisticsGroup = false;
        PrepareEvaluation();
        if (go()) {
            s.HypotheticalEvaluation = s.OwnSystemAnalysisMode;
            s.FastOwnSystemAnalysis = index == 5;
            s.HalvoAutoFilterRun = true;
            draws::RunResultAnalysis();
            s.HalvoAutoFilterRun = false;
            s.HypotheticalEvaluation = false;
        }
    }
    EndMenuCommand();
}

void StatistikSub_Click(int16_t index) {
    State& s = state();
    if (index < 14) {
        statistics::RunStatistikMenu(index, -1);
        return;
    }
    s.CommandGroup = 5000;
    BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    if (go()) {
        s.StatisticsCommand = true;
        if (s.CommandId == 5015)
            ListFullSystemPerformance();
        else
            systems::CalcPerformanceTable(-1);
        s.StatisticsCommand = false;
    }
    EndMenuCommand();
}

void BearbeitenSub_Click(int16_t index, const QString& frameMenu, int16_t frameIndex) {
    State& s = state();
    s.CommandGroup = 6000;
    s.CommandId = 0;
    if (!s.SyndicateCommand && index > 6) {
        if (index == 8) s.CommandId = 10;
        return;
    }
    // The caption comes from the item clicked (a syndicate or payment item), the id from the index.
    const MenuDef* menu = findMenu(frameMenu);
    const MenuItemDef* item = menu ? menu->item(frameIndex) : nullptr;
    if (!item) return;
    BeginMenuCommand(*menu, *item, index, 0);
    if (go()) {
        const bool listRun = (s.PaymentCommand && frameIndex == 6) ||
                             (frameMenu == QLatin1String("Partnershipsub") && frameIndex == 13);
        if (listRun) s.CommandId = 6004;
        if (s.PaymentCommand || listRun) {
            syndicate::RunCollection();
        } else if (s.CommandId == 6001 || s.CommandId == 6003) {
            tickets::SelectTicket(-1, ticketNumber());
        } else if (s.CommandId == 6002 || s.CommandId == 6004 || s.CommandId == 6006) {
            tickets::ShowTicketList(ticketNumber(), 0, s.CommandId == 6002 ? 0 : -1, 0, 0);
        } else if (s.CommandId == 6007) {
            tickets::FreeLockedTickets(0);
        }
    }
    EndMenuCommand();
}

void BearbeitenSubSub_Click(int16_t index) {
    State& s = state();
    const MenuItemDef* item = findMenu(QStringLiteral("BearbeitenSubSub"))->item(index);
    if (!item || !item->subMenu.isEmpty()) return;
    if (index == 0) {
        s.CommandGroup = 6000;
        s.CommandId = 10;
        BeginMenuCommand(QStringLiteral("BearbeitenSubSub"), index);
        if (go()) {
            s.StatisticsGroup = true;
            s.QuickSelectFunctionChoice = 0;
            s.QuickSelectShowsSystems = false;
            PrepareEvaluation();
            s.StatisticsGroup = false;
            if (go()) systems::ListTicketSystems(0);
        }
        EndMenuCommand();
        return;
    }
    s.HalvoAutoFilterRun = true;
    systems::EditOwnSystem(index);
    s.HalvoAutoFilterRun = false;
}

void Partnershipsub_Click(int16_t index) {
    State& s = state();
    if (index == 9 && !s.PaymentCommand) return;
    s.SyndicateCommand = true;
    if (index <= 3) {
        BearbeitenSub_Click(index, QStringLiteral("Partnershipsub"), index);
    } else if (index == 9) {
        BearbeitenSub_Click(9, QStringLiteral("Partnershipsub"), 9);
    } else if (index >= 11 && index <= 13) {
        BearbeitenSub_Click(static_cast<int16_t>(index - 10), QStringLiteral("Partnershipsub"), index);
    } else if (index == 5) {
        s.SharePriceCommand = true;
        tickets::ShowTicketList(core::state().TicketFolder, 0, 0, 0, 0);
        s.SharePriceCommand = false;
    } else if (index == 7) {
        tickets::CompactMemberFile();
    }
    s.SyndicateCommand = false;
    core::state().ContinueFlag = -1;
    core::state().BreakFlag = 0;
}

void Zahlungsverkehr_Click(int16_t index) {
    State& s = state();
    s.PaymentCommand = true;
    s.SyndicateCommand = true;
    BearbeitenSub_Click(9, QStringLiteral("Zahlungsverkehr"), index);
    s.PaymentCommand = false;
    s.SyndicateCommand = false;
    core::state().ContinueFlag = -1;
    core::state().BreakFlag = 0;
}

void SaveRestore_Click(int16_t index) {
    State& s = state();
    s.SaveRestoreChoice = index;
    backup::RunBackup();
    core::state().ContinueFlag = -1;
    core::state().BreakFlag = 0;
}

void HtmlSub_Click(int16_t index) {
    State& s = state();
    const MenuDef* bar = findMenu(QStringLiteral("TopLevel"));
    const MenuItemDef* item = findMenu(QStringLiteral("HtmlSub"))->item(index);
    if (!item) return;
    s.CommandGroup = 10000;
    BeginMenuCommand(*bar, *bar->item(9), index, 0);
    s.CommandTitle += QStringLiteral(": ") + StripAccessKeys(item->caption);
    if (go()) {
        s.HtmlExportCommand = true;
        draws::ExportHtmlResults(index);
        s.HtmlExportCommand = false;
    }
    EndMenuCommand();
}

}  // namespace

void TopLevel_Click(int16_t index) {
    HideXplain();
    if (index == 0) return;
    State& s = state();
    s.CommandId = 0;
    s.CommandGroup = static_cast<int16_t>(1000 * index + 1000);
}

void DoSetSysParams(int16_t index, int16_t ctrlShift) {
    State& s = state();
    s.CommandGroup = 8000;
    if (index == 0) {
        static const int16_t pages[] = {0, 2, 3, 5, 4};
        if (ctrlShift < 0 || ctrlShift > 4) {
            core::BeepIfEnabled();
            return;
        }
        s.SysParamPage = pages[ctrlShift];
    }
    BeginMenuCommand(QStringLiteral("SysparamSub"), index);
    if (go()) {
        switch (index) {
            case 0:
                core::ShowSystemParameters();
                s.SysParamPage = 0;
                break;
            case 1:
            case 2:
                s.PrinterSetupRunning = true;
                printing::ShowPrinterSetup(index);
                s.PrinterSetupRunning = false;
                break;
            case 3:
                tickets::ReloadCountryForm();
                break;
            case 4:
                core::ShowColorSettings();
                break;
            default:
                break;
        }
    }
    EndMenuCommand();
}

namespace {
void RunMenuItemUnguarded(const QString& menuName, int16_t index);
}  // namespace

void RunMenuItem(const QString& menuName, int16_t index) {
    RunGuarded(menuName, [&] { RunMenuItemUnguarded(menuName, index); });
}

namespace {
void RunMenuItemUnguarded(const QString& menuName, int16_t index) {
    const MenuDef* menu = findMenu(menuName);
    const MenuItemDef* item = menu ? menu->item(index) : nullptr;
    if (!item || item->separator) return;
    if (menuName == QLatin1String("TopLevel")) return TopLevel_Click(index);
    HideXplain();
    if (menuName == QLatin1String("Spielmode")) return SpielMode_Click(index);
    if (menuName.startsWith(QLatin1String("SpielType"))) return ChooseGameFromMenu(menuName, index);
    if (menuName == QLatin1String("GenerateSub")) return GenerateSub_Click(index);
    if (menuName == QLatin1String("DruckenSub")) {
        if (index <= 3) printing::DoPrintMenu(index);
        return;
    }
    if (menuName == QLatin1String("CompareSub")) return CompareSub_Click(index);
    if (menuName == QLatin1String("CompareSublis")) return CompareSublis_Click(index);
    if (menuName == QLatin1String("CompareSubres")) return CompareSubRes_Click(index);
    if (menuName == QLatin1String("StatistikSub")) return StatistikSub_Click(index);
    if (menuName == QLatin1String("BearbeitenSub"))
        return BearbeitenSub_Click(index, QStringLiteral("BearbeitenSub"), index);
    if (menuName == QLatin1String("BearbeitenSubSub")) return BearbeitenSubSub_Click(index);
    if (menuName == QLatin1String("ConvertSub")) return systems::ConvertForeignSystem(index);
    if (menuName == QLatin1String("HalvoAutoFilter")) {
        state().HalvoAutoFilterRun = true;
        systems::EditOwnSystem(18);
        state().HalvoAutoFilterRun = false;
        return;
    }
    if (menuName == QLatin1String("Partnershipsub")) return Partnershipsub_Click(index);
    if (menuName == QLatin1String("Zahlungsverkehr")) return Zahlungsverkehr_Click(index);
    if (menuName == QLatin1String("SysparamSub")) {
        if (index == 6) {
            state().CommandId = 0;
            state().CommandGroup = 8000;
            core::ConvertCountryData();
            return;
        }
        return DoSetSysParams(index, 0);
    }
    if (menuName == QLatin1String("SaveRestore")) return SaveRestore_Click(index);
    if (menuName == QLatin1String("HtmlSub")) return HtmlSub_Click(index);
    if (menuName == QLatin1String("HelpSub")) return HelpSub_Click(index);
}

}  // namespace

bool RunCommandById(int16_t id, int16_t ctrlShift) {
    const CommandRef ref = findCommand(id);
    if (!ref) {
        core::BeepIfEnabled();
        return false;
    }
    State& s = state();
    s.CommandGroup = GetCommandGroup(id);
    const int16_t index = static_cast<int16_t>(GetMenuIndex(id) - ref.menu->subMenuOffset);
    if (ref.menu->group == 8000) {
        DoSetSysParams(index, ctrlShift);
        return true;
    }
    if (ref.menu->name == QLatin1String("BearbeitenSubSub")) s.CommandId = 10;
    RunMenuItem(ref.menu->name, index);
    return true;
}

}  // namespace numaris::shell
