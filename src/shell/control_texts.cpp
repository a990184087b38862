/*
 * Composes the German explanations that the status line shows for buttons, fields and output
 * windows. Where the wording depends on the situation, mode flags from the core, systems and
 * tickets state choose it. The text then goes with a status id to ShowClickText or, through show,
 * to ShowStatus. Texts for ShowClickText are written as sentence endings that tell what a click
 * does, while show receives complete lines. No mode flag is changed here, so the functions can be
 * called in any order. ExplainDisplayMode and ExplainOutputBox compare StatusId first and return
 * early if their id is already the current one.
 */
#include "shell/control_texts.h"

#include <algorithm>

#include "core/lines.h"
#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::shell {

namespace {

// Common ending for options that a click turns on or off. It starts with a blank, so it can follow
// the noun directly.
const QString kToggle = QStringLiteral(" an--  oder ausgeschaltet.");

// Passes a finished line on as it is; a caller that wants ClickPrefix() in front has to add it.
void show(QString text, int16_t id) {
    ShowStatus(text, id);
}

QString ticketCountryName() {
    const core::State& c = core::state();
    // Valid numbers run from 1 to size - 1, so entry 0 is not used: with four names, 1 to 3 give a
    // name and anything else gives an empty text. Testing n >= 1 first keeps a negative number
    // from turning into a huge index in the cast.
    const int16_t n = tickets::GetTicketCountry();
    return n >= 1 && static_cast<size_t>(n) < c.CountryNames.size() ? c.CountryNames[static_cast<size_t>(n)]
                                                                    : QString();
}

}  // namespace

// ---- generic buttons and fields ---------------------------------------------------------------

void ExplainListButton() {
    ShowClickText(QStringLiteral("die aktuelle Information aufgelistet."), 4);
}

void ExplainDeleteButton() {
    const core::State& c = core::state();
    QString text = QString::fromUtf8("die aktuelle Information gelöscht.");
    // The hint that a Ctrl click deletes the whole system is added only for own systems, and not
    // while selection numbers are being edited or a directory is being set.
    if (c.OwnSystemMode && !systems::state().SelectionEditMode && !c.DirectorySetMode)
        text += QStringLiteral("(Nur Click: Aktuelles Spiel, Strg---Click: das ganze System)");
    ShowClickText(text, 3);
}

void ExplainGenerateButton() {
    const core::State& c = core::state();
    // LosEditMode swaps the object of the sentence, naming the extra lottery in place of the
    // system. The blanks around it come from the neighbouring pieces.
    ShowClickText(QString::fromUtf8("für ") +
                      (systems::state().LosEditMode ? c.ExtraLotteryName : QStringLiteral("das System")) +
                      QStringLiteral(" die Zahlen erzeugt."),
                  5);
}

void ExplainNumberEntry() {
    ShowClickText(
        QString::fromUtf8("die direkte Eingabe der nächsten zu ändernden Zahl aktiviert. Abschluß der "
                          "Eingabe mit <Return>."),
        1);
}

// A complete line for show, with its own leading blank. ExplainPreferredNumberCheck and
// ExplainExtraLotteryToggle share it under the ids 2 and 1.
QString GetNumberFieldHelp() {
    return QString::fromUtf8(
        " Durch Anklicken wird das Zahlenfeld, auf das der Mauszeiger zeigt, für die Eingabe über Tastatur "
        "aktiviert. Die Eingabe in das Feld wird mit RETURN beendet.");
}

// ---- system file dialog -------------------------------------------------------------------------

void ExplainNewSystemFile() {
    ShowClickText(QStringLiteral("die eine neue System-Datei angelegt."), 3);
}

void ExplainRestoreDirectory() {
    ShowClickText(QString::fromUtf8("das ursprüngliche Verzeichnis wieder eingestellt."), 3);
}

void ExplainPrintPerformanceTable() {
    ShowClickText(QString::fromUtf8("die Leistungstabelle des gewählten Systems ausgedruckt."), 4);
}

void ExplainFileNameEntry() {
    // While a directory is being set, the field gets no explanation of its own and the default
    // line is shown instead.
    if (core::state().DirectorySetMode) {
        ShowDefaultStatus();
        return;
    }
    ShowClickText(QString::fromUtf8("Das Eingabefeld für Datei-Namen gewählt."), 1);
}

