#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "backend/FontChain.h"
#include "backend/FontFinder.h"
#include "backend/Pictures.h"
#include "backend/SdlText.h"
#include "backend/TextRuns.h"
#include "engine/Stage.h"
#include "engine/device/Device.h"
#include "engine/scene/Director.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"

using namespace engine;
using testing::AllOf;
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

// The rows of a picture with anything drawn on them, in its columns [left, right).
struct Ink {
    int top;
    int bottom;
};

std::optional<Ink> inkOf(const Image& image, int left = 0, int right = Image::kMaxSide) {
    std::optional<Ink> ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = left; x < std::min(right, image.width); ++x) {
            if (image.at(x, y).a != 0) {
                ink = Ink{ink ? ink->top : y, y};
                break;
            }
        }
    }
    return ink;
}

struct Place {
    int x;
    int y;
    // Of the coverage there.
    long difference = 0;
};

// Where a picture lies within a larger one: the place where their coverage differs least.
Place placeOf(const Image& part, const Image& whole) {
    Place best{.x = -1, .y = -1};
    long least = std::numeric_limits<long>::max();
    for (int y = 0; y + part.height <= whole.height; ++y) {
        for (int x = 0; x + part.width <= whole.width; ++x) {
            long difference = 0;
            for (int row = 0; row < part.height && difference < least; ++row) {
                for (int column = 0; column < part.width; ++column) {
                    difference += std::abs(whole.at(x + column, y + row).a - part.at(column, row).a);
                }
            }
            if (difference < least) {
                least = difference;
                best = {.x = x, .y = y, .difference = difference};
            }
        }
    }
    return best;
}

// The system font with the others, and alone.
class Fonts : public Text {
protected:
    Image drawn(const std::string& text, const TextStyle& style = {.size = 12}) const {
        return device().text->rasterize(text, style);
    }
    Image drawnAlone(const std::string& text, const TextStyle& style = {.size = 12}) const {
        return alone_->rasterize(text, style);
    }

private:
    std::unique_ptr<TextRasterizer> alone_ = backend::makeTextRasterizer({}, backend::FontChain::Search::None);
};

TEST_F(Fonts, DrawWhatTheSystemFontHasExactlyAsItDoesAlone) {
    const std::vector<TextStyle> styles{
        {.size = 12}, {.size = 18, .box = {150, 0}, .align = TextAlign::Left}, {.size = 20, .box = {200, 0}}};
    for (const std::string text : {"Ann", "가나다라_마바사", "Жанна Ω, ÉÜ", "Two\nlines",
                                   "Words enough to wrap in a box of this width, with 한글 among them",
                                   "\U0010FFFD and \uE000, which no font has", "Ann\u200B\u202E"}) {
        for (const TextStyle& style : styles) {
            SCOPED_TRACE(text + " at " + std::to_string(style.size));
            const Image alone = drawnAlone(text, style);
            const Image together = drawn(text, style);
            EXPECT_EQ(together.width, alone.width);
            EXPECT_EQ(together.height, alone.height);
            EXPECT_TRUE(together.pixels == alone.pixels);
        }
    }
}

TEST_F(Fonts, DrawEachLetterThatTheSystemFontLacksWithAFontThatHasIt) {
    const Image box = drawnAlone("\uE000");
    std::vector<std::string> letters{"Å", "ã", "Č", "Ş", "Ğ", "ř", "ż", "ń", "ő", "ệ"};
    letters.insert(letters.end(), {"א", "ب", "ก", "张", "अ", "ক", "த", "ნ", "Ա"});
    letters.insert(letters.end(), {"ሰ", "ව", "ខ", "ཀ", "ދ", "ᐃ", "😀", "🇰"});
    // Pictographs that the emoji font lacks and a font of symbols has.
    letters.insert(letters.end(), {"\U0001F0A1", "\U0001FA00"});
    for (const std::string& letter : letters) {
        SCOPED_TRACE(letter);
        EXPECT_TRUE(drawnAlone(letter).pixels == box.pixels) << "the system font has it";
        EXPECT_FALSE(drawn(letter).pixels == box.pixels);
    }
    EXPECT_TRUE(drawn("\U0010FFFD").pixels == box.pixels) << "no font has it";
}

