/*
 * Turns numbers, money, texts and dates into text by pattern, with a decimal comma and dots
 * between thousands. A number becomes a string of decimal digits first, so scaling and rounding
 * work on digits and add no binary error; formatNumber then picks the pattern section and
 * formatSection fills it. The number and text forms of Format hand over to each other: numbers go
 * to the text form only when the pattern has an unquoted "@" or "&", texts to the number form only
 * when it has neither, so the two cannot loop. Dates take a separate path and share nothing with
 * the rest.
 */
#include "runtime/format.h"

#include <QDateTime>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace numaris::rt {

namespace {

// Fixed here, so the output does not change with the locale of the machine.
constexpr char16_t kDecimalSep = u',';
constexpr char16_t kThousandsSep = u'.';

// A non-negative decimal number as digit strings.
struct Decimal {
    std::string intPart;   // no leading zeros; "" for zero
    std::string fracPart;  // any length
};

// Zero ends up as the empty string. formatSection takes the length of intPart as the number of
// digits to place, so a leading zero left in would use up a placeholder.
void stripLeadingZeros(std::string& s) {
    size_t k = 0;
    while (k < s.size() && s[k] == '0') ++k;
    s.erase(0, k);
}

bool isZero(const Decimal& d) {
    return d.intPart.find_first_not_of('0') == std::string::npos &&
           d.fracPart.find_first_not_of('0') == std::string::npos;
}

// |v| with 15 significant digits, the precision a Double is shown with.
Decimal decimalOf(double v) {
    Decimal d;
    // NaN is shown as 0 and an infinity as the largest finite double; to_chars would otherwise
    // give letters that the digit code below cannot take apart.
    if (!std::isfinite(v)) v = std::isnan(v) ? 0.0 : std::numeric_limits<double>::max();
    v = std::fabs(v);
    if (v == 0) return d;
    char buf[64];
    // One digit before the point and 14 after it make the 15; the sum 0.1 + 0.2 thus comes out as
    // 0.3.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    // Leaves out the point at index 1, so mant is 15 bare digits.
    const std::string mant = s.substr(0, 1) + s.substr(2, e - 2);
    const int exp10 = std::stoi(s.substr(e + 1));
    const int intDigits = exp10 + 1;
    // The exponent places the point. 1234.5 is "1.2345...e+03", so four digits go to intPart; 0.05
    // has exponent -2, so intDigits is -1 and one zero goes before the digits of fracPart.
    if (intDigits <= 0) {
        d.fracPart = std::string(static_cast<size_t>(-intDigits), '0') + mant;
    } else if (static_cast<size_t>(intDigits) >= mant.size()) {
        d.intPart = mant + std::string(static_cast<size_t>(intDigits) - mant.size(), '0');
    } else {
        d.intPart = mant.substr(0, static_cast<size_t>(intDigits));
        d.fracPart = mant.substr(static_cast<size_t>(intDigits));
    }
    stripLeadingZeros(d.intPart);
    return d;
}

Decimal decimalOf(Currency c) {
    // Negated as unsigned, because the smallest int64_t has no positive counterpart.
    const uint64_t a = c.raw < 0 ? uint64_t(0) - static_cast<uint64_t>(c.raw) : static_cast<uint64_t>(c.raw);
    std::string s = std::to_string(a);
    // Ensures one digit before the four decimals: raw 5 becomes "00005", which splits into "0" and
    // "0005".
    if (s.size() < 5) s.insert(0, 5 - s.size(), '0');
    Decimal d{s.substr(0, s.size() - 4), s.substr(s.size() - 4)};
    stripLeadingZeros(d.intPart);
    return d;
}

// Moves the decimal point: shift > 0 multiplies by 10^shift, < 0 divides.
void shiftPoint(Decimal& d, int shift) {
    std::string all = d.intPart + d.fracPart;
    // 0.125 shifted by 2 has its point after "12", leaving "5" as the fraction. 5 shifted by -3
    // gives point -2, so two zeros go in front and the fraction is "005".
    int point = static_cast<int>(d.intPart.size()) + shift;
    if (point < 0) {
        all.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<size_t>(point) > all.size()) all.append(static_cast<size_t>(point) - all.size(), '0');
    d.intPart = all.substr(0, static_cast<size_t>(point));
    d.fracPart = all.substr(static_cast<size_t>(point));
    stripLeadingZeros(d.intPart);
}

// Rounds half away from zero to `places` decimals.
void roundTo(Decimal& d, int places) {
    const auto p = static_cast<size_t>(places);
    if (d.fracPart.size() <= p) return;
    // The first dropped digit decides alone, since these are decimal digits: 1.005 to two places
    // gives 1.01, though the nearest double lies slightly below 1.005.
    const bool up = d.fracPart[p] >= '5';
    std::string all = d.intPart + d.fracPart.substr(0, p);
    if (up) {
        size_t k = all.size();
        bool carry = true;
        while (carry && k > 0) {
            --k;
            if (all[k] == '9') {
                all[k] = '0';
            } else {
                ++all[k];
                carry = false;
            }
        }
        // The carry ran through every digit: 9.995 to two places turns "999" into "000" and then
        // "1000", read as 10.00. It also turns 0.5 into 1 when no digit is kept.
        if (carry) all.insert(all.begin(), '1');
    }
    d.intPart = all.substr(0, all.size() - p);
    d.fracPart = all.substr(all.size() - p);
    stripLeadingZeros(d.intPart);
}

std::vector<QString> splitSections(const QString& pattern) {
    // Starts with one section, so sections[0] exists for any pattern.
    std::vector<QString> out(1);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Quotes and backslashes stay in the section text because tokenize interprets them later;
        // here they only keep a ";" from splitting.
        if (c == u'"') quoted = !quoted;
        if (c == u'\\' && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern.at(++i);
            continue;
        }
        if (c == u';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// Digit0 demands a digit, DigitHash shows one only where the number has it; surplus integer digits
// are never cut.
enum class Kind { Digit0, DigitHash, Point, Comma, Percent, Literal };
struct Token {
    Kind kind;
    QString text;  // for literals
};

std::vector<Token> tokenize(const QString& section) {
    std::vector<Token> t;
    bool seenPoint = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'\\') {
            if (i + 1 < section.size()) t.push_back({Kind::Literal, QString(section.at(++i))});
        } else if (c == u'"') {
            QString lit;
            while (++i < section.size() && section.at(i) != u'"') lit += section.at(i);
            t.push_back({Kind::Literal, lit});
        } else if (c == u'0') {
            t.push_back({Kind::Digit0, {}});
        } else if (c == u'#') {
            t.push_back({Kind::DigitHash, {}});
        } else if (c == u'.' && !seenPoint) {
            // Only the first point separates the decimals; a later one becomes a literal.
            seenPoint = true;
            t.push_back({Kind::Point, {}});
        } else if (c == u',') {
            t.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            t.push_back({Kind::Percent, {}});
        } else {
            t.push_back({Kind::Literal, QString(c)});
        }
    }
    return t;
}

bool isDigit(Kind k) {
    return k == Kind::Digit0 || k == Kind::DigitHash;
}

// The plain form (no pattern): shortest text, German decimal separator, no leading blank.
QString generalNumber(bool negative, Decimal d) {
    std::string f = d.fracPart;
    while (!f.empty() && f.back() == '0') f.pop_back();
    // An empty integer part prints as "0", so 0.5 gives "0,5".
    QString out = QString::fromLatin1(d.intPart.empty() ? "0" : d.intPart.c_str());
    if (!f.empty()) out += QChar(kDecimalSep) + QString::fromLatin1(f.c_str());
    if (negative && !(d.intPart.empty() && f.empty())) out.prepend(u'-');
    return out;
}

// Works in three passes: find the point and the digit placeholders, count what they demand, then
// scale and round the number and write the tokens out in order. d must be the absolute value, as
// the sign comes only from negative.
QString formatSection(bool negative, Decimal d, const QString& section) {
    const std::vector<Token> tokens = tokenize(section);
    size_t pointAt = tokens.size();
    size_t firstDigit = tokens.size();
    size_t lastDigit = 0;
    bool anyDigit = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Point && pointAt == tokens.size()) pointAt = i;
        if (isDigit(tokens[i].kind)) {
            if (!anyDigit) firstDigit = i;
            lastDigit = i;
            anyDigit = true;
        }
    }
    if (!anyDigit && pointAt == tokens.size()) {
        // Only literals: the literal text stands for the number.
        QString out;
        // The number's sign is dropped as well, so a quoted dash used as the zero section prints
        // just that dash.
        for (const Token& t : tokens) out += t.text;
        return out;
    }

    // "#,##0.00" yields intSlots 4, minInt 1, fracSlots 2, minFrac 2 and grouping.
    int intSlots = 0, minInt = 0, fracSlots = 0, minFrac = 0, scale = 0, percent = 0;
    bool grouping = false;
    bool seenZero = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Kind k = tokens[i].kind;
        if (k == Kind::Percent) ++percent;
        if (i < pointAt) {
            if (isDigit(k)) {
                ++intSlots;
                if (k == Kind::Digit0) seenZero = true;
                // From the first 0 on, each further integer placeholder demands a digit, a "#"
                // included: "0##" shows 5 as "005".
                if (seenZero) ++minInt;
            } else if (k == Kind::Comma) {
                // Grouping when a digit placeholder follows before the point, else scaling by 1000.
                bool digitFollows = false;
                for (size_t j = i + 1; j < pointAt; ++j) {
                    if (isDigit(tokens[j].kind)) {
                        digitFollows = true;
                        break;
                    }
                    if (tokens[j].kind != Kind::Comma) break;
                }
                // The comma in "#,##0" groups; the last one in "#,##0," divides, so 1234567 prints
                // as "1.235". A comma before the first digit placeholder does neither.
                if (digitFollows && intSlots > 0)
                    grouping = true;
                else if (!digitFollows && intSlots > 0)
                    ++scale;
            }
        } else if (i > pointAt && isDigit(k)) {
            ++fracSlots;
            // The last 0 sets the minimum, so "0.#0" demands two decimals while "0.0#" demands
            // one.
            if (k == Kind::Digit0) minFrac = fracSlots;
        }
    }

    // Scaling has to come before rounding: 0.125 under "0%" becomes 12.5 and then 13, where
    // rounding first would give 0.
    shiftPoint(d, 2 * percent - 3 * scale);
    roundTo(d, fracSlots);
    // Tested after rounding, so that -0.004 under "0.00" prints "0,00" without a minus.
    if (isZero(d)) negative = false;

    std::string intDigits = d.intPart;
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<size_t>(minInt) - intDigits.size(), '0');
    std::string frac = d.fracPart;
    // roundTo leaves a shorter fraction as it is, so it is padded here and then trimmed back to
    // minFrac: 1.5 under "0.00#" goes from "500" to "50".
    frac.resize(static_cast<size_t>(fracSlots), '0');
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0') frac.pop_back();

    // Integer digits fill the placeholders from the right; surplus digits go to the leftmost one.
    const int totalInt = static_cast<int>(intDigits.size());
    // Separators follow the count of digits still to come, not the place of the comma in the
    // pattern.
    auto groupedDigits = [&](int from, int count) {
        QString s;
        for (int k = from; k < from + count; ++k) {
            s += QChar(char16_t(intDigits[static_cast<size_t>(k)]));
            const int fromRight = totalInt - 1 - k;
            if (grouping && fromRight > 0 && fromRight % 3 == 0) s += QChar(kThousandsSep);
        }
        return s;
    };

    QString out;
    if (negative) out += u'-';
    int slotIndex = 0;  // integer placeholders seen so far
    int nextDigit = 0;  // next integer digit to emit
    bool emittedInt = false;
    int fracIndex = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (i < pointAt && isDigit(t.kind)) {
            const int slotsLeftIncl = intSlots - slotIndex;  // this and the following slotCount
            int count = 0;
            // With 1234567 under "#,##0.00" the first of four slots takes 7 - 3 = 4 digits and
            // writes "1.234.", and the others take one each: "1.234.567,50". With 12 the first two
            // slots write nothing and the last two write "1" and "2".
            if (slotIndex == 0)
                count = std::max(0, totalInt - (intSlots - 1));
            else if (totalInt - nextDigit >= slotsLeftIncl)
                count = 1;
            if (count > 0) {
                out += groupedDigits(nextDigit, count);
                nextDigit += count;
                emittedInt = true;
            }
            ++slotIndex;
        } else if (t.kind == Kind::Point && i == pointAt) {
            // Written even when no decimals follow: 5 under "0.#" gives "5,".
            out += QChar(kDecimalSep);
        } else if (i > pointAt && isDigit(t.kind)) {
            if (fracIndex < static_cast<int>(frac.size()))
                out += QChar(char16_t(frac[static_cast<size_t>(fracIndex)]));
            ++fracIndex;
        } else if (t.kind == Kind::Literal || t.kind == Kind::Percent) {
            // A literal between integer placeholders appears only once a digit stands before it:
            // 12 under "##-##" prints "12", without the hyphen. Literals before the first or after
            // the last placeholder are kept.
            const bool insideInt = i > firstDigit && i < pointAt && i < lastDigit;
            if (!insideInt || emittedInt) out += t.kind == Kind::Percent ? QString(u'%') : t.text;
        } else if (t.kind == Kind::Point) {
            out += u'.';
        }
    }
    return out;
}

