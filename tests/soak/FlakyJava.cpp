/*
 * Stands in for the store and the social network, with sample data as the truth. A scripted call
 * gives nothing back at once but queues its answer in answers_ by frame, and beforeFrame gives
 * those that have come due. Lateness and doubling are drawn when the call is made, wrong contents
 * when the answer is given.
 */
#include "soak/FlakyJava.h"

#include "io/Files.h"
#include "soak/Garble.h"

namespace {

using Call = ScriptedJava::Call;

constexpr int kFaultOdds = 10;
constexpr int kLongestDelayFrames = 900;

JsonBox::Object success(const std::string& id) {
    return {{"error", 0}, {"id", id}};
}

}  // namespace

FlakyJava::FlakyJava(ScriptedJava& java, Dice dice) : java_(java), dice_(dice) {
    const JsonBox::Value network = JsonBox::parse(io::readFile(SOURCE_DIRECTORY "/host/sample-network.json").value());
    JsonBox::Array standings = network["friends"].getArray();
    standings.push_back(network["me"]);

    answer("fb_login", [this, me = network["me"]["user"]](const Call& call) {
        java_.answerLogin(call.key(), told(JsonBox::Object{{"error", errs() ? 1 : 0}, {"user", me}}));
    });
    answer("fb_getscores", [this, standings](const Call& call) { tellArray(call.key(), standings); });
    answer("fb_getrequest", [this, network](const Call& call) { tellArray(call.key(), network["requests"]); });
    for (const char* method : {"fb_removeRequest", "fb_sendRequest", "fb_sendInvite", "fb_sendScore"}) {
        answer(method, [this](const Call& call) { java_.answerValue(call.key(), told(success(call.text(0)))); });
    }
    answer("buyItem", [this](const Call& call) { java_.answerPurchase(call.key(), told(call.text(0)).getString()); });
    // The price is returned from the call itself, so it can be wrong but neither late nor doubled.
    java_.script("getPrice", [this](const Call&) { return told(JsonBox::Object{{"pier1", "Free"}}).toString(); });
}

void FlakyJava::beforeFrame() {
    ++frame_;
    while (!answers_.empty() && answers_.begin()->first <= frame_) {
        // The entry leaves the map before it runs, because an answer may lead the game to call
        // again and so add entries.
        answers_.extract(answers_.begin()).mapped()();
    }
}

void FlakyJava::answer(const std::string& method, const Answer& give) {
    java_.script(method, [this, give](const Call& call) {
        for (int times = errs() ? 2 : 1; times > 0; --times) {
            // Both copies of a doubled answer draw their own delay, so they can be hundreds of
            // frames apart. The shortest delay is one frame: a call in frame 100 is answered in
            // 101 at the earliest.
            const int delay = errs() ? dice_.between(2, kLongestDelayFrames) : 1;
            answers_.emplace(frame_ + delay, [give, call] { give(call); });
        }
        return std::nullopt;
    });
}

bool FlakyJava::errs() {
    // While behaving, answers already queued are told truly, but they keep the delay they drew.
    return !behaving_ && dice_.oneIn(kFaultOdds);
}

JsonBox::Value FlakyJava::told(const JsonBox::Value& truth) {
    return errs() ? garbleValue(truth, dice_) : truth;
}

void FlakyJava::tellArray(int key, const JsonBox::Value& truth) {
    if (errs()) {
        java_.sendArrayPiece(key, garbleText(truth.toString(), dice_));
    }
    java_.answerArray(key, told(truth).getArray());
}
