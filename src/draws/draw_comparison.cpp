/*
 * Runs one draw command from the week dialog to the stored result, both for the comparison and for
 * the edit commands that change payouts, delete a draw or change the extra lottery.
 * RunDrawComparison saves what it will disturb, repeats weekTurn until a turn stops asking for
 * another week, then lets endOfWeek store changes and endOfCommand put the saved values back.
 * Control travels by the Turn values and by ContinueFlag, which go() reads after calls that may
 * have ended the command. The steps share the core state and the ServiceState with its Comparison
 * part, so their order matters: the week must be placed before its record is read, and the draw
 * settled before questions are asked about it.
 */
#include "draws/draw_comparison.h"

#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/catalogue_tickets.h"
#include "core/game.h"
#include "core/game_switch.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "core/week_header.h"
#include "draws/compare_options.h"
#include "draws/comparison_loop.h"
#include "draws/draw_numbers.h"
#include "draws/history_files.h"
#include "draws/lottery_draw.h"
#include "draws/payout_entry.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "draws/week_records.h"
#include "draws/win_totals.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "printing/extra_lotteries.h"
#include "printing/tip_formats.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/output_boxes.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/state.h"
#include "systems/win_overview.h"
#include "tickets/member_file.h"
#include "tickets/number_files.h"
#include "tickets/state.h"
#include "tickets/week_file.h"

namespace numaris::draws {
namespace {

// ContinueFlag is -1 while the command may go on; the code here sets it to 0 to stop. A step that
// may have stopped the command is followed by this test before its results are used.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Shows MessageLines(1..count) under "HINWEIS"; the answer is in AnswerFlag / ContinueFlag /
// ExtraAnswer.
void notice(int16_t count, int16_t buttonSet) {
    // The answers are preset before the message is shown, so that an answer left by an earlier
    // notice is not taken for this one's.
    core::State& c = core::state();
    c.AnswerFlag = -1;
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, count, QStringLiteral("HINWEIS"), -1, buttonSet, -1);
}

// Stricter than AnswerFlag alone: a press of the extra button or a stopped command does not count
// as yes.
bool answeredYes() {
    const core::State& c = core::state();
    return go() && c.AnswerFlag == -1 && c.ExtraAnswer == 0;
}

// The week file's index of (year, week); the base week has the index of its week number.
int32_t weekFileIndex(int32_t year, int32_t week) {
    return core::GetAbsWeek(year, tickets::state().WeekFileBaseYear, week);
}

// Counts from the first year of the history, not from the base year of the week file, so this
// index and that of weekFileIndex must not be mixed.
int32_t historyIndexOfCurrentWeek() {
    const core::State& c = core::state();
    return core::GetAbsWeek(c.CurrentWeekYear, serviceState().HisFirstYear, c.CurrentWeekNumber);
}

// " 5/26" texts of a week-file index.
QString weekSlash(int32_t week, int32_t year) {
    return QString::number(week) + u'/' + core::recordYearText(year);
}

// The week file's record of the chosen week, zeros past the end; nothing for a week outside it.
void readWeekRecord() {
    ServiceState& d = serviceState();
    // Cleared first, so that the early return and a file that is not open leave zeros instead of
    // the data of the week before.
    d.CurrentDrawWeek = DrawWeekRecord{};
    // Records 1 and 2 of this file hold statistics, as DeleteWeekDraw shows, so a week's record
    // starts at 3 at the earliest.
    if (!d.WeekInWeekFile || d.CurrentIndex < 3) return;
    if (rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo))
        rt::GetRecord(*f, d.CurrentIndex, d.CurrentDrawWeek);
}

// 250 blanks into the chosen week's record, read back. Only a record of the week file's own weeks.
void blankWeekRecord() {
    ServiceState& d = serviceState();
    // The same lower limit of 3 keeps the blanks off the statistics records.
    if (!d.WeekInWeekFile || d.CurrentIndex < 3 || !CheckWeekIndex(d.Comparison.CurrentWeekIndex)) return;
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo);
    if (!f) return;
    char blank[kDrawWeekRecordLength];
    std::memset(blank, ' ', sizeof blank);
    rt::PutRecord(*f, d.CurrentIndex, blank, QStringLiteral("Ziehungsdatei"));
    // Reading back brings the copy in memory in line with the file, so that it no longer holds the
    // old draw.
    rt::GetRecord(*f, d.CurrentIndex, d.CurrentDrawWeek, QStringLiteral("Ziehungsdatei"));
}

// CurrentIndex is the record number in the week file, CurrentWeekIndex the week's own index. With
// a CurrentWeekIndex of 10 and a File1Offset of 2 the record must be 12. Any other value means
// that one of them moved after weekTurn set them, and endOfWeek then refuses to write.
bool positionConsistent() {
    const ServiceState& d = serviceState();
    return d.CurrentIndex == d.Comparison.CurrentWeekIndex + tickets::state().File1Offset;
}

// A MaxGap of 0 stands for no statistics.
bool statisticsExist() {
    return statistics::serviceState().MaxGap != 0;
}

// The chosen week lies after the statistics' last week.
bool afterStatisticsEnd() {
    const core::State& c = core::state();
    // The year decides first, the week just within the same year: with an end in week 50 of year
    // 124, week 2 of year 125 lies after it although 2 is less than 50.
    const auto& st = statistics::serviceState();
    return c.CurrentWeekYear > st.RangeEndYear ||
           (c.CurrentWeekYear == st.RangeEndYear && c.CurrentWeekNumber > st.StatisticsEndWeek);
}

// True for the one draw week that comes directly after the statistics. Without statistics there is
// no end to follow, so the answer is no.
bool followsStatisticsEnd() {
    if (!statisticsExist()) return false;
    int16_t week = 0, year = 0;
    statistics::GetNextDrawWeek(week, year);
    const core::State& c = core::state();
    return c.CurrentWeekNumber == week && c.CurrentWeekYear == year;
}

void setWeekInDataRange(bool value) {
    core::state().WeekInDataRange = value;
}

