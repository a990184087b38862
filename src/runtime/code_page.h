#pragma once
// Windows-1252 (the Windows character set, used in records) and code page 850 (OEM: raw printer
// output, the direct-debit file). Characters a code page lacks become "?".
#include <QByteArray>
#include <QString>

namespace numaris::rt {

QByteArray toCp1252(const QString& s);
QString fromCp1252(const QByteArray& b);
QByteArray toCp850(const QString& s);
QString fromCp850(const QByteArray& b);
// Windows-set text to OEM bytes, as CharToOem does.
inline QByteArray charToOem(const QString& s) {
    return toCp850(s);
}

// Fixed-width text fields of records: cp1252, padded with blanks, cut at the width.
void putFixedText(char* field, int width, const QString& text);
// Reads the whole field (trailing blanks kept, as a fixed-length string does).
QString getFixedText(const char* field, int width);
// Same, trailing blanks and NULs removed.
QString getTrimmedText(const char* field, int width);

template <int N>
inline void putFixed(char (&field)[N], const QString& text) {
    putFixedText(field, N, text);
}
template <int N>
inline QString getFixed(const char (&field)[N]) {
    return getFixedText(field, N);
}

}  // namespace numaris::rt
