// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace talvex {

// A non-negative integer of any size, with just the operations that exact
// rounding of sums, quotients and decimal numbers needs. Plain schoolbook
// arithmetic on 32-bit limbs: the numbers met stay below a few thousand limbs.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool isZero() const { return limbs_.empty(); }
    // The number of significant bits; 0 for zero.
    std::int64_t bitLength() const;
    // The low 64 bits.
    std::uint64_t low64() const;

    // this = this * factor + addend.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    // this *= 10^exponent.
    void multiplyByPowerOfTen(std::int64_t exponent);
    // this /= divisor (not 0); returns the remainder.
    std::uint32_t divide(std::uint32_t divisor);
    void shiftLeft(std::int64_t bits);
    void shiftRightByOne();
    void add(const BigUnsigned& other);
    // this -= other; other must not exceed this.
    void subtract(const BigUnsigned& other);

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

private:
    void trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

} // namespace talvex
