/*
 * Moves what was entered on the number grid into the stored files and loads it back. OK goes
 * through ValidateRows, which branches on the mode (preferred numbers, standard games, own system,
 * draw entry), and closes the editor once the entry is accepted; loading runs the other way
 * through ReloadNumbers and LoadNumberFile or through LoadSystemRow. The steps communicate through
 * the shared state: ContinueFlag 0 means cancelled and has to go back to -1 before the user can
 * carry on, and ListRequest turns the next OK of an own system into a listing. Deleting a single
 * system row leaves the file at its length; CloseEditor then has it compacted.
 */
#include "generation/number_grid_store.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "core/catalogue_systems.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/akt_data.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/entry_locks.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_extra.h"
#include "generation/number_grid_form_menu.h"
#include "generation/number_grid_games.h"
#include "generation/state.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/file_dialog.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_listing.h"
#include "tickets/number_files.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"

namespace numaris::generation {

namespace {

// Both modes share storing, listing and deleting; they part in LoadNumberFile, where a generation
// run starts with empty games instead of the stored ones.
bool standardGames(const NumberGridController& grid) {
    return grid.mode() == GridMode::StandardGames || grid.mode() == GridMode::RunStandardGames;
}

bool ownSystem() {
    return core::state().OwnSystemMode;
}

// Stays silent when the platform provides no beeper.
void beep() {
    if (platform::get().beeper) platform::get().beeper->beep();
}

// The visibility of this frame is itself the state "output options are open": Esc then just closes
// them, while the delete, list and game form buttons of an own system refuse with a beep.
const QString kOptionFrame = QStringLiteral("OptionFrame");

// The output options of an own system's listing, filled afresh (the screen ticked) and shown
// beside "An&zeigen"; OK lists with them, Esc hides them again.
void showOutputOptions(NumberGridController& grid) {
    using core::ControlProp;
    core::ControlTable& t = grid.controls();
    const auto place = [&](const QString& name, int left, int top, int width, int height) {
        t.set(name, ControlProp::Left, left);
        t.set(name, ControlProp::Top, top);
        t.set(name, ControlProp::Width, width);
        t.set(name, ControlProp::Height, height);
    };
    place(kOptionFrame, 0, 0, 2850, 1545);
    place(core::indexed(QStringLiteral("OutputOption"), 0), 90, 225, 2670, 300);
    place(core::indexed(QStringLiteral("OutputOption"), 1), 90, 585, 2670, 300);
    place(QStringLiteral("OptionExplain"), 90, 990, 2670, 510);
    t.set(QStringLiteral("OptionExplain"), ControlProp::Visible, true);
    systems::SetOutputOptions(t);
    systems::LayoutOutputOptions(t);
    grid.setFocusControl(core::indexed(QStringLiteral("OutputOption"), 1));
}

// OK while the output options are shown. For the screen the editor hides and its caller lists
// the rows and shows it again; the printer alone lists at once and the editor stays.
void listWithChosenOutput(NumberGridController& grid) {
    auto& c = core::state();
    systems::TakeListOutputOptions(grid.controls());
    // On the screen path ListRequest stays set, because the caller still has to do the listing
    // after the editor is hidden.
    if (c.ScreenOutput) {
        grid.hideForCaller();
        return;
    }
    systems::ListSystemRows();
    // The listing is done, so the request is withdrawn here; otherwise the next OK would list
    // again instead of storing. The two flags are reset so that a listing broken off by the user
    // does not count as cancelling the editor.
    c.ListRequest = false;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// The selection numbers of the editor are complete when positions 1..SelectionCount hold a number.
bool selectionComplete() {
    const auto& c = core::state();
    // Positions count from 1 and the row arrays end at index 49, hence the upper bound.
    const int n = std::clamp<int>(systems::state().SelectionCount, 0, 49);
    for (int i = 1; i <= n; ++i)
        if (c.CurrentRow[size_t(i)] < 1) return false;
    // A SelectionCount of 0 skips the loop and counts as incomplete, which sends OkButtonClick to
    // its delete question.
    return n > 0;
}

// The records go into the file of the scope the grid shows.
void useGridScope(const NumberGridController& grid) {
    auto& t = tickets::state();
    if (t.LocalScope == grid.LocalScope) return;
    // The close needs the old file name, so it comes before LocalScope and CurrentFileName change.
    tickets::CloseNumberFile(t.CurrentFileName, 0);
    t.LocalScope = grid.LocalScope;
    t.CurrentFileName = tickets::numberFileBaseName(t.LocalScope ? -1 : 0);
    tickets::OpenNumberFile(-1);
}

}  // namespace

// Turns the ticks into pool flags 1 and 0 for the numbers 1 to HighestNumber, at most 49. Entries
// above that keep their value.
void ReadPreferredChecks(NumberGridController& grid) {
    auto& c = core::state();
    for (int n = 1; n <= std::min<int>(c.HighestNumber, 49); ++n)
        c.NumberPool[size_t(n)] = grid.PreferredChecked[size_t(n)] ? int16_t(1) : int16_t(0);
}

// Returns false when the editor has to stay open, either for an incomplete row or for a cancelled
// lottery entry.
bool CheckAndStoreStandardGame(NumberGridController& grid) {
    auto& c = core::state();
    if (CheckRowIncomplete(grid) != 0) return false;
    // Outside a generation run the editing commands store what was entered; a run stores when asked.
    StoreStandardGameEntry(grid, serviceState().StoreStandardGames || !core::state().GenerateMode);
    // The extra-lottery entry cancelled: nothing was stored and the editor stays.
    if (c.ContinueFlag == 0) {
        // Without this reset the next OK would store nothing, since StoreStandardGameEntry returns
        // at once while ContinueFlag is 0.
        c.ContinueFlag = -1;
        return false;
    }
    return true;
}

// The result tells OkButtonClick whether the entry was accepted. The preferred numbers come first
// because they have no rows to check; whatever is neither draw entry nor own system is treated as
// a standard game.
bool ValidateRows(NumberGridController& grid) {
    auto& y = systems::state();
    if (grid.mode() == GridMode::PreferredNumbers) {
        ReadPreferredChecks(grid);
        useGridScope(grid);
        tickets::StoreVorzugPool();
        return true;
    }
    if (!core::state().DrawEvaluationMode && !ownSystem()) return CheckAndStoreStandardGame(grid);
    // ShowGame is called for the game already shown; it reports through `stay` whether the editor
    // must remain, and for an own system that is the whole result.
    y.CurrentGame = int16_t(grid.ShownGame);
    bool stay = false;
    ShowGame(grid, stay);
    if (ownSystem() || stay) return !stay;
    // Draw entry: every draw frame needs its numbers, then the Superzahl and the extra lotteries.
    for (int16_t frame = 0; frame <= grid.LastDrawIndex; ++frame) {
        if (grid.EnteredCount[size_t(frame)] == 0) {
            grid.selectDrawFrame(frame);
            // An empty row counts as incomplete while OK stores.
            grid.Rows.DrawUnderTest = frame;
            // OkMouse makes CheckRowIncomplete reject an empty row. The frame is selected
            // beforehand so that the user sees the one the message is about.
            grid.Rows.OkMouse = true;
            grid.Rows.StoringRows = true;
            CheckRowIncomplete(grid);
            return false;
        }
        core::state().DrawPresent = true;
    }
    if (!ValidateExtraFields(grid)) return false;
    if (core::state().DeveloperMode && !draws::serviceState().ChangeDrawConfirmed) {
        // Frames count from 0 here but are passed on from 1, so frame 0 goes out as 1. The closing
        // call follows after the last frame.
        for (int16_t frame = 0; frame <= grid.LastDrawIndex; ++frame)
            draws::AppendAktData(2, int16_t(frame + 1));
        draws::AppendAktData(3, 0);
    }
    return true;
}

// Works in two stages. The first copies the grid's games into TicketRows, FilledGames and
// NumberFileEntries; with `store` false it ends there, which is what ListButtonClick needs. The
// second builds the record and writes it, unless the lottery entry is cancelled.
void StoreStandardGameEntry(NumberGridController& grid, bool store) {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    auto& g = serviceState();
    auto& week = g.CurrentTicketWeek;
    if (c.ContinueFlag == 0) return;
    // The games of the grid, the shown one taken over, become the ticket's rows.
    grid.keepShownGame();
    const int width = std::clamp<int>(c.NumbersPerTip, 1, 49);
    const int games = std::min<int>(int(grid.games().size()), tickets::kStandardMarkCount);
    // Positions 1 to 49 index the first dimension, so 50 entries must exist before the loop
    // writes.
    if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
    c.FilledGames.fill(0);
    t.NumberFileEntries = 0;
    for (int k = 0; k < games; ++k) {
        const auto& row = grid.games()[size_t(k)];
        // A game is complete when its first `width` numbers are all positive. With a width of 6, a
        // row of five numbers and a 0 is not complete; its numbers still reach TicketRows, but the
        // game gets no mark.
        const bool complete = int(row.size()) >= width &&
                              std::all_of(row.begin(), row.begin() + width, [](int16_t v) { return v > 0; });
        for (int p = 0; p < width; ++p) {
            const int16_t v = p < int(row.size()) ? row[size_t(p)] : int16_t(0);
            // The indexes are position first, then game, both from 1. A number outside 1 to
            // HighestNumber becomes 0.
            c.TicketRows[size_t(p + 1)][size_t(k + 1)] = v >= 1 && v <= c.HighestNumber ? v : int16_t(0);
        }
        if (complete) {
            c.FilledGames[size_t(k + 1)] = 1;
            // Holds the number of the last complete game, not how many there are: with games 1 and
            // 3 complete and 2 empty it is 3.
            t.NumberFileEntries = int16_t(k + 1);
        }
    }
    if (t.NumberFileEntries <= 0 || !store) return;
    // The rows lie one after another, one byte per number. With a width of 6 the second number of
    // the third game (p = 1, k = 2) is byte 2 * 6 + 1 = 13. LoadNumberFile addresses its record by
    // the same formula with RowWidth, so both widths have to agree.
    QByteArray rows(tickets::kStandardMarkCount * width, '\0');
    QByteArray marks(tickets::kStandardMarkCount, '\0');
    for (int k = 0; k < tickets::kStandardMarkCount; ++k) {
        // The mark decides whether a row counts; LoadNumberFile skips rows whose mark is not 1,
        // whatever their bytes hold.
        marks[k] = c.FilledGames[size_t(k + 1)] == 1 ? 1 : 0;
        for (int p = 0; p < width; ++p)
            rows[k * width + p] =
                char(uint8_t(std::clamp<int>(c.TicketRows[size_t(p + 1)][size_t(k + 1)], 0, 255)));
    }
    const core::ControlTable& table = grid.controls();
    // While the frame is hidden its boxes say nothing about this ticket, so the flags keep their
    // earlier values.
    if (table.visible(QStringLiteral("Spiel77Frame"))) {
        c.ExtraLottery1Played = table.checked(QStringLiteral("Spiel77Option(0)"));
        c.ExtraLottery2Played = table.checked(QStringLiteral("Spiel77Option(1)"));
    }
    // The lock needs all three: the local scope, a visible option and its tick. Otherwise 0 is
    // stored, and loading clears the tick again.
    const int16_t lock = grid.LocalScope && table.visible(QStringLiteral("StandardIgnoreOption")) &&
                                 table.checked(QStringLiteral("StandardIgnoreOption"))
                             ? tickets::kStandardLockMarker
                             : int16_t(0);
    week.Factor1 = 0;
    // The factor has to fit into one byte, so the typed value is clamped before the cast: 300 is
    // stored as 255. Without an online ticket the field is ignored and the factor is 1.
    week.StakeFactor = core::state().SaarlandOnlineTicket
                           ? uint8_t(std::clamp(rt::Val(grid.stakeField().Text), 0.0, 255.0))
                           : uint8_t(1);
    week.StakeFactorMarker = 255;
    if (!core::state().GenerateMode || core::state().PrintCommandMode)
        core::state().StakeFactor = week.StakeFactor;
    // Bits 1 and 2 stand for the two extra lotteries and need both the Play and the Played flag.
    // They must be formed here, before the Play flags are replaced for the dialog below. With both
    // lotteries the value is 0x03, and 0x83 once the dialog has been confirmed.
    uint8_t flags = 0;
    if (c.PlayExtraLottery1 && c.ExtraLottery1Played) flags |= 0x01;
    if (c.PlayExtraLottery2 && c.ExtraLottery2Played) flags |= 0x02;
    if (!core::state().GenerateMode &&
        (c.ExtraLottery1Played || c.ExtraLottery2Played || core::state().SuperzahlActive)) {
        // The ticket's own lottery numbers are asked before anything is stored.
        const bool play1 = c.PlayExtraLottery1, play2 = c.PlayExtraLottery2;
        const bool fromTicket = sh.LotteryEntryFromTicket;
        // The dialog takes its settings from shared state, so the Play flags and
        // LotteryEntryFromTicket are lent to it. They are put back before the cancel test, so that
        // a cancelled entry leaves them as they were.
        c.PlayExtraLottery1 = c.ExtraLottery1Played && systems::state().SlipPrinterIsPrinter;
        c.PlayExtraLottery2 = c.ExtraLottery2Played;
        tickets::SetExtraGameFactors();
        sh.LotteryEntryFromTicket = true;
        draws::ShowSpiel77Form();
        sh.LotteryEntryFromTicket = fromTicket;
        c.PlayExtraLottery1 = play1;
        c.PlayExtraLottery2 = play2;
        // ContinueFlag stays 0 on purpose: CheckAndStoreStandardGame recognises the cancelled
        // entry by it and then resets it.
        if (c.ContinueFlag == 0) return;
        // The clamp to the 16-bit range comes before CInt, so that a very large typed number
        // cannot overflow the conversion.
        t.StandardRunWeeks =
            int16_t(rt::CInt(std::clamp(rt::Val(grid.weeksField().Text), -32768.0, 32767.0)));
        flags |= 0x80;
    }
    // The scope changes just before the write, so a cancelled lottery entry has not yet switched
    // the open file.
    useGridScope(grid);
    tickets::StoreStandardGame(rows, marks, 255, flags, lock);
}

// The common end of OK and Esc. Rows deleted before an Esc are therefore removed from the system
// file as well.
void CloseEditor(NumberGridController& grid) {
    auto& t = tickets::state();
    if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, 0);
    core::input().KeypadFormOpen = false;
    SetEntryLocks(0);
    if (grid.store.RowsDeleted) {
        // Cleared before the attempt, so that a failed compaction is not tried again at the next
        // close.
        grid.store.RowsDeleted = false;
        if (!CompactSystemFile())
            rt::RaiseRecordFileError(core::state().SystemPath, rt::RecordOp::Write, 75,
                                     QStringLiteral("Systemdatei"));
    }
    grid.hide();
}

// Reads the remaining rows into memory and writes a new file with the header, these rows and empty
// rows up to the old row count. With 10 rows of which 3 were deleted, rows 1 to 7 hold the
// remaining ones and 8 to 10 are empty. Returns false without an open system file or when the
// build fails; the counts and the file handle are then put back.
bool CompactSystemFile() {
    auto& c = core::state();
    auto& y = systems::state();
    if (!y.SystemFileOpen || !y.SystemFile) return false;
    const QString path = y.SystemFile->fileName();
    // The rows that stay, in their stored form.
    std::vector<QByteArray> kept;
    std::array<int16_t, 50> row{};
    QString invalid;
    for (int32_t at = 1; at <= y.SystemRowCount; ++at) {
        int16_t ok = 0;
        systems::ReadSystemRow(std::span<int16_t>(row), at, ok, invalid, -1);
        // The end is tested once more after the read, so that a position beyond the last row ends
        // the collection instead of being kept.
        if (ok != -1 || at > y.SystemRowCount) break;
        // RecordBuffer is copied after each read because the next read reuses it. Keeping the raw
        // record spares encoding the numbers again.
        kept.push_back(y.RecordBuffer);
    }
    // The writers used during the build work on shared state, so the values they need or change
    // are saved first.
    const int64_t declared = y.DeclaredRowCount;
    const int32_t headers = y.HeaderRecordCount;
    const int16_t games = c.GamesPerTicket;
    const auto keptRow = c.CurrentRow;
    // This second owner keeps the old file object alive while y.SystemFile points at the new one.
    std::shared_ptr<QFile> old = y.SystemFile;
    // Has to be read before the build, while y.SystemFile is still the old file. The offset counts
    // from 1, and the length covers all header records together.
    const QByteArray headerBytes =
        headers > 0 ? systems::readSystemBytes(1, int32_t(headers * y.SystemRecordLength)) : QByteArray();
    const bool built = rt::rebuildFile(path, [&](const QString& temp) {
        auto f = std::make_shared<QFile>(temp);
        // A failed open returns before y.SystemFile is touched.
        if (!f->open(QIODevice::ReadWrite | QIODevice::Truncate)) return false;
        // The writers of the system file work on the new file for the time of the build.
        y.SystemFile = f;
        // Puts the old file back on whichever way the build function is left, including an
        // exception from one of the writers.
        struct Back {
            std::shared_ptr<QFile>& file;
            std::shared_ptr<QFile> old;
            ~Back() { file = old; }
        } back{y.SystemFile, old};
        // The header records stay as stored; only the row count is written anew.
        y.DeclaredRowCount = int64_t(kept.size());
        if (headers > 0 && f->write(headerBytes) != headerBytes.size()) return false;
        // The row count sits in header record 4, so a file with fewer header records has no count
        // to renew. The raw header is written first and this record then replaces its part.
        if (headers >= 4) {
            // Esc has cleared ContinueFlag already; the header writer clears it on a failure.
            const int16_t go = c.ContinueFlag;
            c.ContinueFlag = -1;
            QString count = QString::number(y.DeclaredRowCount);
            systems::WriteHeaderRecord(count, 4);
            const bool written = c.ContinueFlag != 0;
            c.ContinueFlag = go;
            if (!written) return false;
        }
        for (size_t k = 0; k < kept.size(); ++k) {
            y.RecordBuffer = kept[k];
            // Takes the record from RecordBuffer, which is why the kept bytes are put there first.
            // Rows are numbered from 1, the vector from 0.
            systems::WriteSystemRecord(1, int32_t(k + 1));
        }
        // The filling rows are written from a zeroed CurrentRow, one game per call; both values
        // are restored after the build.
        c.CurrentRow.fill(0);
        c.GamesPerTicket = 1;
        for (int64_t i = int64_t(kept.size()) + 1; i <= y.SystemRowCount; ++i)
            systems::WriteSystemRows(int32_t(i), true);
        // The row writers return nothing that is tested above, so a write error shows up here,
        // through the flush and the error state of the file.
        return f->flush() && f->error() == QFileDevice::NoError;
    });
    // Restored after success and failure alike, since the build may have stopped before or after
    // changing them.
    c.GamesPerTicket = games;
    c.CurrentRow = keptRow;
    if (!built) {
        y.DeclaredRowCount = declared;
        y.HeaderRecordCount = headers;
        y.SystemFile = old;
        return false;
    }
    y.FileRowCount = y.DeclaredRowCount;
    // The old handle points at the replaced file.
    systems::OpenSystemFile();
    return true;
}

// Returns true when the editor was closed as accepted; ChangeButtonClick and SpielFormButtonClick
// then mark it as OK. False means that it stays or that this OK was used for a listing.
bool OkButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    // A tip check has nothing to store, so the editor closes without validating.
    if (core::state().TipCheckMode) {
        CloseEditor(grid);
        return true;
    }
    if (c.ListRequest) {
        if (ownSystem()) listWithChosenOutput(grid);
        return false;
    }
    grid.Rows.DrawUnderTest = grid.drawNo();
    grid.Rows.StoringRows = true;
    const bool accepted = ValidateRows(grid);
    // Cleared before the result is looked at, so that a refused entry does not leave the grid in
    // the storing state.
    grid.Rows.StoringRows = false;
    if (!accepted) {
        // ChangeButtonClick sets this request before calling; a refused entry takes it back, or a
        // later plain OK would still restart the dialog.
        serviceState().DialogRestartRequest = false;
        return false;
    }
    if (y.SelectionEditMode) {
        if (selectionComplete()) {
            systems::WriteSelectionNumbers();
        } else {
            // Incomplete selection numbers delete the stored file: asked first.
            const QString disk = systems::systemPathOnDisk(c.SystemPath);
            if (!c.SystemPath.isEmpty() && !disk.isEmpty() && rt::fileExists(disk)) {
                int16_t open = -1;
                systems::ConfirmDeleteFile(0, open, 6015);
                // `open` comes back as 0 when the deletion went through. With another value the
                // editor stays, and ContinueFlag is reset so that the refusal does not count as a
                // cancel.
                if (open != 0) {
                    c.ContinueFlag = -1;
                    return false;
                }
            }
            // An empty path stands for "no selection file": LoadSystemRow then reads nothing, and
            // Esc writes nothing back.
            c.SystemPath.clear();
        }
    }
    CloseEditor(grid);
    return true;
}

void EscButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    if (grid.controls().visible(kOptionFrame)) {
        // No listing after all: the next OK stores again.
        grid.controls().set(kOptionFrame, core::ControlProp::Visible, false);
        c.ListRequest = false;
        grid.setFocusControl(QStringLiteral("ListButton"));
        return;
    }
    if (systems::state().SelectionEditMode && !c.SystemPath.isEmpty()) {
        // The file keeps what it held when the editor opened.
        const auto current = c.CurrentRow;
        const int n = std::clamp<int>(c.NumbersPerTip, 0, 49);
        for (int i = 1; i <= n; ++i) c.CurrentRow[size_t(i)] = grid.store.SavedSelection[size_t(i)];
        // The numbers saved by LoadSystemRow are lent to the writer through CurrentRow. A first
        // number of 0 means that nothing was stored at opening, so no file is written.
        if (grid.store.SavedSelection[1] > 0) systems::WriteSelectionNumbers();
        c.CurrentRow = current;
    }
    // Tells the caller that the entry was cancelled. CompactSystemFile, which CloseEditor may
    // call, preserves this 0.
    c.ContinueFlag = 0;
    c.BreakFlag = -1;
    CloseEditor(grid);
}

// Deletes according to the mode: the stored preferred numbers or standard games, the whole file of
// an own system, or just the row shown.
void DeleteButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    auto& t = tickets::state();
    grid.store.DeleteMode = true;
    // DeleteMode makes ReloadNumbers and LoadNumberFile empty the grid instead of reading the
    // file. The guard drops it on each of the many returns, since a flag left set would make the
    // next load come up empty.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{grid.store.DeleteMode};
    if (core::state().TipCheckMode) return;
    if (grid.mode() == GridMode::PreferredNumbers || standardGames(grid)) {
        ReloadNumbers(grid, 1);
        tickets::CloseNumberFile(t.CurrentFileName, -1);
        tickets::OpenNumberFile(-1);
        if (grid.mode() != GridMode::PreferredNumbers) grid.focusByName(grid.numberField(0).Name);
        return;
    }
    if (!ownSystem()) return;
    if (grid.controls().visible(kOptionFrame)) {
        beep();
        return;
    }
    // Selection numbers are deleted as a whole; for other own systems Ctrl decides between the
    // whole file and one row.
    const bool wholeFile = y.SelectionEditMode || grid.store.DeleteCtrlDown;
    // Used up at once, so that the next click without Ctrl deletes a single row again.
    grid.store.DeleteCtrlDown = false;
    if (wholeFile) {
        if (y.SelectionEditMode && grid.EnteredCount[0] == 0) {
            beep();
            return;
        }
        core::SetSystemFileMessage(-1, y.SelectionEditMode ? 6015 : y.SchemeEditMode ? 6014 : 6013);
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
        // Both flags must be -1 for a yes. On any other answer ContinueFlag is reset and nothing
        // has been changed yet.
        if (c.ContinueFlag != -1 || c.AnswerFlag != -1) {
            c.ContinueFlag = -1;
            return;
        }
        // With the whole file emptied or deleted, there are no single rows left for CloseEditor to
        // compact.
        grid.store.RowsDeleted = false;
        if (y.SelectionEditMode) {
            const QString disk = systems::systemPathOnDisk(c.SystemPath);
            if (!disk.isEmpty()) rt::deleteFile(disk);
        } else {
            // The earlier value is restored rather than false, because the grid may already have
            // been busy.
            const bool busy = y.GridBusy;
            y.GridBusy = true;
            systems::InitSystemFile(-1);
            y.GridBusy = busy;
            systems::DeleteCompanionFile();
        }
        y.SystemRowCount = 0;
        core::state().TicketCount = 0;
        y.CurrentGame = 1;
        grid.RowPresent[0] = false;
        grid.ShownGame = 1;
        grid.gameField().Text = QStringLiteral("1");
        systems::BuildSystemHeadline(0);
        grid.controls().setCaption(QString(), core::state().HeadLines.at(1));
    } else {
        // A shown game past SystemRowCount has no stored row, so there is nothing to delete.
        if (!y.SystemFileOpen || grid.ShownGame < 1 || grid.ShownGame > y.SystemRowCount) {
            beep();
            return;
        }
        // SystemRowCount is not lowered here; the file is compacted once, when the editor closes.
        grid.store.RowsDeleted = true;
        const int16_t games = c.GamesPerTicket;
        // Limits the write to the one row shown, whatever the number of games per ticket; the old
        // value returns right after.
        c.GamesPerTicket = 1;
        systems::WriteSystemRows(int32_t(grid.ShownGame), true);
        c.GamesPerTicket = games;
    }
    ClearDisplay(grid);
}

