#include "systems/own_system_editor.h"

#include <QFile>
#include <algorithm>
#include <memory>

#include "core/captions.h"
#include "core/catalogue_systems.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_comparison.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/number_grid_callers.h"
#include "generation/progress_box.h"
#include "generation/run_notices.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/menu_handlers.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/halvo_functions.h"
#include "systems/own_system_names.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_info.h"
#include "systems/system_listing.h"
#include "systems/system_rows.h"
#include "tickets/service_state.h"

namespace numaris::systems {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

QString itemCaption(int16_t index) {
    const shell::MenuDef* menu = shell::findMenu(QStringLiteral("BearbeitenSubSub"));
    const shell::MenuItemDef* item = menu ? menu->item(index) : nullptr;
    return item ? shell::StripAccessKeys(item->caption) : QString();
}

// What one pass keeps aside and gives back at its end.
struct PassValues {
    int16_t HighestNumber = 0;
    bool ExtraLotteryActive = false;
};

void restorePass(const PassValues& kept) {
    auto& c = core::state();
    c.HighestNumber = kept.HighestNumber;
    c.NumbersPerTip = c.RowWidth;
    c.ExtraLotteryActive = kept.ExtraLotteryActive;
}

// The entered selection numbers analysed with "Hist. Gewinnanalyse, &eigene Systeme" inside the
// running command; afterwards the grid resumes as after a listing.
void analyseSelection() {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    const int16_t command = core::state().CommandId;
    const QString file = y.CurrentFileName, path = c.SystemPath;
    const int16_t perTip = c.NumbersPerTip, perGame = c.NumbersPerGame;
    const bool selection = y.SelectionEditMode;
    y.CurrentFileName = y.LastChosenFileName;
    c.SystemPath = y.LastChosenPath;
    core::state().CompareThreshold = 6;
    core::state().OwnSystemAnalysisMode = core::state().AnalysisMode = true;
    c.NumbersPerTip = c.NumbersPerGame = 6;
    y.SelectionEditMode = false;
    sh.SelectionAnalysis = true;
    shell::RunMenuItem(QStringLiteral("CompareSubres"), 4);
    sh.SelectionAnalysis = false;
    core::state().CommandId = command;
    y.CurrentFileName = file;
    c.SystemPath = path;
    c.NumbersPerTip = perTip;
    c.NumbersPerGame = perGame;
    y.SelectionEditMode = selection;
    shell::SetFunctionFlags();
    c.GamesPerTicket = 1;
    c.LineCount = 1;
    shell::ResetHeadLine();
    core::SaveTicketState();
    core::state().OwnSystemAnalysisMode = core::state().AnalysisMode = false;
    shell::state().SelectionAnalysis = false;
    core::state().HalvoAutoFilterRun = true;
    c.ListRequest = true;
}

// Ready system, scheme or selection numbers in the number grid, shown again after each request.
void editInGrid() {
    auto& c = core::state();
    auto& y = state();
    auto& g = generation::serviceState();
    c.GamesPerTicket = 1;
    if (y.SelectionEditMode) c.NumbersPerTip = y.SelectionCount;
    if (y.SchemeEditMode) c.HighestNumber = y.SelectionCount;
    const int16_t perGame = c.NumbersPerGame, drawn = c.DrawnNumberCount, highest = c.HighestNumber;
    const QString lastName = y.LastChosenFileName, lastPath = y.LastChosenPath;
    const int32_t headers = y.HeaderRecordCount;
    generation::LoadVorzugsStandardZahlen();
    for (int round = 0; round < 100000 && go() && (c.ListRequest || shell::state().SelectionAnalysis);
         ++round) {
        const auto row = c.CurrentRow;
        if (c.ListRequest) {
            ListSystemRows();
            c.ListRequest = false;
        } else {
            analyseSelection();
        }
        c.NumbersPerGame = perGame;
        c.DrawnNumberCount = drawn;
        y.LastChosenFileName = lastName;
        y.LastChosenPath = lastPath;
        y.HeaderRecordCount = headers;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        c.CurrentRow = row;
        generation::ShowVorzugsStandardZahlen();
    }
    generation::UnloadVorzugsStandardZahlen();
    g.NumberGridLoaded = false;
    c.NumbersPerGame = perGame;
    c.DrawnNumberCount = drawn;
    c.HighestNumber = highest;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// The lottery numbers of a ready system in the lottery-number form. False: the command ends.
bool editLotteryNumbers(bool& again) {
    auto& c = core::state();
    auto& y = state();
    again = false;
    if (core::state().TicketCount == 0 || y.SystemRowCount < 1) {
        CloseLosFile(0);
        core::SetNoGamesMessage();
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        again = go();
        return again;
    }
    if (y.LosFileOpen) {
        c.SystemPath = y.LosFilePath;
        y.CurrentFileName = y.LosFilePath;
        y.CurrentFileName.remove(c.TicketFolder, Qt::CaseInsensitive);
        for (int round = 0; round < 1000 && go(); ++round) {
            QString spiel77, super6;
            bool empty = y.LosFileLength < y.LosRecordLength;
            if (!empty) {
                ReadLosRecord(spiel77, super6);
                empty = rt::Val(spiel77) == 0 && rt::Val(super6) == 0;
            }
            if (empty) {
                c.ExtraLottery1Played = c.PlayExtraLottery1;
                c.ExtraLottery2Played = c.PlayExtraLottery2;
            }
            core::GetExtraNumberCaption();
            core::SetLosNumberCaptions(c.ExtraLotteryName);
            if (!c.ExtraLottery1Played && !c.ExtraLottery2Played && c.CountryNumber < 4) {
                core::SetNoSelectionMessage();
                core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
                continue;
            }
            CalcTicketCount();
            BuildSystemHeadline(-1);
            SetCountFormats(core::state().TicketCount);
            draws::LoadSysG77Form();
            while (go() && c.ListRequest) {
                const int32_t record = y.LosRecordNo;
                ListSystemRows();
                y.LosRecordNo = record;
                c.ListRequest = false;
                draws::ShowSysG77Form();
            }
            break;
        }
    }
    CloseLosFile(0);
    if (c.PatternSystemFlag) RestoreFunctionState();
    return true;
}

// Writes the running count right-aligned into the blank field at the end of the progress window.
void showGeneratedCount(int64_t count, const QString& pattern) {
    core::MessageForm* form = core::topMessageForm();
    if (!form || form->drawn.empty()) return;
    const auto& last = form->drawn.back();
    const QString head = QStringLiteral("Generiere Spiel ");
    const QString text = rt::Format(double(count), QStringLiteral("#,##0")).rightJustified(pattern.size());
    form->printText(last.x + int(form->textWidth(head)), last.y, text);
}

// A ready system from the open selection system: every row mapped through the selection numbers,
// filtered when asked, written as an own system in text storage. Returns false when the command
// ends; `again` asks for the file dialog once more.
bool generateFromSelection(bool& again) {
    auto& c = core::state();
    auto& y = state();
    again = false;
    y.SchemeSystem = true;
    if (y.ApplyGenerationFilters) {
        c.MessageLines[1] =
            QStringLiteral("Wenn Sie die eingestellten Filter anwenden, dann ist eine eventuelle");
        c.MessageLines[2] =
            QStringLiteral("Gewinngarantie des gewählten Systems möglicherweise nicht mehr gültig!");
        c.MessageLines[3] = QString();
        c.MessageLines[4] = QStringLiteral("Filter trotzdem anwenden?");
        core::ShowMessage(-1, 4, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (!go()) return false;
        if (c.AnswerFlag != -1) {
            y.ApplyGenerationFilters = false;
        } else {
            AskFilterWeeks();
            if (!go()) return false;
            // In the output form's progress box.
            ShowXPlainText(QStringLiteral("Filterbedingungen werden ermittelt.               "));
            statistics::PrepareFilters(-1);
            if (!go()) return false;
        }
    }
    const QString sourceName = y.CurrentFileName;
    const QString target = generationTargetPath(sourceName, c.TicketFolder);
    const int16_t selection = y.SelectionCount;
    y.SelectionCount = 0;
    const QString onDisk = rt::resolvePath(target);
    if (rt::fileExists(onDisk)) {
        QString shown = target;
        shown.remove(c.TicketFolder, Qt::CaseInsensitive);
        c.MessageLines[1] =
            QStringLiteral("Spielfertiges System '") + shown + QStringLiteral("' ist schon vorhanden!");
        c.MessageLines[2] = QStringLiteral("System Überschreiben?");
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (!go()) {
            y.SelectionCount = selection;
            return false;
        }
        if (c.AnswerFlag != -1) {
            y.SelectionCount = selection;
            again = true;
            return true;
        }
        if (!rt::deleteFile(onDisk)) {
            c.MessageLines[1] =
                QStringLiteral("Datei '") + shown + QStringLiteral("' kann nicht gelöscht werden!");
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            y.SelectionCount = selection;
            return false;
        }
    }
    auto out = std::make_shared<QFile>(onDisk);
    if (onDisk.isEmpty() || !out->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        c.MessageLines[1] =
            QStringLiteral("Datei '") + target + QStringLiteral("' kann nicht angelegt werden!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        y.SelectionCount = selection;
        return false;
    }

    // The progress window names the new system and the selection system.
    QString counterText, counterPattern;
    y.CurrentFileName = target;
    core::SetGenerateSystemText(y.ApplyGenerationFilters ? -1 : 0, counterText, counterPattern);
    y.CurrentFileName = sourceName;
    c.FixedFontMessage = true;
    core::ShowMessage(-1, c.LineCount, core::state().CommandTitle, 0, 3, 0);
    c.FixedFontMessage = false;

    // The header of an own system in text storage, written through the new file; the source's
    // geometry is given back afterwards.
    {
        auto source = y.SystemFile;
        const int64_t sourceLength = y.SystemFileLength;
        const bool family = y.SystemFamilyName, gar = y.GarFamilyName, guarantee = y.GuaranteeSystemName,
                   binary = y.BinaryFormat;
        const int32_t headers = y.HeaderRecordCount, recordLength = y.SystemRecordLength;
        const int16_t width = y.NumberWidth, lineEnd = y.LineEndLength, correction = y.RowLengthCorrection;
        const QString typeText = y.SystemTypeText;
        y.SystemFamilyName = y.GarFamilyName = y.GuaranteeSystemName = y.BinaryFormat = false;
        // The rows are games of the play form: its type names them when the source has none.
        if (y.SystemTypeText.isEmpty()) BuildSystemTypeText();
        SetRecordGeometry();
        SizeRecordBuffer();
        y.SystemFile = out;
        WriteSystemHeader();
        y.SystemTypeText = typeText;
        y.SystemFile = source;
        y.SystemFileLength = sourceLength;
        y.SystemFamilyName = family;
        y.GarFamilyName = gar;
        y.GuaranteeSystemName = guarantee;
        y.BinaryFormat = binary;
        y.HeaderRecordCount = headers;
        y.SystemRecordLength = recordLength;
        y.NumberWidth = width;
        y.LineEndLength = lineEnd;
        y.RowLengthCorrection = correction;
        y.RecordBuffer = QByteArray(recordLength, ' ');
    }
    y.SelectionCount = selection;

    const bool filters = y.ApplyGenerationFilters;
    y.HalvoScaledUpperLimit = 0;  // the accepted rows
    c.GamesPerTicket = 1;
    y.LastPrintGame = int32_t(std::min<int64_t>(y.SystemRowCount, INT32_MAX));
    bool writeFailed = false;
    // The rows of the new file are as wide as a game.
    const int16_t perTip = c.NumbersPerTip;
    c.NumbersPerTip = c.RowWidth;
    for (int32_t i = 1; i <= y.SystemRowCount; ++i) {
        shell::CheckUserAbort();
        if (!go()) break;
        ReadPrintRows(i);
        for (int p = 1; p <= c.RowWidth && p < int(c.CurrentRow.size()); ++p)
            c.CurrentRow[size_t(p)] = c.TicketRows[size_t(p)][1];
        if (filters) {
            int16_t rejected = 0;
            statistics::CheckTipFilters(c.RowWidth, rejected);
            if (rejected) continue;
        }
        ++y.HalvoScaledUpperLimit;
        showGeneratedCount(y.HalvoScaledUpperLimit, counterPattern);
        QString text;
        FormatRowText(1, text);
        const QByteArray line = rt::toCp1252(text) + "\r\n";
        if (out->write(line) != line.size()) {
            writeFailed = true;
            break;
        }
    }
    c.NumbersPerTip = perTip;
    core::CloseMessage();
    out->close();
    CloseSystemFile();
    if (writeFailed) {
        c.MessageLines[1] = QStringLiteral("Fehler beim Schreiben von '") + target + QStringLiteral("'!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        return false;
    }
    if (filters && y.HalvoScaledUpperLimit < y.SystemRowCount && go()) {
        core::SetFilterReducedMessage();
        core::ShowMessage(-1, 2, core::state().CommandTitle, -1, 2, -1);
    }
    return true;
}

}  // namespace

QString generationTargetPath(const QString& sourceName, const QString& ticketFolder) {
    QString name = sourceName;
    const int cut = int(std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')));
    if (cut >= 0) name = name.mid(cut + 1);
    QString target = generatedSystemName(name);
    if (!ticketFolder.isEmpty() && !target.startsWith(ticketFolder, Qt::CaseInsensitive))
        target = ticketFolder + target;
    return target;
}

void HideGridProgressBox() {
    generation::HideXPlainPanel(QStringLiteral("VorzugsStandardZahlen"));
}

void RestoreFunctionState() {
    auto& c = core::state();
    auto& y = state();
    if (!c.PatternSystemFlag || !y.SavedFunctionState.Valid) return;
    const auto& s = y.SavedFunctionState;
    c.GamesPerTicket = s.GamesPerTicket;
    core::state().CommandId = s.CommandId;
    c.GameType = s.GameType;
    c.SystemIndex = s.SystemIndex;
    shell::SetFunctionFlags();
    SaveFunctionState(false);
    SetSpielformSystem();
    shell::HideProgressBox();
    core::UpdateCommandTitle(-1);
}

void AskFilterWeeks() {
    auto& c = core::state();
    const auto& f = statistics::filterState();
    statistics::LoadFilterSettings(false);
    if (!go()) return;
    if (!(core::state().QuantitativeFiltersOn || f.LastDrawFilter || f.FilterMultiples || f.IntervalFilter ||
          f.FilterPreferredDelete))
        return;
    const auto pool = c.NumberPool;
    draws::SetStartWeekFromHistory(0);
    core::state().OptionCount = -1;
    core::state().DrawEvaluationMode = core::state().DrawCompareMode = true;
    generation::SetupWeekInput(0);
    if (!go()) return;
    core::state().DrawEvaluationMode = core::state().DrawCompareMode = false;
    c.NumberPool = pool;
}

void EditOwnSystem(int16_t index) {
    auto& c = core::state();
    auto& y = state();
    if (index == 5 && !c.PlayExtraLottery1 && !c.PlayExtraLottery2) {
        core::SetNoExtraLotteryMessage();
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        return;
    }
    c.OwnSystemMode = true;
    const bool manage = y.ManageSystemsMode;
    bool framed = false;
    int16_t item = index;
    PassValues kept{c.HighestNumber, c.ExtraLotteryActive};
    bool endLoop = false;  // step 13 then the exit
    bool exitOnly = false;

    for (int command = 0; command < 1000 && !endLoop && !exitOnly; ++command) {
        // Step 3: the command frame.
        if (manage) {
            core::state().CommandTitle = itemCaption(item);
        } else {
            if (!framed) {
                core::state().CommandGroup = 6000;
                core::state().CommandId = 10;
                shell::BeginMenuCommand(QStringLiteral("BearbeitenSubSub"), item);
                framed = true;
            } else {
                // The scheme/selection switch begins the other command in the same frame.
                core::state().CommandId = int16_t(6011 + item);
                core::state().CommandTitle = itemCaption(item);
                shell::SetFunctionFlags();
            }
            if (!go()) {
                exitOnly = true;
                break;
            }
            generation::CheckTicketInUse(-1, tickets::serviceState().TicketInUseByOther ? -1 : 0);
            if (c.AnswerFlag != -1) {
                endLoop = true;
                break;
            }
        }
        // Step 4: Halvo or not.
        const bool halvo = item >= 14;
        c.HalvoSystemActive = halvo;
        c.NotHalvoSystem = !halvo;
        if (halvo) {
            RunHalvoPreamble(item);
            if (!go()) {
                exitOnly = true;
                break;
            }
        }
        // Step 5: the mode flags.
        const int16_t id = core::state().CommandId;
        c.DirectorySetMode = id == 6018;
        y.ReadySystemEditMode = id == 6013;
        y.SchemeSystem = id != 6013 && id != 6018;
        y.LosEditMode = id == 6016;
        systems::state().GenerateSystemMode = id == 6017;
        y.SchemeEditMode = id == 6014;
        y.SelectionEditMode = id == 6015;
        kept = PassValues{c.HighestNumber, c.ExtraLotteryActive};
        // Step 6: the title and the evaluation preparation.
        if (!c.DirectorySetMode) {
            if (id < 6017 && !halvo) {
                core::state().CommandTitle =
                    core::state().CommandTitle + QStringLiteral(" ") + QStringLiteral("bearbeiten");
                core::state().HeadLines[1] = core::state().CommandTitle;
                shell::PrintHeadLines();
            }
            if (!y.LosEditMode) {
                core::state().QuickSelectFunctionChoice = 0;
                core::state().QuickSelectShowsSystems = true;
                shell::PrepareEvaluation();
                if (!go()) {
                    endLoop = true;
                    break;
                }
            }
        }
        // Step 7.
        c.GamesPerTicket = c.MaxTipsPerTicket;
        core::SaveTicketState();
        const int16_t requireData = (id == 6017 || id == 6015 || (id == 6016 && !manage)) ? -1 : 0;

        // Steps 8 to 12: one file after the other.
        bool switchRequested = false;
        for (int file = 0; file < 100000; ++file) {
            if (halvo) {
                OpenHalvoSystem(item);
            } else {
                SelectSystemForRun(requireData);
            }
            core::state().SysParamFullDialog = false;
            switchRequested = false;
            bool again = false;
            bool ended = false;
            if (go() && !c.DirectorySetMode) {
                if (core::state().CommandId >= 6013 && core::state().CommandId <= 6015) {
                    editInGrid();
                    switchRequested = core::state().SysParamFullDialog;
                    core::state().SysParamFullDialog = false;
                } else if (core::state().CommandId == 6016 || y.LosEditMode) {
                    if (!editLotteryNumbers(again) && !again) ended = true;
                } else if (core::state().CommandId == 6017 && !halvo) {
                    if (!generateFromSelection(again)) ended = true;
                    if (!ended) c.ContinueFlag = -1;
                }
            }
            core::state().BankNumberCount = 0;
            if (ended) c.ContinueFlag = 0;
            if (switchRequested && !ended) break;
            if ((go() || again) && !halvo && !c.DirectorySetMode && !manage) {
                c.ContinueFlag = -1;
                c.GamesPerTicket = c.MaxTipsPerTicket;
                CloseSystemFile();
                CloseLosFile(0);
                y.KeepFileDialogState = !y.NewSystemFlag;
                y.NewSystemFlag = false;
                continue;
            }
            y.SelectionEditMode = y.ReadySystemEditMode = y.SchemeEditMode = y.SchemeSystem = false;
            break;
        }
        if (switchRequested && go()) {
            restorePass(kept);
            item = y.SelectionEditMode ? 3 : 4;
            core::state().SysParamFullDialog = true;  // the same file pair opens without the dialog
            continue;
        }
        endLoop = true;
    }
    if (endLoop) {
        y.LosEditMode = false;
        c.DirectorySetMode = false;
        systems::state().GenerateSystemMode = false;
        restorePass(kept);
    }
    // Step 14: the exit.
    CloseSystemFile();
    c.OwnSystemMode = false;
    y.NewSystemFlag = false;
    y.KeepFileDialogState = false;
    core::state().SysParamFullDialog = false;
    if (!manage && framed) shell::EndMenuCommand();
}

}  // namespace numaris::systems
