/*
 * Composes the messages for errors after which the program cannot go on, and for three of them
 * also shows the box and ends the program. The text is built in the shared message lines, with the
 * support contact block from the settings inserted where the user is asked to report something.
 * The order is fixed: compose, show, then call the EndProgram service. ReportProgramError also
 * guards against errors that arise while it is composing, using ErrorReportActive. The messages
 * for a bad parameter file and a broken draw file only fill lines; their callers do the rest.
 */
#include "core/catalogue_fatal.h"

#include "core/catalogue.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "runtime/vb.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {
// These limits bound the reports that include the contact block. Each has 11 lines before it and 2
// after it, so 8 contact lines make 21 in total; raising the limit lengthens both reports.
constexpr int kContactMaxLines = 8;
constexpr int kContactLineChars = 90;
}  // namespace

// Stands in when the setting yields no usable line, so a report does not end up without a contact.
QStringList defaultSupportContact() {
    return {QStringLiteral("den Anbieter, von dem Sie Ihre Installation erhalten haben"),
            QStringLiteral("(die Anschrift steht in den Unterlagen Ihrer Installation)")};
}

void SetBadParameterFileMessage() {
    TextLines& l = state().MessageLines;
    l[1] = QStringLiteral("Unzulässige Systemparameter -Datei gefunden!");
    l[2] = QString();
    l[3] = QStringLiteral("'") + state().ProgramName + QStringLiteral("' kann nicht starten.");
}

void WarnReadOnlyFiles() {
    State& s = state();
    TextLines& l = s.MessageLines;
    // The warning can come up while the program name is still empty. The substitute is written
    // without quotes, because it is a description and not a name.
    const QString who = s.ProgramName.isEmpty() ? QStringLiteral("das Programm")
                                                : QStringLiteral("'") + s.ProgramName + QStringLiteral("'");
    l[1] = QStringLiteral("Es wurden schreibgeschützte Systemdateien festgestellt!");
    l[2] = QString();
    l[3] = QStringLiteral("Wenn Sie von einer CD-ROM aus arbeiten, dann müssen Sie");
    l[4] = QStringLiteral("die Dateien zuerst auf eine Festplatte kopieren!");
    l[5] = QString();
    l[6] = QStringLiteral("Wenn Sie schon von der Festplatte aus arbeiten,");
    l[7] = QStringLiteral("dann müssen Sie die Schreibschutzattribute der Dateien zurücksetzen!");
    l[8] = QString();
    l[9] = QStringLiteral("Der DOS-Befehl dazu lautet: 'ATTRIB C:\\ZENTAVOX\\*.* -R'");
    l[10] =
        QStringLiteral("(wenn 'C:\\ZENTAVOX' Ihr Lottoverzeichnis ist, sonst Ihr Verzeichnis einsetzen).");
    l[11] = QString();
    l[12] = QStringLiteral("Natürlich können Sie das auch mit dem WINDOWS-Dateimanager erledigen.");
    l[13] = QString();
    l[14] = QStringLiteral("Wir beenden jetzt ") + who +
            QStringLiteral(", damit Sie die Fehlerursache beheben können.");
    ShowMessage(-1, 14, QStringLiteral("FEHLER"), -1, 2, -1);
    // Cleared before the program end is requested, so code that still runs during the shutdown
    // already sees the flag at 0.
    s.ContinueFlag = 0;
    required(outputServices().EndProgram, "EndProgram")();
}

