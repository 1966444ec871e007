// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/numbers/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace talvex {

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // Zero stores no limb at all, the form isZero and the defaulted == depend on. The loop stops
    // once nothing is left, so the top limb is never 0: 2^32 becomes {0, 1}.
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

std::int64_t BigUnsigned::bitLength() const
{
    if (limbs_.empty())
        return 0;
    // Only the top limb can be partly filled, and it is not 0. For {0, 1} this gives 32 + 1 = 33.
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

std::uint64_t BigUnsigned::low64() const
{
    std::uint64_t value = 0;
    if (!limbs_.empty())
        value = limbs_[0];
    if (limbs_.size() > 1)
        value |= std::uint64_t{limbs_[1]} << 32;
    return value;
}

void BigUnsigned::multiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // This cannot overflow: the largest product plus the largest carry is (2^32 - 1)^2 + 2^32
        // - 1, which is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    // For zero the loop does not run, and the addend becomes the first limb here.
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves zero limbs behind, which must go.
    trim();
}

void BigUnsigned::multiplyByPowerOfTen(std::int64_t exponent)
{
    assert(exponent >= 0);
    // The largest power of ten that fits in 32 bits. An exponent of 20 takes two such steps and a
    // last one with 100.
    constexpr std::uint32_t kTenToNine = 1000000000;
    for (; exponent >= 9; exponent -= 9)
        multiplyAdd(kTenToNine, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    multiplyAdd(rest, 0);
}

std::uint32_t BigUnsigned::divide(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    // Long division from the top limb down. The remainder stays below the divisor, so each
    // quotient digit fits in 32 bits.
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = remainder << 32 | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

void BigUnsigned::shiftLeft(std::int64_t bits)
{
    assert(bits >= 0);
    // Zero must return here, since the insert below would give it zero limbs.
    if (limbs_.empty() || bits == 0)
        return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    // For a part of 0 the shift by 32 - part would be as wide as the limb, which is undefined.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = limb << part | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    // Whole limbs go in at the low end. Shifting 1 by 33 first makes {2}, then {0, 2}.
    limbs_.insert(limbs_.begin(), whole, 0);
}

void BigUnsigned::shiftRightByOne()
{
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Going upward, the next limb is still unshifted when its lowest bit is taken.
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
        limbs_[i] = limbs_[i] >> 1 | high;
    }
    trim();
}

void BigUnsigned::add(const BigUnsigned& other)
{
    if (limbs_.size() < other.limbs_.size())
        limbs_.resize(other.limbs_.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum = limbs_[i] + carry + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigUnsigned::subtract(const BigUnsigned& other)
{
    assert(*this >= other);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.limbs_.size() ? other.limbs_[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // Borrows 2^32 from the next limb. {0, 1} minus {1} gives 2^32 - 1 in the low limb and 0
        // above it, which trim removes.
        if (difference < 0)
            difference += std::int64_t{1} << 32;
        limbs_[i] = static_cast<std::uint32_t>(difference);
    }
    trim();
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
{
    // With no leading zero limbs, the number with more limbs is the larger one.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

void BigUnsigned::trim()
{
    // Restores the unique form of each value after operations that can clear top limbs; a result
    // of zero ends up empty.
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace talvex
