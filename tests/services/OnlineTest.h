#pragma once

#include <thread>

#include <pthread.h>

#include "BuildSettings.h"
#include "services/Endpoints.h"
#include "services/RawServer.h"
#include "services/java/Activity.h"
#include "services/net/Workers.h"
#include "services/server/Kestrand.h"
#include "services/server/KestrandLib.h"
#include "support/EngineTest.h"
#include "support/ScriptedJava.h"

// A screen, as far as the client knows.
struct Listener final : engine::Object {
    ~Listener() override { kestrand->removeCommand(this); }

    void hear(const JsonBox::Object& reply) {
        EXPECT_EQ(std::this_thread::get_id(), gameThread);
        heard.emplace_back(reply);
    }

    std::thread::id gameThread = std::this_thread::get_id();
    std::vector<JsonBox::Value> heard;
};

// While it lives the system refuses every new thread, for want of room for its stack.
class NoMoreThreads final {
public:
    NoMoreThreads() {
        pthread_getattr_default_np(&attributes_);
        pthread_attr_getstacksize(&attributes_, &usualStackSize_);
        setStackSize(std::size_t{1} << 60);
    }
    NoMoreThreads(const NoMoreThreads&) = delete;
    NoMoreThreads& operator=(const NoMoreThreads&) = delete;
    ~NoMoreThreads() {
        setStackSize(usualStackSize_);
        pthread_attr_destroy(&attributes_);
    }

private:
    void setStackSize(std::size_t bytes) {
        pthread_attr_setstacksize(&attributes_, bytes);
        pthread_setattr_default_np(&attributes_);
    }

    pthread_attr_t attributes_{};
    std::size_t usualStackSize_ = 0;
};

// The client, set up as the hub does it, with all its addresses leading to a server that the test scripts.
class OnlineTest : public EngineTest {
protected:
    static constexpr std::chrono::seconds kPatience{30};

    OnlineTest() {
        Endpoints::setServer(server.url());
        Endpoints::setPictureHost(server.host());
        setUpClient();
    }

    static void setUpClient() { kestrand->setup("arvendal", settings::kServerKey, kActivityClass, 10); }

    static std::string sealed(const std::string& json) { return KestrandLib::seal(settings::kServerKey, json) + '#'; }
    static std::string reply(const std::string& json) { return RawServer::response(sealed(json)); }

    bool send(const std::string& action, const JsonBox::Object& param = {}) {
        return kestrand->command({{action, param, &listener, &Listener::hear}});
    }

    // Lets the workers finish, and runs the frame that hands out what they brought and one that must bring nothing.
    void settle() {
        ASSERT_TRUE(workers::waitUntilIdle(kPatience));
        step(2);
        EXPECT_FALSE(kestrand->hasPendingCommands());
    }

    std::vector<JsonBox::Value> takeHeard() {
        settle();
        return std::exchange(listener.heard, {});
    }

    RawServer server;
    ScriptedJava java;
    Listener listener;
};
