#pragma once

// Things in the salon that stay where they are and answer a tap.

#include <deque>
#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class ISoundService;
class ObjectPool;

class ClickActionNonDrag : public InteractiveObject, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override;

protected:
    virtual void ClickAction() {}

    engine::Ref<ISoundService> _soundService;

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
};

/// Pours a glass of water.
class Cooler : public ClickActionNonDrag {
public:
    void Describe(engine::Fields& fields) override;
    void CreateGlass();

private:
    void ClickAction() override;

    engine::Ref<ObjectPool> _pool;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _glassPosition;
};

/// Beside the cooler's animator, for the events of the pouring.
class CoolerAnimationEvent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CreateGlass() { _cooler->CreateGlass(); }
    void SetInteractiveTrue() { _cooler->SetInteractiveTrue(); }
    void SetInteractiveFalse() { _cooler->SetInteractiveFalse(); }

private:
    engine::Ref<Cooler> _cooler;
};

/// Shines in each of its colours in turn, and then goes out.
class Lamp : public ClickActionNonDrag {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Refill(); }

private:
    void ClickAction() override;
    void Refill() { _queue.assign(_colors.begin(), _colors.end()); }

    engine::Ref<engine::SpriteRenderer> _light;
    std::vector<engine::Color> _colors;
    std::deque<engine::Color> _queue;
    bool _enabled = false;
};

/// Shows each of its pictures in turn, and then goes blank.
class TV : public ClickActionNonDrag {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Refill(); }

private:
    void ClickAction() override;
    void Refill() { _queue.assign(_pictures.begin(), _pictures.end()); }

    std::vector<engine::Ref<engine::SceneObject>> _pictures;
    std::deque<engine::Ref<engine::SceneObject>> _queue;
    engine::Ref<engine::SceneObject> _currentPicture;
};

/// The first tap waters it into bloom; after that it sways.
class Flower : public ClickActionNonDrag {
public:
    void Describe(engine::Fields& fields) override;

private:
    void ClickAction() override;
    void Play(const std::string& trigger, float seconds);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _bouttle;
    bool _isGrowed = false;
};
