#include "engine/Stage.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Text : public Stage {
public:
    // The box around all that is not black between two heights, in points.
    Rect ink(float bottom = 0, float top = 320) {
        step();
        const Image image = snapshot();
        Vec2 low{480, 320};
        Vec2 high;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Vec2 point = Vec2{static_cast<float>(x), static_cast<float>(image.height - y)} / kPixelsPerPoint;
                if (image.at(x, y) != kBlack && point.y >= bottom && point.y <= top) {
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    static TextReceiver& keys() { return *Keyboard::get().receiver(); }
};

TEST_F(Text, SetsABitmapLabelByItsFontsMetricsAboutItsCentre) {
    writeAsset("font.fnt",
               "common lineHeight=60\npage id=0 file=\"flag.png\"\n"
               "char id=65 x=0 y=0 width=40 height=40 xoffset=0 yoffset=0 xadvance=60\n"
               "char id=66 x=80 y=0 width=40 height=40 xoffset=20 yoffset=20 xadvance=60\n");
    auto* label = layer->addChild(create<BitmapLabel>("AB", "font.fnt"), {100, 100});
    step();
    EXPECT_EQ(screen::boundsOf(*label), (Rect{70, 85, 60, 30}));
    EXPECT_EQ(pixelAt({71, 114}), kRed);
    EXPECT_EQ(pixelAt({71, 94}), kBlack);
    EXPECT_EQ(pixelAt({111, 86}), kBlue);
    EXPECT_EQ(pixelAt({109, 86}), kBlack);

    label->setText("?B");
    EXPECT_EQ(label->size().width, 30);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("font.fnt")));
}

TEST_F(Text, SetsAnAtlasLabelFromItsCorner) {
    layer->addChild(create<AtlasLabel>("20", "flag.png", Size{20, 20}, '0'), {100, 100});
    step();
    EXPECT_EQ(pixelAt({101, 101}), kBlue);
    EXPECT_EQ(pixelAt({139, 119}), kRed);
    EXPECT_EQ(pixelAt({99, 101}), kBlack);
}

TEST_F(Text, WrapsAtItsBoxAndAlignsEachLine) {
    for (const TextAlign align : {TextAlign::Centre, TextAlign::Left}) {
        for (const char* text : {"HHHHHHHHHHH HHHH", "HHHHHHHHHHH\nHHHH", "HHHH"}) {
            layer->removeAllChildren();
            layer->addChild(create<TextLabel>(text, TextStyle{.size = 20, .box = {200, 0}, .align = align}),
                            {240, 160});
            const Rect lastLine = ink(0, 158);
            EXPECT_NEAR(lastLine.width, 56, 6) << text;
            EXPECT_NEAR(align == TextAlign::Left ? lastLine.x : lastLine.centre().x,
                        align == TextAlign::Left ? 141 : 240, 2)
                << text;
            EXPECT_NEAR(ink().centre().y, 160, 3) << text;
        }
    }
}

TEST_F(Text, IsRasterisedAgainOnlyWhenItChanges) {
    auto* label = layer->addChild(create<TextLabel>("한글", TextStyle{.size = 20}), {240, 160});
    const auto texture = [this] {
        step();
        return Director::get().picture().batches().front().texture;
    };
    const Ref<Texture> first = texture();
    label->setText("한글");
    label->setColor(kRed);
    EXPECT_EQ(texture().get(), first.get());

    // A font without these letters would draw the same boxes for both.
    label->setText("사과");
    EXPECT_NE(texture()->image().pixels, first->image().pixels);
}

TEST_F(Text, CopesWithEmptyInvalidAndEndlessTexts) {
    for (const std::string& text : {std::string(), std::string("\n"), std::string("a\xFF\xC3"), std::string(1, '\0'),
                                    std::string(100'000, 'W')}) {
        const auto* label = layer->addChild(create<TextLabel>(text, TextStyle{.size = 20}), {240, 160});
        EXPECT_LE(label->size().width * kPixelsPerPoint, Image::kMaxSide);
    }
    EXPECT_GT(ink().width, 470);
}

TEST_F(Text, InAFieldTakesComposedHangulAndLosesOneCodePointToBackspace) {
    auto* field = layer->addChild(create<TextField>("name", TextStyle{.size = 20, .box = {200, 0}}), {240, 160});
    field->open();
    type("a");
    const float plain = ink().width;
    keys().compose("ㅎ");
    keys().compose("하");
    keys().backspace();
    EXPECT_EQ(field->text(), "a");
    EXPECT_NEAR(ink().width, plain + 19, 3);

    type("한😀");
    keys().backspace();
    keys().compose("글");
    keys().close();
    EXPECT_EQ(field->text(), "a한글");

    field->open();
    for (int press = 0; press < 4; ++press) {
        keys().backspace();
    }
    EXPECT_EQ(field->text(), "");
    type(std::string(300, 'W'));
    EXPECT_NEAR(ink().width, 200, 3);
}

TEST_F(Text, InputBelongsToOneFieldAndEndsWhenItLeavesTheStage) {
    device().setTextInput = [this](std::optional<Rect> place) { heard.emplace_back(place ? "on" : "off"); };
    auto* first = layer->addChild(create<TextField>("", TextStyle{}));
    auto* second = layer->addChild(create<TextField>("", TextStyle{}));
    first->onClosed = note("first closed");
    first->open();
    second->close();
    EXPECT_TRUE(first->isOpen());
    second->open();
    layer->removeAllChildren();
    EXPECT_THAT(heard, ElementsAre("on", "off", "first closed", "on", "off"));
    EXPECT_EQ(Keyboard::get().receiver(), nullptr);
}

}  // namespace