// What the command saved at its start and puts back at its end.
struct CommandStart {
    bool TicketHeadVisible = false;
    int16_t PlayedRowCount = 1;
    bool LinearGridLayout = false;
    QString TitleLine;
    int16_t GameType = 0, SystemIndex = 0;
    bool PlayExtraLottery1 = false, PlayExtraLottery2 = false;
    bool ExtraLottery1Played = false, ExtraLottery2Played = false;
    QString TicketNumberText;
};

// The command's own flags, switched to the plain comparison for a historical week of 4002 / 4004.
struct CommandFlags {
    int16_t CommandId = 0;
    bool CurrentTicketCompare = false, AllTicketsCompare = false, StandardGamesOnly = false,
         CompareStandardGames = false, CompareOwnSystems = false;
    // The values must stand in the order of the field declarations: five of them are bool, so a
    // swapped pair would still compile.
    static CommandFlags save() {
        return {core::state().CommandId,
                core::state().CurrentTicketCompare,
                core::state().AllTicketsCompare,
                core::state().StandardGamesOnly,
                core::state().CompareStandardGames,
                core::state().CompareOwnSystems};
    }
    void restore() const {
        core::state().CommandId = CommandId;
        core::state().CurrentTicketCompare = CurrentTicketCompare;
        core::state().AllTicketsCompare = AllTicketsCompare;
        core::state().StandardGamesOnly = StandardGamesOnly;
        core::state().CompareStandardGames = CompareStandardGames;
        core::state().CompareOwnSystems = CompareOwnSystems;
    }
};

// A helper of weekTurn returns EndWeek to let the turn go on; returned by weekTurn itself it means
// that the week is ready to be stored. Again asks for a week once more, and EndCommand leaves the
// loop.
enum class Turn { Again, EndWeek, EndCommand };

// True for the commands that change stored data instead of comparing tickets. They skip the draw
// questions and the comparison and end in editWeek.
bool editCommand() {
    return core::state().QuotenEditCommand || core::state().DeleteDrawMode ||
           core::state().ChangeExtraLotteryMode;
}

// Runs at the start of each turn, because a turn that ended in Again leaves its flags half
// settled. NextWeekProposed, AfterEntry, CommandSwitched and StatisticsNoticeShown are left alone
// on purpose: they carry something from one turn to the next.
void resetWeekState() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    core::state().WeekInHistoryRange = true;
    core::state().HeadLines[1] = core::state().CommandTitle;
    c.LineCount = 1;
    core::state().DrawPresent = core::state().PayoutsPresent = false;
    d.ChangeDrawConfirmed = false;
    k.DrawTakenFromHistory = false;
    d.DrawChanged = false;
    core::state().LotteryDrawChanged = core::state().GridDrawEntered = false;
    // The change flags belong to the week of this turn.
    d.PayoutsChanged = d.LotteryPayoutChanged = false;
    k.DrawEnteredThisTurn = k.PayoutsEnteredThisTurn = k.WeekRecordWritten = k.WeekDataEntered = false;
    k.PayoutsOnly = false;
    k.WeekHasGames = false;
    k.ThresholdTicketListed = false;
    c.NumbersPerTip = c.DrawnNumberCount;
    tickets::state().NoTicketRecord = false;
    core::state().TicketCount = 1;
    core::state().FirstTicketNumber = 1;
    core::state().PrintTicketCount = 1;
    d.ListTicketResult = true;
    d.PrintWithoutDetails = false;
}

// Step 6 of the week loop: which range the chosen week belongs to.
void placeWeek() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    const tickets::State& t = tickets::state();
    // Both sides of the comparison count from the week file's base year, so they can be compared
    // directly; the base week itself is still inside.
    const int32_t index = weekFileIndex(c.CurrentWeekYear, c.CurrentWeekNumber);
    const bool inFile = index >= t.WeekFileBaseWeek;
    core::state().WeekInHistoryRange = d.WeekInWeekFile = inFile;
    // Here the two flags can part: WeekInHistoryRange may turn true while WeekInWeekFile stays
    // false. Such a week is treated as an own week, but its record is neither read from nor
    // written to the week file.
    if (!inFile && !core::state().MultiTicketRun && c.TipRangeValid && c.DrawHistoryAvailable) {
        // The ticket's own weeks before the week file still count as its weeks.
        core::state().WeekInHistoryRange =
            core::GetAbsWeek(c.CurrentWeekYear, t.TipBaseYear, c.CurrentWeekNumber) >= t.TipBaseWeek;
        d.WeekInWeekFile = false;
    }
}

// Step 8: a week before the week file.
Turn historicalWeek(const QString& kindWord) {
    (void)kindWord;
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    const tickets::State& t = tickets::state();
    // The question is left out for runs over standard games or own systems, and once after an
    // entry, when AfterEntry shows that the week was already agreed to.
    if (!(core::state().CompareStandardGames || core::state().CompareOwnSystems) && !k.AfterEntry) {
        c.MessageLines[1] = QString::fromUtf8("Historische Ziehungsdaten ändern?");
        c.MessageLines[2] = QStringLiteral("(Eigene Ziehungsdaten sind erst ab ") +
                            weekSlash(t.WeekFileBaseWeek, t.WeekFileBaseYear) +
                            QStringLiteral(" vorhanden!)");
        notice(2, 1);
        if (!go()) return Turn::EndCommand;
        if (c.AnswerFlag != -1) return Turn::Again;
    }
    // Used up here, so that the next historical week is asked about again.
    k.AfterEntry = false;
    core::state().MultiTicketRun = false;
    if (core::state().CompareStandardGames || core::state().AllTicketsCompare) {
        // A historical week is compared for the current ticket only.
        core::state().CommandId = 4001;
        core::state().CurrentTicketCompare = true;
        core::state().AllTicketsCompare = core::state().StandardGamesOnly =
            core::state().CompareStandardGames = core::state().CompareOwnSystems = false;
        // Tells the next turn, or the end of the command, that the command's own flags have to be
        // put back.
        k.CommandSwitched = true;
    }
    // The week has no record in the week file, so the record starts from zeros, and data of the
    // week before cannot show through when neither file below is open.
    d.CurrentDrawWeek = DrawWeekRecord{};
    if (core::state().QuotenEditCommand) {
        if (d.QuoFileOpen) {
            // The payout file has its own first year, so its index is worked out separately from
            // that of the history.
            d.QuoReadIndex = core::GetAbsWeek(c.CurrentWeekYear, d.QuoFirstYear, c.CurrentWeekNumber);
            int16_t valid = 0;
            ReadQuoRecord(valid, -1);
        }
    } else if (d.HisFileOpen) {
        // The index has to be set before the call, since ReadHisRecord gets no week as an
        // argument.
        d.HisReadIndex = historyIndexOfCurrentWeek();
        ReadHisRecord();
        setWeekInDataRange(true);
    }
    return Turn::EndWeek;  // go on with the week
}

