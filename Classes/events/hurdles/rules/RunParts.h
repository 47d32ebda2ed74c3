#pragma once

namespace engine {
class Node;
}
class HWGameInformation;
class HurdleCamera;
class HurdleFever;
class HurdleMapLayer;
class HurdleScoring;
class JumpControl;
class Player1;
class RoundClock;
class Shield;

// What the rules of a round act on. The scene owns it all; the fever and the scoring are built last, in that order.
struct RunParts {
    engine::Node& layer;
    HWGameInformation& info;
    HurdleMapLayer& map;
    Player1& runner;
    HurdleCamera& camera;
    JumpControl& jump;
    RoundClock& clock;
    Shield& shield;
    HurdleFever& fever;
    HurdleScoring& scoring;
};
