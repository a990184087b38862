/*
 * Composes the German texts for draw entry, evaluation and statistics in the message lines of the
 * shared core state, choosing the wording from that state and from the arguments. Apart from
 * SetInconsistentStatsMessage, which opens its box itself, the functions only write and leave
 * showing to their caller. Text lines are numbered from 1. The line total reaches the caller
 * through LineCount, through a reference argument, or not at all, in which case the caller has to
 * know it. Button captions and the default answer key live in the same state, so they must be used
 * before another message replaces them.
 */
#include "core/catalogue_draws.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "statistics/menu.h"
#include "statistics/store.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {
// Hands out the shared buffer itself, not a copy. A message overwrites just the lines it needs, so
// higher lines keep the text of an earlier message and the caller's line count decides what counts
// as current.
TextLines& lines() {
    return state().MessageLines;
}
// A line index handed in by a caller, kept inside the message lines.
int16_t lineAt(int16_t index) {
    return static_cast<int16_t>(std::clamp<int>(index, 1, 16));
}
}  // namespace

// Any nonzero flag selects the distribution analysis, not just -1.
void SetInconsistentStatsMessage(int16_t distributionFlag) {
    auto& s = state();
    // One word serves both the instruction and the button caption, so the button names exactly
    // what the text asks the user to recompute.
    const QString subject =
        distributionFlag != 0 ? QStringLiteral("Verteilungsanalyse") : QStringLiteral("Ziehungsstatistik");
    s.MessageLines[1] =
        distributionFlag != 0
            ? QStringLiteral("Inkonsistente Datenstruktur oder Verteilungsanalyse nicht vorhanden!")
            : QStringLiteral("Inkonsistente Datenstruktur");
    s.MessageLines[2] = QStringLiteral("Bitte lassen Sie die ") + subject + QStringLiteral(" neu berechnen!");
    s.ExtraButtonCaption = QStringLiteral("&") + subject + QStringLiteral(" berechnen");
    // The box reads the shared state, so both lines and the extra caption have to be in place
    // before this call. The 2 is the number of lines written above.
    ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
}

// The number of lines depends on two independent choices, so they are counted while writing.
// Without a draw history the message has 3 lines, or 5 with the status block; with a history it
// has 7, or 9 with the status block.
void SetStatisticsOutdatedMessage(int16_t& buttonSet) {
    auto& s = state();
    const auto& st = statistics::serviceState();
    TextLines& l = s.MessageLines;
    int16_t n = 0;
    l[++n] = QStringLiteral("Die Ziehungsstatistik ist nicht mehr in Ordnung!");
    l[++n] = QString();
    // The last valid week is named only while the statistics are not flagged as outdated and their
    // display is switched off. Otherwise the text goes straight from the headline to the advice.
    if (!st.StatisticsOutdated && statistics::menuState().NoStatisticsDisplay) {
        const QString lastValid = shownWeekText(st.StatisticsEndWeekText, st.StatisticsEndYearText);
        QString status = QStringLiteral("Letzter gültiger Status in Woche ") + lastValid;
        const QString current = shownWeekText(s.CurrentWeekText);
        // The current week is added only if it differs from the last valid one, so the same week
        // is not named twice in one line.
        if (!sameWeekText(current, lastValid)) status += QStringLiteral(", aktuelle Woche ") + current;
        l[++n] = status;
        l[++n] = QString();
    }
    if (!s.DrawHistoryAvailable) {
        l[++n] = QStringLiteral("Bitte aktualisieren!");
        // Without history data there is nothing to rebuild from, so the message is no yes/no
        // question. The captions and the default key stay as they were.
        buttonSet = 2;
    } else {
        l[++n] = QStringLiteral("Sie kann nun aus den historischen Daten rekonstruiert werden.");
        l[++n] = QStringLiteral("Alternativ können Sie das später mit der Funktion");
        l[++n] = QStringLiteral("'Ziehungsstatistik aktualisieren' selbst tun.");
        l[++n] = QString();
        l[++n] = QStringLiteral("Ziehungsstatistik jetzt aktualisieren?");
        s.YesButtonCaption = QStringLiteral("Aktua&lisieren");
        s.NoButtonCaption = QStringLiteral("&Überspringen");
        s.DefaultAnswerKey = QStringLiteral("J");
        // Button set 1 goes with the two captions and the default key set just above; the caller
        // has to pass it on for them to match the question.
        buttonSet = 1;
    }
    s.LineCount = n;
}

