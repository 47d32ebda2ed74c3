/*
 * Stores a player's requests as rows that are marked when removed, not deleted, so that a
 * dismissed subject is still known and posting it again does not bring it back.
 */
#include "rules/Inbox.h"

#include "storage/Database.h"

namespace server {

void Inbox::post(std::string_view subject) {
    database_.run("INSERT OR IGNORE INTO requests (account, category, subject) VALUES (?, ?, ?)", account_, category_,
                  subject);
}

std::int64_t Inbox::waiting(std::string_view subject) const {
    return database_.integer(
        "SELECT id FROM requests WHERE account = ? AND category = ? AND subject = ? AND NOT removed", account_,
        category_, subject);
}

bool Inbox::wasRemoved(std::string_view subject) const {
    // Also false for a subject that was never posted, as no row matches.
    return database_.integer("SELECT removed FROM requests WHERE account = ? AND category = ? AND subject = ?",
                             account_, category_, subject) != 0;
}

void Inbox::remove(Database& database, AccountId account, std::int64_t request) {
    database.run("UPDATE requests SET removed = 1 WHERE id = ? AND account = ?", request, account);
}

}  // namespace server
