#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class ISoundService;

/// A drawer. Props put into it while it is open are shut away with it.
class TableDoor : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }
    bool Takes(const engine::Collider& other) const;

    /// The inside.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SpriteRenderer> _doorSprite;
    std::vector<engine::Ref<engine::SceneObject>> _surfacePoints;
    bool _isOpen = false;
    engine::Ref<ISoundService> _soundService;
};

/// Marks the door of a closet.
class ClosetDoor : public engine::Component {};

namespace Zelvaro::BeautySalonRework {

/// The front door, which the tutorial opens to send the child out into town.
class Door : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Open();
    void Close();

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Zelvaro::BeautySalonRework
