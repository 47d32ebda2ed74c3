#include "events/round/ScoreCounter.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/ui/BitmapLabel.h"
#include "events/records/PlayRecords.h"
#include "events/records/RecordStore.h"
#include "foundation/animation/SceneUtil.h"
#include "foundation/text/RV_Util.h"

using namespace engine;

namespace {

constexpr int kScoreZ = 2;
// A player whose best is below this is measured against it.
constexpr int kLeastReference = 100000;
// A gain starts on top of the score. Anchored a line outside itself, it grows clear of the score's figures.
constexpr Vec2 kGainAboveAnchor{0.25F, -1};
constexpr Vec2 kGainBelowAnchor{0.5F, 2};

}  // namespace

ScoreCounter::ScoreCounter(Node& parent, const Placement& placement, const PlayRecord& record)
    : record_(record), label_(parent.addChild(create<BitmapLabel>("0", "uiscore.fnt"), placement.position, kScoreZ)) {
    label_->setAnchor(placement.anchor);
    label_->setScale(placement.scale);
}

void ScoreCounter::updateScoreFnt() {
    const int behind = record_.score - shown_;
    if (behind > 0) {
        shown_ += std::min(behind, behind / 30 + 21);
        label_->setText(std::to_string(shown_));
    }
}

void ScoreCounter::showGain(int points) {
    // The gain appears towards the middle of the screen: below a label that hangs from the top, else above.
    const bool below = label_->anchor().y == 1;
    const Vec2 offset{label_->size().width / 3, label_->size().height / (below ? -3.0F : 3.0F)};
    auto* gain = create<BitmapLabel>(RV_Util::stringWithFormat("+%d", points), "bonusscore.fnt");
    label_->parent()->addChild(gain, label_->position() + offset, kScoreZ)->setScale(0.3F);
    gain->setAnchor(below ? kGainBelowAnchor : kGainAboveAnchor);

    const float scale = swollenScale();
    gain->run(
        act::sequence(act::easeBackOut(act::scaleTo(1, scale)), act::delay(0.2F), act::fadeOut(0.2F), deleteSprite()));
    label_->run(act::easeBackOut(act::scaleTo(1, scale)));
}

float ScoreCounter::swollenScale() const {
    const int reference = std::max(RecordStore::of(record_.gameCode)->getMaxScore(), kLeastReference);
    return std::min(1.3F, 0.6F + 2 * static_cast<float>(record_.score) / static_cast<float>(reference));
}