// Step 11: the no-game notice of a week of the own range.
Turn noGameNotice(const QString& kindWord) {
    // Offers up to three ways on for a week without games. The extra button deletes the draw, yes
    // goes on to the draw, and no leads to the payouts alone if they are wanted, otherwise back to
    // the week dialog.
    core::State& c = core::state();
    ServiceState& d = serviceState();
    core::SetNoGameMessage();
    int16_t n = 1;
    if (core::state().DrawPresent) {
        ++n;
        core::SetDrawsPresentMessage(n);
        if (d.WeekInWeekFile) c.ExtraButtonCaption = QStringLiteral("&Löschen");
    }
    ++n;
    core::AskReenterHistoric(n, kindWord);
    notice(n, 1);
    // The caption is shared by the message boxes, so it is emptied before another notice could
    // show the delete button.
    c.ExtraButtonCaption.clear();
    if (!go()) return Turn::EndCommand;
    // Looked at before AnswerFlag, because AnswerFlag is preset to -1 and by itself does not tell
    // the extra button from a yes.
    if (c.ExtraAnswer == -1) {
        DeleteWeekDraw(true);
        return go() ? Turn::Again : Turn::EndCommand;
    }
    if (c.AnswerFlag == -1) {
        // With a stored draw, yes means changing it. Without one the flag stays false,
        // WeekHasGames stays false too, and drawAndPayoutQuestions then sets DrawEntryNeeded
        // because no draw is present.
        d.ChangeDrawConfirmed = core::state().DrawPresent;
        return Turn::EndWeek;
    }
    if (c.AskQuotasOption && !core::state().PayoutEntrySkipped) {
        if (!c.TicketBaseWeekValid) tickets::InitParFile(0);
        d.Comparison.PayoutsOnly = true;
        return Turn::EndWeek;
    }
    return Turn::Again;
}

// Step 13: the questions on the stored draw and payouts.
Turn drawAndPayoutQuestions() {
    // Settles two things for the rest of the turn: DrawEntryNeeded, whether the draw has to be
    // typed in, and AskPayouts, whether the payouts have to be. A no that leaves nothing to do
    // returns Again.
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    // Comes first because PayoutsPresent is read further down.
    PrepareWeekPayouts();
    if (!go()) return Turn::EndCommand;
    const bool hasTicketGames =
        !tickets::state().NoTicketRecord || core::state().MultiTicketRun || core::state().OwnSystemsOnly;
    bool keepStoredDraw = false;
    if (!editCommand()) {
        if (k.WeekHasGames && !d.ChangeDrawConfirmed) {
            // Covers a week that has no stored draw although the statistics already reach as far
            // as that week.
            const bool statsCurrent = statisticsExist() && !afterStatisticsEnd() && c.TicketBaseWeekValid &&
                                      !core::state().DrawPresent;
            if (k.DrawTakenFromHistory || k.PayoutsOnly) {
                // Taken over without asking; the payouts alone are asked for.
                keepStoredDraw = core::state().DrawPresent;
            } else if (core::state().DrawPresent || statsCurrent) {
                if (!hasTicketGames) {
                    d.ChangeDrawConfirmed = true;
                } else {
                    int16_t lines = 0;
                    core::SetStatisticsCurrentMessage(lines, rt::flag(statsCurrent));
                    notice(lines, 1);
                    if (!go()) return Turn::EndCommand;
                    // Yes replaces the draw. No goes back to the week dialog if just the
                    // statistics cover the week, since there is no draw to compare with; with a
                    // stored draw, no keeps it.
                    if (c.AnswerFlag == -1)
                        d.ChangeDrawConfirmed = true;
                    else if (statsCurrent)
                        return Turn::Again;
                    else
                        keepStoredDraw = true;
                }
            }
            // Without a draw the record is blanked before an entry, so that leftovers of an
            // unusable record do not mix with the new numbers.
            if (!core::state().DrawPresent) {
                blankWeekRecord();
                generation::serviceState().CurrentTicketWeek.EvalMarker = 0;
            }
            // A stored draw that was kept gives false. A week with neither draw nor statistics
            // gives true without a question, because DrawPresent and keepStoredDraw are both
            // false.
            k.DrawEntryNeeded = d.ChangeDrawConfirmed || (!core::state().DrawPresent && !keepStoredDraw);
        } else if (!k.WeekHasGames) {
            // Without games nobody was asked about a change, so a stored draw stays and just a
            // missing one is entered.
            k.DrawEntryNeeded = !core::state().DrawPresent;
        } else {
            k.DrawEntryNeeded = true;  // the change was confirmed before
        }
    }
    bool reenter = false;
    // Payouts already stored are replaced in three ways: without asking for the payout command,
    // for Glücksspirale if Spiel 77 is played but its number is missing, and otherwise after a
    // yes.
    if (((k.WeekHasGames && !core::state().PayoutEntrySkipped) || core::state().QuotenEditCommand) &&
        core::state().PayoutsPresent) {
        if (core::state().QuotenEditCommand) {
            reenter = true;
        } else if (c.GluecksspiraleGame) {
            reenter = c.PlayExtraLottery1 && d.CurrentDrawWeek.Spiel77Number < 1;
        } else {
            core::AskReenterQuotas();
            notice(4, 1);
            if (!go()) return Turn::EndCommand;
            reenter = c.AnswerFlag == -1;
            // When the payouts were the sole purpose of the turn, a no leaves nothing to do, so
            // another week is asked for.
            if (!reenter && k.PayoutsOnly) return Turn::Again;
        }
    }
    // Missing payouts are asked for when the option is on and the entry was not skipped; payouts
    // that are present need reenter.
    d.AskPayouts =
        reenter || (c.AskQuotasOption && !core::state().PayoutsPresent && !core::state().PayoutEntrySkipped);
    return Turn::EndWeek;
}

