#include "events/hurdles/runner/Player1.h"

#include "engine/actions/Actions.h"
#include "foundation/animation/AdvanceSprite.h"
#include "foundation/animation/RVFuncHelper.h"
#include "foundation/text/RVLog.h"

using namespace engine;

namespace {

// By frame of the jump.
constexpr std::array kFootLift{14, 22, 26, 22, 26, 32, 40, 36, 27, 17, 6, 0, 0};

constexpr float kBlinkTime = 1.2F;
constexpr int kBlinks = 7;

}  // namespace

int Player1::jumpBenefic() const {
    // The index is -1 until a jump shows its first frame.
    const int frame = jumpSprite().currentIndex();
    return jumpSprite().opacity() != 0 && frame >= 0 && frame < std::ssize(kFootLift) ? kFootLift[frame] : 0;
}

void Player1::blink() {
    RV::RVLog("blink!!");
    changeState(0, SUPER);
    for (AdvanceSprite* picture : {&runSprite(), &jumpSprite()}) {
        // An earlier blinking would end this one's protection with its own.
        picture->stopAllActions();
        picture->run(
            act::sequence(act::blink(kBlinkTime, kBlinks), RVFuncHelper::create([this] { changeState(SUPER, 0); })));
    }
}
