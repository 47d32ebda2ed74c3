#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "engine/scene/Director.h"

// Stands for one frame between two screens, so that the old one is released before T::node builds the new one.
template <class T, class A = void>
class LoadingScene final : public engine::Layer {
public:
    static LoadingScene* node() { return engine::create<LoadingScene>(); }

    std::conditional_t<std::is_void_v<A>, std::monostate, A> argument{};

private:
    void onTransitionEnded() override {
        if constexpr (std::is_void_v<A>) {
            engine::Director::get().replaceScene(engine::create<engine::Scene>(T::node()));
        } else {
            engine::Director::get().replaceScene(engine::create<engine::Scene>(T::node(argument)));
        }
    }
};

// Leaves the running screen for T.
template <class T>
void switchTo() {
    engine::Director::get().replaceScene(engine::create<engine::Scene>(LoadingScene<T>::node()));
}

template <class T, class A>
void switchTo(A argument) {
    auto* loading = LoadingScene<T, A>::node();
    loading->argument = std::move(argument);
    engine::Director::get().replaceScene(engine::create<engine::Scene>(loading));
}
