/*
 * Prepares the questions and notices of slip printing, and settles how many system games may go on
 * one slip. Most functions only fill MessageLines or a caller's string and leave showing the text
 * to the caller. The games limit is the exception: it calls ShowMessage itself and reads
 * AnswerFlag and ContinueFlag afterwards, where -1 in both means yes. LineCount is not written
 * here, so a caller must know how many lines it asked for.
 */
#include "core/catalogue_slips.h"

#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "printing/slip_head.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "systems/state.h"

namespace numaris::core {

namespace {
// The least number of system games per slip the country allows, 0 for no limit. Berlin's permanent
// slip is asked here.
int16_t countryLimit(int16_t systemIndex, int16_t& permanent) {
    const auto& c = state();
    const auto& y = systems::state();
    const bool full = y.FullSystemPlayFlag;
    const bool vew = y.VewPlayFlag;
    switch (c.CountryNumber) {
        case 3:  // Berlin
            // This question does not depend on the caller's ask argument. Consent sets the
            // permanent flag and a limit of 2; a refusal means no limit.
            if (core::state().PrintGeneratedMode && y.SystemPlayFlag && c.PaperTicketMode) {
                state().MessageLines[1] = QStringLiteral("Dauerspielschein drucken?");
                ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
                if (state().AnswerFlag == -1 && state().ContinueFlag == -1) {
                    permanent = -1;
                    return 2;
                }
            }
            return 0;
        case 4:  // Bremen
            // The stricter case must come first, because a VEW system with an index of 8 or more
            // would otherwise get 2. With VEW play, index 5 gives 2 and index 8 gives 1.
            if ((full && systemIndex >= 3) || (vew && systemIndex >= 8)) return 1;
            if (vew) return 2;
            return 0;
        case 5:   // Brandenburg
        case 10:  // Nordrhein-Westfalen
            if ((full && systemIndex >= 5) || (vew && systemIndex >= 8)) return 1;
            // The limit is one below the slip's maximum, so a TicketMaxTipsSystem of 6 gives 5. A
            // result below 1 is treated by the caller as no limit.
            if (vew) return static_cast<int16_t>(c.TicketMaxTipsSystem - 1);
            return 0;
        case 12:  // Saarland
            return c.PaperTicketMode && full && systemIndex >= 5 ? 1 : 0;
        default:
            return 0;
    }
}
}  // namespace

// Gets the country's limit, drops it if it does not restrict this run, and asks for consent if
// wanted. Both results are written only at the end, so a refusal returns with the caller's values
// unchanged. With ask 0 a limit is applied without the limit question.
void SetSystemGamesLimitMessage(int16_t systemIndex, int16_t& games, int16_t ask, int16_t& permanentSlip) {
    auto& s = state();
    int16_t permanent = 0;
    int16_t limit = countryLimit(systemIndex, permanent);
    // A limit that the run already meets is no limit: with 2 allowed, games 2 gives 0, while games
    // 6 keeps 2 and leads to the question.
    if (limit < 1 || limit >= games) limit = 0;
    if (limit > 0 && ask != 0) {
        s.MessageLines[1] =
            limit == 1 ? QStringLiteral("Es kann nur ein solches Systemspiel pro Schein gespielt werden!")
                       : QStringLiteral("Es können nur") + rt::Str(limit) +
                             QStringLiteral(" solche Systemspiele pro Schein gespielt werden!");
        s.MessageLines[2] = QStringLiteral("Tipps entsprechend anpassen und drucken?");
        ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
        if (s.AnswerFlag != -1 || s.ContinueFlag != -1) {
            s.ContinueFlag = 0;
            return;
        }
    }
    games = limit;
    // Independent of the limit: the permanent slip stays chosen even if the limit was dropped to 0
    // above.
    permanentSlip = permanent;
}

void AskInsertTicket(const QString& prefix, const QString& slipKind, const QString& printerName,
                     const QString& port) {
    auto& s = state();
    QString slip;
    // Glücksspirale is tested first and so wins over NotPolandActive; prefix, slipKind and the
    // form title appear only in the second branch.
    if (s.GluecksspiraleGame)
        slip = QStringLiteral("Schein 'Glücksspirale'");
    else if (s.NotPolandActive)
        slip = QStringLiteral("'") + prefix + slipKind + QStringLiteral("-Schein ") +
               gameMenus().GameFormTitle + QStringLiteral("'");
    else
        slip = QStringLiteral("Lottoschein");
    // The port is named only when the slip printer is not driven through Windows, as in 'Name
    // (LPT1)'.
    const QString printer = printing::state().SlipPrinterViaWindows
                                ? printerName
                                : printerName + QStringLiteral(" (") + port + QStringLiteral(")");
    s.MessageLines[1] = QStringLiteral("Bitte ") + slip + QStringLiteral(" in Drucker");
    s.MessageLines[2] = QStringLiteral("'") + printer + QStringLiteral("' einlegen,");
    s.MessageLines[3] = QStringLiteral("den Drucker 'On-Line' schalten und die 'Ok'-Schaltfläche drücken.");
}

void AskTicketPrinted() {
    state().MessageLines[1] = QStringLiteral("Spielschein gedruckt. In Ordnung?");
    state().DefaultAnswerKey = QStringLiteral("J");
}

QString SlipPromptTitle() {
    return printing::MakeSlipPromptTitle();
}

void AskMarkFields(int16_t secondLottery) {
    auto& s = state();
    // The first extra lottery is named only while it is not yet played. If it is open and
    // secondLottery is set, the line reads "Felder für A und B markieren?"; with one of them it
    // uses the singular "Feld".
    const bool first = !s.ExtraLottery1Played;
    const bool both = first && secondLottery != 0;
    QString line = both ? QStringLiteral("Felder") : QStringLiteral("Feld");
    line += QStringLiteral(" für ");
    if (first) line += s.ExtraLottery1Name;
    if (secondLottery != 0) {
        if (first) line += QStringLiteral(" und ");
        line += s.ExtraLottery2Name;
    }
    s.MessageLines[1] = line + QStringLiteral(" markieren?");
}

void SetFeedTooHighMessage() {
    state().MessageLines[1] = QStringLiteral("Der Vorschubwert für die Kopfpositionierung ist zu hoch!");
}

void SetNoReverseFeedMessage() {
    state().MessageLines[1] = QStringLiteral("Rückwärtspositionierung bei diesem Druckertyp nicht möglich!");
}

void SetNegativePositionMessage() {
    auto& l = state().MessageLines;
    l[1] = QStringLiteral("Die Position auf dem Spielschein hat einen negativen Wert!");
    l[2] = QStringLiteral("Das ist nicht zulässig. Bitte prüfen Sie die linke Randein-");
    l[3] = QStringLiteral("stellung. Wählen Sie u.u. eine Position mit grösserem");
    l[4] = QStringLiteral("linken Rand.");
}

void SetGameNotPlayedText(int32_t game, QString& text) {
    // Str puts a blank before a non-negative number, so the text has none of its own: game 3 gives
    // "Spiel 3 wird nicht gespielt."
    text = QStringLiteral("Spiel") + rt::Str(game) + QStringLiteral(" wird nicht gespielt.");
}

void SetPointOutsideMessage(QString& text) {
    text = QStringLiteral("Gewählter Punkt außerhalb des Spielschein-Feldes!");
}

}  // namespace numaris::core
