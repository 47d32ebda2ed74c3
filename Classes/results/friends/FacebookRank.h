#pragma once

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"

// An outline: not built yet.
class FacebookRank final : public engine::Layer, public HubPanel<FacebookRank> {
public:
    void init() {}
    // Shows the spinner, and asks for the requests and the scores.
    void loadFriends() {}
    // Asks for the requests, to show their number.
    void countRequests() {}
    float leftTime = -1;
};
