#include "shell/ui/page_wait.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "core/state.h"
#include "platform/qt/qt_interaction.h"

namespace numaris::shell::ui {

void registerPageWait(platform::qt::QtInteraction& interaction) {
    interaction.registerPresenter(platform::PromptKind::PageWait, [](const platform::Prompt&) {
        // Blocks until events come; a handler of one of them clears WaitActive.
        QEventLoop loop;
        while (core::state().WaitActive && !QCoreApplication::closingDown())
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        platform::Reply reply;
        reply.accepted = !core::state().WaitActive;
        return reply;
    });
}

}  // namespace numaris::shell::ui
