/*
 * Turns measured times into table rows, each with its figure, its ratio and whether the goal was
 * met. The row functions compute a ratio, compare it unrounded with the limit and leave the
 * wording to text() and the printing to row().
 */
#include "Table.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

// Sorts its own copy. For four samples and a share of 0.5 the index is ceil(2) - 1 = 1, the lower
// of the middle two. Without samples the index wraps round and at() throws.
Seconds percentile(std::vector<Seconds> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

Seconds median(std::vector<Seconds> samples) {
    return percentile(std::move(samples), 0.5);
}

namespace table {

void row(const std::string& what, const std::string& figure, const std::string& ratio, const std::string& goal,
         bool met) {
    // std::endl flushes, so the rows so far survive if a later benchmark crashes.
    std::cout << "| " << what << " | " << figure << " | " << ratio << " | " << goal << " | "
              << (met ? "met" : "**missed**") << " |" << std::endl;
}

void note(const std::string& what, const std::string& figure, const std::string& ratio) {
    std::cout << "| " << what << " | " << figure << " | " << ratio << " | | |" << std::endl;
}

void against(const std::string& what, Seconds ours, const std::string& rival, Seconds theirs, double mostTimes) {
    const double times = ours / theirs;
    row(what, text(ours), text(times) + " × " + rival + " (" + text(theirs) + ")", "≤ " + text(mostTimes) + " ×",
        times <= mostTimes);
}

void frames(const std::string& what, Seconds time, double mostFrames) {
    const double count = time / kFrameBudget;
    row(what, text(time), text(count) + " frames", "≤ " + text(mostFrames), count <= mostFrames);
}

void shareOfFrame(const std::string& what, Seconds time, double mostPercent) {
    const double percent = 100 * time / kFrameBudget;
    row(what, text(time), text(percent) + " % of a frame", "≤ " + text(mostPercent) + " %", percent <= mostPercent);
}

std::string text(double number) {
    std::ostringstream stream;
    // Three digits would turn 1234 into 1.23e+03. The limit is 999 rather than 1000 because 999.7
    // would already round up to 1e+03.
    stream << std::setprecision(std::abs(number) < 999 ? 3 : 4) << number;
    return stream.str();
}

std::string text(Seconds time) {
    return time.count() < 1e-3 ? text(time.count() * 1e6) + " µs" : text(time.count() * 1e3) + " ms";
}

}  // namespace table
