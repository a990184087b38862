#include "core/catalogue_statistics.h"

#include "core/state.h"

namespace numaris::core {

void SetMissingHistoryMessage(bool drawsMissing, bool payoutsMissing) {
    State& s = state();
    s.MessageLines[1] = QStringLiteral("Zur Ausführung dieser ") + QStringLiteral("Funktion") +
                        QString::fromUtf8(" benötigen Sie die historischen");
    // The combined case must be tested first. The last branch does not test payoutsMissing, so
    // callers pass at least one flag as true.
    if (drawsMissing && payoutsMissing)
        s.MessageLines[2] = QStringLiteral("Ziehungszahlen") + QStringLiteral(" und ") +
                            QStringLiteral("Gewinnquoten") + u'.';
    else if (drawsMissing)
        s.MessageLines[2] = QStringLiteral("Ziehungszahlen") + u'.';
    else
        s.MessageLines[2] = QStringLiteral("Gewinnquoten") + u'.';
}

}  // namespace numaris::core
