#include "foundation/widgets/FittedLabel.h"

#include <algorithm>
#include <string>

#include "foundation/widgets/SystemLabel.h"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.75F;
// More than any row has room for, and little enough to measure.
constexpr std::size_t kMostBytes = 160;

// No more than so many bytes of the text, in whole characters.
std::string_view startOf(std::string_view text, std::size_t bytes) {
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    while (bytes > 0 && bytes < text.size() && continuesCharacter(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

}  // namespace

TextLabel* fittedLabel(std::string_view text, float size, Color color, float width) {
    std::string line(startOf(text, kMostBytes));
    std::ranges::replace(line, '\n', ' ');
    TextLabel* label = systemLabel(line, size, color);
    label->setAnchor({0, 0.5F});

    const float room = width / kSmallestScale;
    while (label->size().width > room && !line.empty()) {
        const float share = room / label->size().width;
        const auto bytes = static_cast<std::size_t>(static_cast<float>(line.size()) * share);
        line.resize(startOf(line, std::min(bytes, line.size() - 1)).size());
        label->setText(line + "...");
    }
    shrinkToWidth(*label, width);
    return label;
}

void shrinkToWidth(Node& node, float width) {
    if (node.size().width > width) {
        node.setScale(width / node.size().width);
    }
}
