/*
 * Checks how resources and settings are read, above all when files are damaged, missing or too
 * large. The picture tests make PNG and JPEG bytes, some with libjpeg directly, and pass them to
 * the device's decoder, where an empty image means refusal. Others go through sprites, fonts,
 * atlases and recipes, and read the error log. The settings tests write defaults.json, change it
 * through UserDefaults, and read it back with a new object, so that what they see comes from the
 * file.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <SDL_image.h>
#include <jpeglib.h>

#include "backend/Pictures.h"
#include "backend/Sdl.h"
#include "engine/Stage.h"
#include "engine/device/Device.h"
#include "engine/device/UserDefaults.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ParticleRecipe.h"
#include "engine/ui/TextLabel.h"
#include "io/Files.h"
#include "support/FullDisk.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Resources : public Stage {
public:
    std::string png() { return io::readFile(writableFolder() + "flag.png").value(); }
    // Makes the JPEG from flag.png at the best quality, so that its colours stay close enough to
    // compare. Like png, it reads the file on each call, so a test that overwrites flag.png gets
    // the new bytes.
    std::string jpeg() {
        const backend::SurfaceHandle flag(IMG_Load((writableFolder() + "flag.png").c_str()));
        IMG_SaveJPG(flag.get(), (writableFolder() + "flag.jpg").c_str(), 100);
        return io::readFile(writableFolder() + "flag.jpg").value();
    }
    static Image decode(std::string_view bytes, ImageFormat format) { return device().images->decode(bytes, format); }
};

TEST_F(Resources, DecodePngAndJpegFromMemoryAndSurviveAnyDamage) {
    for (const auto& [bytes, format] : {std::pair{png(), ImageFormat::Png}, {jpeg(), ImageFormat::Jpeg}}) {
        const Image image = decode(bytes, format);
        ASSERT_EQ(std::pair(image.width, image.height), std::pair(120, 40));
        EXPECT_THAT(image.at(100, 20), LooksLike(kBlue));
        // The format is taken from the caller and not guessed: the same bytes under the other name
        // are refused.
        EXPECT_TRUE(decode(bytes, format == ImageFormat::Png ? ImageFormat::Jpeg : ImageFormat::Png).empty());

        for (std::size_t at = 0; at < std::min<std::size_t>(bytes.size(), 200); ++at) {
            std::string damaged = bytes;
            // Turns over all bits of one byte at a time. The result may be a picture or none, but
            // its width must stay within the limit.
            damaged[at] = static_cast<char>(~damaged[at]);
            EXPECT_LE(decode(damaged, format).width, Image::kMaxSide);
            // Only the first prefixes are checked, up to 40 bytes, which are too short to hold any
            // picture data.
            EXPECT_TRUE(at > 40 || decode(bytes.substr(0, at), format).empty());
        }
    }
}

// A square JPEG of one colour, the pixel given in the components of its colour space.
std::string oneColourJpeg(int side, J_COLOR_SPACE space, const std::vector<unsigned char>& pixel,
                          bool progressive = false) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report errors.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* written = nullptr;
    unsigned long size = 0;
    // libjpeg allocates this buffer itself and may replace it as it grows, so the pointer and the
    // size are final only after jpeg_finish_compress. The buffer is ours to free.
    jpeg_mem_dest(&jpeg, &written, &size);
    jpeg.image_width = side;
    jpeg.image_height = side;
    jpeg.input_components = static_cast<int>(pixel.size());
    jpeg.in_color_space = space;
    // The defaults depend on the input colour space, so that is set before this call, and the
    // progressive script after it.
    jpeg_set_defaults(&jpeg);
    if (progressive) {
        jpeg_simple_progression(&jpeg);
    }
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row;
    for (int column = 0; column < side; ++column) {
        row.insert(row.end(), pixel.begin(), pixel.end());
    }
    // The library moves next_scanline on by itself; the same row is handed over until the picture
    // is full.
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(written), size);
    std::free(written);
    return bytes;
}

// As print shops save them, of pure red.
std::string cmykJpeg() {
    return oneColourJpeg(16, JCS_CMYK, {0, 255, 255, 0});
}

constexpr Color kInk{40, 120, 200};
// libjpeg's progressive script for a picture in colour.
constexpr std::size_t kScriptScans = 10;

// A progressive JPEG whose last scan is sent again until there are this many, as in a file made to cost time. The
// decoder warns of each refinement that was already made, and reads it anyway.
std::string jpegOfScans(int side, std::size_t scans) {
    const std::string picture = oneColourJpeg(side, JCS_RGB, {kInk.r, kInk.g, kInk.b}, true);
    // FF DA starts a scan. Within compressed data an FF byte is followed by a zero or a restart
    // marker, so the last match is the start of the last scan.
    const std::size_t last = picture.rfind("\xFF\xDA");
    const std::string end = "\xFF\xD9";
    // Runs from that marker up to the two bytes that end the file, so copies can be put before the
    // end marker.
    const std::string scan = picture.substr(last, picture.size() - end.size() - last);
    std::string bytes = picture.substr(0, picture.size() - end.size());
    // The picture has ten scans already: asked for 12, the loop adds two, and asked for 10 it adds
    // none.
    for (std::size_t sent = kScriptScans; sent < scans; ++sent) {
        bytes += scan;
    }
    return bytes + end;
}

// Its colours would come out wrong, or into the alpha channel: it is refused, as any picture that cannot be read.
TEST_F(Resources, RefuseAJpegInCmyk) {
    const std::string cmyk = cmykJpeg();
    // Makes sure that the helper wrote a JPEG at all, so that the empty result below means
    // refusal.
    ASSERT_TRUE(cmyk.starts_with("\xFF\xD8"));
    EXPECT_TRUE(decode(cmyk, ImageFormat::Jpeg).empty());
}

// Each scan costs a pass over the picture however small it is, so that a file of many would hold its worker for
// minutes. One with far more than any picture has is refused before it costs that.
TEST_F(Resources, RefuseAJpegOfFarMoreScansThanAnyPictureHasBeforeDecodingThem) {
    constexpr std::size_t kMost = backend::SdlImageDecoder::kMostScans;
    struct Case {
        int side;
        std::size_t scans;
        bool read;
    };
    // The limit is tried on both sides: kMost scans are read, one more is not. The last case is
    // large enough for its time to tell whether decoding had begun.
    for (const auto& [side, scans, read] :
         {Case{64, kScriptScans, true}, Case{64, kMost, true}, Case{64, kMost + 1, false}, Case{1024, 10'000, false}}) {
        const std::string bytes = jpegOfScans(side, scans);
        // Taken after the bytes are built, so that only the decoder is timed.
        const auto start = std::chrono::steady_clock::now();
        const Image image = decode(bytes, ImageFormat::Jpeg);
        const auto spent = std::chrono::steady_clock::now() - start;
        if (read) {
            ASSERT_EQ(std::pair(image.width, image.height), std::pair(side, side)) << scans;
            EXPECT_THAT(image.at(side / 2, side / 2), LooksLike(kInk)) << scans;
        } else {
            EXPECT_TRUE(image.empty()) << scans;
            // Decoding the largest would take seconds.
            EXPECT_LT(spent, std::chrono::milliseconds(100)) << scans;
        }
    }
}

TEST_F(Resources, RefuseAPngThatIsCutShortWithoutReadingOnForEver) {
    const std::string whole = png();
    // Tries each proper prefix, from no bytes at all to the file without its last one.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        ASSERT_TRUE(decode(whole.substr(0, length), ImageFormat::Png).empty()) << length;
    }
    // The signature has 8 bytes and the header chunk 25. After them comes a chunk that claims no
    // length and breaks off before its checksum, where a reader could wait for more without end.
    const std::string header = whole.substr(0, 33);
    EXPECT_TRUE(decode(header + std::string(4, '\0') + "tRNS", ImageFormat::Png).empty());
}

TEST_F(Resources, RefuseAPictureThatClaimsAHugeSize) {
    std::string huge = jpeg();
    // After the FF C0 marker come two bytes of length and one of precision, then height and width.
    // Each becomes F001, or 61441, so at four bytes a pixel the picture would need about 15
    // gigabytes.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_TRUE(decode(huge, ImageFormat::Jpeg).empty());

    // Here the size is true and just one pixel over the limit. It overwrites flag.png, which png
    // reads next.
    const auto wide = Image(Image::kMaxSide + 1, 1);
    ASSERT_TRUE(backend::writePng(wide, writableFolder() + "flag.png"));
    EXPECT_TRUE(decode(png(), ImageFormat::Png).empty());
}

TEST_F(Resources, ShrinkAPictureByAveragingWhatEachPixelCoversWithNoColourFromWhatIsClear) {
    const auto grey = [](std::uint8_t level) { return Color{level, level, level, 255}; };
    const auto picture = [](int columns, int rows, std::vector<Color> pixels) {
        Image image(columns, rows);
        image.pixels = std::move(pixels);
        return image;
    };
    struct Case {
        Image from;
        Image to;
    };
    // Clear green adds nothing but transparency: red stays 255, and alpha is 127.5, rounded up.
    // From three pixels to two, each new one covers one and a half: (0 + 90 / 2) / 1.5 = 30 and
    // (90 / 2 + 255) / 1.5 = 200.
    const std::vector<Case> cases{
        {picture(2, 1, {{255, 0, 0, 255}, {0, 255, 0, 0}}), picture(1, 1, {{255, 0, 0, 128}})},
        {picture(3, 1, {grey(0), grey(90), grey(255)}), picture(2, 1, {grey(30), grey(200)})},
        {picture(1, 4, {grey(10), grey(20), grey(30), grey(40)}), picture(1, 2, {grey(15), grey(35)})}};
    for (const auto& [from, to] : cases) {
        const Image shrunken = shrunk(from, {to.width, to.height});
        EXPECT_EQ(std::pair(shrunken.width, shrunken.height), std::pair(to.width, to.height));
        EXPECT_EQ(shrunken.pixels, to.pixels);
    }

    // The sides keep their ratio: 400 by 100 becomes 50 by 12.5, rounded to 13. What fits already
    // is not enlarged, and no side falls below one pixel.
    const std::vector<std::pair<PixelSize, PixelSize>> fits{
        {{4096, 4096}, {50, 50}}, {{400, 100}, {50, 13}}, {{40, 30}, {40, 30}}, {{4096, 1}, {50, 1}}};
    for (const auto& [size, fitted] : fits) {
        EXPECT_EQ(fittedWithin(size, {50, 50}), fitted) << size.width << " × " << size.height;
    }
}

TEST_F(Resources, StandAPlaceholderInForAMissingPicture) {
    layer->addChild(create<Sprite>("absent.png"), {100, 100});
    step();
    // This point is 12 points from the middle on both axes, so the magenta placeholder must be
    // larger than a small sprite.
    EXPECT_EQ(pixelAt({88, 112}), (Color{255, 0, 255}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(Resources, KnowALargePicturesSizeAtOnceAndItsPixelsOrItsDamageWhenDrawn) {
    ASSERT_TRUE(backend::writePng(Image(400, 300, kGreen), writableFolder() + "large.png"));
    std::string damaged = io::readFile(writableFolder() + "large.png").value();
    // Overwrites the start of the compressed data and leaves the header alone, so the size can
    // still be read and the damage shows only when the pixels are needed.
    writeAsset("damaged.png", damaged.replace(damaged.find("IDAT") + 4, 4, "junk"));

    // Asked before any frame has run: 400 by 300 pixels at two to a point.
    EXPECT_EQ(layer->addChild(create<Sprite>("large.png"), {100, 100})->size(), (Size{200, 150}));
    layer->addChild(create<Sprite>("damaged.png"), {350, 100});
    step();
    EXPECT_EQ(pixelAt({100, 26}), kGreen);
    // Near the corner of the 200 by 150 points that the header promised, so the placeholder fills
    // the whole sprite and not just its middle.
    EXPECT_EQ(pixelAt({275, 156}), (Color{255, 0, 255}));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(Resources, NameTheFileThatIsBroken) {
    std::string deep;
    // A parser that called itself for each level would run out of stack at this depth.
    for (int level = 0; level < 100'000; ++level) {
        deep += "<dict><key>a</key>";
    }
    for (int level = 0; level < 100'000; ++level) {
        deep += "</dict>";
    }
    const std::vector<std::function<void(const std::string&)>> readers{
        [](const std::string& file) { create<Sprite>(file); },
        [](const std::string& file) { create<TextLabel>("a", TextStyle{.font = file}); },
        [](const std::string& file) { BitmapFont::load(file); },
        [](const std::string& file) { FrameCache::get().loadAtlas(file); },
        [](const std::string& file) { ParticleRecipe::load(file); }};
    int count = 0;
    for (const std::string& bytes :
         {std::string(), png().substr(0, 60), std::string("<plist><dict><key>texture</key>"),
          std::string("<plist><dict><key>texture</key></dict></plist>"), "<plist>" + deep + "</plist>",
          std::string("common lineHeight=99999999999\npage file=\"red.png\nchar id=65 x=-5 width=x")}) {
        // A new name for each content, so that no cache can answer with an earlier file.
        const std::string file = "broken" + std::to_string(++count);
        writeAsset(file, bytes);
        for (const auto& read : readers) {
            read(file);
            // Taking the errors empties the log, so each reader has to name the file itself. It
            // may write more than one line.
            EXPECT_THAT(takeErrors(), Contains(HasSubstr(file)));
        }
    }
}

TEST_F(Resources, KeepAnAtlasOnlyWhileOneOfItsFramesIsInUse) {
    writePropertyList("atlas.plist",
                      "<key>texture</key><string>flag.png</string><key>frames</key><dict><key>middle</key><array>"
                      "<integer>40</integer><integer>0</integer><integer>40</integer><integer>40</integer>"
                      "</array></dict>");
    FrameCache::get().loadAtlas("atlas.plist");
    layer->addChild(Sprite::withFrameName("middle"), {100, 100});
    step();
    // The sprite on the layer still uses the frame, so neither the name nor the texture may go.
    purgeCaches();
    EXPECT_TRUE(FrameCache::get().find("middle"));
    EXPECT_EQ(pixelAt({92, 92}), kGreen);

    // Showing another layer lets go of the sprite, the last user of the atlas. The purge then
    // frees the texture, and the name is no longer known.
    show(create<Layer>());
    purgeCaches();
    EXPECT_EQ(Texture::liveCount(), 0U);
    Sprite::withFrameName("middle");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("middle")));
}

using Defaults = Stage;

TEST_F(Defaults, OutliveTheRunInAPrivateFileWhateverWasThereBefore) {
    // An empty file, a list instead of an object, an object cut short, and a number where a text
    // belongs. Each reads as an empty text, and the next change must still be saved. The empty
    // file holds nothing to lose, so only the other three appear in the log.
    for (const char* before : {"", "[1]", "{\"nick\": 3", "{\"nick\": 3}"}) {
        writeAsset("defaults.json", before);
        UserDefaults first;
        EXPECT_EQ(first.text("nick"), "");
        first.setText("nick", "한\"글");
        first.setFlag("seen", true);

        UserDefaults second;
        EXPECT_EQ(second.text("nick"), "한\"글");
        EXPECT_TRUE(second.flag("seen"));
    }
    using std::filesystem::perms;
    // The owner alone may read and write it, even though the file was there before with other
    // contents.
    EXPECT_EQ(std::filesystem::status(writableFolder() + "defaults.json").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("kept it as defaults.json.damaged"),
                                          HasSubstr("kept it as defaults.json.damaged2"),
                                          HasSubstr("as defaults.json.kept before a change loses what it holds")));
}

// Whatever the file held that the game could not use is still there beside it, byte for byte, and a line says where.
TEST_F(Defaults, SetADamagedFileAsideWhenLoadedAndKeepOneWhoseMemberOfTheWrongTypeIsReplaced) {
    const std::vector<std::pair<std::string, std::string>> damaged{
        {R"({"KESTRAND_AUID": "12)", "defaults.json.damaged"},
        {"[\"12\"]", "defaults.json.damaged2"},
        {"\xff\xfe{}", "defaults.json.damaged3"}};
    const auto fileOf = [this](const std::string& name) { return io::readFile(writableFolder() + name); };
    for (const auto& [text, keptAs] : damaged) {
        writeAsset("defaults.json", text);
        UserDefaults first;
        EXPECT_EQ(first.text("KESTRAND_AUID"), "");
        // The copy exists as soon as the file is loaded, before any change is made.
        EXPECT_EQ(fileOf(keptAs), text);
        EXPECT_THAT(takeErrors(),
                    ElementsAre("cannot read " + writableFolder() + "defaults.json; kept it as " + keptAs));
        first.setText("nick", "Ann");
        // A new object reads the file again, so this shows that saving works after the damage.
        EXPECT_EQ(UserDefaults().text("nick"), "Ann");
    }

    // Far larger than any settings can be: set aside unread.
    writeAsset("defaults.json", "{\"nick\": \"" + std::string(std::size_t{2} << 20U, 'n') + "\"}");
    EXPECT_EQ(UserDefaults().text("nick"), "");
    EXPECT_THAT(takeErrors(),
                ElementsAre("cannot read " + writableFolder() + "defaults.json; kept it as defaults.json.damaged4"));

    const std::string wrongTypes = R"({"KESTRAND_AUID": {"id": 12}, "nick": "Ann", "seen": "yes"})";
    writeAsset("defaults.json", wrongTypes);
    UserDefaults defaults;
    EXPECT_EQ(defaults.text("KESTRAND_AUID"), "");
    EXPECT_FALSE(defaults.flag("seen"));
    // Replaces the text "yes" by a flag, so the file is first copied as it stood, to
    // defaults.json.kept.
    defaults.setFlag("seen", true);
    // Replaces an object by a text and so makes a second copy, which already holds the flag saved
    // just before. The change of nick after it swaps text for text and needs none.
    defaults.setText("KESTRAND_AUID", "13");
    defaults.setText("nick", "Bo");
    EXPECT_EQ(UserDefaults().text("KESTRAND_AUID"), "13");
    EXPECT_EQ(fileOf("defaults.json.kept"), wrongTypes);
    EXPECT_THAT(fileOf("defaults.json.kept2"), testing::Optional(HasSubstr(R"("seen": true)")));
    EXPECT_THAT(takeErrors(), ElementsAre("kept " + writableFolder() +
                                              "defaults.json as defaults.json.kept before a change loses what it holds",
                                          HasSubstr("as defaults.json.kept2 before a change loses what it holds")));
}

// A lasting text, such as an account id, is never lost to a new one: not on a full disk either, where the change waits.
TEST_F(Defaults, KeepTheFileThatHeldALastingTextBeforeAnotherTakesItsPlace) {
    const auto fileOf = [this](const std::string& name) { return io::readFile(writableFolder() + name); };
    UserDefaults defaults;
    // Nothing is lost here: an empty text gives way to A, and A to itself.
    for (const char* text : {"", "A", "A"}) {
        defaults.setText("auid", text, UserDefaults::Old::Kept);
    }
    defaults.setText("nick", "Ann", UserDefaults::Old::Kept);
    // The call that replaces a text decides whether the old one is kept. This one does not ask for
    // it, though the call before it did.
    defaults.setText("nick", "Bo");
    EXPECT_EQ(fileOf("defaults.json.kept"), std::nullopt);
    const std::optional<std::string> withA = fileOf("defaults.json");

    {
        const FullDisk disk(0);
        // The copy of A cannot be written, so B stays in memory and the file is left alone. The
        // change of nick must wait too, since saving it would write B over A. Only one error is
        // logged for both.
        defaults.setText("auid", "B", UserDefaults::Old::Kept);
        defaults.setText("nick", "Cy");
    }
    EXPECT_EQ(fileOf("defaults.json"), withA);
    EXPECT_EQ(fileOf("defaults.json.kept"), std::nullopt);
    EXPECT_THAT(takeErrors(),
                ElementsAre("cannot keep a copy of " + writableFolder() + "defaults.json: File too large"));

    // With room again, any change catches up: first the copy with A is made, then the file is
    // written with B and the new nick.
    defaults.setText("nick", "Di");
    EXPECT_EQ(fileOf("defaults.json.kept"), withA);
    EXPECT_EQ(UserDefaults().text("auid"), "B");
    defaults.setText("auid", "C", UserDefaults::Old::Kept);
    EXPECT_THAT(fileOf("defaults.json.kept2"), testing::Optional(HasSubstr(R"("auid": "B")")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("as defaults.json.kept before a change loses what it holds"),
                                          HasSubstr("as defaults.json.kept2 before a change loses what it holds")));
}

// A server that moves the player back and forth between two accounts leaves one copy of each.
TEST_F(Defaults, KeepNoSecondCopyOfALastingTextThatACopyHoldsAlready) {
    UserDefaults defaults;
    // The first change from A to B copies A, the first one back copies B, and the last two find
    // their old text in a copy already. So there are two copies and two lines in the log.
    for (const char* text : {"A", "B", "A", "B", "A"}) {
        defaults.setText("auid", text, UserDefaults::Old::Kept);
    }
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept"), testing::Optional(HasSubstr(R"("auid": "A")")));
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept2"), testing::Optional(HasSubstr(R"("auid": "B")")));
    EXPECT_FALSE(std::filesystem::exists(writableFolder() + "defaults.json.kept3"));
    EXPECT_THAT(takeErrors(), testing::SizeIs(2));

    // A copy that the player has taken away no longer holds it.
    std::filesystem::remove(writableFolder() + "defaults.json.kept");
    // The copies on the disk decide: with the first one gone, A is written again, under the name
    // that has become free.
    defaults.setText("auid", "C", UserDefaults::Old::Kept);
    EXPECT_THAT(io::readFile(writableFolder() + "defaults.json.kept"), testing::Optional(HasSubstr(R"("auid": "A")")));
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
}

TEST_F(Defaults, ReportAFailedWriteAndMakeUpForItLater) {
    // This folder does not exist yet, so the first save must fail.
    device().writableDirectory += "later/";
    UserDefaults::get().setFlag("seen", true);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("file failure")));

    std::filesystem::create_directory(device().writableDirectory);
    // The value is the same as before, but it has not been saved, so setting it again must still
    // write the file.
    UserDefaults::get().setFlag("seen", true);
    EXPECT_TRUE(UserDefaults().flag("seen"));
}

// Asked to, as the player asks at quit, the settings are written again with nothing else changed.
TEST_F(Defaults, WriteAgainWhenAskedWhatAFullDiskRefused) {
    UserDefaults defaults;
    defaults.setText("nick", "Ann");
    {
        const FullDisk disk(0);
        defaults.setText("nick", "Bo");
        // The attempt fails again, and the log below still holds only one line for the two
        // failures.
        EXPECT_FALSE(defaults.saveAgain());
        EXPECT_FALSE(defaults.isSaved());
        EXPECT_TRUE(defaults.whyUnsaved());
    }
    // A failed write leaves the old file whole: it still has Ann, while the object in memory has
    // Bo.
    EXPECT_EQ(UserDefaults().text("nick"), "Ann");
    EXPECT_THAT(takeErrors(), ElementsAre("file failure: " + writableFolder() + "defaults.json: File too large"));

    EXPECT_TRUE(defaults.saveAgain());
    EXPECT_TRUE(defaults.isSaved());
    EXPECT_FALSE(defaults.whyUnsaved());
    EXPECT_EQ(UserDefaults().text("nick"), "Bo");
}

}  // namespace
