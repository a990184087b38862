/*
 * Fills the shared MessageLines, from index 1 on, with the German texts for tickets, syndicates,
 * tip entry, draw weeks and number generation. A function writes its lines and leaves showing them
 * to the caller, except SetRowPresentMessage, SetPeriodDiffMessage and SetFirstInitMessage, which
 * call ShowMessage themselves. Some questions also put captions or a default key into the shared
 * state, so the box has to be shown before another message overwrites them. Spacing depends on how
 * a number is joined: rt::Str brings its own leading blank, bare() brings none.
 */
#include "core/catalogue_tickets.h"

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/game_menus.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "systems/generate_system.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {
// The term carries a blank on both sides, so it fits into a sentence without extra ones; where it
// opens a line, ltrim takes off the leading one.
QString term() {
    return GetSyndicateTerm(false);
}
// A syndicate command on the syndicate list (not on the members of one syndicate).
bool onSyndicateList() {
    // Decides the German gender: "Die" and "Keine" go with "Tipp-Gemeinschaft", "Der" and "Kein"
    // with tickets and members.
    return core::state().SyndicateCommand && !tickets::state().MemberMode;
}
QString ltrim(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    return text.mid(i);
}
// Reads the text as a number and writes it back with the sign place in front, so "007" becomes "
// 7". That blank separates it from the word before, which callers therefore end without one. The
// cast cuts off a fraction, and text without a leading number counts as 0.
QString signedValue(const QString& text) {
    return rt::Str(static_cast<long long>(rt::Val(text)));
}
}  // namespace

// The term ends in a blank, so a number text keeps no sign blank of its own ("Schein 12").
void SetNotExistingMessage(const QString& numberText) {
    state().MessageLines[1] = ltrim(term()) + ltrim(numberText) + QStringLiteral(" existiert nicht!");
}

void SetAlreadyDeletedMessage(const QString& numberText) {
    state().MessageLines[1] = ltrim(term()) + ltrim(numberText) + QStringLiteral(" ist schon gelöscht!");
}

void SetCannotDeleteMessage(int32_t number) {
    QString line = onSyndicateList() ? QStringLiteral("Die ") : QStringLiteral("Der ");
    // Number 1 is named by "erste" and gets no digits. Another number follows the term, as in "Der
    // aktive Schein 5 kann nicht gelöscht werden!"; bare() is used because the term already ends
    // in a blank.
    line += number == 1 ? QStringLiteral("erste") : QStringLiteral("aktive");
    line += term();
    if (number != 1) line += bare(number);
    state().MessageLines[1] = line + QStringLiteral(" kann nicht gelöscht werden!");
}

void AskDeleteTicketGames(const QString& ticketText, int32_t activeGames, int16_t lastLine) {
    auto& s = state();
    const QString lead = QStringLiteral("Spielschein ") + ticketText;
    if (core::state().CommandId == 6001)
        s.MessageLines[1] = lead + QStringLiteral(" hat folgende Spiele:");
    else if (activeGames == 0)
        s.MessageLines[1] = lead + QStringLiteral(" hat keine aktiven Spiele!");
    else
        s.MessageLines[1] = lead + QStringLiteral(" hat aktive Spiele!");
    s.MessageLines[2] = QString();
    if (lastLine > 3) s.MessageLines[lastLine - 1] = QString();
    if (lastLine > 2) s.MessageLines[lastLine] = QStringLiteral("Trotzdem löschen?");
}

void SetMaxTicketNumberMessage() {
    state().MessageLines[1] = QStringLiteral("Die höchste zulässige Spielschein-Nummer ist") +
                              rt::Str(state().HighestTicketNumber) + QStringLiteral("!");
}

void SetTicketNumberMinMessage() {
    state().MessageLines[1] = QStringLiteral("Spielschein-Nummer muss mindestens '1' sein!");
}

void AskNoDataYet(const QString& ticketText) {
    state().MessageLines[1] = QStringLiteral("Es sind noch keine Daten für Spielschein") +
                              signedValue(ticketText) + QStringLiteral(" vorhanden! OK?");
}

void AskOverwriteData(const QString& ticketText) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Es sind schon Daten für Spielschein") + signedValue(ticketText) +
                        QStringLiteral(" vorhanden!");
    s.MessageLines[2] = QStringLiteral("Überschreiben?");
}