// Steps 14 of the edit commands. EndWeek: the week goes on to its end.
Turn editWeek() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    shell::PrintHeadLines(1, c.LineCount);
    if ((core::state().DeleteDrawMode || core::state().ChangeExtraLotteryMode) &&
        !core::state().DrawPresent) {
        core::SetNoDrawMessage();
        notice(1, 2);
        return go() ? Turn::Again : Turn::EndCommand;
    }
    if (core::state().QuotenEditCommand) {
        // drawAndPayoutQuestions ran before this for the payout command and set AskPayouts; the
        // other two edit commands skip it.
        if (!d.AskPayouts) return Turn::Again;
        // Reset before the entry, so that wins and stakes of an earlier week are not carried into
        // this one.
        if (core::state().WeekInHistoryRange) {
            d.WeekLottoWins = rt::Currency::fromInt(-1);
            d.WeekMainGameStakes = rt::Currency{};
        }
        EnterWeekQuotas();
        if (!go()) return Turn::EndCommand;
    } else if (core::state().DeleteDrawMode) {
        DeleteWeekDraw(false);
        // DeleteWeekDraw writes its own changes, so the week is not handed on to be stored as an
        // entered one.
        return Turn::EndCommand;
    } else {
        ShowSpiel77Form();
        if (!go()) return Turn::EndCommand;
    }
    // A week outside the week file leads on to the next week. NextWeekProposed keeps the coming
    // turn from replacing that proposal with the usual start week.
    if (!d.WeekInWeekFile) {
        ProposeNextWeek();
        d.Comparison.NextWeekProposed = true;
        return Turn::Again;
    }
    return Turn::EndWeek;
}

// One turn of the week loop up to the end of the week.
Turn weekTurn(const QString& kindWord, const CommandFlags& own) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    tickets::State& t = tickets::state();
    // Must come before the flags are read below, since a historical week of the turn before may
    // have switched them to the plain comparison.
    if (k.CommandSwitched) {
        own.restore();
        k.CommandSwitched = false;
    }
    resetWeekState();
    if (!k.NextWeekProposed) SetStartWeekFromHistory(rt::flag(editCommand()));
    // Cleared right after it was read, so that a proposal holds for one turn.
    k.NextWeekProposed = false;
    generation::AskDrawCompareWeek();
    if (!go()) return Turn::EndCommand;
    if (generation::serviceState().DialogRestartRequest) {
        generation::serviceState().DialogRestartRequest = false;
        // The dialog asked to be opened again; the start week it left is kept instead of being
        // worked out anew.
        k.NextWeekProposed = true;
        return Turn::Again;
    }
    auto& sys = systems::state();
    sys.TicketSystemMode = core::state().OwnSystemsOnly && core::state().MultiTicketRun;
    // Also brings back the value that historicalWeek cleared in an earlier turn, for runs over
    // standard games or own systems, once their flags are restored.
    core::state().MultiTicketRun =
        core::state().MultiTicketRun || core::state().CompareStandardGames || core::state().OwnSystemsOnly;
    placeWeek();
    if (core::state().WeekInHistoryRange) {
        // The week index has to be kept before the next line turns CurrentIndex into a record
        // number. With an index of 10 and an offset of 2, CurrentWeekIndex stays 10 and
        // CurrentIndex becomes 12; positionConsistent later checks this relation.
        k.CurrentWeekIndex = d.CurrentIndex;
        d.CurrentIndex = d.CurrentIndex + t.File1Offset;
        readWeekRecord();
        SyncWeekDraw();
        if (!go()) return Turn::EndCommand;
        if (!core::state().DeleteDrawMode) {
            // The week right after the statistics lies outside their range, yet it counts as
            // inside, because its draw can be added at their end.
            if (followsStatisticsEnd()) {
                setWeekInDataRange(true);
            } else {
                CheckWeekInRange();
                // Without a valid base week the range check does not restrict the week.
                setWeekInDataRange(core::state().WeekInDataRange || !c.TicketBaseWeekValid);
            }
        }
    } else {
        // No offset is added here: the week has no record in the week file.
        k.CurrentWeekIndex = d.CurrentIndex;
        const Turn r = historicalWeek(kindWord);
        if (r != Turn::EndWeek) return r;
    }
    // 9.
    if (core::state().CompareStandardGames && core::state().MultiTicketRun)
        k.OutputNormalGames = k.OutputSystemGames = true;
    // 10.
    if (core::state().OwnSystemsOnly) {
        // Emptied before systems are evaluated, so that totals of an earlier turn do not add to
        // this one.
        ResetRunWinTotals();
        c.GamesPerTicket = c.MaxTipsPerTicket;
        if (!core::state().MultiTicketRun) {
            systems::EvaluateTicketSystem();
            if (!go()) return Turn::EndCommand;
        }
        c.LineCount = 2;
        d.LotteryDrawPresent =
            core::CheckExtraGamesWeek(t.ExtraLotteryStartYear, t.ExtraLotteryStartWeek) != 0;
        printing::StoreExtraGameChoices();
        k.WeekHasGames = true;
    }
    // 11.
    if (!core::state().OwnSystemsOnly && !core::state().DeleteDrawMode) {
        auto& g = generation::serviceState();
        g.TicketWeekIndex = 0;
        generation::LoadWeekRecord(0, 0, 0);
        k.WeekHasGames = !t.NoTicketRecord || core::state().MultiTicketRun;
        if (k.WeekHasGames && !t.NoTicketRecord)
            core::SetGamesPerTicket(g.CurrentTicketWeek.GameCount, g.CurrentTicketWeek.CountMarker);
        // Asked just for a single ticket in the own range. A run over several tickets or an edit
        // command goes on without a ticket record.
        if (core::state().WeekInHistoryRange && t.NoTicketRecord && !core::state().MultiTicketRun &&
            !editCommand()) {
            const Turn r = noGameNotice(kindWord);
            if (r != Turn::EndWeek) return r;
            // A confirmed change or an entry of payouts counts like a week with games, so that
            // drawAndPayoutQuestions reaches the branches for them.
            k.WeekHasGames = k.WeekHasGames || d.ChangeDrawConfirmed || k.PayoutsOnly;
        }
    }
    // 12.
    core::SetRulesForDrawWeek(0);
    QString head = QStringLiteral("Ergebnis von Woche ") + c.CurrentWeekText;
    if (!core::state().DrawPresent) {
        QString tipHeader;
        printing::FormatTipHeader(tipHeader, 1);
        head += QStringLiteral(", ") + tipHeader;
    }
    if (core::state().OwnSystemsOnly) {
        systems::BuildSystemHeadline(0);
        auto& week = generation::serviceState().CurrentTicketWeek;
        week.RunWeeks = 1;
        week.RunMarker = 12345;
        // Caps the value at 3: 5 becomes 3, while 2 stays 2.
        core::state().RunLastGameType = std::min<int16_t>(core::state().RunLastGameType, 3);
    } else {
        core::state().HeadLines[2] = head;
        c.LineCount = 2;
    }
    if ((core::state().OwnSystemsOnly || core::state().CompareStandardGames) &&
        core::state().MultiTicketRun) {
        // This kind of run sets the options itself and shows no dialog.
        if (sys.TicketSystemMode && k.SystemManagerRun) {
            core::state().ShowWins = core::state().AllTicketsOption = core::state().ListOutputMode =
                core::state().NewPagePerTicket = false;
            core::state().PayoutEntrySkipped = false;
        } else {
            ShowCompareOptions();
            if (!go()) return Turn::EndCommand;
            // Set after the dialog, so it overrides what was chosen there about pages.
            if (sys.TicketSystemMode) core::state().NewPagePerTicket = true;
        }
    }
    // The edit commands print their head lines in editWeek instead.
    if (!editCommand()) shell::PrintHeadLines(1, c.LineCount);
    // 13.
    if (!core::state().DeleteDrawMode && !core::state().ChangeExtraLotteryMode) {
        // Changing payouts passes through here as well, since editWeek needs the AskPayouts
        // settled in it.
        const Turn r = drawAndPayoutQuestions();
        if (r != Turn::EndWeek) return r;
    }
    // 14.
    if (editCommand()) return editWeek();
    // 15.
    switch (CompareWeekTickets()) {
        case LoopEnd::EndOfWeek:
            return Turn::EndWeek;
        case LoopEnd::NextTurn:
            k.NextWeekProposed = true;
            return Turn::Again;
        case LoopEnd::Cancelled:
            break;
    }
    return Turn::EndCommand;
}