// Counts lines like SetStatisticsOutdatedMessage but returns the total through lineCount and does
// not write LineCount itself. The statistics wording takes one line and the draw data wording two.
// The optional warning adds two, and the closing question with its blank line two more, so the
// total runs from 3 to 6.
void SetStatisticsCurrentMessage(int16_t& lineCount, int16_t statisticsFlag) {
    auto& s = state();
    const auto& st = statistics::serviceState();
    TextLines& l = s.MessageLines;
    int16_t n = 0;
    if (statisticsFlag != 0) {
        l[++n] = QStringLiteral("Die Ziehungsstatistik ist schon bis zur ") + GetDrawWord() +
                 QStringLiteral(" ") + shownWeekText(st.StatisticsEndWeekText, st.StatisticsEndYearText) +
                 QStringLiteral(" aktuell.");
    } else {
        l[++n] = QStringLiteral("Die Ziehungsdaten für Woche ") + shownWeekText(s.CurrentWeekText) +
                 QStringLiteral(" sind schon vorhanden,");
        l[++n] = QStringLiteral("eine Neueingabe ist nicht mehr notwendig.");
    }
    // The warning about the statistics appears only for a week inside the data range whose record
    // was not refreshed, and not for the Glücksspirale game. Whether it promises a rebuild or
    // announces manual work depends on the draw history.
    if (s.WeekInDataRange && !core::state().WeekRecordRefreshed && !s.GluecksspiraleGame) {
        if (s.DrawHistoryAvailable) {
            l[++n] = QStringLiteral("Die Ziehungsstatistik kann vermutlich aufgrund der");
            l[++n] = QStringLiteral("historischen Daten rekonstruiert werden.");
        } else {
            l[++n] = QStringLiteral("Werden die Daten neu eingegeben, dann ist die Ziehungs-");
            l[++n] = QStringLiteral("statistik falsch und muss manuell aktualisiert werden!");
        }
    }
    l[++n] = QString();
    l[++n] = QStringLiteral("Trotzdem eingeben?");
    lineCount = n;
}

// Only the value -1 means a permanent tip; other values, 1 included, go on to the week
// calculation. That early return leaves TicketWeekIndex and the week fields untouched.
void SetPermanentTipMessage(int16_t permanentFlag, int32_t week, int32_t year) {
    auto& s = state();
    if (permanentFlag == -1) {
        s.MessageLines[1] = QStringLiteral("Dauertipp aktiv!");
        return;
    }
    const auto& t = tickets::state();
    auto& g = generation::serviceState();
    g.TicketWeekIndex = GetAbsWeek(year, t.TipBaseYear, week, t.TipBaseWeek);
    // Widened before subtracting, so that two distant 32-bit indexes cannot overflow. With
    // TipLastIndex 20 and a ticket week index of 17, 3 weeks are left; with both at 20 the result
    // is 0 and the tips count as used up.
    const long long left = static_cast<long long>(t.TipLastIndex) - g.TicketWeekIndex;
    if (left <= 0) {
        s.MessageLines[1] = QStringLiteral("Keine Tipps mehr vorhanden!");
        return;
    }
    // Replaces the digit fields by the last tip week, and they are not restored afterwards. Code
    // that needs the former week from them must read it before this function runs.
    WeekToYearWeek(t.TipLastIndex, t.TipBaseYear, t.TipBaseWeek, s.CurrentYearDigits, s.CurrentWeekDigits);
    // The date text is that of the last tip week; the current week itself stays.
    const int16_t keptWeek = s.CurrentWeekNumber, keptYear = s.CurrentWeekYear;
    int32_t lastYear = 0, lastWeek = 0;
    weekOfIndex(t.TipLastIndex, t.TipBaseYear, lastYear, lastWeek);
    // The week fields hold 16 bits, so values beyond that range are pinned to its ends instead of
    // wrapping round.
    s.CurrentWeekNumber = static_cast<int16_t>(std::clamp<int32_t>(lastWeek, -32768, 32767));
    s.CurrentWeekYear = static_cast<int16_t>(std::clamp<int32_t>(lastYear, -32768, 32767));
    // The conversion works on the current week fields and leaves its date in WorkText. That is why
    // they hold the last tip week during this call and get their kept values back right after it.
    ConvertDrawDate(0);
    s.CurrentWeekNumber = keptWeek;
    s.CurrentWeekYear = keptYear;
    // The plural "n" is added from two weeks on: 1 gives "Woche", 3 gives "Wochen".
    s.MessageLines[1] = QStringLiteral("Noch Tipps für") + rt::Str(left) + QStringLiteral(" Woche") +
                        (left > 1 ? QStringLiteral("n") : QString()) + QStringLiteral(" (bis ") +
                        GetDrawWord() + QStringLiteral(" ") +
                        shownWeekText(s.CurrentWeekDigits, s.CurrentYearDigits) + QStringLiteral(", ") +
                        s.WorkText + QStringLiteral(") vorhanden!");
}

