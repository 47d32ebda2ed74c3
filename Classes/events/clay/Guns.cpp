/*
 * Stacks three gun pictures on one spot and shows the one that matches the pose. The pictures are
 * stored in the order of Pose, which serves as their index.
 */
#include "events/clay/Guns.h"

#include "events/round/Round.h"

using namespace engine;

namespace {

constexpr int kGunZ = 1;

Sprite* addGun(Node& layer, const char* file) {
    return layer.addChild(create<Sprite>(file), Guns::GUNPOSITION, kGunZ);
}

}  // namespace

Guns::Guns(Node& layer)
    : guns_{addGun(layer, "ak_leftgun.png"), addGun(layer, "ak_centergun.png"), addGun(layer, "ak_rightgun.png")} {
    show(kCentre);
}

void Guns::turnTo(Side side) {
    show(side == Side::Left ? kLeft : kRight);
}

// The hidden guns shake too, so a turn in the middle of a recoil does not bring up a gun at rest.
void Guns::recoil() {
    for (Sprite* gun : guns_) {
        gun->run(shortShakeAction(GUNPOSITION));
    }
}

void Guns::show(Pose pose) {
    for (Sprite* gun : guns_) {
        gun->setVisible(gun == guns_[pose]);
    }
}
