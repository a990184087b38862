/*
 * Chooses the system file for a command, checks it and prepares its rows for play, printing or
 * evaluation. SelectSystemForRun takes either a Kombi-Plus pattern through PrepareKombiSystem or a
 * file through ChooseSystemFile, and both lead to CalcTicketCount. For a stored ticket,
 * LoadTicketSystems finds the next usable entry, ReadPrintRows fetches the rows of one ticket, and
 * FinishTicketSystem closes the files. Results travel through the shared state: ContinueFlag is -1
 * to go on and 0 to stop, and DrawPresent tells whether selection numbers were loaded. Since many
 * helpers change both, the callers here save, reset or restore them around the calls.
 */
#include "systems/choose_system.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/catalogue_systems.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "generation/state.h"
#include "printing/slip_services.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/function_flags.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/file_dialog.h"
#include "systems/performance_table.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"
#include "systems/system_rows.h"
#include "systems/win_table.h"
#include "tickets/state.h"
#include "tickets/ticket_texts.h"
#include "tickets/tip_file.h"

namespace numaris::systems {

void SetNoDataReason(QString& text) {
    text = QStringLiteral("keine Daten");
}

// A nonzero requireData means that the file must already hold rows, so an empty or badly built
// file is an error. With 0, a file too short for rows gets a new header. The outcome is left in
// ContinueFlag.
void ChooseSystemFile(int16_t requireData) {
    auto& c = core::state();
    auto& y = state();
    y.SystemFileNo = kSystemFileNo;
    tickets::state().NoTicketRecord = false;
    // OpenSelectionNumbers answers through DrawPresent, so the caller's value is saved here and
    // put back at the single exit below.
    const bool drawPresent = core::state().DrawPresent;
    // Without the dialog the call works on the file chosen last, and a failure cannot be answered
    // with another choice.
    const bool withDialog =
        !(y.ManageSystemsMode || core::state().SysParamFullDialog || shell::state().SelectionAnalysis);
    const bool require = requireData != 0;
    FileDialogController dialog;
    bool loaded = false;
    // A failure that sends the user back to the dialog; outside the dialog it ends the call.
    auto backOrLeave = [&]() {
        // The way back is open only while ContinueFlag is still -1. A caller whose helper has
        // cleared it must therefore set it again before asking, or the failure ends the call.
        if (withDialog && c.ContinueFlag == -1 && !y.ManageSystemsMode) return true;
        c.ContinueFlag = 0;
        return false;
    };
    auto fail = [&](const QString& reason) {
        CloseSystemFile();
        core::SetSystemFileErrorMessage(reason);
        // The message is shown before backOrLeave looks at ContinueFlag, so a flag cleared in
        // between ends the choice instead of opening the dialog again.
        core::ShowMessage(-1, c.LineCount, QStringLiteral("FEHLER"), -1, 2, -1);
        return backOrLeave();
    };
    bool success = false;
    // Each round is one choice by the user. The limit keeps a failure that repeats itself from
    // looping for ever; when it is reached, success is still false and the call ends like a
    // cancel.
    for (int round = 0; round < 1000; ++round) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        SetHeaderFlags(false);
        y.SchemeSystem = !(y.ReadySystemEditMode || c.DirectorySetMode);
        if (withDialog) {
            // Counts and range of a file refused in the round before must not be carried over to
            // the next choice.
            y.DeclaredRowCount = 0;
            y.FileNumberRange = 0;
            core::state().TicketCount = 1;
            y.FileRowCount = 0;
            // Only the first round calls GetFiles and empties the cache. Later rounds show the
            // same dialog object again, which is why it is declared outside the loop.
            if (!loaded) {
                loaded = true;
                y.RelatInfoCache = {};
                GetFiles(dialog);
            } else {
                ShowFileDialog(dialog);
            }
            // Setting a folder needs no file, so that mode is finished here, and it is the one
            // case that leaves at this point with success.
            if (c.ContinueFlag == 0 || c.DirectorySetMode || (c.HalvoSystemActive && !y.HalvoGraphicMode)) {
                success = c.ContinueFlag != 0 && c.DirectorySetMode;
                break;
            }
            if (c.ListRequest) {
                // A request for the performance table is not a choice of a file: the table is
                // worked out and the dialog comes back.
                CalcPerformanceTable(0);
                c.ListRequest = false;
                continue;
            }
            y.QuotedRows = false;
            SetRecordGeometry();
            SizeRecordBuffer();
            // Remembered for later calls without the dialog, and to restore the path after the
            // selection numbers were opened in this round.
            y.LastChosenFileName = y.CurrentFileName;
            y.LastChosenPath = c.SystemPath;
        } else {
            y.CurrentFileName = y.LastChosenFileName;
            c.SystemPath = y.LastChosenPath;
        }
        // A chosen name is a plain name of its folder.
        if (!checkSystemPath(c.SystemPath)) {
            // A path that fails the check is no cancel, so the flag is set for a return to the
            // dialog. Without the dialog backOrLeave clears it again.
            c.ContinueFlag = -1;
            if (backOrLeave()) continue;
            break;
        }
        // 3.
        OpenSystemFile();
        // 4.
        if (!core::state().StatisticsCommand && !c.HalvoSystemActive &&
            (y.SelectionEditMode || systems::state().GenerateSystemMode)) {
            if (y.SelectionEditMode) {
                y.CurrentFileName = y.LastChosenFileName;
                c.SystemPath = y.LastChosenPath;
                OpenSystemFile();
            }
            c.NumbersPerTip = y.SelectionCount;
            // A copy is passed because the call can change the path, and the two cases below treat
            // the result differently.
            QString path = c.SystemPath;
            OpenSelectionNumbers(path, -1);
            if (y.SelectionEditMode) {
                // When the selection is edited, its file takes the place of the system file from
                // here on. The name is the path without the ticket folder in front, if it lies
                // there.
                y.CurrentFileName = path.startsWith(c.TicketFolder) ? path.mid(c.TicketFolder.size()) : path;
                c.SystemPath = path;
                c.ContinueFlag = -1;
            } else if (!core::state().DrawPresent) {
                CloseSystemFile();
                if (backOrLeave()) continue;
                break;
            } else {
                c.SystemPath = y.LastChosenPath;
            }
        }
        // The checks below mostly just set next, and the blocks after them act on it. This keeps
        // closing, messages and the way back to the dialog in one place for each outcome.
        enum class Next { Rows, NewFile, Error, Back, Leave, Done };
        Next next = Next::Rows;
        QString reason;
        // 5.
        if (y.SystemRecordLength < y.SystemFileLength) {
            // A file longer than one record can hold rows. A shorter one goes to the last two
            // branches, where it is either started anew or refused.
            y.FileRowWidth = c.RowWidth;
            if (y.GuaranteeSystemName) {
                if (y.SystemPlayFlag) {
                    // Guarantee files are not read through OpenSystem here, so the game type that
                    // a header would supply is set by hand before the system is taken over.
                    y.HeaderGameType = 1;
                    y.SystemRefused = 0;
                    AdoptFileSystem();
                    if (c.ContinueFlag == 0 || y.SystemRefused != 0) next = Next::Back;
                }
                SizeRecordBuffer();
            } else if (!y.ManageSystemsMode) {
                y.SystemRefused = 0;
                y.HeaderRecordCount = 0;
                int16_t refused = 0;
                OpenSystem(refused, requireData, -1);
                y.SystemRefused = refused;
                if (c.ContinueFlag == 0) {
                    next = Next::Back;
                } else if (y.SystemRefused != 0) {
                    // The same refusal has three outcomes: an error if rows are needed, a new file
                    // if the length is 0, and otherwise a file that counts as empty.
                    if (require) {
                        next = Next::Error;
                        core::SetBadStructureMessage(reason);
                    } else if (y.SystemFileLength == 0) {
                        next = Next::NewFile;
                    } else {
                        // Length 0 makes the row count further down come out as 0, whatever the
                        // file holds.
                        y.SystemFileLength = 0;
                        next = Next::Done;
                    }
                }
                // Converting wants a file that does not yet have a type record. Such a file ends
                // the call with success and is already closed; one with a type record brings a
                // message.
                if (next == Next::Rows && y.ConvertMode) {
                    CloseSystemFile();
                    if (!y.TypeRecordFound) {
                        success = true;
                        break;
                    }
                    core::SetFormatPresentMessage();
                    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
                    next = c.ContinueFlag == 0 ? Next::Leave : Next::Back;
                }
            } else if (!y.QuotedRows) {
                y.HeaderRecordCount = 4;
            }
            if (next == Next::Rows) {
                if (require || (c.OwnSystemMode && !y.ManageSystemsMode)) {
                    // A remainder of one byte is tolerated. With records of 20 bytes, a length of
                    // 401 leaves 1 and passes, while 405 leaves 5 and is reported as a bad
                    // structure. The lower limit of 1 prevents a division by zero.
                    const int64_t rest = y.SystemFileLength % std::max<int32_t>(1, y.SystemRecordLength);
                    if (rest > 1) {
                        core::SetBadStructureMessage(reason);
                        next = Next::Error;
                    }
                } else if (!y.ManageSystemsMode) {
                    y.SystemFileLength = 0;
                }
                if (next == Next::Rows) next = Next::Done;
            }
        } else if (!require) {
            next = Next::NewFile;
        } else {
            // 6.
            SetNoDataReason(reason);
            // The file is closed before it is deleted, because an open file may refuse deletion.
            // Only a file of at most one record comes here, and only if rows are required.
            CloseSystemFile();
            const QString disk = systemPathOnDisk(c.SystemPath);
            if (!disk.isEmpty() && rt::fileExists(disk)) rt::deleteFile(disk);
            next = Next::Error;
        }
        if (next == Next::Back) {
            CloseSystemFile();
            // With the dialog a cleared flag means that this file was rejected, not that the user
            // is done, so it is turned back to -1 before backOrLeave reads it.
            c.ContinueFlag = c.ContinueFlag == 0 && withDialog ? int16_t(-1) : c.ContinueFlag;
            if (backOrLeave()) continue;
            break;
        }
        if (next == Next::Leave) {
            c.ContinueFlag = 0;
            break;
        }
        if (next == Next::Error) {
            y.SystemErrorReason = reason;
            if (fail(reason)) continue;
            break;
        }
        if (next == Next::NewFile) {
            // 9.
            OpenSystemFile();
            // A new file begins with one header record. The count is set before the buffer is
            // sized and the header written.
            y.HeaderRecordCount = 1;
            SizeRecordBuffer();
            if (y.SystemTypeText.isEmpty()) BuildSystemTypeText();
            WriteSystemHeader();
            if (c.ContinueFlag == 0) break;
        }
        // 10.
        if (!y.ManageSystemsMode) {
            // The whole records without the header records: 1000 bytes in records of 20 with 4
            // header records give 50 - 4 = 46 rows. The division drops a tolerated odd byte, and
            // the lower limit keeps a file shorter than its header at 0.
            y.SystemRowCount = std::max<int64_t>(
                0, y.SystemFileLength / std::max<int32_t>(1, y.SystemRecordLength) - y.HeaderRecordCount);
            if (c.OwnSystemMode) {
                if (y.GuaranteeSystemName) {
                    y.DeclaredRowCount = y.FileRowCount;
                } else if (y.CurrentFileName.contains(u'-')) {
                    // The name of an own system can state its row count after the first hyphen.
                    y.FileRowCount = countValue(y.CurrentFileName.mid(y.CurrentFileName.indexOf(u'-') + 1));
                    y.DeclaredRowCount = y.FileRowCount;
                }
                // The declared count is the largest of the three, so it cannot be lower than the
                // rows really present in the file.
                y.DeclaredRowCount = std::max({y.DeclaredRowCount, y.FileRowCount, y.SystemRowCount});
            }
        }
        // 11.
        if (y.ManageSystemsMode && y.SelectionEditMode) {
            // Managing a selection ends here: the selection file replaces the system file as name
            // and path, and its row count becomes the system's. The steps for tickets below are
            // not reached.
            c.NumbersPerTip = y.SelectionCount;
            QString path = c.SystemPath;
            OpenSelectionNumbers(path, -1);
            y.CurrentFileName = path;
            c.SystemPath = path;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            y.SystemRowCount = y.FileRowCount;
            success = true;
            break;
        }
        // 12.
        if (!(core::state().PrintOwnSystemsMode || core::state().StatisticsCommand || y.SelectionEditMode ||
              (y.ManageSystemsMode && !y.LosEditMode)) &&
            (require || core::state().PrintBlankMode || y.LosEditMode)) {
            PrepareLosFile();
            if (c.ContinueFlag == 0) {
                CloseSystemFile();
                // PrepareLosFile has cleared the flag, but the user may still pick another file,
                // so it is set again before the way back is tested.
                c.ContinueFlag = -1;
                if (backOrLeave()) continue;
                break;
            }
        }
        // 13.
        if (!y.SelectionEditMode && require && y.SchemeSystem &&
            !(systems::state().GenerateSystemMode || c.PatternSystemFlag || y.LosEditMode)) {
            // The path is put back after the call because the rows are still read from the system
            // file; the selection file only supplies the numbers. A cleared ContinueFlag ends the
            // choice, while numbers that are just not there lead back to the dialog.
            const QString chosen = c.SystemPath;
            QString path = chosen;
            OpenSelectionNumbers(path, -1);
            c.SystemPath = chosen;
            if (c.ContinueFlag == 0) break;
            if (!core::state().DrawPresent) {
                CloseSystemFile();
                if (backOrLeave()) continue;
                break;
            }
        }
        // 14.
        if (core::state().PrintCommandMode)
            core::state().TicketCount = core::state().PrintTicketCount;
        else
            core::state().FirstTicketNumber = 1;
        // This also works out TicketCount from SystemRowCount while the system file is open, so
        // the row count must be final by now, and a ticket count set just above can be replaced.
        CloseSystemFiles();
        y.FirstPrintGame = 1;
        // The row count has 64 bits and the print range 32, so larger values are held at the limit
        // instead of wrapping round.
        y.LastPrintGame = int32_t(std::min<int64_t>(y.SystemRowCount, INT32_MAX));
        success = c.ContinueFlag != 0;
        break;
    }
    // Every way out without success passes here, so a caller that sees ContinueFlag 0 can rely on
    // CloseSystemFile having been called.
    if (!success) {
        CloseSystemFile();
        c.ContinueFlag = 0;
    }
    core::state().DrawPresent = drawPresent;
}

