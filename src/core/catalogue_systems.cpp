/*
 * Composes the messages about lottery systems, their files, their generation and conversion in the
 * shared MessageLines, which count from 1. Nothing is shown here: a caller fills the lines and
 * then displays them, taking the line count from LineCount, from an output argument or from its
 * own knowledge, depending on the function. The lines keep their old text until overwritten, so
 * blank lines are written explicitly. A few functions also change state, above all the check of
 * stored system information, which sets NumbersPerTip and SystemIndex. Numbers appended with Str
 * bring their own leading blank, those appended with bare do not.
 */
#include "core/catalogue_systems.h"

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/lines.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "systems/state.h"

namespace numaris::core {

namespace {
// Captions mark their shortcut letter with '&', which must not appear in running text. The
// argument is a copy, so the stored caption keeps its mark.
QString withoutAmpersand(QString s) {
    return s.remove(QLatin1Char('&'));
}
QString typeCaption(int16_t type) {
    const auto& c = state().GameTypeCaptions;
    // A type outside the caption list gives an empty text, so a damaged stored type can still be
    // reported without reading past the list.
    return type >= 0 && size_t(type) < c.size() ? withoutAmpersand(c[size_t(type)]) : QString();
}
}  // namespace

void SetMissingSystemDirMessage(const QString& folder) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Warnung: Fehlendes Verzeichnis für eigene Systeme!");
    s.MessageLines[2] = QStringLiteral("Verzeichnis: '") + folder + QStringLiteral("'");
}

// Fills one line for an own system, two lines otherwise. In the second form, number 52 on slip 2,
// game 3 reads "Unzulässige Zahl 52 in Schein 2/Spiel 3".
void SetInvalidNumbersMessage(int16_t& number, const QString& numbersText, bool ownSystem) {
    auto& s = state();
    const auto& y = systems::state();
    if (ownSystem) {
        QString line = QStringLiteral("Unzulässige Zahl(en)");
        if (!numbersText.isEmpty()) line += QStringLiteral(" '") + numbersText + QStringLiteral("'");
        s.MessageLines[1] = line + QStringLiteral(" in Spiel") + rt::Str(y.CurrentGame) +
                            QStringLiteral(". Zahl(en) wurde(n) gelöscht.");
    } else {
        s.MessageLines[1] = QStringLiteral("Unzulässige Zahl") + rt::Str(number) +
                            QStringLiteral(" in Schein") + rt::Str(state().PrintTicketIndex) +
                            QStringLiteral("/Spiel") + rt::Str(y.CurrentGame);
        s.MessageLines[2] = QStringLiteral("Spiel wird nicht gespielt.");
    }
    // Cleared last, because the text above still prints the rejected number. The caller's variable
    // is changed in both forms.
    number = 0;
}

void SetTooFewNumbersMessage(int16_t count) {
    QString line = QStringLiteral("Keine oder zu wenige Auswahl-Zahlen");
    // The bracket shows one less than count: 3 gives "(2)", while 1 or less gives no bracket at
    // all.
    if (count > 1) line += QStringLiteral(" (") + bare(count - 1) + QStringLiteral(")");
    state().MessageLines[1] = line + QStringLiteral("!");
}

void SetSystemFileMessage(int16_t ask, int16_t code) {
    auto& s = state();
    QString lead;
    QString second;
    switch (code) {
        case 6015:
            lead = QStringLiteral("Auswahl-Zahlen für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6016:
            lead = s.ExtraLotteryName + QStringLiteral(" für ");
            second = QStringLiteral(" in  Schein") + s.TicketNumberText;
            break;
        case 6014:
            lead = QStringLiteral("Auswahl- ");
            break;
        default:
            lead = QStringLiteral("Spielfertiges  ");
            break;
    }
    s.MessageLines[1] = lead + QStringLiteral("System '") + s.SystemName + QStringLiteral("'");
    s.MessageLines[2] = second + QStringLiteral(" ") +
                        (ask != 0 ? QStringLiteral("löschen?") : QStringLiteral(" nicht gefunden!"));
}

void AskDeleteDuplicateSystem(const QString& otherName) {
    auto& s = state();
    QString line = QStringLiteral("System '") + s.SystemName + QStringLiteral("'") +
                   systems::state().SystemLocationText + QStringLiteral(" ist schon");
    // Named only if the caller passes another name, for a system that is already stored under it;
    // an empty name gives the plain "ist schon vorhanden!".
    if (!otherName.isEmpty()) line += QStringLiteral(" als '") + otherName + QStringLiteral("'-System");
    s.MessageLines[1] = line + QStringLiteral(" vorhanden!");
    s.MessageLines[2] = QStringLiteral("System löschen?");
}

void AskDeleteExistingFile(const QString& kind) {
    state().MessageLines[1] = QStringLiteral("Vorhandene ") + kind + QStringLiteral("-Datei löschen?");
}

void SetSystemTypeDiffMessage(const QString& current, const QString& stored) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Unterschied zwischen dem Systemtyp des gespeicherten");
    s.MessageLines[2] = s.OwnSystemMode ? QStringLiteral("eigenen Systems und dem aktiven Systemtyp!")
                                        : QStringLiteral("Spieles und dem aktiven Systemtyp!");
    s.MessageLines[3] = QString();
    s.MessageLines[4] = QStringLiteral("Gegenwärtiger Systemtyp: ") + current;
    s.MessageLines[5] = QStringLiteral("Gespeicherter Systemtyp: ") + stored;
    s.MessageLines[6] = QString();
    s.MessageLines[7] = QStringLiteral("Aktiven Systemtyp ändern?");
}

