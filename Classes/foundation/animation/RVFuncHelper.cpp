/*
 * Wraps the function in a counted RVBlock, so that copies of the action's callable share one
 * function.
 */
#include "foundation/animation/RVFuncHelper.h"

#include "engine/actions/Actions.h"

using namespace engine;

ActionPtr RVFuncHelper::create(std::function<void()> function) {
    return act::call([block = Ref<RVBlock>::make(std::move(function))] { block->execute(); });
}
