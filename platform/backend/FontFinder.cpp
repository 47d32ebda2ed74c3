#include "backend/FontFinder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unistd.h>

#include "backend/Sdl.h"
#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace backend {
namespace {

// Loading its configuration, fontconfig keeps a few blocks of what it parses with no pointer to them. They last as long
// as the process, as the configuration does, so the leak checker of a sanitised build is told to pass over them.
FcConfig* loadedConfiguration() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
    FcConfig* configuration = FcInitLoadConfigAndFonts();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return configuration;
}

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that are shown as emoji unless a text asks otherwise: the pictographs of the planes above the first
// entirely, as fonts of text have few of them, and those of the first that are drawn as emoji by default.
constexpr std::array kPictographs{
    Range{0x231A, 0x231B}, Range{0x23E9, 0x23EC}, Range{0x23F0, 0x23F0}, Range{0x23F3, 0x23F3},   Range{0x25FD, 0x25FE},
    Range{0x2614, 0x2615}, Range{0x2648, 0x2653}, Range{0x267F, 0x267F}, Range{0x2693, 0x2693},   Range{0x26A1, 0x26A1},
    Range{0x26AA, 0x26AB}, Range{0x26BD, 0x26BE}, Range{0x26C4, 0x26C5}, Range{0x26CE, 0x26CE},   Range{0x26D4, 0x26D4},
    Range{0x26EA, 0x26EA}, Range{0x26F2, 0x26F3}, Range{0x26F5, 0x26F5}, Range{0x26FA, 0x26FA},   Range{0x26FD, 0x26FD},
    Range{0x2705, 0x2705}, Range{0x270A, 0x270B}, Range{0x2728, 0x2728}, Range{0x274C, 0x274C},   Range{0x274E, 0x274E},
    Range{0x2753, 0x2755}, Range{0x2757, 0x2757}, Range{0x2795, 0x2797}, Range{0x27B0, 0x27B0},   Range{0x27BF, 0x27BF},
    Range{0x2B1B, 0x2B1C}, Range{0x2B50, 0x2B50}, Range{0x2B55, 0x2B55}, Range{0x1F000, 0x1FAFF},
};

// The fonts that the build was told of, and the packages that provide them, where it knows them.
struct Provided {
    const char* path;
    const char* package;
};
constexpr std::initializer_list<Provided> kProvided{ARVENDAL_FONT_PACKAGES};
// The packages whose fonts the system's font configuration is to find.
constexpr std::initializer_list<const char*> kSystemPackages{ARVENDAL_SYSTEM_FONT_PACKAGES};
// Of the characters whose faces are kept: more than the texts of a long game show.
constexpr std::size_t kMostCharacters = std::size_t{1} << 16U;
// Of the sets of characters asked for together that are kept: more than the words of the texts on a screen.
constexpr std::size_t kMostCharacterSets = 4096;

using Pattern = Handle<FcPattern, FcPatternDestroy>;
using CharacterSet = Handle<FcCharSet, FcCharSetDestroy>;

bool isPictograph(char32_t character) {
    return std::ranges::any_of(kPictographs,
                               [character](Range each) { return each.first <= character && character <= each.last; });
}

class Finder final {
public:
    static Finder& get() {
        static Finder finder;
        return finder;
    }

    void load() {
        const std::scoped_lock lock(mutex_);
        configuration();
    }

    const FontFace* faceFor(char32_t character, Presentation presentation) {
        const std::scoped_lock lock(mutex_);
        const bool isDefault = presentation == Presentation::Default;
        const bool asEmoji = presentation == Presentation::Emoji || (isDefault && isPictograph(character));
        const std::uint32_t key = (std::uint32_t{character} << 1U) | (asEmoji ? 1U : 0U);
        const auto known = byCharacter_.find(key);
        if (known != byCharacter_.end()) {
            return known->second;
        }
        // A pictograph that no emoji font has may still be in a font of symbols.
        const FontFace* face = matched(std::u32string(1, character), {asEmoji ? "emoji" : "sans-serif"});
        if (!face && asEmoji) {
            face = matched(std::u32string(1, character), {"sans-serif"});
        }
        if (byCharacter_.size() >= kMostCharacters) {
            byCharacter_.clear();
        }
        byCharacter_.emplace(key, face);
        if (!face) {
            reportLacking(character);
        }
        return face;
    }

    const FontFace* latinFaceFor(const FontFace& face) {
        const std::scoped_lock lock(mutex_);
        const std::size_t space = face.family.rfind(' ');
        const std::string family = space == std::string::npos ? "sans-serif" : face.family.substr(0, space);
        const auto known = latinByFamily_.find(family);
        if (known != latinByFamily_.end()) {
            return known->second;
        }
        const FontFace* latin = matched(U"H", {family, "sans-serif"});
        latinByFamily_.emplace(family, latin);
        return latin;
    }

    const FontFace* faceForAll(std::u32string characters) {
        const std::scoped_lock lock(mutex_);
        std::ranges::sort(characters);
        characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
        const auto known = byCharacters_.find(characters);
        if (known != byCharacters_.end()) {
            return known->second;
        }
        if (byCharacters_.size() >= kMostCharacterSets) {
            byCharacters_.clear();
        }
        const FontFace* face = matched(characters, {"sans-serif"});
        byCharacters_.emplace(std::move(characters), face);
        return face;
    }

