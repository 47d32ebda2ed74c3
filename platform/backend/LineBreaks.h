#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace backend {

// How many characters of the text, from its start, fit in the width.
using Fitting = std::function<std::size_t(std::string_view text, int width)>;

// A line of a broken text: all of its bytes; those that are drawn, without the spaces and the newline that it ends
// with; and those by which it is centred, without the newline alone.
struct BrokenLine {
    std::string_view text;
    std::string_view shown;
    std::string_view centred;
};

// Breaks the text after newlines and, where the width is not 0, so that each line holds no more characters than fit:
// after the last space, tab or newline among them, or after as many as fit, and one at least. So the system font's own
// wrapping breaks, and so every text breaks, whichever fonts draw it. Nothing for an empty text.
std::vector<BrokenLine> brokenLines(std::string_view text, int width, const Fitting& fitting);

// How many characters of the text fit in the width, by the widths of its starts, as far as the end of its first line:
// the most whose start fits, where a longer start is no narrower.
std::size_t fittingByWidth(std::string_view text, int width, const std::function<int(std::string_view)>& widthOf);

}  // namespace backend
