#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

/// The book that comes in at the end of the fairy game to take the stickers. It is only a show: the collection itself
/// is the `ContentBook`.
class FairyBook : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void Open();
    /// They fly into the book one after another.
    void GetImages(std::vector<engine::Ref<engine::Image>> images);
    void GetImages(std::vector<engine::Ref<engine::SpriteRenderer>> pictures);
    /// Then it shrinks into the collection's button or, without one, goes back where it came from.
    void Close();

private:
    engine::Routine TakeIn(std::vector<engine::Ref<engine::Image>> images);
    engine::Routine TakeIn(std::vector<engine::Ref<engine::SpriteRenderer>> pictures);
    void PutAway();

    engine::Ref<engine::Animator> m_ContentBook;
    engine::Ref<engine::RectTransform> m_Transform;
    engine::Vec2 m_ActivePosition{}, m_StartPosition{};
    engine::Ref<engine::SceneObject> m_TargetForStickers;
    /// Has the same anchors as the book.
    engine::Ref<engine::RectTransform> m_ContentBookButton;
};