void AskCreateTicket(int32_t number) {
    auto& s = state();
    // In the syndicate menu the ticket to be made is a syndicate.
    const bool syndicate = core::state().SyndicateCommand && s.TicketLevel;
    const QString kind = syndicate ? QStringLiteral("Tipp-Gemeinschaft") : QStringLiteral("Spielschein");
    s.MessageLines[1] =
        kind + QStringLiteral(" Nummer") + rt::Str(number) + QStringLiteral(" existiert noch nicht!");
    s.MessageLines[2] = (syndicate ? QStringLiteral("Neue ") : QStringLiteral("Neuen ")) + kind +
                        QStringLiteral(" mit Nummer") + rt::Str(number) + QStringLiteral(" anlegen?");
    s.DefaultAnswerKey = QStringLiteral("J");
}

void AskCreateSyndicate(const QString& ticketText, int16_t& lineCount, int16_t ask) {
    auto& s = state();
    const QString kind =
        core::state().SyndicateCommand ? QStringLiteral("Tipp-Gemeinschaft") : QStringLiteral("Spielschein");
    if (ask != -1) {
        s.MessageLines[1] = kind + signedValue(ticketText) + QStringLiteral(" noch nicht vorhanden!");
        s.MessageLines[2] = QStringLiteral("Neu anlegen?");
        lineCount = 2;
    } else {
        s.MessageLines[1] = kind + signedValue(ticketText) + QStringLiteral(" nicht vorhanden!");
        lineCount = 1;
    }
}

void SetNameNotFoundMessage(int16_t search, const QString& name) {
    QString line = onSyndicateList() ? QStringLiteral("Keine") : QStringLiteral("Kein");
    line += term();
    // The name is quoted only when search is not 0 and the name is not empty, which keeps empty
    // quotes out of the message.
    if (search != 0 && !name.isEmpty()) line += QStringLiteral(" für Namen '") + name + QStringLiteral("'");
    state().MessageLines[1] = line + QStringLiteral(" gefunden!");
}

void AskUseLockedStandard(int16_t& buttonSet) {
    auto& s = state();
    const QString& title = core::gameMenus().GameSystemTitle;
    // Locked games can still be used after a question with "J" as the default answer. This branch
    // returns before the captions below are touched.
    if (s.StandardGameLocked) {
        s.MessageLines[1] = QStringLiteral("Standardspiele für ") + title + QStringLiteral(" sind gesperrt!");
        s.MessageLines[2] = QStringLiteral("Trotzdem benutzen?");
        s.LineCount = 2;
        s.DefaultAnswerKey = QStringLiteral("J");
        buttonSet = 1;
        return;
    }
    s.MessageLines[1] = QStringLiteral("Keine Standardspiele für ") + title + QStringLiteral(" vorhanden!");
    s.LineCount = 1;
    // In the standard print and standard list modes no new entry is offered, so YesButtonCaption
    // keeps its value there.
    if (!core::state().PrintStandardMode && !core::state().StandardListMode)
        s.YesButtonCaption = QStringLiteral(" &Neu eingeben");
    // A print command takes button set 2 and leaves NoButtonCaption alone; otherwise set 1 is used
    // with "Weiter" for No.
    if (core::state().PrintCommandMode) {
        buttonSet = 2;
    } else {
        s.NoButtonCaption = QStringLiteral("&Weiter");
        buttonSet = 1;
    }
}

void AskUseLockedStandard() {
    int16_t buttonSet = 0;
    AskUseLockedStandard(buttonSet);
}

void SetRowPresentMessage(const int16_t* row, int32_t rowNumber, int16_t& notFound) {
    auto& s = state();
    auto& y = systems::state();
    // The search hands back the matching row in CurrentGame, which the message below prints. The
    // caller's value is therefore saved first and put back last, even when no message is shown.
    const int16_t kept = y.CurrentGame;
    systems::RemoveDuplicateRows(row, rowNumber, notFound);
    if (s.ContinueFlag == -1) {
        // A notFound of -1 means that no other row matches. If row 7 equals row 3, the text reads
        // "Spielreihe 7 ist schon als Reihe 3 vorhanden!".
        s.MessageLines[1] = notFound == -1 ? QStringLiteral("Spielreihe") + rt::Str(rowNumber) +
                                                 QStringLiteral(" ist noch nicht vorhanden!")
                                           : QStringLiteral("Spielreihe") + rt::Str(rowNumber) +
                                                 QStringLiteral(" ist schon als Reihe") +
                                                 rt::Str(y.CurrentGame) + QStringLiteral(" vorhanden!");
        ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    }
    y.CurrentGame = kept;
}

