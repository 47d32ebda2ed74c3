/*
 * Loads atlases and finds their frames by name across all of them. An atlas keeps a reference to
 * the texture it got from TextureCache, and dropUnused compares the texture's reference count with
 * what the two caches hold to tell whether anything else uses it.
 */
#include "engine/resources/FrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/resources/Assets.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"

namespace engine {

FrameCache& FrameCache::get() {
    static Immortal<FrameCache> instance;
    return *instance;
}

void FrameCache::loadAtlas(const std::string& file) {
    if (atlases_.contains(file)) {
        return;
    }
    const JsonBox::Value list = readPropertyList(file);
    if (list.isNull()) {
        return;
    }
    if (list["texture"].getString().empty()) {
        reportBrokenAsset(file);
        return;
    }

    // The entry is made only after the checks, so an atlas that failed them is tried again by the
    // next call.
    Atlas& atlas = atlases_[file];
    atlas.texture = TextureCache::get().load(list["texture"].getString());
    for (const auto& [name, frame] : list["frames"].getObject()) {
        const JsonBox::Array& pixels = frame.getArray();
        if (pixels.size() != 4) {
            reportBrokenAsset(file);
            continue;
        }
        const auto points = [&](std::size_t i) { return numberOf(pixels[i]) / kPixelsPerPoint; };
        atlas.frames[name] = SpriteFrame::cut(atlas.texture, {points(0), points(1), points(2), points(3)}).rect;
    }
}

std::optional<SpriteFrame> FrameCache::find(const std::string& name) const {
    // Atlases are searched in the order of their file names, and the first frame with the name
    // wins.
    for (const auto& [file, atlas] : atlases_) {
        if (const auto found = atlas.frames.find(name); found != atlas.frames.end()) {
            return SpriteFrame{atlas.texture, found->second};
        }
    }
    return std::nullopt;
}

void FrameCache::dropUnused() {
    std::erase_if(atlases_, [](const auto& entry) {
        const Texture& texture = *entry.second.texture;
        // The atlas holds one reference, and TextureCache a second unless it has dropped the
        // texture. With both, a count of 2 means no other user, and 3 keeps the atlas.
        const int heldByCaches = TextureCache::get().holds(texture) ? 2 : 1;
        return texture.referenceCount() == heldByCaches;
    });
}

void purgeCaches() {
    FrameCache::get().dropUnused();
    TextureCache::get().dropAll();
}

}  // namespace engine
