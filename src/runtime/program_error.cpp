/*
 * Carries a Basic run-time error number, its text and its source through a C++ exception, and
 * translates Qt file errors into the same numbers. The constructor turns to ErrorText when it gets
 * no description. FileErrorNumber only returns a number and throws nothing; the record files keep
 * that number as their state until a caller raises it.
 */
#include "runtime/program_error.h"

#include <utility>

namespace numaris::rt {

ProgramError::ProgramError(int number, QString source, QString description)
    : number_(number), description_(std::move(description)), source_(std::move(source)) {
    // Has to come before what_ is put together, which takes in the description.
    if (description_.isEmpty()) description_ = ErrorText(number_);
    // Built once here because what() is noexcept and hands out a pointer into this string. Number
    // 53 from source "X" gives "Fehler 53: Datei nicht gefunden (X)", in UTF-8.
    what_ = (QStringLiteral("Fehler ") + QString::number(number_) + QStringLiteral(": ") + description_ +
             QStringLiteral(" (") + source_ + QStringLiteral(")"))
                .toStdString();
}

QString ErrorText(int number) {
    switch (number) {
        case 3:
            return QStringLiteral("Return ohne GoSub");
        case 5:
            return QStringLiteral("Unzulässiger Prozeduraufruf");
        case 6:
            return QStringLiteral("Überlauf");
        case 7:
            return QStringLiteral("Nicht genügend Speicher");
        case 9:
            return QStringLiteral("Index außerhalb des gültigen Bereichs");
        case 11:
            return QStringLiteral("Division durch Null");
        case 13:
            return QStringLiteral("Typen unverträglich");
        case 28:
            return QStringLiteral("Nicht genügend Stapelspeicher");
        case 51:
            return QStringLiteral("Interner Fehler");
        case 52:
            return QStringLiteral("Dateiname oder -nummer falsch");
        case 53:
            return QStringLiteral("Datei nicht gefunden");
        case 54:
            return QStringLiteral("Dateimodus falsch");
        case 55:
            return QStringLiteral("Datei bereits geöffnet");
        case 57:
            return QStringLiteral("Fehler beim Lesen von/Schreiben auf Gerät");
        case 58:
            return QStringLiteral("Datei existiert bereits");
        case 59:
            return QStringLiteral("Falsche Datensatzlänge");
        case 61:
            return QStringLiteral("Datenträger voll");
        case 62:
            return QStringLiteral("Einlesen hinter Dateiende");
        case 63:
            return QStringLiteral("Falsche Datensatznummer");
        case 67:
            return QStringLiteral("Zu viele Dateien");
        case 68:
            return QStringLiteral("Gerät nicht verfügbar");
        case 70:
            return QStringLiteral("Zugriff verweigert");
        case 71:
            return QStringLiteral("Datenträger nicht bereit");
        case 75:
            return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
        case 76:
            return QStringLiteral("Pfad nicht gefunden");
        default:
            // Numbers without a text of their own, 0 included, end here, so the result is never
            // empty.
            return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

// `exists` matters for OpenError alone: 75 when the file is there, 53 when it is not. NoError
// gives 0, which the record files replace with a number of their own before they report a failure.
int FileErrorNumber(QFileDevice::FileError error, bool exists) {
    switch (error) {
        case QFileDevice::NoError:
            return 0;
        case QFileDevice::ReadError:
            return 62;
        case QFileDevice::WriteError:
            // Every Qt write error becomes 61, which faultOf then reports as DiskFull.
            return 61;
        case QFileDevice::PermissionsError:
            return 70;
        case QFileDevice::ResourceError:
            return 67;
        case QFileDevice::OpenError:
            return exists ? 75 : 53;
        case QFileDevice::PositionError:
            return 63;
        default:
            return 57;
    }
}

void RaiseProgramError(int number, const QString& source, const QString& description) {
    throw ProgramError(number, source, description);
}

}  // namespace numaris::rt
