/*
 * Reports a forbidden write to the draw file, with the position and file bounds held in the
 * tickets state, and then ends the program whatever the answer to the message.
 */
#include "core/fatal_draw_file.h"

#include "core/messagebox.h"
#include "core/state.h"
#include "shell/program_end.h"
#include "tickets/state.h"

namespace numaris::core {

void SetFatalDrawFileMessage(const QString& word, int32_t index) {
    const auto& t = tickets::state();
    TextLines& l = state().MessageLines;
    QString first = QStringLiteral("Fataler Fehler");
    // An empty word leaves the brackets out.
    if (!word.isEmpty()) first += QStringLiteral(" (") + word + u')';
    l[1] =
        first + QStringLiteral(". Es ist eine unzulässige Schreibfunktion (Ziehungsdatei) verlangt worden.");
    l[2] = QString();
    // The index is widened to 64 bits before the offset is added, so the sum cannot overflow 32
    // bits.
    l[3] = QStringLiteral("Index ") + QString::number(index) + QStringLiteral(", Satz ") +
           QString::number(static_cast<int64_t>(index) + t.File1Offset);
    l[4] = QStringLiteral("Basis ") + QString::number(t.WeekFileBaseWeek) + u'/' +
           QString::number(t.WeekFileBaseYear) + QStringLiteral(", Fbeg1 ") + QString::number(t.Fbeg1) +
           QStringLiteral(", Fend1 ") + QString::number(t.Fend1);
    ShowMessage(-1, 4, QStringLiteral("FEHLER"), -1, 2, -1);
    shell::EndProgram();
}

}  // namespace numaris::core
