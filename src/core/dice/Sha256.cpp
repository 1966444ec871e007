// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/Sha256.h"

#include <cstddef>

namespace talvex {
namespace {

// The first 32 bits of the fractional parts of the cube roots of the first 64
// primes (FIPS 180-4, 4.2.2).
constexpr std::array<std::uint32_t, 64> kRound{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The first 32 bits of the fractional parts of the square roots of the first
// 8 primes (FIPS 180-4, 5.3.3).
constexpr std::array<std::uint32_t, 8> kInitial{
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::size_t kBlock = 64;

// Rotates right; n must be 1 to 31, because n = 0 would shift by 32, which is undefined for a
// 32-bit value. The calls below use 2 to 25.
constexpr std::uint32_t Rotr(std::uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

using State = std::array<std::uint32_t, 8>;

// One block of 64 bytes into the state (FIPS 180-4, 6.2.2).
void Compress(State& h, const unsigned char* block)
{
    std::array<std::uint32_t, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        // Reads the word big-endian by shifts, so the result does not depend on the machine's byte
        // order.
        w[t] = static_cast<std::uint32_t>(block[4 * t]) << 24 | static_cast<std::uint32_t>(block[4 * t + 1]) << 16
               | static_cast<std::uint32_t>(block[4 * t + 2]) << 8 | static_cast<std::uint32_t>(block[4 * t + 3]);
    }
    // Stretches the 16 words of the block to 64. Each new word needs those 2, 7, 15 and 16 places
    // back, so t must rise: w[16] is made from w[14], w[9], w[1] and w[0].
    for (std::size_t t = 16; t < 64; ++t) {
        const std::uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    // The rounds work on copies, because the old state is added back at the end. The eighth
    // variable is k, as h already names the state.
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
        // Bit by bit, e selects: a 1 takes the bit of f, a 0 the bit of g.
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = k + sum1 + choice + kRound[t] + w[t];
        const std::uint32_t sum0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = sum0 + majority;
        // The variables move along by one from the last to the first, so each is read before it is
        // overwritten; e must take d + t1 before d changes. t1 and t2 already hold sums of the old
        // values.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Unsigned addition wraps modulo 2^32, as the algorithm requires.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

} // namespace

Sha256Digest Sha256(std::string_view message)
{
    State h = kInitial;
    // Plain char may be signed, and a byte of 0x80 or more would then widen with its sign and
    // spoil the words.
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    // The length rounded down to full blocks: 130 bytes give 128 here and leave a rest of 2.
    const std::size_t whole = message.size() / kBlock * kBlock;
    for (std::size_t at = 0; at < whole; at += kBlock)
        Compress(h, bytes + at);

    // The rest, a one bit, zeros, and the length in bits as 64 bits big-endian
    // (5.1.1): one block, or two where fewer than 9 bytes are left in the first.
    std::array<unsigned char, 2 * kBlock> tail{};
    const std::size_t rest = message.size() - whole;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = bytes[whole + i];
    tail[rest] = 0x80;
    // The 9 is the 0x80 byte plus eight bytes of length. A rest of 55 just fits one block (64), a
    // rest of 56 needs two, and an empty message still gets one.
    const std::size_t tailSize = rest + 9 <= kBlock ? kBlock : 2 * kBlock;
    // Widened before the multiplication, so a 32-bit size_t cannot wrap.
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    // Fills the length from the last byte backwards, lowest bits first: 12 bytes are 96 bits, so
    // the last byte is 0x60 and the other seven are 0.
    for (std::size_t i = 0; i < 8; ++i)
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += kBlock)
        Compress(h, tail.data() + at);

    Sha256Digest digest{};
    // Writes each state word with its high byte first, by shifts of 24, 16, 8 and 0.
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<std::uint8_t>(h[i] >> (24 - 8 * j));
    }
    return digest;
}

std::string HexDigest(const Sha256Digest& digest)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0f];
    }
    return hex;
}

} // namespace talvex
