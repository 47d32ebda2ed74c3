/*
 * Matches a typed code against the offers in the content, then checks the account's earlier gifts
 * before it records a new one. Only a granted gift is written, so a refused try does not start
 * another hour's wait.
 */
#include "rules/GiftCodes.h"

#include "storage/Database.h"

namespace server {
namespace {

// Codes are typed by hand, so case and spaces do not matter.
std::string plainForm(std::string_view code) {
    // For example, "ab c1" becomes "ABC1"; only ASCII letters are raised.
    std::string plain;
    for (const char c : code) {
        if (c != ' ') {
            plain += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    return plain;
}

}  // namespace

GiftCodes::Gift GiftCodes::redeem(AccountId account, std::string_view typed, Seconds now) {
    const std::string code = plainForm(typed);
    const auto offer = std::ranges::find_if(
        content_.giftCodes, [&](const Content::GiftCode& candidate) { return plainForm(candidate.code) == code; });
    if (offer == content_.giftCodes.end()) {
        return {.outcome = Outcome::Unknown};
    }
    if (database_.integer("SELECT 1 FROM gifts WHERE account = ? AND code = ?", account, code) != 0) {
        return {.outcome = Outcome::AlreadyUsed};
    }
    // Redeemed at 1000, the next code is refused at 4599 and granted at 4600.
    if (database_.integer("SELECT 1 FROM gifts WHERE account = ? AND redeemed > ?", account, now - kHour) != 0) {
        return {.outcome = Outcome::TooSoon};
    }
    database_.run("INSERT INTO gifts VALUES (?, ?, ?)", account, code, now);
    return {.outcome = Outcome::Granted, .gold = offer->gold};
}

}  // namespace server
