#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// What a reader takes for one character of a UTF-8 text, however many code points it is made of: a letter with its
// accents, a syllable, an Indic conjunct, a flag, an emoji with its skin tone or a family joined into one. Text is
// deleted and cut between these, never inside one. Each stretch of bytes that is not UTF-8 is a character of its own.
namespace text {

// The offsets between the text's characters, in order: 0, then the end of each character, the last being the text's
// size.
std::vector<std::size_t> characterBoundaries(std::string_view text);

// Where the text's last character begins: 0 for an empty text.
std::size_t lastCharacterStart(std::string_view text);

// The longest start of the text, of no more than so many bytes, that ends between two characters.
std::string_view startWithin(std::string_view text, std::size_t bytes);

// The longest end of the text, of no more than so many bytes, that begins between two characters.
std::string_view endWithin(std::string_view text, std::size_t bytes);

}  // namespace text
