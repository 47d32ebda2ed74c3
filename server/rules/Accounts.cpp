/*
 * Finds or makes the account behind an identity. logIn matches secret and device, then compares
 * creation times to tell a current token from a stale one; an unmatched identity gets a new
 * account if sign-ups are allowed. Sample rivals get accounts without a secret. Nicks and flags
 * are stored through rename, which bounds them.
 */
#include "rules/Accounts.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "foundation/cipher/BaseN.h"
#include "storage/Database.h"
#include "text/Characters.h"

namespace server {
namespace {

constexpr std::size_t kSecretBytes = 16;
// Names and flags are sent on to other players, so their size is bounded, well above what the game lets anyone enter.
constexpr std::size_t kMaxNickBytes = 96;
constexpr std::size_t kMaxFlagLetters = 3;

// Gives 32 hexadecimal digits for the 16 random bytes. A failure throws, so no account is made
// with a predictable secret.
std::string newSecret() {
    std::string bytes(kSecretBytes, '\0');
    if (::getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "no random numbers for an account id");
    }
    return toBase16(bytes);
}

std::string_view shownNick(std::string_view nick) {
    return text::startWithin(nick, kMaxNickBytes);
}

// A bad flag is dropped whole, not cut: "usa" stays, while "US" and "abcd" become empty.
std::string_view shownFlag(std::string_view flag) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    return flag.size() <= kMaxFlagLetters && std::ranges::all_of(flag, isLetter) ? flag : std::string_view();
}

}  // namespace

Login Accounts::logIn(const Identity& identity, Seconds now, bool maySignUp) {
    Rows known = database_.query("SELECT id, created FROM accounts WHERE secret = ? AND device = ?", identity.secret,
                                 identity.device);
    if (!known.next()) {
        return maySignUp ? create(identity, now) : Login{.outcome = Login::Outcome::Unknown};
    }
    Login login{.account = known.integer(0), .secret = identity.secret, .created = known.text(1)};
    if (login.created == identity.created) {
        rename(login.account, identity.nick, identity.flag);
    } else {
        // The stored creation time goes back with the login so that the game can renew its token.
        // The nick and flag sent with a stale one are not stored.
        login.outcome = Login::Outcome::Stale;
    }
    return login;
}

AccountId Accounts::rival(const std::string& nick, const std::string& flag) {
    // Searches for the nick as rename stores it; an overlong one would otherwise never match and
    // would add an account at each call.
    AccountId account = database_.integer("SELECT id FROM accounts WHERE secret IS NULL AND nick = ?", shownNick(nick));
    if (account == 0) {
        account = database_.insert("INSERT INTO accounts DEFAULT VALUES");
    }
    rename(account, nick, flag);
    return account;
}

Login Accounts::create(const Identity& identity, Seconds now) {
    // The text form of the stored number, since logIn later compares the two as text.
    Login login{.outcome = Login::Outcome::NewAccount, .secret = newSecret(), .created = std::to_string(now)};
    login.account = database_.insert("INSERT INTO accounts (secret, device, created) VALUES (?, ?, ?)", login.secret,
                                     identity.device, now);
    return login;
}

void Accounts::rename(AccountId account, std::string_view nick, std::string_view flag) {
    // An unchanged name writes nothing. A comparison with NULL is not true, so the columns must
    // not start as NULL.
    database_.run("UPDATE accounts SET nick = ?2, flag = ?3 WHERE id = ?1 AND (nick <> ?2 OR flag <> ?3)", account,
                  shownNick(nick), shownFlag(flag));
}

}  // namespace server
