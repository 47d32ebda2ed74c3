#include <functional>

#include "backend/Headless.h"
#include "engine/Stage.h"
#include "engine/graphics/DrawList.h"

using namespace engine;

namespace {

// Red grows to the right of the texture and green downwards, so that a pixel tells where in the texture it came from.
Ref<Texture> gradient(PixelSize size) {
    Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x * 255 / (size.width - 1)),
                              static_cast<std::uint8_t>(y * 255 / (size.height - 1)), 255};
        }
    }
    return Ref<Texture>::make(std::move(image));
}

// The software renderer's sums overflow on triangles that are large on the window and reach far into their texture,
// which then take their pixels from elsewhere, even from outside the texture. Whole pictures of the window's size,
// turned or not, and magnified on a larger window, show each pixel from its own place.
TEST(SoftwareDrawing, TakesEachPixelOfAPictureAsLargeAsTheWindowFromItsOwnPlaceInTheTexture) {
    struct Case {
        const char* label;
        Size screen;
        PixelSize texture;
        Affine toScreen;
        Rect box;
        Rect source;
        // Where a point of the screen lies in the texture, from 0 to 1 from its top-left corner.
        std::function<Vec2(Vec2)> texel;
    };
    const Size window{480, 320};
    const auto upright = [](Size screen) {
        return [screen](Vec2 p) { return Vec2{p.x / screen.width, 1 - p.y / screen.height}; };
    };
    const auto mirrored = [](Vec2 p) { return Vec2{1 - p.x / 480, 1 - p.y / 320}; };
    const auto turned = [](Vec2 p) { return Vec2{p.y / 640, p.x / 960}; };
    for (const Case& c : {
             Case{"one texel to a pixel", window, {960, 640}, {}, {0, 0, 480, 320}, {0, 0, 480, 320}, upright(window)},
             Case{"mirrored", window, {960, 640}, {}, {0, 0, 480, 320}, {480, 0, -480, 320}, mirrored},
             Case{"two pixels to a texel, on a window twice as large",
                  {960, 640},
                  {960, 640},
                  {},
                  {0, 0, 960, 640},
                  {0, 0, 480, 320},
                  upright({960, 640})},
             Case{"turned a quarter, on a window twice as large",
                  {960, 640},
                  {640, 960},
                  {.a = 0, .b = 1, .c = -1, .d = 0, .tx = 960},
                  {0, 0, 640, 960},
                  {0, 0, 320, 480},
                  turned},
         }) {
        const Ref<Texture> texture = gradient(c.texture);
        DrawList list;
        list.reset(c.screen);
        list.addPicture(c.toScreen, c.box, *texture, c.source, kWhite);
        const Image image = backend::Camera(c.screen, backend::Camera::Kind::Software).shoot(list);

        constexpr int kProbes = 12;
        for (int row = 0; row < kProbes; ++row) {
            for (int column = 0; column < kProbes; ++column) {
                const Vec2 point{(static_cast<float>(column) + 0.5F) * c.screen.width / kProbes,
                                 (static_cast<float>(row) + 0.5F) * c.screen.height / kProbes};
                const Vec2 at = c.texel(point);
                const Color expected{static_cast<std::uint8_t>(std::lround(at.x * 255)),
                                     static_cast<std::uint8_t>(std::lround(at.y * 255)), 255};
                const Vec2 pixel = point * kPixelsPerPoint;
                EXPECT_THAT(image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y)),
                            LooksLike(expected))
                    << c.label << " at " << testing::PrintToString(point);
            }
        }
    }
}

}  // namespace
