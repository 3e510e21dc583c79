#pragma once

#include <vector>

#include "engine/scene/component.h"

class RandomCharacter;

/// A trigger in the salon that does something with a doll who is let go in it.
class IInteractiveZone {
public:
    using Points = std::vector<engine::Ref<engine::SceneObject>>;

    virtual ~IInteractiveZone() = default;

    virtual Points _targetPositions() const = 0;
    virtual engine::Ref<engine::SceneObject> currObject() const = 0;
    /// A doll has been let go here.
    virtual void EnableAction() {}
    /// She has been picked up, or has left.
    virtual void DisableAction() {}
};

/// A chair or a bench. A seated doll is the child of her seat point, which floats above the cushion.
class SittingItem : public engine::Component, public IInteractiveZone {
public:
    void Describe(engine::Fields& fields) override;

    const Points& TargetPosition() const { return _targetPosition; }
    Points _targetPositions() const override { return _targetPosition; }
    engine::Ref<engine::SceneObject> currObject() const override { return Owner(); }

    /// Empty when all are taken.
    engine::Ref<engine::SceneObject> NearestFreeSeat(engine::Vec3 position) const;
    /// Seats a doll who has been put back exactly on one of the points.
    void CharacterLoader_OnLoadComplete(engine::Ref<RandomCharacter> doll);

private:
    Points _targetPosition;
};

/// The photo corner: dolls in it are on the layer that the photo camera sees.
class PhotoZone : public engine::Component, public IInteractiveZone {
public:
    Points _targetPositions() const override { return {}; }
    engine::Ref<engine::SceneObject> currObject() const override { return Owner(); }
};

/// Whether an object was put on a point, as opposed to standing near it.
bool StandsOn(engine::Ref<engine::SceneObject> object, engine::Ref<engine::SceneObject> point);
