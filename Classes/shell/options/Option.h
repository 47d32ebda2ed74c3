#pragma once

#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "shell/hub/UIColleague.h"
#include "shell/options/FlagButton.h"

namespace engine {
class TextField;
}
class SoundSwitch;

// The panel for the player's name, flag and sound switches. The name is stored when the hub checks it; the rest at
// once.
class Option final : public engine::ColorLayer, public HubPanel<Option> {
public:
    void init();

    // Ends the typing, and stores the name if it is valid.
    bool getIsValidName();
    void alertInvalidName();

private:
    engine::TouchRule touchRule() const override { return engine::TouchRule::sharing(0); }
    bool touchBegan(const engine::Touch& touch) override;

    void applyMusicSwitch() const;
    void imageClick(const std::string& name);
    void CLOSE();
    void GIFTCODE();
    void ILIKEIT();
    void REVIEW_YES();

    engine::TextField* name_ = nullptr;
    std::optional<FlagButton> flag_;
    SoundSwitch* effects_ = nullptr;
    SoundSwitch* music_ = nullptr;
};
