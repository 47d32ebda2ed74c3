#include "services/server/Replies.h"

#include "services/server/Kestrand.h"

bool isOk(const JsonBox::Object& reply) {
    return reply["state"].getString() == "ok";
}

void writeLog(const std::string& category, const std::string& log) {
    kestrand->command("writelog", {{"category", category}, {"log", log}});
}
