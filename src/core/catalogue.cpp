/*
 * Composes German message texts in the shared state's MessageLines, mixing fixed wording with
 * names, counts and limits passed in or read from that state. Most functions only fill lines and
 * leave showing them to the caller, so a second call before the text is shown overwrites the
 * first. Two append to a text that is already begun instead. The warnings about a missing output
 * choice and missing data also test their condition, show the message and set run flags. For
 * missing data, the mode flags are first copied into a struct, and the wording is then derived
 * from that copy alone.
 */
#include "core/catalogue.h"

#include "core/calendar.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

// Returns a reference into the shared state, so writing through it changes the message itself.
TextLines& lines() {
    return state().MessageLines;
}

}  // namespace

// For 5 this gives "5", where rt::Str gives " 5"; use it where the literal before the number
// already ends in a blank or a quote.
QString bare(long long value) {
    return QString::number(value);
}

void SetPrintStartedMessage() {
    lines()[1] = QStringLiteral("Druckausgabe gestartet");
}

void SetSecondInstanceMessage() {
    lines()[1] = QStringLiteral("Es ist schon eine Kopie des Programmes aktiv!");
    lines()[2] =
        QStringLiteral("Diese Kopie von '") + state().ProgramName + QStringLiteral("' wird wieder beendet.");
}

void SetMissingFontsMessage(int16_t courierPresent, const QString& courierName, int16_t sansPresent,
                            const QString& sansName) {
    const bool courierMissing = courierPresent != -1;
    const bool sansMissing = sansPresent != -1;
    const bool plural = courierMissing && sansMissing;
    QString missing;
    if (courierMissing) missing = courierName;
    // With both fonts missing, the first name is already in place and the second is appended after
    // a comma; with one missing, its name stands alone.
    if (plural)
        missing += QStringLiteral(", ") + sansName;
    else if (sansMissing)
        missing = sansName;

    TextLines& l = lines();
    l[1] =
        plural
            ? QStringLiteral(
                  "Die folgenden Standard-WINDOWS-Schriften Sind in Ihrem System nicht installiert:")
            : QStringLiteral("Die folgende Standard-WINDOWS-Schrift ist in Ihrem System nicht installiert:");
    // Spacer lines are emptied explicitly because nothing clears MessageLines first; without this,
    // text from an earlier message would stay between the paragraphs.
    l[2] = QString();
    l[3] = missing;
    l[4] = QString();
    l[5] =
        plural
            ? QStringLiteral("Bitte installieren Sie diese Schriften über die Systemsteuerung in Ihr System.")
            : QStringLiteral("Bitte installieren Sie diese Schrift über die Systemsteuerung in Ihr System.");
    l[6] = QString();
    l[7] = QStringLiteral("'") + state().ProgramName +
           QStringLiteral("' startet jetzt dennoch, in der Hoffnung, daß in Ihrem System");
    l[8] = QStringLiteral(" eine Schrift verfügbar ist, die ");
    l[9] = QString();
    l[10] = missing;
    l[11] = QString();
    l[12] = QStringLiteral(" nahe kommt und ebenfalls eine gute Darstellungsqualität bietet.");
    state().LineCount = 12;
    if (sansMissing) {
        l[13] = QString();
        l[14] =
            QStringLiteral("Prüfen Sie auch, ob Sie in der Systemsteuerung für die Schriftarten/True-Type");
        l[15] =
            QStringLiteral("die Option 'Nur True-Type-Schriften in Anwendungen anzeigen' aktiviert haben.");
        l[16] = QStringLiteral("Wenn ja, deaktivieren Sie diese, damit '") + sansName +
                QStringLiteral("' verfügbar wird.");
        state().LineCount = 16;
    }
}

void AskCountryAlreadyConverted() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Spielscheine für Land ") + state().CountryName +
           QStringLiteral(" wurden schon konvertiert.");
    l[2] = QStringLiteral("(Haben Sie das richtige Bundesland eingestellt?)");
    l[3] = QString();
    l[4] = QStringLiteral("Trotzdem weitermachen?");
}

void SetNoConvertFilesMessage() {
    TextLines& l = lines();
    l[1] = QStringLiteral("Keine Dateien für Konvertierung gefunden!");
    // The file extension is inserted between quotes exactly as CountryFileExt holds it.
    l[2] = QStringLiteral("Sie müssen zuerst die Dateien mit der Endung '") + state().CountryFileExt +
           QStringLiteral("'");
    l[3] = QStringLiteral("aus den Spielscheinverzeichnissen des gewünschten Landes");
    l[4] = QStringLiteral("in die entsprechenden Spielscheinverzeichnisse des neuen");
    l[5] = QStringLiteral("Lottoverzeichnisses kopieren und diese Funktion wiederholen.");
    l[6] = QString();
    l[7] = QStringLiteral("Dies können Sie mit der Kopierfunktion des WINDOWS-");
    l[8] = QStringLiteral("Dateimanagers oder dem DOS 'XCOPY' Befehl erledigen.");
    l[9] = QString();
    l[10] = QStringLiteral("(Befehl: XCOPY C:\\ALTLOTTO\\*.GER /S C:\\NEULOTTO\\*.*)");
}