    std::span<const std::byte> bytesOf(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        const auto known = mapped_.find(path);
        if (known != mapped_.end()) {
            return known->second;
        }
        std::span<const std::byte> bytes;
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status = {};
        if (file >= 0 && fstat(file, &status) == 0 && status.st_size > 0) {
            void* start = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (start != MAP_FAILED) {
                bytes = {static_cast<const std::byte*>(start), static_cast<std::size_t>(status.st_size)};
            }
        }
        if (file >= 0) {
            ::close(file);
        }
        mapped_.emplace(path, bytes);
        return bytes;
    }

    void report(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        if (!reported_.insert(path).second) {
            return;
        }
        if (std::error_code ignored; std::filesystem::exists(path, ignored)) {
            engine::logError("broken system font: " + path);
            return;
        }
        const auto provided = std::ranges::find_if(kProvided, [&](const Provided& each) { return each.path == path; });
        engine::logError(
            "missing system font: " + path +
            (provided == kProvided.end() ? std::string() : std::string(" (in the package ") + provided->package + ")"));
    }

private:
    static std::string packagesSaid() {
        std::string packages;
        for (const char* each : kSystemPackages) {
            packages += std::string(packages.empty() ? "" : ", ") + each;
        }
        return packages.empty() ? std::string() : " (they are in " + packages + ")";
    }

    // Null when it could not be read.
    FcConfig* configuration() {
        if (!loaded_) {
            loaded_ = true;
            configuration_ = loadedConfiguration();
            const FcFontSet* fonts = configuration_ ? FcConfigGetFonts(configuration_, FcSetSystem) : nullptr;
            hasFonts_ = fonts && fonts->nfont > 0;
            if (!hasFonts_) {
                engine::logError(
                    "missing system fonts: the font configuration lists none for the letters that the system font "
                    "lacks" +
                    packagesSaid());
            }
        }
        return configuration_;
    }

    // Once a script, where the system has fonts but none for it: none for the letter that stands for the script, as
    // well as none for this one, which may be one of its rarest. A character of no script, of a private use or not yet
    // given one has no font to be missing.
    void reportLacking(char32_t character) {
        const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(character)));
        UErrorCode error = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &error);
        if (!hasFonts_ || U_FAILURE(error) || type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED ||
            script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN ||
            !consideredScripts_.insert(script).second) {
            return;
        }
        std::array<UChar, 4> sample{};
        const int32_t length =
            uscript_getSampleString(script, sample.data(), static_cast<int32_t>(sample.size()), &error);
        std::u32string letter;
        if (U_SUCCESS(error) && length > 0) {
            UChar32 first = 0;
            int32_t at = 0;
            U16_NEXT(sample.data(), at, length, first);
            letter.push_back(static_cast<char32_t>(first));
        }
        if (!letter.empty() && letter.front() != character && matched(letter, {"sans-serif"})) {
            return;
        }
        engine::logError(std::string("missing system fonts: the font configuration has none for ") +
                         uscript_getName(script) + " letters" + packagesSaid());
    }

    // The best face of the families, in order, that has all of the characters.
    const FontFace* matched(std::u32string_view characters, std::initializer_list<std::string> families) {
        FcConfig* config = configuration();
        const Pattern pattern(FcPatternCreate());
        const CharacterSet wanted(FcCharSetCreate());
        if (!config || !pattern || !wanted || characters.empty()) {
            return nullptr;
        }
        for (const char32_t character : characters) {
            if (FcCharSetAddChar(wanted.get(), character) == FcFalse) {
                return nullptr;
            }
        }
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
        for (const std::string& family : families) {
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        }
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(config, pattern.get(), &result));
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
            FcCharSetIsSubset(wanted.get(), has) == FcFalse ||
            FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            return nullptr;
        }
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        FcChar8* family = nullptr;
        FcPatternGetString(match.get(), FC_FAMILY, 0, &family);
        return interned({.path = reinterpret_cast<const char*>(file),
                         .index = index,
                         .family = family ? reinterpret_cast<const char*>(family) : ""});
    }

    const FontFace* interned(FontFace face) {
        auto key = std::pair(face.path, face.index);
        const auto known = byFile_.find(key);
        if (known != byFile_.end()) {
            return known->second;
        }
        const FontFace* kept = &faces_.emplace_back(std::move(face));
        byFile_.emplace(std::move(key), kept);
        return kept;
    }

    std::mutex mutex_;
    bool loaded_ = false;
    FcConfig* configuration_ = nullptr;
    // Never shrinks, so that a face stays where it is.
    std::deque<FontFace> faces_;
    std::map<std::pair<std::string, int>, const FontFace*> byFile_;
    // By the character and whether it is asked as an emoji, in its lowest bit.
    std::unordered_map<std::uint32_t, const FontFace*> byCharacter_;
    std::map<std::u32string, const FontFace*> byCharacters_;
    std::map<std::string, const FontFace*> latinByFamily_;
    std::set<std::string> reported_;
    bool hasFonts_ = false;
    // Those that a character lacking a font has been of.
    std::set<UScriptCode> consideredScripts_;
    // Left mapped until the process ends, as fonts opened on them may be in use until then.
    std::map<std::string, std::span<const std::byte>> mapped_;
};

}  // namespace

const FontFace* systemFaceFor(char32_t character, Presentation presentation) {
    return Finder::get().faceFor(character, presentation);
}

const FontFace* systemFaceForAll(std::u32string_view characters) {
    return Finder::get().faceForAll(std::u32string(characters));
}

const FontFace* latinFaceFor(const FontFace& face) {
    return Finder::get().latinFaceFor(face);
}

std::span<const std::byte> fontFileBytes(const std::string& path) {
    return Finder::get().bytesOf(path);
}

void loadSystemFonts() {
    Finder::get().load();
}

void reportSystemFont(const std::string& path) {
    Finder::get().report(path);
}

}  // namespace backend
