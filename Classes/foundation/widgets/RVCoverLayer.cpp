#include "foundation/widgets/RVCoverLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Immortal.h"

using namespace engine;

namespace {

constexpr Color kDimming{0, 0, 0, 150};
constexpr int kPriorityWithNoCover = INT_MIN + 1000;
// Leaves room for the cover's menu, and ahead of that for a DisableTouch.
constexpr int kForemostPriority = INT_MIN + 2;

// Counting the covers would not do: once an older one has closed first, the next would share its priority with a
// survivor, whose buttons could then be pressed through it.
std::multiset<int>& livePriorities() {
    static Immortal<std::multiset<int>> priorities;
    return *priorities;
}

}  // namespace

RVCoverLayer* RVCoverLayer::node() {
    return create<RVCoverLayer>();
}

int RVCoverLayer::touchPriority() {
    return livePriorities().empty() ? kPriorityWithNoCover : *livePriorities().begin();
}

RVCoverLayer::RVCoverLayer() : ColorLayer(kDimming), priority_(std::max(touchPriority() - 1, kForemostPriority)) {
    livePriorities().insert(priority_);
    setPositionedByAnchor(true);
    setTouchEnabled(true);
}

RVCoverLayer::~RVCoverLayer() {
    livePriorities().erase(livePriorities().find(priority_));
}