// With PatternSystemFlag set, the rows come from a pattern and no file is chosen. In both cases
// the headline and count formats are made afterwards, since they depend on the row count.
void SelectSystemForRun(int16_t requireData) {
    auto& c = core::state();
    auto& y = state();
    if (c.PatternSystemFlag) {
        y.CurrentFileName = tickets::GetTicketFilePath(QString());
        PrepareLosFile();
        // The code is padded to two digits, so 7 gives "07 Kombi-Plus". The clamp keeps the index
        // inside entries 0 to 10 of the table.
        c.SystemName = QString::number(y.SystemCodeTable[size_t(std::clamp<int16_t>(c.SystemIndex, 0, 10))])
                           .rightJustified(2, u'0') +
                       QStringLiteral(" Kombi-Plus");
        PrepareKombiSystem();
        // This must follow PrepareKombiSystem, which sets a CommandId of its own.
        core::state().CommandId = 6016;
        y.LosEditMode = true;
    } else {
        ChooseSystemFile(requireData);
        if (c.ContinueFlag != 0)
            core::state().PrintTicketIndex = int32_t(std::min<int64_t>(y.SystemRowCount, INT32_MAX));
    }
    if (c.ContinueFlag != 0) {
        BuildSystemHeadline(-1);
        SetCountFormats(y.SystemRowCount);
    }
}

