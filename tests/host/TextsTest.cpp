
/*
 * Lays out translated texts from the properties file as labels and checks that none grows taller
 * than the lines its place allows. Each place gives a font size, a width, a line count and the
 * keys shown there.
 */
#include "engine/ui/TextLabel.h"
#include "io/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using EnglishTexts = EngineTest;

TEST_F(EnglishTexts, FitWhereTheyAreShown) {
    struct Place {
        float size, width, lines;
        std::vector<std::string> keys;
    };
    const std::string file = io::readFile(SOURCE_DIRECTORY "/host/texts.properties").value();
    for (const Place& place : {Place{20,
                                     300,
                                     4,
                                     {"netfail", "require_coin", "require_heart", "require_ruby", "Item Number <= 3",
                                      "nick_length", "selectflag", "review", "opennewmap", "update", "mustupdate",
                                      "fail_facebook", "giftperhour", "invalidgiftcode", "alreadyusegift", "noreward"}},
                               Place{14,
                                     236,
                                     1,
                                     {"time", "shield", "exp", "windvalue", "noshake", "nobird", "expand", "tipin",
                                      "longguide", "nohighhurdle", "wide"}},
                               Place{11, 205, 1, {"rewardafterexe"}}, Place{14, 200, 1, {"usebackboard"}},
                               Place{14, 200, 2, {"publishcode"}}, Place{14, 95, 1, {"invite"}}}) {
        for (const std::string& key : place.keys) {
            // The leading newline and the equals sign make the whole key match, so "time" cannot
            // match inside a longer key. A key on the file's very first line would not be found.
            const std::size_t line = file.find('\n' + key + '=');
            ASSERT_NE(line, std::string::npos) << key;
            // Skips the newline, the key and the equals sign: with the newline at 40 and "time",
            // the value begins at 46.
            const std::size_t begin = line + key.size() + 2;
            const auto* label = create<TextLabel>(file.substr(begin, file.find('\n', begin) - begin),
                                                  TextStyle{.size = place.size, .box = {place.width, 0}});
            // A line counts as 1.25 times the font size, so four lines of size 20 may take 100.
            EXPECT_LE(label->size().height, place.lines * place.size * 1.25F) << key;
        }
    }
}

}  // namespace
