/*
 * Puts the scenery, the fever backdrops and the short-lived notices on the screen node it is
 * given. The node tree holds what is added, and the pointers kept here serve to start effects on
 * it later. Verdicts and the hint box run action sequences that end by deleting them, so a caller
 * starts them and need not follow up.
 */
#include "events/basketball/Graphics.h"

#include "engine/actions/Actions.h"
#include "events/basketball/court/CourtLayout.h"
#include "events/records/PlayRecords.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/text/RV_Util.h"
#include "foundation/widgets/SystemLabel.h"
#include "services/java/ML.h"

using namespace engine;

namespace {

// Cut from the picture of either batch.
constexpr Sheet kVerdict{.columns = 3, .frames = 6, .size = {120, 120}, .delay = 0.07F};
constexpr Vec2 kVerdictPlace{170, 130};
constexpr Vec2 kHintPlace{300, 310};
constexpr Vec2 kHintTextPlace{111, 23};

// Both stretch their picture over the whole court.
constexpr float kSceneryScale = 1.25F;
constexpr float kFeverBackdropScale = 2.5F;

// What is put on it continues the court's top edge without a seam, stretched beyond the highest that the view climbs.
Node& addMirrorAbove(Node& screen) {
    constexpr float kStretch = 4;
    Node& mirror = *screen.addChild(create<Node>(), {0, court::kSize.height * (1 + kStretch)});
    // With court height H, the node sits at 5H and is flipped: its own y = H lands at 5H - 4H = H,
    // the court's top edge, and its y = 0 at 5H.
    mirror.setScale(1, -kStretch);
    return mirror;
}

void showVerdict(SpriteBatch& batch) {
    auto [animation, word] = SceneUtil::playAnimation(batch, kVerdict, /*loop=*/false);
    word->setPosition(kVerdictPlace);
    word->setScale(1.3F);
    // Six frames of 0.07 s, 1 s of rest and 0.4 s of fading keep the word up for about 1.8 s.
    word->run(act::sequence(std::move(animation), act::delay(1), act::fadeOut(0.4F), deleteSprite()));
}

ActionPtr appearForAWhile() {
    return act::sequence(act::fadeIn(0.3F), act::delay(3), act::fadeOut(0.5F));
}

}  // namespace

Graphics::Graphics(Node& screen)
    : screen_(screen),
      feverBackdrop_(screen, kFeverBackdropScale),
      feverSky_(addMirrorAbove(screen), kFeverBackdropScale),
      cleanBatch_(screen.addChild(create<SpriteBatch>("clean.png"), court::kBallZ)),
      luckyBatch_(screen.addChild(create<SpriteBatch>("lucky.png"), court::kBallZ)) {
    initBack();
    preCreateMiniRank();
}

void Graphics::initBack() {
    auto* scenery = create<Sprite>(RV_Util::stringWithFormat("back%d.png", bs2play->background));
    scenery->setAnchor({0.5F, 0});
    scenery->setScale(kSceneryScale);
    screen_.addChild(scenery, {court::kSize.width / 2, 0}, court::kSceneryZ);
}

void Graphics::preCreateMiniRank() {
    auto* panel = screen_.addChild(create<Sprite>("miniround_back.png"), {300, 900}, court::kBoardZ);
    panel->setVisible(false);
    miniRankLabels_.reserve(*panel, /*z=*/0, /*count=*/7, /*length=*/10, /*size=*/12);
}

void Graphics::wipeFeverIn(const std::function<void()>& whenDone) {
    // Only one of the two gets the callback, or the fever would be entered twice.
    feverBackdrop_.wipeIn(whenDone);
    feverSky_.wipeIn();
}

void Graphics::wipeFeverOut() {
    feverBackdrop_.wipeOut();
    feverSky_.wipeOut();
}

void Graphics::showClean() {
    showVerdict(*cleanBatch_);
}

void Graphics::showLucky() {
    showVerdict(*luckyBatch_);
}

void Graphics::showHint(Node& tipGuide) {
    auto* box = screen_.addChild(create<Sprite>("tipbox.png"), kHintPlace, court::kNoticeZ);
    box->setOpacity(0);
    box->run(act::sequence(appearForAWhile(), deleteSprite()));

    auto* text = box->addChild(systemLabel(ML::key("usebackboard"), 14), kHintTextPlace);
    text->setOpacity(0);
    // No deletion here: the text is the box's child and goes with it.
    text->run(appearForAWhile());

    // The mark outlasts the hint, so it may still be fading from an earlier one.
    tipGuide.stopAllActions();
    tipGuide.run(appearForAWhile());
}
