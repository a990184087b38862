#include "shell/output_levels.h"

#include "shell/function_flags.h"
#include "shell/hooks.h"
#include "shell/state.h"

namespace numaris::shell {

void OpenOutputWindow(const QString& title, int16_t, int16_t) {
    State& s = state();
    if (s.OutputWindowTitles.isEmpty()) s.OutputWindowTitles << QString();
    ++s.OutputWindowDepth;
    while (s.OutputWindowTitles.size() <= s.OutputWindowDepth) s.OutputWindowTitles << QString();
    s.OutputWindowTitles[s.OutputWindowDepth] = title;
    if (s.MaxOutputDepth >= 0 && s.OutputWindowDepth > s.MaxOutputDepth)
        s.MaxOutputDepth = s.OutputWindowDepth;
    s.OutputWindowOpen = true;
    s.MainFormIsOutput = false;
}

void CloseOutputWindow(int16_t) {
    State& s = state();
    if (s.OutputWindowDepth > 0) {
        s.OutputWindowTitles.removeAt(s.OutputWindowDepth);
        --s.OutputWindowDepth;
    }
    if (s.OutputWindowDepth > 0) return;
    // Back at the main window.
    const bool wasOpen = s.OutputWindowOpen;
    s.OutputWindowOpen = false;
    s.MainFormIsOutput = true;
    s.CommandId = 0;
    s.CommandGroup = 0;
    ClearCommandEndFlags();
    if (wasOpen) s.CaptionRefreshPending = true;
    if (MainView* view = mainView()) view->SetBusyCursor(false);
}

void HideXplain() {
    state().XplainShown = false;
    if (MainView* view = mainView()) view->HideXplain();
}

}  // namespace numaris::shell