// Sets shown to 0 where the comparison does not apply and to -1 when the message appears. If the
// statistics already cover the history, shown keeps the value passed in, so the caller has to set
// it beforehand.
void SetPeriodDiffMessage(int16_t& shown) {
    auto& s = state();
    const auto& d = draws::serviceState();
    auto& st = statistics::serviceState();
    const bool statisticsCommand = core::state().CommandId >= 5001 && core::state().CommandId <= 5008;
    if (!s.DrawHistoryAvailable || (!statisticsCommand && !core::state().HypotheticalEvaluation)) {
        shown = 0;
        return;
    }
    // The years must be equal, but the weeks only have to enclose the history. Statistics from
    // 3/2001 to 20/2010 cover a history from 5/2001 to 20/2010 and return here; an end week of 19
    // brings up the message.
    if (st.RangeStartYear == d.HisFirstYear && d.HisFirstWeek >= st.StatisticsStartWeek &&
        st.RangeEndYear == d.HisLastYear && st.StatisticsEndWeek >= d.HisLastWeek)
        return;
    shown = -1;
    s.FullRangeFromText = shownWeekText(d.HisFirstWeek, d.HisFirstYear);
    s.FullRangeToText = shownWeekText(d.HisLastWeek, d.HisLastYear);
    // Joins the two texts to the form "week/year" and tests whether it parses; the parsed numbers
    // are dropped. Blanks around either part are trimmed first.
    const auto named = [](const QString& weekText, const QString& yearText) {
        int16_t week = 0, year = 0;
        return parseTypedWeek(weekText.trimmed() + u'/' + yearText.trimmed(), week, year);
    };
    const bool period = named(st.StatisticsStartWeekText, st.StatisticsStartYearText) &&
                        named(st.StatisticsEndWeekText, st.StatisticsEndYearText);
    TextLines& l = s.MessageLines;
    if (period) {
        l[1] = QStringLiteral("Der gegenwärtig gewählte Zeitraum für die Statistiken");
        l[2] = QStringLiteral(" (") + shownWeekText(st.StatisticsStartWeekText, st.StatisticsStartYearText) +
               QStringLiteral(" bis ") + shownWeekText(st.StatisticsEndWeekText, st.StatisticsEndYearText) +
               QStringLiteral(")");
        l[3] = QStringLiteral("unterscheidet sich von dem insgesamt vorhandenen Zeitraum");
    } else {
        // No statistics yet (a new data folder): there is no period to name.
        l[1] = QStringLiteral("Für die Statistiken ist noch kein Zeitraum gewählt");
        l[2] = QStringLiteral("(es gibt noch keine Ziehungsstatistik).");
        l[3] = QStringLiteral("Der insgesamt vorhandene Zeitraum ist");
    }
    l[4] = QStringLiteral(" (") + s.FullRangeFromText + QStringLiteral(" bis ") + s.FullRangeToText +
           QStringLiteral(").");
    l[5] = QString();
    l[6] =
        QStringLiteral("Wenn Sie bei der folgenden Datums-Eingabe die Befehlsschaltfläche 'Gesamtbereich'");
    l[7] = QStringLiteral(" wählen, dann wird der insgesamt verfügbare Datums-Bereich ausgewählt.");
    s.ExtraButtonCaption = QStringLiteral("Statistik &berechnen");
    ShowMessage(-1, 7, core::state().CommandTitle, -1, 2, -1);
    if (s.ExtraAnswer == -1) {
        // The new end has to be stored before the refresh, so that the recomputation reaches the
        // history's last week. Only the end moves; the start is not set here.
        st.RangeEndYear = d.HisLastYear;
        st.StatisticsEndWeek = d.HisLastWeek;
        statistics::RefreshStatistics();
    }
}

void SetMinThreeNumbersMessage() {
    state().MessageLines[1] = QStringLiteral("Sie müssen mindestens 3 Zahlen eingeben!");
}

