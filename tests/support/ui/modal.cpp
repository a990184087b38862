/*
 * Polls with single-shot timers that fire inside the modal window's own event loop, so a test arms
 * it before the call that opens the window.
 */
#include "support/ui/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace numaris::test {

void whenModalShown(std::function<bool(QWidget*)> act, int tries) {
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && act(modal)) return;
        if (tries > 0) {
            whenModalShown(std::move(act), tries - 1);
            return;
        }
        ADD_FAILURE() << "the expected modal window did not appear";
        // Closing the window lets the blocked call return, so the test fails instead of hanging.
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
}

}  // namespace numaris::test