bool hasTextPlaceholder(const QString& pattern) {
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\')
            ++i;
        else if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'@' || c == u'&'))
            return true;
    }
    return false;
}

QString formatNumber(bool negative, const Decimal& d, const QString& pattern) {
    // An empty pattern must leave here, as formatSection would find no placeholder and return an
    // empty text.
    if (pattern.isEmpty()) return generalNumber(negative, d);
    // A text pattern takes the number in its plain form.
    if (hasTextPlaceholder(pattern)) return Format(generalNumber(negative, d), pattern);
    const std::vector<QString> sections = splitSections(pattern);
    // Zero is tested before rounding, so 0.001 under "0.00;-0.00;frei" keeps the first section and
    // prints "0,00". An empty third section falls back to the others.
    if (sections.size() >= 3 && isZero(d) && !sections[2].isEmpty())
        return formatSection(false, d, sections[2]);
    // The second section receives no automatic minus; it has to carry its own sign or brackets.
    if (negative && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(false, d, sections[1]);
    return formatSection(negative, d, sections[0]);
}

// A text that is a number as a whole (blanks around it allowed), with "." as the decimal point.
bool parseNumber(const QString& text, double* out) {
    const std::string s = text.trimmed().toStdString();
    if (s.empty()) return false;
    const char* first = s.c_str();
    // from_chars does not accept a leading plus.
    if (*first == '+') ++first;
    // The whole text must be used up: "1,5" stops at the comma and so stays a text.
    const auto res = std::from_chars(first, s.c_str() + s.size(), *out);
    return res.ec == std::errc() && res.ptr == s.c_str() + s.size() && std::isfinite(*out);
}

}  // namespace

