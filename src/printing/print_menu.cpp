#include "printing/print_menu.h"

#include <algorithm>

#include "core/captions.h"
#include "core/catalogue_files.h"
#include "core/catalogue_slips.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "generation/ticket_run.h"
#include "generation/tip_generation.h"
#include "generation/week_input.h"
#include "printing/extra_lotteries.h"
#include "printing/slip_confirm.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/output_levels.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_list.h"
#include "systems/systems_enable.h"
#include "tickets/state.h"

namespace numaris::printing {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

int32_t ceilDiv(int64_t a, int64_t b) {
    b = std::max<int64_t>(b, 1);
    return static_cast<int32_t>((a + b - 1) / b);
}

// What a run keeps and gives back at its end.
struct SavedRunValues {
    QString name, street, town;
    bool address = false, pause = false, beep = true, active = false, played = false;
    QString numberRange;
};

// What a run over several tickets keeps from its start (and, for the games per slip, from the
// blank-slip dialog): each system of the run starts from these.
struct MultiRunValues {
    bool play1 = false, play2 = false;
    int16_t games = 0;
};

// The set-up of a part: the blank-slip dialog, the extra lotteries, the range of slips. false when
// the run ends. progress (out): the progress display is wanted.
bool setUpPart(bool& progress) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    systems::State& y = systems::state();
    auto& gen = generation::serviceState();
    const bool multi = core::state().PrintOwnSystemsMode && core::state().MultiTicketRun;

    // 1. The blank-slip dialog: how many slips, or which rows of the system.
    if (c.SlipExportMode) {
        c.PauseBeforeTicket = false;
    } else {
        generation::BlankoScheineSession session;
        session.FirstCaption = core::state().PrintOwnSystemsMode ? QStringLiteral("&Anfangsspielnummer")
                                                                 : QStringLiteral("Anzahl &Schein(e)");
        session.SecondCaption =
            core::state().PrintOwnSystemsMode ? QStringLiteral("&Endspielnummer") : QString();
        session.First = core::state().PrintOwnSystemsMode
                            ? y.FirstPrintGame
                            : std::max<int32_t>(core::state().PrintTicketCount, 1);
        session.Second =
            core::state().PrintOwnSystemsMode ? std::max<int64_t>(y.LastPrintGame, y.SystemRowCount) : 0;
        generation::ReloadBlankoScheine(session);
        if (!go()) return false;
        if (multi) {
            // Every system of the run prints all its rows (LoadTicketSystems sets them).
        } else if (core::state().PrintOwnSystemsMode) {
            y.FirstPrintGame = static_cast<int32_t>(std::max<int64_t>(session.First, 1));
            y.LastPrintGame = static_cast<int32_t>(std::clamp<int64_t>(
                session.Second, y.FirstPrintGame, std::max<int64_t>(y.SystemRowCount, 1)));
        } else {
            core::state().PrintTicketCount = static_cast<int32_t>(std::max<int64_t>(session.First, 1));
            p.SlipAddressOption = session.PrintAddress;
        }
    }

    // 2. The extra lotteries of the slips.
    StoreExtraGameChoices();
    c.ExtraLotteryPlayed = c.ExtraLottery1Played || (c.ExtraLottery2Played && c.GermanStateActive);
    // 3. The lottery-number options of the slips.
    if (y.StoreLosNumbers) {
        core::GetExtraNumberCaption();
        core::SetLosNumberCaptions(c.ExtraLotteryName);
        if (!go()) return false;
        if (core::state().PrintBlankMode) y.LosRecordNo = 1;
    }

    // 4. Unplayed extra lotteries: mark their "nein" fields?
    p.Slip.SkipNoMarks = false;
    if (!core::state().PrintStandardMode && c.GermanStateActive &&
        (c.PlayExtraLottery1 || c.PlayExtraLottery2) && !c.ExtraLottery1Played && !c.ExtraLottery2Played) {
        core::AskMarkFields(c.PlayExtraLottery2 && !c.ExtraLottery2Played ? -1 : 0);
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (!go()) return false;
        p.Slip.SkipNoMarks = c.AnswerFlag != -1;
    }