// A Chinese name of letters that the system font has and letters that it lacks is drawn in one face that has them all,
// so that it is of one design; one that the system font has all of is drawn by it.
TEST_F(Fonts, DrawAChineseNameInOneDesign) {
    const Image box = drawnAlone("\uE000");
    ASSERT_FALSE(drawnAlone("洋").pixels == box.pixels);
    ASSERT_TRUE(drawnAlone("刘").pixels == box.pixels);
    EXPECT_TRUE(drawn("王小明").pixels == drawnAlone("王小明").pixels);
    EXPECT_GT(placeOf(drawnAlone("洋"), drawn("刘洋")).difference, 0) << "洋 is the system font's";
}

// One chain draws the letters of as many scripts as the system has fonts for, each as a chain that has drawn nothing
// else does.
TEST_F(Fonts, DrawTheLettersOfEveryScriptThatTheSystemHasAFontFor) {
    std::set<const backend::FontFace*> faces;
    std::vector<std::string> letters;
    for (int code = 0; code < USCRIPT_CODE_LIMIT; ++code) {
        std::array<UChar, 4> sample{};
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length = uscript_getSampleString(static_cast<UScriptCode>(code), sample.data(),
                                                       static_cast<int32_t>(sample.size()), &error);
        if (U_FAILURE(error) || length == 0) {
            continue;
        }
        UChar32 letter = 0;
        int32_t at = 0;
        U16_NEXT(sample.data(), at, length, letter);
        const backend::FontFace* face = backend::systemFaceFor(static_cast<char32_t>(letter));
        std::array<char, 5> bytes{};
        int32_t written = 0;
        UBool failed = false;
        U8_APPEND(bytes.data(), written, 4, letter, failed);
        if (face && !failed && faces.insert(face).second) {
            letters.emplace_back(bytes.data(), static_cast<std::size_t>(written));
        }
    }
    // The system has no font for some of the rarest scripts, which it says.
    takeErrors();
    ASSERT_GT(letters.size(), 70U);
    backend::FontChain chain(backend::systemFonts(), 24);
    for (const std::string& letter : letters) {
        backend::FontChain fresh(backend::systemFonts(), 24);
        const backend::SurfaceHandle ours = chain.line(letter, {255, 255, 255, 255});
        const backend::SurfaceHandle theirs = fresh.line(letter, {255, 255, 255, 255});
        ASSERT_TRUE(ours && theirs) << letter;
        EXPECT_TRUE(backend::imageOf(ours.get()).pixels == backend::imageOf(theirs.get()).pixels) << letter;
    }
}

// Bold beside the bold system font: each of these draws heavier than the same letter of the regular face beside it.
TEST_F(Fonts, DrawWithTheBoldFaceOfTheSystemsFont) {
    const auto inkOf = [](const backend::SurfaceHandle& picture) {
        long ink = 0;
        for (int y = 0; y < picture->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * picture->pitch);
            for (int x = 0; x < picture->w; ++x) {
                ink += row[x] >> 24U;
            }
        }
        return ink;
    };
    struct Letter {
        std::string text;
        char32_t character;
    };
    for (const Letter& letter : {Letter{"张", U'张'}, Letter{"अ", U'अ'}, Letter{"ক", U'ক'}}) {
        SCOPED_TRACE(letter.text);
        const backend::FontFace* face = backend::systemFaceFor(letter.character);
        ASSERT_TRUE(face);
        const std::size_t bold = face->path.rfind("-Bold.");
        ASSERT_NE(bold, std::string::npos) << face->path;
        const std::string regular = std::string(face->path).replace(bold, 6, "-Regular.");
        ASSERT_TRUE(std::filesystem::exists(regular));
        const std::string main = backend::systemFonts().front();
        backend::FontChain found({main}, 24);
        backend::FontChain given({main, regular}, 24, {}, backend::FontChain::Search::None);
        const backend::SurfaceHandle heavy = found.line(letter.text, {255, 255, 255, 255});
        const backend::SurfaceHandle light = given.line(letter.text, {255, 255, 255, 255});
        ASSERT_TRUE(heavy && light);
        EXPECT_GT(inkOf(heavy), inkOf(light) * 11 / 10);
    }
}

