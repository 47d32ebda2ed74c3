/*
 * Prepares what each test starts with: pictures of plain squares in the writable folder, which
 * serves as the asset directory, and an empty layer on stage. The writing helpers return void
 * because ASSERT_TRUE needs that.
 */
#include "engine/Stage.h"

#include "backend/Pictures.h"
#include "engine/device/Device.h"
#include "io/Files.h"

using namespace engine;

Stage::Stage() {
    device().assetDirectory = writableFolder();
    writeSquares("red.png", {kRed});
    writeSquares("green.png", {kGreen});
    writeSquares("blue.png", {kBlue});
    writeSquares("flag.png", {kRed, kGreen, kBlue});
    layer = show(create<Layer>());
}

void Stage::writeAsset(const std::string& file, const std::string& bytes) {
    ASSERT_TRUE(io::replaceFile(writableFolder() + file, bytes));
}

void Stage::writeSquares(const std::string& file, std::initializer_list<Color> colors) {
    constexpr int kSide = 40;
    Image image(kSide * static_cast<int>(colors.size()), kSide);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Each colour fills 40 columns: in "flag.png", x = 85 gives 85 / 40 = 2, the blue
            // square.
            image.at(x, y) = std::data(colors)[x / kSide];
        }
    }
    ASSERT_TRUE(backend::writePng(image, writableFolder() + file));
}

void Stage::writePropertyList(const std::string& file, const std::string& members) {
    writeAsset(file, "<plist><dict>" + members + "</dict></plist>");
}
