#include "protocol/Service.h"

#include <ctime>
#include <iostream>

#include "protocol/Actions.h"
#include "protocol/Envelope.h"
#include "rules/Accounts.h"
#include "rules/Rankings.h"

namespace server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kServerError = 500;
constexpr int kComeAgain = 503;

// Each sign-up makes an account, which its player then fills, within bounds, with a log, results and the like. A game
// signs up once, so this is far more than the players of one server need at a time, and it keeps what made-up sign-ups
// can store in ten seconds to a few megabytes.
constexpr std::int64_t kSignUpsAtOnce = 50;
constexpr std::int64_t kSignUpsPerSecond = 5;

Seconds systemTime() {
    return std::time(nullptr);
}

// Tells the game what its token must carry, and to send its commands again.
JsonBox::Object renewal(const Login& login, const Identity& identity) {
    return {{"state", "ok"},
            {"tokenUpdate", "ok"},
            {"auID", login.secret},
            {"createTime", login.created},
            {"isFirst", login.outcome == Login::Outcome::NewAccount},
            {"nick", identity.nick},
            {"flag", identity.flag}};
}

}  // namespace

Service::Service(Options options)
    : content_(Content::parse(options.content)),
      clock_(options.clock ? std::move(options.clock) : systemTime),
      commandFilter_(std::move(options.commandFilter)),
      database_(options.database, options.memoryFallback) {}

Reply Service::answer(std::string_view body, std::string_view pictureAddress) {
    const std::optional<Request> request = openRequest(body);
    if (!request) {
        return {.status = kBadRequest, .body = "The request is malformed or was made with another key.\n"};
    }
    const std::scoped_lock lock(mutex_);
    try {
        const Seconds now = clock_();
        enterRivals(now);
        const bool maySignUp = signUps_.left(now) > 0;
        Login login;
        JsonBox::Object reply;
        database_.transact([&] {
            login = Accounts(database_).logIn(request->identity, now, maySignUp);
            if (login.outcome != Login::Outcome::Unknown) {
                reply = replyTo(*request, login, pictureAddress, now);
            }
        });
        if (login.outcome == Login::Outcome::Unknown) {
            return {.status = kComeAgain, .body = "Too many new players at once; come again in a second.\n"};
        }
        signUps_.taken += login.outcome == Login::Outcome::NewAccount ? 1 : 0;
        return {.body = sealReply(std::move(reply))};
    } catch (const std::exception& error) {
        // In one write, as every line of the server's.
        std::cerr << "arvendal-server: a request failed: " + std::string(error.what()) + '\n';
        return {.status = kServerError, .body = "The request could not be carried out.\n"};
    }
}

void Service::returnToFile() {
    const std::scoped_lock lock(mutex_);
    database_.returnToFile();
}

std::error_code Service::keepInFile() {
    const std::scoped_lock lock(mutex_);
    return database_.keepInFile();
}

bool Service::close() {
    const std::scoped_lock lock(mutex_);
    return database_.close();
}

std::int64_t Service::SignUps::left(Seconds now) {
    if (counted && now > *counted) {
        // Past that many seconds, all are back.
        const Seconds elapsed = std::min(now - *counted, kSignUpsAtOnce);
        taken = std::max<std::int64_t>(0, taken - elapsed * kSignUpsPerSecond);
    }
    // A clock set back counts on from its new time.
    counted = now;
    return kSignUpsAtOnce - taken;
}

JsonBox::Object Service::replyTo(const Request& request, const Login& login, std::string_view pictureAddress,
                                 Seconds now) {
    if (login.outcome != Login::Outcome::Accepted) {
        return renewal(login, request.identity);
    }
    const Visit visit{.database = database_,
                      .content = content_,
                      .account = login.account,
                      .now = now,
                      .pictureAddress = pictureAddress};
    JsonBox::Object reply{{"state", "ok"}};
    for (std::size_t index = 0; index < request.commands.size(); ++index) {
        const Command& command = request.commands[index];
        const auto plainly = [&] { return carryOut(command, visit); };
        reply[std::to_string(index)] = commandFilter_ ? commandFilter_(command, plainly) : plainly();
    }
    return reply;
}

// Sample rivals play once a week, before anyone else.
void Service::enterRivals(Seconds now) {
    if (weekOfRivals_ == weekAt(now)) {
        return;
    }
    database_.transact([&] {
        for (const Content::Rival& rival : content_.rivals) {
            const AccountId account = Accounts(database_).rival(rival.nick, rival.flag);
            for (const auto& [game, score] : rival.scoreByGame) {
                Rankings(database_).enterRival(account, game, score, rival.playTime, now);
            }
        }
    });
    weekOfRivals_ = weekAt(now);
}

}  // namespace server