void ChangeButtonClick(NumberGridController& grid) {
    // Has to be set before OkButtonClick, which takes it back when the entry is refused.
    serviceState().DialogRestartRequest = true;
    core::state().GamesPerTicket = core::state().MaxTipsPerTicket;
    if (!OkButtonClick(grid)) return;
    grid.markOk();
}

void ListButtonClick(NumberGridController& grid) {
    auto& c = core::state();
    auto& t = tickets::state();
    if (grid.controls().visible(kOptionFrame)) {
        beep();
        return;
    }
    // The request outlives hiding the editor and tells its caller to list instead of going on. The
    // branches below that list nothing must therefore take it back.
    c.ListRequest = true;
    if (grid.mode() == GridMode::PreferredNumbers) {
        // The pool is presented as one ticket with a single game as wide as HighestNumber:
        // position n holds 1 when n is preferred and 0 otherwise.
        c.GamesPerTicket = 1;
        core::state().GamesPerBlock = 1;
        c.NumbersPerTip = c.HighestNumber;
        ReadPreferredChecks(grid);
        if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
        for (int n = 1; n <= std::min<int>(c.HighestNumber, 49); ++n)
            c.TicketRows[size_t(n)][1] = c.NumberPool[size_t(n)];
        grid.hide();
        return;
    }
    if (standardGames(grid)) {
        grid.keepShownGame();
        const bool complete = grid.EnteredCount[0] >= c.NumbersPerTip;
        // Either an earlier complete game or the one now shown is enough for a listing.
        if (t.NumberFileEntries == 0 && !complete) {
            c.MessageLines[1] = QStringLiteral("Noch keine Standardspiele") + QStringLiteral(" vorhanden!");
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            c.ListRequest = false;
            if (c.ContinueFlag == 0) EscButtonClick(grid);
            return;
        }
        // `store` is false, so the games reach TicketRows for the listing while the number file
        // stays unchanged.
        StoreStandardGameEntry(grid, false);
        grid.hide();
        return;
    }
    if (ownSystem()) {
        const int64_t count =
            systems::state().SelectionEditMode ? grid.EnteredCount[0] : systems::state().SystemRowCount;
        if (count == 0) {
            // Left set, the request would turn the next OK into a listing instead of storing.
            c.ListRequest = false;
            beep();
            return;
        }
        // Nothing is listed yet; OkButtonClick does that once the options are confirmed.
        showOutputOptions(grid);
    }
}