// The index is only read, although it comes by reference; a caller that collects several lines has
// to advance it itself.
void SetDrawsPresentMessage(int16_t& lineIndex) {
    lines()[lineAt(lineIndex)] = QStringLiteral("Ziehungszahlen sind schon erfasst.");
}

// The question starts with "Historische" only when WeekInHistoryRange is not set; otherwise
// dataWord opens the sentence. As in SetDrawsPresentMessage, the index is not advanced.
void AskReenterHistoric(int16_t& lineIndex, const QString& dataWord) {
    const QString lead = core::state().WeekInHistoryRange ? QString() : QStringLiteral("Historische ");
    lines()[lineAt(lineIndex)] = lead + dataWord + QStringLiteral(" trotzdem neu eingeben?");
}

// LineCount is not written, so the caller has to show exactly four lines.
void AskReenterQuotas() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Die Quoten für Woche ") + shownWeekText(state().CurrentWeekText) +
           QStringLiteral(" sind schon vorhanden,");
    l[2] = QStringLiteral("eine Neueingabe ist nicht mehr notwendig.");
    l[3] = QString();
    l[4] = QStringLiteral("Trotzdem neu eingeben?");
}

void AskDeleteNotLastWeek() {
    TextLines& l = lines();
    // Fetched once because the sentence needs the word twice, as its subject and again before the
    // exclamation mark.
    const QString word = GetDrawWord();
    l[1] = word + QStringLiteral(" für Woche ") + shownWeekText(state().CurrentWeekText) +
           QStringLiteral(" ist nicht die letzte ") + word + QStringLiteral("!");
    l[2] = QStringLiteral("Es kann Probleme bei der Rekonstruktion der Statistik");
    l[3] = QStringLiteral("mit den historischen Daten geben. Trotzdem löschen?");
}

void SetStatsNotUpdatedMessage() {
    TextLines& l = lines();
    const auto& st = statistics::serviceState();
    l[1] = QStringLiteral("Die Ziehungsstatistik wird nicht aktualisiert, da die");
    l[2] = QStringLiteral("aktuelle Woche '") + shownWeekText(state().CurrentWeekText) +
           QStringLiteral("' nicht auf die letzte gültige");
    l[3] = QStringLiteral("Statistik-Woche '") +
           shownWeekText(st.StatisticsEndWeekText, st.StatisticsEndYearText) +
           QStringLiteral("' folgt, und sie damit nicht mehr korrekt wäre!");
    l[4] = QString();
    l[5] = QStringLiteral("Sie sollten die Ziehungsstatistik aktualisieren.");
}

void SetNoDrawMessage() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Keine Ziehungszahlen für Woche ") + shownWeekText(state().CurrentWeekText) +
           QStringLiteral(" vorhanden!");
    l[2] = QStringLiteral("Statistik ist nicht mehr korrekt.");
}

