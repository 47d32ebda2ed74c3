/*
 * Decides which font draws each stretch of a text and where those stretches stand on a line.
 * runsOf() decodes the UTF-8, gathers characters into clusters, picks a font for each through the
 * caller's callback, and joins neighbours that agree into runs. laidOut() then takes the runs of
 * one line, gets direction levels from FriBidi, and cuts and sorts the runs from left to right.
 * Both go by the same rule for what continues a cluster, so neither divides one. Positions are
 * bytes from the start of the text passed in, so laidOut() needs runs counted from the start of
 * its line.
 */
#include "backend/TextRuns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <fribidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "text/Direction.h"

namespace backend {
namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;
// Unlike the joiner and the two selectors above, the keycap is not among the invisible characters,
// so a font must have it to draw the cluster.
constexpr char32_t kKeycap = 0x20E3;

// Characters that show nothing themselves, and that no font needs to have.
constexpr std::array kInvisible{
    Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, Range{0x00AD, 0x00AD}, Range{0x034F, 0x034F}, Range{0x200B, 0x200F},
    Range{0x202A, 0x202E}, Range{0x2060, 0x206F}, Range{0xFE00, 0xFE0F}, Range{0xFEFF, 0xFEFF}, Range{0xE0000, 0xE0FFF},
};

// The skin tones that an emoji before them takes, and the letters of which two make a flag.
constexpr Range kSkinTones{0x1F3FB, 0x1F3FF};
constexpr Range kFlagLetters{0x1F1E6, 0x1F1FF};

template <std::size_t kSize>
bool isIn(const std::array<Range, kSize>& ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [character](Range each) { return each.first <= character && character <= each.last; });
}

bool isIn(Range range, char32_t character) {
    return range.first <= character && character <= range.last;
}

// Whether a skin tone after the character is part of it. After any other, it is a swatch of its own.
bool isModifiedBy(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER_BASE) != 0;
}

// Spacing marks count as well as the others, so a vowel sign with a width of its own stays with
// its letter.
bool isMark(char32_t character) {
    const auto category = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(character)));
    return category == U_NON_SPACING_MARK || category == U_COMBINING_SPACING_MARK || category == U_ENCLOSING_MARK;
}

// The script's code, or nothing for a character that every script shares or that takes the script of the one before.
std::optional<std::string> scriptOf(char32_t character) {
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &error);
    if (U_FAILURE(error) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
        return std::nullopt;
    }
    // A code such as "Latn". The null check comes first because a std::string cannot be made from
    // a null pointer.
    const char* code = uscript_getShortName(script);
    return code ? std::optional<std::string>(code) : std::nullopt;
}

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The character at the start of the text. A byte that starts no whole character of UTF-8 stands for U+FFFD alone.
Decoded firstCharacter(std::string_view text) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    // The text must not be empty, which the callers' loops ensure.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        return {lead, 1};
    }
    // 0xC0 and 0xC1 are left out because they could only begin a longer spelling of an ASCII
    // character.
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
            // Only the lead byte is used up, so decoding resumes at the very next one. E2 82 41
            // gives U+FFFD twice and then the letter A.
            return {kReplacement, 1};
        }
        // Each further byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
        character = (character << 6U) | (byte(at) & 0x3FU);
    }
    // The least character that needs each length, indexed by that length. E0 80 80 decodes to 0,
    // which is below 0x800, and is refused as too long a spelling. Halves of UTF-16 pairs are
    // refused too.
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (character < kLeast[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return {kReplacement, 1};
    }
    return {character, length};
}

// A letter with the marks on it, or an emoji with its parts, as far as fonts are chosen.
class Cluster {
public:
    explicit Cluster(std::size_t begin) : begin_(begin), end_(begin) {}