// ---- a ticket's systems -----------------------------------------------------------------------------

void CalcTicketCount() {
    auto& c = core::state();
    auto& y = state();
    // A missing number of games per ticket is replaced by the most a ticket can take, and the new
    // value stays in the shared state for later steps.
    if (c.GamesPerTicket <= 0) c.GamesPerTicket = c.MaxTipsPerTicket;
    const int64_t per = std::max<int16_t>(1, c.GamesPerTicket);
    // Rounded up, so that a partly filled last ticket counts: 25 rows at 12 per ticket give (25 +
    // 11) / 12 = 3. No rows give 0 tickets.
    core::state().PrintTicketCount = int32_t((y.SystemRowCount + per - 1) / per);
    core::state().TicketCount = core::state().PrintTicketCount;
    printing::SetProgressMask();
    BuildSystemHeadline(-1);
}

// Settles the ticket count and the extra lotteries before the rows are used. The system file is
// not closed by this method itself, so its rows can still be read afterwards.
void CloseSystemFiles() {
    auto& c = core::state();
    auto& y = state();
    if (y.SystemFileOpen || c.PatternSystemFlag) CalcTicketCount();
    // TicketCount must be up to date for this test. If 5 tickets are needed and G77TicketNumber is
    // 3, the Los file is closed and the extra lottery is dropped with a notice. Own systems and an
    // empty Los file are left out of the test.
    if (y.LosFileOpen && y.G77TicketNumber < core::state().TicketCount && y.LosFileLength > 0 &&
        !c.OwnSystemMode) {
        CloseLosFile(0);
        QString lotteries = c.ExtraLotteryName;
        c.MessageLines[1] = QStringLiteral("Die Anzahl der gespeicherten Losnummern für ") + lotteries +
                            QStringLiteral(" ist nicht ausreichend!");
        c.MessageLines[2] = lotteries + QStringLiteral(" wird nicht berücksichtigt.");
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
        // The message is a hint and not a question, so the run goes on whatever the box left in
        // the flag.
        c.ContinueFlag = -1;
    }
}