// After the comparison, or after 4006 / 4009 in the own range. Without notices: only what was
// entered is stored (the listing was cancelled).
void endOfWeek(bool notices = true) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    if (tickets::state().MemberFileOpen) tickets::CloseMemberFile();
    // Without a change nothing is written, and just the header step at the end remains.
    const bool changed = d.DrawChanged || core::state().LotteryDrawChanged || core::state().GridDrawEntered ||
                         d.PayoutsChanged || d.LotteryPayoutChanged;
    if (changed) {
        // The week record as it was, put back when the history write fails: the week is stored in
        // both files or in neither.
        QByteArray weekBefore;
        rt::RecordFile* weekFile = rt::FileTable::instance().file(tickets::kParFileNo);
        // A record already written in this turn is not written a second time.
        if (d.WeekInWeekFile && !k.WeekRecordWritten) {
            if (positionConsistent()) {
                if (weekFile && d.CurrentIndex >= 3) {
                    weekBefore.resize(weekFile->recordLength());
                    // A failed read leaves weekBefore empty, and an empty copy is not put back
                    // later.
                    if (!weekFile->get(d.CurrentIndex, weekBefore.data())) weekBefore.clear();
                }
                WriteWeekRecord();
            } else {
                // Stopping here also holds back the history, the statistics and the header, as
                // each of these waits for go().
                c.ContinueFlag = 0;
            }
        }
        // Changed payouts alone leave the history as it is.
        if (go() && c.DrawHistoryAvailable && d.HisFileOpen && !core::state().QuotenEditCommand) {
            d.HisReadIndex = historyIndexOfCurrentWeek();
            try {
                WriteHisRecord(-1);
            } catch (const rt::RecordFileError&) {
                // Undoes the week record and passes the error on.
                if (!weekBefore.isEmpty() && weekFile)
                    (void)weekFile->put(d.CurrentIndex, weekBefore.constData());
                throw;
            }
        }
        if (go() && !core::state().QuotenEditCommand && !core::state().ChangeExtraLotteryMode &&
            !c.GluecksspiraleGame) {
            QString gaps;
            statistics::AddDrawToStatistics(gaps);
            // A draw taken over from the history is new to the week file, so it counts as changed
            // for the hint although nobody typed it.
            const bool drawChanged = d.DrawChanged || k.DrawTakenFromHistory;
            if (!notices) {
                // The person ended the listing: no further question.
            } else if (statisticsExist() && d.WeekInWeekFile && core::state().WeekInDataRange &&
                       drawChanged) {
                if (statistics::serviceState().StatisticsOutdated || (d.ChangeDrawConfirmed && d.DrawChanged))
                    ShowWeekHint();
            } else if (!k.StatisticsNoticeShown && d.DrawChanged &&
                       (!core::state().WeekInDataRange || d.ChangeDrawConfirmed)) {
                // Kept for the whole command, so this notice appears once even if several weeks
                // are entered.
                k.StatisticsNoticeShown = true;
                core::SetStatsNotUpdatedMessage();
                notice(5, 2);
            }
        }
    }
    if (d.WeekInWeekFile && go()) {
        // After a deletion the record position is not checked, but the header is still brought up
        // to date.
        if (!core::state().DeleteDrawMode && !positionConsistent()) c.ContinueFlag = 0;
        if (go()) core::UpdateHeaderWeek();
    }
}

