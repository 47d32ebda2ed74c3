/*
 * Builds a column of five pages and moves it past a clipping frame as the player drags or taps.
 * The shuffled order_ links a page's position to its entry in kEntries, and currentPage_ is the
 * position in the middle. The touch methods decide on a turn, turnPage starts it, and moving_
 * holds back further turns until finishMoving. After a turn, and whenever the games are shown, the
 * hub learns whether the tournament is in the middle.
 */
#include "shell/hub/GameSelect.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Menu.h"
#include "events/records/RecordStore.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/sound/RVSoundEngine.h"
#include "foundation/text/RVLog.h"
#include "shell/hub/UIMediator.h"
#include "shell/state/Shuffle.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddlePage{134, 144};
constexpr Vec2 kPageStep{0, 144};

// On a page.
constexpr Vec2 kRecordButtonPlace{222, 125};
constexpr float kBestX = 72;
constexpr float kWeeklyX = 192;
constexpr float kRibbonY = 38;
constexpr float kRibbonScale = 0.5F;
constexpr float kScoreY = 20;

constexpr int kShuffleBound = 5;

constexpr float kDragPerPage = 70;
constexpr float kLowerEdge = 30;
constexpr float kUpperEdge = 50;
constexpr float kDragTurnSeconds = 0.15F;
constexpr float kTapTurnSeconds = 0.2F;

constexpr float kPageFadeInSeconds = 0.1F;
constexpr float kFadeSeconds = 0.2F;

// The column is far taller than the panel, and shows only inside it.
class Frame final : public Sprite {
public:
    Frame() : Sprite("gameselect_back.png") {}

private:
    // The frame's own box, turned into world coordinates.
    std::optional<Rect> clipRect() const override { return toWorld().apply(contentBox()); }
};

void addScore(Node& page, const char* ribbon, int score, float x) {
    page.addChild(create<Sprite>(ribbon), {x, kRibbonY}, 2)->setScale(kRibbonScale);
    page.addChild(create<BitmapLabel>(std::to_string(score), "gameover_score1.fnt"), {x, kScoreY}, 2);
}

}  // namespace

struct GameSelect::Entry {
    const char* picture;
    const RecordStore* store;
    void (GameSelect::*showRecords)();
};

// The tournament has to stay last, because init shuffles every position but the last one.
const std::array<GameSelect::Entry, GameSelect::kPages> GameSelect::kEntries{{
    {"start_hurdle.png", &HWSaveData, &GameSelect::RECORD_HURDLE},
    {"start_archery.png", &ACSaveData, &GameSelect::RECORD_ARCHER},
    {"start_clay.png", &AKSaveData, &GameSelect::RECORD_CLAY},
    {"start_basketball.png", &BS2SaveData, &GameSelect::RECORD_BASKETBALL},
    {"start_comingsoon.png", &TRSaveData, &GameSelect::RECORD_TORNAVEL},
}};

void GameSelect::init() {
    setTouchEnabled(true);
    back_ = addChild(create<Frame>());
    shuffleSomeTimes(order_.begin(), order_.end() - 1, kShuffleBound);
    for (const int entry : order_) {
        // The first page stands at height 144, the second at 0 and the third at -144, so later
        // pages wait below the middle.
        const Vec2 place = kMiddlePage - kPageStep * static_cast<float>(pages_.size());
        pages_.push_back(back_->addChild(makePage(kEntries[entry]), place, 2));
    }
}

Node* GameSelect::makePage(const Entry& entry) {
    auto* page = create<Sprite>(entry.picture);
    auto* menu = page->addChild(create<Menu>(), 3);
    menu->addChild(create<ImageMenuItem>("record.png", std::bind_front(entry.showRecords, this)), kRecordButtonPlace);

    const int best = entry.store->getMaxScore();
    const int weeklyBest = entry.store->getWeeklyMaxScore().score;
    // Both scores are shown or neither. A score of 0 is shown, but one negative value hides the
    // pair.
    if (best >= 0 && weeklyBest >= 0) {
        addScore(*page, "gameover_max.png", best, kBestX);
        addScore(*page, "gameover_weekly.png", weeklyBest, kWeeklyX);
    }
    return page;
}

