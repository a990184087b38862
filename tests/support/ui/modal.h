#pragma once
// For view tests that run a real modal window: act on it once it is up, never wait for a person.
#include <QWidget>
#include <functional>
#include <utility>

namespace numaris::test {

// Polls every 10 ms for the active modal widget and passes it to `act`, which returns false when it is
// not the one wanted yet. After `tries` polls the test fails and the modal window there is closed.
void whenModalShown(std::function<bool(QWidget*)> act, int tries = 200);

// The same for a modal window of class W that is visible.
template <class W>
void whenModalShownAs(std::function<void(W&)> act, int tries = 200) {
    whenModalShown(
        [act = std::move(act)](QWidget* modal) {
            auto* w = qobject_cast<W*>(modal);
            if (!w || !w->isVisible()) return false;
            act(*w);
            return true;
        },
        tries);
}

}  // namespace numaris::test
