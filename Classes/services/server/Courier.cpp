#include "services/server/Courier.h"

#include <utility>

#include "services/net/Workers.h"
#include "services/server/KestrandIdentity.h"
#include "services/server/KestrandLib.h"
#include "services/server/Replies.h"

namespace {

constexpr HttpClient::Options kTransfer{
    .userAgent = "Kestrand-agent/1.0", .timeout = std::chrono::seconds(11), .maxBodyBytes = std::size_t{1} << 20};

constexpr int kStaleAccountError = 9999;
// How often one batch is sent again for a renewed token, and how many stale-account replies in a row are sent again.
constexpr int kMaxResends = 4;

}  // namespace

Courier::Courier(KestrandIdentity& identity) : identity_(identity), http_(kTransfer) {}

bool Courier::send(Batch batch) {
    const std::scoped_lock lock(mutex_);
    const int key = keys_.next();
    if (!workers::start([this, key, batch = std::move(batch)] { work(key, batch); })) {
        return false;
    }
    onTheirWay_.insert(key);
    return true;
}

std::vector<Courier::Outcome> Courier::takeOutcomes() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(outcomes_, {});
}

bool Courier::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return turnEnded_.wait_for(lock, timeout, [this] { return onTheirWay_.empty(); });
}

void Courier::work(int key, Batch batch) {
    waitForTurn(key);
    if (!workers::areStopping()) {
        Outcome outcome = exchange(batch);
        settle(std::move(batch), std::move(outcome));
    }
    endTurn(key);
}

void Courier::waitForTurn(int key) {
    std::unique_lock lock(mutex_);
    turnEnded_.wait(lock, [&] { return *onTheirWay_.begin() == key; });
}

void Courier::endTurn(int key) {
    const std::scoped_lock lock(mutex_);
    onTheirWay_.erase(key);
    turnEnded_.notify_all();
}

Courier::Outcome Courier::exchange(const Batch& batch) {
    const std::string secretKey = identity_.getSecretKey();
    // The server takes the values as they are: Base64's "+", "/" and "=" are not escaped.
    const std::string body = "&token=" + identity_.getToken() +
                             "&command=" + KestrandLib::seal(secretKey, batch.commandJson) +
                             "&appver=" + batch.appVersion;
    http_.keepCookiesIn(batch.cookieJar);
    const HttpClient::Response response = http_.post(batch.url, body);
    if (!response.arrived()) {
        return {.code = response.code};
    }
    std::optional<JsonBox::Object> reply = KestrandLib::openReply(secretKey, response.body);
    return reply ? Outcome{.reply = std::move(*reply)} : Outcome{.code = kUnusableReply};
}

void Courier::settle(Batch batch, Outcome outcome) {
    const JsonBox::Object& reply = outcome.reply;
    const bool renewed = reply["tokenUpdate"].getString() == "ok";
    const bool stale = reply["errorcode"].getInt() == kStaleAccountError;
    if (renewed) {
        storeRenewal(reply);
        if (++batch.renewals <= kMaxResends) {
            sendAgain(batch);
        }
    }
    if (stale) {
        identity_.markAccountStale();
        if (++retry9999_ <= kMaxResends) {
            sendAgain(batch);
        }
    }
    if (renewed || stale) {
        // The commands were not carried out, whatever else the reply says of them.
        outcome = {.code = kUnusableReply};
    } else if (isOk(reply)) {
        retry9999_ = 0;
        identity_.noteAccountUsed();
    }
    publish(batch, std::move(outcome));
}

void Courier::storeRenewal(const JsonBox::Object& reply) {
    if (isOk(reply)) {
        identity_.setAuID(reply["auID"].getString());
        identity_.setCTime(reply["createTime"].getString());
    } else {
        identity_.markAccountStale();
    }
    if (reply["isFirst"].getBoolean()) {
        identity_.setNick(reply["nick"].getString());
        identity_.setFlag(reply["flag"].getString());
    }
}

// The copy takes the ticket with it, so only one of the two is ever answered.
void Courier::sendAgain(Batch& batch) {
    if (!send(batch)) {
        publish(batch, {.code = kNoWorker});
    }
    batch.ticket.reset();
}

void Courier::publish(const Batch& batch, Outcome outcome) {
    if (batch.ticket) {
        outcome.ticket = *batch.ticket;
        const std::scoped_lock lock(mutex_);
        outcomes_.push_back(std::move(outcome));
    }
}
