#pragma once
// The message box: every error, notice and question of the program. The caller fills
// state().MessageLines (1-based), optionally the button captions, and calls ShowMessage; the answer
// comes back in state().AnswerFlag, ContinueFlag and ExtraAnswer.
#include <QString>
#include <cstdint>

namespace numaris::core {

// position: -1 centred; 0..99 top at text line n; >= 100 top at n twips; -2..-99 line -n;
// <= -100 at -n twips. buttonSet: 0 none, 1 Ja/Nein/Abbrechen, 2 Ok/Abbrechen, 3 Abbrechen.
// modal: -1 modal, anything else non-modal (stays until CloseMessage).
void ShowMessage(int16_t position, int16_t count, const QString& title, int16_t centre, int16_t buttonSet,
                 int16_t modal);
void CloseMessage();

}  // namespace numaris::core
