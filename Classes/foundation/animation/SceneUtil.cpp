/*
 * Cuts a sheet into frames and makes an animation action and a sprite to go with it. The
 * playAnimation() overloads differ in where the texture comes from and how often the frames play,
 * and leave it to the caller to run the action. playOnce() and playLooping() build on them: they
 * run the action and add the sprite to a parent.
 */
#include "foundation/animation/SceneUtil.h"

#include "engine/actions/Actions.h"
#include "engine/resources/TextureCache.h"

using namespace engine;

namespace {

// Frame 6 of a sheet with 4 columns of 160 x 160 points is in column 2 of row 1, so it is cut at
// (320, 160).
SpriteFrame frameAt(const Ref<Texture>& texture, const Sheet& sheet, int index) {
    const int column = index % sheet.columns;
    const int row = index / sheet.columns;
    const auto [width, height] = sheet.size;
    return SpriteFrame::cut(texture,
                            {width * static_cast<float>(column), height * static_cast<float>(row), width, height});
}

Animation cut(const Ref<Texture>& texture, const Sheet& sheet) {
    Animation animation{.delay = sheet.delay};
    animation.frames.reserve(sheet.frames);
    for (int index = 0; index < sheet.frames; ++index) {
        animation.frames.push_back(frameAt(texture, sheet, index));
    }
    return animation;
}

SceneUtil::Animated animated(const Ref<Texture>& texture, const Sheet& sheet, bool loop) {
    ActionPtr once = act::animate(cut(texture, sheet));
    // The sprite is made with frame 0, so it has a picture before the action first runs.
    return {loop ? act::forever(std::move(once)) : std::move(once), create<Sprite>(frameAt(texture, sheet, 0))};
}

}  // namespace

SceneUtil::Animated SceneUtil::playAnimation(const Sheet& sheet, bool loop) {
    return animated(TextureCache::get().load(sheet.file), sheet, loop);
}

SceneUtil::Animated SceneUtil::playAnimation(const Sheet& sheet, int repeat) {
    const Ref<Texture> texture = TextureCache::get().load(sheet.file);
    return {act::repeat(act::animate(cut(texture, sheet), act::AfterAnimation::RestoreFrame), repeat),
            create<Sprite>(frameAt(texture, sheet, 0))};
}

SceneUtil::Animated SceneUtil::playAnimation(SpriteBatch& batch, const Sheet& sheet, bool loop) {
    Animated result = animated(batch.texture(), sheet, loop);
    batch.addChild(result.sprite);
    return result;
}

std::vector<SpriteFrame> SceneUtil::framesOf(const Sheet& sheet) {
    return cut(TextureCache::get().load(sheet.file), sheet).frames;
}

Sprite* playOnce(Node& parent, const Sheet& sheet, Vec2 place, int z, int times) {
    auto [action, sprite] = SceneUtil::playAnimation(sheet, times);
    // The removal waits for all the repeats: a sheet of 8 frames at 0.07 s, played twice, is gone
    // after about 1.12 s.
    sprite->run(act::sequence(std::move(action), deleteSprite()));
    return parent.addChild(sprite, place, z);
}

Sprite* playLooping(Node& parent, const Sheet& sheet, Vec2 place, int z) {
    // This has to be a bool: a plain 1 would pick the overload that repeats, and play the sheet a
    // single time.
    auto [action, sprite] = SceneUtil::playAnimation(sheet, /*loop=*/true);
    sprite->run(std::move(action));
    return parent.addChild(sprite, place, z);
}

ActionPtr deleteSprite() {
    return act::removeSelf();
}
