/*
 * Keeps at most one statistics form in a function-local State and hands out shared pointers to it.
 * Loading builds the form on first use, from the installed hook or else from the plain output
 * window controls; unloading tells remaining holders and drops it, so the next load builds a new
 * one.
 */
#include "statistics/graphics_form.h"

#include "shell/state.h"

namespace numaris::statistics {

State& state() {
    static State s;
    return s;
}

void resetState() {
    state() = State{};
}

std::shared_ptr<shell::FormControls> LoadGraphicsForm() {
    State& s = state();
    if (!s.GraphicsForm) {
        const auto& create = graphicsFormHooks().CreateGraphicsForm;
        auto form = create ? create() : shell::makeOutputWindowControls();
        form->kind = shell::FormControls::Kind::Graphics;
        form->name = QStringLiteral("GraphicsForm");
        // No ticket head on the statistics window.
        form->ScheinText.present = form->ScheinNummer.present = form->ScheinName.present = false;
        form->ScrollBar32.present = false;
        s.GraphicsForm = std::move(form);
    }
    s.GraphicsFormLoaded = true;
    return s.GraphicsForm;
}

void UnloadGraphicsForm() {
    State& s = state();
    if (s.GraphicsForm) {
        // Callers may still hold the shared pointer, so the flags, the stopped timer and notify
        // reach them before the reset.
        s.GraphicsForm->loaded = false;
        s.GraphicsForm->visible = false;
        if (s.GraphicsForm->XplainTimer) s.GraphicsForm->XplainTimer->stop();
        s.GraphicsForm->notify();
    }
    s.GraphicsForm.reset();
    s.GraphicsFormLoaded = false;
    s.Window = StatisticsWindowModel{};
}

bool GraphicsFormLoaded() {
    return state().GraphicsFormLoaded;
}

}  // namespace numaris::statistics
