#pragma once
// The state of the evaluation listings: the report head, the win overview and the ticket
// comparison's run values; part of draws::ServiceState (draws/state.h).
#include <QString>
#include <cstdint>

namespace numaris::draws {

struct ListingState {
    // ---- report head ----------------------------------------------------------------------------
    int16_t HeadLineCount = 0;  // head lines shown as page head
    QString DrawHeadA, DrawHeadB;
    QString DrawLotteryLine;  // the week's drawn lottery numbers on one line
    bool RebuildingHeadLines = false;

    // ---- win overview (the lines are core::state().MessageLines) --------------------------------
    QString OverviewTitle;
    int16_t SummaryLineIndex = 0;
    QString FieldFormat = QStringLiteral("###,###");
    // The person asked for the overview on the printer ("Auswertung &drucken").
    bool OverviewPrintRequested = false;
    // The overview belongs to one ticket or week of a run over several.
    bool OverviewOfOneTicket = false;

    // ---- ticket comparison -----------------------------------------------------------------------
    int16_t DrawsPerWeek = 1;
    bool NoRowsFound = false;
    bool Spiel77Won = false, Super6Won = false;
    bool SchemeHitCompare = false;
    QString DrawLetters = QStringLiteral("AB");
    QString ListTicketText;           // the ticket text of the win list's next line
    QString LastListedTicketNumber;   // ListTicketLine: the ticket of the last line
    bool KombiRecalculation = false;  // the Kombi-Plus win recalculation runs
    int16_t ListPassNumber = 0;
};

}  // namespace numaris::draws
