/*
 * These tests shorten texts in many scripts and check that a cut falls between whole characters
 * and keeps as much as fits. The fixture puts a counter around the device's text rasterizer, so a
 * test can also limit how much text is measured on the way. The first test compares the label with
 * sizes measured on the spot, which keeps it independent of the fonts' exact widths. The second
 * one takes characters made of several code points and cuts them at the end and in the middle.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "foundation/widgets/FittedLabel.h"
#include "foundation/widgets/SystemLabel.h"
#include "support/EngineTest.h"
#include "support/Texts.h"
#include "text/Characters.h"

using namespace engine;

namespace {

constexpr float kSize = 12;
constexpr std::string_view kEllipsis = "...";

// The real text rasterizer, counting what it is given.
class CountingText final : public TextRasterizer {
public:
    explicit CountingText(std::unique_ptr<TextRasterizer> real) : real_(std::move(real)) {}

    Image rasterize(const std::string& text, const TextStyle& style) override {
        // Counts bytes, not characters, and adds up over calls. A Hangul syllable counts as 3.
        bytes += text.size();
        return real_->rasterize(text, style);
    }

    std::size_t bytes = 0;

private:
    std::unique_ptr<TextRasterizer> real_;
};

// Names and titles from elsewhere, each on one line of a given width.
class ShortenedLabel : public EngineTest {
protected:
    ShortenedLabel() {
        auto counting = std::make_unique<CountingText>(std::move(device().text));
        // The plain pointer is taken before the device gets ownership. It stays valid as long as
        // the device keeps this rasterizer.
        text_ = counting.get();
        device().text = std::move(counting);
    }

    static Size sizeOf(std::string_view text) { return systemLabel(text, kSize, kBlack)->size(); }

    std::size_t bytesMeasured() const { return text_->bytes; }
    void forgetMeasuring() { text_->bytes = 0; }

private:
    CountingText* text_;
};

TEST_F(ShortenedLabel, CutsWhatIsTooWideOrTooTallAfterAWholeCharacter) {
    enum class Shown {
        Whole,
        Cut,
        CutUnseen,  // What is left out would not be seen, but the ellipsis says that there is more.
    };
    struct Case {
        const char* label;
        std::string text;
        float width;
        Shown shown;
    };
    const std::string exact = "Exactly as wide";
    // Measured rather than written down, so that the case of an exact fit and the one a point
    // narrower lie on both sides of the limit with any font.
    const float exactWidth = sizeOf(exact).width;
    // Some scripts reach above or below the usual line, so a label may be taller than the
    // ellipsis, up to twice its height.
    const float tallest = 2 * sizeOf(kEllipsis).height;

    for (const Case& c : {
             Case{"short", "Ann", 100, Shown::Whole},
             Case{"exactly fitting", exact, exactWidth, Shown::Whole},
             Case{"a point too wide", exact, exactWidth - 1, Shown::Cut},
             Case{"ASCII", std::string(96, 'W'), 150, Shown::Cut},
             Case{"Hangul", repeated("한", 32), 150, Shown::Cut},
             Case{"letters and marks", repeated("e\u0301", 32), 150, Shown::Cut},
             Case{"marks stacked on a letter", "A" + repeated("\u0301", 9'999), 150, Shown::CutUnseen},
             Case{"right to left", repeated("\u05E9\u05DC\u05D5\u05DD ", 12), 150, Shown::Cut},
             Case{"a right-to-left override", "\u202E" + repeated("abc", 40), 150, Shown::Cut},
             Case{"10,000 ASCII", std::string(10'000, 'x'), 150, Shown::Cut},
             Case{"10,000 Hangul", repeated("가", 10'000), 150, Shown::Cut},
             Case{"10,000 invisible", "Ann" + repeated("\u200B", 10'000), 150, Shown::CutUnseen},
             Case{"two lines", "Two\nlines", 100, Shown::Whole},
             Case{"letters the system font lacks", "Åsa Öberg, Štefan Čapek", 300, Shown::Whole},
             Case{"letters that reach below the line", "علي محمد", 150, Shown::Whole},
             Case{"letters that reach above the line", "Đỗ Ổn, Ůžas", 150, Shown::Whole},
             Case{"marks of Thai", "กิ่งก้าน", 150, Shown::Whole},
             Case{"Latin of the other font", repeated("ŠČ", 40), 150, Shown::Cut},
             Case{"Chinese", repeated("张", 40), 150, Shown::Cut},
             Case{"Arabic", repeated("علي ", 30), 150, Shown::Cut},
         }) {
        SCOPED_TRACE(c.label);
        // The count would otherwise include the measuring done for earlier cases.
        forgetMeasuring();
        const TextLabel* label = shortenedLabel(c.text, kSize, kBlack, c.width);
        // The limit holds for all measuring of one label together. Trying ever shorter versions of
        // 10,000 characters would exceed it with the first try.
        EXPECT_LE(bytesMeasured(), 2'000U) << "only the start of a long text is measured";
        EXPECT_LE(label->size().width, c.width);
        EXPECT_LE(label->size().height, tallest);
        EXPECT_EQ(label->anchor(), (Vec2{0, 0.5F}));

        std::string line = c.text;
        // The label shows a line break as a space. Both are one byte, so positions in line match
        // those in the original text.
        std::ranges::replace(line, '\n', ' ');
        if (c.shown == Shown::Whole) {
            EXPECT_EQ(label->text(), line);
            continue;
        }
        // Has to stop the test on failure, because the length of the ellipsis is subtracted next
        // and would wrap around for a shorter text.
        ASSERT_TRUE(label->text().ends_with(kEllipsis)) << label->text();
        const std::string shown = label->text().substr(0, label->text().size() - kEllipsis.size());
        ASSERT_TRUE(line.starts_with(shown)) << shown;
        // Something must have been left out, since the check further down dereferences the next
        // boundary after what is shown.
        ASSERT_LT(shown.size(), line.size());
        const std::vector<std::size_t> boundaries = text::characterBoundaries(line);
        // The search needs the boundaries in ascending order. An e with its accent takes 1 + 2
        // bytes, so a cut after 3 bytes is a boundary and one after 1 is not.
        EXPECT_TRUE(std::ranges::binary_search(boundaries, shown.size()));
        // With CutUnseen the next character may add no width at all, so measuring one more could
        // not show that the cut came too early.
        if (c.shown == Shown::Cut) {
            // Not a character shorter than it has to be.
            const std::size_t next = *std::ranges::upper_bound(boundaries, shown.size());
            const Size longer = sizeOf(line.substr(0, next) + std::string(kEllipsis));
            EXPECT_TRUE(longer.width > c.width || longer.height > tallest) << shown;
        }
    }
}

// Each kept whole, however many code points it is made of, whether the text is cut at its end or in its middle.
TEST_F(ShortenedLabel, KeepsCharactersWholeWhereverTheTextIsCut) {
    for (const WholeCharacter& c : kWholeCharacters) {
        SCOPED_TRACE(c.label);
        const auto isWhole = [&](std::string_view part) {
            // The division rounds down, so a torn character makes the texts differ: 10 bytes of a
            // 4-byte character are compared with 2 * 4 = 8. An empty part counts as whole, which
            // is why the label is also checked for having kept something.
            return part == repeated(c.text, part.size() / c.text.size());
        };
        const std::string many = repeated(c.text, 60);

        const std::string shown = shortenedLabel(many, kSize, kBlack, 100)->text();
        ASSERT_TRUE(shown.ends_with(kEllipsis)) << shown;
        const std::string_view kept = std::string_view(shown).substr(0, shown.size() - kEllipsis.size());
        EXPECT_FALSE(kept.empty());
        EXPECT_TRUE(isWhole(kept)) << shown;

        // The limit is in bytes here and needs no font. Sixty characters take at least 60 bytes,
        // so each of these texts has to be cut.
        const std::string middle = shortenedInTheMiddle(many, [](std::string_view text) { return text.size() <= 40; });
        // The cut in the middle is marked with the single character, 3 bytes long, and not with
        // the three full stops that the label uses.
        const std::size_t gap = middle.find("…");
        ASSERT_NE(gap, std::string::npos) << middle;
        EXPECT_TRUE(isWhole(middle.substr(0, gap))) << middle;
        EXPECT_TRUE(isWhole(middle.substr(gap + std::string_view("…").size()))) << middle;
    }
}

}  // namespace