void SpielFormButtonClick(NumberGridController& grid) {
    if (ownSystem()) {
        if (grid.controls().visible(kOptionFrame)) {
            beep();
            return;
        }
        core::state().SysParamFullDialog = true;
        if (OkButtonClick(grid)) grid.markOk();
        return;
    }
    SpielFormMenu(grid);
}

void ReloadNumbers(NumberGridController& grid, int16_t index) {
    auto& c = core::state();
    auto& t = tickets::state();
    if (grid.mode() == GridMode::PreferredNumbers) {
        // Emptying the preferred numbers means ticking all of them, the same state LoadNumberFile
        // shows when no valid record is stored.
        if (grid.store.DeleteMode) {
            for (int n = 1; n <= std::min<int>(c.HighestNumber, 49); ++n) {
                c.NumberPool[size_t(n)] = -1;
                grid.setPreferred(n, true);
            }
            return;
        }
        LoadNumberFile(grid, 3, t.CurrentFileName);
        return;
    }
    // Held during the load and then set back to its earlier value, so that a call from within
    // another update does not end that update early.
    const bool updating = c.ControlsUpdating;
    c.ControlsUpdating = true;
    // An index above 1 is passed on as the kind; 0 and 1 become 4, the standard games. Kind 3
    // would read the preferred numbers.
    LoadNumberFile(grid, index > 1 ? index : int16_t(4), t.CurrentFileName);
    c.ControlsUpdating = updating;
}

