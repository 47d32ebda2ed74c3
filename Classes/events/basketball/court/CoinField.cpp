/*
 * Lays coins out in one of three areas and pays for those that get touched. A touch only marks a
 * coin; takeTouched later pays for the marked ones and takes them away together. Turning to the
 * next area places nothing until refill is called.
 */
#include "events/basketball/court/CoinField.h"

#include <array>

#include "engine/actions/Actions.h"
#include "events/basketball/court/CourtLayout.h"
#include "foundation/sound/RVSoundEngine.h"

using namespace engine;

namespace {

struct CoinRect {
    int x, y, width, height;
};

// The highest reaches above the court, where the view goes with a high throw.
constexpr std::array<CoinRect, 3> coinRects{{{120, 188, 130, 58}, {120, 281, 130, 58}, {120, 374, 130, 213}}};
// Twice the radius plus 1, so neighbours do not overlap.
constexpr int kCoinSpacing = 31;
constexpr float kCoinRadius = 15;
constexpr Vec2 kCoinGoal{520, 10};
constexpr RoundGold::Placement kGold{.icon = {543, 19}, .label = {552, 19}};

}  // namespace

CoinField::Coin::Coin(Vec2 place, int areaIndex, Node* coinPicture)
    : body(PhysicsBody::Mount::Fixed, place), area(areaIndex), picture(coinPicture) {
    body.addCircle({}, kCoinRadius, {.type = CollisionType::Coin});
    picture->setPosition(place);
}

CoinField::CoinField(Node& screen, PhysicsSpace& space)
    : screen_(screen),
      space_(space),
      batch_(screen.addChild(create<SpriteBatch>(kCoinSheet.file), court::kBallZ)),
      gold_(screen, kGold) {}

void CoinField::open() {
    coinArea_ = 0;
    refill();
}

void CoinField::refill() {
    // Clears what is left of this area, or its coins would be doubled; other areas keep theirs.
    removeCoins([this](const Coin& coin) { return coin.area == coinArea_; });
    const CoinRect& rect = coinRects.at(coinArea_);
    // Both ends count: the first area, 130 by 58, gets 5 columns from x = 120 to 244 and rows at y
    // = 188 and 219, so 10 coins.
    for (int y = rect.y; y <= rect.y + rect.height; y += kCoinSpacing) {
        for (int x = rect.x; x <= rect.x + rect.width; x += kCoinSpacing) {
            createCoin({static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

void CoinField::turnToNextArea() {
    coinArea_ = (coinArea_ + 1) % static_cast<int>(coinRects.size());
}

void CoinField::removeAllCoin() {
    removeCoins([](const Coin&) { return true; });
}

void CoinField::touch(const PhysicsBody& coin) {
    for (Coin& candidate : coins_) {
        // Matched by address, so a coin has to stay at one place in memory while it lives.
        candidate.touched = candidate.touched || &candidate.body == &coin;
    }
}

void CoinField::takeTouched() {
    int value = 0;
    for (const Coin& coin : coins_) {
        if (coin.touched) {
            eatCoin(coin);
            value += Coin::kValue;
        }
    }
    // One save, however many coins the frame took.
    if (value > 0) {
        gold_.add(value);
    }
    removeCoins(&Coin::touched);
}

void CoinField::createCoin(Vec2 place) {
    auto [spin, picture] = SceneUtil::playAnimation(*batch_, kCoinSheet, /*loop=*/true);
    picture->run(std::move(spin));
    coins_.emplace_back(place, coinArea_, picture).attachMe(space_);
}

void CoinField::eatCoin(const Coin& coin) {
    playSound("se_takegold01.mp3");
    flyCoin(screen_, coin.body.position(), court::kAboveBallZ, act::bezierTo(1.2F, {0, 0}, {700, 100}, kCoinGoal));
}

void CoinField::removeCoins(const std::function<bool(const Coin&)>& isChosen) {
    // The pictures belong to the batch and would stay on screen after remove_if. isChosen runs
    // twice for each coin, so it must give the same answer both times.
    for (const Coin& coin : coins_) {
        if (isChosen(coin)) {
            coin.picture->removeFromParent();
        }
    }
    coins_.remove_if(isChosen);
}
