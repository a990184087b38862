#include "core/catalogue_statistics.h"

#include "core/state.h"

namespace numaris::core {

void SetNoDrawMessage() {
    State& s = state();
    s.MessageLines[1] = QStringLiteral("Keine ") + QStringLiteral("Ziehungszahlen") +
                        QString::fromUtf8(" für ") + QStringLiteral("Woche ") + s.CurrentWeekText +
                        QStringLiteral(" vorhanden!");
    s.MessageLines[2] = QStringLiteral("Statistik ist nicht mehr korrekt.");
}

void SetStatisticsRecalcMessage(int16_t save) {
    State& s = state();
    s.MessageLines[1] = QStringLiteral("Die ") + QStringLiteral("Ziehungsstatistik wird neu berechnet.");
    s.MessageLines[2] = save == -1 ? QStringLiteral("Sie wird ") + QStringLiteral("abgespeichert.")
                                   : QStringLiteral("Sie wird ") + QStringLiteral("nicht ") +
                                         QStringLiteral("abgespeichert.");
}

void AskRebuildStatistics() {
    state().MessageLines[1] = QStringLiteral("Statistik aus den historischen Ziehungszahlen rekonstruieren?");
}

void SetMissingHistoryMessage(bool drawsMissing, bool payoutsMissing) {
    State& s = state();
    s.MessageLines[1] = QStringLiteral("Zur Ausführung dieser ") + QStringLiteral("Funktion") +
                        QString::fromUtf8(" benötigen Sie die historischen");
    if (drawsMissing && payoutsMissing)
        s.MessageLines[2] = QStringLiteral("Ziehungszahlen") + QStringLiteral(" und ") +
                            QStringLiteral("Gewinnquoten") + u'.';
    else if (drawsMissing)
        s.MessageLines[2] = QStringLiteral("Ziehungszahlen") + u'.';
    else
        s.MessageLines[2] = QStringLiteral("Gewinnquoten") + u'.';
}

}  // namespace numaris::core