// Needs at least one week, since the wording for several weeks ends with the last element of the
// list. The weeks appear in the order given, without sorting or removal of duplicates.
void SetNoDrawWeeksMessage(const QStringList& weeks) {
    constexpr qsizetype kNamed = 8;
    TextLines& l = lines();
    QString named;
    // A single week needs the singular "Woche" and no list, so it is handled apart.
    if (weeks.size() == 1) {
        named = QStringLiteral("Woche ") + weeks.front();
    } else {
        const QStringList shown = weeks.mid(0, std::min(weeks.size(), kNamed));
        // Weeks that did not fit under the limit of eight. Ten weeks give eight names and "und 2
        // weitere"; with eight or fewer the rest is 0 and the final "und" stands before the last
        // named week, as in "A, B und C".
        const qsizetype rest = weeks.size() - shown.size();
        named = QStringLiteral("die Wochen ");
        if (rest == 0)
            named += shown.mid(0, shown.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
                     shown.back();
        else
            named += shown.join(QStringLiteral(", ")) + QStringLiteral(" und ") + QString::number(rest) +
                     QStringLiteral(" weitere");
    }
    l[1] = QStringLiteral("Keine Ziehungszahlen für ") + named + QStringLiteral(" vorhanden!");
    l[2] = QStringLiteral("Die Statistik zählt nur die Wochen mit Ziehungszahlen.");
}

void AskCancelAutoGeneration() {
    lines()[1] = QStringLiteral("Automatische ") + state().ExtraLotteryName +
                 QStringLiteral("-Generierung abbrechen?");
}

void SetNoStartValueMessage() {
    lines()[1] = QStringLiteral("Sie müssen erst den Anfangswert festlegen!");
}

// The kind follows "Die historischen" and governs a plural verb, so it has to be a plural noun.
void SetHistoricStructureMessage(const QString& kind) {
    TextLines& l = lines();
    const QString& name = state().ProgramName;
    l[1] = QStringLiteral("Die historischen ") + kind + QStringLiteral(" haben eine falsche Struktur!");
    l[2] = QStringLiteral("Sie benötigen mindestens die Daten der '") + name +
           QStringLiteral("' DOS-Version 3.0!");
    l[3] = QString();
    l[4] = QStringLiteral("'") + name + QStringLiteral("' wird beendet.");
}

void SetWinRecalcMessage() {
    auto& s = state();
    const auto& codes = systems::state().SystemCodeTable;
    const int16_t index = s.SystemIndex;
    // An index outside the code table yields code 0 instead of reading past its end, so the
    // message can still be composed. The two-digit format then shows it as "00", and a code of 7
    // as "07".
    const int16_t code = index >= 0 && size_t(index) < codes.size() ? codes[size_t(index)] : 0;
    TextLines& l = s.MessageLines;
    l[1] = QStringLiteral("Sie haben im 'Kombi-Plus'-System ") + rt::Format(code, QStringLiteral("00")) +
           QStringLiteral(" gewonnen!");
    l[2] = QString();
    // The ticket type follows from the position in the table, not from the code: index 5 still
    // gives "Normal", index 6 gives "System".
    l[3] = QStringLiteral("Da diese Spielform im aktuellen Land auf ") +
           (index < 6 ? QStringLiteral("Normal") : QStringLiteral("System")) +
           QStringLiteral("-Schein(e) umgesetzt werden mußte,");
    l[4] =
        QStringLiteral(" können Sie jetzt ermitteln lassen, welche der gespielten Scheine gewonnen haben,");
    l[5] = QStringLiteral("damit sie der Lottogesellschaft diese Scheine präsentieren können.");
    s.YesButtonCaption = QStringLiteral("Gewinne &ermitteln");
    s.NoButtonCaption = QStringLiteral("&Überspringen");
    s.DefaultAnswerKey = QStringLiteral("J");
}

// Only a hypothetical evaluation is named after the running command; otherwise the fixed word for
// the win analysis is used.
void SetWinAnalysisText() {
    lines()[1] = QStringLiteral("Die ") +
                 (core::state().HypotheticalEvaluation ? core::state().CommandTitle
                                                       : QStringLiteral("Gewinnanalyse")) +
                 QStringLiteral(" wird berechnet.");
}

void SetSliderResultMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Wegen der Beeinflussung der Analysenfolge mit dem Schieberegler");
    s.MessageLines[2] = QStringLiteral("kann kein gültiges Gesamtergebnis mehr erstellt werden!");
    s.LineCount = 2;
}

void SetGamesOutputText(const QString& stakeText) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Insgesamt Spiele für") +
                        rt::Str(systems::state().HalvoScaledUpperLimit) +
                        QStringLiteral(" Wochen ausgegeben.");
    // Must come before SetTotalStakeText, which writes at LineCount. With 2 the stake goes below
    // the sentence above; with a leftover 1 it would replace that sentence.
    s.LineCount = 2;
    SetTotalStakeText(stakeText);
}