// With true the current game settings are stored and marked valid. With false nothing is restored:
// the stored values are only marked invalid, and PrintCommandMode and SchemeSystem are cleared.
void SaveFunctionState(bool save) {
    auto& c = core::state();
    auto& y = state();
    core::state().PrintCommandMode = save && !core::state().DrawEvaluationMode && !c.OwnSystemMode;
    y.SchemeSystem = save;
    if (save) {
        auto& s = y.SavedFunctionState;
        s.GamesPerTicket = c.GamesPerTicket;
        s.CommandId = core::state().CommandId;
        s.RowWidth = c.RowWidth;
        s.GameType = c.GameType;
        s.SystemIndex = c.SystemIndex;
    }
    y.SavedFunctionState.Valid = save;
}

// Turns the chosen Kombi-Plus system into a game that the normal printing steps can handle. The
// pattern's own values are read first, then the settings are saved, and only then are game type
// and system index replaced.
void PrepareKombiSystem() {
    auto& c = core::state();
    auto& y = state();
    SetSpielformSystem();
    const int16_t index = std::clamp<int16_t>(c.SystemIndex, 1, kMaxKindSystems);
    y.SystemRowCount = y.SystemNumberTable[size_t(index)];
    y.FirstPrintGame = 1;
    y.LastPrintGame = int32_t(y.SystemRowCount);
    y.HeaderRecordCount = 0;
    SetPatternGeometry();
    BuildSystemWinTable(index);
    if (!c.OwnSystemMode) {
        // Outside own systems the pool is filled from the first game on the ticket: position i of
        // game 1 becomes pool number i. The further conditions keep the index inside both arrays.
        for (int i = 1;
             i <= c.NumbersPerTip && i < int(c.NumberPool.size()) && size_t(i) < c.TicketRows.size(); ++i)
            c.NumberPool[size_t(i)] = c.TicketRows[size_t(i)][1];
    }
    // Must come before CommandId, GameType and SystemIndex are overwritten below, or the saved
    // state would hold the replaced values.
    SaveFunctionState(true);
    core::state().CommandId = core::state().DrawEvaluationMode ? 4003 : 3004;
    shell::SetFunctionFlags();
    y.PatternRowWidth = c.NumbersPerTip;
    // Kombi-Plus 1 to 5 are played as normal games, the others as full systems of their row size.
    if (index < 6) {
        c.GameType = 1;
        c.SystemIndex = 1;
    } else {
        c.GameType = 2;
        // The system index is the number of extra numbers in a row: a row of 8 in a game of 6
        // gives 2.
        c.SystemIndex = int16_t(y.KombiRowSizes[size_t(index)] - c.NumbersPerGame);
    }
    // Called a second time because game type and system index have changed since the first call.
    // The tip limits selected next supply MaxTipsPerTicket, which the ticket count needs.
    SetSpielformSystem();
    core::SelectTipCountLimits();
    c.GamesPerTicket = c.MaxTipsPerTicket;
    CalcTicketCount();
    c.PatternSystemFlag = true;
    if (!core::state().PrintStandardMode) y.CurrentFileName = tickets::GetTicketFilePath(QString());
}

