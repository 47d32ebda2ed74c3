// The game server's reply. After an "S" comes a text that is sealed as the server would seal it. After a "C" comes one
// that also travels to the real client, as its answer to every attempt. After any other byte comes the body itself.

#include <array>
#include <mutex>

#include "BuildSettings.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "fuzz/Harness.h"
#include "http/GameServer.h"
#include "services/Endpoints.h"
#include "services/java/Activity.h"
#include "services/net/Workers.h"
#include "services/server/Kestrand.h"
#include "services/server/KestrandLib.h"
#include "support/ScriptedJava.h"

namespace {

std::string sealed(std::string_view text) {
    return KestrandLib::seal(settings::kServerKey, text) + '#';
}

class Connection final {
public:
    Connection() {
        Endpoints::setServer(server_.url());
        kestrand->setup(settings::kServerAppId, settings::kServerKey, kActivityClass, 1);
    }

    void expectEachCommandAnsweredOnce(const std::string& body) {
        // The body is set before the commands go out, as reply() hands out whatever it finds at
        // that moment.
        setBody(body);
        std::array<int, 2> answers{};
        // The callbacks refer to the local array, so both commands must be over before this method
        // returns. That is why it waits for the workers, ticks once and then looks for pending
        // commands.
        const auto counter = [](int& count) { return [&count](const JsonBox::Object&) { ++count; }; };
        kestrand->command({{"getweek", nullptr, counter(answers[0])}, {"timestamp", nullptr, counter(answers[1])}});
        EXPECT_TRUE(workers::waitUntilIdle(std::chrono::minutes(1)));
        engine::Scheduler::get().tick(0);
        EXPECT_EQ(answers, (std::array{1, 1}));
        EXPECT_FALSE(kestrand->hasPendingCommands());
    }

private:
    void setBody(const std::string& body) {
        const std::scoped_lock lock(mutex_);
        body_ = body;
    }

    server::Reply reply() {
        const std::scoped_lock lock(mutex_);
        return {.body = body_};
    }

    // The server comes last because its filter uses the mutex and the body, which must exist
    // before the first request can arrive.
    std::mutex mutex_;
    std::string body_;
    ScriptedJava java_;
    server::GameServer server_{{.requestFilter = [this](const auto&, const auto&) { return reply(); }}};
};

}  // namespace

std::vector<std::string> fuzz::seeds() {
    // The value under "1" is a bare number, though the callbacks take an object.
    const std::string answers = R"({"state":"ok","0":{"state":"ok","list":[{"nick":"\u00c5se","score":1e3}]},"1":7})";
    return {
        "-" + sealed(answers), "S" + answers, "C" + answers, R"(C{"errorcode":9999})",
        R"(C{"state":"ok","tokenUpdate":"ok","auID":"1","createTime":"2","isFirst":true,"nick":"a|b","flag":"no"})"};
}

void fuzz::run(std::string_view input) {
    const char kind = takeByte(input);
    const std::string body = kind == 'S' || kind == 'C' ? sealed(input) : std::string(input);
    const std::optional<JsonBox::Object> reply = KestrandLib::openReply(settings::kServerKey, body);
    // Refusing a body is a proper outcome; only accepted ones are checked further.
    if (!reply) {
        return;
    }
    // Whatever opens must survive being written out, sealed and opened again without a change.
    EXPECT_EQ(KestrandLib::openReply(settings::kServerKey, sealed(KestrandLib::JsonObjectToString(*reply))), reply);
    if (kind == 'C') {
        // Made at the first "C" and then kept, so the other kinds start no server, and one client
        // setup serves all later inputs.
        static engine::Immortal<Connection> connection;
        connection->expectEachCommandAnsweredOnce(body);
    }
}
