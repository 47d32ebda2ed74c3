#pragma once

#include <functional>
#include <string>

#include "engine/device/TextRasterizer.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Label.h"

namespace engine {

// One left-aligned line that the player can type into while it is open. A text too long for the box shows its end.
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
    Ref<Texture> texture_;
    float caretTime_ = 0;
};

}  // namespace engine
