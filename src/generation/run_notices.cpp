/*
 * Builds the texts of two notices in the shared MessageLines of the core state, shows them through
 * core::ShowMessage and leaves the outcome in core flags for the caller to read. The text must be
 * in place before the box is shown, and the line count passed must match the lines filled.
 */
#include "generation/run_notices.h"

#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/store.h"
#include "tickets/service_state.h"

namespace numaris::generation {

void CheckTicketInUse(int16_t mayContinue, int16_t inUse) {
    auto& c = core::state();
    // Preset to consent, so a caller can test AnswerFlag alone, whether or not a box was shown.
    c.AnswerFlag = -1;
    if (inUse == 0) return;
    const QString title = core::state().CommandTitle;
    c.MessageLines[1] = QStringLiteral("Schein") + c.TicketNumberText + QStringLiteral(" wird") +
                        QStringLiteral(" von einem anderen Anwender benutzt!");
    c.MessageLines[2] = QStringLiteral("(") + tickets::serviceState().LockOwnerText + QStringLiteral(")");
    c.MessageLines[3] = QString();
    if (mayContinue != 0) {
        c.MessageLines[4] = QStringLiteral("Funktion") + QStringLiteral(" '") + title +
                            QStringLiteral("' trotzdem weiter ausführen?");
        c.MessageLines[5] = QString();
        c.MessageLines[6] =
            QStringLiteral("Gleichzeitiges Arbeiten an denselben Daten kann zu Datenverlust führen!!!!");
        core::ShowMessage(-1, 6, title, -1, 1, -1);
    } else {
        c.MessageLines[4] = QStringLiteral("Die ") + QStringLiteral("Funktion") + QStringLiteral(" '") +
                            title + QStringLiteral("' kann nicht ausgeführt werden!");
        core::ShowMessage(-1, 4, title, -1, 2, -1);
    }
    // A bitwise And: with mayContinue 0 the result is 0 whatever was pressed, with mayContinue -1
    // (all bits set) the answer passes unchanged.
    c.AnswerFlag = static_cast<int16_t>(c.AnswerFlag & mayContinue);
}

void ShowRecommendedSuperzahl() {
    auto& c = core::state();
    auto& g = serviceState();
    if (!core::state().SuperzahlActive || g.SuperzahlHintShown) return;
    // Set before the box opens, so a further call returns at the check above.
    g.SuperzahlHintShown = true;
    const auto& s = statistics::serviceState();
    QString text = QStringLiteral("Die laut Zahlenbaromter empfohlene Superzahl für ") +
                   core::gameMenus().GameFormTitle + QStringLiteral(" ist:") +
                   rt::Str(static_cast<long long>(s.BestSuperzahl1));
    // A second number is named only for a double draw in a German state; otherwise the text ends
    // after BestSuperzahl1.
    if (c.DoubleDrawGame && c.GermanStateActive)
        text += QStringLiteral(" oder") + rt::Str(static_cast<long long>(s.BestSuperzahl2));
    c.MessageLines[1] = text;
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

}  // namespace numaris::generation
