// The save file. After an "E" come lines of "key=value", which are encrypted into a sound file. After any other byte
// comes the file itself.

#include <cstdio>
#include <tuple>

#include "engine/device/Device.h"
#include "foundation/save/NSDefault.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SaveKeys.h"
#include "fuzz/Harness.h"
#include "io/Files.h"

namespace {

constexpr int kInterval = 3600;

std::string fileOf(std::string_view lines) {
    JsonBox::Object members;
    while (!lines.empty()) {
        const std::string_view line = fuzz::takeLine(lines);
        const std::size_t mark = line.find('=');
        // The split is at the first '=', so "a=b=c" gives the key a and the value b=c. A line
        // without one leaves mark at npos, and npos + 1 wraps to 0, so "abc" becomes both key and
        // value. A repeated key keeps its last value.
        members[stringEnc(line.substr(0, mark))] = stringEnc(line.substr(mark + 1));
    }
    return JsonBox::Value(members).toString(/*indent=*/true);
}

auto readProgress() {
    return std::tuple(NSDefault::getGold(), NSDefault::getRuby(), NSDefault::getUserName(), NSDefault::getCountry(),
                      NSDefault::getIsSendable("friend", kInterval), NSDefault::getIsInvitable("friend", kInterval));
}

}  // namespace

std::vector<std::string> fuzz::seeds() {
    const std::string lines =
        "S_PRICE=5000\nS_RUBY=-1\nSU=Ann\nS_COUNTRY=no\nS_GOLD=2147483647\nfriend=17\nINVITEfriend=9223372036854775807";
    return {"E" + lines, "-" + fileOf(lines), R"(-{"a": [1.5e300, -0, true, null, {"b": "\u00e9\ud83c\udfaf\n"}]})"};
}

void fuzz::run(std::string_view input) {
    const std::string file = takeByte(input) == 'E' ? fileOf(input) : std::string(input);
    testF(file);
    // An empty file does not count as damaged, so no copy is expected for it below.
    const bool isDamaged = !file.empty() && !JsonBox::parse(readF()).isObject();
    saveData->createJSON();
    const auto progress = readProgress();
    const int medals = saveData->getValue(savekey::kGoldMedals, 0);

    // The medal changes the save between the two loads. The rest of the progress must come back
    // the same, and the medals may not drop.
    NSDefault::incGoldMedal();
    saveData->createJSON();

    EXPECT_EQ(readProgress(), progress);
    EXPECT_GE(saveData->getValue(savekey::kGoldMedals, 0), medals);
    const std::string setAside = engine::device().writableDirectory + "RVDATA.damaged";
    EXPECT_EQ(io::readFile(setAside), isDamaged ? std::optional(file) : std::nullopt);
    // A copy left here would still be found after the next input in this process, and fail it if
    // that one is sound.
    std::remove(setAside.c_str());
}
