#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <utility>

#include "engine/device/Device.h"
#include "engine/graphics/DrawList.h"

namespace engine {

TextLabel::TextLabel(std::string_view text, TextStyle style) : Label(text), style_(std::move(style)) {
    setAnchor({0.5F, 0.5F});
    layOut();
}

namespace {

constexpr Color kWhite{};

// Letters come white, to be drawn in the label's colour; what has colours of its own, as an emoji, is never quite
// white. Both empty when there are no such colours, so that a label of letters alone stays one picture.
std::pair<Image, Image> lettersAndColours(const Image& image) {
    const auto isColour = [](Color pixel) {
        return pixel.a != 0 && Color{pixel.r, pixel.g, pixel.b, kWhite.a} != kWhite;
    };
    if (std::ranges::none_of(image.pixels, isColour)) {
        return {};
    }
    std::pair<Image, Image> parts{image, image};
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        const Color pixel = image.pixels[index];
        const bool isLetter = Color{pixel.r, pixel.g, pixel.b, kWhite.a} == kWhite;
        (isLetter ? parts.second : parts.first).pixels[index] = Color{.a = 0};
    }
    return parts;
}

}  // namespace

void TextLabel::layOut() {
    pictures_ = textPictures(text(), style_);
    const Size needed = pictures_.letters ? pictures_.letters->size() : Size{};
    const Size box = style_.box;
    setSize({box.width > 0 ? box.width : needed.width, box.height > 0 ? box.height : needed.height});
}

void TextLabel::draw(DrawList& list, const Affine& toScreen) {
    if (!pictures_.letters) {
        return;
    }
    const auto [width, height] = pictures_.letters->size();
    const float left = style_.align == TextAlign::Left ? 0 : (size().width - width) / 2;
    pictures_.draw(list, toScreen, {left, (size().height - height) / 2, width, height}, {0, 0, width, height}, color());
}

void TextPictures::draw(DrawList& list, const Affine& toScreen, const Rect& place, const Rect& part,
                        Color color) const {
    list.addPicture(toScreen, place, *letters, part, color);
    if (colours) {
        list.addPicture(toScreen, place, *colours, part, Color{.a = color.a});
    }
}

TextPictures textPictures(const std::string& text, const TextStyle& style) {
    Image image = device().text->rasterize(text, style);
    if (image.empty()) {
        return {};
    }
    auto [letters, colours] = lettersAndColours(image);
    if (colours.empty()) {
        return {.letters = Ref<Texture>::make(std::move(image)), .colours = nullptr};
    }
    return {.letters = Ref<Texture>::make(std::move(letters)), .colours = Ref<Texture>::make(std::move(colours))};
}

}  // namespace engine
