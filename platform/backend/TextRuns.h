#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Bytes [begin, end) of a text, all drawn by one font of a list, in one script: its four-letter ISO 15924 code, or
// "Zzzz" for characters that every script shares, such as digits and spaces alone. A run of the laid-out line also has
// one direction.
struct TextRun {
    std::size_t font;
    std::size_t begin;
    std::size_t end;
    std::string script = "Zzzz";
    bool rightToLeft = false;
};

// How a character is asked to be shown: as its own kind is unless the text asks, by a variation selector or a
// keycap, for text or for an emoji.
enum class Presentation : std::uint8_t { Default, Text, Emoji };

// Whether a font of the list, by its place there, has a letter for the character shown so.
using Provides = std::function<bool(std::size_t font, char32_t character, Presentation presentation)>;

// Splits the text into runs of the first of the fonts that has every letter and mark of a character as it is written,
// and where one script gives way to another. A character asked to be an emoji goes to the first font that has it as
// one, where any has. A character that no font has all of goes to the first with its letter, or else to the first
// font, which then draws its empty box. A space between two runs of the same later font joins them, so that a
// right-to-left name of several words is shaped as one. Invisible characters, marks and the parts of an emoji go with
// the run they are in, as do digits and signs that every script shares.
std::vector<TextRun> runsOf(std::string_view text, std::size_t fonts, const Provides& provides);

// The characters of the text that are seen, and that a font must have: all but the invisible ones. Those of one script
// alone, by its code, where one is given.
std::u32string shownCharacters(std::string_view text, std::string_view script = {});

// The way a paragraph reads, from its first letter that has one; left to right when none has.
enum class Direction : std::uint8_t { Natural, LeftToRight, RightToLeft };
Direction directionOf(std::string_view paragraph);

// The runs of one line of a paragraph that reads as told, split where the direction of the bidirectional algorithm
// changes and in the order they stand from the left. Natural reads the line as a paragraph of its own.
std::vector<TextRun> laidOut(std::string_view line, const std::vector<TextRun>& runs, Direction paragraph);

// Whether the line has anything that stands right to left, or that turns the direction.
bool turns(std::string_view line);

}  // namespace backend