// As where the fonts of names are not installed: the system font draws all that it has as it does alone, the rest draws
// as boxes, and one line names what to install, however many texts and sizes lack it.
TEST_F(Fonts, SayOnceWhatIsMissingWhenTheSystemHasNoFonts) {
    const std::string configuration = writableFolder() + "/fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
    const Image box = drawnAlone("\uE000");
    for (const TextStyle& style : {TextStyle{.size = 12}, TextStyle{.size = 20}}) {
        for (const std::string text : {"Ann 가나", "अनिल"}) {
            EXPECT_TRUE(drawn(text, style).pixels == drawnAlone(text, style).pixels) << text;
        }
    }
    EXPECT_TRUE(drawn("अ").pixels == box.pixels);
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(testing::HasSubstr("missing system fonts"), testing::HasSubstr("fonts-noto-core"))));
    unsetenv("FONTCONFIG_FILE");
}

// As on a system with fonts of Latin, Hangul and Han alone: a script that none of them has is named once.
TEST_F(Fonts, SayOnceWhichScriptsTheSystemHasNoFontFor) {
    const std::string configuration = writableFolder() + "/fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts/truetype/nanum</dir>"
                                    "</fontconfig>\n";
    setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
    for (const TextStyle& style : {TextStyle{.size = 12}, TextStyle{.size = 20}}) {
        // Han is among the system font's scripts, though one of its rarest letters is not.
        for (const std::string text : {"Ann 가나", "अनिल", "अ \uE000", "\U00032000"}) {
            drawn(text, style);
        }
    }
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(testing::HasSubstr("none for Devanagari letters"),
                                                testing::HasSubstr("fonts-noto-core"))));
    unsetenv("FONTCONFIG_FILE");
}

// A font that the build was told of but that is not there, whichever size needs it.
TEST_F(Fonts, SayOnceThatAGivenFontIsMissing) {
    const std::vector<std::string> fonts{backend::systemFonts().front(), writableFolder() + "/Gone-Bold.ttf"};
    const auto broken = [](const std::string& path) { backend::reportSystemFont(path); };
    for (const int pixels : {18, 24}) {
        backend::FontChain chain(fonts, pixels, broken);
        EXPECT_TRUE(chain.line("Åsa", {255, 255, 255, 255}));
    }
    EXPECT_THAT(takeErrors(), ElementsAre("missing system font: " + fonts[1]));
}

// Each pair is one letter of the system font and one like it of another, on one line.
TEST_F(Fonts, SetLettersOfOtherFontsOnTheSameBaselineAndAtTheSameSize) {
    for (const float size : {9.0F, 12.0F, 18.0F}) {
        // Also those of fonts that have one script alone: Hebrew, Arabic, Thai and Armenian.
        for (const auto& [own, other] :
             {std::pair{"H", "Ł"}, std::pair{"o", "ő"}, std::pair{"張", "张"}, std::pair{"o", "ס"}, std::pair{"H", "ط"},
              std::pair{"o", "ก"}, std::pair{"o", "ա"}}) {
            SCOPED_TRACE(std::string(own) + other + " at " + std::to_string(size));
            const Image image = drawn(std::string(own) + other, {.size = size});
            const int seam = drawn(own, {.size = size}).width;
            const std::optional<Ink> left = inkOf(image, 0, seam - 1);
            const std::optional<Ink> right = inkOf(image, seam);
            ASSERT_TRUE(left && right);
            EXPECT_NEAR(right->bottom, left->bottom, 1);
            if (std::string(other) != "ő") {
                EXPECT_NEAR(right->top, left->top, 1 + size / 12);
            }
        }
    }
}

// Some letters reach further below or above than the system font's line; the picture grows alike on both sides, so that
// a label centred on the line keeps the line where it was.
TEST_F(Fonts, KeepTheLineInTheMiddleOfLettersThatReachBeyondIt) {
    const Image plain = drawn("H");
    const std::optional<Ink> alone = inkOf(plain);
    for (const std::string tall : {"علي", "Ổ", "Ů", "ฎี่"}) {
        SCOPED_TRACE(tall);
        const Image image = drawn("H" + tall);
        const std::optional<Ink> letter = inkOf(image, 0, plain.width - 1);
        ASSERT_TRUE(alone && letter);
        EXPECT_GT(image.height, plain.height);
        EXPECT_NEAR(letter->top - image.height / 2, alone->top - plain.height / 2, 1);
        const std::optional<Ink> all = inkOf(image);
        EXPECT_TRUE(all->top == 0 || all->bottom == image.height - 1) << "no more room than the letters need";
    }
}