void SetTicketsOutputText(int32_t lastTicket, const QString& ending) {
    // Both ends count, hence the + 1: tickets 10 to 12 make 3. The widening keeps the subtraction
    // from overflowing.
    const long long count = static_cast<long long>(lastTicket) - state().FirstTicketNumber + 1;
    lines()[1] = QStringLiteral("Insgesamt Spiele für") + rt::Str(count) + QStringLiteral(" Schein") +
                 ending + QStringLiteral(" ausgegeben.");
}

// Takes its position from LineCount, so the caller has to set that first, as SetGamesOutputText
// does.
void SetTotalStakeText(const QString& amountText) {
    lines()[lineAt(state().LineCount)] = QStringLiteral("Gesamteinsatz = ") + amountText;
}

// The negation is joined directly to "wird" and has to bring its own leading blank: " nicht" gives
// "wird nicht gespielt", an empty text gives the positive statement.
void SetGamePlayedText(const QString& name, const QString& negation) {
    lines()[2] = name + QStringLiteral(" wird") + negation + QStringLiteral(" gespielt");
}

// Reads the digit fields that SetPermanentTipMessage overwrites with the last tip week, so they
// must hold the starting week when this is called.
void SetPermanentGameText() {
    auto& s = state();
    s.MessageLines[lineAt(s.LineCount)] = QStringLiteral("Permanentspiel ab Woche ") +
                                          shownWeekText(s.CurrentWeekDigits, s.CurrentYearDigits) +
                                          QStringLiteral(" aktiv.");
}

void SetWinCountText(int16_t& lineIndex, const QString& countText) {
    lines()[lineAt(lineIndex)] = QStringLiteral("Es gab ") + countText + QStringLiteral(" Gewinne");
}

// Fills the caller's text and leaves the message lines alone. "Unvollständige" needs all three
// conditions: lottery kind 4, no summary, and payouts present. If one fails, the quotas are
// reported as missing altogether.
void SetQuotaMissingMessage(int16_t lotteryKind, int16_t summaryFlag, QString& text) {
    text = lotteryKind == 4 && summaryFlag == 0 && core::state().PayoutsPresent
               ? QStringLiteral("Unvollständige Gewinnquoten vorhanden!")
               : QStringLiteral("Keine Gewinnquoten vorhanden!");
}

void AskDeleteStatistics() {
    lines()[1] = QStringLiteral("Ziehungsstatistik löschen?");
}

void AskRebuildStatistics() {
    lines()[1] = QStringLiteral("Statistik aus den historischen Ziehungszahlen rekonstruieren?");
    state().DefaultAnswerKey = QStringLiteral("J");
}

// Only -1 announces saving; any other value, 1 included, produces the text that nothing is saved.
void SetStatisticsRecalcMessage(int16_t saveFlag) {
    TextLines& l = lines();
    l[1] = QStringLiteral("Die Ziehungsstatistik wird neu berechnet.");
    l[2] = saveFlag == -1 ? QStringLiteral("Sie wird abgespeichert.")
                          : QStringLiteral("Sie wird nicht abgespeichert.");
}

void SetNoStatisticsMessage() {
    lines()[1] = QStringLiteral("Keine Ziehungsstatistik verfügbar!");
}

void SetPreferredOffMessage() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Die Berücksichtigung von Vorzugszahlen ist nicht aktiviert.");
    l[2] = QStringLiteral("Bitte erst den entsprechenden Systemparameter setzen.");
}

