/*
 * Gives the rest of the program number and text functions with Basic's results: formatting and
 * parsing of numbers, rounding, Long arithmetic and 1-based string access. CInt and CLng round
 * through RoundHalfEven and then saturate, and IntDiv and Mod build on CLng, so NaN and infinities
 * also end in a bounded integer. Str formats a Double through doubleText, and Val parses text
 * back. Chr and Asc leave the character mapping to the cp1252 conversions. Nothing is kept between
 * calls, so the order of calls does not matter.
 */
#include "runtime/vb.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "runtime/code_page.h"

namespace numaris::rt {

namespace {

// Casting a double outside the range of T is undefined, so the limits are compared first and the
// cast sees only values between them. NaN fails both comparisons and needs its own test.
// saturate<int16_t>(40000) gives 32767.
template <class T>
T saturate(double r) {
    if (std::isnan(r)) return 0;
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// Operands of \ and Mod are Longs: rounded half to even, saturated like CLng.
int64_t roundedLong(double v) {
    // The wider type leaves room for the one quotient of two Longs that does not fit: -2147483648
    // divided by -1 is 2147483648, which clampToLong cuts to 2147483647.
    return CLng(v);
}

int32_t clampToLong(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// Digits of |v| rounded to 15 significant places, as the Double-to-text conversion shows them.
std::string doubleText(double v) {
    if (std::isnan(v)) return "0";
    if (std::isinf(v)) return v < 0 ? "-1.79769313486232E+308" : "1.79769313486232E+308";
    // Negative zero compares equal to 0 and also ends here, without a sign.
    if (v == 0) return "0";
    char buf[64];
    // Precision 14 plus the leading digit makes 15 places. 1234.5 becomes 1.23450000000000e+03, so
    // mant is trimmed to 12345 with exp10 3, and the point goes after four digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);  // d.dddddddddddddde±xx
    const auto e = s.find('e');
    std::string mant = s.substr(0, 1) + s.substr(2, e - 2);  // 15 digits
    int exp10 = std::stoi(s.substr(e + 1));
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    std::string out;
    if (exp10 >= 15 || exp10 < -15) {
        out = mant.substr(0, 1);
        if (mant.size() > 1) out += "." + mant.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        const int a = exp10 < 0 ? -exp10 : exp10;
        if (a < 10) out += "0";
        out += std::to_string(a);
    } else if (exp10 < 0) {
        // No zero before the point: Str(0.25) is " .25".
        out = "." + std::string(static_cast<size_t>(-exp10 - 1), '0') + mant;
    } else {
        const auto intDigits = static_cast<size_t>(exp10 + 1);
        if (mant.size() <= intDigits) {
            // The digits end before the point, so zeros fill up to it: mant 12 with exp10 3 gives
            // 1200.
            out = mant + std::string(intDigits - mant.size(), '0');
        } else {
            out = mant.substr(0, intDigits) + "." + mant.substr(intDigits);
        }
    }
    return (v < 0 ? "-" : "") + out;
}

}  // namespace

QString Str(double value) {
    std::string t = doubleText(value);
    if (t == "-0") t = "0";
    if (t.empty() || t[0] != '-') t.insert(t.begin(), ' ');
    return QString::fromLatin1(t.c_str());
}

QString Str(long long value) {
    std::string t = std::to_string(value);
    if (value >= 0) t.insert(t.begin(), ' ');
    return QString::fromLatin1(t.c_str());
}

QString Str(unsigned long long value) {
    return QString::fromLatin1((" " + std::to_string(value)).c_str());
}

double Val(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Yields 0 past the end, which is no digit, sign or letter, so the scans below stop there
    // without a bounds check of their own.
    auto at = [&](qsizetype k) -> char16_t { return k < n ? text.at(k).unicode() : char16_t(0); };
    while (i < n && (at(i) == u' ' || at(i) == u'\t' || at(i) == u'\n' || at(i) == u'\r')) ++i;

    if (at(i) == u'&') {
        const char16_t kind = at(i + 1);
        int base = 0;
        qsizetype j = i + 2;
        if (kind == u'H' || kind == u'h')
            base = 16;
        else if (kind == u'O' || kind == u'o')
            base = 8;
        else if (kind >= u'0' && kind <= u'7') {
            // The letter may be missing from an octal literal, so the digits start one place
            // earlier: "&17" is 15.
            base = 8;
            j = i + 1;
        }
        if (base == 0) return 0;
        uint64_t acc = 0;
        int digits = 0;
        for (; j < n; ++j) {
            const char16_t c = at(j);
            int d = -1;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (base == 16 && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (base == 16 && c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            if (d < 0 || d >= base) break;
            // The limit leaves room for four more bits, so acc cannot wrap around. Later digits
            // are still consumed and counted but no longer added.
            if (acc <= (std::numeric_limits<uint64_t>::max() >> 4))
                acc = acc * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
            ++digits;
        }
        // Short hexadecimal literals are 16-bit or 32-bit signed values ("&HFFFF" = -1).
        if (base == 16 && digits <= 4) return static_cast<int16_t>(static_cast<uint16_t>(acc));
        // The digit count, leading zeros included, picks the width: "&H8000" is -32768, but
        // "&H08000" has five digits and is 32768.
        if (base == 16 && digits <= 8) return static_cast<int32_t>(static_cast<uint32_t>(acc));
        return static_cast<double>(acc);
    }

    std::string num;
    if (at(i) == u'+' || at(i) == u'-') num += static_cast<char>(at(i++));
    bool digits = false;
    while (at(i) >= u'0' && at(i) <= u'9') {
        num += static_cast<char>(at(i++));
        digits = true;
    }
    if (at(i) == u'.') {
        num += '.';
        ++i;
        while (at(i) >= u'0' && at(i) <= u'9') {
            num += static_cast<char>(at(i++));
            digits = true;
        }
    }
    if (!digits) return 0;
    // D marks an exponent just as E does and is rewritten to e for from_chars. The exponent is
    // taken only if a digit follows, so "12e+" still reads as 12.
    if (at(i) == u'e' || at(i) == u'E' || at(i) == u'd' || at(i) == u'D') {
        qsizetype j = i + 1;
        std::string ex = "e";
        if (at(j) == u'+' || at(j) == u'-') ex += static_cast<char>(at(j++));
        if (at(j) >= u'0' && at(j) <= u'9') {
            while (at(j) >= u'0' && at(j) <= u'9') ex += static_cast<char>(at(j++));
            num += ex;
        }
    }
    const char* first = num.c_str();
    // from_chars accepts a leading minus but no plus.
    if (*first == '+') ++first;
    double v = 0;
    const auto res = std::from_chars(first, num.c_str() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large saturates, too small is zero; never infinity.
        const bool neg = num[0] == '-';
        const auto e = num.find('e');
        const bool tiny = e != std::string::npos && num[e + 1] == '-';
        if (tiny) return 0;
        return neg ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (res.ec != std::errc()) return 0;
    return v;
}

// floor makes the tie rule work for negatives too: -2.5 gives f = -3 and diff 0.5, and as -3 is
// odd the result is -2. 2.5 becomes 2 and 3.5 becomes 4.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double f = std::floor(value);
    const double diff = value - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int16_t CInt(double value) {
    return saturate<int16_t>(RoundHalfEven(value));
}
int32_t CLng(double value) {
    return saturate<int32_t>(RoundHalfEven(value));
}

double Int(double value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}

int32_t IntDiv(double a, double b) {
    const int64_t x = roundedLong(a);
    const int64_t y = roundedLong(b);
    if (y == 0) return 0;
    return clampToLong(x / y);
}

int32_t Mod(double a, double b) {
    const int64_t x = roundedLong(a);
    const int64_t y = roundedLong(b);
    // Every integer is divisible by -1, so the remainder is 0 without a division.
    if (y == 0 || y == -1) return 0;
    return clampToLong(x % y);
}

QString Left(const QString& s, int n) {
    // QString::left returns the whole text for a negative count, so such counts are answered here;
    // Right needs the same guard.
    if (n <= 0) return QString();
    return s.left(n);
}

QString Right(const QString& s, int n) {
    if (n <= 0) return QString();
    return s.right(n);
}

QString Mid(const QString& s, int start, int length) {
    // Moving the start does not shorten the length: Mid("abcdef", 0, 3) is "abc".
    if (start < 1) start = 1;
    if (start > s.size()) return QString();
    if (length < 0) return s.mid(start - 1);
    return s.mid(start - 1, length);
}

int InStr(const QString& haystack, const QString& needle, int start) {
    if (start < 1) start = 1;
    // Tested before the empty needle, so an empty haystack gives 0 even then. InStr("banana",
    // "an", 3) searches from index 2 and returns 4.
    if (start > haystack.size()) return 0;
    if (needle.isEmpty()) return start;
    const qsizetype pos = haystack.indexOf(needle, start - 1);
    return pos < 0 ? 0 : static_cast<int>(pos + 1);
}

QString Space(int n) {
    return n <= 0 ? QString() : QString(n, u' ');
}
QString StringOf(int n, QChar c) {
    return n <= 0 ? QString() : QString(n, c);
}

QChar Chr(int code) {
    if (code < 0 || code > 255) return QChar();
    const QString s = fromCp1252(QByteArray(1, static_cast<char>(code)));
    return s.at(0);
}

int Asc(const QString& s) {
    if (s.isEmpty()) return 0;
    // A surrogate pair is converted as a whole, not half of it. The cast to unsigned char keeps
    // codes above 127 positive.
    const QByteArray b = toCp1252(s.left(s.at(0).isHighSurrogate() ? 2 : 1));
    return b.isEmpty() ? 0 : static_cast<unsigned char>(b.at(0));
}

QString LSet(const QString& s, int n) {
    if (n <= 0) return QString();
    return s.size() >= n ? s.left(n) : s + QString(n - s.size(), u' ');
}

QString RSet(const QString& s, int n) {
    if (n <= 0) return QString();
    // Too long a text is cut on the right here too: RSet("12345", 3) is "123".
    return s.size() >= n ? s.left(n) : QString(n - s.size(), u' ') + s;
}

}  // namespace numaris::rt
