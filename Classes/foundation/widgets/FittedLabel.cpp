#include "foundation/widgets/FittedLabel.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/widgets/SystemLabel.h"
#include "text/Characters.h"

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

bool fitsIn(const TextLabel& label, Size room) {
    return label.size().width <= room.width && label.size().height <= room.height;
}

}  // namespace

TextLabel* shortenedLabel(std::string_view text, float size, Color color, float width, float rowHeight) {
    TextLabel* label = systemLabel(kEllipsis, size, color, {0, rowHeight});
    label->setAnchor({0, 0.5F});
    const Size room{width, label->size().height * kTallestLine};

    std::string line(text::startWithin(text, kMostBytes));
    const bool isWhole = line.size() == text.size();
    std::ranges::replace(line, '\n', ' ');
    label->setText(line);
    if (isWhole && fitsIn(*label, room)) {
        return label;
    }

    // The most characters that still fit with the ellipsis after them, by halving; with none, the ellipsis stands
    // alone.
    const std::vector<std::size_t> ends = text::characterBoundaries(line);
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
    const std::vector<std::size_t> ends = text::characterBoundaries(text);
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

TextLabel* fittedLabel(std::string_view text, float size, Color color, float width, float rowHeight) {
    TextLabel* label = shortenedLabel(text, size, color, width / kSmallestScale, rowHeight);
    shrinkToWidth(*label, width);
    return label;
}

void shrinkToWidth(Node& node, float width) {
    if (node.size().width > width) {
        node.setScale(width / node.size().width);
    }
}
