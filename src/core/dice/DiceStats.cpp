// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/dice/DiceStats.h"

#include "core/errors/InternalError.h"

#include <cstdint>
#include <limits>

namespace talvex {
namespace {

// The next decimal digit of remainder / total (remainder < total): returns
// floor(10 * remainder / total) and leaves 10 * remainder mod total in
// `remainder`. Ten additions modulo total, each kept below total, so no
// intermediate value exceeds total whatever its size.
int nextDigit(std::uint64_t& remainder, std::uint64_t total)
{
    std::uint64_t sum = 0;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
        if (sum >= total - remainder) { // sum + remainder >= total
            sum -= total - remainder;
            ++digit;
        } else {
            sum += remainder;
        }
    }
    remainder = sum;
    return digit;
}

// count / total in tenths of a percent, exact halves rounded up: glibc's
// printf would round the tie 6.25 to even. Long division, so counts and
// totals of any size are exact.
std::uint64_t shareInTenths(std::uint64_t count, std::uint64_t total)
{
    if (total == 0)
        return 0;
    if (count == total)
        return 1000;
    std::uint64_t remainder = count;
    std::uint64_t tenths = 0;
    for (int i = 0; i < 3; ++i) // tens, units and tenths of the percentage
        tenths = tenths * 10 + static_cast<std::uint64_t>(nextDigit(remainder, total));
    const bool halfOrMore = remainder >= total - remainder;
    return halfOrMore ? tenths + 1 : tenths;
}

std::string share(std::uint64_t count, std::uint64_t total, const std::string& separator)
{
    const std::uint64_t tenths = shareInTenths(count, total);
    std::string text = std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
    while (text.size() < 3) // "%3.1f": at least three characters
        text.insert(0, 1, ' ');
    return text;
}

} // namespace

std::vector<std::string> DiceStatsLines(const FaceCounts& counts, const std::string& decimalSeparator)
{
    std::uint64_t total = 0;
    for (int face = 1; face <= 6; ++face) {
        const std::int64_t count = counts[static_cast<std::size_t>(face - 1)];
        if (count < 0)
            ThrowOutOfDomain("DiceStatsLines", "count", count, 0, std::numeric_limits<std::int64_t>::max());
        if (static_cast<std::uint64_t>(count) > std::numeric_limits<std::uint64_t>::max() - total)
            throw InternalError("DiceStatsLines: the total of the counts is beyond 2^64 - 1");
        total += static_cast<std::uint64_t>(count);
    }
    std::vector<std::string> lines;
    lines.reserve(7);
    for (int face = 1; face <= 6; ++face) {
        const auto count = static_cast<std::uint64_t>(counts[static_cast<std::size_t>(face - 1)]);
        lines.push_back(std::to_string(face) + " : " + std::to_string(count) + " : "
                        + share(count, total, decimalSeparator) + "%");
    }
    lines.push_back("Total Rolls : " + std::to_string(total));
    return lines;
}

} // namespace talvex