// index is the first entry to try. After a success it points behind the entry loaded, so repeated
// calls walk through the ticket's systems. If none is usable it stays unchanged and ContinueFlag
// is 0.
void LoadTicketSystems(int32_t& index, int32_t last) {
    auto& c = core::state();
    auto& y = state();
    const bool drawPresent = core::state().DrawPresent;
    bool found = false;
    int32_t i = index;
    for (; i <= last && size_t(i) < y.TicketSystemEntries.size(); ++i) {
        const size_t k = size_t(i);
        y.TicketSystemIndex = i;
        y.HeaderGameType = y.TicketSystemGameTypes[k];
        if (y.HeaderGameType != c.GameType) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            continue;
        }
        y.HeaderSystemNumber = y.TicketSystemNumbers[k];
        y.HeaderSystemIndex = y.TicketSystemIndexes[k];
        // The game settings are rebuilt only if the entry differs from the current system, and
        // just then can SystemChanged be set for the draw comparison.
        if (y.HeaderSystemNumber != c.SystemNumber || y.HeaderSystemIndex != c.SystemIndex) {
            c.SystemNumber = y.HeaderSystemNumber;
            c.SystemIndex = y.HeaderSystemIndex;
            SetSpielformSystem();
            c.SystemChanged = core::state().DrawCompareMode;
        }
        y.SystemRowCount = y.TicketSystemRowCounts[k];
        if (y.SystemRowCount <= 0) continue;
        y.SelectionCount = y.TicketSystemSelectionCounts[k];
        SplitSystemPaths(y.TicketSystemEntries[k]);
        if (y.SystemFilePath.isEmpty()) continue;
        // Rows narrower than the selection make a scheme: with 6 numbers per game, a selection of
        // 10 is a scheme and needs its companion file, while a selection of 6 has complete rows.
        y.SchemeSystem = c.NumbersPerGame < y.SelectionCount;
        if (y.SchemeSystem && y.CompanionPath.isEmpty()) continue;
        if (!checkSystemPath(y.SystemFilePath)) {
            c.ContinueFlag = -1;
            continue;
        }
        c.SystemPath = y.SystemFilePath;
        QString folder;
        SplitFilePath(c.SystemPath, folder);
        ClassifyGarName();
        GetSystemName();
        // Row width and binary flag come from the ticket's entry and must be set before the
        // geometry, which in turn comes before the buffer and the opening of the file.
        c.NumbersPerTip = y.TicketSystemRowWidths[k];
        y.BinaryFormat = y.TicketSystemBinary[k] != 0;
        SetRecordGeometry();
        SizeRecordBuffer();
        core::state().FirstTicketNumber = 1;
        OpenSystemFile();
        // The played flags start from the user's choice, and the Los file is prepared only if one
        // of them is set. CloseSystemFiles afterwards compares its numbers with the tickets
        // needed.
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
        if (c.ExtraLottery1Played || c.ExtraLottery2Played) PrepareLosFile();
        CloseSystemFiles();
        if (!y.SchemeSystem) {
            c.NumbersPerTip = c.RowWidth;
            found = true;
            break;
        }
        // The rows of a scheme are of no use without their selection numbers, so both DrawPresent
        // and ContinueFlag must agree. Otherwise the flag is reset and the next entry is tried.
        QString path = c.TicketFolder + y.CurrentFileName;
        const QString chosen = c.SystemPath;
        OpenSelectionNumbers(path, -1);
        c.SystemPath = chosen;
        if (core::state().DrawPresent && c.ContinueFlag != 0) {
            found = true;
            break;
        }
        c.ContinueFlag = -1;
    }
    if (found) {
        // The ticket week gets a system number only when a full system is played; otherwise it is
        // set to 0.
        generation::serviceState().CurrentTicketWeek.SystemNumber =
            y.SystemPlayFlag ? y.SystemNumberTable[size_t(std::clamp<int16_t>(c.SystemIndex, 0, 10))]
                             : int16_t(0);
        tickets::state().NoTicketRecord = false;
        y.FirstPrintGame = 1;
        y.LastPrintGame = int32_t(y.SystemRowCount);
        index = i + 1;
        c.ContinueFlag = -1;
    } else {
        c.ContinueFlag = 0;
    }
    core::state().CompareHasWin = false;
    core::state().DrawPresent = drawPresent;
}

