// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace talvex {

// An exact rational number in lowest terms, denominator positive. Chances of
// dice are products of 1/6s and small counts, far inside 64 bits; any step
// whose exact value would not fit throws InternalError rather than wrapping.
class Fraction {
public:
    constexpr Fraction() = default;
    // n / d, reduced; d == 0 throws InternalError.
    Fraction(std::int64_t numerator, std::int64_t denominator = 1);

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    Fraction& operator+=(const Fraction& b) { return *this = *this + b; }
    Fraction& operator*=(const Fraction& b) { return *this = *this * b; }

    friend bool operator==(const Fraction&, const Fraction&) = default;
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

    double toDouble() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }

    // "n/d", always with its denominator: "1/6", "0/1", "1/1".
    std::string text() const;
    // A chance (0..1) as a percentage with one decimal, exact halves rounded
    // up: "16.7", "6.3" for 1/16, "100.0". Outside 0..1 throws InternalError.
    std::string percentText() const;
    // A non-negative value with two decimals, exact halves rounded up: "0.58".
    std::string decimalText() const;

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

} // namespace talvex
