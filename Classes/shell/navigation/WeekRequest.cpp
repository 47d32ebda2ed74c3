/*
 * Sends "getweek" and, on a good reply, stores the week and calls the given function. Any other
 * reply raises an alert whose button sends the command again, with the texts chosen at
 * construction.
 */
#include "shell/navigation/WeekRequest.h"

#include "foundation/widgets/RVModalAlert.h"
#include "services/java/ML.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Messages.h"
#include "shell/state/GameSystem.h"

WeekRequest::WeekRequest(FailureTexts texts, std::function<void()> onWeek)
    : texts_(texts), onWeek_(std::move(onWeek)) {}

WeekRequest::~WeekRequest() {
    kestrand->removeCommand(this);
}

void WeekRequest::send() {
    kestrand->command("getweek", this, &WeekRequest::finishGetWeek);
}

void WeekRequest::finishGetWeek(const JsonBox::Object& reply) {
    if (isOk(reply)) {
        playInfo->takeWeek(reply);
        // Comes last because the function may leave the screen that owns this node.
        onWeek_();
    } else if (texts_ == FailureTexts::Localised) {
        RVModalAlert("", ML::key("netfail"), {{ML::key("retrying"), this, &WeekRequest::RETRY}});
    } else {
        RVModalAlert("", message::kBadNetwork, {{message::kTryAgain, this, &WeekRequest::RETRY}});
    }
}
