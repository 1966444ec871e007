// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The fuzz data read front to back as the inputs of one run. Every read
// succeeds: once the data is used up, bytes read as 0, so a short input is
// still a complete run with small values.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace talvex::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ == size_; }

    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    bool flag() { return (byte() & 1) != 0; }
    // A position 0..n-1 of a list of n entries (n >= 1).
    int pick(int n) { return byte() % n; }

    std::int32_t int32() { return static_cast<std::int32_t>(bits<std::uint32_t>()); }
    std::int64_t int64() { return static_cast<std::int64_t>(bits<std::uint64_t>()); }
    float floatBits() { return fromBits<float, std::uint32_t>(); }
    double doubleBits() { return fromBits<double, std::uint64_t>(); }

    // Everything not read yet, as text.
    std::string rest()
    {
        std::string text(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return text;
    }

private:
    // Little-endian, so the first byte is the lowest.
    template <typename Unsigned>
    Unsigned bits()
    {
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
            value |= static_cast<Unsigned>(byte()) << (8 * i);
        return value;
    }

    template <typename Real, typename Unsigned>
    Real fromBits()
    {
        const Unsigned raw = bits<Unsigned>();
        Real value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace talvex::fuzz
