/*
 * Builds a layer that is placed by its anchor and takes touches from construction on.
 */
#include "foundation/widgets/DisableTouch.h"

using namespace engine;

DisableTouch* DisableTouch::node(Color color) {
    return create<DisableTouch>(color);
}

DisableTouch::DisableTouch(Color color) : ColorLayer(color) {
    setPositionedByAnchor(true);
    setTouchEnabled(true);
}