// Decides whether the ticket week's system information can be restored and words the message to
// match. NumbersPerTip serves as the verdict: it starts with the stored value, becomes -1 when a
// check or the table lookup fails, and otherwise ends as the size from the system table. A caller
// therefore finds NumbersPerTip changed in either case, but SystemIndex changed only after a
// successful lookup.
void SetBadSystemInfoMessage(const QString& storedCode, const QString& guessedSystem, int16_t& restorable,
                             int16_t foundGameType, int16_t& lineCount) {
    auto& s = state();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    const QString weekText = shownWeekText(s.CurrentWeekDigits, s.CurrentYearDigits);
    const QString heading = QStringLiteral("Für ") + weekText +
                            QStringLiteral(" ist eine unzulässige System-Information gespeichert!");
    s.NumbersPerTip = week.NumbersPerTip;
    // The stored value is usable only if its game type code matches the active one and it lies
    // between 1 and HighestNumber, both included.
    if (storedCode != s.GameTypeCode || s.NumbersPerTip < 1 || s.NumbersPerTip > s.HighestNumber) {
        s.NumbersPerTip = -1;
    } else {
        const auto& y = systems::state();
        int16_t found = 0;
        // The search covers entries 1 to 10 at most and runs downwards, so the highest index wins
        // if a number occurs twice. With SystemCount 12 it starts at 10; a match at 7 sets
        // SystemIndex to 7 and NumbersPerTip to entry 7 of the size table.
        for (int16_t i = std::min<int16_t>(s.SystemCount, 10); i >= 1; --i) {
            if (y.SystemNumberTable[size_t(i)] == s.SystemNumber) {
                found = i;
                break;
            }
        }
        if (found > 0) {
            s.SystemIndex = found;
            s.NumbersPerTip = y.SystemSizeTable[size_t(found)];
        } else {
            s.NumbersPerTip = -1;
        }
    }
    s.MessageLines[1] = heading + QStringLiteral(" (Schein") + s.TicketNumberText + QStringLiteral(", ") +
                        typeCaption(s.GameType) + QStringLiteral(")");
    // Not restorable: the message names the expected and the found type and asks for a backup
    // before the game is created again. The nine lines include three blank ones.
    if (s.NumbersPerTip <= -1) {
        restorable = 0;
        s.MessageLines[2] = QStringLiteral("Erwartet wurde ein ") + typeCaption(s.GameType) +
                            QStringLiteral(", gefunden wurde ein ") + typeCaption(foundGameType) +
                            QStringLiteral(".");
        s.MessageLines[3] = QString();
        s.MessageLines[4] = QStringLiteral("Bitte machen Sie eine Kopie Ihrer Lotto-Daten auf Diskette");
        s.MessageLines[5] = QStringLiteral("und senden Sie diese zur Analyse der Ursache an uns.");
        s.MessageLines[6] = QString();
        s.MessageLines[7] = QStringLiteral("Funktion kann so nicht ausgeführt werden!");
        s.MessageLines[8] = QString();
        s.MessageLines[9] = QStringLiteral(
            "Versuchen Sie, nach(!!!) der Datensicherung, das betreffende Spiel neu zu erstellen.");
        lineCount = 9;
    } else {
        restorable = -1;
        s.MessageLines[2] = QStringLiteral("Vermutlich handelt es sich um ein ") + guessedSystem +
                            QStringLiteral(" mit") + rt::Str(week.GameCount) + QStringLiteral(" Spielen.");
        s.MessageLines[3] = QString();
        s.MessageLines[4] = QStringLiteral("Schein  so wiederherstellen?");
        lineCount = 4;
    }
}

