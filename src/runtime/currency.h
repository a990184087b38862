#pragma once
// Money: a 64-bit integer of ten-thousandths (four decimals), as the Currency type.
#include <QString>
#include <compare>
#include <cstdint>

namespace numaris::rt {

struct Currency {
    int64_t raw = 0;  // value x 10,000

    static constexpr Currency fromRaw(int64_t r) { return Currency{r}; }
    // Rounds half to even to four decimals.
    static Currency fromDouble(double v);
    static constexpr Currency fromInt(int64_t v) { return Currency{v * 10000}; }
    // Cents (x 100) and tenths (x 10) as stored in records.
    static constexpr Currency fromCents(int64_t c) { return Currency{c * 100}; }
    double toDouble() const { return static_cast<double>(raw) / 10000.0; }
    // Rounded half to even to whole cents.
    int64_t toCents() const;

    friend constexpr Currency operator+(Currency a, Currency b) { return {a.raw + b.raw}; }
    friend constexpr Currency operator-(Currency a, Currency b) { return {a.raw - b.raw}; }
    friend constexpr Currency operator-(Currency a) { return {-a.raw}; }
    friend Currency operator*(Currency a, double f) { return fromDouble(a.toDouble() * f); }
    friend constexpr Currency operator*(Currency a, int64_t f) { return {a.raw * f}; }
    Currency& operator+=(Currency o) {
        raw += o.raw;
        return *this;
    }
    Currency& operator-=(Currency o) {
        raw -= o.raw;
        return *this;
    }
    friend constexpr auto operator<=>(Currency, Currency) = default;
};

}  // namespace numaris::rt
