#pragma once

#include <functional>
#include <string>

#include "engine/device/TextRasterizer.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLabel.h"

namespace engine {

// One left-aligned line that the player can type into while it is open. A text too long for the box shows its end,
// which is on its left where it reads from the right; the caret stands there too.
class TextField final : public Label, public TextReceiver {
public:
    // A box of height 0 is one line high.
    TextField(std::string placeholder, TextStyle style);

    // Closes any other field. A field closes on Enter and when it leaves the stage.
    void open();
    // Keeps what was being composed. Does nothing when the field is not open.
    void close() override;
    bool isOpen() const;

    std::function<void()> onOpened;
    std::function<void()> onClosed;

private:
    void insert(std::string_view typed) override;
    void compose(std::string_view typed) override;
    void backspace() override;

    void stageChanged() override;
    void update(float dt) override;
    void layOut() override;
    void draw(DrawList& list, const Affine& toScreen) override;
    bool showsPlaceholder() const;

    std::string placeholder_;
    TextStyle style_;
    std::string composing_;
    TextPictures pictures_;
    // Where the text's end stands: on its left when it reads from the right.
    bool endsOnTheLeft_ = false;
    float caretTime_ = 0;
};

}  // namespace engine
