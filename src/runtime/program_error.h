#pragma once
// The error that ends in the program-error report: a Basic run-time error number, its German text
// and the component that raised it. File and record failures raise it with the number of their kind;
// the guard around commands and event handlers (shell/error_guard.h) turns it into the report.
#include <QFileDevice>
#include <QString>
#include <exception>
#include <string>

namespace numaris::rt {

class ProgramError : public std::exception {
  public:
    // An empty description takes the run-time text of the number.
    ProgramError(int number, QString source, QString description = QString());
    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int number_;
    QString description_;
    QString source_;
    std::string what_;
};

// The run-time library's text of an error number ("Datei nicht gefunden" for 53).
QString ErrorText(int number);
// The number of a failed file operation: 53 not found, 70/75 access, 61 disk full, 57 device I/O, ...
int FileErrorNumber(QFileDevice::FileError error, bool exists);

[[noreturn]] void RaiseProgramError(int number, const QString& source,
                                    const QString& description = QString());

}  // namespace numaris::rt
