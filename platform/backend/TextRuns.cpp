#include "backend/TextRuns.h"

#include <algorithm>
#include <array>
#include <optional>

namespace backend {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr char32_t kReplacement = 0xFFFD;

// Marks that sit on the letter before them, of the scripts that names are written in.
constexpr std::array kMarks{
    Range{0x0300, 0x036F}, Range{0x0483, 0x0489}, Range{0x0591, 0x05BD}, Range{0x05BF, 0x05BF}, Range{0x05C1, 0x05C2},
    Range{0x05C4, 0x05C5}, Range{0x05C7, 0x05C7}, Range{0x0610, 0x061A}, Range{0x064B, 0x065F}, Range{0x0670, 0x0670},
    Range{0x06D6, 0x06DC}, Range{0x06DF, 0x06E4}, Range{0x06E7, 0x06E8}, Range{0x06EA, 0x06ED}, Range{0x0E31, 0x0E31},
    Range{0x0E34, 0x0E3A}, Range{0x0E47, 0x0E4E}, Range{0x1AB0, 0x1AFF}, Range{0x1DC0, 0x1DFF}, Range{0x20D0, 0x20FF},
    Range{0x302A, 0x302F}, Range{0x3099, 0x309A}, Range{0xFE20, 0xFE2F},
};

// Characters that show nothing themselves, and that no font needs to have.
constexpr std::array kInvisible{
    Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x00AD, 0x00AD}, Range{0x034F, 0x034F}, Range{0x200B, 0x200F},
    Range{0x202A, 0x202E}, Range{0x2060, 0x206F}, Range{0xFE00, 0xFE0F}, Range{0xFEFF, 0xFEFF}, Range{0xE0000, 0xE0FFF},
};

struct ScriptRange {
    Range range;
    Script script;
};

constexpr std::array kScripts{
    ScriptRange{{0x0590, 0x05FF}, Script::Hebrew}, ScriptRange{{0xFB1D, 0xFB4F}, Script::Hebrew},
    ScriptRange{{0x0600, 0x06FF}, Script::Arabic}, ScriptRange{{0x0750, 0x077F}, Script::Arabic},
    ScriptRange{{0x08A0, 0x08FF}, Script::Arabic}, ScriptRange{{0xFB50, 0xFDFF}, Script::Arabic},
    ScriptRange{{0xFE70, 0xFEFF}, Script::Arabic}, ScriptRange{{0x0E00, 0x0E7F}, Script::Thai},
};

template <std::size_t kSize>
bool isIn(const std::array<Range, kSize>& ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [character](Range each) { return each.first <= character && character <= each.last; });
}

Script scriptOf(char32_t character) {
    for (const ScriptRange& each : kScripts) {
        if (each.range.first <= character && character <= each.range.last) {
            return each.script;
        }
    }
    return Script::Other;
}

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The character at the start of the text. A byte that starts no whole character of UTF-8 stands for U+FFFD alone.
Decoded firstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07U;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() < length) {
        return {kReplacement, 1};
    }
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0U) != 0x80U) {
            return {kReplacement, 1};
        }
        character = (character << 6U) | (byte(at) & 0x3FU);
    }
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (character < kLeast[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return {kReplacement, 1};
    }
    return {character, length};
}

// A letter with the marks on it, as far as fonts are chosen.
class Cluster {
public:
    explicit Cluster(std::size_t begin) : begin_(begin), end_(begin) {}

    void add(char32_t character, std::size_t length) {
        end_ += length;
        if (!isIn(kInvisible, character)) {
            needed_.push_back(character);
        }
    }

    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }
    Script script() const { return needed_.empty() ? Script::Other : scriptOf(needed_.front()); }

    // Nothing when it shows nothing and may go with any font.
    std::optional<std::size_t> fontOf(std::size_t fonts, const Provides& provides) const {
        if (needed_.empty()) {
            return std::nullopt;
        }
        for (std::size_t font = 0; font < fonts; ++font) {
            if (std::ranges::all_of(needed_, [&](char32_t each) { return provides(font, each); })) {
                return font;
            }
        }
        for (std::size_t font = 1; font < fonts; ++font) {
            if (provides(font, needed_.front())) {
                return font;
            }
        }
        return 0;
    }

    bool isSpace() const { return needed_.size() == 1 && needed_.front() == U' '; }

private:
    std::size_t begin_;
    std::size_t end_;
    std::vector<char32_t> needed_;
};

std::vector<Cluster> clustersOf(std::string_view text) {
    std::vector<Cluster> clusters;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded next = firstCharacter(text.substr(at));
        const bool continues =
            isIn(kMarks, next.character) || (isIn(kInvisible, next.character) && next.character >= 0x80);
        if (clusters.empty() || !continues) {
            clusters.emplace_back(at);
        }
        clusters.back().add(next.character, next.length);
        at += next.length;
    }
    return clusters;
}

}  // namespace

std::vector<TextRun> runsOf(std::string_view text, std::size_t fonts, const Provides& provides) {
    const std::vector<Cluster> clusters = clustersOf(text);
    std::vector<std::optional<std::size_t>> chosen;
    chosen.reserve(clusters.size());
    for (const Cluster& each : clusters) {
        chosen.push_back(each.fontOf(fonts, provides));
    }
    // A space between two characters of the same later font is that font's, where it has one.
    for (std::size_t index = 1; index + 1 < clusters.size(); ++index) {
        const std::optional<std::size_t> before = chosen[index - 1];
        if (clusters[index].isSpace() && before.value_or(0) != 0 && chosen[index + 1] == before &&
            provides(*before, U' ')) {
            chosen[index] = before;
        }
    }

    std::vector<TextRun> runs;
    for (std::size_t index = 0; index < clusters.size(); ++index) {
        const Cluster& cluster = clusters[index];
        const std::size_t font = chosen[index].value_or(runs.empty() ? 0 : runs.back().font);
        if (!runs.empty() && runs.back().font == font) {
            runs.back().end = cluster.end();
            if (runs.back().script == Script::Other) {
                runs.back().script = cluster.script();
            }
            continue;
        }
        runs.push_back({.font = font, .begin = cluster.begin(), .end = cluster.end(), .script = cluster.script()});
    }
    return runs;
}

}  // namespace backend