TEST_F(Fonts, WrapTextOfSeveralFontsWithinItsBoxAlignedAsAsked) {
    for (const TextAlign align : {TextAlign::Left, TextAlign::Centre}) {
        SCOPED_TRACE(align == TextAlign::Left ? "left" : "centred");
        const TextStyle style{.size = 12, .box = {100, 0}, .align = align};
        const Image image = drawn("Åsa Öberg, Štefan Čapek, João Conceição", style);
        const Image line = drawn("Åsa Öberg,", {.size = 12});
        EXPECT_EQ(image.width, 200);
        EXPECT_GE(image.height, 3 * line.height);
        const std::optional<Ink> firstLine = inkOf(image, 0, 200);
        ASSERT_TRUE(firstLine);
        EXPECT_LE(firstLine->top, line.height);
        EXPECT_NEAR(placeOf(line, image).x, align == TextAlign::Left ? 0 : (image.width - line.width) / 2, 1);
    }
}

// A Hebrew word is written from right to left: its first letter stands rightmost.
TEST_F(Fonts, DrawTheLettersOfAHebrewWordFromRightToLeft) {
    const std::vector<std::string> letters{"ש", "ל", "ג"};
    const Image word = drawn(letters[0] + letters[1] + letters[2]);
    std::vector<int> places;
    for (const std::string& letter : letters) {
        places.push_back(placeOf(drawn(letter), word).x);
    }
    EXPECT_GT(places[0], places[1]);
    EXPECT_GT(places[1], places[2]);
    EXPECT_GE(places[2], 0);
}

// A word of Urdu, most of whose letters the system gives its font of Arabic and a few another, as DejaVu Sans has all
// but those of Urdu, is drawn in one face that has them all: its letters join, so that no column from its first to its
// last is empty.
TEST_F(Fonts, DrawAWordOfLettersOfSeveralFacesInOneSoThatTheyJoin) {
    for (const std::string text : {"\u067E\u06C1\u0644\u06D2", "\u0628\u06C1\u062A"}) {
        std::set<const backend::FontFace*> faces;
        for (const char32_t letter : backend::shownCharacters(text)) {
            faces.insert(backend::systemFaceFor(letter));
        }
        if (faces.size() < 2) {
            GTEST_SKIP() << "the system gives these letters one face, as where DejaVu Sans is not installed";
        }
        const Image image = drawn(text, {.size = 24});
        std::vector<bool> inked(static_cast<std::size_t>(image.width));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                inked[static_cast<std::size_t>(x)] = inked[static_cast<std::size_t>(x)] || image.at(x, y).a > 64;
            }
        }
        const auto first = std::find(inked.begin(), inked.end(), true);
        const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
        EXPECT_TRUE(std::all_of(first, last, std::identity())) << text;
    }
}

// Runs of each direction stand where their writer put them: digits after a right-to-left name stand on its left, and a
// right-to-left line reads from the right. Each run is found in the line by its picture drawn alone.
TEST_F(Fonts, StandRunsInTheirWritersOrder) {
    struct Case {
        std::vector<std::string> runs;  // In the order they are written.
        std::vector<int> fromTheLeft;   // Of each run, where it stands counted from the left.
    };
    for (const Case& c : {Case{{"علي", "99"}, {1, 0}}, Case{{"דוד", " ", "2"}, {2, 1, 0}},
                          Case{{"שלום", " ", "123", " ", "مرحبا", " ", "456"}, {6, 5, 4, 3, 2, 1, 0}},
                          Case{{"Ann", " ", "שרה"}, {0, 1, 2}}}) {
        std::string text;
        for (const std::string& run : c.runs) {
            text += run;
        }
        SCOPED_TRACE(text);
        const Image line = drawn(text);
        std::vector<std::pair<int, std::size_t>> places;
        for (std::size_t index = 0; index < c.runs.size(); ++index) {
            if (c.runs[index] != " ") {
                places.emplace_back(placeOf(drawn(c.runs[index]), line).x, index);
            }
        }
        std::ranges::sort(places);
        std::vector<int> order(places.size());
        std::vector<int> expected;
        for (std::size_t index = 0; index < places.size(); ++index) {
            order[index] = static_cast<int>(places[index].second);
        }
        for (int place = 0; place < static_cast<int>(c.runs.size()); ++place) {
            for (std::size_t index = 0; index < c.runs.size(); ++index) {
                if (c.fromTheLeft[index] == place && c.runs[index] != " ") {
                    expected.push_back(static_cast<int>(index));
                }
            }
        }
        EXPECT_EQ(order, expected);
    }
}

