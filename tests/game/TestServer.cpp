/*
 * Runs the game server inside the test's process and stands in the way of its requests. A request
 * first passes admit, where it may wait or be refused, and then the interceptor if there is one. A
 * command is carried out, recorded and perhaps altered before its answer goes back. The test and
 * the server's threads share the switches, the traffic and the clock offset under mutex_; the
 * content and the interceptor are not guarded, and belong before start.
 */
#include "game/TestServer.h"

#include "engine/device/Clock.h"
#include "http/GameServer.h"
#include "io/Files.h"
#include "services/Endpoints.h"

TestServer::TestServer(const engine::Clock& clock) : clock_(clock) {}

TestServer::~TestServer() {
    // Threads that wait in admit must be let go before the server_ member is destroyed.
    setHolding(false);
}

void TestServer::useDemoContent() {
    setContent(io::readFile(SOURCE_DIRECTORY "/server/demo/content.json").value());
}

void TestServer::start() {
    server::GameServer::Options options;
    options.service.content = content_;
    options.service.clock = [this] {
        const std::scoped_lock lock(mutex_);
        return clock_.wallSeconds() + clockAhead_;
    };
    options.service.commandFilter = [this](const server::Command& command, const auto& carryOut) {
        // carryOut runs before record takes the mutex. Under it, a command that asks the clock
        // above would lock the same mutex twice and hang.
        return record(command.action, command.param, carryOut());
    };
    options.requestFilter = [this](const std::string&, const auto& answer) {
        if (!admit()) {
            return server::Reply{.status = 503};
        }
        return interceptor_ ? interceptor_(answer) : answer();
    };
    server_ = std::make_unique<server::GameServer>(std::move(options));
    Endpoints::setServer(server_->url());
    Endpoints::setPictureHost(server_->url());
}

void TestServer::setDown(bool down) {
    const std::scoped_lock lock(mutex_);
    down_ = down;
}

void TestServer::setHolding(bool holding) {
    const std::scoped_lock lock(mutex_);
    holding_ = holding;
    released_.notify_all();
}

bool TestServer::isHolding() {
    const std::scoped_lock lock(mutex_);
    return holding_;
}

void TestServer::tamper(const std::string& action, Tamper tamper) {
    const std::scoped_lock lock(mutex_);
    tampers_[action] = std::move(tamper);
}

void TestServer::fail(const std::string& action) {
    tamper(action, [](JsonBox::Object& answer) { answer = {{"state", "error"}}; });
}

void TestServer::setClockAhead(std::int64_t seconds) {
    const std::scoped_lock lock(mutex_);
    clockAhead_ = seconds;
}

std::vector<JsonBox::Object> TestServer::received(const std::string& action) {
    const std::scoped_lock lock(mutex_);
    return received_[action];
}

std::vector<JsonBox::Object> TestServer::answered(const std::string& action) {
    const std::scoped_lock lock(mutex_);
    return answered_[action];
}

std::vector<std::string> TestServer::logged(const std::string& category) {
    std::vector<std::string> lines;
    for (const JsonBox::Object& record : received("writelog")) {
        if (record["category"].getString() == category) {
            lines.push_back(record["log"].getString());
        }
    }
    return lines;
}

void TestServer::forgetTraffic() {
    const std::scoped_lock lock(mutex_);
    received_.clear();
    answered_.clear();
}

bool TestServer::admit() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !holding_; });
    // This is read after the wait, so a request that was held while the server went down is
    // refused on release.
    return !down_;
}

JsonBox::Object TestServer::record(const std::string& action, const JsonBox::Object& param, JsonBox::Object answer) {
    const std::scoped_lock lock(mutex_);
    received_[action].push_back(param);
    answered_[action].push_back(answer);
    // The true answer is already stored by now. The tamper runs under the mutex, so it must not
    // call this class's locking methods.
    if (const Tamper& tamper = tampers_[action]) {
        tamper(answer);
    }
    return answer;
}
