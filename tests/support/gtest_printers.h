#pragma once
// GoogleTest printers for Qt's text types, so a failed comparison shows the text instead of bytes.
// Every test target includes this file first (see CMakeLists.txt).
#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    static const char hex[] = "0123456789abcdef";
    *os << '"';
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            *os << '\\' << ch;
        } else if (c >= 0x20 && c < 0x7f) {
            *os << ch;
        } else {
            *os << "\\x" << hex[c >> 4] << hex[c & 15];
        }
    }
    *os << '"';
}

inline void PrintTo(const QString& text, std::ostream* os) {
    // Control characters are shown by their code; everything else as UTF-8 text.
    QString shown;
    shown.reserve(text.size() + 2);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) {
            shown +=
                QStringLiteral("\\u") + QString::number(ch.unicode(), 16).rightJustified(4, QLatin1Char('0'));
        } else {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) shown += QLatin1Char('\\');
            shown += ch;
        }
    }
    *os << '"' << shown.toStdString() << '"';
}