// Fills TicketRows with the rows of one ticket, counted from 1, as [position][game]. LastPrintGame
// must be set before. A partly filled ticket lowers GamesPerTicket, and because the first row is
// worked out from that value, it must be set back before another ticket is read.
void ReadPrintRows(int32_t ticketIndex) {
    auto& c = core::state();
    auto& y = state();
    core::state().PrintTicketIndex = ticketIndex;
    if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
    c.GamesPerTicket = std::max<int16_t>(1, c.GamesPerTicket);
    // j stands one before the first row, since the loop raises it before use. Ticket 3 with 12
    // games starts at 24 and reads rows 25 to 36, or fewer if LastPrintGame comes first.
    int32_t j = (ticketIndex - 1) * c.GamesPerTicket;
    const int32_t lastRow = std::min<int32_t>(j + c.GamesPerTicket, y.LastPrintGame);
    const bool ticketRun =
        y.TicketSystemMode || (core::state().PrintOwnSystemsMode && core::state().MultiTicketRun);
    std::array<int16_t, 50> row{};
    int16_t game = 1;
    bool early = false;
    for (; game <= c.GamesPerTicket; ++game) {
        ++j;
        if (j > lastRow) {
            // The games left over are cleared so that numbers of the ticket before are not printed
            // again. If LastPrintGame is 30 in that example, games 1 to 6 are read and 7 to 12 set
            // to 0.
            for (int16_t g = game; g <= c.GamesPerTicket && size_t(g) < 15; ++g)
                for (auto& pos : c.TicketRows) pos[size_t(g)] = 0;
            early = true;
            break;
        }
        y.CurrentGame = game;
        // The number of header records to skip depends on the family of the file and is set again
        // here because a ticket run can move between families.
        if (ticketRun) y.HeaderRecordCount = y.SystemFamilyName ? 1 : y.GarFamilyName ? 2 : 4;
        row.fill(0);
        int16_t ok = 0;
        QString text;
        int32_t index = j;
        ReadSystemRow(std::span<int16_t>(row), index, ok, text, 0);
        for (int p = 1; p <= c.RowWidth && size_t(p) < c.TicketRows.size() && size_t(game) < 15; ++p)
            c.TicketRows[size_t(p)][size_t(game)] = row[size_t(p)];
        // A row whose first number is 0 marks the end of the data. It is not counted as a game,
        // even if LastPrintGame allows more.
        if (row[1] == 0) {
            early = true;
            break;
        }
    }
    if (early) c.GamesPerTicket = int16_t(game - 1);
}