// An Arabic paragraph is broken in the order it is written, and each line then reads from the right: the first word
// stands at the right of the first line.
TEST_F(Fonts, WrapARightToLeftParagraphLineByLine) {
    const std::string first = "مرحبا بكم";
    const std::string second = "ملعبنا الجميل";
    const Image firstAlone = drawn(first);
    const Image secondAlone = drawn(second);
    // Two words to a line, whichever font the system gives Arabic.
    const int box = std::max(firstAlone.width, secondAlone.width) + 2;
    const Image image =
        drawn(first + " " + second, {.size = 12, .box = {box / kPixelsPerPoint, 0}, .align = TextAlign::Left});
    const int lineHeight = drawn("H").height;
    ASSERT_GE(image.height, 2 * lineHeight - 4);
    // Each line is its two words as they read alone, right to left, and the first two are on the first line.
    const Place firstPlace = placeOf(firstAlone, image);
    const Place secondPlace = placeOf(secondAlone, image);
    EXPECT_LT(firstPlace.y, lineHeight / 2);
    EXPECT_GT(secondPlace.y, firstPlace.y + lineHeight / 2);
}

// A line drawn apart from the others of its paragraph, as a box of the host draws them, reads as the paragraph does: a
// line of a right-to-left paragraph that starts with Latin letters has them on its right.
TEST_F(Fonts, DrawALineApartInTheDirectionOfItsParagraph) {
    backend::FontChain fonts(backend::systemFonts(), 24);
    const std::string line = "abc 12 \u05E9\u05DC\u05D5\u05DD";
    using backend::Direction;
    using Line = backend::FontChain::Line;
    EXPECT_THAT(fonts.lines("abc\n\u05E9\u05DC\u05D5\u05DD " + line, 0),
                ElementsAre(Line{"abc", Direction::LeftToRight},
                            Line{"\u05E9\u05DC\u05D5\u05DD " + line, Direction::RightToLeft}));
    const Image latin = backend::imageOf(fonts.line("abc", {255, 255, 255, 255}).get());
    const Image hebrew = backend::imageOf(fonts.line("\u05E9\u05DC\u05D5\u05DD", {255, 255, 255, 255}).get());
    const auto placesIn = [&](Direction direction) {
        const Image image = backend::imageOf(fonts.line(line, {255, 255, 255, 255}, direction).get());
        return std::pair(placeOf(latin, image).x, placeOf(hebrew, image).x);
    };
    const auto [latinAlone, hebrewAlone] = placesIn(Direction::Natural);
    EXPECT_LT(latinAlone, hebrewAlone);
    const auto [latinInParagraph, hebrewInParagraph] = placesIn(Direction::RightToLeft);
    EXPECT_GT(latinInParagraph, hebrewInParagraph);
}

// Devanagari is shaped as Devanagari: a conjunct is one shape, narrower than its letters drawn apart.
TEST_F(Fonts, ShapeEachRunInItsScript) {
    for (const auto& [whole, first, second] :
         {std::tuple{"क्ष", "क्", "ष"}, std::tuple{"त्र", "त्", "र"}, std::tuple{"अनिल", "अनि", "ल"}}) {
        SCOPED_TRACE(whole);
        const Image box = drawnAlone(whole);
        const Image shaped = drawn(whole);
        EXPECT_FALSE(shaped.pixels == box.pixels) << "no font has it";
        if (std::string(whole) != "अनिल") {
            EXPECT_LT(shaped.width, drawn(first).width + drawn(second).width - 2);
        }
    }
    // The vowel sign ि stands before the letter it follows in writing.
    const Image word = drawn("नि");
    EXPECT_GE(placeOf(drawn("न"), word).x, word.width / 5) << "the sign was left after its letter";
}

bool isColour(Color pixel) {
    return pixel.a != 0 && Color{pixel.r, pixel.g, pixel.b} != Color{};
}

bool hasColours(const Image& image) {
    return std::ranges::any_of(image.pixels, isColour);
}

const std::array<std::string, 7> kEmoji{
    "😀", "👍🏽", "🇰🇷", "👨‍👩‍👧", "\u2764\uFE0F", "\u2600\uFE0F", "1\uFE0F\u20E3",
};