    // 5./6. The range of slips.
    if (core::state().PrintBlankMode) {
        c.BeepOn = false;
        gen.CurrentTicketWeek.CountryNumber = c.CountryNumber;
        gen.CurrentTicketWeek.SystemMarker = 12345;
        // The generated games (or only their lottery numbers) go into a ready system of the ticket.
        if (!c.GluecksspiraleGame && (gen.StoreGeneratedGames || y.StoreLosNumbers)) {
            // The choice counts the slips of the system's rows; the run prints the slips asked for.
            const int32_t slips = core::state().PrintTicketCount;
            y.ReadySystemEditMode = true;
            systems::ChooseSystemFile(0);
            y.ReadySystemEditMode = false;
            core::state().PrintTicketCount = slips;
            if (!go()) return false;
            if (gen.StoreGeneratedGames) {
                // A file that cannot be made is told once and ends the run; asking again would
                // only fail again.
                systems::InitSystemFile(-1);
                if (go() && !y.SystemFileOpen)
                    core::ReportRecordFileError(rt::resolvePath(c.SystemPath), rt::RecordOp::Open, 75);
                if (!go()) return false;
            }
        }
        core::state().FirstTicketNumber = 1;
    } else if (!multi) {
        core::state().FirstTicketNumber = ceilDiv(y.FirstPrintGame, c.GamesPerTicket);
        core::state().PrintTicketCount =
            c.SlipExportMode ? core::state().FirstTicketNumber : ceilDiv(y.LastPrintGame, c.GamesPerTicket);
    }

    // The lottery number of an own system's slips in Polen and Euro-Lotto.
    if (core::state().PrintOwnSystemsMode && (c.PolandActive || c.EuroLottoActive)) {
        const bool kept = sh.LotteryEntryFromTicket;
        sh.LotteryEntryFromTicket = true;
        draws::ShowSpiel77Form();
        sh.LotteryEntryFromTicket = kept;
        if (!go()) return false;
    }
    c.PoolRestricted = false;
    tickets::state().NoTicketRecord = false;

    // 8. The progress display.
    progress = core::state().PrintTicketCount < 2
                   ? core::state().PrintOwnSystemsMode
                   : core::state().PrintOwnSystemsMode || (core::state().PrintBlankMode && y.SystemFileOpen);
    if (progress) shell::ShowProgressBox();
    p.Slip.FirstSlipPrompt = false;
    return true;
}

enum class SlipsEnd { Done, SystemEnded, RunEnded };

// The slips FirstTicketNumber..PrintTicketCount of the current system or of the blank slips, then
// the lottery numbers of a run without pause. beep: BeepOn as the run found it.
SlipsEnd printSlips(bool beep, bool progress, int16_t& firstSlip, int16_t& losPrompt) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    auto& gen = generation::serviceState();

    bool systemEnded = false;
    int32_t last = core::state().PrintTicketCount;
    // 7. The slips.
    for (int32_t i = core::state().FirstTicketNumber; i <= core::state().PrintTicketCount && go(); ++i) {
        core::state().PrintTicketIndex = i;
        shell::CheckUserAbort();
        if (!go()) break;
        if (core::state().PrintOwnSystemsMode) {
            systems::ReadPrintRows(i);
            if (c.TicketRows.size() < 2 || c.TicketRows[1][1] < 1) {
                c.MessageLines[1] =
                    QStringLiteral("Unerwartetes Ende der Systemzahlen in Schein ") + c.TicketFolder;
                c.MessageLines[2] =
                    QStringLiteral("System '") + c.SystemName + QStringLiteral("' wird ignoriert.");
                core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
                if (!go()) return SlipsEnd::RunEnded;
                last = i - 1;
                systemEnded = true;  // OK: this system ends, with the slips printed so far
                break;
            }
        } else if (!c.GluecksspiraleGame) {
            int32_t corrections = 0;
            generation::GenerateTipRows(corrections, 0);
            if (!go()) break;
        }
        if (progress) shell::UpdateProgressBox(0);
        y.LosRecordNo = i;
        int16_t printed = 0;
        PrintSlipConfirmed(c.ExtraLotteryPlayed ? -1 : 0, printed, firstSlip, losPrompt);
        if (core::state().PrintBlankMode && gen.StoreGeneratedGames && !c.GluecksspiraleGame && go())
            systems::WriteSystemRows(i, false);
    }

    // Without a pause no slip was confirmed one by one: the lottery numbers of the part's slips
    // are stored now.
    if (go() && (y.SystemFileOpen || c.PatternSystemFlag) && y.LosFileOpen && c.ExtraLotteryPlayed &&
        !c.PauseBeforeTicket) {
        c.BeepOn = beep;
        for (int32_t i = core::state().FirstTicketNumber; i <= last && go(); ++i) {
            y.LosRecordNo = i;
            systems::WriteLosRow();
            if (progress) shell::UpdateProgressBox(0);
        }
    }
    if (!go()) return SlipsEnd::RunEnded;
    return systemEnded ? SlipsEnd::SystemEnded : SlipsEnd::Done;
}

