#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/graphics/DrawList.h"
#include "text/Characters.h"
#include "text/Direction.h"

namespace engine {
namespace {

constexpr float kLineHeightPerSize = 1.25F;
constexpr float kCaretWidth = 1.5F;
constexpr float kCaretPeriod = 1.0F;
constexpr std::size_t kMostBytesShown = 96;

// More than enough of the text's end to fill any field.
std::string tail(const std::string& typed) {
    return std::string(text::endWithin(typed, kMostBytesShown));
}

}  // namespace

TextField::TextField(std::string placeholder, TextStyle style)
    : Label(""), placeholder_(std::move(placeholder)), style_(std::move(style)) {
    const Size box = std::exchange(style_.box, {});
    setSize({box.width, box.height > 0 ? box.height : style_.size * kLineHeightPerSize});
    setAnchor({0.5F, 0.5F});
    layOut();
}

void TextField::open() {
    if (isOpen() || !isOnStage()) {
        return;
    }
    if (TextReceiver* other = Keyboard::get().receiver()) {
        other->close();
    }
    Keyboard::get().setReceiver(this);
    device().setTextInput(toWorld().apply(contentBox()));
    scheduleUpdate();
    layOut();
    if (onOpened) {
        onOpened();
    }
}

void TextField::close() {
    if (!isOpen()) {
        return;
    }
    Keyboard::get().setReceiver(nullptr);
    device().setTextInput(std::nullopt);
    unscheduleUpdate();
    setText(text() + std::exchange(composing_, {}));
    layOut();
    if (onClosed) {
        onClosed();
    }
}

bool TextField::isOpen() const {
    return Keyboard::get().receiver() == this;
}

void TextField::insert(std::string_view typed) {
    composing_.clear();
    setText(text() + std::string(typed));
}

void TextField::compose(std::string_view typed) {
    composing_ = typed;
    layOut();
}

void TextField::backspace() {
    // While a syllable is being composed the key belongs to the input method.
    if (!composing_.empty() || text().empty()) {
        return;
    }
    setText(text().substr(0, text::lastCharacterStart(text())));
}

void TextField::stageChanged() {
    close();
}

void TextField::update(float dt) {
    caretTime_ = std::fmod(caretTime_ + dt, kCaretPeriod);
}

bool TextField::showsPlaceholder() const {
    return text().empty() && !isOpen();
}

void TextField::layOut() {
    const std::string shown = showsPlaceholder() ? placeholder_ : tail(text() + composing_);
    pictures_ = textPictures(shown, style_);
    endsOnTheLeft_ = text::readsRightToLeft(shown);
    caretTime_ = 0;
}

void TextField::draw(DrawList& list, const Affine& toScreen) {
    float shown = 0;
    if (pictures_.letters) {
        const auto [width, height] = pictures_.letters->size();
        shown = std::min(width, size().width);
        Color tint = color();
        if (showsPlaceholder()) {
            tint.a /= 2;
        }
        pictures_.draw(list, toScreen, {0, (size().height - height) / 2, shown, height},
                       {endsOnTheLeft_ ? 0 : width - shown, 0, shown, height}, tint);
    }
    if (isOpen() && caretTime_ < kCaretPeriod / 2) {
        const float caret = endsOnTheLeft_ ? -kCaretWidth : shown;
        list.addFill(toScreen, {caret, (size().height - style_.size) / 2, kCaretWidth, style_.size}, color());
    }
}

}  // namespace engine
