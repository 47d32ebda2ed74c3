// Lists of names as the rankings draw them: each in the system font where it can be, and cut to its column.

#include <string>
#include <vector>

#include "Table.h"
#include "foundation/widgets/FittedLabel.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kSize = 12;
constexpr float kColumn = 100;
constexpr int kTurns = 200;

// Ten rows of each, as long as each other, and the last two too long for the column.
const std::vector<std::string> kManyScripts{"Åsa Öberg",
                                            "अनिल कुमार",
                                            "ნინო ბერიძე",
                                            "Nguyễn Thị Ánh",
                                            "علي محمد 99",
                                            "שרה כהן",
                                            "สมชาย ใจดี",
                                            "张伟 👍🏽🇰🇷",
                                            "Ğülşen Yılmaz Çelik Öztürk",
                                            "王芳 张秀英 李娜 刘洋"};
const std::vector<std::string> kLatinAndHangul{"Asa Oberg",
                                               "Anil Kumar",
                                               "Nino Beridze",
                                               "Nguyen Thi Anh",
                                               "김민준 박 99",
                                               "이서연 최",
                                               "정하은 강도윤",
                                               "Li Wei :)",
                                               "Gulsen Yilmaz Celik Ozturk",
                                               "김서준 이하윤 박지호 최수아"};

class NameList : public EngineTest {
protected:
    // A fresh list, as a ranking makes when its answer comes; each label is measured as often as its cut needs.
    Seconds timeOfList(const std::vector<std::string>& names, float size = kSize) {
        const Seconds time = timeOf([&] {
            for (const std::string& name : names) {
                shortenedLabel(name, size, kBlack, kColumn);
            }
        });
        step();
        return time;
    }

    Seconds medianOf(const std::vector<std::string>& names) {
        std::vector<Seconds> times;
        for (int turn = 0; turn < kTurns; ++turn) {
            times.push_back(timeOfList(names));
        }
        return median(times);
    }
};

TEST_F(NameList, InManyScripts) {
    timeOfList(kManyScripts);
    timeOfList(kLatinAndHangul);
    const Seconds many = medianOf(kManyScripts);
    const Seconds plain = medianOf(kLatinAndHangul);
    table::against("Ten names in many scripts, cut to their column", many, "in Latin and Hangul", plain, 2);

    // Each size has fonts of its own, which are opened, and draw each letter for the first time, as a text needs them.
    // The two lists take turns at the lower of two sizes a pixel apart.
    std::vector<Seconds> manyFirsts;
    std::vector<Seconds> plainFirsts;
    for (int turn = 0; turn < 10; ++turn) {
        const float size = 13 + static_cast<float>(turn);
        const bool manyLower = turn % 2 == 0;
        manyFirsts.push_back(timeOfList(kManyScripts, manyLower ? size : size + 0.5F));
        plainFirsts.push_back(timeOfList(kLatinAndHangul, manyLower ? size + 0.5F : size));
    }
    const Seconds manyFirst = median(manyFirsts);
    const Seconds plainFirst = median(plainFirsts);
    table::note("The same at a size not drawn before", table::text(manyFirst),
                table::text(manyFirst / plainFirst) + " × in Latin and Hangul (" + table::text(plainFirst) + ")");
    table::frames("The slowest of those", std::ranges::max(manyFirsts), 1);
}

}  // namespace
