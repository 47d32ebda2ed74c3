#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

// The named frames of atlases. An atlas is a property list of its "texture" and its "frames", each an array of x, y,
// width and height in pixels from the top left.
class FrameCache final {
public:
    static FrameCache& get();

    // Does nothing for an atlas that is loaded.
    void loadAtlas(const std::string& file);
    std::optional<SpriteFrame> find(const std::string& name) const;

    // Forgets each atlas that nothing shows.
    void dropUnused();

private:
    struct Atlas {
        Ref<Texture> texture;
        std::map<std::string, Rect> frames;
    };

    std::map<std::string, Atlas> atlases_;
};

// Gives back the memory of a screen that is left: unused frames, then every cached texture.
void purgeCaches();

}  // namespace engine