void endOfCommand(const CommandStart& start, const QString& /*kindWord*/) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    tickets::State& t = tickets::state();
    auto& sys = systems::state();
    c.HighestTicketNumber = t.SavedTicketCount;
    d.ShowFirstRowHits = false;
    if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, 0);
    c.SystemIndex = start.SystemIndex;
    shell::SetWideOutput(0);
    shell::ResetOutputBoxes(1);
    c.TicketNumberText = start.TicketNumberText;
    c.TicketFolder = core::ZeroPad(start.TicketNumberText.trimmed(), 5) + QLatin1Char('\\');
    // A state saved inside the run, and the folder the loop kept per ticket (which the command's end
    // makes current for own systems), would bring the last ticket of a run back.
    const QString startFolder = c.TicketFolder;
    // Both saved copies are set to the start folder around RestoreTicketState: the one it restores
    // from before the call, the other after it.
    core::gameSwitch().Saved.TicketFolder = startFolder;
    core::RestoreTicketState();
    sh.SavedTicketFolder = startFolder;
    if (go()) {
        const bool severalTickets =
            core::state().MultiTicketRun && (core::state().CompareStandardGames || sys.TicketSystemMode);
        int16_t lines = 0;
        // A run over several tickets or systems that found nothing says so; a single ticket with
        // games gets its closing message in the other branch.
        if (severalTickets && !k.OwnSystemsFound) {
            c.MessageLines[1] = QString::fromUtf8("Kein(e) Spiel(e) für diese Woche vorhanden!");
            lines = 1;
        } else if (!core::state().MultiTicketRun && c.TipRangeValid && k.WeekHasGames && !editCommand() &&
                   !core::state().OwnSystemsOnly && !t.NoTicketRecord) {
            core::state().HeadLines[1] = core::state().CommandTitle;
            core::SetPermanentTipMessage(core::state().PermanentTicket ? -1 : 0, c.CurrentWeekNumber,
                                         c.CurrentWeekYear);
            lines = 1;
        }
        if (lines > 0) notice(lines, 2);
    }
    // Output rows still waiting for an open print job are written before the options and the game
    // type change.
    if (core::state().PrintJobOpen != 0 && core::state().ListOutputMode) {
        bool done = false;
        systems::OutputSystemRows(sh.OverviewLineWidth, 0, done);
    }
    // A turn that ended the command may have skipped endOfWeek, so the member file can still be
    // open.
    if (t.MemberFileOpen) tickets::CloseMemberFile();
    c.PatternSystemFlag = false;
    sys.TicketSystemMode = false;
    sys.PlayedRowCount = start.PlayedRowCount;
    // The game type has to be back before the Glücksspirale flags below are worked out from it.
    c.GameType = start.GameType;
    c.PlayExtraLottery1 = start.PlayExtraLottery1;
    c.PlayExtraLottery2 = start.PlayExtraLottery2;
    c.ExtraLottery1Played = start.ExtraLottery1Played;
    c.ExtraLottery2Played = start.ExtraLottery2Played;
    core::state().TicketHeadVisible = start.TicketHeadVisible;
    c.LinearGridLayout = start.LinearGridLayout;
    c.TitleLine = start.TitleLine;
    // Worked out again instead of saved. With a type index of 4 and a game type of 4 it is true
    // when the state is active; an index of 0 matches no game type, which leaves the test of
    // GameForm.
    c.GluecksspiraleGame =
        c.GermanStateActive &&
        ((c.GluecksspiraleTypeIndex > 0 && c.GameType == c.GluecksspiraleTypeIndex) || c.GameForm == 4);
    c.NotGluecksspirale = !c.GluecksspiraleGame;
}

}  // namespace

// TicketRangeText(3, 7) gives " (Scheine 3 bis 7)", with the leading blank so that it can follow
// other text.
QString TicketRangeText(int32_t first, int32_t last) {
    return QStringLiteral(" (") + QStringLiteral(" Schein ").trimmed() + QStringLiteral("e") + u' ' +
           QString::number(first) + QStringLiteral(" bis ") + QString::number(last) + u')';
}

// Sets the week the dialog starts with, as an index of the week file. Lower and upper bound end up
// equal, so exactly one week is proposed.
void SetStartWeekFromHistory(int16_t editMode) {
    core::State& c = core::state();
    const tickets::State& t = tickets::state();
    const ServiceState& d = serviceState();
    auto& g = generation::serviceState();
    c.IndexBaseYear = t.WeekFileBaseYear;
    c.IndexBaseWeek = t.WeekFileBaseWeek;
    g.NoWeekLowerBound = false;
    if (c.TicketBaseWeekValid) {
        // An edit command starts at the last week itself, a comparison one week later: with a
        // Fend1 of 40 that is 40 or 41.
        g.WeekLowerBound = t.Fend1 + (editMode != 0 ? 0 : 1);
        const int32_t calendar =
            weekFileIndex(d.Comparison.CalendarWeekYear, d.Comparison.CalendarWeekNumber);
        if (d.HisFileOpen && c.DrawHistoryAvailable) {
            const int32_t hisLast = weekFileIndex(d.HisLastYear, d.HisLastWeek);
            // If both the calendar and the history are past the last week, the start moves behind
            // the history. With a Fend1 of 40, a calendar week of 44 and a history that ends at
            // 43, the proposal is 44.
            if (calendar > t.Fend1 && hisLast > t.Fend1) g.WeekLowerBound = hisLast + 1;
        }
    } else {
        // Without a valid base week there is no last week to continue from, so the first one is
        // proposed and earlier weeks stay open to choice.
        g.NoWeekLowerBound = true;
        g.WeekLowerBound = t.Fbeg1;
    }
    g.WeekUpperBound = g.WeekLowerBound;
}

