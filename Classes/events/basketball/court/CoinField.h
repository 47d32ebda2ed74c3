#pragma once

#include <list>
#include <vector>

#include "events/basketball/physics/PhysicsBody.h"
#include "events/round/RoundGold.h"

// The coins of a fever, which hang in three areas in front of the ring, and the gold that they bring.
class CoinField final {
public:
    CoinField(engine::Node& screen, PhysicsSpace& space);

    // Starts with the lowest area.
    void open();
    // Makes the present area whole again.
    void refill();
    void turnToNextArea();
    void removeAllCoin();

    // A coin that is touched during a step of the physics can only be taken after it.
    void touch(const PhysicsBody& coin);
    void takeTouched();

private:
    struct Coin {
        static constexpr int kValue = 1;

        Coin(engine::Vec2 place, int areaIndex, engine::Node* coinPicture);

        void attachMe(PhysicsSpace& space) { space.add(body); }

        PhysicsBody body;
        int area;
        engine::Node* picture;
        bool touched = false;
    };

    void createCoin(engine::Vec2 place);
    void eatCoin(const Coin& coin);
    void removeCoins(const std::function<bool(const Coin&)>& isChosen);

    engine::Node& screen_;
    PhysicsSpace& space_;
    engine::SpriteBatch* batch_;
    RoundGold gold_;
    std::list<Coin> coins_;
    int coinArea_ = 0;
};
