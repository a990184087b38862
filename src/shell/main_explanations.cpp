/*
 * Builds the German hint for a control of the main window and shows it both as an explanation at
 * the control and in the status line. The public functions put their sentence together from the
 * current state at each call, so a change of country, game or function range shows in the next
 * hint. They all end in explain, which passes the text on with the control's name and an id.
 */
#include "shell/main_explanations.h"

#include "core/game.h"
#include "core/state.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::shell {

namespace {

// Ends in "wird " with a blank: the added text must begin with an article or name and close with a
// verb such as "gewählt." or "aktiviert."
const QString kClick = QStringLiteral("Durch Anklicken wird ");

// Both displays get the same text and id. The control is given by name and looked up through
// hoveredControl for the explanation's place.
void explain(QString text, const QString& control, int16_t id) {
    ShowXplain(text, hoveredControl(control), id);
    ShowStatus(text, id);
}

QString typeCaption(int i) {
    const auto& t = core::state().GameTypeCaptions;
    // An index outside the list gives an empty text, so a hint appears with a gap instead of
    // reading past the end. The negative case is tested before the cast to the unsigned size.
    return i >= 0 && static_cast<size_t>(i) < t.size() ? t[static_cast<size_t>(i)] : QString();
}

}  // namespace

void ExplainStandardCommand() {
    explain(kClick + QStringLiteral("die Eingabe von Standardspielen, mit Strg---Click: die Eingabe von "
                                    "Vorzugszahlen gewählt."),
            QStringLiteral("StandardCommand"), 10);
}

void ExplainGenerateCommand() {
    const core::State& c = core::state();
    QString text = kClick + QString::fromUtf8("die Tipp-Generierung gewählt.");
    // For the Glücksspirale the hint ends after the first sentence. Otherwise a bracket follows
    // whose Strg entry depends on ExtendedFunctions.
    if (c.NotGluecksspirale)
        text += QStringLiteral(" (Shift---Click: mit Standardspielen, Strg---Click: mit ") +
                (c.ExtendedFunctions ? QString::fromUtf8("häufigsten Kombinationen")
                                     : QStringLiteral("Statistiknutzung")) +
                QStringLiteral(".)");
    explain(text, QStringLiteral("GenerateCommand"), 11);
}

void ExplainPrintCommand() {
    const core::State& c = core::state();
    // Both nouns are masculine, so the fixed "der " before the subject fits either; another
    // subject needs the same gender.
    const QString subject = c.SlipExportMode ? c.ExportTargetName + QStringLiteral("-Spielscheinexport")
                                             : QStringLiteral("Spielscheindruck");
    explain(
        kClick + QStringLiteral("der ") + subject +
            QStringLiteral(",  mit Strg---Click:  die Einstellung des Spielschein-Ausgabegerätes aktiviert."),
        QStringLiteral("PrintCommand"), 12);
}

void ExplainCompareCommand() {
    // The bracket opened here is closed by the ".)" in the last call, with or without the part
    // added between, so further text must go in before that call.
    QString text =
        kClick + QString::fromUtf8("der Ziehungsvergleich gewählt. (Shift---Click: für alle Scheine");
    if (core::state().NotGluecksspirale)
        text += QString::fromUtf8(
            " und Systeme, Strg---Click: für Standardspiele, ShiftStrg---Click: für eigene Systeme");
    explain(text + QStringLiteral(".)"), QStringLiteral("CompareCommand"), 13);
}

void ExplainQuotenCommand() {
    explain(kClick + QStringLiteral("die Quoteneingabe aktiviert."), QStringLiteral("QuotenCommand"), 14);
}

void ExplainExtraLotteryCommand() {
    const core::State& c = core::state();
    QString text;
    // With PlayExtraLottery1 this part and the next are joined into one sentence. With
    // GermanStateActive alone the hint stops after the Spielscheine and only the verb follows.
    if (c.GermanStateActive || c.PlayExtraLottery1)
        text = kClick + QStringLiteral("die Eingabe von '") + c.ExtraLotteryName +
               QString::fromUtf8("' für Spielscheine");
    if (c.PlayExtraLottery1 || c.PlayExtraLottery2)
        text +=
            QString::fromUtf8(", mit Shift---Click: für Ziehungen") +
            QString::fromUtf8(", mit Strg---Click: für Standard- spiele") +
            QString::fromUtf8(", mit ShiftStrg---Click: für ") +
            (c.PatternSystemFlag ? QStringLiteral("Kombi-Plus-System") : QStringLiteral("eigene Systeme"));
    text += QString::fromUtf8(" gewählt.");
    // Where Lotto45Country is set the hint belongs to another control, but the id stays 15.
    explain(text, c.Lotto45Country ? QStringLiteral("JokerCommand") : QStringLiteral("Command77"), 15);
}

