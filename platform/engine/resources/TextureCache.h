#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache final {
public:
    static TextureCache& get();

    // The picture among the assets. One that is missing or broken is logged and stands as a placeholder. Large
    // pictures are decoded side by side while the scene is being built, and drawing waits only for those that it shows.
    Ref<Texture> load(const std::string& file);
    bool holds(const Texture& texture) const;

    void dropUnused();
    // Textures in use stay alive with their users; a later load reads the file again.
    void dropAll();

private:
    std::map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
