#pragma once

#include <vector>

#include "game/missions/items/action_item_base.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

/// One answer of the sorter: a UI button, or a sprite with a collider.
class ButtonSorter : public ActionItemBase {
public:
    using VexoEventButton = engine::SceneEvent<engine::Ref<ButtonSorter>>;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;
    void Action() override { m_OnClick(this); }
    virtual void OnStart() {}

    void InitButton();
    /// A UI button flashes red.
    void WrongIndication();
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// The kind of item that it answers, and its place in the sorter's list.
    int Index = 0;

private:
    VexoEventButton m_OnClick;
    std::vector<engine::Ref<engine::Graphic>> m_Images;
    engine::Tween m_WrongIndication;
    engine::Ref<engine::Button> m_ButtonUI;
};