void ExplainListenCommand() {
    // One verb at the end serves all three kinds of click, so a further variant belongs before
    // "gewählt."
    explain(kClick + QString::fromUtf8(
                         "die Ergebnisanalyse, mit Shift---Click: die Spiel-  und Ziehungslisten,  mit "
                         "Strg---Click: die Statistikauswertung gewählt."),
            QStringLiteral("ListenCommand"), 16);
}

void ExplainStatistikCommand() {
    QString text = kClick + QStringLiteral(
                                "die Statistikdarstellung,  mit Shift---Click: die Statistikanalyse,  mit "
                                "Strg---Click: die Statistikaktualisierung");
    // Added before the closing verb, because " aktiviert." has to end the sentence in both cases.
    if (core::state().DrawHistoryAvailable)
        text += QString::fromUtf8(",  mit ShiftStrg---Click: die Tipp-Zahl-Prüfung");
    explain(text + QStringLiteral(" aktiviert."), QStringLiteral("StatistikCommand"), 17);
}

void ExplainOwnSysCommand() {
    explain(kClick + QStringLiteral(
                         "die Bearbeitung eigener Systeme aktiviert. (Alt---Click:  Alle Systeme, "
                         "Shift---Click:  Spielfertig, Strg---Click:  Auswahl-Schema, ShiftStrg---Click:  "
                         "Auswahl-Zahlen)"),
            QStringLiteral("OwnSysCommand"), 18);
}

void ExplainCountryCommand() {
    explain(kClick + QString::fromUtf8("die Änderung des aktiven Landes aktiviert."),
            QStringLiteral("CountryCommand"), 19);
}

void ExplainColorCommand() {
    explain(kClick + QString::fromUtf8("die Änderung der Bildschirmfarben aktiviert."),
            QStringLiteral("ColorCommand"), 20);
}

void ExplainParamCommand() {
    explain(kClick + QString::fromUtf8(
                         "die Änderung der Systemparameter aktiviert. (Shift---Click: Nur Preise ändern, "
                         "Strg---Click: Nur Laufzeiten ändern, Alt---Click: Nur Tipp-Anzahl ändern, "
                         "ShiftStrg---Click: Blinkfrequenz ändern)"),
            QStringLiteral("ParamCommand"), 21);
}

void ExplainStdPrinterCommand() {
    explain(kClick + QStringLiteral("die Einstellung des Systemdruckers aktiviert."),
            QStringLiteral("StdPrinterCommand"), 22);
}

void ExplainExitCommand() {
    explain(kClick + QLatin1Char('\'') + core::state().ProgramName + QStringLiteral("' beendet."),
            QStringLiteral("ExitCommand"), 23);
}

void ExplainTicketNumberPanel() {
    // The ticket panels react to a double click, so their hints are whole sentences without
    // kClick.
    explain(QString::fromUtf8(
                "Mit Doppel-Click auf die Scheinnummer kann der Schein gewechselt werden. "
                "(Shift---Doppel-Click: ohne Bestätigung, Strg---Doppel-Click: Spielschein löschen.)"),
            QStringLiteral("ScheinNummer"), 50);
}

void ExplainTicketNamePanel() {
    explain(QString::fromUtf8(
                "Mit Doppel-Click auf den Scheinnamen kann der Name geändert werden. "
                "(Shift---Doppel-Click: Spielscheine listen, Strg---Doppel-Click: Spielschein löschen.)"),
            QStringLiteral("ScheinName"), 51);
}

void ExplainCountryPanel() {
    // The status bar explains itself with the panel's text, id and pop-up place.
    explain(QString::fromUtf8("Mit Doppel-Click auf den Ländernamen kann das Land geändert werden."),
            QStringLiteral("Panel(1)"), 55);
}

