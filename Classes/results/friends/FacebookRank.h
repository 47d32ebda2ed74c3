#pragma once

#include <set>
#include <string>

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

namespace engine {
class Label;
}
class VBTableView;
class VBTableViewCell;

// The week's ranking among friends, where the player logs in, sends hearts and invites those who have not played.
class FacebookRank final : public engine::Layer, public HubPanel<FacebookRank> {
public:
    ~FacebookRank() override;

    void init();
    // Shows the spinner, and asks for the requests and the scores.
    void loadFriends();
    // Asks for the requests, to show their number.
    void countRequests();

    // The seconds that were left of the week when it was last heard of.
    float leftTime = -1;

private:
    void addButtons(engine::Node& back);
    void logInIfKnown();

    void update(float dt) override;
    void askForWeek();
    void finishGetWeek(const JsonBox::Object& reply);

    void FACEBOOKLOGIN();
    void POSTBOX() const;
    void COUNTRYRANK() const;
    void facebookLoginFinish(const JsonBox::Value& answer);
    void askForScores();
    void facebookGetScoresFinish(const JsonBox::Value& answer);
    void getRequestCount(const JsonBox::Value& answer);
    void getRequestFakeFinish(const JsonBox::Value& /*answer*/) {}

    VBTableViewCell* friendCell(int row);
    void SENDHEART(const std::string& friendId);
    void sendHeartFinish(const JsonBox::Value& answer);
    void INVITE(const std::string& friendId);
    void invitationFinish(const JsonBox::Value& answer);
    void removeButtonOf(const std::string& friendId, int tag) const;

    JsonBox::Array friends_;
    // The friends to whom something is on its way, so that a second tap does not send it again.
    std::set<std::string> sendingTo_;
    bool weekAsked_ = false;
    // When this panel was made: a week answer from before it does not hold its next question back.
    int madeAt_ = 0;

    VBTableView* list_ = nullptr;
    engine::Node* loginButton_ = nullptr;
    engine::Node* spinner_ = nullptr;
    engine::Node* requestBadge_ = nullptr;
    engine::Label* requestCount_ = nullptr;
    engine::Label* countdown_ = nullptr;
};