void ExplainFileList() {
    const core::State& c = core::state();
    QString text = QStringLiteral("das Verzeichnis der Datei ");
    // DirectorySetMode suppresses both additions, the performance data here and the double-click
    // hint below, leaving just the sentence about the directory.
    if (systems::state().SchemeSystem && !c.DirectorySetMode)
        text += QStringLiteral("und evtl. die Leistungsdaten ");
    text += QStringLiteral(" angezeigt.");
    if (!c.DirectorySetMode)
        text += QString::fromUtf8(" Mit Doppel-Click oder 'Ok' wird das System gewählt.");
    ShowClickText(text, 1);
}

// ---- colour, country, printer and comparison dialogs ------------------------------------------------

void ExplainTestPrint() {
    ShowClickText(QStringLiteral("ein Spielschein Testausdruck gestartet."), 1);
}

void ExplainWinAllTickets() {
    ShowClickText(QString::fromUtf8("die Gewinnauswertung für alle Scheine angezeigt."), 1);
}

void ExplainWinTicketsOnly() {
    ShowClickText(QString::fromUtf8("die Gewinnauswertung für Scheine mit Gewinnen angezeigt."), 1);
}

void ExplainWinDisplayToggle() {
    ShowClickText(QStringLiteral("die Anzeige der Gewinnauswertung") + kToggle, 1);
}

void ExplainConsolidatedList() {
    ShowClickText(QStringLiteral("die Erstellung der konsolidierten Gewinnliste") + kToggle, 1);
}

void ExplainPagePerTicket() {
    ShowClickText(QStringLiteral("die Ausgabe einer neuen Seite pro Schein ") + kToggle, 1);
}

void ExplainMinHitsEntry() {
    // The blank and ClickPrefix() are added by hand because show does not supply them.
    // ExplainRowCountEntry and ExplainWeekEntry are built the same way.
    show(QLatin1Char(' ') + ClickPrefix() +
             QString::fromUtf8(
                 "die Eingabe der minimalen Anzahl von Richtigen für die Gewinnanzeige gewählt."),
         1);
}

// ---- week, ticket and system dialogs ----------------------------------------------------------------

void ExplainRunTimeEntry() {
    ShowClickText(QString::fromUtf8("die Eingabe der Laufzeit (Wochen) gewählt."), 1);
}

void ExplainRowCountEntry() {
    show(QLatin1Char(' ') + ClickPrefix() +
             QString::fromUtf8("die Eingabe der Anzahl der Spielreihen gewählt."),
         1);
}

void ExplainWeekEntry(bool period, int16_t index) {
    QString k;
    // The prefix ends in a hyphen and joins the noun that follows: index 0 of a period gives
    // "Start-Ziehungswoche", index 1 "End-Ziehungswoche". Outside a period the index is ignored
    // and the plain "Ziehungswoche" remains.
    if (period && index == 1) k = QStringLiteral("End-");
    if (period && index == 0) k = QStringLiteral("Start-");
    show(QLatin1Char(' ') + ClickPrefix() + QStringLiteral("die Eingabe der ") + k +
             QString::fromUtf8("Ziehungswoche gewählt."),
         1);
}

// Serves both the single options and the control as a whole. Option 0 explains the graphic form
// under id 1 and option 1 the numeric form under id 2; other option indexes do nothing. If
// isOption is false, the text names both forms and the id is 0.
void ExplainDisplayMode(bool isOption, int16_t index) {
    QString w;
    int16_t id = 0;
    if (isOption) {
        if (index != 0 && index != 1) return;
        id = static_cast<int16_t>(index + 1);
        // Avoids composing and showing the same explanation again while it is still the current
        // one.
        if (core::state().StatusId == id) return;
        w = index == 0 ? QStringLiteral("graphische") : QStringLiteral("numerische");
    } else {
        w = QStringLiteral("graphische oder numerische");
    }
    ShowClickText(QStringLiteral("die ") + w + QString::fromUtf8(" Anzeigeform gewählt."), id);
}

void ExplainTicketScope() {
    const core::State& c = core::state();
    // The text names what the click leads to: with a selected number present it offers all
    // tickets, otherwise the current ticket. TicketNumberText follows "Schein" directly, so a
    // blank between them has to come from the text itself.
    if (!tickets::state().SelectedNumberText.isEmpty())
        ShowClickText(QString::fromUtf8("die Auswahl von allen Scheinen gewählt."), 126);
    else
        ShowClickText(
            QStringLiteral("die Auswahl von Schein") + c.TicketNumberText + QString::fromUtf8(" gewählt."),
            126);
}