    // Characters must be added in the order of the text, because isContinuedBy() judges by the
    // last one and by the count of flag letters so far. The first character with a script of its
    // own settles the cluster's script, and of several requests for a presentation the last one
    // holds.
    void add(char32_t character, std::size_t length) {
        end_ += length;
        if (!isIn(kInvisible, character)) {
            needed_.push_back(character);
        }
        if (!script_) {
            script_ = scriptOf(character);
        }
        last_ = character;
        flagLetters_ += isIn(kFlagLetters, character) ? 1 : 0;
        if (character == kAsEmoji || character == kKeycap) {
            presentation_ = Presentation::Emoji;
        } else if (character == kAsText) {
            presentation_ = Presentation::Text;
        }
    }

    // Whether the character belongs to this one rather than starting the next.
    bool isContinuedBy(char32_t character) const {
        // Control characters of ASCII are invisible but still start a cluster, so a line break
        // never clings to the letter before it. After a joiner anything continues. Of four flag
        // letters in a row, the second joins the first, but the third finds a count of 2 and
        // starts another flag.
        return isMark(character) || (isIn(kInvisible, character) && character >= 0x80) || last_ == kJoiner ||
               (isIn(kSkinTones, character) && isModifiedBy(last_)) ||
               (isIn(kFlagLetters, character) && flagLetters_ == 1);
    }

    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }
    const std::optional<std::string>& script() const { return script_; }

    // Nothing when it shows nothing and may go with any font.
    std::optional<std::size_t> fontOf(std::size_t fonts, const Provides& provides) const {
        if (needed_.empty()) {
            return std::nullopt;
        }
        const auto hasAll = [&](std::size_t font, Presentation presentation) {
            return std::ranges::all_of(needed_, [&](char32_t each) { return provides(font, each, presentation); });
        };
        // A request for an emoji is tried on all the fonts first. When none can meet it, the next
        // pass asks for the character's default form instead, while a request for text is passed
        // on as it is.
        const Presentation asked = presentation_ == Presentation::Emoji ? Presentation::Default : presentation_;
        for (std::size_t font = 0; presentation_ == Presentation::Emoji && font < fonts; ++font) {
            if (hasAll(font, Presentation::Emoji)) {
                return font;
            }
        }
        for (std::size_t font = 0; font < fonts; ++font) {
            if (hasAll(font, asked)) {
                return font;
            }
        }
        for (std::size_t font = 1; font < fonts; ++font) {
            if (provides(font, needed_.front(), asked)) {
                return font;
            }
        }
        return 0;
    }

    // Counts only what is seen, so a space with an invisible character after it is still a space,
    // but one that carries a mark is not.
    bool isSpace() const { return needed_.size() == 1 && needed_.front() == U' '; }

private:
    std::size_t begin_;
    std::size_t end_;
    std::vector<char32_t> needed_;
    std::optional<std::string> script_;
    char32_t last_ = 0;
    int flagLetters_ = 0;
    Presentation presentation_ = Presentation::Default;
};

// The clusters cover the text without gaps, each ending where the next begins. A mark at the very
// start has nothing to continue and opens a cluster itself.
std::vector<Cluster> clustersOf(std::string_view text) {
    std::vector<Cluster> clusters;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded next = firstCharacter(text.substr(at));
        if (clusters.empty() || !clusters.back().isContinuedBy(next.character)) {
            clusters.emplace_back(at);
        }
        clusters.back().add(next.character, next.length);
        at += next.length;
    }
    return clusters;
}

// The characters of a text, and the byte at which each starts.
struct Characters {
    std::vector<FriBidiChar> characters;
    std::vector<std::size_t> starts;
};

// Steps through the text as clustersOf() does, so the starts found here line up with the bounds of
// the runs.
Characters charactersOf(std::string_view text) {
    Characters decoded;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded next = firstCharacter(text.substr(at));
        decoded.characters.push_back(next.character);
        decoded.starts.push_back(at);
        at += next.length;
    }
    return decoded;
}