QString Format(double value, const QString& pattern) {
    return formatNumber(std::signbit(value) && !std::isnan(value), decimalOf(value), pattern);
}

QString Format(Currency value, const QString& pattern) {
    return formatNumber(value.raw < 0, decimalOf(value), pattern);
}

QString Format(const QString& text, const QString& pattern) {
    int slotCount = 0;
    bool leftToRight = false;
    int caseMode = 0;  // 1 lower, 2 upper
    for (const QChar c : pattern) {
        if (c == u'@' || c == u'&')
            ++slotCount;
        else if (c == u'!')
            leftToRight = true;
        else if (c == u'<')
            caseMode = 1;
        else if (c == u'>')
            caseMode = 2;
    }
    // Without a placeholder a numeric text is formatted as a number, so "12" under "0.00" gives
    // "12,00"; other texts come back unchanged and the pattern's own characters are not added.
    if (slotCount == 0) {
        double v = 0;
        if (!pattern.isEmpty() && parseNumber(text, &v)) return Format(v, pattern);
        return text;
    }
    const QString src = caseMode == 1 ? text.toLower() : caseMode == 2 ? text.toUpper() : text;
    const qsizetype n = src.size();
    // Surplus characters are not cut off; they all go to one edge slot, the first when
    // right-aligned and the last with "!".
    const qsizetype extra = n > slotCount ? n - slotCount : 0;

    // Which character goes to slot k (0-based from the left): right-aligned unless "!".
    auto slotText = [&](int k) -> QString {
        if (leftToRight) {
            if (k == slotCount - 1 && extra > 0) return src.mid(k);
            return k < n ? QString(src.at(k)) : QString();
        }
        const qsizetype fromRight = slotCount - 1 - k;  // 0 = last slot
        // "ab" under "@@@@" gives -2 and -1 for the first two slots, which stay empty, then 0 and
        // 1 for the letters.
        const qsizetype idx = n - 1 - fromRight;
        // "abcde" under "@@@" puts "abc" into the first slot, then "d" and "e" into the others.
        if (k == 0 && extra > 0) return src.left(extra + 1);
        return idx >= 0 ? QString(src.at(idx)) : QString();
    };

    QString out;
    int k = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'@' || c == u'&') {
            QString s = slotText(k++);
            // An empty "@" slot holds its place with a blank; an empty "&" slot disappears.
            if (s.isEmpty() && c == u'@') s = QStringLiteral(" ");
            out += s;
        } else if (c == u'!' || c == u'<' || c == u'>') {
            continue;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern.at(++i);
        } else {
            out += c;
        }
    }
    return out;
}