// An absent setting needs no branch of its own: its empty text splits into one empty line, which
// is dropped as a trailing blank, and the default block is returned.
QStringList SupportContactLines() {
    QStringList raw;
    if (platform::installed() && platform::get().settings) {
        const QVariant v = platform::get().settings->value(platform::keys::SupportContact);
        // The setting may be a list or a single text with line breaks; both end up as one list of
        // raw lines.
        raw = v.typeId() == QMetaType::QStringList ? v.toStringList() : v.toString().split(u'\n');
    }
    QStringList lines;
    for (QString line : raw) {
        // The block comes from a settings file: keep it printable and within the box.
        for (QChar& ch : line)
            if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) ch = u' ';
        // Trimming comes after the replacement, so a carriage return or tab at a line's edge, by
        // now a blank, disappears too. Cutting to 90 characters comes last and so counts only text
        // that will be shown.
        line = line.trimmed().left(kContactLineChars);
        // Empty lines inside the block are kept as spacing and count towards the limit of 8. Of
        // ten raw lines the last two are dropped.
        if (lines.size() < kContactMaxLines) lines << line;
    }
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    // Empty lines at the end are gone by now, so a block of nothing but blanks counts as not set.
    return lines.isEmpty() ? defaultSupportContact() : lines;
}

void ShowErrorReport(TextLines& lines, int16_t count) {
    State& s = state();
    if (&lines != &s.MessageLines)
        for (int i = 1; i <= count; ++i) s.MessageLines[i] = lines.at(i);
    ShowMessage(-1, count, QStringLiteral("FEHLER"), -1, 2, -1);
}

namespace {
// Writes to the main window instead of opening a box, since the first report still occupies the
// message lines. Without a main window the nested error passes silently.
void showNestedError(int number) {
    if (shell::MainView* view = shell::mainView())
        view->ShowErrorLine(QStringLiteral("Fehler ") + bare(number) + QStringLiteral(" aufgetreten."));
}
}  // namespace

void ReportProgramError() {
    State& s = state();
    TextLines& l = s.MessageLines;
    // A caller that raised no numbered error gets the line without a number, not "Fehler 0".
    if (l.at(1).isEmpty())
        l[1] = s.ErrorNumber != 0
                   ? QStringLiteral("Fehler ") + bare(s.ErrorNumber) + QStringLiteral(" aufgetreten.")
                   : QStringLiteral("Fehler aufgetreten.");
    // Reached when composing the report itself leads back here. Returning at once prevents endless
    // recursion and leaves the other lines of the first report untouched.
    if (s.ErrorReportActive == -1) {
        if (shell::MainView* view = shell::mainView()) view->ShowErrorLine(l.at(1));
        return;
    }
    s.ErrorReportActive = -1;
    int16_t n = 1;
    try {
        l[2] = s.ErrorDescription;
        l[3] = QString();
        l[4] = QStringLiteral("Aktive Funktion = ") + bare(core::state().CommandId) + QStringLiteral(" (") +
               s.ErrorSource + QStringLiteral(")");
        l[5] = QString();
        l[6] = QStringLiteral("Bitte sammeln Sie soviel Informationen wie möglich, welche Vorgehensweise");
        l[7] = QStringLiteral("zu diesem Problem geführt hat und senden Sie diese, zusammen mit einem");
        l[8] = QStringLiteral("Backup Ihres Lottoverzeichnisses (einschl. aller Unterverzeichnisse) an:");
        l[9] = QString();
        l[10] = QStringLiteral("(Interne Programm-Version: ") + s.InternalVersion + QStringLiteral(")");
        l[11] = QString();
        n = 11;
        for (const QString& line : SupportContactLines()) l[++n] = line;
        if (s.ProgramTitle.isEmpty()) s.ProgramTitle = QStringLiteral("Programm");
        l[++n] = QString();
        l[++n] = QStringLiteral("'") + s.ProgramTitle + QStringLiteral("' wird beendet.");
        s.LineCount = n;
    } catch (const rt::ProgramError& e) {
        // An error while composing is reported as a second report would: its first line alone on
        // the main window. The first report goes on with the lines it has.
        showNestedError(e.number());
        s.LineCount = n;
    } catch (...) {
        // An exception of another type carries no number of its own, so 51 is shown in its place.
        showNestedError(51);
        s.LineCount = n;
    }
    // Reached after success and after both handlers, so the guard covers composing only and does
    // not stay set.
    s.ErrorReportActive = 0;
    // A failing printer must not keep the report from being shown.
    try {
        required(outputServices().EndPrintJobOnError, "EndPrintJobOnError")();
    } catch (...) {
    }
    ShowErrorReport(l, s.LineCount);
    required(outputServices().EndProgram, "EndProgram")();
}

