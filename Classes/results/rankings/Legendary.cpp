/*
 * Shows the score table of one game at a time. loadRecord builds the whole panel anew and asks for
 * the scores, and finishGetScores draws them on the background that loadRecord made. The panel can
 * therefore be used again for another game without traces of the last one.
 */
#include "results/rankings/Legendary.h"

#include "engine/ui/Menu.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "results/rankings/RankingRows.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Layout.h"
#include "shell/common/PanelButtons.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/GameCodes.h"

using namespace engine;

namespace {

constexpr RankingGrid kGrid = RankingGrid::evenlyFrom(200);

struct Title {
    const char* gameCode;
    const char* picture;
};

constexpr std::array kTitles{
    Title{gamecode::kArchery, "worldrecord_archery.png"},          Title{gamecode::kClay, "worldrecord_clay.png"},
    Title{gamecode::kBasketball, "worldrecord_basketball.png"},    Title{gamecode::kHurdles, "worldrecord_hurdle.png"},
    Title{gamecode::kTournament, "worldrecord_challengemode.png"},
};

}  // namespace

Legendary::~Legendary() {
    kestrand->removeCommand(this);
}

void Legendary::loadRecord(const std::string& gameCode) {
    // A late reply for another game must not be drawn under this one's title.
    kestrand->removeCommand(this);
    // The old background and spinner go with this, so back_ and spinner_ must both be set again
    // before a reply can use them.
    removeAllChildren();

    back_ = addChild(create<Sprite>("worldrecord_back.png"));
    auto* menu = back_->addChild(create<Menu>());
    const auto close = [this] { CLOSE(); };
    addCloseButton(*menu, close, {230, 243});
    spinner_ = playLooping(*back_, kSpinner, {132, 144}, kFrontmost);
    for (const Title& title : kTitles) {
        // A game code outside the table gets no title, but its scores are still asked for.
        if (gameCode == title.gameCode) {
            back_->addChild(create<Sprite>(title.picture), {95, 253}, 2);
        }
    }
    kestrand->command("getmaxscores", {{"type", gameCode}}, this, &Legendary::finishGetScores);
}

void Legendary::finishGetScores(const JsonBox::Object& reply) {
    // Hidden before the state is checked, so that a failed reply does not leave it turning over an
    // empty table.
    spinner_->setVisible(false);
    RV::RVLog("% state %", reply, reply["state"].getString());
    if (isOk(reply)) {
        // Anchored at its right end, so that a longer count grows to the left from 187.
        drawPlayerCount(*back_, {187, 21}, reply)->setAnchor({1, 0.5F});
        drawRankingRows(*back_, kGrid, reply);
    }
}

void Legendary::CLOSE() {
    playSound("select.mp3");
    hub().showGameSelect();
}
