#include "DiceStats.h"

#include <cstdint>
#include <numeric>

namespace talvex {
namespace {

// count / total in percent with one decimal, half up, from exact integers:
// glibc's printf would round the tie 6.25 to even.
std::string share(std::int64_t count, std::int64_t total, const std::string& separator)
{
    const std::int64_t tenths = total == 0 ? 0 : (count * 2000 + total) / (2 * total);
    std::string text = std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
    while (text.size() < 3) // "%3.1f": at least three characters
        text.insert(0, 1, ' ');
    return text;
}

} // namespace

std::vector<std::string> DiceStatsLines(const FaceCounts& counts, const std::string& decimalSeparator)
{
    const std::int64_t total = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    std::vector<std::string> lines;
    lines.reserve(7);
    for (int face = 1; face <= 6; ++face) {
        const std::int64_t count = counts[face - 1];
        lines.push_back(std::to_string(face) + " : " + std::to_string(count) + " : "
                        + share(count, total, decimalSeparator) + "%");
    }
    lines.push_back("Total Rolls : " + std::to_string(total));
    return lines;
}

} // namespace talvex
