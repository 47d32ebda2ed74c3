#include "shell/hub/Blockers.h"

#include "foundation/text/Numbers.h"
#include "foundation/widgets/DisableTouch.h"
#include "shell/common/Layout.h"

using namespace engine;

std::string Blockers::putUp(Node& parent) {
    Blocker& blocker = standing_[++lastTag_];
    blocker.cover = parent.addChild(DisableTouch::node(look_.dimming), kScreenCentre, kFrontmost);
    blocker.spinner = playLooping(parent, kSpinner, look_.spinnerPlace, kFrontmost);
    return std::to_string(lastTag_);
}

void Blockers::hideSpinner(const JsonBox::Object& reply) {
    if (const auto found = standing_.find(tagOf(reply)); found != standing_.end()) {
        found->second.spinner->removeFromParent();
    }
}

void Blockers::takeDown(const JsonBox::Object& reply) {
    if (const auto entry = standing_.extract(tagOf(reply))) {
        entry.mapped().spinner->removeFromParent();
        entry.mapped().cover->removeFromParent();
    }
}

// Only a command that could not be sent comes back without its parameters. It does so at once, so it is the newest.
int Blockers::tagOf(const JsonBox::Object& reply) const {
    return reply.contains("param") ? toInt(reply["param"]["callback"].getString()) : lastTag_;
}
