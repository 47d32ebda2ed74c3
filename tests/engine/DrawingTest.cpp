#include "engine/scene/Director.h"
#include "engine/ui/TextLabel.h"
#include "support/EngineTest.h"

using namespace engine;

using Drawing = EngineTest;

TEST_F(Drawing, FillsAColourLayer) {
    auto* layer = show(create<ColorLayer>(Color{255, 0, 0}));
    layer->addChild(
        create<TextLabel>("Hello 한글, a longer text that has to be wrapped", TextStyle{.size = 20, .box = {300, 0}}),
        {240, 160});
    step();
    screenshot("hello");
    EXPECT_EQ(pixelAt({10, 10}), (Color{255, 0, 0}));
}
