/*
 * Shows a modal one-button notice through ShowMessage and then puts back the message lines and
 * answer flags, so a caller can raise it while preparing a message or acting on an earlier answer.
 */
#include "core/notice.h"

#include "core/messagebox.h"
#include "core/state.h"

namespace numaris::core {

void ShowNotice(const QStringList& lines) {
    State& s = state();
    const TextLines savedLines = s.MessageLines;
    const int16_t savedCount = s.MessageLineCount;
    // Only a notice: the run goes on as before it.
    const int16_t continueFlag = s.ContinueFlag, breakFlag = s.BreakFlag, answerFlag = s.AnswerFlag;
    for (int i = 0; i < lines.size(); ++i) s.MessageLines[i + 1] = lines[i];
    // Has to be set for each notice, as laying out a message clears the caption; button set 3
    // shows just this button.
    s.CancelButtonCaption = QStringLiteral("&Ok");
    ShowMessage(-1, static_cast<int16_t>(lines.size()), QStringLiteral("HINWEIS"), -1, 3, -1);
    s.MessageLines = savedLines;
    s.MessageLineCount = savedCount;
    s.ContinueFlag = continueFlag;
    s.BreakFlag = breakFlag;
    s.AnswerFlag = answerFlag;
}

void ShowNotAvailable(const QString& function) {
    ShowNotice({QStringLiteral("Die Funktion \"") + function + QStringLiteral("\""),
                QStringLiteral("ist in dieser Version noch nicht verfügbar.")});
}

}  // namespace numaris::core
