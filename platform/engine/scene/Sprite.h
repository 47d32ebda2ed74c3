#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre.
class Sprite : public Node {
public:
    // No picture, and size zero.
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(const Ref<Texture>& texture);
    explicit Sprite(SpriteFrame frame, std::string name = {});

    // A frame of a loaded atlas. An unknown name is logged and gives a sprite with no picture.
    static Sprite* withFrameName(const std::string& name);

    const SpriteFrame& frame() const { return frame_; }
    // The sprite takes the size of the frame.
    void setFrame(SpriteFrame frame);
    Texture* texture() const { return frame_.texture.get(); }
    // The name of its atlas frame, or else of its file.
    const std::string& picture() const;

    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

protected:
    void draw(DrawList& list, const Affine& toScreen) override;

private:
    SpriteFrame frame_;
    std::string name_;
    bool mirrored_ = false;
};

// A parent for sprites of one texture, which therefore go out in one draw call.
class SpriteBatch final : public Node {
public:
    explicit SpriteBatch(const std::string& file);

    const Ref<Texture>& texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