// The own systems of the current ticket into the ticket's system list; false when it has none.
bool listTicketSystems() {
    const core::State& c = core::state();
    systems::State& y = systems::state();
    int16_t missing = 0;
    systems::ReadExtDirFile(c.TicketFolder, 0, 0, missing);
    systems::ShowSearchNotice(-1);
    int32_t last = -1, listLast = 0;
    bool first = true;
    systems::BuildSystemList(last, listLast, true, first, true);
    systems::ShowSearchNotice(0);
    y.SystemListCount = std::max<int32_t>(listLast, 0);
    return y.SystemListCount > 0;
}

// Own systems over several tickets and game types: every system of each ticket's list, slip by
// slip. false when the run ends.
bool printTicketSystems(bool beep, bool progress, const MultiRunValues& kept) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    systems::State& y = systems::state();
    tickets::State& t = tickets::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    int16_t firstSlip = -1;
    int16_t losPrompt = -1;
    for (int16_t type = core::state().RunFirstGameType; type <= core::state().RunLastGameType && go();
         ++type) {
        c.GameType = type;
        if (core::state().GameTypeRangeRun) {
            systems::SetSpielformFlags(false);
            core::BuildGameTitle();
            rt::putFixedText(week.GameTypeCode, 4, c.GameTypeCode);
            if (type == core::state().RunFirstGameType ||
                (c.KombiPlusTypeIndex > 0 && type == c.KombiPlusTypeIndex)) {
                losPrompt = -1;
                y.LastLosNumber = -y.LosNumberCountStep;
            }
        }
        int16_t firstSystem = c.SystemIndex, lastSystem = c.SystemIndex;
        if (type >= 2) {
            systems::SetSpielformSystem();
            if (core::state().GameTypeRangeRun) {
                firstSystem = 1;
                lastSystem = c.SystemCount;
                week.SystemMarker = 0;
            }
        }
        for (int32_t ticket = core::state().RunFirstTicket; ticket <= core::state().RunLastTicket; ++ticket) {
            if (core::state().TicketRangeRun) {
                core::state().ShowTicketHeaderOnSwitch = true;
                core::SwitchToTicket(ticket);
                core::state().ShowTicketHeaderOnSwitch = false;
                if (!go() || !t.RecordValid) {
                    c.ContinueFlag = -1;
                    c.BreakFlag = 0;
                    continue;
                }
                sh.SavedTicketFolder = c.TicketFolder;
            }
            if (!listTicketSystems()) continue;
            int32_t position = 1;
            for (int16_t system = firstSystem; system <= lastSystem; ++system) {
                c.SystemIndex = system;
                systems::SetSpielformSystem();
                // Every system of the list that plays this game type, one after the other.
                for (;;) {
                    // Each system starts from the run's games per slip: a short system's last slip
                    // lowers the count.
                    c.GamesPerTicket =
                        kept.games >= c.MaxTipsPerTicket || kept.games <= 0 ? c.MaxTipsPerTicket : kept.games;
                    c.PlayExtraLottery1 = kept.play1 && y.SlipPrinterIsPrinter;
                    c.PlayExtraLottery2 = kept.play2;
                    c.TicketFolder = sh.SavedTicketFolder;
                    systems::LoadTicketSystems(position, y.SystemListCount);
                    if (!go()) {
                        c.ContinueFlag = -1;
                        break;
                    }
                    c.NumbersPerTip = c.RowWidth;
                    c.ExtraLotteryPlayed =
                        c.ExtraLottery1Played || (c.ExtraLottery2Played && c.GermanStateActive);
                    if (printSlips(beep, progress, firstSlip, losPrompt) == SlipsEnd::RunEnded) return false;
                    c.ContinueFlag = -1;
                }
            }
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        }
    }
    return go();
}

}  // namespace

