#pragma once

// Stickers, from the heap they are drawn from to the row they are gathered in.

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class GridLayout;
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// The stickers still to be won on this visit.
class FairyStickersPool : public engine::Component {
public:
    static inline engine::Ref<FairyStickersPool> Instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }

    /// Takes any one out; null when they are all won.
    std::shared_ptr<engine::Sprite> GetSticker();

private:
    std::vector<std::shared_ptr<engine::Sprite>> m_Stickers;
};

/// A sticker hidden in an obstacle or the boss. It gets its picture when it first drops, and keeps it.
class FairySticker : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnLoaded() override;

    const std::shared_ptr<engine::Sprite>& Sticker() const;
    void DropSticker();

private:
    engine::Ref<engine::SpriteRenderer> m_Sprite;

    /// Where it hides before it has dropped.
    engine::Ref<engine::SceneObject> m_Holder;
    engine::Vec3 m_HiddenPosition{}, m_HiddenScale{};
};

/// A row of pictures that keeps its width: when it is full, they begin to overlap.
class FlexibleImageContainer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    const std::vector<engine::Ref<engine::Image>>& Images() const { return m_Images; }
    bool IsEmpty() const;
    void AddImage(std::shared_ptr<engine::Sprite> sprite);
    void CreateSell();

private:
    /// The first waits in the scene, hidden and blank; the others are copies of it.
    std::vector<engine::Ref<engine::Image>> m_Images;
    engine::Ref<engine::GridLayout> m_Grid;
    float m_SizeContainer = 0.f;
    float m_SizeOneSell = 0.f;
};