// The ticket folder and title are restored only for the listed own-system and blank modes and only
// if a folder is given. The files are closed in any case.
void FinishTicketSystem(const QString& ticketFolder) {
    auto& c = core::state();
    if (!ticketFolder.isEmpty() && (core::state().OwnSystemsOnly || core::state().OwnSystemListMode ||
                                    core::state().OwnSystemAnalysisMode ||
                                    core::state().PrintOwnSystemsMode || core::state().PrintBlankMode)) {
        c.TicketFolder = ticketFolder;
        // The first five characters of the folder text are read as a number, so "00042" counts as
        // 42 without its leading zeros.
        c.TicketNumberText = rt::Str(static_cast<long long>(rt::Val(ticketFolder.left(5))));
        tickets::FormatTicketTitle(c.TicketNumberText);
    }
    // The files stay where they are: only closed.
    CloseSystemFile();
    CloseLosFile(0);
    shell::HideProgressBox();
}

void EvaluateTicketSystem() {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    // Saved before the choice, so the folder is kept in the shell state even if the user cancels
    // and the method returns early.
    sh.SavedTicketFolder = c.TicketFolder;
    y.SchemeSystem = true;
    ChooseSystemFile(-1);
    if (c.ContinueFlag == 0) return;
    // Whether extra lotteries are evaluated depends on the Los file that ChooseSystemFile may have
    // opened. Without it both are switched off.
    if (y.LosFileOpen)
        generation::serviceState().CurrentTicketWeek.FactorsMarker = 12345;
    else
        c.ExtraLottery1Played = c.ExtraLottery2Played = false;
    shell::ShowProgressBox();
}

}  // namespace numaris::systems