void PrintOwnSystemSlips() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    State& p = state();
    systems::State& y = systems::state();
    tickets::State& t = tickets::state();
    auto& gen = generation::serviceState();
    auto& d = draws::serviceState();

    // 1. What the run changes and gives back.
    core::SaveTicketState();
    SavedRunValues saved{t.AddressName,        t.TicketStreet,       t.TicketTownLine,
                         p.SlipAddressOption,  c.PauseBeforeTicket,  c.BeepOn,
                         c.ExtraLotteryActive, c.ExtraLotteryPlayed, c.NumberRange};
    const int16_t savedWeeks = core::state().RunLengthWeeks;
    const int16_t savedGames = c.GamesPerTicket;
    const bool savedPlay1 = c.PlayExtraLottery1, savedPlay2 = c.PlayExtraLottery2;
    d.UnattendedRun = true;

    // 2. Address, pause and run time of blank and own-system slips.
    if (!core::state().PrintStandardMode) {
        p.SlipAddressOption = IsAddressPrintAllowed(true);
        c.PauseBeforeTicket = c.GermanStateActive && !p.SeikoshaSlipPrinter && !c.SlipExportMode;
        core::state().RunLengthWeeks = 1;
    }

    // 3. One ticket, one game type.
    core::state().PrintTicketIndex = 0;
    core::state().TicketRangeRun = core::state().GameTypeRangeRun = core::state().MultiTicketRun = false;
    core::state().RunFirstTicket = core::state().RunLastTicket =
        static_cast<int32_t>(rt::Val(c.TicketFolder));
    core::state().RunFirstGameType = core::state().RunLastGameType = c.GameType;

    bool ok = true;
    bool multi = false;
    MultiRunValues kept;
    // 4. Own systems: the tickets and game types, or the one system file.
    if (core::state().PrintOwnSystemsMode) {
        c.GamesPerTicket = c.MaxTipsPerTicket;
        if (!c.PatternSystemFlag) {
            core::state().RunFirstGameType = 1;
            core::state().RunLastGameType = std::max(c.GameTypeLimit, c.KombiPlusTypeIndex);
            gen.WeekLowerBound = gen.WeekUpperBound = c.CurrentWeekNumber;
            c.IndexBaseWeek = c.CurrentWeekNumber;
            c.IndexBaseYear = c.CurrentWeekYear;
            generation::PresetWeekInputChecks();
            ok = go();
        }
        multi = ok && core::state().MultiTicketRun;
        if (multi) {
            kept.play1 = c.PlayExtraLottery1;
            kept.play2 = c.PlayExtraLottery2;
            sh.SavedTicketFolder = c.TicketFolder;
            y.SystemFileNo = systems::kSystemFileNo;
            shell::ShowProgressBox();
        } else if (ok && !c.PatternSystemFlag) {
            // A built-in pattern has no file to choose: its rows are set up already.
            systems::ChooseSystemFile(-1);
            if (go()) systems::BuildSystemHeadline(-1);
            ok = go();
            if (ok) {
                y.FirstPrintGame = 1;
                y.LastPrintGame = static_cast<int32_t>(y.SystemRowCount);
            }
        }
    } else if (core::state().PrintStandardMode) {
        c.GamesPerTicket = 0;
    }

    // 5. Stake text and lottery numbers.
    p.SlipCostText.clear();
    if (ok && !multi && y.StoreLosNumbers) {
        systems::PrepareLosFile();
        ok = go();
    }

    // 6./7./9. The parts of the run; a system larger than one part goes on with its remaining rows.
    while (ok) {
        bool progress = false;
        ok = setUpPart(progress);
        if (!ok) break;
        if (multi) {
            kept.games = c.GamesPerTicket;
            ok = printTicketSystems(saved.beep, progress, kept);
            break;
        }
        int16_t firstSlip = -1;
        int16_t losPrompt = -1;
        const SlipsEnd end = printSlips(saved.beep, progress, firstSlip, losPrompt);
        ok = end == SlipsEnd::Done;
        if (end == SlipsEnd::SystemEnded) break;
        const bool systemInUse = y.SystemFileOpen || c.PatternSystemFlag;
        if (ok && systemInUse && !core::state().PrintBlankMode && y.LastPrintGame < y.SystemRowCount) {
            y.FirstPrintGame = y.LastPrintGame + 1;
            y.LastPrintGame = static_cast<int32_t>(y.SystemRowCount);
            continue;
        }
        break;
    }
    c.PatternSystemFlag = false;

    // 9. The end of the run.
    core::state().TicketAddressLine =
        saved.name + QStringLiteral(", ") + saved.street + QStringLiteral(", ") + saved.town;
    p.Slip.SkipNoMarks = false;
    // Own systems over several tickets keep the job open from slip to slip: the last one is ejected.
    if (core::state().PrintOwnSystemsMode && core::state().MultiTicketRun) {
        sh.ForceFinalPageBreak = go();
        shell::EndPrintJob(-1);
        sh.ForceFinalPageBreak = false;
    }
    core::RestoreTicketState();
    core::state().PrinterReady = false;
    shell::EndPrintJob(0);
    core::state().PrinterReady = true;
    t.AddressName = saved.name;
    t.TicketStreet = saved.street;
    t.TicketTownLine = saved.town;
    p.SlipAddressOption = saved.address;
    c.PauseBeforeTicket = saved.pause;
    c.BeepOn = saved.beep;
    c.ExtraLotteryActive = saved.active;
    c.ExtraLotteryPlayed = saved.played;
    c.NumberRange = saved.numberRange;
    core::state().RunLengthWeeks = savedWeeks;
    c.GamesPerTicket = savedGames;
    if (multi) {
        c.PlayExtraLottery1 = savedPlay1;
        c.PlayExtraLottery2 = savedPlay2;
    }
    core::state().TicketRangeRun = core::state().GameTypeRangeRun = core::state().MultiTicketRun = false;
    d.UnattendedRun = false;
}