void SetNoStandardGamesMessage() {
    state().MessageLines[1] = QStringLiteral("Noch keine Standardspiele vorhanden!");
}

void SetNumberPresentMessage(int32_t number) {
    state().MessageLines[1] =
        QStringLiteral("Zahl") + rt::Str(number) + QStringLiteral(" ist schon vorhanden!");
}

void SetGuaranteeLockedMessage() {
    state().MessageLines[1] = QStringLiteral("Garantie-Systeme können nicht geändert werden!");
}

void SetMustEnterMessage() {
    auto& s = state();
    // With 6 and "Zahlen" this gives "Sie müssen 6 Zahlen eingeben!": the blank before the number
    // comes from rt::Str, the one after it has to be added.
    s.MessageLines[1] = QStringLiteral("Sie müssen") + rt::Str(s.NumbersPerTip) + QStringLiteral(" ") +
                        s.NumberKindText + QStringLiteral(" eingeben!");
}

void SetAlreadyPresentMessage(const QString& kind) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Es sind schon") + rt::Str(s.NumbersPerTip) + QStringLiteral(" ") +
                        kind + QStringLiteral(" vorhanden!");
}

void SetEnterBankNumbersMessage() {
    auto& s = state();
    s.MessageLines[1] =
        QStringLiteral("Nach betätigen der 'Ok'-Schaltfläche dieser Meldung geben Sie die Bankzahl(en) ein.");
    s.MessageLines[2] =
        QStringLiteral("Wenn Sie damit fertig sind, betätigen Sie die 'Ok'-Schaltfläche des Formulars.");
}

void SetWeekOrderMessage() {
    state().MessageLines[1] = QStringLiteral("Startziehungswoche grösser als Endziehungswoche!");
}

void SetDateFormatMessage(const QString& text) {
    state().MessageLines[1] =
        QStringLiteral("'") + text + QStringLiteral("': Unzulässiges Datumsformat (ww/jj)!");
}

void SetWeekRangeMessage(int16_t weeksInYear, const QString& yearText) {
    auto& s = state();
    if (s.CurrentWeekNumber <= 0)
        s.MessageLines[1] = QStringLiteral("Woche kleiner als 1");
    else if (s.CurrentWeekNumber > weeksInYear)
        s.MessageLines[1] = QStringLiteral("Woche grösser als") + rt::Str(weeksInYear);
    else if (s.CurrentWeekYear < s.IndexBaseYear)
        s.MessageLines[1] = QStringLiteral("Jahr kleiner als Installationsjahr ") + yearText;
}

void SetStartWeekCorrectedMessage(const QString& kind, const QString& weekText, const QString& yearText) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Gewünschte Woche kleiner als '") + kind +
                        QStringLiteral("' Startwoche ") + shownWeekText(weekText, yearText);
    s.MessageLines[2] = QStringLiteral("Wird korrigiert zu ");
}

// Takes the week from the shared digit texts, so CurrentWeekDigits and CurrentYearDigits must
// still hold the rejected week, not the corrected one, when this is called.
void SetWeekBeyondEndMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Ziehungswoche grösser als Systemendwoche ") +
                        shownWeekText(s.CurrentWeekDigits, s.CurrentYearDigits) + QStringLiteral("!");
    s.MessageLines[2] = QStringLiteral("Wird korrigiert zu ");
}

void SetPermanentGameLastMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Ein immer gültiges Spiel muß das letzte generierte Spiel sein!");
    s.MessageLines[2] = QStringLiteral("Immer gültiges Spiel daher erst möglich ab Woche");
}

void SetNoGameForWeekMessage(const QString& text) {
    state().MessageLines[1] = QStringLiteral("Für diese Woche gibt es ") + text + QStringLiteral(" Spiele!");
}

void SetNoGameMessage() {
    state().MessageLines[1] = core::state().WeekInHistoryRange
                                  ? QStringLiteral("Für diese Woche gibt es noch kein Spiel!")
                                  : QStringLiteral("Für diese Woche gibt es kein Spiel!");
}

void SetTicketPrintOffMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Der Spielscheindruck ist noch nicht aktiviert!");
    s.MessageLines[2] = QString::fromUtf8(
        "Bitte schalten Sie erst unter 'Einstellungen / Systemparameter' die Option 'Spielscheindruck' ein.");
}