// An emoji, of one code point or a sequence, is one picture in its colours as high as the letters about it, on their
// baseline. A symbol that is text unless asked to be an emoji is one where it is asked, as a keycap is.
TEST_F(Fonts, DrawEmojiAtTheSizeOfTheTextOnItsBaseline) {
    for (const float size : {9.0F, 12.0F, 24.0F, 36.0F}) {
        const Image letter = drawn("H", {.size = size});
        const std::optional<Ink> capital = inkOf(letter);
        ASSERT_TRUE(capital);
        const int capHeight = capital->bottom - capital->top + 1;
        EXPECT_FALSE(hasColours(drawn("H\u2764 \u2600", {.size = size})));
        // A skin tone after a letter is a swatch of its own.
        EXPECT_TRUE(hasColours(drawn("a\U0001F3FD", {.size = size})));
        for (const std::string& emoji : kEmoji) {
            SCOPED_TRACE(emoji + " at " + std::to_string(size));
            const Image image = drawn("H" + emoji, {.size = size});
            EXPECT_TRUE(hasColours(image));
            EXPECT_LE(image.height, letter.height + letter.height / 5);
            const std::optional<Ink> picture = inkOf(image, letter.width);
            ASSERT_TRUE(picture);
            const int height = picture->bottom - picture->top + 1;
            EXPECT_GE(height, capHeight * 0.9);
            EXPECT_LE(height, capHeight * 1.75);
            // An emoji reaches below the baseline by its font's descent, as letters such as g do.
            EXPECT_GE(picture->bottom, capital->bottom);
            EXPECT_LE(picture->bottom, capital->bottom + 1 + capHeight * 3 / 4);
            // One picture as wide as it is high, not one for each part of the sequence.
            EXPECT_LE(image.width - letter.width, 1.6 * height);
        }
    }
}

// A font whose lines are tall, as those of Tibetan and Myanmar are, is a font of outlines all the same, drawn at the
// size of the text about it: only a font of pictures of one size is shrunk.
TEST_F(Fonts, DrawScriptsOfTallLinesAtTheSizeOfTheText) {
    for (const float size : {12.0F, 16.0F, 20.0F}) {
        const std::optional<Ink> capital = inkOf(drawn("H", {.size = size}));
        ASSERT_TRUE(capital);
        const int capHeight = capital->bottom - capital->top + 1;
        for (const std::string letter : {"ཀ", "က"}) {
            SCOPED_TRACE(letter + " at " + std::to_string(size));
            const std::optional<Ink> ink = inkOf(drawn(letter, {.size = size}));
            ASSERT_TRUE(ink);
            EXPECT_GE(ink->bottom - ink->top + 1, capHeight * 0.6);
        }
    }
}

// A pile of marks is cut at half a line beyond its lines, and in a row of a given height at the row's edges, so that
// it stays within its row; the letter under it stays whole.
TEST_F(Fonts, CutPilesOfMarksAtTheirRow) {
    std::string pile = "a";
    for (int mark = 0; mark < 30; ++mark) {
        pile += "\u0303";
    }
    const int plain = drawn("abc").height;
    const std::optional<Ink> letter = inkOf(drawn("abc"));
    const int plainLines = drawn("abc\nabc").height;
    constexpr float kRow = 17;
    for (const std::string& text : {pile, "b" + pile + "\u05D0", pile + "\n" + pile}) {
        SCOPED_TRACE(text);
        const bool twoLines = text.find('\n') != std::string::npos;
        EXPECT_LE(drawn(text).height, (twoLines ? plainLines : plain) + plain + 2);
        if (!twoLines) {
            const Image inRow = drawn(text, {.size = 12, .box = {0, kRow}});
            EXPECT_LE(inRow.height, static_cast<int>(kRow * kPixelsPerPoint) + 1);
            // The letters stand on the line in the middle, their feet whole.
            const std::optional<Ink> feet = inkOf(inRow);
            ASSERT_TRUE(feet && letter);
            EXPECT_NEAR(feet->bottom - inRow.height / 2, letter->bottom - plain / 2, 1);
        }
    }
}

// Texts of words, spaces and newlines in the system font, and the widths of boxes that they are wrapped in.
std::vector<std::string> wrappedTexts() {
    const std::vector<std::string> words{"a",    "the",         "cannot",         "write", "folder",
                                         "HHHH", "한글",        "가나다라마바사", "iiii",  "(ok)",
                                         "x,",   "/aa/bb/cccc", "Жанна",          "ÉÜ",    "1234567"};
    const std::vector<std::string> gaps{" ", " ", " ", "  ", "\n", " \n", "\t", "\n\n", "\r\n"};
    std::vector<std::string> texts;
    unsigned seed = 7;
    const auto next = [&seed](std::size_t count) {
        seed = seed * 1'103'515'245U + 12'345U;
        return (seed >> 16U) % count;
    };
    for (int text = 0; text < 60; ++text) {
        std::string line = text % 5 == 0 ? " " : "";
        for (std::size_t word = 0, count = 1 + next(9); word < count; ++word) {
            line += (word > 0 ? gaps[next(gaps.size())] : "") + words[next(words.size())];
        }
        texts.push_back(line + (text % 7 == 0 ? " " : ""));
    }
    return texts;
}

