// Random inputs from a fixed seed: nothing may crash, and simple invariants must hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <random>

#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"

using namespace numaris::rt;

namespace {

// Draws a length from 0 to maxLen inclusive, then that many characters. The alphabet must not be
// empty, because the upper bound of pick would then be -1, below its lower bound.
QString randomText(std::mt19937& rng, const QString& alphabet, int maxLen) {
    std::uniform_int_distribution<int> len(0, maxLen);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString s;
    // The length is drawn once, in the loop's initializer; counting down avoids drawing again at
    // each test.
    for (int i = len(rng); i > 0; --i) s += alphabet.at(pick(rng));
    return s;
}

// Half of the draws are special cases, a tenth each: NaN, infinity, huge values, values around
// zero and exact halves. The rest spread over magnitudes up to 1e30, which a single uniform range
// would hardly ever reach at the small end.
double randomDouble(std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exp(-30, 30);
    switch (kind(rng)) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            return (unit(rng) < 0 ? -1 : 1) * std::numeric_limits<double>::infinity();
        case 2:
            return unit(rng) * std::numeric_limits<double>::max();
        case 3:
            return unit(rng) * std::numeric_limits<double>::denorm_min() * 1000;
        case 4:
            return std::round(unit(rng) * 100000) / 2;  // many exact halves
        default:
            return unit(rng) * std::pow(10.0, exp(rng));
    }
}

}  // namespace

TEST(Fuzz, ValAndStr) {
    // The generator's sequence is fixed by the C++ standard but the distributions are not, so a
    // failure repeats exactly only with the same standard library.
    std::mt19937 rng(12345);
    // Digits, signs, exponent letters, the &H and &O prefixes and blanks make many texts that are
    // nearly numbers.
    const QString alphabet = QStringLiteral("0123456789+-.eEdD&HhOo ,abcfF\t\u00D6\u20AC");
    for (int i = 0; i < 5000; ++i) {
        const QString t = randomText(rng, alphabet, 24);
        const double v = Val(t);
        // An exponent such as in "9E999" goes beyond the range of double, and even then the result
        // must be finite.
        EXPECT_TRUE(std::isfinite(v)) << t.toStdString();
    }
    std::uniform_int_distribution<long long> ints(std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max());
    for (int i = 0; i < 3000; ++i) {
        const long long n = ints(rng);
        // Doubles hold 32-bit integers exactly, so this comparison needs no tolerance.
        EXPECT_EQ(Val(Str(n)), static_cast<double>(n));
        const double d = randomDouble(rng);
        const QString s = Str(d);
        ASSERT_FALSE(s.isEmpty());
        // A blank takes the place of the plus sign, and this must hold for NaN and infinity too.
        EXPECT_TRUE(s.at(0) == u' ' || s.at(0) == u'-');
        // The tolerance is relative, since the text need not carry every digit of the double: for
        // 1e12 it is 0.01.
        if (std::isfinite(d) && std::fabs(d) < 1e15 && std::fabs(d) > 1e-15) {
            EXPECT_NEAR(Val(s), d, std::fabs(d) * 1e-14) << s.toStdString();
        }
    }
}

TEST(Fuzz, ConversionsStayInRange) {
    std::mt19937 rng(777);
    for (int i = 0; i < 5000; ++i) {
        const double a = randomDouble(rng);
        const double b = randomDouble(rng);
        const int16_t ci = CInt(a);
        const int32_t cl = CLng(a);
        // Below 32000 the value fits both integer types, so the two conversions must agree. The
        // bound of 0.5 allows a tie to go either way.
        if (std::isfinite(a) && std::fabs(a) < 32000) {
            EXPECT_LE(std::fabs(ci - a), 0.5);
            EXPECT_EQ(cl, ci);
        }
        (void)IntDiv(a, b);
        const int32_t m = Mod(a, b);
        // The remainder is measured against the divisor rounded to an integer, as 2.6 would act as
        // 3. Zero has no remainder to bound, and the smallest int32_t is left out because std::abs
        // overflows on it.
        const int32_t divisor = CLng(b);
        if (divisor != 0 && divisor != std::numeric_limits<int32_t>::min()) {
            EXPECT_LT(std::abs(m), std::abs(divisor));
        }
        (void)Currency::fromDouble(a).toCents();
    }
}

