#pragma once

#include "engine/scene/component.h"

/// A trigger zone that tells who comes, stays and goes.
template <class T>
class IArea {
public:
    virtual ~IArea() = default;

    engine::Event<engine::Ref<T>> OnAreaEnter;
    engine::Event<engine::Ref<T>> OnAreaExit;
    engine::Event<engine::Ref<T>> OnAreaStay;
};

/// A zone that reports any object with a collider.
class BaseArea : public engine::Component, public IArea<engine::SceneObject> {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