constexpr std::array kBoxWidths{0, 20, 37, 60, 90, 123, 200, 400};

// Text of the system font alone is broken and drawn as SDL_ttf's own wrapping would, pixel for pixel.
TEST_F(Fonts, WrapTextOfTheSystemFontAsItsOwnWrappingDoes) {
    for (const int pixels : {18, 24}) {
        backend::FontChain fonts(backend::systemFonts(), pixels);
        for (const std::string& text : wrappedTexts()) {
            for (const int width : kBoxWidths) {
                for (const bool centred : {false, true}) {
                    SCOPED_TRACE(text + " in " + std::to_string(width) + (centred ? ", centred" : ""));
                    TTF_SetFontWrappedAlign(fonts.main(), centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
                    const backend::SurfaceHandle own(
                        TTF_RenderUTF8_Blended_Wrapped(fonts.main(), text.c_str(), {255, 255, 255, 255}, width));
                    const backend::SurfaceHandle ours = fonts.wrapped(text, {255, 255, 255, 255}, width, centred);
                    ASSERT_EQ(own == nullptr, ours == nullptr);
                    if (!own) {
                        continue;
                    }
                    const Image expected = backend::imageOf(own.get());
                    const Image drawn = backend::imageOf(ours.get());
                    ASSERT_EQ(drawn.width, expected.width);
                    ASSERT_EQ(drawn.height, expected.height);
                    EXPECT_TRUE(std::ranges::equal(drawn.pixels, expected.pixels, {}, &Color::a, &Color::a));
                }
            }
        }
    }
}

// A letter of another font at the end of a text changes none of the lines before the one that it is on.
TEST_F(Fonts, BreakTextOfSeveralFontsWhereTheSystemFontAloneBreaksIt) {
    backend::FontChain fonts(backend::systemFonts(), 24);
    for (const std::string& text : wrappedTexts()) {
        for (const int width : kBoxWidths) {
            SCOPED_TRACE(text + " in " + std::to_string(width));
            const std::vector<backend::FontChain::Line> alone = fonts.lines(text, width);
            const std::vector<backend::FontChain::Line> mixed = fonts.lines(text + " Ő", width);
            ASSERT_GE(mixed.size(), alone.size());
            for (std::size_t line = 0; line + 1 < alone.size(); ++line) {
                EXPECT_EQ(mixed[line], alone[line]);
            }
        }
    }
}

// Fonts of which the first has Latin letters and spaces, the second those, marks and Hebrew, and the third Hebrew
// alone.
TEST(TextRuns, GoToTheFirstFontWithAllOfACharacterAndKeepARightToLeftNameWhole) {
    const auto provides = [](std::size_t font, char32_t character, backend::Presentation /*presentation*/) {
        const bool latin = character < 0x80;
        const bool mark = character == 0x0301;
        const bool hebrew = character >= 0x05D0 && character <= 0x05EA;
        return font == 0 ? latin : (font == 1 ? latin || mark || hebrew : hebrew);
    };
    struct Run {
        std::size_t font;
        std::string text;
        std::string script;
        bool operator==(const Run&) const = default;
    };
    struct Case {
        std::string text;
        std::vector<Run> runs;
    };
    for (const Case& c : {
             Case{"Ann", {{0, "Ann", "Latn"}}},
             Case{"Ame\u0301lie", {{0, "Am", "Latn"}, {1, "e\u0301", "Latn"}, {0, "lie", "Latn"}}},
             Case{"Ann \u05E9\u05DC\u05D5\u05DD \u05D0\u05D1\u05D9 2",
                  {{0, "Ann ", "Latn"}, {1, "\u05E9\u05DC\u05D5\u05DD \u05D0\u05D1\u05D9", "Hebr"}, {0, " 2", "Zzzz"}}},
             Case{"\u202E\u05E9 a\u200B", {{0, "\u202E", "Zzzz"}, {1, "\u05E9", "Hebr"}, {0, " a\u200B", "Latn"}}},
             Case{"x\uE000\xFF", {{0, "x\uE000\xFF", "Latn"}}},
         }) {
        std::vector<Run> runs;
        for (const backend::TextRun& run : backend::runsOf(c.text, 3, provides)) {
            runs.push_back({run.font, c.text.substr(run.begin, run.end - run.begin), run.script});
        }
        EXPECT_TRUE(runs == c.runs) << c.text;
    }
}

// As the boxes of the host do, which wrap their lines themselves.
TEST_F(Fonts, MeasureALineAsTheyDrawIt) {
    backend::FontChain fonts(backend::systemFonts(), 18);
    std::vector<std::string> lines{"Ann", "Åsa Öberg", "علي محمد", "张伟 and 한글", "ก้าน", "Ổ"};
    // What follows a '\0' is not drawn.
    lines.emplace_back("ab\0\u05D0\u05D1", 6);
    for (const std::string& line : lines) {
        const backend::SurfaceHandle picture = fonts.line(line, {255, 255, 255, 255});
        ASSERT_TRUE(picture) << line;
        EXPECT_EQ(fonts.widthOf(line), picture->w) << line;
    }
}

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

// The label's colour is the letters'; an emoji keeps its own, as in a ranking's dark rows.
TEST_F(Text, DrawsAnEmojiInItsOwnColoursInALabelOfAnyColour) {
    auto* label = layer->addChild(create<TextLabel>("H😀", TextStyle{.size = 40}), {240, 160});
    const auto yellow = [this] {
        step();
        return std::ranges::count_if(snapshot().pixels,
                                     [](Color pixel) { return pixel.r > 200 && pixel.g > 150 && pixel.b < 120; });
    };
    const auto inWhite = yellow();
    EXPECT_GT(inWhite, 100);
    label->setColor({40, 40, 40});
    EXPECT_NEAR(yellow(), inWhite, inWhite / 20);
    label->setOpacity(0);
    EXPECT_EQ(yellow(), 0);
}

TEST_F(Text, CopesWithEmptyInvalidAndEndlessTexts) {
    for (const std::string& text : {std::string(), std::string("\n"), std::string("a\xFF\xC3"), std::string(1, '\0'),
                                    std::string(100'000, 'W')}) {
        const auto* label = layer->addChild(create<TextLabel>(text, TextStyle{.size = 20}), {240, 160});
        EXPECT_LE(label->size().width * kPixelsPerPoint, Image::kMaxSide);
    }
    EXPECT_GT(ink().width, 470);
}

TEST_F(Text, InAFieldTakesComposedHangulAndLosesOneCharacterToBackspace) {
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

// What is typed last shows, at the end of the text: on the left of one that reads from the right. An emoji keeps its
// colours in a field of any colour.
TEST_F(Text, InAFieldShowsTheEndOfATextTooLongForItAndAnEmojiInItsColours) {
    auto* field = layer->addChild(create<TextField>("name", TextStyle{.size = 20, .box = {200, 0}}), {240, 160});
    field->setColor({200, 200, 200});
    // The pixels drawn on the 30 points at one end of the field.
    const auto inkAtTheEnd = [this](bool left) {
        step();
        const Image image = snapshot();
        const auto from = static_cast<int>((left ? 140 : 310) * kPixelsPerPoint);
        long inked = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = from; x < from + static_cast<int>(30 * kPixelsPerPoint); ++x) {
                inked += image.at(x, y) != kBlack ? 1 : 0;
            }
        }
        return inked;
    };
    // Many broad letters, then full stops.
    for (const auto& [broad, left] : {std::pair("W", false), std::pair("\u05E9", true)}) {
        SCOPED_TRACE(broad);
        field->setText("");
        field->open();
        for (int press = 0; press < 60; ++press) {
            type(broad);
        }
        keys().close();
        const long before = inkAtTheEnd(left);
        field->open();
        for (int press = 0; press < 10; ++press) {
            type(".");
        }
        keys().close();
        EXPECT_LT(inkAtTheEnd(left), before * 2 / 3) << "what was typed is out of sight";
    }
    field->setColor({40, 40, 40});
    field->open();
    type("😀");
    EXPECT_TRUE(std::ranges::any_of(snapshot().pixels, [](Color pixel) { return pixel.r > 200 && pixel.b < 120; }));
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
