#pragma once
// Shared state of the ticket store: the current ticket or member record and its texts, the open tip
// file, the week file of the current lottery and the open member file. What the core keeps already
// (TicketFolder, TicketNumberText, HighestTicketNumber, TicketLevel, TicketTitleStale,
// OldParamFileFound, ReopenTipFile, ReopenParFile, TipRangeValid, TicketBaseWeekValid, the current
// limits) stays in core::State.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/currency.h"
#include "tickets/number_files.h"
#include "tickets/records.h"

namespace numaris::tickets {

inline constexpr int kTicketNameFileNo = 6;
inline constexpr int kTipFileNo = 2;
inline constexpr int kParFileNo = 1;
inline constexpr int kMemberFileNo = 15;
inline constexpr int16_t kNoIndex = 1000;  // FirstIndex / FirstWeek of an empty range

struct State {
    // ---- ticket and member records --------------------------------------------------------------
    TicketNameRecord CurrentTicketRecord{};
    MemberRecord CurrentMemberRecord{};
    bool RecordValid = false;
    bool SyndicateTicket = false;
    bool MemberMode = false;  // the members of one syndicate are worked on (TicketLevel false then)
    bool TicketNameFileOpen = false;
    // The one undo copy, of the kind MemberMode selects when it is taken.
    TicketNameRecord TicketRecordBackup{};
    MemberRecord MemberRecordBackup{};
    bool BackupRecordValid = false;
    // A deleting caller writes the record exactly as prepared (Marker 0).
    bool DeleteMode = false;
    // The number chosen in the ticket-number dialog or a list, as text; "Alle" = all.
    QString SelectedNumberText;

    // ---- texts of the current ticket or member --------------------------------------------------
    QString AddressName, TicketStreet, TicketTownLine, TicketTitle;  // TicketAddressLine: core

    // ---- limit edit values ------------------------------------------------------------------------
    int16_t RunsEditNormal = 0, RunsEditSystem = 0, RunsEditVew = 0, RunsEditKombi = 0;
    int16_t RangeEditNormal = 0, RangeEditSystem = 0, RangeEditVew = 0, RangeEditKombi = 0,
            RangeEditSpirale = 0;

    // ---- empty-week marks --------------------------------------------------------------------------
    QString EmptyWeekMarkZero, EmptyWeekMarkLow, EmptyWeekMarkHigh;
    int16_t EmptyWeekValue = 0;

    // ---- the open tip file (file 2) -------------------------------------------------------------
    QString TipFilePath;  // stored form, "00007\LO49STDS.GER"
    bool TipFileOpen = false;
    int16_t TipBaseWeek = 0, TipBaseYear = 0;
    int32_t TipRecordOffset = 0;  // 3 - TipBaseWeek
    int32_t TipFirstIndex = 0, TipLastIndex = 0;
    int16_t TipLastWeek = 0, TipLastYear = 0;
    bool NoTicketRecord = false;
    bool TipFileChecked = false;

    // ---- the week file of the current lottery (file 1) ------------------------------------------
    QString ParFilePath;
    bool ParFileOpen = false;
    int16_t WeekFileBaseWeek = 0, WeekFileBaseYear = 0;
    int32_t File1Offset = 0;  // 3 - WeekFileBaseWeek
    int32_t Fbeg1 = 0, Fend1 = 0;
    int16_t LastOwnWeek = 0, LastOwnYear = 0;
    QString TicketBaseWeekText, CurrentDrawText;
    QString HistoryStartText;
    int16_t HistoryStartWeek = 0, HistoryStartYear = 0;
    int16_t ExtraLotteryStartWeek = 0, ExtraLotteryStartYear = 0;
    QString ExtraGameStartText;
    bool RecalcNeeded = false;

    // ---- the member file of a syndicate (file 15) -----------------------------------------------
    SyndicateHeader CurrentSyndicateHeader{};
    bool MemberFileOpen = false;
    int16_t MemberFileNumber = kMemberFileNo;
    std::array<rt::Currency, 5> SharePrices{};  // 1..4, per share and week
    int32_t TotalShares = 0, AvailableShares = 0;
    int32_t MemberShares = 0;
    bool OpenCharge = false, DebitAuthorized = false, StopAfterPeriod = false, PeriodUnlimited = false;
    int32_t SavedTicketCount = 0;

    // ---- the preferred-number and standard-game file (file 7 or 10) ----------------------------
    QString CurrentFileName;  // stored form of the number file ("00001\LD49STDS.GER")
    bool NumberFileOpen = false;
    int16_t WorkFileNo = 0;
    int16_t CurrentIndex = 1;  // record of the open number file
    int16_t NumberFileEntries = 0;
    bool NumberFileMissing = false;
    int16_t StandardRunWeeks = -1;
    int16_t NextPrintOffset = -1;
    float StandardExtraNumber1 = 0, StandardExtraNumber2 = 0, StandardThirdNumber = 0;
    StandardGameRecord CurrentStandardGame{};
    VorzugRecord CurrentVorzugRecord{};
    bool LocalScope = true;  // the ticket folder's data ("Lokal"), else the program folder's

    // ---- the ticket-number dialog and the ticket switch -------------------------------------------
    // ListSelectRequested: shell::state(), the output window's double click reads it too.
    bool TicketNumberConfirmed = false;  // the number dialog was closed with a number
    bool SortByName = false;
    bool DeleteAllGameTypes = false, DeleteAllCountries = false;
    bool SavedIgnoreTicketCountry = false, IgnoreCountryRestorePending = false;
    bool NewTicketCreated = false;    // ChangeTicket wrote a blank record for a new number
    bool ShiftAtTicketPanel = false;  // Shift on the ticket panel: no offer to change the game form
    bool ChosenIsCurrentTicket = false;

    // ---- the ticket and member data dialog and its store -----------------------------------------
    std::array<QString, 11> DataLabels{};           // 0 the caption, 1..10 the row labels
    std::array<QString, 11> DataFieldTexts{};       // 1..10, the texts of the rows
    std::array<int16_t, 11> DataFieldMaxLengths{};  // 1..10
    int16_t DataFieldCount = 0;
    std::array<QString, 3> ChargeOptionTexts{};  // period, lead, payout of a syndicate
    bool OffsetWinsTicked = false;               // "Gewinne &verrechnen"
    int32_t ShareLimit = 0;
    bool OtherTicket = false;  // the number edited is not the current ticket
    bool EditDataDialog = false;
    std::array<int16_t, 4> KeptTipCounts{};
    std::array<int16_t, 5> KeptRunWeeks{};
    bool TipCountsEdited = false, RunWeeksEdited = false;

    // ---- the ticket list --------------------------------------------------------------------------
    std::vector<int32_t> TicketSortOrder{0};  // 1-based: list position -> record number
    std::vector<QString> TicketSortKeys{QString()};
    QString OverviewTitle;
    int16_t ListEntryLines = 1;   // EntryLineCount of the running pass
    bool FinalPageShown = false;  // the entry writer showed the last page itself
    bool PagingBackwards = false;

    void reset();
};

State& state();

}  // namespace numaris::tickets
