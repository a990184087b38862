#pragma once
// A listing producer that follows the producer protocol of the paging, so that paging, navigation
// and the page index can be tested before any real listing exists: numbered entries, one line each,
// each registered in the page index like a section heading; a history-like variant lists draw weeks
// from a start week over 52- and 53-week years.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/interaction.h"

namespace numaris::test {

struct SyntheticListing {
    int32_t count = 25;      // entries 1..count (history: weeks from the start week on)
    int16_t pageLines = 10;  // entries per screen page
    bool history = false;
    int16_t startYear = 124, startWeek = 1;  // history: first week of the run; IndexBaseYear = startYear
    bool selection = false;                  // a selection list (HypotheticalEvaluation)

    // What it did.
    int passes = 0;
    int screenEntries = 0;  // entries written on the screen
    QStringList printed;    // entries written on the printer
};

// The text of entry i (history: "Ziehung ww/yyy").
QString syntheticEntryText(const SyntheticListing& l, int32_t i);
// Runs the listing in the current output window (OpenOutputWindow first) with the output choice in
// ScreenOutput / PrinterRequested.
void runSyntheticListing(SyntheticListing& l);
// Opens an output window model for a listing titled `title`.
void openListingWindow(const QString& title);

// Scripted page-wait actions: they go through the same handlers a key, arrow click or scroll would.
// `seen` (optional) receives the list position of the waiting page's first entry.
using PageAction = std::function<platform::Reply(const platform::Prompt&)>;
PageAction pageKey(int16_t key, int16_t shift = 0, std::vector<int32_t>* seen = nullptr);
PageAction arrowClick(int16_t index, bool ctrl = false, std::vector<int32_t>* seen = nullptr);
// A scroll-bar change to `value` (bar units); drag: a Scroll event comes first.
PageAction scrollTo(int32_t value, bool drag, std::vector<int32_t>* seen = nullptr);
// The answer to the question that waits beside the listing (a non-modal message): its button
// `button` (0 the first) clicked while the page waits; `captions` (optional) receives its buttons.
PageAction answerQuestion(int button, QStringList* captions = nullptr);
// The first list position of the shown page (0 when the page index is empty).
int32_t shownFirst();

}  // namespace numaris::test