// Combines the caller's reason with the file or system name and its location. ConvertMode only
// changes the first word, "Datei" instead of "System".
void SetSystemFileErrorMessage(const QString& problem) {
    auto& s = state();
    auto& y = systems::state();
    s.MessageLines[1] = (y.ConvertMode ? QStringLiteral("Datei '") : QStringLiteral("System '")) +
                        s.SystemName + QStringLiteral("'");
    s.MessageLines[2] = y.SystemLocationText;
    s.MessageLines[3] = QStringLiteral(" hat ") + problem + QStringLiteral("!");
    if (!y.SystemFileNote.isEmpty()) {
        s.MessageLines[4] = y.SystemFileNote;
        // The note is used up by this message; left in place, it would be added to the next file
        // error as well. The fourth line exists only when there was a note.
        y.SystemFileNote.clear();
        s.LineCount = 4;
    } else {
        s.LineCount = 3;
    }
}

// Supplies the reason to pass on to SetSystemFileErrorMessage. Clearing the note here keeps a
// leftover from an earlier problem out of that message, which then has three lines.
void SetBadStructureMessage(QString& problem) {
    problem = QStringLiteral("falsche Struktur");
    systems::state().SystemFileNote.clear();
}

// Prepares the progress text of a generation run and two patterns for its running counter, both
// sized to the final row count so that the counter keeps its width.
void SetGenerateSystemText(int16_t filterFlag, QString& counterText, QString& counterPattern) {
    auto& s = state();
    const auto& y = systems::state();
    const QString full = QStringLiteral("##,###,###");
    const qsizetype width = rt::Format(static_cast<double>(y.SystemRowCount), full).size();
    // The pattern is the right end of the full one, as long as the formatted row count. For 1234
    // rows the count reads "1,234", 5 characters, which gives "#,###" and "@@@@@".
    QString pattern = full.right(std::min<qsizetype>(width, full.size()));
    while (pattern.startsWith(QLatin1Char(','))) pattern.remove(0, 1);
    counterText = pattern;
    counterPattern = QString(pattern.size(), QLatin1Char('@'));
    QString name = y.CurrentFileName;
    // Leaves the bare system name: folder and extension are removed whatever their case, so a file
    // ABC.dat in the ticket folder is shown as ABC.
    name.remove(s.TicketFolder, Qt::CaseInsensitive);
    name.remove(QStringLiteral(".DAT"), Qt::CaseInsensitive);
    TextLines& l = s.MessageLines;
    int16_t n = 0;
    l[++n] = QStringLiteral("Generiere spielfertiges System '") + name + QStringLiteral("'");
    l[++n] = QStringLiteral("aus Auswahlsystem '") + s.SystemName + QStringLiteral("'.");
    // The filter line needs both the flag and loaded interval data. It moves the following lines
    // down by one, so the message has 5 lines with it and 4 without.
    if (filterFlag != 0 && s.IntervalDataLoaded)
        l[++n] = QStringLiteral("Die Anwendung von Filtern ist eingeschaltet.");
    l[++n] = QString();
    // The counter line comes last, so LineCount is also its index. The blanks at its end keep room
    // for the counter at full width.
    l[++n] = QStringLiteral("Generiere Spiel ") + QString(pattern.size(), QLatin1Char(' '));
    s.LineCount = n;
}

void SetBadSystemNameMessage() {
    state().MessageLines[1] = QStringLiteral("Unzulässiger oder kein System-Name!");
}

void SetRowCountFirstMessage() {
    state().MessageLines[1] = QStringLiteral("Sie müssen zuerst die Anzahl der Spielreihen eingeben!");
}

void SetGuaranteeNameMessage() {
    state().MessageLines[1] =
        QStringLiteral("Es können keine Systeme mit den Namen unserer Garantiesysteme angelegt werden.");
}

void AskKeepSystemName() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("System-Name '") + s.SystemName +
                        QStringLiteral("' entspricht nicht den '") + s.ProgramName +
                        QStringLiteral("'-Konventionen.");
    s.MessageLines[2] = QStringLiteral("Trotzdem beibehalten?");
}

void SetDriveErrorMessage(const QString& drive) {
    state().MessageLines[1] =
        QStringLiteral("Fehler bei der Anwahl von Laufwerk ") + drive + QStringLiteral("!");
}

void SetNoFileSelectMessage() {
    state().MessageLines[1] = QStringLiteral("Bei dieser Funktion kann keine Datei selektiert werden");
}

void SetGuaranteeDeleteMessage(const QString& name) {
    state().MessageLines[1] =
        QStringLiteral("Garantie-System '") + name + QStringLiteral("' kann nicht gelöscht werden.");
}

