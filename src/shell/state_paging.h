#pragma once
// Paging of listings, the page index and navigation of a waiting screen page, the scroll bar, the
// page header and table rules, the wide layout and the progress box; part of shell::State. The
// page index tables (PageStartTable, HeadingLines), LoopIndex and PageLineCount are in WindowState,
// WaitActive, SkipNextEvent and RedrawMode in core::state().
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::shell {

struct PagingState {
    // Pages of a listing.
    int16_t PageNumber = 0;
    bool PrintAfterWait = false;     // a double click asked for printing after the wait
    bool HeadLineResetting = false;  // a new screen page lays the head line out again
    bool ComparisonRunning = false;  // the command compares tickets with draws
    bool NoBlankAfterHeadLines = false;
    bool ListSelectRequested = false;  // a list to choose an entry from
    bool SelectionAnalysis = false;    // lottery systems: an own system's selection numbers are analysed
    int16_t OverviewLineWidth = 0;
    QString WinSummaryText;

    // Page index of the shown screen page, besides the tables of WindowState.
    std::vector<QString> HeadingTexts{QString()};  // 1-based
    int16_t SelectedHeading = 0;
    int16_t PreviousSelectedHeading = 0;
    int16_t PageFirstYear = 0;  // year and week of the page's first entry (history lists)
    int16_t PageFirstWeek = 0;

    // The run and the navigation.
    int32_t RunFirstIndex = 0, RunLastIndex = 0;
    bool ListRepositioned = false;
    int16_t ChosenListEntry = 0;
    bool CtrlKeyHeld = false;
    bool AltKeyPressed = false;
    bool ShiftKeyPressed = false;
    int16_t LinesPerEntry = 1;
    int16_t TicketBlockLines = 2;  // lines of one listing entry, its headline included
    bool TwoPayoutRows = false;    // a two-draw game lists payouts A and B in two rows

    // The output scroll bar (positions are list positions).
    int32_t ScrollMin = 0, ScrollMax = 0;
    int32_t ScrollScale = 1;
    // the scroll bar: the least change that moves it; a combination walk: every StepWidth-th row
    int64_t StepWidth = 1;
    int32_t LastScrollValue = 0;
    bool ScrollJumpMode = false;
    int32_t ScrollValue = 0;  // the slider's Value, Min, Max, LargeChange and TickFrequency
    int32_t ScrollBarMin = 0, ScrollBarMax = 0;
    int32_t ScrollLargeChange = 1, ScrollTickFrequency = 1;

    // Table rules of box-drawn tables (twips unless stated).
    int32_t TableTopY = 0;
    int32_t PrintedTableTopY = 0;
    int16_t PrintedTableColumn = 0;
    int32_t RuleLineY = 0;
    int32_t TableRightX = 0;
    QString TableRuleTemplate, PrinterTableRuleTemplate;
    QString TableBottomRule;  // code page 437 box characters
    int16_t TableStartColumn = 41;
    int16_t LinesPerTableRow = 1;
    bool TableExtraRows = false;
    bool HitRowsShown = false;
    bool PerformanceTableLayout = false;
    int32_t TipLabelWidth = 0;

    // Wide layout.
    bool WideWindowSwitched = false;
    bool WideColumns = false;
    bool LongPage = false;
    bool CondensedPitchSent = false;  // a port printer got CondensedPitchCode

    // Progress box.
    bool ProgressBoxShown = false;
    QString ProgressTotalText;
    QString ProgressFormat;
    bool LotteryEntryFromTicket = false;
    QString ProgressBoxText;  // what the box ScheinNummerBox shows
    // The clock's steadyMs when CheckUserAbort last looked at the events (-1: not yet).
    int64_t AbortEventsMs = -1;
};

}  // namespace numaris::shell
