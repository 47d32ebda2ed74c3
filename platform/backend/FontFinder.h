#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "backend/TextRuns.h"

namespace backend {

// One face of a font file, as the system's font configuration lists it.
struct FontFace {
    std::string path;
    // Of the face within a collection.
    int index = 0;
    std::string family;
};

// The face that the system's font configuration gives the character, as a desktop's text does: a sans-serif one, bold
// where there is one and else of the nearest weight, and an emoji one for a character asked to be an emoji and, unless
// asked to be text, for a pictograph. Null where no face has it. Each character is asked of the configuration once a
// process for each way of showing it; the same face is the same object each time.
const FontFace* systemFaceFor(char32_t character, Presentation presentation = Presentation::Default);

// The face that the system's font configuration gives a word whose letters it gives several faces, so that the word is
// drawn, and its letters joined, in one: a sans-serif one that has all of them, bold where there is one. Null where
// none has them all.
const FontFace* systemFaceForAll(std::u32string_view characters);

// The face of Latin letters with which one of a script alone is drawn: of the family whose name its own extends, as
// "Noto Sans" is to "Noto Sans Hebrew", where there is one, and else the system's sans-serif one. Null if none has
// them.
const FontFace* latinFaceFor(const FontFace& face);

// The bytes of a font file, mapped into memory once a process and kept there, so that a font opened on them reads its
// letters from memory rather than through a call to the system each. Empty if the file cannot be read.
std::span<const std::byte> fontFileBytes(const std::string& path);

// Reads the system's font configuration, so that the first text that needs it need not. Tells the log once if it has
// no fonts at all.
void loadSystemFonts();

// Tells the log, once a process for each path, of a system font that cannot be opened: a missing one with the package
// that provides it, where the build knows that.
void reportSystemFont(const std::string& path);

}  // namespace backend