TEST(Fuzz, FormatPatterns) {
    std::mt19937 rng(4711);
    const QString patternChars = QStringLiteral("0#,.;%@&!\\\"-() E");
    const QStringList fixedPatterns = {
        QStringLiteral("#,##0"),    QStringLiteral("#,##0.00"),
        QStringLiteral("00"),       QStringLiteral("#0"),
        QStringLiteral("###,###."), QStringLiteral("###,###.000"),
        QStringLiteral("0.0"),      QString(),
    };
    std::uniform_int_distribution<qsizetype> pickFixed(0, fixedPatterns.size() - 1);
    for (int i = 0; i < 4000; ++i) {
        const double v = randomDouble(rng);
        // Results for random patterns are dropped; these calls only have to return.
        const QString random = randomText(rng, patternChars, 12);
        (void)Format(v, random);
        (void)Format(Currency::fromDouble(v), random);
        (void)Format(QString::number(v), random);
        (void)Format(randomText(rng, QStringLiteral("ab 12"), 10), random);
        const QString fixed = fixedPatterns.at(pickFixed(rng));
        const QString out = Format(v, fixed);
        if (std::isfinite(v) && std::fabs(v) < 1e12 && fixed == QStringLiteral("#,##0")) {
            // Back to a number: drop the grouping dots; rounding is half away from zero.
            const double back = Val(QString(out).remove(u'.'));
            // For v = -1234.5 the text "-1.235" reads back as -1235, and floor(1234.5 + 0.5) with
            // the sign of v gives the same. A result of zero is compared as positive zero, because
            // the text carries no sign then.
            EXPECT_EQ(back, std::copysign(std::floor(std::fabs(v) + 0.5), back == 0 ? 1.0 : v))
                << v << " -> " << out.toStdString();
        }
    }
}

TEST(Fuzz, RecordFileGetWithOddLengths) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("F.DAT"));
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray content;
    for (int i = 0; i < 1001; ++i) content.append(static_cast<char>(byte(rng)));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(content), content.size());
    }
    std::uniform_int_distribution<int> lengths(1, 97);
    std::uniform_int_distribution<int64_t> records(-3, 1200);
    for (int i = 0; i < 3000; ++i) {
        const int len = lengths(rng);
        RecordFile f;
        ASSERT_TRUE(f.open(path, len, true));
        const int64_t n = records(rng);
        // The filler is not zero, so bytes that get() leaves untouched differ from the zero
        // padding expected past the end of the file.
        QByteArray buf(len, '\x55');
        const bool ok = f.get(n, buf.data());
        // Records count from 1. Reading beyond the end still succeeds and gives zeros.
        EXPECT_EQ(ok, n >= 1);
        if (!ok) continue;
        // With length 10, record 101 starts at offset 1000 and finds one byte, so nine zeros
        // follow; for record 102 mid() returns nothing and all ten are zeros.
        QByteArray want = content.mid((n - 1) * len, len);
        want.append(QByteArray(len - want.size(), '\0'));
        EXPECT_EQ(buf, want) << "length " << len << " record " << n;
        // A partial last record counts as one: 1001 bytes at length 10 make 101 records.
        EXPECT_EQ(f.recordCount(), (content.size() + len - 1) / len);
    }
}

TEST(Fuzz, CodePagesAndFixedFields) {
    std::mt19937 rng(2024);
    // The range ends below the surrogates, so each QChar is a whole character and must give
    // exactly one byte.
    std::uniform_int_distribution<int> code(0, 0x2FFF);
    std::uniform_int_distribution<int> width(0, 12);
    for (int i = 0; i < 3000; ++i) {
        QString s;
        for (int k = width(rng); k > 0; --k) s += QChar(char16_t(code(rng)));
        EXPECT_EQ(toCp1252(s).size(), s.size());
        EXPECT_EQ(toCp850(s).size(), s.size());
        // The first conversion may turn characters into question marks, so the round trip is
        // compared on bytes and not with s.
        EXPECT_EQ(toCp1252(fromCp1252(toCp1252(s))), toCp1252(s));
        char field[16];
        // At most 12, which fits the 16-byte field. It is drawn separately from the text length,
        // so padding, cutting and zero width all occur.
        const int w = width(rng);
        putFixedText(field, w, s);
        EXPECT_EQ(getFixedText(field, w).size(), w);
        EXPECT_LE(getTrimmedText(field, w).size(), w);
    }
}