// First decides from the week's record whether a draw is there, then matches it with the history:
// a missing draw is taken from there, and a draw the history lacks is written to it. With force
// set it stops after the first part.
void SyncWeekDraw(int16_t force) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    DrawWeekRecord& w = d.CurrentDrawWeek;
    auto text = [](const char* field) { return QString::fromLatin1(field, 2); };
    core::state().DrawPresent =
        core::IsRecordOfCurrentWeek(w.DrawMarker, w.DrawMarker, -1, text(w.WeekText), text(w.YearText)) != 0;
    if (!c.GluecksspiraleGame && core::state().DrawPresent) {
        const bool loaded = LoadDrawNumbers(1);
        // The markers alone do not make a draw: its first number must lie between 1 and
        // HighestNumber. With a highest number of 49, both 0 and 50 count as no draw. Force
        // accepts the record regardless.
        core::state().DrawPresent =
            force != 0 || (loaded && c.CurrentRow[1] >= 1 && c.CurrentRow[1] <= c.HighestNumber);
    }
    if (core::state().DrawPresent) {
        CheckLosNumber(w.Spiel77Number, c.Spiel77DigitCount);
        CheckLosNumber(w.Super6Number, c.Super6DigitCount);
        d.LotteryDrawPresent = w.Spiel77Number >= 1;
    } else {
        d.LotteryDrawPresent = false;
    }
    // A deletion must not look at the history, or a missing draw would be filled in again from
    // there.
    if (core::state().DeleteDrawMode || force != 0) return;
    if (!d.HisFileOpen) return;
    // Raised to the first week of the history, so that an earlier week does not give an index
    // before its start.
    d.HisReadIndex = std::max<int32_t>(historyIndexOfCurrentWeek(), d.HisFirstWeek);
    const bool spiel77Missing = c.ExtraLottery1Played && w.Spiel77Number < 1;
    bool writeHistory = false;
    if (!core::state().DrawPresent || spiel77Missing) {
        k.DrawTakenFromHistory = false;
        // The history ends before this week, so there is nothing to take over.
        if (d.HisLastIndex < d.HisReadIndex) return;
        // If just the Spiel 77 number is missing, the record is not blanked and its draw stays.
        if (!core::state().DrawPresent) blankWeekRecord();
        ReadHisRecord();
        // DrawPresent is asked again because ReadHisRecord may have found the draw. A hypothetical
        // evaluation uses it without storing it.
        if (!core::state().HypotheticalEvaluation && core::state().DrawPresent && d.WeekInWeekFile) {
            WriteWeekRecord();
            k.DrawTakenFromHistory = true;
        }
        return;
    }
    if (!core::state().HypotheticalEvaluation) {
        // Only a look at the history's record of the week; the week keeps its own draw.
        const DrawWeekRecord own = w;
        const bool present = core::state().DrawPresent;
        const bool lottery = d.LotteryDrawPresent;
        // Reading the history changes the current week's record and the two flags, hence the
        // copies above and their return below.
        ReadHisRecord();
        // The record must carry the marker and this very week and year, and the index must lie
        // within the history; otherwise a neighbouring or stale record would pass for this week.
        const HisRecord& h = d.CurrentHisRecord;
        const bool held = h.Marker == kDrawMarker && h.Week == c.CurrentWeekNumber &&
                          h.Year == c.CurrentWeekYear && d.HisReadIndex <= d.HisLastIndex;
        w = own;
        core::state().DrawPresent = present;
        d.LotteryDrawPresent = lottery;
        // If the history holds the week, nothing is left to do. Otherwise the own draw is written
        // there and the week counts as changed, which takes it through the storing steps of
        // endOfWeek.
        if (held) return;
        writeHistory = true;
    }
    d.DrawChanged = true;
    core::state().LotteryDrawChanged = true;
    if (writeHistory) WriteHisRecord(-1);
}

void CheckWeekInRange() {
    const core::State& c = core::state();
    const auto& st = statistics::serviceState();
    // Year and week become one number that sorts in time order, since a week stays below 100: week
    // 52 of year 124 gives 12452, week 1 of year 125 gives 12501. Both ends of the range belong to
    // it.
    const int32_t week = static_cast<int32_t>(c.CurrentWeekYear) * 100 + c.CurrentWeekNumber;
    const int32_t from = static_cast<int32_t>(st.RangeStartYear) * 100 + st.StatisticsStartWeek;
    const int32_t to = static_cast<int32_t>(st.RangeEndYear) * 100 + st.StatisticsEndWeek;
    setWeekInDataRange(week >= from && week <= to);
}

void ProposeNextWeek() {
    core::State& c = core::state();
    auto& g = generation::serviceState();
    const ServiceState& d = serviceState();
    const int32_t index = d.Comparison.CurrentWeekIndex;
    // After a week index of 10 the proposal is 11, or 10 again if the command was stopped. The
    // flag must therefore be read before the line below that sets it to -1, which lets the loop go
    // on.
    g.WeekLowerBound = index + (go() ? 1 : 0);
    g.WeekUpperBound = g.WeekLowerBound;
    g.NoWeekLowerBound = false;
    c.ContinueFlag = -1;
}

void ShowWeekHint() {
    core::State& c = core::state();
    int16_t buttons = 2;
    core::SetStatisticsOutdatedMessage(buttons);
    notice(c.LineCount, buttons);
    // With a button set of 2 the message is a plain notice, and the preset AnswerFlag would look
    // like a yes. The check for 1 makes sure that a question was really asked.
    if (go() && c.AnswerFlag == -1 && c.DrawHistoryAvailable && buttons == 1) statistics::RebuildStatistics();
}