void ExplainLeistungCommand() {
    const core::State& c = core::state();
    QString text = kClick + QStringLiteral("die Berechnung von Leistungsta- bellen");
    // The words go in before the verb, while the bracket for ExtendedFunctions follows the
    // finished sentence. The two flags are asked separately, neither being taken as the opposite
    // of the other.
    if (c.NotExtendedFunctions) text += QString::fromUtf8(" für Vollsysteme");
    text += QString::fromUtf8(" gewählt.");
    if (c.ExtendedFunctions)
        text +=
            QString::fromUtf8(" (Mit Shift---Click: für Vollsysteme,  mit Strg---Click: für Auswahlsysteme)");
    explain(text, QStringLiteral("LeistungCommand"), 111);
}

void ExplainBackupCommand() {
    explain(
        kClick + QString::fromUtf8("die Datensicherung, mit Shift---Click: die Datenrestorierung gewählt."),
        QStringLiteral("BackupCommand"), 116);
}

void ExplainLogo(const QStringList& addressLines) {
    QString text = QString::fromUtf8("Viel Spaß und Glück beim Lottospiel wünscht Ihnen Ihre");
    // The first address line is passed over and only the first filled one after it is used: "A",
    // "", "B" ends the sentence with "Ihre B". If there is none, it ends with "Ihre".
    for (int i = 1; i < addressLines.size(); ++i) {
        if (addressLines[i].isEmpty()) continue;
        text += QLatin1Char(' ') + addressLines[i];
        break;
    }
    explain(text, QStringLiteral("Logo"), 122);
}

void ExplainGroupCommand() {
    explain(
        kClick + QString::fromUtf8("die Tipp-Gemeinschaftsverwaltung, mit Shift---Click: die "
                                   "Mitgliederverwaltung,  mit Strg---Click: der Zahlungsverkehr gewählt."),
        QStringLiteral("GroupCommand"), 123);
}

void ExplainFilterCommand() {
    explain(kClick + QString::fromUtf8(
                         "die Filtereinstellung, mit Shift---Click: der Filtertest,  mit Strg---Click: "
                         "die Gewinnzahlen-Verteilungsanalyse gewählt."),
            QStringLiteral("FilterCommand"), 124);
}

void ExplainGameFormButton(int16_t button) {
    const core::State& c = core::state();
    if (button < 0 || button > 3) return;
    // Buttons count from 0, game forms from 1.
    const int p = button + 1;
    // A hint whose id is already the current StatusId is not built again.
    if (core::state().StatusId == p + 10) return;
    int f = p;
    // A ribbon beyond the number of game forms stands for the last form: with 2 forms, ribbon 3
    // gives f = 2. With PolandOrEuroActive, ribbon 4 gives form 1, and lower ribbons give 0 or
    // less, for which the next line shows no hint.
    if (c.GameFormCount < p) f = c.PolandOrEuroActive ? p - 3 : c.GameFormCount;
    // Captions are read by the form number itself, so the list must be longer than f.
    if (f < 1 || static_cast<size_t>(f) >= c.GameFormCaptions.size()) return;
    QString text = QStringLiteral("Durch Anklicken wird die Spielform '") +
                   c.GameFormCaptions[static_cast<size_t>(f)] + QString::fromUtf8("' gewählt.");
    // Game form 4 is the Glücksspirale where there is a Zusatzzahl: it has no game types.
    if (!(f == 4 && c.HasZusatzzahl)) {
        // Click and Shift are named in any case; the Strg and ShiftStrg entries are added only
        // where their conditions hold, and the bracket is closed once after them.
        text += QStringLiteral(" (Click: ") + typeCaption(1) + QStringLiteral(", Shift---Click: ") +
                typeCaption(2);
        if (c.GermanStateActive) text += QStringLiteral(", Strg---Click: ") + typeCaption(3);
        if (core::IsGameTypeOpen(static_cast<int16_t>(p)))
            text += QStringLiteral(", ShiftStrg---Click: ") + typeCaption(c.KombiPlusTypeIndex);
        text += QLatin1Char(')');
    }
    // The name carries the button's index from 0, the id the form number: button 3 with form 4
    // gives "ModeButtons(3)" and id 14.
    explain(text, QStringLiteral("ModeButtons(") + QString::number(button) + QLatin1Char(')'),
            static_cast<int16_t>(f + 10));
}

}  // namespace numaris::shell