// Any one of the three outputs is enough. On success only `result` is written; message lines and
// run flags stay as they were.
void WarnNoOutputOption(int16_t thirdOutputChoice, int16_t& result) {
    if (core::state().ScreenOutput || core::state().PrinterRequested || thirdOutputChoice != 0) {
        result = -1;
        return;
    }
    lines()[1] = QStringLiteral("Sie müssen schon eine Ausgabeoption wählen!");
    ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    result = 0;
    // The caller sends the user back to the dialog where the output is chosen.
    state().ContinueFlag = -1;
    state().BreakFlag = 0;
}

// Takes a snapshot, so the decision depends on its argument alone. A field added to NoDataFacts
// must be copied here as well, or it keeps its default of false and the decision ignores it.
NoDataFacts currentNoDataFacts() {
    const State& s = state();
    NoDataFacts f;
    f.TicketBaseWeekValid = s.TicketBaseWeekValid;
    f.TipRangeValid = s.TipRangeValid;
    f.HypotheticalEvaluation = core::state().HypotheticalEvaluation;
    f.DrawHistoryAvailable = s.DrawHistoryAvailable;
    f.PayoutHistoryAvailable = s.PayoutHistoryAvailable;
    f.CommandId = core::state().CommandId;
    f.DrawListMode = core::state().DrawListMode;
    f.DrawEvaluationMode = core::state().DrawEvaluationMode;
    f.QuotaListMode = core::state().QuotaListMode;
    f.WinExpectationMode = core::state().WinExpectationMode;
    f.WinningGamesOnly = core::state().WinningGamesOnly;
    f.StatisticsDisplayMode = core::state().StatisticsDisplayMode;
    f.StatisticsEditMode = core::state().StatisticsEditMode;
    f.PartnerAnalysisMode = core::state().PartnerAnalysisMode;
    f.StandardGameMode = core::state().StandardGameMode;
    f.StandardGamesOnly = core::state().StandardGamesOnly;
    f.GenerateMode = core::state().GenerateMode;
    f.DrawCompareMode = core::state().DrawCompareMode;
    f.StandardListMode = core::state().StandardListMode;
    f.OwnSystemListMode = core::state().OwnSystemListMode;
    f.GeneratedListMode = core::state().GeneratedListMode;
    f.MultiTicketRun = core::state().MultiTicketRun;
    f.QuotenEditCommand = core::state().QuotenEditCommand;
    f.DeleteDrawMode = core::state().DeleteDrawMode;
    f.ChangeExtraLotteryMode = core::state().ChangeExtraLotteryMode;
    f.PrintGeneratedMode = core::state().PrintGeneratedMode;
    f.DeleteGameMode = core::state().DeleteGameMode;
    return f;
}

QString noDataMissingPart(const NoDataFacts& f) {
    // Only both flags together end the check here; a single valid one still leads on to the tests
    // below.
    if (f.TicketBaseWeekValid && f.TipRangeValid) return QString();
    // Commands that can do without the ticket's data. The draw and quota modes are excused only if
    // their own history exists, and WinningGamesOnly only together with HypotheticalEvaluation;
    // the other modes listed are excused unconditionally.
    if (((f.DrawListMode || f.DrawEvaluationMode) && f.DrawHistoryAvailable) ||
        ((f.QuotaListMode || f.WinExpectationMode) && f.PayoutHistoryAvailable) ||
        (f.WinningGamesOnly && f.HypotheticalEvaluation) || f.StatisticsDisplayMode || f.StatisticsEditMode ||
        f.PartnerAnalysisMode || f.StandardGameMode || f.StandardGamesOnly || f.GenerateMode ||
        f.DrawCompareMode || f.StandardListMode || f.OwnSystemListMode || f.GeneratedListMode)
        return QString();
    QString part;
    // Each half has its own exceptions, so the result can still be empty. With neither flag valid
    // and no mode set, command 4009 yields "Ziehungen", command 2007 "generierten Spiele", and
    // another command "generierten Spiele und Ziehungen".
    if (f.CommandId != 4009 && !(f.TipRangeValid || f.DrawListMode || f.QuotaListMode || f.MultiTicketRun ||
                                 f.QuotenEditCommand || f.DeleteDrawMode))
        part = QStringLiteral("generierten Spiele");
    if (f.CommandId != 2007 && !(f.TicketBaseWeekValid || f.GeneratedListMode || f.ChangeExtraLotteryMode ||
                                 f.PrintGeneratedMode || f.DeleteGameMode)) {
        if (!part.isEmpty()) part += QStringLiteral(" und ");
        part += QStringLiteral("Ziehungen");
    }
    return part;
}

