// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/DiceFairness.h"

#include "core/errors/InternalError.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace talvex {
namespace {

// Measures how far six face counts stray from equal shares and turns that into report facts.
// JudgeDiceFairness sums the squared differences into a chi-square statistic and passes it to
// ChiSquareTail5 for the chance; StatsChances formats both and picks a sentence. With no dice
// counted the statistic and chance keep their defaults, and the report holds just the total and a
// verdict.
std::string fixed(double value, int places)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

} // namespace

double ChiSquareTail5(double x)
{
    // Zero unevenness leaves the whole distribution above it, and a negative x would make the
    // square roots NaN.
    if (x <= 0)
        return 1;
    // Q(x; 5) = erfc(sqrt(x/2)) + sqrt(2x/pi) e^(-x/2) (1 + x/3).
    return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2) * (1 + x / 3);
}

DiceFairness JudgeDiceFairness(const FaceCounts& counts)
{
    DiceFairness fairness;
    double total = 0;
    for (const std::int64_t count : counts) {
        if (count < 0)
            ThrowOutOfDomain("JudgeDiceFairness", "count", count, 0, INT64_MAX);
        fairness.total += static_cast<std::uint64_t>(count);
        total += static_cast<double>(count);
    }
    // Without this return the shares below would be 0 / 0, and the statistic NaN.
    if (fairness.total == 0)
        return fairness;
    const double expected = total / 6;
    double sum = 0;
    for (const std::int64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        // Counts of 10, 10, 10, 10, 10 and 16 expect 11 each: five terms of 1/11 and one of 25/11
        // give about 2.73.
        sum += difference * difference / expected;
    }
    fairness.chiSquare = static_cast<double>(sum);
    fairness.pValue = ChiSquareTail5(fairness.chiSquare);
    return fairness;
}

ChanceReport StatsChances(const FaceCounts& counts)
{
    const DiceFairness fairness = JudgeDiceFairness(counts);
    ChanceRows section;
    section.exclusive = false;
    section.facts.push_back({"Dice rolled", std::to_string(fairness.total), {}});
    if (fairness.total == 0) {
        section.facts.push_back({"Verdict", "No dice rolled yet.", {}});
    } else {
        section.facts.push_back({"Chi-square (5 degrees of freedom)", fixed(fairness.chiSquare, 2), {}});
        const std::string percent = fixed(100 * fairness.pValue, 1) + "%";
        section.facts.push_back({"Fair dice give counts at least this uneven", percent, {}});
        std::string verdict;
        // The sample size comes first, so that a small chance from under 30 dice is not called
        // uneven. The limits then rise, so the first match is the strictest: 0.004 fails the 0.001
        // test and stops at 0.01.
        if (fairness.total < 30)
            verdict = "Too few dice to tell much yet.";
        else if (fairness.pValue < 0.001)
            verdict = "Far more uneven than fair dice would roll: under 1 time in 1000.";
        else if (fairness.pValue < 0.01)
            verdict = "Very uneven: fair dice do this less than 1 time in 100.";
        else if (fairness.pValue < 0.05)
            verdict = "Somewhat uneven: fair dice do this less than 1 time in 20.";
        else
            verdict = "As even as fair dice usually are.";
        section.facts.push_back({"Verdict", verdict, {}});
    }
    ChanceReport report;
    report.add("Fairness of the dice", std::move(section));
    return report;
}

} // namespace talvex
