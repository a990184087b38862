#pragma once
// Shared state of the message box and the answer flags; part of core::State (core/state.h).
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/lines.h"

namespace numaris::core {

class MessageForm;  // core/messagebox.h

struct MessageState {
    TextLines MessageLines;  // 1-based lines of the next message
    int16_t LineCount = 0;   // shared line count
    int16_t AnswerFlag = 0;
    int16_t ContinueFlag = -1;
    int16_t ExtraAnswer = 0;
    int16_t BreakFlag = 0;
    int16_t AbortRequested = 0;
    // The program-error report: -1 while it is composed; the error being reported.
    int16_t ErrorReportActive = 0;
    int32_t ErrorNumber = 0;
    QString ErrorDescription;
    QString ErrorSource;
    QString YesButtonCaption, NoButtonCaption, CancelButtonCaption, ExtraButtonCaption;
    QString DefaultAnswerKey;

    QString SecondExtraCaption;     // the text after "@@" of ExtraButtonCaption
    int16_t MessageLineCount = 0;   // count argument of the last ShowMessage
    bool MessageAnswered = false;   // an answer button was clicked
    bool FixedFontMessage = false;  // tabular lines: "Courier New"
    // One window per nesting level; instances are kept for reuse.
    std::vector<std::shared_ptr<MessageForm>> MessageFormStack;
    int16_t MessageStackTop = -1;            // topmost shown level, -1 = none
    int16_t MessageStackCapacity = 1;        // highest level that holds an instance
    std::vector<int16_t> MessageModalFlags;  // by level: 1 modal, 0 non-modal
    std::shared_ptr<MessageForm> ActiveMessageForm;
    TextLines SavedMessageLines;  // copy of a non-modal message's lines for repainting
    int16_t SavedMessageLineCount = 0;
    int16_t CentreMessageLines = 0;
    int16_t MessageTextWidth = 0;   // twips
    int16_t MessageLeftMargin = 0;  // twips
    int16_t MessageTopMargin = 1;   // lines
    std::array<bool, 5> AnswerButtonVisible{};
    int16_t DefaultAnswerIndex = 0;
    int16_t StandardAnswerWidth = 1500;  // twips
    double AnswerFontRatio = 1.0;
    bool AnswerButtonsMeasured = false;
    QString LastMessageTitle;
    bool FirstPaintAfterMessage = false;
    bool ResultMessageWait = false;   // a non-modal result message waits over the output window
    int16_t ListRestart = 0;          // AnswerFlag of the last answered field error
    bool SuppressFieldCheck = false;  // a message is shown: entry fields skip their LostFocus checks
    // Header-line values; after a message is drawn: left x of its last line and, centred, its width.
    int32_t HeadLinePadLength = 0;
    int32_t HeadLineMiddleLength = 0;
};

}  // namespace numaris::core
