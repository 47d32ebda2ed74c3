#include "foundation/widgets/FittedLabel.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "foundation/widgets/SystemLabel.h"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.75F;
// Of a plain line. Letters of some scripts reach further above or below it, and their picture grows as much on each
// side; marks stacked on a letter beyond that would reach into the rows around.
constexpr float kTallestLine = 2;
// More than any row has room for, and little enough to measure.
constexpr std::size_t kMostBytes = 160;
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kMiddleEllipsis = "…";
// Of the characters kept in a text shortened in its middle, the start keeps one in so many.
constexpr std::size_t kStartShare = 3;
// More than an alert has room for, and few enough to measure.
constexpr std::size_t kMostCharactersKept = 160;

// No more than so many bytes of the text, in whole characters.
std::string_view startOf(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

// The length in bytes of the first 0, 1, 2 ... characters of the text, up to the whole.
std::vector<std::size_t> characterEnds(std::string_view text) {
    std::vector<std::size_t> ends{0};
    for (std::size_t at = 1; at <= text.size(); ++at) {
        if (at == text.size() || !continuesCharacter(text[at])) {
            ends.push_back(at);
        }
    }
    return ends;
}

bool fitsIn(const TextLabel& label, Size room) {
    return label.size().width <= room.width && label.size().height <= room.height;
}

}  // namespace

TextLabel* shortenedLabel(std::string_view text, float size, Color color, float width) {
    TextLabel* label = systemLabel(kEllipsis, size, color);
    label->setAnchor({0, 0.5F});
    const Size room{width, label->size().height * kTallestLine};

    std::string line(startOf(text, kMostBytes));
    const bool isWhole = line.size() == text.size();
    std::ranges::replace(line, '\n', ' ');
    label->setText(line);
    if (isWhole && fitsIn(*label, room)) {
        return label;
    }

    // The most characters that still fit with the ellipsis after them, by halving; with none, the ellipsis stands
    // alone.
    const std::vector<std::size_t> ends = characterEnds(line);
    std::size_t fitting = 0;
    std::size_t tooMany = ends.size();
    while (tooMany - fitting > 1) {
        const std::size_t count = std::midpoint(fitting, tooMany);
        label->setText(line.substr(0, ends[count]) + std::string(kEllipsis));
        if (fitsIn(*label, room)) {
            fitting = count;
        } else {
            tooMany = count;
        }
    }
    label->setText(line.substr(0, ends[fitting]) + std::string(kEllipsis));
    return label;
}

std::string shortenedInTheMiddle(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    if (fits(text)) {
        return std::string(text);
    }
    const std::vector<std::size_t> ends = characterEnds(text);
    const std::size_t characters = ends.size() - 1;
    const auto keeping = [&](std::size_t count) {
        const std::size_t start = count / kStartShare;
        const std::size_t end = characters - (count - start);
        return std::string(text.substr(0, ends[start])) + std::string(kMiddleEllipsis) +
               std::string(text.substr(ends[end]));
    };
    // The most characters that still fit around the ellipsis, by halving.
    std::size_t fitting = 0;
    std::size_t tooMany = std::min(characters, kMostCharactersKept);
    while (tooMany - fitting > 1) {
        const std::size_t count = std::midpoint(fitting, tooMany);
        if (fits(keeping(count))) {
            fitting = count;
        } else {
            tooMany = count;
        }
    }
    return keeping(fitting);
}

TextLabel* fittedLabel(std::string_view text, float size, Color color, float width) {
    TextLabel* label = shortenedLabel(text, size, color, width / kSmallestScale);
    shrinkToWidth(*label, width);
    return label;
}

void shrinkToWidth(Node& node, float width) {
    if (node.size().width > width) {
        node.setScale(width / node.size().width);
    }
}
