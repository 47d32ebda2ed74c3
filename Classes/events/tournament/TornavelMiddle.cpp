/*
 * Banks the last event's score and shows the new total on the way to the next event. The
 * constructor raises trplay->total, submits it, builds the panels out of place and sends the total
 * to the server. Only a good reply slides the panels in and starts the ticks that count the score
 * up, while a failed one puts up an alert that can send the request again. NEXT() goes on with the
 * raised total, and HOME() puts the old one back first.
 */
#include "events/tournament/TornavelMiddle.h"

#include "engine/actions/Actions.h"
#include "engine/resources/FrameCache.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/RVModalAlert.h"
#include "results/rankings/PercentileMarker.h"
#include "results/rankings/RankingRows.h"
#include "services/server/Kestrand.h"
#include "services/server/Replies.h"
#include "shell/common/Layout.h"
#include "shell/common/Messages.h"
#include "shell/navigation/HubEntry.h"
#include "shell/state/GameSystem.h"

using namespace engine;

namespace {

constexpr RankingGrid kGrid{.rowY = {185, 167, 149, 131, 114, 95, 77, 59, 41, 23}, .timeX = 240};
constexpr float kBarY = 235;

constexpr Vec2 kRankingPanelPlace{143, 159};
constexpr Vec2 kScorePanelPlace{378, 221};
constexpr Vec2 kHomePlace{378, 99};
constexpr Vec2 kNextPlace{378, 39};
// Where they wait until the ranking has come.
constexpr Vec2 kBelow{0, -400};
constexpr Vec2 kAside{300, 0};
constexpr float kSlideTime = 0.5F;

constexpr float kTickInterval = 0.0585F;
constexpr float kCountingTime = 3;

// The two counting sounds take turns, and carry on from one intermission to the next.
bool soundToggle = false;

}  // namespace

// Both figures are copied before the body raises the total: the screen counts up from the old one,
// and HOME() restores it.
TornavelMiddle::TornavelMiddle() : eventScore_(trplay->eventScore), totalBefore_(trplay->total) {
    FrameCache::get().loadAtlas("flags.plist");
    trplay->total += eventScore_;
    // Has to follow the addition, since it submits the raised total, and to precede addPanels(),
    // which prints the records.
    updateWeeklyAndMaxScore();

    addMainBackground(*this);
    title_ = addTitleArt(*this, kScreenCentre, 2);
    addPanels();
    addButtons();
    reportTotal();
}

TornavelMiddle::~TornavelMiddle() {
    // reportTotal() hands out a pointer to this object, which must not be called once the object
    // is gone.
    kestrand->removeCommand(this);
    purgeCaches();
}

void TornavelMiddle::updateWeeklyAndMaxScore() {
    TRSaveData.submit(playInfo->week, trplay->total);
}

void TornavelMiddle::addPanels() {
    rankingPanel_ = addChild(create<Sprite>("tornavel_round_back.png"), kRankingPanelPlace + kBelow);
    marker_ = rankingPanel_->addChild(create<PercentileMarker>(kBarY), 2);

    scorePanel_ = addChild(create<Sprite>("tornavel_round_scoreback.png"), kScorePanelPlace + kAside);
    const auto addFigure = [&](int figure, float y) {
        auto* label =
            scorePanel_->addChild(create<BitmapLabel>(std::to_string(figure), "gameover_score1.fnt"), {76, y}, 2);
        // Anchored at its left edge, so a figure grows to the right and total_ does not shift as
        // it gains digits.
        label->setAnchor({0, 0.5F});
        return label;
    };
    addFigure(eventScore_, 134);
    // Shows the old total at first; countUp() raises it to the new one.
    total_ = addFigure(totalBefore_, 101);
    addFigure(TRSaveData.getWeeklyMaxScore().score, 69);
    addFigure(TRSaveData.getMaxScore(), 37);
}

void TornavelMiddle::addButtons() {
    menu_ = addChild(create<Menu>());
    homeButton_ =
        menu_->addChild(create<ImageMenuItem>("gameover_home.png", [this] { HOME(); }), kHomePlace + kAside, 2);
    nextButton_ =
        menu_->addChild(create<ImageMenuItem>("tornavel_round_next.png", [this] { NEXT(); }), kNextPlace + kAside, 2);
}

void TornavelMiddle::reportTotal() {
    kestrand->command("getscores", {{"score", static_cast<int>(trplay->total)}, {"isover", false}}, this,
                      &TornavelMiddle::finishGetScores);
}

void TornavelMiddle::finishGetScores(const JsonBox::Object& reply) {
    if (!isOk(reply)) {
        // RETRY only sends the request again. The score was added in the constructor, so a retry
        // cannot add it twice.
        RVModalAlert("", message::kScoreNotReported, {{"RETRY", this, &TornavelMiddle::GAMEOVERRETRY}});
        return;
    }
    slideIn();
    startSchedule();
    drawPlayerCount(*rankingPanel_, {227, 290}, reply);
    drawRankingRows(*rankingPanel_, kGrid, reply);
    marker_->glideTo(reply);
}

// The panels start at once, the home button after 0.2 s and the next button after 0.4 s, so
// everything stands in its place after 0.9 s.
void TornavelMiddle::slideIn() {
    title_.rays->run(act::fadeOut(kSlideTime));
    title_.logo->run(act::fadeOut(kSlideTime));
    rankingPanel_->run(act::moveTo(kSlideTime, kRankingPanelPlace));
    scorePanel_->run(act::moveTo(kSlideTime, kScorePanelPlace));
    homeButton_->run(act::sequence(act::delay(0.2F), act::moveTo(kSlideTime, kHomePlace)));
    nextButton_->run(act::sequence(act::delay(0.4F), act::moveTo(kSlideTime, kNextPlace)));
}

// The tick goes on after the count is complete, because it also moves the marker.
void TornavelMiddle::startSchedule() {
    const auto tick = [this](float dt) {
        marker_->step(dt);
        soundToggle = !soundToggle;
        countUp(dt);
    };
    schedule("tick", tick, kTickInterval);
}

void TornavelMiddle::countUp(float dt) {
    const int rest = eventScore_ - counted_;
    if (rest <= 0) {
        return;
    }
    playSound(RV_Util::stringWithFormat("scoring%d.mp3", soundToggle ? 2 : 1));
    // The whole score takes about kCountingTime seconds. A score of 3000 with a dt of 0.0585 gives
    // steps of 58; after 51 of them 42 are left, and the last step takes just those. A score of 50
    // gives a step of 0, which would never finish, so it is added in one go.
    const auto step = static_cast<int>(static_cast<float>(eventScore_) / kCountingTime * dt);
    counted_ += step < 1 || step > rest ? rest : step;
    total_->setText(std::to_string(saturatingAdd(totalBefore_, counted_)));
}

void TornavelMiddle::NEXT() {
    playSound("select.mp3");
    // A copy, taken before popGame() can change what getTornavelGame() answers.
    const std::string next = playInfo->getTornavelGame();
    playInfo->popGame();
    if (next.empty()) {
        RV::RVLog("not next");
        return;
    }
    // A second tap before the scene changes would skip an event.
    menu_->setTouchEnabled(false);
    playInfo->initGameAndStart(next);
}

void TornavelMiddle::HOME() {
    playSound("select.mp3");
    menu_->setTouchEnabled(false);
    // The hub adds the last event's score to the total itself.
    trplay->total = totalBefore_;
    enterHub(INIT_MODE::AfterTournament);
}
