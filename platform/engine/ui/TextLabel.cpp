#include "engine/ui/TextLabel.h"

#include "engine/device/Device.h"
#include "engine/graphics/DrawList.h"

namespace engine {

TextLabel::TextLabel(std::string_view text, TextStyle style) : Label(text), style_(std::move(style)) {
    setAnchor({0.5F, 0.5F});
    layOut();
}

void TextLabel::layOut() {
    texture_ = textTexture(text(), style_);
    const Size needed = texture_ ? texture_->size() : Size{};
    const Size box = style_.box;
    setSize({box.width > 0 ? box.width : needed.width, box.height > 0 ? box.height : needed.height});
}

void TextLabel::draw(DrawList& list, const Affine& toScreen) {
    if (!texture_) {
        return;
    }
    const auto [width, height] = texture_->size();
    const float left = style_.align == TextAlign::Left ? 0 : (size().width - width) / 2;
    list.addPicture(toScreen, {left, (size().height - height) / 2, width, height}, *texture_, {0, 0, width, height},
                    color());
}

Ref<Texture> textTexture(const std::string& text, const TextStyle& style) {
    Image image = device().text->rasterize(text, style);
    return image.empty() ? nullptr : Ref<Texture>::make(std::move(image));
}

}  // namespace engine
