#pragma once

// Marks that tell falling things and the room editor what a surface is.

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

ENGINE_ENUM(TypeConnector, Wall = 0, Floor = 1, DeleteObject = 2, Item = 3, SideWall = 4, None = 100);
ENGINE_ENUM(TypePlaceHolder, Other = 0, Floor = 1);

/// What the two connector marks share.
class ConnectorMark : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    ::TypeConnector TypeConnector() const { return _typeConnector; }

private:
    ::TypeConnector _typeConnector = ::TypeConnector::Wall;
};

/// The kind of zone that a piece of furniture belongs in.
class Connector : public ConnectorMark {};

/// A zone of a room in which pieces of one kind may be put.
class ConnectorArea : public ConnectorMark {};

/// A floor strip, table top or shelf for dolls and things to land on.
class Placeholder : public engine::Component {
public:
    static constexpr int kLayer = 16;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    TypePlaceHolder Type() const { return _type; }

private:
    TypePlaceHolder _type = TypePlaceHolder::Other;
};

namespace Zelvaro::Components {

/// Gives its box collider the size of a sprite whenever it is enabled.
class ColliderFitSprite : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
};

}  // namespace Zelvaro::Components
