/*
 * Gives each test a service whose clock reads now_, and players whose requests go straight into
 * it.
 */
#pragma once

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/TestPlayer.h"

// A server without a network, on a clock that the test moves.
class ServiceFixture : public testing::Test {
protected:
    // 2024-01-01 00:00 UTC.
    static constexpr server::Seconds kMonday = 1'704'067'200;

    ServiceFixture() { start({}); }

    void start(server::Service::Options options) {
        options.clock = [this] { return now_; };
        // Destroys the old service before the new one is built, so that two never hold the same
        // database file.
        service_.reset();
        service_ = std::make_unique<server::Service>(std::move(options));
    }

    TestPlayer player(const std::string& nick, const std::string& flag = "no") {
        // Captures the fixture, not the service, so players keep working after a restart.
        return {.transport = [this](const std::string& body) { return service_->answer(body, "http://host/p/"); },
                .nick = nick,
                .flag = flag};
    }

    server::Seconds now_ = kMonday + server::kDay;
    std::unique_ptr<server::Service> service_;
    TestPlayer ann_ = player("Ann");
    TestPlayer bob_ = player("Bob", "kr");
};
