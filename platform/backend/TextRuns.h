#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace backend {

// How the shaper is to read a run: most scripts go left to right and need no word of their own.
enum class Script : std::uint8_t { Other, Hebrew, Arabic, Thai };

// Bytes [begin, end) of a text, all drawn by one font of a list.
struct TextRun {
    std::size_t font;
    std::size_t begin;
    std::size_t end;
    Script script;
};

// Whether a font of the list, by its place there, has a letter for the character.
using Provides = std::function<bool(std::size_t font, char32_t character)>;

// Splits the text into runs of the first of the fonts that has every letter and mark of a character as it is written.
// A character that no font has all of goes to the first with its letter, or else to the first font, which then draws
// its empty box. A space between two runs of the same later font joins them, so that a right-to-left name of several
// words is shaped as one. Invisible characters go with the run they are in.
std::vector<TextRun> runsOf(std::string_view text, std::size_t fonts, const Provides& provides);

}  // namespace backend
