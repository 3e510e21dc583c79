#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/house/interior/base_interior_item.h"

class CanvasInteriorItemEditor;
class Connector;
class ObjectIntersectionChecker;
namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// A piece of furniture as the editor shows it: a picture that can be moved about and thrown away.
class EditorBaseItem : public BaseInteriorItem {
public:
    /// It has been given its identity and its look.
    engine::Event<> OnItemInit;

    void Describe(engine::Fields& fields) override;
    void OnDisable() override { _tween.Kill(); }

    void Init(std::string uniqueId, TypeInteriorItem type, int index, std::shared_ptr<engine::Sprite> sprite);
    /// For a floor, which keeps the template's picture and is only tinted.
    void Init(std::string uniqueId, TypeInteriorItem type, int index, std::shared_ptr<engine::Sprite> sprite,
              engine::Color color);
    /// Shrinks away, and is gone from the saved house too.
    void Release();

    engine::Ref<engine::SpriteRenderer> Visual() const { return _visual; }
    engine::Ref<::Connector> Connector() const { return _connector; }
    engine::Ref<::ObjectIntersectionChecker> ObjectIntersectionChecker() const { return _objectIntersectionChecker; }
    engine::Ref<CanvasInteriorItemEditor> Canvas() const { return _canvas; }

private:
    void Vanish();

    engine::Ref<engine::SpriteRenderer> _visual;
    engine::Ref<::Connector> _connector;
    engine::Ref<::ObjectIntersectionChecker> _objectIntersectionChecker;
    engine::Ref<CanvasInteriorItemEditor> _canvas;
    engine::Tween _tween;
};