// Fills the grid from the open number file. A generation run and DeleteMode come first and give
// empty games without reading; after them a closed file leaves the grid as it is.
void LoadNumberFile(NumberGridController& grid, int16_t kind, const QString& name) {
    (void)name;
    auto& c = core::state();
    auto& t = tickets::state();
    if (grid.mode() == GridMode::RunStandardGames && core::state().GenerateMode) {
        // The standard games of a generation run start empty.
        grid.games().assign(size_t(std::max<int32_t>(grid.GameCountLimit, 1)), {});
        t.NumberFileEntries = 0;
        if (serviceState().StoreStandardGames && !t.NumberFileOpen) tickets::OpenNumberFile(-1);
        grid.showGame(1);
        return;
    }
    if (grid.store.DeleteMode) {
        t.NumberFileEntries = 0;
        // At least one game is kept even with a limit of 0, because showGame(1) follows.
        grid.games().assign(size_t(std::max<int32_t>(grid.GameCountLimit, 1)), {});
        grid.controls().setChecked(QStringLiteral("StandardIgnoreOption"), false);
        grid.showGame(1);
        return;
    }
    if (!t.NumberFileOpen) return;
    if (kind == 3) {
        tickets::ReadVorzugszahlen();
        // Without a valid record all numbers count as preferred. The flags are stored from 0, so
        // number n has flag n - 1.
        const bool stored = t.CurrentVorzugRecord.Magic == 12345;
        for (int n = 1; n <= std::min<int>(c.HighestNumber, 49); ++n)
            grid.setPreferred(n, !stored || t.CurrentVorzugRecord.Flags[n - 1] != 0);
        return;
    }
    const int16_t limit = int16_t(
        std::max<int32_t>(std::min<int32_t>(serviceState().NumberGridGameLimit, grid.GameCountLimit), 1));
    tickets::ReadStandardGame(limit);
    const tickets::StandardGameRecord& rec = t.CurrentStandardGame;
    // The lower limit is kept in the grid: with limits of 12 and 10, ten games are created and
    // GameCountLimit becomes 10.
    grid.GameCountLimit = limit;
    auto& games = grid.games();
    games.assign(size_t(limit), {});
    t.NumberFileEntries = 0;
    if (rec.Magic == 12345) {
        const int width = std::clamp<int>(c.RowWidth, 1, 49);
        for (int k = 0; k < limit && k < tickets::kStandardMarkCount; ++k) {
            // Besides the mark, the end of the row must lie inside the record: the third game (k =
            // 2) with a width of 6 needs 18 bytes. Skipped games stay empty but keep their place.
            if (rec.GameMarks[k] != 1 || (k + 1) * width > int(sizeof rec.Rows)) continue;
            std::vector<int16_t> row;
            for (int p = 0; p < width; ++p) {
                // The cast to unsigned keeps bytes above 127 positive; as a signed char, 200 would
                // be read as -56.
                const int v = static_cast<unsigned char>(rec.Rows[k * width + p]);
                // A number outside the range is left out.
                row.push_back(v >= 1 && v <= c.HighestNumber ? int16_t(v) : int16_t(0));
            }
            games[size_t(k)] = row;
            t.NumberFileEntries = int16_t(k + 1);
        }
        grid.controls().setChecked(QStringLiteral("StandardIgnoreOption"),
                                   rec.LockMarker == tickets::kStandardLockMarker);
        // Without this marker the record says nothing about the extra lotteries, and the boxes
        // keep their present state.
        if (rec.ExtraFlagsMarker == 255) {
            grid.controls().setChecked(QStringLiteral("Spiel77Option(0)"), (rec.ExtraFlags & 1) != 0);
            grid.controls().setChecked(QStringLiteral("Spiel77Option(1)"), (rec.ExtraFlags & 2) != 0);
        }
    }
    grid.showGame(1);
}

