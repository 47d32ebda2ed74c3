#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "json/JsonBox.h"

namespace engine {
class Clock;
}
namespace server {
class GameServer;
struct Reply;
}  // namespace server

// The real game server in this process, on the test's clock, with ways to watch it and to make it misbehave.
class TestServer final {
public:
    using Tamper = std::function<void(JsonBox::Object& answer)>;
    using Interceptor = std::function<server::Reply(const std::function<server::Reply()>& answer)>;

    explicit TestServer(const engine::Clock& clock);
    ~TestServer();

    // The text of a content file, for the next start.
    void setContent(std::string content) { content_ = std::move(content); }
    void useDemoContent();
    // Stands around each whole request after the next start, on a server thread.
    void intercept(Interceptor interceptor) { interceptor_ = std::move(interceptor); }
    // Points the game at it.
    void start();

    // While it is down every request fails.
    void setDown(bool down);
    // While it holds, requests wait unanswered and frames do not wait for them.
    void setHolding(bool holding);
    bool isHolding();

    // Changes each answer to the action after it was carried out; an empty function stops that.
    void tamper(const std::string& action, Tamper tamper);
    // The action is carried out, but answered with a state that is not "ok".
    void fail(const std::string& action);
    void mend(const std::string& action) { tamper(action, {}); }
    // How far the server's clock is ahead of the device's.
    void setClockAhead(std::int64_t seconds);

    // The parameters of each such command so far, and the true answers to them.
    std::vector<JsonBox::Object> received(const std::string& action);
    std::vector<JsonBox::Object> answered(const std::string& action);
    // What "writelog" has recorded in that category.
    std::vector<std::string> logged(const std::string& category);
    void forgetTraffic();

private:
    // Answers whether the request may go on.
    bool admit();
    JsonBox::Object record(const std::string& action, const JsonBox::Object& param, JsonBox::Object answer);

    const engine::Clock& clock_;
    std::string content_ = "{}";
    Interceptor interceptor_;

    std::mutex mutex_;
    std::condition_variable released_;
    bool down_ = false;
    bool holding_ = false;
    std::int64_t clockAhead_ = 0;
    std::map<std::string, Tamper> tampers_;
    std::map<std::string, std::vector<JsonBox::Object>> received_;
    std::map<std::string, std::vector<JsonBox::Object>> answered_;

    std::unique_ptr<server::GameServer> server_;
};