QString FormatDateTime(const QDateTime& when, const QString& pattern) {
    if (!when.isValid()) return QString();
    const QDate d = when.date();
    const QTime t = when.time();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    QString out;
    // Decides whether "m" means month or minute. Separators leave it set, so in "hh:mm" the "m"
    // after the colon is still the minute, while in "dd.mm.yyyy" it is the month.
    bool lastWasHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const char16_t lc = c.toLower().unicode();
        // A run of the same letter, in either case, forms one field. Lengths above two add nothing
        // for days or months, so "dddd" gives the two-digit day and not a name.
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == QChar(lc)) ++run;
        switch (lc) {
            case u'd':
                out += run >= 2 ? two(d.day()) : QString::number(d.day());
                lastWasHour = false;
                break;
            case u'm':
                if (lastWasHour)
                    out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
                else
                    out += run >= 2 ? two(d.month()) : QString::number(d.month());
                lastWasHour = false;
                break;
            case u'y':
                if (run >= 4)
                    out += QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0'));
                else
                    out += two(((d.year() % 100) + 100) % 100);
                lastWasHour = false;
                break;
            case u'h':
                out += run >= 2 ? two(t.hour()) : QString::number(t.hour());
                lastWasHour = true;
                break;
            case u'n':
                out += run >= 2 ? two(t.minute()) : QString::number(t.minute());
                lastWasHour = false;
                break;
            case u's':
                out += run >= 2 ? two(t.second()) : QString::number(t.second());
                lastWasHour = false;
                break;
            case u'/':
                // The date separator of the German settings.
                out += QString(run, u'.');
                break;
            default:
                out += QString(run, c);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace numaris::rt