// Fills the first row at opening, from the selection numbers or from row 1 of the system file. The
// row stays empty when neither exists.
void LoadSystemRow(NumberGridController& grid) {
    auto& c = core::state();
    auto& y = systems::state();
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    grid.RowOffset = 0;
    grid.RowEnd = c.NumbersPerTip;
    grid.ShownGame = 1;
    y.CurrentGame = 1;
    std::array<int16_t, 50> row{};
    if (y.SelectionEditMode) {
        if (!c.SystemPath.isEmpty())
            systems::ReadSelectionNumbers(c.SystemPath, y.SelectionCount, std::span<int16_t>(row));
        // A failed read of the selection numbers just means an empty row, so it must not trigger
        // the cancel test further down.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        grid.store.SavedSelection.fill(0);
        bool read = false, unordered = false;
        for (int i = 1; i <= std::min<int>(y.SelectionCount, 49); ++i) {
            // EscButtonClick writes these numbers back when the entry is cancelled.
            grid.store.SavedSelection[size_t(i)] = row[size_t(i)];
            if (row[size_t(i)] > 0) read = true;
            // One number smaller than the one before it is enough: 5, 12, 9 is unordered at the
            // third position. Sorting is then switched off, so that the stored order is kept.
            if (i > 1 && row[size_t(i)] > 0 && row[size_t(i)] < row[size_t(i - 1)]) unordered = true;
        }
        if (read) {
            grid.SortSelection = !unordered;
        } else {
            // With nothing stored, sorting is on, except when bank numbers are present and
            // GarFamilyName is set. The bank count is used up here.
            grid.SortSelection = core::state().BankNumberCount != 0 ? !y.GarFamilyName : true;
            core::state().BankNumberCount = 0;
        }
        grid.controls().setChecked(QStringLiteral("SortOption"), grid.SortSelection);
    } else if (y.SystemFileOpen && y.SystemRowCount >= 1) {
        int16_t ok = 0;
        QString invalid;
        int32_t at = 1;
        systems::ReadSystemRow(std::span<int16_t>(row), at, ok, invalid, 0);
        if (!invalid.isEmpty()) ReportInvalidRowNumbers(grid, invalid);
        if (ok != -1) row.fill(0);
    }
    // A cancel leaves before the grid's positions are filled; CurrentRow has already been zeroed.
    if (c.ContinueFlag == 0) return;
    for (int p = 1; p <= std::min<int>(grid.positionCount(), 49); ++p) {
        // Numbers outside 1 to HighestNumber are shown as empty positions. The grid and CurrentRow
        // get the same value, so they start out equal.
        const int16_t v =
            row[size_t(p)] >= 1 && row[size_t(p)] <= c.HighestNumber ? row[size_t(p)] : int16_t(0);
        grid.PositionNumbers[size_t(p)] = v;
        c.CurrentRow[size_t(p)] = v;
    }
    ShowRowInFields(grid);
    // Must run before RowPresent is set, which depends on the count.
    CountEnteredNumbers(grid);
    grid.RowPresent[0] = grid.EnteredCount[0] > 0;
    // The loaded numbers carry their crosses, so that a click or a cleared field takes them out.
    if (y.SelectionEditMode) MarkRowOnGrid(grid, true);
    ShowGameCount(grid, y.SystemRowCount);
}

// Switches the editing buttons together. With isBank the buttons that end the entry, and the frame
// choices, keep their state, so that a bank entry can still be closed.
void EnableDisableButtons(NumberGridController& grid, bool status, bool isBank) {
    core::ControlTable& t = grid.controls();
    // Controls that never carried the property get it first, or the change would be lost.
    const auto enable = [&](const char* name, bool on) {
        t.add(QString::fromLatin1(name), {core::ControlProp::Enabled});
        t.set(QString::fromLatin1(name), core::ControlProp::Enabled, on);
    };
    for (const char* b : {"DeleteButton", "ChangeButton", "ListButton", "GenerateButton", "DoubleButton",
                          "SpielFormButton", "RangeFrame", "SpielFrame", "FilterOption"})
        enable(b, status);
    // The calculation frame stays usable during a bank entry even when the other buttons are
    // switched off.
    enable("CalcFrame", status || grid.flags().BankEntry || systems::state().BankEntryMode);
    if (isBank) return;
    for (const char* b : {"OkButton", "EscButton", "VorzugFrameNumeric(0)", "VorzugFrameGraphic"})
        enable(b, status);
}

}  // namespace numaris::generation