FriBidiParType parTypeOf(Direction direction) {
    switch (direction) {
        case Direction::LeftToRight:
            return FRIBIDI_PAR_LTR;
        case Direction::RightToLeft:
            return FRIBIDI_PAR_RTL;
        case Direction::Natural:
            // FriBidi then finds the direction from the text itself.
            break;
    }
    return FRIBIDI_PAR_ON;
}

}  // namespace

std::vector<TextRun> runsOf(std::string_view text, std::size_t fonts, const Provides& provides) {
    const std::vector<Cluster> clusters = clustersOf(text);
    std::vector<std::optional<std::size_t>> chosen;
    chosen.reserve(clusters.size());
    for (const Cluster& each : clusters) {
        chosen.push_back(each.fontOf(fonts, provides));
    }
    // A space between two letters of the same later font is that font's, where it has one. Emoji keep to the space of
    // the text about them, which is narrower than theirs.
    for (std::size_t index = 1; index + 1 < clusters.size(); ++index) {
        // Nothing here counts as the main font, so both are passed over. With letters in font 2 on
        // either side, the space between them moves to font 2. Of two spaces in a row, the first
        // is compared with the font of the second, not with that of the next word.
        const std::optional<std::size_t> before = chosen[index - 1];
        if (clusters[index].isSpace() && before.value_or(0) != 0 && chosen[index + 1] == before &&
            clusters[index - 1].script() && clusters[index + 1].script() &&
            provides(*before, U' ', Presentation::Default)) {
            chosen[index] = before;
        }
    }

    // The main font is never told a script, so its runs change only with the font.
    std::vector<TextRun> runs;
    // Kept in step with `runs`: whether a cluster has given the run its script, or "Zzzz" is still
    // waiting for one.
    std::vector<bool> hasScript;
    for (std::size_t index = 0; index < clusters.size(); ++index) {
        const Cluster& cluster = clusters[index];
        // An invisible cluster takes the font of the run before it, or the main font at the start
        // of the text.
        const std::size_t font = chosen[index].value_or(runs.empty() ? 0 : runs.back().font);
        const std::optional<std::string>& script = cluster.script();
        if (!runs.empty() && runs.back().font == font &&
            (font == 0 || !script || !hasScript.back() || runs.back().script == *script)) {
            runs.back().end = cluster.end();
            // Digits followed by Arabic letters in the same later font stay one run, which begins
            // as "Zzzz" and becomes "Arab" here. A run of the main font also keeps the first
            // script it meets, though others may follow in it.
            if (script && !hasScript.back()) {
                runs.back().script = *script;
                hasScript.back() = true;
            }
            continue;
        }
        runs.push_back(
            {.font = font, .begin = cluster.begin(), .end = cluster.end(), .script = script.value_or("Zzzz")});
        hasScript.push_back(script.has_value());
    }
    return runs;
}

std::u32string shownCharacters(std::string_view text, std::string_view script) {
    std::u32string shown;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded next = firstCharacter(text.substr(at));
        at += next.length;
        // With a script given, shared characters such as digits drop out, since scriptOf() answers
        // nothing for them. Order and repeats are kept.
        if (!isIn(kInvisible, next.character) && (script.empty() || scriptOf(next.character) == script)) {
            shown.push_back(next.character);
        }
    }
    return shown;
}

Direction directionOf(std::string_view paragraph) {
    return text::readsRightToLeft(paragraph) ? Direction::RightToLeft : Direction::LeftToRight;
}

bool turns(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const Decoded next = firstCharacter(line.substr(at));
        at += next.length;
        // Nothing before the Hebrew block runs right to left or steers direction, so Latin, Greek
        // and Cyrillic text skips the look-up.
        if (next.character < 0x0590) {
            continue;
        }
        const FriBidiCharType type = fribidi_get_bidi_type(next.character);
        if (FRIBIDI_IS_RTL(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type)) {
            return true;
        }
    }
    return false;
}

