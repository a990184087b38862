#include "core/catalogue_systems.h"

#include "core/catalogue.h"
#include "core/state.h"
#include "generation/standins.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::core {

namespace {
QString withoutAmpersand(QString s) {
    return s.remove(QLatin1Char('&'));
}
QString typeCaption(int16_t type) {
    const auto& c = state().GameTypeCaptions;
    return type >= 0 && size_t(type) < c.size() ? withoutAmpersand(c[size_t(type)]) : QString();
}
}  // namespace

void SetMissingSystemDirMessage(const QString& folder) {
    auto& s = state();
    s.MessageLines[1] = QStringLiteral("Warnung: Fehlendes Verzeichnis für eigene Systeme!");
    s.MessageLines[2] = QStringLiteral("Verzeichnis: '") + folder + QStringLiteral("'");
}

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
                            QStringLiteral(" in Schein") + rt::Str(y.PrintTicketIndex) +
                            QStringLiteral("/Spiel") + rt::Str(y.CurrentGame);
        s.MessageLines[2] = QStringLiteral("Spiel wird nicht gespielt.");
    }
    number = 0;
}

void SetTooFewNumbersMessage(int16_t count) {
    QString line = QStringLiteral("Keine oder zu wenige Auswahl-Zahlen");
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

void SetBadSystemInfoMessage(const QString& storedCode, const QString& guessedSystem, int16_t& restorable,
                             int16_t foundGameType, int16_t& lineCount) {
    auto& s = state();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    const QString weekText = (s.CurrentWeekDigits + QStringLiteral("/") + s.CurrentYearDigits).trimmed();
    const QString heading = QStringLiteral("Für ") + weekText +
                            QStringLiteral(" ist eine unzulässige System-Information gespeichert!");
    s.NumbersPerTip = week.NumbersPerTip;
    if (storedCode != s.GameTypeCode || s.NumbersPerTip < 1 || s.NumbersPerTip > s.HighestNumber) {
        s.NumbersPerTip = -1;
    } else {
        const auto& y = systems::state();
        int16_t found = 0;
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

}  // namespace numaris::core

namespace numaris::core {

void SetSelectionCountRangeMessage() {
    State& c = state();
    c.MessageLines[1] = QStringLiteral("Die ") + QStringLiteral("Anzahl der ") +
                        QStringLiteral("Auswahl-Zahlen") + QString::fromUtf8(" muß zwischen") +
                        rt::Str(int(c.RowWidth) + 1) + QStringLiteral(" und ") +
                        QString::number(c.HighestNumber) + QStringLiteral(" liegen!");
}

void SetDriveErrorMessage(const QString& drive) {
    state().MessageLines[1] =
        QStringLiteral("Fehler bei der Anwahl von Laufwerk ") + drive + QStringLiteral("!");
}

void SetNoFileSelectMessage() {
    state().MessageLines[1] = QStringLiteral("Bei dieser ") + QStringLiteral("Funktion") +
                              QStringLiteral(" kann keine Datei selektiert werden");
}

void SetNoSystemMessage(int16_t& lineCount) {
    State& c = state();
    c.MessageLines[1] =
        QStringLiteral("Sie haben kein ") + QStringLiteral("System") + QStringLiteral(" gewählt.");
    lineCount = 1;
    if (c.OwnSystemMode && !systems::state().ConvertMode && !shell::state().StatisticsCommand) {
        c.MessageLines[2] =
            QString::fromUtf8("Mit der 'Neu anlegen'-Schaltfläche können Sie ein neues erstellen.");
        lineCount = 2;
    }
}

void SetSelectionCountMessage() {
    state().MessageLines[1] = QString::fromUtf8("Sie müssen noch die Anzahl der ") +
                              QStringLiteral("Auswahl-Zahlen") + QStringLiteral(" angeben!");
}

void SetBadStructureMessage(QString& reason) {
    reason = QStringLiteral("falsche Struktur");
    state().MessageLines[4] = QString();
}

void SetFormatPresentMessage() {
    State& c = state();
    c.MessageLines[1] = QStringLiteral("System '") + c.SystemPath + QStringLiteral("' ist schon im '") +
                        c.ProgramName + QStringLiteral("' Format!");
}

}  // namespace numaris::core

namespace numaris::core {

void SetSystemFileErrorMessage(const QString& reason, int16_t& lineCount) {
    State& c = state();
    auto& y = systems::state();
    c.MessageLines[1] = (y.ConvertMode ? QStringLiteral("Datei '") : QStringLiteral("System '")) +
                        c.SystemName + QLatin1Char('\'');
    c.MessageLines[2] = y.SystemLocationText;
    c.MessageLines[3] = QStringLiteral(" hat ") + reason + QLatin1Char('!');
    lineCount = 3;
    if (!y.SystemErrorDetail.isEmpty()) {
        c.MessageLines[4] = y.SystemErrorDetail;
        y.SystemErrorDetail.clear();
        lineCount = 4;
    }
}

}  // namespace numaris::core

namespace numaris::core {

void SetGuaranteeDeleteMessage(const QString& name) {
    state().MessageLines[1] = QStringLiteral("Garantie-System") + QStringLiteral(" '") + name +
                              QString::fromUtf8("' kann nicht gelöscht werden.");
}

void SetRowCountFirstMessage() {
    state().MessageLines[1] = QString::fromUtf8("Sie müssen zuerst die Anzahl der Spielreihen eingeben!");
}

void SetBadSystemNameMessage() {
    state().MessageLines[1] = QString::fromUtf8("Unzulässiger oder kein System-Name!");
}

void SetGuaranteeNameMessage() {
    state().MessageLines[1] =
        QString::fromUtf8("Es können keine Systeme mit den Namen unserer Garantiesysteme angelegt werden.");
}

void AskKeepSystemName() {
    State& c = state();
    c.MessageLines[1] = QStringLiteral("System") + QStringLiteral("-Name") + QStringLiteral(" '") +
                        c.SystemName + QStringLiteral("' entspricht nicht den '") + c.ProgramName +
                        QStringLiteral("'-Konventionen.");
    c.MessageLines[2] = QStringLiteral("Trotzdem beibehalten?");
}

}  // namespace numaris::core