void DeleteWeekDraw(bool fromNotice) {
    (void)fromNotice;
    core::State& c = core::state();
    ServiceState& d = serviceState();
    tickets::State& t = tickets::state();
    c.MessageLines[1] = core::GetDrawWord() + QStringLiteral(" für Woche") + u' ' + c.CurrentWeekText + u' ' +
                        QString::fromUtf8("löschen") + u'?';
    notice(1, 1);
    if (!answeredYes()) return;
    // Whether the week was the last one is settled before anything moves Fend1.
    const bool lastWeek = d.Comparison.CurrentWeekIndex >= t.Fend1;
    // Deleting a week in the middle is confirmed a second time when there is a history.
    if (!lastWeek && c.DrawHistoryAvailable) {
        core::AskDeleteNotLastWeek();
        notice(3, 1);
        if (!answeredYes()) return;
    }
    // Blanked before the search for the new last week, so that the search does not meet the old
    // draw.
    blankWeekRecord();
    core::state().DeleteDrawMode = true;
    generation::serviceState().CurrentTicketWeek.EvalMarker = 0;
    tickets::FindLastParWeek(rt::flag(lastWeek), 0);
    // The new last week as numbers: its year text has three digits from 2000 on.
    int32_t lastYear = 0, lastWeekNumber = 0;
    core::weekOfIndex(t.Fend1, t.WeekFileBaseYear, lastYear, lastWeekNumber);
    // Kept within 0 to 255 and 0 to 53 before being narrowed to 16 bits: a year of 300 becomes
    // 255, a negative one 0.
    const int16_t newYear = static_cast<int16_t>(std::clamp<int32_t>(lastYear, 0, 255));
    const int16_t newWeek = static_cast<int16_t>(std::clamp<int32_t>(lastWeekNumber, 0, 53));
    int16_t buttons = 2;
    core::SetStatisticsOutdatedMessage(buttons);
    notice(c.LineCount, buttons);
    if (!go()) return;
    auto& st = statistics::serviceState();
    if (c.DrawHistoryAvailable && d.HisFileOpen) {
        // The last argument is true just for a real question that was answered with yes, as in
        // ShowWeekHint.
        DeleteHistoryWeek(lastWeek, newWeek, newYear, buttons == 1 && c.AnswerFlag == -1);
    } else {
        st.StatisticsOutdated = true;
        // Without a history there is nothing to rebuild from, so the statistics are marked
        // outdated in both records of the file, in the flag and in the copy in memory. Each record
        // is read first, so that its other fields stay as they are.
        for (int16_t r = 1; r <= 2; ++r) {
            statistics::StatisticsRecord rec{};
            rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo);
            if (!f) break;
            rt::GetRecord(*f, r, rec);
            rec.OutdatedMarker = tickets::kValidMarker;
            rt::PutRecord(*f, r, rec, QStringLiteral("DeleteWeekDraw"));
        }
        st.ParStatistics.OutdatedMarker = tickets::kValidMarker;
    }
}

void RunDrawComparison() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    // A new state for each command; flags such as StatisticsNoticeShown last until the next start.
    d.Comparison = DrawComparisonState{};
    DrawComparisonState& k = d.Comparison;
    const bool edit = editCommand();
    sh.ScreenLineBuffer.resize(1);
    // Taken before a turn settles another week. SetStartWeekFromHistory later needs the week the
    // command began with.
    k.CalendarWeekYear = c.CurrentWeekYear;
    k.CalendarWeekNumber = c.CurrentWeekNumber;
    if (edit) {
        core::WarnNoData();
        if (!go()) return;
    }
    // Saved before the lines below overwrite ExtraLottery1Played and ExtraLottery2Played;
    // endOfCommand puts the values back.
    CommandStart start;
    start.TicketHeadVisible = core::state().TicketHeadVisible;
    start.PlayedRowCount = systems::state().PlayedRowCount;
    start.LinearGridLayout = c.LinearGridLayout;
    start.TitleLine = c.TitleLine;
    start.GameType = c.GameType;
    start.SystemIndex = c.SystemIndex;
    start.PlayExtraLottery1 = c.PlayExtraLottery1;
    start.PlayExtraLottery2 = c.PlayExtraLottery2;
    start.ExtraLottery1Played = c.ExtraLottery1Played;
    start.ExtraLottery2Played = c.ExtraLottery2Played;
    start.TicketNumberText = c.TicketNumberText;
    c.ExtraLottery1Played = c.PlayExtraLottery1;
    c.ExtraLottery2Played = c.PlayExtraLottery2;
    const QString kindWord = core::GetQuotaOrNumbersText(edit);
    core::state().DrawEvaluationMode = true;
    // HighestTicketNumber gets this value back in endOfCommand.
    tickets::state().SavedTicketCount = c.HighestTicketNumber;
    if (!core::state().CompareOwnSystems && !c.TicketBaseWeekValid && !c.TipRangeValid &&
        !k.FirstInitNoticeShown) {
        k.FirstInitNoticeShown = true;
        core::SetFirstInitMessage();
    }
    // Must be saved before the loop, because a historical week replaces these flags.
    const CommandFlags own = CommandFlags::save();
    while (go()) {
        const Turn turn = weekTurn(kindWord, own);
        if (turn == Turn::Again) {
            // A helper may have cleared the flag before returning Again; without this line the
            // loop would end instead of asking for another week.
            c.ContinueFlag = -1;
            continue;
        }
        if (turn == Turn::EndWeek) {
            endOfWeek();
        } else if (k.WeekDataEntered) {
            // A listing ended by the person keeps the draw and payouts entered before it.
            c.ContinueFlag = -1;
            endOfWeek(false);
            c.ContinueFlag = 0;
        }
        break;
    }
    // Comes before endOfCommand, which chooses its closing message by these flags.
    if (k.CommandSwitched) own.restore();
    endOfCommand(start, kindWord);
}

}  // namespace numaris::draws