// The wording describes the effect of the click, not the present state, so a checked option reads
// "ausgeschaltet".
void ExplainCountryOption(bool checked) {
    ShowClickText(QString::fromUtf8("Berücksichtigung der Länderzuordnung ") +
                      (checked ? QStringLiteral("ausgeschaltet") : QStringLiteral("eingeschaltet")),
                  127);
}

void ExplainTicketNumber() {
    // ListRequest changes what the click offers: choosing a new ticket number, or the current one
    // with Ctrl, in place of opening the list of tickets. Both texts use id 92.
    if (core::state().ListRequest)
        ShowClickText(
            QString::fromUtf8(
                "die Auswahl der neuen Scheinnummer, mit Strg---Click: die aktuelle Scheinnummer gewählt."),
            92);
    else
        ShowClickText(QString::fromUtf8(
                          "die Liste der vorhanden Scheine angezeigt. Der gewünschte Schein kann dann aus "
                          "dieser Liste angewählt werden."),
                      92);
}

// The first condition that holds decides the text: a filled FullRangeFromText, then system
// management, tip check and member mode, with changing the ticket as the fallback. lockStatus has
// an effect only in system management.
void ExplainModeButton(bool lockStatus) {
    const core::State& c = core::state();
    int16_t id = 93;
    QString subject;
    if (!c.FullRangeFromText.isEmpty()) {
        subject = QString::fromUtf8("der gesamte verfügbare Zahlenbereich");
    } else {
        QString f;
        if (systems::state().ManageSystemsMode) {
            if (lockStatus) {
                f = QString::fromUtf8("System-Sperrstatus ändern");
            } else {
                f = QString::fromUtf8("System ändern");
                // Changing a system is the one case with an id of its own; the lock status and the
                // other functions share 93.
                id = 94;
            }
        } else if (core::state().TipCheckMode) {
            f = QString::fromUtf8("Tipp-Zahlen prüfen");
        } else if (tickets::state().MemberMode) {
            f = QStringLiteral("Zahlungseingang verbuchen");
        } else {
            f = QStringLiteral("Spielschein wechseln");
        }
        subject = QStringLiteral("die Funktion '") + f + QLatin1Char('\'');
    }
    ShowClickText(subject + QString::fromUtf8(" gewählt."), id);
}

void ExplainExtraLotteryChange() {
    ShowClickText(QString::fromUtf8("die Änderung der Zusatzlotterie für den aktuellen Schein aktiviert."),
                  121);
}

void ExplainRunTimeChange() {
    ShowClickText(
        QString::fromUtf8("die Änderung der Standard-Laufzeiten für den aktuellen Schein aktiviert."), 4);
}

void ExplainTipCountChange() {
    ShowClickText(
        QString::fromUtf8("die Änderung der Standard-Tipp-Anzahl für den aktuellen Schein aktiviert."), 122);
}

// Besides the action, the text shows the country now assigned. If ticketCountryName finds none,
// the brackets end right after the colon.
void ExplainCountryAssign() {
    ShowClickText(QString::fromUtf8(
                      "die Änderung des Landes für den aktuellen Schein aktiviert. (Zugeordnetes Land: ") +
                      ticketCountryName() + QLatin1Char(')'),
                  120);
}

// ---- extra-lottery and payout entry -------------------------------------------------------------------

void ExplainGameActivation() {
    ShowClickText(QStringLiteral("die Aktivierung des Spiels ") + core::state().ExtraLottery2Name + kToggle,
                  1);
}

void ExplainIgnoreExtraLottery() {
    // The same control has two meanings: in a hypothetical evaluation the extra lottery is
    // ignored, otherwise the text announces a randomly generated value that allows activation
    // without typing a number.
    if (core::state().HypotheticalEvaluation)
        ShowClickText(QStringLiteral("die Zusatzlotterie ignoriert."), 3);
    else
        ShowClickText(
            QString::fromUtf8("für ") + core::state().ExtraLottery1Name +
                QString::fromUtf8(
                    " ein zufällig erzeugter  Wert zugewiesen. Damit kann es aktiviert werden, ohne "
                    "daß eine Zahl eingegeben werden muß."),
            3);
}

