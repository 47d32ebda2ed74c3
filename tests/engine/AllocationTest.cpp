/*
 * Counts heap allocations by replacing the global operators new and delete, and checks that a
 * steady scene makes none. The test builds a scene with a menu, a looping action and a label, lets
 * it run for a second, then compares the counter before and after another second.
 */
#include <cstdlib>
#include <new>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace {

// Kept for each thread, so that what other threads allocate does not disturb the count.
thread_local std::size_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Goes through the counting form above, so that a request is counted once.
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

using Allocation = Stage;

TEST_F(Allocation, IsNoneInAFrameThatAddsAndRemovesNothing) {
    const std::size_t atFirst = allocations;
    layer->addChild(create<Menu>())->addChild(create<ImageMenuItem>("red.png", [] {}), {50, 50});
    layer->addChild(create<Sprite>("flag.png"), {100, 100})
        ->run(act::forever(act::sequence(act::together(act::rotateBy(0.1F, 90), act::scaleTo(0.2F, 2)),
                                         act::easeOut(act::scaleTo(0.1F, 1), 2), act::call([] {}))));
    auto* label = layer->addChild(create<TextLabel>("", TextStyle{}), {200, 200});
    // Too long for a string's own buffer, so a copy made in any frame would show in the count.
    layer->schedule("refresh", [&](float) { label->setText("A text that is too long to be stored in place"); });
    layer->scheduleUpdate();
    wait(1);
    ASSERT_GT(allocations, atFirst);

    // Read after the assertion, so that nothing it allocates is counted.
    const std::size_t before = allocations;
    wait(1);
    EXPECT_EQ(allocations, before);
}
