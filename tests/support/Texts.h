#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

// The text so many times over, for names and messages of any length.
inline std::string repeated(std::string_view text, int count) {
    std::string all;
    all.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

// What a reader takes for one character, however many code points it is made of: none may be split by deleting,
// cutting or counting.
struct WholeCharacter {
    const char* label;
    std::string_view text;
    // As a name's length is counted.
    int utf16Units;

    friend void PrintTo(const WholeCharacter& character, std::ostream* stream) { *stream << character.label; }
};

inline constexpr std::array kWholeCharacters{
    WholeCharacter{"Latin", "A", 1},
    WholeCharacter{"Hangul", "한", 1},
    WholeCharacter{"e and an acute accent", "e\u0301", 2},
    WholeCharacter{"Thai with a vowel sign", "กำ", 2},
    WholeCharacter{"Devanagari conjunct", "क्ष", 3},
    WholeCharacter{"regional indicators", "🇰🇷", 4},
    WholeCharacter{"skin tone", "👍🏽", 4},
    WholeCharacter{"joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 8},
};
