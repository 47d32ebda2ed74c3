#include "backend/LineBreaks.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "engine/core/Utf8.h"
#include "text/Characters.h"

namespace backend {
namespace {

bool isBreak(char byte, int width) {
    return width > 0 ? byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' : byte == '\n';
}

// The end of the character that starts at the byte.
std::size_t endOf(std::string_view text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && engine::continuesCharacter(text[at]));
    return at;
}

// A word wider than the line is broken between the characters that a reader sees, never within a flag, a family or a
// letter and its marks; a first character wider than the line is kept whole on a line of its own.
std::size_t wholeCharactersWithin(std::string_view text, std::size_t bytes) {
    if (const std::size_t within = text::startWithin(text, bytes).size(); within > 0) {
        return within;
    }
    // The end of the first: the boundaries of a text that is not empty are its start, its characters' ends and its end.
    return text::characterBoundaries(text)[1];
}

bool isByteOrderMark(std::string_view character) {
    return character == "\xEF\xBB\xBF" || character == "\xEF\xBF\xBE";
}

}  // namespace

std::vector<BrokenLine> brokenLines(std::string_view text, int width, const Fitting& fitting) {
    std::vector<BrokenLine> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::size_t most = width > 0 ? std::max<std::size_t>(1, fitting(text.substr(at), width)) : 0;
        std::size_t characters = 0;
        std::optional<std::size_t> afterBreak;
        while (at < text.size()) {
            const std::size_t end = endOf(text, at);
            const std::string_view character = text.substr(at, end - at);
            at = end;
            if (isByteOrderMark(character)) {
                continue;
            }
            ++characters;
            if (character.size() == 1 && isBreak(character.front(), width)) {
                afterBreak = at;
                if (character.front() == '\n' || character.front() == '\r') {
                    break;
                }
            }
            if (characters == most) {
                break;
            }
        }
        // A line that takes the rest of the text ends there, though a space within it might have ended it sooner.
        if (afterBreak && at < text.size()) {
            at = *afterBreak;
        } else if (!afterBreak && at < text.size()) {
            at = start + wholeCharactersWithin(text.substr(start), at - start);
        }
        const std::string_view line = text.substr(start, at - start);
        std::size_t shown = line.size();
        while (shown > 0 && isBreak(line[shown - 1], width)) {
            --shown;
        }
        std::size_t centred = line.size();
        while (centred > 0 && (line[centred - 1] == '\n' || (width > 0 && line[centred - 1] == '\r'))) {
            --centred;
        }
        lines.push_back({.text = line, .shown = line.substr(0, shown), .centred = line.substr(0, centred)});
    }
    return lines;
}

std::size_t fittingByWidth(std::string_view text, int width, const std::function<int(std::string_view)>& widthOf) {
    // The ends of its characters, as far as the end of its first line: no line goes on beyond that.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        at = endOf(text, at);
        ends.push_back(at);
        if (text[at - 1] == '\n' || text[at - 1] == '\r') {
            break;
        }
    }
    // The most whose start fits, by halving, as a longer start is no narrower.
    std::size_t fitting = 0;
    std::size_t tooMany = ends.size() + 1;
    while (tooMany - fitting > 1) {
        const std::size_t count = std::midpoint(fitting, tooMany);
        if (widthOf(text.substr(0, ends[count - 1])) <= width) {
            fitting = count;
        } else {
            tooMany = count;
        }
    }
    return fitting;
}

}  // namespace backend
