#pragma once
// The numeric and text behaviour the program's code is written against (the classic Basic rules).
#include <QString>
#include <cstdint>

namespace numaris::rt {

// Number to text: non-negative numbers get one leading blank (" 7"), negatives a minus ("-7").
QString Str(double value);
QString Str(long long value);
inline QString Str(int value) { return Str(static_cast<long long>(value)); }
inline QString Str(int16_t value) { return Str(static_cast<long long>(value)); }
inline QString Str(long value) { return Str(static_cast<long long>(value)); }

// Text to number: leading blanks skipped, reads as far as the text forms a number ("12ab" = 12,
// "&H1F" = 31), "" = 0. The decimal separator is always ".".
double Val(const QString& text);

// Round half to even, as CInt/CLng do. Values outside the target range saturate.
double RoundHalfEven(double value);
int16_t CInt(double value);
int32_t CLng(double value);

double Int(double value);  // floor
double Fix(double value);  // truncate toward zero

// Integer division "\" and Mod: both operands rounded half to even first, result truncated toward
// zero; Mod takes the sign of the dividend. Division by zero yields 0 (never undefined).
int32_t IntDiv(double a, double b);
int32_t Mod(double a, double b);

// Left/Right/Mid with Basic's 1-based, forgiving bounds.
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
// InStr, 1-based; 0 when not found.
int InStr(const QString& haystack, const QString& needle, int start = 1);

// Space(n), String(n, c)
QString Space(int n);
QString StringOf(int n, QChar c);

// Chr/Asc over the Windows character set (cp1252): Chr(148) etc. yield the cp1252 character.
QChar Chr(int code);
int Asc(const QString& s);  // code of the first character in cp1252; 0 for ""

// LSet/RSet into a field of width n.
QString LSet(const QString& s, int n);
QString RSet(const QString& s, int n);

// Basic's True/False as stored in 16-bit flags.
constexpr int16_t True = -1;
constexpr int16_t False = 0;
inline int16_t flag(bool b) { return b ? True : False; }

}  // namespace numaris::rt
