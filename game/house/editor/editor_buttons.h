#pragma once

// Finding a piece in the editor: a tab for the room, then a button for the kind of furniture.

#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/house/interior/interior_progress.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class Button;
class SpriteRenderer;
}  // namespace engine

ENGINE_ENUM(RoomInterior, None = -1, BedRoom = 0, BathRoom = 1, Kitchen = 2, LivingRoom = 3, Wall = 4, Other = 5);

/// One of a row of buttons, of which one at most is chosen.
class IBaseButtonSelect {
public:
    virtual ~IBaseButtonSelect() = default;
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void UnSelect() = 0;
};

/// A room's tab. While this is disabled, its button leads nowhere.
class ButtonSelectRoom : public engine::Component, public IBaseButtonSelect {
public:
    engine::Event<engine::Ref<ButtonSelectRoom>> RoomSelected;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsSelected() const override { return _checkMark->IsActiveSelf(); }
    void Select() override { _checkMark->SetActive(true); }
    void UnSelect() override { _checkMark->SetActive(false); }
    RoomInterior TypeCategory() const { return _typeCategory; }
    engine::Ref<engine::Button> Button() const { return _button; }

private:
    void Click() { RoomSelected(this); }

    RoomInterior _typeCategory = RoomInterior::None;
    engine::Ref<engine::SceneObject> _checkMark;
    engine::Ref<engine::Button> _button;
};

/// The button for one kind of furniture.
class ButtonObjectInterior : public Interection, public engine::IPointerClick {
public:
    engine::Event<engine::Ref<ButtonObjectInterior>> OnClick;

    void Describe(engine::Fields& fields) override;
    void Interact(bool flag) override;
    void OnPointerClick(engine::PointerEvent&) override;

    ::TypeInteriorItem TypeInteriorItem() const { return _typeInteriorItem; }
    /// Shows whether this is the kind in the list.
    void Mark(bool isShown);

private:
    ::TypeInteriorItem _typeInteriorItem = ::TypeInteriorItem::None;
    engine::Ref<engine::SpriteRenderer> _image;
    engine::Ref<engine::SceneObject> _checkMark;
};

/// The kinds of furniture that belong in one room. It answers its buttons from `Show` until `Hide`.
class ButtonsRoomItems : public engine::Component {
public:
    engine::Event<TypeInteriorItem> OnButtonClick;

    void Describe(engine::Fields& fields) override;
    void OnDisable() override { Hide(); }
    void Show();
    void Hide();

    RoomInterior TypeRoom() const { return _typeRoom; }
    const std::vector<engine::Ref<ButtonObjectInterior>>& ButtonObjectInteriors() const {
        return _buttonObjectInteriors;
    }
    /// The one pressed last, if any.
    engine::Ref<ButtonObjectInterior> CurrentButton() const { return _currentButton; }
    /// The kind pressed last, or else the first.
    TypeInteriorItem CurrentType() const;

private:
    void Press(engine::Ref<ButtonObjectInterior> button);
    void MarkCurrent();

    RoomInterior _typeRoom = RoomInterior::None;
    std::vector<engine::Ref<ButtonObjectInterior>> _buttonObjectInteriors;
    engine::Ref<ButtonObjectInterior> _currentButton;
};