void ExplainJackpotOption() {
    ShowClickText(
        QStringLiteral("die die Bestimmung des zugehörigen Gewinnquotenwertes als Jackpot") + kToggle, 1);
}

// ---- number grid --------------------------------------------------------------------------------------

void ExplainGameNumber() {
    show(QString::fromUtf8("Die Nummer des nächsten Spiels kann bestimmt werden."), 1);
}

// index counts from 0, but the text shows the number from 1. rt::Str puts a blank before a
// non-negative number, so "die Zahl" needs none: index 6 gives "die Zahl 7 gewählt." The status id
// stays the 0-based index.
void ExplainNumberSelect(int16_t index) {
    ShowClickText(
        QStringLiteral("die Zahl") + rt::Str(static_cast<int>(index) + 1) + QString::fromUtf8(" gewählt."),
        index);
}

// With the preferred numbers visible, the field is explained like the first number of the grid,
// index 0; otherwise the general help on number fields appears.
void ExplainPreferredNumberCheck(bool preferredVisible) {
    if (preferredVisible)
        ExplainNumberSelect(0);
    else
        show(GetNumberFieldHelp(), 2);
}

void ExplainExtraLotteryToggle() {
    // In draw evaluation the control is explained as an input field, so the number field help
    // replaces the text about switching the extra lottery.
    if (core::state().DrawEvaluationMode)
        show(GetNumberFieldHelp(), 1);
    else
        ShowClickText(QString::fromUtf8("die jeweilige Zusatzlotterie an- oder abgewählt."), 1);
}

void ExplainStandardGameInclude() {
    ShowClickText(
        QString::fromUtf8("wir das Standardspiel zur späteren Bearbeitung ein- oder ausgeschlossen."), 1);
}

void ExplainSortOption() {
    // For a selection being edited the option is explained as sorting, otherwise as the valid
    // range of the numbers.
    if (systems::state().SelectionEditMode)
        ShowClickText(QString::fromUtf8("die Sortieroption der Auswahl-Zahlen gewählt."), 1);
    else
        ShowClickText(QString::fromUtf8("der Gültigkeitsbereich der Zahlen gewählt."), 1);
}

void ExplainSchemaChange() {
    const core::State& c = core::state();
    // SelectionEditMode is looked at only for own systems, where it separates changing the
    // selection numbers from changing the scheme. Without an own system the text is about
    // switching between normal and system games.
    if (c.OwnSystemMode)
        ShowClickText(systems::state().SelectionEditMode
                          ? QString::fromUtf8(" können die Auswahl-Zahlen geändert werden.")
                          : QString::fromUtf8(" kann das Auswahl-Schema geändert werden."),
                      4);
    else
        ShowClickText(
            QString::fromUtf8("kann die aktive Spielform geändert werden. (Normalspiel, Systemspiel)"), 4);
}

void ExplainHistoricAnalysis() {
    // One button with two functions under the same id 66: a historical analysis while a selection
    // is edited, otherwise a search for duplicates of the current game.
    if (systems::state().SelectionEditMode)
        ShowClickText(
            QString::fromUtf8("eine historische Analyse für das aktuelle System durchgegührt.(Strg---Click: "
                              "Prüfzeitraum kann geändert werden.)"),
            66);
    else
        ShowClickText(QStringLiteral("das aktuelle Spiel auf Dubletten verglichen."), 66);
}

// ---- keypad ---------------------------------------------------------------------------------------------

// ---- output windows --------------------------------------------------------------------------------------

void ExplainSlipFieldNumber() {
    ShowClickText(
        QString::fromUtf8("die zu dem Spielscheinfeld zugehörige Lottozahl im Hinweisfeld angezeigt."), 1);
}

void ExplainParameterChange() {
    // The sentence already names the double click, so it goes through show without ClickPrefix().
    // ExplainPrintOnDoubleClick does the same.
    show(QString::fromUtf8(
             "Mit Doppel-Click auf den Bildschirm wird die Änderung der Auswertungsparameter aktiviert."),
         100);
}

void ExplainTicketSelection() {
    ShowClickText(QString::fromUtf8("der Spielschein gewählt. Doppel-Click wird er aktiviert."), 1);
}