// With order_ at 2, 0, 3, 1, 4 and currentPage_ at 1, this gives the game of entry 0. During a
// turn it already names the page that is arriving.
std::string GameSelect::selectedGame() const {
    return kEntries[order_[currentPage_]].store->gameCode;
}

void GameSelect::showGames() {
    // The hub may have switched the mark off while another panel was in view, so it is told again.
    reportPage();
    for (Node* page : pages_) {
        page->run(act::fadeIn(kPageFadeInSeconds));
        for (const Ref<Node>& child : page->children()) {
            child->setVisible(true);
            child->run(act::fadeIn(kFadeSeconds));
        }
    }
}

// The scores and buttons vanish at once, and only the page's picture is seen to fade. showGames
// has to make the children visible again before it fades them in.
void GameSelect::hideGames() {
    for (Node* page : pages_) {
        page->run(act::fadeOut(kFadeSeconds));
        for (const Ref<Node>& child : page->children()) {
            child->setVisible(false);
            child->run(act::fadeOut(kFadeSeconds));
        }
    }
}

void GameSelect::RECORD_HURDLE() {
    showRecords("RECORD_HURDLE", gamecode::kHurdles);
}

void GameSelect::RECORD_ARCHER() {
    showRecords("RECORD_ARCHER", gamecode::kArchery);
}

void GameSelect::RECORD_CLAY() {
    showRecords("RECORD_CLAY", gamecode::kClay);
}

void GameSelect::RECORD_BASKETBALL() {
    showRecords("RECORD_BASKETBALL", gamecode::kBasketball);
}

void GameSelect::RECORD_TORNAVEL() {
    showRecords("RECORD_TORNAVEL", gamecode::kTournament);
}

void GameSelect::showRecords(const char* handlerName, const char* gameCode) {
    playSound("select.mp3");
    RV::RVLog("%", handlerName);
    hub().showLegendaryRecord(gameCode);
}

// A touch outside the panel is accepted too, but leaves touchStartY_ empty, and the other two
// methods then ignore it.
bool GameSelect::touchBegan(const Touch& touch) {
    moved_ = false;
    touchStartY_.reset();
    if (back_->covers(touch.location)) {
        touchStartY_ = back_->localPoint(touch.location).y;
    }
    return true;
}

void GameSelect::touchMoved(const Touch& touch) {
    if (moving_ || !touchStartY_ || *touchStartY_ < 0) {
        return;
    }
    const float y = back_->localPoint(touch.location).y;
    const float rise = y - *touchStartY_;
    if (std::abs(rise) >= kDragPerPage && turnPage(rise > 0 ? 1 : -1, kDragTurnSeconds)) {
        moved_ = true;
        // Measuring starts again from here, so one long drag can turn several pages. A touch that
        // began at 40 turns a page on at 110, and needs 180 for the next one, once the column has
        // come to rest.
        touchStartY_ = y;
    }
}

// Goes by where the touch began, not where it ended. A drag that began at an edge and stayed under
// 70 therefore counts as a tap.
void GameSelect::touchEnded(const Touch& /*touch*/) {
    if (moved_ || moving_ || !touchStartY_) {
        return;
    }
    if (*touchStartY_ <= kLowerEdge) {
        turnPage(1, kTapTurnSeconds);
    } else if (*touchStartY_ >= back_->size().height - kUpperEdge) {
        turnPage(-1, kTapTurnSeconds);
    }
}

// At either end it returns before anything changes. Otherwise currentPage_ moves on at once, ahead
// of the pages. Going on raises the column by 144, which brings the next page up from below.
bool GameSelect::turnPage(int direction, float seconds) {
    const int next = currentPage_ + direction;
    if (next < 0 || next >= kPages) {
        return false;
    }
    moving_ = true;
    currentPage_ = next;
    for (Node* page : pages_) {
        // Each page runs its own move and calls finishMoving, so that method runs five times in a
        // turn and must bear being repeated.
        page->run(act::sequence(act::moveBy(seconds, kPageStep * static_cast<float>(direction)),
                                RVFuncHelper::create([this] { finishMoving(); })));
    }
    playSound("gameselect.mp3");
    return true;
}

void GameSelect::finishMoving() {
    moving_ = false;
    reportPage();
}

void GameSelect::reportPage() {
    hub().showTornavelMark(selectedGame() == gamecode::kTournament);
}
