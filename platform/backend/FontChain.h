#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "backend/LineBreaks.h"
#include "backend/Sdl.h"
#include "backend/TextRuns.h"

namespace backend {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;
struct FontFace;

// A font at one size, and further fonts that draw the characters it lacks: each character is drawn by the first that
// has it, and else by the font that the system's font configuration gives it, where the chain asks the system. A text
// that the first font has all of is drawn by it alone, exactly as it would be without the others. The others are opened
// when a text first needs them, and sized and set so that a Latin capital, a Han or a Hangul letter that they share
// with the first matches its. Each run is shaped in its own script and direction, and the runs of a line stand in the
// order of the bidirectional algorithm. Lines stand on the first font's baselines, a line skip apart; where letters of
// the others reach beyond its line, the picture grows by as much above as below, so that it stays centred on the line,
// and by half a line at most, or less in a row too low for that: marks piled higher are cut.
class FontChain final {
public:
    enum class Search : std::uint8_t { System, None };

    // A line as it is drawn, and the way that the paragraph that it is part of reads.
    struct Line {
        std::string text;
        Direction direction;
        bool operator==(const Line&) const = default;
    };

    // The first path is the main font. A path that cannot be opened is told to `broken`, and left out; so is a font of
    // the system's that cannot.
    FontChain(std::vector<std::string> paths, int pixels, std::function<void(const std::string&)> broken = {},
              Search search = Search::System);

    // Null when the main font could not be opened; then nothing else here may be asked.
    TTF_Font* main() const { return fonts_.front().font.get(); }

    int widthOf(std::string_view line);
    // White or of the colour, on nothing, as SDL_ttf's own pictures. Null for a text that shows nothing. Natural reads
    // the line as a paragraph of its own.
    SurfaceHandle line(const std::string& text, SDL_Color color, Direction paragraph = Direction::Natural);
    // Broken at newlines, and between words so that no line is wider than the width, unless it is 0. Text that the main
    // font has all of is drawn as SDL_ttf draws it wrapped; other text is broken in the same places by the widths of
    // its fonts. Of a height other than 0, that of the row that the text stands in the middle of, marks that reach
    // beyond it are cut.
    SurfaceHandle wrapped(const std::string& text, SDL_Color color, int width, bool centred, int height = 0);
    // The lines that it is broken into, as they are drawn.
    std::vector<Line> lines(std::string_view text, int width);

private:
    struct Fit {
        double scale = 1;
        double drop = 0;  // In ems of the main font.
    };

    struct Font {
        std::string path;
        // Of one that the system gave; null for one of the paths, and for a place not yet taken.
        const FontFace* face = nullptr;
        FontHandle font;
        bool tried = false;
        std::optional<Fit> fit;
        // Pixels by which its baseline stands below the main font's.
        int drop = 0;
        // Of pictures of one size, as some emoji fonts are, which it draws whatever size it is asked for.
        bool ofOneSize = false;
    };

    // A run drawn alone: its picture, null when it shows nothing, with its baseline and the rows of its ink.
    struct Drawn {
        SurfaceHandle surface;
        int advance = 0;
        int baseline = 0;
        int top = 0;
        int bottom = 0;
        bool coloured = false;
    };

    struct Extent {
        int bottom;
        int top;
    };
    // Han, Hangul and Latin letters, each of which stands in its font's square as the others of its script do. A font
    // with Han or Hangul is one of those scripts, and its Latin letters are made to another measure.
    static constexpr std::array<char32_t, 3> kReferences{U'國', U'가', U'H'};
    using References = std::array<std::optional<Extent>, kReferences.size()>;

    static std::optional<Extent> extentOf(TTF_Font& font, char32_t character);
    TTF_Font* fontAt(std::size_t index);
    void open(std::size_t index);
    Fit fitOf(std::size_t index, TTF_Font& measured);
    std::optional<Fit> referenceFitOf(TTF_Font& measured);
    Fit latinFitOf(const FontFace& face);
    bool provides(std::size_t font, char32_t character, Presentation presentation);
    bool takes(std::size_t font, char32_t character, Presentation presentation);
    bool inAWordFace(char32_t character, Presentation presentation) const;
    std::vector<TextRun> runsOf(std::string_view text);
    bool drawsWordsInOneFace(std::string_view text, const std::vector<TextRun>& runs);
    bool isMainOnly(std::string_view text);
    std::vector<TextRun> laidOutRuns(std::string_view line, Direction paragraph);
    TTF_Font& shaped(const TextRun& run);
    TTF_Font* plainMain();
    double shrinkOf(std::size_t index);
    int advanceOf(std::string_view text, const TextRun& run);
    std::shared_ptr<const Drawn> drawnOf(const std::string& part, const TextRun& run);
    int widthOf(std::string_view text, const std::vector<TextRun>& runs);
    int mostReach(int block, int height);
    SurfaceHandle clipped(SurfaceHandle surface, int lines, int height);
    SurfaceHandle composed(const std::vector<Line>& lines, SDL_Color color, int width, bool centred, int height);
    Fitting fittingOf(bool mainOnly);
    static std::vector<Line> shownLines(std::string_view text, const std::vector<BrokenLine>& broken);
    SurfaceHandle drawnAsWrapped(const std::string& text, const std::vector<BrokenLine>& lines, SDL_Color color,
                                 int width, bool centred);

    int pixels_;
    std::function<void(const std::string&)> broken_;
    std::vector<Font> fonts_;
    bool searches_ = false;
    // Where the fonts of the system begin, and the first of their places not yet taken.
    std::size_t firstFound_ = 0;
    std::size_t nextFound_ = 0;
    std::unordered_map<const FontFace*, std::size_t> foundAt_;
    // While a text's runs are found: the face for each letter of a script that the system gives several faces.
    std::unordered_map<char32_t, const FontFace*> wordFaces_;
    std::optional<References> mainReferences_;
    bool mainTurned_ = false;
    std::map<std::tuple<std::size_t, bool, std::string>, std::shared_ptr<const Drawn>> shrunkRuns_;
    std::size_t shrunkPixels_ = 0;
};

}  // namespace backend
