#pragma once

#include "engine/scene/Layer.h"
#include "json/JsonBox.h"
#include "shell/hub/UIColleague.h"

namespace engine {
class TextField;
}

// Takes a typed gift code to the game server, and pays out its gold.
class GiftCode final : public engine::ColorLayer, public HubPanel<GiftCode> {
public:
    ~GiftCode() override;

    void init();

    // Closes the keyboard: the hub may slide the dialog away on a touch that the dialog never hears.
    void setPosition(engine::Vec2 position) override;

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::sharing(0); }
    bool touchBegan(const engine::Touch& touch) override;

    void CANCEL();
    void OK();
    void CONFIRM_CODE(const JsonBox::Object& reply);

    engine::TextField* field_ = nullptr;
    engine::Node* blocker_ = nullptr;
    int requestsSent_ = 0;
};