// Besides the ten lines this sets the caption of the extra button, which therefore has to be
// offered by whoever shows the message.
void SetPreferredOrderMessage() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Die Reihenfolge der Vorzugszahlen ist noch nicht verfügbar oder korrumpiert!");
    l[2] = QStringLiteral("Beim 'Tippen mit häufigsten Kombinationen' kann daher keine Bewertung");
    l[3] = QStringLiteral("der Tipp-Kombinationen auf Basis der Gewinnerwartung erfolgen.");
    l[4] = QStringLiteral("Die Auswahl einer Höchstkombination erfolgt daher zufällig.");
    l[5] = QString();
    l[6] = QStringLiteral("Ebenso können bei der Darstellung von Ziehungszahlen oder Gewinnquoten auch");
    l[7] =
        QStringLiteral("nicht die prozentualen Gewinnerwartungswerte der Ziehungszahlen angegeben werden!");
    l[8] = QString();
    l[9] = QStringLiteral("Sie sollten daher eine 'Gewinnerwartungsanalyse' oder");
    l[10] = QStringLiteral("'Vorzugszahlenberechnung' im Menü 'Statistik' durchführen.");
    state().ExtraButtonCaption = QStringLiteral("&Vorzugszahlen berechnen");
}

void SetNoAnalysisMessage() {
    lines()[1] = QStringLiteral("Keine Analysefunktion ausgewählt.");
}

// The modes are tested in order: win expectation or preferred calculation goes first, then
// multiples, and partner numbers are what remains when none of these flags is set.
void SetAnalysisRunningText() {
    lines()[1] = core::state().WinExpectationMode || core::state().PreferredCalcMode
                     ? QStringLiteral("Gewinnerwartung wird analysiert")
                 : core::state().MultipleAnalysisMode ? QStringLiteral("Mehrlinge werden analysiert")
                                                      : QStringLiteral("Partnerzahlen werden analysiert");
}

// The message lines carry the question, while text returns only the opening word with a trailing
// blank, ready for the caller to continue. Both follow the same flag and so cannot disagree.
void AskRecalcPartnerAnalysis(QString& text) {
    auto& s = state();
    const bool with = statistics::serviceState().WithZusatzzahl;
    s.MessageLines[1] = QStringLiteral("Letzte vorhandene Partnerzahlenanalyse für ") + s.PeriodFromText +
                        QStringLiteral(" bis ") + s.PeriodToText.trimmed();
    s.MessageLines[2] = with ? QStringLiteral("(Mit Berücksichtigung der Zusatzzahl)")
                             : QStringLiteral("(Ohne Berücksichtigung der Zusatzzahl)");
    s.MessageLines[3] = QStringLiteral("Analyse neu berechnen?");
    text = with ? QStringLiteral("Mit ") : QStringLiteral("Ohne ");
}

void SetPartnerStatsSavedMessage() {
    lines()[1] = QStringLiteral("Die Partnerzahlenstatistik wird abgespeichert.");
}

void SetNoHighWinNumbersMessage() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Keine Gewinnzahlen hoher Gewinnerwartung im gewählten Zeitraum gefunden!");
    l[2] = QStringLiteral("Es können keine Vorzugszahlen bestimmt werden.");
}

void SetChooseFunctionMessage() {
    lines()[1] = QString::fromUtf8("Sie müssen eine Funktion auswählen!");
}

void AskPreferredScope(int16_t markAll, QString& kind, QString& question) {
    auto& s = state();
    if (markAll != 0) {
        // Limits the range to the last element of the mark array, so a larger HighestNumber cannot
        // write past it. A value of 0 or less marks nothing.
        const int highest = std::clamp<int>(s.HighestNumber, 0, int(s.PreferredNumberMarks.size()) - 1);
        // Starts at 1 because marks are indexed by the number itself; element 0 stays as it is.
        // Marks are only set here, not cleared.
        for (int i = 1; i <= highest; ++i) s.PreferredNumberMarks[size_t(i)] = true;
    }
    kind = s.AuswahlwetteGame ? QStringLiteral("Vorzugsspiele") : QStringLiteral("Vorzugszahlen");
    // Built from kind, which must be assigned first. The caller has to pass two different strings,
    // or the question would overwrite the kind.
    question = kind + QStringLiteral(" nur für den aktuellen Spielschein oder für alle bereitstellen?");
}

// The ending "e" is added here, so the scope word comes without it: "aktuell" becomes "aktuelle".
void AskOverwriteExisting(const QString& scopeWord, const QString& kind) {
    lines()[1] = QStringLiteral("Vorhandene ") + scopeWord + QStringLiteral("e ") + kind +
                 QStringLiteral(" überschreiben?");
}

void AskSavePreferredNumbers() {
    lines()[1] = QStringLiteral("Sollen diese Vorzugszahlen gespeichert werden?");
}

}  // namespace numaris::core