void SetSelectionCountMessage() {
    state().MessageLines[1] = QStringLiteral("Sie müssen noch die Anzahl der Auswahl-Zahlen angeben!");
}

void SetSelectionCountRangeMessage() {
    auto& s = state();
    // The lower bound is one above the row width, because exactly RowWidth numbers would yield
    // just a single row. With a width of 6 and a highest number of 49 the text says "zwischen 7
    // und 49".
    s.MessageLines[1] = QStringLiteral("Die Anzahl der Auswahl-Zahlen muß zwischen") +
                        rt::Str(s.RowWidth + 1) + QStringLiteral(" und ") + bare(s.HighestNumber) +
                        QStringLiteral(" liegen!");
}

void SetNoSystemMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Sie haben kein System gewählt.");
    s.LineCount = 1;
    // The hint at the 'Neu anlegen' button is given only in own-system mode, and neither while
    // converting nor during a statistics command. LineCount is set to 1 beforehand, so an old
    // second line is not counted.
    if (s.OwnSystemMode && !systems::state().ConvertMode && !core::state().StatisticsCommand) {
        s.MessageLines[2] =
            QStringLiteral("Mit der 'Neu anlegen'-Schaltfläche können Sie ein neues erstellen.");
        s.LineCount = 2;
    }
}

void SetNotDefinedMessage() {
    QString title = core::state().CommandTitle;
    // Only a copy of the title is cut. The blank before the removed word stays, which is why the
    // added text starts without one: "System bearbeiten" becomes "System noch nicht definiert!".
    title.remove(QStringLiteral("bearbeiten"));
    state().MessageLines[1] = title + QStringLiteral("noch nicht definiert!");
}

void SetNoExtraLotteryMessage() {
    state().MessageLines[1] = QStringLiteral("Zusatzlotterien werden nicht gespielt!");
}

void SetNoSelectionMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Sie haben kein ") + s.ExtraLotteryName + QStringLiteral(" gewählt.");
}

void SetNoGamesMessage() {
    state().MessageLines[1] = QStringLiteral("Noch keine Spiele  vorhanden!");
}

void SetFilterReducedMessage() {
    auto& s = state();
    const auto& y = systems::state();
    s.MessageLines[1] = QStringLiteral("Durch Anwendung der Filter wurden die Spielreihen");
    // SystemRowCount is printed as the count before filtering and HalvoScaledUpperLimit as the
    // count after it, so both must be set before this call.
    s.MessageLines[2] = QStringLiteral(" von") + rt::Str(static_cast<long long>(y.SystemRowCount)) +
                        QStringLiteral(" auf") + rt::Str(y.HalvoScaledUpperLimit) +
                        QStringLiteral(" reduziert.");
}

void SetBankNumberLimitMessage(double maximum) {
    const int16_t banks = core::state().BankNumberCount;
    // The shared ending starts with a blank and fits both openings. With 2 bank numbers and a
    // maximum of 100 the line reads "Mit 2 Bankzahl(en) können maximal 100 Spiele erzeugt
    // werden!", without any it starts with "Es können".
    const QString rest =
        QStringLiteral(" können maximal") + rt::Str(maximum) + QStringLiteral(" Spiele erzeugt werden!");
    state().MessageLines[1] =
        banks != 0 ? QStringLiteral("Mit") + rt::Str(banks) + QStringLiteral(" Bankzahl(en)") + rest
                   : QStringLiteral("Es") + rest;
}

void SetGenerateMethodMessage(const QString& kind) {
    auto& l = state().MessageLines;
    // The caller's kind is the plural subject of the sentence, so it has to fit between "Die" and
    // "können".
    l[1] = QStringLiteral("Die ") + kind + QStringLiteral(" können  z u f ä l l i g");
    l[2] = QStringLiteral("oder aus dem zugehörigen Vollsystem generiert werden.");
    l[3] = QStringLiteral("Die zufällige Generierung geht schneller, der Nachteil dabei ist,");
    l[4] = QStringLiteral("daß eventuell Spielreihen mit gleichen Zahlen vorkommen können.");
}

void SetAvoidDuplicatesMessage() {
    auto& l = state().MessageLines;
    l[1] = QStringLiteral("Man kann Doppelbelegungen (gleiche Zahlen) in mehreren Spielen");
    l[2] = QStringLiteral("vermeiden, allerdings kann das, abhängig von der Anzahl der Spiele,");
    l[3] = QStringLiteral("s e h r  lange Rechenzeiten bedeuten, da dafür jede neue Spiel-");
    l[4] = QStringLiteral("reihe mit allen schon generierten verglichen werden muß!!");
    l[5] = QString();
    l[6] = QStringLiteral("Doppelbelegungen vermeiden?");
}

