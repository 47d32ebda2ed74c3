#pragma once

#include <string>

#include "engine/scene/Director.h"
#include "fixture/GameTest.h"
#include "foundation/widgets/DisableTouch.h"
#include "services/server/Kestrand.h"
#include "shell/common/Messages.h"
#include "shell/hub/AVIntro.h"

// The game, with a few words for looking at the hub.
class HubTest : public GameTest {
public:
    static constexpr engine::Vec2 kPanelPlace{143, 144};
    static constexpr engine::Vec2 kRubyPlus{71, 303};
    static constexpr engine::Vec2 kGoldPlus{189, 303};
    static constexpr engine::Vec2 kHeartPlus{344, 303};

    static AVIntro& hub() { return *screen::find<AVIntro>(); }

    template <class Panel>
    static bool isInView() {
        auto* panel = dynamic_cast<Panel*>(hub().currentPanel());
        return panel && panel->position() == kPanelPlace;
    }

    static bool isAt(const std::string& picture, engine::Vec2 place) {
        const engine::Sprite* sprite = screen::sprite(picture);
        return sprite && (screen::centreOf(*sprite) - place).length() < 0.01F;
    }

    static bool isBlocked() { return screen::find<DisableTouch>() != nullptr; }
    static int heartsShown() { return static_cast<int>(screen::sprites("main_heart.png").size()); }

    // Until everything that slides has arrived.
    void settle() { wait(0.75F); }

    void tapAndSettle(const std::string& picture) {
        tapPicture(picture);
        settle();
    }

    // Up to the frame in which the hub comes on stage and sends its requests.
    void launchAsKnownPlayer() {
        NSDefault::setUserName(kPlayerName);
        launch();
        step();
    }

    // Enters the hub as the end of that game does.
    void returnFrom(const std::string& gameCode) {
        kestrand->command("startscores", {{"type", gameCode}});
        playInfo->gameCode = gameCode;
        enterHubAfterRound();
        step(2);
    }

    // Answers the action with this JSON text.
    void answerWith(const std::string& action, const std::string& json) {
        server().tamper(action, [json](JsonBox::Object& answer) { answer = JsonBox::parse(json).getObject(); });
    }
};
