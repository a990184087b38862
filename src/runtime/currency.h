#pragma once
// Money: a 64-bit integer of ten-thousandths (four decimals), as the Currency type.
#include <QString>
#include <compare>
#include <cstdint>
#include <iosfwd>

namespace numaris::rt {

struct Currency {
    int64_t raw = 0;  // value x 10,000

    static constexpr Currency fromRaw(int64_t r) { return Currency{r}; }
    // Rounds half to even to four decimals.
    static Currency fromDouble(double v);
    static constexpr Currency fromInt(int64_t v) { return Currency{v * 10000}; }
    // Cents (x 100) as stored in records.
    static constexpr Currency fromCents(int64_t c) { return Currency{c * 100}; }
    // A stored integer that holds the value x `perUnit` (100 for cents, 1,000 for thousandths, ...),
    // rounded half to even to four decimals. `perUnit` must be above 0; 0 or less gives 0.
    static Currency fromScaled(int64_t stored, int64_t perUnit);
    double toDouble() const { return static_cast<double>(raw) / 10000.0; }
    // The value x `perUnit` rounded half to even, for a record field of that unit; saturates at the
    // range of int64_t. `perUnit` must be above 0; 0 or less gives 0.
    int64_t toScaled(int64_t perUnit) const;
    // Rounded half to even to whole cents.
    int64_t toCents() const { return toScaled(100); }

    friend constexpr Currency operator+(Currency a, Currency b) { return {a.raw + b.raw}; }
    friend constexpr Currency operator-(Currency a, Currency b) { return {a.raw - b.raw}; }
    friend constexpr Currency operator-(Currency a) { return {-a.raw}; }
    friend Currency operator*(Currency a, double f) { return fromDouble(a.toDouble() * f); }
    friend constexpr Currency operator*(Currency a, int64_t f) { return {a.raw * f}; }
    friend constexpr Currency operator*(int64_t f, Currency a) { return {a.raw * f}; }
    // Rounded half to even to four decimals; a divisor of 0 gives 0.
    friend Currency operator/(Currency a, int64_t d);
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

// "1.2500", "-0.0625": the value with four decimals (diagnostics and test failure texts).
std::ostream& operator<<(std::ostream& os, Currency c);

}  // namespace numaris::rt