void SetCountryDiffMessage(int16_t countryNumber) {
    auto& s = state();
    const auto& names = s.CountryNames;
    const QString other =
        countryNumber >= 0 && size_t(countryNumber) < names.size() ? names[size_t(countryNumber)] : QString();
    auto& l = s.MessageLines;
    l[1] =
        QStringLiteral("Unterschied zwischen aktuellem Bundesland (") + s.CountryName + QStringLiteral(")");
    l[2] = QStringLiteral("und dem Land, für das der Tipp erzeugt wurde (") + other + QStringLiteral(").");
    l[3] = QString();
    // Both texts refuse the operation; the reason given is printing in the two print modes and
    // evaluation in every other case.
    l[4] = core::state().PrintGeneratedMode || core::state().PrintCommandMode
               ? QStringLiteral("Dies ist nicht zulässig, da es beim Druck Probleme geben kann!")
               : QStringLiteral("Dies ist nicht zulässig, da es bei der Auswertung Probleme geben kann!");
    l[5] = QStringLiteral("Tipp für das aktuelle Land neu generieren und Funktion wiederholen.");
}

void AskGenerateLosNumbers() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Sie brauchen") + rt::Str(core::state().TicketCount) +
                        QStringLiteral(" ") + s.ExtraLotteryName + QStringLiteral(" Losnummern!");
    // The line offers two actions, finishing or generating, so the caller's buttons must
    // distinguish them; it is no plain yes-or-no question.
    s.MessageLines[2] = QStringLiteral("Trotzdem beenden oder Losnummern generieren?");
}

void SetLosNumbersShortMessage() {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Die Anzahl der gespeicherten Losnummern für ") + s.ExtraLotteryName +
                        QStringLiteral(" ist nicht ausreichend!");
    s.MessageLines[2] = s.ExtraLotteryName + QStringLiteral(" wird nicht berücksichtigt.");
}

void SetConvertingText(const QString& fileName) {
    auto& l = state().MessageLines;
    // BinaryFormat must already be set for this file, since it decides which format the line
    // names.
    l[1] = QStringLiteral("'") + fileName + QStringLiteral("'-Datei wird konvertiert (") +
           (systems::state().BinaryFormat ? QStringLiteral("BINÄR") : QStringLiteral("TEXT")) +
           QStringLiteral("-Format).");
    l[2] = QStringLiteral("Konvertiere Spiel       ");
}

void SetFormatPresentMessage() {
    auto& s = state();
    // Names the file by SystemPath, not by SystemName, as the other conversion messages below do
    // when they refer to the state.
    s.MessageLines[1] = QStringLiteral("System '") + s.SystemPath + QStringLiteral("' ist schon im '") +
                        s.ProgramName + QStringLiteral("' Format!");
}

void SetForeignSystemFileMessage(const QString& path) {
    auto& l = state().MessageLines;
    l[1] = QStringLiteral("'Pennavo' System-Datei erwartet.");
    l[2] = QStringLiteral("Datei '") + path + QStringLiteral("' ist aber keine!");
}

void SetUnknownForeignCodeMessage(int32_t code) {
    auto& s = state();
    // No blank is missing after the full stop, as Str supplies it for a non-negative code: 12
    // gives "Systemcode. 12".
    s.MessageLines[1] = QStringLiteral("Unbekannter 'Pennavo' Systemcode.") + rt::Str(code);
    s.MessageLines[2] = QStringLiteral("Datei: '") + s.SystemPath + QStringLiteral("'.");
}

// Expects SystemPath to hold the new file already, while the old path comes as an argument. The
// selection file is reported only if selectionFlag is not 0.
void SetSystemConvertedMessage(int16_t selectionFlag, const QString& oldPath, const QString& selectionPath,
                               int64_t rowCount) {
    auto& s = state();
    s.MessageLines[1] =
        QStringLiteral("System in Datei '") + oldPath + QStringLiteral("' wurde konvertiert zu:");
    s.MessageLines[2] = QStringLiteral("System-Datei '") + s.SystemPath + QStringLiteral("'  mit ") +
                        rt::Str(static_cast<long long>(rowCount)) + QStringLiteral(" Spielen");
    // Set to 2 on each call, so a third line left from an earlier message is not counted when
    // there is no selection file.
    s.LineCount = 2;
    if (selectionFlag != 0) {
        s.MessageLines[3] =
            QStringLiteral(" und Auswahl-Zahlen-Datei '") + selectionPath + QStringLiteral("'");
        s.LineCount = 3;
    }
}

}  // namespace numaris::core
