/*
 * Joins the shared round of hurdles to its own track and backdrop.
 */
#include "events/hurdles/FirstGameScene.h"

#include "events/hurdles/track/FirstHurdleMapLayer.h"

FirstGameScene::FirstGameScene() : GameScene(engine::create<FirstHurdleMapLayer>()), backdrop_(*this) {}
