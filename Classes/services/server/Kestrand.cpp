#include "services/server/Kestrand.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"
#include "services/Endpoints.h"
#include "services/server/Courier.h"
#include "services/server/KestrandLib.h"

namespace {

constexpr const char* kCookieJar = "sessid";
constexpr int kNoWorkerError = 1001;
constexpr int kNetworkError = 1002;

JsonBox::Object errorObject(int code, const char* message) {
    return {{"state", "error"}, {"errorCode", code}, {"errorMsg", message}};
}

JsonBox::Object answerTo(const CommandParam& command, int code, const JsonBox::Value& member) {
    if (code == Courier::kNoWorker) {
        return errorObject(kNoWorkerError, "don't create thread");
    }
    JsonBox::Object answer =
        code == Courier::kDecoded ? member.getObject() : errorObject(kNetworkError, "check your network state");
    answer["param"] = command.param;
    return answer;
}

}  // namespace

Kestrand* const kestrand = Kestrand::get();

Kestrand* Kestrand::get() {
    static engine::Immortal<Kestrand> instance;
    return &*instance;
}

Kestrand::Kestrand() : courier_(std::make_unique<Courier>(*this)) {}

Kestrand::~Kestrand() = default;

void Kestrand::setup(const std::string& appId, const std::string& secretKey, const std::string& javaClassName,
                     int appVersion) {
    appId_ = appId;
    configure(secretKey, javaClassName);
    setUdid(getDeviceID());
    appVersion_ = appVersion;
    engine::Scheduler::get().schedule(*this, "receivedCommand", [this](float) { receivedCommand(); });
    setLanguage(KestrandLib::getLocalCode());
}

const HttpClient& Kestrand::getCURL() const {
    return courier_->http();
}

bool Kestrand::command(std::vector<CommandParam> commands) {
    const int ticket = nextTicket_++;
    CommandsType& batch = pending_[ticket];
    JsonBox::Object document;
    for (CommandParam& next : commands) {
        const std::string index = std::to_string(batch.size());
        document[index] = JsonBox::Object{{"a", next.action}, {"p", next.param}};
        batch.emplace(index, std::move(next));
    }
    const bool started = courier_->send({.ticket = ticket,
                                         .commandJson = KestrandLib::JsonObjectToString(document),
                                         .url = Endpoints::server() + "command/" + getKestrandVersion() + '/' + appId_,
                                         .appVersion = getAppVersionString(),
                                         .cookieJar = engine::device().writableDirectory + kCookieJar});
    if (!started) {
        answer(ticket, Courier::kNoWorker, {});
    }
    return started;
}

bool Kestrand::commandAlone(CommandParam single) {
    command({std::move(single)});
    return true;
}

void Kestrand::removeCommand(const engine::Object* target) {
    // What a callback has captured may come back here when it is released, so that waits until after the loops.
    std::vector<CommandParam::Callback> removed;
    for (auto& [ticket, commands] : pending_) {
        for (auto& [index, waiting] : commands) {
            if (waiting.callback.belongsTo(target)) {
                removed.push_back(std::exchange(waiting.callback, {}));
            }
        }
    }
}

bool Kestrand::waitUntilAnswered(std::chrono::milliseconds timeout) {
    return courier_->waitUntilIdle(timeout);
}

void Kestrand::receivedCommand() {
    if (!hasPendingCommands()) {
        return;
    }
    for (const Courier::Outcome& outcome : courier_->takeOutcomes()) {
        answer(outcome.ticket, outcome.code, outcome.reply);
        if (outcome.code != Courier::kDecoded) {
            engine::log("a batch of commands failed with code " + std::to_string(outcome.code));
        }
    }
}

// The batch stays pending meanwhile, so that a handler can still remove the target of a later one.
void Kestrand::answer(int ticket, int code, const JsonBox::Object& reply) {
    for (auto& [index, waiting] : pending_.at(ticket)) {
        std::exchange(waiting.callback, {})(answerTo(waiting, code, reply[index]));
    }
    pending_.erase(ticket);
}