// An empty part means nothing to report: ContinueFlag then keeps its value and the command goes
// on.
void WarnNoData(const NoDataFacts& facts) {
    const QString part = noDataMissingPart(facts);
    if (part.isEmpty()) return;
    lines()[1] = QStringLiteral("Noch keine ") + part + QStringLiteral(" vorhanden!");
    ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    state().ContinueFlag = 0;
}

void WarnNoData() {
    WarnNoData(currentNoDataFacts());
}

void SetDigitsMessage(const QString& countText) {
    lines()[2] = QStringLiteral("Sie müssen") + countText + QStringLiteral(" Ziffer(n) eingeben!");
}

void SetMaxDigitsMessage(const QString& countText) {
    lines()[2] = QStringLiteral("Sie dürfen höchstens") + countText + QStringLiteral(" Ziffer(n) eingeben!");
}

void SetSuperzahlMissingMessage() {
    lines()[1] = QStringLiteral("Die Superzahl muß eingegeben werden!");
}

void SetNumberRangeMessage() {
    lines()[1] = QStringLiteral("Zahl muss zwischen '1' und'") + rt::Str(state().HighestNumber) +
                 QStringLiteral("' sein!");
}

// The literals before the numbers end without a blank because rt::Str adds one: 1 and 49 give
// "zwischen 1 und 49 sein!".
void SetRangeMessage(int16_t lower, double upper) {
    lines()[1] = QStringLiteral("Wert muß zwischen") + rt::Str(lower) + QStringLiteral(" und") +
                 rt::Str(upper) + QStringLiteral(" sein!");
}

// A maximum of 1 leaves no range to name, so the text becomes "Wert kann nur 1 sein."
void SetValueRangeMessage(double maximum) {
    if (maximum > 1)
        lines()[1] =
            QStringLiteral("Wert kann nur zwischen 1 und") + rt::Str(maximum) + QStringLiteral(" sein.");
    else
        lines()[1] = QStringLiteral("Wert kann nur") + rt::Str(maximum) + QStringLiteral(" sein.");
}

void SetAmountRangeMessage(const rt::Currency& maximum, int16_t decimals) {
    QString format = QStringLiteral("#,##0");
    // Two decimals turn the pattern into "#,##0.00"; zero or fewer leave whole numbers without a
    // decimal point.
    if (decimals > 0) format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    lines()[1] = QStringLiteral("Wert muß zwischen 0 und ") + rt::Format(maximum.toDouble(), format) +
                 QStringLiteral(" sein!");
}

// The text starts with "-Eingabe", so WorkText must already hold the field's name. Calling twice
// without resetting WorkText repeats the message.
void SetNumberTooLongMessage(int16_t maxLength) {
    state().WorkText += QStringLiteral("-Eingabe: Zahl ist zu lang. (Maximal") + rt::Str(maxLength) +
                        QStringLiteral(" Stellen erlaubt)");
}

// A maximum of zero or less means no upper limit is mentioned; 6 appends ". (Minimal 1, Maximal 6
// erlaubt)".
void SetMinMaxAllowedMessage(double maximum, QString& text) {
    if (maximum > 0)
        text += QStringLiteral(". (Minimal 1, Maximal") + rt::Str(maximum) + QStringLiteral(" erlaubt)");
    else
        text += QStringLiteral(". (Minimal 1 erlaubt)");
}

void SetSumStatsOffMessage(bool withSuperzahl) {
    SetRulesForDrawWeek(0);
    auto& s = state();
    // The pieces form one compound word: "Quersummenstatistik", or "Quersummen- und/oder
    // Superzahlenstatistik" with the flag set. Blanks at the joints would break it.
    lines()[1] = QStringLiteral("Die Quersummen") +
                 (withSuperzahl ? QStringLiteral("- und/oder Superzahlen") : QString()) +
                 QStringLiteral("statistik für ´") + s.GameFormName + QStringLiteral("'");
    lines()[2] =
        QStringLiteral("ist noch nicht aktiviert! Bitte lassen Sie die Statistik aus den historischen");
    lines()[3] =
        QStringLiteral("Ziehungszahlen neu berechnen (Menü ´Statistik/Ziehungsstatistik aktualisieren´).");
    s.ExtraButtonCaption = QStringLiteral("Statistik &berechnen");
}

}  // namespace numaris::core
