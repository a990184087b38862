#pragma once
// Counts how often the form on top repaints (status line, pop-up): a text that is not written again
// does not repaint it.
#include "shell/state.h"

namespace numaris::test {

class FormPaints {
  public:
    FormPaints() {
        if (core::state().OutputForm) core::state().OutputForm->changed = [this] { ++count_; };
    }
    ~FormPaints() {
        if (core::state().OutputForm) core::state().OutputForm->changed = nullptr;
    }
    FormPaints(const FormPaints&) = delete;
    FormPaints& operator=(const FormPaints&) = delete;
    int count() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace numaris::test