// The runs must be in the order of the text, since the characters are walked through once for all
// of them.
std::vector<TextRun> laidOut(std::string_view line, const std::vector<TextRun>& runs, Direction paragraph) {
    const Characters decoded = charactersOf(line);
    const std::size_t count = decoded.characters.size();
    if (count == 0) {
        return runs;
    }
    const auto length = static_cast<FriBidiStrIndex>(count);
    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    std::vector<FriBidiStrIndex> visual(count);
    for (std::size_t index = 0; index < count; ++index) {
        // fribidi_reorder_line() rearranges the map it is handed, so the map has to start with
        // each character in its own place.
        visual[index] = static_cast<FriBidiStrIndex>(index);
    }
    fribidi_get_bidi_types(decoded.characters.data(), length, types.data());
    fribidi_get_bracket_types(decoded.characters.data(), length, types.data(), brackets.data());
    // FriBidi writes the direction it settled on back into `base`, and the reordering after it
    // needs that result.
    FriBidiParType base = parTypeOf(paragraph);
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0 ||
        fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, base, levels.data(), nullptr,
                             visual.data()) == 0) {
        // Zero means that FriBidi failed. The runs then stay in the order of the text, with no
        // direction set.
        return runs;
    }
    // Where each character stands from the left.
    std::vector<std::size_t> place(count);
    // Turns the map round, from place to character into character to place. Two Hebrew letters and
    // then two Latin ones, in a right-to-left paragraph, have the map 2, 3, 1, 0 and so the places
    // 3, 2, 0, 1.
    for (std::size_t index = 0; index < count; ++index) {
        place[static_cast<std::size_t>(visual[index])] = index;
    }

    // A piece of a run in one direction, with the leftmost place that any of its characters takes.
    struct Placed {
        TextRun run;
        std::size_t left;
    };
    std::vector<Placed> placed;
    std::size_t character = 0;
    for (const TextRun& run : runs) {
        while (character < count && decoded.starts[character] < run.begin) {
            ++character;
        }
        // A cluster's parts keep the direction of its first, so that it is never split.
        std::optional<FriBidiLevel> level;
        Cluster cluster(run.begin);
        // The first character of a run never continues a cluster, and `level` is empty by then, so
        // each run with characters opens a part of its own. That also means placed.back() exists
        // further down.
        for (bool first = true; character < count && decoded.starts[character] < run.end; ++character) {
            const char32_t each = decoded.characters[character];
            const bool continues = !first && cluster.isContinuedBy(each);
            first = false;
            if (!continues) {
                cluster = Cluster(decoded.starts[character]);
            }
            cluster.add(each, 0);
            // Only the start of a cluster can open a new part. A mark whose level differs from its
            // letter's stays in the letter's part.
            if (!continues && level != levels[character]) {
                level = levels[character];
                TextRun part = run;
                part.begin = decoded.starts[character];
                // Odd levels read right to left. In a Hebrew paragraph the letters have level 1
                // and a number among them has level 2, so the number becomes a part that reads
                // left to right.
                part.rightToLeft = (*level % 2) != 0;
                placed.push_back({.run = part, .left = place[character]});
            }
            placed.back().run.end = character + 1 < count ? decoded.starts[character + 1] : line.size();
            // In a right-to-left part the later characters stand further left, so the least place
            // is known only once the part is complete.
            placed.back().left = std::min(placed.back().left, place[character]);
        }
        if (!placed.empty()) {
            placed.back().run.end = std::min(placed.back().run.end, run.end);
        }
    }
    // Of two neighbouring right-to-left runs the later one has the smaller place, and so comes
    // first.
    std::ranges::stable_sort(placed, {}, &Placed::left);
    std::vector<TextRun> ordered;
    ordered.reserve(placed.size());
    for (Placed& each : placed) {
        ordered.push_back(std::move(each.run));
    }
    return ordered;
}

}  // namespace backend