void DoPrintMenu(int16_t index) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    core::state().PrintOwnSystemsMode = index == shell::GetMenuIndex(3004);
    if (!core::state().PrintOwnSystemsMode) core::state().PrintBlankMode = index == shell::GetMenuIndex(3003);
    core::state().CommandGroup = shell::GetCommandGroup(3001);
    if (core::state().PrintBlankMode || core::state().PrintOwnSystemsMode) {
        core::state().QuickSelectFunctionChoice = 0;
        core::state().QuickSelectShowsSystems = true;
        shell::BeginMenuCommand(QStringLiteral("DruckenSub"), index);
        if (go()) {
            shell::PrepareEvaluation();
            if (go()) {
                core::state().PrintCommandMode = true;
                y.SchemeSystem = core::state().PrintOwnSystemsMode;
                c.ExtraLottery1Played = true;
                c.ExtraLottery2Played = true;
                core::state().HalvoAutoFilterRun = true;
                PrintOwnSystemSlips();
                core::state().HalvoAutoFilterRun = false;
                y.SchemeSystem = false;
            }
            shell::CloseOutputWindow(0);
        }
        shell::EndMenuCommand();
    } else {
        core::state().PrintCommandMode = true;
        generation::RunTicketCommand(index);
    }
    core::state().PrintOwnSystemsMode = core::state().PrintBlankMode = core::state().PrintCommandMode = false;
    core::state().QuickSelectFunctionChoice = -1;
    core::state().QuickSelectShowsSystems = true;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    c.AbortRequested = 0;
}

}  // namespace numaris::printing
