#pragma once
// Shared state of the message box and the answer flags; part of core::State (core/state.h).
#include <QString>
#include <cstdint>

#include "core/lines.h"

namespace numaris::core {

struct MessageState {
    TextLines MessageLines;       // 1-based lines of the next message
    int16_t LineCount = 0;        // shared line count
    int16_t AnswerFlag = 0;
    int16_t ContinueFlag = -1;
    int16_t ExtraAnswer = 0;
    int16_t BreakFlag = 0;
    int16_t AbortRequested = 0;
    QString YesButtonCaption, NoButtonCaption, CancelButtonCaption, ExtraButtonCaption;
    QString DefaultAnswerKey;
};

}  // namespace numaris::core