void ExplainPrintOnDoubleClick() {
    show(QString::fromUtf8("Mit Doppel-Click auf den Bildschirm wird nach Abschluß der Ausgabe die Ausgabe "
                           "auf den Drucker aktiviert."),
         111);
}

// A hypothetical evaluation takes precedence over the slip graphic, and DrawEvaluationMode then
// picks between parameters and ticket selection. Outside both situations nothing is called and the
// status line stays as it was.
void ExplainOutputBoxPointer(bool overSlipGraphic) {
    if (core::state().HypotheticalEvaluation) {
        if (core::state().DrawEvaluationMode)
            ExplainParameterChange();
        else
            ExplainTicketSelection();
    } else if (overSlipGraphic) {
        ExplainSlipFieldNumber();
    }
}

// Explains the seven fields, 0 to 6, that move or end the output, under the status ids 1 to 7.
// Fields that move something only fill amount and direction, and the sentence is put together
// after the switch; the others set text to a complete sentence. Other arrow values are ignored.
void ExplainOutputBox(int16_t arrow) {
    const core::State& c = core::state();
    if (arrow < 0 || arrow > 6) return;
    const int16_t id = static_cast<int16_t>(arrow + 1);
    // Statistics on own systems show no explanation here until printing has been requested.
    if (core::state().StatisticsCommand && c.OwnSystemMode && !core::state().PrinterRequested) return;
    if (core::state().StatusId == id) return;
    if (core::state().GenerateMode && core::state().HypotheticalEvaluation) return;
    // In a hypothetical evaluation the arrows move a selection mark instead of the display, which
    // changes the object, the start of the sentence and the meaning of field 2.
    const bool hypo = core::state().HypotheticalEvaluation;
    const QString object =
        hypo ? QStringLiteral("die Auswahlmarkierung") : QStringLiteral("die Anzeige oder Funktion");
    const QString start =
        hypo ? QStringLiteral("Die Auswahl wird ") : QStringLiteral("Die Anzeige oder Funktion wird ");
    // In the game and history lists the single-step arrows move by a whole page, unless a
    // selection mark is being moved. Field 1 in a game list therefore reads "um eine Seite nach
    // oben".
    const QString element = (core::state().GameListMode || core::state().HistoryListMode) && !hypo
                                ? QStringLiteral("eine Seite")
                                : QStringLiteral("ein Element");
    // Only the history list offers a year step with Ctrl. It is attached to fields 0 and 4, but
    // not to the page step of field 2.
    const QString year =
        core::state().HistoryListMode ? QStringLiteral(", (Strg---Click: um ein Jahr)") : QString();
    const QString page = QStringLiteral("eine Seite");
    const QString up = QStringLiteral(" nach oben "), down = QStringLiteral(" nach unten ");
    QString amount, direction, text;
    switch (arrow) {
        case 0:
            amount = page + year;
            direction = up;
            break;
        case 1:
            amount = element;
            direction = up;
            break;
        case 2:
            // Field 2 ends the selection when a mark is being moved; otherwise it pages down. The
            // first case sets text, so the composed sentence below is skipped.
            if (hypo) {
                text = start + QStringLiteral(" beendet.");
            } else {
                amount = page;
                direction = down;
            }
            break;
        case 3:
            amount = element;
            direction = down;
            break;
        case 4:
            amount = page + year;
            direction = down;
            break;
        case 5:
            text = start + QStringLiteral("abgebrochen.");
            break;
        default:
            text = QString::fromUtf8("Die nächste Seite wird angezeigt.");
            break;
    }
    // An empty text means that the switch described a movement. Only this form gets ClickPrefix()
    // and the hint about the cursor keys.
    if (text.isEmpty())
        text = ClickPrefix() + object + QStringLiteral(" um ") + amount + direction +
               QStringLiteral(" bewegt.") +
               QString::fromUtf8(" (Sie können auch die Cursor- tasten und 'Pos 1' und 'Ende' benutzen.)");
    // Joins words written with a hyphen and a blank, so "Cursor- tasten" becomes "Cursortasten".
    // "Strg---Click" has no blank after its hyphens and stays as it is.
    text.remove(QStringLiteral("- "));
    show(text, id);
}

// ---- statistics graph
// --------------------------------------------------------------------------------------

void ExplainNumberInfo() {
    ShowClickText(QStringLiteral("die genaue Information der angewählten Zahl angezeigt."), 60);
}

}  // namespace numaris::shell
