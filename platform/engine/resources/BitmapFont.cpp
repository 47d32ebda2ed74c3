/*
 * Parses a text font description line by line into glyphs keyed by character code, and keeps each
 * font once it is read. Lines that start with `common`, `page` or `char` are used and the rest are
 * skipped. The `page` line has to come before the `char` lines, because a glyph's rectangle is cut
 * from the page's texture.
 */
#include "engine/resources/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/resources/Assets.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

// What follows ` key=` on the line.
std::string_view field(std::string_view line, const std::string& key) {
    // The space stops a key from matching the tail of a longer one, and the `=` its head: `x` does
    // not find `xoffset=`.
    const std::string marker = " " + key + "=";
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string_view{} : line.substr(at + marker.size());
}

int number(std::string_view line, const std::string& key) {
    const std::string_view text = field(line, key);
    int value = 0;
    // A missing or unreadable number leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float points(std::string_view line, const std::string& key) {
    return static_cast<float>(number(line, key)) / kPixelsPerPoint;
}

std::string quoted(std::string_view line, const std::string& key) {
    const std::string_view text = field(line, key);
    // In `"a.png"` the closing quote is at 6, so 5 characters are taken from 1 on. Without a
    // closing quote, the rest of the line is taken.
    return text.starts_with('"') ? std::string(text.substr(1, text.find('"', 1) - 1)) : std::string();
}

}  // namespace

const BitmapFont& BitmapFont::load(const std::string& file) {
    static Immortal<std::map<std::string, BitmapFont>> fonts;
    // The font is built only for a new name, and a map does not move its entries, so the reference
    // stays good.
    return fonts->try_emplace(file, file).first->second;
}

BitmapFont::BitmapFont(std::string file) : file_(std::move(file)) {
    const auto text = readAsset(file_);
    if (!text) {
        return;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        readLine(line);
    }
    if (glyphs_.empty() || lineHeight_ <= 0) {
        reportBrokenAsset(file_);
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char character) const {
    // Where char is signed, a byte such as 0xE9 would otherwise be looked up as -23 and not 233.
    const auto found = glyphs_.find(static_cast<unsigned char>(character));
    return found == glyphs_.end() ? nullptr : &found->second;
}

void BitmapFont::readLine(std::string_view line) {
    if (line.starts_with("common ")) {
        lineHeight_ = points(line, "lineHeight");
    } else if (line.starts_with("page ")) {
        page_ = TextureCache::get().load(quoted(line, "file"));
    } else if (line.starts_with("char ") && page_) {
        const Rect source{points(line, "x"), points(line, "y"), points(line, "width"), points(line, "height")};
        glyphs_[number(line, "id")] = {SpriteFrame::cut(page_, source).rect,
                                       {points(line, "xoffset"), points(line, "yoffset")},
                                       points(line, "xadvance")};
    }
}

}  // namespace engine
