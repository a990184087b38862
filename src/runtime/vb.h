#pragma once
// The numeric and text behaviour the program's code is written against (the classic Basic rules).
#include <QString>
#include <cstdint>

namespace numaris::rt {

// Number to text: non-negative numbers get one leading blank (" 7"), negatives a minus ("-7"); a
// fraction below one has no zero before the point (" .25").
QString Str(double value);
QString Str(long long value);
inline QString Str(int value) {
    return Str(static_cast<long long>(value));
}
inline QString Str(int16_t value) {
    return Str(static_cast<long long>(value));
}
inline QString Str(long value) {
    return Str(static_cast<long long>(value));
}
QString Str(unsigned long long value);
inline QString Str(unsigned value) {
    return Str(static_cast<unsigned long long>(value));
}
inline QString Str(unsigned long value) {
    return Str(static_cast<unsigned long long>(value));
}

// Text to number: leading blanks skipped, reads as far as the text forms a number ("12ab" = 12,
// "&H1F" = 31, "&HFFFF" = -1 as a 16-bit literal, "&O17" = 15), "" = 0. The decimal separator is
// always "."; a blank inside stops the number ("1 2" = 1). Never infinite: overflow saturates.
double Val(const QString& text);

// Round half to even, as CInt/CLng do. Values outside the target range saturate.
double RoundHalfEven(double value);
int16_t CInt(double value);
int32_t CLng(double value);

double Int(double value);  // floor
double Fix(double value);  // truncate toward zero

// Integer division "\" and Mod: both operands rounded half to even first and saturated to the Long
// range (as CLng), result truncated toward zero; Mod takes the sign of the dividend. Division by zero
// (a divisor that rounds to 0) yields 0 (never undefined); a quotient beyond the Long range saturates.
int32_t IntDiv(double a, double b);
int32_t Mod(double a, double b);

// Left/Right/Mid with Basic's 1-based, forgiving bounds: negative counts give "", a start below 1
// counts as 1, a start past the end gives "".
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
// InStr, 1-based; 0 when not found.
int InStr(const QString& haystack, const QString& needle, int start = 1);

// Space(n), String(n, c)
QString Space(int n);
QString StringOf(int n, QChar c);

// Chr/Asc over the Windows character set (cp1252): Chr(148) etc. yield the cp1252 character; a code
// outside 0..255 gives a null QChar. Asc of a character cp1252 lacks is 63 ("?").
QChar Chr(int code);
int Asc(const QString& s);  // code of the first character in cp1252; 0 for ""

// LSet/RSet into a field of width n (too long a text keeps its leftmost n characters).
QString LSet(const QString& s, int n);
QString RSet(const QString& s, int n);

// Basic's True/False as stored in 16-bit flags.
constexpr int16_t True = -1;
constexpr int16_t False = 0;
inline int16_t flag(bool b) {
    return b ? True : False;
}

}  // namespace numaris::rt
