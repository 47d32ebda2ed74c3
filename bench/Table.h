#pragma once

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

inline constexpr Seconds kFrameBudget{1.0 / 60};

template <class Work>
Seconds timeOf(Work work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

// The smallest sample that this share of them does not exceed.
Seconds percentile(std::vector<Seconds> samples, double share);
Seconds median(std::vector<Seconds> samples);

// Each of these prints one row of the Markdown table that tools/bench gathers.
namespace table {

void row(const std::string& what, const std::string& figure, const std::string& ratio, const std::string& goal,
         bool met);
// A figure with no goal.
void note(const std::string& what, const std::string& figure, const std::string& ratio = "");

void against(const std::string& what, Seconds ours, const std::string& rival, Seconds theirs, double mostTimes);
void frames(const std::string& what, Seconds time, double mostFrames);
void shareOfFrame(const std::string& what, Seconds time, double mostPercent);

// Both to three digits.
std::string text(double number);
std::string text(Seconds time);

}  // namespace table