void SetFirstInitMessage() {
    auto& s = state();
    auto& l = s.MessageLines;
    l[1] = QStringLiteral("Dies ist die erste Initialisierung von '") + s.ProgramName + QStringLiteral("'");
    l[2] = QStringLiteral("für die Spielform ") + gameMenus().GameTitle;
    l[3] = QString();
    l[4] = QStringLiteral("Das System wird die Ziehungswoche, die Sie jetzt eingeben,");
    l[5] = QStringLiteral("als Systemstartwoche benutzen. Die Folge davon ist, dass Sie");
    l[6] = QStringLiteral("danach keine Ziehungsdaten mehr eingeben können, die  v o r");
    l[7] = QStringLiteral("dieser gewählten Ziehungswoche liegen. Für die zukünftigen");
    l[8] = QStringLiteral("Ziehungsdaten hat das keinerlei Bedeutung.");
    l[9] = QString();
    l[10] = QStringLiteral("Sie sollten sich jetzt also überlegen, ob Sie wirklich eigene");
    // Words are split by hand at the line ends ("ent-" and "sprechende"), so new wording means
    // breaking the following lines again and matching the count of 16 passed to ShowMessage.
    l[11] = QStringLiteral("Daten für die Vergangenheit eingeben wollen, und dann die ent-");
    l[12] = QStringLiteral("sprechende Ziehungswoche in der Vergangenheit wählen. Normaler-");
    l[13] = QStringLiteral("weise wird man das System nicht für die Vergangenheit aktivieren,");
    l[14] = QStringLiteral("sondern für die Betrachtung der Vergangenheit die von uns ange-");
    l[15] = QStringLiteral("botenen historischen Ziehungszahlen und Gewinnquoten benutzen, die");
    l[16] = QStringLiteral("nicht unter die dargelegten Überlegungen fallen.");
    ShowMessage(-1, 16, QStringLiteral("HINWEIS"), -1, 2, -1);
}

void SetDrawnRowsMessage(int16_t thresholdFlag) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Bei der Zahlengenerierung wurden auch nach 10 neuen Generierungen");
    QString line = QStringLiteral("immer noch Spiele mit schon gezogenen Spielreihen");
    if (thresholdFlag != 0)
        line += QStringLiteral(" (") + bare(core::state().CompareThreshold) + QStringLiteral("  Richtige)");
    s.MessageLines[2] = line + QStringLiteral(" gefunden.");
    s.MessageLines[3] = QString();
    s.MessageLines[4] = QStringLiteral("Trotzdem akzeptieren oder weiter generieren?");
    s.YesButtonCaption = QStringLiteral("&Akzeptieren");
    s.NoButtonCaption = QStringLiteral("&Weiter generieren");
    s.ExtraButtonCaption = QStringLiteral("&Ohne Rückfrage weiter");
}

void SetGenerationFailedMessage(double attemptsMade, double attemptsOffered, int16_t& lineCount) {
    auto& s = state();
    const QString pattern = QStringLiteral("#,##0");
    s.MessageLines[1] = QStringLiteral("Aktuelles Spiel:") + rt::Str(systems::state().CurrentGame) +
                        QStringLiteral(" von ") + bare(s.GamesPerTicket);
    s.MessageLines[2] = QString();
    s.MessageLines[3] = QStringLiteral("Die Generierung der gegenwärtigen Zahlen ist auch nach");
    s.MessageLines[4] =
        rt::Format(attemptsMade, pattern) + QStringLiteral(" Versuchen nicht erfolgreich gewesen.");
    s.MessageLines[5] = QString();
    s.MessageLines[6] = QStringLiteral("Sie können jetzt weitere ") + rt::Format(attemptsOffered, pattern) +
                        QStringLiteral(" Versuche wiederholen, oder die Zahlen so akzeptieren.");
    lineCount = 6;
    if (s.PoolRestricted && !s.QuantitativeFiltersOn) {
        s.MessageLines[7] = QString();
        s.MessageLines[8] = QStringLiteral("Sie sollten eventuell auch die Vorzugszahlen deaktivieren.");
        lineCount = 8;
    }
}

}  // namespace numaris::core