void ReportProgramError(const rt::ProgramError& error) {
    State& s = state();
    s.ErrorNumber = error.number();
    s.ErrorDescription = error.description();
    s.ErrorSource = error.source();
    ReportProgramError();
}

// Shows the requested index as "Record1" beside the current one as "Record", followed by the file
// limits and base weeks. The user is asked to note these values, so the labels and their pairing
// matter more than the wording.
void SetFatalDrawFileMessage(int32_t weekIndex) {
    State& s = state();
    const auto& t = tickets::state();
    const auto& d = draws::serviceState();
    TextLines& l = s.MessageLines;
    const QString gap = QStringLiteral("    ");
    const QString end = s.ProgramName + QStringLiteral(" wird jetzt beendet!");
    l[1] = QStringLiteral(
        "Fataler Fehler. Es ist eine unzulässige Schreibfunktion (Ziehungsdatei) verlangt worden.");
    l[2] = QString();
    l[3] =
        QStringLiteral("Es folgen einige Kontrollausdrucke, die Sie bitte notieren und uns melden wollen.");
    l[4] = QString();
    l[5] = QStringLiteral("Record =") + rt::Str(d.CurrentIndex) + gap + QStringLiteral("Record1 =") +
           rt::Str(weekIndex) + gap + QStringLiteral("File1Offset =") + rt::Str(t.File1Offset);
    l[6] = QStringLiteral("Fbeg1 =") + rt::Str(t.Fbeg1) + gap + QStringLiteral("Fend1 =") + rt::Str(t.Fend1) +
           gap + QStringLiteral("BasYear1 =") + rt::Str(t.WeekFileBaseYear);
    l[7] = QStringLiteral("WeekX =") + rt::Str(s.CurrentWeekNumber) + gap + QStringLiteral("YearX =") +
           rt::Str(s.CurrentWeekYear) + gap + QStringLiteral("BasWeek1 =") + rt::Str(t.WeekFileBaseWeek);
    l[8] = QStringLiteral("Record5 =") + rt::Str(d.HisReadIndex) + gap + QStringLiteral("Record8 =") +
           rt::Str(d.QuoReadIndex);
    l[9] = QString();
    l[10] = end;
    l[11] = QString();
    int16_t n = 11;
    for (const QString& line : SupportContactLines()) l[++n] = line;
    l[++n] = QString();
    l[++n] = end;
    s.LineCount = n;
    ShowMessage(-1, n, QStringLiteral("FEHLER"), -1, 2, -1);
    // The answer of the box is not looked at: after the message the program end is requested in
    // any case.
    required(outputServices().EndProgram, "EndProgram")();
}

// Only fills the lines; neither LineCount nor the box is handled here, so the caller has to show
// eleven lines. The text tells the user to press <Abbrechen>, so the box needs that button.
void SetDrawFileBrokenMessage(const QString& parFilePath) {
    TextLines& l = state().MessageLines;
    l[1] = QStringLiteral("Die Ziehungsdatei für '") + state().GameFormName +
           QStringLiteral("' ist korrumpiert!");
    l[2] = QString();
    l[3] = QStringLiteral("Machen Sie bitte einen Backup Ihrer aktuellen Lotto-Daten und ");
    l[4] = QStringLiteral("senden Sie diesen zwecks Ursachenanalyse mit einer kurzen");
    l[5] = QStringLiteral("Beschreibung an Brenvik Systems.");
    l[6] = QString();
    l[7] = QStringLiteral("Brechen Sie dazu diesen Vorgang mit <Abbrechen> ab,");
    l[8] = QStringLiteral("und machen dann den Backup der aktuellen Daten.");
    l[9] = QString();
    l[10] =
        QStringLiteral("Danach laden Sie die Datei '") + parFilePath + QStringLiteral("' von Ihrer alten");
    l[11] = QStringLiteral("Datensicherung neu und starten das Programm wieder.");
}

}  // namespace numaris::core
